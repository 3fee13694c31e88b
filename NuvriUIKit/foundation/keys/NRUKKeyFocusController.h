#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/CGPath.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

class NSImage;
class NSView;

class NRUKKeyFocusControllerDelegate {
public:
    virtual ~NRUKKeyFocusControllerDelegate() = default;

    virtual void viewDidChangeFocus(NSView& view, bool focused) = 0;
};

/// Decides for one view whether it takes the keyboard's focus and what ring it then shows.
class NRUKKeyFocusController : public NSObject {
public:
    /// A text field always takes the focus, a button only under full keyboard access, an inactive view never.
    enum class Preset : std::uint8_t { textField, button, inactive };

    NRUKKeyFocusController(NSView& view, Preset preset);

    /// Both are held weakly.
    NSView* view() const { return view_.get(); }
    NRUKKeyFocusControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(Weak<NRUKKeyFocusControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    bool enableRegularFocus() const { return enableRegularFocus_; }
    virtual void setEnableRegularFocus(bool enable) { enableRegularFocus_ = enable; }
    bool enableFullKeyboardFocus() const { return enableFullKeyboardFocus_; }
    virtual void setEnableFullKeyboardFocus(bool enable) { enableFullKeyboardFocus_ = enable; }

    /// While true, as it is at first, the ring counts as drawn and none shows. Set it to false to get a ring.
    bool drawFocusRing() const { return drawFocusRing_; }
    virtual void setDrawFocusRing(bool draws);

    /// The ring's place in the view, and its shape. An image wins over a path.
    const Callback<CGRect()>& ringFrame() const { return ringFrame_; }
    virtual void setRingFrame(Callback<CGRect()> frame) { ringFrame_ = std::move(frame); }
    const Callback<std::optional<CGPath>()>& ringPath() const { return ringPath_; }
    virtual void setRingPath(Callback<std::optional<CGPath>()> path) { ringPath_ = std::move(path); }
    const Callback<Ref<NSImage>()>& ringImage() const { return ringImage_; }
    virtual void setRingImage(Callback<Ref<NSImage>()> image) { ringImage_ = std::move(image); }

    bool focused() const { return focused_; }
    virtual bool canBecomeKeyView() const;

    /// Each tells the delegate, also when `focused` stays the same. A refusal tells nobody.
    virtual bool becomeFirstResponder();
    void resignFirstResponder() { changeFocus(false); }

    virtual CGRect focusRingMaskBounds() const;

    /// False leaves the mask to the view.
    virtual bool drawFocusRingMask() const;

private:
    void changeFocus(bool focused);

    bool enableRegularFocus_;
    bool enableFullKeyboardFocus_;
    bool drawFocusRing_ = true;
    bool focused_ = false;
    Weak<NSView> view_;
    Weak<NRUKKeyFocusControllerDelegate> delegate_;
    Callback<CGRect()> ringFrame_;
    Callback<std::optional<CGPath>()> ringPath_;
    Callback<Ref<NSImage>()> ringImage_;
};

/// A view whose key focus is decided by a controller.
class NRUKKeyFocusable {
public:
    virtual ~NRUKKeyFocusable() = default;

    virtual NRUKKeyFocusController& focus() const = 0;
};

}  // namespace NuvriUIKit
