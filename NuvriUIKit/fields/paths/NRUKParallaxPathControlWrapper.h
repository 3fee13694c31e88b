#pragma once

#include "NuvriUIKit/fields/paths/NRUKParallaxPathControl.h"
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "platform/text/NSParagraphStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace NuvriUIKit {

/// A path as one line of plain text, which turns into an `NRUKParallaxPathControl` while the pointer is over it. A
/// click that no component takes, and any click in a window that is not key, is the wrapper's own action: the action
/// block, or else showing the whole path in the file manager.
class NRUKParallaxPathControlWrapper : public NRUKStatefulView {
public:
    using URLCallback = NRUKParallaxPathControl::URLCallback;

    explicit NRUKParallaxPathControlWrapper(CGRect frame = {});

    /// Goes back to plain text, even under the pointer. That text is the path without its percent escapes and nothing
    /// more; its names are laid out in the order of the layout direction, as the path control shows them.
    virtual void show(std::optional<std::string> path, std::optional<URL> relativeTo = {});
    const std::optional<std::string>& presentedPath() const { return presentedPath_; }
    const std::optional<URL>& baseURL() const { return baseURL_; }

    /// How the plain text is cut short; clipped at first.
    NSLineBreakMode labelLineBreakMode() const;
    virtual void setLabelLineBreakMode(NSLineBreakMode mode);

    /// These four are handed to the path control. The plain text takes the normal font.
    const NRUKStatefulSettings<NRUKFontSettings>& fontSettings() const { return fontSettings_; }
    virtual void setFontSettings(NRUKStatefulSettings<NRUKFontSettings> settings);
    const URLCallback& clickCallback() const { return clickCallback_; }
    virtual void setClickCallback(URLCallback callback);
    const URLCallback& doubleClickCallback() const { return doubleClickCallback_; }
    virtual void setDoubleClickCallback(URLCallback callback);
    CGFloat scrollDeadZone() const { return scrollDeadZone_; }
    virtual void setScrollDeadZone(CGFloat width);

    void stateChanged(States state) override;
    void performAction() override;
    bool resignFirstResponder() override;

protected:
    void didConstruct() override;
    virtual void setup();

private:
    void showLabel();
    void showPathControl();
    void updatePathControl();
    void keepForPostponedClicks(Ref<NRUKParallaxPathControl> control);
    CGRect shownFrame() const;

    std::optional<std::string> presentedPath_;
    std::optional<URL> baseURL_;
    Ref<NSTextField> label_;
    Ref<NRUKParallaxPathControl> pathControl_;
    std::vector<Ref<NRUKParallaxPathControl>> retiredPathControls_;
    NRUKStatefulSettings<NRUKFontSettings> fontSettings_;
    URLCallback clickCallback_;
    URLCallback doubleClickCallback_;
    CGFloat scrollDeadZone_ = 30;
};

}  // namespace NuvriUIKit
