/*
 * Checks the path of contour lines from a mesh through the project and the contours tab into DXF
 * and PDF files. Lines are made by the mesh tab, by a script run or by the calculation class, or
 * are built by hand where only the writing or the list matters. The exported files are read back
 * with outside tools, so the writers are not tested against themselves. The fixture keeps the
 * project and its outputs in a temporary folder and records which folders the program opens. Where
 * the tab follows a change in the project with a delay, the tests wait for it.
 */
#include "support/program/program.h"
#include "survey/contour/contour_lines_calculation.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/tabs/contours/contours_tab.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/results_fixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTemporaryDir>

#include <ranges>

using namespace support;

namespace {

// In metres. The dialog, the script and the expected heights all use it, so they change together.
constexpr double kInterval = 0.5;

class Contours : public testing::Test {
protected:
    Contours() {
        registerProjectMetaTypes();
        project().addMesh(stockpileDsm());
        // The mesh is added first, so that the saved file has it: the script run opens pile.qvx
        // from disk and does not see the project in memory.
        useSavedProject(host, m_folder.filePath("pile.qvx"));
    }

    MorvaneProject& project() { return *host.project(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // The tab lives only as long as this call; the lines stay in the project. A failed assertion
    // here leaves just the helper, so callers check that the project really got its lines.
    void calculateFromTheMeshTab() {
        QvMeshTab tab(host);
        show(tab);
        const auto options = expectDialog<QvContourLinesOptions>([](QvContourLinesOptions& dialog) {
            typeText(find<QDoubleSpinBox>(dialog), QString::number(kInterval));
            setChecked(find<QCheckBox>(dialog), false);
            clickButton(dialog, "Continue");
        });
        clickButton(tab, "Calculate contour lines");
        ASSERT_TRUE(options.wasAnswered());
    }

    /// The lines that a script computes from the same file.
    MorvaneContourLines::Ptr scriptContours() {
        writeBytes(path("c.js"), QString("project.calculateContours(project.digitalSurfaceModels[0], %1);\n"
                                         "project.save('%2');\n")
                                     .arg(kInterval)
                                     .arg(path("scripted.qvx"))
                                     .toUtf8());
        // The program is started with the temporary folder given, so the script and the project
        // can be named without a path.
        const auto run = runProgram(m_folder.path(), {"--script", "c.js", "pile.qvx"});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const auto scripted = MorvaneProject::load(path("scripted.qvx"));
        // A null result lets the caller report a script that made no lines instead of reading past
        // the end of the list.
        return scripted->contourLines().empty() ? nullptr : scripted->contourLines()[0];
    }

    QTemporaryDir m_folder;
    FakeTabHost host;
    Desktop desktop;
};

TEST_F(Contours, TheDxfFromTheTabHoldsTheVerticesOfTheScript) {
    calculateFromTheMeshTab();
    ASSERT_EQ(project().contourLines().size(), 1u);
    const auto scripted = scriptContours();
    ASSERT_TRUE(scripted);
    const MorvaneContourLines& made = *project().contourLines()[0];
    // Compares levels and vertices exactly, so the script's lines can stand in for the tab's in
    // the rest of the test.
    EXPECT_EQ(made.lines, scripted->lines) << "the window computes what the script does";

    QvContoursTab tab(host);
    show(tab);
    const auto file = expectFileDialog({path("contours.dxf")});
    triggerAction(tab, "DXF - 3D");
    ASSERT_TRUE(file.wasAnswered());
    EXPECT_EQ(desktop.opened, QList{QUrl::fromLocalFile(m_folder.path())}) << "the folder is shown";

    const auto read = runPython(R"py(
import ezdxf, json, sys
lines = [[[v.dxf.location.x, v.dxf.location.y, e.dxf.elevation.z] for v in e.vertices]
         for e in ezdxf.readfile(sys.argv[1]).modelspace().query('POLYLINE')]
print(json.dumps(lines))
)py",
                                {path("contours.dxf")});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const QJsonArray inFile = QJsonDocument::fromJson(read.output.toUtf8()).array();
    // Counts polylines across all levels, since the file lists them in one flat sequence. The
    // writer has to keep the order of the levels and of the lines within each.
    int index = 0;
    double worst = 0;
    for (const auto& [level, polylines] : scripted->lines)
        for (const auto& polyline : polylines) {
            const QJsonArray vertices = inFile[index++].toArray();
            // Reading past the end of the JSON array gives an empty one, so a polyline missing
            // from the file fails here. Surplus ones are caught by the comparison of index with
            // the size after the loops.
            ASSERT_EQ(vertices.size(), qsizetype(polyline.size()));
            for (std::size_t v = 0; v < polyline.size(); ++v) {
                // Vertices are relative to the set's origin in x and y. The height follows from
                // the number of the level: level 3 at an interval of 0.5 m is at 1.5 m.
                const Eigen::Vector3d expected(scripted->origin.x() + polyline[v].x(),
                                               scripted->origin.y() + polyline[v].y(),
                                               level * kInterval + scripted->origin.z() * 0);
                const QJsonArray xyz = vertices[int(v)].toArray();
                worst = std::max(
                    {worst, std::abs(xyz[0].toDouble() - expected.x()), std::abs(xyz[1].toDouble() - expected.y())});
                EXPECT_NEAR(xyz[2].toDouble(), expected.z(), 1e-3);
            }
        }
    EXPECT_EQ(index, inFile.size());
    EXPECT_LT(worst, 1e-6) << "metres";
    screenshot(tab, "contours_tab");
}

TEST_F(Contours, TheDxfHoldsEveryShownSetOnLayersNamedAfterIt) {
    const auto contoursOf = [&](double interval) {
        MorContourLinesCalculation calculation;
        calculation.setMesh(project().meshes()[0]);
        calculation.setEquidistance(interval);
        Approximator::Root progress;
        return calculation.calculate(progress);
    };
    QvContoursTab tab(host);
    show(tab);
    {
        const auto warning = expectMessage("Tick the contour lines");
        triggerAction(tab, "DXF - 2D");
        ASSERT_TRUE(warning.wasAnswered()) << "an empty drawing is no export";
    }
    // The lines of the 1 m set are lines of the 0.5 m and 0.25 m sets too.
    MorvaneContourLines::Vector sets;
    for (const double interval : {0.25, 0.5, 1.0, 2.0})
        sets.push_back(contoursOf(interval));
    for (const auto& set : sets)
        project().addContourLines(set);
    // A hidden set must not reach the file, so the expected counts are taken from the first three
    // only.
    sets.back()->setRendered(false);
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 4; }));
    // Selects just the row of the 1 m set. The export must go by the ticks and still write all
    // three shown sets.
    click(*tab.list().viewport(), tab.list().visualItemRect(tab.list().item(2)).center());

    QVariantMap expected;
    for (const auto& set : sets | std::views::take(3))
        for (const auto& [level, lines] : set->lines) {
            // Every fifth level has a layer of its own. In the 0.5 m set, levels 0, 5 and 10, at
            // 0, 2.5 and 5 m, go to the layer ending in " index", and levels 1 to 4 to the plain
            // one.
            const QString layer = set->name() + (level % 5 == 0 ? " index" : "");
            expected[layer + " POLYLINE"] = expected.value(layer + " POLYLINE").toInt() + int(lines.size());
            // Each polyline is expected to have exactly one label, so the texts are counted like
            // the lines.
            expected[layer + " labels TEXT"] = expected.value(layer + " labels TEXT").toInt() + int(lines.size());
        }
    for (const QString action : {"DXF - 2D", "DXF - 3D"}) {
        const QString file = path(action.right(2) + ".dxf");
        const auto chosen = expectFileDialog({file});
        triggerAction(tab, action);
        ASSERT_TRUE(chosen.wasAnswered());
        const auto read = runPython(R"py(
import ezdxf, json, sys
counts = {}
for entity in ezdxf.readfile(sys.argv[1]).modelspace():
    key = entity.dxf.layer + " " + entity.dxftype()
    counts[key] = counts.get(key, 0) + 1
print(json.dumps(counts))
)py",
                                    {file});
        ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
        // The whole maps are compared, so an entity on an unexpected layer or of an unexpected
        // type fails as well as a missing one.
        EXPECT_EQ(QJsonDocument::fromJson(read.output.toUtf8()).object().toVariantMap(), expected) << action;
        EXPECT_EQ(host.statusBar()->currentMessage(),
                  "Written to " + QDir::toNativeSeparators(file) + ": " +
                      QLocale().createSeparatedList({"Contour Lines_0.25", "Contour Lines_0.5", "Contour Lines_1"}) +
                      ", each on layers named after it.");
    }
}

TEST_F(Contours, ThePdfIsOneA4PageAndNeedsATickedSet) {
    QvContoursTab tab(host);
    {
        const auto warning = expectMessage("Tick the contour lines");
        EXPECT_FALSE(tab.exportPdf());
    }
    calculateFromTheMeshTab();
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 1; }));
    const auto file = expectFileDialog({path("contours.pdf")});
    EXPECT_TRUE(tab.exportPdf());
    const auto info = runTool("pdfinfo", {path("contours.pdf")});
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Pages: +1\n"));
    // A4 is 210 x 297 mm, which at 72 points to the inch rounds to 595 x 842. The pattern allows
    // several blanks because pdfinfo aligns its columns.
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Page size: +595 x 842 pts \\(A4\\)"));
}

TEST_F(Contours, ThePdfLabelsALevelRoundedAsTheDxfDoes) {
    // Single-precision offsets from a height of 100.1 m put the level of 0 m a few billionths away from it.
    const Eigen::Vector3d origin(kTerrainOrigin.x(), kTerrainOrigin.y(), 100.1);
    const MorvaneContourLines::Polyline line{
        {0, 0, -100.1f}, {1, 0, -100.1f}, {2, 1, -100.1f}, {3, 1, -100.1f}, {4, 2, -100.1f}};
    // The test is only worth something if the rounding error is there, so it makes sure that the
    // height is not exactly 0.
    ASSERT_NE(origin.z() + line[0].z(), 0.0);
    const auto lines = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{0, {line}}}, 0.5, origin);
    // The default locale holds for the whole process, so it is remembered here and put back at the
    // end. The loop uses EXPECT instead of ASSERT, so a wrong label does not skip that.
    const QLocale before;
    for (const auto& [language, label] : {std::pair{QLocale::English, "0.00"}, {QLocale::Hungarian, "0,00"}}) {
        QLocale::setDefault(QLocale(language));
        writeContoursPdf({lines}, path("labels.pdf"), host.csHandler());
        const auto text = runTool("pdftotext", {path("labels.pdf"), "-"});
        // simplified() drops the line and page breaks that pdftotext adds. The remaining text must
        // be the label alone, so the page may have no other text.
        EXPECT_EQ(text.output.simplified(), label);
    }
    QLocale::setDefault(before);
}

TEST_F(Contours, AnUnwritableDxfIsAnErrorThatNamesTheFile) {
    calculateFromTheMeshTab();
    QvContoursTab tab(host);
    show(tab);
    // No file can be created in /proc, not even by root, so the write fails whoever runs the test.
    const auto file = expectFileDialog({"/proc/contours.dxf"});
    triggerAction(tab, "DXF - 3D");
    ASSERT_TRUE(file.wasAnswered());
    EXPECT_THAT(takeJobError().toStdString(),
                testing::EndsWith("Error saving DXF geometry data - write failed (/proc/contours.dxf)"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Contours, AnUnwritablePdfIsAnErrorAndOpensNoFolder) {
    auto lines = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{1, {{{0, 0, 0}, {1, 1, 0}}}}}, 1.0,
                                                       kTerrainOrigin);
    lines->setRendered(true);
    project().addContourLines(lines);
    EXPECT_THROW(writeContoursPdf({lines}, "/proc/forbidden/c.pdf", host.csHandler()), std::exception);
    // An empty list is refused before a file is made, which the next line confirms.
    EXPECT_THROW(writeContoursPdf({}, path("none.pdf"), host.csHandler()), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(path("none.pdf")));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Contours, APdfOntoAFullDiskSaysThatTheDiskIsFull) {
    auto lines = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{1, {{{0, 0, 0}, {1, 1, 0}}}}}, 1.0,
                                                       kTerrainOrigin);
    const QString full = path("full.pdf");
    // On Linux /dev/full can be opened, but writing to it fails as on a disk without space. The
    // link gives it an ordinary PDF path, and the message must name that path.
    ASSERT_TRUE(QFile::link("/dev/full", full));
    EXPECT_THAT(
        [&] { writeContoursPdf({lines}, full, host.csHandler()); },
        testing::ThrowsMessage<std::exception>(testing::StrEq("the disk is full (" + full.toStdString() + ")")));
}

TEST_F(Contours, TheContextMenuAndTheListFollowTheProject) {
    QvContoursTab tab(host);
    auto lines = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{}, 1.0, kTerrainOrigin);
    project().addContourLines(lines);
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 1; }));
    // The menu comes back as a plain pointer that the test has to delete. An index that points at
    // no row gives no menu.
    std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(0, 0)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(entriesOf(*menu), (Entries{{"Simplify", true}, {"Delete", true}})) << "no zoom without a 3D view";
    EXPECT_FALSE(tab.makeContextMenu({}));

    // A rename from the list renames the set and keeps its tick.
    tab.list().item(0)->setText("Renamed");
    EXPECT_EQ(lines->name(), "Renamed");
    ASSERT_TRUE(waitUntil([&] { return tab.list().item(0) && tab.list().item(0)->text() == "Renamed"; }));
    EXPECT_EQ(tab.list().item(0)->checkState(), lines->isRendered() ? Qt::Checked : Qt::Unchecked);
}

} // namespace

namespace {

/// The box at the head of a flat list shows the sets' state after a tick of a row or of the box, and the rows follow
/// a tick of the box.
TEST_F(Contours, TheListBoxShowsHowManySetsAreShown) {
    QvContoursTab tab(host);
    show(tab);
    for (const char* name : {"A", "B", "C"}) {
        auto lines = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{}, 1.0, kTerrainOrigin);
        lines->setName(name);
        project().addContourLines(lines);
    }
    QCheckBox* box = nullptr;
    // The box at the head is recognised by its three states. The ticks of the rows are check
    // states of list items, not widgets, so they do not turn up in this search.
    for (QCheckBox* candidate : tab.findChildren<QCheckBox*>())
        if (candidate->isTristate())
            box = candidate;
    ASSERT_TRUE(box);
    ObjectListWidget<MorvaneContourLines>& list = tab.list();
    // The box's state and the ticks of the rows, as "C:ABC" for checked with all three ticked.
    const auto shows = [&](const QString& expected) {
        return waitUntil([&] {
            // The check state serves as an index into the letters: unchecked is 0, partially
            // checked 1 and checked 2, so one ticked row of three gives "P".
            QString seen = QString("UPC").mid(box->checkState(), 1) + ":";
            for (int row = 0; row < list.count(); ++row)
                if (list.item(row)->checkState() == Qt::Checked)
                    seen += list.item(row)->text();
            return seen == expected;
        });
    };
    EXPECT_TRUE(shows("C:ABC"));
    // Each click toggles one row and builds on the state before it: from ABC, A leaves BC, B
    // leaves C, C leaves none, and the second click on B brings it back alone. This ends in the
    // partial state that the first click on the box needs.
    for (const auto& [row, expected] : {std::pair{"A", "P:BC"}, {"B", "P:C"}, {"C", "U:"}, {"B", "P:B"}}) {
        clickCheckBoxOf(list, row);
        EXPECT_TRUE(shows(expected)) << "after a tick of " << row << ": " << expected;
    }
    clickOn(*box);
    EXPECT_TRUE(shows("C:ABC")) << "a partial box shows all";
    clickOn(*box);
    EXPECT_TRUE(shows("U:"));
    EXPECT_TRUE(project().renderedContourLines().empty());
    // A plain tristate QCheckBox would go from unchecked to partially checked on a click. This one
    // has to go straight to checked, because a partial state says nothing about which rows to
    // tick.
    clickOn(*box);
    EXPECT_TRUE(shows("C:ABC")) << "an unchecked box shows all";
}

} // namespace
