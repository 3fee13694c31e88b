/*
 * Parses a visual format string from left to right in one pass and makes constraints as it goes.
 * Each view adds its size conditions, and each gap then ties the view to the one before it or to
 * the superview. An error does not stop the reader at once: it clears `isSound_`, after which no
 * more constraints are made and the result is empty, so a caller gets either the whole picture or
 * nothing.
 */
#include "platform/views/NSView.h"
#include "platform/views/layout/NSLayoutConstraint.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;

// What a bare dash stands for.
constexpr CGFloat standardMargin = 20;
// Used between two views; a dash next to the superview's edge takes the margin instead.
constexpr CGFloat standardSpacing = 8;

constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// Reads
///
///     format     = ["H:" | "V:"] ["|" gap] view {gap view} [gap "|"]
///     view       = "[" name [conditions] "]"
///     gap        = nothing | "-" | "-" number "-" | "-" conditions "-"
///     conditions = "(" condition {"," condition} ")"
///     condition  = ["==" | "<=" | ">="] (number | name) ["@" number]
///
/// where only a view's own conditions may name another view.
class FormatReader {
public:
    // Neither the text nor the map is copied, so both must outlive the reader.
    FormatReader(std::string_view format, const std::map<std::string, NSView*>& views) : rest_(format), views_(views) {}

    // "H:|-8-[icon(16)]-[title]-(>=8)-|" gives four constraints: icon.width == 16, icon.leading ==
    // superview.leading + 8, title.leading == icon.trailing + 8 and superview.trailing >=
    // title.trailing + 8.
    NSLayoutConstraints read() {
        if (skip("V:"))
            attributes_ = {top, bottom, height};
        else
            skip("H:");

        const bool startsAtSuperview = skip("|");
        Gap gap = startsAtSuperview ? readGap() : Gap();
        // The opening gap has been read but cannot be added yet, because the superview is known
        // only through this first view.
        NSView* view = readView();
        if (view && startsAtSuperview)
            addGap({view->superview(), attributes_.start}, {view, attributes_.start}, gap, standardMargin);

        // A view that could not be read has cleared `isSound_`, so `view` is never null when the
        // loop is entered, and the closing bar may ask it for its superview.
        while (isSound_ && !rest_.empty()) {
            gap = readGap();
            if (skip("|")) {
                addGap({view, attributes_.end}, {view->superview(), attributes_.end}, gap, standardMargin);
                break;
            }
            NSView* const previous = std::exchange(view, readView());
            addGap({previous, attributes_.end}, {view, attributes_.start}, gap, standardSpacing);
        }
        // Text left over after the closing bar also makes the picture malformed, and the
        // constraints made so far are dropped.
        return isSound_ && rest_.empty() ? constraints_ : NSLayoutConstraints();
    }

private:
    struct Attributes {
        NSLayoutAttribute start;
        NSLayoutAttribute end;
        NSLayoutAttribute size;
    };

    // One end of a gap, or the size of a view. The view is null where a size is compared with a
    // number.
    struct Side {
        NSView* view;
        NSLayoutAttribute attribute;
    };

    struct Condition {
        NSLayoutRelation relation = NSLayoutRelation::equal;
        CGFloat constant = 0;
        NSView* view = nullptr;
        CGFloat priority = NSLayoutPriorities::required;
    };

    /// None for the standard distance.
    using Gap = std::optional<std::vector<Condition>>;

    // Takes the text off the front only if it is there, so a failed attempt can be followed by
    // another.
    bool skip(std::string_view text) {
        const bool isThere = rest_.starts_with(text);
        rest_.remove_prefix(isThere ? text.size() : 0);
        return isThere;
    }

    // Once false, `isSound_` stays false. The argument is evaluated first, so `demand(skip(...))`
    // moves the reader on even after an error.
    void demand(bool holds) { isSound_ = isSound_ && holds; }

    // Accepts "8", ".5" and "-8", but not a dash followed by something else. A gap written as
    // "--8-" is therefore a distance of -8.
    bool isAtNumber() const {
        const std::size_t start = rest_.starts_with('-') ? 1 : 0;
        return rest_.find_first_of("0123456789.") == start;
    }

    // The conversion stops at the first character that is no part of the number, so "8-" leaves
    // the dash for readGap(). After any error the result is 0.
    CGFloat readNumber() {
        CGFloat number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        demand(error == std::errc() && std::isfinite(number));
        rest_.remove_prefix(end - rest_.data());
        return isSound_ ? number : 0;
    }

    NSView* readName() {
        const std::string_view name = rest_.substr(0, rest_.find_first_not_of(nameCharacters));
        rest_.remove_prefix(name.size());
        const auto found = views_.find(std::string(name));
        NSView* const view = found != views_.end() ? found->second : nullptr;
        // A name missing from the map and one mapped to null both make the picture unsound.
        demand(view);
        return view;
    }

    Condition readCondition() {
        Condition condition;
        if (skip("<="))
            condition.relation = NSLayoutRelation::lessThanOrEqual;
        else if (skip(">="))
            condition.relation = NSLayoutRelation::greaterThanOrEqual;
        else
            skip("==");
        // Numbers are tried first, so a name that begins with a digit cannot be used in a
        // condition.
        if (isAtNumber())
            condition.constant = readNumber();
        else
            condition.view = readName();
        if (skip("@"))
            condition.priority = readNumber();
        // A priority of 0 or 1001 is an error here, though setPriority() would clamp it. One of
        // 0.5 passes and is then raised to 1.
        demand(condition.priority > 0 && condition.priority <= NSLayoutPriorities::required);
        return condition;
    }

    std::vector<Condition> readConditions() {
        std::vector<Condition> conditions;
        // No parenthesis means no conditions, which is how a view without a size is read.
        if (!skip("("))
            return conditions;
        do
            conditions.push_back(readCondition());
        while (skip(","));
        demand(skip(")"));
        return conditions;
    }

    Gap readGap() {
        // No dash at all means a distance of exactly 0: "[a][b]" makes the two views touch.
        if (!skip("-"))
            return std::vector<Condition>(1);
        // A dash followed by neither a number nor a parenthesis is the bare one. It has no closing
        // dash, so what follows stays unread.
        if (!rest_.starts_with('(') && !isAtNumber())
            return std::nullopt;
        const auto conditions = isAtNumber() ? std::vector{Condition{.constant = readNumber()}} : readConditions();
        demand(skip("-"));
        return conditions;
    }

    NSView* readView() {
        demand(skip("["));
        NSView* const view = readName();
        // "[a(>=80,b)]" gives a.width >= 80 and a.width == b.width. For the number the second view
        // is null, so the constraint drops its attribute.
        for (const Condition& condition : readConditions())
            add({view, attributes_.size}, {condition.view, attributes_.size}, condition);
        demand(skip("]"));
        return view;
    }

    // The later side is the first item, so a positive constant moves it away from the earlier one,
    // and ">=8" means at least 8 apart.
    void addGap(Side from, Side to, const Gap& gap, CGFloat standard) {
        for (const Condition& condition : gap.value_or(std::vector{Condition{.constant = standard}})) {
            // Catches a missing superview, and a gap whose condition names a view instead of a
            // distance.
            demand(from.view && to.view && !condition.view);
            add(to, from, condition);
        }
    }

    void add(Side first, Side second, const Condition& condition) {
        if (!isSound_)
            return;
        constraints_.push_back(make<NSLayoutConstraint>(NSLayoutConstraint::Terms{
            first.view, first.attribute, condition.relation, second.view, second.attribute, 1, condition.constant}));
        constraints_.back()->setPriority(static_cast<NSLayoutPriority>(condition.priority));
    }

    std::string_view rest_;
    const std::map<std::string, NSView*>& views_;
    // Horizontal unless the format begins with "V:".
    Attributes attributes_{leading, trailing, width};
    NSLayoutConstraints constraints_;
    bool isSound_ = true;
};

}  // namespace

NSLayoutConstraints NSLayoutConstraint::constraintsWithVisualFormat(std::string_view format,
                                                                    const std::map<std::string, NSView*>& views) {
    return FormatReader(format, views).read();
}

}  // namespace NuvriUIKit
