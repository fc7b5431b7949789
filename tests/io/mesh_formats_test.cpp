/*
 * Writes meshes, clouds, volumes and profiles to a temporary folder, loads them back and compares
 * geometry, colours, textures, notes and error texts. Input comes from the fixture's builders,
 * from literal file contents, from Python scripts that act as foreign programs, and from assimp,
 * which also serves as a second reader. Many loads and saves hand their remarks to a QStringList
 * whose exact text and order are pinned, so rewording a message means changing its test. Other
 * runs damage files or fill the disk to check the failure paths. Tests that change a process-wide
 * locale put it back.
 */
#include "format_fixture.h"
#include "io/binary/little_endian.h"
#include "io/meshes/mesh_save_notes.h"
#include "io/meshes/obj_format.h"
#include "io/ply/ply_format.h"
#include "io/result_copies.h"
#include "io/results/caddy_profiles.h"
#include "io/results/json_formats.h"
#include "project/project.h"
#include "support/common/every_report.h"
#include "support/container/container_oracle.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <clocale>

using namespace support;
using testing::ElementsAre;
using Triangle = MorvaneMesh::Triangle;

namespace {

// Builders shared by the tests. The strip from makeMesh is the reference for numbers used further
// down: 256 vertices, 254 triangles, three texture positions and two atlases. Changing it changes
// expected notes and the digests of the PLY test.
struct MeshFormats : FormatFixture {
    /// A strip of 254 triangles, the first half with a red texture and the second with a blue one.
    static MorvaneMesh::Ptr makeMesh() {
        auto mesh = std::make_shared<MorvaneMesh>();
        // The name holds characters that need care in some outputs: markup signs for XML, a line
        // break for headers made of lines, and %1 for QString::arg.
        mesh->setName("pit <1> & \"more\"\n%1");
        mesh->setOrigin(kOrigin);
        mesh->storedPoints() = makeCloud(256)->storedPoints();
        mesh->resetHistory();
        // A third has no exact decimal or binary form, so a text format must print enough digits
        // for it to come back equal.
        mesh->uvs() = {{0, 0}, {1, 0.125}, {0.3333333f, 1}};
        // Red becomes atlas 0 and blue atlas 1; later checks for blue in the last atlas rest on
        // this order.
        for (const Qt::GlobalColor color : {Qt::red, Qt::blue}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(color);
            mesh->textures().emplace_back(std::make_unique<UncompressedImageContainer>(image));
        }
        // Triangle i uses the vertices i, i + 1 and i + 2, so the last one, 253, ends at vertex
        // 255. i / 127 gives atlas 0 for the triangles 0 to 126 and atlas 1 for 127 to 253.
        for (std::uint32_t i = 0; i < 254; ++i) {
            mesh->triangles().push_back({i, i + 1, i + 2});
            mesh->triangleUvIds().push_back({0, 1, 2});
            mesh->textures()[i / 127].triangles.push_back(i);
        }
        return mesh;
    }

    /// The material files "red.mtl" and "blue.mtl", each of one material of its name with a texture of its colour.
    void putRedAndBlueMaterials() const {
        // The map_Kd line names the image without a folder, so it is looked for beside the
        // material file.
        for (const auto& [name, color] : {std::pair{"red", Qt::red}, {"blue", Qt::blue}}) {
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(color);
            image.save(path(QString(name) + ".png"));
            put(QString(name) + ".mtl", QByteArray("newmtl ") + name + "\nmap_Kd " + name + ".png\n");
        }
    }

    static MorvaneProfile::Ptr makeProfile(int id, bool transverse) {
        // The transverse object is built either way and used only if asked for. Both kinds get the
        // same name and lines, so differences between exported profiles come from their type and
        // ids.
        const auto across = std::make_shared<MorvaneTransverseProfile>();
        across->transverseDistanceLeft = 50;
        across->transverseDistanceStart = 10;
        const MorvaneProfile::Ptr profile = transverse ? across : std::make_shared<MorvaneProfile>();
        profile->setName("A");
        profile->id = profile->groupId = id;
        profile->cloudId = id;
        // The lines are relative to this origin: a height of 3.25 is exported as 400 + 3.25 =
        // 403.25.
        profile->origin = {500000, 5000000, 400};
        profile->line2d = QPolygonF({{12.5, 3.25}});
        profile->line3d = {{1, 2, 3.25}};
        return profile;
    }

    // Text that is not JSON gives an empty object, so a check on one of its keys then fails on an
    // empty value.
    QJsonObject json(const QString& name) const { return QJsonDocument::fromJson(fileBytes(path(name))).object(); }
};

} // namespace

TEST_F(MeshFormats, MeshesComeBack) {
    const auto mesh = makeMesh();
    // With feet as the unit of the axes, a scale that the save applies and the load does not undo
    // would show as moved points.
    axes = CsHandler::fromUnit("ft", kUsFoot).makeShared();
    for (const char* name : {"a.ply", "a.ascii.ply", "my mesh.obj"}) {
        SCOPED_TRACE(name);
        save(*mesh, name);
        expectSamePoints(*meshIn(name), *mesh);
        EXPECT_EQ(meshIn(name)->triangles(), mesh->triangles());
    }
    // Of the three files only the OBJ carries textures, so they are checked on it alone.
    const auto obj = meshIn("my mesh.obj");
    ASSERT_EQ(obj->textures().size(), 2u);
    EXPECT_EQ(obj->texture(1).triangles, mesh->texture(1).triangles);
    // The atlas is stored with lossy coding, so pure blue may come back slightly below 255.
    EXPECT_GT(qBlue(obj->texture(1).image->toImage().pixel(4, 4)), 250);
    // Texture positions are compared by value, through the ids of triangle 200, as a load may
    // number them differently.
    EXPECT_EQ(obj->uv(obj->triangleUvIds(200)[2]), mesh->uv(2));
}

TEST_F(MeshFormats, AssimpReadsEveryExportAndWeReadWhatItWrites) {
    const auto mesh = makeMesh();
    // assimp keeps positions as floats, whose steps above 4,194,304 are half a metre; offsets near
    // zero leave room for the tolerance of 1e-3.
    mesh->setOrigin(Eigen::Vector3d::Zero());
    for (const QString name : {"a.ply", "a.ascii.ply", "a.obj", "a.stl", "a.ascii.stl", "a.dae"})
        for (const auto& [format, back] : {std::pair{"-fply", "back.ply"}, {"-fobj", "back.obj"}}) {
            SCOPED_TRACE(name + format);
            save(*mesh, name);
            ASSERT_EQ(runTool("assimp", {"export", path(name), path(back), format}).exitCode, 0);
            const auto read = meshIn(back);
            // A wrong count must stop the test here, as the loop below looks up triangle 253.
            ASSERT_EQ(read->triangleCount(), mesh->triangleCount());
            // assimp turns a declared z up into its own y up.
            const Eigen::Matrix3d frame =
                name.endsWith("dae") ? Eigen::Matrix3d{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}} : Eigen::Matrix3d::Identity();
            // The first and the last triangle represent the strip: triangle 253 must have the
            // vertices 253 to 255. For the DAE, our point (1, 2, 3) comes back as (1, 3, -2), and
            // `frame` turns that into (1, 2, 3) again.
            for (const std::size_t triangle : {0, 253})
                for (int corner = 0; corner < 3; ++corner)
                    EXPECT_LT((frame * read->worldPosition(read->triangle(triangle)[corner]) -
                               mesh->worldPosition(triangle + corner))
                                  .norm(),
                              1e-3);
            // Only the way from OBJ to OBJ carries textures at both ends. `back` is a character
            // pointer, so std::string makes this a comparison of the text and not of addresses.
            if (name == "a.obj" && back == std::string("back.obj")) {
                EXPECT_GT(qBlue(read->textures().back().image->toImage().pixel(4, 4)), 250);
            }
        }
}

/// Other readers scale by the declared unit and turn a declared z up into their own frame: assimp's y is our z.
TEST_F(MeshFormats, ColladaDeclaresMetresAndZUpAndPlacesTheMeshAtItsOrigin) {
    const auto mesh = makeMesh();
    const Eigen::Vector3d origin = mesh->origin();
    // With an origin near zero, a matrix that lost digits could still pass the checks below.
    ASSERT_GT(origin.norm(), 1e6) << "at map coordinates";
    save(*mesh, "placed.dae");
    // The node's matrix, row by row, holds the origin to the last digit, which a reader adds in its own precision.
    const QRegularExpressionMatch matrix =
        QRegularExpression("<matrix>([^<]*)</matrix>").match(QString::fromUtf8(support::fileBytes(path("placed.dae"))));
    ASSERT_TRUE(matrix.hasMatch());
    // Four rows of four: the translation is the last column, at 3, 7 and 11, and the ones of the
    // diagonal are at 0, 5, 10 and 15.
    const QStringList values = matrix.captured(1).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(values.size(), 16);
    EXPECT_EQ(values[3].toDouble(), origin.x());
    EXPECT_EQ(values[7].toDouble(), origin.y());
    EXPECT_EQ(values[11].toDouble(), origin.z());
    EXPECT_EQ(QStringList({values[0], values[5], values[10], values[15]}).join(' '), "1 1 1 1");

    // Near zero, where assimp's floats hold its six decimals.
    mesh->setOrigin(Eigen::Vector3d::Zero());
    save(*mesh, "a.dae");
    const auto info = runTool("assimp", {"info", path("a.dae")});
    ASSERT_EQ(info.exitCode, 0) << info.errors;
    // Takes the three numbers that follow `name` in assimp's report, as in "Minimum point (x y
    // z)". Without a match the captures are empty and turn into 0, after the failed check.
    const auto corner = [&](const QString& name) {
        const QRegularExpressionMatch found =
            QRegularExpression(name + R"( point +\(([-.\d]+) ([-.\d]+) ([-.\d]+)\))").match(info.output);
        EXPECT_TRUE(found.hasMatch()) << name.toStdString();
        return Eigen::Vector3d(found.captured(1).toDouble(), found.captured(2).toDouble(),
                               found.captured(3).toDouble());
    };
    // The expected box is built from the stored offsets, which equal the world positions while the
    // origin is zero.
    Eigen::AlignedBox3d box;
    for (std::size_t i = 0; i < mesh->size(); ++i)
        box.extend(mesh->point(i).position().cast<double>());
    const Eigen::Vector3d least = corner("Minimum"), most = corner("Maximum");
    // The text has six decimals.
    constexpr double kPrinted = 1e-6;
    // assimp gives our (x, y, z) as (x, z, -y), and the negation swaps the ends: y from 1 to 3
    // becomes z from -3 to -1. So the least corner takes the greatest y, and the other corner the
    // least.
    EXPECT_LT((least - Eigen::Vector3d(box.min().x(), box.min().z(), -box.max().y())).cwiseAbs().maxCoeff(), kPrinted);
    EXPECT_LT((most - Eigen::Vector3d(box.max().x(), box.max().z(), -box.min().y())).cwiseAbs().maxCoeff(), kPrinted);
}

TEST_F(MeshFormats, StlNormalsFollowTheWinding) {
    MorvaneMesh mesh;
    // The edges (1234.567, 0, 0) and (0, 1, 0) have the cross product (0, 0, 1234.567), so the
    // expected normal 0 0 1 also shows that it is scaled to length one.
    mesh.storedPoints() = {{}, {.x = 1234.567f}, {.y = 1}};
    mesh.triangles() = {{0, 1, 2}};
    mesh.resetHistory();
    save(mesh, "a.ascii.stl");
    // The coordinate must be printed with just the digits that identify the float; printed as a
    // double it would gain further decimals.
    EXPECT_THAT(text("a.ascii.stl").toStdString(),
                testing::AllOf(testing::HasSubstr("normal 0 0 1\n"), testing::HasSubstr("vertex 1234.567 0 0\n")));
    save(mesh, "a.stl");
    // A binary STL has a header of 80 bytes, a count of 4 bytes and 50 bytes for each triangle.
    ASSERT_EQ(fileBytes(path("a.stl")).size(), 84 + 50);
    // The normal starts at byte 84, so its z lies two floats further on, at 92.
    EXPECT_EQ(io::loadLittle<float>(fileBytes(path("a.stl")).constData() + 92), 1);
}

/// STL holds floats, so the file holds the offsets from the origin that it names at its start, which a load takes.
TEST_F(MeshFormats, StlComesBackAtItsMapPlaceAndNamesTheOrigin) {
    const auto mesh = makeMesh();
    // These coordinates are multiples of 1/8, so a few decimals name them exactly and the origin
    // can be compared without a tolerance.
    mesh->setOrigin({583000.25, 4507000.5, 312.125});
    for (const QString name : {"a.stl", "a.ascii.stl"}) {
        SCOPED_TRACE(name.toStdString());
        Approximator::Root progress;
        QStringList notes;
        saveWithFormat(*meshFormatForExtension(name), *mesh, path(name), progress, *axes, &notes);
        // The order counts too: the origin comes first, then what the format cannot hold.
        EXPECT_EQ(notes,
                  QStringList({"STL holds positions in single precision: the file holds the offsets in metres "
                               "from the mesh's origin, x 583000.250, y 4507000.500, z 312.125, which it "
                               "names at its start",
                               "The STL file holds no texture: the mesh was saved without its texture (texture "
                               "atlases: 2)",
                               "The STL file holds no colours: the mesh was saved without its vertices' colours"}));
        // Both kinds of file name the origin within their first 80 bytes, the length of the binary
        // header. The file writes 583000.25, where the note for the user has three decimals.
        EXPECT_TRUE(fileBytes(path(name)).left(80).contains("origin x y z (m): 583000.25 4507000.5 312.125"));
        const auto back = meshIn(name);
        EXPECT_EQ(back->origin(), mesh->origin());
        // STL repeats the corners for each triangle, 3 * 254 = 762 here, so the load must merge
        // equal positions to come back to 256 vertices.
        EXPECT_EQ(back->size(), mesh->size()) << "each position is one vertex";
        // The corners are compared and not the indices, because merging may number the vertices in
        // another order.
        EXPECT_EQ(cornersOf(*back), cornersOf(*mesh));
    }
}

/// assimp writes "stl" as text and "stlb" as binary, at the positions of its input, which it reads as floats.
TEST_F(MeshFormats, StlFilesOfOtherProgramsAreRead) {
    // Four corners whose coordinates a float holds exactly, so assimp's STL can be compared
    // without a tolerance. Three faces reuse them, and the nine corners of the STL must merge into
    // four vertices.
    put("a.obj", "v 12.5 -3.25 100.125\nv 40.75 -3.25 101\nv 40.75 20.5 99.5\nv 12.5 20.5 100\nf 1 2 3\nf 1 3 4\n"
                 "f 4 3 2\n");
    const auto obj = meshIn("a.obj");
    for (const char* format : {"-fstl", "-fstlb"}) {
        SCOPED_TRACE(format);
        ASSERT_EQ(runTool("assimp", {"export", path("a.obj"), path("b.stl"), format}).exitCode, 0);
        // Guards the premise that the two format names give one text and one binary file;
        // otherwise the loop would test one reader twice.
        ASSERT_EQ(fileBytes(path("b.stl")).startsWith("solid"), format == std::string("-fstl"));
        QStringList notes;
        Approximator::Root progress;
        const auto stl = loadMesh(*meshFormatForExtension("b.stl"), path("b.stl"), progress, *axes, &notes);
        EXPECT_EQ(stl->size(), 4u);
        EXPECT_EQ(cornersOf(*stl), cornersOf(*obj));
        EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    }
    // The loop ended on the binary form, which has 84 + 3 * 50 = 234 bytes. Without the last 30,
    // 120 bytes of triangles remain: two whole ones, while the header still counts three.
    const QByteArray text = fileBytes(path("b.stl"));
    put("cut.stl", text.left(text.size() - 30));
    EXPECT_EQ(failureOf([&] { meshIn("cut.stl"); }),
              inFile("Error loading STL mesh - the header counts 3 triangles, the file holds 2", "cut.stl"));
    // A text that ends inside a facet, after two of its three vertices, is refused.
    put("cut.stl", "solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n");
    EXPECT_EQ(failureOf([&] { meshIn("cut.stl"); }), inFile("Error loading STL mesh - parse error", "cut.stl"));
}

/// As numpy writes them: colours of a real type from 0 to 1 or from 0 to 255, of 16 bits or of wider whole types from 0
/// to 255, and colours of faces, which vertices without colours of their own take, each the mean of its faces'.
TEST_F(MeshFormats, PlyColoursOfARealTypeOfWideTypesAndOfFacesAreKept) {
    // The script writes the same five colours in several encodings, and the last character of the
    // numpy type becomes part of the file name, as in real4.ply. For sixteen.ply each value is
    // multiplied by 257, so 200 becomes 51400 and 255 becomes 65535, the full range of 16 bits.
    const ToolResult made = runPython(R"(
import sys, numpy as np
folder = sys.argv[1] + "/"
names = {"<f4": "float", "<f8": "double", "|u1": "uchar", "<i4": "int", "<u2": "ushort"}
def write(name, vertices, faces=None):
    lines = ["ply", "format binary_little_endian 1.0", "element vertex %d" % len(vertices)]
    lines += ["property %s %s" % (names[vertices.dtype[f].str], f) for f in vertices.dtype.names]
    if faces is not None:
        lines += ["element face %d" % len(faces), "property list uchar int vertex_indices"]
        lines += ["property %s %s" % (names[faces.dtype[f].str], f) for f in faces.dtype.names[2:]]
    with open(folder + name, "wb") as f:
        f.write(("\n".join(lines + ["end_header"]) + "\n").encode())
        vertices.tofile(f)
        if faces is not None:
            faces.tofile(f)
def vertices(color=None, count=5):
    fields = [("x", "<f8"), ("y", "<f8"), ("z", "<f8")] + [(c, color) for c in ("red", "green", "blue") if color]
    v = np.zeros(count, dtype=fields)
    v["x"] = 583000.25 + np.arange(count)
    v["y"] = 4507000.5 + np.arange(count) % 2
    v["z"] = 312.125
    return v
def faces(color):
    f = np.zeros(2, dtype=[("n", "u1"), ("v", "<i4", (3,))] + [(c, color) for c in ("red", "green", "blue")])
    f["n"] = 3
    f["v"] = [(0, 1, 2), (2, 3, 4)]
    scale = 255.0 if color != "u1" else 1
    f["red"], f["blue"] = [255 / scale, 0], [0, 255 / scale]
    return f
colors = np.array([[0, 0, 200], [255, 128, 0], [17, 34, 51], [1, 2, 3], [254, 253, 252]])
for kind in ("<f4", "<f8"):
    v = vertices(kind)
    v["red"], v["green"], v["blue"] = (colors / 255.0).T
    write("real%s.ply" % kind[-1], v)
    v["red"], v["green"], v["blue"] = colors.T
    write("real255-%s.ply" % kind[-1], v)
v = vertices("<u2")
v["red"], v["green"], v["blue"] = (colors * 257).T
write("sixteen.ply", v)
for kind in ("<u2", "<i4"):
    v = vertices(kind)
    v["red"], v["green"], v["blue"] = colors.T
    write("whole%s.ply" % kind[-1], v)
write("faces.ply", vertices(), faces("u1"))
write("real-faces.ply", vertices(), faces("<f4"))
v = vertices("u1")
v["green"] = 9
write("both.ply", v, faces("u1"))
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // The same rows as `colors` in the script; the two lists must change together.
    const QRgb colors[] = {qRgb(0, 0, 200), qRgb(255, 128, 0), qRgb(17, 34, 51), qRgb(1, 2, 3), qRgb(254, 253, 252)};
    // sixteen.ply and whole2.ply have the same header, and so do real4.ply and real255-4.ply, so a
    // reader can tell their ranges apart only by the values.
    for (const char* name :
         {"real4.ply", "real8.ply", "real255-4.ply", "real255-8.ply", "sixteen.ply", "whole2.ply", "whole4.ply"}) {
        SCOPED_TRACE(name);
        const auto mesh = meshIn(name);
        const auto cloud = cloudIn(name);
        // The same file also goes through the loader of drawings, whose colours must agree with
        // those of the mesh and the cloud.
        MorvaneGeometryData::Ptr drawing;
        Approximator::Root progress;
        loadGeometryData(*geometryDataFormatForExtension(name), drawing, path(name), progress, *axes);
        // A wrong count stops here, before the loop indexes five points.
        ASSERT_EQ(drawing->points().size(), 5);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(mesh->point(i).color, colors[i]) << i;
            EXPECT_EQ(cloud->point(i).color, colors[i]) << i;
            EXPECT_EQ(drawing->points()[i].color, colors[i]) << i;
        }
        // Vertex 4 as the script places it: x is 583000.25 + 4, and y gets 4 % 2 = 0 added.
        EXPECT_LT((mesh->worldPosition(4) - Eigen::Vector3d(583004.25, 4507000.5, 312.125)).norm(), 1e-3);
    }

    // Does a plain mesh load but hands out the notes, which the checks below need beside the mesh.
    const auto loadWithNotes = [&](const QString& name, QStringList& notes) {
        Approximator::Root progress;
        return loadMesh(*meshFormatForExtension(name), path(name), progress, *axes, &notes);
    };
    // The vertex between the red face and the blue one has the mean of both.
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), between = qRgb(128, 0, 128);
    // The faces are (0, 1, 2) and (2, 3, 4), so only vertex 2 belongs to both, and its mean of
    // 127.5 is rounded up to 128. The file with real colours, from 0 to 1, must give the same
    // bytes as the one with whole numbers.
    for (const char* name : {"faces.ply", "real-faces.ply"}) {
        SCOPED_TRACE(name);
        QStringList notes;
        const auto mesh = loadWithNotes(name, notes);
        EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}, Triangle{2, 3, 4}));
        std::vector<QRgb> loaded;
        for (std::size_t i = 0; i < mesh->size(); ++i)
            loaded.push_back(mesh->point(i).color);
        EXPECT_THAT(loaded, ElementsAre(red, red, between, blue, blue));
        EXPECT_EQ(notes, QStringList("The faces' colours were given to their vertices: each vertex has the mean colour "
                                     "of the faces around it"));
        // Once given to the vertices, the colours belong to the mesh and so must come through an
        // export.
        save(*mesh, "export.ply");
        EXPECT_EQ(meshIn("export.ply")->point(4).color, blue);
    }
    QStringList notes;
    // In both.ply the vertices have only green, set to 9, and the faces have red and blue. So (0,
    // 9, 0) shows that the vertices' colours were taken without mixing in the faces'.
    EXPECT_EQ(loadWithNotes("both.ply", notes)->point(0).color, qRgb(0, 9, 0));
    EXPECT_EQ(notes, QStringList("The faces' colours were not used, as the vertices have colours of their own"));
    // This file takes damage through the most steps: index lists, real colours and the averaging
    // over faces.
    forEachMutatedFile(path("real-faces.ply"), 300, [&](const QString& damaged) { meshIn(damaged); });
}

/// As programs that print their keywords in capitals write it, with tabs, blank lines and Windows line ends, or the
/// lone carriage returns of older Macintosh systems; in Turkish too, whose capital "I" has a dotless small letter,
/// where the machine has that language's locale.
TEST_F(MeshFormats, AnStlTextInCapitalsIsRead) {
    // The same square as in the script, as two triangles, to compare against.
    put("a.obj", "v 12.5 -3.25 100.125\nv 40.75 -3.25 101\nv 40.75 20.5 99.5\nv 12.5 20.5 100\nf 1 2 3\nf 1 3 4\n");
    // newline="" keeps Python from translating the line ends, so the first file has CR LF and the
    // second only CR. %E writes a capital exponent, as in 1.250000E+01.
    const ToolResult made = runPython(R"(
import sys
corners = [(12.5, -3.25, 100.125), (40.75, -3.25, 101), (40.75, 20.5, 99.5), (12.5, 20.5, 100)]
text = "SOLID part\r\n\r\n"
for face in ((0, 1, 2), (0, 2, 3)):
    text += "\tFACET NORMAL 0.000000E+00 0.000000E+00 1.000000E+00\r\n\t\tOUTER LOOP\r\n"
    text += "".join("\t\t\tVERTEX\t%E\t%E\t%E\r\n" % corners[c] for c in face)
    text += "\t\tENDLOOP\r\n\tENDFACET\r\n\r\n"
text += "ENDSOLID part\r\n"
open(sys.argv[1], "w", newline="").write(text)
open(sys.argv[2], "w", newline="").write(text.replace("\r\n", "\r"))
)",
                                      {path("capitals.stl"), path("macintosh.stl")});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // The name is copied into a string because a later setlocale may overwrite what the returned
    // pointer refers to.
    const std::string characters = std::setlocale(LC_CTYPE, nullptr);
    for (const char* locale : {"", "tr_TR.UTF-8"}) {
        // setlocale returns null for a locale that the machine lacks; that round is then left out
        // instead of failing.
        if (*locale && !std::setlocale(LC_CTYPE, locale))
            continue;
        for (const char* name : {"capitals.stl", "macintosh.stl"}) {
            SCOPED_TRACE(std::string(name) + " " + locale);
            QStringList notes;
            Approximator::Root progress;
            const auto stl = loadMesh(*meshFormatForExtension(name), path(name), progress, *axes, &notes);
            // Two triangles have six corners, of which four are distinct.
            EXPECT_EQ(stl->size(), 4u);
            EXPECT_EQ(cornersOf(*stl), cornersOf(*meshIn("a.obj")));
            EXPECT_EQ(notes, QStringList());
        }
    }
    // The locale belongs to the whole process, so it is restored before the damage runs and the
    // tests that follow.
    std::setlocale(LC_CTYPE, characters.c_str());
    forEachMutatedFile(path("capitals.stl"), 300, [&](const QString& damaged) { meshIn(damaged); });
}

/// Other programs write an STL text at map coordinates with no origin; a float has quarter-metre steps at a northing
/// of 3,500,000, so its numbers are read whole, as the same corners in an OBJ file are.
TEST_F(MeshFormats, AnStlTextAtMapCoordinatesKeepsItsDecimals) {
    // At 3,500,000 a float can hold .25 or .5 but not .375, and 12.51 has no exact binary form.
    // The STL's numbers must therefore be read with the same precision as the OBJ's for the
    // corners to compare equal.
    const char* corners[] = {"512345.125 3500000.375 12.5", "512346.125 3500000.375 12.51",
                             "512346.125 3500001.375 12.52", "512345.125 3500001.375 12.51"};
    QString obj, stl = "solid  exported part  \r\n";
    for (const char* corner : corners)
        obj += QString("v %1\n").arg(corner);
    obj += "f 1 2 3\nf 1 3 4\n";
    // Indices into `corners` from 0, matching the OBJ's faces 1 2 3 and 1 3 4.
    for (const std::array<int, 3> face : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        // The text mixes spaces, tabs, trailing blanks and exponents, so the reader has to split
        // its lines on runs of blanks and not on single ones.
        stl += "  facet normal  0.0e+00 0.0 1.0\r\n\touter loop\r\n";
        for (const int corner : face)
            stl += QString("\t\tvertex\t%1 \r\n").arg(QString(corners[corner]).replace(' ', "   "));
        stl += "    endloop\r\n  endfacet\r\n";
    }
    put("a.obj", obj.toUtf8());
    put("a.stl", (stl + "endsolid exported part\r\n").toUtf8());
    EXPECT_EQ(cornersOf(*meshIn("a.stl")), cornersOf(*meshIn("a.obj")));
}

/// A binary STL whose header counts more triangles than it holds is refused with both counts; one that counts fewer
/// gives those it counts, and says so.
TEST_F(MeshFormats, ABinaryStlThatMiscountsItsTrianglesNamesBothCounts) {
    // "<12f2x" packs twelve floats, for the normal and three corners, and two spare bytes: the 50
    // bytes of an STL triangle. Triangle i starts at x = i. The first file counts 1000 and holds
    // 162, the second the reverse.
    const ToolResult made = runPython(R"(
import struct, sys
def write(name, counted, held):
    body = b"".join(struct.pack("<12f2x", 0, 0, 1, i, 0, 0, i + 1, 0, 0, i, 1, 0) for i in range(held))
    open(name, "wb").write(b"binary STL of another program".ljust(80, b" ") + struct.pack("<I", counted) + body)
write(sys.argv[1], 1000, 162)
write(sys.argv[2], 162, 1000)
)",
                                      {path("more.stl"), path("fewer.stl")});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    EXPECT_EQ(failureOf([&] { meshIn("more.stl"); }),
              inFile("Error loading STL mesh - the header counts 1,000 triangles, the file holds 162", "more.stl"));
    QStringList notes;
    Approximator::Root progress;
    const auto mesh = loadMesh(*meshFormatForExtension("fewer.stl"), path("fewer.stl"), progress, *axes, &notes);
    EXPECT_EQ(mesh->triangleCount(), 162u);
    // Triangle 161 is the last of those counted, and its second corner lies at i + 1 = 162.
    EXPECT_EQ(mesh->worldPosition(mesh->triangle(161)[1]), Eigen::Vector3d(162, 0, 0));
    EXPECT_EQ(notes, QStringList("The header counts 162 triangles, but the file holds 1,000: the triangles after the "
                                 "first 162 were not read"));
}

/// Existing ground and the design, as a surveying program writes them into one file, each numbering its points from 1.
TEST_F(MeshFormats, TheSurfacesOfALandXmlFileAreJoinedIntoOneMeshThatSaysSo) {
    // LandXML writes the northing before the easting, so "4507000.5 583000.25" is x 583000.25 and
    // y 4507000.5. Both surfaces use the ids 1 to 3, so the faces of the second must not be
    // resolved with the points of the first.
    put("surfaces.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">
  <Units><Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter"/></Units>
  <Surfaces>
    <Surface name="Existing ground">
      <Definition surfType="TIN">
        <Pnts><P id="1">4507000.5 583000.25 101.125</P><P id="2">4507000.5 583010.25 101.5</P>
          <P id="3">4507010.5 583010.25 102</P></Pnts>
        <Faces><F>1 2 3</F></Faces>
      </Definition>
    </Surface>
    <Surface name="Design">
      <Definition surfType="TIN">
        <Pnts><P id="1">4507000.5 583000.25 99</P><P id="2">4507010.5 583010.25 99</P>
          <P id="3">4507010.5 583000.25 99</P></Pnts>
        <Faces><F>1 2 3</F></Faces>
      </Definition>
    </Surface>
  </Surfaces>
</LandXML>
)");
    QStringList notes;
    Approximator::Root progress;
    const auto mesh = loadMesh(*meshFormatForExtension("surfaces.xml"), path("surfaces.xml"), progress, *axes, &notes);
    EXPECT_EQ(notes, QStringList("The file's 2 surfaces (Existing ground, Design) were joined into one mesh"));
    ASSERT_EQ(mesh->triangleCount(), 2u);
    // Point 3 tells the surfaces apart: it is 102 high in the ground and 99 in the design, at
    // another easting.
    EXPECT_LT((mesh->worldPosition(mesh->triangle(0)[2]) - Eigen::Vector3d(583010.25, 4507010.5, 102)).norm(), 1e-3);
    EXPECT_LT((mesh->worldPosition(mesh->triangle(1)[2]) - Eigen::Vector3d(583000.25, 4507010.5, 99)).norm(), 1e-3);
}

/// The count is written as the user's language writes numbers, as the mesh tab writes it.
TEST_F(MeshFormats, TheTrianglesThatASaveLeavesOutAreCountedInTheUsersLanguage) {
    MorvaneMesh mesh;
    mesh.storedPoints() = makeCloud(3)->storedPoints();
    // Only the number of triangles matters to the note, so copies of one triangle suffice. Four
    // digits bring out the group separator.
    mesh.triangles().assign(1234, Triangle{0, 1, 2});
    // A default-constructed QLocale is the current default, kept here to be restored at the end,
    // as the default applies to the whole process.
    const QLocale before;
    for (const auto& [language, count] : {std::pair{QLocale::Italian, "1.234"}, {QLocale::English, "1,234"}}) {
        QLocale::setDefault(QLocale(language));
        // value(0) gives an empty string where there is no note, so the test then fails on the
        // comparison and not on an index.
        EXPECT_EQ(io::meshLeftOutNotes(mesh, "TXT", {.triangles = false}).value(0),
                  QString("A TXT file holds only points: the mesh's %1 triangles were not written, only its vertices")
                      .arg(count));
    }
    QLocale::setDefault(before);
}

/// A save names what the mesh has and its file, as written, does not get; a file that keeps all says nothing.
TEST_F(MeshFormats, ASaveSaysWhatItsFileLeavesOutOfTheMesh) {
    // Three meshes cover the cases: `full` has textures, colours and normals, `plain` has only
    // colours, and in `grey` each vertex has the same grey.
    const auto full = makeMesh();
    full->setHasNormals(true);
    const auto plain = std::make_shared<MorvaneMesh>(*full);
    plain->removeTextures();
    plain->setHasNormals(false);
    const auto grey = std::make_shared<MorvaneMesh>(*plain);
    // By the expectations below, a mesh in this one grey counts as having no colours: its LandXML
    // save gives no note, while the save of `plain` names the colours.
    for (std::size_t i = 0; i < grey->size(); ++i)
        grey->point(i).color = qRgb(128, 128, 128);

    // These lambdas give the notes for what a format cannot hold. The texts further down that end
    // with "as the options asked" are for what the format could hold but was told to leave out.
    const auto texture = [](const char* word) {
        return QString("The %1 file holds no texture: the mesh was saved without its texture (texture atlases: 2)")
            .arg(word);
    };
    const auto colors = [](const char* word) {
        return QString("The %1 file holds no colours: the mesh was saved without its vertices' colours").arg(word);
    };
    const auto normals = [](const char* word) {
        return QString("The %1 file holds no normals: the mesh was saved without its vertices' normals").arg(word);
    };
    const auto onlyPoints = [](const char* word) {
        return QString("A %1 file holds only points: the mesh's 254 triangles were not written, only its vertices")
            .arg(word);
    };
    const QString textureNotChosen =
        "The mesh was saved without its texture, as the options asked (texture atlases: 2)";
    const QString colorsNotChosen = "The mesh was saved without its vertices' colours, as the options asked";
    const QString normalsNotChosen = "The mesh was saved without its vertices' normals, as the options asked";
    const QString origin = "STL holds positions in single precision: the file holds the offsets in metres from the "
                           "mesh's origin, x 500000.250, y 5432109.500, z 312.125, which it names at its start";

    // OBJ with texture and colours switched off and PLY with colours and normals switched off: the
    // notes must then name the options as the reason and not the format.
    OBJLoadSaveFormat bareObj;
    bareObj.useTexture = bareObj.colors = false;
    PLYLoadSaveFormat<MorvaneMesh> barePly;
    barePly.colors = barePly.normals = false;
    struct Case {
        const char* name;
        MorvaneMesh::Ptr mesh;
        // Null stands for the format that belongs to the name's extension, with its default
        // options.
        const LoadSaveFormat<MorvaneMesh>* format;
        QStringList notes;
    };
    // The lists fix the order too: first the origin or the lost triangles, then texture, colours
    // and normals. XYZ has no note on colours, so that file keeps them, while TXT leaves them out
    // by its default options.
    const std::vector<Case> cases = {
        {"a.xqvx", full, nullptr, {texture("LandXML"), colors("LandXML"), normals("LandXML")}},
        {"a.stl", full, nullptr, {origin, texture("STL"), colors("STL"), normals("STL")}},
        {"a.ply", full, nullptr, {texture("PLY")}},
        {"a.obj", full, nullptr, {normals("OBJ")}},
        {"a.dae", full, nullptr, {texture("DAE"), normals("DAE")}},
        {"a.dxf", full, nullptr, {texture("DXF"), colors("DXF"), normals("DXF")}},
        {"a.txt", full, nullptr, {onlyPoints("TXT"), texture("TXT"), colorsNotChosen, normals("TXT")}},
        {"a.koo", full, nullptr, {onlyPoints("KOO"), texture("KOO"), colors("KOO"), normals("KOO")}},
        {"a.xyz", full, nullptr, {onlyPoints("XYZ"), texture("XYZ"), normals("XYZ")}},
        {"bare.obj", full, &bareObj, {textureNotChosen, colorsNotChosen, normals("OBJ")}},
        {"bare.ply", full, &barePly, {texture("PLY"), colorsNotChosen, normalsNotChosen}},
        {"plain.ply", plain, nullptr, {}},
        {"plain.obj", plain, nullptr, {}},
        {"plain.dae", plain, nullptr, {}},
        {"plain.xqvx", plain, nullptr, {colors("LandXML")}},
        {"grey.xqvx", grey, nullptr, {}},
        {"grey.stl", grey, nullptr, {origin}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const auto byName = meshFormatForExtension(one.name);
        QStringList notes;
        Approximator::Root progress;
        saveWithFormat(one.format ? *one.format : *byName, *one.mesh, path(one.name), progress, *axes, &notes);
        EXPECT_EQ(notes, one.notes);
    }
}

// A textured mesh as a mesh editor writes it: its texture coordinates and the number of its image lie in the faces.
TEST_F(MeshFormats, AMeshLoadOfAPlyNamesTheFacePropertiesItDoesNotKeep) {
    // The face's line reads: 3 corners 0 1 2, then 6 texture coordinates, then image number 0,
    // then the colour 200 10 20. The colour comes last, so the reader must step over both unkept
    // properties by their exact length to find it.
    put("textured.ply", "ply\nformat ascii 1.0\ncomment TextureFile atlas.png\nelement vertex 3\nproperty float x\n"
                        "property float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                        "property list uchar float texcoord\nproperty int texnumber\nproperty uchar red\n"
                        "property uchar green\nproperty uchar blue\nend_header\n0 0 0\n1 0 0\n0 1 0\n"
                        "3 0 1 2 6 0 0 1 0 0 1 0 200 10 20\n");
    QStringList notes;
    Approximator::Root progress;
    const auto mesh = loadMesh(*meshFormatForExtension("textured.ply"), path("textured.ply"), progress, *axes, &notes);
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}));
    EXPECT_EQ(mesh->point(2).color, qRgb(200, 10, 20)) << "the face's colour is kept";
    EXPECT_EQ(notes, QStringList({"The PLY file's face properties texcoord, texnumber are not kept",
                                  "The faces' colours were given to their vertices: each vertex has the mean colour of "
                                  "the faces around it"}));

    // The list is used again, so the mesh's notes must go before the cloud's load is judged.
    notes.clear();
    EXPECT_EQ(
        loadPointCloud(*pointCloudFormatForExtension("textured.ply"), path("textured.ply"), progress, *axes, &notes)
            ->size(),
        3u);
    EXPECT_THAT(notes, testing::IsEmpty()) << "a cloud takes the vertices alone";
}

TEST_F(MeshFormats, AMeshLoadOfAPlyOfVerticesOnlySaysSo) {
    // One file comes from our own cloud export and one is written by hand as text, and the note
    // must be the same for both apart from the count.
    save(*makeCloud(30), "cloud.ply");
    put("text.ply", "ply\nformat ascii 1.0\nelement vertex 2\nproperty float x\nproperty float y\nproperty float z\n"
                    "end_header\n0 0 0\n1 0 0\n");
    for (const auto& [name, count] : {std::pair{"cloud.ply", 30}, {"text.ply", 2}}) {
        QStringList notes;
        Approximator::Root progress;
        const auto mesh = loadMesh(*meshFormatForExtension(name), path(name), progress, *axes, &notes);
        EXPECT_EQ(mesh->triangleCount(), 0u);
        EXPECT_EQ(notes, QStringList{QString("The file holds %1 vertices but no face, so the mesh has no triangles; a "
                                             "point cloud's load reads the vertices as points")
                                         .arg(count)});
        // The way out that the note offers must work: the same file loads as a cloud with its full
        // count.
        EXPECT_EQ(cloudIn(name)->size(), std::size_t(count));
    }
}

// Lines, points and free-form curves and surfaces that a modeller leaves beside the faces are no part of a mesh.
TEST_F(MeshFormats, AnObjLoadNamesTheElementsThatAMeshDoesNotHold) {
    // Two l lines, one p and one curv are counted; g and cstype, which hold no element of their
    // own, are not. The note puts the higher count first, and curv before p although p stands
    // earlier in the file.
    put("a.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng roads\nl 1 2 3\nl 2 3\np 3\ncstype bezier\ncurv 0 1 1 2\nf 1 2 3\n");
    QStringList notes;
    Approximator::Root progress;
    const auto mesh = loadMesh(*meshFormatForExtension("a.obj"), path("a.obj"), progress, *axes, &notes);
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}));
    EXPECT_EQ(notes, QStringList{"Elements of the OBJ file that a mesh does not hold, not read, by their keyword: l 2, "
                                 "curv 1, p 1"});
}

TEST_F(MeshFormats, ObjFilesOfOtherPrograms) {
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(path("my grass.png"));
    // Both names hold a space, and the material's also a #, so each must be taken up to the end of
    // its line; a part of it would find nothing.
    put("a b.mtl", "newmtl turf #2\r\nmap_Kd my grass.png\r\nKd 1 0 0\r\n");
    // The second vertex has a lone fourth number, the third a colour after its position, and the
    // fourth a plus sign and a comment. Negative indices count back from the last vertex: with
    // four read, -4 is the first. The last line has no line end.
    put("a.obj",
        "mtllib a b.mtl\r\nv 0 0 0\r\nv  1 0 0 1\r\nv\t1 1 0 0 1 0\r\nv 0 1 +0 # last\r\nvt 0 0\r\nvn 0 0 1\r\n"
        "f 1//1 2//1 3//1\r\nf 1 2\r\nusemtl turf #2\r\nf -4/-1 -3/1 -2/1 -1/1/1");
    const auto mesh = meshIn("a.obj");
    // The face of two corners gives no triangle, and the quad becomes a fan of (0, 1, 2) and (0,
    // 2, 3).
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}, Triangle{0, 1, 2}, Triangle{0, 2, 3}));
    // Corners without a texture position get id 0, which moves the file's first vt to id 1.
    EXPECT_THAT(mesh->triangleUvIds(), ElementsAre(Triangle{0, 0, 0}, Triangle{1, 1, 1}, Triangle{1, 1, 1}));
    // A fourth number alone is a weight and no colour, so this vertex gets the default grey. The
    // next vertex has six numbers, the last three being its colour 0 1 0.
    EXPECT_EQ(mesh->point(1).color, qRgb(127, 127, 127));
    EXPECT_EQ(mesh->point(2).color, qRgb(0, 255, 0));
    // The first face comes before usemtl and so belongs to no atlas.
    EXPECT_THAT(mesh->texture(0).triangles, ElementsAre(1, 2));
    EXPECT_GT(qGreen(mesh->texture(0).image->toImage().pixel(0, 0)), 250);

    // A missing material file costs the textures but not the mesh.
    QFile::remove(path("a b.mtl"));
    EXPECT_FALSE(meshIn("a.obj")->hasTextures());
    const std::pair<const char*, const char*> refused[] = {
        {"f 1 1 2", "line 3: the face corner 2 names"},
        {"f 1 1 -2", "line 3: the face corner -2 names"},
        {"usemtl m\nf 1/1 1/1 1/9", "line 4: the face corner 1/9 names"},
        {"f 1/99999999 1 1", "line 3: the face corner 1/99999999 names"},
        {"f 1//2 1 1", "line 3: the face corner 1//2 names"},
        {"v 1 2", "parse error"},
        {"v 1 2 nan", "parse error"},
        {"vt 1", "parse error"}};
    for (const auto& [line, reason] : refused) {
        put("bad.obj", QByteArray("v 0 0 0\nvt 0 0\n") + line);
        // Only the start is compared, as the message goes on with an explanation and the file.
        EXPECT_THAT(failureOf([&] { meshIn("bad.obj"); }).toStdString(),
                    testing::StartsWith(std::string("Error loading OBJ mesh - ") + reason))
            << line;
    }
}

TEST_F(MeshFormats, ObjTexturesAreFoundAsOtherProgramsNameThemOrSaidToBeMissing) {
    QDir(folder.path()).mkpath("maps/tex dir");
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(path("maps/tex dir/my grass.jpg"), nullptr, 100);
    green.save(path("lawn.jpg"), nullptr, 100);
    const QByteArray face = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl turf\nf 1/1 2/2 3/3\n";
    // Writes the OBJ anew with the given material file and loads it, so calls differ only in that
    // name and in what lies on the disk.
    const auto load = [&](const QByteArray& mtllib, QStringList& notes) {
        put("a.obj", "mtllib " + mtllib + "\n" + face);
        Approximator::Root progress;
        return loadMesh(*meshFormatForExtension("a.obj"), path("a.obj"), progress, *axes, &notes);
    };
    // A relative name starts from the material file's folder, with either kind of slash. The path
    // on a foreign disk can match only by its last part, lawn.jpg. The options before a name, with
    // their values, must not be taken for a part of it.
    const struct {
        const char* material;
        const char* mapKd;
    } found[] = {{"a.mtl", "maps\\tex dir\\my grass.jpg"},
                 {"maps/a.mtl", "tex dir/my grass.jpg"},
                 {"maps/a.mtl", "tex dir\\my grass.jpg"},
                 {"a.mtl", "C:\\Users\\surveyor\\lawn.jpg"},
                 {"a.mtl", "-s 2 2 -bm 0.5 -clamp on lawn.jpg"}};
    for (const auto& [material, mapKd] : found) {
        // Kd is red while the images are green, so a load that fell back on the material's colour
        // would fail the check below.
        put(material, QByteArray("newmtl turf\nKd 1 0 0\nmap_Kd ") + mapKd + "\n");
        QStringList notes;
        const auto mesh = load(material, notes);
        ASSERT_TRUE(mesh->hasTextures()) << mapKd;
        EXPECT_GT(qGreen(mesh->texture(0).image->toImage().pixel(0, 0)), 250) << mapKd;
        EXPECT_THAT(notes, testing::IsEmpty()) << mapKd;
    }

    put("a.mtl", "newmtl turf\nmap_Kd textures\\gone.jpg\n");
    QStringList notes;
    // A missing image still leaves an atlas for its material, so hasTextures stays true; a missing
    // material file, as below, leaves none.
    EXPECT_TRUE(load("a.mtl", notes)->hasTextures());
    EXPECT_EQ(notes, QStringList{"The texture textures\\gone.jpg that the material file names could not be read: the "
                                 "faces of its material have no texture"});

    notes.clear();
    EXPECT_FALSE(load("gone.mtl", notes)->hasTextures());
    EXPECT_EQ(notes, QStringList{QString("The material file %1 that the OBJ file names could not be read: the mesh "
                                         "was loaded without its texture")
                                     .arg(QDir::toNativeSeparators(path("gone.mtl")))});
}

/// As files joined from the tiles of other programs have it, each part names its own material file.
TEST_F(MeshFormats, AnObjTakesTheMaterialsOfEachFileThatItNames) {
    putRedAndBlueMaterials();
    const QByteArray vertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\n";
    // The second mtllib comes after faces that already use the first, so its materials must be
    // added to those known and not replace them.
    const auto load = [&](const QByteArray& second, QStringList& notes) {
        put("a.obj", "mtllib red.mtl\n" + vertices + "usemtl red\nf 1/1 2/2 3/3\nmtllib " + second +
                         "\nusemtl blue\nf 1/1 3/3 2/2\n");
        Approximator::Root progress;
        return loadMesh(*meshFormatForExtension("a.obj"), path("a.obj"), progress, *axes, &notes);
    };
    QStringList notes;
    const auto mesh = load("blue.mtl", notes);
    // Limits instead of exact values, since the atlas images are coded lossily.
    const auto isRed = [](const MorvaneMesh& loaded, int atlas) {
        const QRgb pixel = loaded.texture(atlas).image->toImage().pixel(0, 0);
        return qRed(pixel) > 250 && qBlue(pixel) < 5;
    };
    ASSERT_EQ(mesh->textures().size(), 2u);
    EXPECT_TRUE(isRed(*mesh, 0));
    EXPECT_GT(qBlue(mesh->texture(1).image->toImage().pixel(0, 0)), 250);
    EXPECT_THAT(notes, testing::IsEmpty());

    // Where one of them is missing, the faces of the others keep their texture.
    const auto partly = load("gone.mtl", notes);
    // `notes` was found empty above, so it now holds only what this load said. Both atlases
    // remain, and the one whose material is missing has a null image.
    ASSERT_EQ(partly->textures().size(), 2u);
    EXPECT_TRUE(isRed(*partly, 0));
    EXPECT_TRUE(partly->texture(1).image->isNull());
    EXPECT_EQ(notes, QStringList{QString("The material file %1 that the OBJ file names could not be read: the faces "
                                         "of its materials have no texture")
                                     .arg(QDir::toNativeSeparators(path("gone.mtl")))});
}

/// The format lets one "mtllib" line name several files; a name that holds spaces is still one where it names a file.
TEST_F(MeshFormats, AnObjLineOfSeveralMaterialFilesTakesEach) {
    putRedAndBlueMaterials();
    // This file's name can also be read as two names. Its materials are green, unlike those of
    // red.mtl and blue.mtl, so the colour shows which reading was taken.
    put("red blue.mtl", "newmtl red\nKd 0 1 0\nnewmtl blue\nKd 0 1 0\n");
    const QByteArray faces =
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl red\nf 1/1 2/2 3/3\nusemtl blue\nf 1/1 3/3 2/2\n";
    // A colour of 0 stands for no image. In the last case the line matches no file, whole or in
    // parts, and the note must name "my site.mtl" as one file, not as two.
    const struct {
        QByteArray line;
        QRgb first;
        QRgb second;
        QStringList missing;
    } cases[] = {{"mtllib red.mtl blue.mtl", qRgb(255, 0, 0), qRgb(0, 0, 255), {}},
                 {"mtllib  red.mtl\tgone.mtl ", qRgb(255, 0, 0), 0, {"gone.mtl"}},
                 {"mtllib red blue.mtl", qRgb(0, 255, 0), qRgb(0, 255, 0), {}},
                 {"mtllib my site.mtl", 0, 0, {"my site.mtl"}}};
    for (const auto& [line, first, second, missing] : cases) {
        put("a.obj", line + "\n" + faces);
        QStringList notes;
        Approximator::Root progress;
        const auto mesh = loadMesh(*meshFormatForExtension("a.obj"), path("a.obj"), progress, *axes, &notes);
        // Rounds each channel to 0 or 255 to undo the lossy coding, and gives 0 where the atlas or
        // its image is missing.
        const auto colourOf = [&](std::size_t atlas) -> QRgb {
            if (!mesh->hasTextures() || mesh->texture(atlas).image->isNull())
                return 0;
            const QRgb pixel = mesh->texture(atlas).image->toImage().pixel(0, 0);
            return qRgb(qRed(pixel) > 128 ? 255 : 0, qGreen(pixel) > 128 ? 255 : 0, qBlue(pixel) > 128 ? 255 : 0);
        };
        EXPECT_EQ(colourOf(0), first) << line.toStdString();
        EXPECT_EQ(colourOf(1), second) << line.toStdString();
        // Stops on a wrong count, as the loop below indexes `notes` by the positions in `missing`.
        ASSERT_EQ(notes.size(), missing.size()) << line.toStdString() << notes.join("\n").toStdString();
        for (int i = 0; i < missing.size(); ++i)
            EXPECT_TRUE(notes[i].contains(QDir::toNativeSeparators(path(missing[i])) + " that"))
                << notes[i].toStdString();
    }
}

/// Programs on Windows name the material file as they name the textures: with backslashes, or where it lay on their
/// own disk.
TEST_F(MeshFormats, AnObjMaterialFileIsFoundAsWindowsProgramsNameIt) {
    QDir(folder.path()).mkpath("maps");
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(path("red.png"));
    // The image's path starts from maps, where this file lies, so it leads to red.png in the
    // folder above. Kd is blue, so falling back on the colour would not pass as red.
    put("maps/site.mtl", "newmtl red\nKd 0 0 1\nmap_Kd ..\\red.png\n");
    put("near.mtl", "newmtl red\nmap_Kd red.png\n");
    const QByteArray face = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl red\nf 1/1 2/2 3/3\n";
    // The first two names lead to the file in maps. The two with a drive letter name folders of
    // another machine and must be matched by near.mtl beside the OBJ.
    for (const char* line : {"mtllib maps\\site.mtl", "mtllib .\\maps\\site.mtl",
                             "mtllib C:\\Users\\Ann\\export\\near.mtl", "mtllib D:/export/near.mtl"}) {
        put("a.obj", QByteArray(line) + "\n" + face);
        QStringList notes;
        Approximator::Root progress;
        const auto mesh = loadMesh(*meshFormatForExtension("a.obj"), path("a.obj"), progress, *axes, &notes);
        ASSERT_TRUE(mesh->hasTextures()) << line;
        EXPECT_GT(qRed(mesh->texture(0).image->toImage().pixel(0, 0)), 250) << line;
        EXPECT_THAT(notes, testing::IsEmpty()) << line;
    }
}

TEST_F(MeshFormats, ObjLinesGoOnAfterABackslashAndAreNamedByTheirFirst) {
    put("a.obj", "# exported to C:\\models\\\nv 0 0 \\\n 0\nv 1 0 0\nv 0 1 0\nf 1 2 \\\r\n 3\nf 1 3 9\n");
    EXPECT_EQ(failureOf([&] { meshIn("a.obj"); }),
              inFile("Error loading OBJ mesh - line 8: the face corner 9 names a vertex, texture position or normal "
                     "that the file does not have",
                     "a.obj"));
    // The vertex goes on after a backslash and LF, the face after a backslash and CR LF.
    put("a.obj", "v 0 0 \\\n 0\nv 1 0 0\nv 0 1 0\nf 1 2 \\\r\n 3\n");
    const auto mesh = meshIn("a.obj");
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}));
    EXPECT_EQ(mesh->size(), 3u);
}

TEST_F(MeshFormats, AnObjFileCutShortIsRefusedOrKeepsItsWholeFaces) {
    save(*makeMesh(), "whole.obj");
    const QByteArray whole = fileBytes(path("whole.obj"));
    // Both are the positions of the line break before the first v and the first f line.
    const qsizetype firstVertex = whole.indexOf("\nv "), firstFace = whole.indexOf("\nf ");
    // The step makes the cuts fall at varying places within the lines without loading the file
    // once for each length.
    for (qsizetype size = 1; size < whole.size(); size += 97) {
        put("cut.obj", whole.left(size));
        // A load that throws leaves both at 0.
        std::size_t triangles = 0, vertices = 0;
        const QString failure = failureOf([&] {
            const auto mesh = meshIn("cut.obj");
            std::tie(triangles, vertices) = std::tuple(mesh->triangleCount(), mesh->size());
        });
        // A cut file may be refused, may give some triangles, or may not have reached its first
        // vertex. Vertices without a single triangle must not pass as a mesh.
        EXPECT_TRUE(!failure.isEmpty() || triangles > 0 || vertices == 0) << size;
        // In this range the first vertex line has begun and the first face line has not, so only a
        // failure is right.
        if (size > firstVertex + 1 && size <= firstFace) {
            EXPECT_FALSE(failure.isEmpty()) << size;
        }
    }
    // Ends right after the line break before the first face, so the vertices are whole and no face
    // is left.
    put("cut.obj", whole.left(firstFace + 1));
    EXPECT_EQ(
        failureOf([&] { meshIn("cut.obj"); }),
        inFile("Error loading OBJ mesh - the file holds vertices but no face; it may have been cut short", "cut.obj"));
}

TEST_F(MeshFormats, TrianglesOfAFaceThatRepeatAVertexAreLeftOutAndCounted) {
    // The quad 4 1 1 4 would be two triangles, both dropped, and 1 2 is the one face that is too
    // short. The long face has 900,000 corners and so 899,998 triangles, of which one is kept; 2 +
    // 899,997 makes the 899,999 of the note.
    QByteArray face = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 4 1 1 4\nf 1 2\nf";
    for (int i = 0; i < 300'000; ++i)
        face += " 1 2 3";
    put("a.obj", face + "\n");
    QStringList notes;
    Approximator::Root progress;
    const auto mesh = loadMesh(OBJLoadSaveFormat(), path("a.obj"), progress, *axes, &notes);
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}));
    EXPECT_EQ(notes, QStringList{"Faces left out: 899999 triangles that repeat a vertex, 1 faces of fewer than "
                                 "three corners"});

    // Nine corners would make seven triangles, of which 0 1 2 is kept. The six others and the
    // single triangle 2 2 1 give the seven of the note.
    put("a.ply", "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                 "element face 2\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n"
                 "9 0 1 2 0 1 2 0 2 1\n3 2 2 1\n");
    notes.clear();
    EXPECT_THAT(loadMesh(*meshFormatForExtension("a.ply"), path("a.ply"), progress, *axes, &notes)->triangles(),
                ElementsAre(Triangle{0, 1, 2}));
    EXPECT_EQ(notes, QStringList{"Faces left out: 7 triangles that repeat a vertex, 0 faces of fewer than three "
                                 "corners"});
}

/// Some exporters go back to the default material with a bare "usemtl".
TEST_F(MeshFormats, ObjFacesAfterABareUsemtlHaveTheDefaultMaterial) {
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(path("grass.png"));
    put("a.mtl", "newmtl turf\nmap_Kd grass.png\n");
    // usemtl stands bare twice, once without and once with a space after it, and the faces that
    // follow have no texture positions.
    put("a.obj", "mtllib a.mtl\nv 576700.25 5188200.5 310\nv 576701.25 5188200.5 310\nv 576701.25 5188201.5 311\n"
                 "v 576700.25 5188201.5 311\nvt 0 0\nvt 1 0\nvt 1 1\nusemtl turf\nf 1/1 2/2 3/3\nusemtl\n"
                 "f 1 3 4\nusemtl \nf 4 3 2\n");
    const auto mesh = meshIn("a.obj");
    ASSERT_EQ(mesh->triangleCount(), 3u);
    ASSERT_EQ(mesh->textures().size(), 1u);
    // Only the first face stays with turf; a reader that passed over the bare lines would list the
    // other two here as well.
    EXPECT_THAT(mesh->texture(0).triangles, ElementsAre(0));
    EXPECT_GT(qGreen(mesh->texture(0).image->toImage().pixel(0, 0)), 250);

    // assimp reads the same file as a second opinion. The coordinates fit its floats: at 5,188,200
    // their step is half a metre, and the northings end in .5.
    ASSERT_EQ(runTool("assimp", {"export", path("a.obj"), path("back.ply"), "-fply"}).exitCode, 0);
    const auto read = meshIn("back.ply");
    ASSERT_EQ(read->triangleCount(), mesh->triangleCount());
    for (std::size_t triangle = 0; triangle < read->triangleCount(); ++triangle)
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_LT((read->worldPosition(read->triangle(triangle)[corner]) -
                       mesh->worldPosition(mesh->triangle(triangle)[corner]))
                          .norm(),
                      0.05)
                << triangle << " " << corner;
}

/// Modellers and CAD programs write a material of a plain colour with faces that have no texture positions, beside
/// materials of images with faces that have them; a file of colours alone has none at all.
TEST_F(MeshFormats, ObjFacesOfAMaterialOfOnlyAColourAreDrawnInItsColour) {
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(path("grass.png"));
    // Roof Tiles has no image, only Kd 0.9 0.1 0.1, which is about 230, 26 and 26 of 255; the
    // limits of 220 and 35 below leave room for the lossy coding. Its white Ka must not be taken
    // for its colour.
    put("site.mtl", "newmtl turf\nKd 0.8 0.8 0.8\nmap_Kd grass.png\n\nnewmtl Roof Tiles\nKa 1 1 1\nKd 0.9 0.1 0.1\n");
    const QByteArray vertices = "mtllib site.mtl\nv 576700.25 5188200.5 310\nv 576710.25 5188200.5 310\n"
                                "v 576710.25 5188210.5 311\nv 576700.25 5188210.5 311\nv 576705.25 5188205.5 320\n";
    // The quad gives the triangles 0 and 1, the roof's two faces give 2 and 3, and the face after
    // the bare usemtl is 4, which belongs to no atlas. One roof face names normals but no texture
    // positions.
    put("mixed.obj", vertices + "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\nusemtl turf\nf 1/1 2/2 3/3 4/4\n"
                                "usemtl Roof Tiles\nf 1 2 5\nf 2//1 3//1 5//1\nusemtl\nf 3 4 5\n");
    put("colours.obj", vertices + "usemtl Roof Tiles\nf 1 2 5\nf 2 3 5\nf 3 4 5\n");

    // The atlas's image is coded lossily.
    const auto isRoofRed = [](QRgb colour) { return qRed(colour) > 220 && qGreen(colour) < 35 && qBlue(colour) < 35; };
    const auto mixed = meshIn("mixed.obj");
    ASSERT_EQ(mixed->triangleCount(), 5u);
    ASSERT_EQ(mixed->textures().size(), 2u);
    EXPECT_THAT(mixed->texture(0).triangles, ElementsAre(0, 1));
    EXPECT_THAT(mixed->texture(1).triangles, ElementsAre(2, 3));
    EXPECT_TRUE(isRoofRed(mixed->texture(1).image->toImage().pixel(0, 0)));
    // Corners without texture positions share id 0, which is enough for an atlas of a single
    // colour.
    EXPECT_EQ(mixed->triangleUvIds(2), (Triangle{0, 0, 0}));
    // The export must write the coloured atlas in a form that a load gives back as an atlas, with
    // the same two triangles.
    save(*mixed, "back.obj");
    const auto back = meshIn("back.obj");
    ASSERT_EQ(back->textures().size(), 2u);
    EXPECT_EQ(cornersOf(*back), cornersOf(*mixed));
    EXPECT_EQ(back->texture(1).triangles.size(), 2u);
    EXPECT_TRUE(isRoofRed(back->texture(1).image->toImage().pixel(0, 0)));

    QStringList notes;
    Approximator::Root progress;
    const auto colours = loadMesh(*meshFormatForExtension("colours.obj"), path("colours.obj"), progress, *axes, &notes);
    EXPECT_THAT(notes, testing::IsEmpty());
    // The file has no vt line, yet the colour alone still makes an atlas.
    ASSERT_EQ(colours->textures().size(), 1u);
    EXPECT_THAT(colours->texture(0).triangles, ElementsAre(0, 1, 2));
    EXPECT_TRUE(isRoofRed(colours->texture(0).image->toImage().pixel(0, 0)));

    // The colour stands only in the material file, so without that file the mesh has no atlas.
    QFile::remove(path("site.mtl"));
    EXPECT_FALSE(meshIn("colours.obj")->hasTextures());
}

TEST_F(MeshFormats, PlyFilesOfOtherPrograms) {
    // Type names of both styles are mixed, the lines end in CR LF except the last, and the
    // vertices have x but neither y nor z. The element `other` and the property `unknown` must be
    // skipped by their size.
    const QByteArray header =
        "ply\r\nformat binary_big_endian 1.0\r\nobj_info x\r\nelement other 1\r\nproperty list uint8 int16 l\r\n"
        "element vertex 4\r\nproperty int16 x\r\nproperty uchar diffuse_red\r\nproperty char unknown\r\n"
        "element face 2\r\nproperty list uchar uchar vertex_index\r\nend_header\n";
    // In order: the list of `other` with one value, four vertices of x, red and the unknown byte,
    // a face of two corners, and a quad whose last index is added below. In big-endian 16-bit
    // numbers 0101 is 257 and ffff is -1.
    const QByteArray body =
        QByteArray::fromHex("01 0005  0100 0a 00  0101 0b 00  ffff 0c 00  0000 0d 00  02 00 01  04 00 01 02");
    put("a.ply", header + body + '\3');
    const auto mesh = meshIn("a.ply");
    // The face of two corners is left out, and the quad 0 1 2 3 becomes two triangles.
    EXPECT_THAT(mesh->triangles(), ElementsAre(Triangle{0, 1, 2}, Triangle{0, 2, 3}));
    EXPECT_EQ(mesh->worldPosition(1).x(), 257);
    EXPECT_EQ(mesh->worldPosition(2).x(), -1);
    EXPECT_EQ(mesh->point(3).red(), 13);

    // The same bytes with 4 as the last index, one past the four vertices 0 to 3.
    put("a.ply", header + body + '\4');
    EXPECT_EQ(failureOf([&] { meshIn("a.ply"); }), inFile("Error loading PLY mesh - parse error", "a.ply"));

    // Each element of a text file is a line: one that holds the values of two is refused, not read on into others.
    const QByteArray text = "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                            "property float z\nelement face 2\nproperty list uchar int vertex_indices\nend_header\n"
                            "0 0 0\n1 0 0\n1 1 0\n\n0 1 0\n";
    put("b.ply", text + "3 0 1 2\n3 0 2 3\n");
    EXPECT_EQ(meshIn("b.ply")->triangleCount(), 2u);
    // Read as a mere stream of numbers, this line would give both declared faces, so only a check
    // by lines can notice it.
    put("b.ply", text + "3 0 1 2 3 0 2 3\n4 0 1 2 3\n");
    EXPECT_EQ(
        failureOf([&] { meshIn("b.ply"); }),
        inFile("Error loading PLY mesh - line 15 (face number 1) holds 8 values where the header declares 4", "b.ply"));
    // The opposite case: the count of 3 asks for four values in the line, and the missing one must
    // not be taken from the next line.
    put("b.ply", text + "3 0 1\n2 0 2 3\n");
    EXPECT_EQ(
        failureOf([&] { meshIn("b.ply"); }),
        inFile("Error loading PLY mesh - line 15 (face number 1) holds 3 values where the header declares 4", "b.ply"));
}

TEST_F(MeshFormats, DamagedFilesNeverGiveAMeshWithBadIndices) {
    for (const char* name : {"a.ply", "a.ascii.ply", "a.obj", "a.stl", "a.ascii.stl"}) {
        save(*makeMesh(), name);
        // A damaged file may be refused or may load, but a mesh that does come out must refer only
        // to vertices that it has.
        forEachMutatedFile(path(name), 300, [&](const QString& damaged) {
            const auto mesh = meshIn(damaged);
            for (const Triangle& triangle : mesh->triangles())
                ASSERT_LT(std::ranges::max(triangle), mesh->size());
        });
    }
}

TEST_F(MeshFormats, EveryWriterReportsAFullDisk) {
    MorvaneVolume volume;
    volume.meshDiff = makeMesh();
    QStringList failures;
    {
        // `disk` lives for this block only, so the checks after it run once it is gone.
        const FullDisk disk(100);
        for (const char* name : {"a.ply", "a.obj", "a.stl", "a.ascii.stl", "a.dae", "a.txt", "a.xyz"})
            failures << failureOf([&] { save(*volume.meshDiff, name); });
        // A volume writes its mesh along with its own values, so its save can fail on either.
        for (const char* name : {"a.json", "a.qvvolume"})
            failures << failureOf([&] { saveAs(*volumeFormatForExtension(name), volume, name); });
        failures << failureOf(
            [&] { saveAs(JsonLoadSaveFormat<MorvaneProfile::Vector>(), {makeProfile(0, false)}, "p.json"); });
    }
    // A save that succeeds adds an empty string, which the filter drops, so equality means that
    // each of them failed with an "Error saving" message.
    EXPECT_EQ(failures.filter("Error saving"), failures);
    // Neither a part of a target file nor a hidden temporary one may stay behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden));
    // A missing folder has its own message, so that the user can tell it from a disk that is full.
    EXPECT_EQ(failureOf([&] { exportProfiles(path("no/folder.lng"), {}); }),
              inFile("Error saving CADdy profiles - the folder does not exist", "no/folder.lng"));
}

TEST_F(MeshFormats, Volumes) {
    MorvaneVolume volume;
    // The total in the JSON is fill minus cut: 12.5 - 2.25 = 10.25.
    volume.fill = 12.5;
    volume.cut = 2.25;
    volume.selectionPolygon = QPolygonF({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    volume.meshAfter = makeMesh();
    // pile.1 has a dot of its own, which the name of the mesh file beside the JSON must keep. The
    // container's extension has a capital here and small letters in the full-disk test, and both
    // must be recognised.
    for (const char* name : {"pile.1.json", "pile.Qvvolume"})
        saveAs(*volumeFormatForExtension(name), volume, name);

    const QJsonObject document = json("pile.1.json");
    EXPECT_EQ(document["total"].toString(), "10.25000000000000000");
    EXPECT_EQ(document["selection_polygon"].toArray().size(), 4);
    EXPECT_EQ(document["mesh_after"].toString(), "pile.1-mesh_after.ply");
    expectSamePoints(*meshIn("pile.1-mesh_after.ply"), *volume.meshAfter);

    // Takes a full path, so it also serves the damage runs, which hand over the paths of their own
    // copies.
    const auto load = [&](const QString& file) {
        Approximator::Root progress;
        return loadVolume(*volumeFormatForExtension(file), file, progress, *axes);
    };
    const auto loaded = load(path("pile.Qvvolume"));
    // No name was set before the save; it comes from the name of the file.
    EXPECT_EQ(loaded->name(), "pile");
    EXPECT_EQ(loaded->cut, 2.25);
    expectSamePoints(*loaded->meshAfter, *volume.meshAfter);
    support::forEachMutatedContainer(path("pile.Qvvolume"), 100, load);
    // The mesh's 254 triangles stay valid, as they refer only to the first 256 points.
    volume.meshAfter->storedPoints() = makeCloud(50000)->storedPoints();
    volume.meshAfter->resetHistory();
    saveAs(*volumeFormatForExtension("large.Qvvolume"), volume, "large.Qvvolume");
    // Each kind of change must be refused with std::invalid_argument. Another exception is not
    // caught here, and a load that returns is counted, so the count must stay 0.
    for (const auto kind :
         {support::FrameMutation::Swap, support::FrameMutation::Double, support::FrameMutation::Drop}) {
        int loaded = 0;
        support::forEachFrameMutation(path("large.Qvvolume"), kind, 400, [&](const QString& moved) {
            try {
                load(moved);
                ++loaded;
            } catch (const std::invalid_argument&) {
            }
        });
        EXPECT_EQ(loaded, 0) << static_cast<int>(kind);
    }
    put("other.Qvvolume", "no container");
    EXPECT_EQ(failureOf([&] { load(path("other.Qvvolume")); }),
              inFile("Error loading Volume3D volume - file error", "other.Qvvolume"));
}

TEST_F(MeshFormats, Profiles) {
    // The first two share id 1, so the transverse one has the first as its parent. The ids -1 and
    // 9 occur once each.
    const MorvaneProfile::Vector profiles{makeProfile(1, false), makeProfile(1, true), makeProfile(-1, false),
                                          makeProfile(9, true)};
    exportProfiles(path("road.v2.lng"), profiles);
    // Two profiles have the name A, and the second to be written is told apart as "A (1)". The
    // lines end in CR LF, and the numbers are padded to columns of fixed width.
    EXPECT_EQ(text("road.v2.lng"), "A\r\n         12.500         403.250     00z\r\n"
                                   "A (1)\r\n         12.500         403.250     002\r\n");
    // The left distance of 50 is taken from the line's 12.5, which gives -37.5, and the start
    // distance of 10 goes into the name. The file lies beside the .lng under the same base name,
    // whose own dot is kept.
    EXPECT_EQ(text("road.v2.que"), "A (1)+10.00\r\n        -37.500         403.250     002\r\n");

    saveAs(JsonLoadSaveFormat<MorvaneProfile::Vector>(), profiles, "p.json");
    const QJsonObject document = json("p.json");
    // Groups list positions in the array and not ids: the profiles at 0 and 1 share a group id,
    // and the two that stand alone form no group.
    EXPECT_EQ(QJsonDocument(document["groups"].toArray()).toJson(QJsonDocument::Compact), "[[0,1]]");
    EXPECT_EQ(document["profiles"][1]["parent_profile"].toString(), "0");
    // 4 is one past the last position, and here marks a transverse profile whose parent is not in
    // the list.
    EXPECT_EQ(document["profiles"][3]["parent_profile"].toString(), "4");
    // The JSON holds world coordinates, the origin's 5000000 plus the line's 2.
    EXPECT_EQ(document["profiles"][0]["line_3d"][0][1].toString(), "5000002.00000000000000000");
}

TEST_F(MeshFormats, ResultCopiesStayInTheResultsFolder) {
    const auto mesh = makeMesh();
    const auto cloud = makeCloud(1);
    // As paths these names would lead out of the results folder. ".." becomes "_", and in the
    // other names each slash becomes an underscore.
    mesh->setName("..");
    cloud->setName("../../x");
    ASSERT_TRUE(saveMeshResult(folder.path(), *mesh, *axes));
    ASSERT_TRUE(savePointCloudResult(folder.path(), *cloud, *axes));
    EXPECT_TRUE(QFile::exists(path("Qvproject/results/_/mesh.obj")));
    EXPECT_TRUE(QFile::exists(path("Qvproject/results/.._.._x.ply")));
    EXPECT_EQ(saveImageToResults(folder.path(), mesh->texture(0).image->toImage(), "a/b"),
              path("Qvproject/results/a_b.png"));
}

TEST_F(MeshFormats, TheCopyOfALargeAtlasIsWhatQtWritesAndMovesTheBarAsItsRowsAreWritten) {
    const auto mesh = makeMesh();
    mesh->setName("pit");
    // The formulas give the image varied content from row to row, so a band of rows that was lost,
    // repeated or coded differently would change the bytes.
    QImage rough(48, 640, QImage::Format_RGB32);
    for (int y = 0; y < rough.height(); ++y)
        for (int x = 0; x < rough.width(); ++x)
            rough.setPixel(x, y, qRgb((x * x + 7 * y) % 256, (x * y) % 253, (13 * x + y * y) % 256));
    mesh->textures()[0].image = std::make_unique<CompressedRgbaImageContainer>(rough);
    QBuffer qt;
    // The reference is Qt's own JPEG of the atlas. It is made from the container's image and not
    // from `rough`, as the compressed container may already differ from that.
    ASSERT_TRUE(mesh->texture(0).image->toImage().save(&qt, "jpg"));

    EveryReport job;
    ASSERT_TRUE(job.run([&] { return saveMeshResult(folder.path(), *mesh, *axes, &job); }));
    // Equal bytes mean that writing the rows step by step leaves no trace in the file.
    EXPECT_EQ(fileBytes(path("Qvproject/results/pit/mesh_1001.jpg")), qt.data());
    // The vertices', triangles' and coordinates' lines are three fifths of the steps, the first atlas the rest, in
    // ten bands of 64 rows.
    const std::vector<double> shares = job.shares();
    // back() needs at least one share.
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), 1);
    // By that split a band is worth 0.4 / 10 = 0.04, so the shares 0.64, 0.68 and so on up to 0.96
    // would be nine in this range; eight are enough to pass.
    EXPECT_GE(std::ranges::count_if(shares, [](double share) { return share > 0.62 && share < 0.99; }), 8);
}

TEST_F(MeshFormats, AResultIsInTheProjectBeforeItsCopyIsWritten) {
    MorvaneProject project;
    // The results folder is made under this base directory, here the test's own folder.
    project.imageSet()->setBaseDirectory(folder.path());
    const auto cloud = makeCloud(3);
    cloud->setName("cloud");
    addPointCloudWithCopy(project, cloud, *axes);
    EXPECT_EQ(project.pointClouds().size(), 1u);
    EXPECT_TRUE(QFile::exists(path("Qvproject/results/cloud.ply")));

    ASSERT_TRUE(QDir(path("Qvproject/results")).removeRecursively());
    // A file now has the name of the results folder, so the folder cannot be made and the copies
    // must fail.
    put("Qvproject/results", "in the way");
    EXPECT_THROW(addMeshWithCopy(project, makeMesh(), *axes), std::runtime_error);
    EXPECT_THROW(addPointCloudWithCopy(project, makeCloud(1), *axes), std::runtime_error);
    // Both calls threw, yet the mesh and the second cloud are in the project: a failed copy does
    // not cost the result.
    EXPECT_EQ(project.meshes().size(), 1u);
    EXPECT_EQ(project.pointClouds().size(), 2u);
}

TEST_F(MeshFormats, PlyFilesKeepTheirBytes) {
    // Digests of files written before the PLY writer was shared with the scene export and the mesh fusion.
    const auto mesh = makeMesh();
    // The digests depend on this data as well, so a change in makeMesh or makeCloud, like an
    // intended change of the format, needs them computed anew.
    const auto cloud = makeCloud(300);
    struct Case {
        bool binary, globalCoordinates, colors, normals, isMesh;
        const char* md5;
    };
    // The rows are a sample of the 32 combinations: binary and text alternate, and clouds and
    // meshes are each written with and without global coordinates.
    const Case cases[] = {
        {true, true, true, true, false, "fb80394edd58955b044ca72fa3518a26"},
        {false, true, true, true, false, "6efb0ef54bc457f93be5c51c6924844a"},
        {true, false, true, false, false, "e95eefd6a0b9b83a94b2b78d680f37af"},
        {false, false, false, true, false, "c298afacaca28a3083958ed51ec1c1ec"},
        {true, true, true, true, true, "07c102be285e0dce3f802fdbf00b6b88"},
        {false, true, true, false, true, "42ee4c80df7f9cf0902a5007d56ca2f8"},
        {true, false, false, false, true, "312309571516d9df7a345969d2c30b1c"},
        {false, false, true, true, true, "301511479da12c79a5bcd452bdb8ec13"},
    };
    for (const Case& c : cases) {
        // The format's type depends on what it saves, so both are set up with the same options and
        // the case's type picks one.
        PLYLoadSaveFormat<MorvaneMesh> meshFormat(c.binary);
        PLYLoadSaveFormat<MorvanePointCloud> cloudFormat(c.binary);
        meshFormat.globalCoordinates = cloudFormat.globalCoordinates = c.globalCoordinates;
        meshFormat.colors = cloudFormat.colors = c.colors;
        meshFormat.normals = cloudFormat.normals = c.normals;
        if (c.isMesh)
            saveAs(meshFormat, *mesh, "a.ply");
        else
            saveAs(cloudFormat, *cloud, "a.ply");
        const QByteArray digest = QCryptographicHash::hash(fileBytes(path("a.ply")), QCryptographicHash::Md5).toHex();
        // A failure prints the five flags as digits in the order of the fields, so 11110 is the
        // first row.
        EXPECT_EQ(digest, QByteArray(c.md5)) << c.binary << c.globalCoordinates << c.colors << c.normals << c.isMesh;
    }
}
