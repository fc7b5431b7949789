#include "core/text.h"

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
        return QString("%1h %2m %3s").arg(hours).arg(minutes).arg(seconds);
    if (minutes > 0)
        return QString("%1m %2s").arg(minutes).arg(seconds);
    return QString("%1s").arg(seconds);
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
    const QString form = inCForm(trimmed, locale, takesPoint);
    if (form.isEmpty())
        return {State::Invalid};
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
    return locale.toString(value, 'f', decimals);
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
