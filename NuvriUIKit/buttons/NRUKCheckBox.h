#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "platform/controls/NSImageView.h"
#include "platform/controls/text/NSTextField.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace NuvriUIKit {

/// A box that is off, on or mixed, with an optional title after it.
class NRUKCheckBox : public NRUKStatefulView, public Styleable {
public:
    enum class SelectionState : std::uint8_t { off, on, mixed };

    class Style;

    explicit NRUKCheckBox(CGRect frame = {});

    Style& style() const { return *style_; }

    SelectionState selectionState() const { return selectionState_; }
    virtual void setSelectionState(SelectionState state);

    /// Whether the user's action turns the box on, or off if it is on, before anyone hears of it. True at first.
    bool changeStateOnClick() const { return changeStateOnClick_; }
    virtual void setChangeStateOnClick(bool changes) { changeStateOnClick_ = changes; }

    /// Adds the title, or replaces it, and makes it the accessibility label.
    virtual void addTitle(std::string_view title);

    /// The field that takes the title's font in each state. Setting one does not place it.
    NSTextField* textView() const { return textView_.get(); }
    virtual void setTextView(Ref<NSTextField> field) { textView_ = std::move(field); }

    /// Shows the image of the present selection and interaction state.
    virtual void updateImage();

    void stateChanged(States state) override;
    void performAction() override;

    /// Mixed counts as on.
    NSAccessibilityValue accessibilityValue() const override { return selectionState_ != SelectionState::off; }

protected:
    void didConstruct() override;
    virtual void setup();

private:
    void placeBesideImage(NSView& title);

    SelectionState selectionState_ = SelectionState::off;
    bool changeStateOnClick_ = true;
    CompactRef<NSImageView> imageView_;
    CompactRef<NSTextField> textView_;
    CompactRef<Style> style_;
};

class NRUKCheckBox::Style final : public ComponentStyle<NRUKCheckBox> {
public:
    /// What is absent stays as it is. The opacities of the assets are not used.
    struct Assets {
        std::optional<NRUKAssetSettings> offAssets{};
        std::optional<NRUKAssetSettings> onAssets{};
        std::optional<NRUKAssetSettings> mixedAssets{};
    };

    struct Size {
        /// The side of the square that holds the image. A smaller image is not enlarged.
        CGFloat checkBoxSize{};
    };

    /// What is absent stays as it is.
    struct Title {
        std::optional<NRUKStatefulSettings<NRUKFontSettings>> titleFontSettings{};
        /// The distance from the box to the title.
        std::optional<CGFloat> titleOffset{};
    };

    struct Palette {
        /// Of the mark, and of the wash over the box under the pointer.
        Ref<NSColor> symbol = NSColor::clear();
        /// Of a box that is on or mixed.
        Ref<NSColor> background = NSColor::clear();
        /// Of a box that is off.
        Ref<NSColor> border = NSColor::clear();
        /// Gives the wash over a pressed box, and the colour of a disabled one.
        NRUKThemeColorBase onBackground = NRUKThemeColorBase::background;
        /// The alpha of both washes.
        CGFloat blendIntensity{};
    };

    Style();

    void apply(const Assets& assets);
    void apply(Size size);
    void apply(const Title& title);

    /// Replaces all assets by the framework's own icons in these colours.
    void applyDefaultAssets(const Palette& palette);

private:
    friend NRUKCheckBox;

    const NRUKAssetSettings& assets(SelectionState state) const;

    NRUKAssetSettings offAssets_;
    NRUKAssetSettings onAssets_;
    NRUKAssetSettings mixedAssets_;
    CGFloat checkBoxSize_;
    NRUKStatefulSettings<NRUKFontSettings> titleFontSettings_;
    CGFloat titleOffset_;
};

}  // namespace NuvriUIKit
