import itertools

from harness import Rect, click, keys, main, move, xdotool
from host import FIELD, PAD, PAD_SIZE, POPUP, POPUP_SIZE, SHEET, SUBPOPUP, HostTest


class WaylandTest(HostTest):
    outline = 0

    def start_with_input(self):
        self.start_host(**self.start_weston("x11").environment)

    def test_starts_and_paints_without_an_input_seat(self):
        weston = self.start_weston("headless")
        host = self.start("desktop-host", G_DEBUG="", **weston.environment)
        # GTK asks for the keyboard of a seat that is not there, and carries on.
        host.tolerated = "gdk_seat_get_keyboard"
        pad = self.find_colour(PAD, PAD_SIZE, weston)
        host.tell("popup 20 150")
        self.expect_colour(POPUP, Rect(*pad.at(0, 120), *POPUP_SIZE), weston)
        self.assertEqual([line for line in host.lines() if line.startswith("size")], ["size 400 300"])

    def test_takes_clicks_and_keys(self):
        self.start_with_input()
        move(self.pad.centre)
        click(self.pad.at(15, 25))
        keys("shift+a")
        self.host.expect("pad entered", "pad down 15 25 *", "pad key 65535 1 [A|a]")
        click(self.find_colour(FIELD).centre)
        keys("b")
        self.host.expect("Name key * [b|b]")

    def test_resizes_within_the_constraints_of_its_content(self):
        self.start_with_input()
        move(self.content.centre)
        corner = self.content.at(403, 303)
        move(corner)
        xdotool("mousedown", 1)
        self.addCleanup(xdotool, "mouseup", 1)
        # The compositor follows the pointer only from the moment when the host has asked it to.
        steps = itertools.count()

        def drag_on():
            move((corner[0] - 60 - next(steps) % 2, corner[1] + 22))
            return "size 380 315" in self.host.lines()

        self.host.wait_for(drag_on, "the size to reach its limits")

    def test_places_shadowed_popups_against_their_parents(self):
        self.start_with_input()
        popup = self.open_popup(30, 150)
        picture = self.desktop.picture()
        self.assertLess(picture.at(popup.at(60, 82)), picture.at(popup.at(60, 120)), "the shadow darkens the parent")
        self.open_popup(160, 10, SUBPOPUP, popup)
        self.host.tell("nudge 10 5")
        self.expect_popup(POPUP, Rect(*popup.at(10, 5), *POPUP_SIZE))
        subpopup = Rect(*popup.at(170, 15), *POPUP_SIZE)
        self.expect_popup(SUBPOPUP, subpopup)
        click(subpopup.at(40, 50))
        keys("a")
        self.host.expect("subpopup down 40 50 *", "subpopup key *")

        click(self.pad.at(50, 95))
        self.host.expect("pad up 50 95 *")
        self.expect_colour(POPUP, None)

    def test_a_click_outside_the_program_or_on_its_title_bar_closes_the_popups(self):
        self.start_with_input()
        # Weston dismisses the lowest popup first, and GDK complains as it hides the one above with it.
        self.host.tolerated = "Tried to unmap the parent of a popup"
        content = self.content
        elsewhere = content.at(-80, 150) if content.x > 120 else content.at(480, 150)
        for outside in (content.at(200, -15), elsewhere):
            # A menu opens at a click, which lets the compositor grant its grab.
            click(self.pad.at(10, 10))
            popup = self.open_popup(30, 150)
            self.open_popup(160, 10, SUBPOPUP, popup)
            click(outside)
            self.expect_colour(POPUP, None)
            self.expect_colour(SUBPOPUP, None)

    def test_sheet_keeps_to_the_middle_and_opens_popups(self):
        self.start_with_input()
        self.host.tell("sheet")
        self.expect_popup(SHEET, Rect(*self.content.at(100, 100), 200, 100))
        self.host.tell("resize 380 280")
        sheet = Rect(*self.content.at(90, 90), 200, 100)
        self.expect_popup(SHEET, sheet)
        click(sheet.at(30, 40))
        self.host.expect("sheet down 30 40 *")
        self.open_popup(20, 90, parent=sheet)
        self.host.tell("end-sheet")
        self.expect_colour(SHEET, None)


main()
