#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace klomb {

/// One line of a script, split at blanks; double quotes keep blanks inside a word. Word 0 is the
/// command. Asking a word to be what it is not throws `std::runtime_error`.
class Words {
public:
    explicit Words(std::string_view line);

    size_t Count() const { return _words.size(); }
    const std::string& operator[](size_t index) const { return _words.at(index); }
    float Number(size_t index) const;
    /// A number from 0 up, or `fallback` if the line ends before it.
    float Seconds(size_t index, float fallback = 0) const;
    bool IsOn(size_t index) const;

private:
    std::vector<std::string> _words;
};

}  // namespace klomb
