import subprocess

from harness import DesktopTest, click, drag, frame_of, keys, main, type_text, wait_until_equal


def text_of(entry):
    return entry.queryText().getText(0, -1)


class FieldsTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.gallery = self.start("gallery", "--page", "fields")
        self.gallery.wait_until_active("Fields")
        self.name = self.gallery.find("entry", "Name")
        self.email = self.gallery.find("entry", "Email")

    def expect_text(self, entry, text):
        wait_until_equal(lambda: text_of(entry), text)

    def expect_selection(self, entry, start, end):
        wait_until_equal(lambda: tuple(entry.queryText().getSelection(0)), (start, end))

    def test_types_selects_and_pastes(self):
        click(self.name)
        type_text("Ada Lovelace")
        self.expect_text(self.name, "Ada Lovelace")
        line = frame_of(self.name)
        drag(line.at(line.width - 5, 8), line.at(-20, 8))
        self.expect_selection(self.name, 0, 12)
        click(line.at(10, 8), times=2)
        self.expect_selection(self.name, 0, 3)

        keys("ctrl+c", "Tab", "ctrl+v")
        type_text("@example.org")
        self.expect_text(self.email, "Ada@example.org")
        keys("shift+Tab", "ctrl+shift+Left", "ctrl+x", "Home", "ctrl+v", "space", "End", "BackSpace")
        self.expect_text(self.name, "Lovelace Ada")

        keys("Return")
        self.gallery.find("label", "Something is still missing.")
        keys("Tab", "Tab")
        type_text("difference")
        keys("Return")
        self.gallery.find("label", "Welcome, Lovelace Ada.")

    def test_password_reaches_neither_clipboard_nor_screen_reader_until_it_is_shown(self):
        password = self.gallery.find("password text", "Password")
        click(self.email)
        type_text("plain")
        keys("ctrl+a", "ctrl+x", "Tab")
        type_text("secret")
        self.expect_text(password, "••••••")
        keys("ctrl+a", "ctrl+c", "shift+Tab", "ctrl+v")
        self.expect_text(self.email, "plain")

        keys("Tab")
        line = frame_of(password)
        click(line.at(line.width + 16, line.height // 2))
        type_text("s")
        self.expect_text(self.gallery.find("entry", "Password"), "secrets")

    def test_composes_in_the_middle_of_the_text(self):
        click(self.name)
        type_text("Rene")
        subprocess.run(["setxkbmap", "us", "-variant", "intl"], check=True)
        self.addCleanup(subprocess.run, ["setxkbmap", "us", "-variant", ""])
        keys("Left", "dead_acute", "e")
        self.expect_text(self.name, "Renée")

    def test_search_submits_at_a_pause(self):
        click(self.gallery.find("entry", "Find a tree"))
        type_text("rch")
        self.gallery.find("label", "Birch, Larch")


main()
