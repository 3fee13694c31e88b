import pathlib
import tempfile

from gi.repository import GLib
from harness import keys, main, type_text, wait_for, wait_until_equal
from host import HostTest

PORTAL_PATH, SETTINGS = "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings"


class ServicesTest(HostTest):
    def setUp(self):
        super().setUp()
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def install_file_manager(self):
        """Makes a script the program for folders; gives a function that reads what it was asked to open."""
        script, log = self.folder / "manager", self.folder / "opened"
        log.touch()
        script.write_text(f'#!/bin/sh\necho "$1" >> {log}\n')
        script.chmod(0o755)
        applications = self.folder / "applications"
        applications.mkdir()
        (applications / "manager.desktop").write_text(f"[Desktop Entry]\nType=Application\nName=M\nExec={script} %f\n")
        (applications / "mimeapps.list").write_text("[Default Applications]\ninode/directory=manager.desktop\n")
        return lambda: log.read_text().splitlines()

    def test_follows_the_dark_preference_of_the_portal(self):
        self.serve(
            "org.freedesktop.portal.Desktop",
            PORTAL_PATH,
            f"""<interface name="{SETTINGS}"><method name="Read">
            <arg type="s"/><arg type="s"/><arg type="v" direction="out"/></method></interface>""",
            lambda *_: GLib.Variant("(v)", (GLib.Variant("v", GLib.Variant("u", 1)),)),
        )
        host = self.start("desktop-host")
        host.expect("dark")
        change = GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme", GLib.Variant("u", 0)))
        wait_for(
            lambda: self.desktop.bus.emit_signal(None, PORTAL_PATH, SETTINGS, "SettingChanged", change)
            and "light" in host.lines(),
            host.transcript,
        )

    def test_follows_the_theme_without_a_portal(self):
        self.start("desktop-host").expect("light")
        self.start("desktop-host", GTK_THEME="Adwaita:dark").expect("dark")

    def test_reveals_a_file_through_the_file_manager(self):
        calls = []
        self.serve(
            "org.freedesktop.FileManager1",
            "/org/freedesktop/FileManager1",
            """<interface name="org.freedesktop.FileManager1">
            <method name="ShowItems"><arg type="as"/><arg type="s"/></method></interface>""",
            lambda _, arguments: calls.append(arguments[0]),
        )
        self.start("desktop-host").tell("reveal /tmp/a b#c.sh")
        wait_until_equal(lambda: calls, [["file:///tmp/a%20b%23c.sh"]])

    def test_opens_folders_and_never_runs_what_it_reveals(self):
        opened = self.install_file_manager()
        awkward = self.folder / "a b; $(touch ran)"
        awkward.mkdir()
        host = self.start("desktop-host", XDG_DATA_HOME=str(self.folder))
        host.tell(f"open {awkward}")
        host.expect("opened 1")
        wait_until_equal(opened, [str(awkward)])
        host.tell(f"reveal {self.folder}/manager")
        wait_until_equal(opened, [str(awkward), str(self.folder)])
        host.tell(f"open {self.folder}/missing")
        host.expect("opened 0")

    def test_chooses_a_file_or_none(self):
        file = self.folder / "letter.txt"
        file.touch()
        # GTK's chooser leaks the error of a listing that it cancels.
        self.start_host(ASAN_OPTIONS="detect_leaks=0")
        self.host.tell(f"choose {self.folder}")
        self.host.wait_until_active("Choose")
        keys("Escape")
        self.host.expect("chose nothing")

        self.host.wait_until_active("Host")
        self.host.tell(f"choose {self.folder}")
        self.host.wait_until_active("Choose")
        self.host.find("table cell", "letter.txt")
        type_text(str(file))
        wait_for(lambda: keys("Return") or f"chose {file}" in self.host.lines(), self.host.transcript)


main()
