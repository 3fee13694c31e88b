#pragma once

#include "platform/core/Bundle.h"
#include "platform/views/NSResponder.h"

namespace NuvriUIKit {

class NSView;

/// Owns a view, which it makes on first use, and stands right after that view in the responder chain.
class NSViewController : public NSResponder {
public:
    NSViewController() = default;
    NSViewController(std::optional<std::string> nibName, std::optional<Bundle> bundle);

    /// The interface file that `loadView` reads, and where it lies; no bundle stands for the main one.
    virtual std::optional<std::string> nibName() const { return nibName_; }
    virtual std::optional<Bundle> nibBundle() const { return nibBundle_; }

    /// The first use runs `loadView` and then `viewDidLoad`.
    NSView& view();
    void setView(Ref<NSView> view);

    void addChild(Ref<NSViewController> child);
    void removeFromParent();
    const std::vector<Ref<NSViewController>>& children() const { return children_; }
    NSViewController* parent() const { return parent_.get(); }

    NSResponder* nextResponder() const override;

protected:
    ~NSViewController() override;

    /// Ends in `setView`, with the first top-level view of the interface file or, when none is named, a plain view.
    /// Stops the process when the file does not load or holds no view.
    virtual void loadView();
    virtual void viewDidLoad() {}

private:
    std::optional<std::string> nibName_;
    std::optional<Bundle> nibBundle_;
    Ref<NSView> view_;
    Weak<NSViewController> parent_;
    std::vector<Ref<NSViewController>> children_;
};

}  // namespace NuvriUIKit
