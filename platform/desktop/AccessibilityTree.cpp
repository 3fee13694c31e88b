/*
 * Mirrors the toolkit's accessibility elements as ATK objects and tells listening tools what
 * changes in them. Objects are made on demand by `objectFor`, kept in `objects_` under the
 * element's address, and carry the state and child list that tools were last told. `post`,
 * `windowDidChange` and `makeCanvas` merely schedule a pass; `publishChanges` then runs it,
 * dropping the objects of vanished elements, comparing children and states with what was
 * published, and emitting the differences. Geometry is converted between the toolkit's upward y
 * axis and the native downward one. Pointers returned as `AtkObject*` are borrowed.
 */
#include "platform/desktop/internal/AccessibilityTree.h"

#include "platform/desktop/internal/CodePoints.h"
#include "platform/desktop/internal/DesktopWindow.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <unordered_set>

namespace NuvriUIKit {
namespace {

using Notification = NSAccessibilityNotification;

// An animation changes its window sixty times a second; tools need not keep up with that.
constexpr NSTimeInterval publishingInterval = 0.15;
// A bar whose value moves every frame would drown whatever else a screen reader has to say.
constexpr NSTimeInterval valueInterval = 0.25;
// `makeCanvas` stores the window's object under this key and the `get_accessible` override of the
// canvas reads it back, so both must use the same one.
constexpr const char* accessibleKey = "nuvri-accessible";

// A drawing area that adds no fields, hence the parent's own sizes, and differs only in answering
// `get_accessible` with the object stored on it. The answer is borrowed; the reference belongs to
// the widget's data.
GType canvasType() {
    const auto initClass = [](gpointer widgetClass, gpointer) {
        GTK_WIDGET_CLASS(widgetClass)->get_accessible = [](GtkWidget* canvas) {
            return ATK_OBJECT(g_object_get_data(G_OBJECT(canvas), accessibleKey));
        };
    };
    // GLib refuses to register a type name twice, so the static keeps the registration to the
    // first call.
    static const GType type =
        g_type_register_static_simple(GTK_TYPE_DRAWING_AREA, "NuvriCanvas", sizeof(GtkDrawingAreaClass), initClass,
                                      sizeof(GtkDrawingArea), nullptr, GTypeFlags{});
    return type;
}

// Climbs the accessibility parents, starting with the element itself, so a window is its own
// answer. Null for a null element or one with no window above it.
const NSWindow* windowOf(const NSAccessibilityElement* element) {
    while (element && !as<const NSWindow>(element))
        element = element->accessibilityParent();
    return as<const NSWindow>(element);
}

// Screen readers speak what was typed or deleted, so they are told only of the stretch that differs.
void publishEdit(AtkObject* object, const std::string& before, const std::string& after) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Asking about `before.size()` is allowed: a
    // string's closing NUL is read there, which is no such byte and ends the loops below.
    const auto isWithinCodePoint = [&](std::size_t byte) { return (before[byte] & 0xc0) == 0x80; };
    // The common start may end inside a character: "é" (C3 A9) and "è" (C3 A8) differ at byte 1,
    // so the loop below steps back to 0 and the whole letter counts as changed.
    std::size_t head = std::ranges::mismatch(before, after).in1 - before.begin();
    while (isWithinCodePoint(head))
        --head;
    // The common end is sought only behind `head`. From "aa" to "aaa" the head is 2 and the tail
    // 0, which leaves one inserted "a"; an unlimited tail of 2 would overlap the head and make the
    // lengths below wrap round.
    std::size_t tail = std::mismatch(before.rbegin(), before.rend() - head, after.rbegin(), after.rend() - head).first -
                       before.rbegin();
    // Here the stretch grows forwards: a tail that starts inside a character gives up bytes until
    // it starts at a whole one.
    while (isWithinCodePoint(before.size() - tail))
        --tail;

    // ATK counts characters, not bytes. The text before the stretch is the same in both versions,
    // so one position serves both signals.
    const int position = codePointCount(before.substr(0, head));
    // The removal goes out before the insertion, and an empty stretch sends nothing. From "cat" to
    // "cart" the head is 2 and the tail 1, so the one signal is an insertion of "r" at 2 with
    // length 1.
    for (const auto& [signal, text] : {std::pair{"text-remove", &before}, {"text-insert", &after}})
        if (const std::string stretch = text->substr(head, text->size() - head - tail); !stretch.empty())
            g_signal_emit_by_name(object, signal, position, codePointCount(stretch), stretch.c_str());
}

// The text goes first, since the caret and selection offsets refer to the new text.
void publishText(AtkObject* object, const AccessibleState& before, const AccessibleState& after) {
    if (before.text != after.text)
        publishEdit(object, before.text.value_or(""), after.text.value_or(""));
    // A negative caret marks no position and is not told.
    if (before.caret != after.caret && after.caret >= 0)
        g_signal_emit_by_name(object, "text-caret-moved", after.caret);
    // A bare caret that moves from 2 to 3 is no change of selection. One that collapses from 2–5
    // to 5–5 is, which is why the state before counts too.
    const bool hasSelection = before.anchor != before.caret || after.anchor != after.caret;
    if (hasSelection && (before.anchor != after.anchor || before.caret != after.caret))
        g_signal_emit_by_name(object, "text-selection-changed");
}

}  // namespace

// Tells listeners how the live state differs from the one last published, and makes it the
// published one.
void AccessibilityTree::publishState(AtkObject* object) {
    AccessibleNode& node = AccessibleNode::of(object);
    AccessibleState after = node.state();
    // A number that may not be told yet is put back to the old one, so that the difference
    // survives for a later pass to find. The comparison comes first because `mayTellValue` notes
    // the time when it agrees.
    if (after.number != node.published.number && !mayTellValue(node, after))
        after.number = node.published.number;
    // Replaced before the first signal, so that a listener whose questions lead back here meets
    // the new state as the published one.
    const AccessibleState before = std::exchange(node.published, after);
    if (before.role != after.role)
        g_object_notify(G_OBJECT(object), "accessible-role");
    if (before.name != after.name)
        g_object_notify(G_OBJECT(object), "accessible-name");
    if (before.description != after.description)
        g_object_notify(G_OBJECT(object), "accessible-description");
    if (before.number != after.number)
        g_object_notify(G_OBJECT(object), "accessible-value");
    if (ATK_IS_TEXT(object))
        publishText(object, before, after);
    // Equal bit sets skip the loop altogether; otherwise one signal goes out for each bit that
    // differs.
    for (int bit = 0; before.states != after.states && bit < ATK_STATE_LAST_DEFINED; ++bit)
        if (const auto state = static_cast<AtkStateType>(bit); before.has(state) != after.has(state))
            atk_object_notify_state_change(object, state, after.has(state));
}

// What is out of sight says nothing of its value until it comes into sight.
bool AccessibilityTree::mayTellValue(AccessibleNode& node, const AccessibleState& state) {
    if (!state.has(ATK_STATE_SHOWING))
        return false;
    const NSTimeInterval now = NSRunLoop::main().now();
    // A value told at 10.00 and changed at 10.10 has to wait: a pass is scheduled 0.15 seconds
    // ahead, for 10.25, so the last value of a quick run is told even if nothing else changes. The
    // first value passes at once.
    if (node.valueToldAt && now < *node.valueToldAt + valueInterval) {
        publishChanges_.schedule(*node.valueToldAt + valueInterval - now);
        return false;
    }
    node.valueToldAt = now;
    return true;
}

namespace {

// A tool may hold its own reference long after the element has gone. The emptied node makes its
// later questions find neither element nor tree, and it is emptied first so that a listener to the
// signal already sees that.
void retire(AtkObject* object) {
    AccessibleNode::of(object) = {};
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, true);
}

// Holds bare pointers for quick lookup, valid as long as the list they came from.
std::unordered_set<AtkObject*> setOf(const AccessibleNode::Children& children) {
    std::unordered_set<AtkObject*> set;
    for (const auto& child : children)
        set.insert(child.get());
    return set;
}

// Adds a reference for the returned pointer to own, since `objectFor` and the map entries only
// lend theirs.
GObjectPointer<AtkObject> retained(AtkObject* object) {
    return GObjectPointer<AtkObject>(ATK_OBJECT(g_object_ref(object)));
}

}  // namespace

// Read afresh at each call, unlike `published`. The strong reference keeps the element alive while
// it is read; a vanished element gives an empty state. The tree then has the last word on the
// focus.
AccessibleState AccessibleNode::state() const {
    const Ref strong = element.lock();
    if (!strong)
        return {};
    AccessibleState state = AccessibleState::of(*strong);
    if (tree)
        tree->markFocus(*strong, state);
    return state;
}

AccessibilityTree::AccessibilityTree(const Screen& screen)
    : screen_(screen), publishChanges_([this] { publishChanges(); }) {}

// Nodes point back to the tree, and tools may keep the objects longer than the tree lives.
// Retiring them clears that pointer.
AccessibilityTree::~AccessibilityTree() {
    for (const auto& [element, object] : objects_)
        retire(object.get());
}

GtkWidget* AccessibilityTree::makeCanvas(NSWindow& window) {
    // Even when no tool listens, the objects of windows that have gone must not pile up.
    publishChanges_.schedule();
    auto* canvas = GTK_WIDGET(g_object_new(canvasType(), nullptr));
    // The canvas gets a reference of its own, given back when its data goes, so `get_accessible`
    // stays valid even after the tree has dropped its entry.
    g_object_set_data_full(G_OBJECT(canvas), accessibleKey, g_object_ref(objectFor(window)), g_object_unref);
    return canvas;
}

// The one place where objects are made: an element that lives keeps the same object, so tools can
// compare pointers.
AtkObject* AccessibilityTree::objectFor(NSAccessibilityElement& element) {
    // The address may have been another element's.
    if (const auto found = objects_.find(&element); found != objects_.end()) {
        // The node's weak reference tells whether the entry still belongs to the element that it
        // was made for.
        if (AccessibleNode::of(found->second.get()).element)
            return found->second.get();
        // The entry leaves the map before the signal, so a listener cannot find it there; the
        // extracted handle keeps the object alive until `retire` returns.
        retire(objects_.extract(found).mapped().get());
    }
    // The state at birth counts as published, so the first pass tells only what has changed since.
    // The child list stays unset until someone asks for it.
    AtkObject* object = makeAccessible({this, &element, AccessibleState::of(element), {}, {}, {}});
    atk_object_set_accessible_id(object, unicode::repaired(element.accessibilityIdentifier()).c_str());
    objects_.emplace(&element, object);
    return object;
}

// The list is kept until `publishChildren` renews it, so the indexes that tools use match the
// changes they have heard. A list that is set also marks the node as watched for
// `windowDidChange`.
const AccessibleNode::Children& AccessibilityTree::childrenOf(AccessibleNode& node) {
    if (!node.children)
        node.children = node.element ? currentChildren(*node.element.lock()) : AccessibleNode::Children();
    return *node.children;
}

// GTK lists every window under the application, so a child window is not listed under its parent as well.
AccessibleNode::Children AccessibilityTree::currentChildren(const NSAccessibilityElement& element) {
    // One level deep: the children get objects here, their own children when asked for.
    AccessibleNode::Children children;
    for (const auto& child : NSAccessibility::unignoredChildren(element))
        if (!as<NSWindow>(child))
            children.push_back(retained(objectFor(*child)));
    return children;
}

// The parent of a window is the accessible of its GTK window, or null while it has none. Other
// elements skip ignored ancestors.
AtkObject* AccessibilityTree::parentOf(NSAccessibilityElement& element) {
    if (const auto* window = as<NSWindow>(&element)) {
        const DesktopWindow* shown = DesktopWindow::of(window);
        return shown ? gtk_widget_get_accessible(GTK_WIDGET(shown->gtkWindow())) : nullptr;
    }
    NSAccessibilityElement* parent = NSAccessibility::unignoredParent(element);
    return parent ? objectFor(*parent) : nullptr;
}

GdkRectangle AccessibilityTree::extentsOf(const NSAccessibilityElement& element, AtkCoordType coordinates) const {
    return nativeRect(element, element.accessibilityFrame(), coordinates);
}

GdkRectangle AccessibilityTree::nativeRect(const NSAccessibilityElement& element, const CGRect& frame,
                                           AtkCoordType coordinates) const {
    // Coordinates are relative to the parent or the window. Without such an outer element the
    // screen is used instead, as it is for `ATK_XY_SCREEN`.
    const NSAccessibilityElement* outer =
        coordinates == ATK_XY_PARENT ? NSAccessibility::unignoredParent(element) : windowOf(&element);
    if (coordinates == ATK_XY_SCREEN || !outer)
        return screen_.toNative(frame);
    return nativeRectWithin(outer->accessibilityFrame(), frame);
}

// The way back from `nativeRect`, with the same choice of outer element; the two must agree.
CGPoint AccessibilityTree::screenPoint(const NSAccessibilityElement& element, GdkPoint point,
                                       AtkCoordType coordinates) const {
    const NSAccessibilityElement* outer =
        coordinates == ATK_XY_PARENT ? NSAccessibility::unignoredParent(element) : windowOf(&element);
    if (coordinates == ATK_XY_SCREEN || !outer)
        return screen_.pointFromNative({double(point.x), double(point.y)});
    const CGRect frame = outer->accessibilityFrame();
    // Native y runs down from the top edge. In a frame at (100, 200) that is 300 high, the top is
    // at 500, so the point (10, 20) becomes (110, 480).
    return {frame.minX() + point.x, frame.maxY() - point.y};
}

// The gate for whatever a tool wants to change: focus, presses, selection and edits pass through
// here.
bool AccessibilityTree::acceptsInput(const NSAccessibilityElement& element) {
    const NSWindow* window = windowOf(&element);
    return element.isAccessibilityEnabled() && window && NSApplication::shared().acceptsInput(*window);
}

bool AccessibilityTree::focus(NSAccessibilityElement& element) {
    // Holds the element through whatever the change of focus sets off.
    const Ref keep = &element;
    return element.isAccessibilityFocusable() && acceptsInput(element) && element.accessibilityPerformFocus();
}

bool AccessibilityTree::press(NSAccessibilityElement& element) {
    if (!AccessibleState::of(element).isPressable || !acceptsInput(element))
        return false;
    // A press may run a modal loop, which the tool that asked must not have to wait for.
    NSRunLoop::main().async(weakly(&element, &NSAccessibilityElement::accessibilityPerformPress));
    // True says that the press is queued, not that it has happened.
    return true;
}

void AccessibilityTree::post(NSAccessibilityElement* element, Notification notification, std::string_view text) {
    // An ignored element has no object, so its nearest unignored ancestor stands in, which may be
    // null.
    if (element && !element->isAccessibilityElement())
        element = NSAccessibility::unignoredParent(*element);
    // Announcements are spoken at once, without a pass, and by the root when no element is given.
    if (notification == Notification::announcementRequested) {
        AtkObject* speaker = element ? objectFor(*element) : atk_get_root();
        g_signal_emit_by_name(speaker, "announcement", unicode::repaired(text).c_str());
        return;
    }
    if (notification == Notification::focusedUIElementChanged) {
        // `newFocus_` is used up by the next pass, while `postedFocus_` and the responder stay for
        // `markFocus` to consult.
        newFocus_ = element;
        postedFocus_ = element;
        const NSWindow* window = windowOf(element);
        responderAtPost_ = window ? window->firstResponder() : nullptr;
    } else if (const auto found = objects_.find(element); found == objects_.end()) {
        // Without an object nothing has been published for this element, so there is nothing to
        // compare.
        return;
    } else if (AccessibleNode::of(found->second.get()).published.number) {
        // A number that moves with every frame is told a few times a second; comparing the tree each frame would
        // take the time of the frames.
        publishChanges_.schedule(publishingInterval);
        return;
    }
    // The sender is in the middle of its change.
    publishChanges_.cancel();
    // With any longer wait dropped, this asks for a pass without delay.
    publishChanges_.schedule();
}

// The posted element keeps the focus for as long as the first responder that it came with does.
void AccessibilityTree::markFocus(const NSAccessibilityElement& element, AccessibleState& state) const {
    const Ref posted = postedFocus_.lock();
    const NSWindow* window = posted ? windowOf(posted.get()) : nullptr;
    // When the posted focus no longer holds, the element's own answer stands.
    if (!window || !window->isKeyWindow() || window->firstResponder() != responderAtPost_.get())
        return;
    const std::uint64_t focused = std::uint64_t(1) << ATK_STATE_FOCUSED;
    // Clears the bit on whatever element is asked about and sets it on the posted one alone, so
    // that two never claim the focus together.
    state.states = (state.states & ~focused) | (&element == posted.get() ? focused : 0);
}

// Runs during animations, so it schedules a pass only if some tool has asked for children, and
// then a delayed one.
void AccessibilityTree::windowDidChange() {
    const auto isWatched = [](const auto& entry) {
        return AccessibleNode::of(entry.second.get()).children.has_value();
    };
    if (std::ranges::any_of(objects_, isWatched))
        publishChanges_.schedule(publishingInterval);
}

// Listeners ask about what they hear, which adds objects; hence the copy.
void AccessibilityTree::publishChanges() {
    AccessibleNode::Children living;
    AccessibleNode::Children dead;
    // Only sorts and erases; signals wait until the map is at rest, because listeners can add to
    // it. The retained copies keep erased objects alive until then.
    std::erase_if(objects_, [&](const auto& entry) {
        const bool isAlive = bool(AccessibleNode::of(entry.second.get()).element);
        (isAlive ? living : dead).push_back(retained(entry.second.get()));
        return !isAlive;
    });

    // The new focus is published last, so that it is what the user hears.
    AtkObject* focus = newFocus_ ? objectFor(*std::exchange(newFocus_, nullptr).get()) : nullptr;
    // A late word of a focus that has already moved on would mislead.
    if (focus && !AccessibleNode::of(focus).state().has(ATK_STATE_FOCUSED))
        focus = nullptr;
    const std::uint64_t focused = std::uint64_t(1) << ATK_STATE_FOCUSED;
    for (const auto& object : living) {
        publishChildren(object.get());
        if (object.get() != focus)
            publishState(object.get());
    }
    // By now the living parents have told of the removal, so tools hear that a child has left
    // before they hear that it is defunct.
    for (const auto& object : dead)
        retire(object.get());
    if (focus) {
        AccessibleNode& node = AccessibleNode::of(focus);
        // Takes the focus bit as already published, so that `publishState` stays silent about it
        // and the explicit signal below is the one that tells it. An object made just now may have
        // been born focused, and a comparison would then find nothing to tell.
        node.published.states = (node.published.states & ~focused) | (node.state().states & focused);
        publishState(focus);
        atk_object_notify_state_change(focus, ATK_STATE_FOCUSED, true);
    }
}

void AccessibilityTree::publishChildren(AtkObject* object) {
    AccessibleNode& node = AccessibleNode::of(object);
    // Children that were never asked for have no earlier list to compare.
    if (!node.children || !node.element)
        return;
    // The old list holds its references until the end, so removed children are still alive when
    // their signals go out.
    const AccessibleNode::Children before = std::exchange(*node.children, currentChildren(*node.element.lock()));
    const AccessibleNode::Children& after = *node.children;
    if (before == after)
        return;
    const auto kept = setOf(after);
    // Removals run from the back so that the remaining indexes stay right. From A, B, C to B, D a
    // listener hears: remove 2, remove 0, add 1.
    for (auto index = before.size(); index-- > 0;)
        if (!kept.contains(before[index].get()))
            g_signal_emit_by_name(object, "children-changed::remove", guint(index), before[index].get());
    const auto known = setOf(before);
    // Additions run from the front, with indexes in the new list, so each finds its predecessors
    // in place.
    for (std::size_t index = 0; index < after.size(); ++index)
        if (!known.contains(after[index].get()))
            g_signal_emit_by_name(object, "children-changed::add", guint(index), after[index].get());
}

}  // namespace NuvriUIKit
