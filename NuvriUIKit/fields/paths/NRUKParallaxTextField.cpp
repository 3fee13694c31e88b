#include "NuvriUIKit/fields/paths/NRUKParallaxTextField.h"

#include "NuvriUIKit/fields/paths/internal/ParallaxTrack.h"
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/text/NRUKLabel.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSWindow.h"
#include "platform/views/events/NSEvent.h"

#include <utility>

namespace NuvriUIKit {

NRUKParallaxTextField::NRUKParallaxTextField(CGRect frame)
    : NSView(frame), fontSettings_(NRUKStyleGuide::NRUKParallaxPathControl::fontSettings().hover()),
      label_(make<NRUKLabel>()), track_(make<ParallaxTrack>(*this, label_)) {
    using namespace NSLayoutPriorities;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    label_->setContentCompressionResistancePriority(required, NSLayoutOrientation::horizontal);
    label_->setContentHuggingPriority(required, NSLayoutOrientation::horizontal);
    addConstraints({
        withPriority(widthAnchor().constraintLessThanOrEqualTo(label_->widthAnchor()), required - 1),
        withPriority(widthAnchor().constraintEqualTo(label_->widthAnchor()), defaultHigh + 1),
    });
    updateLabelContent();
}

void NRUKParallaxTextField::setStringValue(std::string_view text) {
    stringValue_ = text;
    textDidChange();
}

void NRUKParallaxTextField::setAttributedStringValue(std::optional<NSAttributedString> text) {
    attributedStringValue_ = std::move(text);
    textDidChange();
}

void NRUKParallaxTextField::setFontSettings(NRUKFontSettings settings) {
    fontSettings_ = std::move(settings);
    updateLabelContent();
}

bool NRUKParallaxTextField::alignTrailing() const {
    return track_->restingEdge() == ParallaxTrack::Edge::trailing;
}

void NRUKParallaxTextField::setAlignTrailing(bool trailing) {
    track_->setRestingEdge(trailing ? ParallaxTrack::Edge::trailing : ParallaxTrack::Edge::leading);
}

void NRUKParallaxTextField::updateLabelContent() {
    if (attributedStringValue_)
        return label_->setAttributedStringValue(*attributedStringValue_);
    label_->setStringValue(unicode::newlinesAsSpaces(stringValue_));
    label_->apply(fontSettings_);
}

void NRUKParallaxTextField::textDidChange() {
    updateLabelContent();
    track_->jump(0);
}

void NRUKParallaxTextField::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    track_->jump(0);
}

void NRUKParallaxTextField::updateTrackingAreas() {
    track_->trackPointer();
    if (isPointerInside(*this))
        scroll(progressAt(window()->mouseLocationOutsideOfEventStream()));
    else if (window())
        scroll(0, exitAnimationDuration_);
}

void NRUKParallaxTextField::mouseEntered(const NSEvent& event) {
    scroll(progressAt(event.locationInWindow), enterAnimationDuration_);
    NSView::mouseEntered(event);
}

void NRUKParallaxTextField::mouseMoved(const NSEvent& event) {
    scroll(progressAt(event.locationInWindow));
    NSView::mouseMoved(event);
}

void NRUKParallaxTextField::mouseExited(const NSEvent&) {
    scroll(0, exitAnimationDuration_);
}

CGFloat NRUKParallaxTextField::progressAt(CGPoint pointerInWindow) const {
    if (!NSMouseInRect(convertFrom(pointerInWindow, nullptr), bounds(), isFlipped()))
        return 0;
    const bool hasRoomForDeadZones = 3 * scrollDeadZone_ < frame().width();
    return track_->progressAt(pointerInWindow, hasRoomForDeadZones ? scrollDeadZone_ : 0);
}

void NRUKParallaxTextField::scroll(CGFloat progress, std::optional<NSTimeInterval> duration) {
    if (!allowAnimations_ || !track_->overflows())
        return track_->jump(progress);
    if (isAnimating_)
        return;
    if (!duration)
        return track_->jump(progress);

    isAnimating_ = true;
    const auto didEnd = weakly(this, [](NRUKParallaxTextField& self) { self.isAnimating_ = false; });
    NRUKAnimate(
        *duration, CAMediaTimingFunctions::easeOut, [&] { track_->glide(progress); }, didEnd);
}

}  // namespace NuvriUIKit
