#pragma once

#include "NuvriUIKit/style/fonts/NRUKBrandFont.h"
#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <memory>
#include <optional>

namespace NuvriUIKit {

/// How a run of text looks. The presets read the theme and the brand's fonts anew at each call.
struct NRUKFontSettings {
    /// What is absent stays as it is.
    struct Changes {
        Ref<NSColor> color{};
        std::optional<CGFloat> size{};
        std::optional<NRUKFontManager::FontTypes> type{};
        std::optional<NSTextAlignment> alignment{};
        std::optional<float> spacing{};
    };

    Ref<NSColor> color = NSColor::labelColor();
    CGFloat size = NRUKFontManager::defaultFontSize;
    NRUKFontManager::FontTypes type = NRUKFontManager::FontTypes::regular;
    NSTextAlignment alignment = NSTextAlignment::center;

    /// Carried for the host: `fontAttributes` goes by its own argument.
    std::optional<NSLineBreakMode> lineBreakMode{};

    /// Room added to each character, in points.
    std::optional<float> spacing{};
    std::optional<NSUnderlineStyle> underline{};
    Ref<NSColor> underlineColor{};

    /// One more attribute, or none. It wins over the fields above. `withCustomAttribute` sets it.
    std::shared_ptr<const NSTextAttribute> customAttribute{};

    /// The size and type of one of the brand's roles.
    static NRUKFontSettings withStyle(NRUKBrandFont::Role style, Ref<NSColor> color,
                                      NSTextAlignment alignment = NSTextAlignment::center);

    /// The same in the colour of content on `background`.
    static NRUKFontSettings withStyle(NRUKBrandFont::Role style, NRUKThemeColorBase background,
                                      NSTextAlignment alignment = NSTextAlignment::center,
                                      NRUKThemeColorOpacity transparency = NRUKThemeColorOpacity::primary);

    /// Centred, in `onBackground`. Only the first works before the brand's fonts are installed.
    static NRUKFontSettings defaultSettings();
    static NRUKFontSettings h1() { return preset(NRUKBrandFont::h1); }
    static NRUKFontSettings h2() { return preset(NRUKBrandFont::h2); }
    static NRUKFontSettings h3() { return preset(NRUKBrandFont::h3); }
    static NRUKFontSettings h4() { return preset(NRUKBrandFont::h4); }
    static NRUKFontSettings h5() { return preset(NRUKBrandFont::h5); }
    static NRUKFontSettings h6() { return preset(NRUKBrandFont::h6); }
    static NRUKFontSettings body1() { return preset(NRUKBrandFont::body1); }
    static NRUKFontSettings body2() { return preset(NRUKBrandFont::body2); }
    static NRUKFontSettings button() { return preset(NRUKBrandFont::button); }
    static NRUKFontSettings buttonSmall() { return preset(NRUKBrandFont::buttonSmall); }
    static NRUKFontSettings caption() { return preset(NRUKBrandFont::caption); }

    /// Underlined and naturally aligned, in `onBackground`, at sizes that do not depend on the brand.
    static NRUKFontSettings linkBody1() { return link(16); }
    static NRUKFontSettings linkBody2() { return link(14); }
    static NRUKFontSettings linkCaption() { return link(12); }

    NRUKFontSettings with(const Changes& changes) const;

    /// Unlike `with`, these clear what is absent.
    NRUKFontSettings withUnderline(std::optional<NSUnderlineStyle> style, Ref<NSColor> lineColor = nullptr) const;
    NRUKFontSettings withCustomAttribute(std::optional<NSTextAttribute> attribute) const;

    /// Takes the place of the custom attribute.
    NRUKFontSettings withBackgroundColor(Ref<NSColor> backgroundColor) const;

    /// The cached font of this type, at this size unless another is given.
    Ref<NSFont> font(std::optional<CGFloat> otherSize = {}) const;

    NSTextAttributes fontAttributes(std::optional<NSLineBreakMode> mode = {}) const;

private:
    static NRUKFontSettings preset(NRUKBrandFont::Role style);
    static NRUKFontSettings link(CGFloat size);
};

template <> struct NRUKStatefulExtras<NRUKFontSettings> {
    struct Text {
        NRUKStatefulSettings<NSColor> colors{};
        CGFloat size = NRUKFontManager::defaultFontSize;
        NRUKFontManager::FontTypes type = NRUKFontManager::FontTypes::regular;
        NSTextAlignment alignment = NSTextAlignment::center;
        std::optional<float> spacing{};
    };

    /// What is absent stays as it is.
    struct TextChanges {
        std::optional<NRUKStatefulSettings<NSColor>> colors{};
        std::optional<CGFloat> size{};
        std::optional<NRUKFontManager::FontTypes> type{};
        std::optional<NSTextAlignment> alignment{};
        std::optional<float> spacing{};
    };

    /// One font in each state's colour.
    static NRUKStatefulSettings<NRUKFontSettings> withColors(const Text& text);
    static NRUKStatefulSettings<NRUKFontSettings> withStyle(NRUKBrandFont::Role style,
                                                            const NRUKStatefulSettings<NSColor>& colors,
                                                            NSTextAlignment alignment = NSTextAlignment::center);

    /// Links that rest in the accent colour, and links that take it on only under the pointer.
    static NRUKStatefulSettings<NRUKFontSettings> hyperlinkPrimary();
    static NRUKStatefulSettings<NRUKFontSettings> hyperlinkSecondary();

    /// A copy with the settings of every state changed.
    NRUKStatefulSettings<NRUKFontSettings> withText(const TextChanges& changes) const;
};

}  // namespace NuvriUIKit
