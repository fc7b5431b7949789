#include "core/settings/languages.h"
#include "import_fixture.h"
#include "io/importers/generic_gcp_importer.h"
#include "view/popups/georeferencing/gcp_texts.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/import/load_point_cloud_dialog.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Eigen::Vector3d;
using support::epsg;

class GcpImportDialog : public ImportDialogTest {
protected:
    std::vector<BundleGroundControlPointPrior>
    runImport(const QString& path, const std::function<void(LoadGcpDialog&)>& drive, const QString& button = "Import") {
        std::vector<BundleGroundControlPointPrior> gcps;
        support::runDialog([&] { return std::make_unique<LoadGcpDialog>(host, handler, &gcps, project); },
                           [&](QDialog& shown) {
                               auto& dialog = static_cast<LoadGcpDialog&>(shown);
                               browse(dialog, path);
                               drive(dialog);
                           },
                           button, [] { return 0; });
        return gcps;
    }

    /// Answers the question that a doubtful import asks with `button`, once its text has been seen to hold `text`.
    static support::ExpectedDialog answerQuestion(const QString& text, const QString& button) {
        return support::expectDialog<QMessageBox>([text, button](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr(text.toStdString()));
            support::clickButton(box, button);
        });
    }
};

TEST_F(GcpImportDialog, PointsInFeetNorthFirstAndWgs84LandWhereCs2csPutsThem) {
    for (const TruthCase& c : kTruthCases) {
        SCOPED_TRACE(c.name);
        settings_store::remove("view");
        project->setProjection(MorvaneCRS::fromUserInput(c.project));
        ASSERT_TRUE(project->projection().isValid());
        const QString projectWkt = project->projection().toWkt();
        const auto gcps = runImport(file(c.records(), QString(c.name) + ".txt"), [&](LoadGcpDialog& dialog) {
            describe(dialog, c, "Name");
            EXPECT_TRUE(dialog.importPushButton().isEnabled());
            support::screenshot(dialog, QString("gcp_import_") + c.name);
        });
        ASSERT_EQ(gcps.size(), 2u);
        EXPECT_LT((gcps[0].position - c.expected(c.first)).norm(), kMillimetre);
        EXPECT_LT((gcps[1].position - c.expected(c.second)).norm(), kMillimetre);
        EXPECT_EQ(gcps[0].name, "A");
        EXPECT_EQ(project->projection().toWkt(), projectWkt);
    }
}

TEST_F(GcpImportDialog, BadRowsAreNamedAndTheGoodOnesImported) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 500000 6650000 10\nP2 500010 junk 10\n\nP3 500020 6650020 12\nP4 1 2\n", "bad.txt");
    // A partial import asks whether to take what could be read.
    const auto warning = answerQuestion("line 2: “junk” in column 3 (Northing) is not a number\n"
                                        "line 5: there is no column 4 (Elevation)",
                                        "Import");
    const auto gcps = runImport(path, [&](LoadGcpDialog& dialog) { chooseSource(dialog, "EPSG:32633"); });
    ASSERT_EQ(gcps.size(), 2u);
    EXPECT_EQ(gcps[1].name, "P3");
    EXPECT_LT((gcps[1].position - Vector3d(500020, 6650020, 12)).norm(), kMillimetre);
}

// A list written with decimal commas was refused line by line, though the preview showed its values right.
TEST_F(GcpImportDialog, CoordinatesWithDecimalCommasAreReadAsThePreviewShowsThem) {
    project->setProjection(epsg(32633));
    const QString path = file("p1;235277,61;3811190,36;0,0\np2;235301,5;3811210,25;12,75\n", "commas.csv");
    const auto gcps = runImport(path, [&](LoadGcpDialog& dialog) {
        support::chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
        chooseSource(dialog, "EPSG:32633");
        support::chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
        const QAbstractItemModel& preview = *dialog.previewTable().model();
        EXPECT_FALSE(preview.match(preview.index(0, 1), Qt::DisplayRole, "235277,61", 1, Qt::MatchExactly).isEmpty());
    });
    ASSERT_EQ(gcps.size(), 2u);
    EXPECT_LT((gcps[0].position - Vector3d(235277.61, 3811190.36, 0)).norm(), kMillimetre);
    EXPECT_LT((gcps[1].position - Vector3d(235301.5, 3811210.25, 12.75)).norm(), kMillimetre);
}

// A receiver's list leaves a field empty where a point has no value: the dialog opens on white space, whose runs count
// as one, and choosing the semicolon kept that, so the next field's figure was read in its place (a code as the
// accuracy, an accuracy as the height) without a word.
TEST_F(GcpImportDialog, AnEmptyFieldBetweenSemicolonsIsAValueLeftOutAndNotTheNextOne) {
    project->setProjection(epsg(32633));
    const QString path =
        file("P1;500000;6650000;10;0,02;3\nP2;500010;6650010;11;;3\nP3;500020;6650020;;0,05;7\n", "receiver.csv");
    const auto question = answerQuestion("line 3", "Import");
    const auto gcps = runImport(path, [&](LoadGcpDialog& dialog) {
        support::chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
        EXPECT_FALSE(dialog.consecutiveCheckBox().isChecked());
        chooseSource(dialog, "EPSG:32633");
        support::chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation", "Accuracy"});
    });
    EXPECT_TRUE(question.wasAnswered()) << "the point without a height is named";
    ASSERT_EQ(gcps.size(), 2u);
    EXPECT_EQ(gcps[0].accuracy, 0.02);
    EXPECT_EQ(gcps[1].name, "P2");
    EXPECT_EQ(gcps[1].accuracy, 0) << "left to the fit";
    EXPECT_LT((gcps[1].position - Vector3d(500010, 6650010, 11)).norm(), kMillimetre);
}

TEST_F(GcpImportDialog, NamesGivenTwiceAreToldBeforeTheImportIsTaken) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 500000 6650000 10\nP2 500010 6650010 10\nP1 500020 6650020 12\n", "twice.txt");
    {
        const auto back = answerQuestion("more than one point: P1.", "Back to the importer");
        const auto gcps = runImport(
            path,
            [&](LoadGcpDialog& dialog) {
                chooseSource(dialog, "EPSG:32633");
                support::clickOn(dialog.importPushButton());
                EXPECT_TRUE(dialog.isVisible()) << "the importer stays";
            },
            "Cancel");
        EXPECT_TRUE(gcps.empty());
    }
    const auto take = answerQuestion("more than one point: P1.", "Import");
    EXPECT_EQ(runImport(path, [&](LoadGcpDialog& dialog) { chooseSource(dialog, "EPSG:32633"); }).size(), 3u);
}

TEST_F(GcpImportDialog, SaysWhyImportIsGreyAndStaysOpenAfterAFailedImport) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 15.2 60.1 10\nP2 15.3 60.2 12\n", "geographic.txt");
    std::vector<BundleGroundControlPointPrior> gcps;
    LoadGcpDialog dialog(host, handler, &gcps, project);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    support::show(dialog);
    QLabel& reason = dialog.blockedReasonLabel();
    EXPECT_FALSE(reason.isVisible()) << "nothing to say before a file is chosen";
    browse(dialog, path);
    chooseSource(dialog, "EPSG:4326");
    EXPECT_FALSE(dialog.importPushButton().isEnabled());
    EXPECT_TRUE(reason.isVisible());
    EXPECT_THAT(reason.text().toStdString(), testing::HasSubstr("Latitude, Longitude and Altitude"));
    support::screenshot(dialog, "gcp_import_grey_with_reason");

    chooseColumns(dialog, {"Name", "Longitude", "Latitude", "Altitude"});
    EXPECT_TRUE(dialog.importPushButton().isEnabled());
    EXPECT_FALSE(reason.isVisible());
    chooseColumns(dialog, {"NONE"});
    EXPECT_THAT(reason.text().toStdString(), testing::HasSubstr("type Name"));

    // A file in which no line can be read: the warning, then the importer again with its columns.
    browse(dialog, file("P1 15.2 x 10\nP2 15.3 y 12\n", "unreadable.txt"));
    chooseColumns(dialog, {"Name", "Longitude", "Latitude", "Altitude"});
    const auto error = support::expectMessage("error");
    support::clickOn(dialog.importPushButton());
    ASSERT_TRUE(support::waitUntil([&] { return error.wasAnswered(); }));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(gcps.empty());
    EXPECT_EQ(dialog.columnCombo(1)->currentText(), "Longitude");
    dialog.reject();
}

// The line that says why Import is grey named, in Czech, "Výška" for the projected coordinates' height, which the
// column boxes give to latitude and longitude, and in Turkish "Yükseklik" likewise: a user who took the word was left
// with a grey button and the same line. In every language it names each coordinate as the boxes do.
TEST_F(GcpImportDialog, TheReasonForAGreyImportNamesTheColumnsAsTheirBoxesDo) {
    using Type = GenericGcpImporter::GcpColumnType;
    const QString path = file("P1 15.2 60.1 10\nP2 15.3 60.2 12\n", "geographic.txt");
    RunningLanguage running;
    for (const LanguageOption& language : languageOptions()) {
        SCOPED_TRACE(language.name.toStdString());
        running.load(language.path);
        std::vector<BundleGroundControlPointPrior> gcps;
        LoadGcpDialog dialog(host, handler, &gcps, project);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        support::show(dialog);
        browse(dialog, path);
        QComboBox& box = *dialog.columnCombo(1);
        const auto label = [&](Type type) { return box.itemText(box.findData(QVariant::fromValue(type))); };
        const auto reason = [&] { return dialog.blockedReasonLabel().text(); };

        chooseSource(dialog, "EPSG:4326");
        for (const Type type : {Type::LAT, Type::LON, Type::ALT})
            EXPECT_TRUE(reason().contains(label(type)))
                << reason().toStdString() << " lacks " << label(type).toStdString();

        chooseSource(dialog, "EPSG:32633");
        chooseColumns(dialog, {label(Type::NAME), label(Type::EASTING), label(Type::NORTHING), label(Type::ALT)});
        const QString mixed = reason();
        for (const Type type : {Type::EASTING, Type::NORTHING, Type::ELEVATION, Type::X, Type::Y, Type::Z, Type::LAT,
                                Type::LON, Type::ALT})
            EXPECT_TRUE(mixed.contains(label(type))) << mixed.toStdString() << " lacks " << label(type).toStdString();
        // Each height beside the coordinates that it belongs with.
        EXPECT_LT(mixed.indexOf(label(Type::ELEVATION)), mixed.indexOf(label(Type::X))) << mixed.toStdString();
        EXPECT_GT(mixed.lastIndexOf(label(Type::ALT)), mixed.indexOf(label(Type::LON))) << mixed.toStdString();

        chooseColumns(dialog, {label(Type::NAME), label(Type::EASTING), label(Type::WESTING), label(Type::ELEVATION)});
        EXPECT_FALSE(reason().contains('%')) << reason().toStdString();
        dialog.reject();
    }
}

TEST_F(GcpImportDialog, CancelImportsNothingAndKeepsTheProject) {
    const QString path = file("P1 500000 6650000 10\n", "cancel.txt");
    const auto gcps = runImport(
        path,
        [&](LoadGcpDialog& dialog) {
            chooseSource(dialog, "EPSG:32633");
            EXPECT_TRUE(dialog.importPushButton().isEnabled());
            browse(dialog, {}); // a cancelled chooser keeps the file
            EXPECT_EQ(dialog.dsvImporter().fileName(), path);
            EXPECT_EQ(dialog.fileLineEdit()->text(), path);
            EXPECT_TRUE(dialog.importPushButton().isEnabled());
        },
        "Cancel");
    EXPECT_TRUE(gcps.empty());
    EXPECT_FALSE(project->projection().isValid());
}

// The Tab key went from the delimiter's row to Cancel at the foot of the dialog and then back up to the boxes of the
// columns: the boxes came after the buttons, which came before the coordinate system's rows. It now goes down the
// dialog as it reads, in each of the dialogs that preview a delimited file, to its buttons last.
TEST_F(GcpImportDialog, TheTabKeyGoesDownTheImportDialogsAsTheyRead) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 500000.1 6650000.2 10.3\nP2 500010.1 6650010.2 12.3\n", "tab.txt");
    std::vector<BundleGroundControlPointPrior> gcps;
    std::shared_ptr<MorvanePointCloud> cloud;
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<LoadDsvDialog>()>>> dialogs = {
        {"ground control", [&] { return std::make_unique<LoadGcpDialog>(host, handler, &gcps, project); }},
        {"CAD points", [&] { return std::make_unique<LoadGeometryDataDialog>(host, handler, project, path); }},
        {"point cloud", [&] { return std::make_unique<LoadPointCloudDialog>(host, handler, &cloud, project, path); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<LoadDsvDialog> dialog = make();
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        support::show(*dialog);
        if (dialog->fileLineEdit() && dialog->fileLineEdit()->text().isEmpty())
            browse(*dialog, path);
        ASSERT_TRUE(dialog->columnCombo(0));
        const QStringList back = support::tabStepsBack(*dialog);
        EXPECT_LE(back.size(), 1) << back.join("\n").toStdString();
        dialog->reject();
    }
}

TEST_F(GcpImportDialog, AProjectWithoutCrsTakesTheFilesProjectedCrs) {
    const QString path = file("P1 700000 1200000 500\n", "feet.txt");
    const auto gcps = runImport(path, [&](LoadGcpDialog& dialog) {
        chooseSource(dialog, "EPSG:9748");
        EXPECT_EQ(dialog.crsSelectorWidget().targetCombo()->currentData().toString(), "SAME_AS_SOURCE");
    });
    ASSERT_EQ(gcps.size(), 1u);
    EXPECT_EQ(project->projection().code(), "9748");
    EXPECT_LT((gcps[0].position - Vector3d(700000, 1200000, 500) * kUsFoot).norm(), kMillimetre);
}

// A line of marks that did not split into five fields was refused without saying which five, nor showing the line.
TEST(GcpMarksFile, ALineWithoutFiveFieldsIsNamedWithTheFieldsInOrderAndItsOwnText) {
    using Reason = SkippedObservationLine::Reason;
    const QString text = describeSkippedLines({{.line = 6, .reason = Reason::FieldCount, .name = "A;IMG_0012;1;1"},
                                               {.line = 7, .reason = Reason::FieldCount, .name = QString(300, 'x')}});
    EXPECT_THAT(text.toStdString(),
                testing::HasSubstr("line 6: not five fields separated by \";\" (name; photograph; x; y; active): "
                                   "A;IMG_0012;1;1\n"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("line 7: ")) << "a long line is cut short";
    EXPECT_LT(text.size(), 300);
}

} // namespace
