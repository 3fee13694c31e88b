#pragma once

#include "NuvriUIKit/foundation/keys/NRUKFocusableView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/URL.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// Text that acts as a link: its colour follows the pointer, and a click, Space or an accessibility press calls its
/// owner. Disabling it only keeps the focus away.
class NRUKStatefullTextField : public NRUKFocusableControl<NSTextField>, public Styleable {
public:
    using ClickCallback = Callback<void(NRUKStatefullTextField&)>;

    class Style final : public ComponentStyle<NRUKStatefullTextField> {
    public:
        Style();

        /// `state` chooses the font and the alignment. The colour goes by where the pointer is.
        void apply(NRUKStatefulSettings<NRUKFontSettings> fontSettings, NRUKStatefulViewStates state);

    private:
        friend NRUKStatefullTextField;

        NRUKStatefulSettings<NRUKFontSettings> fontSettings_;
    };

    explicit NRUKStatefullTextField(CGRect frame = {});

    void initWithCoder(NSCoder& coder) override;

    Style& style() const { return *style_; }

    const ClickCallback& clickCallback() const { return clickCallback_; }
    virtual void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }

    /// While there is one, a single click is reported only once it can no longer become a double click.
    const ClickCallback& doubleClickCallback() const { return doubleClickCallback_; }
    virtual void setDoubleClickCallback(ClickCallback callback) { doubleClickCallback_ = std::move(callback); }

    /// Carried for the owner.
    const std::optional<URL>& associatedURL() const { return associatedURL_; }
    virtual void setAssociatedURL(std::optional<URL> url) { associatedURL_ = std::move(url); }

    /// Shows from the next time that the pointer enters or leaves.
    bool underlineOnHover() const { return underlineOnHover_; }
    virtual void setUnderlineOnHover(bool underlines) { underlineOnHover_ = underlines; }

    /// What Space and an accessibility press do. Unless overridden, `handleClick`.
    virtual void performUserAction() { handleClick(); }

    /// Calls the click callback at once.
    void handleClick();

    /// The text is also the accessibility title.
    void setStringValue(std::string_view text) override;

    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent&) override { applyStyle(true); }
    void mouseExited(const NSEvent&) override { applyStyle(false); }
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;
    bool accessibilityPerformPress() override;

protected:
    void didConstruct() override;
    virtual void setup();

    /// Shows the colour and the underline of a link that is under the pointer, or of one at rest.
    virtual void applyStyle(bool hovered);

private:
    void makeInert();
    void showColor(NRUKStatefulViewStates state);
    void postponeClick();
    /// Whether there was a click to cancel.
    bool cancelPostponedClicks();

    ClickCallback clickCallback_;
    ClickCallback doubleClickCallback_;
    std::optional<URL> associatedURL_;
    bool underlineOnHover_ = false;
    Ref<Style> style_ = make<Style>();
    std::vector<Weak<NSTimer>> postponedClicks_;

    /// A click that waits for the release of a second press.
    bool isClickHeld_ = false;
};

}  // namespace NuvriUIKit
