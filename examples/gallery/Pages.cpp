/*
 * Holds the one table of pages that the sidebar, the command line and the screenshots go by. Each
 * entry pairs its texts with a function that builds the content when called, so listing or
 * searching the pages makes no views.
 */
#include "examples/gallery/Pages.h"

#include <algorithm>

namespace Gallery {

// Each is a file in pages/.
View colorsPage();
View iconsPage();
View shapesPage();
View textPage();
View indicatorsPage();
View buttonsPage();
View selectionPage();
View fieldsPage();
View pickersPage();
View menusPage();
View sheetsPage();

std::span<const Page> pages() {
    // Static storage keeps each entry at one address while the program runs. Callers depend on
    // this: the sidebar keeps a pointer to the present page and finds its item by comparing
    // addresses, so a copy of a `Page` would match none.
    static constexpr Page all[] = {
        {"colors", "Colours", "Every control draws from these tokens, and the host gives them values.", colorsPage},
        {"icons", "Icons", "Drawn by code, so that they are sharp at any size and take any colour.", iconsPage},
        {"shapes", "Shapes", "The fills, shadows, lines and tooltips that the controls are made of.", shapesPage},
        {"text", "Text", "Labels that lay out and draw their own text, plain or marked up.", textPage},
        {"indicators", "Indicators", "Progress, activity and status, and the lines between things.", indicatorsPage},
        {"buttons", "Buttons", "Each works by pointer, by keyboard and through a screen reader.", buttonsPage},
        {"selection", "Selection", "One of many, chosen from tabs, segments or cards.", selectionPage},
        {"fields", "Fields", "Text to type, to search for and to follow.", fieldsPage},
        {"pickers", "Pickers", "Days and times, typed in or picked from a calendar.", pickersPage},
        {"menus", "Menus", "Lists to pick from, in a window of their own or in place.", menusPage},
        {"sheets", "Sheets", "Questions that hold a window, and the file chooser.", sheetsPage},
    };
    return all;
}

const Page* pageNamed(std::string_view name) {
    const auto all = pages();
    // Compares whole names, and case counts: "icons" is found, "Icons" is not.
    const auto found = std::ranges::find(all, name, &Page::name);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace Gallery
