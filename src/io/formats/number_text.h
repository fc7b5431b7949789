/// Numbers in text files: fast, and with a decimal point whatever the locale.
#pragma once

#include "io/binary/random_access_file.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace io {

/// Takes the format arguments of `std::to_chars`. Without any, a real gets the fewest digits that read back exactly.
void appendNumber(std::string& text, auto value, auto... format) {
    char digits[400];
    text.append(digits, std::to_chars(digits, std::end(digits), value, format...).ptr);
}

inline void appendFixed(std::string& text, double value, int decimals) {
    constexpr int kMostDecimals = 64;
    appendNumber(text, value, std::chars_format::fixed, std::clamp(decimals, 0, kMostDecimals));
}

/// Six significant digits, as colour fractions are written.
inline void appendRough(std::string& text, double value) {
    appendNumber(text, value, std::chars_format::general, 6);
}

/// Each value after a separator.
void appendNumbers(std::string& text, char separator, const auto& values) {
    for (const auto value : values) {
        text += separator;
        appendNumber(text, value);
    }
}

/// Throws `DamagedFile` unless the whole word is a number.
template <class T>
T parseNumber(std::string_view word) {
    if (word.starts_with('+'))
        word.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw DamagedFile("A number is malformed");
    return value;
}

/// The words of a line, which runs of white space separate.
class Words {
public:
    explicit Words(std::string_view line = {}) : m_rest(line) { skipSpace(); }

    bool atEnd() const { return m_rest.empty(); }

    /// Empty at the end.
    std::string_view next() {
        const std::string_view word(m_rest.begin(), std::ranges::find_if(m_rest, isSpace));
        m_rest.remove_prefix(word.size());
        skipSpace();
        return word;
    }

    template <class T>
    T nextNumber() {
        return parseNumber<T>(next());
    }

    /// All that is left, without white space at its ends.
    std::string_view rest() const {
        return {m_rest.begin(), std::find_if_not(m_rest.rbegin(), m_rest.rend(), isSpace).base()};
    }

private:
    static constexpr auto isSpace = [](char character) { return static_cast<unsigned char>(character) <= ' '; };

    void skipSpace() { m_rest = {std::ranges::find_if_not(m_rest, isSpace), m_rest.end()}; }

    std::string_view m_rest;
};

} // namespace io
