#pragma once

#include "platform/desktop/internal/GObjects.h"
#include "platform/views/backend/Backend.h"

#include <gtk/gtk.h>

namespace NuvriUIKit {

/// One showing of the desktop's file chooser. It offers files or folders, never both; files win.
class FileChooser {
public:
    using Completion = Callback<void(std::vector<std::string>)>;

    FileChooser(const FileChoice& choice, GtkWindow* parent, Completion completion);
    ~FileChooser();

    bool isFinished() const { return isFinished_; }

private:
    void didRespond(int response);

    GObjectPointer<GtkFileChooserNative> dialog_;
    Completion completion_;
    bool isFinished_ = false;
    Signals signals_;
};

}  // namespace NuvriUIKit
