"""Runs programs on a private desktop and plays their user.

A script named test_*.py in this folder is a test of its own. It derives from DesktopTest and ends with main():

    class HelloTest(DesktopTest):
        def test_greets(self):
            hello = self.start("hello")
            click(hello.find("push button", "Greet"))
            hello.find("label", "Hello!")

Everything that looks for something waits until it is there, and fails after a generous while. To run one by hand:

    NUVRI_BIN=build/release/bin /usr/bin/python3 tests/platform/desktop/test_input.py [-k NAME]
"""

import atexit
import os
import pathlib
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from collections import namedtuple

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib

HERE = pathlib.Path(__file__).resolve().parent
PROGRAMS = pathlib.Path(os.environ["NUVRI_BIN"]).resolve()
PATIENCE = float(os.environ.get("NUVRI_PATIENCE", 90))
SCREEN_WIDTH, SCREEN_HEIGHT = 1440, 1000
SANITIZER_SETTINGS = {
    "LSAN_OPTIONS": f"suppressions={HERE / '../../support/leaks.supp'}:print_suppressions=0",
    "G_SLICE": "always-malloc",
}

# No service is started on demand, so the machine's own portals and file managers stay out of it.
BUS_CONFIGURATION = """<busconfig><type>session</type><listen>unix:dir={}</listen><policy context="default">
<allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>"""


class Rect(namedtuple("Rect", "x y width height")):
    def at(self, x, y):
        return self.x + x, self.y + y

    @property
    def centre(self):
        return self.at(self.width // 2, self.height // 2)


def wait_for(condition, what):
    """The first true answer of `condition`. `what` is a text, or a function that gives one, for the failure."""
    deadline = time.monotonic() + PATIENCE
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what() if callable(what) else what}")
        time.sleep(0.02)


def wait_until_equal(read, expected):
    wait_for(lambda: read() == expected, lambda: f"{read()!r} to become {expected!r}")


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True).stdout.strip()


def frame_of(element):
    """Where an accessible element is on the screen."""
    return Rect(*element.queryComponent().getExtents(0))


def move(spot):
    """A spot is a point of the screen, or an accessible element."""
    xdotool("mousemove", *(spot if isinstance(spot, tuple) else frame_of(spot).centre))


def wait_for_window_manager():
    """It holds each click back until it has seen it, and later keys would overtake. It does its jobs in order."""
    workspaces = str(int(xdotool("get_num_desktops")) % 2 + 1)
    xdotool("set_num_desktops", workspaces)
    wait_until_equal(lambda: xdotool("get_num_desktops"), workspaces)


def click(spot, button=1, times=1):
    move(spot)
    xdotool("click", "--repeat", times, "--delay", 1, button)
    wait_for_window_manager()


def drag(start, end):
    move(start)
    xdotool("mousedown", 1)
    move(end)
    xdotool("mouseup", 1)
    wait_for_window_manager()


def keys(*names):
    xdotool("key", *names)


def type_text(text):
    xdotool("type", "--", text)


class Picture:
    """Pixels as 0xRRGGBB."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, point):
        start = 3 * (point[1] * self.width + point[0])
        return int.from_bytes(self.rgb[start : start + 3], "big")

    def box_of(self, colour):
        """The rectangle around every run of that colour; None without one."""
        run, stride = colour.to_bytes(3, "big") * 4, 3 * self.width
        pattern = re.compile(b"(?:...)*?((?:%s){4,})" % re.escape(run[:3]), re.DOTALL)
        rows = ((y, self.rgb[y * stride : (y + 1) * stride]) for y in range(self.height))
        spans = [(y, match.span(1)) for y, row in rows if run in row and (match := pattern.match(row))]
        if not spans:
            return None
        left, right = min(start for _, (start, _) in spans) // 3, max(end for _, (_, end) in spans) // 3
        return Rect(left, spans[0][0], right - left, spans[-1][0] - spans[0][0] + 1)

    def save(self, path):
        pixels = GLib.Bytes.new(self.rgb)
        image = GdkPixbuf.Pixbuf.new_from_bytes(pixels, 0, False, 8, self.width, self.height, 3 * self.width)
        image.savev(str(path), "png", [], [])


def rgb_from(data, offsets):
    rgb = bytearray(len(data) // 4 * 3)
    for channel, offset in enumerate(offsets):
        rgb[channel::3] = data[offset::4]
    return bytes(rgb)


class Desktop:
    """An X server with a window manager, a session bus and an accessibility bus, which end with this process."""

    def __init__(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="nuvri-"))
        self.services = []
        atexit.register(self.stop)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        self.isolate()

        screen = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"
        number = self.ask("Xvfb", "-displayfd", 1, "-screen", 0, screen, "-noreset", "-fbdir", self.folder)
        os.environ["DISPLAY"] = f":{number}"
        configuration = self.folder / "bus.conf"
        configuration.write_text(BUS_CONFIGURATION.format(self.folder))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.ask(
            "dbus-daemon", f"--config-file={configuration}", "--nofork", "--print-address"
        )
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.bus.set_exit_on_close(False)

        self.launch("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        self.launch("openbox", "--config-file", HERE / "openbox.xml", "--startup", f"touch {self.folder}/managed")
        wait_for((self.folder / "managed").exists, "the window manager")
        wait_for(lambda: self.has_service("org.a11y.Bus"), "the accessibility bus")

    def isolate(self):
        foreign = ("GDK_", "GTK_", "XDG_", "LC_", "LANGUAGE", "WAYLAND_", "AT_SPI_", "NO_AT_BRIDGE", "XMODIFIERS")
        for name in [name for name in os.environ if name.startswith(foreign)]:
            del os.environ[name]
        os.environ.update(HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder), LANG="C.UTF-8")
        os.environ.update(GSETTINGS_BACKEND="memory", GIO_USE_VFS="local")

    def launch(self, *command, stdout=subprocess.DEVNULL):
        command = [str(word) for word in command]
        service = subprocess.Popen(command, stdout=stdout, stderr=subprocess.DEVNULL, start_new_session=True)
        self.services.append(service)
        return service

    def ask(self, *command):
        """Starts a service, and gives the line that it prints when it is ready."""
        with self.launch(*command, stdout=subprocess.PIPE).stdout as output:
            answer = output.readline().decode().strip()
        assert answer, f"{command[0]} did not start"
        return answer

    def end(self, service):
        self.services.remove(service)
        if service.poll() is None:
            os.killpg(service.pid, signal.SIGTERM)
        try:
            service.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(service.pid, signal.SIGKILL)

    def stop(self):
        for service in self.services[::-1]:
            self.end(service)
        shutil.rmtree(self.folder, ignore_errors=True)

    def call(self, name, path, interface, method, arguments):
        return self.bus.call_sync(name, path, interface, method, arguments, None, 0, -1).unpack()

    def call_bus(self, method, arguments):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments)

    def has_service(self, name):
        return self.call_bus("NameHasOwner", GLib.Variant("(s)", (name,)))[0]

    def picture(self):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header_size, colours = struct.unpack_from(">I72xI", dump)
        return Picture(SCREEN_WIDTH, SCREEN_HEIGHT, rgb_from(dump[header_size + 12 * colours :], (2, 1, 0)))


class Weston:
    """A Wayland compositor: headless, or in a window of the X server, which gives it a pointer and a keyboard."""

    def __init__(self, desktop, backend):
        self.desktop = desktop
        self.socket = f"wayland-{backend}"
        self.environment = {"GDK_BACKEND": "wayland", "WAYLAND_DISPLAY": self.socket}
        configuration = desktop.folder / "weston.ini"
        configuration.write_text("[shell]\nstartup-animation=none\nclose-animation=none\nbackground-color=0xff808080\n")
        self.process = desktop.launch(
            *f"weston --backend={backend}-backend.so --socket={self.socket} --config={configuration}".split(),
            *"--use-pixman --debug --idle-time=0 --width=1200 --height=900".split(),
        )
        wait_for((desktop.folder / self.socket).exists, "weston")

    def stop(self):
        self.desktop.end(self.process)

    def picture(self):
        with tempfile.TemporaryDirectory() as folder:
            environment = {**os.environ, **self.environment}
            subprocess.run("weston-screenshooter", cwd=folder, env=environment, check=True, timeout=PATIENCE)
            image = GdkPixbuf.Pixbuf.new_from_file(str(next(pathlib.Path(folder).iterdir()))).add_alpha(False, 0, 0, 0)
        return Picture(image.get_width(), image.get_height(), rgb_from(image.get_pixels(), (0, 1, 2)))


class Program:
    """A running program of the build, with what it prints and what assistive tools see of it."""

    def __init__(self, name, arguments, environment):
        self.name = name
        self.output, self.errors = tempfile.NamedTemporaryFile(), tempfile.NamedTemporaryFile()
        self.lines_read = 0
        self.tolerated = None
        self.process = subprocess.Popen(
            [PROGRAMS / name, *map(str, arguments)],
            stdin=subprocess.PIPE,
            stdout=self.output,
            stderr=self.errors,
            env={**os.environ, **SANITIZER_SETTINGS, "G_DEBUG": "fatal-criticals", **environment},
        )

    def lines(self):
        return pathlib.Path(self.output.name).read_text().split("\n")[:-1]

    def complaints(self):
        """The lines of standard error, but for those that hold the `tolerated` text."""
        lines = pathlib.Path(self.errors.name).read_text().splitlines()
        return [line for line in lines if line and not (self.tolerated and self.tolerated in line)]

    def transcript(self):
        return "\n".join([f"{self.name} printed:", *self.lines()[-30:], *self.complaints()])

    def wait_for(self, condition, what):
        def attempt():
            has_ended = self.process.poll() is not None
            answer = condition()
            assert answer or not has_ended, f"ended before {what}; {self.transcript()}"
            return answer

        return wait_for(attempt, lambda: f"{what}; {self.transcript()}")

    def expect(self, *patterns):
        """Waits for lines that match the shell patterns, in that order, after the line that was last expected."""
        for pattern in patterns:
            expression = re.compile(re.escape(pattern).replace(r"\*", ".*"))

            def find():
                unread = list(enumerate(self.lines(), 1))[self.lines_read :]
                return next((number for number, line in unread if expression.fullmatch(line)), None)

            self.lines_read = self.wait_for(find, f"the line {pattern!r}")

    def tell(self, line):
        self.process.stdin.write(f"{line}\n".encode())
        self.process.stdin.flush()

    def windows(self, title="", only_managed=False):
        """The X server's numbers of the visible windows whose titles start with `title`."""
        search = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid)]
        search += ["--desktop", "0"] * only_managed + ["--name", f"^{title}"]
        return subprocess.run(search, capture_output=True, text=True).stdout.split()

    def window(self, title=""):
        return self.wait_for(lambda: self.windows(title), f"the window {title!r}")[0]

    def wait_until_active(self, title=""):
        def is_active():
            focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
            return focus in self.windows(title)

        self.wait_for(is_active, f"the window {title!r} to get the focus")

    def elements(self, role=None, name=None):
        """The accessible elements of that role ("push button", "entry") and name, as they are now."""
        import pyatspi

        def walk(element):
            if role in (None, element.getRoleName()) and name in (None, element.name):
                yield element
            for child in filter(lambda child: child is not None, element):
                yield from walk(child)

        pyatspi.setTimeout(int(PATIENCE * 1000), int(PATIENCE * 1000))
        found = []
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is not None and application.get_process_id() == self.process.pid:
                    found += list(walk(application))
            except (GLib.Error, IndexError):
                pass  # It changed under our hands; whoever waits will ask again.
        return found

    def find(self, role, name=None):
        return self.wait_for(lambda: self.elements(role, name), f"the {role} {name!r}")[0]

    def wait_until_gone(self, role, name=None):
        self.wait_for(lambda: not self.elements(role, name), f"the {role} {name!r} to go")

    def ask_to_end(self):
        """Closes the windows as a user would. One that shows a sheet refuses, so a test ends its sheets first."""
        for window in self.windows(only_managed=True):
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+F4"], timeout=PATIENCE)

    def finish(self):
        """The program must end cleanly when asked, without a word of complaint."""
        try:
            self.ask_to_end()
            wait_for(lambda: self.process.poll() is not None, lambda: f"the end; {self.transcript()}")
            status = self.process.returncode
            assert status == 0 and not self.complaints(), f"status {status}; {self.transcript()}"
        finally:
            self.process.kill()
            self.process.wait()
            self.process.stdin.close()
            self.output.close()
            self.errors.close()


class DesktopTest(unittest.TestCase):
    desktop = None
    program_class = Program

    def setUp(self):
        # The accessibility library connects once in a process, so all tests of a script share one desktop.
        DesktopTest.desktop = DesktopTest.desktop or Desktop()
        move((0, 0))

    def start(self, name, *arguments, **environment):
        """Starts a program of the build. It is closed at the end of the test, which fails unless that goes well."""
        program = self.program_class(name, arguments, environment)
        self.addCleanup(program.finish)
        return program

    def start_weston(self, backend):
        weston = Weston(self.desktop, backend)
        self.addCleanup(weston.stop)
        return weston

    def find_colour(self, colour, size=None, screen=None):
        """Waits until a patch of that colour, and of that size if one is given, is on the screen; gives its place."""
        boxes = []

        def find():
            boxes.append((screen or self.desktop).picture().box_of(colour))
            return boxes[-1] if boxes[-1] and size in (None, boxes[-1][2:]) else None

        return wait_for(find, lambda: f"a patch of {colour:06x} of size {size}, not {boxes[-1]}")

    def expect_colour(self, colour, box, screen=None):
        """Waits until the colour fills exactly that place, or with None, until it is nowhere."""
        wait_until_equal(lambda: (screen or self.desktop).picture().box_of(colour), box)

    def serve(self, name, path, description, answer):
        """Stands in for a service of the session. `answer(method, arguments)` gives a reply's variant, or None."""

        def handle(_bus, _sender, _path, _interface, method, arguments, invocation):
            invocation.return_value(answer(method, arguments.unpack()))

        interface = Gio.DBusNodeInfo.new_for_xml(f"<node>{description}</node>").interfaces[0]
        self.addCleanup(self.desktop.bus.unregister_object, self.desktop.bus.register_object(path, interface, handle))
        self.desktop.call_bus("RequestName", GLib.Variant("(su)", (name, 0)))
        self.addCleanup(self.desktop.call_bus, "ReleaseName", GLib.Variant("(s)", (name,)))


def main():
    unittest.main(verbosity=2, warnings="ignore")
