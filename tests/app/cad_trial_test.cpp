/// A surveyor's trial of the CAD tab's tools on a processed survey, with the mouse and the keys only.
#include "cad_hands.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/panel/properties/property_value_delegate.h"
#include "view/cad/tools/session.h"

#include <QDoubleSpinBox>
#include <QTabWidget>

#include <Eigen/Geometry>

using namespace support;

namespace {

using Hovered = cad::Controller::HoveredItem;

/// The trial draws at places about the centre of the whole view.
class CadTrial : public CadOnTheBeach {
protected:
    // Set in the constructor because the base class's SetUp, which runs later, may already depend
    // on it.
    CadTrial() { closesTriangulationPanel = true; }

    void SetUp() override {
        CadOnTheBeach::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before the view is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        showCloudsAlone();
        takeUp(*window);
        centre = QPointF(view->width() / 2.0, view->height() / 2.0);
    }

    /// Draws a line through cloud points near the given offsets from the view's centre, and returns its index.
    int drawLine(std::initializer_list<QPointF> offsets) {
        chooseTool("Draw lines tool");
        EXPECT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawLine; }));
        // A new line goes to the end of the list, so the old count is its index: with two lines
        // stored, the third gets index 2. The checks here are EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        const auto before = data().lines().size();
        for (const QPointF offset : offsets)
            pickNear(centre + offset);
        hitKey(*view, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return data().lines().size() == before + 1; }));
        return before;
    }

    /// Hovers and clicks a cloud point near `at`, searching a wider square than `pick` where the cloud has holes.
    Eigen::Vector3d pickNear(QPointF at) {
        using CloudHover = Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>;
        // Ring 0 is the place itself. Rings 1 to 5 try eight directions at 6 to 30 pixels, so up
        // to 41 places are tried, and a complete miss takes about 16 seconds at 400 ms each.
        for (int ring = 0; ring < 6; ++ring)
            for (int step = 0; step < 8; ++step) {
                const double angle = step * M_PI / 4;
                const QPointF place = at + 6.0 * ring * QPointF(std::cos(angle), std::sin(angle));
                // Kept only as an address to compare with. It tells an item hovered after this
                // move from the one left by the previous place.
                const Hovered::Base* before = controller->hoveredItem().get();
                moveMouse(*view, place);
                if (waitUntil(
                        [&] {
                            // All three must hold: the view has handled this very move, the
                            // hovered item has been replaced, and it is a cloud point rather than
                            // a part of the drawing.
                            const Hovered::Base* now = controller->hoveredItem().get();
                            return view->lastMousePos() == place.toPoint() && now != before &&
                                   dynamic_cast<const CloudHover*>(now);
                        },
                        std::chrono::milliseconds(400))) {
                    lastPlace = place;
                    // Read before the click, since the click may replace the hovered item. This
                    // snapped point, not the pointer's place, is what the tests compare the stored
                    // vertices with.
                    const Eigen::Vector3d point =
                        dynamic_cast<const CloudHover&>(*controller->hoveredItem()).snappedPoint.absolute();
                    click(*view, place);
                    return point;
                }
                // With a radius of 0 all eight directions fall on the same place, so one try is
                // enough.
                if (ring == 0)
                    break;
            }
        // The failure is recorded but does not stop the test, so callers go on with a zero point
        // and later checks may fail as a consequence.
        ADD_FAILURE() << "no cloud point near " << at.x() << ", " << at.y() << ": " << hovered();
        windowShot("trial_no_cloud");
        return Eigen::Vector3d::Zero();
    }

    /// Where the view shows a world point now.
    QPointF onScreen(const Eigen::Vector3d& absolute) const {
        // A point that cannot be projected fails the check and gives (0, 0), so that the caller
        // still has a place to use.
        const auto placed = view->camera().project(absolute);
        EXPECT_TRUE(placed);
        return placed ? *placed : QPointF();
    }

    /// Moves the pointer around `at` until the tool hovers an item of this kind there.
    template <class Params, class Element = drawing::Line>
    bool hoverNear(QPointF at) {
        int wiggle = 0;
        return waitUntil([&] {
            // The offset runs through -1, 0 and 1 pixel, so that each poll moves the pointer and
            // the view has a reason to look again. The place is kept in lastPlace, where the tests
            // then click.
            lastPlace = at + QPointF(wiggle++ % 3 - 1, 0);
            moveMouse(*view, lastPlace);
            processEvents();
            return view->lastMousePos() == lastPlace.toPoint() &&
                   dynamic_cast<const Hovered::Item<Element, Params>*>(controller->hoveredItem().get()) != nullptr;
        });
    }

    // Like hoverNear, but finds the kind by a piece of the item's type name, so the caller need
    // not spell out the item's template arguments.
    bool hoverNamed(const char* kind, QPointF at) {
        int wiggle = 0;
        return waitUntil([&] {
            lastPlace = at + QPointF(wiggle++ % 3 - 1, 0);
            moveMouse(*view, lastPlace);
            processEvents();
            return view->lastMousePos() == lastPlace.toPoint() && hovered().find(kind) != std::string::npos;
        });
    }

    // The text of typeid is up to the compiler but holds the type's identifiers, which is enough
    // for hoverNamed and for failure messages.
    std::string hovered() const {
        return controller->hoveredItem() ? typeid(*controller->hoveredItem()).name() : "none";
    }

    std::string describeLines() const {
        std::ostringstream text;
        for (const drawing::Line& line : data().lines()) {
            text << "[";
            for (const drawing::Vertex& vertex : line.vertices)
                text << " (" << vertex.position.x() << ", " << vertex.position.y() << ", " << vertex.position.z()
                     << ")";
            text << " ] ";
        }
        return text.str();
    }

    // A negative k counts from the end: with three vertices, -1 gives index 2. Stored positions
    // are offsets, so they go through absolute() before they are compared with picked points.
    Eigen::Vector3d vertex(int line, int k) const {
        const drawing::Line& stored = data().lines()[std::size_t(line)];
        return absolute(stored.vertices[k < 0 ? stored.vertices.size() + k : k].position);
    }

    /// Where the pointer shows the stored line `line`, `along` of the way from its first vertex to its last.
    QPointF alongLine(int line, double along) const {
        // The share is taken in world space and projected afterwards, so 0.8 means 80 % of the
        // real length even in perspective. The place lies on the drawn line only if that line is
        // straight.
        return onScreen(vertex(line, 0) + along * (vertex(line, -1) - vertex(line, 0)));
    }

    /// Chooses a tool and waits until the view's machine has entered it: what the previous tool hovered is gone.
    void switchTo(const QString& text, cad::Controller::Tool tool) {
        chooseTool(text);
        // A failure here returns from this function only; the test that called it carries on.
        ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == tool; }));
        processEvents();
    }

    // In pixels of the view, with y pointing down. The tests give their places as offsets from it.
    QPointF centre;
};

/// Where the lines through a0, a1 and b0, b1 cross, seen from above.
Eigen::Vector2d crossingInPlan(const Eigen::Vector3d& a0, const Eigen::Vector3d& a1, const Eigen::Vector3d& b0,
                               const Eigen::Vector3d& b1) {
    using Line2 = Eigen::Hyperplane<double, 2>;
    // These are infinite lines, not segments, so the result also serves where one line has yet to
    // be extended to the other. The two must not be parallel.
    return Line2::Through(a0.head<2>(), a1.head<2>()).intersection(Line2::Through(b0.head<2>(), b1.head<2>()));
}

constexpr double kInPlan = 1e-3; // metres; the vertices are floats of offsets of tens of metres

TEST_F(CadTrial, TrimsExtendsAndIntersectsDrawnLines) {
    // The first two lines cross at the centre. The third runs from x = 250 to x = 100 at y = -100,
    // so its last vertex stops 100 pixels short of the line down and is the end to extend.
    const int across = drawLine({QPointF(-300, 0), QPointF(300, 0)});
    const int down = drawLine({QPointF(0, -200), QPointF(0, 200)});
    const int towards = drawLine({QPointF(250, -100), QPointF(100, -100)});
    ASSERT_EQ(data().lines().size(), 3u) << describeLines();
    // Copied before any tool is used, because the expected crossings come from the lines as drawn
    // and the tools change the stored ones.
    const Eigen::Vector3d across0 = vertex(across, 0), across1 = vertex(across, 1);
    const Eigen::Vector3d down0 = vertex(down, 0), down1 = vertex(down, 1);
    const Eigen::Vector3d towards0 = vertex(towards, 0), towards1 = vertex(towards, 1);

    // Trim the right part of the line across: it then ends where it crossed the line down.
    switchTo("Trim tool", cad::Controller::Trim);
    // 0.8 of the way from x = -300 to x = 300 is x = 180, to the right of the crossing at 0, so
    // the right part is the one cut off.
    ASSERT_TRUE(hoverNear<Hovered::TrimParams>(alongLine(across, 0.8))) << hovered();
    windowShot("cad_trial_trim");
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return (vertex(across, -1) - across1).norm() > 1; })) << describeLines();
    EXPECT_EQ(data().lines().size(), 3u);
    EXPECT_EQ(data().lines()[std::size_t(across)].vertices.size(), 2);
    EXPECT_LT((vertex(across, 0) - across0).norm(), 1e-4);
    // Only the plan position is compared, since two lines through cloud points need not have the
    // same height where they cross.
    EXPECT_LT((vertex(across, -1).head<2>() - crossingInPlan(across0, across1, down0, down1)).norm(), kInPlan);

    // Extend the short line until it meets the line down.
    switchTo("Extend tool", cad::Controller::Extend);
    // 0.9 of the way is x = 115, close to the last vertex at 100. That is the end which has to
    // move, while the first vertex stays.
    ASSERT_TRUE(hoverNear<Hovered::ExtendParams>(alongLine(towards, 0.9))) << hovered();
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return (vertex(towards, -1) - towards1).norm() > 1; })) << describeLines();
    EXPECT_LT((vertex(towards, 0) - towards0).norm(), 1e-4);
    EXPECT_LT((vertex(towards, -1).head<2>() - crossingInPlan(towards0, towards1, down0, down1)).norm(), kInPlan);

    // Two lines that do not meet are made to meet where their end segments cross.
    const int left = drawLine({QPointF(-300, 150), QPointF(-150, 150)});
    // The first line ends at x = -150 and the upright one stands at x = -100, so they would meet
    // at (-100, 150): 50 pixels beyond the end of the first, but within the second, which runs
    // from y = 250 to y = 100.
    const int upright = drawLine({QPointF(-100, 250), QPointF(-100, 100)});
    const Eigen::Vector3d left0 = vertex(left, 0), left1 = vertex(left, 1);
    const Eigen::Vector3d upright0 = vertex(upright, 0), upright1 = vertex(upright, 1);
    switchTo("Intersect tool", cad::Controller::Intersect);
    ASSERT_TRUE(hoverNamed("IntersectParams", alongLine(left, 0.8))) << hovered();
    click(*view, lastPlace);
    // The first click makes one line the current item and the second finishes the operation and
    // empties it. Waiting for each state keeps the second click from coming too early.
    ASSERT_TRUE(waitUntil([&] { return !controller->isCurrentItemEmpty(); }));
    // 0.8 of the way is y = 130, between the meeting point at 150 and the last vertex at 100. The
    // hovered side is kept, so vertex 0 is the one that moves to the meeting point.
    ASSERT_TRUE(hoverNamed("IntersectParams", alongLine(upright, 0.8))) << hovered();
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return controller->isCurrentItemEmpty(); })) << describeLines();
    const Eigen::Vector2d meeting = crossingInPlan(left0, left1, upright0, upright1);
    EXPECT_LT((vertex(left, 0) - left0).norm(), 1e-4);
    EXPECT_LT((vertex(left, 1).head<2>() - meeting).norm(), kInPlan) << describeLines();
    EXPECT_LT((vertex(upright, 0).head<2>() - meeting).norm(), kInPlan) << describeLines();
    EXPECT_LT((vertex(upright, 1) - upright1).norm(), 1e-4);
    windowShot("cad_trial_functions");
}

TEST_F(CadTrial, SelectsSimilarLinesThenMovesCopiesAndDeletesThem) {
    const int first = drawLine({QPointF(-300, 0), QPointF(-200, 50), QPointF(-100, 0)});
    const int second = drawLine({QPointF(100, 0), QPointF(200, 50)});
    switchTo("Draw points tool", cad::Controller::DrawPoint);
    pickNear(centre + QPointF(0, 150));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    switchTo("Measure tool", cad::Controller::Measure);
    pickNear(centre + QPointF(-300, 200));
    pickNear(centre + QPointF(-200, 250));
    hitKey(*view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().measurements().size() == 1; }));
    // Copies, to show at the end that moving, copying and deleting lines left the point and the
    // measurement alone.
    const drawing::Point point = data().points()[0];
    const drawing::Measurement measurement = data().measurements()[0];

    // A click on a line in the edit tool, then "Select similar": both lines, and nothing else, are selected.
    switchTo("Edit tool", cad::Controller::Edit);
    // The middle of a segment is far from its vertices, so the line is hovered there and not one
    // of its vertices.
    ASSERT_TRUE(hoverNear<Hovered::LineParams>(onScreen((vertex(first, 0) + vertex(first, 1)) / 2))) << hovered();
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return !controller->isCurrentItemEmpty(); }));
    triggerAction(*tab, "Select similar");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::Selection; }));
    const cad::Session& session = controller->session();
    ASSERT_TRUE(waitUntil([&] { return session.selectedIndices(cad::LineElement).size() == 2; }));
    EXPECT_TRUE(session.selectedIndices(cad::PointElement).empty());
    EXPECT_TRUE(session.selectedIndices(cad::MeasurementElement).empty());

    // "Move", then an origin and a target: the lines move by the picked offset.
    const auto drawn = data().lines();
    const auto shifted = [&](int line, int k, const Eigen::Vector3d& by) -> Eigen::Vector3d {
        return absolute(drawn[std::size_t(line)].vertices[k].position) + by;
    };
    chooseTool("Move");
    const Eigen::Vector3d from = pickNear(centre + QPointF(0, -200));
    const Eigen::Vector3d to = pickNear(centre + QPointF(50, -250));
    const Eigen::Vector3d moved = to - from;
    // With an offset near zero the next wait would succeed before anything had moved.
    ASSERT_GT(moved.norm(), 1);
    ASSERT_TRUE(waitUntil([&] { return (vertex(second, 0) - shifted(second, 0, moved)).norm() < 1e-3; }))
        << describeLines() << " moved " << moved.transpose() << " from " << from.transpose() << " to " << to.transpose()
        << " now " << vertex(second, 0).transpose() << " expected " << shifted(second, 0, moved).transpose();
    for (const int line : {first, second})
        for (int k = 0; k < drawn[std::size_t(line)].vertices.size(); ++k)
            EXPECT_LT((vertex(line, k) - shifted(line, k, moved)).norm(), 1e-3) << line << " " << k;

    // "Copy" leaves the moved lines and adds copies at the second offset; they are the selection then.
    chooseTool("Copy");
    const Eigen::Vector3d from2 = pickNear(centre + QPointF(0, -200));
    const Eigen::Vector3d to2 = pickNear(centre + QPointF(-50, 250));
    // The copies start from the lines already moved, so they lie at moved + copied from where the
    // lines were first drawn.
    const Eigen::Vector3d copied = to2 - from2;
    ASSERT_TRUE(waitUntil([&] {
        return data().lines().size() == 4 && (vertex(3, 0) - shifted(second, 0, moved + copied)).norm() < 1e-3;
    })) << describeLines();
    for (const int line : {first, second})
        for (int k = 0; k < drawn[std::size_t(line)].vertices.size(); ++k) {
            EXPECT_LT((vertex(line, k) - shifted(line, k, moved)).norm(), 1e-3) << line << " " << k;
            EXPECT_LT((vertex(line + 2, k) - shifted(line, k, moved + copied)).norm(), 1e-3) << line << " " << k;
        }
    EXPECT_EQ(session.selectedIndices(cad::LineElement), (std::set<int>{2, 3}));

    // Delete, away from the lines: the copies go; the moved lines, the point and the measurement stay.
    moveMouse(*view, centre + QPointF(400, -380));
    hitKey(*view, Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return data().lines().size() == 2; })) << describeLines();
    // The copies were last in the list, so the originals keep their indices 0 and 1 after the
    // deletion.
    EXPECT_LT((vertex(second, 1) - shifted(second, 1, moved)).norm(), 1e-3);
    ASSERT_EQ(data().points().size(), 1u);
    // Compared exactly, without a tolerance, because nothing should have written to this point.
    EXPECT_EQ(data().points()[0].location, point.location);
    ASSERT_EQ(data().measurements().size(), 1u);
    EXPECT_EQ(data().measurements()[0].vertices.size(), measurement.vertices.size());
    windowShot("cad_trial_selection");
}

TEST_F(CadTrial, MovesDeletesAndInsertsVerticesOfALineInTheEditTool) {
    const int line = drawLine({QPointF(-300, 0), QPointF(-200, 50), QPointF(-100, 0)});
    const Eigen::Vector3d first = vertex(line, 0), last = vertex(line, 2);
    using VertexHover = Hovered::LineVertexParams;
    switchTo("Edit tool", cad::Controller::Edit);
    ASSERT_TRUE(hoverNear<Hovered::LineParams>(onScreen((vertex(line, 0) + vertex(line, 1)) / 2))) << hovered();
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return !controller->isCurrentItemEmpty(); }));

    // The middle vertex is picked up with two clicks and dropped on a point of the cloud.
    ASSERT_TRUE(hoverNear<VertexHover>(onScreen(vertex(line, 1)))) << hovered();
    click(*view, lastPlace);
    processEvents();
    // Hovered again because the first click may have replaced the hovered item. The place is
    // projected afresh from the stored vertex.
    ASSERT_TRUE(hoverNear<VertexHover>(onScreen(vertex(line, 1)))) << hovered();
    click(*view, lastPlace);
    processEvents();
    const Eigen::Vector3d dropped = pickNear(centre + QPointF(-200, 150));
    ASSERT_TRUE(waitUntil([&] { return (vertex(line, 1) - dropped).norm() < 1e-3; })) << describeLines();
    EXPECT_LT((vertex(line, 0) - first).norm(), 1e-4);
    EXPECT_LT((vertex(line, 2) - last).norm(), 1e-4);
    windowShot("cad_trial_vertex_moved");

    // Delete removes a selected vertex, and a double click on a segment inserts one where it was clicked.
    ASSERT_TRUE(hoverNear<VertexHover>(onScreen(vertex(line, 1)))) << hovered();
    click(*view, lastPlace);
    processEvents();
    hitKey(*view, Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return data().lines()[std::size_t(line)].vertices.size() == 2; })) << describeLines();
    EXPECT_LT((vertex(line, 0) - first).norm(), 1e-4);
    // With the middle vertex gone, the former vertex 2 has index 1.
    EXPECT_LT((vertex(line, 1) - last).norm(), 1e-4);
    // At 0.3 of the way the pointer is well clear of both ends, so the segment is hovered and not
    // a vertex.
    ASSERT_TRUE(hoverNear<Hovered::LineParams>(onScreen(first + 0.3 * (last - first)))) << hovered();
    // The snapped point is read before the double click changes the line and the hovered item. It
    // lies on the line, which the pointer's own place need not do.
    const Eigen::Vector3d onLine =
        dynamic_cast<const Hovered::Item<drawing::Line, Hovered::LineParams>&>(*controller->hoveredItem())
            .snappedPoint.absolute();
    doubleClick(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return data().lines()[std::size_t(line)].vertices.size() == 3; })) << describeLines();
    EXPECT_LT((vertex(line, 1) - onLine).norm(), 1e-3) << describeLines();
    EXPECT_EQ(data().lines().size(), 1u);
}

TEST_F(CadTrial, MeasuresAnAreaAndTakesATypedCoordinateOfItsVertex) {
    chooseTool("Measure tool");
    triggerAction(*tab, "Measure area tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::MeasureArea; }));
    std::vector<Eigen::Vector3d> corners;
    for (const QPointF offset : {QPointF(-300, 0), QPointF(-100, 0), QPointF(-200, 150)})
        corners.push_back(pickNear(centre + offset));
    hitKey(*view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().measurements().size() == 1; }));
    const drawing::Measurement area = data().measurements()[0];
    EXPECT_TRUE(area.closed);
    // The area is closed by its flag, not by repeating the first corner, so three picks give three
    // vertices.
    ASSERT_EQ(area.vertices.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_LT((absolute(area.vertices[k].position) - corners[std::size_t(k)]).norm(), 1e-4) << k;

    // The first vertex, clicked in the edit tool, shows its coordinates; one typed in moves it.
    using VertexHover = Hovered::MeasurementVertexParams;
    switchTo("Edit tool", cad::Controller::Edit);
    // Reads the drawing anew at each call, so that the waits below see the vertex move.
    const auto corner = [&] { return absolute(data().measurements()[0].vertices[0].position); };
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((hoverNear<VertexHover, drawing::Measurement>(onScreen(corner())))) << hovered();
    click(*view, lastPlace);
    processEvents();
    QvCadPropertiesTreeView& panel = *tab->propertiesView();
    const GeomDataPropertyListModel& model = *panel.propertyModel();
    const CsHandler& handler = window->csHandler();
    // The axis name comes from the coordinate system in use, so the label is put together here
    // instead of being written out.
    const QString label = "Vertex " + handler.axisAbbreviation(1);
    QModelIndex east;
    // The model has groups at its top level and properties below them, with the name in column 0
    // and the value in column 1. Waiting for the value as well as the label makes sure the panel
    // already shows the clicked vertex.
    ASSERT_TRUE(waitUntil([&] {
        for (int group = 0; group < model.rowCount(); ++group)
            for (int row = 0; row < model.rowCount(model.index(group, 0)); ++row)
                if (model.index(row, 0, model.index(group, 0)).data().toString() == label)
                    east = model.index(row, 1, model.index(group, 0));
        return east.isValid() && east.data().toString().startsWith(QString::number(corners[0].x(), 'f', 3));
    })) << label.toStdString()
        << " " << east.data().toString().toStdString();
    // The row must be in sight, or its rectangle would lie outside the viewport that gets the
    // double click.
    panel.scrollTo(east);
    doubleClick(*panel.viewport(), QRectF(panel.visualRect(east)).center());
    QDoubleSpinBox* spin = nullptr;
    // The spin box exists only once the double click has opened the editor, so the wait looks for
    // it and keeps it in one step.
    ASSERT_TRUE(waitUntil([&] { return (spin = qobject_cast<QDoubleSpinBox*>(panel.indexWidget(east))) != nullptr; }));
    typeText(*spin, QString::number(corners[0].x() + 1.5, 'f', 3));
    hitKey(*spin, Qt::Key_Return);
    // The typed change is 1.5, so a limit of 1 cannot be passed by rounding alone.
    ASSERT_TRUE(waitUntil([&] { return std::abs(corner().x() - corners[0].x()) > 1; }));
    // The value is typed with three decimals, so the expected one is rounded likewise: 12.3456 +
    // 1.5 = 13.8456 is typed as 13.846.
    EXPECT_NEAR(corner().x(), std::round((corners[0].x() + 1.5) * 1000) / 1000, 1e-3);
    EXPECT_NEAR(corner().y(), corners[0].y(), 1e-3);
    EXPECT_TRUE(data().measurements()[0].closed);
    windowShot("cad_trial_area");
}

TEST_F(CadTrial, AfterTheVolumesTabTheCadTabShowsTheCloudAndTheDrawingAgain) {
    switchTo("Draw points tool", cad::Controller::DrawPoint);
    const Eigen::Vector3d first = pickNear(centre + QPointF(-100, 100));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    ASSERT_TRUE(framesSettle());
    windowShot("cad_trial_before_volumes");

    showObjectTab(*window, "Volumes");
    // The controller's tool follows the tab, so waiting for it tells that the change of tab has
    // reached the view.
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::VolumeSurface; }));
    ASSERT_TRUE(framesSettle());
    showTab(find<QTabWidget>(window->view()), "CAD");
    // Coming back gives the edit tool, not the one used before, so the point tool is chosen again
    // further down.
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::Edit; }));
    ASSERT_TRUE(framesSettle());
    windowShot("cad_trial_after_volumes");
    // The drawn point is where it was, and the cloud under the pointer takes the next one.
    using PointHover = Hovered::Item<drawing::Point, Hovered::PointParams>;
    EXPECT_TRUE(waitUntil([&] {
        // The place is projected at each poll, so it stays right even if the camera is still
        // moving.
        moveMouse(*view, onScreen(first));
        return dynamic_cast<const PointHover*>(controller->hoveredItem().get()) != nullptr;
    })) << hovered();
    switchTo("Draw points tool", cad::Controller::DrawPoint);
    const Eigen::Vector3d second = pickNear(centre + QPointF(100, 100));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 2; }));
    EXPECT_LT((absolute(data().points()[1].location) - second).norm(), 1e-4);
}

TEST_F(CadTrial, ALengthTypedWhileDrawingPlacesTheNextVertexAtThatDistance) {
    switchTo("Draw lines tool", cad::Controller::DrawLine);
    const Eigen::Vector3d start = pickNear(centre + QPointF(-200, 0));
    // Hovered but not clicked: it gives the direction of the next vertex, while the typed length
    // gives its distance.
    const Eigen::Vector3d toward = hoverCloud(centre + QPointF(0, 50));
    // The first digit, typed over the view, opens the length field, which takes the keys that follow; its Enter gives
    // the keys back to the view.
    typeKeys(*mainWindow, {Qt::Key_7, Qt::Key_Period, Qt::Key_5, Qt::Key_Return});
    // If the length field still had the keys, the next Return would go there and the line would
    // not be finished.
    ASSERT_EQ(&keyboardFocus(*mainWindow), view) << keyboardFocus(*mainWindow).metaObject()->className();
    typeKeys(*mainWindow, {Qt::Key_Return});
    ASSERT_TRUE(waitUntil([&] { return data().lines().size() == 1; }));
    // Two vertices show that the hovered point did not become a vertex of its own.
    ASSERT_EQ(data().lines()[0].vertices.size(), 2) << describeLines();
    EXPECT_LT((vertex(0, 0) - start).norm(), 1e-4);
    EXPECT_NEAR((vertex(0, 1) - start).norm(), 7.5, 1e-3);
    // The difference of two unit vectors is close to the angle between them in radians, so 1e-3
    // allows about 0.06 degrees.
    EXPECT_LT(((vertex(0, 1) - start).normalized() - (toward - start).normalized()).norm(), 1e-3);
}

} // namespace
