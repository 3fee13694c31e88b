/*
 * Makes one controller from each of the two classes that a subclass names, and stacks their views
 * with constraints once its own view has loaded.
 */
#include "NuvriUIKit/menus/controllers/ContentViewControllerBase.h"

#include "platform/core/FatalError.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

Class<ModuleBackgroundControllerBase> ContentViewControllerBase::moduleBackgroundControllerClass() const {
    fatalError("not implemented");
}

Class<TitleBarBackgroundControllerBase> ContentViewControllerBase::titleBarBackgroundControllerClass() const {
    fatalError("not implemented");
}

void ContentViewControllerBase::viewDidLoad() {
    const auto titleBar = titleBarBackgroundControllerClass().make();
    const auto module = moduleBackgroundControllerClass().make();
    // Becoming children keeps the two alive after this method, since the setters below hold them
    // only weakly.
    addChild(titleBar);
    addChild(module);
    view().addSubview(&titleBar->view());
    view().addSubview(&module->view());

    const std::map<std::string, NSView*> views{{"titleBarView", &titleBar->view()},
                                               {"backgroundView", &module->view()}};
    // Both views span the full width. The vertical chain names no height, so the module gets what
    // the title bar leaves.
    for (const char* format : {"H:|[titleBarView]|", "H:|[backgroundView]|", "V:|[titleBarView][backgroundView]|"})
        NSLayoutConstraint::activate(NSLayoutConstraint::constraintsWithVisualFormat(format, views));

    setTitleBarContentController(titleBar.get());
    setContentModuleController(module.get());
}

}  // namespace NuvriUIKit
