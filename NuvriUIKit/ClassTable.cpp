#include "NuvriUIKit/NuvriUIKit.h"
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
