/*
 * Builds the text of a range error, with its numbers written in the default locale.
 */
#include "core/settings/fields.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Significant digits, not decimals: 1234.5678 is shown as 1234.568.
constexpr int kShownDigits = 7;

/// In the user's language, without group separators, as fields show numbers.
QString shown(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', kShownDigits);
}

QString rangeText(const char* name, double value, const FieldLimits& limits) {
    // The translated text takes the name as %1, the value as %2 and the limits as %3 and %4.
    return QCoreApplication::translate("FieldLimits", "field_out_of_range")
        .arg(QString::fromUtf8(name), shown(value), shown(limits.least), shown(limits.most));
}

} // namespace

FieldRangeError::FieldRangeError(const char* name, double value, const FieldLimits& limits)
    : std::runtime_error(rangeText(name, value, limits).toStdString()) {}
