#pragma once

#include "platform/core/NSObject.h"

namespace NuvriUIKit {

class NRUKCardSelectionDesigner;
class NRUKSegmentSelectionDesigner;
class NRUKSelectionOptionProtocol;
class NRUKSelectionView;
class NRUKStackButton;
class NRUKTabSelectionDesigner;

/// Decides how a selection view looks. A designer keeps nothing of the view that it is handed, so one serves any
/// number.
class NRUKSelectionViewDesignerProtocol {
public:
    using Option = NRUKSelectionOptionProtocol;

    /// `enabled` only if both the view and the option are.
    struct OptionState {
        bool selected{};
        bool enabled{};
    };

    virtual ~NRUKSelectionViewDesignerProtocol() = default;

    /// The designer takes over, and later hands over. A reload of the style is a hand-over to the same designer.
    virtual void selectionViewInitializeStyle(NRUKSelectionView& view) = 0;
    virtual void selectionViewDeinitializeStyle(NRUKSelectionView& view) = 0;

    /// The view places the button and gives it its action and its accessibility.
    virtual Ref<NRUKStackButton> selectionViewCreateButton(NRUKSelectionView& view, const Option& option) = 0;

    virtual void selectionViewDidChangeOverallState(NRUKSelectionView& view, const Option* selection, bool enabled) = 0;
    virtual void selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button, const Option& option,
                                             OptionState state) = 0;
};

/// The base of designers. By itself it makes plain small buttons, marks no selection and fades a disabled view.
///
/// Its three subclasses look each value up in the view's `style` before they ask its design token. All of them read
///
///     "size"            NRUKComponentType::Control::Size   medium unless set
///     "useBrandHeight"  bool                               false leaves the height to the host
class NRUKSelectionViewDesigner : public NSObject, public NRUKSelectionViewDesignerProtocol {
public:
    /// Stops the process: each subclass has an instance of its own under this name.
    static NRUKSelectionViewDesigner& shared();

    /// The ready-made looks. One that is replaced lives on, for the views that were made with it.
    static NRUKTabSelectionDesigner& tabs();
    static void setTabs(Ref<NRUKTabSelectionDesigner> designer);
    static NRUKSegmentSelectionDesigner& segments();
    static void setSegments(Ref<NRUKSegmentSelectionDesigner> designer);
    static NRUKCardSelectionDesigner& card();
    static void setCard(Ref<NRUKCardSelectionDesigner> designer);

    void selectionViewInitializeStyle(NRUKSelectionView&) override {}
    void selectionViewDeinitializeStyle(NRUKSelectionView&) override {}
    Ref<NRUKStackButton> selectionViewCreateButton(NRUKSelectionView& view, const Option& option) override;
    void selectionViewDidChangeOverallState(NRUKSelectionView& view, const Option* selection, bool enabled) override;
    void selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button, const Option& option,
                                     OptionState state) override;
};

/// Flat buttons, with a strip that slides under the selected one. It also reads
///
///     "backgroundColor", "activatingBackgroundColor", "activatingStripColor"   Ref<NSColor>
///     "buttonBackgroundColor"                                                  NRUKStatefulSettings<NSColor>
///     "buttonBorder"                                                           NRUKStatefulBorder
///     "buttonActivatingFont", "buttonNormalFont"                               NRUKFontSettings
class NRUKTabSelectionDesigner : public NRUKSelectionViewDesigner {
public:
    static NRUKTabSelectionDesigner& shared();

    void selectionViewInitializeStyle(NRUKSelectionView& view) override;
    void selectionViewDeinitializeStyle(NRUKSelectionView& view) override;
    Ref<NRUKStackButton> selectionViewCreateButton(NRUKSelectionView& view, const Option& option) override;
    void selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button, const Option& option,
                                     OptionState state) override;
};

/// A capsule, in which a highlight slides behind the selected segment. It also reads
///
///     "backgroundColor", "activatingBackgroundColor"   Ref<NSColor>
///     "paddings"                                       NSEdgeInsets, as for `setContentStackPadding`
///     "buttonBackground"                               NRUKStatefulSettings<NSColor>
///     "buttonBorder"                                   NRUKStatefulBorder
///     "buttonActivatingFont", "buttonNormalFont"       NRUKFontSettings
class NRUKSegmentSelectionDesigner : public NRUKSelectionViewDesigner {
public:
    static NRUKSegmentSelectionDesigner& shared();

    void selectionViewInitializeStyle(NRUKSelectionView& view) override;
    void selectionViewDeinitializeStyle(NRUKSelectionView& view) override;
    Ref<NRUKStackButton> selectionViewCreateButton(NRUKSelectionView& view, const Option& option) override;
    void selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button, const Option& option,
                                     OptionState state) override;
};

/// Cards with rounded tops, each of which shows by its own look whether it is selected. The active view is invisible
/// and does not slide; an `NRUKCardSelectionVisualOverlay` draws an outline around it. It also reads
///
///     "buttonBackgroundColor", "buttonActiveBackgroundColor"   NRUKStatefulSettings<NSColor>
///     "buttonBorderColor", "buttonActiveBorderColor"           NRUKStatefulBorder
///     "buttonFont", "buttonActiveFont"                         NRUKStatefulSettings<NRUKFontSettings>
class NRUKCardSelectionDesigner : public NRUKSelectionViewDesigner {
public:
    static NRUKCardSelectionDesigner& shared();

    void selectionViewInitializeStyle(NRUKSelectionView& view) override;
    void selectionViewDeinitializeStyle(NRUKSelectionView& view) override;
    Ref<NRUKStackButton> selectionViewCreateButton(NRUKSelectionView& view, const Option& option) override;
    void selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button, const Option& option,
                                     OptionState state) override;
};

}  // namespace NuvriUIKit
