/*
 * Answers the menu's questions about an option straight from public fields. Assigning a field
 * notifies nobody: a reader sees the new value the next time it asks. The identifier and the title
 * start out equal but are stored apart, so a new title leaves the option's identity as it was.
 */
#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/menus/NRUKMenu.h"
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "platform/graphics/NSImage.h"

#include <string>
#include <utility>

namespace NuvriUIKit {

/// A menu option that is known by its first title, and whose answers can be changed at any time.
struct SampleOption final : NSObject, NRUKDropdownMenuOptionsProtocol {
    using Types = NRUKDropdownMenuOptionsTypes;

    // The identifier must stay declared before the title: members initialise in that order, and
    // the name has to be copied before it is moved from.
    explicit SampleOption(std::string name, Types type = Types::item) : id(name), title(std::move(name)), kind(type) {}

    /// Items called "0", "1" and so on.
    static NRUKMenu::Options numbered(std::size_t count) {
        // A count of 0 gives an empty list; 3 gives "0", "1" and "2".
        NRUKMenu::Options options;
        for (std::size_t index = 0; index < count; ++index)
            options.push_back(make<SampleOption>(std::to_string(index)));
        return options;
    }

    Types type() const override { return kind; }
    AnyHashable identifier() const override { return id; }
    std::string name() const override { return title; }
    NRUKAccessibilityIdentifier accessibilityId() const override { return "option." + id; }
    bool enabled() const override { return isEnabled; }
    Ref<NRUKStatefulView> view() const override { return custom; }
    Ref<NSView> leadingView() const override { return leading; }
    Ref<NSView> trailingView() const override { return trailing; }
    Ref<NSImage> icon() const override { return image; }
    Ref<NRUKVectorImage> vectorIcon() const override { return vector; }

    std::string id;
    std::string title;
    Types kind;
    bool isEnabled = true;
    Ref<NRUKStatefulView> custom;
    Ref<NSView> leading;
    Ref<NSView> trailing;
    Ref<NSImage> image;
    Ref<NRUKVectorImage> vector;
};

}  // namespace NuvriUIKit
