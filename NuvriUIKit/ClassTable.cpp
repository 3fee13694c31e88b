#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "NuvriUIKit/buttons/NRUKCheckBox.h"
#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/buttons/NRUKRadioButton.h"
#include "NuvriUIKit/buttons/NRUKSimpleButton.h"
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"
#include "NuvriUIKit/buttons/selection/CardSelectionVisualOverlay.h"
#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "NuvriUIKit/buttons/steppers/NRUKOptionSelectorWithStepper.h"
#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"
#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"
#include "NuvriUIKit/fields/dates/NRUKDatePickerTextField.h"
#include "NuvriUIKit/fields/dates/NRUKTimePickerTextField.h"
#include "NuvriUIKit/fields/paths/NRUKParallaxPathControl.h"
#include "NuvriUIKit/fields/paths/NRUKParallaxPathControlWrapper.h"
#include "NuvriUIKit/fields/paths/NRUKParallaxTextField.h"
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"
#include "NuvriUIKit/fields/text/NRUKSearchTextField.h"
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/controls/NRUKTriggerView.h"
#include "NuvriUIKit/foundation/shapes/NRUKShadowLayer.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTooltipView.h"
#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/foundation/views/NRUKGradientView.h"
#include "NuvriUIKit/foundation/views/NRUKRotationImageView.h"
#include "NuvriUIKit/foundation/views/NRUKRotationView.h"
#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"
#include "NuvriUIKit/foundation/windows/NRUKFlippedView.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "NuvriUIKit/indicators/NRUKBadge.h"
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "NuvriUIKit/indicators/NRUKStatusView.h"
#include "NuvriUIKit/menus/NRUKDropdownMenu.h"
#include "NuvriUIKit/menus/NRUKMenu.h"
#include "NuvriUIKit/menus/NRUKPopupButton.h"
#include "NuvriUIKit/menus/NRUKScrollMenu.h"
#include "NuvriUIKit/menus/controllers/ContentViewControllerBase.h"
#include "NuvriUIKit/menus/scrolling/NRUKScroller.h"
#include "NuvriUIKit/menus/scrolling/NRUKTableCellViewWithHover.h"
#include "NuvriUIKit/menus/sheets/NRUKBlockingOpenPanel.h"
#include "NuvriUIKit/menus/sheets/NRUKGenericSheetView.h"
#include "NuvriUIKit/menus/sheets/NRUKSheetBase.h"
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "NuvriUIKit/style/images/NRUKThemedImage.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/text/NRUKInteractiveLabel.h"
#include "NuvriUIKit/text/NRUKLabel.h"
#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"
#include "NuvriUIKit/text/NRUKStatefulLabel.h"
#include "platform/controls/NSDatePicker.h"
#include "platform/controls/NSImageView.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/controls/table/NSTableView.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSClass.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSImage.h"
#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {
namespace {

// One row for each class that archives and interface files may name, sorted.
// clang-format off
constexpr NSClass classes[] = {
    NSClass::of<ContentViewControllerBase>(),
    NSClass::of<ModuleBackgroundControllerBase>(),
    NSClass::of<NRUKAccessoriesArrowView>(),
    NSClass::of<NRUKAnimatedToggleButton>(),
    NSClass::of<NRUKBadge>(),
    NSClass::of<NRUKBlockingOpenPanel>(),
    NSClass::of<NRUKCardSelectionVisualOverlay>(),
    NSClass::of<NRUKCheckBox>(),
    NSClass::of<NRUKCircularProgressView>(),
    NSClass::of<NRUKDatePicker>(),
    NSClass::of<NRUKDatePickerTextField>(),
    NSClass::of<NRUKDropdownMenu>(),
    NSClass::of<NRUKElipsesAnimation>(),
    NSClass::of<NRUKFillView>(),
    NSClass::of<NRUKFlippedView>(),
    NSClass::of<NRUKGenericSheetView>(),
    NSClass::of<NRUKGradientView>(),
    NSClass::of<NRUKImageButton>(),
    NSClass::of<NRUKInputTextField>(),
    NSClass::of<NRUKInteractiveLabel>(),
    NSClass::of<NRUKLabel>(),
    NSClass::of<NRUKLabelWithExpansionTooltip>(),
    NSClass::of<NRUKLinearProgressView>(),
    NSClass::of<NRUKLinearUndeterministicProgressView>(),
    NSClass::of<NRUKMenu>(),
    NSClass::of<NRUKNamedTextField>(),
    NSClass::of<NRUKOptionSelectorWithStepper>(),
    NSClass::of<NRUKPanel>(),
    NSClass::of<NRUKParallaxPathControl>(),
    NSClass::of<NRUKParallaxPathControlWrapper>(),
    NSClass::of<NRUKParallaxTextField>(),
    NSClass::of<NRUKPopupButton>(),
    NSClass::of<NRUKPropertyAnimatableView>(),
    NSClass::of<NRUKRadioButton>(),
    NSClass::of<NRUKRotationImageView>(),
    NSClass::of<NRUKRotationView>(),
    NSClass::of<NRUKScrollMenu>(),
    NSClass::of<NRUKScroller>(),
    NSClass::of<NRUKSearchTextField>(),
    NSClass::of<NRUKSelectionView>(),
    NSClass::of<NRUKSeparator>(),
    NSClass::of<NRUKShadowLayer>(),
    NSClass::of<NRUKShapeLayer>(),
    NSClass::of<NRUKShapeView>(),
    NSClass::of<NRUKSheetBase>(),
    NSClass::of<NRUKSheetWindowBase>(),
    NSClass::of<NRUKSimpleButton>(),
    NSClass::of<NRUKStackButton>(),
    NSClass::of<NRUKStatefulImageView>(),
    NSClass::of<NRUKStatefulLabel>(),
    NSClass::of<NRUKStatefulView>(),
    NSClass::of<NRUKStatefullTextField>(),
    NSClass::of<NRUKStatusView>(),
    NSClass::of<NRUKStepper>(),
    NSClass::of<NRUKStepperButton>(),
    NSClass::of<NRUKTableCellViewWithHover>(),
    NSClass::of<NRUKTextButton>(),
    NSClass::of<NRUKTextField>(),
    NSClass::of<NRUKThemedColor>(),
    NSClass::of<NRUKThemedImage>(),
    NSClass::of<NRUKTimePickerTextField>(),
    NSClass::of<NRUKTooltipButton>(),
    NSClass::of<NRUKTooltipView>(),
    NSClass::of<NRUKTriggerView>(),
    NSClass::of<NRUKVectorImage>(),
    NSClass::of<NRUKWindow>(),
    NSClass::of<NSColor>(),
    NSClass::of<NSControl>(),
    NSClass::of<NSDatePicker>(),
    NSClass::of<NSImage>(),
    NSClass::of<NSImageView>(),
    NSClass::of<NSObject>(),
    NSClass::of<NSPanel>(),
    NSClass::of<NSScrollView>(),
    NSClass::of<NSScroller>(),
    NSClass::of<NSSecureTextField>(),
    NSClass::of<NSSystemColor>(),
    NSClass::of<NSTableCellView>(),
    NSClass::of<NSTableView>(),
    NSClass::of<NSTextField>(),
    NSClass::of<NSView>(),
    NSClass::of<NSViewController>(),
    NSClass::of<NSWindow>(),
    NSClass::of<TitleBarBackgroundControllerBase>(),
};
// clang-format on

}  // namespace

std::span<const NSClass> builtInClasses() {
    return classes;
}

}  // namespace NuvriUIKit
