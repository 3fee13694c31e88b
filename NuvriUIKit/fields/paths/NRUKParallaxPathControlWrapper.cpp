#include "NuvriUIKit/fields/paths/NRUKParallaxPathControlWrapper.h"

#include "NuvriUIKit/fields/paths/internal/FileViewer.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/text/NSAttributedString.h"
#include "platform/text/Unicode.h"
#include "platform/views/events/NSEvent.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace NuvriUIKit {
namespace {

// Each name is set apart, so that the slashes take the layout direction: from right to left the names run leftwards,
// as the path control lays them out, while each still reads in its own direction. The text itself stays the plain path.
NSAttributedString isolatingNames(std::string_view plain) {
    NSAttributedString text(plain);
    // A copy, for every change of the attributes replaces the string that the text holds.
    const std::string path = text.string();
    const NSTextAttributes isolated{.custom = {{NSWritingDirectionAttributeName, NSWritingDirection::natural}}};
    for (std::size_t start = 0, offset = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::size_t length = unicode::utf16Length(std::string_view(path).substr(start, end - start));
        if (length > 0)
            text.addAttributes(isolated, {offset, length});
        offset += length + 1;
        start = end + 1;
    }
    return text;
}

}  // namespace

NRUKParallaxPathControlWrapper::NRUKParallaxPathControlWrapper(CGRect frame)
    : NRUKStatefulView(frame), label_(make<NSTextField>()),
      fontSettings_(NRUKStyleGuide::NRUKParallaxPathControl::fontSettings()) {}

void NRUKParallaxPathControlWrapper::didConstruct() {
    NRUKStatefulView::didConstruct();
    setup();
}

void NRUKParallaxPathControlWrapper::setup() {
    setupAsLabel(*label_);
    applyStyle(*label_, fontSettings_.normal());
    label_->setLineBreakMode(NSLineBreakMode::byClipping);
    label_->setContentCompressionResistancePriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::horizontal);
    emplaceContentView(*this, label_, {.removeCurrent = true});
    setRegisterStateWhenWindowInactive(true);
    focus().setRingFrame(weakly(this, &NRUKParallaxPathControlWrapper::shownFrame));
}

void NRUKParallaxPathControlWrapper::show(std::optional<std::string> path, std::optional<URL> relativeTo) {
    presentedPath_ = std::move(path);
    baseURL_ = std::move(relativeTo);

    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::link);
    if (presentedPath_)
        setAccessibilityTitle(*presentedPath_);

    const std::string text = presentedPath_.value_or("");
    label_->setAttributedStringValue(isolatingNames(removingPercentEncoding(text).value_or(text)));
    showLabel();
}

NSLineBreakMode NRUKParallaxPathControlWrapper::labelLineBreakMode() const {
    return label_->lineBreakMode();
}

void NRUKParallaxPathControlWrapper::setLabelLineBreakMode(NSLineBreakMode mode) {
    label_->setLineBreakMode(mode);
}

void NRUKParallaxPathControlWrapper::setFontSettings(NRUKStatefulSettings<NRUKFontSettings> settings) {
    fontSettings_ = std::move(settings);
    applyStyle(*label_, fontSettings_.normal());
    updatePathControl();
}

void NRUKParallaxPathControlWrapper::setClickCallback(URLCallback callback) {
    clickCallback_ = std::move(callback);
    updatePathControl();
}

void NRUKParallaxPathControlWrapper::setDoubleClickCallback(URLCallback callback) {
    doubleClickCallback_ = std::move(callback);
    updatePathControl();
}

void NRUKParallaxPathControlWrapper::setScrollDeadZone(CGFloat width) {
    scrollDeadZone_ = width;
    updatePathControl();
}

void NRUKParallaxPathControlWrapper::updatePathControl() {
    if (!pathControl_)
        return;
    pathControl_->setFontSettings(fontSettings_);
    pathControl_->setClickCallback(clickCallback_);
    pathControl_->setDoubleClickCallback(doubleClickCallback_);
    pathControl_->setScrollDeadZone(scrollDeadZone_);
}

void NRUKParallaxPathControlWrapper::stateChanged(States state) {
    setNeedsDisplay();
    if (state == States::normal)
        showLabel();
    else if (state == States::hover)
        showPathControl();
}

void NRUKParallaxPathControlWrapper::showLabel() {
    label_->setHidden(false);
    const Ref control = std::exchange(pathControl_, nullptr);
    if (!control)
        return;
    control->removeFromSuperview();
    if (control->doubleClickCallback())
        keepForPostponedClicks(control);
}

// The pointer has often left by the time that a single click is known not to be half of a double click.
void NRUKParallaxPathControlWrapper::keepForPostponedClicks(Ref<NRUKParallaxPathControl> control) {
    const auto releaseOldest = [](NRUKParallaxPathControlWrapper& self) {
        self.retiredPathControls_.erase(self.retiredPathControls_.begin());
    };
    retiredPathControls_.push_back(std::move(control));
    NSTimer::scheduled({.interval = NSEvent::doubleClickInterval}, weakly(this, releaseOldest));
}

void NRUKParallaxPathControlWrapper::showPathControl() {
    label_->setHidden(true);
    if (pathControl_)
        return;
    pathControl_ = make<NRUKParallaxPathControl>();
    updatePathControl();
    pathControl_->show(presentedPath_, baseURL_);
    emplaceContentView(*this, pathControl_);
}

CGRect NRUKParallaxPathControlWrapper::shownFrame() const {
    return pathControl_ ? pathControl_->frame() : label_->frame();
}

void NRUKParallaxPathControlWrapper::performAction() {
    if (!actionBlock() && presentedPath_ && !defaultOpen(resolvedURL(*presentedPath_, baseURL_)))
        flashFailure(shape());
}

// A press on a component takes the focus away, and ending the hover for that would remove the component unclicked.
bool NRUKParallaxPathControlWrapper::resignFirstResponder() {
    if (isPointerInside(*this))
        return NRUKFocusableControl::resignFirstResponder();  // NOLINT(bugprone-parent-virtual-call)
    return NRUKStatefulView::resignFirstResponder();
}

}  // namespace NuvriUIKit
