#pragma once

#include "NuvriUIKit/buttons/selection/SelectionOption.h"
#include "NuvriUIKit/buttons/selection/SelectionViewDesigner.h"
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/values/NRUKDynamicStyle.h"
#include "platform/controls/NSStackView.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// A row of buttons, one for each option, of which at most one is selected. Its designer makes it a tab bar, a
/// segmented control or a row of cards. The buttons share whatever width the host gives it beyond their own.
///
///     auto tabs = make<NRUKSelectionView>(NRUKSelectionViewDesigner::tabs(),
///                                         NRUKSelectionView::Setup{.options = {inbox, sent}, .select = inbox});
class NRUKSelectionView : public NRUKStatefulView {
public:
    using Option = NRUKSelectionOptionProtocol;
    using Options = std::vector<Ref<Option>>;
    using Size = NRUKComponentType::Control::Size;

    struct Setup {
        std::optional<Size> brandSize{};
        Options options{};
        Ref<Option> select{};
    };

    explicit NRUKSelectionView(NRUKSelectionViewDesigner& design);
    NRUKSelectionView(NRUKSelectionViewDesigner& design, const Setup& setup);

    /// Stops the process: an archive has no designer to give.
    explicit NRUKSelectionView(NSCoder& coder);

    /// None; a subclass may offer its usual look under this name.
    static Ref<NRUKSelectionViewDesigner> makeDefaultDesigner() { return nullptr; }

    /// Held weakly. Without one, the options are plain buttons and nothing marks the selection.
    NRUKSelectionViewDesignerProtocol* designer() const { return designer_.get(); }
    virtual void setDesigner(NRUKSelectionViewDesignerProtocol* designer);

    /// Values for the designer, under the names that it lists. They show after `reloadStyle`.
    NRUKDynamicStyle& style() { return style_; }
    const NRUKDynamicStyle& style() const { return style_; }
    virtual void setStyle(NRUKDynamicStyle style) { style_ = std::move(style); }

    /// Each has the designer take its look down and build it again, with new buttons.
    virtual void reloadStyle();
    void apply(Size size);

    /// In the order of the row. Their identifiers must differ.
    const Options& options() const { return options_; }

    /// Also forgets which options were disabled.
    virtual void setOptions(Options options, Ref<Option> selection = nullptr);

    Option* selected() const { return selectedOption_.get(); }

    /// An option that is not in the row is ignored, and none clears the selection. The first selection after none is
    /// never animated.
    virtual void select(const Ref<Option>& option) { select(option, activatingAnimationDuration_); }
    virtual void select(const Ref<Option>& option, NSTimeInterval duration);

    /// Called only when the user has changed the selection.
    const Callback<void(Option&)>& selectedItemChangedCallback() const { return selectedItemChangedCallback_; }
    virtual void setSelectedItemChangedCallback(Callback<void(Option&)> callback);

    /// An option is enabled while both it and the view are. Disabling it does not deselect it.
    virtual bool isOptionEnabled(const Option& option) const;
    virtual void setEnable(const Option& option, bool enable);
    void setEnabled(bool enabled) override;

    NRUKFillView& backgroundView() const { return *backgroundView_; }

    /// Lies behind the selected button, and is hidden when there is none.
    NRUKFillView& activeView() const { return *activeView_; }
    NSStackView& contentStack() const { return *contentStack_; }

    /// Whether, and for how long, the active view slides to a newly selected button.
    bool enableActivationAnimation() const { return enableActivationAnimation_; }
    virtual void setEnableActivationAnimation(bool enable) { enableActivationAnimation_ = enable; }
    NSTimeInterval activatingAnimationDuration() const { return activatingAnimationDuration_; }
    virtual void setActivatingAnimationDuration(NSTimeInterval duration) { activatingAnimationDuration_ = duration; }

    /// Moves each edge of the row down or towards the trailing side, so a `bottom` or `right` that insets is negative.
    virtual void setContentStackPadding(const NSEdgeInsets& padding);
    virtual void setContentSpacing(CGFloat spacing) { contentStack_->setSpacing(spacing); }

private:
    void configureSubviews();
    void designerDidChange(const Ref<NRUKSelectionViewDesignerProtocol>& oldDesigner);
    void reloadButtons();
    Ref<NRUKStackButton> makeButton(const Ref<Option>& option);
    Ref<NRUKStackButton> buttonFor(const Option& option) const;
    bool isOptionSelected(const Option& option) const;
    void userDidChoose(const Ref<Option>& option);
    void refreshState();
    void showOverallState();
    void showState(const Option& option, bool selected);
    void updateActiveView(NSTimeInterval duration);

    Callback<void(Option&)> selectedItemChangedCallback_;
    Options options_;
    Ref<Option> selectedOption_;
    std::unordered_map<AnyHashable, Ref<NRUKStackButton>> optionToButtonMap_;
    std::unordered_set<AnyHashable> disabled_;

    Weak<NRUKSelectionViewDesignerProtocol> designer_;
    NRUKDynamicStyle style_;
    NSTimeInterval activatingAnimationDuration_ = 0.35;
    bool enableActivationAnimation_ = true;

    Ref<NRUKFillView> backgroundView_ = make<NRUKFillView>();
    Ref<NRUKFillView> activeView_ = make<NRUKFillView>();
    Ref<NSStackView> contentStack_ = make<NSStackView>();
    NSLayoutConstraints activatingConstraints_;
    /// Top, leading, bottom and trailing.
    NSLayoutConstraints paddingConstraints_;
};

}  // namespace NuvriUIKit
