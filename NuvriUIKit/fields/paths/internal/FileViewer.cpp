#include "NuvriUIKit/fields/paths/internal/FileViewer.h"

#include "NuvriUIKit/foundation/shapes/NRUKShape.h"
#include "platform/core/FileManager.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/backend/NSWorkspace.h"

namespace NuvriUIKit {

URL resolvedURL(std::string_view path, const std::optional<URL>& base) {
    return base ? base->appendingPathComponent(path) : URL::fileURL(path);
}

bool defaultOpen(const URL& url) {
    const auto file = url.asFileURL();
    if (!file || !FileManager::fileExists(file->path()))
        return false;
    if (FileManager::isDirectory(file->path()))
        return NSWorkspace::open(*file);
    NSWorkspace::activateFileViewerSelecting(*file);
    return true;
}

void flashFailure(NRUKShape& shape) {
    shape.flashBackground(NSColor::red()->withAlphaComponent(0.2));
}

}  // namespace NuvriUIKit
