/*
 * Asks the backend for files and runs a modal loop until the answer is there, then turns the paths
 * into URLs. Both ways in end in runOver(): runModal() calls it directly, beginSheetModal() from
 * the main run loop, after its caller has gone on.
 */
#include "platform/controls/NSOpenPanel.h"

#include "platform/views/NSApplication.h"
#include "platform/views/backend/Backend.h"

namespace NuvriUIKit {

NSOpenPanel::NSOpenPanel(CGRect contentRect, StyleMask styleMask) : NSPanel(contentRect, styleMask) {
    NSPanel::setPreventsApplicationTerminationWhenModal(false);
}

NSModalResponse NSOpenPanel::runModal() {
    return runOver(NSApplication::shared().mainWindow());
}

void NSOpenPanel::beginSheetModal(NSWindow& parent, Callback<void(NSModalResponse)> completion) {
    // The panel is held strongly, as the caller may let go of it before the block runs. The parent
    // is held weakly, and one that is gone by then is passed as null.
    NSRunLoop::main().async(
        [panel = Ref(this), parent = Weak(&parent), completion] { completion(panel->runOver(parent.get())); });
}

NSModalResponse NSOpenPanel::runOver(NSWindow* parent) {
    // Keeps the panel alive through the nested loop, where other code may drop the last reference.
    const Ref keep = this;
    auto& application = NSApplication::shared();
    urls_.clear();
    if (!application.backend())
        return NSModalResponseCancel;

    // Shared, because termination may end the wait before the chooser answers.
    const auto answer = std::make_shared<std::optional<std::vector<std::string>>>();
    const FileChoice choice{
        .title = title(),
        .prompt = prompt_,
        .directory = directory_ ? directory_->path() : "",
        .canChooseFiles = canChooseFiles_,
        .canChooseDirectories = canChooseDirectories_,
        .allowsMultipleSelection = allowsMultipleSelection_,
    };
    application.backend()->chooseFiles(choice, parent,
                                       [answer](std::vector<std::string> paths) { *answer = std::move(paths); });
    application.runModal(*this, [&] { return answer->has_value(); });

    // A missing answer counts like an empty one: urls_ stays empty, and the result is Cancel.
    for (const std::string& path : answer->value_or(std::vector<std::string>()))
        urls_.push_back(URL::fileURL(path));
    return urls_.empty() ? NSModalResponseCancel : NSModalResponseOK;
}

}  // namespace NuvriUIKit
