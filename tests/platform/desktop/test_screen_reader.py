"""The gallery as a screen reader hears it: what it is told, when, and how often."""

import time

from harness import DesktopTest, Rect, click, frame_of, keys, main, type_text, wait_for
from gi.repository import GLib


def pass_time(seconds):
    """Lets events come in for that long; for counting them, not for waiting on something."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.02)


class ScreenReaderTest(DesktopTest):
    def open(self, page):
        self.gallery = self.start("gallery", "--page", page)
        self.gallery.wait_until_active(page.capitalize())
        self.gallery.find("radio button", page.capitalize())

    def listen(self, *kinds):
        """A list that gathers (kind, role, name, first detail) for the events of those kinds."""
        import pyatspi

        heard = []

        def hear(event):
            try:
                source = event.source
                heard.append((str(event.type), source.getRoleName(), source.name, event.detail1, source))
            except GLib.Error:
                heard.append((str(event.type), "gone", "", event.detail1, None))

        for kind in kinds:
            pyatspi.Registry.registerEventListener(hear, kind)
            self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, kind)
        return heard

    def focused(self):
        import pyatspi

        return [(each.getRoleName(), each.name) for each in self.gallery.elements()
                if each.getState().contains(pyatspi.STATE_FOCUSED)]

    def rowan(self):
        self.open("fields")
        return next(entry for entry in self.gallery.elements("entry") if entry.queryText().getText(0, -1) == "Rowan")

    def test_gives_the_place_of_each_character_and_the_character_at_a_place(self):
        import pyatspi

        entry = self.rowan()
        label = next(each for each in self.gallery.elements("label")
                     if each.queryText().characterCount > 3 and each.getState().contains(pyatspi.STATE_SHOWING))
        for element in entry, label:
            with self.subTest(element.name):
                text, box = element.queryText(), frame_of(element)
                places = [Rect(*text.getCharacterExtents(offset, 0)) for offset in range(3)]
                for place in places:
                    self.assertGreater(place.width, 0)
                    self.assertTrue(box.x <= place.x and place.x + place.width <= box.x + box.width, (place, box))
                    self.assertTrue(box.y <= place.y and place.y + place.height <= box.y + box.height, (place, box))
                for place, following in zip(places, places[1:]):
                    self.assertAlmostEqual(place.x + place.width, following.x, delta=1)
                # Window coordinates count from the same corner for the element and for its text.
                window = Rect(*element.queryComponent().getExtents(1))
                in_window = Rect(*text.getCharacterExtents(1, 1))
                self.assertEqual(in_window[:2], (places[1].x - box.x + window.x, places[1].y - box.y + window.y))

                whole = Rect(*text.getRangeExtents(0, text.characterCount, 0))
                self.assertEqual(whole[:2], places[0][:2])
                self.assertGreaterEqual(whole.width, sum(place.width for place in places))
                self.assertEqual(text.getOffsetAtPoint(*places[2].centre, 0), 2)
                self.assertEqual(text.getOffsetAtPoint(*in_window.centre, 1), 1)
                self.assertEqual(text.getOffsetAtPoint(box.x + box.width + 5, box.y, 0), -1)
                self.assertEqual(list(text.getAttributeRun(0, False))[1:], [0, text.characterCount])

    def test_moves_the_caret_selects_edits_and_focuses_as_the_user_would(self):
        import pyatspi

        entry = self.rowan()
        text = entry.queryText()
        self.assertTrue(text.setCaretOffset(2))
        wait_for(lambda: entry.getState().contains(pyatspi.STATE_FOCUSED), "the entry to take the focus")
        self.assertEqual(text.caretOffset, 2)
        self.assertTrue(text.setSelection(0, 1, 3))
        self.assertEqual(tuple(text.getSelection(0)), (1, 3))
        type_text("x")
        wait_for(lambda: text.getText(0, -1) == "Rxan", lambda: f"Rxan, not {text.getText(0, -1)}")
        edit = entry.queryEditableText()
        self.assertTrue(edit.insertText(4, "é", 2))
        self.assertTrue(edit.deleteText(0, 1))
        wait_for(lambda: text.getText(0, -1) == "xané", lambda: f"xané, not {text.getText(0, -1)}")
        self.assertTrue(edit.setTextContents("Rowan"))
        wait_for(lambda: text.getText(0, -1) == "Rowan", lambda: f"Rowan, not {text.getText(0, -1)}")
        self.assertTrue(text.addSelection(0, 2))
        self.assertEqual(tuple(text.getSelection(0)), (0, 2))
        self.assertTrue(text.removeSelection(0))
        self.assertEqual(text.getNSelections(), 0)
        self.assertFalse(text.setSelection(1, 0, 1))

        name = self.gallery.find("entry", "Name")
        self.assertTrue(name.queryComponent().grabFocus())
        wait_for(lambda: self.focused() == [("entry", "Name")], lambda: f"Name alone to be focused, not {self.focused()}")
        label = self.gallery.elements("label")[0]
        self.assertFalse(label.queryComponent().grabFocus())
        self.assertFalse(label.queryText().setCaretOffset(1))
        self.assertRaises(NotImplementedError, label.queryEditableText)

    def test_shift_tab_from_the_header_retraces_tab_from_the_last_day(self):
        self.open("pickers")
        heard = self.listen("object:state-changed:focused")

        def step(key):
            start = len(heard)
            keys(key)
            return wait_for(lambda: [event[1:3] for event in heard[start:] if event[3]], key)[-1]

        self.assertTrue(self.gallery.find("check box", "Dark").queryComponent().grabFocus())
        wait_for(lambda: self.focused() == [("check box", "Dark")], "the header to take the focus")
        last_day = step("shift+Tab")
        self.assertEqual(last_day[0], "push button")
        self.assertEqual(step("Tab"), ("check box", "Dark"))
        self.assertEqual(step("shift+Tab"), last_day)
        self.assertEqual(self.focused(), [last_day])

    def test_tells_each_change_of_a_status_line_once_also_out_of_sight(self):
        self.open("text")
        status = self.gallery.find("label", "No link has been clicked yet.")
        heard = self.listen("object:property-change:accessible-name", "object:text-changed")
        for link in ("terms of use", "privacy notice", "terms of use"):
            self.gallery.find("link", link).queryAction().doAction(0)
            pass_time(0.5)
        names = [event[2] for event in heard if event[0] == "object:property-change:accessible-name"]
        self.assertEqual(names, ["Clicked: link.terms", "Clicked: link.privacy", "Clicked: link.terms"])
        inserted = [event for event in heard if event[0] == "object:text-changed:insert"]
        self.assertEqual(len(inserted), 3)
        self.assertEqual(status.queryText().getText(0, -1), "Clicked: link.terms")

    def test_shows_text_with_links_as_a_group_of_its_text_and_its_links(self):
        self.open("text")
        group = self.gallery.find("link", "terms of use").parent
        self.assertEqual(group.getRoleName(), "panel")
        self.assertEqual([child.getRoleName() for child in group], ["label", "link", "link"])
        self.assertEqual([child.name for child in group][1:], ["terms of use", "privacy notice"])
        self.assertTrue(group[0].name.startswith("By going on you accept"))
        self.assertEqual(self.gallery.elements("link", ""), [])

    def test_a_sheet_takes_the_focus_from_its_window_and_has_a_name(self):
        self.open("sheets")
        ask = self.gallery.find("push button", "Ask")
        heard = self.listen("object:state-changed:focused", "object:state-changed:iconified")
        click(ask)
        sheet = self.gallery.find("dialog")
        self.gallery.find("push button", "Keep")
        wait_for(lambda: ("push button", "Keep") in self.focused(), "Keep to be focused")
        self.assertEqual(self.focused(), [("push button", "Keep")])
        self.assertTrue(sheet.name.startswith("Sheets"), sheet.name)
        focus = [event[1:4] for event in heard if event[0] == "object:state-changed:focused"]
        self.assertEqual(focus[-1], ("push button", "Keep", 1))
        keys("Escape")
        self.gallery.wait_until_gone("dialog")
        pass_time(0.5)
        self.assertLessEqual(len(self.focused()), 1)

    def test_a_menu_takes_the_focus_while_it_is_open_and_says_nothing_of_it_once_closed(self):
        self.open("menus")
        dropdown = self.gallery.find("combo box", "Urgent")
        heard = self.listen("object:state-changed:focused", "object:state-changed:iconified", "window:create")
        click(dropdown)
        self.gallery.find("menu item", "Soon")
        keys("Down")
        wait_for(lambda: [role for role, _ in self.focused()] == ["menu item"], lambda: f"a row alone to be focused, not {self.focused()}")
        windows = [event[2] for event in heard if event[0] == "window:create"]
        self.assertEqual(len(windows), 1)
        self.assertTrue(windows[0].startswith("Menus"), windows)

        keys("Return")
        self.gallery.wait_until_gone("menu item", "Soon")
        closed = len(heard)
        pass_time(0.5)
        late = [event[1:3] for event in heard[closed:] if event[0] == "object:state-changed:focused" and event[3]]
        self.assertNotIn("menu item", [role for role, _ in late])
        self.assertLessEqual(len(self.focused()), 1)
        self.assertNotIn("object:state-changed:iconified", [event[0] for event in heard])

    def test_lists_the_rows_and_cells_of_a_table_scrolled_out_of_sight(self):
        self.open("menus")
        table = self.gallery.find("list")
        rows = list(table)
        self.assertGreater(len(rows), 2)
        self.assertEqual({row.getRoleName() for row in rows}, {"list item"})
        first = rows[0]
        cell = first[0]
        self.assertEqual((cell.getRoleName(), cell.parent), ("panel", first))
        self.assertIn("Invoice 1001", [child.name for child in cell])
        row, place = frame_of(first), frame_of(cell)
        self.assertEqual((place.y, place.height), (row.y, row.height))
        self.assertEqual(frame_of(rows[1]).y, row.y + row.height)


main()
