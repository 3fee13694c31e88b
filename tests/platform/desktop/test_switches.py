from harness import DesktopTest, main, wait_until_equal


def press(element):
    assert element.queryAction().doAction(0)


def is_on(switch):
    import pyatspi

    return switch.getState().contains(pyatspi.STATE_CHECKED)


class SwitchesTest(DesktopTest):
    def test_a_screen_reader_works_the_switch_and_the_stepper(self):
        gallery = self.start("gallery", "--page", "buttons")
        switch = gallery.find("check box", "Flips at once")
        for was_on in False, True:
            self.assertEqual(is_on(switch), was_on)
            press(switch)
            wait_until_equal(lambda: is_on(switch), not was_on)

        working = gallery.find("check box", "Works, then flips")
        press(working)
        wait_until_equal(lambda: is_on(working), True)

        stepper = gallery.find("spin button", "Copies")
        number = stepper.parent[stepper.getIndexInParent() - 1]
        for arrow, expected in zip(stepper, ("13", "12"), strict=True):
            press(arrow)
            wait_until_equal(lambda: number.name, expected)


main()
