#pragma once

#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/fields/text/NRUKResponderDelegate.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSRunLoop.h"

#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

class NRUKBasicInputTextField;
class NRUKImageButton;
class NRUKSearchTextField;

class NRUKSearchTextFieldDelegate {
public:
    virtual ~NRUKSearchTextFieldDelegate() = default;

    /// At the first change since the field got the focus.
    virtual void searchTextFieldDidBeginEditing(NRUKSearchTextField& field) = 0;

    /// At every loss of focus.
    virtual void searchTextFieldDidEndEditing(NRUKSearchTextField& field) = 0;

    /// Just before the submit block is called.
    virtual void searchTextFieldDidSubmit(NRUKSearchTextField& field) = 0;
};

/// A search box: a magnifier, a line to type on and, while there is text, a button that clears it. It submits its text
/// on Return, on being cleared and, if asked to, at each pause in the typing. The host gives it its width.
class NRUKSearchTextField : public NRUKStackButton,
                            public NRUKFieldComponentProtocol,
                            public NRUKResponderDelegate,
                            public NRUKKeyFocusControllerDelegate,
                            public NSTextFieldDelegate {
public:
    class Style;

    using SubmitBlock = Callback<void(const std::string&)>;

    explicit NRUKSearchTextField(CGRect frame = {});

    Style& style() const { return *style_; }

    /// Each line break becomes a space. Setting the text tells nobody.
    std::string stringValue() const;
    virtual void setStringValue(std::string_view text);

    /// It keeps the look that the style had when it was set, and names the input for screen readers.
    std::optional<std::string> placeholderString() const;
    virtual void setPlaceholderString(std::optional<std::string_view> placeholder);

    /// The text scrolls on one line until this is set to false, which makes it wrap.
    bool usesSingleLineMode() const { return usesSingleLineMode_; }
    virtual void setUsesSingleLineMode(bool isSingleLine);

    /// Held weakly.
    NRUKSearchTextFieldDelegate* delegate() const { return delegate_.get(); }
    virtual void setDelegate(Weak<NRUKSearchTextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    const SubmitBlock& submitBlock() const { return submitBlock_; }
    virtual void setSubmitBlock(SubmitBlock block) { submitBlock_ = std::move(block); }

    /// Whether the field also submits once the user has stopped typing for the delay. Neither Return nor `clear` calls
    /// off a submission that is waiting.
    bool continuousSubmit() const { return continuousSubmit_; }
    virtual void setContinuousSubmit(bool submits) { continuousSubmit_ = submits; }
    NSTimeInterval continuousSubmitDelay() const;
    virtual void setContinuousSubmitDelay(NSTimeInterval delay);
    virtual void cancelDelayedSubmit();

    /// Empties the field and submits the empty text.
    virtual void clear();

    void setEnabled(bool enabled) override;
    FieldStackLayout fieldStackLayout(Control::Size size) const override;

    /// The focus is the input's, and a click beside the text gives it to the input too.
    bool acceptsFirstResponder() const override { return false; }
    void mouseDown(const NSEvent& event) override;

    /// Shows the look of a field that has the focus.
    void didBecomeActive() override { setHasFocus(true); }
    void viewDidChangeFocus(NSView& view, bool focused) override;
    void controlTextDidBeginEditing(NSTextField&) override;
    void controlTextDidChange(NSTextField&) override;
    void controlTextDidEndEditing(NSTextField&) override;
    bool control(NSTextField&, NSTextView&, NSTextCommand command) override;

protected:
    void didConstruct() override;
    void setup() override;

private:
    class SearchDebouncer;

    void applyStyle();
    void updateFocusStyle();
    void updateTextStyle();
    void updateDeleteButton();
    void setHasFocus(bool hasFocus);
    void endEditing();
    void submit();
    void tell(void (NRUKSearchTextFieldDelegate::*notice)(NRUKSearchTextField&));

    Ref<Style> style_;
    Ref<NRUKBasicInputTextField> inputField_;
    Ref<NRUKImageButton> deleteButton_;
    Ref<SearchDebouncer> debouncer_;
    Weak<NRUKSearchTextFieldDelegate> delegate_;
    SubmitBlock submitBlock_;
    bool continuousSubmit_ = false;
    bool usesSingleLineMode_ = false;
    bool hasFocus_ = false;
};

class NRUKSearchTextField::Style final : public ComponentStyle<NRUKSearchTextField> {
public:
    using Fonts = NRUKStatefulSettings<NRUKFontSettings>;

    /// What is absent stays as it is.
    struct Changes {
        std::optional<Fonts> fontSettings{};
        std::optional<Fonts> placeholderSettings{};
        std::optional<NRUKStatefulBorder> borderSettings{};
        /// The border while the field has the focus.
        std::optional<NRUKStatefulBorder> borderFocusSettings{};
        std::optional<NRUKAssetSettings> deleteAssets{};
        std::optional<NRUKCornerSettings> cornerSettings{};
    };

    Style();

    void apply(const Changes& changes);

private:
    friend NRUKSearchTextField;

    Fonts fontSettings_;
    NRUKStatefulSettings<NRUKFill> background_;
    Fonts placeholderSettings_;
    NRUKStatefulBorder borderSettings_;
    NRUKStatefulBorder borderFocusSettings_;
    NRUKAssetSettings deleteAssets_;
    NRUKCornerSettings cornerSettings_;
};

}  // namespace NuvriUIKit
