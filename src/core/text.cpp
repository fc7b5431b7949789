#include "core/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace QvUtils {

QString formatDuration(std::chrono::nanoseconds duration) {
    const qint64 whole = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(duration).count());
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const qint64 seconds = whole % 60;
    if (hours > 0)
        return QCoreApplication::translate("QvUtils", "duration_hours").arg(hours).arg(minutes).arg(seconds);
    if (minutes > 0)
        return QCoreApplication::translate("QvUtils", "duration_minutes").arg(minutes).arg(seconds);
    return QCoreApplication::translate("QvUtils", "duration_seconds").arg(seconds);
}

QString superscriptNumber(int number) {
    constexpr char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QString::number(number);
    for (QChar& character : text)
        character = character.isDigit() ? kDigits[character.digitValue()] : u'⁻';
    return text;
}

QString labelled(const QString& label, const QString& value, const QLocale& locale) {
    const QString colon = locale.language() == QLocale::French ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
    return label + colon + value;
}

} // namespace QvUtils

namespace {

/// The white space with which digits are grouped in any language ("12 345", "12\u202F345"): a space, a no-break
/// space, a narrow no-break space or a thin space.
bool isGroupingSpace(QChar character) {
    return character == ' ' || character == u'\u00A0' || character == u'\u202F' || character == u'\u2009';
}

/// A typed number split at its marks, before any of them is given a meaning.
struct NumberParts {
    QString sign;
    /// Digits, '.', ',' and ' ' for every grouping space.
    QString mantissa;
    /// With its sign; empty without an exponent.
    QString exponent;
    bool hasExponent = false;
};

/// The minus sign of typeset text, which documents and spreadsheets in every language write and users paste from.
constexpr char16_t kMinusSign = u'\u2212';

/// Nothing when some character has no place in a number.
std::optional<NumberParts> splitNumber(const QString& text, const QLocale& locale) {
    const auto isMinus = [&](QChar c) { return c == '-' || c == kMinusSign || c == locale.negativeSign(); };
    const auto isSign = [&](QChar c) { return isMinus(c) || c == '+' || c == locale.positiveSign(); };
    const auto signOf = [&](QChar c) { return isMinus(c) ? QStringLiteral("-") : QString(); };
    NumberParts parts;
    int at = 0;
    if (at < text.size() && isSign(text[at]))
        parts.sign = signOf(text[at++]);
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= '0' && c <= '9')
            (parts.hasExponent ? parts.exponent : parts.mantissa) += c;
        else if (parts.hasExponent && parts.exponent.isEmpty() && isSign(c))
            parts.exponent += signOf(c).isEmpty() ? QStringLiteral("+") : QStringLiteral("-");
        else if (!parts.hasExponent && (c == 'e' || c == 'E' || c == locale.exponential()))
            parts.hasExponent = true;
        else if (!parts.hasExponent && (c == '.' || c == ','))
            parts.mantissa += c;
        else if (!parts.hasExponent && isGroupingSpace(c))
            parts.mantissa += ' ';
        else
            return std::nullopt;
    }
    return parts;
}

bool isDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

/// Whether `whole` is digits in groups of three after `mark`, the first of one to three digits and not a lone 0.
bool isGrouped(const QString& whole, QChar mark) {
    const QStringList groups = whole.split(mark);
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3 || groups.front() == "0")
        return false;
    return std::all_of(groups.begin(), groups.end(), isDigits) &&
           std::all_of(groups.begin() + 1, groups.end(), [](const QString& group) { return group.size() == 3; });
}

/// The mantissa's whole part and fraction in digits only, once its marks are read as `locale` writes them; nothing when
/// no reading gives a number.
std::optional<std::pair<QString, QString>> readMarks(const QString& mantissa, const QLocale& locale) {
    const bool decimalComma = locale.decimalPoint() == ',';
    const bool pointsGroup = locale.groupSeparator() == '.';
    const int commas = mantissa.count(','), points = mantissa.count('.');
    // The decimal mark: the language's; a plain point where the language writes a comma, unless the point groups as
    // the language groups with it ("1.250" is 1250 in German and Turkish) or a decimal comma follows ("1.234,5").
    QChar decimal;
    QChar groupMark;
    if (decimalComma && commas > 0) {
        decimal = ',';
        groupMark = '.';
    } else if (decimalComma && points > 0 && !(pointsGroup && isGrouped(QString(mantissa).remove(' '), '.'))) {
        decimal = '.';
    } else if (decimalComma) {
        groupMark = '.';
    } else {
        decimal = '.';
        groupMark = ',';
    }
    const int decimalAt = decimal.isNull() ? -1 : int(mantissa.indexOf(decimal));
    if (!decimal.isNull() && mantissa.count(decimal) > (decimalAt < 0 ? 0 : 1))
        return std::nullopt;
    QString whole = decimalAt < 0 ? mantissa : mantissa.left(decimalAt);
    const QString fraction = decimalAt < 0 ? QString() : mantissa.mid(decimalAt + 1);
    if (!isDigits(fraction))
        return std::nullopt;
    // One kind of group mark, in groups of three digits.
    const bool spaced = whole.contains(' ');
    const bool marked = !groupMark.isNull() && whole.contains(groupMark);
    if (spaced && marked)
        return std::nullopt;
    if (spaced || marked) {
        if (!isGrouped(whole, spaced ? QChar(' ') : groupMark))
            return std::nullopt;
        whole.remove(spaced ? QChar(' ') : groupMark);
    }
    if (!isDigits(whole) || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return std::pair(whole, fraction);
}

} // namespace

TypedNumber readTypedNumber(const QString& typed, const QLocale& locale) {
    using State = TypedNumber::State;
    const QString text = typed.trimmed();
    const std::optional<NumberParts> parts = splitNumber(text, locale);
    if (!parts)
        return {State::Invalid};
    // A number begun: nothing yet, a sign, or an exponent without its digits.
    if (parts->mantissa.isEmpty())
        return {parts->hasExponent ? State::Invalid : State::Incomplete};
    if (parts->hasExponent && (parts->exponent.isEmpty() || parts->exponent == "+" || parts->exponent == "-"))
        return {State::Incomplete};
    const auto marks = readMarks(parts->mantissa, locale);
    if (!marks)
        return {State::Invalid};
    const auto& [whole, fraction] = *marks;
    const QString form = parts->sign + (whole.isEmpty() ? QStringLiteral("0") : whole) +
                         (fraction.isEmpty() ? QString() : '.' + fraction) +
                         (parts->hasExponent ? 'e' + parts->exponent : QString());
    bool read = false;
    const double value = form.toDouble(&read);
    if (!read || !std::isfinite(value))
        return {State::Incomplete};
    return {State::Complete, value};
}

QString plainNumber(double value, int decimals, QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double rounding = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    if (std::abs(value) < rounding)
        value = 0;
    QString text = locale.toString(value, 'f', decimals);
    // What still rounds to zero on the way (half a unit in the last decimal) is shown without its sign.
    if (text.startsWith(locale.negativeSign()) && locale.toDouble(text.mid(1)) == 0)
        text.remove(0, 1);
    return text;
}

int decimalsApart(double first, double second, int fewest, int most) {
    const QLocale plain = QLocale::c();
    for (int decimals = fewest; decimals < most; ++decimals)
        if (plainNumber(first, decimals, plain) != plainNumber(second, decimals, plain))
            return decimals;
    return most;
}

QString significantNumber(double value, int digits) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value == 0 ? 0.0 : value, 'g', digits);
}

namespace {

/// How a language writes a percentage, where it does not join the sign to the end of the number as English does.
enum class PercentForm { Attached, Spaced, Before };

/// Qt 5 gives the percent sign but not where it goes: these are the forms of the languages that the program speaks.
PercentForm percentForm(QLocale::Language language) {
    switch (language) {
    case QLocale::Turkish:
        return PercentForm::Before;
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::German:
    case QLocale::French:
    case QLocale::Spanish:
    case QLocale::Russian:
        return PercentForm::Spaced;
    default:
        return PercentForm::Attached;
    }
}

QString percentage(const QString& number, const QLocale& locale) {
    switch (percentForm(locale.language())) {
    case PercentForm::Before:
        return '%' + number;
    case PercentForm::Spaced:
        return number + QChar(0x00A0) + '%';
    case PercentForm::Attached:
        break;
    }
    return number + '%';
}

} // namespace

QString numberWithUnit(const QString& number, const QString& unit) {
    static const QString attached = QStringLiteral("°º′″'\"");
    if (unit.isEmpty())
        return number;
    if (unit == QLatin1String("%"))
        return percentage(number, QLocale());
    return attached.contains(unit.front()) ? number + unit : number + ' ' + unit;
}

QString numberWithUnit(double value, int decimals, const QString& unit) {
    return numberWithUnit(plainNumber(value, decimals), unit);
}

QString unitSuffix(const QString& unit) {
    // A field's sign stays behind its number, where the language writes it before: there the field says it unspaced.
    const QString suffix = numberWithUnit(QString(), unit.trimmed());
    return suffix.endsWith(unit.trimmed()) ? suffix : unit.trimmed();
}

LocaleGuard::LocaleGuard(int category, const char* name) : m_previous(uselocale(nullptr)) {
    const locale_t base = duplocale(m_previous);
    m_own = newlocale(category == LC_ALL ? LC_ALL_MASK : 1 << category, name, base);
    if (m_own)
        uselocale(m_own);
    else if (base)
        freelocale(base);
}

LocaleGuard::~LocaleGuard() {
    uselocale(m_previous);
    if (m_own)
        freelocale(m_own);
}
