#pragma once

#include "platform/core/NSClass.h"
#include "platform/views/NSViewController.h"

namespace NuvriUIKit {

/// A controller whose view comes from the interface file that is named after its concrete class and lies in that
/// class's bundle, whatever name it was made with.
class NRUKNibViewController : public NSViewController {
public:
    using NSViewController::NSViewController;

    std::optional<std::string> nibName() const override { return plainClassName(typeid(*this)); }
    std::optional<Bundle> nibBundle() const override { return Bundle::forClass(typeid(*this)); }
};

/// The base of the controller for the strip along the top of a main window. Its view decides how high that is.
class TitleBarBackgroundControllerBase : public NRUKNibViewController {
public:
    using NRUKNibViewController::NRUKNibViewController;
};

/// The base of the controller for all that lies below the title bar.
class ModuleBackgroundControllerBase : public NRUKNibViewController {
public:
    using NRUKNibViewController::NRUKNibViewController;
};

/// The base of a main window's content: a title bar above a module, each a child controller of a class that the
/// subclass names.
class ContentViewControllerBase : public NRUKNibViewController {
public:
    using NRUKNibViewController::NRUKNibViewController;

    /// A subclass must answer both; these stop the process.
    virtual Class<ModuleBackgroundControllerBase> moduleBackgroundControllerClass() const;
    virtual Class<TitleBarBackgroundControllerBase> titleBarBackgroundControllerClass() const;

    /// Held weakly, and none until the view has loaded.
    ModuleBackgroundControllerBase* contentModuleController() const { return module_.get(); }
    virtual void setContentModuleController(ModuleBackgroundControllerBase* controller) { module_ = controller; }
    TitleBarBackgroundControllerBase* titleBarContentController() const { return titleBar_.get(); }
    virtual void setTitleBarContentController(TitleBarBackgroundControllerBase* controller) { titleBar_ = controller; }

protected:
    void viewDidLoad() override;

private:
    Weak<ModuleBackgroundControllerBase> module_;
    Weak<TitleBarBackgroundControllerBase> titleBar_;
};

}  // namespace NuvriUIKit
