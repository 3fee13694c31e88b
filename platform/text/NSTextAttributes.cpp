#include "platform/text/NSTextAttributes.h"

#include "platform/graphics/NSColor.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

/// Calls `visit` with the key of each standard attribute and the member that holds it.
template <class Visitor> void forEachField(Visitor visit) {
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

void read(std::optional<CGFloat>& field, const NSAttributeValue& value) {
    field = value.number();
}

void read(std::optional<NSUnderlineStyle>& field, const NSAttributeValue& value) {
    if (const int* rawValue = value.get<int>())
        field = NSUnderlineStyle(*rawValue);
    else
        read<NSUnderlineStyle>(field, value);
}

template <class T> NSAttributeValue valueOf(const Ref<T>& field) {
    return field;
}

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
            reachedField = bool(this->*field);
        }
    });

    eraseKey(custom, replacement.key);
    if (!reachedField) {
        const auto place = std::ranges::lower_bound(custom, replacement.key, {}, &NSTextAttribute::key);
        custom.insert(place, std::move(replacement));
    }
}

void NSTextAttributes::add(const NSTextAttributes& other) {
    if (&other == this)
        return;
    forEachField([&](std::string_view key, auto field) {
        if (other.*field) {
            this->*field = other.*field;
            eraseKey(custom, key);
        }
    });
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

}  // namespace NuvriUIKit
