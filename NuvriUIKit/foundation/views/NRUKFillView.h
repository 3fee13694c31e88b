#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKFill.h"
#include "NuvriUIKit/style/values/NRUKShadowSettings.h"
#include "platform/views/NSView.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

/// The background of a control or a container: a stack of colours and gradients, with the corners, the border and the
/// shadow of its style. It cuts its subviews to its corners.
class NRUKFillView : public NSView, public Styleable {
public:
    class Style;

    struct Colored {
        Ref<NSColor> background{};
        std::optional<NRUKCornerSettings> corner{};
        Ref<NSColor> borderColor{};
        std::optional<CGFloat> borderWidth{};
        std::optional<NRUKShadowSettings> shadow{};
    };

    struct Filled {
        std::vector<NRUKFill> fills{};
        std::optional<NRUKCornerSettings> corner{};
        Ref<NSColor> borderColor{};
        std::optional<CGFloat> borderWidth{};
        std::optional<NRUKShadowSettings> shadow{};
    };

    explicit NRUKFillView(CGRect frame = {});
    void init(const Colored& look);
    void init(Filled look);

    Style& style();

    /// From back to front, over the style's background. New fills show at once, even inside an animation group.
    const std::vector<NRUKFill>& fills() const { return fills_; }
    virtual void setFills(std::vector<NRUKFill> fills);

    /// Takes the look of a button from the design tokens, in place of all fills.
    void apply(NRUKComponentType::Control::Style controlStyle, NRUKThemeColorBase onBackground,
               NRUKStatefulViewStates state);

    /// Take the background, the border and the corner of a container from the design tokens.
    void apply(NRUKComponentType::Container::Style containerStyle,
               NRUKComponentType::Container::CornerStyle cornerStyle);
    void apply(NRUKComponentType::Container::Style containerStyle, NRUKCornerSettings corner);

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;

private:
    CGFloat cornerRadius();
    void rebuildLayers();
    void updateFillLayers();
    void updateShadow();

    CompactRef<Style> style_;
    CompactRef<CALayer> fillsLayer_;
    std::vector<NRUKFill> fills_;
};

class NRUKFillView::Style : public ComponentStyle<NRUKFillView> {
public:
    /// What is absent stays as it is.
    struct Changes {
        Ref<NSColor> background{};
        std::optional<NRUKCornerSettings> corner{};
        std::optional<CACornerMask> cornerMask{};
        Ref<NSColor> borderColor{};
        std::optional<CGFloat> borderWidth{};
        std::optional<NRUKShadowSettings> shadow{};
    };

    const Ref<NSColor>& background() const { return background_; }
    NRUKCornerSettings corner() const { return corner_; }
    CACornerMask cornerMask() const { return cornerMask_; }
    const Ref<NSColor>& borderColor() const { return borderColor_; }
    CGFloat borderWidth() const { return borderWidth_; }
    const NRUKShadowSettings& shadow() const { return shadow_; }

    /// The shadow changes now, and so takes part in an animation group; the rest changes with the next frame.
    void apply(const Changes& changes);

private:
    Ref<NSColor> background_ = NSColor::clear();
    Ref<NSColor> borderColor_ = NSColor::clear();
    NRUKShadowSettings shadow_;
    NRUKCornerSettings corner_;
    CGFloat borderWidth_ = 0;
    CACornerMask cornerMask_ = NRUKCornerMask::all;
};

}  // namespace NuvriUIKit
