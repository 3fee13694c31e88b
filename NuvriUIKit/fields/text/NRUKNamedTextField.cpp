/*
 * Assembles a text box with a floating name, an error line and an accessory button, and keeps its
 * look and layout in step with its Style. Construction runs in a fixed order: styling, then the
 * view tree, then the constraints. Colours, fonts and borders follow the field's current state,
 * while sizes come from the Style's metrics. The Style reaches back to the field, so a batch of
 * changes restyles it and new metrics rebuild its constraints.
 */
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/fields/text/internal/TypingArea.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/views/events/NSEvent.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKNamedTextField;

constexpr CGFloat accessorySpacing = 8;
constexpr CGFloat errorBottomMargin = 4;

NRUKAssetSettings visibilityAssets(bool isMasked) {
    const Ref icon = isMasked ? NRUKVectorImage::ic24ToggleVisibilityOff() : NRUKVectorImage::ic24ToggleVisibilityOn();
    return {.assets = vectorImage(*icon)};
}

}  // namespace

// Tokens supply three of the five metrics. The spacings of the name and of the error line keep the
// defaults of `Metrics`, -2 and 4.
NRUKNamedTextField::Style::Style()
    : nameFontSettings_(Tokens::nameFontSettings()), inputFontSettings_(Tokens::inputFontSettings()),
      errorFontSettings_(Tokens::errorFontSettings()),
      borderSettings_(Tokens::borderSettings(NRUKComponentType::Control::Size::medium)),
      deleteAssets_(Tokens::deleteAssets()), cornerSettings_(Tokens::cornerSettings()),
      textFieldPadding_(Tokens::textFieldPadding()) {
    metrics_.nameFieldHeight = Tokens::nameFieldHeight();
    metrics_.borderedViewHeight = Tokens::borderedViewHeight();
    metrics_.errorReservedHeight = Tokens::errorReservedHeight();
}

void NRUKNamedTextField::Style::apply(const Changes& changes) {
    nameFontSettings_ = changes.nameFontSettings.value_or(nameFontSettings_);
    inputFontSettings_ = changes.inputFontSettings.value_or(inputFontSettings_);
    errorFontSettings_ = changes.errorFontSettings.value_or(errorFontSettings_);
    borderSettings_ = changes.borderSettings.value_or(borderSettings_);
    deleteAssets_ = changes.deleteAssets.value_or(deleteAssets_);
    cornerSettings_ = changes.cornerSettings.value_or(cornerSettings_);
    if (const Ref field = component()) {
        field->applyStyle();
        // This resets the name to its size inside the box, so `updateNameField` has to follow and
        // fit it to the place it is in.
        field->updateNameFont();
        field->updateNameField(false);
    }
}

// Replaces the whole set at once: passing only a box height of 50 also puts the name row back to
// 20 and the error row to 38.
void NRUKNamedTextField::Style::apply(const Metrics& metrics) {
    metrics_ = metrics;
    if (const Ref field = component())
        field->setupConstraints();
}

NRUKNamedTextField::NRUKNamedTextField(CGRect frame) : NRUKNamedTextField(Rows(), frame) {}

NRUKNamedTextField::NRUKNamedTextField(Rows rows, CGRect frame)
    : NSView(frame), style_(make<Style>()), borderView_(make<NRUKFillView>()), inputField_(make<NRUKInputTextField>()),
      nameField_(make<NRUKLabel>()), errorField_(make<NRUKTextField>()), deleteButton_(TypingArea::makeButton()),
      rows_(rows) {
    style_->setComponent(this);
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

void NRUKNamedTextField::mouseDown(const NSEvent& event) {
    // The event is in window coordinates, which the null view stands for. The name row and the
    // error row lie outside the box, so a click there takes the normal path.
    if (borderView_->bounds().contains(borderView_->convertFrom(event.locationInWindow, nullptr)))
        TypingArea::focus(*inputField_);
    else
        NSView::mouseDown(event);
}

void NRUKNamedTextField::didConstruct() {
    NSView::didConstruct();
    applyStyle();
    updateNameFont();
    // Has to come before `setupConstraints`: constraints can be activated only between views that
    // share an ancestor.
    setup();
    setupConstraints();
}

void NRUKNamedTextField::setup() {
    TypingArea::setUp(*inputField_, *this);
    inputField_->setResponderDelegate(this);

    nameField_->setAccessibilityElement(false);
    nameField_->setLayoutRoundingRule(NRUKLayoutRoundingRule::even);
    setupAsLabel(*errorField_);
    errorField_->setAccessibilityElement(false);

    // The field owns the button and the button owns this block, so a strong reference to the field
    // would keep both alive for good.
    deleteButton_->setActionBlock(
        weakly(this, [](NRUKNamedTextField& self, NRUKStatefulView&) { self.performAccessoryAction(); }));

    // The button is as tall as the input. A larger icon must shrink, or it would push the text out of the middle.
    for (const auto orientation : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical}) {
        // One step below `defaultHigh`, so the icon gives way to whatever resists at that
        // priority.
        deleteButton_->firstImageView()->setContentCompressionResistancePriority(NSLayoutPriorities::defaultHigh - 1,
                                                                                 orientation);
    }

    // Later subviews lie in front. The box is behind everything, and the input is above a name
    // that rests inside the box.
    addAutolayoutSubviews(*this, {borderView_});
    // A row that is left out stays outside the tree though its view exists, so constraints on that
    // view must check the same flag.
    if (rows_.showName)
        addAutolayoutSubviews(*this, {nameField_});
    if (rows_.showError)
        addAutolayoutSubviews(*this, {errorField_});
    addAutolayoutSubviews(*this, {deleteButton_, inputField_});
}

void NRUKNamedTextField::setupConstraints() {
    // The old list is switched off before the new one goes on. With both active, a changed metric
    // would give the box two required heights. On the first run the old list is empty.
    NSLayoutConstraint::deactivate(std::exchange(generatedConstraints_, makeConstraints()));
    NSLayoutConstraint::activate(generatedConstraints_);

    nameFieldFocusLayout_.reset();
    if (rows_.showName) {
        const CGFloat spacing = style_->nameFieldSpacing();
        // A negative spacing lifts the name off the box: at -2 its bottom edge lies 2 points above
        // the box's top.
        nameFieldFocusLayout_.store(true,
                                    {nameField_->bottomAnchor().constraintEqualTo(borderView_->topAnchor(), spacing)});
        nameFieldFocusLayout_.store(false,
                                    {nameField_->centerYAnchor().constraintEqualTo(inputField_->centerYAnchor())});
    }
    updateNameField(false);
    layoutSubtreeIfNeeded();
}

// Only builds the constraints; `setupConstraints` activates them. With the defaults of `Metrics`
// and both rows, the box runs from 20 to 60 in a field 98 high, and the error line starts at 64
// and ends at 94 at the latest. Without the rows the field is 40 high.
NSLayoutConstraints NRUKNamedTextField::makeConstraints() {
    const CGFloat boxHeight = style_->borderedViewHeight();
    const CGFloat cornerPadding = style_->cornerSettings_.radiusForFrame({0, 0, 0, boxHeight});
    // A padding of 0 counts as set; only an absent one falls back to the corner.
    const CGFloat padding = style_->textFieldPadding().value_or(cornerPadding);
    const CGFloat nameHeight = rows_.showName ? style_->nameFieldHeight() : 0;
    const CGFloat errorHeight = rows_.showError ? style_->errorReservedHeight() : 0;
    NSView& box = *borderView_;

    // The bottom edge is tied at low priority, so a host that forces another height wins. The box
    // then keeps its own height and its distance from the top, and spare room collects below it.
    NSLayoutConstraints constraints{
        box.leadingAnchor().constraintEqualTo(leadingAnchor()),
        box.trailingAnchor().constraintEqualTo(trailingAnchor()),
        box.topAnchor().constraintEqualTo(topAnchor(), nameHeight),
        box.heightAnchor().constraintEqualToConstant(boxHeight),
        withPriority(box.bottomAnchor().constraintEqualTo(bottomAnchor(), -errorHeight),
                     NSLayoutPriorities::defaultLow),
        inputField_->leadingAnchor().constraintEqualTo(box.leadingAnchor(), padding),
        inputField_->trailingAnchor().constraintEqualTo(deleteButton_->leadingAnchor(), -accessorySpacing),
        inputField_->centerYAnchor().constraintEqualTo(box.centerYAnchor()),
        deleteButton_->trailingAnchor().constraintEqualTo(box.trailingAnchor(), -padding),
        deleteButton_->centerYAnchor().constraintEqualTo(box.centerYAnchor()),
        deleteButton_->heightAnchor().constraintEqualTo(inputField_->heightAnchor()),
    };
    // Only the horizontal place is fixed here. The vertical one belongs to
    // `nameFieldFocusLayout_`, which holds a constraint for each of the two places.
    if (rows_.showName)
        constraints.push_back(nameField_->leadingAnchor().constraintEqualTo(inputField_->leadingAnchor()));
    if (rows_.showError) {
        const NSLayoutConstraints errorLine{
            errorField_->leadingAnchor().constraintEqualTo(inputField_->leadingAnchor()),
            errorField_->trailingAnchor().constraintEqualTo(box.trailingAnchor(), -padding),
            errorField_->topAnchor().constraintEqualTo(box.bottomAnchor(), style_->errorFieldSpacing()),
            errorField_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -errorBottomMargin),
        };
        constraints.insert(constraints.end(), errorLine.begin(), errorLine.end());
    }
    return constraints;
}

// The state is read once here and picks the colours, fonts and border, so whatever changes
// `state()` has to lead back to this method.
void NRUKNamedTextField::applyStyle() {
    const NRUKStatefulViewStates look = state();
    const NRUKStatefulBorder& border = style_->borderSettings_;
    borderView_->style().apply(
        {.corner = style_->cornerSettings_, .borderColor = border.colors[look], .borderWidth = border.widths[look]});
    nameField_->setTextColor(style_->nameFontSettings_[look].color);
    // The namespace is spelled out because the member `applyStyle` hides the free function of that
    // name.
    NuvriUIKit::applyStyle(*inputField_, style_->inputFontSettings_[look]);
    // The caret copies the name's colour, so the name has to be coloured first.
    inputField_->style().apply({.cursorColor = nameField_->textColor()});
    NuvriUIKit::applyStyle(*errorField_, style_->errorFontSettings_[look]);
    updateAccessoryButton();
}

// As the name looks inside the box; `placeName` gives it its size from then on.
void NRUKNamedTextField::updateNameFont() {
    nameField_->setFont(style_->nameFontSettings_.normal().font(style_->inputFontSettings_.normal().size));
}

// The toggle's icon depends on `passwordMode()`, so a change of masking shows only once this has
// run. The style can replace the delete icon but not the toggle's.
void NRUKNamedTextField::updateAccessoryButton() {
    const bool deletes = accessoryButtonType_ == AccessoryButtonType::delete_;
    deleteButton_->setAssets(deletes ? style_->deleteAssets_ : visibilityAssets(passwordMode()));
}

}  // namespace NuvriUIKit
