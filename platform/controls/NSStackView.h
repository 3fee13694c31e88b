#pragma once

#include "platform/core/SmallBlocks.h"
#include "platform/solver/SmallVector.h"
#include "platform/views/NSView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// Lays views out in a row or a column, `spacing` apart. The views of the leading gravity stay at the leading end,
/// those of the trailing gravity at the trailing end, and the rest in the middle. A hidden view takes neither room nor
/// spacing.
class NSStackView : public NSView {
public:
    enum class Gravity : std::uint8_t { leading, center, trailing, top = leading, bottom = trailing };

    enum class Distribution : std::uint8_t {
        /// Spare room goes between the gravities, or to views that hug less firmly than the stack does.
        gravityAreas,
        /// The views take up the whole length; the one that hugs least is stretched.
        fill,
    };

    explicit NSStackView(CGRect frame = {});
    ~NSStackView() override;

    /// Horizontal at first.
    NSUserInterfaceLayoutOrientation orientation() const { return orientation_; }
    void setOrientation(NSUserInterfaceLayoutOrientation orientation);

    /// The attribute in which the views line up across the stack. One that does not suit the orientation centres them.
    NSLayoutAttribute alignment() const;
    void setAlignment(NSLayoutAttribute alignment);

    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);

    /// 8 at first.
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);

    /// How firmly the stack's edges cling to its views, 250 at first. It has nothing to do with the content hugging
    /// priority, for a stack has no intrinsic size. At 1000 it yields to required constraints and to nothing else.
    NSLayoutPriority huggingPriority(NSLayoutOrientation orientation) const;
    void setHuggingPriority(NSLayoutPriority priority, NSLayoutOrientation orientation);

    /// The arranged views in the order of their gravities, hidden ones included.
    std::vector<Ref<NSView>> views() const;

    /// These make the view a subview that is placed by constraints. A view that was in a stack leaves its place there.
    void addView(Ref<NSView> view, Gravity gravity);
    void insertView(Ref<NSView> view, std::size_t index, Gravity gravity);
    void addArrangedSubview(Ref<NSView> view) { addView(std::move(view), Gravity::leading); }

    /// Replaces the views of one gravity.
    void setViews(const std::vector<Ref<NSView>>& views, Gravity gravity);

    /// The view also stops being a subview.
    void removeView(NSView& view);

protected:
    void updateConstraints() override;
    void willRemoveSubview(NSView& view) override;
    void subviewDidChangeVisibility(NSView& view) override;
    void subviewDidChangeLayoutPriority(NSView& view) override;

private:
    /// A constraint that the stack may need. It is replaced only when it has to say something else.
    using Slot = CompactRef<NSLayoutConstraint>;

    struct Item {
        NSView* view;
        Gravity gravity;
        /// The view's compression resistance across the stack, as last read.
        NSLayoutPriority resistance = 0;
        Slot following{};
        Slot aligned{};
        Slot contained{};
    };

    /// What only a long stack needs.
    struct Ledger;

    /// How many views resist compression at a priority above the default.
    struct Firmness {
        NSLayoutPriority priority;
        std::int32_t count;
    };

    Ledger& ledger();
    std::optional<std::size_t> find(const NSView& view);
    void note(const NSView& view);
    void noteChange(std::size_t index);
    void forget(const NSView& view);
    void release(Item& item);
    void arrange(Item& item, const Item* previous, NSLayoutPriority resistance);
    /// The nearest view shown before the index, or at or after it.
    Item* visibleBefore(std::size_t index);
    Item* visibleAfter(std::size_t index);
    void readResistance(Item& item);
    void countResistance(NSLayoutPriority priority, std::ptrdiff_t change);
    void arrangeAlong(Item& item, const Item* previous);
    NSLayoutPriority commonResistance() const;
    void arrangeAcross(Item& item, NSLayoutPriority resistance);
    void closeEnd(const Item* last);
    void centre(NSView* first, NSView* last);
    void keepGap(Slot& slot, NSLayoutConstraint::Terms terms, bool isBetweenGravities);
    void keep(Slot& slot, const NSLayoutConstraint::Terms& terms,
              NSLayoutPriority priority = NSLayoutPriorities::required);
    void drop(Slot& slot);
    template <class T> void change(T& setting, T value);

    /// In the order of their gravities.
    std::vector<Item> items_;
    /// The views whose constraints may have to change at the next update, when not all of them do.
    std::vector<const NSView*> changed_;
    std::unique_ptr<Ledger> ledger_;
    /// Lowest first. A row of controls mostly has one such priority, so that it needs no block of its own.
    SmallVector<Firmness, 1, SmallBlockAllocator<Firmness>> firm_;
    /// How many views resist compression at the default priority or below.
    std::int32_t yielding_ = 0;
    NSLayoutPriority arrangedResistance_ = -1;
    bool needsFullUpdate_ = true;
    bool knowsChanges_ = false;
    /// The room that the items grew was given back once.
    bool hasFittedItems_ = false;
    /// Beside the flags, where they take no room of their own.
    NSUserInterfaceLayoutOrientation orientation_ = NSUserInterfaceLayoutOrientation::horizontal;
    NSLayoutAttribute alignment_ = NSLayoutAttribute::notAnAttribute;
    Distribution distribution_ = Distribution::gravityAreas;
    Slot closing_;
    Slot collapsing_;
    Slot centring_;
    CGFloat spacing_ = 8;
    std::array<NSLayoutPriority, 2> hugging_{NSLayoutPriorities::defaultLow, NSLayoutPriorities::defaultLow};
};

}  // namespace NuvriUIKit
