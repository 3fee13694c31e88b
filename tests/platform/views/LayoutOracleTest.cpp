#include "platform/views/layout/NSLayoutConstraint.h"
#include "tests/platform/solver/Oracle.h"
#include "tests/support/LayoutForm.h"
#include "tests/support/UITest.h"

#include <cstdlib>
#include <random>

// Layouts of the shapes that hosts build, and denser ties across many views, resized through many widths. After each
// pass every active constraint is worked out from the frames: the required ones hold to the pixel, those set aside
// are the ones that the oracle sets aside by their order, and the error at each priority is the least, but for the
// rounding of edges to pixels. NUVRI_SOLVER_SEED and NUVRI_SOLVER_COUNT choose the
// seeds, as for the solver's own families.
namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;

// The sanitizers slow the layout engine down many times over, though not GLPK.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned countDivisor = 6;
#else
constexpr unsigned countDivisor = 1;
#endif
using Relation = NSLayoutRelation;

class FlippedView : public NSView {
public:
    using NSView::NSView;
    bool isFlipped() const override { return true; }
};

class LayoutOracleTest : public UITest {
protected:
    /// A new tree. The views go in a box that takes the size of the root, unless its content needs another: the root
    /// keeps its frame, so only the box's frame tells what size the solver found for it.
    void renew() {
        constraints.clear();
        views.clear();
        root = make<FlippedView>(CGRect{0, 0, 400, 600});
        box = make<FlippedView>();
        root->addSubview(box);
        box->setTranslatesAutoresizingMaskIntoConstraints(false);
        for (const NSLayoutAttribute attribute : {left, top, width, height}) {
            const auto constraint = make<NSLayoutConstraint>(NSLayoutConstraint::Terms{
                .item = box.get(), .attribute = attribute, .toItem = root.get(), .toAttribute = attribute});
            constraint->setPriority(999);
            constraint->setActive(true);
        }
    }

    /// A new child of the box, with the four numbers of its frame as the oracle's variables.
    Ref<SizedView> add(CGSize intrinsic = {NSView::noIntrinsicMetric, NSView::noIntrinsicMetric}) {
        const auto view = make<SizedView>(intrinsic);
        box->addSubview(view);
        views.push_back(view);
        // A frame cannot show a negative size, so none may be asked for.
        tie(*view, width, Relation::greaterThanOrEqual, 0);
        tie(*view, height, Relation::greaterThanOrEqual, 0);
        return view;
    }

    Ref<NSLayoutConstraint> tie(NSView& item, NSLayoutAttribute attribute, Relation relation, NSView* toItem,
                                NSLayoutAttribute toAttribute, CGFloat multiplier, CGFloat constant,
                                NSLayoutPriority priority = NSLayoutPriorities::required) {
        const auto constraint = make<NSLayoutConstraint>(NSLayoutConstraint::Terms{.item = &item,
                                                                                   .attribute = attribute,
                                                                                   .relation = relation,
                                                                                   .toItem = toItem,
                                                                                   .toAttribute = toAttribute,
                                                                                   .multiplier = multiplier,
                                                                                   .constant = constant});
        constraint->setPriority(priority);
        constraint->setActive(true);
        constraints.push_back(constraint);
        return constraint;
    }

    Ref<NSLayoutConstraint> tie(NSView& item, NSLayoutAttribute attribute, Relation relation, CGFloat constant,
                                NSLayoutPriority priority = NSLayoutPriorities::required) {
        return tie(item, attribute, relation, nullptr, notAnAttribute, 1, constant, priority);
    }

    /// Views side by side from the box's left edge to its right, with gaps of at least 4 that would be 8.
    void chain(const std::vector<Ref<SizedView>>& row, CGFloat y) {
        tie(*row.front(), left, Relation::equal, box.get(), left, 1, 0);
        for (std::size_t index = 1; index < row.size(); ++index) {
            tie(*row[index], left, Relation::greaterThanOrEqual, row[index - 1].get(), right, 1, 4);
            tie(*row[index], left, Relation::equal, row[index - 1].get(), right, 1, 8, 500);
        }
        tie(*row.back(), right, Relation::equal, box.get(), right, 1, 0);
        for (const auto& view : row)
            tie(*view, top, Relation::equal, box.get(), top, 1, y);
    }

    /// A view's attribute in the oracle's variables. Positions count from the closest view that contains both items
    /// of a constraint, so the edges of that view itself are at 0 and at its size.
    std::vector<oracle::Term> sideOf(const NSView* view, NSLayoutAttribute attribute, const NSView* container) const {
        const bool isVertical = attribute == top || attribute == bottom || attribute == height || attribute == centerY;
        const std::size_t base = view == box.get() ? 4 * views.size() : 4 * indexOf(*view);
        const std::size_t origin = base + (isVertical ? 1 : 0);
        const std::size_t size = view == box.get() ? origin : base + (isVertical ? 3 : 2);
        const double far = attribute == centerX || attribute == centerY ? 0.5
                           : attribute == right || attribute == bottom || attribute == width || attribute == height ? 1
                                                                                                                    : 0;
        std::vector<oracle::Term> side;
        if (view != container && attribute != width && attribute != height)
            side.push_back({origin, 1});
        if (far != 0)
            side.push_back({size, far});
        return side;
    }

    std::size_t indexOf(const NSView& view) const {
        return std::size_t(std::ranges::find(views, &view, [](const auto& each) { return each.get(); }) -
                           views.begin());
    }

    /// Everything that the layout is asked for at a priority of 1 or more, as the oracle sees it: the active
    /// constraints, first of all, in the same order; the box's ties to the root; the sizes of the views' content; and
    /// the box's wish for a size that is not negative. Only the goals that keep views near where they were are left
    /// out, which are all below 1.
    oracle::Problem problem() const {
        oracle::Problem problem;
        problem.variables.resize(4 * views.size() + 2);
        for (const auto& constraint : constraints)
            if (constraint->isActive())
                problem.rules.push_back(ruleOf(*constraint));
        const std::size_t boxWidth = 4 * views.size(), boxHeight = boxWidth + 1;
        problem.rules.push_back({{{boxWidth, 1}}, {root->frame().width(), 999, 999}});
        problem.rules.push_back({{{boxHeight, 1}}, {root->frame().height(), 999, 999}});
        problem.rules.push_back({{{boxWidth, 1}}, {0, 999.95F, oracle::indifferent}});
        problem.rules.push_back({{{boxHeight, 1}}, {0, 999.95F, oracle::indifferent}});
        for (std::size_t index = 0; index < views.size(); ++index) {
            const CGSize size = views[index]->intrinsicContentSize();
            for (const auto axis : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical}) {
                const CGFloat length = axis == NSLayoutOrientation::horizontal ? size.width : size.height;
                if (length >= 0)
                    problem.rules.push_back(
                        {{{4 * index + (axis == NSLayoutOrientation::horizontal ? 2 : 3), 1}},
                         {length, std::min(views[index]->contentCompressionResistancePriority(axis), 999.9F),
                          std::min(views[index]->contentHuggingPriority(axis), 999.9F)}});
            }
        }
        return problem;
    }

    oracle::Rule ruleOf(const NSLayoutConstraint& constraint) const {
        const NSLayoutConstraint::Terms terms = constraint.terms();
        const NSView* container = terms.toItem == box.get() || terms.toItem == terms.item ? terms.toItem : box.get();
        std::map<std::size_t, double> sum;
        for (const auto& [variable, coefficient] : sideOf(terms.item, terms.attribute, container))
            sum[variable] += coefficient;
        if (terms.toItem)
            for (const auto& [variable, coefficient] : sideOf(terms.toItem, terms.toAttribute, container))
                sum[variable] -= terms.multiplier * coefficient;
        oracle::Rule rule;
        for (const auto& [variable, coefficient] : sum)
            if (coefficient != 0)
                rule.terms.push_back({variable, coefficient});
        const float firmly =
            constraint.priority() == NSLayoutPriorities::required ? oracle::required : constraint.priority();
        rule.goal = {terms.constant, terms.relation == Relation::lessThanOrEqual ? oracle::indifferent : firmly,
                     terms.relation == Relation::greaterThanOrEqual ? oracle::indifferent : firmly};
        rule.order = constraint.order();
        return rule;
    }

    /// How far a goal's value can be from what the solver found, when each edge lands on a pixel half a point away.
    static double roundingOf(const oracle::Rule& rule) {
        double rounding = 1e-6;
        for (const auto& term : rule.terms)
            rounding += std::abs(term.coefficient);
        return rounding;
    }

    /// The frames, as the oracle's variables: each view's left, top, width and height, then the box's size.
    std::vector<double> values() const {
        std::vector<double> values;
        for (const auto& view : views) {
            const CGRect frame = view->frame();
            values.insert(values.end(), {frame.minX(), frame.minY(), frame.width(), frame.height()});
        }
        values.insert(values.end(), {box->frame().width(), box->frame().height()});
        return values;
    }

    static std::string describe(const NSLayoutConstraint& constraint) {
        return constraint.description() + " (order " + std::to_string(constraint.order()) + ")";
    }

    /// What is wrong with the layout at this size, or nothing.
    std::string check() {
        root->layoutSubtreeIfNeeded();
        const std::vector<double> frames = values();
        for (const double value : frames)
            if (!std::isfinite(value) || std::abs(value) > 1e7)
                return "a frame is " + std::to_string(value);

        const oracle::Problem problem = this->problem();
        const oracle::Optimum optimum = oracle::solveExactly(problem);
        if (optimum.isUnsure)
            return {};
        const NSLayoutConstraints conflicts = root->conflictingConstraints();
        std::vector<bool> isSetAside(problem.rules.size());
        oracle::Errors rounding;
        std::size_t index = 0;
        for (const auto& constraint : constraints) {
            if (!constraint->isActive())
                continue;
            const bool isReported = std::ranges::find(conflicts, constraint) != conflicts.end();
            const oracle::Rule& rule = problem.rules[index];
            if (isReported != optimum.isSetAside[index])
                return describe(*constraint) + (isReported ? " is set aside but can hold" : " cannot hold");
            isSetAside[index++] = isReported;
            if (isReported || !rule.isRequired())
                continue;
            double miss = rule.value(frames) - rule.goal.target;
            miss = std::max(rule.goal.below == oracle::required ? -miss : 0.0,
                            rule.goal.above == oracle::required ? miss : 0.0);
            if (miss > roundingOf(rule))
                return describe(*constraint) + " misses by " + std::to_string(miss);
        }
        for (const oracle::Rule& rule : problem.rules)
            for (const float priority : {rule.goal.below, rule.goal.above})
                rounding[priority] += rule.goal.weight * roundingOf(rule);
        const oracle::Errors errors = oracle::errorsOf(problem, frames, isSetAside);
        for (const auto& [priority, least] : optimum.least) {
            if (priority == oracle::required)
                continue;
            const double error = errors.contains(priority) ? errors.at(priority) : 0;
            if (error > least + oracle::relativeTolerance * std::max(least, problem.scale()) + rounding[priority])
                return "at priority " + std::to_string(priority) + " the error is " + std::to_string(error) + ", not " +
                       std::to_string(least);
        }
        return {};
    }

    Ref<NSView> root;
    Ref<NSView> box;
    std::vector<Ref<SizedView>> views;
    NSLayoutConstraints constraints;
};

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    std::size_t below(std::size_t bound) { return engine_() % bound; }
    template <class T> T oneOf(std::initializer_list<T> choices) { return choices.begin()[below(choices.size())]; }

private:
    std::mt19937_64 engine_;
};

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? unsigned(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST_F(LayoutOracleTest, EveryRequiredConstraintHoldsOrIsSetAsideByItsOrderAtEveryWidth) {
    const unsigned first = fromEnvironment("NUVRI_SOLVER_SEED", 0);
    const unsigned count = fromEnvironment("NUVRI_SOLVER_COUNT", 100 / countDivisor);
    std::vector<std::string> wrong;
    for (unsigned seed = first; seed < first + count; ++seed) {
        Random random(seed);
        renew();

        const auto grid = [&](CGFloat y) {
            const double aspect = random.oneOf({16.0 / 9, 0.5, 1.0});
            std::vector<Ref<SizedView>> row;
            for (std::size_t column = 2 + random.below(5); column > 0; --column) {
                row.push_back(add());
                if (row.size() > 1)
                    tie(*row.back(), width, Relation::equal, row.front().get(), width, 1, 0);
                tie(*row.back(), height, Relation::equal, row.back().get(), width, 1 / aspect, 0);
            }
            chain(row, y);
        };
        const auto columns = [&](CGFloat y) {
            std::vector<Ref<SizedView>> row;
            for (std::size_t column = 2 + random.below(6); column > 0; --column) {
                row.push_back(add());
                tie(*row.back(), width, Relation::equal, box.get(), width, random.oneOf({0.3, 0.5, 0.25}), 0, 750);
                tie(*row.back(), width, Relation::greaterThanOrEqual, 20.0 + 5.0 * double(random.below(8)));
                tie(*row.back(), width, Relation::lessThanOrEqual, 200.0 + 40.0 * double(random.below(8)));
            }
            chain(row, y);
        };
        const auto toolbar = [&](CGFloat y) {
            std::vector<Ref<SizedView>> row;
            for (std::size_t item = 3 + random.below(8); item > 0; --item) {
                row.push_back(add({24.0 + 6.0 * double(random.below(20)), 20}));
                row.back()->setContentCompressionResistancePriority(random.oneOf({750.F, 749.F, 751.F, 700.F}),
                                                                    NSLayoutOrientation::horizontal);
            }
            chain(row, y);
        };
        const std::size_t shapeCount = 1 + random.below(4);
        for (std::size_t shape = 0; shape < shapeCount; ++shape)
            random.oneOf<std::function<void(CGFloat)>>({grid, columns, toolbar})(CGFloat(shape) * 150);

        // Ties across the rows, some of them required and some in conflict, make the system dense.
        const std::size_t viewCount = views.size();
        for (std::size_t count = random.below(2 * viewCount + 1); count > 0; --count) {
            const bool isVertical = random.below(3) == 0;
            const NSLayoutAttribute attribute =
                isVertical ? random.oneOf({height, top, bottom, centerY}) : random.oneOf({width, left, right, centerX});
            const NSLayoutAttribute toAttribute = attribute == width || attribute == height ? attribute
                                                  : isVertical ? random.oneOf({top, bottom, centerY})
                                                               : random.oneOf({left, right, centerX});
            tie(*views[random.below(viewCount)], attribute,
                random.oneOf({Relation::equal, Relation::greaterThanOrEqual}), views[random.below(viewCount)].get(),
                toAttribute, random.oneOf({1.0, 2.0, 0.5, 16.0 / 9, 0.3}), 5.0 * double(random.below(20)),
                random.oneOf({NSLayoutPriorities::required, 750.F, 250.F}));
        }

        for (const CGFloat size : {400.0, 1200.0, 90.0, 640.0, 0.0, 2400.0, 333.3, 75.0, 800.0, 480.0}) {
            root->setFrameSize({size, 600});
            if (random.below(3) == 0)
                constraints[random.below(constraints.size())]->setConstant(5.0 * double(random.below(30)));
            if (const std::string fault = check(); !fault.empty()) {
                wrong.push_back("seed " + std::to_string(seed) + " (" + std::to_string(viewCount) + " views, " +
                                std::to_string(constraints.size()) + " constraints) at width " +
                                std::to_string(int(size)) + ": " + fault);
                break;
            }
        }
    }
    for (const std::string& line : wrong)
        std::printf("  layout %s\n", line.c_str());
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << count << " layouts wrong, listed above";
}

}  // namespace
}  // namespace NuvriUIKit
