#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// Adopted by the owner of an interface file to get hold of the objects in it.
class NSNibOwner {
public:
    virtual ~NSNibOwner() = default;

    /// Called for each object that has an identifier, in the order of the file.
    virtual void connectOutlet(std::string_view identifier, Ref<NSObject> object) = 0;
};

/// An interface file that has been read, from which its objects can be made any number of times.
/// docs/interface-files.md describes the format.
class NSNib {
public:
    using Objects = std::vector<Ref<NSObject>>;

    /// Reads the file `name.nib`; none when it is missing or malformed.
    static std::optional<NSNib> named(std::string_view name, const Bundle& bundle);

    /// None when the text is malformed.
    static std::optional<NSNib> fromString(std::string_view text);

    /// Makes all objects and gives the top-level ones. None, with the owner left untouched, when a class is unknown, an
    /// object fails to decode, or frames, subviews or constraints do not make sense.
    std::optional<Objects> instantiate(NSObject* owner = nullptr) const;

private:
    struct Element;
    class Parser;
    class Builder;

    explicit NSNib(std::shared_ptr<const Element> root) : root_(std::move(root)) {}

    std::shared_ptr<const Element> root_;
};

}  // namespace NuvriUIKit
