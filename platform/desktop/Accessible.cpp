/*
 * Defines the GObject types through which ATK reaches the elements: an `AtkObject` with a pointer
 * to its `AccessibleNode`, and callbacks that ATK calls through class and interface tables. A
 * callback goes from the object to its node, and from there to the live element or the tree, so
 * answers are current rather than the published ones. Elements can vanish while a tool holds the
 * object; the callbacks then give empty or failing answers. ATK counts text in code points and the
 * toolkit in UTF-16 units, so text offsets are converted on the way in and out. `typeFor` settles
 * the interfaces when the object is made.
 */
#include "platform/desktop/internal/AccessibilityTree.h"
#include "platform/desktop/internal/CodePoints.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

// `base` must come first, so that a pointer to the object is also one to its `AtkObject`. GObject
// allocates the memory without running C++ constructors, hence a plain pointer to a node that
// `finalize` deletes.
struct Accessible {
    AtkObject base;
    AccessibleNode* node;
};

// Computed anew at each call, so two calls in one callback may read the element twice.
AccessibleState stateOf(gpointer object) {
    return AccessibleNode::of(object).state();
}

// The strong reference keeps the element alive for the length of a callback; null once it has
// gone.
Ref<NSAccessibilityElement> elementOf(gpointer object) {
    return AccessibleNode::of(object).element.lock();
}

// Asking fills the node's child list. A retired node has no tree and counts none.
int childCount(AtkObject* object) {
    AccessibleNode& node = AccessibleNode::of(object);
    return node.tree ? static_cast<int>(node.tree->childrenOf(node).size()) : 0;
}

// The check of the range also fills the child list through `childCount`, which is what makes the
// access below valid. The caller owns the returned reference.
AtkObject* retainedChild(AtkObject* object, int index) {
    if (index < 0 || index >= childCount(object))
        return nullptr;
    return ATK_OBJECT(g_object_ref((*AccessibleNode::of(object).children)[index].get()));
}

// A live element implies a tree: both are set together and cleared together by `retire`.
AtkObject* parentOf(AtkObject* object) {
    const Ref element = elementOf(object);
    return element ? AccessibleNode::of(object).tree->parentOf(*element) : nullptr;
}

// Goes through ATK's public calls because the parent may be GTK's own object, which has no
// `AccessibleNode`. Gives -1 if there is no parent or it does not list the object.
int indexInParent(AtkObject* object) {
    AtkObject* parent = parentOf(object);
    const int count = parent ? atk_object_get_n_accessible_children(parent) : 0;
    for (int index = 0; index < count; ++index)
        if (GObjectPointer<AtkObject>(atk_object_ref_accessible_child(parent, index)).get() == object)
            return index;
    return -1;
}

// The caller owns the new set.
AtkStateSet* makeStateSet(AtkObject* object) {
    const AccessibleState state = stateOf(object);
    AtkStateSet* set = atk_state_set_new();
    for (int bit = 0; bit < ATK_STATE_LAST_DEFINED; ++bit)
        if (state.has(static_cast<AtkStateType>(bit)))
            atk_state_set_add_state(set, static_cast<AtkStateType>(bit));
    return set;
}

void initObject(gpointer objectClass, gpointer) {
    // The node goes first, then the parent class frees its part. The parent is named outright, as
    // `registerType` derives its types directly from it.
    G_OBJECT_CLASS(objectClass)->finalize = [](GObject* object) {
        delete &AccessibleNode::of(object);
        G_OBJECT_CLASS(g_type_class_peek(ATK_TYPE_OBJECT))->finalize(object);
    };
    AtkObjectClass& atk = *ATK_OBJECT_CLASS(objectClass);
    atk.get_role = [](AtkObject* object) { return stateOf(object).role; };
    // ATK borrows the returned characters, so the string is parked in the node. The pointer holds
    // until the name is asked for again or the node is emptied; the description works likewise.
    atk.get_name = [](AtkObject* object) { return (AccessibleNode::of(object).name = stateOf(object).name).c_str(); };
    atk.get_description = [](AtkObject* object) {
        return (AccessibleNode::of(object).description = stateOf(object).description).c_str();
    };
    atk.ref_state_set = makeStateSet;
    atk.get_parent = parentOf;
    atk.get_index_in_parent = indexInParent;
    atk.get_n_children = childCount;
    atk.ref_child = retainedChild;
}

void initComponent(gpointer interface, gpointer) {
    static_cast<AtkComponentIface*>(interface)->get_extents = [](AtkComponent* object, int* x, int* y, int* width,
                                                                 int* height, AtkCoordType coordinates) {
        // With the element gone, all four numbers are 0.
        const Ref element = elementOf(object);
        const GdkRectangle extents =
            element ? AccessibleNode::of(object).tree->extentsOf(*element, coordinates) : GdkRectangle{};
        *x = extents.x;
        *y = extents.y;
        *width = extents.width;
        *height = extents.height;
    };
    static_cast<AtkComponentIface*>(interface)->grab_focus = [](AtkComponent* object) -> gboolean {
        const Ref element = elementOf(object);
        return element && AccessibilityTree::focus(*element);
    };
}

void initAction(gpointer interface, gpointer) {
    auto& action = *static_cast<AtkActionIface*>(interface);
    // There is at most one action, with index 0: pressing, offered where the state says it is
    // possible.
    action.get_n_actions = [](AtkAction* object) { return int(stateOf(object).isPressable); };
    action.get_name = [](AtkAction*, int index) { return index == 0 ? "press" : nullptr; };
    action.get_localized_name = action.get_name;
    // True means that the press has been queued, as `AccessibilityTree::press` returns before it
    // runs.
    action.do_action = [](AtkAction* object, int index) -> gboolean {
        const Ref element = elementOf(object);
        return index == 0 && element && AccessibilityTree::press(*element);
    };
}

void initValue(gpointer interface, gpointer) {
    auto& value = *static_cast<AtkValueIface*>(interface);
    // A missing number reads as 0. The text is optional for the caller, and null says that there
    // is no wording for the value.
    value.get_value_and_text = [](AtkValue* object, double* number, char** text) {
        *number = stateOf(object).number.value_or(0);
        if (text)
            *text = nullptr;
    };
    // A range needs both ends; if either is missing or not a number there is none. The caller
    // frees it.
    value.get_range = [](AtkValue* object) -> AtkRange* {
        const Ref element = elementOf(object);
        const auto lowest = element ? numberIn(element->accessibilityMinValue()) : std::nullopt;
        const auto highest = element ? numberIn(element->accessibilityMaxValue()) : std::nullopt;
        return lowest && highest ? atk_range_new(*lowest, *highest, nullptr) : nullptr;
    };
}

// No text and empty text look the same from here on.
std::string textOf(AtkText* object) {
    return stateOf(object).text.value_or("");
}

/// An end of -1 is the end of the text.
char* copyText(AtkText* object, int start, int end);

/// Anything longer than a word is the whole text.
char* copyTextAt(AtkText* object, int offset, AtkTextGranularity granularity, int* start, int* end) {
    // The work is done in UTF-16 and the result given in code points. In "a😀b" code point 2 is
    // unit 3, as the emoji takes two units; the character there spans units 3 to 4, reported as 2
    // to 3.
    const std::string text = textOf(object);
    NSRange range{0, unicode::utf16Length(text)};
    if (granularity == ATK_TEXT_GRANULARITY_CHAR)
        range = unicode::characterRange(text, utf16Offset(text, offset));
    else if (granularity == ATK_TEXT_GRANULARITY_WORD)
        range = unicode::wordRange(text, utf16Offset(text, offset));
    *start = codePointOffset(text, range.location);
    *end = codePointOffset(text, range.end());
    // `start` and `end` are already code points here, as `copyText` expects.
    return copyText(object, *start, *end);
}

// Serves ATK's older call by boundary. Characters and words map to their granularity; lines and
// sentences keep the default, which `copyTextAt` answers with the whole text.
char* copyTextWithin(AtkText* object, int offset, AtkTextBoundary boundary, int* start, int* end) {
    AtkTextGranularity granularity = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR)
        granularity = ATK_TEXT_GRANULARITY_CHAR;
    else if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END)
        granularity = ATK_TEXT_GRANULARITY_WORD;
    return copyTextAt(object, offset, granularity, start, end);
}

// Either 0 or 1: a selection whose two ends meet is just a caret.
int selectionCount(AtkText* object) {
    const AccessibleState state = stateOf(object);
    return state.anchor != state.caret;
}

char* copySelection(AtkText* object, int index, int* start, int* end) {
    if (index != 0 || selectionCount(object) == 0)
        return nullptr;
    // The anchor may lie behind the caret: a selection made backwards from 7 to 3 is reported as 3
    // to 7.
    const AccessibleState state = stateOf(object);
    *start = std::min(state.anchor, state.caret);
    *end = std::max(state.anchor, state.caret);
    return copyText(object, *start, *end);
}

/// In UTF-16 code units, the code points from `start` to `end`; an end of -1 is the end of the text.
NSRange utf16Range(const std::string& text, int start, int end) {
    // In "a😀b" the code points 1 to 2, the emoji, become the units 1 to 3. A negative end turns
    // into the largest int, beyond any text.
    return NSRange::between(utf16Offset(text, start), utf16Offset(text, end < 0 ? G_MAXINT : end));
}

// Shared by the two extents callbacks. The element gives the frame for a UTF-16 range, and the
// tree makes it relative just as it does for whole elements.
GdkRectangle extentsOfRange(AtkText* object, int start, int end, AtkCoordType coordinates) {
    const Ref element = elementOf(object);
    if (!element)
        return {};
    const CGRect frame = element->accessibilityFrameForRange(utf16Range(textOf(object), start, end));
    return AccessibleNode::of(object).tree->nativeRect(*element, frame, coordinates);
}

void getCharacterExtents(AtkText* object, int offset, int* x, int* y, int* width, int* height,
                         AtkCoordType coordinates) {
    // A character is the range from its offset to the next.
    const GdkRectangle extents = extentsOfRange(object, offset, offset + 1, coordinates);
    *x = extents.x;
    *y = extents.y;
    *width = extents.width;
    *height = extents.height;
}

void getRangeExtents(AtkText* object, int start, int end, AtkCoordType coordinates, AtkTextRectangle* rectangle) {
    const GdkRectangle extents = extentsOfRange(object, start, end, coordinates);
    *rectangle = {extents.x, extents.y, extents.width, extents.height};
}

// Takes the opposite way to `extentsOfRange`: native point, screen point, UTF-16 index, code
// point. Gives -1 if the element has gone or has no character there.
int offsetAtPoint(AtkText* object, int x, int y, AtkCoordType coordinates) {
    const Ref element = elementOf(object);
    if (!element)
        return -1;
    const CGPoint point = AccessibleNode::of(object).tree->screenPoint(*element, {x, y}, coordinates);
    const auto index = element->accessibilityCharacterIndexAtPoint(point);
    return index ? codePointOffset(textOf(object), *index) : -1;
}

// Our text has its attributes for drawing only, so one run without attributes covers it all.
AtkAttributeSet* runAttributes(AtkText* object, int, int* start, int* end) {
    *start = 0;
    *end = codePointCount(textOf(object));
    return nullptr;
}

// Keeps the direction, so a caret before its anchor stays there. False if the element has gone,
// does not take input at present, or refuses.
gboolean select(AtkText* object, int anchor, int caret) {
    const Ref element = elementOf(object);
    const std::string text = textOf(object);
    return element && AccessibilityTree::acceptsInput(*element) &&
           element->setAccessibilityTextSelection({utf16Offset(text, anchor), utf16Offset(text, caret)});
}

// The caller frees the copy with `g_free`. The substring is made a string of its own first,
// because `g_strdup` needs the closing NUL.
char* copyText(AtkText* object, int start, int end) {
    const std::string text = textOf(object);
    return g_strdup(std::string(unicode::substring(text, utf16Range(text, start, end))).c_str());
}

// All three editing callbacks end here. The range is measured in the text as it is before the
// change, and the replacement is repaired because a tool may send malformed UTF-8.
bool replace(AtkEditableText* object, int start, int end, std::string_view replacement) {
    const Ref element = elementOf(object);
    const std::string text = textOf(ATK_TEXT(object));
    return element && AccessibilityTree::acceptsInput(*element) &&
           element->accessibilityReplaceText(utf16Range(text, start, end), unicode::repaired(replacement));
}

void initEditableText(gpointer interface, gpointer) {
    auto& editable = *static_cast<AtkEditableTextIface*>(interface);
    // From 0 to -1 is the whole text.
    editable.set_text_contents = [](AtkEditableText* object, const char* text) { replace(object, 0, -1, text); };
    editable.insert_text = [](AtkEditableText* object, const char* text, int length, int* position) {
        // The length counts bytes, as GTK's own entries take it.
        const std::string_view whole(text);
        // A cut by bytes may split a character, so what is left of it can be malformed until
        // `replace` repairs it.
        const std::string inserted(length < 0 ? whole : whole.substr(0, std::size_t(length)));
        // The position moves only if the edit was accepted, and by the repaired text, since that
        // is what went in.
        if (replace(object, *position, *position, inserted))
            *position += codePointCount(unicode::repaired(inserted));
    };
    editable.delete_text = [](AtkEditableText* object, int start, int end) { replace(object, start, end, {}); };
}

void initText(gpointer interface, gpointer) {
    auto& text = *static_cast<AtkTextIface*>(interface);
    text.get_text = copyText;
    text.get_string_at_offset = copyTextAt;
    text.get_text_at_offset = copyTextWithin;
    text.get_character_count = [](AtkText* object) { return codePointCount(textOf(object)); };
    // Copies the rest of the text and reads its first character. If nothing is left, the closing
    // NUL is read and the answer is 0.
    text.get_character_at_offset = [](AtkText* object, int offset) {
        return offset < 0 ? 0 : g_utf8_get_char(GLibString(copyText(object, offset, -1)).get());
    };
    text.get_caret_offset = [](AtkText* object) { return stateOf(object).caret; };
    text.get_n_selections = selectionCount;
    text.get_selection = copySelection;
    text.get_character_extents = getCharacterExtents;
    text.get_range_extents = getRangeExtents;
    text.get_offset_at_point = offsetAtPoint;
    text.get_run_attributes = runAttributes;
    // Both ends in one place: moving the caret also gives up the selection.
    text.set_caret_offset = [](AtkText* object, int offset) { return select(object, offset, offset); };
    // There is only one selection, so adding one replaces it.
    text.set_selection = [](AtkText* object, int index, int start, int end) -> gboolean {
        return index == 0 && select(object, start, end);
    };
    text.add_selection = [](AtkText* object, int start, int end) { return select(object, start, end); };
    // The selection collapses onto its caret: with anchor 2 and caret 5 both become 5. Without a
    // selection there is nothing to remove, and the answer is false.
    text.remove_selection = [](AtkText* object, int index) -> gboolean {
        return index == 0 && selectionCount(object) > 0 && select(object, stateOf(object).caret, stateOf(object).caret);
    };
}

// GLib copies the info, so a local one will do. Interfaces must be added before the class is first
// used.
void addInterface(GType type, GType interface, GInterfaceInitFunc init) {
    const GInterfaceInfo info{init, nullptr, nullptr};
    g_type_add_interface_static(type, interface, &info);
}

// The instance size is that of `Accessible`, which makes room for the node pointer. Position and
// action are common to all types; one further interface can be given here, and more can be added
// to the returned type.
GType registerType(const char* name, GType extraInterface = 0, GInterfaceInitFunc initExtra = nullptr) {
    const GType type = g_type_register_static_simple(ATK_TYPE_OBJECT, name, sizeof(AtkObjectClass), initObject,
                                                     sizeof(Accessible), nullptr, GTypeFlags{});
    addInterface(type, ATK_TYPE_COMPONENT, initComponent);
    addInterface(type, ATK_TYPE_ACTION, initAction);
    if (extraInterface)
        addInterface(type, extraInterface, initExtra);
    return type;
}

// An object cannot change its type later, so the state at its making decides which interfaces it
// has for good. The statics register each name once.
GType typeFor(const AccessibleState& state) {
    static const GType plain = registerType("NuvriAccessible");
    static const GType withText = registerType("NuvriAccessibleText", ATK_TYPE_TEXT, initText);
    static const GType editable = [] {
        const GType type = registerType("NuvriAccessibleEditableText", ATK_TYPE_TEXT, initText);
        addInterface(type, ATK_TYPE_EDITABLE_TEXT, initEditableText);
        return type;
    }();
    // Tested before plain text, since entries have text as well. A disabled entry also gets the
    // editable type; its edits are turned down by `acceptsInput` until it is enabled.
    if (state.text && (state.role == ATK_ROLE_ENTRY || state.role == ATK_ROLE_PASSWORD_TEXT))
        return editable;
    static const GType withValue = registerType("NuvriAccessibleValue", ATK_TYPE_VALUE, initValue);
    if (state.text)
        return withText;
    // A progress bar may have no number yet and get one later, so its role is enough for the value
    // interface.
    return state.number || state.role == ATK_ROLE_PROGRESS_BAR ? withValue : plain;
}

}  // namespace

// Expects an object from `makeAccessible`. The cast checks nothing, so GTK's own accessibles must
// not come here.
AccessibleNode& AccessibleNode::of(gpointer object) {
    return *static_cast<Accessible*>(object)->node;
}

// The node must arrive with `published` filled in, as that picks the type. Between the two steps
// the object has no node, so nothing may question it there. The caller owns the single reference.
AtkObject* makeAccessible(AccessibleNode node) {
    auto* object = static_cast<Accessible*>(g_object_new(typeFor(node.published), nullptr));
    object->node = new AccessibleNode(std::move(node));
    return &object->base;
}

}  // namespace NuvriUIKit
