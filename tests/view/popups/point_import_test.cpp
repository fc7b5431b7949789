/*
 * Runs the import dialogs for CAD points, point clouds, external views and telemetry on small text
 * files, and checks what lands in the project. A typical test sets the project's projection,
 * writes a file, and hands over a callback that makes the choices in the shown dialog before its
 * closing button is pressed. Messages are expected before the dialog runs, because they appear
 * while the import is under way. Dialog settings are remembered between runs, so an earlier import
 * can shape the defaults of a later one. The two tests at the end stop a long import and retry it
 * from the same dialog.
 */
#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "import_fixture.h"
#include "io/object_files.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"
#include "project/views/external_view.h"
#include "view/popups/import/load_external_views_dialog.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/import/load_point_cloud_dialog.h"
#include "view/popups/import/load_telemetry_dialog.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextCodec>

namespace {

using Eigen::Vector3d;
using support::epsg;

// Fixture for importing points into the project's drawing, with a way to read them back by layer
// in world coordinates.
class CadPointImportDialog : public ImportDialogTest {
protected:
    // Shows the dialog, lets `drive` work on it, then presses the button with the given caption.
    // The caption is matched as displayed, so a test in another language passes the translated
    // word. The cast holds because the factory builds exactly this dialog type.
    void runImport(const QString& path, const std::function<void(LoadGeometryDataDialog&)>& drive,
                   const QString& button = "Import") {
        support::runDialog([&] { return std::make_unique<LoadGeometryDataDialog>(host, handler, project, path); },
                           [&](QDialog& shown) { drive(static_cast<LoadGeometryDataDialog&>(shown)); }, button,
                           [] { return 0; });
    }

    /// World positions of the points on the layer `name`.
    std::map<QString, Vector3d> pointsOn(const QString& layerName) const {
        // The result is keyed by point name, so points that share a name on one layer count once.
        const MorvaneGeometryData& drawing = *project->geometryData();
        std::map<QString, Vector3d> points;
        // Locations are float offsets, and they are widened to double before the origin is added.
        // Near 6,650,000 a float moves in steps of 0.5, so a sum in float would lose far more than
        // the millimetre the tests allow.
        for (const auto& point : drawing.points())
            if (drawing.layer(point.layerId).name() == layerName)
                points[point.name] = drawing.origin() + point.location.cast<double>();
        return points;
    }
};

// Imports each truth case into a fresh project and compares both points with the reference
// positions.
TEST_F(CadPointImportDialog, PointsInFeetNorthFirstAndWgs84LandWhereCs2csPutsThem) {
    for (const TruthCase& c : kTruthCases) {
        SCOPED_TRACE(c.name);
        // Clears what the dialogs stored under "view", so that no case starts from the choices of
        // the one before.
        settings_store::remove("view");
        // A drawing keeps float offsets from one origin, so each site needs a project of its own.
        project = MorvaneProject::create();
        project->setProjection(MorvaneCRS::fromUserInput(c.project));
        // The layer takes the file's base name, which is why the file is named after the case and
        // pointsOn() is asked for c.name.
        runImport(file(c.records(), QString(c.name) + ".txt"), [&](LoadGeometryDataDialog& dialog) {
            describe(dialog, c, "Point Name");
            EXPECT_TRUE(dialog.importPushButton().isEnabled());
            support::screenshot(dialog, QString("cad_import_") + c.name);
        });
        const auto points = pointsOn(c.name);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_LT((points.at("A") - c.expected(c.first)).norm(), kMillimetre);
        EXPECT_LT((points.at("B") - c.expected(c.second)).norm(), kMillimetre);
    }
}

// The same file is first cancelled with a source system already chosen, then imported. The second
// run keeps P1 and P3 and drops P2, whose X is not a number.
TEST_F(CadPointImportDialog, BadRowsAreNamedAndCancelAddsNothing) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 500000 6650000 10\nP2 x 6650000 10\nP3 500020 6650020 12\n", "survey.txt");
    runImport(
        path, [&](LoadGeometryDataDialog& dialog) { chooseSource(dialog, "EPSG:32633"); }, "Cancel");
    EXPECT_TRUE(project->geometryData()->points().isEmpty());

    // The expectation has to stay in scope while the import runs, as the message appears during
    // that call.
    const auto warning = support::expectMessage("line 2: “x” in column 2 (X) is not a number");
    runImport(path, [&](LoadGeometryDataDialog& dialog) { chooseSource(dialog, "EPSG:32633"); });
    const auto points = pointsOn("survey");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_LT((points.at("P3") - Vector3d(500020, 6650020, 12)).norm(), kMillimetre);
}

// A Spanish user's spreadsheet, quoted, with ";" and decimal commas, saved in Windows-1252: the names keep their
// accents, and the warning says in Spanish why each bad line failed and how the file was read.
TEST_F(CadPointImportDialog, InSpanishTheWarningSaysWhyEachLineFailedAndHowTheFileWasRead) {
    // Loaded before the dialog is made and kept for the whole test, so that both the dialog and
    // the later warning are in Spanish.
    RunningLanguage spanish;
    spanish.load(":/translations/i18n_es.qm");
    project->setProjection(epsg(32633));
    const QByteArray list = QTextCodec::codecForName("windows-1252")
                                ->fromUnicode(QString("\"Esquina_Señal\";\"500000,25\";\"6650000,5\";\"12,75\"\r\n"
                                                      "\"Árbol\";\"500001\";\"x\";\"12\"\r\n"
                                                      "\"Caño\";\"500002\"\r\n"
                                                      "\"Bordillo_Ú\";\"500003\";\"6650003\";\"13\"\r\n"));
    // The message box blocks the import until it is answered, so the handler checks the text and
    // then presses OK itself.
    const auto warning = support::expectDialog<QMessageBox>([](QMessageBox& box) {
        support::screenshot(box, "cad_import_warning_es");
        const std::string text = box.text().toStdString();
        EXPECT_THAT(text, testing::HasSubstr("Estas líneas no se pudieron leer:"));
        EXPECT_THAT(text, testing::HasSubstr("línea 2: «x» en la columna 3 (Y) no es un número"));
        EXPECT_THAT(text, testing::HasSubstr("línea 3: no hay columna 3 (Y)"));
        EXPECT_THAT(text, testing::HasSubstr("Líneas que no son texto UTF-8: 4. Se leyeron en la página de códigos "
                                             "windows-1252"));
        support::clickOn(*box.button(QMessageBox::Ok));
    });
    runImport(
        file(list, "levantamiento.csv"),
        [&](LoadGeometryDataDialog& dialog) {
            // The delimiter is found by its data, because the captions are translated and the
            // English one would not match here.
            QComboBox& delimiter = dialog.delimiterComboBox();
            support::chooseEntry(delimiter, delimiter.itemText(delimiter.findData(QString(";"))));
            chooseSource(dialog, "EPSG:32633");
            // The first record stands in row 1 of the preview, not row 0. Its quotes are gone and
            // its accent is intact before anything is imported.
            EXPECT_EQ(dialog.previewTable().item(1, 0)->text(), "Esquina_Señal");
            support::screenshot(dialog, "cad_import_es");
        },
        "Importar");
    const auto points = pointsOn("levantamiento");
    ASSERT_EQ(points.size(), 2u);
    // The decimal commas are read as such: "500000,25" becomes 500000.25, and not two fields or a
    // larger whole number.
    EXPECT_LT((points.at("Esquina_Señal") - Vector3d(500000.25, 6650000.5, 12.75)).norm(), kMillimetre);
    EXPECT_LT((points.at("Bordillo_Ú") - Vector3d(500003, 6650003, 13)).norm(), kMillimetre);
}

// The first run checks the starting layout for a KOO file, whose extension is matched in capitals,
// and leaves its choices behind. The second opens another file and must find them again.
TEST_F(CadPointImportDialog, AKooFileStartsWithFourColumnsAndSettingsReturn) {
    const QString koo = file("1 10 20 30\n", "survey.KOO");
    runImport(koo, [&](LoadGeometryDataDialog& dialog) {
        EXPECT_EQ(dialog.dsvImporter().numberOfColumns(), 4);
        EXPECT_EQ(dialog.columnCombo(3)->currentText(), "Z");
        support::chooseEntry(dialog.delimiterComboBox(), "Space");
        support::setChecked(dialog.consecutiveCheckBox(), false);
        // No projection is set on the project here; taking the coordinates as local is enough to
        // enable Import.
        support::setChecked(dialog.crsSelectorWidget().localRadio(), true);
        EXPECT_TRUE(dialog.importPushButton().isEnabled());
    });
    // This file is cancelled, as the test is about the state in which the dialog opens, not about
    // its import.
    runImport(
        file("1 10 20 30\n", "other.txt"),
        [&](LoadGeometryDataDialog& dialog) {
            EXPECT_EQ(dialog.delimiterComboBox().currentText(), "Space");
            EXPECT_FALSE(dialog.consecutiveCheckBox().isChecked());
            EXPECT_EQ(dialog.dsvImporter().numberOfColumns(), 4);
            EXPECT_TRUE(dialog.crsSelectorWidget().localRadio().isChecked());
        },
        "Cancel");
}

// Fixture for importing a text file as a point cloud, which the dialog hands back through a shared
// pointer.
class PointCloudImportDialog : public ImportDialogTest {
protected:
    // The dialog gets the address of `holder` and fills it during the import, so `holder` has to
    // outlive the dialog. It is still null on return if the file gave no points.
    std::shared_ptr<MorvanePointCloud> runImport(const QString& path,
                                                 const std::function<void(LoadPointCloudDialog&)>& drive) {
        std::shared_ptr<MorvanePointCloud> holder;
        support::runDialog(
            [&] { return std::make_unique<LoadPointCloudDialog>(host, handler, &holder, project, path); },
            [&](QDialog& shown) { drive(static_cast<LoadPointCloudDialog&>(shown)); }, "Import", [] { return 0; });
        return holder;
    }
};

TEST_F(PointCloudImportDialog, ReadsTheCloudAndAddsNothingWithoutPoints) {
    // The case is picked by its place in the table. The second row of the file below must stay
    // equal to that case's second point, since it is compared with the case's expected position.
    const TruthCase& wgs84 = kTruthCases[2];
    project->setProjection(MorvaneCRS::fromUserInput(wgs84.project));
    const QString path = file("60.1 15.2 210 255 0 0\n60.1012 15.2034 215.5 0 255 0\nbad line\n", "scan_01.txt");
    // The third row splits into "bad" and "line". Neither is a number, and the expected text names
    // the second column.
    const auto warning = support::expectMessage("line 3: “line” in column 2 (Longitude) is not a number");
    const auto cloud = runImport(path, [&](LoadPointCloudDialog& dialog) {
        chooseSource(dialog, "EPSG:4326");
        chooseColumns(dialog, {"Latitude", "Longitude", "Altitude"});
        support::screenshot(dialog, "point_cloud_import");
    });
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->name(), "scan_01");
    ASSERT_EQ(cloud->size(), 2u);
    // Point 1 comes from the second row: the rejected third row neither adds a point nor moves the
    // others.
    EXPECT_LT((cloud->worldPosition(1) - wgs84.expected(wgs84.second)).norm(), kMillimetre);

    // Named after what it imports, not telemetry.
    const auto error = support::expectMessage("There was an error while importing the point cloud");
    // None of these rows gives a point, so the import ends in an error and the pointer stays null
    // rather than holding an empty cloud.
    const auto empty = runImport(file("junk\nmore junk\n", "junk.txt"), [&](LoadPointCloudDialog& dialog) {
        chooseSource(dialog, "EPSG:32633");
        chooseColumns(dialog, {"Easting", "Northing", "Elevation"});
    });
    EXPECT_FALSE(empty);
}

// With the file's coordinate system not yet chosen, the line beside the grey Import said in every language that no
// conversion into the project's system was known. It says where to choose the file's system, or to take the
// coordinates as local ones, by the selector's own words.
TEST_F(PointCloudImportDialog, AGreyImportForAFileOfNoChosenSystemSaysWhereToChooseIt) {
    const QString path = file("500000.1 5000000.2 300\n500001.1 5000001.2 301\n", "scan.xyz");
    // One object serves all languages; each load() replaces the language before the next dialog is
    // built.
    RunningLanguage running;
    for (const LanguageOption& language : languageOptions()) {
        SCOPED_TRACE(language.name.toStdString());
        running.load(language.path);
        std::shared_ptr<MorvanePointCloud> holder;
        LoadPointCloudDialog dialog(host, handler, &holder, project, path);
        // The dialog lives on the stack, so it must not delete itself when closed; with the
        // attribute left on, closing would call delete on a stack object.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        support::show(dialog);
        const QString reason = dialog.blockedReasonLabel().text();
        EXPECT_FALSE(dialog.importPushButton().isEnabled());
        EXPECT_TRUE(dialog.blockedReasonLabel().isVisible());
        // The sentence has to quote the radio button's caption in the running language, so that a
        // user can find the control it speaks of.
        EXPECT_TRUE(reason.contains(dialog.crsSelectorWidget().localRadio().text())) << reason.toStdString();
        // A percent sign would betray a placeholder left unfilled, and a colon a field caption
        // quoted with its punctuation.
        EXPECT_FALSE(reason.contains('%') || reason.contains(':')) << reason.toStdString();
        // The key is translated in the running language, so the comparison rules out the wrong
        // message in each language and not just in English.
        EXPECT_NE(reason, LoadDsvDialog::tr("import_blocked_no_operation")) << reason.toStdString();
        if (language.path == CoreSettings::kEnglishTranslation) {
            EXPECT_EQ(reason, "Choose the file's coordinate system at “Input CRS”, or choose “Local coordinates”.");
            support::screenshot(dialog, "point_cloud_import_no_system");
        }
        // Choosing the file's system must lift the block at once, although the project itself has
        // no projection in this test.
        chooseSource(dialog, "EPSG:32633");
        EXPECT_TRUE(dialog.importPushButton().isEnabled());
        EXPECT_FALSE(dialog.blockedReasonLabel().isVisible());
        dialog.reject();
    }
}

// A PTS file as a scanner writes it: the count of the scan's points, then x y z, a signed intensity and the colour;
// or x y z and the intensity alone. Its columns hold over those that the last text file left.
TEST_F(PointCloudImportDialog, APtsFileIsReadAtTheDefaultsAsScannersWriteIt) {
    project->setProjection(epsg(32633));
    // Lists the column captions from left to right, as the combo boxes above the preview show
    // them.
    const auto columnsOf = [](const LoadPointCloudDialog& dialog) {
        QStringList columns;
        for (int column = 0; column < dialog.dsvImporter().numberOfColumns(); ++column)
            columns << dialog.columnCombo(column)->currentText();
        return columns;
    };
    // The layout that a text cloud with six fields gets by default; a seventh field is added as
    // "NONE".
    const QStringList kPlain{"Easting", "Northing", "Elevation", "Red", "Green", "Blue"};
    const QByteArray sevenColumns = "500000.125 6650000.250 12.500 -1024 200 100 50\n"
                                    "500001.125 6650001.250 12.750 512 10 20 30\n"
                                    "500002.125 6650002.250 13.000 2047 255 254 253\n";
    // Other text clouds keep theirs, on a first run and once they are remembered.
    for (const char* name : {"first.txt", "remembered.txt"}) {
        std::shared_ptr<MorvanePointCloud> holder;
        support::runDialog(
            [&] {
                return std::make_unique<LoadPointCloudDialog>(host, handler, &holder, project,
                                                              file(sevenColumns, name));
            },
            [&](QDialog& shown) {
                // Under .txt the fourth field is taken as Red, so the signed -1024 would be read
                // as a colour. The run is therefore cancelled after the captions are checked.
                EXPECT_EQ(columnsOf(static_cast<LoadPointCloudDialog&>(shown)), kPlain + QStringList{"NONE"}) << name;
            },
            "Cancel", [] { return 0; });
        const auto plain = runImport(file("500000 6650000 10 1 2 3\n", "plain.txt"), [&](LoadPointCloudDialog& dialog) {
            chooseSource(dialog, "EPSG:32633");
            EXPECT_EQ(columnsOf(dialog), kPlain);
        });
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->point(0).color, qRgb(1, 2, 3));
    }

    // One PTS file with the columns the dialog should propose for it and the colour expected of
    // each point.
    struct Case {
        const char* name;
        QByteArray records;
        QStringList columns;
        std::vector<QRgb> colors;
    };
    // Both files begin with a line holding only the count, 3. The cloud's size of three shows that
    // this line made no point. The second name is in capitals, so the extension has to match in
    // either case.
    const Case kCases[] = {
        {"scan_01.pts",
         "3\n" + sevenColumns,
         {"Easting", "Northing", "Elevation", "Intensity", "Red", "Green", "Blue"},
         {qRgb(200, 100, 50), qRgb(10, 20, 30), qRgb(255, 254, 253)}},
        {"SCAN_02.PTS",
         "3\n500000.125 6650000.250 12.500 -1024\n500001.125 6650001.250 12.750 512\n"
         "500002.125 6650002.250 13.000 2047\n",
         {"Easting", "Northing", "Elevation", "Intensity"},
         {qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto shifted = support::expectMessage("The intensities in the file are signed");
        const auto cloud = runImport(file(c.records, c.name), [&](LoadPointCloudDialog& dialog) {
            chooseSource(dialog, "EPSG:32633");
            // Just the source system is chosen above; the columns, intensity included, must
            // already be right.
            EXPECT_EQ(columnsOf(dialog), c.columns);
            support::screenshot(dialog, QString("pts_import_") + c.name);
        });
        ASSERT_TRUE(cloud);
        ASSERT_EQ(cloud->size(), 3u);
        ASSERT_TRUE(cloud->hasIntensity());
        // Signed intensities are moved up by 2048 to fit an unsigned type: -1024 becomes 1024, 512
        // becomes 2560 and 2047 becomes 4095.
        EXPECT_EQ(cloud->intensity(), (std::vector<std::uint16_t>{1024, 2560, 4095}));
        // The alpha byte is set on both sides, so only red, green and blue are compared. The file
        // without colours is expected to give black.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(cloud->point(i).color | 0xff000000, c.colors[i] | 0xff000000) << i;
        EXPECT_LT((cloud->worldPosition(2) - Vector3d(500002.125, 6650002.25, 13)).norm(), kMillimetre);
    }
}

// A PTS file that the program wrote at its defaults parts its fields by commas: its import at the defaults read each
// line as one field, and Import stayed grey until the user found the delimiter. Every point comes back, coloured.
TEST_F(PointCloudImportDialog, APtsFileThatTheProgramWroteIsReadBackAtTheDefaults) {
    project->setProjection(epsg(32633));
    MorvanePointCloud written;
    const QRgb colors[] = {qRgb(200, 100, 50), qRgb(10, 20, 30), qRgb(255, 254, 253)};
    // The offsets are small and the large part of the coordinates is in the origin, so float is
    // enough. Point 2 lies at (1, 0.5, 0.25) from the origin, which is 500001.125, 6650000.75,
    // 12.75 in the world.
    for (int i = 0; i < 3; ++i) {
        PointXYZRGBL& point = written.storedPoints().emplace_back();
        point.setPosition({0.5f * i, 0.25f * i, 0.125f * i});
        point.color = colors[i];
    }
    written.setOrigin({500000.125, 6650000.25, 12.5});
    written.resetHistory();
    // Creates an empty file to get a path in the test's own folder; the save that follows writes
    // the cloud to that path.
    const QString path = file("", "exported.pts");
    Approximator::Root progress;
    saveWithFormat(*pointCloudSaveFormatForExtension(path), written, path, progress, handler);

    const auto cloud = runImport(path, [&](LoadPointCloudDialog& dialog) {
        // Nothing has been chosen yet: the comma, the six columns and the colour in the fourth
        // must come from the dialog itself.
        EXPECT_EQ(dialog.delimiterComboBox().currentText(), "Comma [,]");
        EXPECT_EQ(dialog.dsvImporter().numberOfColumns(), 6);
        EXPECT_EQ(dialog.columnCombo(3)->currentText(), "Red");
        chooseSource(dialog, "EPSG:32633");
    });
    ASSERT_TRUE(cloud);
    ASSERT_EQ(cloud->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cloud->point(i).color | 0xff000000, colors[i] | 0xff000000) << i;
        // Compared with the cloud that was written, so the loss of digits in saving and reading
        // together must stay under a millimetre.
        EXPECT_LT((cloud->worldPosition(i) - written.worldPosition(i)).norm(), kMillimetre) << i;
    }
}

// Imports two views of which one has an image file, and checks that only that one is added, at the
// coordinates given.
TEST_F(ImportDialogTest, ExternalViewsStandAtTheirCentres) {
    project->setProjection(epsg(32633));
    file("image", "pano.JPG");
    const QString list = file("pano.JPG,500000,6650000,10,1,0,0,0\nmissing,500001,6650000,10,1,0,0,0\n", "views.csv");
    // The caller owns the group and the dialog fills it. It is made without a name and gets the
    // list's base name, "views".
    const auto group = std::make_shared<MorvaneExternalViewGroup>();
    const auto warning = support::expectMessage("line 2: the point could not be used");
    support::runDialog([&] { return std::make_unique<LoadExternalViewsDsv>(host, handler, list, group, project); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadExternalViewsDsv&>(shown);
                           EXPECT_EQ(dialog.cameraDirectionCombo().currentText(), "Y Axis");
                           chooseSource(dialog, "EPSG:32633");
                           support::screenshot(dialog, "external_views_import");
                       },
                       "Import", [] { return 0; });
    ASSERT_EQ(group->views().size(), 1u);
    // The file and the project use the same system, so no conversion is involved and the tolerance
    // can be far below a millimetre.
    EXPECT_LT((group->views()[0]->center() - Vector3d(500000, 6650000, 10)).norm(), 1e-6);
    EXPECT_EQ(group->name(), "views");
}

// Checks how the dialog changes between its two sources. From the images, the system is EPSG:4326
// and neither a preview nor local coordinates are offered; with an external file both appear.
TEST_F(ImportDialogTest, TelemetryStartsFromTheImagesAndOffersTheFile) {
    const QString path = file("img_1.jpg 46.1 15.2 300\n", "telemetry.txt");
    support::runDialog([&] { return std::make_unique<LoadTelemetryDialog>(host, handler, project, true); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadTelemetryDialog&>(shown);
                           EXPECT_FALSE(dialog.previewTable().isVisible());
                           EXPECT_FALSE(dialog.crsSelectorWidget().localRadio().isVisible());
                           EXPECT_EQ(CrsUtils::crsCodeText(dialog.crsSelectorWidget().sourceSelector().crs()),
                                     "EPSG:4326");
                           support::screenshot(dialog, "telemetry_import_metadata");
                           support::triggerAction(dialog, "Metadata from external file");
                           EXPECT_TRUE(dialog.previewTable().isVisible());
                           EXPECT_TRUE(dialog.crsSelectorWidget().localRadio().isVisible());
                           // Browsing to the file sets the delimiter and the columns without
                           // further choices.
                           browse(dialog, path);
                           EXPECT_EQ(dialog.delimiterComboBox().currentText(), "Space");
                           EXPECT_EQ(dialog.columnCombo(0)->currentText(), "Image name");
                           EXPECT_EQ(dialog.columnCombo(3)->currentText(), "Altitude");
                           support::screenshot(dialog, "telemetry_import_file");
                       },
                       "Skip", [] { return 0; });
}

// Imports positions from a text file for two images and compares them with what cs2cs gives for
// the same coordinates.
TEST_F(ImportDialogTest, TelemetryFromAFileLandsWhereCs2csPutsIt) {
    project->setProjection(epsg(32633));
    MorvaneImageSet& images = *project->imageSet();
    // The views carry a folder in their path while the text file has bare names, so matching must
    // work on the file name alone.
    for (const std::uint64_t id : {10, 20})
        images.bundle()->views[id] = {QString("flight/IMG_%1.JPG").arg(id), id, id, 0};
    // Comes after the views are filled in, since it brings the metadata into line with them.
    images.syncMetadataWithViews();
    const QString path = file(
        "IMG_10.JPG 46.1 15.2 300\nIMG_20.JPG 46.1003 nowhere 301\nIMG_20.JPG 46.1004 15.2006 302\n", "flight.txt");
    const auto warning = support::expectMessage("line 2: “nowhere” in column 3 (Longitude) is not a number");
    support::runDialog([&] { return std::make_unique<LoadTelemetryDialog>(host, handler, project); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadTelemetryDialog&>(shown);
                           // After this switch just the file is given. The source system is left
                           // as it stands, and the results are checked against EPSG:4326.
                           support::triggerAction(dialog, "Metadata from external file");
                           browse(dialog, path);
                           EXPECT_TRUE(dialog.importPushButton().isEnabled());
                       },
                       "Import", [] { return 0; });
    // Positions are stored by view id, so the names in the file have been resolved to 10 and 20.
    const auto& priors = images.bundle()->poses_prior;
    ASSERT_EQ(priors.size(), 2u);
    EXPECT_LT((priors.at(10).position - support::cs2cs("EPSG:4326", "EPSG:32633", {46.1, 15.2, 300})).norm(),
              kMillimetre);
    EXPECT_LT((priors.at(20).position - support::cs2cs("EPSG:4326", "EPSG:32633", {46.1004, 15.2006, 302})).norm(),
              kMillimetre);
}

// One image has a position in its tags and the other just a camera. The import goes ahead for the
// first and names the second in a warning.
TEST_F(ImportDialogTest, PhotographsWithoutAPositionInTheirMetadataAreNamed) {
    project->setProjection(epsg(32633));
    MorvaneImageSet& images = *project->imageSet();
    for (const std::uint64_t id : {10, 20})
        images.bundle()->views[id] = {QString("flight/IMG_%1.JPG").arg(id), id, id, 0};
    images.syncMetadataWithViews();
    using Tags = ImageMetadata::Tags;
    images.metadata(10)->setTags(Tags{.latitude = 46, .longitude = 15, .altitude = 300});
    images.metadata(20)->setTags(Tags{.make = "DJI", .model = "FC6310"});
    const auto warning =
        support::expectMessage("1 images have no position in their metadata and no telemetry: IMG_20.JPG");
    support::runDialog([&] { return std::make_unique<LoadTelemetryDialog>(host, handler, project); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadTelemetryDialog&>(shown);
                           EXPECT_TRUE(dialog.importPushButton().isEnabled());
                       },
                       "Import", [] { return 0; });
    // A missing message would not show in the other checks, so the test asks outright whether the
    // warning came up.
    EXPECT_TRUE(warning.wasAnswered());
    EXPECT_EQ(images.bundle()->poses_prior.size(), 1u);
}

// With no usable position in the images, the dialog has nothing to ask about coordinate systems.
// It explains this, offers Skip as the default, and leaves the project without a projection or
// priors.
TEST_F(ImportDialogTest, PhotographsWithoutAnyPositionAskForNoCoordinateSystemAndLeaveTheProjectLocal) {
    MorvaneImageSet& images = *project->imageSet();
    for (const std::uint64_t id : {423, 424, 425})
        images.bundle()->views[id] = {QString("banana/DSC_0%1.JPG").arg(id), id, id, 0};
    images.syncMetadataWithViews();
    // Tags with a camera but no position, and a photograph with none at all.
    images.metadata(423)->setTags(ImageMetadata::Tags{.make = "NIKON CORPORATION", .model = "NIKON D3200"});
    // Latitude and longitude without an altitude do not count as a position: the label below still
    // speaks of none of the 3 photographs.
    images.metadata(424)->setTags(ImageMetadata::Tags{.latitude = 46, .longitude = 15});
    support::runDialog([&] { return std::make_unique<LoadTelemetryDialog>(host, handler, project, true); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadTelemetryDialog&>(shown);
                           EXPECT_TRUE(dialog.noPositionLabel().isVisible());
                           EXPECT_THAT(dialog.noPositionLabel().text().toStdString(),
                                       testing::HasSubstr("None of the 3 photographs holds a GPS position"));
                           EXPECT_FALSE(dialog.crsSelectorWidget().isVisible());
                           EXPECT_FALSE(dialog.importPushButton().isEnabled());
                           // Return skips rather than starting an import that cannot place anything.
                           EXPECT_TRUE(dialog.rejectPushButton().isDefault());
                           EXPECT_EQ(&support::keyboardFocus(dialog), &dialog.rejectPushButton());
                           support::screenshot(dialog, "telemetry_import_no_position");

                           // Switching to the external file and back checks that the label and the
                           // selector follow the chosen source, and are not fixed when the dialog
                           // opens.
                           support::triggerAction(dialog, "Metadata from external file");
                           EXPECT_FALSE(dialog.noPositionLabel().isVisible());
                           EXPECT_TRUE(dialog.crsSelectorWidget().localRadio().isVisible());
                           support::triggerAction(dialog, "Metadata from images (EXIF / XMP)");
                           EXPECT_TRUE(dialog.noPositionLabel().isVisible());
                           EXPECT_FALSE(dialog.crsSelectorWidget().isVisible());
                       },
                       "Skip", [] { return 0; });
    // Skipping must not leave EPSG:4326 or any other system behind in the project.
    EXPECT_FALSE(project->projection().isValid());
    EXPECT_TRUE(images.bundle()->poses_prior.empty());
}

TEST_F(ImportDialogTest, TelemetryFarFromTheGroundControlPointsIsNamedMisaligned) {
    project->setProjection(epsg(32633));
    MorvaneImageSet& images = *project->imageSet();
    images.bundle()->views[10] = {"IMG_10.JPG", 10, 10, 0};
    images.syncMetadataWithViews();
    // The control point is 0.4 degrees of latitude north of the image, about 44 km, and further
    // off in longitude too, so the two sets cannot belong together.
    images.bundle()->ground_control_points_prior[0].position =
        support::cs2cs("EPSG:4326", "EPSG:32633", {46.5, 15.9, 300});
    const QString path = file("IMG_10.JPG 46.1 15.2 300\n", "flight.txt");
    const auto status = support::expectMessage("Data was successfully imported");
    // Its handler presses OK, because the warning would otherwise hold up the import.
    const auto misaligned = support::expectDialog<WarningPriorDataMisaligned>(
        [](WarningPriorDataMisaligned& warning) { support::clickButton(warning, "OK"); });
    support::runDialog([&] { return std::make_unique<LoadTelemetryDialog>(host, handler, project); },
                       [&](QDialog& shown) {
                           auto& dialog = static_cast<LoadTelemetryDialog&>(shown);
                           support::triggerAction(dialog, "Metadata from external file");
                           browse(dialog, path);
                       },
                       "Import", [] { return 0; });
    // The warning informs and does not refuse: the image's position is stored all the same.
    EXPECT_TRUE(misaligned.wasAnswered());
    EXPECT_EQ(images.bundle()->poses_prior.size(), 1u);
}

/// Pauses the import at once, stops it, and says yes to the question.
class StoppedImport {
public:
    // Both expectations are set up here, so the object must exist before Import is pressed.
    // Pausing first keeps the job from finishing between the appearance of the dialog and the
    // press on Stop.
    StoppedImport()
        : m_confirm(support::expectMessage("really want to stop", QMessageBox::Yes)),
          m_progress(support::expectDialog<MorProgressDialog>([](MorProgressDialog& dialog) {
              support::clickButton(dialog, "Pause");
              support::clickButton(dialog, "Stop");
          })) {}

private:
    // Members are initialised in the order of declaration. The answer to the question is thus
    // ready before the handler that provokes it.
    support::ExpectedDialog m_confirm;
    support::ExpectedDialog m_progress;
};

/// Enough records that an import is still running when its dialog appears.
QByteArray manyRecords(int count) {
    // Each record has its own name and place: x runs through 1000 values, then y goes up by one.
    // Record 299,999 gets x 500999.25 and y 6650299.5.
    QByteArray records;
    for (int record = 0; record < count; ++record)
        records += QString::asprintf("P%d %d.25 %d.5 12.75 10 20 30\n", record, 500000 + record % 1000,
                                     6650000 + record / 1000)
                       .toUtf8();
    return records;
}

// Shared by both tests below, which also use it as the number of points a completed retry must
// give.
constexpr int kManyRecords = 300'000;

// Stops an import, then presses Import again in the same dialog. The cloud must be empty in
// between and complete afterwards.
TEST_F(PointCloudImportDialog, AStoppedImportLeavesAnEmptyCloudAndARetryReadsEveryPointOnce) {
    project->setProjection(epsg(32633));
    const QString path = file(manyRecords(kManyRecords), "many.txt");
    std::shared_ptr<MorvanePointCloud> holder;
    auto* dialog = new LoadPointCloudDialog(host, handler, &holder, project, path);
    // The dialog is still asked for its result after it has closed, so it must not delete itself.
    // The guard deletes it instead, also when an ASSERT leaves the test early.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto remove = qScopeGuard([dialog] { delete dialog; });
    support::show(*dialog);
    chooseSource(*dialog, "EPSG:32633");
    // The records begin with a name such as "P0", which a cloud has no use for, so the first
    // column is skipped.
    chooseColumns(*dialog, {"NONE", "Easting", "Northing", "Elevation"});
    {
        // The block ends the stop expectations before the retry, whose progress dialog must not be
        // paused and stopped as well.
        const StoppedImport stop;
        support::clickOn(dialog->importPushButton());
        EXPECT_THAT(support::takeJobError().toStdString(), testing::HasSubstr("stopped"));
    }
    ASSERT_TRUE(dialog->isVisible());
    // Unlike a file without points, a stopped import does leave a cloud in the pointer, already
    // named but with nothing in it.
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pointCount(), 0u);
    EXPECT_EQ(holder->name(), "many");

    support::clickOn(dialog->importPushButton());
    ASSERT_TRUE(support::waitUntil([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Points left over from the stopped run would push the count above 300,000.
    ASSERT_EQ(holder->size(), std::size_t(kManyRecords));
    // The last record has to be the last point, which shows that the retry kept the order of the
    // file as well as the number.
    EXPECT_LT((holder->worldPosition(kManyRecords - 1) - Vector3d(500999.25, 6650299.5, 12.75)).norm(), kMillimetre);
}

// The same stop and retry for a drawing, where a stopped run must leave neither points nor an
// empty layer in the project.
TEST_F(CadPointImportDialog, AStoppedImportAddsNothingAndARetryAddsOneLayer) {
    project->setProjection(epsg(32633));
    const QString path = file(manyRecords(kManyRecords), "many.txt");
    // Taken before the import, so the checks hold whatever layers a new project starts with.
    const int layersBefore = project->geometryData()->layers().size();
    auto* dialog = new LoadGeometryDataDialog(host, handler, project, path);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto remove = qScopeGuard([dialog] { delete dialog; });
    support::show(*dialog);
    chooseSource(*dialog, "EPSG:32633");
    {
        const StoppedImport stop;
        support::clickOn(dialog->importPushButton());
        EXPECT_THAT(support::takeJobError().toStdString(), testing::HasSubstr("stopped"));
    }
    EXPECT_TRUE(project->geometryData()->points().isEmpty());
    EXPECT_EQ(project->geometryData()->layers().size(), layersBefore);

    support::clickOn(dialog->importPushButton());
    ASSERT_TRUE(support::waitUntil([&] { return !dialog->isVisible(); }));
    // Two attempts were made, yet one layer is added: the stopped one left none behind.
    EXPECT_EQ(project->geometryData()->layers().size(), layersBefore + 1);
    // The record names are all different, so the map's size equals the number of points read.
    EXPECT_EQ(pointsOn("many").size(), std::size_t(kManyRecords));
}

} // namespace
