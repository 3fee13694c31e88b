#pragma once

#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "NuvriUIKit/text/NRUKLabel.h"

#include <map>
#include <string>

namespace NuvriUIKit {

/// A label in which the text of some tags is a link. Assistive tools see it as a group of its whole text and its links.
class NRUKInteractiveLabel : public NRUKLabel {
public:
    struct Link {
        NRUKAccessibilityIdentifier identifier{};

        /// Runs when the mouse goes down on the link, and is given `identifier`.
        Callback<void(const NRUKAccessibilityIdentifier&)> action{};
    };

    /// By the name of their tag.
    using Links = std::map<std::string, Link>;

    explicit NRUKInteractiveLabel(CGRect frame = {});

    /// Renders `stringValue` as tag markup and replaces all links, which keep their ranges if the text is set in any
    /// other way. A link's tag needs a style too, and of a tag that is used twice only the last to close is a link.
    virtual void apply(const NRUKTagStyles& stylesToTags, const Links& actions, const NRUKFontSettings& defaultStyle);
    using NRUKLabel::apply;

    void updateTrackingAreas() override;
    void mouseDown(const NSEvent& event) override;
    void mouseMoved(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

    NSAccessibilityRole accessibilityRole() const override { return NSAccessibilityRole::group; }
    NSAccessibilitySubrole accessibilitySubrole() const override { return NSAccessibilitySubrole::textLink; }
    NSAccessibilityValue accessibilityValue() const override { return {}; }
    Elements accessibilityChildren() const override;

protected:
    /// Switches between the pointing hand and the arrow, if that is a change.
    virtual void updateCursor(bool pointing);

private:
    class LabelElement;
    class LinkFrame;
    class TextFrame;

    Ref<LinkFrame> linkUnder(const NSEvent& event) const;

    Ref<TextFrame> textFrame_;
    std::map<NSRange, Ref<LinkFrame>> links_;
    Ref<NSTrackingArea> trackingArea_;
    bool cursored_ = false;
};

}  // namespace NuvriUIKit
