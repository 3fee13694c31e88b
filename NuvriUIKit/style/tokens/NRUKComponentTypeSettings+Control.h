#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

/// The content of a button, by its style, its size and the colour family it sits on.
namespace Control {

/// Required.
extern DesignToken<NRUKStatefulSettings<NSColor>(NRUKComponentType::Control::Style, NRUKThemeColorBase)> foreground;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>(NRUKComponentType::Control::Style,
                                                          NRUKComponentType::Control::Size, NRUKThemeColorBase)>
    font;

/// Ready to be assigned to the two above. The fonts take their colours from `foreground`.
extern DesignToken<NRUKStatefulSettings<NSColor>(NRUKComponentType::Control::Style, NRUKThemeColorBase)>
    defaultForeground;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>(NRUKComponentType::Control::Style,
                                                          NRUKComponentType::Control::Size, NRUKThemeColorBase)>
    defaultFont;

}  // namespace Control

namespace Container {

struct Border {
    Ref<NSColor> color{};
    CGFloat width{};
};

extern DesignToken<Ref<NSColor>(NRUKComponentType::Container::Style)> background;
extern DesignToken<Border(NRUKComponentType::Container::Style)> border;
extern DesignToken<NRUKCornerSettings(NRUKComponentType::Container::CornerStyle)> corner;

}  // namespace Container

namespace Stepper {

/// Follows `Control::foreground`.
extern DesignToken<NRUKStatefulSettings<NSColor>(NRUKComponentType::Control::Style)> defaultButtonsForeground;

/// Seeded from `defaultButtonsForeground` at its first use.
extern DesignToken<NRUKStatefulSettings<NSColor>(NRUKComponentType::Control::Style)> buttonsForeground;

}  // namespace Stepper

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
