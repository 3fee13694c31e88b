#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/core/URL.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class NRUKStatefullTextField;
class NSStackView;
class NSTextField;
class ParallaxTrack;

/// A path as a row of links, one for each component. The host gives it its width, and a row that is wider slides under
/// the pointer. A click for which there is no callback opens the folder or reveals the file in the file manager, or
/// flashes the control red when that fails.
class NRUKParallaxPathControl : public NRUKShapeView {
public:
    using URLCallback = Callback<void(const URL&)>;

    explicit NRUKParallaxPathControl(CGRect frame = {});

    /// Shows the components below the base; without a base, those of the absolute path. The path is taken literally.
    virtual void show(std::optional<std::string> path, std::optional<URL> relativeTo = {});
    const std::optional<std::string>& presentedPath() const { return presentedPath_; }
    const std::optional<URL>& baseURL() const { return baseURL_; }

    /// Takes effect at the next `show`.
    const NRUKStatefulSettings<NRUKFontSettings>& fontSettings() const { return fontSettings_; }
    virtual void setFontSettings(NRUKStatefulSettings<NRUKFontSettings> settings) {
        fontSettings_ = std::move(settings);
    }

    const URLCallback& clickCallback() const { return clickCallback_; }
    virtual void setClickCallback(URLCallback callback) { clickCallback_ = std::move(callback); }

    /// Only a row that was shown while there was one tells double clicks from single ones, which then have to wait.
    const URLCallback& doubleClickCallback() const { return doubleClickCallback_; }
    virtual void setDoubleClickCallback(URLCallback callback) { doubleClickCallback_ = std::move(callback); }

    /// How near to a side the pointer shows that end of the row.
    CGFloat scrollDeadZone() const { return scrollDeadZone_; }
    virtual void setScrollDeadZone(CGFloat width) { scrollDeadZone_ = width; }

    /// Acts as a click on the last component, if there is one.
    virtual void openURL();

    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent&) override { updateScrollPosition(); }
    void mouseMoved(const NSEvent&) override { updateScrollPosition(); }
    void mouseExited(const NSEvent&) override { scroll(0); }

private:
    std::vector<Ref<NSView>> makeRow(const URL& whole);
    Ref<NRUKStatefullTextField> makeSegment(const URL& url);
    Ref<NSTextField> makeSeparator() const;
    void componentClicked(NRUKStatefullTextField& segment) { open(segment, clickCallback_); }
    void componentDoubleClicked(NRUKStatefullTextField& segment) { open(segment, doubleClickCallback_); }
    void open(const NRUKStatefullTextField& segment, const URLCallback& callback);
    void updateScrollPosition();
    void scroll(CGFloat progress);

    std::optional<std::string> presentedPath_;
    std::optional<URL> baseURL_;
    NRUKStatefulSettings<NRUKFontSettings> fontSettings_;
    URLCallback clickCallback_;
    URLCallback doubleClickCallback_;
    CGFloat scrollDeadZone_ = 30;
    Ref<NSStackView> stack_;
    Ref<ParallaxTrack> track_;
};

}  // namespace NuvriUIKit
