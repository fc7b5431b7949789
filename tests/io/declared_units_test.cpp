/*
 * Checks that coordinates, cell sizes and heights of LAS files, surface models and orthophotos
 * come out in the unit each file declares. In three of the tests an embedded Python script writes
 * files into the test's folder and prints the numbers expected of them; answersOf keys that output
 * by file name, and the test loads each file and compares. The remaining test saves a surface
 * model first and has Python report what was written. The fixture's axes hold the project's
 * coordinate system, so a test assigns them before the save or load they are to govern.
 */
#include "crs/crs.h"
#include "format_fixture.h"
#include "io/orthophoto_files.h"
#include "project/mesh/mesh_cloud.h"
#include "standard_las.h"

#include <QLineF>

#include <QRegularExpression>

using namespace support;
using Eigen::Vector3d;

namespace {

/// Writes GeoTIFFs with GDAL and LAS files with GDAL's GeoKeys and WKT, as other programs leave them: with the unit key
/// and without it, in either flavour of keys, with a vertical system in feet, in a user-defined unit. Prints for each
/// what GDAL and PROJ make of it in metres: for a raster, the centre of its north-west cell, its cell size and that
/// cell's height; for a LAS file, the factors of its horizontal and vertical unit. Heights are in the plan unit where
/// no vertical system declares one.
constexpr const char* kMakeFixtures = R"(
import struct, sys
import numpy
from osgeo import gdal, osr
gdal.UseExceptions(); osr.UseExceptions()
folder = sys.argv[1] + "/"

def crs(text):
    made = osr.SpatialReference()
    made.SetFromUserInput(text)
    return made

def vertical_factor(system):
    return system.GetTargetLinearUnits("VERT_CS") if system.IsCompound() else 1.0

KM = ('PROJCS["km",GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563]],PRIMEM["Greenwich",0],'
      'UNIT["degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],'
      'PARAMETER["central_meridian",15],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500],'
      'PARAMETER["false_northing",0],UNIT["kilometre",1000]]')

def geotiff(name, definition, options=()):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 3, 2, 1, gdal.GDT_Float32, list(options))
    raster.SetGeoTransform((980000.5, 10.0, 0, 200010.25, 0, -10.0))
    raster.SetSpatialRef(crs(definition))
    raster.GetRasterBand(1).WriteArray(numpy.array([[100.25, 101, 102], [103, 104, 105]]))
    raster = None

def tiff_tags(name):
    data = open(folder + name, "rb").read()
    start = struct.unpack_from("<I", data, 4)[0]
    tags = {}
    for i in range(struct.unpack_from("<H", data, start)[0]):
        tag, kind, count, value = struct.unpack_from("<HHII", data, start + 2 + 12 * i)
        size = {2: 1, 3: 2, 12: 8}.get(kind, 4) * count
        tags[tag] = (kind, count, start + 2 + 12 * i + 8 if size <= 4 else value)
    return data, tags

def geo_keys(name):
    data, tags = tiff_tags(name)
    _, count, at = tags[34735]
    keys = list(struct.unpack_from("<%dH" % count, data, at))
    doubles = b""
    if 34736 in tags:
        _, count, at = tags[34736]
        doubles = data[at:at + 8 * count]
    return keys, doubles

def without_key(keys, key):
    entries = [keys[4 + 4 * i:8 + 4 * i] for i in range(keys[3])]
    kept = [entry for entry in entries if entry[0] != key]
    assert len(kept) == len(entries) - 1
    return keys[:3] + [len(kept)] + sum(kept, [])

def drop_tiff_key(source, name, key):
    data, tags = tiff_tags(source)
    keys, _ = geo_keys(source)
    changed = bytearray(data)
    struct.pack_into("<%dH" % len(keys), changed, tags[34735][2], *(without_key(keys, key) + [0, 0, 0, 0]))
    open(folder + name, "wb").write(changed)
    assert gdal.Open(folder + name).GetSpatialRef() is not None

def las_with_records(name, records):
    data = bytearray(open(folder + "plain.las", "rb").read())
    start = struct.unpack_from("<I", data, 96)[0]
    count = struct.unpack_from("<I", data, 100)[0]
    blob = b"".join(struct.pack("<H16sHH32s", 0, b"LASF_Projection", key, len(body), b"") + body
                    for key, body in records)
    struct.pack_into("<I", data, 96, start + len(blob))
    struct.pack_into("<I", data, 100, count + len(records))
    open(folder + name, "wb").write(data[:start] + blob + data[start:])

def las_keys(name, keys, doubles):
    las_with_records(name, [(34735, struct.pack("<%dH" % len(keys), *keys))] + ([(34736, doubles)] if doubles else []))

rasters = [("feet.tif", "EPSG:2263"), ("compound.tif", "EPSG:2263+6360"), ("compound-metres.tif", "EPSG:2263+5703"),
           ("kilometres.tif", KM), ("metres.tif", "EPSG:32618"), ("california.tif", "EPSG:2229")]
for name, definition in rasters:
    geotiff(name, definition)
# The same system, in the flavour of keys that leaves the model type user-defined.
geotiff("feet-esri.tif", "EPSG:2263", ["GEOTIFF_KEYS_FLAVOR=ESRI_PE"])
rasters.append(("feet-esri.tif", "EPSG:2263"))
drop_tiff_key("feet.tif", "feet-without-key.tif", 3076)
for name in [name for name, _ in rasters if name != "california.tif"] + ["feet-without-key.tif"]:
    raster = gdal.Open(folder + name)
    system = raster.GetSpatialRef()
    left, size, _, top, _, _ = raster.GetGeoTransform()
    horizontal = system.GetLinearUnits()
    height = float(raster.GetRasterBand(1).ReadAsArray()[0, 0])
    # Heights that no vertical system declares are in the unit of x and y, as surveys in feet write them.
    print(name, repr((left + size / 2) * horizontal), repr((top - size / 2) * horizontal), repr(size * horizontal),
          repr(height * (vertical_factor(system) if system.IsCompound() else horizontal)))

for name, source, drop in (("feet-rgb.tif", "feet.tif", False), ("feet-rgb-without-key.tif", "feet.tif", True)):
    translated = gdal.Translate(folder + name, folder + source, outputType=gdal.GDT_Byte, bandList=[1, 1, 1],
                                creationOptions=["PHOTOMETRIC=RGB", "INTERLEAVE=PIXEL"])
    translated = None
    if drop:
        drop_tiff_key(name, name, 3076)
    raster = gdal.Open(folder + name)
    left, size, _, top, _, _ = raster.GetGeoTransform()
    horizontal = raster.GetSpatialRef().GetLinearUnits()
    print(name, repr(left * horizontal), repr(top * horizontal), repr(size * horizontal))

keys, doubles = geo_keys("california.tif")
las_keys("california-keys.las", keys, doubles)
las_keys("california-without-key.las", without_key(keys, 3076), doubles)
keys, doubles = geo_keys("compound.tif")
las_keys("compound-keys.las", keys, doubles)
las_with_records("compound-wkt.las", [(2112, crs("EPSG:2229+6360").ExportToWkt().encode() + b"\0")])
for name, definition in (("california-keys.las", "EPSG:2229"), ("california-without-key.las", "EPSG:2229"),
                         ("compound-keys.las", "EPSG:2263+6360"), ("compound-wkt.las", "EPSG:2229+6360")):
    system = crs(definition)
    print(name, repr(system.GetLinearUnits()),
          repr(vertical_factor(system) if system.IsCompound() else system.GetLinearUnits()))
)";

using Answers = std::map<QString, QList<double>>;

// Reads one file per line: "metres.tif 980005.5 200005.25 10.0 100.25" becomes a list of four
// numbers under "metres.tif". What each position means depends on the script and the kind of file,
// so a change to a print statement needs the same change in the test that indexes the list. A name
// printed twice gathers both lines in one list and counts once in the size that the tests check. A
// word that is no number becomes 0.
Answers answersOf(const ToolResult& made) {
    Answers answers;
    for (const QString& line : made.output.split('\n', Qt::SkipEmptyParts)) {
        // takeFirst removes the name from the list, which leaves only the numbers for the loop
        // below.
        QStringList words = line.split(' ');
        const QString name = words.takeFirst();
        for (const QString& word : words)
            answers[name] << word.toDouble();
    }
    return answers;
}

// Adds nothing to FormatFixture but a suite name. GoogleTest builds a new fixture object for each
// test, so axes assigned in one test do not carry over to the next.
struct DeclaredUnits : FormatFixture {};

} // namespace

TEST_F(DeclaredUnits, GeoTiffAndLasUnitsAreGdalsAndProjsToAMillimetre) {
    // Positions in the file's unit, as the LAS files carry them.
    const auto cloud = makeCloud(20);
    // Coordinates this large make a confusion of two feet visible: the US survey foot is about
    // 0.0000006 m longer than the international one, which over 6,000,000 feet adds up to some 3.7
    // m, far beyond the millimetre allowed below.
    cloud->setOrigin({6'000'000.5, 2'000'000.25, 312.125});
    // Has to be on disk before the script runs: las_with_records opens plain.las and inserts its
    // records in front of the points. The stored numbers stay as they are, and only the unit
    // declared for them changes.
    save(*cloud, "plain.las");

    const ToolResult made = runPython(kMakeFixtures, {folder.path()});
    // A failed assert or GDAL exception in the script ends Python with a non-zero code, and its
    // message is shown here. Going on would compare against missing or partial answers.
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const Answers answers = answersOf(made);
    // Seven surface models, two colour orthophotos and four LAS files. Without this count, a file
    // that the script failed to print would drop out of the loop unnoticed.
    ASSERT_EQ(answers.size(), 13u) << made.output;

    for (const auto& [name, answer] : answers) {
        if (name.endsWith(".las")) {
            const auto loaded = cloudIn(name);
            ASSERT_EQ(loaded->size(), cloud->size()) << name;
            // A LAS answer is two factors: the first for x and y, the second for heights. For
            // california-keys.las, which has no vertical system, both are the US survey foot.
            const Vector3d factors(answer[0], answer[0], answer[1]);
            // Keeps the largest distance over the whole cloud, so that a wrong unit gives one
            // failure per file and not one per point.
            double farthest = 0;
            for (std::size_t i = 0; i < cloud->size(); ++i)
                farthest = std::max(farthest,
                                    (loaded->worldPosition(i) - cloud->worldPosition(i).cwiseProduct(factors)).norm());
            EXPECT_LT(farthest, 1e-3) << name;
            continue;
        }
        // These answers hold the outer corner of the north-west pixel, not its centre, followed by
        // the cell size. They are therefore compared with pixel position (0, 0), and there is no
        // height to check.
        if (name.contains("-rgb")) {
            Approximator::Root progress;
            const auto orthophoto = loadDOF(*dofFormatForExtension(path(name)), path(name), progress, *axes);
            EXPECT_LT(QLineF(orthophoto->pixelToWorld({0, 0}), {answer[0], answer[1]}).length(), 1e-3) << name;
            // Ten US survey feet are 3.048006096 m and ten international feet 3.048 m. The
            // difference of 0.000006 m is well above this tolerance, so the two cannot pass for
            // each other.
            EXPECT_NEAR(orthophoto->worldInfo().scaleX, answer[2], 1e-9) << name;
            continue;
        }
        const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(meshIn(name));
        ASSERT_TRUE(dsm) << name;
        // Grid rows run from south to north, the reverse of the raster's, so the raster's first
        // row is the last one here. With two rows north is 1, and for metres.tif the origin lies
        // at y = 199995.25, one cell of 10 m below the expected 200005.25.
        const Eigen::Index north = dsm->grid().rows() - 1;
        // Grid heights are relative to the origin's z, so adding the whole origin gives the
        // absolute height as well as the position.
        const Vector3d node = dsm->origin() + Vector3d(0, north * dsm->cellSize(), dsm->grid()(north, 0));
        // Plan and height are scaled separately: the stored 100.25 stays 100.25 m in
        // compound-metres.tif although x and y are in feet, but becomes 100250 m in
        // kilometres.tif, where no vertical system is declared and the plan unit applies.
        EXPECT_LT((node - Vector3d(answer[0], answer[1], answer[3])).norm(), 1e-3) << name;
        EXPECT_NEAR(dsm->cellSize(), answer[2], 1e-9) << name;
    }
    // Keys and WKT that point past their records, or name what does not exist.
    forEachMutatedFile(path("compound-keys.las"), 300, [&](const QString& file) { cloudIn(file); });
    // The lambda drops the cloud it loads, because a damaged file has no expected position to
    // compare with. The calls before and after this one do the same for GeoKeys in a LAS file and
    // in a raster.
    forEachMutatedFile(path("compound-wkt.las"), 300, [&](const QString& file) { cloudIn(file); });
    forEachMutatedFile(path("kilometres.tif"), 300, [&](const QString& file) { meshIn(file); });
}

// Goes both ways: GDAL reads what was saved in a project of some unit, then the same file is
// loaded into a project in metres and has to give back the surface that was saved.
TEST_F(DeclaredUnits, OurSurfaceModelsDeclareTheUnitOfTheirHeights) {
    auto dsm = std::make_shared<MorvaneMeshCloud>(2, 3);
    dsm->setCellSize(0.2);
    dsm->setOrigin(kOrigin);
    // Fills the grid and the mesh points together so that they agree. For i = 5 that is row 1,
    // column 2: x = 0.4, y = 0.2 and height 5, all relative to the origin.
    for (int i = 0; i < 6; ++i)
        dsm->point(i).setPosition({i % 3 * 0.2f, i / 3 * 0.2f, float(dsm->grid()(i / 3, i % 3) = i)});
    dsm->connect(makeIndexTable(dsm->grid()));
    // The second number is the metres per unit in which heights are expected in the file. Both
    // feet serve for heights as well, while a project in a unit of 0.7 m has its heights written
    // in metres.
    for (const auto& [unit, heightUnit] : {std::pair(kUsFoot, kUsFoot), {0.3048, 0.3048}, {0.7, 1.0}}) {
        axes = CsHandler::fromUnit("u", unit).makeShared();
        save(*dsm, "dsm.tif");
        const ToolResult read = runPython(R"(
import sys
from osgeo import gdal
raster = gdal.Open(sys.argv[1])
system = raster.GetSpatialRef()
print(repr(system.GetLinearUnits()), repr(raster.GetGeoTransform()[1]), repr(float(raster.ReadAsArray()[1, 2])))
)",
                                          {path("dsm.tif")});
        ASSERT_EQ(read.exitCode, 0) << read.errors;
        const QStringList words = read.output.split(' ');
        EXPECT_NEAR(words[0].toDouble(), unit, 1e-12);
        // The cell size is stored in the project's unit: with 0.7 m to the unit, 0.2 m is written
        // as about 0.285714.
        EXPECT_NEAR(words[1].toDouble() * unit, 0.2, 1e-12) << unit;
        // The script prints raster row 1, column 2. Rasters start in the north, so of two rows
        // this is the southern one, grid row 0, whose third node has height 2 above the origin.
        EXPECT_NEAR(words[2].toDouble() * heightUnit, kOrigin.z() + 2, 1e-4) << unit;

        // The load happens in another unit than the save, so the sizes agree only if the reader
        // converts from the unit in the file. Left in the old axes, a missing conversion on both
        // sides could cancel out.
        axes = CsHandler::metric().makeShared();
        const auto loaded = std::dynamic_pointer_cast<MorvaneMeshCloud>(meshIn("dsm.tif"));
        ASSERT_TRUE(loaded);
        EXPECT_NEAR(loaded->cellSize(), 0.2, 1e-12) << unit;
        EXPECT_EQ(cornersOf(*loaded), cornersOf(*dsm)) << unit;
    }

    // As this program wrote surface models before they declared the unit of their heights.
    axes = CsHandler::fromUnit("u", kUsFoot).makeShared();
    save(*dsm, "dsm.tif");
    // Takes the entry with key 4099 out of the key directory in place. The count in the head drops
    // by one and four zero shorts fill the end, so the tag keeps its length and no offset
    // elsewhere in the file has to change.
    const ToolResult dropped = runPython(R"(
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
start = struct.unpack_from("<I", data, 4)[0]
for i in range(struct.unpack_from("<H", data, start)[0]):
    tag, kind, count, at = struct.unpack_from("<HHII", data, start + 2 + 12 * i)
    if tag == 34735:
        keys = list(struct.unpack_from("<%dH" % count, data, at))
        entries = [keys[4 + 4 * k:8 + 4 * k] for k in range(keys[3]) if keys[4 + 4 * k] != 4099]
        assert len(entries) == keys[3] - 1
        struct.pack_into("<%dH" % count, data, at, *(keys[:3] + [len(entries)] + sum(entries, []) + [0, 0, 0, 0]))
open(sys.argv[1], "wb").write(data)
)",
                                         {path("dsm.tif")});
    ASSERT_EQ(dropped.exitCode, 0) << dropped.errors;
    // The numbers in the file are still feet, with the declaration gone. The corners match only if
    // the reader takes the heights to be in the unit of x and y; read as metres they would be 3.28
    // times too large.
    axes = CsHandler::metric().makeShared();
    EXPECT_EQ(cornersOf(*meshIn("dsm.tif")), cornersOf(*dsm));
}

namespace {

/// A surface model and an orthophoto in EPSG:4326 made by GDAL, and LAS files of the same system as a writer that
/// follows the LAS standard lays them out: 1.2 with the GeoKeys that GDAL writes, 1.4 with the WKT of PROJ. Prints,
/// for each, the longitude and latitude of its first point or of the centre of its north-west cell, and its height.
constexpr const char* kMakeGeographicFixtures = R"(
import struct, sys
import numpy
from osgeo import gdal, osr
gdal.UseExceptions(); osr.UseExceptions()
folder = sys.argv[1] + "/"
west, north, step = -74.0170125, 40.7069875, 0.000005
wgs84 = osr.SpatialReference()
wgs84.SetFromUserInput("EPSG:4326")

for name, bands, kind in (("dsm-4326.tif", 1, gdal.GDT_Float32), ("ortho-4326.tif", 3, gdal.GDT_Byte)):
    raster = gdal.GetDriverByName("GTiff").Create(folder + name, 4, 3, bands, kind)
    raster.SetGeoTransform((west, step, 0, north, 0, -step))
    raster.SetSpatialRef(wgs84)
    for band in range(bands):
        raster.GetRasterBand(band + 1).WriteArray(numpy.arange(12, dtype=float).reshape(3, 4) + 12.5)
    raster = None
    left, size, _, top, _, _ = gdal.Open(folder + name).GetGeoTransform()
    print(name, repr(left + size / 2), repr(top - size / 2), repr(12.5))

def directory(name):
    data = open(folder + name, "rb").read()
    start = struct.unpack_from("<I", data, 4)[0]
    for i in range(struct.unpack_from("<H", data, start)[0]):
        tag, kind, count, at = struct.unpack_from("<HHII", data, start + 2 + 12 * i)
        if tag == 34735:
            return data[at:at + 2 * count]

points = [(west + 0.00001 * i, north - 0.00002 * i, 10.25 + i) for i in range(5)]
scale, offset = (1e-7, 1e-7, 0.001), (-74.0, 40.0, 0.0)

def las(name, minor, records, encoding=0):
    write_las(folder + name, points, scale, offset, minor, records, encoding)
    print(name, repr(points[0][0]), repr(points[0][1]), repr(points[0][2]))

las("keys-4326.las", 2, [record(b"LASF_Projection", 34735, directory("dsm-4326.tif"))])
wkt = wgs84.ExportToWkt().encode() + b"\0"
las("wkt-4326.las", 4, [record(b"LASF_Projection", 2112, wkt)], encoding=16)
)";

} // namespace

/// Longitudes and latitudes placed as metres would put a survey some 74 m west of the origin, with cells of 5 µm.
TEST_F(DeclaredUnits, DegreesAreRefusedInAProjectOfLengthsAndKeptInOneOfDegrees) {
    // The script calls record and write_las without defining them, so the writer's text has to
    // come first in the joined program.
    const ToolResult made = runPython(QString(kStandardLasWriter) + kMakeGeographicFixtures, {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const Answers answers = answersOf(made);
    ASSERT_EQ(answers.size(), 4u) << made.output;
    // Compared word for word with the failure, so a change to the loader's message has to be
    // repeated here.
    const QString reason = "the file's coordinates are geographic, longitudes and latitudes in degrees or another "
                           "angle, not lengths: project the file to a coordinate system in metres or feet first";
    // Captures by reference and reads axes at the time of the call, so the same lambda serves the
    // refusals in projects of lengths and the successful load in degrees further down.
    const auto orthophotoIn = [&](const QString& name) {
        Approximator::Root progress;
        return loadDOF(*dofFormatForExtension(path(name)), path(name), progress, *axes);
    };

    // The refusal must not depend on the project's unit of length, so it is tried in metres and in
    // US survey feet.
    for (const double unit : {1.0, kUsFoot}) {
        axes = CsHandler::fromUnit("u", unit).makeShared();
        for (const auto& [name, answer] : answers) {
            const QString failure = failureOf([&] {
                if (name.endsWith(".las"))
                    cloudIn(name);
                else if (name.startsWith("ortho"))
                    orthophotoIn(name);
                else
                    meshIn(name);
            });
            // section drops everything up to the first " - " and keeps the rest. If nothing fails,
            // or the message has no such separator, the text left cannot equal the reason, and the
            // check fails.
            EXPECT_EQ(failure.section(" - ", 1), inFile(reason, name)) << failure.toStdString();
        }
    }

    // In a project that is itself in degrees the same four files have to load, with longitude and
    // latitude kept as x and y.
    axes = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:4326"), CsHandler::metric()).makeShared();
    for (const auto& [name, answer] : answers) {
        const Vector3d expected(answer[0], answer[1], answer[2]);
        if (name.endsWith(".las")) {
            const auto cloud = cloudIn(name);
            ASSERT_EQ(cloud->size(), 5u) << name;
            const Vector3d first = cloud->worldPosition(0);
            // A hundred-millionth of a degree is about 1 mm on the ground. The heights are lengths
            // even here and get their own tolerance on the next line.
            EXPECT_LT((first.head<2>() - expected.head<2>()).cwiseAbs().maxCoeff(), 1e-8) << name;
            EXPECT_NEAR(first.z(), expected.z(), 1e-3) << name;
        } else if (name.startsWith("ortho")) {
            const auto orthophoto = orthophotoIn(name);
            // The answer is the centre of the first pixel, half a step of 0.000005 degrees in from
            // the corner, hence (0.5, 0.5): longitude -74.01701 and latitude 40.706985.
            EXPECT_LT(QLineF(orthophoto->pixelToWorld({0.5, 0.5}), {answer[0], answer[1]}).length(), 1e-8) << name;
        } else {
            const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(meshIn(name));
            ASSERT_TRUE(dsm) << name;
            // Three rows here, so north is 2 and the origin lies two steps south of the expected
            // latitude. The value in this node is the raster's first, 12.5.
            const Eigen::Index north = dsm->grid().rows() - 1;
            const Vector3d node = dsm->origin() + Vector3d(0, north * dsm->cellSize(), dsm->grid()(north, 0));
            EXPECT_LT((node.head<2>() - expected.head<2>()).cwiseAbs().maxCoeff(), 1e-8) << name;
            EXPECT_NEAR(node.z(), expected.z(), 1e-3) << name;
        }
    }
}

namespace {

/// LAS files of a survey in EPSG:2263 (US survey feet), as other programs write them: 1.2 with GeoKeys, with the unit
/// key and without it, with a vertical system in feet or in metres or none; 1.4 with the WKT of PROJ, of the plane
/// system alone or of a compound one. The points are laid out with numpy. Prints for each the factors of its x and y
/// and of its heights in metres, as GDAL and PROJ take the system that the file stands for; heights that no vertical
/// system declares are in the unit of x and y.
constexpr const char* kMakeFeetFixtures = R"(
import sys
import numpy
from osgeo import osr
osr.UseExceptions()
folder = sys.argv[1] + "/"

def crs(text):
    made = osr.SpatialReference()
    made.SetFromUserInput(text)
    return made

def geo_keys(entries):
    # The directory's head (version 1.1.0, the count of keys), then each key with its location 0, count 1 and value.
    table = numpy.array([[1, 1, 0, len(entries)]] + [[key, 0, 1, value] for key, value in entries], dtype="<u2")
    return table.tobytes()

rows = numpy.arange(6, dtype=float)
points = numpy.column_stack([987654.25 + 10.5 * rows, 201234.75 - 7.25 * rows, 31.5 + 12.25 * rows])
scale, offset = (0.01, 0.01, 0.01), (987000.0, 201000.0, 0.0)
plane = [(1024, 1), (1025, 1), (3072, 2263)]
cases = [("keys-2263.las", 2, plane + [(3076, 9003)], "EPSG:2263"),
         ("keys-2263-without-unit-key.las", 2, plane, "EPSG:2263"),
         ("keys-2263-vertical-feet.las", 2, plane + [(3076, 9003), (4096, 6360), (4099, 9003)], "EPSG:2263+6360"),
         ("keys-2263-vertical-metres.las", 2, plane + [(3076, 9003), (4096, 5703), (4099, 9001)], "EPSG:2263+5703"),
         ("keys-2263-vertical-system-only.las", 2, plane + [(3076, 9003), (4096, 5703)], "EPSG:2263+5703"),
         ("wkt-2263.las", 4, None, "EPSG:2263"),
         ("wkt-2263-compound-feet.las", 4, None, "EPSG:2263+6360"),
         ("wkt-2263-compound-metres.las", 4, None, "EPSG:2263+5703")]
for name, minor, keys, definition in cases:
    system = crs(definition)
    if keys is None:
        records, encoding = [record(b"LASF_Projection", 2112, system.ExportToWkt(["FORMAT=WKT2"]).encode() + b"\0")], 16
    else:
        records, encoding = [record(b"LASF_Projection", 34735, geo_keys(keys))], 0
    write_las(folder + name, [tuple(point) for point in points], scale, offset, minor, records, encoding)
    horizontal = system.GetLinearUnits()
    vertical = system.GetTargetLinearUnits("VERT_CS") if system.IsCompound() else horizontal
    print(name, repr(horizontal), repr(vertical), *(repr(value) for value in points.ravel()))
)";

} // namespace

/// Read as metres, the heights of a survey in feet come out 3.28 times too large, and the volumes with them.
TEST_F(DeclaredUnits, LasHeightsAreInTheUnitOfXAndYWhereNoVerticalSystemDeclaresOne) {
    const ToolResult made = runPython(QString(kStandardLasWriter) + kMakeFeetFixtures, {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const Answers answers = answersOf(made);
    ASSERT_EQ(answers.size(), 8u) << made.output;

    // The files declare their own unit, so the positions in metres have to be the same whichever
    // unit the project uses.
    for (const double unit : {1.0, kUsFoot}) {
        axes = CsHandler::fromUnit("u", unit).makeShared();
        for (const auto& [name, answer] : answers) {
            const auto cloud = cloudIn(name);
            ASSERT_EQ(cloud->size(), 6u) << name;
            // The two factors come first in the answer and the 18 coordinates of the six points
            // follow. A stored height of 31.5 becomes 9.6012 m in keys-2263.las but stays 31.5 m
            // in keys-2263-vertical-metres.las, where only x and y are in feet.
            const Vector3d factors(answer[0], answer[0], answer[1]);
            for (std::size_t i = 0; i < cloud->size(); ++i) {
                // Point i starts at index 2 + 3 * i, so the last one, i = 5, takes 17, 18 and 19
                // of the 20 numbers.
                const Vector3d inFile(answer[2 + 3 * i], answer[3 + 3 * i], answer[4 + 3 * i]);
                EXPECT_LT((cloud->worldPosition(i) - inFile.cwiseProduct(factors)).norm(), 1e-3) << name << " " << i;
            }
        }
    }

    // A compressed file is read by the same rule: the same keys, put in a file that this program compressed.
    axes = CsHandler::metric().makeShared();
    // Saved in a metric project, so that the file holds these very numbers; the keys added
    // afterwards turn them into feet.
    const auto inFeet = makeCloud(50);
    inFeet->setOrigin({987654.25, 201234.75, 31.5});
    save(*inFeet, "plain.laz");
    // Inserts one record between the existing ones and the points: a header of 54 bytes and 40
    // bytes of keys. The offset of the points in the LAS header grows by these 94 bytes and the
    // count of records by one, while the compressed points themselves are copied unchanged.
    const ToolResult keyed = runPython(R"(
import struct, sys
import numpy
data = bytearray(open(sys.argv[1], "rb").read())
start, count = struct.unpack_from("<II", data, 96)
keys = numpy.array([[1, 1, 0, 4], [1024, 0, 1, 1], [1025, 0, 1, 1], [3072, 0, 1, 2263], [3076, 0, 1, 9003]], "<u2")
body = keys.tobytes()
blob = struct.pack("<H16sHH32s", 0, b"LASF_Projection", 34735, len(body), b"") + body
struct.pack_into("<II", data, 96, start + len(blob), count + 1)
# The chunk table's offset, at the start of the points, counts from the start of the file.
struct.pack_into("<q", data, start, struct.unpack_from("<q", data, start)[0] + len(blob))
open(sys.argv[2], "wb").write(data[:start] + blob + data[start:])
)",
                                       {path("plain.laz"), path("keys-2263.laz")});
    ASSERT_EQ(keyed.exitCode, 0) << keyed.errors;
    const auto compressed = cloudIn("keys-2263.laz");
    ASSERT_EQ(compressed->size(), inFeet->size());
    // One factor serves all three axes, because the keys declare a foot for x and y and no
    // vertical system.
    for (std::size_t i = 0; i < compressed->size(); ++i)
        EXPECT_LT((compressed->worldPosition(i) - inFeet->worldPosition(i) * kUsFoot).norm(), 1e-3) << i;

    // Saved in a project of the same system, which writes every axis in its feet, the heights come back as they were.
    axes = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:2263"), CsHandler::metric()).makeShared();
    const auto loaded = cloudIn("keys-2263.las");
    // The calls pass only a name, so the ending has to tell the formats apart. Each copy is
    // compared with the loaded cloud and not with the script's numbers, which limits a failure
    // here to saving or reading back.
    for (const char* name : {"a.las", "a.laz", "a.ply", "a.ascii.ply", "a.cl3", "a.e57"}) {
        save(*loaded, name);
        const auto back = cloudIn(name);
        // The loop below indexes both clouds with the same i, so a different number of points has
        // to stop the test first.
        ASSERT_EQ(back->size(), loaded->size()) << name;
        for (std::size_t i = 0; i < back->size(); ++i)
            EXPECT_LT((back->worldPosition(i) - loaded->worldPosition(i)).norm(), 1e-3) << name << " " << i;
    }
}
