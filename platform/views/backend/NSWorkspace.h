#pragma once

namespace NuvriUIKit {

class URL;

/// The desktop around the application.
namespace NSWorkspace {

/// Opens a folder in the file manager, or a link in the browser; false when that could not be started.
bool open(const URL& url);

/// Shows the file, selected, in its folder. It is never run.
void activateFileViewerSelecting(const URL& file);

/// Whether a screen reader is listening.
bool isVoiceOverEnabled();

}  // namespace NSWorkspace
}  // namespace NuvriUIKit
