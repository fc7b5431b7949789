/*
 * Exercises point-based and automatic cloud registration from the user's side: typed, imported and
 * exported points, the pairing of two sides, the transform popup and the PDF reports. Points typed
 * or read into a picker go to a PointDataSource, which lines both sides up by name, hands the
 * valid pairs to the registration job and keeps the errors that the tables show. Side 0 is "from"
 * and side 1 is "to" throughout. Most coordinates are of survey size, so that a value squeezed
 * through a float shows up as a failure. Expected dialogs and messages are announced before the
 * action that opens them.
 */
#include "core/files/folders.h"
#include "core/settings/languages.h"
#include "core/settings/setting.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "pointcloud/registration/automatic_multiview_registration.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "pointcloud/registration/transform_model.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/registration/automatic_multiview_registration_dialog.h"
#include "view/popups/registration/calculate_transformation_parameters_dialog.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/matching_points_model.h"
#include "view/popups/registration/point_picker_area.h"
#include "view/popups/registration/point_picker_widget.h"
#include "view/popups/registration/registration_reports.h"
#include "view/popups/registration/report_choice.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/widgets/controls/grouped_combo_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

#include <gmock/gmock.h>

#include <numbers>

using namespace support;
using Point = PointDataSource::Point;
using testing::ElementsAre;

namespace {

// Large on purpose: near 5,000,000 neighbouring floats lie 0.5 apart, and near 500,000 about 0.03.
// Geometry here is therefore kept as float offsets about an origin in doubles.
const Eigen::Vector3d kSurvey(500000, 5000000, 300);

/// A small cloud of `points` about `origin`, in the world.
MorvanePointCloud::Ptr cloudAt(const QString& name, const Eigen::Vector3d& origin,
                               const std::vector<Eigen::Vector3f>& offsets) {
    // The offsets are stored as they come and the origin separately, so a point's world position
    // is the origin plus its offset.
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(name);
    cloud->setOrigin(origin);
    for (const Eigen::Vector3f& offset : offsets) {
        PointXYZRGBL point;
        point.setPosition(offset);
        cloud->storedPoints().push_back(point);
    }
    cloud->resetHistory();
    return cloud;
}

// Gives side times side points; the height cycles through 0, 0.1 and 0.2 with the row, so that the
// cloud is not flat. grid(6, 2) has 36 points over a square of 10 by 10.
std::vector<Eigen::Vector3f> grid(int side, float spacing) {
    std::vector<Eigen::Vector3f> offsets;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            offsets.emplace_back(i * spacing, j * spacing, 0.1f * float(i % 3));
    return offsets;
}

// A placeholder gets a "?" after its name, so one comparison covers names, order and validity of a
// whole side.
std::vector<QString> namesOf(const std::vector<Point>& points) {
    std::vector<QString> names;
    for (const Point& point : points)
        names.push_back(point.name + (point.valid ? "" : "?"));
    return names;
}

/// Double-clicks the cell, types over what its editor holds and confirms with Return.
void editCell(QTreeView& view, int row, int column, const QString& text) {
    // A failed ASSERT in this helper leaves the helper, not the test that called it, so callers
    // check the outcome of the edit themselves.
    const QModelIndex cell = view.model()->index(row, column);
    ASSERT_TRUE(cell.isValid()) << row << ", " << column;
    // Scrolled to first, since the rectangle of a cell out of sight lies outside the viewport and
    // the clicks would miss it.
    view.scrollTo(cell);
    // As the window manager does for the window under the user's hand, so that the editor takes the focus.
    QApplication::setActiveWindow(view.window());
    click(*view.viewport(), view.visualRect(cell).center());
    processEvents();
    doubleClick(*view.viewport(), view.visualRect(cell).center());
    QWidget* editor = nullptr;
    // The editor is a direct child of the viewport. The type check keeps out other widgets that
    // sit in the cells, such as the delete buttons.
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && (qobject_cast<QDoubleSpinBox*>(child) || qobject_cast<QLineEdit*>(child)))
            editor = child;
    ASSERT_TRUE(editor) << "no editor at " << row << ", " << column;
    typeText(*editor, text);
    hitKey(*editor, Qt::Key_Return);
    // The delegate commits on the next pass of the event loop, and the table is rebuilt on the one after.
    processEvents();
    processEvents();
}

// The final "-" sends the text to standard output, and -layout keeps the words of a line together.
// If the tool cannot run the result is empty, so a check that some text is absent needs a second
// one that other text is present.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The words of a report's first page that reach past its right margin of 15 mm, from pdftotext's boxes.
QStringList wordsPastTheMargin(const QString& path) {
    // Millimetres to PDF points, 72 to the inch: 15 / 25.4 * 72 is about 42.5.
    constexpr double kMarginPoints = 15 / 25.4 * 72;
    QProcess process;
    process.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    process.waitForFinished();
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression page("<page width=\"([0-9.]+)\"");
    // Captures a word's right edge and its text; the other edges are matched but not kept.
    const QRegularExpression box("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    const double width = page.match(boxes).captured(1).toDouble();
    QStringList past;
    auto words = box.globalMatch(boxes);
    while (words.hasNext()) {
        const auto word = words.next();
        // One point of tolerance for the rounding of boxes. On a page 595 points wide, a word may
        // end at about 553.5 before it counts as past the margin.
        if (word.captured(1).toDouble() > width - kMarginPoints + 1)
            past << word.captured(2);
    }
    return past;
}

} // namespace

// Follows one source through adding, clashing names and removal. Both sides and the errors must
// have the same length and order after each step, because a pair is found by its index.
TEST(PointDataSource, PairsPointsByNameAndKeepsBothSidesAligned) {
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    source.addPoints(0, {Point::at("A", {1, 2, 3})});
    EXPECT_THAT(namesOf(source.points(0)), ElementsAre("A"));
    EXPECT_THAT(namesOf(source.points(1)), ElementsAre("A?")) << "a placeholder of the other side";
    EXPECT_THAT(namesOf(source.errors()), ElementsAre("A?"));
    // The job receives complete pairs, so a point whose partner is a placeholder adds no column.
    EXPECT_EQ(job.sourcePoints().cols(), 0);

    source.addPoints(1, {Point::at("A", {1.5, 2, 3})});
    EXPECT_THAT(namesOf(source.points(1)), ElementsAre("A"));
    ASSERT_THAT(namesOf(source.errors()), ElementsAre("A"));
    // With a single pair the transformation stays the identity, and the error is the plain
    // difference: 1.5 - 1 = 0.5.
    EXPECT_DOUBLE_EQ(source.errors()[0].x, 0.5) << "one pair leaves the identity";

    // "A" is taken already, so the points that arrive as "A" and "A (1)" end up as "A (1)" and "A
    // (2)" without overwriting anything. The order is that of text, not of numbers, which puts
    // "P10" before "P2".
    source.addPoints(0, {Point::at("A", {}), Point::at("A (1)", {}), Point::at("P2", {}), Point::at("P10", {})});
    EXPECT_THAT(namesOf(source.points(0)), ElementsAre("A", "A (1)", "A (2)", "P10", "P2"));
    EXPECT_THAT(namesOf(source.points(1)), ElementsAre("A", "A (1)?", "A (2)?", "P10?", "P2?"));

    // Side 1 still has its "A", so the row stays and side 0 falls back to a placeholder. Dropping
    // the row would shift the indices of one side against the other.
    source.removePoint(0, 0);
    EXPECT_THAT(namesOf(source.points(0)), ElementsAre("A?", "A (1)", "A (2)", "P10", "P2"));
    EXPECT_THAT(namesOf(source.points(1)), ElementsAre("A", "A (1)?", "A (2)?", "P10?", "P2?"));
    EXPECT_THAT(namesOf(source.errors()), ElementsAre("A?", "A (1)?", "A (2)?", "P10?", "P2?"));
}

TEST(PointDataSource, TakesDrawnPointsWithoutEchoingThoseItKnows) {
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    int changes = 0;
    // Counts the signals, since the point is not whether the values arrive but whether the source
    // announces them again.
    QObject::connect(&source, &PointDataSource::pointsChanged, [&] { ++changes; });
    source.setPointsFromGeometry(1, {{"P1", kSurvey}});
    EXPECT_EQ(changes, 1);
    // The same name one centimetre further on: the stored value must change while no signal goes
    // out, or drawing and source would keep answering each other.
    source.setPointsFromGeometry(1, {{"P1", kSurvey + Eigen::Vector3d(0.01, 0, 0)}});
    EXPECT_EQ(changes, 1) << "an update of a known point ends the exchange with the drawing";
    EXPECT_DOUBLE_EQ(source.points(1)[0].x, kSurvey.x() + 0.01);
}

TEST(MatchingPointsModels, ShowPlaceholdersGreyAndErrorsAboveATenthInRed) {
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    const CsHandler& handler = CsHandler::metric();
    MatchingPointsModel points(1, handler, source, nullptr);
    PointErrorModel errors(handler, source);
    source.addPoints(0, {Point::at("A", {0, 0, 0}), Point::at("B", {0, 0, 0})});
    // "A" becomes a pair that differs by 0.1 in x, while "B" has no partner here and gives the
    // grey row.
    source.addPoints(1, {Point::at("A", {0.1, 0, 0})});
    processEvents();
    ASSERT_EQ(points.rowCount(), 2);
    EXPECT_EQ(points.data(points.index(1, 0), Qt::DisplayRole), "B");
    EXPECT_EQ(points.data(points.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    // Column 4 holds the delete button, after the name and the three coordinates.
    EXPECT_FALSE(points.flags(points.index(1, 4)) & Qt::ItemIsEnabled) << "no delete button for a placeholder";
    EXPECT_TRUE(points.flags(points.index(0, 4)) & Qt::ItemIsEnabled);
    EXPECT_EQ(points.data(points.index(0, 1), Qt::DisplayRole), "0.10");
    EXPECT_EQ(points.headerData(1, Qt::Horizontal, Qt::DisplayRole), "X [m]");

    ASSERT_EQ(errors.rowCount(), 2);
    EXPECT_EQ(errors.data(errors.index(0, 1), Qt::DisplayRole), "0.10000");
    EXPECT_FALSE(errors.data(errors.index(0, 1), Qt::ForegroundRole).isValid()) << "0.1 is not above 0.1";
    // A row without a pair shows zero, which is no measured error; its disabled flag is what tells
    // it from a perfect match.
    EXPECT_EQ(errors.data(errors.index(1, 1), Qt::DisplayRole), "0.00000");
    EXPECT_FALSE(errors.flags(errors.index(1, 0)) & Qt::ItemIsEnabled);
    // 0.10001 is just above the limit, so the pair of values around 0.1 fixes the comparison as
    // strictly greater.
    source.replacePoint(1, 0, Point::at("A", {0.10001, 0, 0}));
    ASSERT_EQ(errors.rowCount(), 2);
    EXPECT_EQ(errors.data(errors.index(0, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
}

/// A project with two small clouds at survey coordinates, both on show.
class PickerAreas : public testing::Test {
protected:
    void SetUp() override {
        registerProjectMetaTypes();
        // The slashes, dots and colon are there for the report's file name, which is derived from
        // the project's name.
        project->setName("site/../a:b");
        project->imageSet()->setBaseDirectory(QDir(folder.path()));
        project->addPointCloud(cloudAt("from", kSurvey, grid(6, 2)));
        // Moved by 30 in x, so the two grids, each 10 wide, do not overlap.
        project->addPointCloud(cloudAt("to", kSurvey + Eigen::Vector3d(30, 10, 0), grid(6, 2)));
    }

    QTemporaryDir folder;
    support::FakeHost host;
    // A reference to the host's own pointer, so test and dialog see the same project. It has to be
    // declared after the host that it refers to.
    std::shared_ptr<MorvaneProject>& project = host.currentProject;
};

// Types one point cell by cell and checks it in the source, in the drawing and in the table
// opposite; then goes through deletion, the conditions for "Register" and the report path on the
// same dialog.
TEST_F(PickerAreas, KeepTypedSurveyCoordinatesExactThroughLaterEdits) {
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    dialog.resize(1400, 900);
    show(dialog);
    EXPECT_EQ(dialog.area(0).currentObject(), project->pointClouds()[0].get());
    EXPECT_EQ(dialog.area(1).currentObject(), project->pointClouds()[1].get()) << "the second object on show";
    EXPECT_FALSE(findButton(dialog, "Register").isEnabled()) << "not before three pairs";

    QTreeView& table = dialog.picker(1).view();
    ASSERT_EQ(table.model()->rowCount(), 1) << "the row for new points";
    // A value typed into the row for new points makes a point, and a fresh empty row appears below
    // it.
    editCell(table, 0, 1, "500000.123");
    ASSERT_EQ(dialog.dataSource().points(1).size(), 1u);
    ASSERT_EQ(table.model()->rowCount(), 2);
    editCell(table, 0, 2, "5000000.456");
    editCell(table, 0, 3, "300.789");
    editCell(table, 1, 3, "301.5"); // a second point, typed in the new row
    // The name is changed last, because rows are sorted by name and a new name may move the row
    // that the earlier edits address by number.
    editCell(table, 0, 0, "Q7");

    const auto& typed = dialog.dataSource().points(1);
    ASSERT_EQ(typed.size(), 2u);
    // Looked up by name, since its index depends on the name that the second point was given.
    const auto q7 = std::ranges::find(typed, QString("Q7"), &Point::name);
    ASSERT_NE(q7, typed.end());
    // A micrometre is far below the float step at these coordinates, so the value must have stayed
    // in doubles all the way.
    EXPECT_NEAR(q7->x, 500000.123, 1e-6);
    EXPECT_NEAR(q7->y, 5000000.456, 1e-6);
    EXPECT_NEAR(q7->z, 300.789, 1e-6);
    const MorvaneGeometryData& drawn = *dialog.area(1).geometryData();
    ASSERT_EQ(drawn.points().size(), 2u);
    EXPECT_LT((drawn.origin() - kSurvey).norm(), 100) << "the drawing counts from near the data";
    // Two placeholders for the points of the other side plus the empty row make three.
    EXPECT_EQ(dialog.picker(0).view().model()->rowCount(), 3) << "the names that side 1 has, and the new row";

    // The delete button of a row takes the point from the table and from the view.
    auto& remove = find<QWidget>(table, "delete_0");
    // Removes the first of the two points; the one left is counted again further down.
    click(remove);
    processEvents();
    EXPECT_EQ(dialog.dataSource().points(1).size(), 1u);
    EXPECT_EQ(drawn.points().size(), 1u);
    screenshot(dialog, "manual_registration_dialog");

    // The same coordinates on both sides, which makes three complete pairs beside the point left
    // over from typing.
    const std::vector<Point> three{Point::at("A", kSurvey), Point::at("B", kSurvey + Eigen::Vector3d(10, 0, 0)),
                                   Point::at("C", kSurvey + Eigen::Vector3d(0, 10, 0))};
    dialog.dataSource().addPoints(0, three);
    dialog.dataSource().addPoints(1, three);
    EXPECT_TRUE(findButton(dialog, "Register").isEnabled()) << "three pairs";
    GroupedComboBox& objects = dialog.area(1).objectBox();
    // Puts side 1 on the object that side 0 already shows, while the points themselves stay as
    // they are. The button therefore depends on the objects as well as on the number of pairs.
    chooseEntry(objects, objects.itemText(objects.findText("from", Qt::MatchEndsWith)));
    EXPECT_FALSE(findButton(dialog, "Register").isEnabled()) << "never onto itself";
    chooseEntry(objects, objects.itemText(objects.findText("None", Qt::MatchEndsWith)));
    EXPECT_TRUE(findButton(dialog, "Register").isEnabled());
    // The one left from typing and the three added: changing the object, even to none, does not
    // clear the drawing.
    EXPECT_EQ(drawn.points().size(), 4u) << "the points stay with the side";

    EXPECT_TRUE(dialog.reportPath().isEmpty());
    clickOn(find<QCheckBox>(dialog, "generate_report"));
    // Each slash and the colon of "site/../a:b" become an underscore, so the name stays one file
    // in the results folder and cannot climb out of it.
    EXPECT_EQ(dialog.reportPath(), QDir(folder.path()).absoluteFilePath("Qvproject/results/site_.._a_b.pdf"));
    dialog.reject();
}

/// A report is proposed where it lasts: beside the photographs, else beside the saved project, else at home; never in
/// the working folder that the program removes at exit, which a project without photographs has as its base.
TEST(RegistrationReports, AreProposedInAFolderThatLasts) {
    registerProjectMetaTypes();
    // Two separate folders, so the result shows which of them was preferred when both are
    // available.
    const QTemporaryDir photographs;
    const QTemporaryDir saved;
    const QString working = programWorkingFolder().absolutePath();
    struct Case {
        const char* name;
        QString base;
        QString projectFile;
        QString expected;
    };
    // In order of preference: the photographs win even over a saved project, and the home folder
    // is the last resort.
    const Case cases[] = {
        {"photographs", photographs.path(), saved.filePath("site.qvx"),
         QDir(photographs.path()).absoluteFilePath("Qvproject/results")},
        {"no photographs, saved", working, saved.filePath("site.qvx"),
         QDir(saved.path()).absoluteFilePath("Qvproject/results")},
        {"no photographs, never saved", working, {}, QDir::homePath()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto project = MorvaneProject::create();
        project->imageSet()->setBaseDirectory(QDir(each.base));
        // An empty path stands for a project that was never saved, so none is set.
        if (!each.projectFile.isEmpty())
            project->setFilePath(each.projectFile);
        const QString folder = registrationResultsFolder(*project);
        EXPECT_EQ(folder, each.expected);
        EXPECT_FALSE(isInDisposableFolder(folder));
        // The temporary folders start empty, so the results folder can exist here just because the
        // call created it.
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

/// The editor that the table has open, once the rows have followed the last edit.
QWidget* openEditor(QTreeView& view) {
    // Polls, because the next editor opens some passes of the event loop after a commit. Returns
    // null when none appears in time. The pointer holds until the table is rebuilt, so callers
    // fetch it anew after each key that commits.
    QWidget* editor = nullptr;
    (void)waitUntil([&] {
        editor = nullptr;
        for (QWidget* child : view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && (qobject_cast<QDoubleSpinBox*>(child) || qobject_cast<QLineEdit*>(child)))
                editor = child;
        return editor != nullptr;
    });
    return editor;
}

QString nameOfCurrentRow(const QTreeView& view) {
    return view.currentIndex().siblingAtColumn(0).data().toString();
}

// Enters a whole point by keyboard alone, moving through the cells as a surveyor would, then
// completes it on the other side and adds two more pairs. The dialog must survive each Return,
// since a default button would take that key and close it.
TEST_F(PickerAreas, KeepEveryTypedValueAndRegisterOnlyFromThreePairs) {
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    dialog.resize(1400, 900);
    show(dialog);
    // The trailing underscore is needed because "register" is a reserved word in C++.
    auto& register_ = findButton(dialog, "Register");
    EXPECT_FALSE(register_.isEnabled()) << "no pair yet";

    // Return in a cell of "From points" takes the value and goes on to the next cell; the dialog stays.
    QTreeView& from = dialog.picker(0).view();
    editCell(from, 0, 1, "500010.5");
    ASSERT_TRUE(dialog.isVisible()) << "Return pressed Register";
    // Sent to the table rather than to an editor, which is the second way the key could reach the
    // dialog's default button.
    hitKey(from, Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible()) << "Return on the table pressed Register";
    ASSERT_EQ(dialog.dataSource().points(0).size(), 1u);
    // The table gave this point a name by itself; the checks below follow the row by that name.
    const QString first = dialog.dataSource().points(0)[0].name;
    QWidget* editor = openEditor(from);
    ASSERT_TRUE(editor) << "Return opens the next cell";
    EXPECT_EQ(from.currentIndex().column(), 2);
    // Compared by name and not by row number, since the rows are rebuilt after the commit.
    EXPECT_EQ(nameOfCurrentRow(from), first);
    typeText(*editor, "5000020.25");
    hitKey(*editor, Qt::Key_Tab);
    editor = openEditor(from);
    ASSERT_TRUE(editor) << "Tab opens the next cell";
    EXPECT_EQ(from.currentIndex().column(), 3);
    typeText(*editor, "301.5");
    hitKey(*editor, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return openEditor(from) && from.currentIndex().row() != 0; }))
        << "after the last coordinate, on to the next row";
    EXPECT_TRUE(from.hasFocus() || from.isAncestorOf(QApplication::focusWidget()) ||
                from.isAncestorOf(&keyboardFocus(dialog)))
        << "the keyboard stays in the table";
    // Leaves the next row's editor without a value, so that no second point comes into being.
    hitKey(*openEditor(from), Qt::Key_Escape);
    processEvents();
    EXPECT_LT((dialog.dataSource().points(0).front().position() - Eigen::Vector3d(500010.5, 5000020.25, 301.5)).norm(),
              1e-6)
        << "every typed coordinate kept";
    EXPECT_FALSE(register_.isEnabled()) << "one pair, and that incomplete";
    auto& note = find<QLabel>(dialog, "pairsNote");
    EXPECT_TRUE(note.isVisible()) << "and says why";
    EXPECT_TRUE(note.text().contains("3")) << note.text().toStdString();

    // "To points" shows that name grey; what is typed into its row is kept, and the row for new points proposes
    // another name.
    QTreeView& to = dialog.picker(1).view();
    // The placeholder for the point opposite and the row for new points.
    ASSERT_EQ(to.model()->rowCount(), 2);
    EXPECT_EQ(to.model()->index(0, 0).data().toString(), first);
    EXPECT_NE(to.model()->index(1, 0).data().toString(), first) << "the new row under a name that is listed";
    editCell(to, 0, 1, "500012.75");
    ASSERT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialog.dataSource().points(1).size(), 1u);
    // Typing one coordinate turns the placeholder into a real point under the same name, which
    // completes the pair without adding a row.
    EXPECT_TRUE(dialog.dataSource().points(1)[0].valid);
    EXPECT_EQ(dialog.dataSource().points(1)[0].name, first);
    EXPECT_NEAR(dialog.dataSource().points(1)[0].x, 500012.75, 1e-6);
    if (QWidget* next = openEditor(to))
        hitKey(*next, Qt::Key_Escape);
    EXPECT_FALSE(register_.isEnabled()) << "one pair";

    // With the typed pair these make three. B and C are both shifted by 2 in x, so the two added
    // pairs agree with each other.
    dialog.dataSource().addPoints(
        0, {Point::at("B", kSurvey + Eigen::Vector3d(10, 0, 0)), Point::at("C", kSurvey + Eigen::Vector3d(0, 10, 0))});
    dialog.dataSource().addPoints(
        1, {Point::at("B", kSurvey + Eigen::Vector3d(12, 0, 0)), Point::at("C", kSurvey + Eigen::Vector3d(2, 10, 0))});
    EXPECT_TRUE(register_.isEnabled()) << "three pairs";
    EXPECT_FALSE(note.isVisible());
    processEvents();
    // Return within the table never closes the dialog, with three pairs neither.
    editCell(from, 1, 3, "0.5");
    EXPECT_TRUE(dialog.isVisible());
    screenshot(dialog, "manual_registration_typed_points");
    dialog.reject();
}

// Keys come faster than the table is rebuilt after an edit: Return, Tab and the next value, typed at once, go where
// they would have gone had the user waited.
TEST_F(PickerAreas, KeysTypedWhileTheTableIsRebuiltGoWhereTheyWereMeant) {
    // Fills the first two coordinates at a normal pace and waits for each editor; the burst starts
    // at the last one, where the row changes too.
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    dialog.resize(1400, 900);
    show(dialog);
    QTreeView& from = dialog.picker(0).view();
    editCell(from, 0, 1, "500010.5");
    QWidget* editor = openEditor(from);
    ASSERT_TRUE(editor);
    ASSERT_EQ(from.currentIndex().column(), 2);
    typeText(*editor, "5000020.25");
    hitKey(*editor, Qt::Key_Tab);
    editor = openEditor(from);
    ASSERT_TRUE(editor);
    ASSERT_EQ(from.currentIndex().column(), 3);
    typeText(*editor, "301.5");
    // The last coordinate, on to the next row's name, past it, and a value, without a pause.
    typeKeys(dialog, {Qt::Key_Return, Qt::Key_Tab, Qt::Key_7, Qt::Key_Return});
    ASSERT_TRUE(waitUntil([&] { return dialog.dataSource().points(0).size() == 2; }))
        << "the second point was not made";
    const auto& typed = dialog.dataSource().points(0);
    EXPECT_LT((typed[0].position() - Eigen::Vector3d(500010.5, 5000020.25, 301.5)).norm(), 1e-6);
    // A key delivered too early would land in the old row or in the name cell; these two checks
    // tell the cases apart.
    EXPECT_NEAR(typed[1].x, 7, 1e-9) << "the value went into another cell";
    EXPECT_NE(typed[1].name, "7") << "the value became a name";
    if (QWidget* next = openEditor(from))
        hitKey(*next, Qt::Key_Escape);
    dialog.reject();
}

TEST_F(PickerAreas, ShowFourPairsAndTheirErrorsWholeOnALaptopsScreen) {
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    dialog.resize(1366, 740); // maximised on a screen of 1366 x 768
    show(dialog);
    std::vector<Point> four;
    // Steps of 10 in x and 3 in y. Both sides get the same points, so all four pairs are complete
    // and the error table is filled as well.
    for (int point = 0; point < 4; ++point)
        four.push_back(Point::at(QString("P%1").arg(point + 1), kSurvey + Eigen::Vector3d(10 * point, 3 * point, 0)));
    dialog.dataSource().addPoints(0, four);
    dialog.dataSource().addPoints(1, four);
    processEvents();
    const std::pair<const char*, QTreeView*> tables[] = {{"from points", &dialog.picker(0).view()},
                                                         {"to points", &dialog.picker(1).view()},
                                                         {"errors", &find<QTreeView>(dialog, "errors")}};
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        ASSERT_GE(table->model()->rowCount(), 4);
        // First row not above the top edge and fourth row not below the bottom edge: all four are
        // in view at once, without scrolling.
        EXPECT_GE(table->visualRect(table->model()->index(0, 0)).top(), 0);
        EXPECT_LE(table->visualRect(table->model()->index(3, 0)).bottom(), table->viewport()->height())
            << "the fourth row is cut";
    }
    screenshot(dialog, "manual_registration_four_pairs");
    dialog.reject();
}

// When the first typed point came, its row and every row below it grew from the height of their text to that of its
// delete button, so that the rows moved under the pointer and the next double-click could land on another row.
TEST_F(PickerAreas, StayWhereTheyAreWhilePointsAreTyped) {
    // Loaded before the dialog is built, so that its texts come up translated. The test finds its
    // widgets by object name and through the pickers, which works in any language.
    RunningLanguage running;
    running.load(":/translations/i18n_tr.qm");
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    dialog.resize(1366, 740);
    show(dialog);
    QTreeView& from = dialog.picker(0).view();
    QTreeView& to = dialog.picker(1).view();
    auto& errors = find<QTreeView>(dialog, "errors");
    // Where each table lies in the dialog, and the top and height of the first row of each point table.
    const auto places = [&] {
        std::vector<QRect> rects;
        for (const QTreeView* table : {&from, &to, &errors})
            rects.emplace_back(table->viewport()->mapTo(&dialog, QPoint()), table->viewport()->size());
        for (const QTreeView* table : {&from, &to}) {
            const QRect row = table->visualRect(table->model()->index(0, 0));
            rects.emplace_back(0, row.top(), 1, row.height());
        }
        return rects;
    };
    const std::vector<QRect> before = places();
    screenshot(dialog, "manual_registration_before_typing");
    editCell(from, 0, 1, "500010.5");
    // The commit opens an editor in the next cell; it is closed so that the layout is compared at
    // rest and the following double-click starts afresh.
    if (QWidget* next = openEditor(from))
        hitKey(*next, Qt::Key_Escape);
    ASSERT_TRUE(waitUntilSteady(dialog));
    processEvents();
    screenshot(dialog, "manual_registration_first_point");
    EXPECT_EQ(places(), before);
    const QString first = dialog.dataSource().points(0).front().name;
    // The new row lies below the first point's, as high; a double-click on it types a second point, not over the first.
    ASSERT_EQ(from.model()->rowCount(), 2);
    // before[3] is the first row of "from" as it was while the table was empty, so the new row
    // must start exactly one such height lower.
    EXPECT_EQ(from.visualRect(from.model()->index(1, 0)),
              from.visualRect(from.model()->index(0, 0)).translated(0, before[3].height()));
    // Typed into the second row's Y. If the rows had moved, the value would land in the first
    // point, which the checks on name and x would reveal.
    editCell(from, 1, 2, "5000020.25");
    if (QWidget* next = openEditor(from))
        hitKey(*next, Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(places(), before);
    ASSERT_EQ(dialog.dataSource().points(0).size(), 2u);
    EXPECT_EQ(dialog.dataSource().points(0)[0].name, first);
    EXPECT_NEAR(dialog.dataSource().points(0)[0].x, 500010.5, 1e-9);
    EXPECT_NEAR(dialog.dataSource().points(0)[1].y, 5000020.25, 1e-9);
    dialog.reject();
}

TEST_F(PickerAreas, LockTheSourceObjectAndFollowTheOptionsAtOnce) {
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(host, &job);
    // Given before the dialog is shown. It picks the second cloud, which differs from the default
    // of side 0, and fixes that side's choice.
    dialog.setSourceObject(project->pointClouds()[1].get());
    show(dialog);
    EXPECT_EQ(dialog.sourceObject(), project->pointClouds()[1].get());
    EXPECT_FALSE(dialog.area(0).objectBox().isEnabled());

    // Two pairs in a mirrored order with a fixed Z axis would turn a decomposition upside down.
    dialog.dataSource().addPoints(0, {Point::at("A", kSurvey), Point::at("B", kSurvey + Eigen::Vector3d(10, 0, 1))});
    dialog.dataSource().addPoints(
        1, {Point::at("A", kSurvey + Eigen::Vector3d(5, 5, 0)), Point::at("B", kSurvey + Eigen::Vector3d(-5, 5, 3))});
    // The Z axis still points up; an upside-down result would have -1 here.
    EXPECT_NEAR(job.transformation()(2, 2), 1, 1e-12);
    const QString error = dialog.findChild<QTreeView*>("errors")->model()->index(0, 1).data().toString();
    // The click switches the fixed yaw off. A half turn about Z can then bring the two opposite
    // directions together, which a shift alone cannot, so the first error has to change.
    clickOn(find<QCheckBox>(dialog, "fixed_yaw"));
    EXPECT_FALSE(job.fixedYaw());
    EXPECT_NE(dialog.findChild<QTreeView*>("errors")->model()->index(0, 1).data().toString(), error)
        << "the errors follow the option at once";

    std::vector<std::pair<int, int>> pairs;
    QStringList names;
    dialog.matchedPoints(pairs, names);
    EXPECT_THAT(names, ElementsAre("A", "B"));
    dialog.reject();
}

TEST(TransformBoxPopup, EditsTheModelAboutItsCentreAndKeepsWhatIsNotTyped) {
    const Setting<bool> stored{"transform/transform_project", true};
    // Clears a choice that an earlier run may have stored, so the default of true applies. The
    // last line of the test uses the same setting to see that cancelling stored nothing.
    stored.remove();
    TransformModel model;
    model.setCenter(kSurvey);
    // More decimals than the box shows. Reading the box back would turn it into 0.123, which the
    // comparison after typing would catch.
    model.setTranslation({0.123456789, 0, 0});
    QvTransformBoxOptions options{false, &model};
    MorvaneGeometryData::Ptr drawing = std::make_shared<MorvaneGeometryData>();
    support::FakeHost host;
    // Made with new because the popup deletes itself when it closes; on the stack it would be
    // destroyed twice.
    auto* popup = new QvTransformBoxPopup(host, "cloud", &options, &drawing);
    show(*popup);
    EXPECT_TRUE(find<QCheckBox>(*popup).isChecked()) << "the project by default";
    EXPECT_TRUE(options.transformProject);
    EXPECT_EQ(find<QDoubleSpinBox>(*popup, "offset_1").value(), 0.123);

    typeText(find<QDoubleSpinBox>(*popup, "omega"), "90");
    // Tab leaves the field, which makes the popup take over the typed value.
    hitKey(find<QDoubleSpinBox>(*popup, "omega"), Qt::Key_Tab);
    typeText(find<QDoubleSpinBox>(*popup, "offset_3"), "2");
    hitKey(find<QDoubleSpinBox>(*popup, "offset_3"), Qt::Key_Tab);
    EXPECT_EQ(model.translation(), Eigen::Vector3d(0.123456789, 0, 2)) << "the rounded boxes are not read back";
    // The point lies 1 along y from the centre. The turn of 90 degrees carries it to 1 along z,
    // and the shift of 2 adds up to 3.
    const Eigen::Vector3d moved = model.matrix() * (kSurvey + Eigen::Vector3d(0, 1, 0));
    EXPECT_LT((moved - (kSurvey + Eigen::Vector3d(0.123456789, 0, 3))).norm(), 1e-9) << "a quarter turn about x";

    clickOn(find<QCheckBox>(*popup));
    EXPECT_FALSE(options.transformProject);
    screenshot(*popup, "transform_box_popup");
    // Becomes null once the popup is destroyed, which is how the test can ask about an object that
    // no longer exists.
    QPointer<QvTransformBoxPopup> alive(popup);
    clickButton(*popup, "Cancel");
    processEvents();
    EXPECT_FALSE(alive) << "it deletes itself";
    EXPECT_FALSE(stored.isStored()) << "only Confirm stores the choice";
}

TEST(TransformBoxPopup, EditsTheStoredAxisOfADisplayedOne) {
    ASSERT_TRUE(crs::loadEpsgDatabase());
    // This system has northing as its first axis, so what is shown first is stored second. The
    // handler is declared before the popup, which reaches it through the host by pointer.
    const CsHandler northingFirst = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:2180"), CsHandler::metric());
    ASSERT_TRUE(northingFirst.isSwapped());
    TransformModel model;
    QvTransformBoxOptions options{false, &model};
    MorvaneGeometryData::Ptr drawing = std::make_shared<MorvaneGeometryData>();
    support::FakeHost host;
    host.shownHandler = &northingFirst;
    QvTransformBoxPopup popup(host, "cloud", &options, &drawing);
    // This popup lives on the stack, so closing it must not delete it.
    popup.setAttribute(Qt::WA_DeleteOnClose, false);
    show(popup);
    typeText(find<QDoubleSpinBox>(popup, "offset_1"), "5");
    hitKey(find<QDoubleSpinBox>(popup, "offset_1"), Qt::Key_Tab);
    // The first box on display is the northing, stored as y.
    EXPECT_EQ(model.translation(), Eigen::Vector3d(0, 5, 0));
    // The other direction: a change of the stored x has to turn up in the second box.
    model.setTranslation({7, 0, 0});
    EXPECT_EQ(find<QDoubleSpinBox>(popup, "offset_2").value(), 7) << "the box follows the model";
    popup.reject();
}

/// Types the target coordinates of four points of the drawing, calculates, and moves a cloud with the popup.
TEST(CalculateTransformationParametersDialog, MovesACloudOntoTypedSurveyCoordinates) {
    registerProjectMetaTypes();
    const std::vector<Eigen::Vector3d> from{kSurvey, kSurvey + Eigen::Vector3d(6, 0, 0.5),
                                            kSurvey + Eigen::Vector3d(0, 7, 1), kSurvey + Eigen::Vector3d(5, 6, -0.25)};
    // Read from right to left: the survey point goes to the origin, then come the scale of 1.2,
    // the tilt of 0.5 degrees about x, the turn of 20 degrees about z and the shift. kSurvey
    // itself therefore lands on the shift's coordinates.
    const Eigen::Affine3d truth = Eigen::Translation3d(612345.6789, 4987654.321, 123.456) *
                                  Eigen::AngleAxisd(20 * std::numbers::pi / 180, Eigen::Vector3d::UnitZ()) *
                                  Eigen::AngleAxisd(0.5 * std::numbers::pi / 180, Eigen::Vector3d::UnitX()) *
                                  Eigen::Scaling(1.2) * Eigen::Translation3d(-kSurvey);
    auto drawing = std::make_shared<MorvaneGeometryData>();
    std::vector<MorvaneGeometryData::Point> cad;
    for (std::size_t i = 0; i < from.size(); ++i) {
        MorvaneGeometryData::Point point;
        point.name = QString("P%1").arg(i + 1);
        // The offsets are small multiples of a quarter, which a float holds exactly, so the
        // drawing adds no rounding of its own.
        point.location = (from[i] - kSurvey).cast<float>();
        cad.push_back(point);
    }
    drawing->addPoints(cad, kSurvey);
    std::vector<Eigen::Vector3f> offsets;
    for (const Eigen::Vector3d& point : from)
        offsets.push_back((point - kSurvey).cast<float>());
    // Has its points where the drawing has them, so the matrix found from the drawing can be
    // checked on the cloud.
    const auto cloud = cloudAt("cloud", kSurvey, offsets);

    TransformModel model;
    QvTransformBoxOptions options{false, &model};
    support::FakeHost host;
    auto* popup = new QvTransformBoxPopup(host, "cloud", &options, &drawing);
    show(*popup);
    // Both sides start from the drawing, which gives them the same names and thus four pairs; the
    // target coordinates are then typed over those of side 1.
    const auto importFromCad = [](PointPickerWidget& picker) {
        const auto layers = expectDialog<CADLayerSelectionDialog>(
            [](CADLayerSelectionDialog& dialog) { clickButton(dialog, "Select"); });
        triggerAction(picker, "Import points from CAD");
    };
    // The handler runs while the click on "Calculate parameters" is still in progress, so
    // everything about the dialog has to be done and checked inside it.
    const auto calculation =
        expectDialog<CalculateTransformationParametersDialog>([&](CalculateTransformationParametersDialog& dialog) {
            dialog.resize(1200, 600);
            importFromCad(dialog.picker(0));
            importFromCad(dialog.picker(1));
            QTreeView& to = dialog.picker(1).view();
            ASSERT_EQ(to.model()->rowCount(), 4) << "no row for new points without a view";
            for (int row = 0; row < 4; ++row) {
                const Eigen::Vector3d target = truth * from[std::size_t(row)];
                // Six decimals round each coordinate by up to half a millionth, which the
                // tolerances below allow for.
                for (int axis = 0; axis < 3; ++axis)
                    editCell(to, row, axis + 1, QString::number(target[axis], 'f', 6));
            }
            processEvents();
            const QString error = dialog.findChild<QTreeView*>("errors")->model()->index(0, 1).data().toString();
            EXPECT_EQ(error, "0.00000");
            screenshot(dialog, "transformation_parameters_dialog");
            clickButton(dialog, "Calculate");
        });
    clickButton(*popup, "Calculate parameters");
    ASSERT_TRUE(calculation.wasAnswered());
    // That rounding over distances of seven or more gives a relative error of about 1e-7 or less.
    EXPECT_NEAR(model.scale(), 1.2, 1e-7) << "from coordinates typed with 6 decimals";
    // Connected before the click, since the popup hands over its result with this signal and
    // closes. The model outlives it, so its matrix can still be read.
    QObject::connect(popup, &QDialog::accepted, [&] { cloud->transform(model.matrix()); });
    clickButton(*popup, "Confirm");
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Eigen::Vector3d typed = truth * from[i];
        // The target is what was typed, not the exact transform, so the comparison is free of the
        // rounding in the text.
        const Eigen::Vector3d typedRounded(std::round(typed.x() * 1e6) / 1e6, std::round(typed.y() * 1e6) / 1e6,
                                           std::round(typed.z() * 1e6) / 1e6);
        EXPECT_LT((cloud->worldPosition(i) - typedRounded).norm(), 1e-6) << i;
    }
}

TEST(AutomaticMultiviewRegistrationDialog, WritesTheChoicesIntoTheJob) {
    registerProjectMetaTypes();
    QTemporaryDir folder;
    auto project = MorvaneProject::create();
    project->setName("a:b/..");
    project->imageSet()->setBaseDirectory(QDir(folder.path()));
    for (const char* name : {"first", "second", "third"})
        project->addPointCloud(cloudAt(name, kSurvey, grid(3, 1)));
    // A cloud that is not on show starts unchecked. With the first one as reference, the second is
    // the one source left.
    project->pointClouds()[2]->setRendered(false);
    AutomaticMultiviewRegistration job;
    job.setReferenceCloud(project->pointClouds()[0].get());
    job.setIterations(20);
    AutomaticMultiviewRegistrationDialog dialog(project, &job);
    show(dialog);
    auto& sources = find<QListWidget>(dialog, "sources");
    EXPECT_FALSE(sources.item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(job.clouds(), std::vector<MorvaneCloud*>{project->pointClouds()[1].get()});
    QAbstractButton& match = findButton(dialog, "Match");
    EXPECT_TRUE(match.isEnabled());

    chooseEntry(find<QComboBox>(dialog, "reference"), "second");
    EXPECT_EQ(job.referenceCloud(), project->pointClouds()[1].get());
    EXPECT_TRUE(sources.item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(sources.item(0)->checkState(), Qt::Unchecked) << "the former reference stays unchecked";
    // The second cloud was the only source and is now the reference, so nothing is left to match
    // and the button goes off.
    EXPECT_TRUE(job.clouds().empty());
    EXPECT_FALSE(match.isEnabled());
    const QRect third = sources.visualItemRect(sources.item(2));
    // Ten pixels in from the left edge hits the row's check box and not its text.
    click(*sources.viewport(), QPointF(third.left() + 10, third.center().y()));
    EXPECT_EQ(job.clouds(), std::vector<MorvaneCloud*>{project->pointClouds()[2].get()});
    EXPECT_TRUE(match.isEnabled());

    EXPECT_TRUE(dialog.reportPath().isEmpty());
    clickOn(find<QCheckBox>(dialog, "generate_report"));
    EXPECT_EQ(dialog.reportPath(),
              QDir(folder.path()).absoluteFilePath("Qvproject/results/a_b_..-automatic_registration_report.pdf"))
        << "the name cannot leave the results folder";
    screenshot(dialog, "automatic_registration_dialog");
    dialog.reject();
}

TEST(RegistrationReports, PrintTheLinesOfBothReports) {
    QTemporaryDir folder;
    auto reference = cloudAt("reference", kSurvey, grid(2, 1));
    auto moved = cloudAt("moved", kSurvey, grid(2, 1));
    Eigen::Matrix4d matrix = Eigen::Matrix4d::Identity();
    // A plain shift of 0.3 in x; it is the last entry of the matrix's first row, the row looked
    // for in the text below.
    matrix(0, 3) = 0.3;
    const QString automatic = folder.filePath("automatic.pdf");
    printAutomaticRegistrationReport(automatic, {{reference.get(), Eigen::Matrix4d::Identity()}}, "site");
    EXPECT_FALSE(QFile::exists(automatic)) << "nothing for one cloud";
    printAutomaticRegistrationReport(automatic, {{reference.get(), Eigen::Matrix4d::Identity()}, {moved.get(), matrix}},
                                     "site");
    const QString text = pdfText(automatic);
    for (const char* line : {"Automatic registration report",
                             "2 clouds have been registered:", "Cloud moved is preregistered on cloud reference.",
                             "Transformation matrices:", "1.000000000000 0.000000000000 0.000000000000 0.300000"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();

    const QString pointList = folder.filePath("points.pdf");
    Eigen::Matrix3Xd residuals(3, 2);
    // Eigen fills row by row, so the columns are P1 = (0.01, 0.02, 0) and P2 = (0.03, 0, 0.04).
    // Their lengths are 0.0224 and 0.05, with a mean of 0.0362; the components average 0.02, 0.01
    // and 0.02.
    residuals << 0.01, 0.03, 0.02, 0.0, 0.0, 0.04;
    printPointListRegistrationReport(pointList, CsHandler::metric(), "moved", matrix, {"P1", "P2"}, residuals, "site");
    const QString points = pdfText(pointList);
    for (const char* line :
         {"Point list registration report", "Project: site", "Mean registration error 0.0362 m",
          "Mean target registration error components 0.0200 m, 0.0100 m, 0.0200 m", "2 correspondences found.",
          "Point ID, 3D error, X error, Y error, Z error", "P1, 0.0224 m, 0.0100 m, 0.0200 m, 0.0000 m"})
        EXPECT_TRUE(points.contains(line)) << line << "\n" << points.toStdString();

    // No correspondences: a mean over none would divide by zero, and the report has to print zero
    // instead.
    printPointListRegistrationReport(pointList, CsHandler::metric(), "moved", matrix, {}, Eigen::Matrix3Xd(3, 0),
                                     "site");
    EXPECT_FALSE(pdfText(pointList).contains("nan", Qt::CaseInsensitive));
    // Also proves that the text was read at all, because an empty one would pass the check before
    // it.
    EXPECT_TRUE(pdfText(pointList).contains("Mean registration error 0.0000 m"));
}

TEST(RegistrationReports, OntoAFullDiskSayThatTheDiskIsFull) {
    QTemporaryDir folder;
    const QString path = folder.filePath("full.pdf");
    // Linux lets /dev/full be opened but fails each write with "no space left". The link gives it
    // an ordinary file name, which the message has to quote.
    ASSERT_TRUE(QFile::link("/dev/full", path));
    auto reference = cloudAt("reference", kSurvey, grid(2, 1));
    auto moved = cloudAt("moved", kSurvey, grid(2, 1));
    EXPECT_THAT(
        [&] {
            printAutomaticRegistrationReport(
                path, {{reference.get(), Eigen::Matrix4d::Identity()}, {moved.get(), Eigen::Matrix4d::Identity()}},
                "site");
        },
        testing::ThrowsMessage<std::exception>(testing::StrEq("the disk is full (" + path.toStdString() + ")")));
}

// In languages of long words the titles are wider than the page: they go on over the next line.
TEST(RegistrationReports, KeepEveryLineWithinThePageInEveryLanguage) {
    QTemporaryDir folder;
    auto reference = cloudAt("reference", kSurvey, grid(2, 1));
    auto moved = cloudAt("moved", kSurvey, grid(2, 1));
    Eigen::Matrix3Xd residuals(3, 1);
    residuals << 0.01, 0.02, 0.03;
    for (const QString language : {"en", "de", "jp", "pl"}) {
        SCOPED_TRACE(language.toStdString());
        // Created anew in each round, so one language is gone before the next is loaded.
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        const QString automatic = folder.filePath("automatic.pdf"), points = folder.filePath("points.pdf");
        printAutomaticRegistrationReport(
            automatic, {{reference.get(), Eigen::Matrix4d::Identity()}, {moved.get(), Eigen::Matrix4d::Identity()}},
            "site");
        printPointListRegistrationReport(points, CsHandler::metric(), "moved", Eigen::Matrix4d::Identity(), {"P1"},
                                         residuals, "site");
        EXPECT_EQ(wordsPastTheMargin(automatic), QStringList());
        EXPECT_EQ(wordsPastTheMargin(points), QStringList());
        const QString title = QCoreApplication::translate("RegistrationReports", "Point list registration report");
        // Removed on both sides of the comparison, because a title broken over two lines has a
        // line break and padding where the translation has a space or nothing.
        const QRegularExpression spaces("\\s");
        EXPECT_TRUE(pdfText(points).remove(spaces).contains(QString(title).remove(spaces))) << title.toStdString();
    }
}

/// The matrix that a surveyor copies from the report moves points at map coordinates as the registration did.
TEST(RegistrationReports, PrintAMatrixThatReproducesTheTransformAtMapCoordinates) {
    QTemporaryDir folder;
    auto reference = cloudAt("reference", kSurvey, grid(2, 1));
    auto moved = cloudAt("moved", kSurvey, grid(2, 1));
    // A small turn about a tilted axis through the survey point, together with a shift. The matrix
    // entries are later multiplied by coordinates of up to 5,000,000: six decimals could put a
    // point off by 2.5 m, twelve by a few micrometres.
    const Eigen::Affine3d exact = Eigen::Translation3d(kSurvey) *
                                  Eigen::AngleAxisd(0.0123456789, Eigen::Vector3d(0.1, 0.2, 1).normalized()) *
                                  Eigen::Translation3d(-kSurvey + Eigen::Vector3d(0.8, -1.3, 0.25));
    const QString path = folder.filePath("automatic.pdf");
    printAutomaticRegistrationReport(
        path, {{reference.get(), Eigen::Matrix4d::Identity()}, {moved.get(), exact.matrix()}}, "site");
    const QStringList lines = pdfText(path).split('\n');
    const auto matrices = std::find_if(
        lines.begin(), lines.end(), [](const QString& line) { return line.trimmed() == "Transformation matrices:"; });
    // The search starts at the heading, so the cloud's name further up is not taken for the matrix
    // title. A missing heading gives the end of the list here too, and the assertion below catches
    // both.
    const auto name =
        std::find_if(matrices, lines.end(), [](const QString& line) { return line.trimmed() == "moved"; });
    ASSERT_NE(name, lines.end()) << pdfText(path).toStdString();
    Eigen::Matrix4d read;
    for (int row = 0; row < 4; ++row) {
        // The four rows follow the name directly. Runs of spaces from the page layout are
        // collapsed before splitting.
        const QStringList entries = (name + 1 + row)->simplified().split(' ');
        ASSERT_EQ(entries.size(), 4) << (name + 1 + row)->toStdString();
        for (int column = 0; column < 4; ++column)
            read(row, column) = entries[column].toDouble();
    }
    // The centre of the turn, and a point about 1 km from it, where errors in the rotation entries
    // would show most.
    for (const Eigen::Vector3d& offset : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(800, -650, 40)}) {
        const Eigen::Vector3d point = kSurvey + offset;
        EXPECT_LT((Eigen::Affine3d(read) * point - exact * point).norm(), 1e-3) << offset.transpose();
    }
}

/// What a drawing held that was not read, here its paper space, is shown once its points are taken.
TEST(PointPickerWidget, ShowsWhatADrawingThatItReadsLeftOut) {
    registerProjectMetaTypes();
    QTemporaryDir folder;
    const QString path = folder.filePath("sheets.dxf");
    // Two points in model space to be imported, and a line and a text on the layout sheet, which
    // are the two entities that the message counts.
    const ToolResult made = runPython(R"(
import sys, ezdxf
document = ezdxf.new('R2000'); m = document.modelspace()
m.add_point((500000, 5094000, 300)); m.add_point((500010, 5094005, 301))
sheet = document.layout('Layout1')
sheet.add_line((0, 0), (10, 10)); sheet.add_text('Title')
document.saveas(sys.argv[1])
)",
                                      {path});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    support::FakeHost host;
    PointPickerWidget picker(1, host, source, std::make_shared<MorvaneGeometryData>(), nullptr);
    show(picker);
    {
        // Both expectations stand before the action, because the file chooser and the message open
        // while it runs; the block ends them before the points are checked.
        const auto chooser = expectFileDialog({path});
        const auto note = expectMessage("Entities of paper space (layouts and their viewports), not read: 2");
        triggerAction(picker, "Import points from file");
        EXPECT_TRUE(note.wasAnswered());
    }
    ASSERT_EQ(source.points(1).size(), 2u);
    // Searched by position, since the names that the import gives are not the matter here.
    EXPECT_TRUE(std::ranges::any_of(source.points(1), [](const Point& point) {
        return (point.position() - Eigen::Vector3d(500010, 5094005, 301)).norm() < 1e-3;
    }));
}

/// Of drawings chosen together, one that broke off is named with its reason and the points of the others are taken;
/// when none can be read the import fails, naming each, and takes nothing.
TEST(PointPickerWidget, OfManyDrawingsTheOneThatCannotBeReadIsNamedAndTheOthersGivePoints) {
    registerProjectMetaTypes();
    QTemporaryDir folder;
    const ToolResult made = runPython(R"(
import sys, ezdxf
for name, east in (("west.dxf", 500000), ("east.dxf", 500100)):
    document = ezdxf.new('R2000'); m = document.modelspace()
    m.add_point((east, 5094000, 300)); m.add_point((east + 10, 5094005, 301))
    document.saveas(sys.argv[1] + "/" + name)
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    const QByteArray whole = fileBytes(folder.filePath("west.dxf"));
    const QString cut = folder.filePath("cut.dxf");
    const QString cutAgain = folder.filePath("cut-again.dxf");
    // Seven eighths of a good file: it begins as a valid drawing and breaks off before its end.
    writeBytes(cut, whole.left(whole.size() * 7 / 8));
    writeBytes(cutAgain, whole.left(whole.size() * 7 / 8));
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    support::FakeHost host;
    PointPickerWidget picker(1, host, source, std::make_shared<MorvaneGeometryData>(), nullptr);
    show(picker);
    {
        // The broken file stands between the two good ones, so the points of the last prove that
        // the import went on after the failure.
        const auto chooser = expectFileDialog({folder.filePath("west.dxf"), cut, folder.filePath("east.dxf")});
        const auto leftOut = expectMessage("Files not loaded, left out: 1 of 3\nError loading DXF geometry data - "
                                           "parse error (" +
                                           QDir::toNativeSeparators(cut) + ")");
        triggerAction(picker, "Import points from file");
        EXPECT_TRUE(leftOut.wasAnswered());
    }
    // Two points from each of the two readable drawings.
    ASSERT_EQ(source.points(1).size(), 4u);
    for (const Eigen::Vector3d& expected :
         {Eigen::Vector3d(500010, 5094005, 301), Eigen::Vector3d(500110, 5094005, 301)})
        EXPECT_TRUE(std::ranges::any_of(
            source.points(1), [&](const Point& point) { return (point.position() - expected).norm() < 1e-3; }));

    {
        // With nothing readable there is no message with a count; the failure is collected as the
        // job's error, which has to name both files.
        const auto chooser = expectFileDialog({cut, cutAgain});
        triggerAction(picker, "Import points from file");
    }
    const std::string error = takeJobError().toStdString();
    EXPECT_THAT(error, testing::HasSubstr(QDir::toNativeSeparators(cut).toStdString()));
    EXPECT_THAT(error, testing::HasSubstr(QDir::toNativeSeparators(cutAgain).toStdString()));
    EXPECT_EQ(source.points(1).size(), 4u);
}

/// The export says what its format could not hold, as every save of the window does.
TEST(PointPickerWidget, TheExportSaysWhatItsFormatCut) {
    registerProjectMetaTypes();
    QTemporaryDir folder;
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    // One name of 300 characters and one that fits, so exactly one is cut.
    source.addPoints(1, {Point::at(QString(300, 'T'), kSurvey), Point::at("T2", kSurvey + Eigen::Vector3d(10, 5, 1))});
    auto drawing = std::make_shared<MorvaneGeometryData>();
    support::FakeHost host;
    PointPickerWidget picker(1, host, source, drawing, nullptr);
    show(picker);
    const QString path = folder.filePath("points.shp");
    const auto chooser = expectFileDialog({path});
    // Accepts the export options as proposed; the dialog opens after the file has been chosen.
    const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& dialog) { clickButton(dialog, "OK"); });
    const auto note = expectMessage("Names longer than the 254 bytes of a shapefile's field, cut: 1");
    triggerAction(picker, "Export points");
    EXPECT_TRUE(QFileInfo::exists(path));
}

/// The points of a side, written through the toolbar and read by independent readers, keep their survey coordinates:
/// the export counts from the first point, not from 0, where a float has half-metre steps.
TEST(PointPickerWidget, ExportsPointsAtSurveyCoordinates) {
    registerProjectMetaTypes();
    QTemporaryDir folder;
    ManualPairwiseRegistration job;
    PointDataSource source(&job);
    const Eigen::Vector3d typed(500000.123, 5000000.456, 300.789);
    source.addPoints(1, {Point::at("T1", typed), Point::at("T2", typed + Eigen::Vector3d(10.25, -3.5, 1))});
    // Makes a placeholder on side 1, the side being exported, which must not be written as a
    // point.
    source.addPoints(0, {Point::at("F9", kSurvey)});
    auto drawing = std::make_shared<MorvaneGeometryData>();
    support::FakeHost host;
    PointPickerWidget picker(1, host, source, drawing, nullptr);
    show(picker);
    for (const char* suffix : {"txt", "dxf"}) {
        const QString path = folder.filePath(QString("points.") + suffix);
        // Set up anew for each format, as every export asks for a file and then for its options.
        const auto chooser = expectFileDialog({path});
        const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& dialog) { clickButton(dialog, "OK"); });
        triggerAction(picker, "Export points");
        ASSERT_TRUE(QFileInfo::exists(path)) << suffix;
    }
    QFile text(folder.filePath("points.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    EXPECT_TRUE(written.contains("T1")) << written.toStdString();
    EXPECT_FALSE(written.contains("F9")) << "no placeholder of the other side";
    // An independent library reads the drawing back and prints one point per line with four
    // decimals, finer than the millimetre that is allowed.
    const ToolResult read = runPython(R"(
import sys, ezdxf
for entity in ezdxf.readfile(sys.argv[1]).modelspace().query("POINT"):
    print("%.4f %.4f %.4f" % tuple(entity.dxf.location))
)",
                                      {folder.filePath("points.dxf")});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const QStringList lines = read.output.split('\n', Qt::SkipEmptyParts);
    // T1 and T2; a third line would mean that the placeholder had been written.
    ASSERT_EQ(lines.size(), 2);
    const QStringList first = lines.front().split(' ');
    EXPECT_NEAR(first[0].toDouble(), typed.x(), 0.001);
    EXPECT_NEAR(first[1].toDouble(), typed.y(), 0.001);
    EXPECT_NEAR(first[2].toDouble(), typed.z(), 0.001);
}
