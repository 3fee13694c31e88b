/*
 * Builds each drop shadow from a blur and a drop, then joins the normal, hover and pressed ones
 * into a set for each control. The sets call the single tokens when they are read, so replacing
 * `buttonHover` changes what `button` gives next. Replacing a set itself cuts that link.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Shadow.h"

namespace NuvriUIKit::NRUKStyleGuide::Shadow {
namespace {

using Single = DesignToken<NRUKShadowSettings()>;
using Stateful = NRUKStatefulSettings<NRUKShadowSettings>;

struct Elevation {
    CGFloat blur;
    CGFloat drop;
};

// The offset is negative because y grows upwards and the shadow must fall below: a drop of 6 gives
// {0, -6}.
NRUKShadowSettings shadow(Elevation elevation) {
    return {
        .color = NRUKBrandColor::shadow(), .radius = elevation.blur, .offset = {0, -elevation.drop}, .opacity = 0.24};
}

// The disabled state is given outright: left empty, it would show the normal shadow.
Stateful byState(const Single& normal, const Single& hover, const Single& pressed) {
    return Stateful::Values{normal(), hover(), pressed(), NRUKShadowSettings::noShadow()};
}

}  // namespace

constinit Single buttonNormal{[] { return shadow({.blur = 1, .drop = 1}); }};
constinit Single buttonHover{[] { return shadow({.blur = 6, .drop = 4}); }};
constinit Single buttonPress{[] { return shadow({.blur = 2, .drop = 2}); }};
constinit Single fabNormal{[] { return shadow({.blur = 4, .drop = 6}); }};
constinit Single fabHover{[] { return shadow({.blur = 8, .drop = 12}); }};
constinit Single fabPress{[] { return shadow({.blur = 2, .drop = 2}); }};
constinit Single tileNormal{[] { return shadow({.blur = 6, .drop = 4}); }};
// Hover keeps the tile's blur of 6 and doubles its drop from 4 to 8.
constinit Single tileHover{[] { return shadow({.blur = 6, .drop = 8}); }};
constinit Single tilePress{[] { return shadow({.blur = 2, .drop = 2}); }};
constinit Single rowHover{[] { return shadow({.blur = 20, .drop = 24}); }};

constinit DesignToken<Stateful()> button{[] { return byState(buttonNormal, buttonHover, buttonPress); }};
constinit DesignToken<Stateful()> fab{[] { return byState(fabNormal, fabHover, fabPress); }};
constinit DesignToken<Stateful()> tile{[] { return byState(tileNormal, tileHover, tilePress); }};

}  // namespace NuvriUIKit::NRUKStyleGuide::Shadow
