#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+fromNib.h"
#include "platform/core/FatalError.h"
#include "platform/core/NSClass.h"
#include "platform/views/NSNib.h"

#include <string>

namespace NuvriUIKit {
namespace {

NSView* contentAmong(const NSNib::Objects& objects) {
    if (objects.empty())
        return nullptr;
    auto* first = as<NSView>(objects.front());
    return first ? first : as<NSView>(objects.back());
}

}  // namespace

void addSubviewFromNib(NSView& view, const std::optional<Bundle>& bundle) {
    const std::string name = plainClassName(typeid(view));
    const auto nib = NSNib::named(name, bundle ? *bundle : Bundle::forClass(typeid(view)));
    const auto objects = nib ? nib->instantiate(&view) : std::nullopt;
    if (!objects)
        fatalError("Can't load nib for class " + name);

    NSView* content = contentAmong(*objects);
    if (!content)
        fatalError("No view found in nib for class " + name + ". Objects in nib Optional(" +
                   std::to_string(objects->size()) + ")");
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    emplaceContentView(view, content);
}

}  // namespace NuvriUIKit
