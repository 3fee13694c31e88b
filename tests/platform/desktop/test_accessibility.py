from gi.repository import GLib
from harness import click, frame_of, keys, main, type_text, wait_for, wait_until_equal
from host import HostTest


class AccessibilityTest(HostTest):
    def setUp(self):
        super().setUp()
        self.start_host()

    def listen(self, *kinds):
        """A list that gathers (kind, source's name, first detail, data) for the events of those kinds."""
        import pyatspi

        heard = []

        def hear(event):
            heard.append((str(event.type).removeprefix("object:"), event.source.name, event.detail1, event.any_data))

        for kind in (f"object:{kind}" for kind in (*kinds, "announcement")):
            pyatspi.Registry.registerEventListener(hear, kind)
            self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, kind)
        # The host sends an event only once it has learnt that someone listens.
        wait_for(lambda: self.host.tell("announce Ready") or ("announcement", "pad", 0, "Ready") in heard, "events")
        return heard

    def expect_event(self, heard, *start):
        wait_for(lambda: any(event[: len(start)] == start for event in heard), lambda: f"{start} among {heard}")

    def test_finds_elements_by_role_and_name_and_presses_them(self):
        button = self.host.find("push button", "Save")
        wait_until_equal(lambda: frame_of(button), (*self.content.at(240, 80), 120, 30))
        self.assertEqual(tuple(button.queryComponent().getExtents(1)), (240, 80, 120, 30))
        self.assertEqual(button.parent[button.getIndexInParent()], button)
        self.assertEqual(button.parent.parent, self.host.find("frame", "Host"))
        self.assertEqual(button.parent.queryComponent().getAccessibleAtPoint(250, 90, 1), button)
        self.assertEqual(button.queryAction().getName(0), "press")
        self.assertTrue(button.queryAction().doAction(0))
        self.host.expect("Save pressed")

    def test_presses_nothing_behind_a_sheet(self):
        button = self.host.find("push button", "Save")
        self.host.tell("sheet")
        sheet = self.host.find("panel", "sheet")
        button.queryAction().doAction(0)
        sheet.queryAction().doAction(0)
        self.host.expect("sheet pressed")
        self.assertNotIn("Save pressed", self.host.lines())

    def test_tells_of_changes(self):
        import pyatspi

        box = self.host.find("check box", "Agree")
        heard = self.listen("state-changed:checked", "property-change:accessible-name", "children-changed")
        self.assertFalse(box.getState().contains(pyatspi.STATE_CHECKED))
        box.queryAction().doAction(0)
        self.expect_event(heard, "state-changed:checked", "Agree", 1)
        self.assertTrue(box.getState().contains(pyatspi.STATE_CHECKED))

        self.host.tell("rename Canvas")
        self.expect_event(heard, "property-change:accessible-name", "Canvas")
        self.host.tell("remove-box")
        self.expect_event(heard, "children-changed:remove", "Host", 3)
        self.host.wait_until_gone("check box")

    def test_reads_edited_text_by_code_points(self):
        import pyatspi

        field = self.host.find("entry", "Name")
        heard = self.listen("state-changed:focused", "text-changed", "text-caret-moved")
        self.host.tell("set-text 😀 é")
        self.expect_event(heard, "text-changed:insert", "Name", 0, "😀 é")
        click(field)
        self.expect_event(heard, "state-changed:focused", "Name", 1)
        type_text("t")
        self.expect_event(heard, "text-changed:insert", "Name", 3, "t")
        self.expect_event(heard, "text-caret-moved", "Name", 4)

        text = field.queryText()
        self.assertEqual((text.getText(0, -1), text.characterCount, text.caretOffset), ("😀 ét", 4, 4))
        self.assertEqual(tuple(text.getStringAtOffset(3, pyatspi.TEXT_GRANULARITY_WORD)), ("ét", 2, 4))
        self.assertEqual(tuple(text.getSelection(0)), (0, 4))
        keys("BackSpace")
        self.expect_event(heard, "text-changed:delete", "Name", 3, "t")
        self.host.tell("set-text 😀 è")
        self.expect_event(heard, "text-changed:insert", "Name", 2, "è")

    def test_tells_a_moving_value_a_few_times_a_second_and_nothing_out_of_sight(self):
        heard = self.listen("property-change:accessible-value")
        self.host.tell("animate")
        bar = self.host.find("progress bar", "Bar")
        self.host.find("progress bar", "Hidden bar")
        wait_for(lambda: bar.queryValue().currentValue == 1, "the bar to fill")
        told = [event for event in heard if event[1] == "Bar"]
        self.assertTrue(told)
        self.assertLessEqual(len(told), 6, told)
        self.assertNotIn("Hidden bar", [event[1] for event in heard])

    def test_lists_a_popup_while_it_is_open(self):
        place = self.open_popup(250, 200)
        self.assertEqual(frame_of(self.host.find("panel", "popup")), place)
        self.assertEqual(len(self.host.elements("panel", "popup")), 1)
        click(self.pad.centre)
        self.host.wait_until_gone("panel", "popup")

    def test_knows_whether_a_screen_reader_runs(self):
        self.host.tell("screen-reader")
        self.host.expect("screen reader 0")
        arguments = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True)))
        self.desktop.call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", arguments)
        wait_for(lambda: self.host.tell("screen-reader") or "screen reader 1" in self.host.lines(), "the change")


main()
