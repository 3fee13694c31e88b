import os
import pathlib
import subprocess
import time

from harness import PROGRAMS, SCREEN_WIDTH, Rect, click, keys, main, move, wait_for, xdotool
from host import PAD, POPUP, POPUP_SIZE, RECOLOURED_PAD, SHEET, SUBPOPUP, HostTest


class WindowTest(HostTest):
    def move_window(self, x, y):
        before = self.pad
        xdotool("windowmove", self.host.window("Host"), x, y)
        wait_for(lambda: self.locate() or self.pad != before, "the window to move")

    def test_reports_that_there_is_no_display(self):
        environment = {**os.environ, "DISPLAY": "", "ASAN_OPTIONS": "detect_leaks=0"}
        result = subprocess.run(PROGRAMS / "desktop-host", env=environment, capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (2, "no display\n"))

    def test_opens_where_it_was_placed_repaints_and_closes(self):
        self.start_host()
        self.assertEqual(self.content.centre, (720, 500))
        self.host.tell("reopen")
        self.host.expect("did reopen")
        self.host.wait_until_active("Host")
        self.expect_colour(PAD, self.pad)
        self.host.tell("recolor")
        self.expect_colour(RECOLOURED_PAD, self.pad)
        keys("alt+F4")
        self.host.expect("Host closed", "finished")

    def test_resizes_within_the_constraints_of_its_content(self):
        self.start_host()
        for asked, given in ((500, 310), "500 310"), ((100, 200), "380 200"), ((600, 900), "600 315"):
            xdotool("windowsize", self.host.window("Host"), *asked)
            self.host.expect(f"size {given}")
        self.host.tell("resize 420 310")
        wait_for(lambda: "420x310" in xdotool("getwindowgeometry", self.host.window("Host")), "the new size")
        self.expect_colour(PAD, self.pad)

    def test_moves_with_a_drag_on_its_background(self):
        self.start_host()
        move(self.content.at(100, 250))
        xdotool("mousedown", 1)
        self.addCleanup(xdotool, "mouseup", 1)
        wait_for(lambda: xdotool("mousemove_relative", 2, 0) or self.find_colour(PAD).x > self.pad.x + 10, "the move")

    def test_draws_two_pixels_to_the_point_on_a_dense_screen(self):
        host = self.start("desktop-host", GDK_SCALE="2")
        host.wait_until_active("Host")
        pad = self.find_colour(PAD, (400, 200))
        click(pad.at(60, 40))
        host.expect("pad down 30 20 *")
        host.tell("popup 100 200")
        self.expect_colour(POPUP, Rect(*pad.at(162, 342), 236, 156))

    def test_sleeps_while_nothing_happens(self):
        self.start_host()
        click(self.pad.centre)
        status = pathlib.Path(f"/proc/{self.host.process.pid}/status")

        def stays_asleep():
            switches = lambda: [line for line in status.read_text().splitlines() if "ctxt_switches" in line]
            before = switches()
            time.sleep(1.5)
            return switches() == before

        wait_for(stays_asleep, "the host to stop waking")

    def test_key_window_follows_the_focus(self):
        self.start_host()
        self.host.tell("second")
        self.host.wait_until_active("Second")
        keys("a")
        self.host.expect("Host resigned key", "Second became key", "second key *")
        click(self.pad.centre)
        self.host.expect("Host became key")
        self.start("desktop-host")
        self.host.expect("Host resigned key")

    def test_popups_appear_where_placed_take_input_and_follow_their_parent(self):
        self.start_host()
        popup = self.open_popup(350, 200)
        self.assertNotEqual(self.desktop.picture().at(popup.at(2, 2)), POPUP, "the corner is cut away")
        click(popup.at(30, 20))
        keys("a")
        self.host.expect("popup down 30 20 *", "popup key *")
        subpopup = self.open_popup(130, -40, SUBPOPUP, popup)
        click(subpopup.at(40, 50))
        self.host.expect("subpopup down 40 50 *")

        self.move_window(100, 100)
        self.expect_popup(SUBPOPUP, Rect(*self.content.at(480, 160), *POPUP_SIZE))
        self.expect_popup(POPUP, Rect(*self.content.at(350, 200), *POPUP_SIZE))

    def test_popup_closes_on_a_click_outside(self):
        self.start_host()
        for name, spot in {"parent": self.pad.centre, "desktop": (5, 5), "title": self.content.at(200, -8)}.items():
            with self.subTest(name):
                self.open_popup(250, 200)
                click(spot)
                self.host.expect("popup closed")
                self.expect_colour(POPUP, None)

    def test_popup_closes_when_another_program_takes_the_focus(self):
        self.start_host()
        self.open_popup(250, 200)
        self.start("desktop-host")
        self.host.expect("popup closed")

    def test_popup_stays_on_the_screen(self):
        self.start_host()
        self.host.tell("popup 2000 100")
        place = Rect(SCREEN_WIDTH - 120, self.content.y + 100, *POPUP_SIZE)
        self.expect_popup(POPUP, place)
        self.open_popup(-130, 0, SUBPOPUP, place)

    def test_sheet_lies_over_its_parent_and_takes_its_input(self):
        self.start_host()
        self.host.tell("sheet")
        self.expect_popup(SHEET, Rect(*self.content.at(100, 100), 200, 100))
        self.move_window(100, 100)
        self.expect_popup(SHEET, Rect(*self.content.at(100, 100), 200, 100))
        click(self.pad.at(5, 5))
        keys("a")
        self.host.expect("sheet key *")
        self.assertFalse([line for line in self.host.lines() if line.startswith("pad down")])
        self.host.tell("end-sheet")
        self.expect_colour(SHEET, None)
        click(self.pad.at(5, 5))
        keys("b")
        self.host.expect("pad key *")


main()
