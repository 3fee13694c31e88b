/*
 * Runs the gallery from the command line: it prints the help or the page names, opens a window, or
 * writes pages as PNG files without one. `parse` turns the arguments into one `Options` value,
 * which the later steps just read. Both `showWindow` and `writeScreenshots` bring up their display
 * first, then call `setUp`, and make windows last, so that appearance, direction and brand are in
 * place when controls are built.
 */
#include "Brand.h"
#include "examples/gallery/window/GalleryWindow.h"
#include "platform/desktop/Desktop.h"
#include "platform/graphics/Bitmap.h"
#include "platform/headless/Headless.h"
#include "platform/views/NSApplication.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace Gallery;

namespace {

constexpr const char* usage = R"(Usage: gallery [options]
Shows the controls of NuvriUIKit.

  --page NAME       start at that page
  --list            print the names of the pages
  --dark            use the dark appearance
  --rtl             lay out from right to left
  --scale N         draw N pixels to the point, from 1 to 4
  --screenshot DIR  open no window; write every page, or the one named, to DIR/NAME.png
  --help            print this
)";

constexpr const char* folderWithoutDisplay = "build/gallery";

// Long enough for whatever moves to be seen in mid-flight.
constexpr Headless::Duration exposure{0.6};

struct Options {
    // Null means no choice: a window then starts at the first page, and screenshots take in the
    // whole list.
    const Page* page = nullptr;
    // When unset, screenshots use 1 and a window leaves the environment's own scale alone.
    std::optional<int> scale;
    std::string screenshotFolder;
    bool isDark = false;
    bool isRightToLeft = false;
    bool wantsList = false;
    bool wantsHelp = false;
};

bool takeFlag(Options& options, std::string_view name) {
    // The pairs refer to the fields of `options`, so assigning to `value` below sets the field
    // itself, and the result of that assignment is the `true` returned.
    const std::pair<std::string_view, bool&> flags[] = {{"--dark", options.isDark},
                                                        {"--rtl", options.isRightToLeft},
                                                        {"--list", options.wantsList},
                                                        {"--help", options.wantsHelp}};
    for (const auto& [flag, value] : flags)
        if (flag == name)
            return value = true;
    return false;
}

bool takeValue(Options& options, std::string_view name, std::string_view value) {
    // Name and value are tested together, so a known option with a bad value is refused just as an
    // unknown one is. The length test on the scale matters because "10" also sorts between "1" and
    // "4" as text. A folder may not begin with two dashes, so `--screenshot --dark` is refused
    // instead of writing to a folder of that name.
    if (name == "--page" && pageNamed(value))
        options.page = pageNamed(value);
    else if (name == "--scale" && value.size() == 1 && value >= "1" && value <= "4")
        options.scale = value.front() - '0';
    else if (name == "--screenshot" && !value.empty() && !value.starts_with("--"))
        options.screenshotFolder = value;
    else
        return false;
    return true;
}

/// None after a complaint. The list ends with a null pointer.
std::optional<Options> parse(char** arguments) {
    Options options;
    while (const char* name = *arguments++) {
        if (takeFlag(options, name))
            continue;
        // If the option is the last argument, the pointer stays on the closing null, so the loop
        // still ends there.
        const char* value = *arguments ? *arguments++ : "";
        if (!takeValue(options, name, value)) {
            std::fprintf(stderr, "gallery: cannot make sense of %s %s\n\n%s", name, value, usage);
            return std::nullopt;
        }
    }
    return options;
}

void setUp(const Options& options) {
    NSApplication& application = NSApplication::shared();
    if (options.isDark)
        application.setAppearance(NSAppearance::darkAqua);
    if (options.isRightToLeft)
        application.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    Brand::install();
}

int writeScreenshots(const Options& options, const std::filesystem::path& folder) {
    // Declared before the windows, so it is destroyed after them.
    Headless ui(options.scale.value_or(1));
    setUp(options);
    // A folder that cannot be made shows up below as a picture that cannot be written, so this
    // error is dropped.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const Page& page : options.page ? std::span(options.page, 1) : pages()) {
        const auto window = make<GalleryWindow>(page);
        // The window grows before it is shown and captured, so the picture takes in the page down
        // to its end.
        window->growToFitPage();
        window->makeKeyAndOrderFront();
        ui.advance(exposure);
        const std::string path = folder / (std::string(page.name) + ".png");
        // The first failure ends the run; pictures written before it stay.
        if (!ui.screenshot(*window)->writePNG(path)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
            return EXIT_FAILURE;
        }
        std::puts(path.c_str());
        window->close();
    }
    return EXIT_SUCCESS;
}

int showWindow(const Options& options) {
    // GDK reads this variable when it opens the display, so it has to be set before
    // `Desktop::open`. The final 1 replaces a value that is already there.
    if (options.scale)
        setenv("GDK_SCALE", std::to_string(*options.scale).c_str(), 1);
    const auto desktop = Desktop::open();
    if (!desktop) {
        std::printf("There is no display, so the pages go to %s as pictures.\n", folderWithoutDisplay);
        return writeScreenshots(options, folderWithoutDisplay);
    }
    setUp(options);
    make<GalleryWindow>(options.page ? *options.page : pages().front())->makeKeyAndOrderFront();
    NSApplication::shared().run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int, char** arguments) {
    const auto options = parse(arguments + 1);
    // A status of 2 tells a bad command line from a failed write, which returns `EXIT_FAILURE`.
    if (!options)
        return 2;
    if (options->wantsHelp) {
        std::fputs(usage, stdout);
        return EXIT_SUCCESS;
    }
    if (options->wantsList) {
        for (const Page& page : pages())
            std::puts(std::string(page.name).c_str());
        return EXIT_SUCCESS;
    }
    return options->screenshotFolder.empty() ? showWindow(*options)
                                             : writeScreenshots(*options, options->screenshotFolder);
}
