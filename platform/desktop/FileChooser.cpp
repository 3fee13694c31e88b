/*
 * Runs one native file dialog, from its construction until the user answers. The constructor shows
 * it and returns at once; didRespond() gathers the paths, marks the chooser as finished and hands
 * the paths to the completion through the main run loop. An answer other than accepting gives an
 * empty list.
 */
#include "platform/desktop/internal/FileChooser.h"

#include "platform/text/Unicode.h"

namespace NuvriUIKit {
namespace {

// A choice that allows both files and folders opens as one for files. An empty title or prompt
// becomes null, for which GTK supplies its own text.
GtkFileChooserNative* makeDialog(const FileChoice& choice, GtkWindow* parent) {
    const std::string title = unicode::repaired(choice.title);
    const std::string prompt = unicode::repaired(choice.prompt);
    const bool choosesFolders = choice.canChooseDirectories && !choice.canChooseFiles;
    return gtk_file_chooser_native_new(title.empty() ? nullptr : title.c_str(), parent,
                                       choosesFolders ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                      : GTK_FILE_CHOOSER_ACTION_OPEN,
                                       prompt.empty() ? nullptr : prompt.c_str(), nullptr);
}

std::vector<std::string> chosenPaths(GtkFileChooser* chooser) {
    std::vector<std::string> paths;
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (const GSList* name = names; name; name = name->next)
        paths.emplace_back(static_cast<const char*>(name->data));
    // The caller owns both the list and its strings.
    g_slist_free_full(names, g_free);
    return paths;
}

}  // namespace

FileChooser::FileChooser(const FileChoice& choice, GtkWindow* parent, Completion completion)
    : dialog_(makeDialog(choice, parent)), completion_(std::move(completion)) {
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_.get());
    gtk_file_chooser_set_select_multiple(chooser, choice.allowsMultipleSelection);
    if (!choice.directory.empty())
        gtk_file_chooser_set_current_folder(chooser, choice.directory.c_str());
    signals_.connect<&FileChooser::didRespond>(dialog_.get(), "response", this);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog_.get()), true);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_.get()));
}

FileChooser::~FileChooser() {
    signals_.disconnect();
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog_.get()));
}

void FileChooser::didRespond(int response) {
    std::vector<std::string> paths;
    if (response == GTK_RESPONSE_ACCEPT)
        paths = chosenPaths(GTK_FILE_CHOOSER(dialog_.get()));
    isFinished_ = true;
    // The completion may open another chooser, and that removes finished ones, so it must not run
    // while this one is still handling its signal. The lambda owns all that it needs.
    NSRunLoop::main().async([completion = std::exchange(completion_, nullptr), paths] { completion(paths); });
}

}  // namespace NuvriUIKit
