#pragma once

#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/NSView.h"

#include <optional>

namespace NuvriUIKit {

class NRUKTextField;
class NSStackView;

/// The measures of a generic sheet. Each part's top inset is the gap above it; a part without settings is left out.
struct NRUKGenericSheetViewSettings {
    struct Emplacement {
        CGSize size{};
        NSEdgeInsets insets{};
    };

    CGFloat sheetWidth{};
    std::optional<Emplacement> emplacementViewSettings{};
    /// The texts also keep their left and right insets.
    std::optional<NSEdgeInsets> titleSettings{};
    std::optional<NSEdgeInsets> subtitleSettings{};
    /// The buttons also keep their bottom inset.
    NSEdgeInsets buttonsSettings{};
};

/// The usual content of a sheet, from top to bottom: a view of the host's, a title, a subtitle and a row of buttons.
class NRUKGenericSheetView : public NSView, public Styleable {
public:
    class Style;

    explicit NRUKGenericSheetView(CGRect frame = {});
    void init(const NRUKGenericSheetViewSettings& settings) { setup(settings); }

    Style& style() const { return *style_; }

    NSView& emplacementView() const { return *emplacementView_; }
    NRUKTextField& sheetTitle() const { return *sheetTitle_; }
    NRUKTextField& sheetSubtitle() const { return *sheetSubtitle_; }
    NSStackView& buttonStack() const { return *buttonStack_; }

    /// Builds the layout, in place of any that an earlier call built.
    virtual void setup(const NRUKGenericSheetViewSettings& settings);

    /// Makes `view` the only content of the emplacement view, which it fills.
    virtual void emplace(const Ref<NSView>& view);

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;

private:
    Ref<NSView> emplacementView_;
    Ref<NRUKTextField> sheetTitle_;
    Ref<NRUKTextField> sheetSubtitle_;
    Ref<NSStackView> buttonStack_;
    Ref<Style> style_;
    NSLayoutConstraints layoutConstraints_;
};

class NRUKGenericSheetView::Style final : public ComponentStyle<NRUKGenericSheetView> {
public:
    Style();

    void apply(Ref<NSColor> backgroundColor);

private:
    friend NRUKGenericSheetView;

    Ref<NSColor> backgroundColor_;
};

}  // namespace NuvriUIKit
