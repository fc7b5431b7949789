#pragma once

#include <QCollator>

/// Orders texts by the user's language, and numbers in them by value: "zone 2" comes before "zone 11".
/// Several threads may compare with the result.
inline QCollator makeNumericCollator() {
    // Numeric mode has no effect in the C locale.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    // A collator finishes its set-up in the first comparison, which must not race with another.
    collator.compare(QStringLiteral("1"), QStringLiteral("2"));
    return collator;
}
