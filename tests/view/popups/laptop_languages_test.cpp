// The dialogs that users of Polish, Japanese and Korean tried on a laptop's screen of 1366 x 768 pixels, in those
// languages and in German, whose words are long: each shows its texts whole and lies within the screen. Their pictures
// are saved to be looked at (TOLLVIK_SCREENSHOTS).
#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "core/settings/languages.h"
#include "core/text.h"
#include "crs/epsg/registries.h"
#include "import_fixture.h"
#include "project/orthophoto/world_info.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/popups/application/start_up_dialog.h"
#include "view/popups/crs/project_crs_selector_dialog.h"
#include "view/popups/georeferencing/gcp_texts.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/processing/reconstruction_options_popup.h"
#include "view/popups/processing/surface_reconstruction_dialog.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

using namespace support;
using namespace std::chrono_literals;

namespace {

// Runs each test once per language. The base class is constructed first and clears the "view"
// settings, then the members below are made, and only then does the constructor's body load the
// language, so `running` is ready for use there.
class LaptopLanguages : public ImportDialogTest, public testing::WithParamInterface<const char*> {
protected:
    // Runs once before the first test of the suite, not once per language. The dialogs that choose
    // a CRS need the registry.
    static void SetUpTestSuite() { ASSERT_TRUE(crs::loadEpsgDatabase()); }

    LaptopLanguages() {
        // Back to the default settings, so that what another test left there does not change the
        // dialogs.
        ApplicationSettings::instance() = {};
        // For "pl" this loads `:/translations/i18n_pl.qm`. It happens before a test builds its
        // first dialog, so the dialogs take their texts from this language from the start.
        running.load(QString(":/translations/i18n_%1.qm").arg(GetParam()));
    }

    /// Saves the picture of a dialog on show, which must show its texts whole within the screen.
    void look(QWidget& dialog, const QString& name) const {
        // Layout and resize events that are still waiting would otherwise leave old sizes to be
        // measured.
        processEvents();
        SCOPED_TRACE(name.toStdString());
        // Comparing with an empty list, rather than asking whether it is empty, prints the cut
        // texts when the check fails.
        EXPECT_EQ(cutTextsOnShow(dialog), QStringList());
        // The frame counts with the dialog, and the available geometry leaves out the room that
        // the desktop keeps for itself, such as a task bar. As this only expects and does not
        // assert, the picture is saved even when the dialog is too large.
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()))
            << dialog.frameGeometry().height() << " px high on a screen of "
            << dialog.screen()->availableGeometry().height();
        screenshot(dialog, QString("laptop_%1_%2").arg(name, GetParam()));
    }

    RunningLanguage running;
    // 8ull << 30 bytes are 8 GiB. The literal has to be 64 bits wide, because the result does not
    // fit into 32.
    const ScopedDeviceList devices{{{.name = "Card", .totalGlobalMemory = 8ull << 30}}};
};

TEST_P(LaptopLanguages, TheDialogsShowTheirTextsWholeWithinTheScreen) {
    // Offscreen, without a display, the screen is 800 x 600.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // On a smaller screen the check against the available geometry would measure something other
    // than a laptop.
    if (screen.width() < 1366 || screen.height() < 768)
        GTEST_SKIP() << "the screen is smaller than a laptop's";
    StartUpDialog start(languageOptions());
    // The dialog lives on the stack, so Qt must not delete it when it closes. The same holds for
    // the others below that clear this attribute.
    start.setAttribute(Qt::WA_DeleteOnClose, false);
    show(start);
    look(start, "first_start");
    // Each dialog is closed before the next is shown, so that it is looked at alone.
    start.reject();

    QvApplicationSettings settings;
    settings.setAttribute(Qt::WA_DeleteOnClose, false);
    show(settings);
    // Only the texts of the page in front are on show, so each tab is brought forward and looked
    // at in turn. The pictures are named by the page's index, from `settings_0` on.
    for (int page = 0; page < find<QTabWidget>(settings).count(); ++page) {
        showTab(find<QTabWidget>(settings), find<QTabWidget>(settings).tabText(page));
        look(settings, QString("settings_%1").arg(page));
    }
    settings.reject();

    SurfaceReconstructionOptions surface;
    SurfaceReconstructionDialog surfaceDialog(surface);
    show(surfaceDialog);
    look(surfaceDialog, "surface_reconstruction");
    surfaceDialog.reject();

    DenseReconstructionOptions::Ptr dense;
    QvReconstructionOptions denseDialog(dense, ProcessingDevices::ofMachine());
    denseDialog.setAttribute(Qt::WA_DeleteOnClose, false);
    show(denseDialog);
    look(denseDialog, "dense_reconstruction");
    denseDialog.reject();

    ProfileCalculation::Options profile;
    QvProfileCalculationDialog profiles(*project, handler, profile);
    profiles.setAttribute(Qt::WA_DeleteOnClose, false);
    show(profiles);
    look(profiles, "profile_calculation");
    profiles.reject();

    QvProjectCrsSelectorDialog crs(project);
    crs.setAttribute(Qt::WA_DeleteOnClose, false);
    show(crs);
    look(crs, "project_crs");
    crs.reject();

    std::vector<BundleGroundControlPointPrior> read;
    LoadGcpDialog gcps(host, handler, &read, project);
    gcps.setAttribute(Qt::WA_DeleteOnClose, false);
    show(gcps);
    // This dialog opens without a file and is then given one, while the geometry dialog below
    // takes its file when it is built. Both are looked at with a file chosen.
    browse(gcps, file("# name e n h\nA 500000.1 5100000.2 300.3\nB 500010.1 5100010.2 301.3\n", "gcps.txt"));
    processEvents();
    look(gcps, "gcp_import");
    gcps.reject();

    LoadGeometryDataDialog cad(host, handler, project,
                               file("# name e n h code\nP1 500000.1 5100000.2 300.3 TREE\n", "points.txt"));
    cad.setAttribute(Qt::WA_DeleteOnClose, false);
    show(cad);
    look(cad, "cad_import");
    cad.reject();

    MorProgressDialog progress(true);
    progress.setAttribute(Qt::WA_DeleteOnClose, false);
    progress.setTitle(QvUtils::formatDuration(294s));
    progress.setProgressEnabled(true);
    show(progress);
    // Half done, with the 294 s of the title for both times.
    progress.setProgress(0.5, 294'000ms, 294'000ms);
    processEvents();
    look(progress, "progress");
    // A CAD import's ends with its status beside the title.
    progress.setTitle(QCoreApplication::translate("QvMorvane", "importing_geom"));
    progress.onFinished();
    look(progress, "progress_finished");
    progress.close();

    // Forty rejected lines, all with the same reason and name, give `describeSkippedLines` a long
    // list to tell of. The message it makes must still fit on the screen.
    std::vector<SkippedObservationLine> skipped;
    for (std::int64_t line = 1; line <= 40; ++line)
        skipped.push_back({.line = line, .reason = SkippedObservationLine::Reason::UnknownGcp, .name = "GCP-X"});
    // Set up before the warning is raised, because the box can only be looked at while it is open.
    // The handler closes it afterwards, so that the test can go on.
    const auto box = expectDialog([this](QDialog& dialog) {
        look(dialog, "rejected_lines");
        dialog.close();
    });
    QvUtils::warning(nullptr, QCoreApplication::translate("QvGcpConfigurationPage", "import_gcp_image_positions"),
                     describeSkippedLines(skipped));
}

/// An orthophoto of 400 x 300 pixels at 2 cm, at map coordinates.
MorvaneDOF::Ptr smallOrthophoto() {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(60, 120, 60));
    MorvaneDOF::Subimages tiles;
    // A single tile at offset (0, 0) covers the whole picture.
    tiles.emplace_back(picture, QPoint(0, 0));
    WorldInfo world;
    world.scaleX = 0.02;
    // Negative because the rows of the picture run down while northings run up. At 0.02 m per
    // pixel the 400 x 300 pixels cover 8 m by 6 m.
    world.scaleY = -0.02;
    world.positionX = 500000.01;
    world.positionY = 5100000.01;
    auto orthophoto = std::make_shared<MorvaneDOF>(std::move(tiles), world, "site");
    orthophoto->setRendered(true);
    return orthophoto;
}

/// The image's and the PDF's, whose rows of paper, orientation and scale make its page the longer.
TEST_P(LaptopLanguages, TheOrthophotoExportsShowTheirPreviewClearOfTheirFieldsAndTheirFieldsWhole) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 1366 || screen.height() < 768)
        GTEST_SKIP() << "the screen is smaller than a laptop's";
    // The wizard is given only the host, so the orthophoto has to be in the host's project, to
    // which `project` refers, before the wizard opens.
    project->addDOF(smallOrthophoto());
    for (const auto& [kind, name] : {std::pair(DOFExportWizard::Kind::Image, "orthophoto_image_export"),
                                     std::pair(DOFExportWizard::Kind::Pdf, "orthophoto_pdf_export")}) {
        SCOPED_TRACE(name);
        // As the orthophoto tab opens it; it deletes itself when closed.
        QPointer<DOFExportWizard> wizard = new MaximizedDialog<DOFExportWizard>(host, QRectF(), kind);
        wizard->show();
        ASSERT_TRUE(waitUntil([&] { return wizard->isVisible(); }));
        // Maximised under a window manager; left at its own size without one.
        (void)waitUntil([&] { return wizard->isMaximized(); }, 2s);
        // A window manager may still be resizing the window after it is reported as shown or
        // maximised. Positions read before it settles would soon be out of date.
        ASSERT_TRUE(waitUntilSteady(*wizard));
        look(*wizard, name);

        const QvDofRenderArea& preview = find<QvDofRenderArea>(*wizard);
        EXPECT_GE(preview.width(), preview.minimumWidth());
        EXPECT_GE(preview.height(), preview.minimumHeight());
        // The preview and the fields can have different parents, so all of them are mapped into
        // the wizard's coordinates before they are compared.
        const QRect picture(preview.mapTo(wizard.data(), QPoint()), preview.size());
        QStringList overlapping, cut;
        for (const QWidget* field : wizard->findChildren<QWidget*>()) {
            const bool isField = qobject_cast<const QAbstractSpinBox*>(field) ||
                                 qobject_cast<const QLineEdit*>(field) || qobject_cast<const QCheckBox*>(field) ||
                                 qobject_cast<const QAbstractButton*>(field);
            // A spin box holds a line edit of its own, which would be reported a second time
            // beside it. Hidden fields cover nothing.
            if (!isField || !field->isVisible() || qobject_cast<const QAbstractSpinBox*>(field->parentWidget()))
                continue;
            const QString name = QString("%1 '%2'").arg(field->metaObject()->className(), field->objectName());
            if (QRect(field->mapTo(wizard.data(), QPoint()), field->size()).intersects(picture))
                overlapping << name;
            // The visible region is in the field's own coordinates and lacks what its parents clip
            // away. It spans the whole `rect()` only if no edge of the field is cut off.
            if (field->visibleRegion().boundingRect() != field->rect())
                cut << name;
        }
        // The names are gathered first and compared once, so that a failure lists all the fields
        // concerned and not just the first.
        EXPECT_EQ(overlapping, QStringList()) << "fields over the preview";
        EXPECT_EQ(cut, QStringList()) << "fields not shown whole";
        wizard->close();
        // The `QPointer` turns null when the wizard has deleted itself. Waiting for this keeps the
        // first wizard from being around when the second opens.
        EXPECT_TRUE(waitUntil([&] { return wizard.isNull(); }));
    }
}

// These are the endings of the translation files' names, so Japanese is "jp" here and not the
// language code "ja". They also end the names of the pictures.
INSTANTIATE_TEST_SUITE_P(Languages, LaptopLanguages, testing::Values("pl", "jp", "de", "ko"));

} // namespace
