/*
 * Keeps the ready-made tab, segment and card designers and supplies the behaviour that designers
 * inherit. Each kind has its own process-wide list: the getters return its last entry, and the
 * setters put an entry at its end without dropping the older ones. The inherited hooks build a
 * plain button, fade the view as a whole and pass the enabled flag on to a button.
 */
#include "NuvriUIKit/buttons/selection/SelectionViewDesigner.h"

#include "NuvriUIKit/buttons/selection/internal/Designing.h"
#include "platform/core/FatalError.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

constexpr CGFloat disabledAlpha = 0.5;

/// Views hold their designer weakly, so every instance that was ever handed out stays here. The last is the present
/// one.
template <class Designer> class ReadyMade final : public NSObject {
public:
    static Designer& current() { return *instances().back(); }

    static void replace(Ref<Designer> designer) {
        // A null designer is ignored, so the list never holds one and current() can dereference
        // its last entry.
        if (!designer)
            return;
        // Setting a listed designer again moves it to the end: with A and B in the list, setting A
        // leaves B, A. The by-value parameter keeps the designer alive between the erase and the
        // push.
        std::erase(instances(), designer);
        instances().push_back(std::move(designer));
    }

private:
    static std::vector<Ref<Designer>>& instances() {
        static auto& store = immortal(make<ReadyMade>());
        return store.instances_;
    }

    // Starts with one default designer, so back() has an entry before anything is replaced.
    std::vector<Ref<Designer>> instances_{make<Designer>()};
};

}  // namespace

NRUKSelectionViewDesigner& NRUKSelectionViewDesigner::shared() {
    fatalError();
}

NRUKTabSelectionDesigner& NRUKSelectionViewDesigner::tabs() {
    return ReadyMade<NRUKTabSelectionDesigner>::current();
}

void NRUKSelectionViewDesigner::setTabs(Ref<NRUKTabSelectionDesigner> designer) {
    ReadyMade<NRUKTabSelectionDesigner>::replace(std::move(designer));
}

NRUKSegmentSelectionDesigner& NRUKSelectionViewDesigner::segments() {
    return ReadyMade<NRUKSegmentSelectionDesigner>::current();
}

void NRUKSelectionViewDesigner::setSegments(Ref<NRUKSegmentSelectionDesigner> designer) {
    ReadyMade<NRUKSegmentSelectionDesigner>::replace(std::move(designer));
}

NRUKCardSelectionDesigner& NRUKSelectionViewDesigner::card() {
    return ReadyMade<NRUKCardSelectionDesigner>::current();
}

void NRUKSelectionViewDesigner::setCard(Ref<NRUKCardSelectionDesigner> designer) {
    ReadyMade<NRUKCardSelectionDesigner>::replace(std::move(designer));
}

Ref<NRUKStackButton> NRUKSelectionViewDesigner::selectionViewCreateButton(NRUKSelectionView&, const Option& option) {
    return designing::makePlainButton(option);
}

void NRUKSelectionViewDesigner::selectionViewDidChangeOverallState(NRUKSelectionView& view, const Option*,
                                                                   bool enabled) {
    // Sets the alpha in both directions, so a view that is enabled again returns from 0.5 to 1.
    view.setAlphaValue(enabled ? 1 : disabledAlpha);
}

void NRUKSelectionViewDesigner::selectionViewDidChangeState(NRUKSelectionView&, NRUKStackButton& button, const Option&,
                                                            OptionState state) {
    button.setEnabled(state.enabled);
}

}  // namespace NuvriUIKit
