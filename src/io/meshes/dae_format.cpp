/*
 * Saves a mesh as a COLLADA document with one geometry, one plain material and one node that puts
 * the mesh in its place. The save method writes the templates below in document order and streams
 * the vertices and triangles between them, so that the long lists are never held as one text. The
 * templates refer to each other by id, and the counts they state must match the lists that follow.
 * Colours are optional, and both their list and the reference to it depend on the same setting.
 */
#include "io/meshes/dae_format.h"

#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/meshes/mesh_save_notes.h"
#include "project/mesh/mesh.h"

#include <QCoreApplication>
#include <QDateTime>

// The document is fixed text around four long lists, which are streamed.
namespace {

// The templates are joined without separators: most begin with their own line break, and those
// that close a list begin right after its last number. The third placeholder occurs twice, and one
// argument fills both.
constexpr const char* kOpening = R"(<?xml version="1.0" encoding="UTF-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
    <asset>
        <contributor>
            <author>%1</author>
            <authoring_tool>%2</authoring_tool>
        </contributor>
        <created>%3</created>
        <modified>%3</modified>
        <unit name="meter" meter="1"/>
        <up_axis>Z_UP</up_axis>
    </asset>
    <library_effects>
        <effect id="DefaultMaterial0-fx" name="DefaultMaterial0">
            <profile_COMMON>
                <technique sid="standard">
                    <phong>
                        <emission><color sid="emission">0 0 0 0</color></emission>
                        <ambient><color sid="ambient">0 0 0 1</color></ambient>
                        <diffuse><color sid="diffuse">0.6 0.6 0.6 1</color></diffuse>
                        <specular><color sid="specular">0 0 0 1</color></specular>
                        <shininess><float sid="shininess">0</float></shininess>
                        <reflective><color sid="reflective">0 0 0 0</color></reflective>
                    </phong>
                </technique>
            </profile_COMMON>
        </effect>
    </library_effects>
    <library_materials>
        <material id="DefaultMaterial0" name="DefaultMaterial0">
            <instance_effect url="#DefaultMaterial0-fx"/>
        </material>
    </library_materials>
    <library_geometries>
        <geometry id="meshId0" name="meshId0_name">
            <mesh>)";

// The ids built here are the ones that kFacesOpening and kColorInput refer to, so the names given
// to writeSource must stay "positions" and "colors". The count is of single numbers, not of
// vertices.
constexpr const char* kSourceOpening = R"(
                <source id="meshId0-%1" name="meshId0-%1">
                    <float_array id="meshId0-%1-array" count="%2">)";

// This count is of vertices, each of which takes three numbers by the stride. For 4 vertices the
// array says 12 and the accessor 4.
constexpr const char* kSourceClosing = R"(</float_array>
                    <technique_common>
                        <accessor count="%2" offset="0" source="#meshId0-%1-array" stride="3">
                            <param name="%3" type="float"/>
                            <param name="%4" type="float"/>
                            <param name="%5" type="float"/>
                        </accessor>
                    </technique_common>
                </source>)";

// Colours belong to the vertices, as positions do, so a single index per corner serves both. The
// leading line break is part of the text so that leaving it out leaves no blank line.
constexpr const char* kColorInput = R"(
                    <input semantic="COLOR" source="#meshId0-colors"/>)";

// The material named here is a symbol that kClosing binds to the real material, so both places
// must use the same name.
constexpr const char* kFacesOpening = R"(
                <vertices id="meshId0-vertices">
                    <input semantic="POSITION" source="#meshId0-positions"/>%1
                </vertices>
                <polylist count="%2" material="DefaultMaterial0">
                    <input offset="0" semantic="VERTEX" source="#meshId0-vertices"/>
                    <vcount>)";

constexpr const char* kCornersOpening = R"(</vcount>
                    <p>)";

constexpr const char* kClosing = R"(</p>
                </polylist>
            </mesh>
        </geometry>
    </library_geometries>
    <library_visual_scenes>
        <visual_scene id="scene0" name="scene0">
            <node id="%1" name="%1">
                <matrix>%2</matrix>
                <instance_geometry url="#meshId0">
                    <bind_material>
                        <technique_common>
                            <instance_material symbol="DefaultMaterial0" target="#DefaultMaterial0"/>
                        </technique_common>
                    </bind_material>
                </instance_geometry>
            </node>
        </visual_scene>
    </library_visual_scenes>
    <scene>
        <instance_visual_scene url="#scene0"/>
    </scene>
</COLLADA>
)";

QString escaped(QString text) {
    // XML 1.0 forbids most control characters even in escaped form, so they become spaces.
    // Escaping then covers the double quote as well as the angle brackets and the ampersand, which
    // matters because the name ends up inside quoted attributes.
    std::ranges::replace_if(
        text, [](QChar character) { return character < ' '; }, ' ');
    return text.toHtmlEscaped();
}

/// The node's matrix, row by row, moves the vertices, which are offsets from the mesh's origin, to the origin.
QString placement(const Eigen::Vector3d& origin) {
    std::string text;
    for (int row = 0; row < 3; ++row) {
        // Each row is a row of the identity followed by one coordinate of the origin. An origin of
        // 10, 20, 5 gives 1 0 0 10, then 0 1 0 20, then 0 0 1 5, and the fixed last row 0 0 0 1.
        for (int column = 0; column < 3; ++column)
            text += column == row ? "1 " : "0 ";
        io::appendNumber(text, origin[row]);
        text += ' ';
    }
    return QString::fromStdString(text + "0 0 0 1");
}

void appendList(std::string& text, const auto& values) {
    for (const auto value : values) {
        io::appendNumber(text, value);
        // The blank after the last value is needed too, as the next item's numbers are appended
        // directly behind it.
        text += ' ';
    }
}

void writeSource(io::OutputFile& file, const QString& name, const QString& components, std::size_t count,
                 Approximator::Stepper& stepper, const io::OutputFile::ItemWriter& writeVertex) {
    // `count` is in vertices, and `writeVertex` must append exactly three numbers for each, or the
    // stated counts no longer hold.
    file.writeText(QString(kSourceOpening).arg(name).arg(3 * count));
    file.writeEach(count, stepper, writeVertex);
    file.writeText(
        QString(kSourceClosing).arg(name).arg(count).arg(components[0]).arg(components[1]).arg(components[2]));
}

} // namespace

LoadSaveStatus DAELoadSaveFormat::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    const auto appendPosition = [&](std::string& text, std::size_t index) {
        appendList(text, mesh.point(index).position());
    };
    const auto appendColor = [&](std::string& text, std::size_t index) {
        const PointXYZRGBL& point = mesh.point(index);
        for (const int channel : {point.red(), point.green(), point.blue()}) {
            // COLLADA colours run from 0 to 1, so 255 becomes 1 and 51 becomes 0.2. The divisor
            // must be a floating-point number: whole-number division would turn everything below
            // 255 into 0.
            io::appendRough(text, channel / 255.0);
            text += ' ';
        }
    };
    // The mesh's own indices can be written unchanged, since the vertices are written in index
    // order and both count from 0.
    const auto appendCorners = [&](std::string& text, std::size_t index) { appendList(text, mesh.triangle(index)); };

    LoadSaveStatus status = io::attempt(io::kSaveMesh, "DAE", [&] {
        io::OutputFile file(context.path);
        // One step for each item of each list: vertices once for positions and once more for
        // colours, triangles once for their sizes and once for their corners. With 1000 vertices
        // and 2000 triangles that is 2000 + 4000 steps with colours and 1000 + 4000 without. A new
        // list needs its share here.
        const auto stepper = context.progress->toStepper((1 + colors) * mesh.size() + 2 * mesh.triangleCount());
        file.writeText(QString(kOpening).arg(QCoreApplication::applicationName(), io::softwareName(),
                                             QDateTime::currentDateTimeUtc().toString(Qt::ISODate)));
        writeSource(file, "positions", "XYZ", mesh.size(), *stepper, appendPosition);
        if (colors)
            writeSource(file, "colors", "RGB", mesh.size(), *stepper, appendColor);
        // This has to follow the same setting as the colour source above, or the vertices would
        // refer to a source that is not in the document.
        file.writeText(QString(kFacesOpening).arg(colors ? kColorInput : "").arg(mesh.triangleCount()));
        // A polylist states the number of corners of each face, here 3 for every one. This list
        // must have as many entries as the count in kFacesOpening.
        file.writeEach(mesh.triangleCount(), *stepper, [](std::string& text, std::size_t) { text += "3 "; });
        file.write(kCornersOpening);
        file.writeEach(mesh.triangleCount(), *stepper, appendCorners);
        // Both texts go into one call to arg, which fills the placeholders in a single pass. With
        // chained calls, a mesh name that contains a placeholder such as %2 would be filled in
        // with the matrix.
        file.writeText(QString(kClosing).arg(escaped(mesh.name()), placement(mesh.origin())));
        // Comes last, so an exception in any of the writes above leaves the file uncommitted.
        file.commit();
    });
    io::tellMeshLeftOut(status, mesh, "DAE", {.colors = colors ? io::MeshPart::Kept : io::MeshPart::NotChosen});
    return status;
}
