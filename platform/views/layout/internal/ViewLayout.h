#pragma once

#include "platform/core/SmallBlocks.h"
#include "platform/layers/Autoresizing.h"
#include "platform/solver/Quantity.h"
#include "platform/solver/SmallVector.h"
#include "platform/views/layout/NSLayoutConstraint.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace NuvriUIKit {

class LayoutEngine;

/// The four unknowns of a view. The positions run from the superview's leading and top edges to the view's own, so
/// that a view takes its subviews along for nothing, and neither flipping nor mirroring matters before placement.
enum class Dimension : std::uint8_t { x, y, width, height };

inline constexpr std::array dimensions{Dimension::x, Dimension::y, Dimension::width, Dimension::height};
inline constexpr std::array axes{NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical};

constexpr Dimension positionOn(NSLayoutOrientation axis) {
    return axis == NSLayoutOrientation::horizontal ? Dimension::x : Dimension::y;
}

constexpr Dimension sizeOn(NSLayoutOrientation axis) {
    return axis == NSLayoutOrientation::horizontal ? Dimension::width : Dimension::height;
}

constexpr NSLayoutOrientation axisOf(Dimension dimension) {
    return dimension == Dimension::x || dimension == Dimension::width ? NSLayoutOrientation::horizontal
                                                                      : NSLayoutOrientation::vertical;
}

constexpr CGFloat lengthOn(NSLayoutOrientation axis, CGSize size) {
    return axis == NSLayoutOrientation::horizontal ? size.width : size.height;
}

/// An array indexed by the cases of an enumeration.
template <class Key, class T, std::size_t count> struct EnumArray : std::array<T, count> {
    T& operator[](Key key) { return this->data()[static_cast<std::size_t>(key)]; }
    const T& operator[](Key key) const { return this->data()[static_cast<std::size_t>(key)]; }
};

template <class T> using PerAxis = EnumArray<NSLayoutOrientation, T, axes.size()>;
template <class T> using PerDimension = EnumArray<Dimension, T, dimensions.size()>;

/// What is out of date about a view.
enum class LayoutNeed : std::uint8_t {
    constraintsUpdate = 1 << 0,
    measuring = 1 << 1,
    pinning = 1 << 2,
    installing = 1 << 3,
    baselines = 1 << 4,
    placement = 1 << 5,
    layout = 1 << 6,
};
using LayoutNeeds = OptionSet<LayoutNeed>;

/// The constraints that a view owns, from small blocks, with the size and capacity beside the pointer: two thirds
/// of a vector, in every view. It grows as a vector does.
class OwnedConstraints {
public:
    using Item = CompactRef<NSLayoutConstraint>;

    OwnedConstraints() = default;
    OwnedConstraints(const OwnedConstraints&) = delete;
    OwnedConstraints& operator=(const OwnedConstraints&) = delete;
    ~OwnedConstraints() {
        std::destroy(items_, items_ + size_);
        if (items_)
            SmallBlockAllocator<Item>().deallocate(items_, capacity_);
    }

    const Item* begin() const { return items_; }
    const Item* end() const { return items_ + size_; }
    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void push_back(const Ref<NSLayoutConstraint>& constraint) {
        if (size_ == capacity_)
            reallocate(capacity_ ? 2 * capacity_ : 1);
        std::construct_at(items_ + size_, constraint);
        ++size_;
    }

    void erase(const Item* position) {
        Item* const at = items_ + (position - items_);
        std::move(at + 1, items_ + size_, at);
        std::destroy_at(items_ + --size_);
    }

    void shrink_to_fit() {
        if (capacity_ > size_)
            reallocate(size_);
    }

private:
    void reallocate(std::uint32_t capacity) {
        Item* const items = capacity ? SmallBlockAllocator<Item>().allocate(capacity) : nullptr;
        for (std::uint32_t index = 0; index < size_; ++index) {
            std::construct_at(items + index, std::move(items_[index]));
            std::destroy_at(items_ + index);
        }
        if (items_)
            SmallBlockAllocator<Item>().deallocate(items_, capacity_);
        items_ = items;
        capacity_ = capacity;
    }

    Item* items_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

/// What a view says about its layout, and the engine's notes on it.
class ViewLayout {
public:
    explicit ViewLayout(NSView& view) : view(view) {}
    ViewLayout(const ViewLayout&) = delete;
    ViewLayout& operator=(const ViewLayout&) = delete;
    ~ViewLayout();

    static ViewLayout& of(const NSView& view);

    /// The closest view that contains both; none when they are in different trees.
    static NSView* commonAncestor(NSView& first, NSView& second);

    ViewLayout* parent() const;

    /// The engine of the view's tree, which is made when there is none.
    std::shared_ptr<LayoutEngine> treeEngine();

    /// Does nothing unless the view contains the constraint's items.
    void add(const Ref<NSLayoutConstraint>& constraint);
    void remove(NSLayoutConstraint& constraint);

    void setNeeds(LayoutNeeds added);

    /// Whether the need was there; it no longer is.
    bool take(LayoutNeed need);

    void updateConstraintsIfNeeded();

    void didJoinSuperview();
    void willLeaveSuperview();
    void didChangeFrame(const CGRect& oldFrame);

    NSView& view;
    /// Most views own a few, given back to their number once.
    OwnedConstraints constraints;
    /// The constraints of ancestors that speak of this view. A view that has any mostly has four or more, so that
    /// room for more than one in place would go unused; the rest come from small blocks, as there are several a row.
    SmallVector<NSLayoutConstraint*, 1, SmallBlockAllocator<NSLayoutConstraint*>> ties;
    PerAxis<NSLayoutPriority> hugging{{NSLayoutPriorities::defaultLow, NSLayoutPriorities::defaultLow}};
    PerAxis<NSLayoutPriority> resistance{{NSLayoutPriorities::defaultHigh, NSLayoutPriorities::defaultHigh}};
    /// Counts up among siblings in the order of their arrival.
    std::uint32_t seniority = 0;
    CAAutoresizingMask autoresizingMask;
    bool translatesMask = true;
    /// The engine of a tree belongs to its root. Roots are few, so the engine is kept aside.
    bool hasOwnEngine = false;
    LayoutNeeds needs{LayoutNeed::layout};

    /// Holds one dimension where the frame has it.
    struct Pin {
        Quantity constraint = Quantity::none;
        float growth = 0;
    };

    /// Either every view of a tree has the same engine, or none has one.
    struct Notes {
        LayoutEngine* engine = nullptr;
        /// A variable is made when a constraint first speaks of it.
        PerDimension<Quantity> variables{};
        PerAxis<Quantity> intrinsicSize{};
        /// How far the exact position lies beyond the pixel on which the view was put.
        PerAxis<float> residue{};
        std::uint32_t depth : 26 = 0;
        /// The room that the view's constraints grew was given back once.
        std::uint32_t hasFittedConstraints : 1 = false;
        /// The engine keeps pins for the view, which few views need.
        std::uint32_t hasPins : 1 = false;
        std::uint32_t hasBaselineConstraints : 1 = false;
        std::uint32_t isBeingPlaced : 1 = false;
        /// Someone set the frame of a subview that constraints place.
        std::uint32_t hasDisplacedSubview : 1 = false;
        /// One past the view's place in its level of the engine's placement queue; 0 when it is not there.
        std::uint32_t placementSlot = 0;
    } notes;

private:
    void release(NSLayoutConstraint& constraint);
    void cutTiesOutOf(const NSView& subtree);
    void resizeSubviews(CGSize oldSize);
    void abandonOwnEngine();
};

}  // namespace NuvriUIKit
