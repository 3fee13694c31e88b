#pragma once

#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "platform/core/AnyHashable.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

namespace NuvriUIKit {

class NRUKStatefulView;
class NRUKVectorImage;
class NSImage;
class NSView;

/// A title, a dividing line, or a row that can be picked.
enum class NRUKDropdownMenuOptionsTypes : std::uint8_t { header, separator, item };

/// One entry of a menu, implemented by an `NSObject` of the host's. It is asked anew whenever a row is made or
/// refreshed.
class NRUKDropdownMenuOptionsProtocol {
public:
    virtual ~NRUKDropdownMenuOptionsProtocol() = default;

    virtual NRUKDropdownMenuOptionsTypes type() const { return NRUKDropdownMenuOptionsTypes::item; }

    /// Options with equal identifiers are the same entry, and are marked together.
    virtual AnyHashable identifier() const = 0;

    /// The title of the row, and that of a drop-down on which the option is selected.
    virtual std::string name() const = 0;
    virtual std::string alternativeName() const { return name(); }

    virtual NRUKAccessibilityIdentifier accessibilityId() const = 0;
    virtual bool enabled() const { return true; }

    /// Takes the place of the standard row. The menu sets its selection and, for an item, its action block.
    virtual Ref<NRUKStatefulView> view() const { return nullptr; }

    /// Before the title comes the first of `leadingView`, `icon` and `vectorIcon` that is present. A drop-down shows it
    /// too, and a view can be in one place only: there, make a new leading view at each call.
    virtual Ref<NSView> leadingView() const { return nullptr; }
    virtual Ref<NSView> trailingView() const { return nullptr; }
    virtual Ref<NSImage> icon() const { return nullptr; }
    virtual Ref<NRUKVectorImage> vectorIcon() const { return nullptr; }
};

}  // namespace NuvriUIKit
