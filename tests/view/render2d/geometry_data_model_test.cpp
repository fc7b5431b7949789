/*
 * Exercises an editable model laid over a drawing, and the two boxes that a user can reshape. The
 * model tests fill a MorvaneGeometryData, build a GeometryDataModel on it, edit through the model
 * and then read both sides. Changed vertices stay in the model until a commit writes them to the
 * drawing. The box tests need no drawing: they check the limits on each value and that a section
 * box and its matrix give each other back.
 */
#include "view/render2d/cad/geometry_data_model.h"
#include "view/render2d/xray/editable_boxes.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Render2d;

namespace {

// At 5000000.7 neighbouring floats lie 0.5 apart, so positions this large survive only as small
// offsets from an origin.
const Eigen::Vector3d kSurvey(500000.3, 5000000.7, 301.2);

// The line belongs to no drawing yet: the caller still has to pass it to addLine.
MorvaneGeometryData::Line lineOf(MorvaneGeometryData& data, const std::vector<Eigen::Vector3f>& vertices, bool closed) {
    MorvaneGeometryData::Line line = data.createLine();
    for (const Eigen::Vector3f& vertex : vertices)
        line.appendVertex(vertex);
    line.closed = closed;
    return line;
}

// Gives the first `corners` corners in order round the square, so square(3) ends at (10, 10, 0).
// `corners` must be from 0 to 4, as the end iterator is not checked.
std::vector<Eigen::Vector3f> square(int corners) {
    const std::vector<Eigen::Vector3f> all = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    return {all.begin(), all.begin() + corners};
}

} // namespace

TEST(GeometryDataModel, SelectsWholeLinesOrSingleVertices) {
    MorvaneGeometryData data;
    data.addLine(lineOf(data, square(4), false), kSurvey);
    GeometryDataModel model(data);
    const Uid line = model.visibleLines().front();
    QSignalSpy cleared(&model, &GeometryDataModel::selectionCleared);

    model.clearSelection();
    EXPECT_EQ(cleared.count(), 0) << "nothing was selected";
    model.selectLine(line);
    EXPECT_TRUE(model.isLineSelected(line));
    // Selecting one vertex takes the place of the selection of its whole line.
    model.selectLineVertex(line, 2);
    EXPECT_FALSE(model.isLineSelected(line));
    EXPECT_TRUE(model.isLineVertexSelected(line, 2));
    model.deselectLine(line);
    EXPECT_TRUE(model.isLineVertexSelected(line, 2)) << "a vertex selection stays";
    model.deselectLineVertex(line, 2);
    EXPECT_FALSE(model.isLineVertexSelected(line, 2));
    EXPECT_FALSE(model.isLineSelected(line));
    model.selectLine(line);
    model.clearSelection();
    // Only the last clear counts. The first found nothing selected, and deselecting the last
    // vertex emits no signal either.
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_THROW(model.lineVertexCount(line + 100), std::invalid_argument);
}

// The origin is set while the line is still being drawn, so the drawing has an origin before it
// has an element.
TEST(GeometryDataModel, AnEmptyDrawingTakesItsOriginFromTheFirstPositionWritten) {
    MorvaneGeometryData data;
    GeometryDataModel model(data);
    QSignalSpy resets(&model, &GeometryDataModel::modelReset);
    const Uid line = model.startDrawLine();
    model.setLineVertex(line, 0, kSurvey);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_NEAR((data.origin() - kSurvey).norm(), 0, 0.5) << "rounded to float";
    // The y of the origin rounds to 5000000.5. The remaining 0.2 is small enough for a float, so
    // the vertex comes back far more exactly than the origin itself.
    EXPECT_LT((model.lineVertex(line, 0) - kSurvey).norm(), 1e-4);
}

// A zero origin does not mean an empty drawing. If the edit took {2, 3, 4} as a new origin, the
// stored point and line would shift with it.
TEST(GeometryDataModel, EditingAVertexNeverMovesTheStoredElementsOfADrawingWithoutOrigin) {
    MorvaneGeometryData data;
    data.addPoint(data.createPoint(), Eigen::Vector3d::Zero());
    ASSERT_EQ(data.origin(), Eigen::Vector3d::Zero());
    data.addLine(lineOf(data, square(3), false), Eigen::Vector3d::Zero());
    GeometryDataModel model(data);
    const Uid line = model.visibleLines().front();
    model.setLineVertex(line, 1, {2, 3, 4});
    EXPECT_EQ(data.origin(), Eigen::Vector3d::Zero());
    EXPECT_EQ(data.points().size(), 1);
    EXPECT_EQ(data.lines()[0].vertices[1].position, Eigen::Vector3f(10, 0, 0)) << "only the copy changed";
    model.commitLine(line);
    EXPECT_EQ(data.lines()[0].vertices[1].position, Eigen::Vector3f(2, 3, 4));
}

TEST(GeometryDataModel, CommitsOnlyWhatWasPlaced) {
    MorvaneGeometryData data;
    GeometryDataModel model(data);
    // A new line starts with one vertex that has no coordinates, so committing it at once has
    // nothing to store.
    model.commitLine(model.startDrawLine());
    model.commitPoint(model.startDrawPoint());
    EXPECT_TRUE(data.isEmpty()) << "a floating vertex and an unplaced point are dropped";

    const Uid line = model.startDrawLine();
    // Vertex 0 exists from the start; vertices 1 and 2 are appended before they are written.
    model.setLineVertex(line, 0, kSurvey);
    model.appendLineVertex(line);
    model.setLineVertex(line, 1, kSurvey + Eigen::Vector3d(3, 4, 0));
    model.appendLineVertex(line);
    // NaN coordinates count as not placed, so the commit keeps two of the three vertices.
    model.setLineVertex(line, 2, Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN()));
    model.commitLine(line);
    ASSERT_EQ(data.lines().size(), 1);
    EXPECT_EQ(data.lines()[0].vertices.size(), 2) << "no vertex without coordinates";
    EXPECT_TRUE(model.visibleLines().contains(data.lines()[0].uid)) << "the commit reset the model";
}

TEST(GeometryDataModel, RemovesSelectedVerticesAndTheLinesLeftWithOne) {
    struct Case {
        int corners;
        std::set<int> removed;
        int verticesLeft; ///< -1: the line goes.
        bool closedLeft;
    };
    // Every line starts closed. Three corners less two leave a single vertex, so the line goes;
    // four less one still enclose an area and stay closed; three less one leave two, which cannot
    // enclose anything, so the line opens.
    for (const Case& c : {Case{3, {0, 1}, -1, false}, Case{4, {0}, 3, true}, Case{3, {0}, 2, false}}) {
        MorvaneGeometryData data;
        data.addLine(lineOf(data, square(c.corners), true), kSurvey);
        GeometryDataModel model(data);
        const Uid line = model.visibleLines().front();
        const Uid drawn = model.startDrawLine();
        // The line being drawn is not in the data, yet its vertex is selected along with the
        // stored ones. Removing it must not disturb the stored line.
        model.selectLineVertex(drawn, 0);
        for (const int vertex : c.removed)
            model.selectLineVertex(line, vertex);
        model.removeSelected();
        if (c.verticesLeft < 0) {
            EXPECT_TRUE(data.lines().isEmpty());
            continue;
        }
        ASSERT_EQ(data.lines().size(), 1);
        EXPECT_EQ(data.lines()[0].vertices.size(), c.verticesLeft);
        EXPECT_EQ(data.lines()[0].closed, c.closedLeft);
    }
}

TEST(GeometryDataModel, ListsOnlyElementsOfVisibleLayers) {
    MorvaneGeometryData data;
    data.addLine(lineOf(data, square(2), false), kSurvey);
    MorvaneGeometryData::Layer hidden;
    hidden.setName("hidden");
    const int key = data.addLayer(hidden);
    MorvaneGeometryData::Line onHidden = lineOf(data, square(2), false);
    // The key returned by addLayer ties the line to its layer, and is set before the line is
    // added.
    onHidden.layerId = key;
    data.addLine(onHidden, kSurvey);
    GeometryDataModel model(data);
    EXPECT_EQ(model.visibleLines().size(), 1);
    EXPECT_EQ(model.lineColor(model.visibleLines().front()), 0xffffffffu) << "white without a colour";
}

TEST(EditableBoxes, TheSectionBoxOfALineAndItsViewGiveEachOtherBack) {
    EditableAxisUnalignedBox section;
    section.setLine({0, 0, 10, 0});
    section.setValue(EditableAxisUnalignedBox::ZMax, 4);
    section.setValue(EditableAxisUnalignedBox::RightOffset, 1);
    section.setValue(EditableAxisUnalignedBox::LeftOffset, 2);
    const Eigen::Matrix4d box = section.sectionBox();
    // The first two columns are half extents: 5 along the 10 long line and 2 of the height from 0
    // to 4.
    EXPECT_TRUE(box.col(0).head<3>().isApprox(Eigen::Vector3d(5, 0, 0)));
    EXPECT_TRUE(box.col(1).head<3>().isApprox(Eigen::Vector3d(0, 0, 2)));
    // This column is the full depth, 1 + 2 = 3, not half of it.
    EXPECT_TRUE(box.col(2).head<3>().isApprox(Eigen::Vector3d(0, 3, 0)));
    // The position is centred along the line and in height but lies on the right face, y = -1.
    // Adding the depth column reaches the left face at y = 2.
    EXPECT_TRUE(box.col(3).head<3>().isApprox(Eigen::Vector3d(5, -1, 2)));

    for (const double angle : {0.0, 30.0, 135.0, 260.0}) {
        EditableAxisUnalignedBox original;
        const QPointF start(500010.5, 5000020.25);
        original.setLine(QLineF::fromPolar(37.5, angle).translated(start));
        original.setValue(EditableAxisUnalignedBox::ZMax, 312);
        original.setValue(EditableAxisUnalignedBox::ZMin, 298.5);
        original.setValue(EditableAxisUnalignedBox::RightOffset, 0.75);
        original.setValue(EditableAxisUnalignedBox::LeftOffset, 2.5);
        EditableAxisUnalignedBox back;
        // The matrix holds only the sum of the two offsets, so the right one has to be passed in
        // to find where the line runs between the faces.
        back.setFromView(original.sectionBox(), original.value(EditableAxisUnalignedBox::RightOffset));
        // Near 5000020 neighbouring doubles are about 1e-9 apart, so this allows hardly more than
        // one rounding step.
        EXPECT_LT(QLineF(back.line().p1(), original.line().p1()).length(), 1e-9) << angle;
        EXPECT_LT(QLineF(back.line().p2(), original.line().p2()).length(), 1e-9) << angle;
        for (int value = 0; value < 4; ++value)
            EXPECT_NEAR(back.value(value), original.value(value), 1e-9) << angle << " value " << value;
    }
}

TEST(EditableBoxes, KeepTheirBoundsAndSnappingPlaneInOrder) {
    EditableAxisAlignedBox layout({0, 0, 0}, {10, 6, 4});
    // The plane starts halfway between the z bounds 0 and 4.
    EXPECT_EQ(layout.snappingPlaneHeight(), 2);
    layout.setBound(EditableAxisAlignedBox::ZMax, -5);
    EXPECT_EQ(layout.bound(EditableAxisAlignedBox::ZMax), 2) << "stops at the plane";
    layout.setSnappingPlaneHeight(-1);
    // The plane in turn stops at the lower z bound, and XMin below stops at XMax.
    EXPECT_EQ(layout.snappingPlaneHeight(), 0);
    layout.setBound(EditableAxisAlignedBox::XMin, 20);
    EXPECT_EQ(layout.bound(EditableAxisAlignedBox::XMin), 10);
    // The six bounds have the indices 0 to 5.
    EXPECT_THROW(layout.bound(6), std::out_of_range);

    EditableAxisUnalignedBox section;
    section.setValue(EditableAxisUnalignedBox::LeftOffset, -3);
    EXPECT_EQ(section.value(EditableAxisUnalignedBox::LeftOffset), 0);
    // The adapter works on `section` itself, so it sees the line set after it was made.
    const auto top = EditableAxisUnalignedBoxGraphicsItemAdapter::forView(0, section);
    section.setLine({0, 0, 10, 0});
    // The point lies 2.5 to the left of the line, yet edge 3 sets the right offset: only the
    // distance counts.
    top->setEdge(3, {4, 2.5});
    EXPECT_DOUBLE_EQ(section.value(EditableAxisUnalignedBox::RightOffset), 2.5) << "a distance, whatever the side";
    EXPECT_THROW(EditableAxisUnalignedBoxGraphicsItemAdapter::forView(1, section)->line(), std::logic_error);
}
