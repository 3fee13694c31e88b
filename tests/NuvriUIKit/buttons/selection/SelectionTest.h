/*
 * Supplies the shared ground for selection tests: three titled options, a view showing them in a
 * given look, and helpers that read frames and colours from it. A test calls showRow() first,
 * since the helpers that look into the view need it to exist. Those that read pixels or the active
 * view's position settle the interface beforehand.
 */
#pragma once

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "tests/support/ThemedTest.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class TitledOption : public NRUKNamedSelectionOption {
public:
    using NRUKNamedSelectionOption::NRUKNamedSelectionOption;

    std::vector<NRUKStackContentWrapper> content() const override {
        return {NRUKStackContentWrapper::label(rawValue())};
    }
    // Gives the button room at its sides, which colorOfButton() needs to find background beside
    // the title.
    bool useWidePaddings() const override { return true; }
};

/// A selection view of three options, the second of which is much the widest.
class SelectionTest : public ThemedTest {
protected:
    using Designer = NRUKSelectionViewDesigner;
    using Option = NRUKSelectionOptionProtocol;
    using Size = NRUKSelectionView::Size;

    /// With the first option selected.
    void showRow(Designer& designer) {
        // Replaces the reference to an earlier view but does not take that view out of the window.
        view = show(make<NRUKSelectionView>(
            designer, NRUKSelectionView::Setup{.options = {day, fortnight, year}, .select = day}));
    }

    NRUKStackButton& button(std::size_t index) { return *as<NRUKStackButton>(view->contentStack().views().at(index)); }
    // Brings parts with different parents into the view's own coordinates, so that their frames
    // can be compared.
    CGRect frameOf(NSView& part) { return part.convertTo(part.bounds(), view.get()); }

    // Settling lets the active view reach its button first. The selection is compared by object
    // and not by title, then the active view must be visible and cover the button exactly.
    testing::AssertionResult marks(std::size_t index) {
        ui.settle();
        if (view->selected() != view->options().at(index).get())
            return testing::AssertionFailure() << "the option is not selected";
        return testing::AssertionResult(!view->activeView().isHidden() &&
                                        frameOf(view->activeView()) == frameOf(button(index)))
               << "the active view is not on its button";
    }

    CGColor colorAt(NSView& part, CGPoint point) {
        ui.settle();
        return ui.colorAt(part, point);
    }

    /// A spot inside a button, beside its title.
    CGColor colorOfButton(std::size_t index) { return colorAt(button(index), {6, button(index).bounds().midY()}); }

    const Ref<Option> day = make<TitledOption>("Day");
    const Ref<Option> fortnight = make<TitledOption>("A whole fortnight");
    const Ref<Option> year = make<TitledOption>("Year");
    Ref<NRUKSelectionView> view;

    const Ref<NSColor> red = make<NSColor>(1, 0, 0);
    const Ref<NSColor> green = make<NSColor>(0, 1, 0);
    const Ref<NSColor> blue = make<NSColor>(0, 0, 1);
    const Ref<NSColor> white = NSColor::white();
};

}  // namespace NuvriUIKit
