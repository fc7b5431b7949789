/*
 * Makes one synthetic picture of three blobs, lays it on the map as a tiled orthophoto, and puts
 * it through extraction, resampling, splitting and cutting. Results are judged in three ways:
 * blobError compares where the blobs lie in world coordinates, coveredPixels finds gaps, and
 * expectPartOfPicture compares pixels with the source picture. Other tests cover tile grids, the
 * mapping between pixels and world, units, refused sizes and polygon measurement.
 */
#include "core/settings/languages.h"
#include "crs/cs_handler.h"
#include "object_fixtures.h"
#include "project/orthophoto/orthophoto_manipulation.h"

#include <atomic>

using namespace DofManipulation;
using testing::ElementsAre;

namespace {

constexpr double kPixel = 0.02;
// A float near 5,000,000 has steps of 0.5 m, which is 25 of these pixels, so positions have to be
// kept in double.
const QPointF kCorner(500000.13, 5000000.27);
const QSize kSize(301, 203);
/// In pixels: inside a tile, on the edge between two, and where four meet.
const QPointF kBlobs[] = {{45.3, 40.8}, {101.2, 150.4}, {200.6, 68.1}};

// Whole numbers are pixel corners here, and y falls as rows go down: (45.3, 40.8) lies 0.906 m
// right of kCorner and 0.816 m below it.
QPointF worldOf(const QPointF& pixel) {
    return kCorner + QPointF(pixel.x(), -pixel.y()) * kPixel;
}

/// Opaque black with smooth bright blobs.
const QImage& blobPicture() {
    static const QImage picture = [] {
        QImage image(kSize, QImage::Format_RGBA8888);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                double value = 0;
                for (const QPointF& blob : kBlobs)
                    value += 250 * std::exp(-std::pow(QLineF(blob, {x + 0.5, y + 0.5}).length() / 10, 2));
                image.setPixel(x, y, qRgb(qRound(value), qRound(value), qRound(value)));
            }
        }
        return image;
    }();
    return picture;
}

/// The picture in nine tiles, which are not compressed.
MorvaneDOF::Ptr blobOrthophoto() {
    // A limit of 101 gives columns of 101, 100 and 100 pixels and rows of 68, 68 and 67. Edges
    // therefore run at x = 101 and 201 and at y = 68 and 136, close to the second and third blob.
    MorvaneDOF::Subimages tiles;
    for (const QRect& rect : MorvaneDOF::tileGrid(kSize, 101))
        tiles.emplace_back(std::make_unique<UncompressedImageContainer>(blobPicture().copy(rect)), rect.topLeft());
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "Ortho %1");
}

/// How far the furthest blob lies from its true place, in metres.
double blobError(const MorvaneDOF& orthophoto) {
    const QImage image = toImage(orthophoto);
    double worst = 0;
    for (const QPointF& blob : kBlobs) {
        QPointF moment;
        double mass = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF offset = orthophoto.pixelToWorld({x + 0.5, y + 0.5}) - worldOf(blob);
                // Only pixels within 40 source pixels count. The blob has faded to zero by then
                // and the next one is further off, so the weighted mean offset belongs to this
                // blob alone.
                const int weight = offset.manhattanLength() < 40 * kPixel ? qGreen(image.pixel(x, y)) : 0;
                moment += offset * weight;
                mass += weight;
            }
        }
        // Without this, 0 / 0 would give NaN, std::max would keep the old worst, and a lost blob
        // would pass unnoticed.
        if (mass == 0)
            return std::numeric_limits<double>::infinity();
        worst = std::max(worst, std::hypot(moment.x(), moment.y()) / mass);
    }
    return worst;
}

/// The number of pixels that are not transparent.
int coveredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

int areaOf(QSize size) {
    return size.width() * size.height();
}

/// Up to the noise of the tiles' compression.
void expectPartOfPicture(const MorvaneDOF& part, const QRect& rect) {
    EXPECT_LT(QLineF(part.worldRect().topLeft(), worldOf(rect.topLeft())).length(), 1e-8);
    ASSERT_EQ(part.extent(), rect.size());
    const QImage actual = toImage(part), expected = blobPicture().copy(rect);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            ASSERT_NEAR(qGreen(actual.pixel(x, y)), qGreen(expected.pixel(x, y)), 4) << x << ", " << y;
}

} // namespace

TEST(Orthophoto, TilesAreAsEqualAsPossibleAndStartTransparent) {
    // The first tile takes the remainder. Although 40000 is below the limit of 50000, three tiles
    // result, so a lower bound applies as well; the blank cut further down gets tiles of 16384.
    EXPECT_THAT(MorvaneDOF::tileGrid({40000, 100}, 50000),
                ElementsAre(QRect(0, 0, 13334, 100), QRect(13334, 0, 13333, 100), QRect(26667, 0, 13333, 100)));
    EXPECT_TRUE(MorvaneDOF::tileGrid({0, 100}, 10).empty());
    for (const auto create : {MorvaneDOF::createBlank, MorvaneDOF::createCompressed, MorvaneDOF::createUncompressed}) {
        const QImage image = toImage(*create({25, 10}, 10, {}, QImage::Format_ARGB32));
        EXPECT_EQ(image.size(), QSize(25, 10));
        EXPECT_EQ(coveredPixels(image), 0);
    }
    EXPECT_TRUE(toImage(MorvaneDOF()).isNull());
    // The corner snaps to a multiple of the pixel size, (10.5, 21), and the area is 4 by 3 pixels,
    // down to (12.5, 19.5). The height is negative because y runs up.
    EXPECT_EQ(MorvaneDOF::createForExtent({10.3, 20}, {12, 20.9}, 0.5, 0.5, QImage::Format_RGB888)->worldRect(),
              QRectF(10.5, 21, 2, -1.5));
}

TEST(Orthophoto, NormalisingTheOffsetsLeavesTheTilesInPlace) {
    // In order: x per column, y per row, x per row, y per column, then the origin.
    const WorldInfo skewed{0.5, -0.25, 0.1, 0.2, kCorner.x(), kCorner.y()};
    const auto orthophoto = MorvaneDOF::create(
        MorvaneDOF::makeTiles({{300, 50, 9, 9}, {100, 70, 9, 9}}, MorvaneDOF::TileKind::Blank, QImage::Format_RGB888),
        skewed);
    // The smallest offsets, 100 and 50, are taken out of the tiles and go into the origin: the
    // tiles move to (200, 0) and (0, 20), and the extent becomes 209 by 29.
    const MorvaneDOF::Subimage& tile = orthophoto->subimages()[0];
    EXPECT_EQ(tile.offset, QPoint(200, 0));
    EXPECT_EQ(orthophoto->extent(), QSize(209, 29));
    const QPointF world = tile.pixelToWorld({0.5, 0.5});
    // These coefficients place pixel centres, so the centre of the tile's first pixel lies exactly
    // 300 columns and 50 rows from kCorner, at (155, 47.5) from it. makeWorldInfo takes the outer
    // corner instead.
    EXPECT_LT(QLineF(world, kCorner + QPointF(300 * 0.5 + 50 * 0.1, 300 * 0.2 - 50 * 0.25)).length(), 1e-8);
    EXPECT_LT(QLineF(tile.worldToPixel(world), {0.5, 0.5}).length(), 1e-7);
    EXPECT_EQ(MorvaneDOF::Subimage(tile).owner(), nullptr);
    // Real coordinates count from pixel centres in this call: nine pixels reach from -0.5, itself
    // excluded, to about 8.5.
    EXPECT_FALSE(tile.containsPixel(QPointF(-0.5, 0)) || tile.containsPixel(QPoint(9, 0)));
    EXPECT_TRUE(tile.containsPixel(QPointF(-0.49, 8.49)));
}

TEST(Orthophoto, AVerticalPlaneMapsToSpaceAndUnitsConvertBothWays) {
    WorldInfo front = makeWorldInfo(0.5, -0.5, {10, 20});
    front.v = Eigen::Vector3d::UnitZ();
    front.n = front.u.cross(front.v);
    const auto section = MorvaneDOF::create({}, front);
    EXPECT_EQ(section->pixelToWorld3D({2, 4}), Eigen::Vector3d(11, 0, 18));
    // The distance from the plane is ignored: y = 77 gives the same pixel as y = 0.
    EXPECT_EQ(section->worldToPixel(Eigen::Vector3d(11, 77, 18)), QPointF(2, 4));

    const CsHandler halves = CsHandler::fromUnit("hm", 0.5);
    const WorldInfo stored{1, -2, 3, 4, 5, 6}, shown{2, -4, 6, 8, 10, 12};
    EXPECT_EQ(stored.convertedFor(halves, true), shown);
    EXPECT_EQ(shown.convertedFor(halves, false), stored);
}

TEST(Orthophoto, TheLoopVisitsEveryTileOnceAndPassesErrorsOn) {
    const MorvaneDOF::Vector orthophotos{blobOrthophoto(), std::make_shared<MorvaneDOF>(), blobOrthophoto()};
    std::atomic<int> pixels = 0;
    MorvaneDOF::forEachSubimage(orthophotos, [&](const auto*, const QImage& image) { pixels += areaOf(image.size()); });
    EXPECT_EQ(pixels, 2 * areaOf(kSize));
    EXPECT_THROW(
        MorvaneDOF::forEachSubimage(orthophotos, [](const auto*, const QImage&) { throw std::range_error(""); }),
        std::range_error);
}

TEST(OrthophotoManipulation, ExtractKeepsContentInPlaceWithoutSeams) {
    const auto source = blobOrthophoto();
    for (const double ratio : {0.25, 1.0, 1.5, 3.0}) {
        // At ratio 1 the part spans 3.37 to 293.37 by 5.81 to 195.81, inside the 301 by 203
        // source, so no pixel may be transparent, not even where tiles meet.
        const QSize size(static_cast<int>(290 / ratio), static_cast<int>(190 / ratio));
        const auto part = extract(*source, worldOf({3.37, 5.81}), size, ratio * kPixel);
        EXPECT_LT(blobError(*part), 0.15 * std::max(ratio, 1.0) * kPixel) << ratio;
        EXPECT_EQ(coveredPixels(toImage(*part)), areaOf(size)) << ratio;
    }
}

TEST(OrthophotoManipulation, ExtractReportsItsProgressWithoutChangingItsPixelsAndStops) {
    const auto source = blobOrthophoto();
    for (const double ratio : {1.0, 1.5, 3.0}) {
        const QSize size(static_cast<int>(290 / ratio), static_cast<int>(190 / ratio));
        Approximator::Root progress;
        std::vector<double> shown;
        QObject::connect(&progress, &Approximator::Base::progressChanged,
                         [&](double value, auto, auto) { shown.push_back(value); });
        const QImage observed = toImage(*extract(*source, worldOf({3.37, 5.81}), size, ratio * kPixel, &progress));
        EXPECT_EQ(observed, toImage(*extract(*source, worldOf({3.37, 5.81}), size, ratio * kPixel))) << ratio;
        ASSERT_FALSE(shown.empty()) << ratio;
        EXPECT_DOUBLE_EQ(shown.back(), 1) << ratio;
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << ratio;

        Approximator::Root stopped;
        stopped.keys().halter().stop();
        EXPECT_THROW(extract(*source, worldOf({3.37, 5.81}), size, ratio * kPixel, &stopped), StopError) << ratio;
    }
}

TEST(OrthophotoManipulation, ExtractLeavesWhatTheSourceDoesNotCoverTransparent) {
    const auto source = blobOrthophoto();
    // At half the pixel size, 700 by 500 covers 350 by 250 source pixels from (-10, -10), which
    // holds the whole source; each of its pixels becomes four.
    EXPECT_EQ(coveredPixels(toImage(*extract(*source, worldOf({-10, -10}), {700, 500}, kPixel / 2))),
              4 * areaOf(kSize));
    // The distance is 5e10 pixels, too far for a 32-bit integer.
    EXPECT_EQ(coveredPixels(toImage(*extract(*source, {-1e9, 0}, {20, 20}, kPixel))), 0);
}

TEST(OrthophotoManipulation, ResampledTilesAbutOverTheSameArea) {
    const auto source = blobOrthophoto();
    const auto coarse = resample(*source, 2.7 * kPixel);
    // 301 / 2.7 is 111.5 and 203 / 2.7 is 75.2, both rounded up. The pixel shrinks to fit, to
    // 0.05375 m across instead of 0.054, which keeps the far corner in place.
    EXPECT_EQ(coarse->extent(), QSize(112, 76));
    EXPECT_LT(QLineF(coarse->worldRect().bottomRight(), source->worldRect().bottomRight()).length(), 1e-8);
    int tilePixels = 0;
    for (const auto& tile : coarse->subimages())
        tilePixels += areaOf(tile.image->size());
    EXPECT_EQ(tilePixels, 112 * 76);
    EXPECT_EQ(coveredPixels(toImage(*coarse)), 112 * 76);
    // Half a pixel of rounding on both axes is 0.71 pixels along the diagonal.
    EXPECT_LT(blobError(*coarse), 0.71 * 2.7 * kPixel) << "tile edges are rounded to whole pixels";
}

TEST(OrthophotoManipulation, SplitPiecesTileTheExtent) {
    const MorvaneDOF::Vector pieces = split(*blobOrthophoto(), 160);
    const QRect expected[] = {{0, 0, 151, 102}, {151, 0, 150, 102}, {0, 102, 151, 101}, {151, 102, 150, 101}};
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        expectPartOfPicture(*pieces[i], expected[i]);
}

TEST(OrthophotoManipulation, CutKeepsTheGrid) {
    const auto source = blobOrthophoto();
    const QRectF region(worldOf({-50, 30.5}), worldOf({120, 160.2}));
    const auto part = cut(*source, region);
    EXPECT_THAT(part->name().toStdString(), testing::StartsWith("Ortho %1_cut_2"));
    // The region is clipped to the source and widened to whole pixels: 30.5 goes down to 30 and
    // 160.2 up to 161, giving 131 rows.
    expectPartOfPicture(*part, {0, 30, 120, 131});
    EXPECT_EQ(cut(*source, region, {.blank = true, .clip = true})->extent(), QSize(120, 131));

    // Without clip a blank cut keeps the region asked for, 32768 pixels wide, far beyond the
    // source.
    const auto base = cut(*source, {worldOf({-7, 0}), worldOf({32761, 2})}, {.blank = true});
    ASSERT_EQ(base->subimages().size(), 2u);
    EXPECT_EQ(base->subimages()[1].rect(), QRect(16384, 0, 16384, 2));
}

TEST(OrthophotoManipulation, ImpossibleSizesAreRefused) {
    const auto source = blobOrthophoto();
    // NaN fails every ordered comparison, so a test for pixelSize <= 0 alone would let it through.
    for (const double pixelSize : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(extract(*source, kCorner, {5, 5}, pixelSize), std::invalid_argument);
        EXPECT_THROW(resample(*source, pixelSize), std::invalid_argument);
    }
    EXPECT_THROW(resample(*source, 1e-12), std::invalid_argument);
    EXPECT_THROW(split(*source, 0), std::invalid_argument);

    // A region typed far wider than the orthophoto, in the user's language with the orthophoto's name and the size.
    const QRectF wide(worldOf({-50, 30}), worldOf({3e9 - 50, 40}));
    const auto refusal = [&](const std::string& message) {
        EXPECT_THAT([&] { cut(*source, wide); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message)));
    };
    {
        RunningLanguage english;
        // The name's own %1 must survive: chained arg calls would put the width there.
        refusal("The cut of the orthophoto “Ortho %1” would be 3,000,000,000 × 10 pixels, more than an orthophoto can "
                "hold: choose a smaller region.");
    }
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    refusal("Wycinek ortofotomapy „Ortho %1” miałby 3\u00a0000\u00a0000\u00a0000 × 10 pikseli, więcej niż może "
            "pomieścić ortofotomapa: wybierz mniejszy obszar.");
}

TEST(OrthophotoManipulation, APolygonIsMeasuredAtMapCoordinates) {
    DofPolygonMeasurement measurement{QPolygonF({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}).translated(kCorner)};
    measurement.update();
    // An L of 3 + 2 square metres. At these coordinates the products in the usual area formula
    // reach 2.5e12, where doubles are 0.0005 apart, so 1e-7 needs coordinates taken relative to a
    // nearby point.
    EXPECT_NEAR(measurement.area.value(), 5, 1e-7);
    EXPECT_NEAR(measurement.perimeter, 12, 1e-7);
}
