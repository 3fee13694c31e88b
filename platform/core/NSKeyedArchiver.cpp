/*
 * Writer starts at the root, lets each object encode itself into a coder, packs the values and
 * appends the object after its referents, storing references as indices into the list. Reader goes
 * through the list from front to back and resolves each index against the objects it has already
 * made. Unarchiving checks the digest and then the form of the data before it looks up a class,
 * and gives nothing as soon as one object fails.
 */
#include "platform/core/NSKeyedArchiver.h"

#include "platform/core/NSClass.h"
#include "platform/core/internal/GLibPointers.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

// An archive is a digest followed by a serialised GVariant: a list of objects, each a class name with its keyed values.
// An object stands after all that it refers to, so the root is the last, and decoding needs no recursion.

namespace NuvriUIKit {
namespace {

using Variant = CPointer<GVariant, g_variant_unref>;
using Digest = std::array<std::uint8_t, 32>;
using ObjectIndex = guint32;

constexpr char archiveType[] = "a(aya(ayv))";
constexpr char objectType[] = "(aya(ayv))";
constexpr char keyedValueType[] = "(ayv)";

// Objects free what they own recursively, so a long enough chain of them would overflow the stack.
constexpr int maximumDepth = 100;

const GVariantType* variantType(const char* text) {
    return G_VARIANT_TYPE(text);
}

// New variants come with a floating reference; sinking it turns it into a full one for the Variant
// to release.
Variant owned(GVariant* floating) {
    return Variant(g_variant_ref_sink(floating));
}

// GLib already returns a full reference here, so there is nothing to sink.
Variant child(const Variant& container, gsize index) {
    return Variant(g_variant_get_child_value(container.get(), index));
}

Variant packBytes(std::string_view bytes) {
    return owned(g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1));
}

Variant packPair(const Variant& first, const Variant& second) {
    GVariant* const members[] = {first.get(), second.get()};
    return owned(g_variant_new_tuple(members, std::size(members)));
}

// The element type is passed along because GLib cannot infer one from an empty list.
Variant packList(const char* elementType, const std::vector<Variant>& elements) {
    std::vector<GVariant*> pointers;
    pointers.reserve(elements.size());
    for (const Variant& element : elements)
        pointers.push_back(element.get());
    return owned(g_variant_new_array(variantType(elementType), pointers.data(), pointers.size()));
}

// Copies the elements, so the result may outlive the variant. The container's element must match
// the array's in size: one byte for "ay", a double for "ad".
template <class Container> Container unpackArray(const Variant& array) {
    using Element = typename Container::value_type;
    gsize count = 0;
    const auto* first = static_cast<const Element*>(g_variant_get_fixed_array(array.get(), &count, sizeof(Element)));
    return Container(first, first + count);
}

Digest digestOf(std::span<const std::uint8_t> bytes) {
    const CPointer<GChecksum, g_checksum_free> checksum(g_checksum_new(G_CHECKSUM_SHA256));
    g_checksum_update(checksum.get(), bytes.data(), std::ssize(bytes));
    Digest digest;
    // Goes in as the room available and comes back as the bytes written; SHA-256 fills all 32.
    gsize size = digest.size();
    g_checksum_get_digest(checksum.get(), digest.data(), &size);
    return digest;
}

class Writer {
public:
    // Gives the object's index in the list, writing it first if it is new. After a failure the
    // writer may hold part of the graph, so its data must not be used.
    std::optional<ObjectIndex> write(const NSObject& object, int depth) {
        // An object met again gives its first index, so shared references stay shared. Since an
        // index is entered only after the object's values are packed, a circle finds no entry and
        // descends until the depth limit ends it.
        if (const auto known = indices_.find(&object); known != indices_.end())
            return known->second;
        const auto* coding = as<const NSCoding>(&object);
        if (!coding || depth > maximumDepth)
            return {};

        NSCoder coder;
        coding->encode(coder);
        if (coder.hasFailed())
            return {};

        std::vector<Variant> keyedValues;
        for (const auto& [key, value] : coder.values()) {
            const Variant packed = pack(value, depth);
            if (!packed)
                return {};
            // Boxing each value in a variant lets text, numbers and references stand in one list
            // of a single element type.
            keyedValues.push_back(packPair(packBytes(key), owned(g_variant_new_variant(packed.get()))));
        }
        objects_.push_back(packPair(packBytes(className(typeid(object))), packList(keyedValueType, keyedValues)));
        written_.emplace_back(&object);
        // Packing the values has already appended the referents: a root with two plain children
        // finds them at 0 and 1 and becomes 2 itself.
        return indices_[&object] = ObjectIndex(objects_.size() - 1);
    }

    Data data() const {
        const Variant archive = packList(objectType, objects_);
        // The span points into memory that belongs to the archive variant, which must live until
        // the copy below is done.
        const std::span bytes(static_cast<const std::uint8_t*>(g_variant_get_data(archive.get())),
                              g_variant_get_size(archive.get()));
        const Digest digest = digestOf(bytes);
        Data data(digest.size() + bytes.size());
        // The inner copy returns the position just after the digest, so the payload starts at byte
        // 32.
        std::ranges::copy(bytes, std::ranges::copy(digest, data.begin()).out);
        return data;
    }

private:
    Variant pack(const NSCoder::Value& value, int depth) {
        if (const auto* text = std::get_if<std::string>(&value))
            return packBytes(*text);
        if (const auto* numbers = std::get_if<std::vector<double>>(&value))
            return owned(
                g_variant_new_fixed_array(G_VARIANT_TYPE_DOUBLE, numbers->data(), numbers->size(), sizeof(double)));
        // May append further objects to the list before it returns, which is why the caller
        // appends its own only after all its values.
        const auto index = write(*std::get<Ref<NSObject>>(value), depth + 1);
        return index ? owned(g_variant_new_uint32(*index)) : nullptr;
    }

    std::vector<Variant> objects_;
    std::map<const NSObject*, ObjectIndex> indices_;

    // An object made only to be encoded must not hand its address on to the next one.
    std::vector<Ref<const NSObject>> written_;
};

class Reader {
public:
    /// Gives the object, which later ones may refer to.
    Ref<NSObject> read(const Variant& packed) {
        const NSClass* objectClass = NSClass::named(unpackArray<std::string>(child(packed, 0)));
        if (!objectClass || !objectClass->adoptsCoding())
            return nullptr;

        NSCoder coder;
        // Grows to the longest chain of references below the object: 0 without any, 4 when the
        // referents have depths 0 and 3.
        int depth = 0;
        const Variant keyedValues = child(packed, 1);
        for (gsize index = 0; index < g_variant_n_children(keyedValues.get()); ++index)
            if (!unpack(child(keyedValues, index), coder, depth))
                return nullptr;
        // A failed decode is stored as null too, but the caller stops at it, so no later object
        // can refer to it.
        return objects_.emplace_back(Decoded{objectClass->decode(coder), depth}).object;
    }

private:
    struct Decoded {
        Ref<NSObject> object;
        int depth;
    };

    bool unpack(const Variant& keyedValue, NSCoder& coder, int& depth) const {
        const auto key = unpackArray<std::string>(child(keyedValue, 0));
        // The pair's second member is the box, and the box's only child is the value itself.
        const Variant value = child(child(keyedValue, 1), 0);
        const std::string_view type = g_variant_get_type_string(value.get());
        if (type == "ay") {
            coder.encodeString(unpackArray<std::string>(value), key);
        } else if (type == "ad") {
            coder.encodeDoubles(unpackArray<std::vector<double>>(value), key);
        } else if (type == "u" && g_variant_get_uint32(value.get()) < objects_.size()) {
            // The bound admits only objects already read, so the one at index 2 may name 0 or 1,
            // but neither itself nor a later one.
            const Decoded& referent = objects_[g_variant_get_uint32(value.get())];
            coder.encodeObject(referent.object, key);
            depth = std::max(depth, referent.depth + 1);
        } else {
            return false;
        }
        return depth <= maximumDepth;
    }

    std::vector<Decoded> objects_;
};

}  // namespace

std::optional<Data> NSKeyedArchiver::archivedData(const NSObject& root) {
    Writer writer;
    if (!writer.write(root, 0))
        return {};
    return writer.data();
}

Ref<NSObject> NSKeyedUnarchiver::unarchivedRoot(const Data& data) {
    // At least one byte must follow the digest; this also keeps both subspans below within range.
    if (data.size() <= sizeof(Digest))
        return nullptr;
    const auto payload = std::span(data).subspan(sizeof(Digest));
    if (!std::ranges::equal(digestOf(payload), std::span(data).first(sizeof(Digest))))
        return nullptr;

    // The variant may read straight from the caller's data, which must therefore outlive it.
    // Passing false tells GLib not to take the form of the bytes for granted.
    const Variant archive = owned(
        g_variant_new_from_data(variantType(archiveType), payload.data(), payload.size(), false, nullptr, nullptr));
    // GLib would otherwise put default values in place of malformed parts instead of reporting
    // them.
    if (!g_variant_is_normal_form(archive.get()))
        return nullptr;

    Reader reader;
    Ref<NSObject> last;
    // The object left at the end is the root. An empty list, like a failed read, leaves null.
    for (gsize index = 0; index < g_variant_n_children(archive.get()); ++index) {
        last = reader.read(child(archive, index));
        if (!last)
            break;
    }
    return last;
}

}  // namespace NuvriUIKit
