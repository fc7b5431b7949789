#include "view/popups/processing/processing_warnings.h"

#include "core/text.h"

namespace {

/// The change of a focal length, in percent, above which orientation counts it as over-adjusted.
constexpr int kOveradjustedPercent = 5;

} // namespace

WarningCameraModelOveradjusted::WarningCameraModelOveradjusted(QWidget* parent)
    : InformativeDialog(tr("title"), tr("text").arg(numberWithUnit(QString::number(kOveradjustedPercent), "%")),
                        QString(), Warning, parent) {}

WarningPriorDataMisaligned::WarningPriorDataMisaligned(QWidget* parent)
    : InformativeDialog(tr("title"), tr("text"), QString(), Warning, parent) {}
