#include "import_fixture.h"
#include "view/popups/import/load_gcp_dialog.h"

#include <QPushButton>

namespace {

using Eigen::Vector3d;
using support::cs2cs;
using support::epsg;

struct Case {
    const char* name;
    QString project; ///< As cs2cs names it.
    QString source;
    QString vertical;       ///< The entry of the source's vertical CRS, if any.
    QStringList columns;    ///< The labels that the user chooses, from the first column on.
    Vector3d first, second; ///< In the file, in its order and units.
};

class GcpImportDialog : public ImportDialogTest {
protected:
    std::vector<BundleGroundControlPointPrior>
    runImport(const QString& path, const std::function<void(LoadGcpDialog&)>& drive, const QString& button = "Import") {
        std::vector<BundleGroundControlPointPrior> gcps;
        support::runDialog([&] { return std::make_unique<LoadGcpDialog>(handler, &gcps, project); },
                           [&](QDialog& shown) {
                               auto& dialog = static_cast<LoadGcpDialog&>(shown);
                               browse(dialog, path);
                               drive(dialog);
                           },
                           button, [] { return 0; });
        return gcps;
    }

    static QByteArray records(const Vector3d& first, const Vector3d& second) {
        return QString::asprintf("# name a b c\nA %.6f %.6f %.6f\nB %.6f %.6f %.6f\n", first[0], first[1], first[2],
                                 second[0], second[1], second[2])
            .toUtf8();
    }
};

TEST_F(GcpImportDialog, PointsInFeetNorthFirstAndWgs84LandWhereCs2csPutsThem) {
    const Case cases[] = {
        {"feet",
         "EPSG:6345+EPSG:5703",
         "EPSG:9748",
         "EPSG:6360 — NAVD88 height (ftUS)",
         {"Name", "Easting", "Northing", "Elevation"},
         {700000, 1200000, 500},
         {701500.5, 1198000.25, 480}},
        {"north_first",
         "EPSG:25833",
         "EPSG:3006",
         {},
         {"Name", "Northing", "Easting", "Elevation"},
         {6650000, 500000, 30},
         {6651234.5, 501111.25, 35}},
        {"wgs84",
         "EPSG:32633",
         "EPSG:4326",
         {},
         {"Name", "Latitude", "Longitude", "Altitude"},
         {60.1, 15.2, 210},
         {60.1012, 15.2034, 215.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_store::remove("view");
        project->setProjection(MorvaneCRS::fromUserInput(c.project));
        ASSERT_TRUE(project->projection().isValid());
        const QString projectWkt = project->projection().toWkt();
        const auto gcps =
            runImport(file(records(c.first, c.second), QString(c.name) + ".txt"), [&](LoadGcpDialog& dialog) {
                chooseSource(dialog, c.source);
                if (!c.vertical.isEmpty())
                    support::chooseEntry(dialog.crsSelectorWidget().sourceSelector().verticalCombo(), c.vertical);
                chooseColumns(dialog, c.columns);
                EXPECT_TRUE(dialog.importPushButton().isEnabled());
                support::screenshot(dialog, QString("gcp_import_") + c.name);
            });
        ASSERT_EQ(gcps.size(), 2u);
        const QString source = c.vertical.isEmpty() ? c.source : c.source + "+" + c.vertical.section(' ', 0, 0);
        for (const auto& [gcp, numbers] : {std::pair(gcps[0], c.first), std::pair(gcps[1], c.second)}) {
            const Vector3d expected = cs2cs(source, c.project, numbers);
            EXPECT_LT((gcp.position - expected).norm(), kMillimetre) << gcp.name.toStdString();
        }
        EXPECT_EQ(gcps[0].name, "A");
        EXPECT_EQ(project->projection().toWkt(), projectWkt);
    }
}

TEST_F(GcpImportDialog, BadRowsAreNamedAndTheGoodOnesImported) {
    project->setProjection(epsg(32633));
    const QString path = file("P1 500000 6650000 10\nP2 500010 junk 10\n\nP3 500020 6650020 12\nP4 1 2\n", "bad.txt");
    const auto warning = support::expectMessage("Lines 2, 5 could not be read");
    const auto gcps = runImport(path, [&](LoadGcpDialog& dialog) { chooseSource(dialog, "EPSG:32633"); });
    ASSERT_EQ(gcps.size(), 2u);
    EXPECT_EQ(gcps[1].name, "P3");
    EXPECT_LT((gcps[1].position - Vector3d(500020, 6650020, 12)).norm(), kMillimetre);
}

TEST_F(GcpImportDialog, CancelImportsNothingAndKeepsTheProject) {
    const QString path = file("P1 500000 6650000 10\n", "cancel.txt");
    const auto gcps = runImport(
        path,
        [&](LoadGcpDialog& dialog) {
            chooseSource(dialog, "EPSG:32633");
            EXPECT_TRUE(dialog.importPushButton().isEnabled());
        },
        "Cancel");
    EXPECT_TRUE(gcps.empty());
    EXPECT_FALSE(project->projection().isValid());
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

} // namespace
