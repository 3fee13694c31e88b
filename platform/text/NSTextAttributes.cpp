/*
 * Sorts keyed attributes into typed fields, and lets runs with equal attributes share one block.
 * The table in `forEachField` drives setting, merging, listing and comparing, so these agree on
 * which keys are standard. What fits no field goes to `custom`, kept in key order. Shared blocks
 * count their references and are found again through a small table of slots that owns none of
 * them.
 */
#include "platform/text/NSTextAttributes.h"

#include "platform/core/SmallBlocks.h"
#include "platform/graphics/NSColor.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <new>

namespace NuvriUIKit {
namespace {

/// Calls `visit` with the key of each standard attribute and the member that holds it.
template <class Visitor> void forEachField(Visitor visit) {
    // The order here is the order in which `all` lists the fields. A field without a line here
    // would be passed over by `set`, `add`, `all` and `==`.
    visit(NSFontAttributeName, &NSTextAttributes::font);
    visit(NSForegroundColorAttributeName, &NSTextAttributes::foregroundColor);
    visit(NSBackgroundColorAttributeName, &NSTextAttributes::backgroundColor);
    visit(NSParagraphStyleAttributeName, &NSTextAttributes::paragraphStyle);
    visit(NSKernAttributeName, &NSTextAttributes::kern);
    visit(NSUnderlineStyleAttributeName, &NSTextAttributes::underlineStyle);
    visit(NSUnderlineColorAttributeName, &NSTextAttributes::underlineColor);
    visit(NSFontTraitsAttribute, &NSTextAttributes::fontTraits);
}

template <class T> void read(Ref<T>& field, const NSAttributeValue& value) {
    field = value.object<T>();
}

template <class T> void read(std::optional<T>& field, const NSAttributeValue& value) {
    const T* held = value.get<T>();
    field = held ? std::optional(*held) : std::nullopt;
}

// Goes through `number`, so an `int` of 2 sets a kern of 2.0, where the template would want the
// exact type.
void read(std::optional<CGFloat>& field, const NSAttributeValue& value) {
    field = value.number();
}

// Also takes the raw number: an `int` of 0x101 is `single | patternDot`. The template argument in
// the last call is needed, since without it this overload would call itself without end.
void read(std::optional<NSUnderlineStyle>& field, const NSAttributeValue& value) {
    if (const int* rawValue = value.get<int>())
        field = NSUnderlineStyle(*rawValue);
    else
        read<NSUnderlineStyle>(field, value);
}

template <class T> NSAttributeValue valueOf(const Ref<T>& field) {
    return field;
}

// Reads the optional unchecked, so the caller must have found it set.
template <class T> NSAttributeValue valueOf(const std::optional<T>& field) {
    return *field;
}

template <class T> bool isEqual(const std::optional<T>& a, const std::optional<T>& b) {
    return a == b;
}

void eraseKey(std::vector<NSTextAttribute>& attributes, std::string_view key) {
    std::erase_if(attributes, [&](const NSTextAttribute& attribute) { return attribute.key == key; });
}

}  // namespace

std::optional<double> NSAttributeValue::number() const {
    // `get` matches the exact type and converts nothing, so each type is asked for in turn.
    if (const auto* value = get<double>())
        return *value;
    if (const auto* value = get<float>())
        return *value;
    if (const auto* value = get<int>())
        return *value;
    return {};
}

void NSTextAttributes::set(const NSTextAttribute& attribute) {
    // The argument may be one of the custom attributes.
    NSTextAttribute replacement = attribute;
    bool reachedField = false;
    forEachField([&](std::string_view key, auto field) {
        if (key == replacement.key) {
            read(this->*field, replacement.value);
            // False when the value didn't suit the field, which sends it to `custom` below. A kern
            // of 0 still counts as reached, because the optional holds a value.
            reachedField = bool(this->*field);
        }
    });

    // Done in both cases: it drops an unsuitable value kept earlier under a standard key, and
    // makes way for the new entry of a custom one.
    eraseKey(custom, replacement.key);
    if (!reachedField) {
        // Keeping key order lets `==` compare the lists directly, whatever order the attributes
        // were set in.
        const auto place = std::ranges::lower_bound(custom, replacement.key, {}, &NSTextAttribute::key);
        custom.insert(place, std::move(replacement));
    }
}

void NSTextAttributes::add(const NSTextAttributes& other) {
    // Otherwise `set` would erase from and insert into the very list that the last loop walks.
    if (&other == this)
        return;
    forEachField([&](std::string_view key, auto field) {
        if (other.*field) {
            this->*field = other.*field;
            // An unsuitable value left under this key would make `all` list the key twice.
            eraseKey(custom, key);
        }
    });
    // An unsuitable value that `other` carries under a standard key empties that field here too,
    // as `set` would.
    for (const NSTextAttribute& attribute : other.custom)
        set(attribute);
}

std::vector<NSTextAttribute> NSTextAttributes::all() const {
    std::vector<NSTextAttribute> attributes;
    forEachField([&](const char* key, auto field) {
        if (this->*field)
            attributes.push_back({key, valueOf(this->*field)});
    });
    attributes.insert(attributes.end(), custom.begin(), custom.end());
    return attributes;
}

const NSAttributeValue* NSTextAttributes::customValue(std::string_view key) const {
    // The pointer leads into `custom` and holds only until that list changes.
    const auto found = std::ranges::find(custom, key, &NSTextAttribute::key);
    return found == custom.end() ? nullptr : &found->value;
}

const NSTextAttachment* NSTextAttributes::attachment() const {
    const NSAttributeValue* value = customValue(NSAttachmentAttributeName);
    return value ? value->get<NSTextAttachment>() : nullptr;
}

const NSWritingDirection* NSTextAttributes::isolatedDirection() const {
    const NSAttributeValue* value = customValue(NSWritingDirectionAttributeName);
    return value ? value->get<NSWritingDirection>() : nullptr;
}

bool NSTextAttributes::operator==(const NSTextAttributes& other) const {
    bool equal = custom == other.custom;
    forEachField([&](const char*, auto field) { equal = equal && isEqual(this->*field, other.*field); });
    return equal;
}

namespace {

// Few enough that a label's style stays found while a window is built, and one slot for each hash: a block that is
// pushed out of its slot lives on in the runs that share it, and an equal one may be made beside it.
constexpr std::size_t sharedSlotCount = 64;

// Plain pointers that keep nothing alive. `release` clears the slot of a block that goes, so no
// slot outlasts its block.
std::array<void*, sharedSlotCount>& sharedSlots() {
    static std::array<void*, sharedSlotCount> slots{};
    return slots;
}

// Equal fonts and colours are most often the same objects, which the theme hands to every control of a kind; equal
// attributes that hash apart are only shared less.
std::size_t slotOf(const NSTextAttributes& attributes) {
    std::size_t hash = 0;
    const auto mix = [&hash](std::size_t value) { hash = (hash ^ value) * 0x100000001b3; };
    mix(std::hash<const void*>{}(attributes.font.get()));
    mix(std::hash<const void*>{}(attributes.foregroundColor.get()));
    mix(std::hash<const void*>{}(attributes.backgroundColor.get()));
    mix(std::hash<const void*>{}(attributes.underlineColor.get()));
    // The added 1 keeps an absent style apart from `left`, whose value is 0.
    mix(attributes.paragraphStyle ? std::size_t(attributes.paragraphStyle->alignment) + 1 : 0);
    mix(attributes.custom.size());
    // The low bits of a product depend on only the low bits of what went in, and those differ
    // little between aligned pointers, so higher ones choose the slot.
    return (hash >> 17) % sharedSlotCount;
}

}  // namespace

SharedTextAttributes::SharedTextAttributes(NSTextAttributes attributes) {
    const std::size_t slot = slotOf(attributes);
    void*& found = sharedSlots()[slot];
    // The hash merely proposes a block; the full comparison decides.
    if (auto* block = static_cast<Block*>(found); block && block->attributes == attributes) {
        ++block->references;
        block_ = block;
        return;
    }
    // The slot was worked out beforehand, as the attributes are moved from here.
    block_ = new (SmallBlocks::take(sizeof(Block))) Block{std::move(attributes), 1, std::uint32_t(slot)};
    found = block_;
}

const NSTextAttributes& SharedTextAttributes::defaults() {
    // Never destroyed, so that handles read during program exit still find it.
    static const auto& none = *new NSTextAttributes;
    return none;
}

void SharedTextAttributes::release() noexcept {
    if (!block_ || --block_->references > 0)
        return;
    // A later block may have taken the slot, and has to stay findable.
    if (void*& found = sharedSlots()[block_->slot]; found == block_)
        found = nullptr;
    std::destroy_at(block_);
    SmallBlocks::give(block_, sizeof(Block));
}

}  // namespace NuvriUIKit
