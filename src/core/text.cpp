#include "core/text.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

/// The typed text in the C locale's form, or an empty string when some character has no place in a number.
QString inCForm(const QString& text, const QLocale& locale, bool takesPoint) {
    const QChar decimal = locale.decimalPoint();
    const QChar minus = locale.negativeSign();
    const QChar plus = locale.positiveSign();
    const QChar exponent = locale.exponential();
    QString form;
    for (const QChar character : text) {
        if (character >= '0' && character <= '9')
            form += character;
        else if (character == decimal || (takesPoint && character == '.'))
            form += '.';
        else if (character == '-' || character == minus)
            form += '-';
        else if (character == '+' || character == plus)
            form += '+';
        else if (character == 'e' || character == 'E' || character == exponent)
            form += 'e';
        else
            return {};
    }
    return form;
}

/// For a field that shows groups: `text` without its group separators where every group after the first holds three
/// digits; nothing where the groups are still being typed ("5.000.0"); else `text` as it is.
std::optional<QString> withoutGroups(const QString& text, const QLocale& locale) {
    const QChar group = locale.groupSeparator();
    QString spaced = text;
    if (group.isSpace())
        spaced.replace(' ', group);
    const QString separator = QRegularExpression::escape(group);
    const QString decimal = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression whole(QString(R"(^[+-]?\d{1,3}(%1\d{3})+(%2\d*)?$)").arg(separator, decimal));
    const QRegularExpression begun(QString(R"(^[+-]?\d{1,3}(%1\d{0,3})+$)").arg(separator));
    if (whole.match(spaced).hasMatch())
        return spaced.remove(group);
    if (spaced.contains(group) && begun.match(spaced).hasMatch())
        return std::nullopt;
    return text;
}

/// Where the locale writes a decimal point and no grouping was asked for: `text` without its commas where they group
/// thousands exactly ("12,345.5"); nothing where a comma stands anywhere else ("0,3" is a decimal comma to many
/// users, and dropping it would read ten times the number); else `text` as it is.
std::optional<QString> withoutThousandsCommas(const QString& text) {
    if (!text.contains(','))
        return text;
    static const QRegularExpression thousands(R"(^[+-]?\d{1,3}(,\d{3})+(\.\d*)?([eE][+-]?\d+)?$)");
    if (!thousands.match(text).hasMatch())
        return std::nullopt;
    return QString(text).remove(',');
}

} // namespace

TypedNumber readTypedNumber(const QString& typed, const QLocale& locale, bool grouped) {
    using State = TypedNumber::State;
    const std::optional<QString> ungrouped = grouped ? withoutGroups(typed.trimmed(), locale) : typed;
    if (!ungrouped)
        return {State::Incomplete};
    const QString& text = *ungrouped;
    static const QRegularExpression complete(R"(^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$)");
    static const QRegularExpression beginning(R"(^[+-]?\d*\.?\d*(e[+-]?\d*)?$)");
    static const QRegularExpression groupedWithPoints(R"(^[+-]?\d{1,3}(\.\d{3})+$)");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {State::Incomplete};
    const bool takesPoint = locale.decimalPoint() != '.';
    const std::optional<QString> bare = takesPoint || grouped ? trimmed : withoutThousandsCommas(trimmed);
    const QString form = inCForm(bare ? *bare : QString(trimmed).remove(','), locale, takesPoint);
    if (form.isEmpty())
        return {State::Invalid};
    // A comma that groups nothing stays as typed, so that the field can refuse it rather than lose it.
    if (!bare)
        return {beginning.match(form).hasMatch() ? State::Incomplete : State::Invalid};
    if (!complete.match(form).hasMatch())
        return {beginning.match(form).hasMatch() ? State::Incomplete : State::Invalid};
    if (takesPoint && locale.groupSeparator() == '.' && groupedWithPoints.match(trimmed).hasMatch())
        return {State::Incomplete};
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

QString numberWithUnit(const QString& number, const QString& unit) {
    static const QString attached = QStringLiteral("°º′″'\"%");
    if (unit.isEmpty())
        return number;
    return attached.contains(unit.front()) ? number + unit : number + ' ' + unit;
}

QString numberWithUnit(double value, int decimals, const QString& unit) {
    return numberWithUnit(plainNumber(value, decimals), unit);
}

QString unitSuffix(const QString& unit) {
    return numberWithUnit(QString(), unit.trimmed());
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
