/*
 * Shows generated orthophotos in a QvDofRenderArea and checks what reaches the screen, the tile
 * cache, the status bar and the selection signals. Most tests follow one path: build an
 * orthophoto, render it, set the zoom and centre, let settledPicture finish the decoding, then
 * compare pixels or counters. Tiles are decoded in the background, so a picture or a byte count
 * means something after settling, not right after render. Expected positions go from pixel to
 * world to scene to viewport, and the last step has to be taken after the view was moved. The
 * cache has one test of its own, without a view.
 */
#include "orthophoto_fixture.h"

#include "view/render2d/orthophoto/tile_cache.h"
#include "view/render2d/orthophoto/tile_item.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QThreadPool>

using namespace render2d_test;

namespace {

// The scene also holds the shapes of the selection tools, so tiles are told apart by their type
// rather than by counting all items.
std::vector<OrthophotoTileItem*> tileItemsOf(QGraphicsScene& scene) {
    std::vector<OrthophotoTileItem*> tiles;
    for (QGraphicsItem* item : scene.items())
        if (auto* tile = dynamic_cast<OrthophotoTileItem*>(item))
            tiles.push_back(tile);
    return tiles;
}

struct ZoomCase {
    // In degrees, counter-clockwise, as markedOrthophoto takes it.
    double rotation;
    // Viewport pixels for one orthophoto pixel: above 1 the image is enlarged, below 1 it is
    // reduced.
    double screenPixelsPerPixel;
};

} // namespace

class OrthophotoPlacement : public OrthophotoViewTest, public testing::WithParamInterface<ZoomCase> {};

// Checks the image first and then drawn points against the same expected places, so that both
// layers are shown to agree with the world coordinates and not merely with each other.
TEST_P(OrthophotoPlacement, ShowsEachPixelAndCadPointAtItsWorldPlace) {
    const auto [rotation, zoom] = GetParam();
    // The middle mark straddles four tiles.
    const std::vector<QPoint> marks = {{100, 60}, {256, 256}, {540, 340}};
    // A mark of 9 pixels around 256 covers 252 to 260 in both directions, across the tile borders
    // at 256. A gap or shift between tiles would therefore move its measured centre.
    const auto orthophoto = markedOrthophoto({600, 400}, 256, marks, 9, rotation);
    m_view.render({orthophoto}, true);
    // Scene units are world units, so the pixel size is divided out: zoom 12 gives 12 / 0.02 = 600
    // viewport pixels per unit. The negative y scale makes north point up.
    m_view.setTransform(QTransform::fromScale(zoom / kPixelSize, -zoom / kPixelSize));
    for (const QPoint& mark : marks) {
        const QPointF scene = m_view.worldToScene(pixelCentre(*orthophoto, mark));
        m_view.centerOn(scene);
        const QImage picture = settledPicture(m_view);
        // Taken after centerOn, because scrolling changes the viewport transform.
        const QPointF expected = m_view.viewportTransform().map(scene);
        // The radius covers the whole mark and a small misplacement, but no other mark: at zoom
        // 0.6 it is 9.4 pixels, while the nearest two marks are about 150 pixels apart.
        const auto seen = markCentre(picture, expected, 9 * zoom + 4);
        ASSERT_TRUE(seen) << "mark " << mark.x() << ", " << mark.y();
        EXPECT_NEAR(seen->x(), expected.x(), 0.5) << "mark " << mark.x() << ", " << mark.y();
        EXPECT_NEAR(seen->y(), expected.y(), 0.5) << "mark " << mark.x() << ", " << mark.y();
    }
    support::saveScreenshot(m_view.viewport()->grab().toImage(),
                            QString("orthophoto_mark_rotation%1_zoom%2").arg(rotation).arg(zoom));

    // CAD points drawn over the marks, at map coordinates, land on the same places.
    MorvaneGeometryData& drawing = *m_project->geometryData();
    drawing.setRendered(true);
    drawing::Layer layer = drawing.layer(MorvaneGeometryData::kDefaultLayer);
    layer.visible = true;
    layer.color = qRgb(255, 0, 0);
    drawing.setLayer(MorvaneGeometryData::kDefaultLayer, layer);
    // Point locations are floats, which near 5000000 can step by no less than 0.5, or 25
    // orthophoto pixels. They are therefore stored relative to the first mark, and the large part
    // goes to addPoint in double precision.
    const QPointF first = pixelCentre(*orthophoto, marks.front());
    for (const QPoint& mark : marks) {
        drawing::Point point = drawing.createPoint();
        const QPointF world = pixelCentre(*orthophoto, mark);
        point.location = {float(world.x() - first.x()), float(world.y() - first.y()), 0};
        // With its texts off, a point shows its symbol alone, whose centre can be compared with
        // the mark.
        point.displayName = point.displayHeight = point.displayCode = false;
        drawing.addPoint(point, {first.x(), first.y(), 0});
    }
    // The search radius below still counts on the zoom set above, so this render must leave the
    // view's scale as it is.
    m_view.render({orthophoto}, false);
    for (const QPoint& mark : marks) {
        const QPointF scene = m_view.worldToScene(pixelCentre(*orthophoto, mark));
        m_view.centerOn(scene);
        const QImage picture = settledPicture(m_view);
        const QPointF expected = m_view.viewportTransform().map(scene);
        // A quarter of a world unit in viewport pixels, plus some slack: 12.5 orthophoto pixels,
        // so 154 viewport pixels at zoom 12 and 11.5 at 0.6.
        const auto seen = markCentre(picture, expected, 0.25 / kPixelSize * zoom + 4, MarkColour::Red);
        ASSERT_TRUE(seen) << "point at " << mark.x() << ", " << mark.y();
        EXPECT_NEAR(seen->x(), expected.x(), 0.5) << "point at " << mark.x() << ", " << mark.y();
        EXPECT_NEAR(seen->y(), expected.y(), 0.5) << "point at " << mark.x() << ", " << mark.y();
    }
}

// Enlarged, one to one and reduced, each with straight and with turned pixel axes, since the skew
// terms are zero without rotation and would go untested.
INSTANTIATE_TEST_SUITE_P(Zooms, OrthophotoPlacement,
                         testing::Values(ZoomCase{0, 12}, ZoomCase{0, 3}, ZoomCase{0, 1}, ZoomCase{0, 0.6},
                                         ZoomCase{30, 7}, ZoomCase{30, 1}, ZoomCase{30, 0.6}));

TEST_F(OrthophotoViewTest, DecodesCoarserLevelsWhenZoomedOut) {
    const auto orthophoto = markedOrthophoto({2048, 2048}, 512, {}, 1);
    m_view.render({orthophoto}, true);
    settledPicture(m_view);
    // Fitted, 2048 pixels share at most 300, a scale below 1/6. A quarter of the size in each
    // direction is then enough, which is a sixteenth of the 16 MiB that the full image takes at
    // four bytes a pixel.
    const qint64 fitted = m_view.tileCache().bytesHeld();
    // The whole orthophoto fits into 300 pixels: no tile is held at full size.
    EXPECT_LE(fitted, 2048 * 2048 * 4 / 16);
    // At two viewport pixels per orthophoto pixel the coarse tiles no longer do. The centre is the
    // corner where four tiles of 512 pixels meet, so full-size tiles come on top of or in place of
    // the coarse ones.
    m_view.setTransform(QTransform::fromScale(2 / kPixelSize, -2 / kPixelSize));
    m_view.centerOn(m_view.worldToScene(pixelCentre(*orthophoto, {1024, 1024})));
    settledPicture(m_view);
    EXPECT_GT(m_view.tileCache().bytesHeld(), fitted);
}

TEST_F(OrthophotoViewTest, KeepsDecodedTilesWithinTheBudget) {
    // 3145728 bytes hold three full tiles of 500 x 500 x 4 = 1000000 bytes, but not four.
    m_view.tileCache().setBudget(3 << 20);
    const auto orthophoto = markedOrthophoto({3000, 3000}, 500, {}, 1);
    m_view.render({orthophoto}, true);
    // These are the centres of the four corner tiles. At one to one the viewport of 400 x 300 fits
    // inside a single tile, so every stop asks for a different one, and by the fourth the cache
    // must have let something go.
    for (const QPoint pixel : {QPoint(250, 250), QPoint(2750, 250), QPoint(250, 2750), QPoint(2750, 2750)}) {
        m_view.setTransform(QTransform::fromScale(1 / kPixelSize, -1 / kPixelSize));
        m_view.centerOn(m_view.worldToScene(pixelCentre(*orthophoto, pixel)));
        settledPicture(m_view);
        EXPECT_LE(m_view.tileCache().bytesHeld(), 3 << 20);
    }
}

TEST_F(OrthophotoViewTest, ReusesShownOrthophotosAndStacksThemInListOrder) {
    const auto p = markedOrthophoto({300, 200}, 128, {}, 1);
    const auto q = markedOrthophoto({300, 200}, 128, {}, 1);
    const auto r = markedOrthophoto({300, 200}, 128, {}, 1);
    m_view.render({p, q, r}, true);
    // Gathers the values into a set, so that comparing with a set of one value also proves that
    // all tiles of the orthophoto share it.
    const auto zOf = [&](const MorvaneDOF::Ptr& orthophoto) {
        std::set<double> z;
        for (const auto& [identity, item] : m_view.entries().at(orthophoto.get()).tiles)
            z.insert(item->zValue());
        return z;
    };
    // The item at index i of n gets i - n: the last in the list lies on top at -1, and all stay
    // below items left at Qt's default of 0.
    EXPECT_EQ(zOf(p), std::set<double>{-3});
    EXPECT_EQ(zOf(q), std::set<double>{-2});
    EXPECT_EQ(zOf(r), std::set<double>{-1});
    // A copy, because the next render changes the view's entries and the comparison needs the
    // state from before.
    const auto itemsOfP = m_view.entries().at(p.get()).tiles;

    // Drops q and swaps the other two. The items of p must survive with a new z value, as new ones
    // would have to fetch their pixmaps again.
    m_view.render({r, p}, false);
    EXPECT_EQ(zOf(r), std::set<double>{-2});
    EXPECT_EQ(zOf(p), std::set<double>{-1});
    EXPECT_EQ(m_view.entries().at(p.get()).tiles, itemsOfP) << "a shown orthophoto got new items";
    EXPECT_FALSE(m_view.entries().contains(q.get()));
    // r is cut like p, so twice the tiles of p is the right total; items left over from q would
    // raise it.
    EXPECT_EQ(tileItemsOf(*m_view.scene()).size(), 2 * p->subimages().size());
}

TEST_F(OrthophotoViewTest, RendersDuringDecodingLeaveOneItemPerTile) {
    const auto orthophoto = markedOrthophoto({600, 400}, 128, {}, 1);
    const MorvaneDOF::Vector shown = {orthophoto};
    int nested = 0;
    // Connected before the first render so that no decoded tile is missed. Each of the first five
    // signals starts a render from inside the cache's own notification; the limit keeps renders
    // and decodes from feeding each other without end.
    QObject::connect(&m_view.tileCache(), &TileCache::tileDecoded, &m_view, [&] {
        if (nested++ < 5)
            m_view.render(shown, false);
    });
    m_view.render(shown, true);
    m_view.render(shown, false);
    settledPicture(m_view);
    // Shows that tiles were decoded while the slot was connected; otherwise the count of items
    // below would prove nothing about nested renders.
    EXPECT_GT(nested, 0);
    EXPECT_EQ(tileItemsOf(*m_view.scene()).size(), orthophoto->subimages().size());
}

TEST_F(OrthophotoViewTest, RetiledOrthophotoGetsNewItems) {
    const auto orthophoto = markedOrthophoto({400, 300}, 200, {}, 1);
    m_view.render({orthophoto}, true);
    MorvaneDOF::Subimages tiles;
    QImage pixels(400, 300, QImage::Format_RGB32);
    pixels.fill(kMark);
    for (const QRect& rect : MorvaneDOF::evenGrid({400, 300}, 100))
        tiles.emplace_back(pixels.copy(rect), rect.topLeft());
    // No render follows: the view has to notice the new tiles by itself and replace the items of
    // the old grid, otherwise the count below would still be that of the tiles of 200 pixels.
    orthophoto->setSubimages(std::move(tiles));
    EXPECT_EQ(tileItemsOf(*m_view.scene()).size(), orthophoto->subimages().size());
    const QImage picture = settledPicture(m_view);
    const QPointF middle = m_view.viewportTransform().map(m_view.worldToScene(pixelCentre(*orthophoto, {200, 150})));
    // The old tiles would show the ground's red of 40 here instead of 250; the tolerance of 2
    // leaves room for lossy compression.
    EXPECT_NEAR(picture.pixelColor(middle.toPoint()).red(), kMark.red(), 2);
}

TEST_F(OrthophotoViewTest, DamagedTileIsReportedAndTheRestIsShown) {
    auto orthophoto = markedOrthophoto({400, 300}, 200, {}, 1);
    MorvaneDOF::Subimages tiles = orthophoto->subimages();
    auto& damaged = dynamic_cast<CompressedRgbaImageContainer&>(*tiles[0].image);
    // An alpha image of 7 x 7 pixels does not match the tile's colour image. The bytes themselves
    // are a proper PNG and are accepted on loading, so the mismatch comes to light when the view
    // decodes the tile.
    QImage alpha(7, 7, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 0, 128));
    CompressedRgbaImageContainer::Component smaller("PNG");
    ASSERT_TRUE(smaller.setImage(alpha.convertToFormat(QImage::Format_Grayscale8)));
    ASSERT_TRUE(damaged.loadAlphaBytes(smaller.bytes()));
    orthophoto = MorvaneDOF::create(std::move(tiles), orthophoto->worldInfo(), "damaged");
    // Set up before render, since the failure may be signalled as soon as decoding starts.
    QSignalSpy failures(&m_view, &QvDofRenderArea::tileFailed);
    m_view.render({orthophoto}, true);
    const QImage picture = settledPicture(m_view);
    // One report for one tile, however often the view is painted while the picture settles.
    EXPECT_EQ(failures.size(), 1);
    // Pixel (300, 250) is taken from another tile than the damaged one.
    const QPointF shown = m_view.viewportTransform().map(m_view.worldToScene(pixelCentre(*orthophoto, {300, 250})));
    EXPECT_NEAR(picture.pixelColor(shown.toPoint()).green(), kGround.green(), 3);
}

TEST_F(OrthophotoViewTest, StatusBarShowsTheWorldCoordinatesUnderTheMouse) {
    const auto orthophoto = markedOrthophoto({600, 400}, 256, {}, 1);
    m_view.render({orthophoto}, true);
    const QPoint at(200, 150);
    support::moveMouse(*m_view.viewport(), at);
    const QPointF world = m_view.sceneToWorld(m_view.mapToScene(at));
    const QString expected =
        QString("%1:%2 %3 %4:%5 %6")
            .arg(m_csHandler.axisAbbreviation(1), QString::number(world.x(), 'f', 3), m_csHandler.axisUnit(1),
                 m_csHandler.axisAbbreviation(2), QString::number(world.y(), 'f', 3), m_csHandler.axisUnit(2));
    EXPECT_EQ(m_statusBar.currentMessage(), expected);
    // The image is 400 x 0.02 = 8 units high and reaches from 5000000 down to about 4999992. Scene
    // coordinates passed on without conversion would fail here even if the text above agreed.
    EXPECT_GT(world.y(), 4999990);
}

// Beside the picture, or out of the view, the status bar tells of no place; another message stays.
TEST_F(OrthophotoViewTest, TheCoordinatesGoWhenThePointerLeavesThePicture) {
    const auto orthophoto = markedOrthophoto({600, 400}, 256, {}, 1);
    m_view.render({orthophoto}, true);
    QWidget& viewport = *m_view.viewport();
    const QPoint on(200, 150);
    // Zooms out, so that the viewport has a margin around the picture for the pointer to go to.
    support::wheel(viewport, -3, on);
    const QPointF corner = m_view.viewportTransform().map(m_view.worldToScene(pixelCentre(*orthophoto, {0, 0})));
    // The centre of pixel (0, 0) is the upper left corner of the picture, so 20 viewport pixels
    // further up and left is outside it.
    const QPoint beside = (corner - QPointF(20, 20)).toPoint();
    ASSERT_TRUE(viewport.rect().contains(beside)) << "the picture leaves no room beside it";
    support::moveMouse(viewport, on);
    ASSERT_FALSE(m_statusBar.currentMessage().isEmpty());
    support::moveMouse(viewport, beside);
    EXPECT_TRUE(m_statusBar.currentMessage().isEmpty()) << m_statusBar.currentMessage().toStdString();

    support::moveMouse(viewport, on);
    ASSERT_FALSE(m_statusBar.currentMessage().isEmpty());
    support::leave(m_view);
    EXPECT_TRUE(m_statusBar.currentMessage().isEmpty()) << m_statusBar.currentMessage().toStdString();

    // A message from elsewhere must survive both ways of clearing, the pointer beside the picture
    // and the pointer out of the view.
    m_statusBar.showMessage("Report written to /tmp/report.docx");
    support::moveMouse(viewport, beside);
    support::leave(m_view);
    EXPECT_EQ(m_statusBar.currentMessage(), "Report written to /tmp/report.docx");
}

TEST_F(OrthophotoViewTest, PolygonToolConfirmsTheClickedCornersInWorldCoordinates) {
    const auto orthophoto = markedOrthophoto({600, 400}, 256, {}, 1);
    m_view.render({orthophoto}, true);
    QSignalSpy confirmed(&m_view, &QvDofRenderArea::selectionConfirmed);
    // With -1 the polygon belongs to no fixed slot, and its corners come with the signal.
    m_view.startPolygon(-1);
    QPolygonF expected;
    QWidget& viewport = *m_view.viewport();
    for (const QPoint corner : {QPoint(100, 100), QPoint(300, 110), QPoint(250, 250)}) {
        support::moveMouse(viewport, corner);
        support::click(viewport, corner);
        expected << m_view.sceneToWorld(m_view.mapToScene(corner));
    }
    support::moveMouse(viewport, QPoint(120, 240));
    // The right click both adds the corner under the pointer and finishes, so three left clicks
    // give a polygon of four corners.
    expected << m_view.sceneToWorld(m_view.mapToScene(QPoint(120, 240)));
    support::click(viewport, QPoint(120, 240), Qt::RightButton);
    ASSERT_EQ(confirmed.size(), 1);
    const auto polygon = confirmed.front().front().value<QPolygonF>();
    ASSERT_EQ(polygon.size(), expected.size());
    for (int i = 0; i < polygon.size(); ++i)
        EXPECT_LT(QLineF(polygon[i], expected[i]).length(), 1e-6);
    EXPECT_FALSE(m_view.isDrawingPolygon());

    // Escape gives up the polygon begun with one corner: the tool ends and the count of signals
    // stays at 1.
    m_view.startPolygon(-1);
    support::click(viewport, QPoint(50, 50));
    support::hitKey(m_view, Qt::Key_Escape);
    EXPECT_FALSE(m_view.isDrawingPolygon());
    EXPECT_EQ(confirmed.size(), 1);

    // Enter finishes as the right button does, with the corner under the pointer.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        m_view.startPolygon(-1);
        for (const QPoint corner : {QPoint(100, 100), QPoint(300, 110)}) {
            support::moveMouse(viewport, corner);
            support::click(viewport, corner);
        }
        // A key press carries no position, so the third corner is where the pointer was last
        // moved.
        support::moveMouse(viewport, QPoint(250, 250));
        support::hitKey(m_view, key);
        EXPECT_FALSE(m_view.isDrawingPolygon());
        // The spy keeps counting from the first polygon: 2 after Return, 3 after Enter.
        ASSERT_EQ(confirmed.size(), key == Qt::Key_Return ? 2 : 3);
        const auto entered = confirmed.back().front().value<QPolygonF>();
        ASSERT_EQ(entered.size(), 3);
        EXPECT_LT(QLineF(entered[2], m_view.sceneToWorld(m_view.mapToScene(QPoint(250, 250)))).length(), 1e-6);
    }
}

TEST_F(OrthophotoViewTest, FixedPolygonSlotsAreFilledAndTaken) {
    m_view.render({markedOrthophoto({600, 400}, 256, {}, 1)}, true);
    m_view.createFixedPolygons(2);
    // Fills slot 1 and leaves slot 0, so that a mix-up of the two would show below.
    m_view.startPolygon(1);
    support::click(*m_view.viewport(), QPoint(100, 100));
    support::click(*m_view.viewport(), QPoint(200, 100));
    QSignalSpy confirmed(&m_view, &QvDofRenderArea::selectionConfirmed);
    support::click(*m_view.viewport(), QPoint(200, 200), Qt::RightButton);
    ASSERT_EQ(confirmed.size(), 1);
    // For a fixed slot the signal tells that drawing is over, with an empty polygon; the corners
    // stay in the view until they are taken.
    EXPECT_TRUE(confirmed.front().front().value<QPolygonF>().isEmpty());
    EXPECT_EQ(m_view.filledPolygonCount(), 1);
    const QVector<QPolygonF> slots = m_view.takeFixedPolygons();
    ASSERT_EQ(slots.size(), 2);
    EXPECT_TRUE(slots[0].isEmpty());
    EXPECT_FALSE(slots[1].isEmpty());
    // Taking the polygons also ends the fixed mode, which -1 tells apart from 0 filled slots.
    EXPECT_EQ(m_view.filledPolygonCount(), -1);
}

TEST_F(OrthophotoViewTest, RectangleCornersSnapToWholeUnitsAtMapCoordinates) {
    m_view.render({markedOrthophoto({600, 400}, 256, {}, 1)}, true);
    // At 100 viewport pixels per unit, the rounding of a corner to a whole pixel moves it by 0.01
    // units at most, too little to change the unit it snaps to.
    m_view.setTransform(QTransform::fromScale(100, -100));
    m_view.centerOn(m_view.worldToScene({500003.3, 4999996.7}));
    QSignalSpy finished(&m_view, &QvDofRenderArea::rectSelectionFinished);
    m_view.startRectSelection({});
    const QPoint first = m_view.mapFromScene(m_view.worldToScene({500001.4, 4999995.3}));
    const QPoint second = m_view.mapFromScene(m_view.worldToScene({500005.6, 4999998.4}));
    support::click(*m_view.viewport(), first);
    support::moveMouse(*m_view.viewport(), second);
    support::click(*m_view.viewport(), second);
    ASSERT_EQ(finished.size(), 1);
    const QRectF rect = finished.front().front().toRectF();
    // Snapping goes to the nearest unit, not outwards: 500001.4 becomes 500001 and 4999998.4
    // becomes 4999998, while 500005.6 goes up to 500006. QRectF calls the corner with the smaller
    // y the top, which in the world is the southern one.
    EXPECT_EQ(rect.topLeft(), QPointF(500001, 4999995));
    EXPECT_EQ(rect.bottomRight(), QPointF(500006, 4999998));
}

TEST_F(OrthophotoViewTest, AnEmptyListRemovesTheTilesAndKeepsTheToolsShapes) {
    m_view.render({markedOrthophoto({600, 400}, 256, {}, 1)}, true);
    m_view.startPolygon(-1);
    support::click(*m_view.viewport(), QPoint(100, 100));
    support::click(*m_view.viewport(), QPoint(200, 100), Qt::RightButton);
    m_view.showAreaRect({500001, 4999995, 2, 2});
    m_view.render({}, false);
    EXPECT_TRUE(tileItemsOf(*m_view.scene()).empty());
    EXPECT_TRUE(m_view.entries().empty());
    int shapes = 0;
    for (QGraphicsItem* item : m_view.scene()->items())
        shapes += dynamic_cast<QGraphicsPolygonItem*>(item) || dynamic_cast<QGraphicsRectItem*>(item);
    // The finished polygon and the area rectangle; a render that cleared the whole scene would
    // leave 0.
    EXPECT_EQ(shapes, 2);
}

// The cache goes while its workers decode: it does not wait for them, and what they finish afterwards goes nowhere.
TEST(TileCacheTest, GoesWithoutWaitingForTheDecodesUnderWay) {
    // 16 x 16 = 256 tiles, enough work for decodes to be under way when the cache goes.
    const auto orthophoto = markedOrthophoto({4096, 4096}, 256, {}, 1);
    auto cache = std::make_unique<TileCache>();
    int decoded = 0;
    QObject::connect(cache.get(), &TileCache::tileDecoded, [&decoded] { ++decoded; });
    // An empty result means that the tile is not decoded yet; asking for it is what queues the
    // decode.
    for (const MorvaneDOF::Subimage& tile : orthophoto->subimages())
        EXPECT_FALSE(cache->pixmapFor(TileSource(tile), 0));
    EXPECT_GT(cache->pendingCount(), 0);
    cache.reset();
    // Lets the workers finish while the cache is already gone, then delivers whatever they posted,
    // so that a late result has every chance to do harm before the count is checked.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(decoded, 0);
}
