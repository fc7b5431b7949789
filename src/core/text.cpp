#include "core/text.h"

#include <algorithm>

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

} // namespace QvUtils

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
