/*
 * Saves, loads and deliberately breaks point cloud files in the LAS/LAZ, E57, PLY, CL3 and plain
 * text formats, and compares what comes back with the source cloud, with exact messages and, for
 * some formats, with decoders outside the program. A test usually puts files into the fixture's
 * temporary folder through `save`, `put`, a Python script or the low-level LAS and E57 writers,
 * then reads them with `cloudIn`, or with `loadPointCloud` where the notes to the user matter.
 * Saves and loads share the fixture's `axes`, so a test that needs another unit or axis order must
 * assign it before the call. Files that the program's own writers would not produce are laid out
 * byte by byte, which ties those tests to the published offsets of the formats. Messages are
 * compared word for word, so a changed text, list order or number grouping fails here as surely as
 * a changed value.
 */
#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/settings/languages.h"
#include "format_fixture.h"
#include "io/e57/binary_layout.h"
#include "io/e57/e57_file.h"
#include "io/e57/e57_format.h"
#include "io/e57/field.h"
#include "io/e57/paged_file.h"
#include "io/las/las_file.h"
#include "io/las/las_format.h"
#include "io/ply/ply_format.h"
#include "io/points/text_point_formats.h"
#include "layered_laz.h"
#include "project/cad/geometry_data.h"
#include "scan_decoders.h"
#include "standard_las.h"
#include "support/common/other_run.h"
#include "support/common/stopped_job.h"
#include "support/crs/crs_oracle.h"

#include <numeric>

using namespace support;
using e57::Node;
using Eigen::Vector3d;

namespace {

// The suite's name is also spelled out as a string where a test starts itself in a second process;
// rename both together, or that process will find no test to run.
struct CloudFormats : FormatFixture {};

// One name for each format variant that can be both saved and loaded. The names differ, so one
// folder can hold a file of each at once, and the upper-case part of "a.ASCII.ply" checks that the
// variant is chosen without regard to case.
constexpr const char* kTwoWayNames[] = {"a.ply", "a.ASCII.ply", "a.las", "a.laz", "a.cl3", "a.e57"};

// Builds the pose that places an E57 scan or picture: a unit quaternion with w first, then a
// translation in metres. Readers find the children by name, so the strings matter more than the
// order.
Node poseNode(const Eigen::Quaterniond& q, const Vector3d& t) {
    const auto f = Node::ofFloat;
    return Node::ofStructure(
        "pose", {Node::ofStructure("rotation", {f("w", q.w()), f("x", q.x()), f("y", q.y()), f("z", q.z())}),
                 Node::ofStructure("translation", {f("x", t.x()), f("y", t.y()), f("z", t.z())})});
}

} // namespace

TEST_F(CloudFormats, PointsComeBackInMetresAndInFeet) {
    const auto cloud = makeCloud(20'000);
    for (const double unit : {1.0, kUsFoot})
        for (const char* name : kTwoWayNames) {
            SCOPED_TRACE(name);
            // The number is how many units of the axes make one metre as positions are scaled: a
            // point at 100 m in the file reads as 100 * unit under these axes.
            axes = CsHandler::fromUnit("u", unit).makeShared();
            save(*cloud, name);
            // Saving and loading under the same axes would also pass if both directions forgot to
            // convert. The second load, under metric axes, catches that: the file must hold
            // metres, so its positions times `unit` give the cloud's own.
            expectSamePoints(*cloudIn(name), *cloud);
            axes = CsHandler::metric().makeShared();
            EXPECT_LT((cloudIn(name)->worldPosition(0) * unit - cloud->worldPosition(0)).norm(), 1e-4);
        }
}

TEST_F(CloudFormats, EachFormatKeepsTheAttributesThatItHas) {
    const auto cloud = makeCloud(3000);
    for (const char* name : kTwoWayNames)
        save(*cloud, name);
    for (const char* name : {"a.las", "a.laz", "a.e57"}) {
        EXPECT_EQ(cloudIn(name)->intensity(), cloud->intensity()) << name;
        EXPECT_EQ(cloudIn(name)->returns(), cloud->returns()) << name;
    }
    // Class and GPS time are checked on the LAZ file because E57 and PLY files do not carry them.
    // The times must also come back marked as absolute, since the same numbers would mean
    // something else if they were read as relative.
    const auto las = cloudIn("a.laz");
    EXPECT_EQ(las->gpsTimes(), cloud->gpsTimes());
    EXPECT_FALSE(las->gpsTimesRelative());
    EXPECT_EQ(las->pointClass(2999), 19);
    EXPECT_EQ(las->pointClasses().size(), 20u);

    const auto ply = cloudIn("a.ASCII.ply");
    // The object is named after the file with just its last suffix removed, so "a.ASCII.ply" gives
    // "a.ASCII" and not "a".
    EXPECT_EQ(ply->name(), "a.ASCII");
    EXPECT_TRUE(ply->hasNormals());
    // Normals are compared for exact equality although they passed through text, so the ASCII
    // writer must print enough digits for a float to be read back bit for bit.
    EXPECT_EQ(ply->point(5).normal(), cloud->point(5).normal());
    EXPECT_EQ(ply->point(5).scale, 0.25);
}

TEST_F(CloudFormats, EmptyAndSinglePointCloudsSurvive) {
    for (const std::size_t count : {0, 1})
        for (const char* name : kTwoWayNames) {
            SCOPED_TRACE(name);
            save(*makeCloud(count), name);
            // The expected cloud is made afresh, which works because `makeCloud` gives the same
            // points for the same count.
            expectSamePoints(*cloudIn(name), *makeCloud(count));
        }
    // The last save to this name was the cloud of one point, whose extent is zero. The scale must
    // still be 1 mm: one derived from the extent alone would become zero here and make the
    // coordinates useless.
    EXPECT_EQ(las::Reader(path("a.las")).header().scale, Vector3d::Constant(0.001));
}

/// As other programs write them: headers that promise nothing, and files of no bytes where the format allows that.
TEST_F(CloudFormats, AnEmptyFileIsAnEmptyObjectThatSaysSo) {
    // The script writes bare LAS headers with no records behind them. Byte 24 holds the version,
    // byte 94 the header size, byte 96 the start of the points, byte 104 the point format, and
    // byte 131 the three scales and three offsets. The bounds stay zero, and so does the 64-bit
    // point count of version 1.4, as the header starts out as zeros. The NaN offset must not stop
    // a load that has no coordinate to compute.
    const auto made = runPython(R"(
import struct, sys
def las(name, minor, point_format, record_length, header_size, offset=0.0):
    head = bytearray(header_size)
    head[0:4] = b"LASF"
    head[24:26] = bytes([1, minor])
    head[58:90] = b"another program".ljust(32, b"\0")
    struct.pack_into("<HHHIIBHI", head, 90, 1, 2024, header_size, header_size, 0, point_format, record_length, 0)
    struct.pack_into("<6d", head, 131, 0.01, 0.01, 0.01, offset, offset, offset)
    open(sys.argv[1] + "/" + name, "wb").write(head)
las("v12.las", 2, 3, 34, 227)
las("v14.las", 4, 6, 30, 375)
# The offset of an empty bounding box, which no point needs.
las("no-offset.las", 2, 3, 34, 227, float("nan"))
)",
                                {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    save(*makeCloud(0), "ours.cl3");
    save(*makeCloud(0), "ours.e57");
    save(*makeCloud(0), "ours.laz");
    put("vertices.ply",
        "ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty float y\nproperty float z\n"
        "end_header\n");
    // The face element is declared with a count of zero, so a mesh reader meets a list property
    // that it never has to read.
    put("faces.ply", "ply\nformat binary_little_endian 1.0\nelement vertex 0\nproperty float x\nproperty float y\n"
                     "property float z\nelement face 0\nproperty list uchar int vertex_indices\nend_header\n");
    put("nothing.obj", "");
    put("comments.obj", "# written by another program\nmtllib none.mtl\n");

    // The log capture is created before `load` runs and dies with the call, so the text it holds
    // belongs to this one file. A load that returns nothing silently fails the second check,
    // because an empty result without a message looks like a fault to the user.
    const auto expectEmpty = [&](const QString& name, const std::function<std::size_t()>& load) {
        const LogCapture log;
        EXPECT_EQ(load(), 0u) << name;
        EXPECT_THAT(log.text(), testing::HasSubstr((name + " is empty").toStdString())) << name;
    };
    for (const char* name :
         {"v12.las", "v14.las", "no-offset.las", "ours.laz", "ours.cl3", "ours.e57", "vertices.ply", "faces.ply"})
        expectEmpty(name, [&] { return cloudIn(name)->size(); });
    // The two PLY files are loaded a second time, now as meshes, since that is another path
    // through the program. The sum of two unsigned counts is 0 only when there are neither
    // vertices nor triangles.
    for (const char* name : {"vertices.ply", "faces.ply", "nothing.obj", "comments.obj"})
        expectEmpty(name, [&] {
            const auto mesh = meshIn(name);
            return mesh->size() + mesh->triangleCount();
        });
}

TEST_F(CloudFormats, TextLinesHaveEastingFirstAndSkipDeletedPoints) {
    MorvanePointCloud cloud;
    // The first point exists just to be deleted. The second lies at 0.5, 0.25, 1 from the origin
    // set below, so its world position is 1000.5 + 0.5 = 1001, 2000.25 + 0.25 = 2000.5 and 10 + 1
    // = 11, the numbers expected in the text.
    cloud.storedPoints() = {{.x = 9}, {.x = 0.5, .y = 0.25, .z = 1, .color = qRgb(255, 128, 0), .nz = 1}};
    cloud.setOrigin({1000.5, 2000.25, 10});
    cloud.resetHistory();
    cloud.keepPoints(std::array<std::size_t, 1>{1});
    // This coordinate system puts the northing first. The assertion below proves that the axes
    // really are swapped; without it the test could pass on ordinary axes and say nothing about
    // the order of the columns.
    axes = CsHandler::fromCrs(epsg(31467), CsHandler::metric()).makeShared();
    ASSERT_TRUE(axes->isSwapped());

    // These four share one layout: commas, three decimals, then the colour, with no normal. The
    // upper-case "CSV" must find the same format as a lower-case one.
    for (const char* name : {"a.xyz", "a.CSV", "a.dsv", "a.pts"}) {
        save(cloud, name);
        EXPECT_EQ(text(name), "1001.000,2000.500,11.000,255,128,0\n") << name;
    }
    // The default layout of a .txt file differs: spaces, and the normal in place of the colour.
    save(cloud, "a.txt");
    EXPECT_EQ(text("a.txt"), "1001.000 2000.500 11.000 0.000 0.000 1.000\n");

    TXTLoadSaveFormat<MorvanePointCloud> format;
    // The cast reaches the plain options part of the format, which can be assigned with named
    // fields; options not named take their defaults, so the normals stay switched on. The columns
    // then run name, position, normal, colour, and the single decimal applies to the normal as
    // well as to the position.
    static_cast<TextPointOptions&>(format) = {.separator = ';', .decimals = 1, .colors = true, .pointName = true};
    saveAs(format, cloud, "a.txt");
    EXPECT_EQ(text("a.txt"), "1;1001.0;2000.5;11.0;0.0;0.0;1.0;255;128;0\n");
}

TEST_F(CloudFormats, WhatCannotBeDoneIsSaid) {
    // An extension that no format claims fails before a file comes into play, so this message
    // carries no file name, unlike most of those below.
    EXPECT_EQ(failureOf([&] { cloudIn("a.abc"); }), "PointCloud - Unsupported format");
    // There is no a.xyz in the folder. The message must still be about the import of text, not
    // about a file that does not exist: what the format can do is decided before the disk is
    // looked at.
    EXPECT_EQ(failureOf([&] { cloudIn("a.xyz"); }),
              inFile("Error loading XYZ point cloud - text files of points are read by the import of delimited text, "
                     "which asks what each column holds",
                     "a.xyz"));
    EXPECT_EQ(failureOf([&] { cloudIn("missing.laz"); }),
              inFile("Error loading LAS/LAZ point cloud - the file or its folder does not exist", "missing.laz"));
    // zLAS is not offered for saving, and the LAS format refuses it when it is asked all the same.
    EXPECT_EQ(failureOf([&] { save(*makeCloud(1), "a.ZLAS"); }), "PointCloud - Unsupported format");
    EXPECT_EQ(failureOf([&] { saveAs(LASLoadSaveFormat(), *makeCloud(1), "a.ZLAS"); }),
              inFile("Error saving ZLAS point cloud - zLAS is a closed format, which can be neither read nor written; "
                     "convert it to LAS or LAZ",
                     "a.ZLAS"));
    EXPECT_EQ(failureOf([&] { cloudIn("a.zlas"); }),
              inFile("Error loading ZLAS point cloud - zLAS is a closed format, which can be neither read nor "
                     "written; convert it to LAS or LAZ",
                     "a.zlas"));
    // The line "element_count 3" begins with the letters of the keyword "element". A reader that
    // compared just the start of the line would take it for an element and go wrong later with a
    // less helpful message.
    put("odd.ply", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\nproperty float z\n"
                   "element_count 3\nend_header\n0 0 0\n");
    EXPECT_EQ(failureOf([&] { cloudIn("odd.ply"); }),
              inFile("Error loading PLY point cloud - the PLY header has a line that is not understood", "odd.ply"));
    // The file is removed so that the check for an empty folder further down proves that none of
    // the refused saves left anything behind. The same goes for a.txt.
    QFile::remove(path("odd.ply"));
    // A format that is only written says so when it is asked to read, and names what reads such files.
    put("a.txt", "1 2 3\n");
    Approximator::Root progress;
    // The error is caught by hand because its `reason` is checked too; `failureOf` hands back the
    // message alone. Without the ADD_FAILURE a load that succeeded would pass unnoticed.
    try {
        loadPointCloud(TXTLoadSaveFormat<MorvanePointCloud>(), path("a.txt"), progress, *axes);
        ADD_FAILURE() << "loaded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), inFile("Error loading TXT point cloud - text files of points are read by the import "
                                       "of delimited text, which asks what each column holds",
                                       "a.txt")
                                    .toStdString());
        EXPECT_EQ(error.reason(), FileReason::kNotImplemented);
    }
    QFile::remove(path("a.txt"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // The zero bytes after the version text give the header some length, so that the version is
    // what the load complains about and not a file that ends too early.
    put("old.cl3", QByteArray("CL3_0.6").leftJustified(120, '\0'));
    EXPECT_EQ(failureOf([&] { cloudIn("old.cl3"); }),
              inFile("Error loading CL3 point cloud - unsupported version", "old.cl3"));
}

TEST_F(CloudFormats, AFullDiskOrAStopLeavesTheOldFile) {
    const auto cloud = makeCloud(100);
    for (const char* name : {"a.ply", "a.las", "a.laz", "a.cl3", "a.e57", "a.txt", "a.csv"}) {
        put(name, "old");
        // The stopped job stands in for the progress object, so the save meets the user's stop
        // while it works. `saveWithFormat` is called directly because `save` takes no progress
        // object.
        support::StoppedJob stopped;
        EXPECT_THROW(saveWithFormat(*pointCloudFormatForExtension(name), *cloud, path(name), stopped, *axes),
                     StopError);
        // The disk limit lives inside the lambda, so it is lifted as soon as the save has thrown
        // and cannot disturb the reading of the file or the next format. The 100 points need more
        // than the limit in each of these formats, or no failure would be reported.
        const QString failure = failureOf([&] {
            const FullDisk disk(1000);
            save(*cloud, name);
        });
        // Systems report a full disk in different ways and at different calls, so either text is
        // accepted, as long as it names the file.
        EXPECT_TRUE(failure.endsWith(inFile(" - the file is larger than the disk or the system allows", name)) ||
                    failure.endsWith(inFile(" - write failed", name)))
            << failure.toStdString();
        // One check covers both the stop and the full disk: a save that wrote straight into the
        // target would have destroyed "old" in either case.
        EXPECT_EQ(text(name), "old");
    }
}

/// A LAS file of scale 1 may span the whole range of its 32-bit integers; single-precision offsets from one origin keep
/// far less. The load still gives every point, and says how coarse their positions became.
TEST_F(CloudFormats, ALasFileBeyondThePrecisionOfTheCloudIsLoadedWithAWarning) {
    // Takes raw record integers rather than coordinates, so a test can reach the limits of the
    // 32-bit range. A fatal assertion inside a lambda leaves only the lambda, not the test around
    // it.
    const auto writeLas = [&](const QString& name, const std::vector<std::array<std::int32_t, 3>>& positions,
                              const Vector3d& scale) {
        std::vector<las::Point> points(positions.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].position = positions[i];
        FileHandle file = openFileWide(path(name), "wb");
        // The result of closing the file counts as well, because buffered bytes may reach the disk
        // only then. The callback is handed the index of the first point of a block and fills as
        // many points as the block holds.
        ASSERT_TRUE(las::write(file.get(), {.pointFormat = 0, .pointCount = points.size(), .scale = scale},
                               {.compressed = false},
                               [&](std::uint64_t first, std::span<las::Point> block) {
                                   std::copy_n(&points[first], block.size(), block.begin());
                               }) &&
                    closeFileHandle(file));
    };
    // With scale 1 the points span 2,147,483,000 + 2,147,483,001 = 4,294,966,001 m. Between 2^31
    // and 2^32 a float has steps of 2^(31 - 23) = 256, the precision that the message names. The
    // last two points are 1 m apart in x and y, so they may well fall together.
    writeLas("wide.las", {{-2147483000, 0, 0}, {2147483000, 0, 0}, {2147483001, 1, 0}}, Vector3d::Ones());
    // About 1 km wide, an ordinary site: floats just below 1024 have steps of 2^(9 - 23) m, about
    // 0.06 mm, so a millimetre survives and no warning may appear.
    writeLas("site.las", {{0, 0, 0}, {1000000, 1000000, 100000}, {1000001, 999999, 100001}}, Vector3d::Constant(0.001));

    const LASLoadSaveFormat format;
    Approximator::Root progress;
    auto cloud = std::make_shared<MorvanePointCloud>();
    // The format is called directly because the warning travels in the messages of a status that
    // did not fail, and both are checked here.
    const LoadSaveStatus wide = format.load({path("wide.las"), &progress, axes}, cloud);
    ASSERT_FALSE(wide.failed());
    EXPECT_EQ(cloud->size(), 3u);
    ASSERT_EQ(wide.messages.size(), 1);
    // The last three digits are left open, since the distance may have been rounded to a float
    // before it was printed.
    EXPECT_THAT(
        wide.messages[0].toStdString(),
        testing::MatchesRegex("Points lie up to 4,294,966,[0-9]{3} m from the cloud's origin, where positions are "
                              "kept only to 256 m: points that lie closer together in the file may become "
                              "one"));
    // A fresh cloud, so that the second load does not build on the points and the origin of the
    // first.
    cloud = std::make_shared<MorvanePointCloud>();
    const LoadSaveStatus site = format.load({path("site.las"), &progress, axes}, cloud);
    EXPECT_TRUE(site.messages.isEmpty()) << site.messages.join('\n').toStdString();
    // The two raw x values differ by one unit of 0.001 m. The tolerance of a tenth of that shows
    // that neighbouring points stay apart.
    EXPECT_NEAR(cloud->worldPosition(2).x() - cloud->worldPosition(1).x(), 0.001, 1e-4);
}

/// Some writers fill the header before the points, and stop before them.
/// Set in the second process of the test below: the file whose export it begins.
constexpr char kExportAndWait[] = "TOLLVIK_EXPORT_AND_WAIT";

// An export that is killed leaves its hidden temporary beside the file; the next load of that file, which is whole,
// removes it, as the next export of it would. One whose export still runs stays.
TEST_F(CloudFormats, ALoadRemovesWhatKilledExportsOfTheFileLeft) {
    // The test plays two parts. When the variable is set it runs in the second process, where it
    // begins an export of the named file, reports its temporary and waits; it must return before
    // the code below, which would start further processes.
    if (const QString target = qEnvironmentVariable(kExportAndWait); !target.isEmpty()) {
        // `replacement` has to stay alive while the process waits: it is what makes the export
        // count as still running. When the process is killed its destructor never runs, and that
        // is how the temporary comes to be left behind.
        const FileReplacement replacement(target);
        writeBytes(replacement.temporaryPath(), "LASF, cut short");
        tellAndWait(replacement.temporaryPath());
        return;
    }
    save(*makeCloud(30), "site.las");
    put("plan.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n");
    const auto beginExportOf = [&](const char* name) {
        // Starts this same test by its full name, with the target in the environment. A test
        // filter that matches nothing runs nothing, so the string has to follow the name of the
        // test.
        return std::make_unique<SecondProcess>("CloudFormats.ALoadRemovesWhatKilledExportsOfTheFileLeft",
                                               std::map<QString, QString>{{kExportAndWait, path(name)}});
    };
    for (const char* name : {"site.las", "plan.dxf"}) {
        SCOPED_TRACE(name);
        const auto killed = beginExportOf(name);
        const auto running = beginExportOf(name);
        // `told` gives the path that each process reported, so after this line both temporaries
        // exist at once, beside the same target. Killing one any earlier could leave nothing to
        // remove.
        const QString killedTemporary = killed->told(), runningTemporary = running->told();
        killed->kill();
        if (QString(name).endsWith(".las"))
            EXPECT_EQ(cloudIn(name)->size(), 30u);
        else {
            // The DXF case goes through the loader of drawings, another path than that of clouds,
            // which has to tidy up in the same way.
            MorvaneGeometryData::Ptr drawing;
            Approximator::Root progress;
            loadGeometryData(*geometryDataFormatForExtension(name), drawing, path(name), progress, *axes);
            EXPECT_EQ(drawing->points().size(), 1u);
        }
        EXPECT_FALSE(QFileInfo::exists(killedTemporary));
        // The temporary of the living process must outlast the load; removing it would break an
        // export in progress. `finish` then lets that process end, and its exit code 0 says that
        // its part of the test passed too.
        EXPECT_TRUE(QFileInfo::exists(runningTemporary));
        EXPECT_EQ(running->finish(), 0);
    }
}

TEST_F(CloudFormats, ALasFileWhoseHeaderCountsPointsThatItLacksSaysSo) {
    save(*makeCloud(1065), "a.las");
    const QByteArray whole = fileBytes(path("a.las"));
    // Bytes 96 to 99 of a LAS header hold the offset of the first record. Cutting exactly there
    // leaves a complete header that counts 1,065 points with not one behind it, and a count above
    // a thousand also checks the grouping of digits in the message.
    const auto pointsStart = io::loadLittle<std::uint32_t>(whole.constData() + 96);
    put("empty.las", whole.left(pointsStart));
    EXPECT_EQ(failureOf([&] { cloudIn("empty.las"); }),
              inFile("Error loading LAS/LAZ point cloud - the file holds 0 points, fewer than the 1,065 that its "
                     "header counts",
                     "empty.las"));
}

/// A header that counts 300 of the 500 points that follow it, or 500 of 300, as a writer that follows the standard
/// lays the file out: the first leaves 200 unread, the second has none to read for 200. Either says so, with both
/// counts; wave packets or an extended record after the points are no points.
TEST_F(CloudFormats, ALasFileWhoseHeaderMiscountsItsPointsNamesBothCounts) {
    // Runs after the text of `kStandardLasWriter`, which defines `write_las`. The "after" files
    // carry 6,000 bytes behind their 300 points, room for 200 records of 30 bytes, so a reader
    // that worked out the number of points from the file's size would find too many. In version
    // 1.3 the encoding 2 marks those bytes as wave packets inside the file; in 1.4 they pass for
    // an extended record.
    constexpr const char* kMakeFiles = R"(
import sys
folder = sys.argv[1] + "/"
points = [(583000.125 + 0.5 * i, 4507000.25 + 0.25 * (i % 40), 101.5 + 0.001 * i) for i in range(500)]
scale, offset = (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0)
for minor in (2, 4):
    write_las(folder + "more-1.%d.las" % minor, points, scale, offset, minor, counted=300)
    write_las(folder + "fewer-1.%d.las" % minor, points[:300], scale, offset, minor, counted=500)
for minor in (3, 4):
    write_las(folder + "after-1.%d.las" % minor, points[:300], scale, offset, minor, encoding=2 if minor == 3 else 0,
              after=bytes(30 * 200))
)";
    const ToolResult made = runPython(QString(kStandardLasWriter) + kMakeFiles, {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const LASLoadSaveFormat format;
    for (const char* version : {"1.2", "1.4"}) {
        SCOPED_TRACE(version);
        auto cloud = std::make_shared<MorvanePointCloud>();
        Approximator::Root progress;
        // Too many points is a note on a load that succeeds, because the counted points are all
        // there. Too few, further down, is an error.
        const LoadSaveStatus more = format.load({path(QString("more-%1.las").arg(version)), &progress, axes}, cloud);
        ASSERT_FALSE(more.failed()) << more.messages.join('\n').toStdString();
        EXPECT_EQ(more.messages, QStringList("The header counts 300 points, but the file holds 500: the points after "
                                             "the first 300 were not read"));
        ASSERT_EQ(cloud->size(), 300u);
        // The first and the last point that were read, recomputed by the formula of the script.
        // For 299 that is 583000.125 + 149.5 = 583149.625 and, as 299 % 40 = 19, 4507000.25 + 4.75
        // = 4507005.
        for (const std::size_t i : {0, 299})
            EXPECT_LT((cloud->worldPosition(i) -
                       Vector3d(583000.125 + 0.5 * i, 4507000.25 + 0.25 * (i % 40), 101.5 + 0.001 * i))
                          .norm(),
                      1e-3);

        const QString fewer = QString("fewer-%1.las").arg(version);
        EXPECT_EQ(failureOf([&] { cloudIn(fewer); }),
                  inFile("Error loading LAS/LAZ point cloud - the file holds 300 points, fewer than the 500 that its "
                         "header counts",
                         fewer));
    }
    for (const char* name : {"after-1.3.las", "after-1.4.las"}) {
        auto cloud = std::make_shared<MorvanePointCloud>();
        Approximator::Root progress;
        const LoadSaveStatus after = format.load({path(name), &progress, axes}, cloud);
        // Neither the wave packets nor the extended record may be mistaken for surplus points, so
        // there must be no note about the count.
        EXPECT_EQ(after.messages, QStringList()) << name;
        EXPECT_EQ(cloud->size(), 300u) << name;
    }
}

/// As a writer that follows the LAS standard makes them: 300 points of format 6, whose classes run from 0 to 255 (236
/// of them above 31, which the formats 0 to 5 cannot hold), each a return of five.
constexpr const char* kClassesAndReturns = R"(
import sys
points = [(583000.125 + 0.5 * i, 4507000.25 + 0.25 * (i % 40), 101.5 + 0.001 * i, i % 256, 1 + i % 5, 5)
          for i in range(300)]
write_las(sys.argv[1], points, (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0), 4)
write_las(sys.argv[2], [point[:3] for point in points[:10]], (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0), 4)
)";

/// Classes above 31 and any returns but "1 of 1" are kept at the load, and a save in the automatic point format writes
/// them as LAS 1.4, as the standard lays it out, which the independent decoder reads; a format that cannot hold them
/// says how many points it changed.
TEST_F(CloudFormats, ClassesAbove31AndEveryReturnSurviveALoadAndASave) {
    SKIP_WITHOUT_DECODERS();
    const ToolResult made =
        runPython(QString(kStandardLasWriter) + kClassesAndReturns, {path("classes.las"), path("single.las")});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const auto cloud = cloudIn("classes.las");
    ASSERT_EQ(cloud->size(), 300u);
    ASSERT_TRUE(cloud->hasReturns());
    for (std::size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(cloud->pointClass(i), i % 256) << i;
        // A cloud packs the return into one byte: its number, counted from 0, in the upper four
        // bits and the number of returns in the lower four. Point 7 is the third of five, as 7 % 5
        // = 2, and gives 2 << 4 | 5 = 0x25.
        ASSERT_EQ(cloud->returns()[i], (i % 5) << 4 | 5) << i;
        ASSERT_LT(
            (cloud->worldPosition(i) - Vector3d(583000.125 + 0.5 * i, 4507000.25 + 0.25 * (i % 40), 101.5 + 0.001 * i))
                .norm(),
            1e-3)
            << i;
    }
    // The ten points of this file are written without returns of their own. "1 of 1" says nothing,
    // so the cloud keeps no returns at all rather than a column of equal values.
    EXPECT_FALSE(cloudIn("single.las")->hasReturns()) << "every point is the only return of one";

    // `versionMinor` and `pointFormat` are what the user asks for; `written` is the point format
    // that must end up in the file, and `note` what the user is told, empty for nothing.
    struct Case {
        const char* name;
        int versionMinor;
        int pointFormat;
        bool colored;
        int written;
        QString note;
    };
    // The 236 points: indices 32 to 255 have classes above 31, which makes 224, and indices 256 to
    // 299 start again at class 0 and pass 31 for another 12.
    const QString cut = "Point format %1 holds classes only up to 31 and at most 7 returns: 236 points were written "
                        "with class 0 or with 7 returns at most; LAS 1.4 holds them in point format 6, 7 or 8";
    // The order matters: the first case needs a cloud without colours, and the colour set for the
    // second stays for the rest. An automatic format in a .las file moves up to LAS 1.4 when the
    // data need it. A .laz file cannot, since the point formats from 6 on are not written
    // compressed, and neither can a format that the user chose; both cut the classes and say so.
    const Case cases[] = {
        {"black.las", 2, LASLoadSaveFormat::kAutomaticPointFormat, false, 6,
         "The cloud holds what LAS 1.2 cannot hold (classes above 31, more than 7 returns or more points than it "
         "counts): it was written as LAS 1.4 in point format 6"},
        {"colored.las", 3, LASLoadSaveFormat::kAutomaticPointFormat, true, 7,
         "The cloud holds what LAS 1.3 cannot hold (classes above 31, more than 7 returns or more points than it "
         "counts): it was written as LAS 1.4 in point format 7"},
        {"chosen.las", 4, LASLoadSaveFormat::kAutomaticPointFormat, true, 7, {}},
        {"compressed.laz", 2, LASLoadSaveFormat::kAutomaticPointFormat, true, 2, cut.arg(2)},
        {"legacy.las", 4, 3, true, 3, cut.arg(3)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.colored)
            cloud->point(7).setRgb(10, 200, 30);
        LASLoadSaveFormat format;
        format.versionMinor = each.versionMinor;
        format.pointFormat = each.pointFormat;
        QStringList notes;
        Approximator::Root progress;
        saveWithFormat<MorvanePointCloud>(format, *cloud, path(each.name), progress, *axes, &notes);
        EXPECT_EQ(notes, each.note.isEmpty() ? QStringList() : QStringList(each.note));

        // As the standard lays out the header and the records.
        const QByteArray file = fileBytes(path(each.name));
        // Reads a little-endian number at a byte offset. The second argument serves only to give
        // the type; its value is not used.
        const auto at = [&](int offset, auto type) {
            return io::loadLittle<decltype(type)>(file.constData() + offset);
        };
        const bool extended = each.written >= 6;
        // The low six bits hold the format itself. Compressed files set a high bit of the same
        // byte, which the mask removes so that one check fits both kinds.
        EXPECT_EQ(file[104] & 0x3f, each.written);
        EXPECT_EQ(int(file[25]), extended ? 4 : each.versionMinor);
        if (extended) {
            EXPECT_EQ(at(94, std::uint16_t()), 375);
            // Point format 6 has records of 30 bytes; format 7 adds three 16-bit colours, which
            // makes 36.
            EXPECT_EQ(at(105, std::uint16_t()), each.written == 6 ? 30 : 36);
            EXPECT_EQ(file[6] & 0x10, 0x10) << "a coordinate system would be WKT";
            EXPECT_EQ(at(107, std::uint32_t()), 0u) << "the legacy counts are 0 for the extended formats";
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(at(111 + 4 * i, std::uint32_t()), 0u);
            // The true counts of LAS 1.4 are 64 bits wide: the total at byte 247, then 15 counts
            // by return number from byte 255. Of 300 points, 300 / 5 = 60 belong to each of the
            // returns 1 to 5, and the other ten counts stay zero.
            EXPECT_EQ(at(247, std::uint64_t()), 300u);
            for (int i = 0; i < 15; ++i)
                EXPECT_EQ(at(255 + 8 * i, std::uint64_t()), i < 5 ? 60u : 0u) << i;
        }
        // The decoder gives the records as plain bytes, also for the .laz file, so the checks
        // below see the layout itself and not what the program's own reader makes of it.
        const QByteArray records = runDecoder("laz_to_records.cjs", path(each.name));
        const int length = extended ? at(105, std::uint16_t()) : las::kRecordFormats[each.written].length;
        ASSERT_EQ(records.size(), 300 * length);
        for (std::size_t i = 0; i < 300; ++i) {
            const auto* record = reinterpret_cast<const std::uint8_t*>(records.constData()) + i * length;
            // Formats up to 5 pack the return number and the count into three bits each and the
            // class into five bits of byte 15. The extended formats use four bits each and a whole
            // byte, 16, for the class.
            const int returnNumber = extended ? record[14] & 15 : record[14] & 7;
            const int returnCount = extended ? record[14] >> 4 : record[14] >> 3 & 7;
            const int pointClass = extended ? record[16] : record[15] & 31;
            ASSERT_EQ(std::tuple(returnNumber, returnCount), std::tuple(int(1 + i % 5), 5)) << i;
            // A class that does not fit becomes 0 and is not cut to its low bits: point 40 must
            // not turn up as class 40 & 31 = 8, which would be a wrong but believable class.
            ASSERT_EQ(pointClass, extended || i % 256 < 32 ? i % 256 : 0) << i;
        }
        if (each.written == 7) {
            // Point 7 is the one that was coloured, and the colours of format 7 follow the 30
            // bytes that it shares with format 6. Multiplying by 257 spreads 8 bits over 16, so 10
            // becomes 2570 and 255 would become 65535.
            const auto* seventh = reinterpret_cast<const std::uint8_t*>(records.constData()) + 7 * length + 30;
            const std::array<std::uint16_t, 3> expected{10 * 257, 200 * 257, 30 * 257};
            EXPECT_EQ((io::loadLittle<std::array<std::uint16_t, 3>>(seventh)), expected);
        }
        if (extended) {
            // Back through the program's own reader: the returns must survive whole, and so must
            // 255, the largest class that a byte can hold.
            const auto back = cloudIn(each.name);
            EXPECT_EQ(back->returns(), cloud->returns());
            EXPECT_EQ(back->pointClass(255), 255);
        }
    }
}

/// A save names each attribute that the cloud has and its file, as written, does not get; a file that keeps all, or a
/// cloud that has none of what a file lacks, says nothing.
TEST_F(CloudFormats, ASaveSaysWhichAttributesOfTheCloudItsFileLeavesOut) {
    const auto full = makeCloud(300);
    // Colours only: no normals, every point of class 0, no scanner attributes.
    const auto plain = std::make_shared<MorvanePointCloud>(*full);
    plain->setHasNormals(false);
    plain->intensity().clear();
    plain->gpsTimes().clear();
    plain->returns().clear();
    for (PointXYZRGBL& point : plain->storedPoints())
        point.setClassCode(MorvanePointCloud::NA);
    // Scanner attributes that say nothing, as a LAS file without them reads: all 0, every point the only return of one.
    const auto blank = std::make_shared<MorvanePointCloud>(*plain);
    blank->intensity().assign(300, 0);
    blank->gpsTimes().assign(300, 0);
    // The byte 1 is return number 0, counted from 0, in the upper bits and a count of 1 in the
    // lower ones: the first of one.
    blank->returns().assign(300, 1);
    // The one classified point is deleted, and a deleted point is not written.
    const auto deleted = std::make_shared<MorvanePointCloud>(*plain);
    deleted->setPointClass(299, MorvanePointCloud::GROUND);
    std::vector<std::size_t> kept(299);
    std::iota(kept.begin(), kept.end(), 0);
    // The kept indices are 0 to 298. The class of point 299 is still in memory afterwards, so the
    // notes must be worked out from the points that are written and not from those that are
    // stored.
    deleted->keepPoints(kept);

    // Gives a function that still lacks the name of the format. `lost("returns", "return
    // numbers")` called with "PLY" yields "The PLY file holds no returns: the cloud was saved
    // without its points' return numbers".
    const auto lost = [](const char* attribute, const char* what) {
        return [=](const char* word) {
            return QString("The %1 file holds no %2: the cloud was saved without its points' %3")
                .arg(word, attribute, what);
        };
    };
    const auto colors = lost("colours", "colours");
    const auto normals = lost("normals", "normals");
    const auto classes = lost("classes", "classes");
    const auto intensities = lost("intensities", "intensities");
    const auto returns = lost("returns", "return numbers");
    const auto gpsTimes = lost("GPS times", "GPS times");
    // The notes are compared as a list, so their order counts: colours and normals first, then
    // classes, intensities, returns and GPS times.
    const auto scanner = [&](const char* word) {
        return QStringList{classes(word), intensities(word), returns(word), gpsTimes(word)};
    };
    // A second wording, for attributes that the format could hold but the options leave out. The
    // user can act on it by saving again with other options, which the notes about a format's
    // limits do not offer.
    const QString colorsNotChosen = "The cloud was saved without its points' colours, as the options asked";
    const QString normalsNotChosen = "The cloud was saved without its points' normals, as the options asked";
    const QString gpsTimesNotChosen = "The cloud was saved without its points' GPS times, as the options asked";

    PLYLoadSaveFormat<MorvanePointCloud> barePly;
    barePly.colors = barePly.normals = false;
    LASLoadSaveFormat firstLas;
    // Point format 0 has neither colours nor GPS times, so choosing it counts as choosing to leave
    // them out, while the normals are lost to LAS in any case.
    firstLas.pointFormat = 0;
    // A null `format` stands for the one that the extension selects, with its default options. A
    // case that sets its own points to one of the locals above, which therefore have to outlive
    // the loop.
    struct Case {
        const char* name;
        MorvanePointCloud::Ptr cloud;
        const LoadSaveFormat<MorvanePointCloud>* format;
        QStringList notes;
    };
    const std::vector<Case> cases = {
        {"a.ply", full, nullptr, scanner("PLY")},
        {"a.ascii.ply", full, nullptr, scanner("PLY")},
        {"a.las", full, nullptr, {normals("LAS")}},
        {"a.laz", full, nullptr, {normals("LAZ")}},
        {"a.e57", full, nullptr, {normals("E57"), classes("E57"), gpsTimes("E57")}},
        {"a.cl3", full, nullptr, QStringList{normals("CL3")} + scanner("CL3")},
        {"a.txt", full, nullptr, QStringList{colorsNotChosen} + scanner("TXT")},
        {"a.koo", full, nullptr, QStringList{colors("KOO"), normals("KOO")} + scanner("KOO")},
        {"a.xyz", full, nullptr, QStringList{normals("XYZ")} + scanner("XYZ")},
        {"a.csv", full, nullptr, QStringList{normals("CSV")} + scanner("CSV")},
        {"a.pts", full, nullptr, QStringList{normals("PTS")} + scanner("PTS")},
        {"bare.ply", full, &barePly, QStringList{colorsNotChosen, normalsNotChosen} + scanner("PLY")},
        {"first.las", full, &firstLas, {colorsNotChosen, normals("LAS"), gpsTimesNotChosen}},
        {"plain.ply", plain, nullptr, {}},
        {"plain.las", plain, nullptr, {}},
        {"plain.e57", plain, nullptr, {}},
        {"plain.xyz", plain, nullptr, {}},
        {"plain.koo", plain, nullptr, {colors("KOO")}},
        {"blank.ply", blank, nullptr, {}},
        {"blank.cl3", blank, nullptr, {}},
        {"deleted.ply", deleted, nullptr, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Kept in a variable because the save below uses the format through a reference.
        const auto byName = pointCloudSaveFormatForExtension(one.name);
        QStringList notes;
        Approximator::Root progress;
        saveWithFormat(one.format ? *one.format : *byName, *one.cloud, path(one.name), progress, *axes, &notes);
        EXPECT_EQ(notes, one.notes);
    }
    EXPECT_EQ(cloudIn("first.las")->size(), 300u);

    // The notes only say what is lost: the PLY file is laid out as before, as a reader of the standard sees it.
    const ToolResult header = runPython(R"(
import sys
data = open(sys.argv[1], "rb").read()
head = data[:data.index(b"end_header\n")].decode("ascii").splitlines()
print(" ".join(line.split()[-1] for line in head if line.startswith(("element", "property", "format"))))
print(len(data) - len(b"\n".join(line.encode() for line in head)) - len(b"\nend_header\n"))
)",
                                        {path("a.ply")});
    ASSERT_EQ(header.exitCode, 0) << header.errors;
    // One vertex takes 3 doubles, 3 colour bytes and 5 floats: 24 + 3 + 20 = 47 bytes, so 300 of
    // them take 14,100. A property added or made wider changes this number even if its name stays.
    EXPECT_EQ(header.output,
              QString("1.0 300 x y z red green blue nx ny nz confidence value\n%1\n").arg(300 * (3 * 8 + 3 + 5 * 4)));
}

/// Near-infrared values and extra bytes, which a writer that follows the standard describes in a record of its own.
TEST_F(CloudFormats, WhatTheRecordsCarryAndACloudDoesNotKeepIsSaid) {
    // Format 8 is format 7 with a near-infrared value. The second file has records of 34 bytes
    // where format 6 needs 30, and the descriptor record names the 4 spare bytes as one float. The
    // third file is the control: colours are kept, so it must load without a note.
    const ToolResult made = runPython(QString(kStandardLasWriter) + R"(
import struct, sys
points = [(583000.125 + i, 4507000.25, 101.5) for i in range(10)]
scale, offset = (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0)
described = record(b"LASF_Spec", 4, struct.pack("<2xBB32s4x8x16x8x16x8x16x8x16x8x16x32s", 9, 0, b"reflectance", b""))
write_las(sys.argv[1] + "/infrared.las", points, scale, offset, 4, point_format=8)
write_las(sys.argv[1] + "/extra.las", points, scale, offset, 4, records=[described], length=34)
write_las(sys.argv[1] + "/plain.las", points, scale, offset, 4, point_format=7)
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // The first element spells out the pair and so gives the list its type; the others can then be
    // plain braces.
    for (const auto& [name, notes] :
         {std::pair{"infrared.las", QStringList("The points' near-infrared values are not kept")},
          {"extra.las", QStringList("The 4 extra bytes of each point are not kept")},
          {"plain.las", QStringList()}}) {
        QStringList told;
        Approximator::Root progress;
        const auto cloud = loadPointCloud(LASLoadSaveFormat(), path(name), progress, *axes, &told);
        EXPECT_EQ(told, notes) << name;
        EXPECT_EQ(cloud->size(), 10u) << name;
    }
}

/// The point formats 4, 5, 9 and 10 end each record in a wave packet, whose descriptor 0 means that the point has none.
TEST_F(CloudFormats, WavePacketsOfALasFileAreSaidNotToBeKept) {
    // A wave packet adds 29 bytes to a record, so format 4 has 28 + 29 = 57 and format 9 has 30 +
    // 29 = 59. `write_las` makes records of the base format with that many spare bytes, and the
    // script then changes the format number at byte 104. One descriptor, in the record with index
    // 6, is set to 1, so a reader that looked at the first point alone would stay silent.
    const ToolResult made = runPython(QString(kStandardLasWriter) + R"(
import struct, sys
points = [(583000.125 + i, 4507000.25, 101.5) for i in range(10)]
scale, offset = (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0)
for name, written, format, minor, length, waves in [("f4", 1, 4, 3, 57, True), ("f4_none", 1, 4, 3, 57, False),
                                                    ("f9", 6, 9, 4, 59, True)]:
    path = sys.argv[1] + "/" + name + ".las"
    write_las(path, points, scale, offset, minor, point_format=written, length=length, encoding=4 if waves else 0)
    data = bytearray(open(path, "rb").read())
    data[104] = format
    start = struct.unpack_from("<I", data, 96)[0]
    if waves:
        struct.pack_into("<BQIf3f", data, start + 6 * length + length - 29, 1, 4096, 256, 12.5, 0.0, 0.0, -1.0)
    open(path, "wb").write(data)
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // The middle file has the same format as the first but zero descriptors throughout. The note
    // has to depend on what the records hold, not on the point format.
    for (const auto& [name, notes] : {std::pair{"f4.las", QStringList("The points' wave packets are not kept")},
                                      {"f4_none.las", QStringList()},
                                      {"f9.las", QStringList("The points' wave packets are not kept")}}) {
        QStringList told;
        Approximator::Root progress;
        const auto cloud = loadPointCloud(LASLoadSaveFormat(), path(name), progress, *axes, &told);
        EXPECT_EQ(told, notes) << name;
        EXPECT_EQ(cloud->size(), 10u) << name;
    }
}

/// Flags and fields that a cloud does not keep, as a writer that follows the standard sets them, on one point of ten;
/// a file that carries none of them loads without a word. A compressed layer that is not read, but holds something,
/// is said to be unread.
TEST_F(CloudFormats, AnyFieldOfTheRecordsThatACloudDoesNotKeepIsNamed) {
    // The flags add up from 1 for synthetic, 2 for key-point, 4 for withheld and 8 for overlap: 5
    // is synthetic and withheld, 10 is key-point and overlap. The source 256 has a low byte of
    // zero, so a check of that byte alone would miss it. The fields are set on the point with
    // index 6 and on no other.
    const ToolResult made = runPython(QString(kStandardLasWriter) + R"(
import sys
scale, offset = (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0)
def points(**fields):
    return [(583000.125 + i, 4507000.25, 101.5, 2, 1, 1, fields if i == 6 else {}) for i in range(10)]
for name, format, fields in [("f1_none", 1, {}), ("f1_flags", 1, dict(flags=5, angle=-12, source=7)),
                             ("f1_scan", 1, dict(direction=1, edge=1, user=9)), ("f1_key", 1, dict(flags=2)),
                             ("f6_none", 6, {}), ("f6_flags", 6, dict(flags=10, channel=2, edge=1, angle=300)),
                             ("f6_source", 6, dict(direction=1, user=1, source=256)), ("f6_withheld", 6, dict(flags=4))]:
    write_las(sys.argv[1] + "/" + name + ".las", points(**fields), scale, offset, 4 if format == 6 else 2,
              point_format=format)
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // The names are listed as the language lists them.
    RunningLanguage english;
    english.load(":/translations/i18n_en.qm");
    // A record of format 6 with one extra byte, 30 + 1 = 31. Bytes 20 and 21 hold the point source
    // ID. The first record of a compressed chunk is stored plain, so this value is seen although
    // the layers are not read.
    io::Bytes sourced(31);
    sourced[20] = 2;
    // The layers stand in the order in which LAZ stores them: index 3 holds the flags, 5 the scan
    // angles and 6 the user data. A layer that is not empty but is not read may hold values, and
    // this is all that the load can say about it.
    put("unread.laz", layeredLaz(6, 1, sourced, {{}, {}, {}, io::Bytes(8, 1), {}, io::Bytes(8, 1)}));
    put("user.laz", layeredLaz(6, 1, io::Bytes(31), {{}, {}, {}, {}, {}, {}, io::Bytes(8, 1)}));
    const auto notKept = [](const char* fields) {
        return QStringList(QString("The points' %1 are not kept").arg(fields));
    };
    const QString extraByte = "The 1 extra bytes of each point are not kept";
    for (const auto& [name, notes] : {
             std::pair{"f1_none.las", QStringList()},
             {"f1_flags.las", notKept("synthetic flags, withheld flags, scan angles, and point source IDs")},
             {"f1_scan.las", notKept("scan direction flags, edge of flight line flags, and user data")},
             {"f1_key.las", notKept("key-point flags")},
             {"f6_none.las", QStringList()},
             {"f6_flags.las",
              notKept("key-point flags, overlap flags, scanner channels, edge of flight line flags, and "
                      "scan angles")},
             {"f6_source.las", notKept("scan direction flags, user data, and point source IDs")},
             {"f6_withheld.las", notKept("withheld flags")},
             {"unread.laz",
              QStringList(
                  {"The points' point source IDs are not kept; their synthetic flags, key-point flags, withheld "
                   "flags, overlap flags, scan direction flags, edge of flight line flags, and scan angles are "
                   "not read from their compressed layers, and any values they hold are not kept either",
                   extraByte})},
             {"user.laz",
              QStringList({"The points' user data are not read from their compressed layers, and any values "
                           "they hold are not kept",
                           extraByte})},
         }) {
        QStringList told;
        Approximator::Root progress;
        const auto cloud = loadPointCloud(LASLoadSaveFormat(), path(name), progress, *axes, &told);
        EXPECT_EQ(told, notes) << name;
        // The files made by the script have ten points, the two compressed ones a single point
        // each.
        EXPECT_EQ(cloud->size(), QString(name).endsWith(".laz") ? 1u : 10u) << name;
    }
    // The same file as in the English list above, to show that the names of the fields and the way
    // they are joined both come from the language: "und" and no comma before it.
    RunningLanguage german;
    german.load(":/translations/i18n_de.qm");
    QStringList told;
    Approximator::Root progress;
    loadPointCloud(LASLoadSaveFormat(), path("f6_source.las"), progress, *axes, &told);
    EXPECT_EQ(told, QStringList("Diese Felder der Punkte werden nicht behalten: Scanrichtungs-Flags, Benutzerdaten und "
                                "Punktquellen-IDs"));
}

/// A record shorter than its point format is refused with both lengths, in the user's language.
TEST_F(CloudFormats, ARecordShorterThanItsPointFormatNamesBothLengths) {
    // Point format 3 has 20 bytes of base fields, 8 for the GPS time and 6 for the colours, 34 in
    // all. Records of 28 bytes would make a reader take the colours of one point from the start of
    // the next.
    const ToolResult made = runPython(QString(kStandardLasWriter) + R"(
import sys
points = [(583000.125 + i, 4507000.25, 101.5) for i in range(10)]
write_las(sys.argv[1], points, (0.001, 0.001, 0.001), (583000.0, 4507000.0, 0.0), 2, point_format=3, length=28)
)",
                                      {path("short.las")});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    EXPECT_EQ(failureOf([&] { cloudIn("short.las"); }),
              inFile("Error loading LAS/LAZ point cloud - the points' records are 28 bytes long, but point format 3 "
                     "needs 34",
                     "short.las"));
    RunningLanguage italian;
    italian.load(":/translations/i18n_it.qm");
    EXPECT_EQ(failureOf([&] { cloudIn("short.las"); }),
              inFile("Errore nel caricamento della nuvola di punti LAS/LAZ - i record dei punti sono lunghi 28 byte, "
                     "ma il formato di punto 3 ne richiede 34",
                     "short.las"));
}

TEST_F(CloudFormats, CutAndDamagedFilesFailCleanly) {
    for (const char* name : kTwoWayNames) {
        save(*makeCloud(50), name);
        // The damaged files are loaded one after another and the clouds are dropped: what a load
        // gives does not matter here, just that it ends in a cloud or in an ordinary error.
        forEachMutatedFile(path(name), 300, [&](const QString& damaged) { cloudIn(damaged); });
        // The formats notice the loss of the last 200 bytes in different ways: LAS counts its
        // records, E57 compares its length, and the text form of PLY finds a vertex line with too
        // few values. Any of these answers is accepted, but there has to be one.
        put(name, fileBytes(path(name)).chopped(200));
        EXPECT_THAT(
            failureOf([&] { cloudIn(name); }).toStdString(),
            testing::AnyOf(
                testing::EndsWith(inFile("parse error", name).toStdString()),
                testing::HasSubstr("points, fewer than the 50 that its header counts"),
                testing::EndsWith(inFile("the file is shorter than its header says: it was cut short, as by a copy or "
                                         "a download that did not finish",
                                         name)
                                      .toStdString()),
                testing::MatchesRegex(".* - line [0-9]+ \\(vertex number [0-9]+\\) holds .*")))
            << name;
    }
    // The header promises 99,999,999,999 vertices and four bytes follow. At 4 bytes each they
    // would take about 400 GB, so the count must not be used to reserve memory before it has been
    // compared with the file.
    put("huge.ply",
        "ply\nformat binary_little_endian 1.0\nelement vertex 99999999999\nproperty float x\nend_header\n1234");
    EXPECT_EQ(failureOf([&] { cloudIn("huge.ply"); }),
              inFile("Error loading PLY point cloud - parse error", "huge.ply"));
}

TEST_F(CloudFormats, TheColourDepthOfALasFileIsDecidedOnce) {
    // Only the middle one of three blocks has a channel above 255.
    constexpr std::size_t kBright = 70'000;
    FileHandle file = openFileWide(path("a.las"), "wb");
    ASSERT_TRUE(
        las::write(file.get(), {.pointCount = 2 * kBright}, {}, [](std::uint64_t index, std::span<las::Point> points) {
            for (las::Point& point : points)
                point.color.fill(index++ == kBright ? 0xabcd : 200);
        }));
    closeFileHandle(file);

    const auto cloud = cloudIn("a.las");
    // One channel above 255 makes the whole file 16-bit: 0xabcd shifted down gives 0xab, and 200
    // gives 0. If each block decided for itself, the blocks without the bright point would show
    // 200 and the cloud would change its brightness at their edges.
    for (std::size_t i = 0; i < cloud->size(); ++i)
        ASSERT_EQ(cloud->point(i).red(), i == kBright ? 0xab : 0) << i;
    // The records hold nothing but zeros for intensity and time, which is how a LAS file without
    // them looks, so the cloud must not claim to have them.
    EXPECT_FALSE(cloud->hasIntensity() || cloud->hasReturns() || cloud->hasGpsTimes());
}

/// The LAS specification scales colours to 16 bits; a reader that follows it would show 8-bit values nearly black.
TEST_F(CloudFormats, LasColoursAreWrittenInSixteenBitsAndReadInEither) {
    const auto cloud = makeCloud(300);
    // The extremes of the scale: 255 must fill the 16 bits, and 1 must not vanish.
    cloud->point(0).setRgb(255, 1, 0);
    save(*cloud, "a.las");
    save(*cloud, "a.laz");
    // A reader apart from the program's own, so that a mistake made in both writing and reading
    // cannot cancel out. The table gives where the colours start in a record: byte 20 in format 2
    // and, behind the GPS time, byte 28 in format 3.
    const auto read = runPython(R"(
import struct, sys
data = open(sys.argv[1], "rb").read()
start, = struct.unpack_from("<I", data, 96)
point_format, length, count = struct.unpack_from("<BHI", data, 104)
at = start + {2: 20, 3: 28}[point_format]
for i in range(count):
    print(*struct.unpack_from("<3H", data, at + i * length))
)",
                                {path("a.las")});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    const QStringList lines = read.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 300);
    for (int i = 0; i < 300; ++i) {
        const QRgb color = cloud->point(i).color;
        ASSERT_EQ(lines[i], QString("%1 %2 %3").arg(qRed(color) * 257).arg(qGreen(color) * 257).arg(qBlue(color) * 257))
            << i;
    }
    // The script can read the plain records alone, so the compressed file is checked on its raw
    // 16-bit values through `las::Reader`: 255 * 257 = 65535 and 1 * 257 = 257.
    const std::vector<las::Point> compressed = las::Reader(path("a.laz")).readBlock(0);
    EXPECT_EQ(compressed[0].color, (std::array<std::uint16_t, 3>{65535, 257, 0}));
    for (const char* name : {"a.las", "a.laz"})
        expectSamePoints(*cloudIn(name), *cloud);
}

/// In metres, by the units that the files' coordinate systems declare: feet in the WKT of the last two, also in the
/// GeoKeys of the last, with no vertical unit that PROJ reads, so that heights are in feet too: as metres, those of the
/// first would lie 5.6 km above New Mexico's central zone, and those of the last would differ from the heights of
/// `simple.copc.laz`, from the same survey, which declares them in US survey feet.
TEST_F(CloudFormats, LasSamplesFillTheBoundsInTheirHeaders) {
    SKIP_WITHOUT_TEST_DATA();
    const std::pair<const char*, double> samples[] = {{"simple1_1.las", 1},        {"simple.las", 1},
                                                      {"simple1_4.las", 1},        {"extrabytes.las", 1},
                                                      {"1_4_w_evlr.las", kUsFoot}, {"autzen_trim.laz", 0.3048}};
    for (const auto& [name, unit] : samples) {
        const QString sample = testDataPath("las/") + name;
        // The header keeps its bounds as max x, min x, max y, min y, max z, min z. That is why the
        // maximum takes the even entries and the minimum the odd ones.
        const auto bounds = io::loadLittle<std::array<double, 6>>(fileBytes(sample).constData() + 179);
        const Vector3d factors(unit, unit, unit);
        const auto cloud = cloudIn(sample);
        // The box of a cloud is relative to its origin, so it has to be moved before it can be
        // compared with the header.
        const Eigen::AlignedBox3d box = cloud->boundingBox().translated(cloud->origin());
        EXPECT_LT((box.max() - Vector3d(bounds[0], bounds[2], bounds[4]).cwiseProduct(factors)).norm(), 0.01) << name;
        EXPECT_LT((box.min() - Vector3d(bounds[1], bounds[3], bounds[5]).cwiseProduct(factors)).norm(), 0.01) << name;
    }
    // Heights in US survey feet beside a horizontal system in metres.
    const auto copc = cloudIn(testDataPath("las/simple.copc.laz"));
    const auto bounds =
        io::loadLittle<std::array<double, 6>>(fileBytes(testDataPath("las/simple.copc.laz")).constData() + 179);
    // Only the height is scaled, as x and y are in metres already. Applying one unit to all three
    // axes would pass for the samples above and fail here.
    EXPECT_NEAR(copc->boundingBox().translated(copc->origin()).max().z(), bounds[4] * kUsFoot, 0.01);
    EXPECT_EQ(cloudIn(testDataPath("las/simple1_3.las"))->size(), 999u);
}

TEST_F(CloudFormats, E57AgreesWithTheIndependentDecoder) {
    SKIP_WITHOUT_TEST_DATA();
    SKIP_WITHOUT_DECODERS();
    save(*makeCloud(10'001), "ours.e57");
    for (const QString& file :
         {path("ours.e57"), testDataPath("e57/bunnyDouble.e57"), testDataPath("e57/bunnyInt32.e57"),
          testDataPath("e57/ColouredCubeDouble.e57"), testDataPath("e57/ColouredCubeFloat.e57")}) {
        SCOPED_TRACE(file);
        const auto cloud = cloudIn(file);
        const auto expected = decodeE57Independently(file);
        ASSERT_EQ(cloud->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_LT((cloud->worldPosition(i) - Vector3d(expected[i].data())).norm(), 1e-4) << i;
            const PointXYZRGBL& point = cloud->point(i);
            // The decoder gives rows of x, y, z and, for files with colours, r, g, b. The
            // difference of one level leaves room for the two decoders to round differently.
            if (expected[i].size() >= 6) {
                ASSERT_LE((Vector3d(point.red(), point.green(), point.blue()) - Vector3d(&expected[i][3]))
                              .cwiseAbs()
                              .maxCoeff(),
                          1)
                    << i;
            }
        }
    }
}

TEST_F(CloudFormats, DamagedAndEmptyE57SamplesAreToldApart) {
    SKIP_WITHOUT_TEST_DATA();
    const QString header = testDataPath("e57/InvalidCVHeader.e57");
    EXPECT_EQ(failureOf([&] { cloudIn(header); }), "Error loading E57 point cloud - parse error (" + header + ")");
    EXPECT_EQ(cloudIn(testDataPath("e57/ColourRepresentation.e57"))->size(), 153u);
    // A file without points is a valid result and gives an empty cloud; one with a broken header,
    // as above, is an error.
    for (const char* name :
         {"empty.e57", "ZeroPoints.e57", "ZeroPointsInvalid.e57", "PinholeImageWithDistortionParameters.e57"})
        EXPECT_EQ(cloudIn(testDataPath("e57/") + name)->size(), 0u) << name;
}

// A load or save that fails names its file and its real cause, in the user's language: a folder that is not there, a
// page that fails its checksum, a scan cut short, points with wave packets, never only "file error", "parse error" or
// "unsupported version".
TEST_F(CloudFormats, AFailureNamesTheFileAndItsCauseInTheUsersLanguage) {
    SKIP_WITHOUT_TEST_DATA();
    struct Case {
        QString file;
        std::function<void(const QString&)> attempt;
        QString english;
    };
    const auto cloud = makeCloud(100);
    // As a copy or a download that did not finish leaves a scan.
    const QByteArray scan = fileBytes(testDataPath("e57/bunnyDouble.e57"));
    put("cut.e57", scan.left(scan.size() * 2 / 3));
    const Case cases[] = {
        {path("no such folder/cloud.las"), [&](const QString& file) { save(*cloud, file); },
         "Error saving LAS point cloud - the folder does not exist"},
        {testDataPath("e57/bad-crc.e57"), [&](const QString& file) { cloudIn(file); },
         "Error loading E57 point cloud - a part of the file fails its checksum: the file is damaged"},
        {path("cut.e57"), [&](const QString& file) { cloudIn(file); },
         "Error loading E57 point cloud - the file is shorter than its header says: it was cut short, as by a copy or "
         "a download that did not finish"},
        {testDataPath("las/fullwave.laz"), [&](const QString& file) { cloudIn(file); },
         "Error loading LAS/LAZ point cloud - its points carry full-waveform wave packets, which cannot be read; "
         "convert it to a point format without waveforms"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.file.toStdString());
        // The cause is tested in English first. This relies on the Japanese translation being gone
        // again at the end of each turn, which is why it is declared inside the loop.
        EXPECT_EQ(failureOf([&] { failure.attempt(failure.file); }), failure.english + " (" + failure.file + ")");
        RunningLanguage japanese;
        japanese.load(":/translations/i18n_jp.qm");
        const QString message = failureOf([&] { failure.attempt(failure.file); });
        EXPECT_TRUE(message.contains(failure.file)) << message.toStdString();
        // What follows " - " is the cause. If it turned up in the Japanese message, the general
        // part would be translated but the cause would not.
        EXPECT_FALSE(message.contains(failure.english.section(" - ", 1))) << message.toStdString();
        // The message contains the path as well, so a sample or folder with "error" in its name
        // would fail this check for the wrong reason.
        EXPECT_FALSE(message.contains("error")) << message.toStdString();
    }
    // A failed save must not create the folder that it did not find.
    EXPECT_FALSE(QDir(path("no such folder")).exists());
}

TEST_F(CloudFormats, E57ScansArePlacedByTheirPosesInTheUnitOfTheAxes) {
    using e57::Field;
    // The range is stored as whole numbers and declared as scaled, so that 10,000 stands for 10 m
    // once the scale of 0.001 is applied.
    Node range = Field::integerLeaf("sphericalRange", 0, 99'999);
    range.type = "ScaledInteger";
    const std::vector leaves{range,
                             Field::floatLeaf("sphericalAzimuth", -4, 4),
                             Field::floatLeaf("sphericalElevation", -2, 2),
                             Field::integerLeaf("sphericalInvalidState", 0, 2),
                             Field::integerLeaf("colorRed", 0, 65535),
                             Field::integerLeaf("colorGreen", 0, 65535),
                             Field::integerLeaf("colorBlue", 7, 7),
                             Field::integerLeaf("intensity", 0, 4095)};
    FileHandle file = openFileWide(path("scans.e57"), "wb");
    e57::Writer writer(file.get());
    Node points = writer.writeRecords("points", leaves, 2, [](std::uint64_t, e57::Columns& columns) {
        // One column for each leaf, in the same order. The first point has the invalid state 2 and
        // must be left out; the second is 10 m away at an azimuth of 90 degrees and no elevation,
        // which is (0, 10, 0).
        columns = {{5, 10'000}, {0, EIGEN_PI / 2}, {0, 0}, {2, 0}, {0, 65535}, {0, 0x8080}, {7, 7}, {0, 1000}};
    });
    // The scale belongs to the first leaf of the prototype that `writeRecords` returned. It can be
    // added after the records are written because it appears in the XML at the end and does not
    // change the packed integers.
    points.children[0].children[0].attributes.emplace_back("scale", "0.001");
    const auto scan = [&](const Node& pose, int brightest) {
        return Node::ofStructure(
            "vectorChild",
            {pose, points, Node::ofStructure("intensityLimits", {Node::ofInteger("intensityMaximum", brightest)})});
    };
    const Eigen::Quaterniond quarterTurn(Eigen::AngleAxisd(EIGEN_PI / 2, Vector3d::UnitZ()));
    // Both scans refer to the same records and differ in pose and intensity limit. Two records
    // read twice, less the invalid one each time, leave the two points expected below.
    const Node scans = Node::ofVector("data3D", {scan(poseNode(Eigen::Quaterniond::Identity(), kOrigin), 2000),
                                                 scan(poseNode(quarterTurn, kOrigin), 500)});

    ASSERT_TRUE(writer.finish(Node::ofStructure("e57Root", {scans})));
    closeFileHandle(file);

    axes = CsHandler::fromUnit("ft", kUsFoot).makeShared();
    const auto cloud = cloudIn("scans.e57");
    ASSERT_EQ(cloud->size(), 2u);
    EXPECT_LT((cloud->worldPosition(0) - (kOrigin + Vector3d(0, 10, 0)) * kUsFoot).norm(), 1e-4);
    // A quarter turn about z takes (0, 10, 0) to (-10, 0, 0) before the translation is added. The
    // factor for the axes comes last, over the turned and moved position.
    EXPECT_LT((cloud->worldPosition(1) - (kOrigin + Vector3d(-10, 0, 0)) * kUsFoot).norm(), 1e-4);
    EXPECT_EQ(cloud->point(0).color, qRgb(255, 128, 7));
    // The intensity of 1000 is scaled by the limit of its own scan: 1000 / 2000 * 65535 gives
    // 32767, and against a limit of 500 it would be 131070, which is held at 65535. The colours
    // are narrowed likewise, 65535 to 255 and 0x8080 to 128.
    EXPECT_THAT(cloud->intensity(), testing::ElementsAre(32767, 65535));
}

/// The points of one scan: a leaf and a column of values for each field.
struct E57Scan {
    // The column at index i belongs to the leaf at index i, and the columns have equal lengths.
    // `writeE57Scans` takes the number of records from the first one and does not compare them.
    std::vector<Node> leaves;
    e57::Columns columns;
};

/// Writes each scan in a section of its own, as scanners write them and as `e57::Writer`, which writes one, does not.
void writeE57Scans(const QString& path, const std::vector<E57Scan>& scans) {
    FileHandle file = openFileWide(path, "wb");
    e57::PagedWriter pages(file.get());
    // The file header needs offsets that are known only at the end, so zeros hold its place at the
    // start and `finish` puts the completed header there.
    io::Bytes head(e57::layout::kFileHeader);
    pages.append(head);
    std::vector<Node> children;
    for (const E57Scan& scan : scans) {
        // A data packet is its own header, a 16-bit length for each stream, then the streams in
        // the order of the leaves. The table of lengths has its full size from the start, and the
        // streams are appended behind it.
        io::Bytes packet(e57::layout::kDataPacketHeader + 2 * scan.leaves.size());
        for (std::size_t i = 0; i < scan.leaves.size(); ++i) {
            const io::Bytes stream = e57::Field(scan.leaves[i]).pack(scan.columns[i]);
            io::storeLittle<std::uint16_t>(&packet[e57::layout::kDataPacketHeader + 2 * i], stream.size());
            packet.insert(packet.end(), stream.begin(), stream.end());
        }
        // Packets are padded to a multiple of four bytes, 21 becoming 24. It has to happen before
        // the length is stored, because that length includes the padding.
        packet.resize((packet.size() + 3) / 4 * 4);
        packet[0] = e57::layout::kDataPacket;
        io::storeLittle<std::uint16_t>(&packet[e57::layout::kPacketLengthLessOne], packet.size() - 1);
        io::storeLittle<std::uint16_t>(&packet[e57::layout::kStreamCount], scan.leaves.size());

        // Offsets are counted in two ways: logical ones run over the content alone, physical ones
        // include the checksum in each page. The section's place is taken before it is appended,
        // and what the file stores is the physical one.
        const std::uint64_t at = pages.logicalSize();
        io::Bytes section(e57::layout::kRecordSectionHeader);
        section[0] = e57::layout::kRecordSection;
        io::storeLittle<std::uint64_t>(&section[e57::layout::kSectionLength], section.size() + packet.size());
        io::storeLittle<std::uint64_t>(&section[e57::layout::kFirstPacketOffset],
                                       e57::physicalOffset(at + section.size()));
        pages.append(section);
        pages.append(packet);
        const Node points{.name = "points",
                          .type = "CompressedVector",
                          .attributes = {{"fileOffset", QString::number(e57::physicalOffset(at))},
                                         {"recordCount", QString::number(scan.columns[0].size())}},
                          .children = {Node::ofStructure("prototype", scan.leaves), Node::ofVector("codecs", {})}};
        children.push_back(
            Node::ofStructure("vectorChild", {poseNode(Eigen::Quaterniond::Identity(), Vector3d::Zero()), points}));
    }
    const QByteArray xml = e57::toXml(Node::ofStructure("e57Root", {Node::ofVector("data3D", children)}));
    std::ranges::copy(e57::layout::kSignature, head.begin());
    head[e57::layout::kMajorVersion] = 1;
    // Taken before the XML is appended, so that it is the place where the XML starts.
    io::storeLittle<std::uint64_t>(&head[e57::layout::kXmlOffset], e57::physicalOffset(pages.logicalSize()));
    io::storeLittle<std::uint64_t>(&head[e57::layout::kXmlLength], xml.size());
    io::storeLittle<std::uint64_t>(&head[e57::layout::kPageSize], e57::kPageBytes);
    pages.append({reinterpret_cast<const std::uint8_t*>(xml.constData()), std::size_t(xml.size())});
    // Rounded up to whole pages, since the last page is padded. The length in the header counts
    // physical bytes, hence full pages with their checksums.
    const std::uint64_t count = (pages.logicalSize() + e57::kPagePayload - 1) / e57::kPagePayload;
    io::storeLittle<std::uint64_t>(&head[e57::layout::kFileLength], count * e57::kPageBytes);
    ASSERT_TRUE(pages.finish(head) && closeFileHandle(file));
}

/// A scanner leaves out the intensity of a ray that it could not measure, and a file of several scans may hold one
/// without intensities or returns: the cloud then has none of either, and the load says so.
TEST_F(CloudFormats, E57IntensitiesAndReturnsThatSomePointsLackAreSaidNotToBeKept) {
    using e57::Field;
    // Puts x, y and z of three points before the given fields, so a case has to list just the
    // fields it is about. The leaves and columns are copies and may be changed freely.
    const auto scan = [](std::vector<Node> leaves, e57::Columns columns) {
        leaves.insert(leaves.begin(),
                      {Field::floatLeaf("cartesianX", -100, 100), Field::floatLeaf("cartesianY", -100, 100),
                       Field::floatLeaf("cartesianZ", -100, 100)});
        columns.insert(columns.begin(), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        return E57Scan{leaves, columns};
    };
    // In an E57 file the index of a return starts at 0 and the count at 1.
    const std::vector returnLeaves{Field::integerLeaf("returnIndex", 0, 7), Field::integerLeaf("returnCount", 1, 7)};
    const auto with = [](std::vector<Node> leaves, const std::vector<Node>& more) {
        leaves.insert(leaves.end(), more.begin(), more.end());
        return leaves;
    };
    const std::vector intensity{Field::floatLeaf("intensity", 0, 1)};
    const std::vector flaggedIntensity{Field::floatLeaf("intensity", 0, 1),
                                       Field::integerLeaf("isIntensityInvalid", 0, 1)};
    // An attribute is kept for the whole cloud or not at all. One invalid value among six is
    // enough to drop the intensities; the third case has the same flag column with zeros in it,
    // and keeps them. The first case has no return fields anywhere, and then nothing is said of
    // returns.
    const struct {
        const char* name;
        std::vector<E57Scan> scans;
        QStringList notes;
    } cases[] = {{"one invalid intensity",
                  {scan(flaggedIntensity, {{0.25, 0.5, 0.75}, {0, 1, 0}}), scan(intensity, {{0.1, 0.2, 0.3}})},
                  {"The points' intensities are not kept, as 1 of the file's 6 points have none"}},
                 {"a scan without intensities or returns",
                  {scan(with(intensity, returnLeaves), {{0.25, 0.5, 0.75}, {0, 1, 0}, {2, 2, 1}}), scan({}, {})},
                  {"The points' intensities are not kept, as 3 of the file's 6 points have none",
                   "The points' return numbers are not kept, as 3 of the file's 6 points have none"}},
                 {"every point with both",
                  {scan(with(intensity, returnLeaves), {{0.25, 0.5, 0.75}, {0, 1, 0}, {2, 2, 1}}),
                   scan(with(flaggedIntensity, returnLeaves), {{0.1, 0.2, 0.3}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}})},
                  {}}};
    for (const auto& [name, scans, notes] : cases) {
        QFile::remove(path("scans.e57"));
        writeE57Scans(path("scans.e57"), scans);
        QStringList said;
        Approximator::Root progress;
        const auto cloud = loadPointCloud(E57LoadSaveFormat(), path("scans.e57"), progress, *axes, &said);
        ASSERT_EQ(cloud->size(), 6u) << name;
        EXPECT_EQ(said, notes) << name;
        EXPECT_EQ(cloud->hasIntensity(), notes.isEmpty()) << name;
        EXPECT_EQ(cloud->hasReturns(), notes.isEmpty()) << name;
    }
}

/// Returns that are the same for every point are kept, as the LAS reader keeps them, unless each is the first of one,
/// which is what a scan without returns means. Scanners that write one return for all points still declare its bounds.
TEST_F(CloudFormats, E57ReturnsThatAreTheSameForEveryPointAreKept) {
    using e57::Field;
    // Index from 0, count, and whether the cloud should keep them. The pair {0, 1}, the first of
    // one, says nothing; {0, 2} differs in the count alone and has to be kept.
    const struct {
        int index;
        int count;
        bool kept;
    } cases[] = {{1, 3, true}, {4, 5, true}, {0, 2, true}, {0, 1, false}};
    for (const auto& [index, count, kept] : cases) {
        const std::vector leaves{Field::floatLeaf("cartesianX", -100, 100), Field::floatLeaf("cartesianY", -100, 100),
                                 Field::floatLeaf("cartesianZ", -100, 100), Field::integerLeaf("returnIndex", 0, 7),
                                 Field::integerLeaf("returnCount", 1, 7)};
        FileHandle file = openFileWide(path("returns.e57"), "wb");
        e57::Writer writer(file.get());
        const Node points = writer.writeRecords("points", leaves, 3, [&](std::uint64_t, e57::Columns& columns) {
            columns = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, std::vector<double>(3, index), std::vector<double>(3, count)};
        });
        // The minimum and the maximum are equal here. A reader that took a range of zero width for
        // a field that was not recorded would lose returns that are really there.
        const Node bounds = Node::ofStructure(
            "indexBounds", {Node::ofInteger("returnMinimum", index), Node::ofInteger("returnMaximum", index)});
        const Node scan =
            Node::ofStructure("vectorChild", {poseNode(Eigen::Quaterniond::Identity(), kOrigin), points, bounds});
        ASSERT_TRUE(writer.finish(Node::ofStructure("e57Root", {Node::ofVector("data3D", {scan})})));
        closeFileHandle(file);

        const auto cloud = cloudIn("returns.e57");
        ASSERT_EQ(cloud->size(), 3u);
        EXPECT_EQ(cloud->hasReturns(), kept) << index << " of " << count;
        if (kept) {
            // Index and count share a byte, as for LAS: 4 of a count of 5 gives 4 << 4 | 5 = 69.
            EXPECT_THAT(cloud->returns(), testing::Each(index << 4 | count));
        }
    }
}

TEST_F(CloudFormats, E57PanoramasBecomeExternalViews) {
    // One field of 64-bit values stands in for a blob: a zero is its header, and the rest its bytes.
    FileHandle file = openFileWide(path("pano.e57"), "wb");
    e57::Writer writer(file.get());
    writer.writeRecords("unused", {e57::Field::floatLeaf("bytes", 0, 0)}, 3, [](std::uint64_t, e57::Columns& columns) {
        columns = {{0, 0, io::loadLittle<double>("picture!")}};
    });
    // The offset is written by hand and points to the packed values in the first section. It
    // depends on how `e57::Writer` lays that section out, so a change to the sizes of its headers
    // moves the picture away from byte 88.
    const Node blob{.name = "pngImage", .type = "Blob", .attributes = {{"fileOffset", "88"}, {"length", "8"}}};
    const Eigen::Quaterniond turn(Eigen::AngleAxisd(0.3, Vector3d::UnitZ()));
    // The name contains characters that XML has to escape. The picture is 200 * pi / 100 = 2 pi
    // wide, a full circle, and 50 * pi / 100 = pi / 2 high, the 90 degrees expected at the end.
    const Node panorama = Node::ofStructure(
        "vectorChild", {Node::ofString("name", "Hall <1>"), poseNode(turn, kOrigin),
                        Node::ofStructure("sphericalRepresentation",
                                          {blob, Node::ofInteger("imageWidth", 200), Node::ofInteger("imageHeight", 50),
                                           Node::ofFloat("pixelWidth", EIGEN_PI / 100),
                                           Node::ofFloat("pixelHeight", EIGEN_PI / 100)})});
    // The first entry of `images2D` is empty. It must be passed over without a view and without
    // stopping the one after it from being read.
    ASSERT_TRUE(writer.finish(
        Node::ofStructure("e57Root", {Node::ofVector("data3D", {}),
                                      Node::ofVector("images2D", {Node::ofStructure("vectorChild", {}), panorama})})));
    closeFileHandle(file);

    Approximator::Root progress;
    const auto views = loadPointCloudWithViews(E57LoadSaveFormat(), path("pano.e57"), progress, *axes).views;
    ASSERT_TRUE(views && views->views().size() == 1);
    const MorvaneExternalView& view = *views->views()[0];
    const auto& image = dynamic_cast<const MorvaneExternalView::EmbeddedSphericalImage&>(view.image());
    EXPECT_EQ(view.name(), "Hall <1>");
    EXPECT_EQ(view.center(), kOrigin);
    // The pose turns the picture into the world, while the view keeps the opposite turn. For a
    // rotation the inverse is the transpose.
    EXPECT_TRUE(view.rotation().isApprox(turn.matrix().transpose()));
    // The type of the picture comes from the name of its node, `pngImage`, and its data from the 8
    // bytes that the blob declares.
    EXPECT_EQ(image.format + image.data, "pngpicture!");
    EXPECT_NEAR(image.verticalFov, 90, 1e-9);
}

TEST_F(CloudFormats, AnE57FileOfOnlyAHeadIsOnePage) {
    FileHandle file = openFileWide(path("a.e57"), "wb");
    e57::PagedWriter writer(file.get());
    const io::Bytes head = {'A', 'S', 'T', 'M'};
    // Nothing was appended before `finish`, so the four bytes of the head are the whole content.
    // They still have to fill one full page, and the reader then reports the payload of that page
    // as the size, not 4.
    ASSERT_TRUE(writer.finish(head) && closeFileHandle(file));
    const e57::PagedReader pages(path("a.e57"));
    EXPECT_EQ(pages.logicalSize(), e57::kPagePayload);
    EXPECT_EQ(pages.read(0, 4), head);
}

// Checksums stop nearly all damage to an E57 file at the door, so here it is done behind them. The real scans bring
// integer and scaled fields, colour limits and pictures.
TEST_F(CloudFormats, E57DamageUnderValidChecksumsFailsCleanly) {
    save(*makeCloud(20), "a.e57");
    std::vector<std::pair<QString, int>> seeds = {{path("a.e57"), 1000}};
    // Without the test data the test still runs on the file made above, where other tests are
    // skipped.
    if (!testDataPath().isEmpty())
        for (const char* name : {"bunnyInt32.e57", "ColouredCubeFloat.e57", "PinholeImageWithDistortionParameters.e57"})
            seeds.emplace_back(testDataPath("e57/") + name, 100);
    for (const auto& [seed, count] : seeds) {
        SCOPED_TRACE(seed.toStdString());
        const e57::PagedReader pages(seed);
        // The content without the checksums. It is damaged in this form and goes back through
        // `PagedWriter`, which adds checksums that fit the damage, so the parsers behind the check
        // get to see it.
        const io::Bytes logical = pages.read(0, pages.logicalSize());
        forEachMutation(QByteArray(reinterpret_cast<const char*>(logical.data()), logical.size()), count,
                        [&](const QByteArray& damaged) {
                            QFile::remove(path("b.e57"));
                            FileHandle file = openFileWide(path("b.e57"), "wb");
                            e57::PagedWriter writer(file.get());
                            writer.append({reinterpret_cast<const std::uint8_t*>(damaged.constData()),
                                           std::size_t(damaged.size())});
                            // The head is empty because the damaged bytes already include the file
                            // header; passing one would overwrite it.
                            ASSERT_TRUE(writer.finish({}) && closeFileHandle(file));
                            Approximator::Root progress;
                            // Loads the views as well, so that damaged pictures are covered. What
                            // comes back is not checked.
                            loadPointCloudWithViews(E57LoadSaveFormat(), path("b.e57"), progress, *axes);
                        });
    }
}

// Delimited text and PLY vertices become CAD points.
TEST_F(CloudFormats, DamagedFilesGiveFiniteCadPointsOrNone) {
    // The text has a quoted name with a space, an empty line and numbers with exponents, so that
    // the mutations start close to the harder parts of the parser.
    put("a.txt", "A 500000.25 5432109.5 312.125\n\"B 2\" 500001 5432110 313\n\nC 1e3 -2.5e-1 0\n");
    save(*makeCloud(20), "a.ply");
    for (const char* name : {"a.txt", "a.ply"}) {
        forEachMutatedFile(path(name), 300, [&](const QString& damaged) {
            auto data = std::make_shared<MorvaneGeometryData>();
            Approximator::Root progress;
            // A refused file is a good outcome. If the load succeeds, though, each point must be
            // finite, because damage can turn a number into infinity or NaN, which would spoil
            // whatever is computed from the drawing later.
            if (geometryDataFormatForExtension(name)->load({damaged, &progress, axes}, data).failed())
                return;
            for (const drawing::Point& point : data->points())
                ASSERT_TRUE((data->origin() + point.location.cast<double>()).allFinite()) << name;
        });
    }
}

TEST_F(CloudFormats, ALoadOfAScannersPlyNamesTheVertexPropertiesItDoesNotKeep) {
    const QByteArray header = "ply\nformat binary_big_endian 1.0\ncomment scanner 2\nelement vertex 2\n"
                              "property double x\nproperty double y\nproperty double z\nproperty float intensity\n"
                              "property uchar red\nproperty uchar green\nproperty uchar blue\n"
                              "property float scalar_Classification\nend_header\n";
    // Spaces in the hex text are skipped and only mark the fields. As the header declares them, a
    // record has three doubles, a float, three bytes and a float, 24 + 4 + 3 + 4 = 35 bytes, with
    // no padding between them.
    put("scan.ply", header + QByteArray::fromHex("411e848000000000 4154998900000000 4073800000000000 3f000000 0a1415"
                                                 "40000000"
                                                 "411e848080000000 4154998900000000 4073800000000000 3f800000 1e2832"
                                                 "40c00000"));
    QStringList notes;
    Approximator::Root progress;
    const auto cloud =
        loadPointCloud(*pointCloudFormatForExtension("scan.ply"), path("scan.ply"), progress, *axes, &notes);
    ASSERT_EQ(cloud->size(), 2u);
    // Compared exactly: the positions are doubles in the file and, at an eighth of a metre, fit a
    // float beside the origin without rounding.
    EXPECT_EQ(cloud->worldPosition(1), Eigen::Vector3d(500000.125, 5400100, 312));
    EXPECT_EQ(cloud->point(1).color, qRgb(30, 40, 50));
    EXPECT_EQ(notes, QStringList{"The PLY file's vertex properties intensity, scalar_Classification are not kept"});

    // The program's own PLY files carry properties beyond position and colour too. Loading one
    // must not produce a note, or the user would be warned about each file that was just saved.
    save(*cloud, "ours.ply");
    notes.clear();
    loadPointCloud(*pointCloudFormatForExtension("ours.ply"), path("ours.ply"), progress, *axes, &notes);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(CloudFormats, PlyVerticesBecomeCadPointsOnOneLayer) {
    const auto cloud = makeCloud(3);
    save(*cloud, "kerb.ply");
    auto data = std::make_shared<MorvaneGeometryData>();
    // Loading into the same object twice must add to it, not replace it: 3 + 3 = 6 points. The
    // layer is named after the file, and the last point has to be on it after the second load as
    // well.
    for (int i = 0; i < 2; ++i) {
        Approximator::Root progress;
        ASSERT_FALSE(PLYLoadSaveFormat<MorvaneGeometryData>().load({path("kerb.ply"), &progress, axes}, data).failed());
    }
    ASSERT_EQ(data->points().size(), 6);
    const drawing::Point& last = data->points()[5];
    EXPECT_EQ(last.layerId, data->findLayerByName("kerb"));
    EXPECT_EQ(last.color, cloud->point(2).color);
    EXPECT_LT((data->origin() + last.location.cast<double>() - cloud->worldPosition(2)).norm(), 1e-3);
    // Whatever the load does about signals while it adds points, they must be working again when
    // it returns, or views of the drawing would no longer be told of changes.
    EXPECT_FALSE(data->signalsBlocked());
}

/// A drawing takes the vertices of a PLY file and their colours: its load names the properties that it leaves out, as
/// a cloud's does.
TEST_F(CloudFormats, APlyLoadAsADrawingNamesThePropertiesThatItLeavesOut) {
    put("scan.ply",
        "ply\nformat ascii 1.0\nelement vertex 2\nproperty double x\nproperty double y\nproperty double z\n"
        "property float nx\nproperty float ny\nproperty float nz\nproperty uchar red\nproperty uchar green\n"
        "property uchar blue\nproperty float intensity\nend_header\n"
        "500000 5400000 300 0 0 1 10 20 30 0.5\n500010 5400000 301 0 0 1 10 20 30 0.5\n");
    QStringList notes;
    Approximator::Root progress;
    MorvaneGeometryData::Ptr data;
    loadGeometryData(PLYLoadSaveFormat<MorvaneGeometryData>(), data, path("scan.ply"), progress, *axes, &notes);
    ASSERT_EQ(data->points().size(), 2);
    EXPECT_EQ(data->points()[1].color, qRgb(10, 20, 30));
    // The names are sorted and not in the order of the file, where the normals come before the
    // intensity. Normals count as left out here, although a cloud would keep them.
    EXPECT_EQ(notes, QStringList{"The PLY file's vertex properties intensity, nx, ny, nz are not kept"});

    notes.clear();
    // The pointer is emptied so that the second load starts with a drawing of its own, as the
    // first one did.
    data.reset();
    put("plain.ply", "ply\nformat ascii 1.0\nelement vertex 1\nproperty double x\nproperty double y\n"
                     "property double z\nend_header\n1 2 3\n");
    loadGeometryData(PLYLoadSaveFormat<MorvaneGeometryData>(), data, path("plain.ply"), progress, *axes, &notes);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(CloudFormats, EveryLasVersionAndPointFormatReadsBackInTheIndependentDecoder) {
    SKIP_WITHOUT_DECODERS();
    const auto cloud = makeCloud(3000);
    struct Case {
        int versionMinor;
        int pointFormat;
        const char* name;
        std::size_t headerSize;
    };
    // Each version brings its own header size: 227 bytes for 1.2, 235 for 1.3 and 375 for 1.4. The
    // compressed cases use the formats 1 and 3, since the formats from 6 on are saved
    // uncompressed. A repeated name also means that a save replaces an older file of another
    // layout.
    const Case cases[] = {{2, 0, "a.las", 227}, {2, 1, "a.las", 227}, {3, 2, "a.las", 235}, {3, 3, "b.laz", 235},
                          {4, 1, "a.laz", 375}, {4, 6, "a.las", 375}, {4, 7, "a.las", 375}, {4, 8, "a.las", 375}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "1." << each.versionMinor << " format " << each.pointFormat);
        LASLoadSaveFormat format;
        format.versionMinor = each.versionMinor;
        format.pointFormat = each.pointFormat;
        saveAs<MorvanePointCloud>(format, *cloud, each.name);

        const QByteArray file = support::fileBytes(path(each.name));
        EXPECT_EQ(int(file[25]), each.versionMinor);
        EXPECT_EQ(file[104] & 0x3f, each.pointFormat);
        // The bytes are made unsigned before they are joined: 227 and 235 do not fit a signed char
        // and would come out negative.
        EXPECT_EQ(quint8(file[94]) | quint8(file[95]) << 8, each.headerSize);
        const las::Header header = las::Reader(path(each.name)).header();
        const las::RecordFormat& record = las::kRecordFormats[each.pointFormat];
        const auto points = decodeLazIndependently(path(each.name));
        ASSERT_EQ(points.size(), cloud->size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector3d decoded = header.coordinatesOf(points[i]);
            // The decoder gives raw integers, which the header's scale and offset turn into
            // coordinates. Rounding to that grid may move a point by no more than one step on each
            // axis.
            ASSERT_LE((decoded - cloud->worldPosition(i)).cwiseAbs().maxCoeff(), header.scale.maxCoeff()) << i;
            ASSERT_EQ(points[i].classification, cloud->point(i).classCode()) << i;
            ASSERT_EQ(points[i].returnCount, cloud->returns()[i] & 15) << i;
            // An offset of 0 in the format table means that the record has no such field, as every
            // record starts with its position.
            if (record.colorOffset) {
                ASSERT_EQ(points[i].color[1], cloud->point(i).green() * 257) << i;
            }
            if (record.gpsTimeOffset) {
                ASSERT_EQ(points[i].gpsTime, cloud->gpsTimes()[i]) << i;
            }
        }
        const auto back = cloudIn(each.name);
        EXPECT_EQ(back->size(), cloud->size());
        // Formats 0 and 2 have no GPS time, and the reloaded cloud must then have none either,
        // rather than a column of zeros.
        EXPECT_EQ(back->hasGpsTimes(), record.gpsTimeOffset != 0);
    }
}

TEST_F(CloudFormats, ALasVersionThatCannotHoldThePointFormatIsRefused) {
    // Point formats from 6 on need LAS 1.4, and even there they are not written compressed. Format
    // 4 carries wave packets, which a cloud does not have, and 1.5 is not a version that the
    // writer knows. These are choices made by hand, so they are refused and not changed silently.
    for (const auto& [versionMinor, pointFormat, name] :
         {std::tuple{2, 6, "a.las"}, {3, 7, "a.las"}, {4, 6, "a.laz"}, {4, 4, "a.las"}, {5, 2, "a.las"}}) {
        LASLoadSaveFormat format;
        format.versionMinor = versionMinor;
        format.pointFormat = pointFormat;
        EXPECT_EQ(failureOf([&] { saveAs<MorvanePointCloud>(format, *makeCloud(10), name); }),
                  inFile(QString("Error saving %1 point cloud - unsupported version")
                             .arg(QString(name).endsWith(".laz") ? "LAZ" : "LAS"),
                         name));
        // The refusal has to come before the target is created.
        EXPECT_FALSE(QFile::exists(path(name)));
    }
}
