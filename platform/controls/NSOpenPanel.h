#pragma once

#include "platform/core/URL.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

/// Asks the user for files or folders through the desktop's own file chooser, which shows the panel's `title`. Unlike
/// other modal windows, it lets the application terminate unless told otherwise.
class NSOpenPanel : public NSPanel {
public:
    explicit NSOpenPanel(CGRect contentRect = {}, StyleMask styleMask = standard);

    /// Files alone at first, and one at a time.
    void setCanChooseFiles(bool can) { canChooseFiles_ = can; }
    void setCanChooseDirectories(bool can) { canChooseDirectories_ = can; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

    /// The title of the button that accepts.
    void setPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    void setDirectoryURL(std::optional<URL> directory) { directory_ = std::move(directory); }

    /// Returns OK or Cancel once the user has answered. No other window takes input meanwhile.
    NSModalResponse runModal();

    /// The same over `parent`, but returns at once and tells `completion` later.
    void beginSheetModal(NSWindow& parent, Callback<void(NSModalResponse)> completion);

    /// What the user chose last.
    const std::vector<URL>& urls() const { return urls_; }

private:
    NSModalResponse runOver(NSWindow* parent);

    bool canChooseFiles_ = true;
    bool canChooseDirectories_ = false;
    bool allowsMultipleSelection_ = false;
    std::string prompt_;
    std::optional<URL> directory_;
    std::vector<URL> urls_;
};

}  // namespace NuvriUIKit
