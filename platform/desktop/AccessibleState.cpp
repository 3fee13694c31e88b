/*
 * Takes a snapshot of an element in ATK's terms: role, state bits, text or number, selection, name
 * and description. `AccessibleState::of` settles the role first, because the states, the text, the
 * number and the name all depend on it. Strings pass through `forGLib` and selection offsets
 * become code points, so the callers can hand them to ATK as they are.
 */
#include "platform/desktop/internal/AccessibleState.h"

#include "platform/desktop/internal/CodePoints.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSView.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

using Role = NSAccessibilityRole;
using Subrole = NSAccessibilitySubrole;

// ATK has no link from a spin button to its arrows: a tool can work them only as buttons in their own right.
bool isArrowOfIncrementor(const NSAccessibilityElement& element) {
    // Compared by address with the two buttons that the parent names.
    const NSAccessibilityElement* parent = element.accessibilityParent();
    return parent &&
           (parent->accessibilityIncrementButton() == &element || parent->accessibilityDecrementButton() == &element);
}

// A subrole that ATK can express wins over the role.
AtkRole atkRoleOf(const NSAccessibilityElement& element) {
    switch (element.accessibilitySubrole()) {
    // Text with links in it is a group of its text and its links; ATK has no word for that but a panel.
    case Subrole::textLink: return element.accessibilityRole() == Role::group ? ATK_ROLE_PANEL : ATK_ROLE_LINK;
    case Subrole::secureTextField: return ATK_ROLE_PASSWORD_TEXT;
    case Subrole::switch_: return ATK_ROLE_TOGGLE_BUTTON;
    // ATK roles have no match for a search field here, so its role decides, as it does without a
    // subrole.
    case Subrole::searchField:
    case Subrole::none: break;
    }
    switch (element.accessibilityRole()) {
    // Elements of unknown role are mere containers to ATK, except for the arrows of an
    // incrementor.
    case Role::unknown: return isArrowOfIncrementor(element) ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_PANEL;
    case Role::group:
    case Role::popover: return ATK_ROLE_PANEL;
    // The frame around it is GTK's.
    case Role::window: return ATK_ROLE_ROOT_PANE;
    case Role::sheet: return ATK_ROLE_DIALOG;
    case Role::button: return ATK_ROLE_PUSH_BUTTON;
    case Role::checkBox: return ATK_ROLE_CHECK_BOX;
    case Role::radioButton: return ATK_ROLE_RADIO_BUTTON;
    case Role::comboBox: return ATK_ROLE_COMBO_BOX;
    case Role::incrementor: return ATK_ROLE_SPIN_BUTTON;
    case Role::link: return ATK_ROLE_LINK;
    case Role::image: return ATK_ROLE_IMAGE;
    case Role::staticText: return ATK_ROLE_LABEL;
    case Role::textField: return ATK_ROLE_ENTRY;
    case Role::progressIndicator: return ATK_ROLE_PROGRESS_BAR;
    case Role::scrollArea: return ATK_ROLE_SCROLL_PANE;
    case Role::scrollBar: return ATK_ROLE_SCROLL_BAR;
    // Our tables have one column, which screen readers know as a list.
    case Role::table: return ATK_ROLE_LIST;
    case Role::row: return ATK_ROLE_LIST_ITEM;
    case Role::cell: return ATK_ROLE_PANEL;
    case Role::menu: return ATK_ROLE_MENU;
    case Role::menuItem: return ATK_ROLE_MENU_ITEM;
    }
    // Reached only by a value that no case names.
    return ATK_ROLE_UNKNOWN;
}

bool isOneOf(AtkRole role, std::initializer_list<AtkRole> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

// For these roles a value means on or off: it becomes the checked state, and `of` gives them no
// number.
bool isCheckable(AtkRole role) {
    return isOneOf(role, {ATK_ROLE_CHECK_BOX, ATK_ROLE_RADIO_BUTTON, ATK_ROLE_TOGGLE_BUTTON});
}

// The same two roles get the editable type in `typeFor`, so the two tests must stay in step.
bool isEntry(AtkRole role) {
    return isOneOf(role, {ATK_ROLE_ENTRY, ATK_ROLE_PASSWORD_TEXT});
}

std::uint64_t statesOf(const NSAccessibilityElement& element, AtkRole role, bool isOn) {
    // Elements need not be views. One that is not has no geometry to ask here and counts as
    // visible and showing.
    const auto* view = as<const NSView>(&element);
    const bool isEnabled = element.isAccessibilityEnabled();
    // "On" reads differently by role: checked for checkable roles and menu items, selected for a
    // push button, nothing elsewhere. A menu item can thus be checked without being checkable.
    const std::pair<AtkStateType, bool> states[] = {
        {ATK_STATE_VISIBLE, !view || !view->isHiddenOrHasHiddenAncestor()},
        {ATK_STATE_SHOWING, !view || (view->window() && !view->visibleRect().isEmpty())},
        {ATK_STATE_ENABLED, isEnabled},
        {ATK_STATE_SENSITIVE, isEnabled},
        {ATK_STATE_FOCUSABLE, element.isAccessibilityFocusable()},
        {ATK_STATE_FOCUSED, element.isAccessibilityFocused()},
        {ATK_STATE_CHECKABLE, isCheckable(role)},
        {ATK_STATE_CHECKED, isOn && (isCheckable(role) || role == ATK_ROLE_MENU_ITEM)},
        {ATK_STATE_SELECTED, isOn && role == ATK_ROLE_PUSH_BUTTON},
        {ATK_STATE_EXPANDABLE, role == ATK_ROLE_COMBO_BOX || element.isAccessibilityExpanded()},
        {ATK_STATE_EXPANDED, element.isAccessibilityExpanded()},
        {ATK_STATE_EDITABLE, isEntry(role) && isEnabled},
        {ATK_STATE_SINGLE_LINE, isEntry(role)},
    };
    std::uint64_t bits = 0;
    // Widened before the shift, because ATK's state numbers go beyond 31.
    for (const auto& [state, holds] : states)
        bits |= std::uint64_t(holds) << state;
    return bits;
}

// GLib takes only well-formed text, and ends it at the first NUL.
std::string forGLib(const std::string& text) {
    // The cut comes from `c_str()`: read as a C string, "ab\0cd" ends after "ab".
    return unicode::repaired(text.c_str());
}

}  // namespace

AccessibleState AccessibleState::of(const NSAccessibilityElement& element) {
    const NSAccessibilityValue value = element.accessibilityValue();
    AccessibleState state;
    state.role = atkRoleOf(element);
    // Any number but 0 counts as on; text or no value counts as off.
    state.states = statesOf(element, state.role, numberIn(value).value_or(0) != 0);
    // Whatever can take the focus can be pressed too, except entries, where a press has no meaning
    // of its own. The roles listed are pressable even when they cannot take the focus.
    state.isPressable =
        isCheckable(state.role) || (element.isAccessibilityFocusable() && !isEntry(state.role)) ||
        isOneOf(state.role, {ATK_ROLE_PUSH_BUTTON, ATK_ROLE_COMBO_BOX, ATK_ROLE_LINK, ATK_ROLE_MENU_ITEM});

    // Entries and labels have text even when they give no value, so that an empty one still gets
    // the text interface. A bool never becomes a number here, and neither does the double of a
    // checkable role, whose checked state tells it.
    if (const auto* text = std::get_if<std::string>(&value))
        state.text = forGLib(*text);
    else if (isEntry(state.role) || state.role == ATK_ROLE_LABEL)
        state.text = "";
    else if (std::holds_alternative<double>(value) && !isCheckable(state.role))
        state.number = numberIn(value);
    // Offsets mean something only within a text. They come in UTF-16 units and are counted in code
    // points of the text just stored.
    if (const auto selection = element.accessibilityTextSelection(); selection && state.text) {
        state.anchor = codePointOffset(*state.text, selection->anchor);
        state.caret = codePointOffset(*state.text, selection->caret);
    }

    // The label comes first, then the title, then the text. A label showing "Total" is thus named
    // "Total", while an entry that contains it stays nameless: what the user typed is its content,
    // not its name.
    state.name = forGLib(element.accessibilityLabel());
    if (state.name.empty())
        state.name = forGLib(element.accessibilityTitle());
    if (state.name.empty() && !isEntry(state.role))
        state.name = state.text.value_or("");
    state.description = forGLib(element.accessibilityHelp());
    return state;
}

// True gives 1 and false 0; text and other values give none, which is different from 0.
std::optional<double> numberIn(const NSAccessibilityValue& value) {
    if (const auto* isOn = std::get_if<bool>(&value))
        return *isOn;
    const auto* number = std::get_if<double>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

}  // namespace NuvriUIKit
