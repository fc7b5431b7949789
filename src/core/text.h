/// Texts made from numbers.
#pragma once

#include <QString>

#include <chrono>
#include <clocale>

namespace QvUtils {

/// "1h 2m 5s", "2m 5s" or "5s", in whole seconds. A negative duration is "0s".
QString formatDuration(std::chrono::nanoseconds duration);

/// In superscript digits, for the exponents of units.
QString superscriptNumber(int number);

} // namespace QvUtils

/// Switches a category of the C locale while it lives, on the calling thread only, so that `printf` and `strtod` use a
/// decimal point whatever the user's language. An unknown locale changes nothing.
class LocaleGuard {
public:
    explicit LocaleGuard(int category = LC_ALL, const char* name = "C");
    ~LocaleGuard();
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    locale_t m_previous;
    locale_t m_own;
};
