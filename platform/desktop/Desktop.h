#pragma once

#include <memory>

namespace NuvriUIKit {

/// The user's X11 or Wayland session. It is the application's backend for as long as it lives; its end closes every
/// window.
///
///     const auto desktop = Desktop::open();
///     if (!desktop)
///         return 1;
///     window->makeKeyAndOrderFront();
///     NSApplication::shared().run();
class Desktop {
public:
    /// None when no display can be reached.
    [[nodiscard]] static std::unique_ptr<Desktop> open();

    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

protected:
    Desktop() = default;
};

}  // namespace NuvriUIKit
