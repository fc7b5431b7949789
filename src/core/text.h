/// Texts made from numbers.
#pragma once

#include <QLocale>
#include <QString>

#include <chrono>
#include <clocale>

namespace QvUtils {

/// "1h 2m 5s", "2m 5s" or "5s", in whole seconds. A negative duration is "0s".
QString formatDuration(std::chrono::nanoseconds duration);

/// In superscript digits, for the exponents of units.
QString superscriptNumber(int number);

/// "Label: value" as the interface's language writes it: French puts a no-break space before the colon.
QString labelled(const QString& label, const QString& value, const QLocale& locale = QLocale());

} // namespace QvUtils

/// A number as a user types it into a field, so far.
struct TypedNumber {
    enum class State {
        /// No number can begin so: a letter, a group separator, a second decimal separator.
        Invalid,
        /// Not yet a number, as "", "-" or "1e"; or one that two readings give (see `readTypedNumber`); or one
        /// beyond what a double holds.
        Incomplete,
        Complete,
    };
    State state = State::Invalid;
    /// Only for a complete number.
    double value = 0;
};

/// Reads what a user typed as a number in `locale`: digits with the locale's decimal separator, or with a point where
/// the locale writes a comma, an optional sign and exponent ("1e9", "2,5E-3"), spaces around. Group separators are
/// not taken, so that no typed separator is ever dropped: "0,10" is 0.1 in German and not a number in English. Where
/// the locale groups with points, a text that reads as grouped thousands ("1.000") is incomplete, as it means 1000 to
/// some and 1 to others. With `grouped`, for a field that shows group separators, the locale's groups are taken where
/// each holds three digits ("5.000.000" in German, "5,000,000" in English).
TypedNumber readTypedNumber(const QString& text, const QLocale& locale, bool grouped = false);
/// `value` with `decimals` in `locale`, the interface's by default, without group separators: as fields and coordinates
/// show numbers, and as `readTypedNumber` reads them back.
QString plainNumber(double value, int decimals, QLocale locale = QLocale());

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
