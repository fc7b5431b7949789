/*
 * Checks that orthophotos and surface models keep their place, pixels, heights and notes when they
 * pass through raster files, by setting the program's readers and writers against GDAL, OGR, ezdxf
 * and cs2cs. Data goes one of two ways: a small built-in model is exported and measured by an
 * outside tool, or a Python script writes rasters into the fixture's folder, which the program
 * loads and often exports again for a second script to compare. The fixture's `axes` holds the
 * project's units or coordinate system and is used by the helpers' saves and loads, so a test has
 * to set it before the call it is meant for.
 */
#include "format_fixture.h"
#include "io/kml/kmz_overlay_format.h"
#include "io/orthophoto_files.h"
#include "io/raster/world_file.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/crs/crs_oracle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

using namespace support;
using Eigen::Vector3d;

namespace {

// Metres along a pixel's side. The 200 x 120 pixels of the test orthophoto thus cover 10 x 6 m,
// which is where the offsets (10, -6) in the expected corners come from.
constexpr double kPixel = 0.05;
// The outer corner of the top-left pixel, not that pixel's centre: `pixelToWorld({0, 0})` gives
// this point. Centres lie half a pixel further in, at 500000.325, 5094000.675 for the first one.
const QPointF kCorner(500000.3, 5094000.7);
/// The centre of the red square.
const QPointF kMarker = kCorner + kPixel * QPointF(140, -50);

// The helpers take bare file names and resolve them in the fixture's folder, so a name that is
// used twice overwrites the earlier file. They read `axes` at the moment of the call: a file saved
// under one unit can be loaded under another by changing `axes` in between.
struct RasterFormats : FormatFixture {
    /// 200 x 120 grey pixels in two tiles, with a red square and a transparent top-left corner.
    static MorvaneDOF::Ptr makeOrthophoto() {
        // The format needs an alpha channel, since the top-left corner is made transparent below;
        // the grey fill is opaque.
        QImage image(200, 120, QImage::Format_RGBA8888);
        image.fill(QColor(90, 90, 90));
        QPainter painter(&image);
        // Source mode replaces the pixels. Under the painter's default mode, which blends, filling
        // with a transparent colour would leave the grey as it is, and the orthophoto would have
        // no transparent corner.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Columns 132 to 147 and rows 42 to 57, so the square's centre is at (140, 50). It
        // straddles the seam between the tiles at column 136, with 4 columns in the left tile and
        // 12 in the right, so a tile put in the wrong place shifts the centre that `markerOf`
        // finds.
        painter.fillRect(132, 42, 16, 16, Qt::red);
        painter.fillRect(0, 0, 32, 32, Qt::transparent);
        MorvaneDOF::Subimages tiles;
        // The tiles are of unequal width, 136 and 64 pixels, and together cover the image without
        // a gap or overlap. Each is placed by its top-left pixel in the whole.
        for (const QRect& rect : {QRect(0, 0, 136, 120), QRect(136, 0, 64, 120)})
            tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image.copy(rect)), rect.topLeft());
        // The vertical scale is negative because rows are counted from the north downwards while
        // northings grow upwards.
        return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "site");
    }

    /// A sloping plane of 4 x 6 nodes, whose north-east node has no data.
    static MorvaneMeshCloud::Ptr makeDsm() {
        // Rows come first, then columns. Row 0 is the southern one, so that rows grow with the
        // northing, the reverse of a raster's rows.
        auto dsm = std::make_shared<MorvaneMeshCloud>(4, 6);
        dsm->setCellSize(0.25);
        dsm->setOrigin(kOrigin);
        // Stops at 22, which leaves node 23, in row 3 and column 5, without a height. The
        // assignment inside the braces fills the grid and hands the same value to the vertex, so
        // the two agree. Node 8, for example, is in row 1 and column 2, at (0.5, 0.25) from the
        // origin, with height 8.
        for (int i = 0; i < 23; ++i)
            dsm->point(i).setPosition({i % 6 * 0.25f, i / 6 * 0.25f, float(dsm->grid()(i / 6, i % 6) = i)});
        // The index table is made from the grid, so the heights have to be in place before this
        // line.
        dsm->connect(makeIndexTable(dsm->grid()));
        dsm->resetHistory();
        return dsm;
    }

    /// Of the pixels' redness, in the world.
    static QPointF markerOf(const MorvaneDOF& orthophoto) {
        // The tiles are joined into one image first, so the result depends on where each tile lies
        // and not just on its pixels.
        const QImage image = DofManipulation::toImage(orthophoto);
        // Gathers the weighted x, the weighted y and, in the third component, the sum of the
        // weights. Pure red weighs 255 - 0 - 20 = 235 and neutral grey nothing; the margin of 20
        // keeps slight tints, such as JPEG coding leaves, from pulling the centre away.
        Vector3d sum = Vector3d::Zero();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += std::max(0, qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)) - 20) *
                       Vector3d(x + 0.5, y + 0.5, 1);
        // Dividing by the summed weight gives the centre in pixels, so the image must hold some
        // red. For the test orthophoto, the pixel centres 132.5 to 147.5 average to 140, and the
        // world position is then `kMarker`.
        return orthophoto.pixelToWorld(QPointF(sum.x(), sum.y()) / sum.z());
    }

    // `adjust` runs on the freshly made format just before the save, so a test changes a single
    // setting and leaves the format's defaults for the rest. Without it, the defaults are used.
    void saveOrthophoto(
        const MorvaneDOF& orthophoto, const QString& name,
        const std::function<void(RasterCut&)>& adjust = [](RasterCut&) {}) const {
        const auto format = dofSaveFormatForExtension(name);
        // The cast is to a reference, so it throws `std::bad_cast` for an extension whose format
        // is no `RasterCut`. Formats such as the DXF drawing are therefore saved through `saveAs`
        // directly.
        adjust(dynamic_cast<RasterCut&>(*format));
        saveAs(*format, orthophoto, name);
    }

    // Failures come out as exceptions, which the tests catch with `failureOf`. `notes` collects
    // what the loader has to say about a file that it does accept, and may be left null where a
    // test does not look at it.
    MorvaneDOF::Ptr orthophotoIn(const QString& name, QStringList* notes = nullptr) const {
        Approximator::Root progress;
        return loadDOF(*dofFormatForExtension(path(name)), path(name), progress, *axes, notes);
    }

    // The tool's exit code is not looked at. Output that is no JSON gives an empty object, in
    // which numbers read as 0 and lists as empty, so a failed run shows up in the values that the
    // caller expects.
    QJsonObject gdalInfo(const QString& name) const {
        return QJsonDocument::fromJson(runTool("gdalinfo", {"-json", path(name)}).output.toUtf8()).object();
    }

    /// The outer corners as GDAL places them, in metres: top-left, then bottom-right.
    void expectCorners(const QString& name, const QPointF& topLeft, const QPointF& bottomRight) const {
        const QJsonObject info = gdalInfo(name);
        // GDAL gives the numbers in the file's own unit, and the factor of the project's axis
        // turns them into metres. Exported in US survey feet, the width of 10 m reads as about
        // 32.81 and comes back to 10. One factor serves both directions.
        const auto term = [&](int i) { return info["geoTransform"][i].toDouble() * axes->axis(1).unitFactor; };
        // Terms 0 and 3 are the left and top edges, 1 and 5 the width and the negative height of a
        // pixel. The far corner follows from the pixel count: 200 x 0.05 = 10 m for the whole
        // export, and 100 x 0.1 = 10 m for the resampled one.
        EXPECT_NEAR(term(0), topLeft.x(), 1e-6) << name;
        EXPECT_NEAR(term(3), topLeft.y(), 1e-6) << name;
        EXPECT_NEAR(term(0) + term(1) * info["size"][0].toInt(), bottomRight.x(), 1e-6) << name;
        EXPECT_NEAR(term(3) + term(5) * info["size"][1].toInt(), bottomRight.y(), 1e-6) << name;
    }

    /// A line "name x,y,z x,y,z ..." of `kPrintGdalsCells` against the surface model loaded from that file: the same
    /// cells, each to a millimetre.
    void expectGdalsCells(const QString& line) const {
        // The name comes off the front, and what is left is one item for each valid cell. File
        // names must therefore hold no space.
        QStringList cells = line.split(' ', Qt::SkipEmptyParts);
        const QString name = cells.takeFirst();
        std::map<std::pair<std::int64_t, std::int64_t>, double> heights;
        // Positions become whole millimetres, so that the four printed decimals and the loader's
        // own arithmetic meet in the same key despite their last digits: 583000.25 becomes
        // 583000250 from either side.
        const auto key = [](double x, double y) { return std::pair(std::llround(x * 1e3), std::llround(y * 1e3)); };
        for (const QString& cell : cells) {
            const QStringList terms = cell.split(',');
            heights[key(terms[0].toDouble(), terms[1].toDouble())] = terms[2].toDouble();
        }
        const auto dsm = meshIn(name);
        // The count has to agree as well as the positions: the loop below goes over the loaded
        // nodes, and would not notice a cell of GDAL's that the loader had dropped.
        ASSERT_EQ(dsm->size(), heights.size()) << name;
        for (std::size_t i = 0; i < dsm->size(); ++i) {
            const Vector3d node = dsm->worldPosition(i);
            const auto height = heights.find(key(node.x(), node.y()));
            // A failed assertion leaves this helper but not the test that called it, so the
            // remaining files of that test are still compared.
            ASSERT_NE(height, heights.end()) << name << " has no cell at " << node.x() << " " << node.y();
            EXPECT_NEAR(node.z(), height->second, 1e-3) << name;
        }
    }

    // Options are split at spaces, so no single option may contain one. The two paths are appended
    // last, source before target, as the tool wants them.
    void translate(const QString& from, const QString& to, const QString& options) const {
        const auto result = runTool("gdal_translate", options.split(' ', Qt::SkipEmptyParts) << path(from) << path(to));
        ASSERT_EQ(result.exitCode, 0) << result.errors;
    }

    /// Loads "<file>-ortho.tif" as an orthophoto and "<file>-dsm.tif" as a surface model in a project of `project`, in
    /// local coordinates where it is empty: each load says `note`, nothing where it is empty, and the orthophoto's
    /// coordinates stand. Returns the surface model.
    auto loadsOfBothSaying(const QString& project, const QString& file, const QString& note) {
        // The new `axes` stay in force after the return, so a file that the caller loads next is
        // read in the same project. An empty `project` gives a handler with units but no
        // coordinate system.
        axes = project.isEmpty()
                   ? CsHandler::metric().makeShared()
                   : CsHandler::fromCrs(MorvaneCRS::fromUserInput(project), CsHandler::metric()).makeShared();
        // An empty note has to become an empty list. A list made from an empty string would hold
        // one empty item and never equal the list of a load that said nothing.
        const QStringList wanted = note.isEmpty() ? QStringList() : QStringList(note);
        QStringList notes;
        const auto orthophoto = orthophotoIn(file + "-ortho.tif", &notes);
        EXPECT_EQ(notes, wanted);
        // The rasters have their corner at 500000, 5094000 in whatever system they name. A
        // conversion to the project's system would move this point, so finding it unchanged shows
        // that the numbers were taken over as they are.
        EXPECT_EQ(orthophoto->pixelToWorld({0, 0}), QPointF(500000, 5094000)) << "the coordinates stand";

        // Emptied so that the surface model is judged by its own notes and not by those left from
        // the orthophoto.
        notes.clear();
        Approximator::Root progress;
        const QString dsmName = file + "-dsm.tif";
        const auto dsm = loadMesh(*meshFormatForExtension(dsmName), path(dsmName), progress, *axes, &notes);
        EXPECT_EQ(notes, wanted);
        return dsm;
    }
};

/// Python that compares the exports of orthophotos with the rasters that they were loaded from, as GDAL reads both: its
/// arguments are the folder, then triples of the source, the export and what the export's alpha must be ("opaque",
/// "band N" of the source, or the source's "mask"). It prints each fault.
constexpr const char* kCompareExports = R"py(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
faults = []
names = sys.argv[2:]
for source, export, alpha in zip(names[::3], names[1::3], names[2::3]):
    wanted, got = gdal.Open(folder + source), gdal.Open(folder + export)
    wanted_pixels, got_pixels = wanted.ReadAsArray(), got.ReadAsArray()
    changed = (got_pixels[:3] != wanted_pixels[:3]).any(axis=0).sum()
    if changed:
        faults.append("%s changes %d of %d colours of %s" % (export, changed, wanted_pixels[0].size, source))
    if alpha == "opaque":
        if len(got_pixels) > 3 and not (got_pixels[3] == 255).all():
            faults.append("%s is not opaque" % export)
        continue
    wanted_alpha = (wanted.GetRasterBand(1).GetMaskBand().ReadAsArray() if alpha == "mask"
                    else wanted_pixels[int(alpha.split()[1]) - 1])
    if len(got_pixels) < 4 or (got_pixels[3] != wanted_alpha).any():
        faults.append("%s has not the alpha of %s (%s)" % (export, source, alpha))
print("\n".join(faults))
)py";

/// Python that prints, for a raster made by GDAL, each cell that GDAL takes for valid, as "x,y,z" in its own units:
/// its centre and its height, unpacked.
constexpr const char* kPrintGdalsCells = R"(
def print_cells(name):
    raster = gdal.Open(folder + name)
    band = raster.GetRasterBand(1)
    left, dx, _, top, _, dy = raster.GetGeoTransform()
    heights = band.ReadAsArray().astype(float) * (band.GetScale() or 1.0) + (band.GetOffset() or 0.0)
    valid = band.GetMaskBand().ReadAsArray() != 0
    cells = ["%.4f,%.4f,%.6f" % (left + (column + 0.5) * dx, top + (row + 0.5) * dy, heights[row, column])
             for row in range(raster.RasterYSize) for column in range(raster.RasterXSize) if valid[row, column]]
    print(name, " ".join(cells))
)";

// In the unit of the points, which is metres for the world positions compared in the tests.
double distance(const QPointF& a, const QPointF& b) {
    return QLineF(a, b).length();
}

} // namespace

// Exports the same orthophoto whole, cut into parts and at half the resolution, in metres and in
// feet, and has GDAL give the corners while the loader finds the red square. The first shows that
// the tags are right, the second that the pixels lie where the tags say.
TEST_F(RasterFormats, GdalPlacesWholeSplitAndResampledExports) {
    const auto orthophoto = makeOrthophoto();
    for (const double unit : {1.0, kUsFoot})
        for (const QString suffix : {".tif", ".jpg", ".png"}) {
            // Set before the saves, since the exports are written in the unit of `axes`, and kept
            // for the loads and corner checks below, which convert back with the same factor.
            axes = CsHandler::fromUnit("u", unit).makeShared();
            saveOrthophoto(*orthophoto, "whole" + suffix);
            // A side of at most 110 pixels cuts 200 x 120 into two columns of 100 and two rows of
            // 60, four parts in all. The name holds a literal `%1` and a second dot: the parts
            // must keep both and get their number at the end of the stem, as in "a.%1-4.tif".
            saveOrthophoto(*orthophoto, "a.%1" + suffix, [](RasterCut& cut) { cut.maxTileSize = 110; });
            saveOrthophoto(*orthophoto, "coarse" + suffix, [](RasterCut& cut) { cut.resolution = 0.1; });
            expectCorners("whole" + suffix, kCorner, kCorner + QPointF(10, -6));
            expectCorners("coarse" + suffix, kCorner, kCorner + QPointF(10, -6));
            // Parts are numbered from 1 along the rows. The fourth has columns 100 to 199 and rows
            // 60 to 119, so it starts 5 m east and 3 m south of the whole one's corner.
            expectCorners("a.%1-4" + suffix, kCorner + QPointF(5, -3), kCorner + QPointF(10, -6));
            // Part 2 has columns 100 to 199 and rows 0 to 59 and so holds the whole red square,
            // whose last row is 57; another part could not show the marker. The limit of 0.2
            // pixels is 1 cm, which also has to hold for the coarser pixels of 10 cm.
            for (const QString name : {"whole", "coarse", "a.%1-2"})
                EXPECT_LT(distance(markerOf(*orthophotoIn(name + suffix)), kMarker), 0.2 * kPixel) << name + suffix;
        }
    // The loop overwrites its files, so this one is from the last round, in feet.
    EXPECT_TRUE(gdalInfo("whole.tif").value("coordinateSystem")["wkt"].toString().contains("US survey foot"));
}

/// Each file that an orthophoto export writes, and its companions, where GDAL, OGR and ezdxf place them.
TEST_F(RasterFormats, EveryExportOfAnOrthophotoLiesAtItsMapPlace) {
    const auto orthophoto = makeOrthophoto();
    // The second point lies south of the first, so the rectangle has a negative height. It is
    // deliberately left so: `topLeft` and `bottomRight` then give back the north-west and the
    // south-east corner.
    const QRectF place(kCorner, kCorner + QPointF(10, -6));
    // The companion is a setting of the formats derived from `OrthophotoRasterFormat`; the
    // reference cast throws for any other.
    const auto saveWith = [&](const QString& name, CompanionOutput companion) {
        const auto format = dofSaveFormatForExtension(name);
        dynamic_cast<OrthophotoRasterFormat&>(*format).companion = companion;
        saveAs(*format, *orthophoto, name);
    };
    for (const QString suffix : {".tif", ".jpg", ".png"}) {
        // The extension goes into the stem, as in "frame-tif.tif", because the companions are all
        // named ".dxf" and would otherwise overwrite one another. World files need no such care,
        // since each extension has its own: tfw, jgw and pgw.
        saveWith("frame-" + suffix.mid(1) + suffix, CompanionOutput::DxfFrame);
        saveWith("world" + suffix, CompanionOutput::WorldFile);
    }
    saveAs(*dofSaveFormatForExtension("drawing.dxf"), *orthophoto, "drawing.dxf");

    // Prints a name and then left, top, right and bottom for each export. GDAL would prefer a
    // TIFF's own tags to its world file, so the TIFF's world file is tried on a PNG copy whose
    // sidecar is deleted. OGR gives an extent as left, right, bottom, top, hence the reordering,
    // and the drawing's corners follow from each image's insertion point and pixel vectors.
    const auto placed = runPython(R"(
import sys
import ezdxf
from osgeo import gdal, ogr
gdal.UseExceptions()
folder = sys.argv[1] + "/"

def corners(left, top, right, bottom):
    return " ".join("%.4f" % value for value in (left, top, right, bottom))

# A TIFF's world file, beside a copy of its pixels without their tags.
gdal.Translate(folder + "untagged.png", folder + "world.tif", format="PNG", options=["-co", "WORLDFILE=NO"])
gdal.Unlink(folder + "untagged.png.aux.xml")
open(folder + "untagged.pgw", "w").write(open(folder + "world.tfw").read())
for name in ("world.tif", "untagged.png", "world.jpg", "world.png"):
    raster = gdal.Open(folder + name)
    left, dx, _, top, _, dy = raster.GetGeoTransform()
    print(name, corners(left, top, left + dx * raster.RasterXSize, top + dy * raster.RasterYSize))
for name in ("frame-tif.dxf", "frame-jpg.dxf", "frame-png.dxf"):
    source = ogr.Open(folder + name)
    left, right, bottom, top = source.GetLayer().GetExtent()
    print(name, corners(left, top, right, bottom))
    source = None
drawing = ezdxf.readfile(folder + "drawing.dxf")
xs, ys = [], []
for image in drawing.modelspace().query("IMAGE"):
    width, height = image.dxf.image_size.x, image.dxf.image_size.y
    for u, v in ((0, 0), (width, 0), (0, height), (width, height)):
        point = image.dxf.insert + image.dxf.u_pixel * u + image.dxf.v_pixel * v
        xs.append(point.x)
        ys.append(point.y)
print("drawing.dxf", corners(min(xs), max(ys), max(xs), min(ys)))
)",
                                  {folder.path()});
    ASSERT_EQ(placed.exitCode, 0) << placed.errors;
    const QStringList lines = placed.output.split('\n', Qt::SkipEmptyParts);
    // Four rasters with a world file, three DXF frames and one drawing. Without this count, a line
    // that was never printed would go unnoticed by the loop below.
    ASSERT_EQ(lines.size(), 8) << placed.output;
    for (const QString& line : lines) {
        const QStringList words = line.split(' ');
        // Built from the two corners in the printed order, north-west and south-east, like
        // `place`, so that corners of the same name are compared.
        const QRectF read(QPointF(words[1].toDouble(), words[2].toDouble()),
                          QPointF(words[3].toDouble(), words[4].toDouble()));
        EXPECT_LT(distance(read.topLeft(), place.topLeft()), 1e-3) << line;
        EXPECT_LT(distance(read.bottomRight(), place.bottomRight()), 1e-3) << line;
    }
}

TEST_F(RasterFormats, ARotatedOrthophotoIsTurnedNorthUp) {
    const auto orthophoto = makeOrthophoto();
    // A pixel's side is the square root of 0.04² + 0.03², again 0.05 m, and the two directions are
    // at right angles: the orthophoto is turned by about 37 degrees without being stretched or
    // sheared.
    orthophoto->setWorldInfo(
        {.scaleX = 0.04, .scaleY = -0.04, .skewX = 0.03, .skewY = 0.03, .positionX = 500000, .positionY = 5094000});
    saveOrthophoto(*orthophoto, "a.tif");
    // The loader refuses rotated rasters, so the load can succeed only if the export has resampled
    // the pixels to a north-up grid. The marker is compared with that of the turned orthophoto, as
    // `kMarker` holds only for the unturned one.
    EXPECT_LT(distance(markerOf(*orthophotoIn("a.tif")), markerOf(*orthophoto)), 0.2 * kPixel);
}

/// A JPEG, which holds no transparency, says so where the orthophoto has any; the others keep it and say nothing.
TEST_F(RasterFormats, TransparencyIsKeptOrShowsTheBackground) {
    // Saves like `saveAs` but hands back the notes of the export.
    const auto notesOf = [&](const LoadSaveFormat<MorvaneDOF>& format, const MorvaneDOF& orthophoto,
                             const QString& name) {
        Approximator::Root progress;
        QStringList notes;
        saveDOF(format, orthophoto, path(name), progress, *axes, &notes);
        return notes;
    };
    const MorvaneDOF::Ptr orthophoto = makeOrthophoto();
    for (const char* name : {"a.tif", "a.png"})
        EXPECT_EQ(notesOf(*dofSaveFormatForExtension(name), *orthophoto, name), QStringList()) << name;
    // The default background is white, and the note calls it so by name; another colour is given
    // by its code, as the grey one below.
    EXPECT_EQ(notesOf(JPGLoadSaveFormat(), *orthophoto, "a.jpg"),
              QStringList{"A JPEG file holds no transparency: the area outside the orthophoto was saved white"});
    for (const char* name : {"a.tif", "a.png"}) {
        const QImage image = DofManipulation::toImage(*orthophotoIn(name));
        // The two pixels lie on either side of the transparent corner's edge, which ends with
        // column 31. Full transparency beside full opacity shows that the export neither shifted
        // nor softened the edge.
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(32, 31)), 255) << name;
    }
    // Pixel (5, 5) lies in the image's first block of 8 x 8 pixels, which is background
    // throughout, so JPEG coding brings back the exact colour.
    EXPECT_EQ(QImage(path("a.jpg")).pixel(5, 5), qRgb(255, 255, 255));

    JPGLoadSaveFormat grey;
    grey.background = qRgb(128, 128, 128);
    EXPECT_EQ(notesOf(grey, *orthophoto, "grey.jpg"),
              QStringList{"A JPEG file holds no transparency: the area outside the orthophoto was saved in the "
                          "background colour #808080"});
    // This image has an alpha channel whose values are all 255. The note must depend on the
    // pixels: going by the format alone, an export that loses nothing would still be reported as
    // losing transparency.
    QImage opaque(40, 30, QImage::Format_RGBA8888);
    opaque.fill(QColor(90, 90, 90));
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<UncompressedImageContainer>(opaque), QPoint(0, 0));
    const auto whole = MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "opaque");
    EXPECT_EQ(notesOf(JPGLoadSaveFormat(), *whole, "opaque.jpg"), QStringList()) << "nothing is left out";
}

TEST_F(RasterFormats, OrthophotosFromGdalLoadAtTheirPlace) {
    // The layouts that follow take different ways through the loader: tiles that do not divide the
    // image evenly, a tie point at a pixel's centre instead of its corner, YCbCr colours under
    // JPEG, a TIFF placed by a world file, and colour planes stored one after another in strips
    // and in tiles. The marker must come out at the same spot from all of them.
    saveOrthophoto(*makeOrthophoto(), "ours.tif");
    for (const char* options :
         {"-co TILED=YES -co BLOCKXSIZE=48 -co BLOCKYSIZE=32 -co COMPRESS=LZW", "-mo AREA_OR_POINT=Point",
          "-b 1 -b 2 -b 3 -co COMPRESS=JPEG -co PHOTOMETRIC=YCBCR", "-co PROFILE=BASELINE -co TFW=YES",
          "-co INTERLEAVE=BAND", "-co INTERLEAVE=BAND -co TILED=YES -co BLOCKXSIZE=64 -co BLOCKYSIZE=32"}) {
        translate("ours.tif", "theirs.tif", options);
        EXPECT_LT(distance(markerOf(*orthophotoIn("theirs.tif")), kMarker), 0.2 * kPixel) << options;
    }
    // In turn: colours of 16 bits, one more than the limit; signed grey samples; two bands, which
    // are neither grey nor RGB; and floating-point grey. The message names what is accepted, so it
    // is the same for the four.
    for (const char* options : {"-ot UInt16", "-b 1 -ot Int16", "-b 1 -b 4", "-b 1 -ot Float32"}) {
        translate("ours.tif", "theirs.tif", options);
        EXPECT_EQ(failureOf([&] { orthophotoIn("theirs.tif"); }),
                  inFile("Error loading TIFF orthophoto - an orthophoto needs RGB or RGBA of whole numbers of up to "
                         "15 bits, one grey band of 8 or 16 bits, or a palette of up to 8 bits",
                         "theirs.tif"))
            << options;
    }
}

/// GDAL's RGB and RGBA rasters in every lossless coding, layout and orientation come back from the TIFF and PNG exports
/// with the same pixels, to the bit, at the same place; an alpha that is not premultiplied stays so, and an internal
/// mask becomes the alpha.
TEST_F(RasterFormats, LosslessOrthophotosComeBackWithTheirPixels) {
    // Writes 40 x 30 random pixels, in which any shift, swap of bands or lossy step shows.
    // Premultiplied colours are scaled by the alpha first, so that none exceeds it. The file whose
    // first row is the southern one starts at 4506985 and rises by 30 x 0.5 = 15 m to 4507000, the
    // same north edge as the others, so one expected corner serves for every source.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
random = numpy.random.default_rng(7)
colours = random.integers(0, 256, (3, 30, 40), dtype=numpy.uint8)
alpha = random.integers(0, 256, (1, 30, 40), dtype=numpy.uint8)
premultiplied = numpy.concatenate([(colours.astype(int) * alpha // 255).astype(numpy.uint8), alpha])
north_up = (583000.0, 0.5, 0, 4507000.0, 0, -0.5)

def make(name, bands, options=(), driver="GTiff", place=north_up):
    memory = gdal.GetDriverByName("MEM").Create("", 40, 30, len(bands), gdal.GDT_Byte)
    memory.SetGeoTransform(place)
    for i, band in enumerate(bands):
        memory.GetRasterBand(i + 1).WriteArray(band)
    gdal.GetDriverByName(driver).CreateCopy(folder + name, memory, options=list(options))

rgb = ["PHOTOMETRIC=RGB"]
for name, options in (("plain", []), ("lzw", ["COMPRESS=LZW", "PREDICTOR=2"]), ("deflate", ["COMPRESS=DEFLATE"]),
                      ("zstd", ["COMPRESS=ZSTD", "PREDICTOR=2"]), ("packbits", ["COMPRESS=PACKBITS"]),
                      ("tiled", ["TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16", "COMPRESS=LZW"]),
                      ("band", ["INTERLEAVE=BAND"]),
                      ("band-tiled", ["INTERLEAVE=BAND", "TILED=YES", "BLOCKXSIZE=32", "BLOCKYSIZE=16"])):
    make(name + ".tif", colours, rgb + options)
make("south-up.tif", colours, rgb, place=(583000.0, 0.5, 0, 4506985.0, 0, 0.5))
make("rgba.tif", numpy.concatenate([colours, alpha]), rgb + ["ALPHA=YES", "COMPRESS=LZW"])
make("premultiplied.tif", premultiplied, rgb + ["ALPHA=PREMULTIPLIED"])
make("rgb.png", colours, ["WORLDFILE=YES"], "PNG")
make("rgba.png", numpy.concatenate([colours, alpha]), ["WORLDFILE=YES"], "PNG")
# Placed only by the sidecar.
make("sidecar.png", colours, [], "PNG")
assert "GeoTransform" in open(folder + "sidecar.png.aux.xml").read()
gdal.SetConfigOption("GDAL_TIFF_INTERNAL_MASK", "YES")
raster = gdal.GetDriverByName("GTiff").Create(folder + "masked.tif", 40, 30, 3, gdal.GDT_Byte, rgb + ["COMPRESS=LZW"])
raster.SetGeoTransform(north_up)
for i in range(3):
    raster.GetRasterBand(i + 1).WriteArray(colours[i])
raster.CreateMaskBand(gdal.GMF_PER_DATASET)
raster.GetRasterBand(1).GetMaskBand().WriteArray(numpy.where(alpha[0] < 128, 0, 255).astype(numpy.uint8))
raster = None
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;

    const QStringList sources{"plain.tif",         "lzw.tif",  "deflate.tif",    "zstd.tif",     "packbits.tif",
                              "tiled.tif",         "band.tif", "band-tiled.tif", "south-up.tif", "rgba.tif",
                              "premultiplied.tif", "rgb.png",  "rgba.png",       "sidecar.png",  "masked.tif"};
    QStringList pairs;
    for (const QString& source : sources) {
        MorvaneDOF::Ptr orthophoto;
        // The message is empty if the load succeeds. A failure is recorded and the loop goes on,
        // so one unreadable source does not hide the results of the rest.
        const QString failure = failureOf([&] { orthophoto = orthophotoIn(source); });
        if (!failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        EXPECT_LT(distance(orthophoto->pixelToWorld({0, 0}), {583000, 4507000}), 1e-3) << source;
        // Also holds for the file stored from south to north: its rows must have been turned over,
        // not just its corner computed.
        EXPECT_EQ(orthophoto->worldInfo().scaleY, -0.5) << source;
        for (const QString suffix : {".tif", ".png"}) {
            // A PNG holds no premultiplied colours.
            if (source == "premultiplied.tif" && suffix == ".png")
                continue;
            // The full source name stays in the export's name, as in "rgb.png.tif", so sources
            // that differ only in their extension do not overwrite each other's exports.
            saveOrthophoto(*orthophoto, source + suffix);
            pairs << source << source + suffix;
        }
    }
    for (const char* name : {"band-tiled.tif", "masked.tif"})
        forEachMutatedFile(path(name), 200, [&](const QString& file) {
            // Only the load itself is exercised: the decoder has to get through damaged planar
            // tiles and a damaged mask directory, and nothing is expected of the picture.
            Approximator::Root progress;
            loadDOF(*dofFormatForExtension(file), file, progress, *axes);
        });

    // Turns south-up sources over before comparing, and adds an internal mask as a fourth band.
    // The kind of alpha is read straight from the TIFF's directory: entries of 12 bytes with the
    // value at byte 8, tag 338, where 1 stands for premultiplied and 2 for plain alpha. Extra
    // bands of an export, beyond those of the source, must be opaque.
    const auto compared = runPython(R"(
import struct, sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"

def extra_samples(name):
    data = open(folder + name, "rb").read()
    start = struct.unpack_from("<I", data, 4)[0]
    for i in range(struct.unpack_from("<H", data, start)[0]):
        tag, kind, count = struct.unpack_from("<HHI", data, start + 2 + 12 * i)
        if tag == 338:
            return struct.unpack_from("<H", data, start + 2 + 12 * i + 8)[0]
    return None

def north_up(name):
    """The pixels, with the internal mask as their alpha, and the place of the north-west corner."""
    raster = gdal.Open(folder + name)
    left, dx, _, top, _, dy = raster.GetGeoTransform()
    pixels = raster.ReadAsArray()
    band = raster.GetRasterBand(1)
    if band.GetMaskFlags() == gdal.GMF_PER_DATASET:
        pixels = numpy.concatenate([pixels, band.GetMaskBand().ReadAsArray()[numpy.newaxis]])
    if dy > 0:
        return pixels[:, ::-1, :], (left, dx, top + raster.RasterYSize * dy, -dy)
    return pixels, (left, dx, top, dy)

faults = []
names = sys.argv[2:]
for source, export in zip(names[::2], names[1::2]):
    (wanted, wanted_place), (got, got_place) = north_up(source), north_up(export)
    if any(abs(a - b) > 1e-3 for a, b in zip(wanted_place, got_place)):
        faults.append("%s lies at %s, not at %s" % (export, got_place, wanted_place))
    if len(got) > len(wanted) and not (got[len(wanted):] == 255).all():
        faults.append("%s is not opaque" % export)
    changed = (got[:len(wanted)] != wanted).any(axis=0).sum()
    if changed:
        faults.append("%s changes %d of %d pixels" % (export, changed, wanted[0].size))
    # Neither a PNG's alpha nor a mask is premultiplied.
    kind = (extra_samples(source) if source.endswith(".tif") else None) or 2
    if export.endswith(".tif") and len(wanted) == 4 and extra_samples(export) != kind:
        faults.append("%s has alpha of kind %s, not %s" % (export, extra_samples(export), kind))
print("\n".join(faults))
)",
                                    QStringList{folder.path()} + pairs);
    ASSERT_EQ(compared.exitCode, 0) << compared.errors;
    // The script prints one line for each difference, so an empty output means that all pairs
    // agree.
    EXPECT_EQ(compared.output.trimmed(), "");
}

TEST_F(RasterFormats, GreyRastersLoadAsGreyOrthophotosAtTheirPlace) {
    saveOrthophoto(*makeOrthophoto(), "ours.tif");
    // The red band: 90 around a square of 255, and 0 in the transparent corner.
    const std::pair<const char*, const char*> greys[] = {
        {"grey8.tif", "-b 1"},
        {"grey16.tif", "-b 1 -ot UInt16 -scale 0 255 1000 3000"},
        {"deflate16.tif", "-b 1 -ot UInt16 -scale 0 255 1000 3000 -co COMPRESS=DEFLATE -co BLOCKYSIZE=50"},
        {"tiled16.tif", "-b 1 -ot UInt16 -scale 0 255 1000 3000 -co TILED=YES -co BLOCKXSIZE=64 -co BLOCKYSIZE=48"}};
    for (const auto& [name, options] : greys) {
        // The 16-bit variants map 0 to 255 onto 1000 to 3000. Grey 90 becomes about 1706, and the
        // loader's stretch from lowest to highest sample gives (1706 - 1000) x 255 / 2000, which
        // rounds to 90 again. The same three values can therefore be expected from the 8-bit and
        // the 16-bit files.
        translate("ours.tif", name, options);
        const MorvaneDOF::Ptr grey = orthophotoIn(name);
        EXPECT_LT(distance(grey->pixelToWorld({0, 0}), kCorner), 1e-6) << name;
        const QImage image = DofManipulation::toImage(*grey);
        // Has to hold before the pixels are read, as the positions below are meant for an image of
        // this size.
        ASSERT_EQ(image.size(), QSize(200, 120)) << name;
        for (const auto& [pixel, value] : {std::pair(QPoint(140, 50), 255), {QPoint(100, 100), 90}, {QPoint(5, 5), 0}})
            EXPECT_EQ(image.pixel(pixel), qRgb(value, value, value)) << name << " " << value;
    }
    // The damaged copies are of the 16-bit file, whose samples are stretched on loading, a step
    // that 8-bit grey does not need.
    forEachMutatedFile(path("grey16.tif"), 100, [&](const QString& damaged) {
        Approximator::Root progress;
        loadDOF(*dofFormatForExtension(damaged), damaged, progress, *axes);
    });
}

TEST_F(RasterFormats, ATiePointNeedNotLieAtTheFirstPixel) {
    saveOrthophoto(*makeOrthophoto(), "a.tif");
    // The bytes of a GeoTIFF tie point without its last number: pixel column, row and 0, then the
    // world x and y. The sixth number, the height, is left out of the pattern and so stays as it
    // is in the file.
    const auto bytesOf = [](const std::array<double, 5>& tie) {
        return QByteArray(reinterpret_cast<const char*>(tie.data()), sizeof tie);
    };
    // Computed by the orthophoto and not taken from `kCorner`, because the search below needs the
    // very bits that were written, and the two may differ in the last digits.
    const QPointF corner = makeOrthophoto()->pixelToWorld({0, 0});
    QByteArray file = fileBytes(path("a.tif"));
    // Replacing a pattern that does not occur changes nothing, and the final check would then pass
    // on the untouched file. This assertion rules that out.
    ASSERT_TRUE(file.contains(bytesOf({0, 0, 0, corner.x(), corner.y()})));
    // Both patterns are 5 x 8 = 40 bytes long, so the offsets stored in the file still hold. The
    // new tie point ties pixel (140, 50) to the marker, which describes the same place.
    put("a.tif",
        file.replace(bytesOf({0, 0, 0, corner.x(), corner.y()}), bytesOf({140, 50, 0, kMarker.x(), kMarker.y()})));
    // The loader has to step back from the tied pixel: 140 x 0.05 = 7 m to the west and 50 x 0.05
    // = 2.5 m to the north.
    EXPECT_LT(distance(orthophotoIn("a.tif")->pixelToWorld({0, 0}), kCorner), 1e-6);
}

TEST_F(RasterFormats, WorldFilesAreCheckedAndFoundInAnyCase) {
    using testing::StrEq;
    using testing::ThrowsMessage;
    saveOrthophoto(*makeOrthophoto(), "SITE.JPG");
    // The world file's extension is the first and last letter of the image's, in their own case,
    // and a small w. Its position is the centre of the first pixel, so it lies 0.025 m inside the
    // corner on both axes.
    EXPECT_EQ(text("SITE.JGw"),
              "0.0500000000\n0.0000000000\n0.0000000000\n-0.0500000000\n500000.3250000000\n5094000.6749999998");
    // From here on the image is in capitals and its world file in small letters, so the loader has
    // to find it without regard to case. The orthophoto's name keeps the case of the image file.
    QFile::rename(path("SITE.JGw"), path("site.jgw"));
    EXPECT_EQ(orthophotoIn("SITE.JPG")->name(), "SITE");

    // One number too few, a word in the place of a number, a pixel width of 0 and a position that
    // is no number. Each makes the file count as no world file at all, so the message is that of a
    // raster without a place.
    for (const char* content : {"1 0 0 -1 5", "1 0 0 -1 5 x", "0 0 0 -1 5 5", "1 0 0 -1 nan 5"}) {
        put("site.jgw", content);
        EXPECT_THAT([&] { orthophotoIn("SITE.JPG"); },
                    ThrowsMessage<std::invalid_argument>(
                        StrEq(inFile("Error loading JPG orthophoto - the raster is not georeferenced: it has no "
                                     "GeoTIFF tie point and pixel scale, nor a world file",
                                     "SITE.JPG")
                                  .toStdString())))
            << content;
    }
    // Starts from a valid world file with one number on each line and hands over damaged versions
    // of it.
    support::forEachMutation("0.05\n0\n0\n-0.05\n500000.325\n5094000.675", 200, [&](const QByteArray& damaged) {
        QFile::remove(path("site.jgw"));
        put("site.jgw", damaged);
        const WorldInfo place = readWorldInfo(path("SITE.JPG"));
        // Damage may leave a file that still reads as six numbers. What `readWorldInfo` returns
        // then must be usable all the same: a finite position and vertical scale, and a horizontal
        // scale other than 0, by which later steps can divide.
        EXPECT_TRUE(std::isfinite(place.positionX) && std::isfinite(place.scaleY) && place.scaleX != 0);
    });
    // This file is well formed, so the place is found and then refused for its rotation, with
    // another message than above. A skew of 0.0001 against pixels of 1 is enough.
    put("site.jgw", "1 0 0.0001 -1 5 5");
    EXPECT_THAT(
        [&] { orthophotoIn("SITE.JPG"); },
        ThrowsMessage<std::invalid_argument>(StrEq(
            inFile("Error loading JPG orthophoto - the raster is rotated, or its pixels are not square", "SITE.JPG")
                .toStdString())));
}

TEST_F(RasterFormats, AJpegTooWideForItsCodecIsSplitOrRefused) {
    // libjpeg codes at most 65,500 pixels a side, and this image is 20 wider. It is only 2 rows
    // high, so that the test stays small.
    const auto wide = MorvaneDOF::createBlank({65'520, 2}, 16384, makeWorldInfo(1, -1, kCorner), QImage::Format_RGB888);
    saveOrthophoto(*wide, "a.jpg");
    // The width is shared evenly, 65,520 / 2 = 32,760 for each part, and not split into one full
    // part and a remainder of 20.
    EXPECT_EQ(orthophotoIn("a-2.jpg")->extent(), QSize(32'760, 2));
    // Assigning the whole struct replaces every setting of the format, not just one. Each of the
    // three sets holds a value that cannot serve for this image, and they must all end in the same
    // message.
    for (const RasterCut& bad : {RasterCut{100, false}, RasterCut{0}, RasterCut{100, true, 0}})
        EXPECT_EQ(failureOf([&] { saveOrthophoto(*wide, "a.jpg", [&](RasterCut& cut) { cut = bad; }); }),
                  inFile("Error saving JPG orthophoto - failed to construct image", "a.jpg"));
}

TEST_F(RasterFormats, KmzCornersAgreeWithCs2cs) {
    KMLLoadSaveFormat<MorvaneDOF> format;
    // KML holds longitudes and latitudes, so without a coordinate system to convert from the
    // export has to refuse.
    EXPECT_EQ(failureOf([&] { saveAs(format, *makeOrthophoto(), "a.kmz"); }),
              inFile("Error saving KML/KMZ orthophoto - no user selected coordinate system", "a.kmz"));
    format.crs = epsg(32633);
    saveAs(format, *makeOrthophoto(), "a.kmz");

    // Takes the second tile, which starts at pixel 136: 500000.3 + 136 x 0.05 = 500007.1. Corners
    // go round from the south-west by the south-east. cs2cs prints latitude first for EPSG:4326
    // and KML wants longitude first, hence the reversed pair. The limit of 1e-8 degrees is about a
    // millimetre on the ground.
    const auto result = runPython(R"(
import sys, zipfile, subprocess, xml.etree.ElementTree as xml
archive = zipfile.ZipFile(sys.argv[1])
assert archive.testzip() is None and archive.namelist() == ["texture_0.png", "texture_1.png", "document.kml"]
corners = xml.fromstring(archive.read("document.kml")).findall(".//{*}coordinates")[1].text.split()
truth = subprocess.run(["cs2cs", "-f", "%.12f", "EPSG:32633", "EPSG:4326"], text=True, capture_output=True,
                       input="500007.1 5093994.7\n500010.3 5093994.7\n500010.3 5094000.7\n500007.1 5094000.7\n").stdout
for corner, line in zip(corners, truth.splitlines(), strict=True):
    assert all(abs(float(a) - float(b)) < 1e-8 for a, b in zip(corner.split(","), line.split()[1::-1])), (corner, line)
)",
                                  {path("a.kmz")});
    EXPECT_EQ(result.exitCode, 0) << result.errors;

    const auto lost = makeOrthophoto();
    // An easting of 1e12 m is far outside any zone, so the conversion has no result. The export
    // must fail instead of writing corners that mean nothing.
    lost->setWorldInfo(makeWorldInfo(1, -1, {1e12, 0}));
    EXPECT_EQ(failureOf([&] { saveAs(format, *lost, "a.kmz"); }),
              inFile("Internal error while creating coordinate system converter", "a.kmz"));
}

TEST_F(RasterFormats, ElevationPixelsAreCentredOnTheNodes) {
    const auto dsm = makeDsm();
    // Heights are written in metres where GeoTIFF has no code for the unit.
    for (const auto& [unit, heightUnit] : {std::pair(1.0, 1.0), {kUsFoot, kUsFoot}, {0.7, 1.0}}) {
        // The unit is that of the file to be written; the corner check converts back with it.
        axes = CsHandler::fromUnit("u", unit).makeShared();
        save(*dsm, "dsm.tif");
        // Nodes are the centres of pixels, so the raster reaches half a cell, 0.125 m, beyond the
        // outermost ones. Four rows and six columns of 0.25 m make it 1 m high and 1.5 m wide.
        const QPointF southWest(kOrigin.x() - 0.125, kOrigin.y() - 0.125);
        expectCorners("dsm.tif", southWest + QPointF(0, 1), southWest + QPointF(1.5, 0));
        // Node 8 in the file's own units, as the tool is asked for a position in those. Heights
        // have a divisor of their own: for the unit of 0.7 m, x and y are divided by 0.7 and z by
        // 1.
        const Vector3d node = dsm->worldPosition(8).cwiseQuotient(Vector3d(unit, unit, heightUnit));
        const auto height =
            runTool("gdallocationinfo", {"-valonly", "-geoloc", path("dsm.tif"), QString::number(node.x(), 'f', 4),
                                         QString::number(node.y(), 'f', 4)});
        EXPECT_NEAR(height.output.toDouble(), node.z(), 1e-3);

        // Loading in metres shows that the loader takes the unit from the file. Under the axes of
        // the save, a unit that was never written could cancel out unnoticed.
        axes = CsHandler::metric().makeShared();
        const auto loaded = meshIn("dsm.tif");
        // 23 nodes on both sides: the one without data must not come back as a node with some
        // height.
        ASSERT_EQ(loaded->size(), dsm->size());
        EXPECT_EQ(cornersOf(*loaded), cornersOf(*dsm)) << unit;
    }
    // A mesh without a single node has no extent to make a raster of, so it is refused.
    EXPECT_EQ(failureOf([&] { save(MorvaneMesh(), "a.tif"); }),
              inFile("Error saving TIFF mesh - write failed", "a.tif"));
}

/// GDAL reads the projected system of the project from the tags of the orthophoto's and the surface model's GeoTIFF, in
/// metres as in US survey feet, and the program takes both back at their place; a handler of units alone names none.
TEST_F(RasterFormats, GeoTiffsNameTheProjectedSystemOfTheProject) {
    const auto orthophoto = makeOrthophoto();
    const auto dsm = makeDsm();
    // One project system with what its exports must say. `system` is empty for a handler that
    // knows units only; `unit` is the size of its horizontal unit in metres.
    struct Case {
        QString system;
        double unit;
        QString named; ///< As GDAL reads it from the tags; "none" for a system of the file's own.
    };
    // The feet come from EPSG:2263, whose unit is the US survey foot. A compound system,
    // horizontal and vertical, must be named by its horizontal part alone.
    const Case cases[] = {
        {"EPSG:32633", 1, "32633"}, {"EPSG:2263", kUsFoot, "2263"}, {"EPSG:32633+5773", 1, "32633"}, {"", 1, "none"}};
    for (const Case& with : cases) {
        SCOPED_TRACE(with.system.toStdString());
        axes = with.system.isEmpty()
                   ? CsHandler::metric().makeShared()
                   : CsHandler::fromCrs(MorvaneCRS::fromUserInput(with.system), CsHandler::metric()).makeShared();
        // The corner check below converts with this factor, so a handler with the wrong unit would
        // make both sides wrong in the same way.
        ASSERT_DOUBLE_EQ(axes->axis(1).unitFactor, with.unit);
        saveOrthophoto(*orthophoto, "ortho.tif");
        save(*dsm, "dsm.tif");
        const auto named = runPython(R"(
import sys
from osgeo import gdal
gdal.UseExceptions()
for name in sys.argv[2:]:
    system = gdal.Open(sys.argv[1] + "/" + name).GetSpatialRef()
    print(name, system.GetAuthorityCode(None) if system and system.IsProjected() else "none")
)",
                                     {folder.path(), "ortho.tif", "dsm.tif"});
        ASSERT_EQ(named.exitCode, 0) << named.errors;
        EXPECT_EQ(named.output.trimmed().split('\n'),
                  QStringList({"ortho.tif " + with.named, "dsm.tif " + with.named}));
        // Naming a system must not move anything: the corners are the same under each of them, in
        // metres, although the numbers in the file differ by the unit.
        expectCorners("ortho.tif", kCorner, kCorner + QPointF(10, -6));
        EXPECT_LT(distance(markerOf(*orthophotoIn("ortho.tif")), kMarker), 0.2 * kPixel);
        EXPECT_EQ(cornersOf(*meshIn("dsm.tif")), cornersOf(*dsm));
    }
}

TEST_F(RasterFormats, ElevationsFromGdalLoadAtTheirPlaceAndHeight) {
    // Rows are written from the north, so 4, 5 and 6 form the southern one. With cells of 2 m, the
    // centre of 4 is at 500001, 5094001 and that of 2 at 500003, 5094003. The value 99 marks the
    // missing cell, which leaves 5 nodes.
    put("grid.asc",
        "ncols 3\nnrows 2\nxllcorner 500000\nyllcorner 5094000\ncellsize 2\nNODATA_value 99\n1 2 99\n4 5 6\n");
    for (const QString options :
         {"-ot Byte", "-ot Int16", "-ot UInt32", "-ot Float64 -co TILED=YES", "-ot Float32 -mo AREA_OR_POINT=Point"}) {
        // Sample types from 8 to 64 bits, a tiled layout and one whose tie point refers to a
        // pixel's centre. That last one would come out half a cell, 1 m, off if it were read like
        // the rest.
        translate("grid.asc", "a.tif", options + " -a_srs EPSG:32633");
        const auto dsm = meshIn("a.tif");
        ASSERT_EQ(dsm->size(), 5u) << options;
        // The heights differ from one another, so a node can be looked up by its height without
        // relying on the order of the nodes.
        std::map<double, std::size_t> byHeight;
        for (std::size_t i = 0; i < dsm->size(); ++i)
            byHeight[dsm->worldPosition(i).z()] = i;
        EXPECT_EQ(dsm->worldPosition(byHeight[4]), Vector3d(500001, 5094001, 4)) << options;
        EXPECT_EQ(dsm->worldPosition(byHeight[2]), Vector3d(500003, 5094003, 2)) << options;
        // Nodes are coloured on loading. 6 is the greatest height once the 99 of the missing cell
        // is left out, and its node has full red.
        EXPECT_EQ(dsm->point(byHeight[6]).red(), 255);
    }
    // NaN as the no-data value needs care of its own, since it equals nothing, not even itself; a
    // plain comparison would keep the cell as a sixth node.
    ASSERT_EQ(runTool("gdalwarp", {"-dstnodata", "nan", path("a.tif"), path("nan.tif")}).exitCode, 0);
    EXPECT_EQ(meshIn("nan.tif")->size(), 5u);

    // Complex samples, two bands, cells that are not square, and no place at all. For the third,
    // the raster of 6 x 4 m is stretched to 3 x 4 cells, which makes them 6 / 3 = 2 m wide and 4 /
    // 4 = 1 m high.
    const std::pair<const char*, const char*> refusals[] = {
        {"-ot CInt16", "an elevation raster needs one band of real or whole numbers"},
        {"-b 1 -b 1", "an elevation raster needs one band of real or whole numbers"},
        {"-outsize 3 4", "the raster's cells are 2 m wide and 1 m high, and a surface model needs square cells"},
        {"-co PROFILE=BASELINE", "the raster is not georeferenced"},
    };
    for (const auto& [options, reason] : refusals) {
        translate("grid.asc", "a.tif", options);
        // Where GDAL keeps what a baseline TIFF cannot hold.
        QFile::remove(path("a.tif.aux.xml"));
        // Only the start is compared, since the message goes on after the reason, at least with
        // the name of the file.
        EXPECT_THAT(failureOf([&] { meshIn("a.tif"); }).toStdString(),
                    testing::StartsWith(std::string("Error loading TIFF mesh - ") + reason))
            << options;
    }
}

/// GDAL writes no no-data tag unless it is given one: every sample is then a height.
TEST_F(RasterFormats, ElevationsWithoutNoDataHaveEverySample) {
    // The script prints the heights as GDAL reads them back, not as they were given: the 16-bit
    // file holds whole numbers, so 312.125 is kept there as 312 and 0.001 as 0. The assertion in
    // the script makes sure that the file really has no no-data value.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal, osr
heights = numpy.array([[312.125, -4.75, 0.0], [1.0e-3, 2718.281828, -17.0]])
for name, kind in (("float.tif", gdal.GDT_Float32), ("int16.tif", gdal.GDT_Int16)):
    raster = gdal.GetDriverByName("GTiff").Create(sys.argv[1] + "/" + name, 3, 2, 1, kind)
    raster.SetGeoTransform((500000.5, 2.0, 0, 5094004.25, 0, -2.0))
    crs = osr.SpatialReference()
    crs.ImportFromEPSG(32633)
    raster.SetProjection(crs.ExportToWkt())
    raster.GetRasterBand(1).WriteArray(heights)
    assert raster.GetRasterBand(1).GetNoDataValue() is None
    raster = None
    read = gdal.Open(sys.argv[1] + "/" + name).ReadAsArray()
    print(" ".join(repr(float(value)) for value in read.flatten()))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const QStringList gdalHeights = made.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(gdalHeights.size(), 2);
    for (const auto& [name, line] : {std::pair("float.tif", gdalHeights[0]), std::pair("int16.tif", gdalHeights[1])}) {
        const auto dsm = meshIn(name);
        // All of the 3 x 2 samples, including the heights of 0 and the negative ones, which must
        // not be taken for missing.
        ASSERT_EQ(dsm->size(), 6u) << name;
        const QStringList heights = line.split(' ');
        for (std::size_t i = 0; i < dsm->size(); ++i) {
            const Vector3d node = dsm->worldPosition(i);
            // Turns the node's position back into pixels, counted from the north-west corner. A
            // node at a cell's centre has a fraction of one half in both directions, which the
            // assertion checks before the whole parts are used to pick GDAL's height.
            const QPointF pixel((node.x() - 500000.5) / 2, (5094004.25 - node.y()) / 2);
            ASSERT_LT(QLineF(pixel, QPointF(std::floor(pixel.x()), std::floor(pixel.y())) + QPointF(0.5, 0.5)).length(),
                      1e-6)
                << name;
            // GDAL's values come row by row from the north, 3 to a row, so row 1 and column 2 are
            // item 5.
            EXPECT_NEAR(node.z(), heights[int(pixel.y()) * 3 + int(pixel.x())].toDouble(), 1e-6) << name;
        }
    }
}

/// GDAL marks cells without data by an internal mask band, or keeps the no-data value, the scale and the offset in a
/// sidecar where the file cannot hold them; it writes a raster whose first row is the southern one when asked to.
TEST_F(RasterFormats, ElevationsHaveGdalsMaskSidecarAndOrientation) {
    // Heights rise by 1 from row to row and by 1/8 from column to column, so a flipped or shifted
    // raster gives other values; a hole of 5 x 5 cells is cut in rows 2 to 6. The marker `%1`
    // takes in the printing function, which uses the script's `gdal` and `folder`, so both must be
    // defined above it and the script may hold no second marker of that kind.
    const auto made = runPython(QString(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
heights = 50 + numpy.add.outer(numpy.arange(10.0), numpy.arange(10.0) / 8)
hole = numpy.zeros((10, 10), dtype=bool)
hole[2:7, 3:8] = True
heights[hole] = -9999
north_up = (583000.0, 0.5, 0, 4507000.0, 0, -0.5)

def make(name, values, kind=gdal.GDT_Float32, options=(), place=north_up):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 10, 10, 1, kind, list(options))
    raster.SetGeoTransform(place)
    raster.GetRasterBand(1).WriteArray(values)
    return raster

gdal.SetConfigOption("GDAL_TIFF_INTERNAL_MASK", "YES")
for name, options in (("masked.tif", ()), ("masked-tiled.tif", ("TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16",
                                                                 "COMPRESS=DEFLATE"))):
    raster = make(name, heights, options=options)
    raster.CreateMaskBand(gdal.GMF_PER_DATASET)
    raster.GetRasterBand(1).GetMaskBand().WriteArray(numpy.where(hole, 0, 255).astype(numpy.uint8))
    raster = None
    raster = gdal.Open(folder + name)
    assert raster.GetRasterBand(1).GetMaskFlags() == gdal.GMF_PER_DATASET

# Opened to read only, GDAL writes the no-data value and the scale into the sidecar.
make("sidecar.tif", numpy.where(hole, -9999, numpy.round(heights * 100)), gdal.GDT_Int16)
raster = gdal.Open(folder + "sidecar.tif")
raster.GetRasterBand(1).SetNoDataValue(-9999)
raster.GetRasterBand(1).SetScale(0.01)
raster = None
assert "<Scale>0.01</Scale>" in open(folder + "sidecar.tif.aux.xml").read()

raster = make("south-up.tif", heights, place=(583000.0, 0.5, 0, 4506995.0, 0, 0.5))
raster.GetRasterBand(1).SetNoDataValue(-9999)
raster = None
%1
for name in ("masked.tif", "masked-tiled.tif", "sidecar.tif", "south-up.tif"):
    print_cells(name)
)")
                                    .arg(kPrintGdalsCells),
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const QStringList lines = made.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // The four files keep the hole in different ways, so the number of nodes as well as their
    // heights must agree with what GDAL takes for valid.
    for (const QString& line : lines)
        expectGdalsCells(line);

    forEachMutatedFile(path("masked-tiled.tif"), 300, [&](const QString& file) { meshIn(file); });
    // Damages the sidecar and leaves the TIFF whole, so the sidecar's parser is what meets the bad
    // input.
    forEachMutation(fileBytes(path("sidecar.tif.aux.xml")), 100, [&](const QByteArray& damaged) {
        QFile::remove(path("sidecar.tif.aux.xml"));
        put("sidecar.tif.aux.xml", damaged);
        // The message is dropped: a damaged sidecar may still be readable or may be refused, and
        // both are accepted here.
        failureOf([&] { meshIn("sidecar.tif"); });
    });
    // The number ends in a letter. The load must stop instead of using the leading digits, and the
    // error names the sidecar, not the TIFF that was asked for.
    put("sidecar.tif.aux.xml", "<PAMDataset><PAMRasterBand band=\"1\"><NoDataValue>-99x</NoDataValue>");
    EXPECT_EQ(failureOf([&] { meshIn("sidecar.tif"); }),
              inFile("Error loading TIFF mesh - parse error", "sidecar.tif.aux.xml"));
}

/// GDAL stores packed heights with the scale and offset that unpack them, and may place a model at x = 0.
TEST_F(RasterFormats, ElevationsHaveGdalsScaleAndOffsetAndMayLieAtZero) {
    // Stored samples are turned into heights by 0.01 x sample + 200, so the lowest 16-bit value
    // marks a missing cell and the others span about -128 to 528. The script has GDAL unpack them
    // and prints "nan" for a missing one. It also makes two rotated rasters, and one whose corner
    // is exactly at 0, 0, a place that must not be mistaken for none.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
folder = sys.argv[1] + "/"
packed = numpy.array([[13524, -32768, 0], [32767, -12000, 1]], dtype=numpy.int16)
raster = gdal.GetDriverByName("GTiff").Create(folder + "int16.tif", 3, 2, 1, gdal.GDT_Int16)
raster.SetGeoTransform((500000.5, 2.0, 0, 5094004.25, 0, -2.0))
band = raster.GetRasterBand(1)
band.WriteArray(packed); band.SetScale(0.01); band.SetOffset(200); band.SetNoDataValue(-32768)
raster = None
for name, bands in ("rotated.tif", 1), ("rotated-rgb.tif", 3):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 3, 2, bands, gdal.GDT_Byte)
    raster.SetGeoTransform((500000.5, 2.0, 0.5, 5094004.25, 0.5, -2.0))
    raster = None
raster = gdal.GetDriverByName("GTiff").Create(folder + "edge.tif", 3, 2, 1, gdal.GDT_Float32)
raster.SetGeoTransform((0.0, 0.5, 0, 0.0, 0, -0.5))
raster.GetRasterBand(1).WriteArray(numpy.array([[1.5, 2.5, 3.5], [4.5, 5.5, 6.5]]))
raster = None
for name in ("int16.tif", "edge.tif"):
    unpacked = gdal.Translate(folder + "unpacked.tif", folder + name, unscale=True, outputType=gdal.GDT_Float64)
    values = unpacked.ReadAsArray().flatten()
    nodata = unpacked.GetRasterBand(1).GetNoDataValue()
    print(" ".join("nan" if nodata is not None and value == nodata else repr(float(value)) for value in values))
    unpacked = None
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const QStringList gdalHeights = made.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(gdalHeights.size(), 2);
    // 13524 x 0.01 + 200 = 335.24. This confirms that the printed heights are unpacked; if they
    // were still packed, the comparison below would have the wrong reference.
    EXPECT_EQ(gdalHeights[0].split(' ')[0].toDouble(), 335.24);
    EXPECT_EQ(failureOf([&] { meshIn("rotated.tif"); }),
              inFile("Error loading TIFF mesh - the raster is rotated, or its pixels are not square", "rotated.tif"));
    EXPECT_EQ(failureOf([&] { orthophotoIn("rotated-rgb.tif"); }),
              inFile("Error loading TIFF orthophoto - the raster is rotated, or its pixels are not square",
                     "rotated-rgb.tif"));
    // Corner and cell size are repeated from the script, because the loop needs them to get from a
    // node back to its pixel.
    const std::tuple<const char*, QPointF, double, QString> rasters[] = {
        {"int16.tif", {500000.5, 5094004.25}, 2.0, gdalHeights[0]}, {"edge.tif", {0, 0}, 0.5, gdalHeights[1]}};
    for (const auto& [name, corner, side, line] : rasters) {
        // The grid is a member of the cloud type, so the loaded mesh has to be one for the heights
        // in double precision to be reached.
        const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(meshIn(name));
        ASSERT_TRUE(dsm);
        const QStringList heights = line.split(' ');
        // Missing cells are printed as "nan" and have no node: 5 of the 6 samples are left in the
        // first file, and all 6 in the second.
        ASSERT_EQ(dsm->size(), std::size_t(heights.size() - heights.count("nan"))) << name;
        for (std::size_t i = 0; i < dsm->size(); ++i) {
            const Vector3d node = dsm->worldPosition(i);
            const QPointF pixel((node.x() - corner.x()) / side, (corner.y() - node.y()) / side);
            ASSERT_LT(QLineF(pixel, QPointF(std::floor(pixel.x()), std::floor(pixel.y())) + QPointF(0.5, 0.5)).length(),
                      1e-6)
                << name;
            // The grid keeps the heights in double precision, the vertices as offsets in single precision.
            const double gdalHeight = heights[int(pixel.y()) * 3 + int(pixel.x())].toDouble();
            // The grid counts its rows from the south and GDAL from the north, so with two rows
            // the index is 1 minus the pixel's row. Grid heights are relative to the origin's
            // height, which is added back. The limit here is far tighter than that for the
            // vertices below.
            EXPECT_NEAR(dsm->grid()(1 - int(pixel.y()), int(pixel.x())) + dsm->origin().z(), gdalHeight, 1e-9) << name;
            EXPECT_NEAR(node.z(), gdalHeight, 1e-4) << name;
        }
    }
}

TEST_F(RasterFormats, TheReferenceSurfaceHasGdalsHeights) {
    SKIP_WITHOUT_TEST_DATA();
    const QString file = testDataPath("beach/reference-dsm.tif");
    const auto dsm = meshIn(file);
    // A node from the middle of the list stands for the whole surface. Being a node, it is a cell
    // with data, so GDAL has a height to give there.
    const Vector3d node = dsm->worldPosition(dsm->size() / 2);
    const auto height = runTool("gdallocationinfo", {"-valonly", "-geoloc", file, QString::number(node.x(), 'f', 4),
                                                     QString::number(node.y(), 'f', 4)});
    EXPECT_NEAR(height.output.toDouble(), node.z(), 1e-3);
}

TEST_F(RasterFormats, AFullDiskIsReportedAndLeavesNothing) {
    KMLLoadSaveFormat<MorvaneDOF> kmz;
    kmz.crs = epsg(32633);
    // Failures are gathered while the limit is in force and examined after it has ended with the
    // block, so that nothing but the exports runs under it.
    QStringList failures;
    {
        const FullDisk disk(200);
        // The three rasters come first, then the KMZ and the surface model. The KMZ thus has index
        // 3, which the checks below rely on.
        for (const char* name : {"a.tif", "a.jpg", "a.png"})
            failures << failureOf([&] { saveOrthophoto(*makeOrthophoto(), name); });
        failures << failureOf([&] { saveAs(kmz, *makeOrthophoto(), "a.kmz"); })
                 << failureOf([&] { save(*makeDsm(), "dsm.tif"); });
    }
    // The system's reason, a file-size limit here, as a full disk would say its own; a KMZ's archive knows none.
    ASSERT_EQ(failures.size(), 5);
    // Takes the KMZ's message out of the list, so that the four left can be held to one wording.
    EXPECT_TRUE(failures.takeAt(3).contains("zipping failed"));
    // Filtering keeps the messages that contain the text; an unchanged list means that all of them
    // do.
    EXPECT_EQ(failures.filter("the file is larger than the disk or the system allows"), failures);
    // Hidden files are looked for too, so a temporary file left behind by a broken-off save would
    // be found as well.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden));

    // A world file that cannot be written is named itself, with the system's reason.
    ASSERT_TRUE(QFile::link("/dev/full", path("b.jgw")));
    // Linux lets `/dev/full` be opened and then fails the writes with the error of a full disk.
    // Only the world file's name leads there, so the error must name "b.jgw", although the export
    // was asked for as "b.jpg".
    EXPECT_EQ(failureOf([&] { saveOrthophoto(*makeOrthophoto(), "b.jpg"); }),
              inFile("Error saving JPG orthophoto - the disk is full", "b.jgw"));
}

TEST_F(RasterFormats, CutAndDamagedRastersFailCleanly) {
    for (const char* name : {"a.tif", "a.jpg", "a.png"}) {
        saveOrthophoto(*makeOrthophoto(), name);
        // The format is chosen by the intact file's name and used for the damaged copies too,
        // whatever these are called.
        const auto format = dofFormatForExtension(path(name));
        const auto load = [&](const QString& file) {
            Approximator::Root progress;
            loadDOF(*format, file, progress, *axes);
        };
        forEachMutatedFile(path(name), 200, load);
        // The intact bytes are read before the same name is overwritten with their first three
        // quarters. The header survives and pixels are missing at the end, so the load starts well
        // and has to notice the gap later.
        put(name, fileBytes(path(name)).left(QFileInfo(path(name)).size() * 3 / 4));
        // Only the end of the message is compared, since its beginning differs from format to
        // format.
        EXPECT_TRUE(failureOf([&] { load(path(name)); }).endsWith(inFile("failed to construct image", name))) << name;
    }
    save(*makeDsm(), "dsm.tif");
    // A surface model has its own path through the loader, with heights and a no-data value, so
    // its file is damaged as well and not just the orthophoto's.
    forEachMutatedFile(path("dsm.tif"), 500, [&](const QString& file) { meshIn(file); });
    // Another program's surface: compressed in strips, with its own keys.
    if (!testDataPath().isEmpty())
        forEachMutatedFile(testDataPath("beach/reference-dsm.tif"), 50, [&](const QString& file) { meshIn(file); });
}

/// GDAL writes a world file beside a plain TIFF with TFW=YES; it also finds one named "tifw" or "wld".
TEST_F(RasterFormats, ElevationsPlacedByAWorldFileLoadAtTheirPlace) {
    // The same cells as in the other test of GDAL's elevations: 4 has its centre at 500001,
    // 5094001 and 2 at 500003, 5094003.
    put("grid.asc",
        "ncols 3\nnrows 2\nxllcorner 500000\nyllcorner 5094000\ncellsize 2\nNODATA_value 99\n1 2 99\n4 5 6\n");
    // The baseline profile leaves out the GeoTIFF tags, so the place is kept beside the TIFF
    // instead.
    translate("grid.asc", "a.tif", "-co PROFILE=BASELINE -co TFW=YES");
    ASSERT_TRUE(QFile::exists(path("a.tfw")));
    // Without the sidecar, where GDAL keeps the place and the no-data value once more.
    ASSERT_TRUE(QFile::remove(path("a.tif.aux.xml")));
    QString worldFile = "a.tfw";
    for (const char* name : {"a.tfw", "a.tifw", "A.WLD"}) {
        // `worldFile` remembers the file's present name; the exchange yields it and stores the
        // next one, so one file is renamed from round to round and two never exist at once. In the
        // first round both names are equal and nothing changes. The last name differs from the
        // TIFF's in the case of its stem too.
        QFile::rename(path(std::exchange(worldFile, name)), path(name));
        // A baseline TIFF has no no-data tag, so 99 is a height.
        const auto dsm = meshIn("a.tif");
        ASSERT_EQ(dsm->size(), 6u) << name;
        // Found by height again, as the values 1, 2, 99, 4, 5 and 6 are distinct.
        std::map<double, Vector3d> byHeight;
        for (std::size_t i = 0; i < dsm->size(); ++i)
            byHeight[dsm->worldPosition(i).z()] = dsm->worldPosition(i);
        EXPECT_EQ(byHeight[4], Vector3d(500001, 5094001, 4)) << name;
        EXPECT_EQ(byHeight[2], Vector3d(500003, 5094003, 2)) << name;
    }
    // The GeoTIFF's own tags come first.
    translate("grid.asc", "b.tif", "-co TFW=YES -a_ullr 600000 5094004 600006 5094000");
    // Puts a conflicting place beside the file: its tags say 600000 for the left edge, and this
    // world file says 500001 for the centre of the first column.
    put("b.tfw", "2\n0\n0\n-2\n500001\n5094003\n");
    // Half a cell of 2 m inside the tags' edge at 600000. Had the world file been used, this would
    // be 500001.
    EXPECT_EQ(meshIn("b.tif")->worldPosition(0).x(), 600001);
}

TEST_F(RasterFormats, CellsThatAreNotSquareAreRefusedWithTheirSizes) {
    // The two sides differ by 0.000164 m on 100 m, less than two parts in a million. Over the 10
    // rows of this raster that adds up to under 2 mm, and yet it must not pass for square.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
for name, bands, kind in (("near.tif", 1, gdal.GDT_Float32), ("near-rgb.tif", 3, gdal.GDT_Byte)):
    raster = gdal.GetDriverByName("GTiff").Create(sys.argv[1] + "/" + name, 3, 10, bands, kind)
    raster.SetGeoTransform((500000.0, 100.012903, 0, 5094000.0, 0, -100.012739))
    raster.GetRasterBand(1).WriteArray(numpy.arange(30).reshape(10, 3))
    raster = None
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // Both sizes are printed to six decimals; with three, they would read 100.013 and 100.013, and
    // the message would contradict itself.
    EXPECT_EQ(failureOf([&] { meshIn("near.tif"); }),
              inFile("Error loading TIFF mesh - the raster's cells are 100.012903 m wide and 100.012739 m high, and a "
                     "surface model needs square cells",
                     "near.tif"));
    // An orthophoto keeps both sizes.
    const auto orthophoto = orthophotoIn("near-rgb.tif");
    // The far corner after 3 columns and 10 rows, each with its own size. Using one size for both
    // directions would miss it by about 1.6 mm or 0.5 mm, far above the limit of 1e-6.
    EXPECT_LT(distance(orthophoto->pixelToWorld({3, 10}), {500000 + 3 * 100.012903, 5094000 - 10 * 100.012739}), 1e-6);
}

TEST_F(RasterFormats, ElevationsSayWhatTheyCannotHold) {
    // Four rasters that strain the surface model in different ways: one very wide, one too large
    // for memory, one with a gap across it and one with an infinite height.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
folder = sys.argv[1] + "/"
def make(name, columns, rows, cell, values=None, nodata=None, options=()):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, columns, rows, 1, gdal.GDT_Float32, list(options))
    raster.SetGeoTransform((500000.0, cell, 0, 5094000.0, 0, -cell))
    band = raster.GetRasterBand(1)
    if nodata is not None:
        band.SetNoDataValue(nodata)
    if values is not None:
        band.WriteArray(numpy.array(values, dtype=numpy.float32))
    raster = None
make("wide.tif", 3, 2, 10000.0, [[1, 2, 3], [4, 5, 6]])
make("huge.tif", 36000, 18000, 1.0, options=("TILED=YES", "SPARSE_OK=TRUE"))
# The first column is cut off from the others by a column without data.
nan = float("nan")
make("holes.tif", 4, 5, 2.0, [[10 + row, nan, 20 + row, 30 + row] for row in range(5)], nodata=nan)
make("infinite.tif", 3, 2, 2.0, [[1, float("inf"), -9999], [4, 5, 6]], nodata=-9999)
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const auto load = [&](const QString& name, QStringList& notes) {
        Approximator::Root progress;
        return loadMesh(*meshFormatForExtension(name), path(name), progress, *axes, &notes);
    };

    QStringList notes;
    EXPECT_EQ(load("wide.tif", notes)->size(), 6u);
    // With cells of 10,000 m, the centres lie at 5,000, 15,000 and 25,000 m, so the last is 20,000
    // m from the first. Single precision has steps of 2^-9 m, about 0.00195, between 16,384 and
    // 32,768. The load succeeds and reports this step.
    EXPECT_EQ(notes, QStringList("Cells lie up to 20,000 m from the surface model's origin, where positions are kept "
                                 "only to 0.00195 m"));
    // The file is sparse and small on disk, but its 36,000 x 18,000 = 648 million cells would all
    // have to be held in memory. The amounts depend on the machine, so a pattern stands in for
    // them. The file's place in the folder is left open too.
    EXPECT_THAT(failureOf([&] { load("huge.tif", notes); }).toStdString(),
                testing::MatchesRegex("Error loading TIFF mesh - the raster of 36,000 × 18,000 cells needs [0-9.,]+ GB "
                                      "of memory, and [0-9.,]+ GB are free \\(.*huge\\.tif\\)"));

    notes.clear();
    // Neither the missing column nor the separate first column is worth a note: both are held
    // without loss.
    const auto holes = load("holes.tif", notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    std::set<std::pair<double, double>> kept;
    for (std::size_t i = 0; i < holes->size(); ++i) {
        const Vector3d node = holes->worldPosition(i);
        // Centres lie half a cell in, so the quotient ends in .5 and cutting it off gives the
        // column: x = 500005 gives 2.5 and thus column 2.
        const int column = int((node.x() - 500000) / 2);
        const int row = int((5094000 - node.y()) / 2);
        // The columns hold 10, nothing, 20 and 30, plus the row. Column 0 thus counts as 1 in the
        // formula, and columns 2 and 3 as themselves; row 4 of column 3 is 34.
        EXPECT_EQ(node.z(), 10 * (column == 0 ? 1 : column) + row) << i;
        kept.emplace(column, row);
    }
    EXPECT_EQ(kept.size(), 15u);
    // Only columns 2 and 3 are neighbours with data. Between them are 4 squares over the 5 rows,
    // with two triangles each. The first column keeps its 5 nodes without a triangle.
    EXPECT_EQ(holes->triangles().size(), 8u);

    notes.clear();
    // Of the 6 samples, one is the no-data value and one is infinite. Both are left out, but the
    // note counts only the infinite one, as the other was never a height.
    EXPECT_EQ(load("infinite.tif", notes)->size(), 4u);
    EXPECT_EQ(notes, QStringList("1 cells of the raster were left out: their heights are infinite or too large to be "
                                 "held"));
}

/// A fourth band that the file does not declare alpha, such as near-infrared, is shown nowhere: the TIFF and PNG
/// exports are opaque where the file has no alpha or mask of its own, and carry that alpha where it has.
TEST_F(RasterFormats, AnExtraBandIsAlphaOnlyWhereTheFileSaysSo) {
    // The infrared band is 0 in the left half and random elsewhere, so taking it for alpha would
    // make half of the export transparent. One file has its real alpha before the infrared, and
    // another an internal mask beside it.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
random = numpy.random.default_rng(11)
colours = random.integers(0, 256, (3, 30, 40), dtype=numpy.uint8)
infrared = random.integers(1, 256, (1, 30, 40), dtype=numpy.uint8)
infrared[:, :, :20] = 0
alpha = numpy.where(random.random((1, 30, 40)) < 0.5, 0, 255).astype(numpy.uint8)

def make(name, bands, options):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 40, 30, len(bands), gdal.GDT_Byte, options)
    raster.SetGeoTransform((583000.0, 0.5, 0, 4507000.0, 0, -0.5))
    for i, band in enumerate(bands):
        raster.GetRasterBand(i + 1).WriteArray(band)
    return raster

rgb = ["PHOTOMETRIC=RGB"]
make("nir.tif", numpy.concatenate([colours, infrared]), rgb)
make("nir-band.tif", numpy.concatenate([colours, infrared]),
     rgb + ["INTERLEAVE=BAND", "TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"])
make("alpha-nir.tif", numpy.concatenate([colours, alpha, infrared]), rgb + ["ALPHA=YES", "COMPRESS=LZW"])
gdal.SetConfigOption("GDAL_TIFF_INTERNAL_MASK", "YES")
raster = make("nir-masked.tif", numpy.concatenate([colours, infrared]), rgb)
raster.CreateMaskBand(gdal.GMF_PER_DATASET)
raster.GetRasterBand(1).GetMaskBand().WriteArray(alpha[0])
raster = None
for name in ("nir.tif", "nir-band.tif", "alpha-nir.tif", "nir-masked.tif"):
    raster = gdal.Open(folder + name)
    print(name, " ".join(gdal.GetColorInterpretationName(raster.GetRasterBand(i + 1).GetColorInterpretation())
                         for i in range(raster.RasterCount)))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // Makes sure that GDAL does leave the extra band undeclared; if it were tagged as alpha, the
    // cases would not test what they are for.
    EXPECT_EQ(made.output, "nir.tif Red Green Blue Undefined\nnir-band.tif Red Green Blue Undefined\n"
                           "alpha-nir.tif Red Green Blue Alpha Undefined\nnir-masked.tif Red Green Blue Undefined\n");

    // For each source, the alpha that the export must show, in the words `kCompareExports`
    // understands, and the number of the band that the loader must report as unused.
    const std::tuple<const char*, const char*, const char*> sources[] = {{"nir.tif", "opaque", "4"},
                                                                         {"nir-band.tif", "opaque", "4"},
                                                                         {"alpha-nir.tif", "band 4", "5"},
                                                                         {"nir-masked.tif", "mask", "4"}};
    QStringList triples;
    for (const auto& [source, alpha, unused] : sources) {
        QStringList notes;
        // Load and save are both inside the guarded call, so a failure of either is recorded under
        // the source and the loop goes on.
        const QString failure =
            failureOf([&] { saveOrthophoto(*orthophotoIn(source, &notes), source + QString(".tif")); });
        if (!failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        EXPECT_EQ(notes, QStringList(QString("Bands not used, which the file does not declare alpha: %1. The "
                                             "orthophoto shows bands 1 to 3 as red, green and blue")
                                         .arg(unused)))
            << source;
        // Loads the source anew, this time without a list of notes, which the load must also
        // accept.
        saveOrthophoto(*orthophotoIn(source), source + QString(".png"));
        for (const QString suffix : {".tif", ".png"})
            triples << source << source + suffix << alpha;
    }
    const auto compared = runPython(kCompareExports, QStringList{folder.path()} + triples);
    ASSERT_EQ(compared.exitCode, 0) << compared.errors;
    EXPECT_EQ(compared.output.trimmed(), "");
    // Without alpha, the PNG is RGB.
    EXPECT_EQ(gdalInfo("nir.tif.png")["bands"].toArray().size(), 3);
}

/// A palette of 2, 4 or 8 bits shows its colours as GDAL reads its map; RGB of 12 bits is scaled to 8 from its whole
/// range, which the load says; a grey JPEG loads as grey.
TEST_F(RasterFormats, PalettesPackedSamplesAndGreyJpegsLoadAsGdalReadsThem) {
    // Rows of 37 pixels at 2 bits take 74 bits, so the tenth byte is only partly used and the next
    // row starts at a fresh byte. One palette's entries are divided by 257, which turns 65535 into
    // 255, to leave 8-bit values in its 16-bit map. The 12-bit bands are given 0 and 4095, the
    // ends of their range, and the expected pixels are saved to .npy files, rounded as (value x
    // 255 + 2047) / 4095.
    const auto made = runPython(R"(
import struct, sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
random = numpy.random.default_rng(5)
# 37 pixels a row, so that packed rows end inside a byte.
north_up = (583000.0, 0.5, 0, 4507000.0, 0, -0.5)

def make(name, bands, kind, options, driver="GTiff"):
    raster = gdal.GetDriverByName("MEM").Create("", 37, 30, len(bands), kind)
    raster.SetGeoTransform(north_up)
    for i, band in enumerate(bands):
        raster.GetRasterBand(i + 1).WriteArray(band)
    return raster, driver, options

def palette(name, bits, options=()):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 37, 30, 1, gdal.GDT_Byte,
                                                  ["NBITS=%d" % bits, "PHOTOMETRIC=PALETTE"] + list(options))
    raster.SetGeoTransform(north_up)
    table = gdal.ColorTable()
    for i, colour in enumerate(random.integers(0, 256, (1 << bits, 3))):
        table.SetColorEntry(i, tuple(int(c) for c in colour) + (255,))
    raster.GetRasterBand(1).SetColorTable(table)
    raster.GetRasterBand(1).WriteArray(random.integers(0, 1 << bits, (30, 37), dtype=numpy.uint8))
    raster = None

palette("palette2.tif", 2)
palette("palette4.tif", 4)
palette("palette8.tif", 8, ["TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16", "COMPRESS=LZW"])
# A colour map of 8-bit values, as some writers leave it.
data = bytearray(open(folder + "palette4.tif", "rb").read())
start = struct.unpack_from("<I", data, 4)[0]
for i in range(struct.unpack_from("<H", data, start)[0]):
    tag, kind, count, offset = struct.unpack_from("<HHII", data, start + 2 + 12 * i)
    if tag == 320:
        values = struct.unpack_from("<%dH" % count, data, offset)
        struct.pack_into("<%dH" % count, data, offset, *(value // 257 for value in values))
open(folder + "palette-bytes.tif", "wb").write(data)

def make(name, bands, options):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 37, 30, len(bands), gdal.GDT_UInt16,
                                                  ["NBITS=12", "PHOTOMETRIC=RGB"] + options)
    raster.SetGeoTransform(north_up)
    for i, band in enumerate(bands):
        raster.GetRasterBand(i + 1).WriteArray(band)
    raster = None

twelve = random.integers(0, 4096, (4, 30, 37), dtype=numpy.uint16)
twelve[:, 0, :2] = [[0, 4095]]
make("rgb12.tif", twelve[:3], [])
make("rgba12.tif", twelve, ["ALPHA=YES", "INTERLEAVE=BAND", "TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"])

grey = gdal.GetDriverByName("MEM").Create("", 37, 30, 1, gdal.GDT_Byte)
grey.GetRasterBand(1).WriteArray((numpy.add.outer(numpy.arange(30), numpy.arange(37)) * 3).astype(numpy.uint8))
grey.SetGeoTransform(north_up)
gdal.GetDriverByName("JPEG").CreateCopy(folder + "grey.jpg", grey, options=["WORLDFILE=YES"])

def expand(name):
    """The RGB or RGBA that GDAL reads, in 8 bits."""
    raster = gdal.Open(folder + name)
    pixels = raster.ReadAsArray()
    table = raster.GetRasterBand(1).GetColorTable()
    if table:
        colours = numpy.array([table.GetColorEntry(i)[:3] for i in range(table.GetCount())], dtype=numpy.uint8)
        return colours[pixels].transpose(2, 0, 1)
    if raster.RasterCount == 1:
        return numpy.stack([pixels] * 3)
    return ((pixels.astype(numpy.uint32) * 255 + 2047) // 4095).astype(numpy.uint8)

for name in ("palette2.tif", "palette4.tif", "palette8.tif", "palette-bytes.tif", "rgb12.tif", "rgba12.tif",
             "grey.jpg"):
    numpy.save(folder + name + ".npy", expand(name))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;

    // Each source with the notes that its load must give. Palettes and grey say nothing, since
    // their pixels are taken over without loss; scaling 12 bits to 8 does lose some and is said.
    const std::pair<const char*, QStringList> sources[] = {
        {"palette2.tif", {}},
        {"palette4.tif", {}},
        {"palette8.tif", {}},
        {"palette-bytes.tif", {}},
        {"rgb12.tif",
         {"The raster's samples of 12 bits were scaled to the 8 bits of an orthophoto, from their whole "
          "range"}},
        {"rgba12.tif",
         {"The raster's samples of 12 bits were scaled to the 8 bits of an orthophoto, from their whole "
          "range"}},
        {"grey.jpg", {}}};
    QStringList exports;
    for (const auto& [source, expected] : sources) {
        QStringList notes;
        MorvaneDOF::Ptr orthophoto;
        const QString failure = failureOf([&] { orthophoto = orthophotoIn(source, &notes); });
        if (!failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        EXPECT_EQ(notes, expected) << source;
        EXPECT_LT(distance(orthophoto->pixelToWorld({0, 0}), {583000, 4507000}), 1e-3) << source;
        // Compared by way of PNG because it is lossless, so any difference from GDAL's pixels
        // arises while loading.
        saveOrthophoto(*orthophoto, source + QString(".png"));
        exports << source;
    }
    for (const char* name : {"palette4.tif", "rgba12.tif"})
        forEachMutatedFile(path(name), 150, [&](const QString& file) {
            // A 4-bit palette and planar 12-bit tiles: samples that have to be unpacked before
            // use, read here from damaged files.
            Approximator::Root progress;
            loadDOF(*dofFormatForExtension(file), file, progress, *axes);
        });

    // The project keeps a JPEG's pixels in its own JPEG tiles, so a grey JPEG comes back within that coding.
    const auto compared = runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
for name in sys.argv[2:]:
    wanted = numpy.load(folder + name + ".npy").astype(int)
    got = gdal.Open(folder + name + ".png").ReadAsArray().astype(int)
    if len(got) != len(wanted):
        print(name, "has", len(got), "bands, not", len(wanted))
        continue
    worst = numpy.abs(got - wanted).max()
    if worst > (1 if name.endswith(".jpg") else 0):
        print(name, "differs by up to", worst)
    if name.endswith(".jpg") and not ((got[0] == got[1]) & (got[1] == got[2])).all():
        print(name, "is not grey")
)",
                                    QStringList{folder.path()} + exports);
    // A script that stops with an exception may have printed nothing, which would look like
    // agreement, so the exit code is checked before the output.
    ASSERT_EQ(compared.exitCode, 0) << compared.errors;
    EXPECT_EQ(compared.output.trimmed(), "");
}

/// GDAL writes heights of half precision for a Float32 band of NBITS=16, in strips or in tiles, and packs whole numbers
/// into fewer bits for an unsigned band of NBITS.
TEST_F(RasterFormats, HalfPrecisionAndPackedElevationsHaveGdalsHeights) {
    // Fifteen cells, 3 rows of 5, are marked as missing. The height 0.000061 is just below 2^-14,
    // the smallest normal number of half precision, so it is stored in the subnormal form. In the
    // packed file, 4095 marks missing cells and heights are (height - 290) x 100, held between 0
    // and 4094, so that this tiny height becomes 0, which is 290 m.
    const auto made = runPython(QString(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
heights = (300 + numpy.add.outer(numpy.arange(12.0) * 0.37, numpy.arange(20.0) * 1.13)).astype(numpy.float32)
heights[3:6, 4:9] = -32768
heights[0, 0] = 0.000061
for name, options in (("half.tif", []),
                      ("half-tiled.tif", ["TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16", "COMPRESS=DEFLATE",
                                          "PREDICTOR=3"])):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 20, 12, 1, gdal.GDT_Float32, ["NBITS=16"] + options)
    raster.SetGeoTransform((583000.0, 0.5, 0, 4507000.0, 0, -0.5))
    raster.GetRasterBand(1).SetNoDataValue(-32768)
    raster.GetRasterBand(1).WriteArray(heights)
    raster = None
raster = gdal.GetDriverByName("GTiff").Create(folder + "packed.tif", 20, 12, 1, gdal.GDT_UInt16, ["NBITS=12"])
raster.SetGeoTransform((583000.0, 0.5, 0, 4507000.0, 0, -0.5))
raster.GetRasterBand(1).SetNoDataValue(4095)
raster.GetRasterBand(1).SetScale(0.01)
raster.GetRasterBand(1).SetOffset(290)
raster.GetRasterBand(1).WriteArray(numpy.where(heights == -32768, 4095, numpy.clip(numpy.round((heights - 290) * 100), 0, 4094)))
raster = None
%1
for name in ("half.tif", "half-tiled.tif", "packed.tif"):
    print_cells(name)
)")
                                    .arg(kPrintGdalsCells),
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const QStringList lines = made.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        // A line is a name followed by one space and one item for each valid cell, so the spaces
        // count the cells: 240 - 15 = 225. This guards the reference itself, as GDAL might have
        // read no cell as missing.
        ASSERT_EQ(line.count(' '), 12 * 20 - 15) << line;
        expectGdalsCells(line);
    }
    // Predictor, compression and half precision together make this the file with the most decoding
    // steps of the three.
    forEachMutatedFile(path("half-tiled.tif"), 100, [&](const QString& file) { meshIn(file); });
}

/// GDAL leaves out the blocks that a sparse file never got, and reads them as its no-data value, or as zeros where it
/// has none: in surface models as cells without data or of height 0, in orthophotos as black, transparent where the
/// file has alpha.
TEST_F(RasterFormats, EmptyBlocksOfSparseFilesReadAsGdalReadsThem) {
    // Only the window from column 20 and row 18 is written. With tiles of 16 pixels, the tiles of
    // the first column and of the first row stay empty. The script asserts that the first block
    // has no offset in the file and that the last one has, so the files really are sparse.
    const auto made = runPython(QString(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
random = numpy.random.default_rng(3)
north_up = (583000.0, 0.5, 0, 4507000.0, 0, -0.5)
tiled = ["TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"]

def make(name, bands, kind, options, nodata=None):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 40, 30, len(bands), kind, ["SPARSE_OK=TRUE"] + options)
    raster.SetGeoTransform(north_up)
    for i, band in enumerate(bands):
        if nodata is not None:
            raster.GetRasterBand(i + 1).SetNoDataValue(nodata)
        # Only the blocks that this window reaches are written.
        raster.GetRasterBand(i + 1).WriteArray(band[18:, 20:], 20, 18)
    raster = None
    raster = gdal.Open(folder + name)
    band = raster.GetRasterBand(1)
    assert band.GetMetadataItem("BLOCK_OFFSET_0_0", "TIFF") is None, name
    assert band.GetMetadataItem("BLOCK_OFFSET_%d_%d" % (39 // band.GetBlockSize()[0], 29 // band.GetBlockSize()[1]),
                                "TIFF") is not None, name

heights = (100 + random.random((1, 30, 40)) * 10).astype(numpy.float32)
make("sparse-nodata.tif", heights, gdal.GDT_Float32, tiled, -9999)
make("sparse-zeros.tif", heights, gdal.GDT_Float32, tiled)
make("sparse-strips.tif", heights, gdal.GDT_Float32, ["BLOCKYSIZE=4"], -9999)
colours = random.integers(1, 256, (4, 30, 40), dtype=numpy.uint8)
make("sparse-rgb.tif", colours[:3], gdal.GDT_Byte, tiled + ["PHOTOMETRIC=RGB"])
make("sparse-rgba.tif", colours, gdal.GDT_Byte, tiled + ["PHOTOMETRIC=RGB", "ALPHA=YES"])
make("sparse-band.tif", colours[:3], gdal.GDT_Byte, tiled + ["PHOTOMETRIC=RGB", "INTERLEAVE=BAND"])
make("sparse-rgb-strips.tif", colours[:3], gdal.GDT_Byte, ["PHOTOMETRIC=RGB", "BLOCKYSIZE=4"])
%1
for name in ("sparse-nodata.tif", "sparse-zeros.tif", "sparse-strips.tif"):
    print_cells(name)
)")
                                    .arg(kPrintGdalsCells),
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const QStringList lines = made.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // The same empty blocks lead to different results here: no nodes where the file has a no-data
    // value, and nodes of height 0 where it has none.
    for (const QString& line : lines)
        expectGdalsCells(line);

    QStringList triples;
    // Tiles with interleaved colours, with alpha, with a plane for each colour, and strips: four
    // ways in which a block may be absent.
    for (const QString source : {"sparse-rgb.tif", "sparse-rgba.tif", "sparse-band.tif", "sparse-rgb-strips.tif"}) {
        MorvaneDOF::Ptr orthophoto;
        const QString failure = failureOf([&] { orthophoto = orthophotoIn(source); });
        if (!failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        for (const QString suffix : {".tif", ".png"}) {
            saveOrthophoto(*orthophoto, source + suffix);
            // Unwritten blocks of the file with alpha read as alpha 0 and must stay transparent;
            // in the files without alpha the same blocks are black and opaque.
            triples << source << source + suffix << (source == "sparse-rgba.tif" ? "band 4" : "opaque");
        }
    }
    const auto compared = runPython(kCompareExports, QStringList{folder.path()} + triples);
    ASSERT_EQ(compared.exitCode, 0) << compared.errors;
    EXPECT_EQ(compared.output.trimmed(), "");
    // The planar file has a list of tiles for each colour, so damage can leave a tile present in
    // one colour and absent in another.
    forEachMutatedFile(path("sparse-band.tif"), 100, [&](const QString& file) {
        Approximator::Root progress;
        loadDOF(*dofFormatForExtension(file), file, progress, *axes);
    });
}

/// Other programs leave the pixels outside an orthophoto black or white and name that value GDAL's no-data: a pixel
/// whose every colour band holds it lies outside, as where an alpha hides it, and an export keeps it transparent. Grey
/// of 16 bits is stretched over the samples that hold data.
TEST_F(RasterFormats, PixelsOfTheNoDataValueLieOutsideTheOrthophoto) {
    // The random colours run from 1 to 254, so 0 and 255 occur only where they are placed: a
    // corner of each, and a few pixels with some bands at the value, which must stay visible. The
    // 16-bit grey runs from 1000 to 3000 with a patch of 0; the stretch must start at 1000, as
    // including the patch would brighten the dark samples.
    const auto made = runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
random = numpy.random.default_rng(13)
north_up = (583000.0, 0.5, 0, 4507000.0, 0, -0.5)
colours = random.integers(1, 255, (3, 30, 40), dtype=numpy.uint8)
colours[:, :8, :10] = 0
colours[:, 22:, 30:] = 255
# Some bands but not all at the value: these hold data.
colours[:, 10, :3] = [[0], [0], [7]]
colours[:, 11, :3] = [[255], [0], [255]]
alpha = numpy.where(random.random((1, 30, 40)) < 0.2, 0, 255).astype(numpy.uint8)
grey16 = random.integers(1000, 3001, (1, 30, 40), dtype=numpy.uint16)
grey16[0, 0, 20:22] = [1000, 3000]
grey16[0, 20:, :15] = 0

def make(name, bands, kind, options, nodata, window=None):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 40, 30, len(bands), kind, options)
    raster.SetGeoTransform(north_up)
    for i, band in enumerate(bands):
        if nodata is not None:
            raster.GetRasterBand(i + 1).SetNoDataValue(nodata)
        if window:
            raster.GetRasterBand(i + 1).WriteArray(band[window[1]:, window[0]:], *window)
        else:
            raster.GetRasterBand(i + 1).WriteArray(band)
    raster = None

rgb = ["PHOTOMETRIC=RGB"]
make("rgb.tif", colours, gdal.GDT_Byte, rgb, None)
make("rgb-0.tif", colours, gdal.GDT_Byte, rgb + ["COMPRESS=LZW"], 0)
make("band-0.tif", colours, gdal.GDT_Byte, rgb + ["INTERLEAVE=BAND", "TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"], 0)
make("rgba-0.tif", numpy.concatenate([colours, alpha]), gdal.GDT_Byte, rgb + ["ALPHA=YES"], 0)
make("rgba-255.tif", numpy.concatenate([colours, alpha]), gdal.GDT_Byte, rgb + ["ALPHA=PREMULTIPLIED"], 255)
make("grey-255.tif", colours[:1], gdal.GDT_Byte, [], 255)
make("grey16-0.tif", grey16, gdal.GDT_UInt16, ["COMPRESS=DEFLATE"], 0)
make("palette-0.tif", colours[:1], gdal.GDT_Byte, ["PHOTOMETRIC=PALETTE"], 0)
raster = gdal.Open(folder + "palette-0.tif", gdal.GA_Update)
table = gdal.ColorTable()
for i, colour in enumerate(random.integers(0, 256, (256, 3))):
    table.SetColorEntry(i, tuple(int(c) for c in colour) + (255,))
raster.GetRasterBand(1).SetColorTable(table)
raster = None
# GDAL reads the blocks that a sparse file never got as the value.
make("sparse-255.tif", colours, gdal.GDT_Byte, rgb + ["SPARSE_OK=TRUE", "TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"],
     255, (20, 18))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // As other programs write it, from the command line.
    translate("rgb.tif", "rgb-255.tif", "-a_nodata 255 -co TILED=YES -co BLOCKXSIZE=32 -co BLOCKYSIZE=16");
    const QJsonArray translated = gdalInfo("rgb-255.tif")["bands"].toArray();
    ASSERT_EQ(translated.size(), 3);
    // A missing value would read as the default, -1, so this also shows that the tag is there.
    EXPECT_EQ(translated[0]["noDataValue"].toDouble(-1), 255);

    // With a pixel that holds the value in every band.
    const std::pair<QString, QPoint> sources[] = {
        {"rgb-0.tif", {0, 0}},     {"rgb-255.tif", {39, 29}},  {"band-0.tif", {0, 0}},
        {"rgba-0.tif", {0, 0}},    {"rgba-255.tif", {39, 29}}, {"grey-255.tif", {39, 29}},
        {"grey16-0.tif", {0, 29}}, {"palette-0.tif", {0, 0}},  {"sparse-255.tif", {0, 0}}};
    QStringList exports;
    // Each source comes with one pixel known to lie outside. For the sparse file that is a pixel
    // of a block that was never written, which reads as the no-data value 255, although the array
    // it was made from has 0 there.
    for (const auto& [source, outside] : sources) {
        MorvaneDOF::Ptr orthophoto;
        const QString failure = failureOf([&] { orthophoto = orthophotoIn(source); });
        if (!failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        // As the window and every use of the orthophoto see it.
        EXPECT_EQ(qAlpha(DofManipulation::toImage(*orthophoto).pixel(outside)), 0) << source;
        // Both formats have to carry the transparency found on loading, and thus need a fourth
        // band even if the source has one or three.
        for (const QString suffix : {".tif", ".png"}) {
            saveOrthophoto(*orthophoto, source + suffix);
            exports << source + suffix;
        }
    }
    const QJsonArray bands = gdalInfo("rgb-0.tif.tif")["bands"].toArray();
    // The source has three bands and no alpha of its own, so the fourth band of its TIFF export
    // comes from the no-data value alone. It must also be declared as alpha for other programs to
    // treat it so.
    ASSERT_EQ(bands.size(), 4);
    EXPECT_EQ(bands[3]["colorInterpretation"].toString(), "Alpha");

    // Each export against the source as GDAL reads it: transparent exactly where every colour band holds the value or
    // the source's alpha is 0, and elsewhere of the source's colours.
    const auto compared = runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
folder = sys.argv[1] + "/"
for export in sys.argv[2:]:
    source = gdal.Open(folder + export[:-4])
    pixels = source.ReadAsArray().astype(int).reshape(source.RasterCount, source.RasterYSize, source.RasterXSize)
    nodata = source.GetRasterBand(1).GetNoDataValue()
    if nodata is None:
        print(export[:-4], "has no no-data value")
    kinds = [gdal.GetColorInterpretationName(source.GetRasterBand(i + 1).GetColorInterpretation())
             for i in range(source.RasterCount)]
    colours = pixels[[i for i, kind in enumerate(kinds) if kind != "Alpha"]]
    valid = ~(colours == nodata).all(axis=0)
    if "Alpha" in kinds:
        valid &= pixels[kinds.index("Alpha")] != 0
    if source.GetRasterBand(1).DataType == gdal.GDT_UInt16:
        low, high = colours[0][valid].min(), colours[0][valid].max()
        colours = numpy.floor((colours - low) * (255.0 / (high - low)) + 0.5)
    table = source.GetRasterBand(1).GetColorTable()
    if table:
        colours = numpy.array([table.GetColorEntry(i)[:3] for i in range(256)])[colours[0]].transpose(2, 0, 1)
    got = gdal.Open(folder + export).ReadAsArray().astype(int)
    if len(got) != 4:
        print(export, "has", len(got), "bands")
        continue
    if (got[3] != numpy.where(valid, 255, 0)).any():
        print(export, "is transparent at", (got[3] == 0).sum(), "pixels, not", (~valid).sum())
    wanted = numpy.broadcast_to(colours, (3,) + colours.shape[1:])
    changed = ((got[:3] != wanted).any(axis=0) & valid).sum()
    if changed:
        print(export, "changes", changed, "colours")
)",
                                    QStringList{folder.path()} + exports);
    // The script must have run to its end for an empty output to mean that every export agrees.
    ASSERT_EQ(compared.exitCode, 0) << compared.errors;
    EXPECT_EQ(compared.output.trimmed(), "");
    forEachMutatedFile(path("band-0.tif"), 100, [&](const QString& file) {
        Approximator::Root progress;
        loadDOF(*dofFormatForExtension(file), file, progress, *axes);
    });
}

/// An orthophoto or a surface model whose file names another projected system than the project's, or one in a project
/// of local coordinates, loads at the coordinates it holds, and says so once; the same system, the same horizontal
/// system under a compound one, or none, says nothing.
TEST_F(RasterFormats, AnotherSystemThanTheProjectsIsSaidAndNotConverted) {
    // Makes an orthophoto and a surface model of 4 x 3 cells for each system, at the same
    // coordinates and with constant values, so that the files differ only in the system they name.
    // The baseline variant keeps the system in GDAL's sidecar, not in tags.
    const auto made = runPython(R"(
import sys
from osgeo import gdal, osr
gdal.UseExceptions()
folder = sys.argv[1] + "/"
def make(stem, system, options=()):
    for suffix, bands, kind in (("-ortho.tif", 3, gdal.GDT_Byte), ("-dsm.tif", 1, gdal.GDT_Float32)):
        raster = gdal.GetDriverByName("GTiff").Create(folder + stem + suffix, 4, 3, bands, kind, list(options))
        raster.SetGeoTransform((500000.0, 2.0, 0, 5094000.0, 0, -2.0))
        if system:
            srs = osr.SpatialReference()
            srs.SetFromUserInput(system)
            raster.SetProjection(srs.ExportToWkt())
        for band in range(bands):
            raster.GetRasterBand(band + 1).Fill(40 + band)
        raster = None
make("32615", "EPSG:32615")
make("32633", "EPSG:32633")
make("32633-5773", "EPSG:32633+5773")
make("none", None)
make("32633-sidecar", "EPSG:32633", ("PROFILE=BASELINE",))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // Without the sidecar, the case would be one of a file that names no system, and its note
    // could not be expected.
    ASSERT_TRUE(QFile::exists(path("32633-sidecar-ortho.tif.aux.xml")));

    // The file's side is fixed, as each file that gets a note is in EPSG:32633; the one with a
    // vertical part is named by its horizontal code too. `%1` takes the project's system.
    const QString other = "The file's coordinates are in EPSG:32633, and are taken as they stand in the project's %1: "
                          "they are not converted";
    const QString inLocal = "The file's coordinates are in EPSG:32633, and are taken as they stand in the project's "
                            "local coordinates: they are not converted";
    struct Case {
        QString project; ///< Empty for local coordinates.
        QString file;
        QString note; ///< Empty for none.
    };
    // The fourth and the ninth case read the system from the sidecar. The two pairs of EPSG:32633
    // with and without the vertical part must be silent both ways round, since only the horizontal
    // systems are compared.
    const Case cases[] = {
        {"EPSG:32615", "32615", ""},
        {"EPSG:32615", "32633", other.arg("EPSG:32615")},
        {"EPSG:32615", "32633-5773", other.arg("EPSG:32615")},
        {"EPSG:32615", "32633-sidecar", other.arg("EPSG:32615")},
        {"EPSG:32615", "none", ""},
        {"EPSG:32633+5773", "32633", ""},
        {"EPSG:32633", "32633-5773", ""},
        {"", "32633", inLocal},
        {"", "32633-sidecar", inLocal},
        {"", "none", ""},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE((with.project + " " + with.file).toStdString());
        // Sets `axes` to the case's project, and the load in the last line of the loop still
        // relies on that.
        const auto dsm = loadsOfBothSaying(with.project, with.file, with.note);
        ASSERT_EQ(dsm->size(), 12u);
        // The file in EPSG:32615 has the same numbers as the others, so loading it in the same
        // project gives the corners that any of them must have if nothing was converted.
        EXPECT_EQ(cornersOf(*dsm), cornersOf(*meshIn("32615-dsm.tif")));
    }
}

/// A system that a file defines without an EPSG code, as GIS programs write it in a citation, as GDAL writes it in the
/// keys' projection parameters or in its sidecar, is said as an EPSG-coded one is where it is not the project's, and
/// named by its own name; one that defines the project's system says nothing.
TEST_F(RasterFormats, ASystemWithoutAnEpsgCodeIsSaidWhereItIsNotTheProjects) {
    // A transverse Mercator grid around the meridian 13.5, with no authority's code anywhere in
    // it. In its projection it differs from UTM zone 33 only by that meridian, which is 15 there,
    // so the comparison has to look at the parameters.
    const QString coastGrid =
        R"(PROJCS["Coast_Grid",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563]],)"
        R"(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],)"
        R"(PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",0.0],PARAMETER["Central_Meridian",13.5],)"
        R"(PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0.0],UNIT["Meter",1.0]])";
    // UTM zone 33 north as those programs write it: with no authority's code.
    const QString utm33 =
        R"(PROJCS["WGS_1984_UTM_Zone_33N",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,)"
        R"(298.257223563]],PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]],)"
        R"(PROJECTION["Transverse_Mercator"],PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",0.0],)"
        R"(PARAMETER["Central_Meridian",15.0],PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0.0],)"
        R"(UNIT["Meter",1.0]])";
    // The same grid is written once with its text in a citation key and once as projection
    // parameters in the keys. The third pair of files names no system in its tags: a sidecar with
    // nothing but the system is written by hand, after the raster is closed, with the characters
    // that XML reserves escaped.
    const auto made = runPython(R"(
import sys
from osgeo import gdal, osr
gdal.UseExceptions()
folder, coast, utm33 = sys.argv[1] + "/", sys.argv[2], sys.argv[3]
def make(stem, system, options=()):
    for suffix, bands, kind in (("-ortho.tif", 3, gdal.GDT_Byte), ("-dsm.tif", 1, gdal.GDT_Float32)):
        raster = gdal.GetDriverByName("GTiff").Create(folder + stem + suffix, 4, 3, bands, kind, list(options))
        raster.SetGeoTransform((500000.0, 2.0, 0, 5094000.0, 0, -2.0))
        if system:
            raster.SetProjection(system)
        for band in range(bands):
            raster.GetRasterBand(band + 1).Fill(40 + band)
        raster = None
        if stem == "sidecar-utm33":
            open(folder + stem + suffix + ".aux.xml", "w").write(
                "<PAMDataset><SRS>%s</SRS></PAMDataset>" % utm33.replace("&", "&amp;").replace("<", "&lt;"))
make("citation-coast", coast, ("GEOTIFF_KEYS_FLAVOR=ESRI_PE",))
make("keys-coast", coast)
make("sidecar-utm33", None)
)",
                                {folder.path(), coastGrid, utm33});
    ASSERT_EQ(made.exitCode, 0) << made.errors;

    // `%1` is the file's system and `%2` the project's. Both are filled in by one call, so a
    // percent sign in the first name could not be taken for the second marker.
    const QString other = "The file's coordinates are in %1, and are taken as they stand in the project's %2: they "
                          "are not converted";
    const QString inLocal = "The file's coordinates are in %1, and are taken as they stand in the project's local "
                            "coordinates: they are not converted";
    // What the note says where the file gives the projection's parameters in its keys and the load
    // finds no name for them.
    const QString ownSystem = "a coordinate system of its own";
    struct Case {
        QString project; ///< Empty for local coordinates.
        QString file;
        QString note; ///< Empty for none.
    };
    // The grid around 13.5 degrees is reported even in the project of zone 33, its near neighbour.
    // The sidecar's system has no code either, but its definition is that of zone 33: it is silent
    // in that project, with or without a vertical system, and is elsewhere reported under the name
    // "WGS 84 / UTM zone 33N", not under the spelling in the sidecar.
    const Case cases[] = {
        {"EPSG:32615", "citation-coast", other.arg("Coast_Grid", "EPSG:32615")},
        {"", "citation-coast", inLocal.arg("Coast_Grid")},
        {"EPSG:32615", "keys-coast", other.arg(ownSystem, "EPSG:32615")},
        {"", "keys-coast", inLocal.arg(ownSystem)},
        {"EPSG:32633", "keys-coast", other.arg(ownSystem, "EPSG:32633")},
        {"EPSG:32615", "sidecar-utm33", other.arg("WGS 84 / UTM zone 33N", "EPSG:32615")},
        {"EPSG:32633", "sidecar-utm33", ""},
        {"EPSG:32633+5773", "sidecar-utm33", ""},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE((with.project + " " + with.file).toStdString());
        // All 4 x 3 cells are loaded in each case: a foreign or unnamed system leads to a note at
        // most, and not to a refusal.
        ASSERT_EQ(loadsOfBothSaying(with.project, with.file, with.note)->size(), 12u);
    }
}
