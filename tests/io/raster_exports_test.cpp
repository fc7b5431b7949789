#include "format_fixture.h"
#include "io/kml/kmz_overlay_format.h"
#include "io/orthophoto_files.h"
#include "io/raster/geotiff.h"
#include "support/common/every_report.h"
#include "support/crs/crs_oracle.h"

#include <QPainter>
#include <tbb/task_arena.h>
#include <tiffio.h>

#include <random>

using namespace support;

namespace {

constexpr double kPixel = 0.05;
const QPointF kCorner(500000.3, 5094000.7);

/// Noise over a gradient, partly see-through, so that each row codes to bytes of its own.
QImage grainyImage(QSize size, QImage::Format format, unsigned seed) {
    QImage image(size, QImage::Format_RGBA8888);
    std::minstd_rand random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x < 20 ? 0 : x < 40 ? 128 : 255;
            image.setPixelColor(
                x, y, QColor(int(random() % 64 + x % 192), int(random() % 64 + y % 192), int(random() % 256), alpha));
        }
    return image.convertToFormat(format);
}

struct RasterExports : FormatFixture {
    /// 330 x 260 pixels in tiles of each kind that an orthophoto is made of, with and without alpha.
    static MorvaneDOF::Ptr makeOrthophoto() {
        MorvaneDOF::Subimages tiles;
        tiles.emplace_back(
            std::make_unique<LosslessImageContainer>(grainyImage({200, 130}, QImage::Format_RGBA8888_Premultiplied, 1)),
            QPoint(0, 0));
        tiles.emplace_back(std::make_unique<LosslessImageContainer>(grainyImage({130, 130}, QImage::Format_RGB888, 2)),
                           QPoint(200, 0));
        tiles.emplace_back(std::make_unique<UncompressedImageContainer>(
                               grainyImage({200, 130}, QImage::Format_ARGB32_Premultiplied, 3)),
                           QPoint(0, 130));
        tiles.emplace_back(
            std::make_unique<CompressedRgbaImageContainer>(grainyImage({130, 130}, QImage::Format_RGBA8888, 4)),
            QPoint(200, 130));
        return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "site");
    }

    static KMLLoadSaveFormat<MorvaneDOF> kmz(int maxTileSize) {
        KMLLoadSaveFormat<MorvaneDOF> format;
        format.crs = epsg(32633);
        format.maxTileSize = maxTileSize;
        return format;
    }
};

/// Each image in the archives is what Qt's writer makes of the tile's share of the part, whether the tile is cut by
/// the part or not.
TEST_F(RasterExports, KmzImagesAreQtsPngsOfEachTilesShare) {
    const auto orthophoto = makeOrthophoto();
    for (const int side : {16384, 150}) {
        const QString name = QString("at-%1.kmz").arg(side);
        saveAs(kmz(side), *orthophoto, name);
        const std::vector<QRect> parts = side == 16384 ? std::vector{QRect({0, 0}, orthophoto->extent())}
                                                       : MorvaneDOF::evenGrid(orthophoto->extent(), side);
        QStringList checked;
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const QString archive = parts.size() == 1 ? name : QString("at-%1-%2.kmz").arg(side).arg(part + 1);
            int entry = 0;
            for (const MorvaneDOF::Subimage& tile : orthophoto->subimages()) {
                const QRect share = tile.rect() & parts[part];
                if (share.isEmpty())
                    continue;
                const QString expected = QString("%1-%2.png").arg(archive).arg(entry);
                ASSERT_TRUE(tile.image->toImage().copy(share.translated(-tile.offset)).save(path(expected), "png"));
                checked << path(archive) << QString("texture_%1.png").arg(entry++) << path(expected);
            }
        }
        EXPECT_EQ(checked.size(), side == 16384 ? 3 * 4 : 3 * 8);
        const auto result = runPython(R"(
import sys, zipfile
arguments = sys.argv[1:]
for archive, entry, expected in zip(arguments[0::3], arguments[1::3], arguments[2::3]):
    with zipfile.ZipFile(archive) as kmz:
        assert kmz.testzip() is None, archive
        assert kmz.read(entry) == open(expected, "rb").read(), (archive, entry)
)",
                                      checked);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
    }
}

/// The bar moves while each tile of a KMZ is coded, and within each part of a cut GeoTIFF, never back.
TEST_F(RasterExports, TheBarMovesWithinEachTileAndNeverBack) {
    const auto orthophotoOf = [](QSize size) {
        MorvaneDOF::Subimages tiles;
        tiles.emplace_back(std::make_unique<LosslessImageContainer>(grainyImage(size, QImage::Format_RGBA8888, 5)),
                           QPoint());
        return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner));
    };
    const auto tiff = dofSaveFormatForExtension("a.tif");
    dynamic_cast<RasterCut&>(*tiff).maxTileSize = 200;
    const auto kmzFormat = std::make_shared<KMLLoadSaveFormat<MorvaneDOF>>(kmz(16384));
    // One tile of 400 rows, coded 64 at a time; two parts side by side of 12 rows each, written at once.
    const std::tuple<LoadSaveFormat<MorvaneDOF>::Ptr, QString, QSize> exports[] = {
        {kmzFormat, "a.kmz", QSize(300, 400)}, {tiff, "a.tif", QSize(300, 12)}};
    for (const auto& [format, name, size] : exports) {
        const auto orthophoto = orthophotoOf(size);
        EveryReport job;
        job.run([&] { saveDOF(*format, *orthophoto, path(name), job, *axes); });
        const std::vector<double> shares = job.shares();
        ASSERT_FALSE(shares.empty()) << name;
        EXPECT_TRUE(std::ranges::is_sorted(shares)) << name;
        EXPECT_DOUBLE_EQ(shares.back(), 1) << name;
        const auto within = std::ranges::count_if(shares, [](double share) { return share > 0 && share < 1; });
        EXPECT_GE(within, 5) << name;
    }
}

/// Parts written at once on several cores come out as those written one after another, and are listed in their order.
TEST_F(RasterExports, PartsAreTheSameOnAnyNumberOfThreads) {
    const auto orthophoto = makeOrthophoto();
    const auto exportAll = [&](const QString& prefix) {
        QStringList written;
        for (const char* suffix : {"tif", "jpg", "png"}) {
            const QString name = prefix + "." + suffix;
            const auto format = dofSaveFormatForExtension(name);
            dynamic_cast<RasterCut&>(*format).maxTileSize = 100;
            Approximator::Root progress;
            saveDOF(*format, *orthophoto, path(name), progress, *axes, nullptr, &written);
        }
        return written;
    };
    tbb::task_arena oneThread(1);
    const QStringList alone = oneThread.execute([&] { return exportAll("alone"); });
    const QStringList together = exportAll("together");
    ASSERT_EQ(alone.size(), 3 * 12);
    ASSERT_EQ(together.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(QFileInfo(alone[i]).fileName(), QFileInfo(together[i]).fileName().replace("together", "alone"));
        EXPECT_EQ(fileBytes(alone[i]), fileBytes(together[i])) << together[i].toStdString();
    }
    EXPECT_EQ(QFileInfo(alone[1]).fileName(), "alone-2.tif");
}

/// Strips deflated on all cores, a band at a time, are those that libtiff deflates, over more than one band and with a
/// last strip of fewer rows.
TEST_F(RasterExports, StripsDeflatedOnAllCoresAreLibtiffsOwn) {
    const QImage image = grainyImage({3000, 1402}, QImage::Format_RGBA8888, 6);
    const auto write = [&](const QString& name, bool onAllCores) {
        geotiff::Writer writer(path(name), image.size(), 4, 8, 3);
        if (onAllCores) {
            writer.deflateStrips(1);
        } else {
            TIFFSetField(writer.file(), TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
            TIFFSetField(writer.file(), TIFFTAG_ZIPQUALITY, 1);
        }
        TIFFSetField(writer.file(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        for (int y = 0; y < image.height(); ++y)
            writer.writeRow({image.constScanLine(y), std::size_t(image.bytesPerLine())});
        writer.commit({.corner = {500000, 5094000, 0}, .scale = {kPixel, kPixel, 0}}, 1);
    };
    write("libtiff.tif", false);
    write("all-cores.tif", true);
    EXPECT_EQ(fileBytes(path("all-cores.tif")), fileBytes(path("libtiff.tif")));
}

} // namespace
