/*
 * Tests the X-ray tab with its docked views, and the commands that calculate X-rays and warn of
 * nearly empty images. The tab tests click and type in a real window around a hollow box of known
 * size, then wait for the model and the views to follow. The command tests answer the dialogs
 * through handlers registered beforehand. For the warning, an independent count of the cloud's
 * points by cell supplies the figures that each sentence must contain, in English and, for a few
 * phrases, in other languages.
 */
#include "core/settings/languages.h"
#include "core/text.h"
#include "pointcloud/point_cloud_xray.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/tabs/fake_tab_host.h"
#include "support/terrain/terrain.h"
#include "support/xray/xray_box.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/tabs/xray/xray_list_model.h"
#include "view/tabs/xray/xray_tab.h"
#include "view/tabs/xray/xray_tab_commands.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>

using namespace support;

namespace {

constexpr int kTop = MorvaneXrayView::Top;

/// The tab beside the views, as the window lays them out.
class XrayTabTest : public testing::Test {
protected:
    // The angle turns the box in plan, in degrees; its default lets the test framework build the
    // fixture without arguments.
    explicit XrayTabTest(double turn = 0) : m_cloud(hollowBox(turn)) {
        m_host.base.currentProject->addPointCloud(m_cloud);
        m_xray = xrayOf(*m_cloud);
        m_host.base.currentProject->addXray(m_xray);
        // The layout below reparents the tab and the aggregator to the window, which then deletes
        // them; the fixture must not.
        m_aggregator = new QvXrayRenderAreaAggregator(m_host.base.currentProject);
        m_tab = new QvXrayTab(m_host, *m_aggregator, {});
        auto* layout = new QHBoxLayout(&m_window);
        layout->addWidget(m_tab);
        layout->addWidget(m_aggregator, 1);
        m_window.resize(1300, 750);
        show(m_window);
        // The views need their final size before a test maps world points to pixels in them.
        processEvents();
    }

    // Dereferences what renderAreaOf gives, which can be null for a view that has no area yet, so
    // this serves the standard views; tests of added views ask the aggregator themselves.
    QvXrayRenderArea& area(int view) const { return *m_aggregator->renderAreaOf(m_xray->view(view)); }
    // Tool 0 opens the alignment dialog, tool 1 the one for layouts and sections.
    QAction& tool(int index) const { return *m_tab->toolsBar().actions().at(index); }
    // Where a world point appears in a view's viewport, in pixels. The last two arguments pick the
    // world axes that run across and up: 0 and 1 for the top view, 0 and 2 for the front.
    QPointF at(int view, const Eigen::Vector3d& world, int across, int up) const {
        const QvXrayRenderArea& shown = area(view);
        return shown.viewportTransform().map(QPointF(world[across], world[up]) - shown.sceneOrigin());
    }

    // The window is declared after the host, the cloud and the X-ray, so it is destroyed before
    // them, and the tab and the views never outlive what they refer to.
    FakeTabHost m_host;
    MorvanePointCloud::Ptr m_cloud;
    MorvaneXray::Ptr m_xray;
    QWidget m_window;
    QvXrayRenderAreaAggregator* m_aggregator;
    QvXrayTab* m_tab;
};

class TurnedBoxTest : public XrayTabTest {
protected:
    TurnedBoxTest() : XrayTabTest(30) {}
};

} // namespace

TEST_F(XrayTabTest, ListsTheXrayAndShowsItsThreeViewsDocked) {
    XrayListModel& model = m_tab->model();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 3);
    EXPECT_EQ(model.data(model.index(1, 0, model.index(0, 0)), Qt::DisplayRole).toString(), "Front");
    EXPECT_EQ(m_aggregator->xray(), m_xray);
    EXPECT_TRUE(m_tab->toolsBar().isEnabled());
    for (int view = 0; view < 3; ++view)
        EXPECT_TRUE(area(view).isVisible());
    screenshot(m_window, "xray_tab");

    // Row 2 is the right view, which alone is hidden. Unchecking the X-ray's own row then empties
    // the aggregator, and the tools, which need an X-ray, are disabled.
    model.setData(model.index(2, 0, model.index(0, 0)), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_TRUE(waitUntil([&] { return !area(MorvaneXrayView::Right).isVisible(); }));
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_TRUE(waitUntil([&] { return !m_aggregator->xray(); }));
    EXPECT_FALSE(m_tab->toolsBar().isEnabled());
}

TEST_F(TurnedBoxTest, AligningTheTurnedBoxInTheTopViewMakesItsSidesAxisParallel) {
    tool(0).trigger();
    ASSERT_NE(m_tab->alignDialog(), nullptr);
    QWidget& top = *area(kTop).viewport();
    // Along the box's long side, turned by 30 degrees.
    const Eigen::Vector3d centre = kBoxCorner + kBoxSize / 2;
    const Eigen::Vector3d along = centre + 4 * Eigen::Vector3d(std::cos(M_PI / 6), std::sin(M_PI / 6), 0);
    // Rounded to whole pixels, so the drawn line is only about 30 degrees. That is why the exact
    // angle is typed before it is confirmed.
    const QPoint first = at(kTop, centre, 0, 1).toPoint(), second = at(kTop, along, 0, 1).toPoint();
    click(top, first);
    moveMouse(top, second);
    click(top, second);
    QvXrayRenderUtility::AlignmentModel* alignment =
        qobject_cast<QvXrayRenderUtility::AlignmentModel*>(m_tab->alignDialog()->model());
    ASSERT_NE(alignment, nullptr);
    screenshot(m_window, "xray_alignment");
    // The exact angle, as the user types it.
    typeText(find<QDoubleSpinBox>(*m_tab->alignDialog()), "30");
    EXPECT_NEAR(alignment->angle(), 30, 1e-9);

    // Filled by the two connections below, which capture it by reference. The alignment model is
    // not touched again once the dialog has closed.
    std::vector<std::string> heard;
    QObject::connect(alignment, &QvXrayRenderUtility::AlignmentModel::confirmed, [&] { heard.push_back("confirmed"); });
    QObject::connect(alignment, &QvXrayRenderUtility::AlignmentModel::canceled, [&] { heard.push_back("canceled"); });
    hitKey(area(kTop), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return m_tab->alignDialog() == nullptr; }));
    processEvents();
    ASSERT_FALSE(heard.empty());
    // Confirming has to come first and happen once. A cancel that follows as the dialog closes is
    // allowed.
    EXPECT_EQ(heard.front(), "confirmed");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "confirmed"), 1);
    EXPECT_EQ(m_host.base.tasks, 1);

    // The first two columns are half the sides of the view's box, so for the 10 m side the norm is
    // 5 and is doubled. A tolerance of two pixels leaves room for rounding to the pixel grid.
    const Eigen::Matrix4d& topBox = m_xray->view(kTop)->viewMatrix();
    const double pixel = kXrayResolution;
    EXPECT_NEAR(2 * topBox.col(0).head<3>().norm(), kBoxSize.x(), 2 * pixel);
    EXPECT_NEAR(2 * topBox.col(1).head<3>().norm(), kBoxSize.y(), 2 * pixel);
    // Aligning recalculates the existing views and must not add one.
    EXPECT_EQ(m_xray->otherViews().size(), 0u);
    ASSERT_TRUE(waitUntil([&] { return area(kTop).orthophoto() == m_xray->view(kTop)->orthophoto(); }));
    screenshot(m_window, "xray_aligned");
}

TEST_F(XrayTabTest, ASectionConfirmedInItsDialogBecomesANewDockedView) {
    tool(1).trigger();
    ASSERT_NE(m_tab->layoutSectionDialog(), nullptr);
    QWidget& top = *area(kTop).viewport();
    // The line runs from 1 to 9 along the 10 m length and so stops short of both end walls, which
    // leaves the section without points.
    const QPoint from = at(kTop, kBoxCorner + Eigen::Vector3d(1, 3, 0), 0, 1).toPoint();
    const QPoint to = at(kTop, kBoxCorner + Eigen::Vector3d(9, 3, 0), 0, 1).toPoint();
    click(top, from);
    moveMouse(top, to);
    click(top, to);
    screenshot(m_window, "xray_section_dialog");
    {
        // An empty section is reported but still created, as the wait for one other view shows.
        // The message has to be answered before the test can go on.
        const auto empty = expectMessage("“Section” shows a point on 0% of its pixels at 2.00 cm/px. Its box holds 0 "
                                         "of the cloud's points, on 0% of the pixels: 0 points a pixel.");
        clickButton(*m_tab->layoutSectionDialog(), "Confirm");
        EXPECT_TRUE(waitUntil([&] { return empty.wasAnswered(); })) << "the band holds no point of the hollow box";
    }
    ASSERT_TRUE(waitUntil([&] { return m_xray->otherViews().size() == 1; }));
    MorvaneXrayView& section = *m_xray->otherViews().front();
    EXPECT_EQ(section.name(), "Section");
    EXPECT_TRUE(section.isSection());
    ASSERT_TRUE(waitUntil([&] { return m_aggregator->renderAreaOf(&section) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return m_aggregator->renderAreaOf(&section)->isVisible(); }));
    // Three standard views and the section make four rows.
    EXPECT_TRUE(waitUntil([&] { return m_tab->model().rowCount(m_tab->model().index(0, 0)) == 4; }));
    screenshot(m_window, "xray_tab_section");
}

TEST_F(XrayTabTest, DeletingAViewClosesTheDialogThatShowsItAndItsBox) {
    EditableAxisUnalignedBox band;
    // Unlike a line kept inside the box, this one starts 1 m before it and ends 1 m beyond, so the
    // band crosses both end walls.
    band.setLine({kBoxCorner.x() - 1, kBoxCorner.y() + 3, kBoxCorner.x() + 11, kBoxCorner.y() + 3});
    band.setValue(EditableAxisUnalignedBox::ZMax, kBoxCorner.z() + kBoxSize.z());
    band.setValue(EditableAxisUnalignedBox::ZMin, kBoxCorner.z());
    band.setValue(EditableAxisUnalignedBox::RightOffset, 0.5);
    band.setValue(EditableAxisUnalignedBox::LeftOffset, 0.5);
    addCustomView(*m_xray, band.sectionBox(), 0.5, "Across");
    // The view was added straight to the X-ray, so the tab's list learns of it only through this
    // notification.
    m_xray->notifyModelChanged();
    ASSERT_TRUE(waitUntil([&] { return m_tab->model().rowCount(m_tab->model().index(0, 0)) == 4; }));
    const QModelIndex row = m_tab->model().index(3, 0, m_tab->model().index(0, 0));
    // Triggers the row's context action with the given text and returns false if there is none, so
    // a renamed action fails the test instead of being passed over. The row is valid only while
    // the view exists, so "Delete" has to be the last call.
    const auto trigger = [&](const QString& text) {
        QObject holder;
        for (QAction* action : m_tab->contextActions(row, &holder))
            if (action->text() == text)
                return action->trigger(), true;
        return false;
    };

    // Counts the section boxes drawn in the top view. The scene holds other items too, hence the
    // cast, and it is read afresh on each call.
    const auto toolItems = [&] {
        int count = 0;
        for (QGraphicsItem* item : area(kTop).scene()->items())
            count += dynamic_cast<SectionRectItem*>(item) != nullptr;
        return count;
    };
    ASSERT_TRUE(trigger("Properties"));
    ASSERT_NE(m_tab->propertiesDialog(), nullptr);
    EXPECT_TRUE(textsOnShow(*m_tab->propertiesDialog()).contains("Left offset:"));
    EXPECT_EQ(toolItems(), 1) << "the view's box, read-only";
    screenshot(m_window, "xray_view_properties");

    {
        const auto confirmed = expectMessage("Do you want to delete Across?", QMessageBox::Yes);
        ASSERT_TRUE(trigger("Delete"));
    }
    // The dialog has to be gone as soon as the deletion returns, since it refers to a view that no
    // longer exists. Its box in the scene and the list's row may follow through the event loop.
    EXPECT_EQ(m_tab->propertiesDialog(), nullptr);
    EXPECT_TRUE(m_xray->otherViews().empty());
    EXPECT_TRUE(waitUntil([&] { return toolItems() == 0; })) << "the box went with its dialog";
    EXPECT_TRUE(waitUntil([&] { return m_tab->model().rowCount(m_tab->model().index(0, 0)) == 3; }));
}

TEST(XrayCommands, ANewXrayHasItsThreeNamedViewsAndARecalculationKeepsTheViewsName) {
    FakeHost host;
    const auto cloud = hollowBox();
    host.currentProject->addPointCloud(cloud);
    const auto generate = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) { clickButton(dialog, "Generate"); });
    const MorvaneXray::Ptr xray = calculateXray(host);
    ASSERT_NE(xray, nullptr);
    EXPECT_EQ(host.currentProject->xrays().size(), 1u);
    EXPECT_EQ(xray->name(), "box-X-ray-resolution50");
    EXPECT_EQ(xray->pointCloud(), cloud.get());
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i) {
        ASSERT_NE(xray->view(i), nullptr);
        EXPECT_EQ(xray->view(i)->name(), kXrayViewKeys[i]);
        EXPECT_EQ(xray->view(i)->orthophoto()->name(), xray->name() + "_" + kXrayViewKeys[i]);
    }

    MorvaneXrayView& front = *xray->view(MorvaneXrayView::Front);
    const auto recalculate = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) {
        // The dialog takes centimetres while the parameters hold metres, so 10 typed here is the
        // 0.1 checked below.
        typeText(find<QDoubleSpinBox>(dialog), "10");
        clickButton(dialog, "Generate");
    });
    ASSERT_TRUE(recalculateXrayStandardView(host, *xray, front));
    EXPECT_DOUBLE_EQ(front.parameters().targetResolution, 0.1);
    // The new image carries the bare name of the view, whereas the images of the first calculation
    // had the X-ray's name in front.
    EXPECT_EQ(front.orthophoto()->name(), front.name());
    EXPECT_EQ(front.orthophoto()->extent(), QSize(100, 40)) << "10 m by 4 m at 10 cm";
}

TEST(XrayCommands, AnXrayThatHoldsNextToNothingSaysSoAndWhatWouldFillIt) {
    FakeHost host;
    // 78 points a square metre, as a drone's cloud of a field: specks at the default 2 cm a pixel.
    const auto field = terrainCloud(31200, {20, 20}, [](double x, double y) { return 0.01 * x + 0.02 * y; });
    field->setName("field");
    host.currentProject->addPointCloud(field);
    const auto generate = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) { clickButton(dialog, "Generate"); });
    QString said;
    const auto sparse = expectDialog<QMessageBox>([&](QMessageBox& box) {
        said = box.windowTitle() + " | " + box.text();
        screenshot(box, "xray_nearly_empty");
        box.accept();
    });
    const MorvaneXray::Ptr xray = calculateXray(host);
    ASSERT_NE(xray, nullptr) << "the images are kept";
    ASSERT_TRUE(sparse.wasAnswered());
    EXPECT_THAT(
        said.toStdString(),
        testing::MatchesRegex("Next to nothing imaged \\| “Top” shows a point on 3(\\.[0-9])?% of its pixels at "
                              "2\\.00 cm/px\\. Its box holds 31,200 of the cloud's points, on 3(\\.[0-9])?% of "
                              "the pixels: 0\\.031 points a pixel\\. At 11\\.3[0-9] cm/px there would be about "
                              "one point a pixel\\."));
    EXPECT_EQ(host.statusBar()->currentMessage(), "Calculating 2Dviews (Next to nothing imaged)");

    // At the size that the message names, the view holds what it should.
    MorvaneXrayView& top = *xray->view(MorvaneXrayView::Top);
    const auto recalculate = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) {
        // At 11.3 cm the field is about 177 pixels a side, some 31,300 in all for 31,200 points,
        // so no warning is due and the status says finished.
        typeText(find<QDoubleSpinBox>(dialog), "11.3");
        clickButton(dialog, "Generate");
    });
    ASSERT_TRUE(recalculateXrayStandardView(host, *xray, top));
    EXPECT_EQ(host.statusBar()->currentMessage(), "Calculating 2Dviews (Finished)");
}

// Used both for the X-ray that is run and for the count that checks it; if the two differed, they
// would disagree on which points are drawn.
constexpr double kDefaultOpacity = 0.3;

/// What a top view of `cell` metres a pixel holds, counted point by point from the top left corner of the cloud's box.
/// A point is drawn unless its surface faces the view so squarely that it adds less than one step of opacity: surfaces
/// fade with the square of the sine of their slope.
struct CellCount {
    // Cells of the whole image, those that hold a point, those that hold a drawn point, then all
    // points and the drawn ones. So shown is at most occupied, which is at most cells, and drawn
    // is at most points.
    std::int64_t cells = 0, occupied = 0, shown = 0, points = 0, drawn = 0;
};

CellCount countByCell(const MorvaneCloud& cloud, double cell) {
    // Starts empty and grows with each point, so the cloud must hold at least one for the sizes to
    // mean anything.
    Eigen::AlignedBox3d box;
    for (std::size_t i = 0; i < cloud.size(); ++i)
        box.extend(cloud.worldPosition(i));
    // Rounds to the nearest whole number of cells, and to at least one. A side of 10.1 m at 0.25 m
    // is 40.4 cells and becomes 40, so a point 10.09 m along would fall in column 40 and is put in
    // the last one, 39.
    const auto cellsAlong = [&](double size) { return std::max(1, int(std::lround(size / cell))); };
    const int columns = cellsAlong(box.sizes().x()), rows = cellsAlong(box.sizes().y());
    std::set<std::pair<int, int>> occupied, shown;
    // Widened before the multiplication, so a large image at a fine cell does not overflow an int.
    CellCount count{.cells = std::int64_t{columns} * rows};
    for (std::size_t i = 0; i < cloud.size(); ++i) {
        const Eigen::Vector3d p = cloud.worldPosition(i);
        // A point in the strip that the rounding of the image's side leaves beyond its last column or row is on it.
        const std::pair place{std::min(int((p.x() - box.min().x()) / cell), columns - 1),
                              std::min(int((box.max().y() - p.y()) / cell), rows - 1)};
        // 1 for a surface square to the view, 0 for one seen edge on. A cloud without normals
        // counts as 0, so all its points are drawn.
        const double facing = cloud.hasNormals() ? std::abs(double(cloud.point(i).normal().z())) : 0;
        // With opacity 0.3 a full point has 0.3 * 255 = 76.5 steps. Facing 0.8 leaves 0.04 of
        // that, about 3 steps, and is drawn; facing 0.9 leaves 0.01, about 0.8 of a step, and is
        // not.
        const bool drawn = kDefaultOpacity * std::pow(1 - facing, 2) * 255 >= 1;
        ++count.points;
        count.drawn += drawn;
        occupied.insert(place);
        if (drawn)
            shown.insert(place);
    }
    count.occupied = std::int64_t(occupied.size());
    count.shown = std::int64_t(shown.size());
    return count;
}

/// The words of the top view of `cloud` at `cell` metres a pixel; empty where it does not hold next to nothing.
QString nearlyEmptyWords(const MorvaneCloud& cloud, double cell, QString* title = nullptr) {
    FakeHost host;
    PointCloudXray xray;
    xray.setCloud(&cloud);
    // The cell is passed on directly, without the X-ray dialog and its spin box, so the image has
    // exactly the cell that countByCell is given.
    xray.setCalculationParameters({.targetResolution = cell, .opacity = kDefaultOpacity, .transparent = true});
    xray.setViewMatrix(xrayViewMatrix(cloud, MorvaneXrayView::Top));
    XrayCoverages coverages{{"Top", {}}};
    xray.run(Eigen::Matrix4d::Identity(), nullptr, &coverages.front().second);
    // Leaves before a message box is expected, since none would come to answer the handler.
    if (!coverages.front().second.isNearlyEmpty())
        return {};
    QString said;
    const auto sparse = expectDialog<QMessageBox>([&](QMessageBox& box) {
        said = box.text();
        if (title)
            *title = box.windowTitle();
        box.accept();
    });
    EXPECT_TRUE(warnOfNearlyEmptyImages(host, "X-ray", coverages));
    return said;
}

/// The figure that `pattern` catches in `text`, read as the interface's language writes it; none without it.
std::optional<double> figureIn(const QString& text, const QString& pattern) {
    // Returns what the first group of the pattern catches. No match gives nullopt, not 0, so a
    // missing sentence cannot pass for a figure of zero.
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Reads by the default locale, so the English "31,200" is 31200 and its comma is a thousands
    // separator.
    const TypedNumber number = readTypedNumber(match.captured(1), QLocale());
    EXPECT_EQ(number.state, TypedNumber::State::Complete) << match.captured(1).toStdString();
    return number.value;
}

/// `shown` is `exact` with two significant digits.
void expectTwoDigits(std::optional<double> shown, double exact) {
    ASSERT_TRUE(shown) << "no figure for " << exact;
    // The unit of the second significant digit: for 3.07 it is 0.1 and for 0.0312 it is 0.001, so
    // 0.031 passes, being 0.0002 away with 0.0005 allowed. Zero has no logarithm and must be shown
    // as exactly 0. The tiny factor below lets a tie round either way.
    const double lastDigit = exact > 0 ? std::pow(10.0, std::floor(std::log10(exact)) - 1) : 0;
    EXPECT_NEAR(*shown, exact, 0.5 * lastDigit * (1 + 1e-9));
}

/// Each figure of the English `words` against `count`, and the advice that the dialog can follow.
void expectWordsOfCount(const QString& words, const CellCount& count, double cell) {
    SCOPED_TRACE(words.toStdString());
    ASSERT_FALSE(words.isEmpty()) << "nearly empty";
    const auto share = [&](std::int64_t part) { return 100.0 * double(part) / double(count.cells); };
    // Escaped because the decimal point in "2.00 cm/px" would otherwise match any character.
    const QString size = QRegularExpression::escape(plainNumber(100 * cell, 2) + " cm/px");
    expectTwoDigits(figureIn(words, "shows a point on ([0-9.]+)% of its pixels at " + size + "\\."),
                    share(count.shown));
    // Compared without rounding, as the words give the number of points in full. A missing figure
    // is nullopt and fails too.
    EXPECT_EQ(figureIn(words, "Its box holds ([0-9,]+) of the cloud's points"), double(count.points));
    expectTwoDigits(figureIn(words, "points, on ([0-9.]+)% of the pixels"), share(count.occupied));
    expectTwoDigits(figureIn(words, "pixels: ([0-9.]+) points a pixel\\."), double(count.points) / double(count.cells));
    // This sentence appears only when some points have faded; without it, the number drawn must
    // equal the number of points.
    const std::optional<double> drawn = figureIn(words, "([0-9,]+) of them are drawn");
    EXPECT_EQ(drawn.value_or(double(count.points)), double(count.drawn)) << "all are drawn where none is said faded";
    EXPECT_EQ(drawn.has_value(), count.drawn < count.points);

    const double perPixel = double(count.drawn) / double(count.cells);
    // Points a pixel grow with the square of the cell, so this is the cell, in metres, with one
    // drawn point a pixel: 0.02 / √0.0312 is about 0.113. With nothing drawn it is infinite, which
    // is why that case is tested first.
    const double filling = cell / std::sqrt(perPixel);
    // Three endings: nothing is drawn at any size; the filling cell is over the 1 m that the
    // dialog accepts, so the words give the density at 1 m instead; or the cell itself is advised,
    // written to a hundredth of a centimetre.
    if (count.drawn == 0)
        EXPECT_TRUE(words.endsWith("Coarser pixels would not show them."));
    else if (filling > 1)
        expectTwoDigits(figureIn(words, "Even at 100\\.00 cm/px, the coarsest pixel that the dialog accepts, there "
                                        "would be about ([0-9.]+) drawn points a pixel\\.$"),
                        perPixel / (cell * cell));
    else
        EXPECT_NEAR(figureIn(words, "At ([0-9.]+) cm/px (the drawn points would come to about one|there would be "
                                    "about one point) a pixel\\.$")
                        .value_or(-1),
                    100 * filling, 0.0051);
    EXPECT_FALSE(words.contains("e-") || words.contains("e+")) << "decimals written out";
}

TEST(XrayCommands, TheWordsOfANearlyEmptyImageMatchTheCloudCountedByCell) {
    // A drone's cloud of a field: 78 points a square metre, specks at the default 2 cm a pixel. Seen from the top its
    // level ground faces the view and fades; only the points whose normals lie level are drawn.
    const auto field = terrainCloud(31200, {20, 20}, [](double x, double y) { return 0.01 * x + 0.02 * y; });
    // Without this flag the count takes every point as drawn, whatever normals are set below.
    field->setHasNormals(true);
    // The values reach each ending of the advice. Drawing every point or every tenth asks for
    // about 11 or 36 cm; every 500th leaves 63 points, which would need about 2.5 m and so gives
    // the density at 1 m; 0 draws none.
    for (const int drawnEvery : {1, 10, 500, 0}) {
        for (std::size_t i = 0; i < field->size(); ++i)
            field->point(i).setNormal(drawnEvery > 0 && i % drawnEvery == 0 ? Eigen::Vector3f(1, 0, 0)
                                                                            : Eigen::Vector3f(0, 0, 1));
        expectWordsOfCount(nearlyEmptyWords(*field, 0.02), countByCell(*field, 0.02), 0.02);
    }

    // In Czech, with its decimal comma and its spaces between thousands.
    RunningLanguage czech;
    // Loaded only after the loop, whose patterns are English.
    czech.load(":/translations/i18n_cs.qm");
    // The last round left every normal facing the view, so nothing is drawn, yet the figures
    // looked for here count all points and stay at 31,200 and 0.031.
    const QString words = nearlyEmptyWords(*field, 0.02);
    EXPECT_THAT(words.toStdString(), testing::HasSubstr(QLocale().toString(31200).toStdString() + " bodů mračna"));
    EXPECT_THAT(words.toStdString(), testing::HasSubstr("0,031 bodů na pixel"));
    EXPECT_FALSE(words.contains("e-"));
}

TEST(XrayCommands, TheWordsOfANearlyEmptyImageAreWrittenInTheScriptOfTheRestOfTheWindow) {
    // Serbian is written in Latin letters everywhere else in the window: one message in Cyrillic would stand out.
    const auto field = terrainCloud(31200, {20, 20}, [](double x, double y) { return 0.01 * x + 0.02 * y; });
    RunningLanguage serbian;
    serbian.load(":/translations/i18n_sr.qm");
    QString title;
    const QString words = nearlyEmptyWords(*field, 0.02, &title);
    const auto cyrillic = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    };
    EXPECT_FALSE(cyrillic(title)) << title.toStdString();
    EXPECT_FALSE(cyrillic(words)) << words.toStdString();
    // The exact title shows that the translation was in use; English words would pass the two
    // checks above as well, having no Cyrillic letters.
    EXPECT_EQ(title, "Gotovo ništa nije prikazano");
    EXPECT_THAT(words.toStdString(), testing::HasSubstr(" tačaka oblaka"));
}

/// On the surveyed beach of TOLLVIK_BEACH_SITE, a drone's terrain seen from the top: at the dialog's default 2 cm a
/// pixel and at 25 cm the words name the cloud's points and cells as they are counted, and an image that is not said
/// to hold next to nothing does not.
TEST(XrayCommands, OnASurveyedBeachTheWordsMatchItsCloudCountedByCell) {
    // The survey is looked for through the environment, and the test is skipped where the variable
    // is not set.
    const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
    if (site.isEmpty())
        GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
    const MorvaneProject::Ptr project = MorvaneProject::load(QDir(site).filePath("site.qvx"));
    ASSERT_FALSE(project->pointClouds().empty());
    const MorvanePointCloud& cloud = *project->pointClouds().at(0);
    for (const double cell : {0.02, 0.25}) {
        const QString words = nearlyEmptyWords(cloud, cell);
        // Printed whether or not there is a warning, so the log shows what was said of a real
        // survey.
        std::cout << cloud.size() << " points at " << cell << " m: " << words.toStdString() << std::endl;
        const CellCount count = countByCell(cloud, cell);
        // Both outcomes are checked against the count. Without words, an image of 1,000,000 cells
        // must show points on at least 50,000 of them, or else have two or more drawn points for
        // each cell shown.
        if (!words.isEmpty())
            expectWordsOfCount(words, count, cell);
        else // A twentieth of the image or more shows a point, or its points gather on few pixels.
            EXPECT_TRUE(20 * count.shown >= count.cells || count.drawn >= 2 * count.shown);
    }
}

TEST_F(XrayTabTest, ALayoutDrawnInTheFrontViewBecomesATopDownView) {
    tool(1).trigger();
    QWidget& front = *area(MorvaneXrayView::Front).viewport();
    // In the front view the axes are x and z, so the line runs from 2 to 7 along the box at a
    // height of 1 m.
    const QPoint from = at(MorvaneXrayView::Front, kBoxCorner + Eigen::Vector3d(2, 0, 1), 0, 2).toPoint();
    const QPoint to = at(MorvaneXrayView::Front, kBoxCorner + Eigen::Vector3d(7, 0, 1), 0, 2).toPoint();
    click(front, from);
    moveMouse(front, to);
    click(front, to);
    // A line in the front view gives a box parallel to the axes, and the cast fails for the other
    // kind of model.
    const auto* box = qobject_cast<EditableAxisAlignedBox*>(m_tab->layoutSectionDialog()->model());
    ASSERT_NE(box, nullptr);
    // The view's scale is screen pixels a metre, so its inverse is the length of one screen pixel,
    // the most that a click rounded to whole pixels should be off.
    const double pixel = 1 / area(MorvaneXrayView::Front).transform().m11();
    EXPECT_NEAR(box->bound(EditableAxisAlignedBox::XMin), kBoxCorner.x() + 2, pixel);
    EXPECT_NEAR(box->bound(EditableAxisAlignedBox::XMax), kBoxCorner.x() + 7, pixel);
    EXPECT_NEAR(box->bound(EditableAxisAlignedBox::YMax), kBoxCorner.y() + kBoxSize.y(), 1e-4) << "the X-ray's depth";
    screenshot(m_window, "xray_layout_drawn");
    clickButton(*m_tab->layoutSectionDialog(), "Confirm");
    ASSERT_TRUE(waitUntil([&] { return m_xray->otherViews().size() == 1; }));
    const MorvaneXrayView& layout = *m_xray->otherViews().front();
    EXPECT_EQ(layout.name(), "Layout");
    EXPECT_TRUE(layout.isLayout());
    // From 2 to 7 is 5 m. Both ends may be off by a pixel, hence the doubled tolerance.
    EXPECT_NEAR(2 * layout.viewMatrix().col(0).head<3>().norm(), 5, 2 * pixel);
}

TEST_F(TurnedBoxTest, AStoppedAlignmentLeavesTheXrayAsItWasAndAnotherTabClosesTheDialog) {
    // A copy, not a reference, so that it still holds the old values after the attempt.
    const Eigen::Matrix4d transform = m_xray->transform();
    // Holding the pointer keeps the old image alive, so a new image cannot take its address and
    // pass for it in the comparison below.
    const MorvaneDOF::Ptr image = m_xray->view(kTop)->orthophoto();
    // Set before the tool is used, so that the alignment's task is stopped as soon as it starts.
    m_host.stopAtOnce = true;
    tool(0).trigger();
    QWidget& top = *area(kTop).viewport();
    const Eigen::Vector3d centre = kBoxCorner + kBoxSize / 2;
    click(top, at(kTop, centre, 0, 1).toPoint());
    click(top, at(kTop, centre + Eigen::Vector3d(3, 1, 0), 0, 1).toPoint());
    hitKey(area(kTop), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return m_tab->alignDialog() == nullptr; }));
    // The task did start, so the unchanged transform and image are the result of the stop and not
    // of a confirmation that went unheard.
    EXPECT_EQ(m_host.base.tasks, 1);
    EXPECT_EQ(m_xray->transform(), transform);
    EXPECT_EQ(m_xray->view(kTop)->orthophoto(), image);

    tool(1).trigger();
    ASSERT_NE(m_tab->layoutSectionDialog(), nullptr);
    // Going to another tab has to close the open dialog and release its button, or the tool would
    // stay active in views that the user has left.
    m_host.makeTabCurrent(ObjectTab::PointClouds);
    EXPECT_TRUE(waitUntil([&] { return m_tab->layoutSectionDialog() == nullptr; }));
    EXPECT_FALSE(tool(1).isChecked());
}
