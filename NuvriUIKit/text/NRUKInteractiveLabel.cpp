/*
 * Makes tagged stretches of a label's text clickable and shows them to assistive tools. `apply`
 * reads the markup, builds the link elements from the ranges of their tags, and only then sets the
 * rendered text. Mouse events look up the link under the pointer in those ranges, to run its
 * action or to change the cursor, and a click takes the same path as a press by an assistive tool.
 * The tracking area exists only while there are links.
 */
#include "NuvriUIKit/text/NRUKInteractiveLabel.h"

#include "NuvriUIKit/text/internal/NRUKSimpleXMLParser.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"
#include "platform/views/events/NSEvent.h"
#include "platform/views/events/NSTrackingArea.h"

#include <utility>

namespace NuvriUIKit {
namespace {

const NRUKInteractiveLabel::Link* linkOfTag(const NRUKInteractiveLabel::Links& links, std::string_view tag) {
    // A lookup by key would compare bytes, whereas here an é written as one code point must match
    // an e followed by a combining accent.
    for (const auto& [name, link] : links) {
        if (unicode::precomposed(name) == unicode::precomposed(tag))
            return &link;
    }
    return nullptr;
}

}  // namespace

/// What assistive tools see of a stretch of the text. They may hold it for longer than the label lives.
class NRUKInteractiveLabel::LabelElement : public NSAccessibilityElement {
public:
    LabelElement(NRUKLabel& label, NSAccessibilityRole role) : label_(&label) { setAccessibilityRole(role); }

    NSAccessibilityElement* accessibilityParent() const override { return label(); }

protected:
    NRUKLabel* label() const { return label_.get(); }
    std::string labelText() const { return label() ? label()->stringValue() : std::string(); }
    CGRect labelFrame() const { return label() ? label()->accessibilityFrame() : CGRect(); }

private:
    // Weak because the label owns its elements: a strong reference would make a cycle that keeps
    // both alive. Once the label is gone, its text and frame come out empty.
    Weak<NRUKLabel> label_;
};

class NRUKInteractiveLabel::TextFrame final : public LabelElement {
public:
    explicit TextFrame(NRUKLabel& label) : LabelElement(label, NSAccessibilityRole::staticText) {}

    NSAccessibilityValue accessibilityValue() const override { return labelText(); }
    CGRect accessibilityFrame() const override { return labelFrame(); }

    CGRect accessibilityFrameForRange(NSRange range) const override {
        return label() ? label()->accessibilityFrameForRange(range) : CGRect();
    }

    std::optional<std::size_t> accessibilityCharacterIndexAtPoint(CGPoint point) const override {
        return label() ? label()->accessibilityCharacterIndexAtPoint(point) : std::nullopt;
    }
};

class NRUKInteractiveLabel::LinkFrame final : public LabelElement {
public:
    LinkFrame(NRUKLabel& label, NSRange range, Link link)
        : LabelElement(label, NSAccessibilityRole::link), range_(range), link_(std::move(link)) {}

    std::string accessibilityIdentifier() const override { return link_.identifier.rawValue; }
    std::string accessibilityLabel() const override { return std::string(unicode::substring(labelText(), range_)); }

    CGRect accessibilityFrame() const override {
        if (!label())
            return {};
        const CGPoint origin = label()->textContainerOrigin();
        const CGRect rect = label()->boundingRect(range_).offsetBy(origin.x, origin.y);
        // Rectangles in the text count y downwards and screen frames upwards, so the link's lower
        // edge is measured from the label's top. With a label from y 100 to 120 and a link 4 to 16
        // below its top, the result starts at 104 and is 12 high.
        return {{labelFrame().minX() + rect.minX(), labelFrame().maxY() - rect.maxY()}, rect.size};
    }

    bool accessibilityPerformPress() override {
        // The action may call `apply`, which drops the label's reference to this element; without
        // this one `link_` could be destroyed while its action runs.
        const Ref keep = this;
        link_.action(link_.identifier);
        return true;
    }

private:
    NSRange range_;
    Link link_;
};

NRUKInteractiveLabel::NRUKInteractiveLabel(CGRect frame) : NRUKLabel(frame), textFrame_(make<TextFrame>(*this)) {}

void NRUKInteractiveLabel::apply(const NRUKTagStyles& stylesToTags, const Links& actions,
                                 const NRUKFontSettings& defaultStyle) {
    const std::string markup = stringValue();
    // Rejected markup gives no ranges and so no links, in keeping with the raw text shown for it.
    const auto ranges = RangeFinder::findTagRanges(markup, stylesToTags).value_or(RangeFinder::Ranges());
    links_.clear();
    for (const auto& [tag, range] : ranges) {
        if (const Link* link = linkOfTag(actions, tag))
            links_[range] = make<LinkFrame>(*this, range, *link);
    }
    setFont(defaultStyle.font());
    setAttributedStringValue(
        NRUKAttributedTextXMLFactory::createAttributedOrRawText(markup, stylesToTags, defaultStyle));
    updateTrackingAreas();
}

void NRUKInteractiveLabel::updateTrackingAreas() {
    using Option = NSTrackingArea::Option;

    NRUKLabel::updateTrackingAreas();
    if (const auto previous = std::exchange(trackingArea_, nullptr))
        removeTrackingArea(*previous);
    // Without links no area is added, so no later move would take back a pointing hand; it is done
    // here.
    if (links_.empty())
        return updateCursor(false);
    const NSTrackingArea::Options options{Option::mouseEnteredAndExited, Option::mouseMoved, Option::activeAlways};
    trackingArea_ = make<NSTrackingArea>(bounds(), options);
    addTrackingArea(trackingArea_);
}

// Of links that lie within each other, the innermost: the others can be reached around it.
auto NRUKInteractiveLabel::linkUnder(const NSEvent& event) const -> Ref<LinkFrame> {
    const CGPoint point = convertFrom(event.locationInWindow, nullptr) - textContainerOrigin();
    // Outside the text `characterIndex` still answers, with 0 or the length, and 0 would hit a
    // link that starts the text.
    if (!isOnText(point))
        return nullptr;
    const std::size_t index = characterIndex(point, true);
    auto found = links_.end();
    for (auto link = links_.begin(); link != links_.end(); ++link) {
        // With links over 0 to 10 and 4 to 7, index 5 lies in both and the one of length 3 wins.
        if (link->first.contains(index) && (found == links_.end() || link->first.length < found->first.length))
            found = link;
    }
    return found == links_.end() ? nullptr : found->second;
}

void NRUKInteractiveLabel::updateCursor(bool pointing) {
    if (std::exchange(cursored_, pointing) != pointing)
        NSApplication::shared().setCursor(pointing ? NSCursor::pointingHand : NSCursor::arrow);
}

void NRUKInteractiveLabel::mouseMoved(const NSEvent& event) {
    updateCursor(bool(linkUnder(event)));
    NRUKLabel::mouseMoved(event);
}

void NRUKInteractiveLabel::mouseDown(const NSEvent& event) {
    if (const auto link = linkUnder(event)) {
        link->accessibilityPerformPress();
        // This also clears `cursored_`, so the next move over a link sets the hand again.
        updateCursor(false);
    }
    NRUKLabel::mouseDown(event);
}

void NRUKInteractiveLabel::mouseExited(const NSEvent& event) {
    NRUKLabel::mouseExited(event);
    updateCursor(false);
}

NSAccessibilityElement::Elements NRUKInteractiveLabel::accessibilityChildren() const {
    Elements children{textFrame_};
    // The links follow the whole text in the order of their ranges, which are the keys of the map.
    for (const auto& [range, link] : links_)
        children.emplace_back(link);
    return children;
}

}  // namespace NuvriUIKit
