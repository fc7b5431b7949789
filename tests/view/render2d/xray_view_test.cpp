/*
 * Drives the X-ray views of a hollow box with mouse and keys and compares the outcome with
 * positions worked out from the box's corner and size. Expected points go from world to scene by
 * subtracting the corner, and from scene to viewport through the view's current transform; results
 * come back the opposite way. Edits end up in the project's CAD data, where vertices are floats
 * relative to a shared origin. Many edits arrive through the event loop, so the tests wait for the
 * data to change before they read it.
 */
#include "view/render2d/xray_fixture.h"

#include <QDockWidget>
#include <QMainWindow>
#include <gmock/gmock.h>

using namespace xray_test;
using namespace Render2d;

namespace {

constexpr int kTop = MorvaneXrayView::Top;
/// The top view's snapping plane lies halfway down the box.
const double kTopPlaneZ = kBoxCorner.z() + kBoxSize.z() / 2;

/// Scene point of a world position in the top view, computed from the box alone: the scene's origin is its corner.
QPointF topScene(const Eigen::Vector3d& world) {
    return {world.x() - kBoxCorner.x(), world.y() - kBoxCorner.y()};
}

// The reverse of topScene. A scene point has no depth, so z is always the height of the snapping
// plane, whatever height lay under the mouse.
Eigen::Vector3d topWorld(const QPointF& scene) {
    return {scene.x() + kBoxCorner.x(), scene.y() + kBoxCorner.y(), kTopPlaneZ};
}

/// The world axes along the plane of the top, front and right view.
const std::pair<int, int> kPlaneAxes[] = {{0, 1}, {0, 2}, {1, 2}};

// Smallest rectangle around the pixels brighter than 128, or a null rectangle if there are none.
QRect brightBounds(const QImage& picture) {
    // Uniting a null QRect with another gives the other, so the first bright pixel sets the bounds
    // without dragging in the corner (0, 0).
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// Runs of columns in which at least a quarter of the pixels are bright, as (first, last) pairs.
std::vector<std::pair<int, int>> brightColumns(const QImage& picture) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < picture.width(); ++x) {
        int bright = 0;
        for (int y = 0; y < picture.height(); ++y)
            bright += qGray(picture.pixel(x, y)) > 128;
        if (bright < picture.height() / 8)
            continue;
        // A column right after the last run extends it, and a gap starts a new one: bright columns
        // 10, 11, 12 and 40 give (10, 12) and (40, 40).
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// First and last bright row of one column, both inclusive, or (-1, -1) if the column has none.
// Dark rows between them are ignored.
std::pair<int, int> brightRowsOf(const QImage& picture, int column) {
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (qGray(picture.pixel(column, y)) > 128) {
            first = first < 0 ? y : first;
            last = y;
        }
    return {first, last};
}

class XrayEditingTest : public XrayViewTest {
protected:
    // Sets each of the five listed modes on or off, so modes left over from an earlier call in the
    // same test cannot disturb the next one.
    void useSnapModes(std::initializer_list<int> modes) {
        for (const int mode : {0, 1, 2, 4, 6})
            m_aggregator->setSnapMode(mode, std::find(modes.begin(), modes.end(), mode) != modes.end());
    }

    QWidget& topViewport() const { return *area(kTop).viewport(); }
    QPointF topViewportOf(const Eigen::Vector3d& world) const { return viewportPosition(area(kTop), topScene(world)); }

    /// The floating vertex of the line being drawn in the top view, in viewport coordinates.
    QPointF floatingVertex() const {
        // drawingItem may be null or of another kind, which the cast turns into null as well.
        // Throwing then ends the test instead of reading through a null pointer.
        auto* line = dynamic_cast<GeometryDataLineItem*>(area(kTop).drawingItem());
        if (!line || !line->adapter())
            throw std::runtime_error("No line is being drawn");
        // The last vertex is the one that follows the mouse and is not yet fixed by a click, so it
        // exists even before the first click.
        const int n = line->adapter()->vertexCount();
        return viewportPosition(area(kTop), line->adapter()->vertex(n - 1).point);
    }

    // The line is stored relative to `a`: its first vertex is zero and its second is the
    // difference. Subtracting in double before the cast to float keeps the large survey
    // coordinates from swallowing the small digits.
    void addCadLine(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
        MorvaneGeometryData::Line line = cad().createLine();
        line.appendVertex(Eigen::Vector3f::Zero());
        line.appendVertex((b - a).cast<float>());
        cad().addLine(line, a);
    }
};

} // namespace

TEST_F(XrayViewTest, ShowsTheThreeViewsDockedWithTheBoxInEach) {
    ASSERT_EQ(m_aggregator->renderAreas().size(), 3u);
    // The index serves both as the number of the standard view and as the index into kPlaneAxes,
    // so the two orders must agree.
    for (int view = 0; view < 3; ++view) {
        QvXrayRenderArea& shown = area(view);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.orthophoto(), m_xray->view(view)->orthophoto());
        const QImage picture = settledPicture(shown);
        const QRect bright = brightBounds(picture);
        const QTransform toScene = shown.viewportTransform().inverted();
        // QRect's right and bottom are the last pixels inside, so 1 is added to reach the outer
        // edge. The viewport's y points down, so the bottom left of the picture is the low corner
        // of the box. The scene origin turns the result into world coordinates.
        const QPointF low = toScene.map(QPointF(bright.left(), bright.bottom() + 1)) + shown.sceneOrigin();
        const QPointF high = toScene.map(QPointF(bright.right() + 1, bright.top())) + shown.sceneOrigin();
        // m11 is pixels per scene unit, so its inverse is the size of a pixel in the scene: at 50
        // pixels per metre the tolerance is 0.02 m.
        const double pixel = 1 / shown.transform().m11();
        const auto [across, up] = kPlaneAxes[view];
        EXPECT_NEAR(low.x(), kBoxCorner[across], pixel) << "view " << view;
        EXPECT_NEAR(low.y(), kBoxCorner[up], pixel) << "view " << view;
        EXPECT_NEAR(high.x(), kBoxCorner[across] + kBoxSize[across], pixel) << "view " << view;
        EXPECT_NEAR(high.y(), kBoxCorner[up] + kBoxSize[up], pixel) << "view " << view;
    }
    EXPECT_NEAR(area(kTop).sceneOrigin().x(), kBoxCorner.x(), 1e-6);
    EXPECT_NEAR(area(kTop).sceneOrigin().y(), kBoxCorner.y(), 1e-6);
    support::screenshot(*m_aggregator, "xray_three_views");
}

TEST_F(XrayViewTest, ASectionDrawnInTheTopViewShowsTheWallsWithinOnePixel) {
    // A QPointer turns null when the box is deleted, which the test uses further down to see that
    // the tool has ended.
    QPointer<EditableAxisUnalignedBox> section;
    QObject::connect(m_aggregator.get(), &QvXrayRenderAreaAggregator::sectionToolStarted,
                     [&](EditableAxisUnalignedBox* box) { section = box; });
    m_aggregator->startLayoutSectionTool();
    const Eigen::Vector3d from = kBoxCorner + Eigen::Vector3d(-1, 3, 0);
    const Eigen::Vector3d to = kBoxCorner + Eigen::Vector3d(11, 3, 0);
    QWidget& top = *area(kTop).viewport();
    // The wheel changes the view's transform, so it has to turn before the viewport positions are
    // computed.
    support::wheel(top, -3);
    // The move comes before the click so that the view has handled the mouse at this place when
    // the button goes down.
    support::moveMouse(top, viewportPosition(area(kTop), topScene(from)));
    support::click(top, viewportPosition(area(kTop), topScene(from)));
    ASSERT_TRUE(section);
    support::moveMouse(top, viewportPosition(area(kTop), topScene(to)));
    support::click(top, viewportPosition(area(kTop), topScene(to)));
    // A click can land no more exactly than a pixel, hence this tolerance. The heights do not come
    // from the mouse and are held to 1e-4.
    const double pixel = 1 / area(kTop).transform().m11();
    EXPECT_NEAR(section->line().x1(), from.x(), pixel);
    EXPECT_NEAR(section->line().y1(), from.y(), pixel);
    EXPECT_NEAR(section->line().x2(), to.x(), pixel);
    EXPECT_NEAR(section->line().y2(), to.y(), pixel);
    EXPECT_NEAR(section->value(EditableAxisUnalignedBox::ZMin), kBoxCorner.z(), 1e-4);
    EXPECT_NEAR(section->value(EditableAxisUnalignedBox::ZMax), kBoxCorner.z() + kBoxSize.z(), 1e-4);
    support::screenshot(*m_aggregator, "xray_section_drawn");

    section->setValue(EditableAxisUnalignedBox::RightOffset, 0.5);
    section->setValue(EditableAxisUnalignedBox::LeftOffset, 0.5);
    // The new view is made from the section as it stands now, so the offsets must be set first. It
    // has to be read before confirm as well, since the box goes away after that.
    MorvaneXrayView* view =
        addCustomView(*m_xray, section->sectionBox(), section->value(EditableAxisUnalignedBox::RightOffset), "Section");
    m_xray->notifyModelChanged();
    section->confirm();
    ASSERT_TRUE(support::waitUntil([&] { return !section; }));
    ASSERT_NE(m_aggregator->dockOf(view), nullptr);
    QvXrayRenderArea& shown = *m_aggregator->renderAreaOf(view);
    ASSERT_TRUE(support::waitUntil([&] { return shown.isVisible(); }));
    support::processEvents();

    const QImage picture = settledPicture(shown);
    const auto walls = brightColumns(picture);
    // The section runs across the box at y = 3, so it cuts the hollow box at two walls, which show
    // as two separate runs of bright columns.
    ASSERT_EQ(walls.size(), 2u);
    const QTransform toScene = shown.viewportTransform().inverted();
    const double expected[] = {kBoxCorner.x(), kBoxCorner.x() + kBoxSize.x()};
    for (std::size_t i = 0; i < 2; ++i) {
        // The middle of the run, counted between pixel edges: columns 10 to 12 cover 10 to 13, so
        // the middle is 11.5 and the rows are taken from column 11.
        const double column = (walls[i].first + walls[i].second + 1) / 2.0;
        const auto [topRow, bottomRow] = brightRowsOf(picture, int(column));
        // Unprojecting gives a full world point, of which x and z are compared, the two directions
        // that lie in this section's picture.
        const Eigen::Vector3d high = shown.mapping()->unproject(toScene.map(QPointF(column, topRow)));
        const Eigen::Vector3d low = shown.mapping()->unproject(toScene.map(QPointF(column, bottomRow + 1)));
        EXPECT_NEAR(high.x(), expected[i], kResolution) << "wall " << i;
        EXPECT_NEAR(high.z(), kBoxCorner.z() + kBoxSize.z(), kResolution) << "wall " << i;
        EXPECT_NEAR(low.z(), kBoxCorner.z(), kResolution) << "wall " << i;
    }
    support::screenshot(*m_aggregator, "xray_section_view");
}

TEST_F(XrayEditingTest, ALineDrawnWithTheMouseLandsAtItsWorldCoordinates) {
    // The two points have different heights, neither taken over by the line: the top view supplies
    // x and y from the snap and z from its plane.
    const Eigen::Vector3d p1 = kBoxCorner + Eigen::Vector3d(3.125, 2.375, 1);
    const Eigen::Vector3d p2 = kBoxCorner + Eigen::Vector3d(8.5, 4.75, 1.5);
    MorvaneGeometryData::Point point = cad().createPoint();
    cad().addPoint(point, p1);
    point = cad().createPoint();
    cad().addPoint(point, p2);
    ASSERT_EQ(cad().points().size(), 2);

    m_aggregator->setDrawLines(true);
    QWidget& top = topViewport();
    // The clicks miss the points by about 3.6 and 4.5 pixels, so the exact coordinates expected
    // below can come only from snapping.
    const QPointF near1 = topViewportOf(p1) + QPointF(3, -2);
    const QPointF near2 = topViewportOf(p2) + QPointF(-2, 4);
    const QPoint free(200, 300);
    for (const QPointF& at : {near1, near2, QPointF(free)}) {
        support::moveMouse(top, at);
        support::click(top, at);
    }
    // Return ends the line without closing it. It reaches the CAD data some time later, hence the
    // wait.
    support::hitKey(area(kTop), Qt::Key_Return);
    ASSERT_TRUE(support::waitUntil([&] { return cad().lines().size() == 1; }));

    const MorvaneGeometryData::Line& line = cad().lines()[0];
    ASSERT_EQ(line.vertices.size(), 3);
    const auto world = [&](int i) {
        // The position is widened to double before the origin is added. In float, a sum in the
        // millions could not hold the millimetre that is checked here.
        return Eigen::Vector3d(line.vertices[i].position.cast<double>() + cad().origin());
    };
    const Eigen::Vector3d onPlane(1, 1, 0);
    // The product clears z, so that the height of the snapping plane can take its place.
    EXPECT_LT((world(0) - (p1.cwiseProduct(onPlane) + Eigen::Vector3d(0, 0, kTopPlaneZ))).norm(), 1e-3);
    EXPECT_LT((world(1) - (p2.cwiseProduct(onPlane) + Eigen::Vector3d(0, 0, kTopPlaneZ))).norm(), 1e-3);
    // The third click is near neither point, so its expected place is simply the pixel mapped back
    // to the world.
    const Eigen::Vector3d clicked = topWorld(area(kTop).viewportTransform().inverted().map(QPointF(free)));
    EXPECT_LT((world(2) - clicked).norm(), 1e-3);
    EXPECT_FALSE(line.closed);
    support::screenshot(*m_aggregator, "xray_line_drawn");
}

TEST_F(XrayEditingTest, SnapsToEndsMidpointsTheNearestPointAndThePerpendicularFoot) {
    const Eigen::Vector3d a = kBoxCorner + Eigen::Vector3d(2, 1.5, 2);
    const Eigen::Vector3d b = kBoxCorner + Eigen::Vector3d(8, 4.5, 2);
    addCadLine(a, b);
    const QPointF va = topViewportOf(a), vb = topViewportOf(b);
    const QLineF segment(va, vb);
    // Turning the segment by a right angle and dividing by its length gives a unit vector, so
    // offsets along it are in pixels.
    const QPointF normal = QPointF(-(vb - va).y(), (vb - va).x()) / segment.length();
    // `t` is the share of the way from `va` to `vb`, and `off` the distance to the side:
    // along(0.3, 5) is 30 percent along and 5 pixels off.
    const auto along = [&](double t, double off) { return va + t * (vb - va) + off * normal; };
    const auto foot = [&](const QPointF& p) {
        // Projects the point onto the segment's line: 0 is `va`, 1 is `vb`, and values outside
        // that range are not clamped.
        const double t = QPointF::dotProduct(p - va, vb - va) / QPointF::dotProduct(vb - va, vb - va);
        return va + t * (vb - va);
    };
    QWidget& top = topViewport();

    struct Case {
        const char* name;
        std::initializer_list<int> modes;
        QPointF mouse;
        QPointF expected;
    };
    // Rounded here and not just at the move, because the expected foot must be computed from the
    // very pixel the mouse goes to. The other cases have fixed targets that rounding does not
    // shift.
    const QPointF nearestMouse = along(0.3, 5).toPoint();
    const Case cases[] = {
        {"endpoint", {0}, along(0.2, 4), va},
        {"end at the far side", {0}, along(0.8, -4), vb},
        {"midpoint", {1}, along(0.45, 3), (va + vb) / 2},
        {"nearest", {2}, nearestMouse, foot(nearestMouse)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useSnapModes(c.modes);
        m_aggregator->setDrawLines(true);
        support::moveMouse(top, c.mouse.toPoint());
        const QPointF snapped = floatingVertex();
        EXPECT_LT(QLineF(snapped, c.expected).length(), 0.5);
        // Leaving the drawing mode ends the unfinished line, so the next case starts with a fresh
        // floating vertex.
        m_aggregator->setDrawLines(false);
    }

    SCOPED_TRACE("perpendicular");
    useSnapModes({6});
    m_aggregator->setDrawLines(true);
    const QPoint previous = along(0.4, 80).toPoint();
    // This click fixes a vertex 80 pixels to the side of the segment. The perpendicular is dropped
    // from that vertex and not from the mouse.
    support::moveMouse(top, previous);
    support::click(top, previous);
    const QPointF expected = foot(previous);
    // The mouse stops 5 pixels from the foot (4 across, 3 down), so the vertex has to jump to
    // reach it.
    support::moveMouse(top, (expected + QPointF(4, 3)).toPoint());
    EXPECT_LT(QLineF(floatingVertex(), expected).length(), 0.5);
    const QGraphicsItem* marker = area(kTop).snapper()->visibleMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(dynamic_cast<const QGraphicsPolygonItem*>(marker), nullptr) << "the right-angle mark";
    support::screenshot(*m_aggregator, "xray_perpendicular_snap");
}

TEST_F(XrayEditingTest, ADoubleClickInPointModeStoresThePointWhereItWasMade) {
    m_aggregator->setDrawPoints(true);
    const QPoint at(180, 320);
    support::doubleClick(topViewport(), QPointF(at));
    ASSERT_TRUE(support::waitUntil([&] { return cad().points().size() >= 1; }));
    // Locations are kept relative to the data's origin. The check for finite values below tells a
    // broken conversion from one that is merely off.
    const Eigen::Vector3d stored = cad().points()[0].location.cast<double>() + cad().origin();
    ASSERT_TRUE(stored.allFinite());
    EXPECT_LT((stored - topWorld(area(kTop).viewportTransform().inverted().map(QPointF(at)))).norm(), 1e-3);
}

TEST_F(XrayEditingTest, DrawsAClosedPolygonDragsAVertexOntoAPointAndDeletesAVertex) {
    const Eigen::Vector3d target = kBoxCorner + Eigen::Vector3d(5, 1, 2);
    cad().addPoint(cad().createPoint(), target);
    m_aggregator->setDrawLines(true);
    QWidget& top = topViewport();
    const std::vector<Eigen::Vector3d> corners = {kBoxCorner + Eigen::Vector3d(1, 2, 0),
                                                  kBoxCorner + Eigen::Vector3d(4, 2, 0),
                                                  kBoxCorner + Eigen::Vector3d(4, 5, 0)};
    // Holds where the whole pixels really lie in the world. Rounding moves a click up to half a
    // pixel from its corner on either axis, far more than the 1e-3 allowed below.
    std::vector<Eigen::Vector3d> clicked;
    for (const Eigen::Vector3d& corner : corners) {
        const QPoint at = topViewportOf(corner).toPoint();
        support::moveMouse(top, at);
        support::click(top, at);
        clicked.push_back(topWorld(area(kTop).viewportTransform().inverted().map(QPointF(at))));
    }
    // A click close to the first vertex closes the polygon. It must add no vertex, which is why
    // three are expected after four clicks.
    const QPoint first = (topViewportOf(corners[0]) + QPointF(2, 1)).toPoint();
    support::moveMouse(top, first);
    support::click(top, first);
    ASSERT_TRUE(support::waitUntil([&] { return cad().lines().size() == 1; }));
    // Reads the CAD data afresh at each call, so that it also sees the vertices as later edits
    // leave them.
    const auto vertex = [&](int i) {
        return Eigen::Vector3d(cad().lines()[0].vertices[i].position.cast<double>() + cad().origin());
    };
    ASSERT_EQ(cad().lines()[0].vertices.size(), 3);
    EXPECT_TRUE(cad().lines()[0].closed);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT((vertex(i) - clicked[i]).norm(), 1e-3) << "vertex " << i;

    // Vertex 1 onto the point, which it snaps to.
    support::drag(top, topViewportOf(clicked[1]), topViewportOf(target) + QPointF(3, 3));
    // Compares x and y alone, since the dragged vertex takes those from the point but keeps the
    // height of the view's plane.
    ASSERT_TRUE(support::waitUntil([&] { return (vertex(1).head<2>() - target.head<2>()).norm() < 1e-3; }));
    EXPECT_NEAR(vertex(1).z(), kTopPlaneZ, 1e-3) << "on the view's snapping plane";

    // A plain click selects the vertex; Delete removes it and leaves an open line of two.
    support::click(top, topViewportOf(vertex(2)));
    // The key acts on the selection, so the click before it is needed. Taking one vertex from a
    // triangle leaves two, which cannot enclose an area.
    support::hitKey(area(kTop), Qt::Key_Delete);
    ASSERT_TRUE(support::waitUntil([&] { return cad().lines()[0].vertices.size() == 2; }));
    EXPECT_FALSE(cad().lines()[0].closed);
    support::screenshot(*m_aggregator, "xray_polygon_edited");
}

TEST_F(XrayEditingTest, LeavesElementsOfLockedLayersAlone) {
    MorvaneGeometryData::Layer locked;
    locked.setName("locked");
    locked.visible = true;
    locked.locked = true;
    // The key that addLayer returns ties the point to the locked layer; without it the point would
    // not be under the lock.
    const int key = cad().addLayer(locked);
    MorvaneGeometryData::Point point = cad().createPoint();
    point.layerId = key;
    const Eigen::Vector3d at = kBoxCorner + Eigen::Vector3d(5, 3, 2);
    cad().addPoint(point, at);
    QWidget& top = topViewport();
    // Tries a drag, a selecting click and Delete in turn, each of which changes elements on
    // unlocked layers.
    support::drag(top, topViewportOf(at), topViewportOf(at) + QPointF(60, 40));
    support::click(top, topViewportOf(at));
    support::hitKey(area(kTop), Qt::Key_Delete);
    // Nothing is expected to happen, so there is no condition to wait for. Pending events are
    // handled first, so that a late change would still be noticed.
    support::processEvents();
    ASSERT_EQ(cad().points().size(), 1);
    EXPECT_LT((cad().points()[0].location.cast<double>() + cad().origin() - at).norm(), 1e-3);
    EXPECT_FALSE(m_aggregator->model().isPointSelected(cad().points()[0].uid));
}

TEST_F(XrayViewTest, TenViewsFollowOneEditAndGoWithTheXray) {
    EditableAxisUnalignedBox section;
    section.setValue(EditableAxisUnalignedBox::ZMax, kBoxCorner.z() + kBoxSize.z());
    section.setValue(EditableAxisUnalignedBox::ZMin, kBoxCorner.z());
    section.setValue(EditableAxisUnalignedBox::RightOffset, 0.5);
    section.setValue(EditableAxisUnalignedBox::LeftOffset, 0.5);
    for (int i = 0; i < 7; ++i) {
        // The sections lie 0.5 to 4.7 m behind the corner (0.5 + 0.7 * 6), all parallel to the x
        // axis.
        const double y = kBoxCorner.y() + 0.5 + 0.7 * i;
        section.setLine({kBoxCorner.x() - 1, y, kBoxCorner.x() + 11, y});
        addCustomView(*m_xray, section.sectionBox(), 0.5, QStringLiteral("Section %1").arg(i + 1));
    }
    // One notification after all seven additions brings the docks up to date: three standard views
    // and seven sections make ten.
    m_xray->notifyModelChanged();
    ASSERT_EQ(m_aggregator->renderAreas().size(), 10u);
    ASSERT_TRUE(support::waitUntil([&] {
        const auto areas = m_aggregator->renderAreas();
        return std::ranges::all_of(areas, [](QvXrayRenderArea* shown) { return shown->isVisible(); });
    }));

    // A line through the box reaches every section: each view shows it once the commit has reset the model.
    MorvaneGeometryData::Line line = cad().createLine();
    // Relative to the box's corner the line runs from y = -1 to y = 7, so it passes through the
    // sections between 0.5 and 4.7.
    line.appendVertex(Eigen::Vector3f(5, -1, 2));
    line.appendVertex(Eigen::Vector3f(5, 7, 2));
    cad().addLine(line, kBoxCorner);
    // The uid is read from the stored line, the one the views build their items from.
    const Uid uid = cad().lines()[0].uid;
    for (QvXrayRenderArea* shown : m_aggregator->renderAreas())
        EXPECT_NE(shown->elementItem(ElementKind::Line, uid), nullptr);
    support::screenshot(*m_aggregator, "xray_ten_views");

    m_project->removeXray(m_xray);
    // Checked without waiting: the views must be gone by the time removeXray returns.
    EXPECT_TRUE(m_aggregator->renderAreas().empty());
    EXPECT_EQ(m_aggregator->xray(), nullptr);
}

TEST_F(XrayEditingTest, WithTheUcsOnTheActiveViewAcquiresEndsNearTheMouseAndDropsThemElsewhere) {
    const Eigen::Vector3d a = kBoxCorner + Eigen::Vector3d(2, 1.5, 2);
    const Eigen::Vector3d b = kBoxCorner + Eigen::Vector3d(8, 4.5, 2);
    addCadLine(a, b);
    useSnapModes({0});
    QvXrayRenderArea& top = area(kTop);
    // Entering the view makes it the active one, and F8 then switches the UCS on. Without that, no
    // ends would be acquired below.
    support::enter(top);
    support::hitKey(top, Qt::Key_F8);
    ASSERT_TRUE(m_aggregator->isUCS());
    m_aggregator->setDrawLines(true);
    EXPECT_TRUE(top.cachedPositionItems().empty());
    // Moving within about 6.4 pixels of the end is enough to acquire it; no click is needed.
    support::moveMouse(topViewport(), (topViewportOf(a) + QPointF(5, 4)).toPoint());
    ASSERT_EQ(top.cachedPositionItems().size(), 1u);
    EXPECT_LT(QLineF(viewportPosition(top, top.cachedPositionItems()[0]->pos()), topViewportOf(a)).length(), 0.5);
    // A second move close to the same end must not acquire it again, either as an item in the view
    // or as a position in the snapper's options.
    support::moveMouse(topViewport(), (topViewportOf(a) + QPointF(4, 3)).toPoint());
    EXPECT_EQ(top.cachedPositionItems().size(), 1u) << "the same end once";
    EXPECT_EQ(m_aggregator->snapperOptions().cachedPositions.size(), 1u);

    // Entering another view has to clear both the shared positions and the markers that the top
    // view drew for them.
    support::enter(area(MorvaneXrayView::Front));
    EXPECT_TRUE(m_aggregator->snapperOptions().cachedPositions.empty());
    EXPECT_TRUE(top.cachedPositionItems().empty());
    support::hitKey(top, Qt::Key_F8);
    EXPECT_FALSE(m_aggregator->isUCS());
}
