import os
import pathlib
import struct
import subprocess
import tempfile

from harness import PROGRAMS, SANITIZER_SETTINGS, DesktopTest, click, frame_of, main, wait_for


class GalleryTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_without_display(self, *options):
        environment = {**os.environ, **SANITIZER_SETTINGS, "DISPLAY": ""}
        command = [PROGRAMS / "gallery", *options]
        return subprocess.run(command, cwd=self.folder, env=environment, capture_output=True, text=True)

    def size_of(self, picture):
        return struct.unpack_from(">II", (self.folder / picture).read_bytes(), 16)

    def test_lists_pages_and_refuses_bad_options(self):
        self.assertEqual(self.run_without_display("--list").stdout.split()[:2], ["colors", "icons"])
        for options in "--loud", "--page", "--page none", "--scale 0", "--scale 2x", "--screenshot --dark":
            with self.subTest(options):
                result = self.run_without_display(*options.split())
                self.assertEqual(result.returncode, 2)
                self.assertIn("Usage:", result.stderr)

    def test_writes_whole_pages_as_pictures(self):
        result = self.run_without_display("--page", "icons")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("no display", result.stdout)
        width, height = self.size_of("build/gallery/icons.png")
        self.assertGreater(height, 1000)

        self.run_without_display("--page", "icons", "--scale", "2", "--dark", "--rtl", "--screenshot", "a/b")
        self.assertEqual(os.listdir(self.folder / "a/b"), ["icons.png"])
        self.assertEqual(self.size_of("a/b/icons.png")[0], 2 * width)
        self.assertEqual(self.run_without_display("--page", "icons", "--screenshot", "/dev/null/a").returncode, 1)

    def test_turns_pages_and_scrolls_in_a_real_window(self):
        gallery = self.start("gallery", "--page", "icons")
        gallery.wait_until_active("Icons")
        heading = gallery.find("label", "The set")
        top = frame_of(heading).y
        click(heading, button=5)
        wait_for(lambda: frame_of(heading).y < top, "the page to scroll")
        click(gallery.find("radio button", "Colours"))
        gallery.window("Colours")


main()
