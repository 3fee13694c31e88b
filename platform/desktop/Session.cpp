/*
 * Connects the application to the services of the desktop session: the light or dark appearance,
 * the screen reader's status, and the opening of addresses and folders. The constructor reads the
 * color scheme once; after that, signals from the settings portal and from GTK report changes. The
 * portal's answer is kept in colorScheme_, and appearance() falls back to the GTK theme while that
 * is empty. In the other direction, dressGtk() passes the application's effective appearance on to
 * GTK.
 */
#include "platform/desktop/internal/Session.h"

#include "platform/core/URL.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"

#include <gtk/gtk.h>

#include <memory>

namespace NuvriUIKit {
namespace {

using Variant = CPointer<GVariant, g_variant_unref>;

constexpr const char* appearanceGroup = "org.freedesktop.appearance";
constexpr const char* colorSchemeKey = "color-scheme";
constexpr const char* prefersDarkProperty = "gtk-application-prefer-dark-theme";
constexpr int startUpTimeoutMilliseconds = 2000;

// A service that is not running is not started: that could hold up the first window for many seconds.
GObjectPointer<GDBusProxy> runningService(const char* name, const char* path, const char* interface) {
    // The proxy is made even if nobody owns the name, so having one does not mean that the service
    // runs. It is null only if making it fails, for instance without a session bus.
    return GObjectPointer<GDBusProxy>(g_dbus_proxy_new_for_bus_sync(
        G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START, nullptr, name, path, interface, nullptr, nullptr));
}

// Depending on its version, the portal wraps the number in one variant or in two.
std::optional<NSAppearance> colorSchemeIn(Variant value) {
    // The inner variant comes with a reference of its own, so it outlives the outer one that
    // reset() releases.
    while (g_variant_is_of_type(value.get(), G_VARIANT_TYPE_VARIANT))
        value.reset(g_variant_get_variant(value.get()));
    // Anything that is not a uint32 counts as 0, no preference, and leaves the choice to the
    // theme.
    switch (g_variant_is_of_type(value.get(), G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(value.get()) : 0) {
    case 1: return NSAppearance::darkAqua;
    case 2: return NSAppearance::aqua;
    default: return std::nullopt;
    }
}

bool hasDarkTheme() {
    char* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
    const GLibString owner(name);
    // GTK lets this environment variable override the theme setting, so it is asked first here
    // too. A value such as "Adwaita:dark" is found by the search below.
    const char* chosen = g_getenv("GTK_THEME") ? g_getenv("GTK_THEME") : name;
    return chosen && unicode::lowercased(chosen).find("dark") != std::string::npos;
}

// Title bars and the file chooser are GTK's, and should match what we draw.
void dressGtk(const NSNotification&) {
    const gboolean isDark = NSApplication::shared().effectiveAppearance() == NSAppearance::darkAqua;
    g_object_set(gtk_settings_get_default(), prefersDarkProperty, isDark, nullptr);
}

GObjectPointer<GAppLaunchContext> launchContext() {
    return GObjectPointer<GAppLaunchContext>(
        G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(gdk_display_get_default())));
}

// The program for folders is asked by name, so that nothing can run even if the address turns out to be a file's.
void openFolder(std::string uri) {
    if (const GObjectPointer<GAppInfo> program{g_app_info_get_default_for_type("inode/directory", false)}) {
        // A list of one on the stack is enough, since the launch is done with it when the call
        // returns. It needs a mutable pointer, hence the string taken by value.
        GList uris{uri.data(), nullptr, nullptr};
        g_app_info_launch_uris(program.get(), &uris, launchContext().get(), nullptr);
    }
}

void openFolderUnlessShown(GObject* bus, GAsyncResult* result, gpointer folder) {
    // Takes over the copy that reveal() made, and frees it whether or not the file manager
    // answered.
    const GLibString uri(static_cast<char*>(folder));
    if (!Variant(g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr)))
        openFolder(uri.get());
}

}  // namespace

Session::Session()
    : settings_(runningService("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                               "org.freedesktop.portal.Settings")),
      accessibilityStatus_(runningService("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Status")),
      reportAppearance_([] { NSApplication::shared().systemAppearanceDidChange(); }),
      appearanceObservation_(
          NotificationCenter::default_().addObserver(NSEffectiveAppearanceDidChangeNotification, nullptr, dressGtk)) {
    // Read before dressGtk() first writes to the same property; afterwards it would tell the
    // application's own choice and not the user's.
    gboolean prefersDark = false;
    g_object_get(gtk_settings_get_default(), prefersDarkProperty, &prefersDark, nullptr);
    themePrefersDark_ = prefersDark;
    signals_.connect<&Session::themeChanged>(gtk_settings_get_default(), "notify::gtk-theme-name", this);
    if (settings_) {
        signals_.connect<&Session::settingsDidSignal>(settings_.get(), "g-signal", this);
        // Covers a portal that starts late or restarts: its new owner is asked for the scheme
        // again.
        signals_.connect<&Session::readColorScheme>(settings_.get(), "notify::g-name-owner", this);
        readColorScheme();
    }
}

NSAppearance Session::appearance() const {
    return colorScheme_.value_or(themePrefersDark_ || hasDarkTheme() ? NSAppearance::darkAqua : NSAppearance::aqua);
}

void Session::readColorScheme() {
    // Without an owner there is nobody to ask. The last known scheme stays in place when the
    // portal goes away.
    if (!GLibString(g_dbus_proxy_get_name_owner(settings_.get())))
        return;
    // This blocks the calling thread, which is why it has a timeout far below the default of
    // D-Bus.
    const Variant reply(
        g_dbus_proxy_call_sync(settings_.get(), "Read", g_variant_new("(ss)", appearanceGroup, colorSchemeKey),
                               G_DBUS_CALL_FLAGS_NO_AUTO_START, startUpTimeoutMilliseconds, nullptr, nullptr));
    // A failed call, or a reply of another shape, leaves the previous scheme untouched.
    if (reply && g_variant_is_of_type(reply.get(), G_VARIANT_TYPE("(v)")))
        colorScheme_ = colorSchemeIn(Variant(g_variant_get_child_value(reply.get(), 0)));
    reportAppearance_.schedule();
}

void Session::settingsDidSignal(const char*, const char* signal, GVariant* arguments) {
    if (!g_str_equal(signal, "SettingChanged") || !g_variant_is_of_type(arguments, G_VARIANT_TYPE("(ssv)")))
        return;
    const char* group = nullptr;
    const char* key = nullptr;
    // The ampersands borrow both strings from the arguments, so they need no freeing but must not
    // be kept. The value is skipped here and fetched below only if the setting is the right one.
    g_variant_get(arguments, "(&s&sv)", &group, &key, nullptr);
    if (g_str_equal(group, appearanceGroup) && g_str_equal(key, colorSchemeKey)) {
        colorScheme_ = colorSchemeIn(Variant(g_variant_get_child_value(arguments, 2)));
        reportAppearance_.schedule();
    }
}

bool Session::isScreenReaderActive() const {
    if (!accessibilityStatus_)
        return false;
    // Reads what the proxy has cached and so does not wait for the bus. The result is null while
    // the service is not running, which counts as no screen reader.
    const Variant enabled(g_dbus_proxy_get_cached_property(accessibilityStatus_.get(), "ScreenReaderEnabled"));
    return enabled && g_variant_is_of_type(enabled.get(), G_VARIANT_TYPE_BOOLEAN) &&
           g_variant_get_boolean(enabled.get());
}

bool Session::open(const URL& url) const {
    return g_app_info_launch_default_for_uri(url.absoluteString().c_str(), launchContext().get(), nullptr);
}

void Session::reveal(const URL& file) const {
    const std::string folder = file.deletingLastPathComponent().absoluteString();
    const GObjectPointer<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus) {
        openFolder(folder);
        return;
    }
    // D-Bus accepts only valid UTF-8 in strings.
    const std::string uri = unicode::repaired(file.absoluteString());
    const char* const uris[] = {uri.c_str(), nullptr};
    // Asks the file manager to select the file in its folder, without waiting. The copy of the
    // folder's address has to outlive this method, and openFolderUnlessShown() uses it if the call
    // fails.
    g_dbus_connection_call(bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                           "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, nullptr, openFolderUnlessShown, g_strdup(folder.c_str()));
}

}  // namespace NuvriUIKit
