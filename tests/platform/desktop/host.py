"""What the tests know about the scene in Host.cpp."""

from harness import DesktopTest, Program, Rect

PAD, FIELD, POPUP, SUBPOPUP, SHEET, RECOLOURED_PAD = 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF
PAD_SIZE, POPUP_SIZE = (200, 100), (120, 80)


class Host(Program):
    def ask_to_end(self):
        self.process.stdin.close()


class HostTest(DesktopTest):
    program_class = Host

    # Without a compositor, an outline takes the place of a popup's shadow and covers its outermost pixels.
    outline = 1

    def start_host(self, **environment):
        """Sets `host`, and `pad` and `content` to their places on the screen."""
        self.host = self.start("desktop-host", **environment)
        if "WAYLAND_DISPLAY" not in environment:
            self.host.wait_until_active("Host")
        self.locate()

    def locate(self):
        self.pad = self.find_colour(PAD, PAD_SIZE)
        self.content = Rect(*self.pad.at(-20, -30), 400, 300)

    def open_popup(self, x, y, colour=POPUP, parent=None):
        """Opens a popup, and waits until it shows where it was placed."""
        self.host.tell(f"popup {x} {y}")
        place = Rect(*(parent or self.content).at(x, y), *POPUP_SIZE)
        self.expect_popup(colour, place)
        return place

    def expect_popup(self, colour, place):
        edge = self.outline
        self.expect_colour(colour, Rect(*place.at(edge, edge), place.width - 2 * edge, place.height - 2 * edge))
