/*
 * Translates GDK key events into NSEvents without keeping any state. translateKey() takes the key
 * code from a table of named keys, the typed text from the key value, and the text for shortcuts
 * from a lookup that can fall back on another layout of the same key.
 */
#include "platform/desktop/internal/KeyTranslation.h"

#include "platform/core/internal/GLibPointers.h"

#include <span>

namespace NuvriUIKit {
namespace {

using Modifier = NSEvent::Modifier;

// Two key values that share one code, such as an arrow and its keypad version. A key without such
// a twin repeats its own value.
struct NamedKey {
    std::uint16_t code;
    guint keyval;
    guint twin;
};

constexpr NamedKey namedKeys[] = {
    {KeyCode::return_, GDK_KEY_Return, GDK_KEY_ISO_Enter},
    {KeyCode::keypadEnter, GDK_KEY_KP_Enter, GDK_KEY_KP_Enter},
    {KeyCode::tab, GDK_KEY_Tab, GDK_KEY_ISO_Left_Tab},
    {KeyCode::space, GDK_KEY_space, GDK_KEY_KP_Space},
    {KeyCode::backspace, GDK_KEY_BackSpace, GDK_KEY_BackSpace},
    {KeyCode::escape, GDK_KEY_Escape, GDK_KEY_Escape},
    {KeyCode::insert, GDK_KEY_Insert, GDK_KEY_KP_Insert},
    {KeyCode::forwardDelete, GDK_KEY_Delete, GDK_KEY_KP_Delete},
    {KeyCode::home, GDK_KEY_Home, GDK_KEY_KP_Home},
    {KeyCode::end, GDK_KEY_End, GDK_KEY_KP_End},
    {KeyCode::pageUp, GDK_KEY_Page_Up, GDK_KEY_KP_Page_Up},
    {KeyCode::pageDown, GDK_KEY_Page_Down, GDK_KEY_KP_Page_Down},
    {KeyCode::leftArrow, GDK_KEY_Left, GDK_KEY_KP_Left},
    {KeyCode::rightArrow, GDK_KEY_Right, GDK_KEY_KP_Right},
    {KeyCode::downArrow, GDK_KEY_Down, GDK_KEY_KP_Down},
    {KeyCode::upArrow, GDK_KEY_Up, GDK_KEY_KP_Up},
};

constexpr std::pair<unsigned, Modifier> modifiers[] = {
    {GDK_SHIFT_MASK, Modifier::shift},
    {GDK_CONTROL_MASK, Modifier::control},
    {GDK_MOD1_MASK, Modifier::option},
    {GDK_SUPER_MASK | GDK_MOD4_MASK, Modifier::command},
};

std::uint16_t keyCodeOf(guint keyval) {
    for (const NamedKey& key : namedKeys)
        if (keyval == key.keyval || keyval == key.twin)
            return key.code;
    return KeyCode::other;
}

std::string textOf(guint keyval) {
    // Keys that type nothing, such as the arrows, give 0, which counts as a control character and
    // yields an empty string.
    const gunichar character = gdk_keyval_to_unicode(keyval);
    if (g_unichar_iscntrl(character))
        return {};
    // g_unichar_to_utf8 writes up to 6 bytes and no terminator, hence the explicit length.
    char bytes[6];
    return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes))};
}

// Under a Cyrillic or Greek layout, Control-C is the key that bears a C in the user's Latin one.
guint shortcutKeyvalOf(const GdkEventKey& event) {
    const guint own = gdk_keyval_to_lower(event.keyval);
    // Latin letters, and keys without a character, stay as they are.
    if (gdk_keyval_to_unicode(own) < 0x250)
        return own;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    guint* keyvals = nullptr;
    int count = 0;
    // Lists what the key gives in every layout and level. For the Cyrillic letter U+0441 on the
    // key that bears a Latin C, the loop finds and returns c. If the lookup fails, count stays 0
    // and the key's own value is used.
    gdk_keymap_get_entries_for_keycode(keymap, event.hardware_keycode, nullptr, &keyvals, &count);
    const CPointer<guint, g_free> owner(keyvals);
    for (const guint keyval : std::span(keyvals, count))
        if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
            return keyval;
    return own;
}

}  // namespace

NSEvent::ModifierFlags modifierFlagsOf(unsigned state) {
    NSEvent::ModifierFlags flags;
    for (const auto& [mask, modifier] : modifiers)
        if (state & mask)
            flags.insert(modifier);
    return flags;
}

// GDK's own flag cannot be relied on under Wayland.
bool isModifierKey(const GdkEventKey& event) {
    // The ranges also take in the locks and the shifts to further levels, such as Caps Lock and
    // AltGr.
    return event.is_modifier || (event.keyval >= GDK_KEY_Shift_L && event.keyval <= GDK_KEY_Hyper_R) ||
           (event.keyval >= GDK_KEY_ISO_Lock && event.keyval <= GDK_KEY_ISO_Level5_Lock);
}

NSEvent translateKey(const GdkEventKey& event) {
    const NSEvent::ModifierFlags flags = modifierFlagsOf(event.state);
    // A shortcut types nothing, so Control-C has no characters but still has "c" in
    // charactersIgnoringModifiers. Shift-A has "A" and "a".
    const bool isShortcut = flags.intersects({Modifier::control, Modifier::command});
    return {.type = event.type == GDK_KEY_PRESS ? NSEvent::Type::keyDown : NSEvent::Type::keyUp,
            .modifierFlags = flags,
            .keyCode = keyCodeOf(event.keyval),
            .characters = isShortcut ? std::string() : textOf(event.keyval),
            .charactersIgnoringModifiers = textOf(shortcutKeyvalOf(event))};
}

}  // namespace NuvriUIKit
