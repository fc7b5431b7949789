/// Texts made from numbers.
#pragma once

#include <QLocale>
#include <QString>

#include <chrono>
#include <clocale>

namespace QvUtils {

/// "1h 2m 5s", "2m 5s" or "5s" in English, in whole seconds, and in the units of the interface's language in the
/// others ("4分54秒" in Japanese). A negative duration is none. Every duration that the interface shows is written so.
QString formatDuration(std::chrono::nanoseconds duration);

/// In superscript digits, for the exponents of units.
QString superscriptNumber(int number);

/// "Label: value" as the interface's language writes it: French puts a no-break space before the colon.
QString labelled(const QString& label, const QString& value, const QLocale& locale = QLocale());

} // namespace QvUtils

/// A number as a user types it into a field, so far.
struct TypedNumber {
    enum class State {
        /// No number: a letter, a mark where none can stand, groups not of three digits, a second decimal mark.
        Invalid,
        /// Not yet a number, as "", "-" or "1e"; or one beyond what a double holds.
        Incomplete,
        Complete,
    };
    State state = State::Invalid;
    /// Only for a complete number.
    double value = 0;
};

/// Reads what a user typed as a number, whole, as `locale` writes it: its decimal mark, and a plain point where it
/// writes a comma; its group mark, and in any language a space (plain, no-break, narrow or thin) between groups of
/// three digits; a sign, the minus sign "−" among them, and an exponent ("1e9", "2,5E-3"); spaces around. Nothing typed
/// is dropped or read as something else: a text that gives no number in one reading is no number. Where the locale
/// writes a decimal comma and groups with points, as German and Turkish do, points that stand between groups of three
/// digits group them: "1.250" is 1250, as those languages write it ("0.250", "1.25" and "587585.5" are decimal points,
/// and "1.234,5" is 1234.5 in every language with a decimal comma). Where the locale writes a decimal point, a comma is
/// taken only where it groups thousands exactly ("12,345.5"), as "0,3" is a decimal comma to many and "3" to none.
/// French "1 234,5", with any of the spaces, is 1234.5. Groups stand only before the decimal mark.
TypedNumber readTypedNumber(const QString& text, const QLocale& locale);
/// `value` with `decimals` in `locale`, the interface's by default, without group separators: as fields and coordinates
/// show numbers, and as `readTypedNumber` reads them back. A value that rounds to zero has no sign ("0,00", not
/// "-0,00").
QString plainNumber(double value, int decimals, QLocale locale = QLocale());
/// The fewest decimals from `fewest` to `most` with which `plainNumber` writes `first` and `second` apart, so that two
/// figures that are compared read as they compare; `most` where none does. Rounding in any locale is the same.
int decimalsApart(double first, double second, int fewest, int most);
/// `value` with at most `digits` significant digits in the interface's locale, without group separators and without
/// trailing zeros: for numbers that have no fixed number of decimals ("4,5", "12,3456").
/// `QLocale::FloatingPointShortest` gives as many as tell the double apart.
QString significantNumber(double value, int digits = 6);
/// A number shown with its unit, the one way in which the program joins them: a space between, but none before the
/// degree, minute and second signs of angles ("12,35 m", "2,00 cm/px", "45°"). A per cent sign stands where the
/// interface's language puts it: "50%" in English, "50 %" (a no-break space) in Czech, "%50" in Turkish. An empty
/// unit adds nothing.
QString numberWithUnit(const QString& number, const QString& unit);
/// `plainNumber` with its unit.
QString numberWithUnit(double value, int decimals, const QString& unit);
/// The suffix of a field that shows `unit` after its number, joined to it as `numberWithUnit` joins them. Spaces
/// around `unit` are dropped first.
QString unitSuffix(const QString& unit);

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
