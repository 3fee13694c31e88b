/*
 * Turns the text of an interface file into objects in two stages. The parser checks the document
 * and builds a tree of elements, whose attributes stay strings; the builder walks that tree, has
 * each class decode its object, and adds frames, subviews and constraints. The tree is constant
 * and shared, so one parse serves many instantiations. A failure gives up the whole load, and the
 * owner hears of the objects only after the last one is built.
 */
#include "platform/views/NSNib.h"

#include "platform/core/NSClass.h"
#include "platform/core/internal/GLibPointers.h"
#include "platform/views/NSView.h"

#include <algorithm>
#include <map>
#include <set>

namespace NuvriUIKit {
namespace {

constexpr std::string_view fileType = "nib";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// View trees are walked recursively, so that a file could otherwise overflow the stack.
constexpr std::size_t maximumElementDepth = 64;

// A view that loads a file which in turn asks for such a view would never finish.
constexpr int maximumNestedLoads = 16;
// Counts the builders now alive. It is a plain int, so loading has to stay on one thread.
constinit int nestedLoads = 0;

using NamedViews = std::map<std::string, NSView*>;

// A view without a frame is left to constraints. A frame takes exactly four numbers: 10, 20, 30,
// 40 puts a view of 30 by 40 at (10, 20), while three numbers or a width of -1 fail the load.
bool applyFrame(const NSCoder& attributes, NSView& view) {
    if (!attributes.containsValue("frame")) {
        view.setTranslatesAutoresizingMaskIntoConstraints(false);
        return true;
    }
    const auto numbers = attributes.decodeDoubles("frame").value_or(std::vector<double>());
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0)
        return false;
    view.setFrame({numbers[0], numbers[1], numbers[2], numbers[3]});
    return true;
}

bool applyFormat(std::string_view format, const NamedViews& views, NSView& container) {
    const NSLayoutConstraints constraints = NSLayoutConstraint::constraintsWithVisualFormat(format, views);
    for (const auto& constraint : constraints) {
        // As the frame of reference for its subviews, the container stays where it is.
        const bool fixesASize = !constraint->secondItem();
        // A constraint between the container and a subview switches only the subview over to
        // constraints; one on the container's width alone has no second item, and so switches the
        // container too.
        for (NSView* item : {constraint->firstItem(), constraint->secondItem()})
            if (item && (item != &container || fixesASize))
                item->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    NSLayoutConstraint::activate(constraints);
    return !constraints.empty();
}

}  // namespace

/// The document, or an object in it.
struct NSNib::Element {
    NSCoder attributes{};
    std::vector<Element> children{};
    std::vector<std::string> formats{};

    std::optional<std::string> identifier() const { return attributes.decodeString("identifier"); }
};

class NSNib::Parser {
public:
    std::shared_ptr<const Element> parse(std::string_view text) {
        static constexpr GMarkupParser callbacks{didStart, didEnd, didReadText, nullptr, nullptr};
        const CPointer<GMarkupParseContext, g_markup_parse_context_free> context(
            g_markup_parse_context_new(&callbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, this, nullptr));
        // A text that breaks off inside an element is noticed only by the end call.
        const bool isWellFormed = g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), nullptr) &&
                                  g_markup_parse_context_end_parse(context.get(), nullptr);
        return isWellFormed ? root_ : nullptr;
    }

private:
    static void refuse(GError** error) {
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "");
    }

    static void didStart(GMarkupParseContext*, const char* tag, const char** names, const char** values, void* parser,
                         GError** error) {
        NSCoder attributes;
        for (; *names; ++names, ++values) {
            if (attributes.containsValue(*names))
                return refuse(error);
            attributes.encodeString(*values, *names);
        }
        if (!static_cast<Parser*>(parser)->open(tag, std::move(attributes)))
            refuse(error);
    }

    // Each accepted start tag has pushed one entry, so this takes off its own; after a refused one
    // the parse stops and no end follows.
    static void didEnd(GMarkupParseContext*, const char*, void* parser, GError**) {
        static_cast<Parser*>(parser)->open_.pop_back();
    }

    static void didReadText(GMarkupParseContext*, const char* text, gsize length, void*, GError** error) {
        if (!std::all_of(text, text + length, [](char byte) { return g_ascii_isspace(byte); }))
            refuse(error);
    }

    bool open(std::string_view tag, NSCoder attributes) {
        if (open_.empty())
            return tag == "interface" && openDocument();
        // The root counts too: with 64 entries open one more element still fits, and with 65 it is
        // refused.
        if (!open_.back() || open_.size() > maximumElementDepth)
            return false;
        if (tag == "object")
            return openObject({.attributes = std::move(attributes)});
        return tag == "constraints" && openConstraints(attributes.decodeString("format"));
    }

    bool openDocument() {
        if (root_)
            return false;
        root_ = std::make_shared<Element>();
        open_.push_back(root_.get());
        return true;
    }

    bool openObject(Element object) {
        // The builder reads `class` unchecked, so it must be there. Identifiers are unique in the
        // whole document, not just among siblings.
        const auto identifier = object.identifier();
        if (!object.attributes.containsValue("class") || (identifier && !identifiers_.insert(*identifier).second))
            return false;
        // The pointer into `children` holds while the element is open: a sibling, whose arrival
        // could move the vector, comes only after this one has been popped.
        open_.push_back(&open_.back()->children.emplace_back(std::move(object)));
        return true;
    }

    bool openConstraints(const std::optional<std::string>& format) {
        if (!format || open_.back() == root_.get())
            return false;
        open_.back()->formats.push_back(*format);
        open_.push_back(nullptr);
        return true;
    }

    std::shared_ptr<Element> root_;
    std::set<std::string> identifiers_;

    /// The elements whose end tag is still to come; none stands for one that can hold nothing.
    std::vector<Element*> open_;
};

class NSNib::Builder {
public:
    Builder() { ++nestedLoads; }
    Builder(const Builder&) = delete;
    ~Builder() { --nestedLoads; }

    Ref<NSObject> build(const Element& element) {
        const NSClass* objectClass = NSClass::named(*element.attributes.decodeString("class"));
        // A copy, so that decoding cannot alter the tree that later instantiations use.
        NSCoder coder = element.attributes;
        const Ref<NSObject> object = objectClass ? objectClass->decode(coder) : nullptr;
        if (!object)
            return nullptr;
        // Noted before the children are built, so that a parent comes before them, as in the file.
        made_.push_back({object, element.identifier()});

        if (auto* view = as<NSView>(object))
            return arrange(*view, element) ? object : nullptr;
        const bool needsAView =
            element.attributes.containsValue("frame") || !element.children.empty() || !element.formats.empty();
        return needsAView ? nullptr : object;
    }

    // All outlets are connected before the first object awakes, so `awakeFromNib` can rely on
    // them. Objects without an identifier, or without an owner to take them, still awake.
    void finish(NSNibOwner* owner) const {
        for (const Made& each : made_)
            if (owner && each.identifier)
                owner->connectOutlet(*each.identifier, each.object);
        for (const Made& each : made_)
            each.object->awakeFromNib();
    }

private:
    struct Made {
        Ref<NSObject> object;
        std::optional<std::string> identifier;
    };

    // Formats come last because they name the subviews. `views` holds the view and its direct
    // children, so a format cannot reach a grandchild.
    bool arrange(NSView& view, const Element& element) {
        NamedViews views;
        if (const auto identifier = element.identifier()) {
            view.setIdentifier(*identifier);
            views[*identifier] = &view;
        }
        if (!applyFrame(element.attributes, view))
            return false;

        for (const Element& child : element.children) {
            const Ref subview = as<NSView>(build(child));
            if (!subview)
                return false;
            view.addSubview(subview);
            if (const auto identifier = child.identifier())
                views[*identifier] = subview.get();
        }
        return std::ranges::all_of(element.formats,
                                   [&](const std::string& format) { return applyFormat(format, views, view); });
    }

    std::vector<Made> made_;
};

std::optional<NSNib> NSNib::named(std::string_view name, const Bundle& bundle) {
    const auto path = bundle.pathForResource(name, fileType);
    const auto data = path ? FileManager::contents(*path) : std::nullopt;
    return data ? fromString(std::string(data->begin(), data->end())) : std::nullopt;
}

std::optional<NSNib> NSNib::fromString(std::string_view text) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // The check also refuses a zero byte inside the text. A text of nothing but the byte order
    // mark is empty by now.
    if (text.empty() || !g_utf8_validate_len(text.data(), text.size(), nullptr))
        return {};
    if (auto root = Parser().parse(text))
        return NSNib(std::move(root));
    return {};
}

std::optional<NSNib::Objects> NSNib::instantiate(NSObject* owner) const {
    // Sixteen builders may be alive at once; a seventeenth load, begun while they are at work,
    // gives none.
    if (nestedLoads >= maximumNestedLoads)
        return {};
    // Code run by the load may let go of the owner or of this very object, so both the owner and
    // the tree are held until the end.
    const Ref keepOwner = owner;
    const auto root = root_;
    Builder builder;
    Objects objects;
    for (const Element& element : root->children)
        if (!objects.emplace_back(builder.build(element)))
            return {};
    builder.finish(as<NSNibOwner>(owner));
    return objects;
}

}  // namespace NuvriUIKit
