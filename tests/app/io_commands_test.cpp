/*
 * Runs the window's load, save and export commands with their dialogs answered by the test, then
 * checks what reached the disk or the project. The fixture fills a project with one cloud, mesh,
 * orthophoto, volume and drawing, and its helpers register the expected dialogs before they
 * trigger a menu action, since the action itself brings the dialogs up. Written files go mostly to
 * readers outside the program, in Python scripts or separate decoders, which give back a count and
 * a box for comparison. Loads usually go into a fresh project, while the fixture keeps the saved
 * objects to compare with. A failed job is collected through takeJobError, whereas notes after a
 * successful job are answered as message boxes.
 */
#include "image/raster/image_container.h"
#include "io/cad_fixture.h"
#include "io/las/las_file.h"
#include "io/las/las_format.h"
#include "io/object_files.h"
#include "io/scan_decoders.h"
#include "io/standard_las.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "project/orthophoto/world_info.h"
#include "support/common/damage.h"
#include "support/terrain/terrain.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/import/load_point_cloud_dialog.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/undistortion/undistorted_images_dialog.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/orthophotos/orthophoto_tab.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTreeView>
#include <QtEndian>

#include <iomanip>
#include <optional>

using namespace support;

namespace {

// World position shared with the format fixtures: saved meshes must have their smallest corner
// here, and the tests place further meshes and texts relative to it.
const Eigen::Vector3d kOrigin = FormatFixture::kOrigin;
// Metres a pixel. The 200 by 120 pixel orthophoto therefore covers 10 m by 6 m.
constexpr double kPixel = 0.05;
// North-west corner of the orthophoto. The vertical step is negative, so 120 rows reach down to y
// 5094000.7 - 6 = 5093994.7.
const QPointF kCorner(500000.3, 5094000.7);

/// What an independent reader finds in a file: the number of points, vertices or elements, the smallest corner of
/// their box and the size of the box.
struct Found {
    // What is counted depends on the format: vertices for PLY, entities for DXF, placemarks for
    // KML, pixels for a raster, top-level entries for JSON. Expected counts must follow the
    // reader's branch.
    long count = 0;
    // Stays at zero for KML, KMZ and JSON, whose branches report a count but no points, so neither
    // the corner nor the size may be compared there.
    Eigen::Vector3d least = Eigen::Vector3d::Zero();
    Eigen::Vector3d size = Eigen::Vector3d::Zero();
};

/// Readers of other makers, and small parsers of plain formats written from their descriptions.
constexpr char kReader[] = R"(
import sys, json, re, struct, subprocess, tempfile, zipfile, os
import xml.etree.ElementTree as xml
import numpy

path, kind = sys.argv[1], sys.argv[2]
suffix = path.lower().rsplit(".", 1)[-1]

def report(points, count=None):
    points = numpy.asarray(points, dtype=float).reshape(-1, 3)
    least = points.min(axis=0).tolist() if len(points) else [0, 0, 0]
    size = (points.max(axis=0) - points.min(axis=0)).tolist() if len(points) else [0, 0, 0]
    print(json.dumps({"count": len(points) if count is None else count, "least": least, "size": size}))

def ply(path):
    data = open(path, "rb").read()
    end = data.index(b"end_header\n") + len(b"end_header\n")
    header = data[:end].decode().splitlines()
    form = header[1].split()[1]
    elements = []
    for line in header:
        words = line.split()
        if words[0] == "element":
            elements.append((words[1], int(words[2]), []))
        elif words[0] == "property" and words[1] != "list":
            elements[-1][2].append((words[2], words[1]))
    name, count, properties = elements[0]
    types = {"char": "i1", "uchar": "u1", "short": "i2", "ushort": "u2", "int": "i4", "uint": "u4",
             "float": "f4", "double": "f8", "int8": "i1", "uint8": "u1", "int16": "i2", "uint16": "u2",
             "int32": "i4", "uint32": "u4", "float32": "f4", "float64": "f8"}
    if form == "ascii":
        rows = [line.split() for line in data[end:].decode().splitlines()[:count]]
        columns = [p[0] for p in properties]
        return [[float(row[columns.index(axis)]) for axis in "xyz"] for row in rows]
    vertices = numpy.frombuffer(data, dtype=[(p[0], "<" + types[p[1]]) for p in properties], count=count, offset=end)
    return numpy.stack([vertices["x"], vertices["y"], vertices["z"]], axis=1)

def numbers(line):
    return [float(word) for word in re.split(r"[ ,;\t]+", line.strip()) if re.fullmatch(r"[-+0-9.eE]+", word)]

def assimpVertices(path):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "out.obj")
        subprocess.run(["assimp", "export", path, out, "-fobj"], check=True, capture_output=True)
        return [[float(v) for v in line.split()[1:4]] for line in open(out) if line.startswith("v ")]

def cl3(path):
    data = open(path, "rb").read()
    colours = data[110] == 1
    at, points = 115, []
    for block in range(struct.unpack_from(">i", data, 111)[0]):
        count = struct.unpack_from("<I", data, at)[0]
        at += 5
        for point in range(count):
            points.append(struct.unpack_from("<3d", data, at))
            at += 31 if colours else 28
    return points

if suffix == "ply" and kind == "cloud":
    report(ply(path))
elif suffix == "cl3":
    report(cl3(path))
elif suffix == "dae" and kind == "mesh":
    # assimp turns the z up that the file declares into its own y up.
    report([[x, -z, y] for x, y, z in assimpVertices(path)])
elif suffix == "stl" and kind == "mesh":
    # STL holds floats: the offsets from the origin that the file names at its start.
    number = rb'([-+0-9.eE]+)'
    origin = re.search(rb'origin x y z \(m\): ' + rb' '.join([number] * 3), open(path, 'rb').read(200))
    shift = numpy.array([float(value) for value in origin.groups()])
    report(numpy.array(assimpVertices(path)) + shift)
elif suffix in ("ply", "obj") and kind == "mesh":
    report(assimpVertices(path) if suffix != "ply" else ply(path))
elif suffix in ("txt", "xyz", "csv", "pts", "koo", "dsv"):
    lines = [line for line in open(path, encoding="utf-8") if line.strip()]
    skip = 1 if suffix == "koo" or kind == "cad" else 0
    report([re.split(r"[ ,;\t]+", line.strip())[skip:skip + 3] for line in lines])
elif suffix == "dxf":
    import ezdxf
    document = ezdxf.readfile(path)
    entities = list(document.modelspace())
    points = []
    for entity in entities:
        if entity.dxftype() in ("POLYLINE",):
            points += [list(vertex.dxf.location) for vertex in entity.vertices]
        elif entity.dxftype() == "LWPOLYLINE":
            points += [[x, y, entity.dxf.elevation] for x, y in entity.get_points("xy")]
        elif entity.dxftype() == "POINT":
            points.append(list(entity.dxf.location))
        elif entity.dxftype() == "IMAGE":
            points.append(list(entity.dxf.insert))
    report(points, len(entities))
elif suffix in ("xml", "xqvx"):
    root = xml.parse(path).getroot()
    points = [[float(v) for v in p.text.split()] for p in root.iter() if p.tag.split("}")[-1] in ("P", "CgPoint")]
    report([[p[1], p[0], p[2]] for p in points])
elif suffix == "kml":
    root = xml.parse(path).getroot()
    report([], len([p for p in root.iter() if p.tag.endswith("Placemark")]))
elif suffix == "kmz":
    archive = zipfile.ZipFile(path)
    root = xml.fromstring(archive.read("document.kml"))
    report([], len([p for p in root.iter() if p.tag.endswith("GroundOverlay")]))
elif suffix == "shp":
    from osgeo import ogr
    source = ogr.Open(path)
    layer = source.GetLayer(0)
    points = []
    for feature in layer:
        geometry = feature.GetGeometryRef()
        for part in range(max(1, geometry.GetGeometryCount())):
            line = geometry.GetGeometryRef(part) if geometry.GetGeometryCount() else geometry
            points += [line.GetPoint(i) for i in range(line.GetPointCount())]
    report(points, layer.GetFeatureCount())
elif suffix in ("tif", "tiff", "jpg", "png", "jpe"):
    from osgeo import gdal
    raster = gdal.Open(path)
    x, dx, _, y, _, dy = raster.GetGeoTransform()
    report([[x, y + dy * raster.RasterYSize, 0], [x + dx * raster.RasterXSize, y, 0]],
           raster.RasterXSize * raster.RasterYSize)
elif suffix == "json":
    document = json.load(open(path))
    report([], len(document))
else:
    raise SystemExit("no reader for " + path)
)";

// Takes one of two ways by suffix: LAS, LAZ and E57 go through separate decoders and get their box
// computed here, the rest goes to the Python script. `kind` matters only to the script, which
// reads the same suffix differently for a cloud, a mesh or a drawing. Throws when the script
// fails; readBack turns that into a test failure.
Found readIndependently(const QString& path, const QString& kind) {
    Found found;
    if (path.endsWith(".las") || path.endsWith(".laz") || path.endsWith(".e57")) {
        std::vector<Eigen::Vector3d> points;
        if (path.endsWith(".e57"))
            for (const auto& line : decodeE57Independently(path))
                points.emplace_back(line[0], line[1], line[2]);
        else {
            // The decoder returns the coordinates as the records store them, so the scale and
            // offset must be applied here. They are little-endian doubles in the LAS header: for x
            // the scale at byte 131 and the offset at 155, with y and z 8 bytes further on each
            // time.
            const QByteArray file = fileBytes(path);
            const auto scaled = [&](int at) { return qFromLittleEndian<double>(file.constData() + at); };
            for (const las::Point& point : decodeLazIndependently(path))
                points.emplace_back(point.position[0] * scaled(131) + scaled(155),
                                    point.position[1] * scaled(139) + scaled(163),
                                    point.position[2] * scaled(147) + scaled(171));
        }
        found.count = long(points.size());
        // Both corners start beyond any coordinate on the wrong side, so the first point replaces
        // them. The box has a meaning only when there is at least one point.
        Eigen::Vector3d most = Eigen::Vector3d::Constant(-1e300);
        found.least = Eigen::Vector3d::Constant(1e300);
        for (const Eigen::Vector3d& point : points) {
            found.least = found.least.cwiseMin(point);
            most = most.cwiseMax(point);
        }
        found.size = most - found.least;
        return found;
    }
    // The script prints a single JSON object with count, least and size. Its two arguments are the
    // path, whose suffix selects the reader, and the kind.
    const ToolResult result = runPython(kReader, {path, kind});
    // Keeps the last 2000 characters because a Python traceback names the actual error at its end.
    if (result.exitCode != 0)
        throw std::runtime_error((result.output + result.errors).right(2000).toStdString() + " (exit " +
                                 std::to_string(result.exitCode) + ")");
    const QJsonObject json = QJsonDocument::fromJson(result.output.toUtf8()).object();
    // Missing values read as 0 in Qt's JSON classes. Output that is no JSON thus gives a count of
    // 0, which readBack reports as a failure whatever count was asked for.
    found.count = json["count"].toInt();
    for (int axis = 0; axis < 3; ++axis) {
        found.least[axis] = json["least"].toArray()[axis].toDouble();
        found.size[axis] = json["size"].toArray()[axis].toDouble();
    }
    return found;
}

/// What the independent reader finds, with `count` elements, or any where it is 0; a failure of the test where it
/// reads none.
std::optional<Found> readBack(const QString& path, const QString& kind, long count) {
    // Wraps readIndependently for use in loops over formats: an exception becomes a non-fatal
    // failure and an empty result, so the caller can go on with its next format.
    Found found;
    try {
        found = readIndependently(path, kind);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return std::nullopt;
    }
    // A wrong count is recorded but the result is still returned, so the caller's comparison of
    // the boxes also runs and shows more about the same file.
    if (count > 0)
        EXPECT_EQ(found.count, count);
    else
        EXPECT_GT(found.count, 0);
    return found;
}

// One opaque grey tile at pixel (0, 0), named "site". The height of a pixel is passed as negative
// because the rows run from north to south, with kCorner as the upper left corner.
MorvaneDOF::Ptr makeOrthophoto() {
    QImage image(200, 120, QImage::Format_RGBA8888);
    image.fill(QColor(90, 90, 90));
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image), QPoint());
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "site");
}

// Used to show that a file's bytes did not change, without keeping or printing the whole content.
QByteArray checksum(const QString& path) {
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256);
}

/// Options accepted as the dialog proposes them.
const std::function<void(LoadSaveDialog&)> kAcceptOptions = [](LoadSaveDialog&) {};

// Gives each test a window whose project holds one shown object of each savable kind, so a save
// command finds its object without a selection. Tests that add a second shown object of a kind
// must hide or remove the first, or highlight one.
class IoCommands : public WindowFixture {
protected:
    // The order matters: remembered options go before the window starts, the projection is set
    // before the objects are added, and the commands are refreshed after the last addition.
    IoCommands() {
        // Each test starts from the formats' own options, not from those that an earlier one remembered.
        settings_store::remove("view/popups/LoadSaveDialog");
        // Creates the window and its project; the lines below reach the project through it.
        start();
        cloud = FormatFixture::makeCloud(1000);
        cloud->setName("cloud");
        mesh = CadFixture::makeSquare();
        mesh->setName("square");
        orthophoto = makeOrthophoto();
        volume = wedgeVolume();
        // The save commands work on shown objects: with two shown meshes and no highlighted row,
        // for example, the window asks which one to save.
        for (MorvaneRenderedObject* object :
             std::initializer_list<MorvaneRenderedObject*>{cloud.get(), mesh.get(), orthophoto.get(), volume.get()})
            object->setRendered(true);
        // UTM zone 33 north, in metres. The tests of .prj files and of the GeoTIFF's own tags
        // compare what they read with this code, 32633.
        window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        window->project()->addPointCloud(cloud);
        window->project()->addMesh(mesh);
        window->project()->addDOF(orthophoto);
        window->project()->addVolume(volume);
        const auto drawing = CadFixture::makeDrawing();
        // A project has one drawing of its own, so the fixture's drawing is copied into it piece
        // by piece instead of being added as an object.
        MorvaneGeometryData& data = *window->project()->geometryData();
        for (const auto& layer : drawing->layers())
            data.addLayer(layer);
        // The elements are stored relative to the drawing's origin, which has to be passed along
        // for them to keep their world position. The layers come first because the elements refer
        // to them by id.
        data.addPoints(drawing->points().elements(), drawing->origin());
        data.addLines(drawing->lines().elements(), drawing->origin());
        // The objects were put straight into the project and not through a command of the window,
        // so the state of the commands is brought up to date here.
        window->refreshCommands();
    }

    // Only forms the path inside the test's folder; the file need not exist.
    QString file(const QString& name) const { return folder.filePath(name); }

    /// Through the menu, answering the file dialog and, when `options` is given, the load/save dialog.
    void save(const QString& action, const QString& path, std::function<void(LoadSaveDialog&)> options = {}) {
        // The expectations must exist before the action is triggered, as the dialogs open from
        // within it. They live until save returns. An empty `options` registers no options dialog,
        // which suits formats that show none.
        const auto fileDialog = expectFileDialog({path});
        std::unique_ptr<ExpectedDialog> optionsDialog;
        if (options)
            optionsDialog =
                std::make_unique<ExpectedDialog>(LoadSaveDialog::staticMetaObject, [options](QDialog& shown) {
                    // The cast holds because this expectation was registered for LoadSaveDialog's
                    // own meta object.
                    auto& dialog = static_cast<LoadSaveDialog&>(shown);
                    // The first label's text is treated as a file name and its suffix names the
                    // picture, so a save to c.las gives "load_save_las".
                    screenshot(dialog, "load_save_" + QFileInfo(dialog.findChild<QLabel*>()->text()).suffix());
                    options(dialog);
                    clickButton(dialog, "OK");
                });
        triggerAction(*window, action);
    }

    /// The fixture's cloud has every attribute, and each cloud format leaves out some: its save says which.
    static ExpectedDialog expectLeftOutNote() { return expectMessage("without its points'"); }

    /// A save of the fixture's cloud, answering its note of what the file left out.
    void saveCloud(const QString& path, std::function<void(LoadSaveDialog&)> options = kAcceptOptions) {
        // Declared before the save so that it is already waiting when the note appears after the
        // file is written. Saves that are meant to fail use save directly, since no such note
        // follows them.
        const auto note = expectLeftOutNote();
        save("Save point cloud as...", path, std::move(options));
    }

    // Answers only the file dialog. A caller that expects an importer, a note or an error box
    // registers that before calling.
    void load(const QString& action, const QStringList& paths) {
        const auto fileDialog = expectFileDialog(paths);
        triggerAction(*window, action);
    }

    // Shared with the project. Tests that switch to a fresh project still hold the originals
    // through these four pointers and compare the loaded copies with them.
    MorvanePointCloud::Ptr cloud;
    MorvaneMesh::Ptr mesh;
    MorvaneDOF::Ptr orthophoto;
    MorvaneVolume::Ptr volume;
};

// Left as a plain lambda. In a conditional beside nullptr it is wrapped in std::function, so that
// both branches have a common type and nullptr becomes the empty function that save understands.
const auto kAccept = [](LoadSaveDialog&) {};

// One row of the table below: the menu action, the file to write and what an outside reader should
// find in it.
struct SaveCase {
    const char* action;
    // The suffix selects both the format that is written and the reader that checks it.
    const char* name;
    // Passed to the reader, and also used to decide which note and which comparison belong to the
    // row.
    const char* kind;
    // Whether the format brings up its options dialog after the file dialog. With false, save
    // registers none.
    bool options;
    // In the reader's own unit; 0 accepts any count above zero.
    long count;
    /// Where the file holds world coordinates, within this; else only the size of the box is compared.
    double precision = 0.001;
    // False where the file's coordinates are not in world metres or the reader reports none; the
    // corner is then not compared.
    bool world = true;
};

} // namespace

// Each row is saved through the menu, with the note that its format calls for, and read back by a
// reader that shares no code with the writer. The rows of a kind save the same object again, so a
// save must not change its geometry.
TEST_F(IoCommands, SavesEveryKindInEveryFormatForIndependentReaders) {
    SKIP_WITHOUT_DECODERS();
    // Built from world positions, as the files hold world coordinates while the cloud stores its
    // points relative to an origin.
    const Eigen::AlignedBox3d cloudBox = [&] {
        Eigen::AlignedBox3d box;
        for (std::size_t i = 0; i < cloud->size(); ++i)
            box.extend(cloud->worldPosition(i));
        return box;
    }();
    // Counts follow the reader. The square mesh has 4 vertices in a PLY but is 2 entities in a
    // DXF, one a triangle; an image counts its 200 * 120 = 24000 pixels; the text forms of the
    // drawing hold its 2 points without the polyline.
    const SaveCase cases[] = {
        {"Save point cloud as...", "c.ply", "cloud", true, 1000},
        {"Save point cloud as...", "c.las", "cloud", true, 1000},
        {"Save point cloud as...", "c.laz", "cloud", true, 1000},
        {"Save point cloud as...", "c.e57", "cloud", false, 1000},
        {"Save point cloud as...", "c.txt", "cloud", true, 1000},
        {"Save point cloud as...", "c.xyz", "cloud", true, 1000},
        {"Save point cloud as...", "c.csv", "cloud", true, 1000},
        {"Save point cloud as...", "c.dsv", "cloud", true, 1000},
        {"Save point cloud as...", "c.pts", "cloud", true, 1000},
        {"Save point cloud as...", "c.koo", "cloud", true, 1000},
        {"Save point cloud as...", "c.cl3", "cloud", true, 1000},
        {"Save mesh as...", "m.ply", "mesh", true, 4},
        {"Save mesh as...", "m.obj", "mesh", true, 4},
        {"Save mesh as...", "m.stl", "mesh", true, 4},
        {"Save mesh as...", "m.ascii.stl", "mesh", true, 4},
        {"Save mesh as...", "m.dae", "mesh", true, 4},
        {"Save mesh as...", "m.txt", "mesh", true, 4},
        {"Save mesh as...", "m.xyz", "mesh", true, 4},
        {"Save mesh as...", "m.koo", "mesh", true, 4},
        {"Save mesh as...", "m.dxf", "mesh", false, 2},
        {"Save mesh as...", "m.xml", "mesh", false, 4},
        {"Save mesh as...", "m.xqvx", "mesh", false, 4},
        {"Save Orthophoto as...", "o.tif", "dof", true, 200 * 120, kPixel},
        {"Save Orthophoto as...", "o.png", "dof", true, 200 * 120, kPixel},
        {"Save Orthophoto as...", "o.jpg", "dof", true, 200 * 120, kPixel},
        {"Save Orthophoto as...", "o.kmz", "dof", true, 1, kPixel, false},
        {"Save Orthophoto as...", "o.dxf", "dof", false, 1, kPixel, false},
        {"Save CAD as...", "d.dxf", "cad", true, 0, 0.001, false},
        {"Save CAD as...", "d.xml", "cad", true, 0, 0.001, false},
        {"Save CAD as...", "d.shp", "cad", true, 1, 0.001, false},
        {"Save CAD as...", "d.kml", "cad", true, 0, 0.001, false},
        {"Save CAD as...", "d.txt", "cad", true, 2, 0.001, false},
        {"Save CAD as...", "d.koo", "cad", true, 2, 0.001, false},
        {"Save volume as...", "v.json", "volume", false, 0, 0, false},
        {"Save volume as...", "v.xml", "volume", false, 0, 0, false},
    };
    for (const SaveCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Also matches "m.ascii.stl". Both kinds of STL store offsets from an origin, and both
        // bring up the note that names it, so the branch goes by the ending and not by the whole
        // name.
        if (QString(test.name).endsWith(".stl")) {
            const auto note = expectMessage("offsets in metres from the mesh's origin, x 500000.250, y 5432109.500");
            save(test.action, file(test.name), kAccept);
        } else if (const QString name = test.name; name == "m.txt" || name == "m.xyz" || name == "m.koo") {
            // `name`, declared in the condition above, stays in scope for the branches that
            // follow, which is why they can test it without declaring it again.
            const auto note = expectMessage(
                QString("A %1 file holds only points: the mesh's 2 triangles were not written, only its vertices")
                    .arg(QFileInfo(name).suffix().toUpper()));
            save(test.action, file(test.name), kAccept);
        } else if (std::string(test.kind) == "cloud") {
            // A cloud loses some attributes in each of these formats, so the note is expected for
            // every cloud row, with or without an options dialog.
            const auto note = expectLeftOutNote();
            save(test.action, file(test.name), test.options ? std::function(kAccept) : nullptr);
        } else if (name == "d.txt" || name == "d.koo") {
            // The drawing has one polyline and two points; a text format writes the points and
            // names the polyline as left out.
            const auto note = expectMessage(
                QString("A %1 file holds only points, left out: polylines 1").arg(QFileInfo(name).suffix().toUpper()));
            save(test.action, file(test.name), kAccept);
        } else {
            save(test.action, file(test.name), test.options ? std::function(kAccept) : nullptr);
        }
        // A missing file ends the test at once, whereas a file that cannot be read only skips to
        // the next row.
        ASSERT_TRUE(QFileInfo::exists(file(test.name)));
        const std::optional<Found> read = readBack(file(test.name), test.kind, test.count);
        if (!read)
            continue;
        const Found& found = *read;
        const std::string kind = test.kind;
        // Clouds are compared by both corner and size, so a shift and a wrong scale are each
        // noticed.
        if (kind == "cloud" && test.world) {
            EXPECT_LT((found.least - cloudBox.min()).cwiseAbs().maxCoeff(), test.precision);
            EXPECT_LT((found.size - cloudBox.sizes()).cwiseAbs().maxCoeff(), test.precision);
        } else if (kind == "mesh" && test.world) {
            // The square's smallest corner lies at its origin, so the corner alone shows whether
            // the file holds world coordinates.
            EXPECT_LT((found.least - kOrigin).cwiseAbs().maxCoeff(), test.precision);
        } else if (kind == "mesh") {
            EXPECT_NEAR(found.size.x() / found.size.y(), 1, 0.001);
        } else if (kind == "dof" && test.world) {
            // The raster reader reports the smallest corner of the image's area, which is the
            // south-west one, while kCorner is the north-west one: y is 5094000.7 - 120 * 0.05 =
            // 5093994.7. A deviation of up to one pixel is accepted.
            const Eigen::Vector2d southWest(kCorner.x(), kCorner.y() - 120 * kPixel);
            EXPECT_LT((found.least.head<2>() - southWest).cwiseAbs().maxCoeff(), test.precision);
        }
    }
    // A successful save renames the object after its file, without the suffix. The last row of
    // each kind uses the letter that is expected here.
    EXPECT_EQ(cloud->name(), "c");
    EXPECT_EQ(mesh->name(), "m");
    EXPECT_EQ(orthophoto->name(), "o");
}

/// Every save and export of the window, accepted as it proposes, with names that hold dots as the window's own do:
/// the file is written under the proposal with the format's suffix, and reads back, by another maker's reader where
/// one exists.
TEST_F(IoCommands, EverySaveDialogWritesWhatItProposes) {
    // The dots are the point of these names: taking the text after the last dot for a suffix would
    // cut "cloud_0.05m" down to "cloud_0".
    cloud->setName("cloud_0.05m");
    mesh->setName("square_v1.2");
    orthophoto->setName("Orthophoto_2026_12_31_cellSize0.35_resolution4");
    volume->setName("Pile 1.5");
    // Saved once, by the window, so that every dialog starts in the project's folder, and the window's Save As over its
    // own file asks nothing.
    {
        // The project has no file yet, so even the plain Save asks for one. Its name also supplies
        // the proposals for the drawing and for Save As below.
        const auto saveTo = expectFileDialog({file("site_2026.12.31.qvx")});
        triggerAction(*window, "Save");
    }
    // The table depends on this path for its folder and for two of its names, so the test stops if
    // the first save did not take.
    ASSERT_EQ(window->project()->filePath(), file("site_2026.12.31.qvx"));
    // The camera export needs cameras in the project. They are added without a command, hence the
    // refresh that follows.
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    window->refreshCommands();
    // Holds an action, the name that its dialog should propose, and how to read the result.
    struct Proposal {
        const char* action;
        const char* saved;
        const char* kind; ///< For the independent reader; empty where the program's own reads it back.
        // Passed to readBack, where 0 means any number above zero; not used in rows whose kind is
        // empty.
        long count;
        bool options = true;
    };
    // The list also fixes the format that each dialog starts with, since the suffix is part of the
    // expected name: PLY for a cloud, LandXML in .xqvx for a mesh and a drawing.
    const Proposal proposals[] = {
        {"Save point cloud as...", "cloud_0.05m.ply", "cloud", 1000},
        {"Save mesh as...", "square_v1.2.xqvx", "mesh", 4, false},
        // A TIFF, which keeps the transparency that a JPEG, the first of the list, would lose.
        {"Save Orthophoto as...", "Orthophoto_2026_12_31_cellSize0.35_resolution4.tif", "dof", 200 * 120},
        {"Save CAD as...", "site_2026.12.31.xqvx", "cad", 0},
        {"Save volume as...", "Pile 1.5.Qvvolume", "", 0, false},
        {"Export camera parameters", "cameras.csv", "", 0, false},
        {"Save as...", "site_2026.12.31.qvx", "", 0, false},
    };
    for (const Proposal& proposal : proposals) {
        SCOPED_TRACE(proposal.action);
        QString chosen;
        {
            // Accepts the dialog without touching it and stores the path it returned in `chosen`.
            // The inner block ends the expectations before the results are checked.
            const auto fileDialog = expectProposalAccepted(&chosen);
            // The note exists only for clouds, so it is made on the heap or not at all. The
            // returned expectation is built in place in the new object and not copied.
            const std::unique_ptr<ExpectedDialog> note(
                std::string(proposal.kind) == "cloud" ? new ExpectedDialog(expectLeftOutNote()) : nullptr);
            std::unique_ptr<ExpectedDialog> options;
            if (proposal.options)
                options = std::make_unique<ExpectedDialog>(LoadSaveDialog::staticMetaObject,
                                                           [](QDialog& dialog) { clickButton(dialog, "OK"); });
            triggerAction(*window, proposal.action);
        }
        // Checked first, so that a failed job shows its own message before the missing file is
        // reported.
        EXPECT_EQ(takeJobError(), "");
        const QString saved = file(proposal.saved);
        EXPECT_EQ(chosen, saved);
        ASSERT_TRUE(QFileInfo(saved).isFile()) << saved.toStdString();
        // Looks at the first character of the kind: an empty kind has the terminating zero there,
        // and the row is left to the checks after the loop.
        if (*proposal.kind)
            (void)readBack(saved, proposal.kind, proposal.count);
    }
    Approximator::Root progress;
    const QString pile = file("Pile 1.5.Qvvolume");
    // The volume's format is the program's own, so it is read back with the program's loader and
    // its fill is compared with the original's.
    EXPECT_EQ(loadVolume(*volumeFormatForExtension(pile), pile, progress, CsHandler::metric())->fill, volume->fill);
    // Counts the records with Python's csv module, with semicolons between the fields.
    const ToolResult cameras = runPython(R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline=""), delimiter=";"))
print(len(rows))
)",
                                         {file("cameras.csv")});
    // A header and one row for each of the two cameras.
    EXPECT_EQ(cameras.output.trimmed(), "3") << cameras.errors.toStdString();
    // Loads the project file from disk again. It was written by the first Save and then once more
    // by Save As over itself, and must still hold the cloud.
    EXPECT_EQ(MorvaneProject::load(window->project()->filePath())->pointClouds().size(), 1u);
}

/// GIS programs read a GeoTIFF's system from its own tags, not from the .prj beside it: the orthophoto's names the
/// project's.
TEST_F(IoCommands, AnOrthophotoSavedAsGeoTiffNamesTheProjectsSystem) {
    save("Save Orthophoto as...", file("o.tif"), kAccept);
    EXPECT_EQ(takeJobError(), "");
    // Asks GDAL for the system of the opened raster and prints the code of its outermost element.
    // Exceptions are switched on so that an unreadable file ends the script with an error text.
    const ToolResult named = runPython(R"(
import sys
from osgeo import gdal
gdal.UseExceptions()
print(gdal.Open(sys.argv[1]).GetSpatialRef().GetAuthorityCode(None))
)",
                                       {file("o.tif")});
    // The code of the projection that the fixture gave to the project.
    EXPECT_EQ(named.output.trimmed(), "32633") << named.errors.toStdString();
}

/// Another type chosen in each save dialog of the menu keeps the proposed name, dots and all, and the file is written
/// in that type under it.
TEST_F(IoCommands, ASaveDialogKeepsItsProposedNameWhenAnotherTypeIsChosen) {
    SKIP_WITHOUT_DECODERS();
    // Names with dots again: when the type changes, only the suffix may be replaced, and "1.5"
    // must not lose its ".5".
    cloud->setName("cloud_0.05m");
    mesh->setName("square_v1.2");
    orthophoto->setName("Orthophoto_2026_12_31_cellSize0.35_resolution4");
    volume->setName("Pile 1.5");
    // Only sets the path, and no project file is written. That is enough for the dialogs to start
    // in the test's folder.
    window->project()->setFilePath(file("site.qvx"));
    window->refreshCommands();
    // Each row picks a type other than the one its dialog proposes; `saved` is the untouched name
    // with that type's suffix.
    struct Choice {
        const char* action;
        // The filter as the program defines it, from which the text of the entry in the dialog's
        // list is built.
        QvExtensionFilter type;
        const char* saved;
        const char* kind;
        long count;
        bool options;
    };
    const Choice choices[] = {
        {"Save point cloud as...", FileFormats::las, "cloud_0.05m.las", "cloud", 1000, true},
        {"Save mesh as...", FileFormats::ply, "square_v1.2.ply", "mesh", 4, true},
        {"Save Orthophoto as...", FileFormats::png, "Orthophoto_2026_12_31_cellSize0.35_resolution4.png", "dof",
         200 * 120, true},
        {"Save volume as...", FileFormats::jsonVolume, "Pile 1.5.json", "volume", 0, false},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.action);
        {
            const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
                // The object names are those that Qt gives to the widgets of its own file dialog.
                // The entry is found by its full text, so that text is made by the same function
                // that fills the list.
                chooseEntry(*dialog.findChild<QComboBox*>("fileTypeCombo"),
                            QvExtensionFilter::filterString(false, {choice.type}));
                // Return in the name field accepts the dialog. The type has to be chosen first,
                // since this closes it.
                hitKey(*dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
            });
            const std::unique_ptr<ExpectedDialog> note(
                std::string(choice.kind) == "cloud" ? new ExpectedDialog(expectLeftOutNote()) : nullptr);
            std::unique_ptr<ExpectedDialog> options;
            if (choice.options)
                options = std::make_unique<ExpectedDialog>(LoadSaveDialog::staticMetaObject,
                                                           [](QDialog& dialog) { clickButton(dialog, "OK"); });
            triggerAction(*window, choice.action);
        }
        EXPECT_EQ(takeJobError(), "");
        const QString saved = file(choice.saved);
        // On failure prints what the folder does hold, which shows the name that was written
        // instead.
        ASSERT_TRUE(QFileInfo(saved).isFile()) << QDir(folder.path()).entryList().join(", ").toStdString();
        (void)readBack(saved, choice.kind, choice.count);
    }
}

/// A bare file name typed into the orthophoto's export is written where its Browse would start, the project's folder,
/// and not into the working folder, which goes when the program quits.
TEST_F(IoCommands, AnOrthophotoExportToATypedFileNameIsKeptInTheProjectsFolder) {
    // Gives the project a folder without writing a project file; a name typed without a folder has
    // to end up there.
    window->project()->setFilePath(file("site.qvx"));
    window->refreshCommands();
    showTab(window->view().sideTabs(), "Orthophotos");
    auto* wizard = shownAfter<DOFExportWizard>("Export as image");
    ASSERT_TRUE(wizard);
    // The wizard was opened by its button and is worked on from here, so it is announced as a
    // dialog that may stay open.
    allowDialog(*wizard);
    // A name without a folder: taken as it stands, it would be relative to the process's working
    // folder.
    typeText(wizard->pathField().edit(), "plan.png");
    clickOn(*wizard->button(QWizard::FinishButton));
    // The export runs as a job after the wizard is finished, so neither the error nor the file can
    // be checked before it has ended.
    ASSERT_TRUE(waitUntilNoJobRuns());
    EXPECT_EQ(takeJobError(), "");
    EXPECT_TRUE(QFileInfo(file("plan.png")).isFile());
    // The second half of the rule: besides appearing in the project's folder, the file must not
    // exist in the working folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("plan.png"))) << QDir::currentPath().toStdString();
}

/// A textured mesh saved as the dialog proposes, to LandXML, which holds no texture: the window says so after the save.
TEST_F(IoCommands, ATexturedMeshSavedAsProposedSaysThatItsTextureWasLeftOut) {
    window->project()->setFilePath(file("site.qvx"));
    // One texture coordinate for each corner of the square, in the order of its four vertices.
    mesh->uvs() = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Coordinate i belongs to vertex i, so the triangles' vertex indices serve as their texture
    // indices too.
    mesh->triangleUvIds() = mesh->triangles();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    mesh->textures().emplace_back(std::make_unique<UncompressedImageContainer>(image), std::vector<std::int64_t>{0, 1});
    window->refreshCommands();
    QString chosen;
    {
        // The count in brackets is the single image added above. The note is registered ahead of
        // the file dialog because it appears only after the save.
        const auto note = expectMessage(
            "The LandXML file holds no texture: the mesh was saved without its texture (texture atlases: 1)");
        // The proposal is accepted untouched, so the test also fixes .xqvx as the mesh dialog's
        // first choice.
        const auto fileDialog = expectProposalAccepted(&chosen);
        triggerAction(*window, "Save mesh as...");
    }
    EXPECT_EQ(takeJobError(), "");
    EXPECT_EQ(chosen, file("square.xqvx"));
    EXPECT_TRUE(QFileInfo(chosen).isFile());
}

// The DSM is shown and the other mesh hidden; the user highlights the hidden one in the mesh tab's tree.
TEST_F(IoCommands, SaveMeshAsSavesTheHighlightedMesh) {
    SKIP_WITHOUT_DECODERS();
    // A second mesh that is in the project but not shown. Saving it shows that the highlighted row
    // decides, and not what is visible.
    auto hidden = std::make_shared<MorvaneMesh>();
    // Six vertices on a 20 by 10 rectangle, against the four of the fixture's square, so the
    // vertex count tells which mesh was written.
    hidden->storedPoints() = {{.x = 0}, {.x = 10}, {.x = 20}, {.x = 20, .y = 10}, {.x = 10, .y = 10}, {.y = 10}};
    hidden->triangles() = {{0, 1, 4}, {0, 4, 5}, {1, 2, 3}, {1, 3, 4}};
    hidden->setOrigin(kOrigin);
    hidden->resetHistory();
    hidden->setName("hidden");
    hidden->setRendered(false);
    window->project()->addMesh(hidden);
    window->refreshCommands();
    showTab(window->view().sideTabs(), "Meshes");
    auto& tab = *static_cast<QvMeshTab*>(window->view().meshTab());
    QTreeView& tree = tab.tree();
    ASSERT_TRUE(waitUntil([&] { return tab.isVisible(); }));
    // The tree has two levels, groups and below them meshes, and a row carries its mesh under the
    // user role. An invalid index means that the mesh is not listed yet.
    const auto findRow = [&] {
        for (int top = 0; top < tree.model()->rowCount(); ++top) {
            const QModelIndex group = tree.model()->index(top, 0);
            for (int child = 0; child < tree.model()->rowCount(group); ++child)
                if (tree.model()->index(child, 0, group).data(Qt::UserRole).value<MorvaneMesh::Ptr>() == hidden)
                    return tree.model()->index(child, 0, group);
        }
        return QModelIndex();
    };
    // The rows may appear only after the window has handled the change, so the search is repeated
    // until it succeeds.
    ASSERT_TRUE(waitUntil([&] { return findRow().isValid(); }));
    const QModelIndex row = findRow();
    tree.scrollTo(row);
    // Clicks on the viewport, whose coordinates visualRect uses. The scrolling before it is needed
    // because a row outside the visible part has no place to click.
    click(*tree.viewport(), QPointF(tree.visualRect(row).center()));
    // Confirms that the click reached the tab; without it a wrong file further down would be hard
    // to explain.
    ASSERT_EQ(tab.highlightedMesh(), hidden);

    save("Save mesh as...", file("highlighted.ply"), kAccept);
    EXPECT_EQ(readIndependently(file("highlighted.ply"), "mesh").count, long(hidden->size()));
    // Guards the line above: if both meshes had the same number of vertices, the count could not
    // tell them apart.
    EXPECT_NE(hidden->size(), mesh->size());
    // The object takes the file's name, as a save of any object does.
    EXPECT_EQ(hidden->name(), "highlighted");
    // The mesh that was shown but not highlighted keeps its name, so the save did not touch it.
    EXPECT_EQ(mesh->name(), "square");

    // Without a highlighted row, of two shown meshes neither is taken.
    tree.clearSelection();
    // Now two meshes are shown and none is highlighted, which leaves the command without a single
    // object. It answers with a message and opens no file dialog.
    hidden->setRendered(true);
    {
        const auto several = expectMessage("Highlight the one to save in the mesh tab");
        triggerAction(*window, "Save mesh as...");
    }
    EXPECT_FALSE(QFileInfo::exists(file("square.ply")));
}

/// A row's "Save as..." in the point cloud tab is the menu's "Save point cloud as...": its title and formats, each
/// with its own suffix, its option page, and the cloud named after the file. Accepted as proposed under each filter,
/// the file is written with that filter's suffix.
TEST_F(IoCommands, ACloudRowSavesAsTheMenuDoes) {
    // A path without a written file, so that the dialogs start in the test's folder.
    window->project()->setFilePath(file("site.qvx"));
    showTab(window->view().sideTabs(), "Point clouds");
    QvPointCloudTab& tab = window->view().pointCloudTab();
    // Searches the two levels of the tree anew on every call. The saves below rename the cloud, so
    // no index is kept across them.
    const auto row = [&] {
        const QAbstractItemModel& model = *tab.tree().model();
        for (int top = 0; top < model.rowCount(); ++top)
            for (int child = 0; child < model.rowCount(model.index(top, 0)); ++child)
                if (const QModelIndex index = model.index(child, 0, model.index(top, 0));
                    index.data(Qt::UserRole).value<MorvanePointCloud::Ptr>() == cloud)
                    return index;
        return QModelIndex();
    };
    ASSERT_TRUE(waitUntil([&] { return tab.isVisible() && row().isValid(); }));
    // Builds the row's menu without showing it and triggers the entry. The test owns the menu and
    // deletes it when the lambda returns, after the dialogs have been answered.
    const auto saveFromRow = [&] {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(row()));
        findAction(*menu, "Save as...").trigger();
    };

    QStringList filters;
    {
        // A first pass that only reads the title and the filters and then dismisses the dialog, so
        // nothing is saved and the cloud keeps its name.
        const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& chooser) {
            EXPECT_EQ(chooser.windowTitle(), "Save point cloud as...");
            filters = chooser.nameFilters();
            dismiss(chooser);
        });
        saveFromRow();
    }
    // Must stay in step with the cloud formats that the menu offers. The filters are joined to one
    // text, so their order plays no part here.
    for (const char* pattern :
         {"*.ply", "*.las", "*.laz", "*.koo", "*.txt", "*.xyz", "*.dsv", "*.csv", "*.pts", "*.cl3", "*.e57"})
        EXPECT_TRUE(filters.join(' ').contains(pattern)) << pattern;
    // No entry for all files, which would leave the dialog without a suffix to add.
    EXPECT_FALSE(filters.join(' ').contains("*.*"));

    // The position in the filter list is also the position in the dialog's type list, so the index
    // chooses the entry below.
    for (int index = 0; index < filters.size(); ++index) {
        const QString filter = filters[index];
        SCOPED_TRACE(filter.toStdString());
        // Takes the letters after the first "*." in the filter's text: from "(*.ply)" it captures
        // "ply".
        const QString suffix = QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1);
        ASSERT_FALSE(suffix.isEmpty());
        // Set again in each round, so the proposal and the final check always start from the same
        // name.
        cloud->setName("row");
        QString chosen;
        {
            const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
                // Records the path as the dialog hands it out, with the suffix added, which is
                // compared with the expected one after the save.
                QObject::connect(&dialog, &QFileDialog::fileSelected, [&](const QString& path) { chosen = path; });
                dialog.setOption(QFileDialog::DontConfirmOverwrite);
                chooseEntry(*dialog.findChild<QComboBox*>("fileTypeCombo"), index);
                hitKey(*dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
            });
            const auto note = expectLeftOutNote();
            // E57 shows no option page; expecting one would wait for a dialog that does not come.
            const std::unique_ptr<ExpectedDialog> options(
                suffix == "e57" ? nullptr : new ExpectedDialog(LoadSaveDialog::staticMetaObject, [](QDialog& dialog) {
                    clickButton(dialog, "OK");
                }));
            saveFromRow();
        }
        EXPECT_EQ(takeJobError(), "");
        EXPECT_EQ(chosen, file("row." + suffix));
        ASSERT_TRUE(QFileInfo(chosen).isFile());
        // These suffixes have a loader that needs no importer dialog, so the points can be counted
        // by loading the file again.
        if (QStringList{"ply", "las", "laz", "e57", "cl3"}.contains(suffix)) {
            Approximator::Root progress;
            EXPECT_EQ(
                loadPointCloud(*pointCloudFormatForExtension(chosen), chosen, progress, CsHandler::metric())->size(),
                cloud->size());
        } else {
            // Text of points, which only the import of delimited text reads: a line a point, and perhaps a header.
            const qsizetype lines = fileBytes(chosen).trimmed().count('\n') + 1;
            // Trimming removes the last line break, so the line breaks that are left are one fewer
            // than the lines. With 1000 points the count is 1000, or 1001 with a header.
            EXPECT_GE(lines, qsizetype(cloud->size()));
            EXPECT_LE(lines, qsizetype(cloud->size()) + 1);
        }
        // The name is that of the file without its suffix, so it is the same after each filter.
        EXPECT_EQ(cloud->name(), "row");
    }
}

/// A row's "Save as..." in the mesh tab is the menu's "Save mesh as...": its title and formats (GeoTIFF last for a
/// surface model only), its option page, and the mesh named after the file.
TEST_F(IoCommands, AMeshRowSavesAsTheMenuDoes) {
    SKIP_WITHOUT_DECODERS();
    // A sloping plane as a surface model. It differs from the fixture's square in kind, which is
    // what decides whether GeoTIFF is offered.
    const auto dsm = terrainDsm(20, 0.5, [](double x, double y) { return 0.1 * x + 0.2 * y; });
    dsm->setName("surface");
    window->project()->addMesh(dsm);
    showTab(window->view().sideTabs(), "Meshes");
    auto& tab = *static_cast<QvMeshTab*>(window->view().meshTab());
    // Like the search in the cloud tab, but for a given mesh: this test compares the menus of two
    // rows.
    const auto rowOf = [&](const MorvaneMesh::Ptr& chosen) {
        const QAbstractItemModel& model = *tab.tree().model();
        for (int top = 0; top < model.rowCount(); ++top)
            for (int child = 0; child < model.rowCount(model.index(top, 0)); ++child)
                if (const QModelIndex row = model.index(child, 0, model.index(top, 0));
                    row.data(Qt::UserRole).value<MorvaneMesh::Ptr>() == chosen)
                    return row;
        return QModelIndex();
    };
    // Both rows must be there before either menu is built, since an invalid index has no mesh to
    // save.
    ASSERT_TRUE(waitUntil([&] { return tab.isVisible() && rowOf(mesh).isValid() && rowOf(dsm).isValid(); }));
    const auto saveFromRow = [&](const MorvaneMesh::Ptr& chosen) {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(chosen)));
        findAction(*menu, "Save as...").trigger();
    };
    // Opens the save dialog of a mesh's row, returns its filters and dismisses it. The inner block
    // ends the expectation before the list is returned.
    const auto offered = [&](const MorvaneMesh::Ptr& chosen) {
        QStringList filters;
        {
            const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& chooser) {
                EXPECT_EQ(chooser.windowTitle(), "Save mesh as...");
                filters = chooser.nameFilters();
                dismiss(chooser);
            });
            saveFromRow(chosen);
        }
        return filters;
    };
    const QStringList ofMesh = offered(mesh);
    const QStringList ofDsm = offered(dsm);
    for (const char* pattern :
         {"*.xqvx", "*.ply", "*.dxf", "*.txt", "*.koo", "*.xyz", "*.stl", "*.obj", "*.dae", "*.xml"}) {
        EXPECT_TRUE(ofMesh.join(' ').contains(pattern)) << pattern;
        EXPECT_TRUE(ofDsm.join(' ').contains(pattern)) << pattern;
    }
    // The square is an ordinary mesh, so no raster format may be offered for it.
    EXPECT_FALSE(ofMesh.join(' ').contains("*.tif"));
    // Needed before last() is called, which must not be used on an empty list.
    ASSERT_FALSE(ofDsm.isEmpty());
    EXPECT_TRUE(ofDsm.last().contains("*.tif")) << ofDsm.last().toStdString();

    const QString path = file("row.ply");
    {
        // The format is chosen by the suffix of the answered path. PLY has an option page, so that
        // is expected as well.
        const auto fileDialog = expectFileDialog({path});
        const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& dialog) { clickButton(dialog, "OK"); });
        saveFromRow(mesh);
    }
    EXPECT_EQ(readIndependently(path, "mesh").count, 4);
    EXPECT_EQ(mesh->name(), "row");

    // Saves the surface model as a raster. This way shows no option page, so only the file dialog
    // is answered.
    const QString raster = file("surface_from_row.tif");
    {
        const auto fileDialog = expectFileDialog({raster});
        saveFromRow(dsm);
    }
    // gdalinfo describes the file as JSON, which gives the driver and the size without reading the
    // program's own output back with its own code.
    const auto info = runTool("gdalinfo", {"-json", raster});
    ASSERT_EQ(info.exitCode, 0) << info.errors.toStdString();
    const QJsonObject read = QJsonDocument::fromJson(info.output.toUtf8()).object();
    EXPECT_EQ(read["driverShortName"].toString(), "GTiff");
    // A tolerance of one cell, because the width depends on whether cells or the points at their
    // edges are counted.
    EXPECT_NEAR(read["size"].toArray()[0].toInt(), 20, 1);
    // The coordinate system is written beside the raster under the same base name, and names the
    // project's UTM zone.
    EXPECT_TRUE(fileBytes(file("surface_from_row.prj")).contains("UTM_zone_33N"));
    EXPECT_EQ(dsm->name(), "surface_from_row");
}

/// A drawing at UTM coordinates as ezdxf writes it: a closed 3D polyline and two points, with millimetres that a
/// float of the full coordinate does not hold.
constexpr char kUtmDrawing[] = R"(
import sys, ezdxf
document = ezdxf.new("R2010")
space = document.modelspace()
space.add_polyline3d([(576710.033, 5188200.044, 312.417), (576751.512, 5188209.871, 313.904),
                      (576733.275, 5188164.456, 311.069)], close=True)
space.add_point((576705.118, 5188164.456, 301.337))
space.add_point((576760.791, 5188222.903, 305.555))
document.saveas(sys.argv[1])
)";

/// Every vertex that ezdxf, OGR or an XML parser finds in an export, in UTM zone 33 metres, as "x y" lines.
constexpr char kUtmReader[] = R"(
import sys
path = sys.argv[1]
suffix = path.lower().rsplit(".", 1)[-1]
found = []
if suffix == "dxf":
    import ezdxf
    for entity in ezdxf.readfile(path).modelspace():
        if entity.dxftype() == "POLYLINE":
            found += [tuple(vertex.dxf.location)[:2] for vertex in entity.vertices]
        elif entity.dxftype() == "LWPOLYLINE":
            found += list(entity.get_points("xy"))
        elif entity.dxftype() == "POINT":
            found.append(tuple(entity.dxf.location)[:2])
elif suffix in ("txt", "koo"):
    # A point a line: its name, then x, y and z.
    import shlex
    found += [tuple(map(float, shlex.split(line)[1:3])) for line in open(path, encoding="utf-8") if line.strip()]
elif suffix == "xml":
    import xml.etree.ElementTree as xml
    for element in xml.parse(path).getroot().iter():
        if element.tag.split("}")[-1] in ("CgPoint", "Start", "End", "PntList3D") and element.text:
            words = [float(word) for word in element.text.replace(",", " ").split()]
            found += [(words[i + 1], words[i]) for i in range(0, len(words) - 1, 3)]
else:
    from osgeo import ogr, osr
    utm = osr.SpatialReference()
    utm.ImportFromEPSG(32633)
    utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    source = ogr.Open(path)
    for layer in source:
        own = layer.GetSpatialRef()
        if own is not None:
            own.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
        toUtm = osr.CoordinateTransformation(own, utm) if own is not None and not own.IsSame(utm) else None
        for feature in layer:
            geometry = feature.GetGeometryRef().Clone()
            if toUtm:
                geometry.Transform(toUtm)
            parts = [geometry.GetGeometryRef(i) for i in range(geometry.GetGeometryCount())] or [geometry]
            for part in parts:
                rings = [part.GetGeometryRef(i) for i in range(part.GetGeometryCount())] or [part]
                for ring in rings:
                    found += [ring.GetPoint_2D(i) for i in range(ring.GetPointCount())]
for x, y in found:
    print("%.6f %.6f" % (x, y))
)";

// Takes a drawing made by ezdxf through the program and out again in six formats, and looks for
// each of its vertices with outside readers. Large coordinates show any step on the way that falls
// back to single precision.
TEST_F(IoCommands, TheCadExportsOfADrawingAtUtmKeepTheMillimetre) {
    SKIP_WITHOUT_DECODERS();
    const QString drawing = file("utm.dxf");
    ASSERT_EQ(runPython(kUtmDrawing, {drawing}).exitCode, 0);
    // The project's drawing was emptied, and keeps the place of what it held.
    window->project()->geometryData()->clear();
    load("Load CAD", {drawing});
    // The drawing was cleared before the load, so the single line is the polyline of the file and
    // not the fixture's.
    ASSERT_EQ(window->project()->geometryData()->lines().size(), 1u);
    // The first three are the polyline's corners, the last two the separate points; the loop below
    // relies on this order. Between 4194304 and 8388608 a float has steps of 0.5, so a northing of
    // 5188200.044 kept as a float would be read back as 5188200.
    const std::vector<Eigen::Vector2d> loaded{{576710.033, 5188200.044},
                                              {576751.512, 5188209.871},
                                              {576733.275, 5188164.456},
                                              {576705.118, 5188164.456},
                                              {576760.791, 5188222.903}};
    for (const QString name : {"cad.dxf", "cad.kml", "cad.shp", "cad.xml", "cad.txt", "cad.koo"}) {
        SCOPED_TRACE(name.toStdString());
        // The text formats hold only the points.
        const bool pointsOnly = name.endsWith(".txt") || name.endsWith(".koo");
        if (pointsOnly) {
            // The text formats report the polyline as left out, whereas the other four save
            // without a note.
            const auto note = expectMessage("file holds only points, left out: polylines 1");
            save("Save CAD as...", file(name), kAccept);
        } else {
            save("Save CAD as...", file(name), kAccept);
        }
        // A shapefile holds one kind of shape: the points lie in one of their own beside.
        QStringList files{file(name)};
        // The points are in a second file with "_points" added to the name. Both are read and
        // their vertices joined, so the comparison is the same for all formats.
        if (name.endsWith(".shp"))
            files << file("cad_points.shp");
        std::vector<Eigen::Vector2d> found;
        for (const QString& path : files) {
            // The reader transforms a layer that names another system, as KML does, back to UTM,
            // and so each format can be compared with the same coordinates.
            const ToolResult read = runPython(kUtmReader, {path});
            ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
            for (const QString& line : read.output.split('\n', Qt::SkipEmptyParts))
                found.emplace_back(line.section(' ', 0, 0).toDouble(), line.section(' ', 1, 1).toDouble());
        }
        // For the text formats the comparison starts at index 3, the first separate point, since
        // the corners before it were not written.
        for (std::size_t i = pointsOnly ? 3 : 0; i < loaded.size(); ++i) {
            // Looks for the nearest vertex found, so neither the order in a file nor a first
            // corner repeated to close the ring matters.
            const auto nearest =
                std::ranges::min(found, {}, [&](const Eigen::Vector2d& at) { return (at - loaded[i]).norm(); });
            // Compares x and y one by one, with one millimetre allowed in each.
            EXPECT_LT((nearest - loaded[i]).cwiseAbs().maxCoeff(), 0.001)
                << std::setprecision(12) << loaded[i].transpose() << " read as " << nearest.transpose();
        }
    }
}

/// What OGR reads of the shapefiles of a drawing: for the lines and for the points, each feature's layer attribute, its
/// vertices and, for a point, its name.
constexpr char kShapefileReader[] = R"(
import sys, json
from osgeo import ogr
found = {}
for name in sys.argv[1:]:
    source = ogr.Open(name)
    layer = source.GetLayer(0)
    found[name] = []
    for feature in layer:
        geometry = feature.GetGeometryRef()
        parts = [geometry.GetGeometryRef(i) for i in range(geometry.GetGeometryCount())] or [geometry]
        found[name].append({"layer": feature["LAYER"], "name": feature["NAME"] if "NAME" in feature.keys() else None,
                            "points": [list(point) for part in parts for point in part.GetPoints()]})
print(json.dumps(found))
)";

TEST_F(IoCommands, TheShapefileExportHoldsPointsLinesAndLayersForOgr) {
    // A reference to the project's own drawing: it holds what the file is compared with below,
    // including the layer names.
    MorvaneGeometryData& data = *window->project()->geometryData();
    drawing::Text label;
    label.text = "Kerb";
    label.layerId = CadFixture::kRoads;
    // The text is an element that a shapefile cannot hold, added so that the save has something to
    // leave out.
    data.addText(label, kOrigin);
    {
        const auto note = expectMessage("A shapefile holds no texts: 1 texts not written");
        save("Save CAD as...", file("site.shp"), kAccept);
        // Asked inside the block, while the expectation still exists.
        EXPECT_TRUE(note.wasAnswered());
    }
    // Lines and points are in two files, and the reader takes both. Its JSON is keyed by the paths
    // exactly as they are passed here, which is how they are looked up below.
    const ToolResult read = runPython(kShapefileReader, {file("site.shp"), file("site_points.shp")});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(read.output.toUtf8()).object();
    const QJsonArray lines = found[file("site.shp")].toArray();
    const QJsonArray points = found[file("site_points.shp")].toArray();
    // Of its own type: an Eigen expression would refer to the vector made inside.
    const auto at = [](const QJsonValue& value) -> Eigen::Vector3d {
        // Turns a coordinate triple into an offset from kOrigin, so the expected values are the
        // small numbers of the fixture's drawing.
        const QJsonArray xyz = value.toArray();
        return Eigen::Vector3d(xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()) - kOrigin;
    };
    // The file stores the layer's name and an element stores its id, so the id is translated for
    // the comparison.
    const auto layerOf = [&](const auto& element) { return data.layer(element.layerId).name(); };
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]["layer"].toString(), layerOf(data.lines()[0]));
    const QJsonArray corners = lines[0]["points"].toArray();
    ASSERT_EQ(corners.size(), 4) << "closed, so the first corner comes again";
    // The third corner lies 200.456 m north of the origin and 2 m above it. Checking the height as
    // well shows that the shapes were written with z.
    EXPECT_LT((at(corners[2]) - Eigen::Vector3d(0, 200.456, 2)).norm(), 0.001);
    ASSERT_EQ(points.size(), 2);
    // Layer and name are compared as one pair, so a failure prints both.
    EXPECT_EQ(std::tuple(points[0]["layer"].toString(), points[0]["name"].toString()),
              std::tuple(layerOf(data.points()[0]), "P1"));
    EXPECT_LT((at(points[0]["points"].toArray()[0]) - Eigen::Vector3d(1, 2, 3)).norm(), 0.001);
    EXPECT_EQ(points[1]["layer"].toString(), layerOf(data.points()[1]));
    // Makes the two layer checks above meaningful: if both points were in one layer, a writer that
    // gave every point the same layer would pass.
    EXPECT_NE(layerOf(data.points()[0]), layerOf(data.points()[1]));
}

/// The EPSG code that OGR finds in a coordinate system file, or 0.
constexpr char kCrsReader[] = R"(
import sys
from osgeo import osr
crs = osr.SpatialReference()
crs.SetFromUserInput(open(sys.argv[1]).read())
utm = osr.SpatialReference()
utm.ImportFromEPSG(int(sys.argv[2]))
print(1 if crs.IsSame(utm) else 0)
)";

// Saves the orthophoto in three image formats and asks OGR whether the .prj beside each describes
// the project's system.
TEST_F(IoCommands, TheRasterExportsWriteTheirCoordinateSystemBeside) {
    for (const QString name : {"o.tif", "o2.png", "o3.jpg"}) {
        SCOPED_TRACE(name.toStdString());
        save("Save Orthophoto as...", file(name), kAccept);
        // The .prj takes the image's name with the last suffix replaced, so "o2.png" has "o2.prj".
        // The three base names differ, and no file can stand in for another's.
        const QString prj = file(QFileInfo(name).completeBaseName() + ".prj");
        ASSERT_TRUE(QFileInfo::exists(prj));
        // The script prints 1 when the file's system is the same as that of the given EPSG code,
        // and 0 otherwise. It compares the systems and not the text, so another spelling of the
        // same system passes.
        const ToolResult read = runPython(kCrsReader, {prj, "32633"});
        ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
        EXPECT_EQ(read.output.trimmed(), "1") << fileBytes(prj).toStdString();
    }
    // Not beside a format that holds its own system, nor for a local project.
    save("Save Orthophoto as...", file("o4.kmz"), kAccept);
    EXPECT_FALSE(QFileInfo::exists(file("o4.prj")));
    // An empty system makes the project a local one, for which there is nothing to write beside
    // the image.
    window->project()->setProjection(MorvaneCRS());
    save("Save Orthophoto as...", file("o5.tif"), kAccept);
    EXPECT_FALSE(QFileInfo::exists(file("o5.prj")));
}

/// The orthophoto tab's row menu saves as the window's menu does: with the format's options, and the system beside the
/// image and its world file.
TEST_F(IoCommands, TheOrthophotoTabsSaveAsIsTheWindowsSave) {
    auto* tab = window->findChild<QvDofTab*>();
    ASSERT_TRUE(tab);
    // The list is filled by the window in its own time; a menu for row 0 can be built only once
    // the row is there.
    ASSERT_TRUE(waitUntil([&] { return tab->list().count() == 1; }));
    std::unique_ptr<QMenu> menu(tab->makeContextMenu(tab->list().model()->index(0, 0)));
    ASSERT_TRUE(menu);
    {
        const auto fileDialog = expectFileDialog({file("row.jpg")});
        // Set from inside the answered dialog. It stays false if no option page comes up, or if
        // one without the "split" box does.
        bool optionsShown = false;
        const ExpectedDialog options(LoadSaveDialog::staticMetaObject, [&](QDialog& shown) {
            optionsShown = shown.findChild<QCheckBox*>("split") != nullptr;
            clickButton(shown, "OK");
        });
        findAction(*menu, "Save as...").trigger();
        // Waits for the file while the expectations are still alive, since the save may run on
        // after the trigger has returned.
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(file("row.jpg")); }));
        EXPECT_TRUE(optionsShown);
    }
    // Waited for separately, as the companion can appear after the image itself.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(file("row.prj")); }));
    const ToolResult read = runPython(kCrsReader, {file("row.prj"), "32633"});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_EQ(read.output.trimmed(), "1");
    // The world file of a JPEG, which holds the pixel size and the position that the image format
    // has no place for.
    EXPECT_TRUE(QFileInfo::exists(file("row.jgw")));
}

/// A raster cut into parts names its system beside each part, and beside no file at the path that it leaves unwritten.
TEST_F(IoCommands, ARasterCutIntoPartsHasItsCoordinateSystemBesideEachPart) {
    // Three times as wide as the fixture's orthophoto, so that a limit of 300 pixels cuts it into
    // two parts of 300 by 120.
    QImage image(600, 120, QImage::Format_RGBA8888);
    image.fill(QColor(90, 90, 90));
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image), QPoint());
    const auto wide = MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner), "wide");
    wide->setRendered(true);
    // With the fixture's orthophoto out of the project, the wide one is the only one shown and so
    // the one that is saved.
    window->project()->removeDOFs({orthophoto});
    window->project()->addDOF(wide);
    window->refreshCommands();
    // The box is ticked before the size is typed, and save presses OK after this callback returns.
    save("Save Orthophoto as...", file("parts.png"), [](LoadSaveDialog& dialog) {
        setChecked(*dialog.findChild<QCheckBox*>("split"), true);
        typeText(*dialog.findChild<QSpinBox*>("max_tile_size"), "300");
    });
    // With splitting on, the chosen path serves only as a pattern for the names: neither an image
    // nor a .prj may stand there.
    EXPECT_FALSE(QFileInfo::exists(file("parts.png")));
    EXPECT_FALSE(QFileInfo::exists(file("parts.prj")));
    // The parts are numbered from 1, with a hyphen before the number.
    for (const QString part : {"parts-1", "parts-2"}) {
        SCOPED_TRACE(part.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file(part + ".png")));
        const QString prj = file(part + ".prj");
        ASSERT_TRUE(QFileInfo::exists(prj));
        // Each part is checked with the outside reader, as one could have an empty or broken .prj
        // while the other is right.
        const ToolResult read = runPython(kCrsReader, {prj, "32633"});
        ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
        EXPECT_EQ(read.output.trimmed(), "1") << fileBytes(prj).toStdString();
    }
}

TEST_F(IoCommands, FormatOptionsReachTheFile) {
    // The callback runs while the option page is open and before its OK, so the change is what the
    // page hands over to the writer.
    saveCloud(file("ascii.ply"),
              [](LoadSaveDialog& dialog) { setChecked(*dialog.findChild<QCheckBox*>("binary"), false); });
    // The word in the PLY header that tells text from binary, so the box is seen to have changed
    // the format of the file.
    EXPECT_TRUE(fileBytes(file("ascii.ply")).contains("format ascii 1.0"));
    saveCloud(file("semicolons.csv"), [](LoadSaveDialog& dialog) {
        chooseEntry(*dialog.findChild<QComboBox*>("separator"), "Semi-colon [;]");
    });
    // Five separators in the first line make six columns. A file that still used another separator
    // would have none.
    EXPECT_EQ(fileBytes(file("semicolons.csv")).split('\n').front().count(';'), 5);
}

// Saves three times in a row: the first sets the version and the point format, the second finds
// them remembered, the third shows that LAZ still limits the choice.
TEST_F(IoCommands, LasVersionAndPointFormatReachTheFileAndAreRememberedForTheNextSave) {
    SKIP_WITHOUT_DECODERS();
    saveCloud(file("c14.las"), [](LoadSaveDialog& dialog) {
        auto& formats = *dialog.findChild<QComboBox*>("las_point_format");
        EXPECT_EQ(formats.count(), 5) << "automatic and 0 to 3 for 1.2";
        // The version has to be chosen before the point format, because the five entries listed
        // for 1.2 do not include format 7.
        chooseEntry(*dialog.findChild<QComboBox*>("las_version"), "1.4");
        chooseEntry(formats, "7: extended, with GPS time and colour");
    });
    const QByteArray written = fileBytes(file("c14.las"));
    // Byte 25 of a LAS header is the minor version: 4 stands for LAS 1.4.
    EXPECT_EQ(int(written[25]), 4);
    // Byte 104 holds the point format in its lower six bits. The upper bits are used to mark
    // compressed points, so they are masked off before the comparison.
    EXPECT_EQ(written[104] & 0x3f, 7);
    // The header is read for its scale and offset, which turn the decoded integers back into
    // coordinates.
    const las::Header header = las::Reader(file("c14.las")).header();
    const auto points = decodeLazIndependently(file("c14.las"));
    // Has to hold before the loop, which uses one index for both the decoded points and the
    // cloud's.
    ASSERT_EQ(points.size(), cloud->size());
    // LAS stores coordinates as whole multiples of the scale, so a deviation of up to one step is
    // the most that rounding may cause.
    for (std::size_t i = 0; i < points.size(); ++i)
        ASSERT_LE((header.coordinatesOf(points[i]) - cloud->worldPosition(i)).cwiseAbs().maxCoeff(),
                  header.scale.maxCoeff())
            << i;

    saveCloud(file("again.las"), [](LoadSaveDialog& dialog) {
        // Nothing is set in this dialog; the values must come from the save before. The format is
        // compared by the entry's data and not by its text.
        EXPECT_EQ(dialog.findChild<QComboBox*>("las_version")->currentText(), "1.4");
        EXPECT_EQ(dialog.findChild<QComboBox*>("las_point_format")->currentData().toInt(), 7);
    });
    EXPECT_EQ(fileBytes(file("again.las"))[104] & 0x3f, 7);
    // Version 1.4 is still remembered from the saves above, so the missing format 7 is due to the
    // compressed format and not to the version.
    saveCloud(file("c.laz"), [](LoadSaveDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("las_point_format")->findData(7), -1)
            << "compressed, the extended formats are not written";
    });
}

/// LAZ is written only in the point formats 0 to 3: its automatic choice promises no other.
TEST_F(IoCommands, TheAutomaticPointFormatOfALazSaveNamesWhatItWrites) {
    QString automatic;
    saveCloud(file("c.laz"), [&](LoadSaveDialog& dialog) {
        // Held by reference, as the choice of a version below changes the entries of this same
        // list.
        auto& formats = *dialog.findChild<QComboBox*>("las_point_format");
        chooseEntry(*dialog.findChild<QComboBox*>("las_version"), "1.4");
        // Finds the entry by its value and not by its place, then keeps its text for the check
        // after the save.
        automatic = formats.itemText(formats.findData(LASLoadSaveFormat::kAutomaticPointFormat));
    });
    // Even with version 1.4 chosen, the text promises only formats 2 and 3 for LAZ, and says what
    // happens to classes that they cannot hold.
    EXPECT_EQ(automatic, QString("Automatic (2, or 3 with GPS times; classes above 31 are written as 0)"));
    saveCloud(file("c.las"), [&](LoadSaveDialog& dialog) {
        // The automatic entry is still the current one, as no format was chosen in either save.
        // For LAS its text names formats 6 and 7, which this format can write.
        automatic = dialog.findChild<QComboBox*>("las_point_format")->currentText();
    });
    EXPECT_EQ(automatic, QString("Automatic (2, or 3 with GPS times; 1.4 in 6 or 7 for classes above 31)"));
}

TEST_F(IoCommands, ASaveThatWritesAnotherLasVersionThanAskedSaysSoInTheWindow) {
    // Classes above 31 need the extended point formats; the automatic choice writes LAS 1.4 and says so.
    cloud->setPointClass(0, 64);
    // The point formats 0 to 5 keep the class in five bits, 0 to 31, so neither 64 nor 255 fits.
    // 255 is also the largest value of the eight bits in the extended formats.
    cloud->setPointClass(1, 255);
    {
        // The note is expected because the file differs from what the options show, and it has to
        // come up in the window, not just in a log.
        const auto note = expectMessage("it was written as LAS 1.4 in point format");
        save("Save point cloud as...", file("classes.las"), kAccept);
        EXPECT_TRUE(note.wasAnswered());
    }
    const QByteArray written = fileBytes(file("classes.las"));
    EXPECT_EQ(int(written[25]), 4);
    // Format 7 is the extended format with colour, so the switch to larger classes did not cost
    // the cloud its colours.
    EXPECT_EQ(written[104] & 0x3f, 7);
}

/// A PLY file keeps positions, colours and normals: a save of a cloud with classes and a scanner's attributes, from the
/// menu or from the cloud's row, says in the window which of them it left out.
TEST_F(IoCommands, ACloudSavedAsPlySaysInTheWindowWhichAttributesItsFileLeftOut) {
    // Builds one line of the note. The name of the attribute and the words for what the points
    // lost are passed separately, since they differ for returns: "returns" and "return numbers".
    const auto lost = [](const char* attribute, const char* what) {
        return QString("The PLY file holds no %1: the cloud was saved without its points' %2").arg(attribute, what);
    };
    // One line for each attribute, in the order in which the note lists them; the comparison at
    // the end is exact, so the order counts.
    const QString expected = QStringList{lost("classes", "classes"), lost("intensities", "intensities"),
                                         lost("returns", "return numbers"), lost("GPS times", "GPS times")}
                                 .join('\n');
    QStringList shown;
    // Accepts the note and keeps its text instead of checking it at once, so the two saves can be
    // compared together at the end.
    const auto keepNote = [&] {
        return expectDialog<QMessageBox>([&](QMessageBox& box) {
            shown << box.text();
            box.accept();
        });
    };
    {
        const auto note = keepNote();
        save("Save point cloud as...", file("menu.ply"), kAccept);
    }
    showTab(window->view().sideTabs(), "Point clouds");
    QvPointCloudTab& tab = window->view().pointCloudTab();
    QTreeView& tree = tab.tree();
    // Waits for the first group to appear before its row is looked up.
    ASSERT_TRUE(waitUntil([&] { return tab.isVisible() && tree.model()->rowCount() > 0; }));
    const QModelIndex group = tree.model()->index(0, 0);
    const QModelIndex row = tree.model()->index(0, 0, group);
    tree.expand(group);
    // Confirms that this row is the cloud saved a moment ago before its menu is used.
    ASSERT_EQ(row.data(Qt::DisplayRole).toString(), "menu") << "a save names the cloud after its file";
    {
        const auto note = keepNote();
        const auto fileDialog = expectFileDialog({file("row.ply")});
        // The row saves as the menu does, with the format's option page.
        const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& dialog) { clickButton(dialog, "OK"); });
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(row));
        ASSERT_TRUE(menu);
        findAction(*menu, "Save as...").trigger();
    }
    EXPECT_EQ(takeJobError(), "");
    // Exactly two notes with the same text: one from the menu and one from the row, and no further
    // message box in between.
    EXPECT_EQ(shown, QStringList({expected, expected}));
    EXPECT_TRUE(QFileInfo(file("row.ply")).isFile());
}

// First writes a file in each format that can be loaded, then opens them in an empty project and
// compares with the fixture's objects. The last part uses files made by other programs and runs
// only where the test data is present.
TEST_F(IoCommands, LoadsEveryFormatThatItReadsThroughTheMenu) {
    saveCloud(file("c.ply"));
    saveCloud(file("c.cl3"));
    saveCloud(file("c.las"));
    // E57 has no option page, so an empty function is passed in place of the default.
    saveCloud(file("c.e57"), nullptr);
    save("Save mesh as...", file("m.ply"), kAccept);
    save("Save mesh as...", file("m.obj"), kAccept);
    save("Save mesh as...", file("m.xqvx"));
    {
        const auto note = expectMessage("offsets in metres from the mesh's origin");
        save("Save mesh as...", file("m.stl"), kAccept);
    }
    // As another program writes it, in floats at the map place.
    ASSERT_EQ(runTool("assimp", {"export", file("m.obj"), file("other.stl"), "-fstlb"}).exitCode, 0);
    save("Save Orthophoto as...", file("o.tif"), kAccept);
    save("Save Orthophoto as...", file("o.png"), kAccept);
    save("Save Orthophoto as...", file("o.jpg"), kAccept);
    // The same image under the rarer suffix, to show that a JPEG is also recognised by .jpe.
    QFile::copy(file("o.jpg"), file("o2.jpe"));
    // The position of a JPEG is in its world file, whose suffix follows that of the image: .jgw
    // for .jpg and .jew for .jpe. Without this copy the second image would have no place.
    QFile::copy(file("o.jgw"), file("o2.jew"));
    save("Save volume as...", file("v.Qvvolume"));
    save("Save CAD as...", file("d.dxf"), kAccept);
    save("Save CAD as...", file("d.xqvx"), kAccept);

    // An empty project, so the counts below are those of the loaded files alone. The originals
    // stay alive through the fixture's members.
    const auto fresh = MorvaneProject::create();
    window->setProject(fresh);
    // Four formats in one load, which also shows that files of different kinds can be chosen
    // together.
    load("Load Point Cloud", {file("c.ply"), file("c.cl3"), file("c.las"), file("c.e57")});
    ASSERT_EQ(fresh->pointClouds().size(), 4u);
    EXPECT_TRUE(window->view().pointCloudTab().isVisible());
    for (const auto& loaded : fresh->pointClouds())
        EXPECT_EQ(loaded->size(), 1000u) << loaded->name().toStdString();
    QStringList offered;
    {
        // Opens the dialog once only to read its filters, then dismisses it; the load itself comes
        // after.
        const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            dismiss(dialog);
        });
        triggerAction(*window, "Load mesh");
    }
    EXPECT_THAT(offered.join(' ').toStdString(), testing::HasSubstr("*.stl"));
    load("Load mesh", {file("m.ply"), file("m.obj"), file("m.xqvx"), file("m.stl"), file("other.stl")});
    ASSERT_EQ(fresh->meshes().size(), 5u);
    for (const auto& loaded : fresh->meshes()) {
        SCOPED_TRACE(loaded->name().toStdString());
        // Two triangles and four vertices in each case. STL repeats the corners for every
        // triangle, six in all, so shared corners have to be merged again on loading.
        EXPECT_EQ(loaded->triangleCount(), 2u);
        EXPECT_EQ(loaded->size(), 4u);
        // Floats hold map coordinates only to a few centimetres.
        const double precision = loaded->name() == "other" ? 0.5 : 0.001;
        // The vertices are compared by index, so their order must survive as well. At a northing
        // of about 5432109 a float has steps of 0.5 m and can be off by 0.25 m, which is why the
        // file of the other program gets the wider limit.
        for (std::size_t i = 0; i < mesh->size(); ++i)
            EXPECT_LT((loaded->worldPosition(i) - mesh->worldPosition(i)).norm(), precision) << i;
    }
    {
        // The orthophoto lies 338 km from the cloud and the mesh, which this project places apart.
        const auto far = expectMessage("o lies 338 km from the project's other data");
        // The orthophoto's corner is at y 5094000.7 and the mesh's origin at y 5432109.5, a
        // distance of about 338.1 km.
        load("Load Orthophoto", {file("o.tif"), file("o.png"), file("o.jpg"), file("o2.jpe")});
    }
    ASSERT_EQ(fresh->dofs().size(), 4u);
    // The pixel size has to survive in each of the four files, whether it is held in the image or
    // in a world file beside it.
    for (const auto& loaded : fresh->dofs())
        EXPECT_NEAR(loaded->pixelWidth(), kPixel, 1e-9);
    load("Load volume", {file("v.Qvvolume")});
    EXPECT_EQ(fresh->volumes().size(), 1u);
    load("Load CAD", {file("d.dxf"), file("d.xqvx")});
    // Two points from each of the two files: loading several drawings adds them together.
    EXPECT_EQ(fresh->geometryData()->points().size(), 4u);

    // Ends the test here where the data is missing; what was checked above still counts.
    SKIP_WITHOUT_TEST_DATA();
    {
        // Files of other places: the load says how far they lie from the rest, and which of their points' fields the
        // clouds do not keep.
        const auto far = expectMessage("km from the project's other data");
        // Both notes are registered before the load, as they belong to the same one. Each matches
        // a part of the text.
        const auto fields = expectMessage("scan angles, user data, point source IDs are not kept");
        load("Load Point Cloud",
             {testDataPath("las/simple.las"), testDataPath("las/simple.laz"), testDataPath("las/1_4_w_evlr.laz")});
    }
    load("Load Point Cloud", {testDataPath("e57/bunnyDouble.e57")});
    // Four clouds from the first load, three from the second and one from the last.
    ASSERT_EQ(fresh->pointClouds().size(), 8u);
    // The three sizes are added up, 1065 + 1065 + 1000 = 3130, so the check does not depend on the
    // order in which the files were taken.
    EXPECT_EQ(fresh->pointClouds()[4]->size() + fresh->pointClouds()[5]->size() + fresh->pointClouds()[6]->size(),
              1065u + 1065 + 1000);
    EXPECT_EQ(fresh->pointClouds()[7]->size(), 30571u);
}

// Text files carry no description of their columns, so they open an importer dialog. Clouds and
// drawings have one each, and both are accepted here with their defaults.
TEST_F(IoCommands, DelimitedTextGoesThroughItsImporter) {
    saveCloud(file("c.txt"));
    {
        const auto note = expectMessage("A TXT file holds only points, left out: polylines 1");
        save("Save CAD as...", file("d.txt"), kAccept);
    }
    // The fixture's project already holds the same cloud and points, so the import goes into an
    // empty one.
    const auto fresh = MorvaneProject::create();
    fresh->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
    window->setProject(fresh);
    {
        // Registered before the load, because the importer opens from within it once the file
        // dialog is closed.
        const auto importer = answerWith<LoadPointCloudDialog>("Import");
        load("Load Point Cloud", {file("c.txt")});
    }
    ASSERT_EQ(fresh->pointClouds().size(), 1u);
    EXPECT_EQ(fresh->pointClouds()[0]->size(), 1000u);
    {
        const auto importer = answerWith<LoadGeometryDataDialog>("Import");
        load("Load CAD", {file("d.txt")});
    }
    // The two points of the drawing; its polyline was left out when the file was written.
    EXPECT_EQ(fresh->geometryData()->points().size(), 2u);

    // An empty file shows no importer with no row to import, but says what it holds.
    writeBytes(file("empty.xyz"), "\n  \r\n");
    {
        // The file holds only blanks and line breaks. No importer is expected here, just the
        // message.
        const auto note = expectMessage("empty.xyz is empty: nothing was read from it");
        load("Load Point Cloud", {file("empty.xyz")});
        EXPECT_TRUE(note.wasAnswered());
    }
    // Still the cloud from the first import: the empty file added none.
    EXPECT_EQ(fresh->pointClouds().size(), 1u);
}

// Goes through several kinds of incomplete input: entities that are not read, files with no
// content, and bands that are not used. In each case the window must say so and the project must
// hold only what was really read.
TEST_F(IoCommands, WhatALoadLeftOutIsShownAfterIt) {
    // One line in model space, and a line and a text on a layout. The two on the layout are the
    // ones that the note counts.
    const ToolResult made = runPython(R"(
import sys, ezdxf
document = ezdxf.new('R2000'); m = document.modelspace()
m.add_line((500000, 5094000), (500001, 5094001))
sheet = document.layout('Layout1')
sheet.add_line((0, 0), (10, 10)); sheet.add_text('Title')
document.saveas(sys.argv[1])
)",
                                      {file("sheets.dxf")});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const auto fresh = MorvaneProject::create();
    window->setProject(fresh);
    {
        const auto note = expectMessage("Entities of paper space (layouts and their viewports), not read: 2");
        load("Load CAD", {file("sheets.dxf")});
        EXPECT_TRUE(note.wasAnswered());
    }
    // Only the line of model space was added, not the one of the layout.
    EXPECT_EQ(fresh->geometryData()->lines().size(), 1);

    // An empty cloud is saved by calling the format directly, which makes a valid LAS file with a
    // header and no points.
    auto empty = FormatFixture::makeCloud(0);
    Approximator::Root progress;
    saveWithFormat(*pointCloudSaveFormatForExtension("e.las"), *empty, file("nothing.las"), progress,
                   CsHandler::metric());
    // A file that held nothing says so, and adds nothing: no cloud, mesh or layer without content.
    writeBytes(file("nothing.obj"), "# only a comment\n");
    writeBytes(file("nothing.ply"), "ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty float y\n"
                                    "property float z\nend_header\n");
    // One file for each of three load commands, since each kind has its own way of adding what it
    // read.
    const std::pair<const char*, QStringList> emptyFiles[] = {{"Load Point Cloud", {file("nothing.las")}},
                                                              {"Load mesh", {file("nothing.obj")}},
                                                              {"Load CAD", {file("nothing.ply")}}};
    // Taken after the drawing was loaded and before the empty files, so that any layer added by
    // them is noticed.
    const int layers = fresh->geometryData()->layers().size();
    for (const auto& [action, files] : emptyFiles) {
        // The expected text starts with the file's own name, so the message has to tell which file
        // was empty.
        const auto note = expectMessage(QFileInfo(files.front()).fileName() + " is empty: nothing was read from it");
        load(action, files);
        EXPECT_TRUE(note.wasAnswered()) << action;
    }
    EXPECT_EQ(fresh->pointClouds().size(), 0u);
    EXPECT_EQ(fresh->meshes().size(), 0u);
    EXPECT_EQ(fresh->geometryData()->layers().size(), layers);

    // Red, green, blue and near-infrared, whose fourth band GDAL leaves undefined.
    const ToolResult infrared = runPython(R"(
import sys
from osgeo import gdal
raster = gdal.GetDriverByName("GTiff").Create(sys.argv[1], 8, 6, 4, gdal.GDT_Byte, ["PHOTOMETRIC=RGB"])
raster.SetGeoTransform((500000.0, 0.5, 0, 5094000.0, 0, -0.5))
raster = None
)",
                                          {file("infrared.tif")});
    ASSERT_EQ(infrared.exitCode, 0) << infrared.errors;
    {
        // Four bands with red, green and blue declared: the fourth has no meaning of its own in
        // the file, and the note gives its number.
        const auto note = expectMessage("Bands not used, which the file does not declare alpha: 4. The orthophoto "
                                        "shows bands 1 to 3 as red, green and blue");
        load("Load Orthophoto", {file("infrared.tif")});
        EXPECT_TRUE(note.wasAnswered());
    }
    ASSERT_EQ(fresh->dofs().size(), 1u);
    // Taking the fourth band for transparency would hide parts of the image, so the loaded image
    // must have no alpha channel.
    for (const auto& orthophoto : fresh->dofs())
        EXPECT_FALSE(orthophoto->subimages().front().image->hasAlpha());

    SKIP_WITHOUT_TEST_DATA();
    {
        const auto note = expectMessage("empty.e57 is empty: nothing was read from it");
        load("Load Point Cloud", {testDataPath("e57/empty.e57")});
        EXPECT_TRUE(note.wasAnswered());
    }
    // Still no cloud in this project, after both the empty LAS and the empty E57 file.
    EXPECT_EQ(fresh->pointClouds().size(), 0u);
}

/// Strips of a survey chosen together, as a writer that follows the LAS standard makes them; the header of the 11th
/// counts 30 points where it holds 20.
TEST_F(IoCommands, OfManyLasFilesTheOneThatCannotBeReadIsNamedAndTheOthersLoad) {
    // Strip s has 20 points, point i lying at 10 * s + 0.5 * i to the east and 0.25 * i to the
    // north. Strip 11 alone passes a false count to the header.
    constexpr const char* kMakeStrips = R"(
import sys
folder, east, north = sys.argv[1] + "/", float(sys.argv[2]), float(sys.argv[3])
for strip in range(1, 36):
    points = [(east + 10 * strip + 0.5 * i, north + 0.25 * i, 300.5 + 0.125 * i) for i in range(20)]
    write_las(folder + "strip-%02d.las" % strip, points, (0.001,) * 3, (east, north, 0.0), counted=30 if strip == 11 else None)
)";
    // The writer's source comes first because it defines write_las, which the lines above call.
    // The coordinates are passed as text with three decimals.
    const ToolResult made =
        runPython(QString(kStandardLasWriter) + kMakeStrips,
                  {folder.path(), QString::number(kOrigin.x(), 'f', 3), QString::number(kOrigin.y(), 'f', 3)});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    QStringList strips;
    // Padded to two digits like the script's names, so "strip-01" to "strip-35" match the files.
    for (int strip = 1; strip <= 35; ++strip)
        strips << file(QString("strip-%1.las").arg(strip, 2, 10, QChar('0')));

    const auto fresh = MorvaneProject::create();
    window->setProject(fresh);
    {
        // The list counts from 0, so strips[10] is the 11th file. The message has to give the
        // number left out, the reason and the path.
        const auto leftOut =
            expectMessage("Files not loaded, left out: 1 of 35\nError loading LAS/LAZ point cloud - the file holds "
                          "20 points, fewer than the 30 that its header counts (" +
                          QDir::toNativeSeparators(strips[10]) + ")");
        load("Load Point Cloud", strips);
        EXPECT_TRUE(leftOut.wasAnswered());
    }
    ASSERT_EQ(fresh->pointClouds().size(), 34u);
    for (std::size_t i = 0; i < 34; ++i) {
        // Skips the file that was left out: index 9 is strip 10, index 10 is strip 12 and index 33
        // is strip 35. The loaded clouds must keep the order of the chosen files.
        const int strip = int(i) + (i < 10 ? 1 : 2);
        const auto& loaded = fresh->pointClouds()[i];
        EXPECT_EQ(loaded->name(), QString("strip-%1").arg(strip, 2, 10, QChar('0')));
        ASSERT_EQ(loaded->size(), 20u);
        // Checks the last point, i = 19: 10 * strip + 9.5 east, 4.75 north and 300.5 + 2.375 =
        // 302.875 high. Only x and y of kOrigin are used, since the strips were written with
        // absolute heights.
        EXPECT_LT((loaded->worldPosition(19) - kOrigin.cwiseProduct(Eigen::Vector3d(1, 1, 0)) -
                   Eigen::Vector3d(10 * strip + 9.5, 4.75, 302.875))
                      .norm(),
                  1e-3);
    }
}

/// Files of one kind chosen together, of which one lacks its last eighth, as an interrupted copy leaves it.
struct ManyFilesCase {
    // The menu action that writes the good files; the next member is the one that loads them.
    const char* save;
    const char* load;
    // The first name is also the file that is copied and cut short, so the reason below must fit
    // its format.
    QStringList names;
    /// The reason given for the cut copy of the first file.
    QString reason;
};

TEST_F(IoCommands, OfManyMeshesOrthophotosOrDrawingsTheOneThatCannotBeReadIsNamedAndTheOthersLoad) {
    const ManyFilesCase cases[] = {
        {"Save mesh as...", "Load mesh", {"a.ply", "b.obj"}, "Error loading PLY mesh - parse error"},
        {"Save Orthophoto as...", "Load Orthophoto", {"a.tif", "b.png"}, "Error loading TIFF orthophoto - file error"},
        {"Save CAD as...", "Load CAD", {"a.dxf", "b.dxf"}, "Error loading DXF geometry data - parse error"},
    };
    // All good files are written before the loop below, which replaces the project and with it the
    // objects that the save commands work on.
    for (const ManyFilesCase& test : cases)
        for (const QString& name : test.names)
            save(test.save, file(name), kAccept);
    // Read now for the same reason: afterwards the window no longer has the fixture's drawing.
    const qsizetype drawnPoints = window->project()->geometryData()->points().size();
    for (const ManyFilesCase& test : cases) {
        SCOPED_TRACE(test.load);
        const QString suffix = QFileInfo(test.names[0]).suffix();
        const QByteArray whole = fileBytes(file(test.names[0]));
        const QString cut = file("cut." + suffix);
        const QString cutAgain = file("cut-again." + suffix);
        // Keeps seven eighths: of 8000 bytes the first 7000 remain. The header is whole, so the
        // format is recognised and the failure comes while the content is read.
        const QByteArray broken = whole.left(whole.size() - whole.size() / 8);
        writeBytes(cut, broken);
        // The same bytes under a second name, needed further down for a load in which no file can
        // be read.
        writeBytes(cutAgain, broken);

        const auto fresh = MorvaneProject::create();
        window->setProject(fresh);
        {
            // The whole text is given, with the count, the reason and the path, and is built from
            // the row so that one statement serves three kinds.
            const auto leftOut = expectMessage("Files not loaded, left out: 1 of 3\n" + test.reason + " (" +
                                               QDir::toNativeSeparators(cut) + ")");
            // The broken file stands between the two good ones, so the load has to go on after a
            // failure and not merely keep what came before.
            load(test.load, {file(test.names[0]), cut, file(test.names[1])});
            EXPECT_TRUE(leftOut.wasAnswered());
        }
        if (suffix == "ply") {
            ASSERT_EQ(fresh->meshes().size(), 2u);
            for (const auto& loaded : fresh->meshes()) {
                ASSERT_EQ(loaded->size(), mesh->size());
                for (std::size_t i = 0; i < mesh->size(); ++i)
                    EXPECT_LT((loaded->worldPosition(i) - mesh->worldPosition(i)).norm(), 0.001) << i;
            }
            // The second mesh comes from the third file, which shows that the failed one left no
            // gap and no empty object.
            EXPECT_EQ(fresh->meshes()[1]->name(), "b");
        } else if (suffix == "tif") {
            ASSERT_EQ(fresh->dofs().size(), 2u);
            for (const auto& loaded : fresh->dofs())
                EXPECT_EQ(loaded->worldRect(), orthophoto->worldRect());
            EXPECT_EQ(fresh->dofs()[1]->name(), "b");
        } else {
            // Both good files hold the same drawing, so its points appear twice.
            EXPECT_EQ(fresh->geometryData()->points().size(), 2 * drawnPoints);
        }

        // When none can be read the job fails, naming each, and adds nothing.
        const auto held = [&] {
            // Adds up meshes, orthophotos and drawing points, so one number shows whether anything
            // was added, whichever kind the row loads.
            return fresh->meshes().size() + fresh->dofs().size() + std::size_t(fresh->geometryData()->points().size());
        };
        const auto before = held();
        load(test.load, {cut, cutAgain});
        EXPECT_EQ(held(), before);
        // With no file loaded the job itself fails, and the text is read from the job's error and
        // not from a note after it.
        const QString error = takeJobError();
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(test.reason.toStdString()));
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(QDir::toNativeSeparators(cut).toStdString()));
        // Both paths must appear, although the reason is the same for the two files.
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(QDir::toNativeSeparators(cutAgain).toStdString()));
    }
}

TEST_F(IoCommands, TheLoadOfCadOffersLandXmlFiles) {
    QStringList offered;
    {
        const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            dismiss(dialog);
        });
        triggerAction(*window, "Load CAD");
    }
    EXPECT_THAT(offered.join('\n').toStdString(), testing::HasSubstr("(*.xml)")) << offered.join('\n').toStdString();
    // The first filter must hold the pattern too, so LandXML files are visible without choosing
    // another type.
    EXPECT_THAT(offered.front().toStdString(), testing::HasSubstr("*.xml"));
}

TEST_F(IoCommands, ACloudLoadedFarFromTheProjectsDataIsSaidToBeSo) {
    // Beside the project's data, 1 km across at map coordinates: no word.
    auto near = FormatFixture::makeCloud(100);
    // Moved 1.5 km to the east. No message is registered for the load that follows, because none
    // should come.
    near->setOrigin(cloud->origin() + Eigen::Vector3d(1500, 0, 0));
    Approximator::Root progress;
    // Written directly through the format, as the menu would save the fixture's cloud. The name
    // "n.las" serves only to look the format up by its suffix.
    saveWithFormat(*pointCloudSaveFormatForExtension("n.las"), *near, file("near.las"), progress, CsHandler::metric());
    load("Load Point Cloud", {file("near.las")});
    ASSERT_EQ(window->project()->pointClouds().size(), 2u);

    // In local coordinates, about 5,000 km from it.
    auto local = FormatFixture::makeCloud(100);
    local->setOrigin(Eigen::Vector3d(100, 200, 10));
    saveWithFormat(*pointCloudSaveFormatForExtension("l.las"), *local, file("local.las"), progress,
                   CsHandler::metric());
    {
        const auto note = expectMessage("km from the project's other data");
        load("Load Point Cloud", {file("local.las")});
        EXPECT_TRUE(note.wasAnswered()) << "the load far from the rest says so";
    }
    // The distance is only reported: the cloud is added all the same.
    ASSERT_EQ(window->project()->pointClouds().size(), 3u);
}

// Covers three ways in which a save does not go as asked: a disk that runs full, a folder that
// does not exist, and a suffix that cannot be written.
TEST_F(IoCommands, AFailedSaveReportsAndLeavesTheEarlierFile) {
    saveCloud(file("c.las"));
    const QByteArray before = checksum(file("c.las"));
    // Moves the points by a metre, so that a save that did go through would change the file's
    // checksum.
    for (PointXYZRGBL& point : cloud->storedPoints())
        point.x += 1;
    {
        // In force until the end of the block, so the comparison with the earlier file runs under
        // normal conditions again.
        const FullDisk full(5000);
        // save is used and not saveCloud, as the note on left-out attributes follows only a save
        // that succeeds.
        save("Save point cloud as...", file("c.las"), kAccept);
        EXPECT_THAT(takeJobError().toStdString(), testing::HasSubstr("Error saving"));
    }
    // The earlier file is unchanged byte for byte, so the new content did not overwrite it before
    // the failure.
    EXPECT_EQ(checksum(file("c.las")), before);
    EXPECT_EQ(cloud->name(), "c");

    {
        // The file dialog refuses a folder that does not exist, names it, and stays open.
        const auto refusal = expectMessage(QDir::toNativeSeparators(file("missing")) + " does not exist");
        // Registered after the refusal, which comes up from within this dialog while it is still
        // open.
        const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& shown) {
            auto& name = *shown.findChild<QLineEdit*>("fileNameEdit");
            name.setText(file("missing/c.las"));
            hitKey(name, Qt::Key_Return);
            // Return did not close the dialog, so the user can correct the name. The test then
            // rejects it to end the command without a save.
            EXPECT_TRUE(shown.isVisible());
            shown.reject();
        });
        triggerAction(*window, "Save point cloud as...");
    }
    EXPECT_EQ(cloud->name(), "c");

    // A closed format that is typed in all the same is no suffix of the chosen filter, whose own is added.
    saveCloud(file("c.zlas"));
    EXPECT_FALSE(QFileInfo::exists(file("c.zlas")));
    // The filter that the dialog starts with is PLY, so ".ply" is added to the full name that was
    // typed, dot and all.
    EXPECT_TRUE(QFileInfo::exists(file("c.zlas.ply")));
}

/// On a full disk the saves of an orthophoto and of a surface model name the file and the system's reason, and the
/// orthophoto's title what it saved. Nothing part-written is left beside the file, nor a companion of it.
TEST_F(IoCommands, AnOrthophotoSaveOntoAFullDiskNamesTheFileAndTheOrthophoto) {
    const auto dsm = terrainDsm(20, 0.5, [](double x, double y) { return 0.1 * x + 0.2 * y; });
    dsm->setName("surface");
    // Leaves the surface model as the only mesh shown, so that "Save mesh as..." takes it without
    // a highlighted row.
    mesh->setRendered(false);
    dsm->setRendered(true);
    window->project()->addMesh(dsm);
    window->refreshCommands();

    struct FullCase {
        const char* action;
        const char* name;
        bool options;
        // Null where no title is checked; the row then covers only the error text and the folder.
        const char* title;
    };
    const FullCase cases[] = {
        {"Save Orthophoto as...", "full.jpg", true, "Saving orthophoto"},
        {"Save Orthophoto as...", "full.png", true, "Saving orthophoto"},
        {"Save Orthophoto as...", "full.tif", true, "Saving orthophoto"},
        {"Save mesh as...", "surface.tif", false, nullptr},
    };
    for (const FullCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Lists hidden and system entries as well, so a temporary file with a dot in front is
        // seen, and so is the link to a device.
        const auto entries = [&] {
            return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QString path = file(test.name);
        // On Linux a write to /dev/full fails for lack of space, so the link makes the chosen path
        // behave like a full disk without filling one.
        ASSERT_TRUE(QFile::link("/dev/full", path));
        // Taken after the link was made, so the link belongs to both lists and only additions by
        // the save make a difference.
        const QStringList before = entries();
        save(test.action, path, test.options ? std::function(kAccept) : nullptr);
        QStringList titles;
        // The titles are read before takeJobError is called, while the failed job's dialog is
        // still on show.
        for (const QWidget* shown : QApplication::topLevelWidgets())
            if (qobject_cast<const MorProgressDialog*>(shown) && shown->isVisible())
                titles << shown->windowTitle();
        const QString error = takeJobError();
        // The system's reason and the path that the user chose, not that of a temporary file.
        EXPECT_THAT(error.toStdString(),
                    testing::HasSubstr(" - the disk is full (" + QDir::toNativeSeparators(path).toStdString() + ")"));
        if (test.title) {
            ASSERT_EQ(titles.size(), 1);
            EXPECT_THAT(titles.front().toStdString(), testing::HasSubstr(test.title));
        }
        EXPECT_EQ(entries(), before);
        // Removes the link and not the device, which clears the folder for the next row.
        ASSERT_TRUE(QFile::remove(path));
    }
    // An object takes its file's name only after a successful save, so both keep the names they
    // had.
    EXPECT_EQ(orthophoto->name(), "site");
    EXPECT_EQ(dsm->name(), "surface");
}

// Looks at the file dialogs of both directions, saving and loading, as their filter lists could
// differ.
TEST_F(IoCommands, SavingAndLoadingOfferOnlyWhatCanBeWrittenAndRead) {
    for (const char* action : {"Save point cloud as...", "Load Point Cloud"}) {
        QStringList offered;
        {
            const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
                offered = dialog.nameFilters();
                dismiss(dialog);
            });
            triggerAction(*window, action);
        }
        EXPECT_THAT(offered.join(' ').toStdString(), testing::HasSubstr("*.laz")) << action;
        // The comparison ignores case and looks for the bare letters, so neither a pattern nor a
        // description may mention the format.
        EXPECT_FALSE(offered.join(' ').contains("zlas", Qt::CaseInsensitive)) << offered.join('\n').toStdString();
    }
}

TEST_F(IoCommands, AnUnreadableFileReportsItsReasonAndChangesNothing) {
    QFile damaged(file("bad.las"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Starts with the four letters that mark a LAS file, so it passes as one at first and fails
    // when the header is read.
    damaged.write("LASF not really a LAS file");
    damaged.close();
    load("Load Point Cloud", {file("bad.las")});
    EXPECT_FALSE(takeJobError().isEmpty());
    // The fixture's cloud is still the only one.
    EXPECT_EQ(window->project()->pointClouds().size(), 1u);

    // The content does not matter here, so the file is left empty: it is the suffix that no loader
    // knows.
    QFile stray(file("notes.unknown"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    {
        const auto error = expectMessage("Unsupported format");
        // The events only point to this object and do not own it. It has to outlive both of them,
        // and the test deletes it at the end.
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file("notes.unknown"))});
        // As a file manager drops it: entering first, which the window accepts, then the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window.get(), &enter);
        // A window that ignored the entering would not be sent the drop by the system, so this is
        // checked before the drop is sent.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window.get(), &drop);
        // The message may come up after sendEvent has returned, so the test waits for it before it
        // lets go of the data.
        ASSERT_TRUE(waitUntil([&] { return error.wasAnswered(); }));
        delete data;
    }
    EXPECT_EQ(window->project()->pointClouds().size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(IoCommands, ExportsTheCameraTableAndRefusesOtherNames) {
    // The cameras are placed relative to a common site: the second lies 10 m east of the first.
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    window->refreshCommands();
    save("Export camera parameters", file("cameras.csv"));
    // Checks the shape of the table, a header and two cameras with 22 columns each, and prints
    // four values of the second camera. A broken rule ends the script with an error that shows the
    // header.
    const auto result = runPython(R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline=""), delimiter=";"))
assert len(rows) == 3 and len(rows[0]) == 22 and rows[0][1] == "X", rows[0]
print(rows[2][1], rows[2][2], rows[2][3], rows[2][10])
)",
                                  {file("cameras.csv")});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const QStringList numbers = result.output.split(' ');
    // The table holds world coordinates, so the second camera stands 10 m east of the site's own
    // position.
    EXPECT_NEAR(numbers[0].toDouble(), kSite.x() + 10, 0.001);
    EXPECT_NEAR(numbers[1].toDouble(), kSite.y(), 0.001);
    EXPECT_NEAR(numbers[3].toDouble(), 3000, 0.001);

    // Another suffix is no format of the dialog's: the chosen format's own is added.
    save("Export camera parameters", file("cameras.txt"));
    // The dialog knows no .txt, so the typed name is kept whole and ".dsv" is added to it, giving
    // "cameras.txt.dsv".
    EXPECT_FALSE(QFileInfo::exists(file("cameras.txt")));
    EXPECT_TRUE(QFileInfo::exists(file("cameras.txt.dsv")));
}

TEST_F(IoCommands, UndistortionNeverOverwritesThePhotographs) {
    const QString photo = file("IMG_0001.JPG");
    // Creates an empty file in the place of a photograph; only its path matters in this test.
    QFile(photo).open(QIODevice::WriteOnly);
    UndistortedImagesExportOptions options{.outputFolder = QDir(folder.path())};
    // The export's default prefix is what keeps a result apart from its photograph when both are
    // in the same folder.
    EXPECT_EQ(options.outputPath(photo), file("undistorted_IMG_0001.JPG"));
    // Finds the button by its caption among the dialog's buttons, and throws if there is none, so
    // the checks never work on a null pointer.
    const auto exportButton = [](QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "Export")
                return button;
        throw std::runtime_error("No Export button");
    };
    // The dialog is given a pointer to `options` and writes to it while the user types. That is
    // why the checks inside can look at options.prefix before the dialog is closed.
    runDialog([&] { return std::make_unique<QvExportUndistortedImagesDialog>(&options, QStringList{photo}); },
              [&](QDialog& dialog) {
                  EXPECT_TRUE(exportButton(dialog)->isEnabled());
                  // The prefix field is the second line edit of the dialog. A change of the layout
                  // that moves it has to be followed here.
                  QLineEdit& prefix = *dialog.findChildren<QLineEdit*>()[1];
                  prefix.selectAll();
                  // Without a prefix the output in the photographs' folder would have the
                  // photograph's own name, so Export is switched off.
                  hitKey(prefix, Qt::Key_Delete);
                  EXPECT_TRUE(options.prefix.isEmpty());
                  EXPECT_FALSE(exportButton(dialog)->isEnabled());
                  screenshot(dialog, "undistorted_images_refused");
                  typeText(prefix, "u_");
                  EXPECT_TRUE(exportButton(dialog)->isEnabled());
              },
              "Export", [] { return 0; });
    // The prefix typed last is what remains in the options after Export.
    EXPECT_EQ(options.prefix, "u_");
    // Asks the check itself, without the dialog: "u_" gives another path than the photograph's, an
    // empty prefix gives the same one.
    EXPECT_FALSE(overwritesSource(options, {photo}));
    options.prefix.clear();
    EXPECT_TRUE(overwritesSource(options, {photo}));
}

/// A prefix is part of each file's name: one that would put the files in another folder, or that no file name may
/// hold, is refused at its field with the reason, also when it was remembered from an earlier export.
TEST_F(IoCommands, UndistortionRefusesAPrefixThatIsNoPartOfAName) {
    const QString photo = file("IMG_0001.JPG");
    UndistortedImagesExportOptions options{.outputFolder = QDir(folder.path())};
    const auto exportButton = [](QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "Export")
                return button;
        throw std::runtime_error("No Export button");
    };
    // Returns the text of the visible label that explains a refusal, or an empty text when none is
    // shown. Hidden labels are passed over, since one may still hold an earlier reason.
    const auto reason = [](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains("cannot hold"))
                return label->text();
        return QString();
    };
    runDialog([&] { return std::make_unique<QvExportUndistortedImagesDialog>(&options, QStringList{photo}); },
              [&](QDialog& dialog) {
                  QLineEdit& prefix = *dialog.findChildren<QLineEdit*>()[1];
                  // Three kinds of refusal: a path that leads out of the folder, a backslash, and
                  // a question mark. The first two would name another folder on some systems, and
                  // the last is not allowed in file names everywhere.
                  for (const QString refused : {"../../../esc_", "a\\b_", "why?_"}) {
                      SCOPED_TRACE(refused.toStdString());
                      // Selects the old text so that the typed prefix replaces it instead of being
                      // added to it.
                      prefix.selectAll();
                      typeText(prefix, refused);
                      EXPECT_FALSE(exportButton(dialog)->isEnabled());
                      EXPECT_THAT(reason(dialog).toStdString(), testing::HasSubstr("part of a file name"));
                  }
                  screenshot(dialog, "undistorted_images_prefix_refused");
                  // "why?_" is still in the field after the loop, so the reason must name the
                  // question mark.
                  EXPECT_THAT(reason(dialog).toStdString(), testing::HasSubstr("?"));
                  prefix.selectAll();
                  // Two dots without a slash stay within a single name, so this one is accepted
                  // and the reason disappears.
                  typeText(prefix, "..esc_");
                  EXPECT_TRUE(exportButton(dialog)->isEnabled()) << "dots are part of a name";
                  EXPECT_EQ(reason(dialog), "");
                  prefix.selectAll();
                  // Leaves a refused prefix in the field and closes with Cancel, which must stay
                  // possible whatever the field holds.
                  typeText(prefix, "../esc_");
              },
              "Cancel", [] { return 0; });
    // Puts back a valid prefix, so that the refused one found below can only come from the stored
    // setting.
    options.prefix = "undistorted_";

    // What was accepted by an earlier version is refused once shown.
    popupSetting(QvExportUndistortedImagesDialog::staticMetaObject, "file_prefix", QString()).setValue("../../../esc_");
    // The dialog is not shown, just built: it reads the stored prefix and checks it while it is
    // set up.
    QvExportUndistortedImagesDialog remembered(&options, {photo});
    // The dialog lies on the stack, so it must not delete itself when it is closed.
    remembered.setAttribute(Qt::WA_DeleteOnClose, false);
    // The stored prefix is taken over as it is, so the user sees what was remembered, and Export
    // stays off until it is changed.
    EXPECT_EQ(options.prefix, "../../../esc_");
    EXPECT_FALSE(exportButton(remembered)->isEnabled());
}
