// The short texts that every window shows, read in each of the program's languages rather than in English.
#include "core/settings/languages.h"

#include <gtest/gtest.h>

#include <QTranslator>

namespace {

/// Where a value is not known yet (a reprojection error before orientation, an orthophoto's size without its source),
/// in the tables, panels, dialogs, reports and the progress dialog.
constexpr const char* kNotAvailableContexts[] = {
    "GCPsListModel",
    "QvImagesTab",
    "MorReport",
    "OrthophotoCalculationWidget",
    "XrayProperitesDialog",
    "QvOrientationSummaryPage",
    "QvOrientationTelemetrySummaryPage",
    "QvOrthoplaneCalcOptionsPopup",
    "ShowTelemetryDialog",
    "SurfaceReconstructionDialog",
    "MorProgressDialog",
    "QvRenderArea",
};

} // namespace

TEST(TextsInLanguages, NotAvailableIsSaidInTheLanguage) {
    QTranslator english;
    ASSERT_TRUE(english.load(CoreSettings::kEnglishTranslation));
    const QString inEnglish = english.translate("QvImagesTab", "n_a");
    ASSERT_FALSE(inEnglish.isEmpty());
    for (const QString& path : translationFiles()) {
        if (path == CoreSettings::kEnglishTranslation)
            continue;
        QTranslator language;
        ASSERT_TRUE(language.load(path)) << path.toStdString();
        for (const char* context : kNotAvailableContexts) {
            const QString text = language.translate(context, "n_a");
            EXPECT_FALSE(text.isEmpty()) << path.toStdString() << " " << context;
            EXPECT_NE(text, inEnglish) << path.toStdString() << " " << context;
        }
    }
}
