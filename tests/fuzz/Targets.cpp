#include "tests/fuzz/Targets.h"

#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"
#include "platform/core/FatalError.h"
#include "platform/core/NSKeyedArchiver.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSImage.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSNib.h"
#include "platform/views/NSView.h"

#include <glib.h>

namespace NuvriUIKit {
namespace {

void readMarkup(std::string_view input) {
    const NRUKFontSettings style = NRUKFontSettings::body1();
    const NRUKTagStyles tags{{"b", style}, {"em", style}, {"é", style}};
    const auto rendered = NRUKAttributedTextXMLFactory::createAttributedText(input, tags, style);
    if (rendered && rendered->length() > unicode::utf16Length(input))
        fatalError("The markup grew");
}

void readInterface(std::string_view input) {
    // These two stop the process on purpose when a file names them.
    if (input.find("NRUKStatusView") != input.npos || input.find("NRUKSpinningView") != input.npos)
        return;
    const auto nib = NSNib::fromString(input);
    for (const auto& object : nib ? nib->instantiate().value_or(NSNib::Objects()) : NSNib::Objects())
        if (auto* view = as<NSView>(object))
            view->layoutSubtreeIfNeeded();
}

// The digest at the head of an archive only catches damage, and anyone can work it out. Left to the fuzzer, it would
// stop every input at the door; so the input is what follows the digest, and the digest is put before it here.
Data sealed(std::string_view payload) {
    GChecksum* const checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(payload.data()), gssize(payload.size()));
    Data archive(g_checksum_type_get_length(G_CHECKSUM_SHA256));
    gsize size = archive.size();
    g_checksum_get_digest(checksum, archive.data(), &size);
    g_checksum_free(checksum);
    archive.insert(archive.end(), payload.begin(), payload.end());
    return archive;
}

void readArchive(std::string_view input) {
    const auto object = NSKeyedUnarchiver::unarchivedObject<NSObject>(sealed(input));
    if (const auto* color = as<NSColor>(object))
        color->cgColor();
    if (const auto* image = as<NSImage>(object)) {
        CGContext context(*make<Bitmap>(CGSize{8, 8}));
        image->drawInContext(context, {0, 0, 8, 8});
    }
}

void readFormat(std::string_view input) {
    const auto container = make<NSView>(CGRect{0, 0, 100, 100});
    std::map<std::string, NSView*> views{{"container", container.get()}};
    for (const char* name : {"a", "b", "c"}) {
        const auto view = make<NSView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        views[name] = view.get();
    }
    NSLayoutConstraint::activate(NSLayoutConstraint::constraintsWithVisualFormat(input, views));
    container->layoutSubtreeIfNeeded();
}

}  // namespace

std::span<const FuzzTarget> fuzzTargets() {
    static constexpr FuzzTarget targets[] = {
        {"markup", readMarkup},
        {"interface", readInterface},
        {"archive", readArchive},
        {"format", readFormat},
    };
    return targets;
}

}  // namespace NuvriUIKit
