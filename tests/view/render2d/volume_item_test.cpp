/*
 * Checks how a volume's thickness becomes a heat map in the orthophoto view, using a wedge whose
 * thickness is known at each place. The fixture puts the wedge into the project, gives the view a
 * colour model and keeps the scene item that paints the volume. A repaint starts a picture in the
 * background, and the tests poll the item until that picture is there or has been dropped. The
 * last test leaves the view out and checks how long the ray caster and the volume keep each other
 * alive.
 */
#include "orthophoto_fixture.h"

#include "survey/volume/volume_heatmap.h"
#include "view/render2d/items/volume_item.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QGraphicsScene>

using namespace render2d_test;

namespace {

// The meshes use this point as their origin, so their vertices stay small numbers that a float
// holds exactly or nearly so, while the selection polygon is moved here in world coordinates.
const QPointF kVolumeCentre(500010, 5000010);

/// A 20 m square around the volume's centre, rising by `slope` to the east.
void fillSquare(MorvaneMesh& mesh, float slope) {
    // The mesh must come in empty: points are appended, and the triangles below refer to indices 0
    // to 3.
    mesh.setOrigin({kVolumeCentre.x(), kVolumeCentre.y(), 0});
    for (const auto& [x, y] : {std::pair(-10.f, -10.f), {10.f, -10.f}, {10.f, 10.f}, {-10.f, 10.f}}) {
        PointXYZRGBL point;
        // With a slope of 0.1 the west edge (x = -10) gets height 0 and the east edge (x = 10)
        // gets 2.
        point.setPosition({x, y, slope * (x + 10)});
        mesh.storedPoints().push_back(point);
    }
    mesh.triangles() = {{0, 1, 2}, {0, 2, 3}};
    mesh.resetHistory();
}

/// Filled from 0 in the west to 2 m in the east.
MorvaneVolume::Ptr wedgeVolume() {
    auto volume = std::make_shared<MorvaneVolume>();
    fillSquare(*volume->meshBefore, 0);
    fillSquare(*volume->meshAfter, 0.1f);
    fillSquare(*volume->meshDiff, 0.1f);
    volume->selectionPolygon = QPolygonF(QRectF(-10, -10, 20, 20)).translated(kVolumeCentre);
    volume->setName("Heap");
    volume->setRendered(true);
    return volume;
}

// Returns the first volume item in the scene's list, or null if there is none. The scene still
// owns it.
VolumeGraphicsItem* volumeItemOf(QGraphicsScene& scene) {
    for (QGraphicsItem* item : scene.items())
        if (auto* volume = dynamic_cast<VolumeGraphicsItem*>(item))
            return volume;
    return nullptr;
}

} // namespace

class VolumeItemTest : public OrthophotoViewTest {
protected:
    VolumeItemTest() {
        // The volume and the model must be in place before render builds the items, and the lookup
        // comes last because it finds just what the scene already holds.
        m_project->insertVolume(m_volume);
        m_model.updateRanges(true);
        m_view.setVolumeHeatmapModel(&m_model);
        m_view.render({}, true);
        m_item = volumeItemOf(*m_view.scene());
    }

    bool waitForImage() {
        return support::waitUntil([&] {
            // Repainting inside the condition matters: painting is what asks for a picture, also
            // after an earlier one was dropped.
            m_view.viewport()->repaint();
            return !m_item->isGenerating() && !m_item->heatmapImage().isNull();
        });
    }

    QRgb colourAtEastEdge() const {
        const QImage& image = m_item->heatmapImage();
        // Reads one column in from the right border, halfway down, where the wedge is close to its
        // full 2 m.
        return image.pixel(image.width() - 2, image.height() / 2);
    }

    MorvaneVolume::Ptr m_volume = wedgeVolume();
    VolumeHeatmapModel m_model{m_project};
    VolumeGraphicsItem* m_item = nullptr;
};

TEST_F(VolumeItemTest, PaintsTheThicknessInTheModelsColours) {
    ASSERT_TRUE(m_item);
    ASSERT_TRUE(waitForImage());
    // Towards the fill's maximum colour, red, from its minimum, yellow.
    EXPECT_EQ(qRed(colourAtEastEdge()), 255);
    // Green falls from 255 to 0 between yellow and red, so a value below 128 lies in the upper
    // half of the range.
    EXPECT_LT(qGreen(colourAtEastEdge()), 128);
    EXPECT_TRUE(m_item->heatmapRect().contains(m_view.worldToScene(kVolumeCentre)));
    support::screenshot(m_view, "volume_heat_map");
}

TEST_F(VolumeItemTest, DropsAPictureThatAColourChangeOvertook) {
    m_view.viewport()->repaint();
    ASSERT_TRUE(m_item->isGenerating());
    // The colour has to change while the first picture is still being made, which the assertion
    // above ensures.
    m_model.setMaximumColor(VolumeHeatmapModel::Type::Fill, qRgb(0, 200, 0));
    // Waits without repainting, since a repaint could start the next picture and hide that the old
    // one was dropped.
    ASSERT_TRUE(support::waitUntil([&] { return !m_item->isGenerating(); }));
    EXPECT_TRUE(m_item->heatmapImage().isNull()) << "made with the old colours";
    ASSERT_TRUE(waitForImage());
    EXPECT_NEAR(qGreen(colourAtEastEdge()), 200, 5) << "towards the new maximum colour";
    EXPECT_LT(qRed(colourAtEastEdge()), 60);
}

TEST_F(VolumeItemTest, AVolumeSmallerThanAPixelGetsOnePictureOnly) {
    // At this scale a side of 20 m covers 20 * 0.01 = 0.2 pixel. The negative y factor keeps north
    // at the top.
    m_view.setTransform(QTransform::fromScale(0.01, -0.01));
    ASSERT_TRUE(waitForImage());
    EXPECT_EQ(m_item->heatmapImage().size(), QSize(1, 1));
    for (int frame = 0; frame < 5; ++frame) {
        m_view.viewport()->repaint();
        support::processEvents();
        // A picture of one pixel has to count as good enough, or each repaint would start another
        // one.
        EXPECT_FALSE(m_item->isGenerating());
    }
}

TEST_F(VolumeItemTest, RedrawingTheOverlaysKeepsTheVolumesCaster) {
    ASSERT_TRUE(waitForImage());
    // Holding `source` keeps the old caster alive, so a new caster could not reuse its address and
    // pass the comparison below.
    const auto source = VolumeThicknessSource::of(m_volume);
    ASSERT_TRUE(source->isBuilt());
    m_view.render({}, false);
    EXPECT_EQ(VolumeThicknessSource::of(m_volume), source);
}

TEST(VolumeThicknessSource, LetsTheVolumeGoAndGoesWithIt) {
    auto volume = wedgeVolume();
    const std::weak_ptr<MorvaneVolume> watched = volume;
    auto source = VolumeThicknessSource::of(volume);
    const HeatmapRanges ranges{.fill = {0, 2, qRgb(255, 255, 0), qRgb(255, 0, 0)}, .cut = {0, 2, 0, 0}};
    // The window spans 5 m to either side of the centre, where the wedge is 0.5 to 1.5 m thick,
    // well inside the 0 to 2 m range.
    EXPECT_FALSE(source->render(ranges, QRectF(kVolumeCentre - QPointF(5, 5), QSizeF(10, 10)), {8, 8}).isNull());
    const std::weak_ptr<VolumeThicknessSource> caster = source;
    // With this reference gone, just the volume's side can keep the caster alive. If the caster in
    // turn owned the volume, neither would expire below.
    source.reset();
    EXPECT_FALSE(caster.expired()) << "kept while the volume lives";
    volume.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(caster.expired()) << "the ray caster of a closed project is kept";
}
