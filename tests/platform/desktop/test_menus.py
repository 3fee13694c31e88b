from harness import DesktopTest, click, frame_of, keys, main


class MenusTest(DesktopTest):
    def open(self, title):
        self.gallery = self.start("gallery", "--page", "menus")
        self.gallery.wait_until_active("Menus")
        self.dropdown = self.gallery.find("combo box", title)
        click(self.dropdown)

    def test_picks_a_row_with_the_pointer(self):
        self.open("Urgent")
        first, button = frame_of(self.gallery.find("menu item", "Urgent")), frame_of(self.dropdown)
        self.assertEqual(first[:3], (button.x, button.y + button.height + 1, button.width))
        click(self.gallery.find("menu item", "Soon"))
        self.gallery.find("combo box", "Soon")
        self.gallery.wait_until_gone("menu item", "Soon")

        click(self.dropdown)
        self.gallery.find("menu item", "Soon")
        click(self.gallery.find("label", "Drop-down"))
        self.gallery.wait_until_gone("menu item", "Soon")

    def test_walks_a_long_list_with_the_keyboard(self):
        self.open("Choose a room")
        self.gallery.find("menu item", "Room 1")
        keys("Up", "Up", "Up")
        self.gallery.find("menu item", "Room 10000")
        self.gallery.wait_until_gone("menu item", "Room 1")
        keys("Return")
        self.gallery.find("combo box", "Room 9999")
        self.gallery.wait_until_gone("menu item", "Room 9999")

        click(self.dropdown)
        keys("Down", "Down")
        self.gallery.find("menu item", "Room 2")
        keys("Escape")
        self.gallery.wait_until_gone("menu item", "Room 2")
        self.gallery.find("combo box", "Room 9999")


main()
