#pragma once

#include "NuvriUIKit/buttons/NRUKSimpleButton.h"
#include "NuvriUIKit/buttons/NRUKStackContentWrapper.h"
#include "NuvriUIKit/foundation/controls/NRUKButtonStylable.h"
#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "platform/controls/NSStackView.h"
#include "platform/core/NotificationCenter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NuvriUIKit {

/// The general button: a stack of labels, images and other views on a simple button's background. The content follows
/// the button's style, size, colour family and state, and names the button for assistive tools.
class NRUKStackButton : public NRUKSimpleButton, public NRUKButtonStylable {
public:
    class StackStyle;

    enum class InsertMode : std::uint8_t { append, prepend };

    using Action = Callback<void(NRUKStackButton&)>;

    /// What is absent stays as it is. A size shapes the button only through a kind, given with it or later.
    struct Variant {
        std::optional<Control::Style> style{};
        std::optional<Control::Size> size{};
        std::optional<Control::Kind> kind{};
    };

    struct WithContent {
        std::vector<NRUKStackContentWrapper> content{};
        Control::Style style = Control::Style::plain;
        Control::Size size = Control::Size::medium;
        Control::Kind kind = Control::Kind::arbitrary;
        NRUKAccessibilityIdentifier accessibilityId{};
        Action action{};
    };

    struct Titled {
        std::string title{};
        Control::Style style = Control::Style::plain;
        Control::Size size = Control::Size::medium;
        NRUKAccessibilityIdentifier accessibilityId{};
        Action action{};
    };

    /// Without a size, the button is as large as its image. The focus ring of a plain one follows the image.
    template <class Image> struct Pictured {
        Image image{};
        Control::Style style = Control::Style::plain;
        std::optional<Control::Size> size{};
        NRUKAccessibilityIdentifier accessibilityId{};
        Action action{};
    };
    using WithImage = Pictured<Ref<NSImage>>;
    using WithAssets = Pictured<NRUKAssetSettings>;
    using WithVectorImage = Pictured<Ref<NRUKVectorImage>>;

    explicit NRUKStackButton(CGRect frame = {});
    void init(const WithContent& button);
    void init(const Titled& button);
    void init(const WithImage& button);
    void init(const WithAssets& button);
    void init(const WithVectorImage& button);

    /// `stackStyle` stays in sight in a subclass that has a `style` of its own.
    StackStyle& stackStyle() const { return *stackStyle_; }
    StackStyle& style() const { return stackStyle(); }

    void apply(const Variant& variant);
    void applyTitledButtonStyle(std::optional<Control::Style> style, std::optional<Control::Size> size = {});
    void applyImageButtonStyle(std::optional<Control::Style> style, std::optional<Control::Size> size = {});

    /// Has the button open its tooltip on a click, in place of its action block, and not on hover.
    void setupAsTooltipButton(Control::Style style, std::optional<Control::Kind> kind = {});

    NSStackView& contentStack() const { return *contentStack_; }

    /// The content, in the order of its gravities.
    virtual std::vector<Ref<NSView>> views() const { return contentStack_->views(); }

    /// Replaces all content by these views, in the centre gravity.
    void setContent(const std::vector<NRUKStackContentWrapper>& content);
    virtual void insert(Ref<NSView> view, InsertMode option, NSStackView::Gravity gravity);
    NSView& insert(const NRUKStackContentWrapper& content, InsertMode option, NSStackView::Gravity gravity);
    virtual void removeAll();

    /// Views nested in the content are not searched.
    NRUKStatefulLabel* firstTitleLabel() const;
    NRUKStatefulImageView* firstImageView() const;

    /// Those of the first label and the first image view. A setter appends the view if there is none yet, unless the
    /// title or the assets are absent.
    std::optional<std::string> title() const;
    void setTitle(const std::optional<std::string>& title);
    std::optional<NRUKAssetSettings> assets() const;
    void setAssets(std::optional<NRUKAssetSettings> assets);
    Ref<NSImage> image() const;
    void setImage(Ref<NSImage> image);

    /// Gives the focus ring the shape of whichever image comes first when the ring is drawn.
    void setFocusRingToFirstImage();

    /// Places the content stack by the style's padding and alignments.
    virtual void updateStackConstraints();

    void updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground) override;
    void stateChanged(States state) override;

    /// The label that was set, or else the texts of the content.
    std::string accessibilityLabel() const override;
    std::string accessibilityTitle() const override { return accessibilityLabel(); }

protected:
    void setup() override;

    /// Runs while `NRUKAppAppearanceObserver` observes, and hands the look to the content again.
    virtual void appAppearenceChanged() { restyleContent(); }

    std::vector<Ref<NSView>> contentViews() const override { return views(); }

private:
    template <class Image> void initPictured(const Pictured<Image>& button);
    void takeStyleTokens(Control::Style style) { simpleStyle().applyTokens(style); }
    void restyleContent();

    CompactRef<NSStackView> contentStack_;
    CompactRef<StackStyle> stackStyle_;
    std::array<CompactRef<NSLayoutConstraint>, 4> edgeConstraints_;
    CompactRef<NSObservation> appearanceObservation_;
};

class NRUKStackButton::StackStyle final : public ComponentStyle<NRUKStackButton> {
public:
    /// What is absent stays as it is. An alignment that does not suit its axis stops the process.
    struct Layout {
        /// The left inset is the leading one.
        std::optional<NSEdgeInsets> stackPaddings{};
        /// Leading, trailing or centre; left and right centre the stack, too.
        std::optional<NSLayoutAttribute> stackHorizontalAlignment{};
        std::optional<NSLayoutAttribute> stackVerticalAlignment{};
        std::optional<NSUserInterfaceLayoutOrientation> contentOrientation{};
        /// How the views line up across the stack.
        std::optional<NSLayoutAttribute> contentAlignment{};
        std::optional<NSLayoutPriority> huggingHorizontalPriority{};
        std::optional<NSLayoutPriority> huggingVerticalPriority{};
        std::optional<CGFloat> contentSpacing{};
    };

    /// An exact side wins over its minimum, a side of 0 is set free, and one with neither value stays as it is.
    struct Dimensions {
        std::optional<CGFloat> width{};
        std::optional<CGFloat> height{};
        std::optional<CGFloat> minimumWidth{};
        std::optional<CGFloat> minimumHeight{};
    };

    Control::Style style() const { return style_; }
    Control::Size size() const { return size_; }
    const NSEdgeInsets& padding() const { return padding_; }
    NSLayoutAttribute stackHorizontalAlignment() const { return stackHorizontalAlignment_; }
    NSLayoutAttribute stackVerticalAlignment() const { return stackVerticalAlignment_; }

    /// A style replaces the look and the horizontal alignment; a kind the dimensions, the padding and the hugging.
    void apply(const Variant& variant);
    void apply(const Layout& layout);
    void apply(const Dimensions& dimensions);
    void apply(const Look& look);

    /// Applies the style again, for a button that sits on that colour family.
    void apply(NRUKThemeColorBase onBackground);

private:
    void applyKind(Control::Kind kind);

    Control::Style style_ = Control::Style::plain;
    Control::Size size_ = Control::Size::medium;
    NSLayoutAttribute stackHorizontalAlignment_ = NSLayoutAttribute::centerX;
    NSLayoutAttribute stackVerticalAlignment_ = NSLayoutAttribute::centerY;
    NSEdgeInsets padding_{};
    Ref<NSLayoutConstraint> widthConstraint_;
    Ref<NSLayoutConstraint> heightConstraint_;
};

}  // namespace NuvriUIKit
