/// The CAD tools as a user meets them in a 3D view: the pointer that each shows, and what it snaps to when the pointer
/// comes to rest on a cloud point, on a line or on a drawn point. The volume tool picks volumes only, and the extend
/// tool needs something to extend a line to, which this drawing lacks.
#include "project/project.h"
#include "support/view/view_fixture.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/widgets/look/cursors.h"

#include <QPixmap>

#include <typeinfo>

namespace {

using cad::Controller;
using Hovered = cad::HoveredItems;

/// Where the pointer rests: on a point of the cloud, which covers -3 to 3 in x and y; on the line along y = -8 from
/// x = -8 to 8, away from its ends and its middle; on the drawn point.
const Eigen::Vector3d kOnTheCloud(1, 2, 0);
const Eigen::Vector3d kOnTheLine(-4.6, -8, 0);
const Eigen::Vector3d kOnThePoint(7, 7, 0);
const Eigen::Vector3d kLineStart(-8, -8, 0), kLineEnd(8, -8, 0);

enum class Snap { Nothing, CloudPoint, Line, LineEnd, DrawnPoint, Other };

std::ostream& operator<<(std::ostream& out, Snap snap) {
    const char* const names[] = {"nothing",         "a cloud point", "the line", "an end of the line",
                                 "the drawn point", "something else"};
    return out << names[int(snap)];
}

template <class Params, class Element>
bool is(const Hovered::Base& item) {
    return dynamic_cast<const Hovered::Item<Element, Params>*>(&item) != nullptr;
}

Snap snapOf(const std::shared_ptr<Hovered::Base>& item) {
    using drawing::Line, drawing::Point;
    if (!item)
        return Snap::Nothing;
    if (is<Hovered::PointcloudPointParams, unsigned long long>(*item))
        return Snap::CloudPoint;
    if (is<Hovered::PointParams, Point>(*item))
        return Snap::DrawnPoint;
    if (is<Hovered::LineVertexParams, Line>(*item))
        return Snap::LineEnd;
    if (is<Hovered::LineParams, Line>(*item) || is<Hovered::LineMidpointParams, Line>(*item) ||
        is<Hovered::TrimParams, Line>(*item) || is<Hovered::ExtendParams, Line>(*item) ||
        is<Hovered::IntersectParams, RenderUtility::PolylineSegment>(*item) ||
        is<Hovered::PerpendicularParams, Line>(*item))
        return Snap::Line;
    std::cout << "hovered: " << typeid(*item).name() << std::endl;
    return Snap::Other;
}

bool sameCursor(const QCursor& a, const QCursor& b) {
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
}

/// A cloud, a line and a drawn point in the CAD tab of a view that looks down on them from 40 m.
class ToolsInAView : public support::ViewFixture {
protected:
    void SetUp() override {
        project->addPointCloud(support::gridCloud(3));
        MorvaneGeometryData& data = *project->geometryData();
        drawing::Line line = data.createLine();
        line.appendVertex(kLineStart.cast<float>());
        line.appendVertex(kLineEnd.cast<float>());
        data.addLine(line, support::kSite);
        drawing::Point point = data.createPoint();
        point.location = kOnThePoint.cast<float>();
        data.addPoint(point, support::kSite);
        layer = std::make_unique<QvCadLayer>(view.get(), controller);
        view->setTab(TabMode::Cad);
        lookFrom(40);
        ASSERT_TRUE(support::waitUntil([&] { return controller->isRunning(); }));
    }

    /// Switches as the CAD tab's buttons do, and waits for the tool's pointer.
    bool switchTo(int tool, const QCursor& cursor) {
        controller->postToolSwitch(tool);
        return support::waitUntil(
            [&] { return controller->currentTool() == tool && sameCursor(view->cursor(), cursor); });
    }

    /// Builds the cloud snapper's search trees, which it keeps while it is switched off.
    bool cloudSnapperReady() {
        return support::waitUntil([&] {
            view->requestFrame();
            return layer->cloudAggregator().point.isReady();
        });
    }

    /// Brings the pointer to rest on `offset` from an empty corner of the view, and says what it snapped to. The
    /// snappers answer the move at once, and the controller once its events have been handled.
    Snap restOn(const Eigen::Vector3d& offset) {
        for (const Eigen::Vector3d& place : {Eigen::Vector3d(-15, 12, 0), offset}) {
            support::moveMouse(*view, placeOf(place));
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents();
        }
        return snapOf(controller->hoveredItem());
    }

    std::shared_ptr<Controller> controller = std::make_shared<Controller>(project);
    std::unique_ptr<QvCadLayer> layer;
};

using ToolsInADrawnView = support::WithOpenGl<ToolsInAView>;

/// A drawing tool first snaps as the first snap modes say: to drawn points, to the ends of lines and to the nearest
/// point along them but not to their middles, and to the points of a cloud themselves, not between them.
TEST_F(ToolsInADrawnView, ADrawingToolFirstSnapsToPointsToEndsAndAlongLinesAndToTheCloudsOwnPoints) {
    ASSERT_TRUE(switchTo(Controller::DrawLine, crossHugeCursor()));
    ASSERT_TRUE(cloudSnapperReady());
    EXPECT_EQ(restOn(kOnThePoint + Eigen::Vector3d(0.2, -0.15, 0)), Snap::DrawnPoint);
    EXPECT_EQ(restOn(kLineEnd + Eigen::Vector3d(-0.25, 0.2, 0)), Snap::LineEnd);
    EXPECT_LT((layer->hoveredPosition().value() - (support::kSite + kLineEnd)).norm(), 1e-3);
    EXPECT_EQ(restOn({0.4, -7.8, 0}), Snap::Line);
    const Eigen::Vector3d along = layer->hoveredPosition().value() - support::kSite;
    EXPECT_NEAR(along.y(), -8, 1e-3);
    EXPECT_GT(along.x(), 0.2) << "snapped to the middle";
    EXPECT_EQ(restOn(kOnTheCloud + Eigen::Vector3d(0.2, 0.15, 0)), Snap::CloudPoint);
    EXPECT_LT((layer->hoveredPosition().value() - (support::kSite + kOnTheCloud)).norm(), 1e-3)
        << "a point between the cloud's points";
}

/// What a user sees of one tool.
struct ToolCase {
    int tool;
    enum Pointer { Arrow, Cross, Selection, ColorPicker } pointer;
    Snap onTheCloud, onTheLine, onThePoint;
};

const QCursor& pointerOf(ToolCase::Pointer pointer) {
    static const QCursor arrow(Qt::ArrowCursor);
    const QCursor* const pointers[] = {&arrow, &crossHugeCursor(), &selectionCursor(), &colorPickerCursor()};
    return *pointers[pointer];
}

TEST_F(ToolsInADrawnView, EachToolShowsItsPointerAndSnapsToWhatItWorksOn) {
    using T = ToolCase;
    constexpr Snap no = Snap::Nothing, cloud = Snap::CloudPoint, line = Snap::Line, point = Snap::DrawnPoint;
    // The tools of the CAD tab's buttons, each after the one before it.
    const ToolCase cases[] = {
        {Controller::Edit, T::Cross, no, line, point},
        {Controller::Selection, T::Selection, no, line, point},
        {Controller::DrawLine, T::Cross, cloud, line, point},
        {Controller::DrawCircle, T::Cross, cloud, line, point},
        {Controller::DrawPoint, T::Cross, cloud, line, point},
        {Controller::Measure, T::Cross, cloud, line, point},
        {Controller::MeasureArea, T::Cross, cloud, line, point},
        {Controller::PointSnapping, T::Cross, cloud, no, no},
        {Controller::ColorPick, T::ColorPicker, cloud, no, point},
        {Controller::VolumeSurface, T::Cross, no, no, no},
        {Controller::OrthoplaneLine, T::Cross, cloud, no, no},
        {Controller::Trim, T::Cross, no, line, no},
        {Controller::Extend, T::Cross, no, no, no},
        {Controller::Intersect, T::Cross, no, line, no},
        {Controller::NoTool, T::Arrow, no, no, no},
    };
    ASSERT_TRUE(switchTo(Controller::DrawLine, crossHugeCursor()));
    ASSERT_TRUE(cloudSnapperReady());
    for (const ToolCase& test : cases) {
        ASSERT_TRUE(switchTo(test.tool, pointerOf(test.pointer)));
        EXPECT_EQ(restOn(kOnTheCloud), test.onTheCloud);
        EXPECT_EQ(restOn(kOnTheLine), test.onTheLine);
        EXPECT_EQ(restOn(kOnThePoint), test.onThePoint);
    }
}

/// The selection tool highlights the element under the pointer for as long as the pointer stays over it: moving
/// along the line past its middle, whose own snapper comes and goes, neither drops nor changes the highlight.
TEST_F(ToolsInAView, TheSelectionToolKeepsTheHighlightWhileThePointerMovesAlongALine) {
    ASSERT_TRUE(switchTo(Controller::Selection, selectionCursor()));
    ASSERT_EQ(restOn(kOnTheLine), Snap::Line);
    const std::shared_ptr<Hovered::Base> first = controller->hoveredItem();
    int dropped = 0;
    QObject::connect(controller.get(), &Controller::hoveredItemChanged, [&] {
        if (!controller->hoveredItem())
            ++dropped;
    });
    for (double x = kOnTheLine.x(); x < 5; x += 0.5) {
        support::moveMouse(*view, placeOf({x, kOnTheLine.y() + 0.1, 0}));
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        SCOPED_TRACE(x);
        EXPECT_EQ(controller->hoveredItem(), first);
    }
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(restOn(kOnTheCloud), Snap::Nothing) << "the highlight goes over empty ground";
}

} // namespace

/// A cloud of half a million points, a metre apart, just shown in the CAD tab, where no tool has been used yet.
class ACloudJustShown : public support::ViewFixture {
protected:
    // Its test aims at what the view draws.
    void SetUp() override {
        SKIP_WITHOUT_OPEN_GL();
        project->addPointCloud(support::gridCloud(350));
        layer = std::make_unique<QvCadLayer>(view.get(), controller);
        view->setTab(TabMode::Cad);
        lookFrom(40);
        ASSERT_TRUE(support::waitUntil([&] { return controller->isRunning(); }));
    }

    std::shared_ptr<Controller> controller = std::make_shared<Controller>(project);
    std::unique_ptr<QvCadLayer> layer;
};

/// The cloud's search trees are built once it is shown, not when a tool first needs them: the first click of the
/// line tool lands on the cloud point under the pointer.
TEST_F(ACloudJustShown, IsSearchableBeforeAnyToolAndTheFirstClickLandsOnItsPoint) {
    ASSERT_TRUE(support::waitUntil([&] {
        view->requestFrame();
        return layer->cloudAggregator().point.isReady();
    })) << "no trees without a tool";
    controller->postToolSwitch(Controller::DrawLine);
    ASSERT_TRUE(support::waitUntil([&] { return layer->cloudAggregator().point.isEnabled(); }));
    const QPointF pointer = placeOf(kOnTheCloud + Eigen::Vector3d(0.2, 0.15, 0));
    support::moveMouse(*view, pointer);
    support::click(*view, pointer);
    using Item = RenderUtility::GeometryDataCurrentItem;
    const auto firstVertex = [&]() -> std::optional<Eigen::Vector3d> {
        const auto* line = controller->currentItem().itemAs<Item::LineVertexItem>();
        if (!line || line->element.vertices.isEmpty())
            return std::nullopt;
        return line->element.vertices[0].position.cast<double>() + line->origin - support::kSite;
    };
    ASSERT_TRUE(support::waitUntil([&] { return firstVertex().has_value(); }));
    EXPECT_LT((*firstVertex() - kOnTheCloud).norm(), 1e-3) << firstVertex()->transpose();
}
