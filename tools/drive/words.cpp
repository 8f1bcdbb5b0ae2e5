/*
 * Splits a script line once, on construction, and turns a word into a number, a time or a switch
 * only when asked, throwing if it does not fit.
 */
#include "drive/words.h"

#include <iomanip>
#include <sstream>

#include "base/text.h"

namespace klomb {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Quotes count only at the start of a word: `say "a b"` gives two words.
    for (std::string word; stream >> std::quoted(word);) _words.push_back(word);
}

float Words::Number(size_t index) const {
    if (const std::optional<float> number = ParseFloat(_words.at(index))) return *number;
    throw std::runtime_error(_words[index] + " is not a number");
}

float Words::Seconds(size_t index, float fallback) const {
    constexpr float kYear = 365 * 24 * 3600.0f;
    const float seconds = index < Count() ? Number(index) : fallback;
    // The fallback must pass this check too.
    if (seconds < 0 || seconds > kYear) throw std::runtime_error("that is no length of time");
    return seconds;
}

bool Words::IsOn(size_t index) const {
    const std::string& word = _words.at(index);
    if (word != "on" && word != "off") throw std::runtime_error("say on or off");
    return word == "on";
}

}  // namespace klomb
