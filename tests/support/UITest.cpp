/*
 * Shows the test's window, adds views to it in one of two layout styles, and checks its
 * constraints at the end. Setup and both ways of adding a view finish by settling the headless
 * desktop.
 */
#include "tests/support/UITest.h"

#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

UITest::UITest(Ref<NSWindow> (*makeWindow)(CGRect)) : window(makeWindow({100, 500, 400, 300})) {
    window->setBackgroundColor(NSColor::white());
    window->makeKeyAndOrderFront();
    ui.settle();
}

void UITest::TearDown() {
    // A test may have let go of its window, which leaves nothing to check.
    if (window && !allowsConflicts) {
        EXPECT_THAT(conflictsIn(content()), testing::IsEmpty());
    }
}

void UITest::placeView(const Ref<NSView>& view, CGRect frame, NSView& superview) {
    // The frame has to act as constraints here, or the layout would not keep it.
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    view->setFrame(frame);
    superview.addSubview(view);
    ui.settle();
}

void UITest::showView(const Ref<NSView>& view, CGPoint topLeft) {
    // Constraints made from the frame would compete with the two anchors below, which fix the
    // position and leave the size to the view.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    content().addSubview(view);
    NSLayoutConstraint::activate({
        view->leftAnchor().constraintEqualTo(content().leftAnchor(), topLeft.x),
        view->topAnchor().constraintEqualTo(content().topAnchor(), topLeft.y),
    });
    ui.settle();
}

std::vector<std::string> conflictsIn(NSView& view) {
    std::vector<std::string> formulas;
    for (const auto& constraint : view.conflictingConstraints())
        formulas.push_back(constraint->description());
    return formulas;
}

}  // namespace NuvriUIKit
