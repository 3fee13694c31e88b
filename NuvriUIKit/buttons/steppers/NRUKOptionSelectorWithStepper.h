#pragma once

#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class NRUKOptionSelectorWithStepperOptionProtocol {
public:
    virtual ~NRUKOptionSelectorWithStepperOptionProtocol() = default;

    virtual std::string title() const = 0;

    /// Two options with the same identifier are the same option.
    virtual std::int64_t identifier() const = 0;
};

/// A field that shows one option of a list. Its stepper and the up and down keys go through the list, and round its
/// ends.
class NRUKOptionSelectorWithStepper : public NRUKStackButton,
                                      public NRUKStepperDelegate,
                                      public NRUKFieldComponentProtocol {
public:
    using Option = NRUKOptionSelectorWithStepperOptionProtocol;
    using Options = std::vector<Ref<Option>>;
    using OptionCallback = Callback<void(Option&)>;

    class Style final : public ComponentStyle<NRUKOptionSelectorWithStepper> {
    public:
        /// Gives the title these fonts in place of the button's.
        void apply(NRUKStatefulLabel::Fonts font);
    };

    explicit NRUKOptionSelectorWithStepper(CGRect frame = {});

    Style& style() const { return *style_; }

    /// A new list selects its first option and enables the selector; an empty one disables it.
    const Options& options() const { return options_; }
    virtual void setOptions(Options options);

    /// None while there are no options. Setting one that is not in the list changes nothing.
    Option* selectedOption() const;
    virtual void setSelectedOption(const Option& option);

    /// Hears of the user's steps, and not of what the program sets.
    const OptionCallback& selectedOptionChangedCallback() const { return selectedOptionChangedCallback_; }
    virtual void setSelectedOptionChangedCallback(OptionCallback callback) {
        selectedOptionChangedCallback_ = std::move(callback);
    }

    void stepperDidIncrease(NRUKStepper&) override { advance(1); }
    void stepperDidDecrease(NRUKStepper&) override { advance(options_.size() - 1); }

    void setEnabled(bool enabled) override;
    void stateChanged(States state) override;
    void keyDown(const NSEvent& event) override;

private:
    void setupStepper();
    void advance(std::size_t steps);
    void select(std::size_t index);

    Ref<NRUKStepper> stepper_ = make<NRUKStepper>();
    Options options_;
    OptionCallback selectedOptionChangedCallback_;
    std::size_t selectedOptionIndex_ = 0;
    Ref<Style> style_ = make<Style>();
};

}  // namespace NuvriUIKit
