#pragma once

#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

/// The drawing of status glyphs. Each routine fills `bounds` in the current graphics context, if there is one. Except
/// in the cross, widths and padding are in the units of a square design canvas that is stretched over the bounds.
namespace NuvriUIKit::StatusGlyph {

/// How many points wide a line of that many canvas units is drawn.
CGFloat lineWidthInPoints(CGFloat width, const CGRect& bounds);

/// `drawnShare`, from 0 to 1, is how much of the outline or of the tick's way is done.
void drawCircularBackground(const CGRect& bounds, const NRUKStatusViewSettings& settings, CGFloat drawnShare);
void drawTriangleBackground(const CGRect& bounds, const NRUKStatusViewSettings& settings);

void drawTick(const CGRect& bounds, const NRUKStatusViewSettings& settings, CGFloat drawnShare);
void drawCross(const CGRect& bounds, const NRUKStatusViewSettings& settings);
void drawExclamation(const CGRect& bounds, const NRUKStatusViewSettings& settings);
void drawTriangleExclamation(const CGRect& bounds, const NRUKStatusViewSettings& settings);
void drawInfo(const CGRect& bounds, const NRUKStatusViewSettings& settings);

}  // namespace NuvriUIKit::StatusGlyph
