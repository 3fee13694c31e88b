from harness import DesktopTest, click, frame_of, main, move, wait_for, wait_until_equal


class HelloTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.hello = self.start("hello")
        self.hello.wait_until_active("Hello")
        self.button = self.hello.find("push button", "Save")

    def test_a_click_and_an_accessibility_press_reach_the_button(self):
        click(self.button)
        self.hello.find("push button", "Saving")
        self.assertTrue(self.button.queryAction().doAction(0))
        self.hello.find("push button", "Save")

    def test_the_button_follows_the_pointer(self):
        def colour(x=12):
            return self.desktop.picture().at(frame_of(self.button).at(x, 20))

        wait_for(lambda: colour() != colour(-12), "the button to be painted")
        resting = colour()
        move(self.button)
        wait_for(lambda: colour() != resting, "the look under the pointer")
        move((0, 0))
        wait_until_equal(colour, resting)


main()
