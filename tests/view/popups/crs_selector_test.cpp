/*
 * Tests how a coordinate reference system is found, chosen for a project or an import, and written
 * to a file. The selector tests type into the filter and read the codes left in the list. The grid
 * tests take an absent transformation grid, expect an import that needs one to be refused, and
 * then fetch such a grid from a loopback service. Dialogs, messages and file choosers that open
 * during an action are answered by expectations set up before it, which have to stay alive until
 * the action returns.
 */
#include "core/files/folders.h"
#include "core/settings/languages.h"
#include "import_fixture.h"
#include "io/importers/generic_gcp_importer.h"
#include "support/web/loopback_service.h"
#include "view/popups/crs/crs_settings.h"
#include "view/popups/crs/crs_wkt_export.h"
#include "view/popups/crs/grid_files_dialog.h"
#include "view/popups/crs/project_crs_selector_dialog.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/popup_settings.h"
#include "view/widgets/widget_settings.h"

#include <QCheckBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

using support::epsg;

/// All the texts on show, as one.
std::string textOnShow(const QWidget& root) {
    return support::textsOnShow(root).join('\n').toStdString();
}

// Reads the model behind the list and not the painted rows, so entries scrolled out of sight count
// too.
QStringList listedCodes(const CrsComponentSelector& selector) {
    QStringList codes;
    const QAbstractItemModel& model = *selector.list().model();
    for (int row = 0; row < model.rowCount(); ++row)
        codes << model.index(row, 0).data(CrsComponentSelector::Model::kCodeRole).toString();
    return codes;
}

TEST(CrsComponentSelector, FindsACrsByCodeByPartOfItsNameAndByItsArea) {
    CrsComponentSelector selector;
    support::show(selector);
    const struct {
        QString typed;
        QString found;
    } searches[] = {
        {"9748", "EPSG:9748"},              // the code
        {"alabama east ftus", "EPSG:9748"}, // words of the name, in any case
        {"talladega (ftus)", "EPSG:9748"},  // a county that only the area names
        {"sweden tm", "EPSG:3006"},
    };
    // The expected code has to be somewhere in the list; other matches beside it are allowed.
    for (const auto& [typed, found] : searches) {
        support::typeText(selector.filterEdit(), typed);
        EXPECT_THAT(listedCodes(selector), testing::Contains(found)) << typed.toStdString();
    }
    support::typeText(selector.filterEdit(), "talladega (ftus)");
    support::screenshot(selector, "crs_component_selector");
    // A definition instead of a search: Return takes the text itself as a CRS and puts it first in
    // the history of typed ones.
    support::typeText(selector.filterEdit(), "+proj=utm +zone=33 +ellps=GRS80 +units=m +no_defs +type=crs");
    support::hitKey(selector.filterEdit(), Qt::Key_Return);
    EXPECT_TRUE(selector.crs().isProjected());
    EXPECT_EQ(PopupSettings::kCrsTypedHistory.value().value(0), selector.filterEdit().text());
}

TEST(CrsComponentSelector, FindsACrsByNameWithTheTurkishIOfEitherCase) {
    RunningLanguage running;
    // Loaded before the selector is built, so that the widget starts out in Turkish.
    running.load(":/translations/i18n_tr.qm");
    CrsComponentSelector selector;
    support::show(selector);
    // A Turkish keyboard writes "İ" for the capital of "i", and has "ı" and "I" on a key of their own.
    for (const char16_t* typed : {u"İTRF2014", u"ıtrf2014", u"ITRF2014", u"itrf2014"}) {
        selector.filterEdit().setFocus();
        selector.filterEdit().selectAll();
        // The text is sent as an input method's commit, so the letters arrive exactly as given,
        // with no key codes between. It replaces the selected text, and each spelling is searched
        // for on its own.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(typed));
        QCoreApplication::sendEvent(&selector.filterEdit(), &commit);
        // All four spellings have to reach the same entry, which plain lower case would not
        // ensure: Unicode turns "İ" into "i" with a combining dot and leaves "ı" as it is.
        EXPECT_THAT(listedCodes(selector), testing::Contains("EPSG:7912")) << QString::fromUtf16(typed).toStdString();
    }
}

TEST_F(ImportDialogTest, AProjectWithoutCrsOffersZonesAndPresets) {
    std::vector<BundleGroundControlPointPrior> gcps;
    LoadGcpDialog dialog(host, handler, &gcps, project);
    // The dialog lives on the stack, so it must not delete itself when Cancel closes it.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    support::show(dialog);
    CrsSelectorWidget& selector = dialog.crsSelectorWidget();
    QComboBox& targets = *selector.targetCombo();
    chooseSource(dialog, "EPSG:4326");
    EXPECT_EQ(targets.currentText(), "WGS 84 / UTM zone group");
    support::chooseEntry(targets, "Belgium — Belgian Lambert 72");
    // A preset brings its own source along: the EPSG:4326 chosen above gives way to EPSG:4258.
    EXPECT_EQ(CrsUtils::crsCodeText(selector.sourceSelector().crs()), "EPSG:4258");
    // The selection names a preset by country and title after "PRESET:", not by the code of its
    // CRS.
    EXPECT_EQ(selector.currentSelection()["target"], "PRESET:Belgium/Belgian Lambert 72");
    support::screenshot(dialog, "gcp_import_presets");
    support::clickButton(dialog, "Cancel");
}

// Attempts an import whose transformation needs a grid that is not installed, and expects a
// refusal that imports nothing and leaves the dialog open. The tests built on it need a machine
// without those grids.
class MissingGrid : public ImportDialogTest {
protected:
    /// `records` are names, latitudes, longitudes and heights in `source`.
    void expectRefused(const QString& projectCrs, const QString& source, const QByteArray& records,
                       const std::function<void(LoadGcpDialog&)>& chooseOperation) {
        // The project's CRS is the target of the import, so it is set before the dialog is built.
        project->setProjection(MorvaneCRS::fromUserInput(projectCrs));
        std::vector<BundleGroundControlPointPrior> gcps;
        auto* dialog = new LoadGcpDialog(host, handler, &gcps, project);
        // Tells after the click whether the dialog still exists, as a heap dialog may delete
        // itself on closing.
        const QPointer guard(dialog);
        support::show(*dialog);
        browse(*dialog, file(records, "points.txt"));
        chooseSource(*dialog, source);
        chooseColumns(*dialog, {"Name", "Latitude", "Longitude", "Altitude"});
        chooseOperation(*dialog);
        // The absent grid does not disable the button: the refusal has to come from the attempt
        // itself.
        ASSERT_TRUE(dialog->importPushButton().isEnabled());
        // Set up before the click, because the list of grids opens while the import is being
        // refused. The grid it names first has to be an absent one.
        const auto grids = support::expectDialog<GridFilesDialog>([](GridFilesDialog& shown) {
            EXPECT_FALSE(shown.grids().empty());
            EXPECT_FALSE(shown.grids().front().isAvailable());
            support::screenshot(shown, "grid_files");
            support::clickButton(shown, "Close");
        });
        support::clickOn(dialog->importPushButton());
        EXPECT_THAT(support::takeJobError().toStdString(), testing::HasSubstr("grid or geoid file"));
        EXPECT_TRUE(gcps.empty());
        // The guard comes first, as a destroyed dialog cannot be asked whether it is visible.
        ASSERT_TRUE(guard && guard->isVisible());
        support::clickButton(*dialog, "Cancel");
    }
};

TEST_F(MissingGrid, AnOperationWithoutItsGridIsMarkedAndRefused) {
    setAdvancedCrsMode(true);
    // Runs on each way out of the test, a failed assertion included, so that later tests find the
    // normal mode again.
    const auto normalMode = qScopeGuard([] { setAdvancedCrsMode(false); });
    // From NAD27 to NAD83 every good operation needs a grid that this machine lacks.
    expectRefused("EPSG:26917", "EPSG:4267", "P1 42.5 -81.2 100\n", [](LoadGcpDialog& dialog) {
        // This combo box exists in the advanced mode only; the next test, in normal mode, expects
        // a null pointer in its place.
        QComboBox& operations = *dialog.crsSelectorWidget().operationCombo();
        // Stays -1 if no row is marked, which the assertion below turns into a failure. The search
        // starts at row 1 and ends at the first marked row.
        int marked = -1;
        for (int index = 1; index < operations.count() && marked < 0; ++index)
            if (operations.itemText(index).contains("grid file missing"))
                marked = index;
        ASSERT_GT(marked, 0);
        support::chooseEntry(operations, operations.itemText(marked));
        EXPECT_THAT(textOnShow(dialog), testing::HasSubstr("grid or geoid file"));
        support::screenshot(dialog, "operation_missing_grid");
    });
}

TEST_F(MissingGrid, TheAutomaticChoiceNeverFallsBackToABallpark) {
    // Heights above the EGM2008 geoid need its grid; without it PROJ offers only to leave the geoid out.
    expectRefused("EPSG:32633+EPSG:3855", "EPSG:4326", "P1 60.1 15.2 210\n",
                  [](LoadGcpDialog& dialog) { EXPECT_EQ(dialog.crsSelectorWidget().operationCombo(), nullptr); });
}

// Finds a real grid that PROJ knows but this machine lacks, among the operations from NAD27 (4267)
// to NAD83 (4269). Availability is ignored, so that operations without their grid are listed as if
// it were there.
MorvaneCRS::Operation::Grid missingGrid() {
    for (const auto& operation : MorvaneCRS::Operation::list(epsg(4267), epsg(4269), [] {
             MorvaneCRS::Operation::ListContext context;
             context.setGridAvailabilityUse(MorvaneCRS::Operation::ListContext::GridUse::IgnoreAvailability);
             return context;
         }()))
        for (const auto& grid : operation.grids())
            if (!grid.isAvailable())
                return grid;
    throw std::runtime_error("Every grid is present");
}

TEST(GridFiles, SaysWhereToPutAGridWithoutAServiceAndDownloadsWithOne) {
    const MorvaneCRS::Operation::Grid grid = missingGrid();
    {
        // With no service running the dialog only names the folder to put the grid in, and looking
        // for a Download button throws. The block closes this dialog before the service starts.
        GridFilesDialog dialog({grid});
        support::show(dialog);
        EXPECT_THAT(textOnShow(dialog), testing::HasSubstr(writableProjPath().toStdString()));
        EXPECT_THROW(support::findButton(dialog, "Download"), std::runtime_error);
        support::screenshot(dialog, "grid_files_manual");
    }
    const QByteArray body = QByteArray("grid bytes ").repeated(1000);
    // Started before the second dialog is built, which unlike the first one has to offer the
    // download.
    support::LoopbackService service;
    const QByteArray path = "/gridFiles/" + grid.shortName().toUtf8();
    GridFilesDialog dialog({grid});
    support::show(dialog);
    // A marker that no result equals. Success reports an empty text, so an empty start could not
    // be told from a finished download.
    QString failure = "none yet";
    QObject::connect(&dialog, &GridFilesDialog::downloaded,
                     [&](const QString&, const QString& text) { failure = text; });
    const QFile stored(QDir(writableProjPath()).filePath(grid.shortName()));

    // The service has no answer for this path yet and replies 404. The failed attempt must not
    // leave a file behind under the grid's name.
    support::clickButton(dialog, "Download");
    ASSERT_TRUE(support::waitUntil([&] { return failure != "none yet"; }));
    EXPECT_THAT(failure.toStdString(), testing::HasSubstr("404"));
    EXPECT_FALSE(stored.exists());

    // The same dialog tries again, now with an answer in place, so a failure must not block the
    // button. The marker is set back first, or the wait below would end at once on the old result.
    service.answers[path] = {body};
    failure = "none yet";
    support::clickButton(dialog, "Download");
    ASSERT_TRUE(support::waitUntil([&] { return failure != "none yet"; }));
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(service.requests.back().path, path);
    QFile written(stored.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), body);
}

TEST(GridFiles, StoresAGridOnlyUnderAPlainName) {
    // A name as PROJ gives it is a plain file name and has to come through unchanged.
    EXPECT_EQ(GridFilesDialog::storedName(missingGrid()), missingGrid().shortName());
}

TEST_F(ImportDialogTest, TheProjectTakesTheChosenCrsAndCanGoLocal) {
    // Counts the signals, to show that an accepted dialog changes the project once and not once
    // for each part.
    int changes = 0;
    QObject::connect(project.get(), &MorvaneProject::projectionChanged, [&] { ++changes; });
    support::runDialog([&] { return std::make_unique<QvProjectCrsSelectorDialog>(project); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<QvProjectCrsSelectorDialog&>(shown);
                           // A project without a CRS counts as local, so the box starts checked
                           // and is cleared before a system is chosen.
                           EXPECT_TRUE(dialog.localCheck().isChecked());
                           support::setChecked(dialog.localCheck(), false);
                           support::typeText(dialog.selector().filterEdit(), "EPSG:25833");
                           support::hitKey(dialog.selector().filterEdit(), Qt::Key_Return);
                           support::chooseEntry(dialog.selector().verticalCombo(), "EPSG:5783 — DHHN92 height");
                           support::screenshot(dialog, "project_crs");
                       },
                       "OK", [] { return 0; });
    // One change, although a horizontal and a vertical system were chosen: both arrive together as
    // one compound CRS.
    EXPECT_EQ(changes, 1);
    // The horizontal system comes first and the height system second, so index 0 below is the UTM
    // zone.
    EXPECT_EQ(project->projection().components().size(), 2u);
    EXPECT_EQ(project->projection().components()[0].code(), "25833");

    support::runDialog([&] { return std::make_unique<QvProjectCrsSelectorDialog>(project); },
                       [&](QDialog& shown) {
                           support::setChecked(static_cast<QvProjectCrsSelectorDialog&>(shown).localCheck(), true);
                       },
                       "OK", [] { return 0; });
    // Local is stored as an invalid projection, not as a CRS of its own.
    EXPECT_FALSE(project->projection().isValid());
    EXPECT_EQ(changes, 2);
}

TEST_F(ImportDialogTest, TheWktExportWritesTheChosenConvention) {
    QWidget window;
    CrsWktExport exporter(&window);
    const MorvaneCRS crs = epsg(25833);
    const QString path = m_folder.filePath("project.prj");
    // The export asks twice, first for the convention and then for the file. Both answers have to
    // be ready before the call, which returns only when it is done.
    const auto convention = support::expectDialog([](QDialog& shown) {
        support::chooseEntry(support::find<QComboBox>(shown), "WKT1 (ESRI)");
        support::screenshot(shown, "wkt_export");
        support::clickButton(shown, "Export");
    });
    const auto chooser = support::expectFileDialog({path});
    EXPECT_TRUE(exporter.exportToFile("project", [&](MorvaneCRS::WKTConvention chosen) { return crs.toWkt(chosen); }));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Trimmed, so that a line break at the end of the file makes no difference.
    EXPECT_EQ(QString(written.readAll()).trimmed(), crs.toWkt(MorvaneCRS::WKTConvention::Wkt1Esri));

    // A proposed name with dots, accepted as it stands, and read by another maker's reader.
    WidgetSettings::kLastFolder.arg("crs_wkt").setValue(m_folder.path());
    {
        // The block ends both expectations, so that they cannot answer the dialogs of the last
        // export.
        const auto proposal = support::expectDialog([](QDialog& shown) { support::clickButton(shown, "Export"); });
        const auto accepted = support::expectProposalAccepted();
        EXPECT_TRUE(exporter.exportToFile("site 2026.12.31",
                                          [&](MorvaneCRS::WKTConvention chosen) { return crs.toWkt(chosen); }));
    }
    // The name read back shows that ".prj" is added to the whole proposal: the ".31" is not taken
    // for an extension and replaced. The tool belongs to GDAL and has to be installed.
    const auto read = support::runTool("gdalsrsinfo", {"-o", "epsg", m_folder.filePath("site 2026.12.31.prj")});
    EXPECT_EQ(read.output.trimmed(), "EPSG:25833") << read.errors.toStdString();

    const auto again = support::expectDialog([](QDialog& shown) { support::clickButton(shown, "Export"); });
    const auto failure = support::expectMessage("cannot be written in this convention");
    // The writer throws on purpose. The exporter has to turn that into a message and a false
    // result, and must not let the exception through.
    EXPECT_FALSE(exporter.exportToFile(
        "project", [](MorvaneCRS::WKTConvention) -> QString { throw std::runtime_error("no such convention"); }));
}

} // namespace
