#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/core/NSRunLoop.h"
#include "platform/text/NSAttributedString.h"
#include "platform/views/NSView.h"

#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

class NRUKLabel;
class ParallaxTrack;

/// One line of text that is as wide as the text unless a constraint above priority 751 narrows it. What is then cut off
/// slides into view as the pointer moves towards it.
class NRUKParallaxTextField : public NSView {
public:
    explicit NRUKParallaxTextField(CGRect frame = {});

    /// Shown with a space for each line break. A new text starts at rest.
    const std::string& stringValue() const { return stringValue_; }
    virtual void setStringValue(std::string_view text);

    /// Shown as it is, in place of the plain text.
    const std::optional<NSAttributedString>& attributedStringValue() const { return attributedStringValue_; }
    virtual void setAttributedStringValue(std::optional<NSAttributedString> text);

    /// The look of the plain text.
    const NRUKFontSettings& fontSettings() const { return fontSettings_; }
    virtual void setFontSettings(NRUKFontSettings settings);

    /// Whether it is the text's trailing end that shows at rest. `alignLeft` is the opposite.
    bool alignTrailing() const;
    virtual void setAlignTrailing(bool trailing);
    bool alignLeft() const { return !alignTrailing(); }
    virtual void setAlignLeft(bool left) { setAlignTrailing(!left); }

    /// How near to a side the pointer shows that end of the text. Ignored unless the view is over three times as wide.
    CGFloat scrollDeadZone() const { return scrollDeadZone_; }
    virtual void setScrollDeadZone(CGFloat width) { scrollDeadZone_ = width; }

    /// The slides when the pointer enters and leaves. Each runs to its end, whatever the pointer does meanwhile.
    NSTimeInterval enterAnimationDuration() const { return enterAnimationDuration_; }
    virtual void setEnterAnimationDuration(NSTimeInterval duration) { enterAnimationDuration_ = duration; }
    NSTimeInterval exitAnimationDuration() const { return exitAnimationDuration_; }
    virtual void setExitAnimationDuration(NSTimeInterval duration) { exitAnimationDuration_ = duration; }
    bool allowAnimations() const { return allowAnimations_; }
    virtual void setAllowAnimations(bool allows) { allowAnimations_ = allows; }

    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent& event) override;
    void mouseMoved(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    void viewDidMoveToWindow() override;

private:
    void updateLabelContent();
    void textDidChange();
    CGFloat progressAt(CGPoint pointerInWindow) const;

    /// At once when there is no duration.
    void scroll(CGFloat progress, std::optional<NSTimeInterval> duration = {});

    std::string stringValue_;
    std::optional<NSAttributedString> attributedStringValue_;
    NRUKFontSettings fontSettings_;
    CGFloat scrollDeadZone_ = 30;
    NSTimeInterval enterAnimationDuration_ = 0.25;
    NSTimeInterval exitAnimationDuration_ = 0.5;
    bool allowAnimations_ = true;
    bool isAnimating_ = false;
    Ref<NRUKLabel> label_;
    Ref<ParallaxTrack> track_;
};

}  // namespace NuvriUIKit
