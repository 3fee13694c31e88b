from harness import DesktopTest, click, frame_of, keys, main, type_text


class PickersTest(DesktopTest):
    def test_types_a_date_and_picks_a_day_from_the_popover(self):
        gallery = self.start("gallery", "--page", "pickers", TZ="UTC")
        gallery.wait_until_active("Pickers")
        text, button = gallery.find("push button", "Day")

        def expect_summary(start):
            gallery.wait_for(lambda: any(label.name.startswith(start) for label in gallery.elements("label")), start)

        def open_calendar():
            click(button)
            return gallery.find("label", "February 2024").parent

        click(frame_of(text).at(6, 6))
        type_text("2/10/2024")
        expect_summary("Saturday, February 10, 2024")

        popover = open_calendar()
        self.assertGreaterEqual(frame_of(popover).y, frame_of(button).y + frame_of(button).height)
        grid = next(child for child in popover if child.getRoleName() == "list")
        click([day for week in grid for day in week if day.name == "29"][-1])
        gallery.wait_until_gone("label", "February 2024")
        expect_summary("Thursday, February 29, 2024")
        self.assertEqual(text.queryText().getText(0, -1), "02/29/2024")

        open_calendar()
        keys("Escape")
        gallery.wait_until_gone("label", "February 2024")


main()
