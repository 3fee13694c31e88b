/*
 * Builds the gallery page for text fields: a working sign-up form, a live search over a short list
 * of trees, and the named field in its various states. The check functions are handed to the
 * fields as validations and answer with an error text, or with nothing when the input will do. The
 * form runs them for all its fields on submit, and the search field passes its text to listTrees,
 * which rewrites a label. Callbacks that reach back to the form or the label hold them weakly.
 */
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"
#include "NuvriUIKit/fields/text/NRUKSearchTextField.h"
#include "examples/gallery/Kit.h"
#include "platform/text/Unicode.h"

#include <array>

namespace Gallery {
namespace {

using Control = NRUKComponentType::Control;
using Field = NRUKNamedTextField;
using Error = std::optional<std::string>;

constexpr CGFloat fieldWidth = 256;
// The error text in checkPassword and the placeholder in SignUpForm spell this number out, so all
// three change together.
constexpr std::size_t shortestPassword = 8;
constexpr std::string_view trees[] = {"Alder", "Ash", "Beech", "Birch", "Cedar", "Elm", "Larch", "Oak", "Rowan"};

// Trimming comes first, so a name made only of spaces counts as empty.
Error checkName(const std::string& name) {
    return unicode::trimmed(name).empty() ? Error("Tell us what to call you.") : std::nullopt;
}

Error checkEmail(const std::string& address) {
    const std::size_t at = address.find('@');
    // Without an @, `at` is npos, which is greater than 0, but a search starting from npos finds
    // no dot, so the text is still refused.
    const bool isValid = at > 0 && address.find('.', at) != std::string::npos && !address.ends_with('.');
    return isValid ? std::nullopt : Error("That is not an address yet.");
}

// Counts characters rather than the bytes of the string, so an accented letter is not counted
// twice.
Error checkPassword(const std::string& password) {
    return unicode::characterCount(password) < shortestPassword ? Error("Use at least 8 characters.") : std::nullopt;
}

Ref<Field> namedField(std::string name, std::string_view placeholder, Field::Validation validation) {
    auto field = make<Field>();
    field->setName(std::move(name));
    field->setPlaceholderString(placeholder);
    field->setValidation(std::move(validation));
    field->setUsesSingleLineMode(true);
    // Only the width is fixed; the zero leaves the height to the field.
    sized(field, {fieldWidth, 0});
    return field;
}

void makePassword(Field& field) {
    field.setPasswordMode(true);
    field.setAccessoryButtonType(Field::AccessoryButtonType::toggleVisibility);
}

// Three fields, a button and a line for the outcome. Return in a field and a press of the button
// both end in submit, so they cannot come to behave differently.
class SignUpForm : public NSView, public NRUKNamedTextFieldSubmitDelegate {
public:
    SignUpForm() {
        makePassword(*password_);
        for (const auto& field : fields())
            field->setSubmitDelegate(this);
        // The form holds the button through its view tree, so the action must not hold the form in
        // turn, or neither would ever be freed.
        const auto button = make<NRUKTextButton>(NRUKTextButton::Titled{
            .title = "Sign up",
            .style = Control::Style::primary,
            .action = weakly(this, [](SignUpForm& self, NRUKStackButton&) { self.submit(); }),
        });
        wrap(this,
             column({row({name_, email_, password_}, 2 * gap, NSLayoutAttribute::top), row({button, result_})}, 0));
    }

    void namedTextFieldDidSubmit(Field&) override { submit(); }

private:
    // The constructor and submit both go through this list. A new field has to be added here, with
    // the array size, and in the row of the layout.
    std::array<Ref<Field>, 3> fields() const { return {name_, email_, password_}; }

    void submit() {
        bool isValid = true;
        // `&=` does not stop at the first failure as `&&` would, so with a blank name and a bad
        // address both fields are still validated.
        for (const auto& field : fields())
            isValid &= field->validate();
        result_->setStringValue(isValid ? "Welcome, " + name_->stringValue() + "." : "Something is still missing.");
    }

    // The fields are made by these initializers before the constructor body runs, which is why it
    // can use them at once.
    Ref<Field> name_ = namedField("Name", "Ada Lovelace", checkName);
    Ref<Field> email_ = namedField("Email", "ada@example.org", checkEmail);
    Ref<Field> password_ = namedField("Password", "8 characters or more", checkPassword);
    Ref<NSTextField> result_ = text("Nothing is sent anywhere.", TextStyle::caption);
};

// Each cell starts from the same email field and is then altered by its own callback.
// "ada@example" has no dot after the @, so checkEmail turns it down.
View namedFieldStates() {
    const Cases<Callback<void(Field&)>> states{
        {"Filled", [](Field& field) { field.setStringValue("ada@example.org"); }},
        {"With an error", [](Field& field) { field.setStringValue("ada@example"); }},
        {"Disabled",
         [](Field& field) {
             field.setStringValue("ada@example.org");
             field.setEnabled(false);
         }},
        {"Name always above",
         [](Field& field) {
             field.setEnableAnimationOnFocus(false);
             // namedField has already set the name by now, so it is set once more after the
             // switch.
             field.setName(field.name());
         }},
        {"Masked",
         [](Field& field) {
             makePassword(field);
             field.setStringValue("ada@example.org");
         }},
        {"Too long for the box",
         [](Field& field) { field.setStringValue("augusta.ada.king.countess.of.lovelace@example.org"); }},
    };
    Views cells;
    for (const auto& [caption, change] : states) {
        const auto field = namedField("Contact", "ada@example.org", checkEmail);
        change(*field);
        cells.push_back(column({text(caption, TextStyle::strong), field}, 4));
    }
    return grid(3, cells);
}

Ref<NRUKSearchTextField> searchField(Control::Size size, std::string_view placeholder) {
    auto field = make<NRUKSearchTextField>();
    field->applyFieldSize(size);
    field->setPlaceholderString(placeholder);
    return field;
}

// Lists the trees that contain the text anywhere, ignoring case: "AR" gives "Cedar, Larch". Empty
// text is found in every name, so it lists them all.
void listTrees(NSTextField& label, const std::string& sought) {
    std::string list;
    for (const std::string_view tree : trees) {
        if (unicode::lowercased(tree).find(unicode::lowercased(sought)) != std::string::npos)
            list.append(list.empty() ? "" : ", ").append(tree);
    }
    label.setStringValue(list.empty() ? "No such tree." : list);
}

View liveSearch() {
    const auto results = text("");
    // Nothing has been submitted yet, so the full list is put in by hand.
    listTrees(*results, "");
    const auto field = searchField(Control::Size::large, "Find a tree");
    field->setContinuousSubmit(true);
    field->setContinuousSubmitDelay(0.3);
    // weakly supplies the label as the first argument of listTrees and the submitted text follows.
    // The row keeps the label alive, not this block.
    field->setSubmitBlock(weakly(results.get(), listTrees));
    return row({sized(field, {fieldWidth, 0}), results});
}

View searchSizes() {
    const Cases<Control::Size> sizes{{"Small", Control::Size::small},
                                     {"Medium", Control::Size::medium},
                                     {"Large", Control::Size::large},
                                     {"Extra large, disabled", Control::Size::extraLarge}};
    return samples(sizes, [](Control::Size size) {
        const auto field = searchField(size, "Search");
        // The comparison relies on sizes being declared from small to large. Small and medium stay
        // empty and so have only their placeholder to show.
        field->setStringValue(size >= Control::Size::large ? "Rowan" : "");
        field->setEnabled(size != Control::Size::extraLarge);
        return sized(field, {180, 0});
    });
}

}  // namespace

// In Links.cpp.
View linkSections();

View fieldsPage() {
    return sections({
        section("A form", "Each field checks its text as you type. Return checks them all.", card(make<SignUpForm>())),
        section("Search field", "Submits on Return, on being cleared and, here, at each pause in the typing.",
                card(column({liveSearch(), searchSizes()}, 2 * gap))),
        section("Named field", "The name floats up when the box is focused or filled.", card(namedFieldStates())),
        linkSections(),
    });
}

}  // namespace Gallery
