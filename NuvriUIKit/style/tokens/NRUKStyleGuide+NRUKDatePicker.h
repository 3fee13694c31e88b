#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace NRUKDatePicker {

extern DesignToken<Ref<NSColor>()> background;
extern DesignToken<NRUKFontSettings()> headerFontSettings;
extern DesignToken<NRUKFontSettings()> weekdayNamesFontSettings;

/// A day of the month shown. These four seed the tokens of the other kinds of day, each at its own first use: replace
/// them before the first date picker is made, and every kind follows.
extern DesignToken<NRUKStatefulSettings<NSColor>()> colorSettings;
extern DesignToken<NRUKStatefulBorder()> borderSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> fontSettings;
extern DesignToken<NRUKCornerSettings()> cornerSettings;

/// All but the border are seeded.
extern DesignToken<NRUKStatefulSettings<NSColor>()> todayColorSettings;
extern DesignToken<NRUKStatefulBorder()> todayBorderSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> todayFontSettings;
extern DesignToken<NRUKCornerSettings()> todayCornerSettings;

/// The border and the corner are seeded.
extern DesignToken<NRUKStatefulSettings<NSColor>()> selectedDayColorSettings;
extern DesignToken<NRUKStatefulBorder()> selectedDayBorderSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> selectedDayFontSettings;
extern DesignToken<NRUKCornerSettings()> selectedDayCornerSettings;

/// All but the font are seeded.
extern DesignToken<NRUKStatefulSettings<NSColor>()> otherMonthColorSettings;
extern DesignToken<NRUKStatefulBorder()> otherMonthBorderSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> otherMonthFontSettings;
extern DesignToken<NRUKCornerSettings()> otherMonthCornerSettings;

extern DesignToken<NRUKStatefulSettings<NSColor>()> changeMonthButtonForeground;
extern DesignToken<NRUKStatefulSettings<NSColor>()> changeMonthButtonColorSettings;
extern DesignToken<NRUKStatefulBorder()> changeMonthButtonBorderSettings;

}  // namespace NRUKDatePicker

}  // namespace NuvriUIKit::NRUKStyleGuide
