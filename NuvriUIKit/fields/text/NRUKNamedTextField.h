#pragma once

#include "NuvriUIKit/fields/text/NRUKResponderDelegate.h"
#include "NuvriUIKit/foundation/extensions/NRUKConstraintSet.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "platform/controls/text/NSTextField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

class NRUKFillView;
class NRUKImageButton;
class NRUKInputTextField;
class NRUKLabel;
class NRUKNamedTextField;
class NRUKTextField;

/// Hears what the user does. A change and the end of editing come once the text has been validated.
class NRUKNamedTextFieldDelegate {
public:
    virtual ~NRUKNamedTextFieldDelegate() = default;

    virtual void namedTextFieldDidBeginEditing(NRUKNamedTextField& field) = 0;
    virtual void namedTextFieldDidEndEditing(NRUKNamedTextField& field) = 0;
    virtual void namedTextFieldDidChange(NRUKNamedTextField& field) = 0;
};

class NRUKNamedTextFieldSubmitDelegate {
public:
    virtual ~NRUKNamedTextFieldSubmitDelegate() = default;

    /// The user has pressed Return.
    virtual void namedTextFieldDidSubmit(NRUKNamedTextField& field) = 0;
};

/// A form's text input: a box with a name that floats up as the box is focused or filled, a line for an error below it,
/// and a button that clears the text or shows a password. The host gives it its width.
///
/// It takes its look from the four control states: `hover` while valid text is being edited, and `pressed` for an
/// error.
class NRUKNamedTextField : public NSView, public Styleable, public NRUKResponderDelegate, public NSTextFieldDelegate {
public:
    class Style;

    enum class AccessoryButtonType : std::uint8_t { delete_, toggleVisibility };

    /// Gives the error for a text, or none if it is valid.
    using Validation = Callback<std::optional<std::string>(const std::string&)>;

    /// A row that is left out takes no room. An error then shows in the colours alone.
    struct Rows {
        bool showName = true;
        bool showError = true;
    };

    explicit NRUKNamedTextField(CGRect frame = {});
    explicit NRUKNamedTextField(Rows rows, CGRect frame = {});

    Style& style() const { return *style_; }

    /// Each line break becomes a space. Setting the text validates it, and tells no delegate.
    std::string stringValue() const;
    virtual void setStringValue(std::string_view text);

    /// With `uppercaseName`, a name shows in capitals if it is set while it stands above the box.
    const std::string& name() const { return name_; }
    virtual void setName(std::string name);
    bool uppercaseName() const { return uppercaseName_; }
    virtual void setUppercaseName(bool uppercases) { uppercaseName_ = uppercases; }

    /// Without it, the name always stands above the box.
    bool enableAnimationOnFocus() const { return enableAnimationOnFocus_; }
    virtual void setEnableAnimationOnFocus(bool enable);

    /// Shows in the empty box when the name has made way. A new one does not replace one that is showing.
    std::optional<std::string> placeholderString() const;
    virtual void setPlaceholderString(std::optional<std::string_view> placeholder);

    bool isEnabled() const;
    virtual void setEnabled(bool enabled);

    /// Whether a long text scrolls sideways; otherwise it wraps.
    bool usesSingleLineMode() const { return usesSingleLineMode_; }
    virtual void setUsesSingleLineMode(bool isSingleLine);

    /// Setting it gives the focus to a field that is in a window.
    bool passwordMode() const;
    virtual void setPasswordMode(bool masks);

    /// The button shows while there is text.
    AccessoryButtonType accessoryButtonType() const { return accessoryButtonType_; }
    virtual void setAccessoryButtonType(AccessoryButtonType type);

    const Validation& validation() const { return validation_; }
    virtual void setValidation(Validation validation) { validation_ = std::move(validation); }

    /// Whether any text but the empty one is validated as it changes. Otherwise an error comes only from `validate`,
    /// and goes with the next change of text or focus.
    bool continuousValidation() const { return continuousValidation_; }
    virtual void setContinuousValidation(bool validates) { continuousValidation_ = validates; }

    /// Validates the text, even an empty one. An error is shown and announced, and gives false.
    virtual bool validate();

    /// Both are held weakly.
    NRUKNamedTextFieldDelegate* delegate() const { return delegate_.get(); }
    virtual void setDelegate(Weak<NRUKNamedTextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    NRUKNamedTextFieldSubmitDelegate* submitDelegate() const { return submitDelegate_.get(); }
    virtual void setSubmitDelegate(Weak<NRUKNamedTextFieldSubmitDelegate> delegate) {
        submitDelegate_ = std::move(delegate);
    }

    void didBecomeActive() override { setHasFocus(true); }
    void controlTextDidBeginEditing(NSTextField&) override;
    void controlTextDidChange(NSTextField&) override;
    void controlTextDidEndEditing(NSTextField&) override;
    bool control(NSTextField&, NSTextView&, NSTextCommand command) override;
    void updateTrackingAreas() override;

    /// A click anywhere in the box gives the input the focus.
    void mouseDown(const NSEvent& event) override;

protected:
    void didConstruct() override;

private:
    void setup();
    void setupConstraints();
    NSLayoutConstraints makeConstraints();
    void applyStyle();
    void updateNameFont();
    void updateAccessoryButton();

    bool isEmpty() const;
    NRUKStatefulViewStates state() const;
    void setHasFocus(bool hasFocus);
    void setInputText(std::string_view text);
    void updateNameField(bool animated);
    void placeName(bool isUp);
    void updatePlaceholder();
    void updateValidation(bool force = false);
    void performAccessoryAction();
    void tell(void (NRUKNamedTextFieldDelegate::*notice)(NRUKNamedTextField&));

    Ref<Style> style_;
    Ref<NRUKFillView> borderView_;
    Ref<NRUKInputTextField> inputField_;
    Ref<NRUKLabel> nameField_;
    Ref<NRUKTextField> errorField_;
    Ref<NRUKImageButton> deleteButton_;

    /// The name's two places: true is above the box.
    NRUKConstraintSet<bool> nameFieldFocusLayout_;
    NSLayoutConstraints generatedConstraints_;

    std::string name_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    std::optional<std::string> errorText_;
    Validation validation_;
    Weak<NRUKNamedTextFieldDelegate> delegate_;
    Weak<NRUKNamedTextFieldSubmitDelegate> submitDelegate_;

    const Rows rows_;
    AccessoryButtonType accessoryButtonType_ = AccessoryButtonType::delete_;
    bool uppercaseName_ = true;
    bool enableAnimationOnFocus_ = true;
    bool continuousValidation_ = true;
    bool usesSingleLineMode_ = false;
    bool isNameFieldAnimatedUp_ = false;
    bool hasFocus_ = false;
};

class NRUKNamedTextField::Style final : public ComponentStyle<NRUKNamedTextField> {
public:
    using Fonts = NRUKStatefulSettings<NRUKFontSettings>;

    /// What is absent stays as it is.
    struct Changes {
        std::optional<Fonts> nameFontSettings{};
        std::optional<Fonts> inputFontSettings{};
        std::optional<Fonts> errorFontSettings{};
        std::optional<NRUKStatefulBorder> borderSettings{};
        std::optional<NRUKAssetSettings> deleteAssets{};
        std::optional<NRUKCornerSettings> cornerSettings{};
    };

    /// What is absent goes back to the value given here, whatever the design tokens say.
    struct Metrics {
        CGFloat nameFieldHeight = 20;
        CGFloat nameFieldSpacing = -2;
        CGFloat borderedViewHeight = 40;
        CGFloat errorReservedHeight = 38;
        CGFloat errorFieldSpacing = 4;
    };

    Style();

    void apply(const Changes& changes);

    /// Lays the field out anew, which the setters below do not.
    void apply(const Metrics& metrics);

    CGFloat nameFieldHeight() const { return metrics_.nameFieldHeight; }
    void setNameFieldHeight(CGFloat height) { metrics_.nameFieldHeight = height; }
    CGFloat nameFieldSpacing() const { return metrics_.nameFieldSpacing; }
    void setNameFieldSpacing(CGFloat spacing) { metrics_.nameFieldSpacing = spacing; }
    CGFloat borderedViewHeight() const { return metrics_.borderedViewHeight; }
    void setBorderedViewHeight(CGFloat height) { metrics_.borderedViewHeight = height; }
    CGFloat errorReservedHeight() const { return metrics_.errorReservedHeight; }
    void setErrorReservedHeight(CGFloat height) { metrics_.errorReservedHeight = height; }
    CGFloat errorFieldSpacing() const { return metrics_.errorFieldSpacing; }
    void setErrorFieldSpacing(CGFloat spacing) { metrics_.errorFieldSpacing = spacing; }

    /// Between the sides of the box and its content. Without one it is the radius of an absolute corner, or else 0.
    std::optional<CGFloat> textFieldPadding() const { return textFieldPadding_; }
    void setTextFieldPadding(std::optional<CGFloat> padding) { textFieldPadding_ = padding; }

private:
    friend NRUKNamedTextField;

    Fonts nameFontSettings_;
    Fonts inputFontSettings_;
    Fonts errorFontSettings_;
    NRUKStatefulBorder borderSettings_;
    NRUKAssetSettings deleteAssets_;
    NRUKCornerSettings cornerSettings_;
    Metrics metrics_;
    std::optional<CGFloat> textFieldPadding_;
};

}  // namespace NuvriUIKit
