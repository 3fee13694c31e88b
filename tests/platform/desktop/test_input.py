import subprocess

from harness import click, keys, main, move, type_text, wait_for, xdotool
from host import FIELD, HostTest


class InputTest(HostTest):
    def setUp(self):
        super().setUp()
        self.start_host()

    def use_layout(self, *layout):
        # The keyboard that xdotool plays takes a layout only once it has been used.
        keys("shift")
        subprocess.run(["setxkbmap", *layout], check=True)
        self.addCleanup(subprocess.run, ["setxkbmap", "us", "-variant", ""])

    def test_hovers_clicks_and_scrolls(self):
        move(self.pad.at(10, 10))
        self.host.expect("pad entered")
        click(self.pad.at(15, 25))
        self.host.expect("pad down 15 25 clicks 1", "pad up 15 25 clicks 1")
        click(self.pad.at(100, 50), times=2)
        self.host.expect("pad down 100 50 clicks 1", "pad down 100 50 clicks 2")
        for button, delta in (4, "0 48"), (5, "0 -48"), (6, "48 0"):
            click(self.pad.centre, button)
            self.host.expect(f"pad scrolled {delta}")
        self.assertNotIn("pad exited", self.host.lines())
        move((0, 0))
        self.host.expect("pad exited")

    def test_follows_a_drag_out_of_the_window(self):
        move(self.pad.centre)
        xdotool("mousedown", 1)
        move(self.pad.at(-200, -150))
        self.host.expect("pad dragged -200 -150 *")
        xdotool("mouseup", 1)
        self.host.expect("pad up -200 -150 *", "pad exited")

    def test_translates_keys(self):
        click(self.pad.centre)
        for key, seen in {
            "Return": "36 0 [|]",
            "KP_Enter": "76 0 [|]",
            "space": "49 0 [ | ]",
            "Escape": "53 0 [|]",
            "Left": "123 0 [|]",
            "alt+Up": "126 4 [|]",
            "shift+Tab": "48 1 [|]",
            "shift+a": "65535 1 [A|a]",
            "ctrl+c": "65535 2 [|c]",
        }.items():
            keys(key)
            self.host.expect(f"pad key {seen}")
        self.assertNotIn("pad key 65535 0 [|]", self.host.lines(), "a modifier alone is no key")

        xdotool("keydown", "x")
        self.addCleanup(xdotool, "keyup", "x")
        self.host.expect("pad key 65535 0 [x|x]", "pad repeat 65535 0 [x|x]")

    def test_knows_shortcuts_under_another_alphabet(self):
        self.use_layout("ru,us")
        click(self.pad.centre)
        keys("Cyrillic_es")
        self.host.expect("pad key 65535 0 [с|c]")

    def test_types_plain_text_as_keys_and_composed_text_through_the_input_method(self):
        self.use_layout("us", "-variant", "intl")
        click(self.find_colour(FIELD).centre)
        type_text("Hi")
        self.host.expect("Name key * [H|h]", "Name key * [i|i]")
        keys("dead_acute", "e")
        self.host.expect("marked 1 *", "inserted é")
        self.assertNotIn("Name key 65535 0 [e|e]", self.host.lines())

    def test_drops_a_composition_when_the_focus_leaves_the_field(self):
        self.use_layout("us", "-variant", "intl")
        field = self.find_colour(FIELD)
        click(field.centre)
        keys("dead_acute")
        self.host.expect("marked 1 *")
        click(self.pad.centre)
        click(field.centre)
        keys("e")
        self.host.expect("Name key * [e|e]")

    def test_shares_the_clipboard_with_other_programs(self):
        other = self.start("desktop-host")
        other.tell("paste")
        other.expect("clipboard (none)")
        self.host.tell("copy Grüße 😀")
        self.host.expect("did copy *")
        wait_for(lambda: other.tell("paste") or "clipboard Grüße 😀" in other.lines(), "the copied text")


main()
