/*
 * Turns typing, Return and the clear button into submissions of a search text. Each change of text
 * marks the field as focused, turns line breaks into spaces and, with continuous submission on,
 * starts or prolongs a wait in the debouncer. Return, clearing and the end of that wait all meet
 * in one submit step, which tells the delegate and then calls the block. Focus news comes from the
 * input's focus controller and from its editing callbacks, and both work on one shared flag that
 * also picks the border.
 */
#include "NuvriUIKit/fields/text/NRUKSearchTextField.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/text/internal/NRUKBasicInputTextField.h"
#include "NuvriUIKit/fields/text/internal/TypingArea.h"
#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "platform/text/Unicode.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKSearchTextField;

// A timer may fire a hair early, and one set for the rest would do so again and again.
constexpr NSTimeInterval negligibleTime = 1e-6;

}  // namespace

/// Runs its block once a delay has passed since the last request. A request does not move a timer that is running:
/// that finds time left when it expires, and waits again.
class NRUKSearchTextField::SearchDebouncer final : public NSObject {
public:
    explicit SearchDebouncer(Callback<void()> block) : block_(std::move(block)) {}

    // Read anew whenever the remaining time is worked out. A longer delay extends a wait that is
    // under way, while a shorter one does not by itself bring the timer forward.
    NSTimeInterval delay = Tokens::defaultContinuousSearchDelay();

    // With a delay of 0.5, requests at 0 and 0.3 start one timer. It expires at 0.5, finds 0.3
    // left and waits again, and the block runs at 0.8. With a delay of 0 the block runs inside
    // this call.
    void request() {
        base_ = NSRunLoop::main().now();
        fire();
    }

    void cancel() {
        // The member is emptied before the timer is invalidated. `base_` may stay as it is, since
        // the next request overwrites it.
        if (timer_)
            std::exchange(timer_, nullptr)->invalidate();
    }

private:
    ~SearchDebouncer() override { cancel(); }

    void fire() {
        const NSTimeInterval remaining = base_ + delay - NSRunLoop::main().now();
        if (remaining < negligibleTime)
            block_();
        else if (!timer_)
            timer_ = NSTimer::scheduled({.interval = remaining}, weakly(this, &SearchDebouncer::timerExpired));
    }

    void timerExpired() {
        // Clears `timer_` first. Otherwise `fire` would take the spent timer for a running one,
        // set no new one, and the request would be lost.
        cancel();
        fire();
    }

    Callback<void()> block_;
    NSTimeInterval base_ = 0;
    Ref<NSTimer> timer_;
};

NRUKSearchTextField::Style::Style()
    : fontSettings_(Tokens::inputFontSettings()), background_(Tokens::background()),
      placeholderSettings_(Tokens::placeholderFontSettings()), borderSettings_(Tokens::borderSettings()),
      borderFocusSettings_(Tokens::borderFocusSettings()), deleteAssets_(Tokens::deleteAssets()),
      cornerSettings_(Tokens::cornerSettings()) {}

// The background is not among the changes and keeps its token value.
void NRUKSearchTextField::Style::apply(const Changes& changes) {
    fontSettings_ = changes.fontSettings.value_or(fontSettings_);
    placeholderSettings_ = changes.placeholderSettings.value_or(placeholderSettings_);
    borderSettings_ = changes.borderSettings.value_or(borderSettings_);
    borderFocusSettings_ = changes.borderFocusSettings.value_or(borderFocusSettings_);
    deleteAssets_ = changes.deleteAssets.value_or(deleteAssets_);
    cornerSettings_ = changes.cornerSettings.value_or(cornerSettings_);
    if (const Ref field = component())
        field->applyStyle();
}

// The debouncer belongs to the field, so its block holds the field only weakly; a strong reference
// would form a cycle.
NRUKSearchTextField::NRUKSearchTextField(CGRect frame)
    : NRUKStackButton(frame), style_(make<Style>()), inputField_(make<NRUKBasicInputTextField>()),
      deleteButton_(TypingArea::makeButton()),
      debouncer_(make<SearchDebouncer>(weakly(this, &NRUKSearchTextField::submit))) {
    style_->setComponent(this);
}

void NRUKSearchTextField::didConstruct() {
    NRUKStackButton::didConstruct();
    applyStyle();
}

void NRUKSearchTextField::setup() {
    NRUKStackButton::setup();
    // The input is what takes the keyboard focus, so the surrounding button must not be a stop of
    // its own. The next line brings the input's focus changes to `viewDidChangeFocus`.
    focus().setEnableFullKeyboardFocus(false);
    inputField_->focus().setDelegate(this);
    TypingArea::setUp(*inputField_, *this);
    TypingArea::setSingleLine(*inputField_, true);

    deleteButton_->apply({.kind = Control::Kind::arbitrary});
    deleteButton_->setActionBlock(weakly(this, [](NRUKSearchTextField& self, NRUKStatefulView&) { self.clear(); }));

    const auto separator = make<NRUKSeparator>();
    separator->style().apply({.isHorizontal = false, .color = NRUKTheme::onBackgroundLight()});

    using Content = NRUKStackContentWrapper;
    const Content icon = Content::image(NRUKVectorImage::ic24Search());
    setContent({icon, Content::view(separator), Content::view(inputField_), Content::view(deleteButton_)});
    // Has to follow `setContent`, which brings the separator and the icon into one view tree; the
    // constraint cannot be activated before that.
    separator->heightAnchor().constraintEqualTo(icon.view().heightAnchor())->setActive(true);

    // The smallest field is too low for the icon and the padding together.
    icon.view().setContentCompressionResistancePriority(NSLayoutPriorities::required - 1,
                                                        NSLayoutOrientation::vertical);
}

auto NRUKSearchTextField::fieldStackLayout(Control::Size size) const -> FieldStackLayout {
    return {Tokens::contentPadding(size), NSLayoutPriorities::defaultHigh, NSLayoutPriorities::defaultHigh};
}

// The paddings are those of the size at the time of the call, so a new size needs another pass to
// change them.
void NRUKSearchTextField::applyStyle() {
    const FieldStackLayout layout = fieldStackLayout(stackStyle().size());
    stackStyle().apply({.background = style_->background_, .corner = style_->cornerSettings_});
    stackStyle().apply({.stackPaddings = layout.paddings,
                        .huggingHorizontalPriority = layout.huggingHorizontalPriority,
                        .huggingVerticalPriority = layout.huggingVerticalPriority});
    updateFocusStyle();
    updateTextStyle();
    deleteButton_->setAssets(style_->deleteAssets_);
}

void NRUKSearchTextField::updateFocusStyle() {
    stackStyle().apply({.border = hasFocus_ ? style_->borderFocusSettings_ : style_->borderSettings_});
}

// The font settings depend on `state()`, which is why `setEnabled` ends with this call. The caret
// takes the colour of the text.
void NRUKSearchTextField::updateTextStyle() {
    const NRUKFontSettings& text = style_->fontSettings_[state()];
    NuvriUIKit::applyStyle(*inputField_, text);
    inputField_->style().apply({.cursorColor = text.color});
}

void NRUKSearchTextField::updateDeleteButton() {
    deleteButton_->setHidden(inputField_->cell().stringValue().empty());
}

// The border is touched only when the flag really changes, but the button is checked every time,
// because typing calls this with true again and again.
void NRUKSearchTextField::setHasFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) != hasFocus)
        updateFocusStyle();
    updateDeleteButton();
}

std::string NRUKSearchTextField::stringValue() const {
    return inputField_->stringValue();
}

// "a\nb" becomes "a b". The clear button is updated by hand, as a text set from code brings no
// `controlTextDidChange`.
void NRUKSearchTextField::setStringValue(std::string_view text) {
    inputField_->setStringValue(unicode::newlinesAsSpaces(text));
    updateDeleteButton();
}

std::optional<std::string> NRUKSearchTextField::placeholderString() const {
    const auto placeholder = inputField_->placeholderAttributedString();
    return placeholder ? std::optional(placeholder->string()) : std::nullopt;
}

// No placeholder removes the old one and empties the accessibility label. An empty string also
// empties the label, but is passed on as a placeholder.
void NRUKSearchTextField::setPlaceholderString(std::optional<std::string_view> placeholder) {
    std::optional<NSAttributedString> styled;
    if (placeholder)
        styled.emplace(*placeholder, style_->placeholderSettings_.normal().fontAttributes());
    inputField_->setPlaceholderAttributedString(std::move(styled));
    inputField_->setAccessibilityLabel(std::string(placeholder.value_or("")));
}

void NRUKSearchTextField::setUsesSingleLineMode(bool isSingleLine) {
    usesSingleLineMode_ = isSingleLine;
    TypingArea::setSingleLine(*inputField_, isSingleLine);
}

void NRUKSearchTextField::setEnabled(bool enabled) {
    // Holds the field to the end, even if something called on the way drops the last outside
    // reference.
    const Ref keep = this;
    NRUKStackButton::setEnabled(enabled);
    TypingArea::setEnabled(*inputField_, *deleteButton_, isEnabled());
    updateTextStyle();
}

NSTimeInterval NRUKSearchTextField::continuousSubmitDelay() const {
    return debouncer_->delay;
}

void NRUKSearchTextField::setContinuousSubmitDelay(NSTimeInterval delay) {
    debouncer_->delay = delay;
}

void NRUKSearchTextField::cancelDelayedSubmit() {
    debouncer_->cancel();
}

void NRUKSearchTextField::mouseDown(const NSEvent& event) {
    TypingArea::focus(*inputField_);
    NRUKStackButton::mouseDown(event);
}

// Goes straight to the input, so the button needs its own update. The submission happens before
// this returns, without passing through the debouncer.
void NRUKSearchTextField::clear() {
    inputField_->setStringValue({});
    updateDeleteButton();
    submit();
}

// The delegate may let go of the field, and `keep` holds it until the block has run. The text is
// read after the delegate's turn: if the delegate changes "abc" to "abcd", the block gets "abcd".
void NRUKSearchTextField::submit() {
    const Ref keep = this;
    tell(&NRUKSearchTextFieldDelegate::searchTextFieldDidSubmit);
    submitBlock_(stringValue());
}

void NRUKSearchTextField::tell(void (NRUKSearchTextFieldDelegate::*notice)(NRUKSearchTextField&)) {
    // Locking keeps the delegate alive during the call; one that is gone is skipped.
    if (const Ref delegate = delegate_.lock())
        (*delegate.*notice)(*this);
}

// The flag falls before the delegate is told, so the delegate meets a field that already looks
// unfocused.
void NRUKSearchTextField::endEditing() {
    setHasFocus(false);
    tell(&NRUKSearchTextFieldDelegate::searchTextFieldDidEndEditing);
}

void NRUKSearchTextField::viewDidChangeFocus(NSView& view, bool focused) {
    if (&view != inputField_.get())
        return;
    if (!focused)
        return endEditing();
    inputField_->applyStyle();
    setHasFocus(true);
}

void NRUKSearchTextField::controlTextDidBeginEditing(NSTextField&) {
    setHasFocus(true);
    tell(&NRUKSearchTextFieldDelegate::searchTextFieldDidBeginEditing);
}

// The text is normalised before the request, because with a delay of 0 the request submits at
// once.
void NRUKSearchTextField::controlTextDidChange(NSTextField&) {
    setHasFocus(true);
    setStringValue(stringValue());
    if (continuousSubmit_)
        debouncer_->request();
}

// If the loss of focus was reported first, the flag is already down and the delegate is not told a
// second time.
void NRUKSearchTextField::controlTextDidEndEditing(NSTextField&) {
    if (hasFocus_)
        endEditing();
}

// True means the command has been dealt with, so Return submits and the text system does nothing
// more with it. Other commands keep their default effect.
bool NRUKSearchTextField::control(NSTextField&, NSTextView&, NSTextCommand command) {
    if (command != NSTextCommand::insertNewline)
        return false;
    submit();
    return true;
}

}  // namespace NuvriUIKit
