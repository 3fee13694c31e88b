/*
 * Keeps an object's values in a map by key, each as text, numbers or an object reference. Truth
 * values and data are stored as text, so their decoders start from a string. Numbers are taken
 * directly when stored as such and are otherwise parsed from text.
 */
#include "platform/core/NSCoder.h"

#include <charconv>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::optional<std::vector<double>> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    // Takes one word at a time off the front: "0 8 1.5" gives 0, 8 and 1.5. Empty or blank text
    // gives an empty list, not none.
    for (std::size_t start; (start = text.find_first_not_of(blanks)) != text.npos;) {
        text.remove_prefix(start);
        const std::string_view word = text.substr(0, text.find_first_of(blanks));
        double& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be a finite number, so a single "8px", "inf" or "1e999" makes the
        // entire result none.
        if (error != std::errc() || end != word.end() || !std::isfinite(number))
            return {};
        text.remove_prefix(word.size());
    }
    return numbers;
}

}  // namespace

void NSCoder::encodeBool(bool value, std::string_view key) {
    encodeString(value ? "true" : "false", key);
}

void NSCoder::encodeDoubles(std::vector<double> values, std::string_view key) {
    values_.insert_or_assign(std::string(key), std::move(values));
}

void NSCoder::encodeString(std::string value, std::string_view key) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void NSCoder::encodeData(const Data& value, std::string_view key) {
    encodeString({value.begin(), value.end()}, key);
}

void NSCoder::encodeObject(Ref<NSObject> object, std::string_view key) {
    // Null also removes an earlier value under the key, so a stored reference is never null; the
    // archiver dereferences it without a check.
    if (object)
        values_.insert_or_assign(std::string(key), std::move(object));
    else
        values_.erase(std::string(key));
}

std::optional<bool> NSCoder::decodeBool(std::string_view key) const {
    const auto text = decodeString(key);
    // An absent key compares unequal to both words, so it ends here too.
    if (text != "true" && text != "false")
        return {};
    return text == "true";
}

std::optional<double> NSCoder::decodeDouble(std::string_view key) const {
    const auto numbers = decodeDoubles(key);
    // Neither an empty list nor one like "1 2" counts as a single number.
    if (!numbers || numbers->size() != 1)
        return {};
    return numbers->front();
}

std::optional<std::vector<double>> NSCoder::decodeDoubles(std::string_view key) const {
    // For an absent key find gives null, which std::get_if accepts and answers with null.
    if (const auto* numbers = std::get_if<std::vector<double>>(find(key)))
        return *numbers;
    const auto text = decodeString(key);
    return text ? numbersIn(*text) : std::nullopt;
}

std::optional<std::string> NSCoder::decodeString(std::string_view key) const {
    if (const auto* text = std::get_if<std::string>(find(key)))
        return *text;
    return {};
}

std::optional<Data> NSCoder::decodeData(std::string_view key) const {
    if (const auto* bytes = std::get_if<std::string>(find(key)))
        return Data(bytes->begin(), bytes->end());
    return {};
}

const NSCoder::Value* NSCoder::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

}  // namespace NuvriUIKit
