/*
 * Checks the reading and writing of DXF drawings against independent programs. Python scripts
 * passed to `judge` use ezdxf and OGR to make drawings for the loader or to assert on drawings
 * that the exporters saved. Both sides meet only in files such as a.dxf, ours.dxf and small JSON
 * files with the values as ezdxf sees them, so the order of save, judge and load within a test
 * matters. The fixture's `axes` carries the project's unit and has to be set before the steps that
 * depend on it. Hand-written group lists cover input that ezdxf would not write, and damaged
 * copies of good drawings test how the loader copes.
 */
#include "cad_fixture.h"
#include "core/log.h"
#include "io/dxf/dxf_exports.h"
#include "io/dxf/dxf_formats.h"
#include "io/dxf/dxf_records.h"
#include "io/dxf/dxf_style.h"
#include "io/orthophoto_files.h"
#include "io/raster/orthophoto_formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>

using namespace support;

namespace {

// Adds to the general fixture a way to write minimal drawings by hand, for input that is malformed
// or too odd for ezdxf to produce.
struct DxfFiles : CadFixture {
    /// `groups` has "|" for each line end.
    void putEntities(const QByteArray& groups) const {
        // The groups land in a bare ENTITIES section without HEADER or TABLES, so such a drawing
        // names no release, code page or listed layer. A group value cannot hold "|" itself.
        // Callers may end the section early: groups with "0|ENDSEC|0|SECTION" open a second one,
        // which the ENDSEC added here then closes.
        put("a.dxf", QByteArray("0|SECTION|2|ENTITIES|" + groups + "|0|ENDSEC|0|EOF").replace('|', '\n'));
    }
};

} // namespace

TEST_F(DxfFiles, EzdxfAndOgrReadADrawing) {
    // The metre and the US survey foot have codes of their own in $INSUNITS, 6 and 21. Half a
    // metre has none, so the script expects both header variables to be absent there rather than a
    // wrong unit.
    for (const double unit : {1.0, kUsFoot, 0.5}) {
        axes = CsHandler::fromUnit("u", unit).makeShared();
        save(*makeDrawing(), "a.dxf");
        // The circle's radius of 5 m is expected as 5 / unit, thus 10 for the unit of 0.5. The
        // tolerance of 0.006 on the height label leaves room for a height rounded to two decimals.
        // The three labels of a point stand 0.2 to its right, each 0.4 below the one before.
        judge(R"(
m = model('a.dxf')
header = m.doc.header
assert [header.get(name) for name in ('$INSUNITS', '$MEASUREMENT')] == {1: [6, 1], 0.5: [None, None]}.get(unit, [21, 0])
roads = m.doc.layers.get('Roads')
assert (tuple(roads.rgb), roads.dxf.lineweight, roads.is_off(), roads.is_locked()) == ((255, 128, 0), 40, True, True)
triangle, measurement = m.query('POLYLINE')
assert triangle.is_closed and triangle.dxf.layer == 'Roads' and not measurement.is_closed
near(corners(triangle), [at(0, 0, 0), at(100.123, 0, 1), at(0, 200.456, 2)])
assert tuple(measurement.rgb) == (0, 200, 0)
circle, = m.query('CIRCLE')
near(circle.dxf.center.xyz + (circle.dxf.radius,), at(10, 20, 3) + (5 / unit,))
text, name, height, code = list(m.query('TEXT'))[:4]
assert (text.dxf.text, text.dxf.rotation) == ('Straße', 30)
assert [t.dxf.layer for t in (name, height, code)] == ['POINT_NAMES', 'POINT_HEIGHTS', 'POINT_CODES']
assert (name.dxf.text, code.dxf.text) == ('P1', 'K') and abs(float(height.dxf.text) - at(1, 2, 3)[2]) < 0.006
near([t.dxf.insert.xyz for t in (name, height, code)], [at(1.2, 2, 3), at(1.2, 1.6, 3), at(1.2, 1.2, 3)])
from osgeo import ogr
source = ogr.Open('a.dxf'); feature = source.GetLayer(0).GetNextFeature()
near(feature.GetGeometryRef().GetPoint(2), at(0, 200.456, 2))
)");
        // Reading has to undo the division by the unit: a radius written as 10 under the unit of
        // 0.5 must come back as 5. Positions are compared as offsets from the origin.
        const auto back = drawingIn("a.dxf");
        EXPECT_TRUE(liesAt(*back, back->lines()[0].vertices[2].position, {0, 200.456, 2}));
        EXPECT_FLOAT_EQ(back->circles()[0].radius, 5);
        EXPECT_EQ(back->texts()[0].text, "Straße");
        EXPECT_FLOAT_EQ(back->texts()[0].height, 2);
    }
}

TEST_F(DxfFiles, WhatEzdxfAndOgrWriteIsRead) {
    // The 3D polyline repeats its first vertex at the end instead of being flagged closed, and
    // blank lines follow the EOF record; neither may upset the loader. The CSV line is kept for
    // ogr2ogr, which turns it into a second drawing further down.
    judge(R"py(
document = ezdxf.new(); m = document.modelspace()
document.layers.add('Kerb', color=3, lineweight=211).off()
m.add_line(at(0, 0, 0), at(1, 2, 3), {'layer': 'Kerb', 'color': 30})
m.add_polyline3d([at(0, 0, 0), at(5, 0, 1), at(5, 5, 2), at(0, 0, 0)], dxfattribs={'true_color': 0x102030})
m.add_polyface().append_face([at(0, 0, 0), at(1, 0, 0), at(1, 1, 0)])
grid = m.add_polymesh((2, 3))
for i in range(2):
    for j in range(3): grid.set_mesh_vertex((i, j), at(i, j, 0))
m.add_lwpolyline([at(1, 1, 0)[:2], at(2, 2, 0)[:2]], dxfattribs={'elevation': at(0, 0, 4)[2], 'layer': 'Unlisted'})
m.add_circle(at(7, 8, 9), 2.5, {'lineweight': 211}); m.add_arc(at(0, 0, 0), 1, 0, 90)
m.add_text('Čas', dxfattribs={'insert': at(3, 3, 3), 'rotation': 90}); m.add_point(at(4, 5, 6))
document.saveas('a.dxf'); open('a.dxf', 'a').write('\n\n')
open('line.csv', 'w').write('WKT,id\n"LINESTRING Z (%r %r %r, %r %r %r)",1\n' % (at(0, 0, 0) + at(9, 8, 7)))
)py");
    MorvaneGeometryData::Ptr data;
    const LoadSaveStatus status = statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "a.dxf", data);
    // The meshes that polylines hold are left out, as faces are, rather than drawn as lines through their vertices.
    EXPECT_EQ(status.messages, QStringList{"Entities of the model space of other types, not read: ARC 1, "
                                           "POLYLINE (polyface mesh) 1, POLYLINE (polygon mesh) 1"});
    const auto& lines = data->lines();
    // Three entities become lines, in the order of the file: the LINE, the 3D polyline and the
    // light polyline. The checks below rely on that order.
    ASSERT_EQ(lines.size(), 3);
    const drawing::Layer kerb = data->layer(lines[0].layerId);
    // Colour number 3 is pure green. Switching the layer off must change only its visibility, not
    // its colour.
    EXPECT_EQ(std::tuple(kerb.name(), kerb.visible, kerb.color), std::tuple("Kerb", false, qRgb(0, 255, 0)));
    // The line has colour 30 of its own, which must win over the green of its layer.
    EXPECT_EQ(lines[0].color, qRgb(255, 127, 0));
    EXPECT_TRUE(liesAt(*data, lines[0].vertices[1].position, {1, 2, 3}));
    // Four vertices were written, the last equal to the first. The loader has to drop the repeated
    // one and mark the line closed, which leaves three. The true colour 0x102030 gains an opaque
    // alpha.
    EXPECT_EQ(std::tuple(lines[1].closed, lines[1].vertices.size(), lines[1].color), std::tuple(true, 3, 0xff102030));
    // A light polyline stores only x and y for its vertices; the height of 4 comes from the
    // elevation of the whole entity.
    EXPECT_TRUE(liesAt(*data, lines[2].vertices[0].position, {1, 1, 4}));
    EXPECT_EQ(data->layer(lines[2].layerId).name(), "Unlisted");
    EXPECT_TRUE(liesAt(*data, data->circles()[0].center, {7, 8, 9}));
    // Lineweight 211 is the greatest that DXF has, and it reads as a width of 10. This is the
    // reverse of `lineweightOf(10)`, which gives 211.
    EXPECT_EQ(data->circles()[0].lineWeight, 10.f);
    EXPECT_EQ(data->texts()[0].text, "Čas");
    EXPECT_TRUE(liesAt(*data, data->points()[0].location, {4, 5, 6}));

    // The second load goes into data that is already filled. It must announce itself once as a
    // whole, not once for each entity, and must reuse the layers that are there.
    int changes = 0;
    QObject::connect(data.get(), &MorvaneGeometryData::geomDataModelChanged, [&] { ++changes; });
    const int layerCount = data->layers().size();
    runTool("ogr2ogr", {"-f", "DXF", path("b.dxf"), path("line.csv")});
    drawingIn("b.dxf", data);
    // `lines` was bound before this load and has to show what the load added, so it must refer to
    // the data's own list and not to a copy.
    EXPECT_TRUE(liesAt(*data, lines.back().vertices.back().position, {9, 8, 7}));
    EXPECT_EQ(data->layers().size(), layerCount);
    EXPECT_EQ(changes, 1);
    // The callback asserts nothing about the result: a damaged copy may be read or refused, but
    // the attempt has to come to an end without taking the test down.
    for (const char* name : {"a.dxf", "b.dxf"})
        forEachMutatedFile(path(name), 100, [&](const QString& damaged) { drawingIn(damaged); });
}

/// CAD programs draw neither a layer that is off nor one that is frozen; a frozen one is written back as off.
TEST_F(DxfFiles, LayersThatTheDrawingHidesStayHidden) {
    for (const char* release : {"R12", "R2000"}) {
        // DXF marks a layer that is off by a negative colour number and a frozen one by a bit in
        // its flags, so a layer can be one, the other or both. Each layer gets one line, which
        // lets the lines stand for their layers below.
        judge(QString(R"py(
document = ezdxf.new('%1'); m = document.modelspace()
document.layers.add('On', color=1)
document.layers.add('Off', color=2).off()
document.layers.add('Frozen', color=3).freeze()
frozenAndOff = document.layers.add('FrozenAndOff', color=4); frozenAndOff.freeze(); frozenAndOff.off()
document.layers.add('Locked', color=5).lock()
for i, layer in enumerate(('On', 'Off', 'Frozen', 'FrozenAndOff', 'Locked')):
    m.add_line(at(i, 0, 0), at(i, 1, 0), {'layer': layer})
document.saveas('a.dxf')
)py")
                  .arg(release));
        const auto data = drawingIn("a.dxf");
        QStringList shown;
        for (const drawing::Line& line : data->lines())
            if (data->layer(line.layerId).visible)
                shown << data->layer(line.layerId).name();
        // A locked layer cannot be edited in a CAD program but is still drawn, so it has to stay
        // visible here.
        EXPECT_EQ(shown, QStringList({"On", "Locked"})) << release;

        save(*data, "ours.dxf");
        // The frozen layer must keep its green although it is now written as off, and the lock has
        // to survive the round trip too.
        judge(R"py(
layers = model('ours.dxf').doc.layers
assert [name for name in ('On', 'Off', 'Frozen', 'FrozenAndOff', 'Locked') if layers.get(name).is_off()] == \
    ['Off', 'Frozen', 'FrozenAndOff']
assert tuple(layers.get('Frozen').rgb) == (0, 255, 0) and layers.get('Locked').is_locked()
)py");
    }
}

TEST_F(DxfFiles, UnlistedLayersAreMadeAndEntitiesLeftOutAreCounted) {
    // ezdxf, as most writers, leaves out of the LAYER table the layers that only entities name.
    judge(R"py(
import json
document = ezdxf.new('R2010'); m = document.modelspace()
document.layers.add('Listed', color=1)
for layer, x in (('NORMAL', 0), ('NEG', 1), ('TILT', 2), ('Listed', 3)):
    m.add_line(at(x, 0, 0), at(x, 1, 0), {'layer': layer})
m.add_lwpolyline([at(0, 5, 0)[:2], at(1, 5, 0)[:2]], dxfattribs={'layer': 'POLY2D'})
m.add_point(at(9, 9, 9), {'layer': 'POINTS'})
m.add_arc(at(0, 0, 0), 1, 0, 90); m.add_arc(at(5, 0, 0), 2, 0, 180, {'layer': 'ARCS'})
block = document.blocks.new('TREE'); block.add_circle((0, 0), 1)
m.add_blockref('TREE', at(3, 3, 0)); m.add_blockref('TREE', at(4, 4, 0)); m.add_blockref('TREE', at(5, 5, 0))
m.add_mtext('two\\Plines', {'insert': at(1, 1, 0)})
m.add_spline([at(0, 0, 0), at(1, 2, 0), at(3, 1, 0), at(4, 4, 0)])
m.add_3dface([at(0, 0, 0), at(1, 0, 0), at(1, 1, 1)]); m.add_3dface([at(0, 0, 0), at(1, 1, 1), at(0, 1, 0)])
document.saveas('a.dxf')
read = ezdxf.readfile('a.dxf')
assert sorted(layer.dxf.name for layer in read.layers) == ['0', 'Defpoints', 'Listed']
kinds = {}
for entity in read.modelspace():
    kinds[entity.dxftype()] = kinds.get(entity.dxftype(), 0) + 1
json.dump({'layers': [e.dxf.layer for e in read.modelspace().query('LINE LWPOLYLINE POINT')], 'kinds': kinds},
          open('read.json', 'w'))
)py");
    // The JSON holds what ezdxf finds in the same file. It guards the test itself: if ezdxf had
    // dropped an entity on saving, the expected values below would prove nothing.
    const QJsonObject read = QJsonDocument::fromJson(fileBytes(path("read.json"))).object();
    const DXFLoadSaveFormat<MorvaneGeometryData> format;
    MorvaneGeometryData::Ptr data;
    const LoadSaveStatus status = statusOfLoad(format, "a.dxf", data);
    // Entities that are left out give a message but do not make the load a failure.
    ASSERT_FALSE(status.failed());

    // Lines and points are kept in separate lists, so the point's layer is appended last. That
    // matches the script, which adds the LINEs first, then the light polyline, then the point.
    QStringList layers;
    for (const drawing::Line& line : data->lines())
        layers << data->layer(line.layerId).name();
    layers << data->layer(data->points()[0].layerId).name();
    EXPECT_EQ(layers, QStringList({"NORMAL", "NEG", "TILT", "Listed", "POLY2D", "POINTS"}));
    EXPECT_EQ(read["layers"].toArray().size(), layers.size());
    EXPECT_EQ(data->layer(data->lines()[3].layerId).color, qRgb(255, 0, 0)) << "the table's layer keeps its colour";
    // The table holds three layers: 0, Defpoints and Listed. The entities bring five more: NORMAL,
    // NEG, TILT, POLY2D and POINTS. ARCS is not among them, because the arc that names it is not
    // read and so makes no layer. With the default layer that gives nine.
    EXPECT_EQ(data->layers().size(), 1 + 3 + 5) << "the default layer, the table's and those of the entities";
    EXPECT_EQ(read["kinds"].toObject()["INSERT"].toInt(), 3);
    // The types are listed by falling count and, where counts are equal, by name: 3DFACE comes
    // before ARC at 2, MTEXT before SPLINE at 1. The arc on a layer of its own is counted together
    // with the other.
    EXPECT_EQ(status.messages, QStringList{"Entities of the model space of other types, not read: INSERT 3, 3DFACE 2, "
                                           "ARC 2, MTEXT 1, SPLINE 1"});
    EXPECT_EQ(data->circles().size(), 0) << "blocks are not expanded";

    // Loading the same drawing again makes no second copy of its layers.
    statusOfLoad(format, "a.dxf", data);
    EXPECT_EQ(data->layers().size(), 9);
}

TEST_F(DxfFiles, ABinaryDrawingIsRefusedForWhatItIs) {
    // The script checks the 18 bytes of the binary signature first, so that the refusal below is
    // known to concern a drawing that really is binary.
    judge(R"py(
document = ezdxf.new('R2010'); document.modelspace().add_line(at(0, 0, 0), at(1, 1, 0))
document.saveas('binary.dxf', fmt='bin')
assert open('binary.dxf', 'rb').read(18) == b'AutoCAD Binary DXF'
)py");
    // The message must name the cause. A plain parse error, as damaged text gives, would leave the
    // user looking for a fault in a sound file.
    EXPECT_EQ(
        failureOf([&] { drawingIn("binary.dxf"); }),
        inFile("Error loading DXF geometry data - the drawing is binary DXF; only DXF text can be read", "binary.dxf"));
}

TEST_F(DxfFiles, LightPolylinesKeepTheOrderThatEzdxfReads) {
    // Each vertex carries a start width between its coordinates and those of the next, which the
    // loader must pass over without mixing up vertices. The flag is count % 2, so the polylines of
    // 3 and 17 vertices are closed and those of 2 and 250 open. The fixed seed makes a failure
    // repeatable.
    judge(R"py(
import json, random
random.seed(5)
document = ezdxf.new(); m = document.modelspace()
for count in (2, 3, 17, 250):
    points = [at(random.uniform(-500, 500), random.uniform(-500, 500), 0)[:2] + (random.uniform(0, 2), 0, 0)
              for _ in range(count)]
    m.add_lwpolyline(points, format='xyseb', dxfattribs={'elevation': at(0, 0, count)[2], 'flags': count % 2})
document.saveas('a.dxf')
read = [[list(v) + [e.dxf.elevation] for v in e.get_points('xy')] for e in ezdxf.readfile('a.dxf').modelspace()]
json.dump(read, open('vertices.json', 'w'))
)py");
    const auto data = drawingIn("a.dxf");
    const QJsonArray expected = QJsonDocument::fromJson(fileBytes(path("vertices.json"))).array();
    ASSERT_EQ(data->lines().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QJsonArray vertices = expected[i].toArray();
        const drawing::Line& line = data->lines()[i];
        ASSERT_EQ(line.vertices.size(), vertices.size()) << i;
        for (int j = 0; j < vertices.size(); ++j) {
            const QJsonArray xyz = vertices[j].toArray();
            // The script appended the entity's elevation to each x and y, so an entry has three
            // numbers. They are coordinates of the file, and taking off `kOrigin` without any
            // scaling is right only while the project's unit is the metre.
            const Vector3d inFile(xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble());
            ASSERT_TRUE(liesAt(*data, line.vertices[j].position, inFile - kOrigin)) << i << " " << j;
        }
    }
}

/// The lines and arcs into which ezdxf breaks each polyline, the arcs cut within a tenth of a millimetre, are the
/// truth; each polyline lies on a layer of its own.
TEST_F(DxfFiles, PolylineArcsAreReadAsSegmentsWithinACentimetreAndExportedSo) {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, and two
    // closed vertices with bulge 1 make a full circle of diameter 10. A negative bulge turns
    // clockwise. The bulge of 3 at the end of the open polyline belongs to no segment and must
    // have no effect, while -0.3 on the last vertex of `old` bends its closing segment.
    judge(R"py(
document = ezdxf.new('R2000'); m = document.modelspace()
def xy(x, y): return at(x, y, 0)[:2]
m.add_lwpolyline([xy(0, 0) + (0, 0, 0.5), xy(40, 0) + (0, 0, 0), xy(40, 30) + (0, 0, 0), xy(0, 30) + (0, 0, 0)],
                 format='xyseb', close=True, dxfattribs={'layer': 'bulge', 'elevation': at(0, 0, 4)[2]})
m.add_lwpolyline([xy(100, 0) + (0, 0, 1), xy(110, 0) + (0, 0, 1)], format='xyseb', close=True,
                 dxfattribs={'layer': 'circle'})
m.add_lwpolyline([xy(200, 0) + (0, 0, -0.25), xy(260, 5) + (0, 0, 3)], format='xyseb', dxfattribs={'layer': 'open'})
old = m.add_polyline2d([xy(300, 0), xy(320, 0), xy(320, 20)], close=True,
                       dxfattribs={'layer': 'old', 'elevation': (0, 0, at(0, 0, 2)[2])})
old.vertices[0].dxf.bulge = 1; old.vertices[2].dxf.bulge = -0.3
document.saveas('a.dxf')
)py");
    const auto data = drawingIn("a.dxf");
    ASSERT_EQ(data->lines().size(), 4);
    // On a radius of 5, a chord strays a centimetre from the arc when it spans a little over 7
    // degrees, so a circle needs about 50 chords. The bound of 16 is only a loose floor that shows
    // the arcs were broken up at all.
    EXPECT_GT(data->lines()[1].vertices.size(), 16) << "the circle is more than its two vertices";
    save(*data, "ours.dxf");
    // Distances are taken both ways. Our vertices must lie within a millimetre of the true curve,
    // and the true curve within a centimetre of our chords; either test alone would miss a missing
    // piece or a stray vertex. `pieces` repeats the joint between two pieces, which makes segments
    // of no length, and the 1e-30 keeps those from dividing zero by zero. The last assertion stops
    // the accuracy from being bought with needless vertices.
    judge(R"py(
def segmentDistances(points, line, closed):
    line = np.array(line); ends = np.vstack([line[1:], line[:1]]) if closed else line[1:]
    starts = line[:len(ends)]
    distances = []
    for point in np.array(points):
        along = np.clip(np.einsum('ij,ij->i', point - starts, ends - starts) /
                        np.maximum(np.einsum('ij,ij->i', ends - starts, ends - starts), 1e-30), 0, 1)
        distances.append(np.min(np.linalg.norm(starts + along[:, None] * (ends - starts) - point, axis=1)))
    return np.array(distances)
def pieces(entity):
    for piece in entity.virtual_entities():
        yield from ([piece.dxf.start.xyz, piece.dxf.end.xyz] if piece.dxftype() == 'LINE' else [v.xyz for v in piece.flattening(0.0001)])
truth = {e.dxf.layer: (e, list(pieces(e))) for e in ezdxf.readfile('a.dxf').modelspace()}
written = model('ours.dxf').query('POLYLINE')
assert sorted(p.dxf.layer for p in written) == sorted(truth), [p.dxf.layer for p in written]
for polyline in written:
    entity, arc = truth[polyline.dxf.layer]
    ours = corners(polyline)
    assert polyline.is_closed == entity.is_closed, polyline.dxf.layer
    assert segmentDistances(ours, arc, entity.is_closed).max() < 0.001, polyline.dxf.layer
    assert segmentDistances(arc, ours, entity.is_closed).max() < 0.01, polyline.dxf.layer
    assert len(ours) < 3 * len(arc), (polyline.dxf.layer, len(ours))
)py");
}

TEST_F(DxfFiles, ColoursWeightsAndEscapes) {
    const std::pair<int, QRgb> colors[] = {{8, 0x414141},   {11, 0xffaaaa},  {20, 0xff3f00},  {60, 0xbfff00},
                                           {130, 0x00ffff}, {210, 0xff00ff}, {249, 0x4f353b}, {252, 0x696969}};
    // The table gives plain RGB values, while the palette returns opaque colours, hence the alpha
    // added in the comparison.
    for (const auto& [number, color] : colors)
        EXPECT_EQ(Dxf::aciPalette(number), color | 0xff000000) << number;
    // DXF knows only a fixed list of lineweights, in hundredths of a millimetre, so different
    // widths can share one: 0.35 and 0.5 both become 9. Widths beyond the greatest, such as 99,
    // stop at 211.
    const std::pair<float, int> weights[] = {{0, 0}, {0.35, 9}, {0.5, 9}, {1, 20}, {5, 106}, {10, 211}, {99, 211}};
    for (const auto& [width, lineweight] : weights)
        EXPECT_EQ(Dxf::lineweightOf(width), lineweight) << width;
    // In turn: two digits suffice for é; a fifth digit after four stays as text; a doubled
    // backslash becomes one and shields what follows; an escape without digits stays. Of the two
    // with eight digits, 0001f600 is one character beyond U+FFFF, whereas 0000abcd is read as four
    // digits, U+0000, followed by the text abcd.
    EXPECT_EQ(Dxf::unescape(R"(\u+e9 \U+00E95 \\U+00e9 \U+ \U+0001f600 \U+0000abcd)"),
              R"(é é5 \U+00e9 \U+ 😀 )" + QString(QChar(0)) + "abcd");
}

TEST_F(DxfFiles, ByteOrderMarksAndCarriageReturnsAreUnderstood) {
    // One point gathers several oddities: group codes and numbers padded with blanks, a comment
    // group 999, and a repeated group 1, of which the first must win, so the name is "Žaga" and
    // not "second".
    putEntities("  0|POINT|999|note|1|Žaga|1|second|85|x| 10| 4.5 ");
    const QString drawing = text("a.dxf").replace("\n", "\r\n");
    for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE"}) {
        // IgnoreHeader keeps the encoder from writing a byte order mark of its own. The one put
        // before the text is then the only one in the file.
        QTextEncoder encoder(QTextCodec::codecForName(encoding), QTextCodec::IgnoreHeader);
        put("a.dxf", encoder.fromUnicode(QChar(QChar::ByteOrderMark) + drawing));
        EXPECT_EQ(drawingIn("a.dxf")->points()[0].name, "Žaga") << encoding;
    }
}

TEST_F(DxfFiles, MalformedAndCutFilesAddNothing) {
    // The same data takes part in all the refused loads, so that anything a failed load leaves
    // behind adds up and shows in the checks at the end.
    const auto data = std::make_shared<MorvaneGeometryData>();
    // A failed ASSERT_EQ returns from this lambda only, so the loops carry on with the next case.
    const auto expectRefusal = [&] {
        ASSERT_EQ(failureOf([&] { drawingIn("a.dxf", data); }),
                  inFile("Error loading DXF geometry data - parse error", "a.dxf"));
    };
    // The cases are a decimal comma, a NaN, a colour number out of range, a group code that is no
    // number, a polyline without its end, a section without a name and an entity inside the LAYER
    // table. In the second case a good point comes before the bad one and must not be kept either.
    for (const char* groups : {"0|POINT|10|1,5", "0|POINT|0|POINT|10|nan", "0|LINE|62|40000", "x|LINE", "0|POLYLINE",
                               "0|ENDSEC|0|SECTION", "0|ENDSEC|0|SECTION|2|TABLES|0|TABLE|2|LAYER|0|LINE|0|ENDTAB"}) {
        putEntities(groups);
        expectRefusal();
    }
    save(*makeDrawing(), "a.dxf");
    const QByteArray sound = fileBytes(path("a.dxf"));
    // The cuts begin with a file that lacks just its last byte and go down to one of fewer than 97
    // bytes. The step makes them fall at varying places within the groups without loading the file
    // once for each byte.
    for (int size = sound.size() - 1; size >= 0; size -= 97) {
        put("a.dxf", sound.left(size));
        expectRefusal();
    }
    EXPECT_TRUE(data->isEmpty());
    // Only the default layer may be left. The drawing that was cut lists layers of its own, and
    // these must not slip in when the entities after them fail.
    EXPECT_EQ(data->layers().size(), 1);
}

TEST_F(DxfFiles, AMeshLiesOnAValidLayer) {
    const auto mesh = makeSquare();
    save(*mesh, "unnamed.dxf");
    // A layer name in DXF can hold neither a slash nor a line end, and a raw line end would also
    // break the sequence of groups. Each is replaced by an underscore, while a mesh without a name
    // goes to layer 0.
    mesh->setName("a/b\nc");
    save(*mesh, "named.dxf");
    judge(R"(
for name, layer in ('unnamed.dxf', '0'), ('named.dxf', 'a_b_c'):
    first, second = model(name)
    assert second.is_closed and second.dxf.layer == layer
    near(corners(second), [at(0, 0, 0), at(10, 10, 1), at(0, 10, 0)])
)");
}

TEST_F(DxfFiles, OrthophotoTilesAndFramesAreInTheProjectsUnit) {
    axes = CsHandler::fromUnit("ftUS", kUsFoot).makeShared();
    // The 40 by 30 pixels are cut into tiles of 10 by 10, thus four columns by three rows and 12
    // images. A pixel covers half a metre, so the last tile begins at x = 30 * 0.5 = 15, and its
    // lower left corner, where DXF inserts an image, is at y = -30 * 0.5 = -15.
    const auto orthophoto = MorvaneDOF::createUncompressed(
        {40, 30}, 10, makeWorldInfo(0.5, -0.5, {kOrigin.x(), kOrigin.y()}), QImage::Format_RGBA8888);
    saveAs(*dofSaveFormatForExtension("Site.dxf"), *orthophoto, "Site.dxf");
    EXPECT_EQ(QImage(path("Site_img01.png")).size(), QSize(10, 10));
    PNGLoadSaveFormat png;
    png.companion = CompanionOutput::DxfFrame;
    // A width of 40 pixels does not fit into 30, so the image is split into two equal halves of 20
    // pixels rather than into 30 and 10. The second half therefore spans x from 10 to 20 m and the
    // full height of 15 m. The dot inside "a.b" must survive in the names of the tiles.
    png.maxTileSize = 30;
    saveAs(png, *orthophoto, "a.b.png");
    judge(R"(
images = list(model('Site.dxf'))
assert len(images) == 12 and all(os.path.exists(image.image_def.dxf.filename) for image in images)
last = images[-1].dxf
near(last.insert.xyz[:2] + (last.u_pixel.x, last.v_pixel.y), at(15, -15, 0)[:2] + (0.5 / unit,) * 2, 1e-6)
frame, = model('a.b-2.dxf')
assert frame.is_closed and frame.doc.layers.get(frame.dxf.layer).is_locked()
near([p[:2] for p in corners(frame)], [at(x, y, 0)[:2] for x, y in ((10, 0), (20, 0), (20, -15), (10, -15))], 1e-6)
)");
}

TEST_F(DxfFiles, Contours) {
    // A level's key counts steps of 0.5, so 625 stands for the height 312.5 and 626 for 313, while
    // the z values of the vertices are offsets from the origin. Level 625 also holds an empty
    // line, which must yield nothing, and level 626 a line of a single point, which is still
    // written.
    const MorvaneContourLines::Levels levels{{625, {{{0, 0, 0.375}, {1, 9, 0.375}, {2, 9, 0.375}}, {}}},
                                             {626, {{{3, 4, 0.875}}}}};
    MorvaneContourLines::Vector contours;
    // Layer names in DXF do not differ by case alone, so "pile 0.5" would fall together with "Pile
    // 0.5" and gets " (2)" appended. The colon of the third name is not allowed in a layer name
    // and becomes an underscore.
    for (const QString name : {"Pile 0.5", "pile 0.5", "Site: 2"}) {
        contours.push_back(std::make_shared<MorvaneContourLines>(levels, 0.5, kOrigin));
        contours.back()->setName(name);
    }
    EXPECT_TRUE(exportContoursDxf(contours, path("3d.dxf"), *axes, true));
    EXPECT_TRUE(exportContoursDxf(contours, path("2d.dxf"), *axes, false));
    // The directory does not exist, so the file cannot be opened; the export has to report that by
    // its result.
    EXPECT_FALSE(exportContoursDxf(contours, path("missing/a.dxf"), *axes, true));
    // Each of the three contour sets gives four entities: an index line, a plain line and a label
    // for each. `scale` is 0 for the flat export, which puts all heights to zero, yet the label
    // still reads 312.50. The label sits at (1, 9), the middle vertex of its line.
    judge(R"(
for name, scale in ('3d.dxf', 1), ('2d.dxf', 0):
    m = list(model(name))
    assert len(m) == 12
    assert (m[0].doc.units, m[0].doc.header['$MEASUREMENT']) == (6, 1)
    assert [e.dxf.layer for e in m[4:8]] == ['pile 0.5 (2) index', 'pile 0.5 (2)', 'pile 0.5 (2) index labels',
                                             'pile 0.5 (2) labels'], [e.dxf.layer for e in m]
    assert m[8].dxf.layer == 'Site_ 2 index'
    colours = {layer.dxf.name: layer.dxf.color for layer in m[0].doc.layers}
    assert [colours['Pile 0.5' + s] for s in (' index', '', ' labels', ' index labels')] == [32, 30, 32, 30]
    m = m[:4]
    assert [e.dxf.layer for e in m] == ['Pile 0.5 index', 'Pile 0.5', 'Pile 0.5 index labels', 'Pile 0.5 labels']
    assert [e.dxf.elevation.z for e in m[:2]] == [312.5 * scale, 313 * scale] and m[2].dxf.text == '312.50'
    near(corners(m[0])[2][:2], at(2, 9, 0)[:2])
    near(m[2].dxf.align_point.xyz, at(1, 9, 0)[:2] + (312.5 * scale,))
    assert all(v.dxf.location.z == e.dxf.elevation.z for e in m[:2] for v in e.vertices)
    from osgeo import ogr
    source = ogr.Open(name)
    line = next(f for f in source.GetLayer(0) if f.GetField('Layer') == 'Pile 0.5 index')
    near([p[2] for p in line.GetGeometryRef().GetPoints()], [312.5 * scale] * 3)
)");
    const auto back = drawingIn("3d.dxf");
    // Two lines for each of the three sets: the empty line is gone, the one of a single point is
    // kept, and the labels are read as texts.
    ASSERT_EQ(back->lines().size(), 6);
    EXPECT_TRUE(liesAt(*back, back->lines()[0].vertices[2].position, {2, 9, 0.375}));
}

TEST_F(DxfFiles, ProfileCharts) {
    const auto along = std::make_shared<MorvaneProfile>();
    const auto hidden = std::make_shared<MorvaneProfile>();
    const auto across = std::make_shared<MorvaneTransverseProfile>();
    along->setRendered(true);
    hidden->setRendered(false);
    across->setRendered(true);
    across->setName("km 1/2\n0");
    // The name goes two ways. As a text only its line end is replaced, by a blank, which gives "km
    // 1/2 0"; as part of a layer name the slash has to go too, which gives "km 1_2_0".
    across->transverseDistanceLeft = 10;
    across->line2d << QPointF(0, 101) << QPointF(14, 105);
    across->line3d = {{0, 0, 0}, {14, 0, 4}};
    across->origin = kOrigin;
    across->points3d = makeCloud(3);
    // Besides the profile with content there are a profile without a line, one that is not
    // rendered and an empty group. The export has to succeed with all of them present.
    const ProfileGroups groups{{1, {along}}, {2, {hidden}}, {3, {}}, {4, {across}}};
    // The last member places `across` in the second chart, counted from zero. That chart runs from
    // 0 to 14 in steps of 5, and the left distance of 10 is taken off its labels: 0, 5, 10 and the
    // end 14 read -10, -5, 0 and 4. The first chart has a step of 0 and is labelled only at its
    // start. Heights from 100 to 110 are labelled with 200 added, hence 300, 305 and 310.
    ProfileChartLayout layout{{{0, 20, 0}, {0, 14, 5}}, 100, 110, 5, 200, {{across.get(), 1}}};
    EXPECT_TRUE(exportProfilesDxf(groups, path("a.dxf"), layout, *axes));
    // A step of NaN means that no height grid can be drawn. A loop that adds it to a height would
    // not get anywhere, and a formatted NaN would spoil the file, so the script looks for both the
    // missing labels and the absence of "nan".
    layout.heightStep = NAN;
    EXPECT_TRUE(exportProfilesDxf(groups, path("no grid.dxf"), layout, *axes));
    // The profile's heights of 101 and 105 are expected at 86 and 90, because its chart lies 15
    // lower on the sheet. Its 3D line is written as well, at its true place in the world.
    judge(R"(
m = model('a.dxf'); heights = ['300.00', '305.00', '310.00']
labels = [t.dxf.text for t in m.query('TEXT') if t.dxf.insert.y < 99]
assert labels == ['0.00', '-10.00', '-5.00', '0.00', '4.00'] + heights, labels
assert m.query('TEXT')[-1].dxf.text == 'km 1/2 0'
chart, world = m.query('POLYLINE[layer=="QVS_km 1_2_0"]')
near(corners(chart), [(0, 86, 0), (14, 90, 0)])
near(corners(world), [at(0, 0, 0), at(14, 0, 4)])
assert len(m.query('CIRCLE[layer=="QVS_km 1_2_0_points"]')) == 3
assert 'nan' not in open('no grid.dxf').read() and not model('no grid.dxf').query('TEXT[text=="300.00"]')
)");
    // Writing now runs out of room partway. The export must return false instead of passing off a
    // cut file as complete.
    const FullDisk full(100);
    EXPECT_FALSE(exportProfilesDxf(groups, path("a.dxf"), layout, *axes));
}

namespace {

/// Within a millionth of a unit of `expected`, which is in world coordinates.
testing::AssertionResult liesAtWorld(const MorvaneGeometryData& data, const Eigen::Vector3f& stored,
                                     const QJsonValue& expected) {
    const QJsonArray xyz = expected.toArray();
    const Eigen::Vector3d world(xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble());
    // Stored positions are floats relative to an origin in doubles. The cast has to come before
    // the sum, since world coordinates in the millions would lose their decimals in a float.
    const Eigen::Vector3d actual = data.origin() + stored.cast<double>();
    // The tight tolerance works because the test points lie close to the origin: a float between 2
    // and 4 has steps of about 2.4e-7, but near 1000 they are about 6e-5. Points placed far out
    // would fail without any error in the loader.
    if ((actual - world).norm() < 1e-6)
        return testing::AssertionSuccess();
    // With the usual six digits, two large coordinates that differ by a millimetre would print
    // alike.
    return testing::AssertionFailure() << std::setprecision(12) << actual.transpose() << " instead of "
                                       << world.transpose();
}

} // namespace

TEST_F(DxfFiles, ObjectCoordinatesLandWhereEzdxfPutsThem) {
    // DXF gives circles, texts and flat polylines in axes derived from the entity's extrusion, but
    // lines and points in world coordinates whatever their extrusion. The rule for those axes
    // changes where x and y of the normal are both below 1/64, about 0.0156. The last normal, with
    // 0.01 and 0.012, lies just inside that limit and faces down; the second and third lie outside
    // it.
    judge(R"py(
import json, math
from ezdxf.math import OCS, Vec3
document = ezdxf.new('R2000'); m = document.modelspace()
normals = [(0, 0, -1), (0.3, -0.5, 0.8), (1, 0, 0), (0.01, -0.012, -1)]
expected = {'circles': [], 'texts': [], 'lines': [], 'points': []}
def world(p): return list(Vec3(p).xyz)
for n in normals:
    ocs = OCS(n)
    m.add_line(at(0, 0, 0), at(1, 2, 3), dxfattribs={'extrusion': n})
    expected['lines'].append([world(at(0, 0, 0)), world(at(1, 2, 3))])
    m.add_point(at(-1, 2, 1), dxfattribs={'extrusion': n})
    expected['points'].append(world(at(-1, 2, 1)))
    circle = m.add_circle(ocs.from_wcs(at(1, 2, 3)), 1.5, dxfattribs={'extrusion': n})
    expected['circles'].append(world(ocs.to_wcs(circle.dxf.center)))
    for rotation, halign in ((30, 0), (-100, 2)):
        text = m.add_text('T', dxfattribs={'insert': ocs.from_wcs(at(-2, 1, 0.5)), 'rotation': rotation,
                                           'extrusion': n, 'halign': halign, 'align_point': ocs.from_wcs(at(2, 1, 0.5))})
        direction = ocs.to_wcs(Vec3.from_deg_angle(rotation))
        expected['texts'].append([world(ocs.to_wcs(text.dxf.insert)), world(ocs.to_wcs(text.dxf.align_point)),
                                  math.degrees(math.atan2(direction.y, direction.x))])
for n in normals:
    ocs = OCS(n); base = ocs.from_wcs(at(0.5, -1, 2))
    corners = [(base.x + dx, base.y + dy, 0) for dx, dy in ((0, 0), (2, 0), (2, 1.5), (-0.5, 3))]
    polyline = m.add_polyline2d(corners, dxfattribs={'extrusion': n, 'elevation': (0, 0, base.z)})
    expected['lines'].append([world(ocs.to_wcs(Vec3(v.dxf.location.x, v.dxf.location.y, base.z)))
                              for v in polyline.vertices])
for n in normals:
    ocs = OCS(n); base = ocs.from_wcs(at(-1, 0.5, -2))
    light = m.add_lwpolyline([(base.x + dx, base.y + dy) for dx, dy in ((0, 0), (1, 2), (3, -1))],
                             dxfattribs={'extrusion': n, 'elevation': base.z})
    expected['lines'].append([world(v) for v in light.vertices_in_wcs()])
document.saveas('a.dxf')
json.dump(expected, open('world.json', 'w'))
)py");
    const auto data = drawingIn("a.dxf");
    const QJsonObject expected = QJsonDocument::fromJson(fileBytes(path("world.json"))).object();
    // A difference in size is reported, and the smaller size is returned, so the loops still
    // compare the common part without reading past either list. ASSERT_EQ cannot be used here,
    // because the lambda returns a value.
    const auto expectList = [](const auto& actual, const QJsonValue& expected) {
        EXPECT_EQ(actual.size(), expected.toArray().size());
        return std::min<int>(actual.size(), expected.toArray().size());
    };
    for (int i = 0, count = expectList(data->circles(), expected["circles"]); i < count; ++i)
        EXPECT_TRUE(liesAtWorld(*data, data->circles()[i].center, expected["circles"][i])) << "circle " << i;
    for (int i = 0, count = expectList(data->points(), expected["points"]); i < count; ++i)
        EXPECT_TRUE(liesAtWorld(*data, data->points()[i].location, expected["points"][i])) << "point " << i;
    for (int i = 0, count = expectList(data->texts(), expected["texts"]); i < count; ++i) {
        const drawing::Text& text = data->texts()[i];
        EXPECT_TRUE(liesAtWorld(*data, text.position, expected["texts"][i][0])) << "text " << i;
        EXPECT_TRUE(liesAtWorld(*data, text.alignmentPoint, expected["texts"][i][1])) << "text " << i;
        // The remainder folds the difference into -180 to 180 degrees, so that -100 and 260 count
        // as the same direction.
        EXPECT_NEAR(std::remainder(text.rotation - expected["texts"][i][2].toDouble(), 360), 0, 1e-4) << "text " << i;
    }
    // The expected list has the four LINEs first, then the four old polylines, then the four light
    // ones, in the order in which the script adds them to the drawing.
    for (int i = 0, count = expectList(data->lines(), expected["lines"]); i < count; ++i)
        for (int j = 0, corners = expectList(data->lines()[i].vertices, expected["lines"][i]); j < corners; ++j)
            EXPECT_TRUE(liesAtWorld(*data, data->lines()[i].vertices[j].position, expected["lines"][i][j]))
                << "line " << i << " vertex " << j;

    save(*data, "ours.dxf");
    // The saved circles may use another extrusion than the source, so their centres are turned
    // back into world coordinates before they are compared.
    judge(R"py(
import json
expected = json.load(open('world.json'))
near([c.ocs().to_wcs(c.dxf.center).xyz for c in model('ours.dxf').query('CIRCLE')], expected['circles'], 1e-6)
)py");
    forEachMutatedFile(path("a.dxf"), 100, [&](const QString& damaged) { drawingIn(damaged); });
}

TEST_F(DxfFiles, PaperSpaceIsLeftOutAndCounted) {
    // Layout1 holds six entities, with the viewport among them, and the second sheet three, which
    // makes the nine of the message. The flat polyline counts once, without its vertices.
    judge(R"py(
document = ezdxf.new('R2000'); m = document.modelspace()
m.add_line(at(0, 0, 0), at(1, 1, 0)); m.add_line(at(1, 1, 0), at(2, 0, 0))
sheet = document.layout('Layout1')
sheet.add_line((0, 0), (10, 10)); sheet.add_circle((5, 5), 2); sheet.add_text('Title'); sheet.add_point((1, 1))
sheet.add_polyline2d([(0, 0), (1, 0), (1, 1)])
sheet.add_viewport(center=(100, 100), size=(50, 50), view_center_point=(0, 0), view_height=10)
second = document.layouts.new('Sheet 2')
second.add_lwpolyline([(0, 0), (5, 0), (5, 5)]); second.add_point((1, 1)); second.add_text('Second')
document.saveas('a.dxf')
read = ezdxf.readfile('a.dxf')
assert len(read.modelspace()) == 2
assert sum(len(layout) for layout in read.layouts if layout.is_any_paperspace) == 9
import json; json.dump([[list(e.dxf.start), list(e.dxf.end)] for e in read.modelspace()], open('model.json', 'w'))
)py");
    const DXFLoadSaveFormat<MorvaneGeometryData> format;
    auto data = std::make_shared<MorvaneGeometryData>();
    Approximator::Root progress;
    const LoadSaveStatus status = format.load({path("a.dxf"), &progress, axes}, data);
    EXPECT_FALSE(status.failed());
    const QJsonArray model = QJsonDocument::fromJson(fileBytes(path("model.json"))).array();
    ASSERT_EQ(data->lines().size(), 2);
    for (int i = 0; i < 2; ++i)
        for (int end = 0; end < 2; ++end)
            EXPECT_TRUE(liesAtWorld(*data, data->lines()[i].vertices[end].position, model[i][end]));
    // Both sheets hold entities of types that the loader does read from the model space. None of
    // them may turn up among the data.
    EXPECT_EQ(data->circles().size() + data->texts().size() + data->points().size(), 0);
    EXPECT_EQ(status.messages, QStringList{"Entities of paper space (layouts and their viewports), not read: 9"});
    // The capture has to exist before the load whose output it examines. This second load goes
    // through the fixture, which shows that the note also reaches the log and not only the
    // returned status.
    const LogCapture log;
    drawingIn("a.dxf");
    EXPECT_THAT(log.lines(LogChannel::Out),
                testing::Contains("Entities of paper space (layouts and their viewports), not read: 9"));

    save(*makeDrawing(), "ours.dxf");
    format.load({path("ours.dxf"), &progress, axes}, data);
    // The same format object has already loaded a drawing with nine entities left out. Its count
    // must not carry over into the messages of later loads.
    EXPECT_TRUE(format.load({path("ours.dxf"), &progress, axes}, data).messages.isEmpty());
}

TEST_F(DxfFiles, TextOfOlderReleasesIsReadInItsCodePage) {
    // Ω and 😀 are not in cp1252, nor is the arrow in cp1250, so in those rows they reach the file
    // only as \U+ escapes. The loader has to decode the code page and resolve the escapes within
    // one text.
    const std::tuple<const char*, const char*, QString, QString> pages[] = {
        {"R2000", "cp1252", "Böschung", "Straße 5 m² Ω 😀"},
        {"R12", "cp1252", "Straße", "Höhe ±0,5"},
        {"R2000", "cp1250", "Čas", "Žaga → ok"},
        {"R2004", "cp1251", "Откос", "Улица"},
        {"R2000", "cp932", "法面", "道路 Ω"},
        {"R2010", "utf8", "Böschung", "Straße 😀"}};
    for (const auto& [release, encoding, layer, text] : pages) {
        // The assertion on raw bytes makes sure that ezdxf really used the code page: the layer
        // name may appear in UTF-8 only in the row that asks for it.
        judge(QString(R"py(
document = ezdxf.new('%1'); document.encoding = '%2'
document.layers.add('%3')
document.modelspace().add_text('%4', dxfattribs={'layer': '%3', 'insert': at(1, 2, 3)})
document.saveas('a.dxf')
assert ('%2' == 'utf8') == ('%3'.encode('utf8') in open('a.dxf', 'rb').read())
import json; json.dump(list(ezdxf.readfile('a.dxf').modelspace()[0].dxf.insert), open('insert.json', 'w'))
)py")
                  .arg(QString(release), QString(encoding), layer, text));
        const auto data = drawingIn("a.dxf");
        ASSERT_EQ(data->texts().size(), 1) << encoding;
        EXPECT_EQ(data->texts()[0].text, text) << encoding;
        EXPECT_EQ(data->layer(data->texts()[0].layerId).name(), layer) << encoding;
        EXPECT_TRUE(liesAtWorld(*data, data->texts()[0].position,
                                QJsonDocument::fromJson(fileBytes(path("insert.json"))).array()));
    }

    // As some programs write it, in UTF-8 under a code page.
    put("a.dxf", QByteArray("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|9|$DWGCODEPAGE|3|ANSI_1252|0|ENDSEC|"
                            "0|SECTION|2|ENTITIES|0|TEXT|1|Straße|0|ENDSEC|0|EOF")
                     .replace('|', '\n'));
    // Bytes that form valid UTF-8 are taken as such, even though the header names a code page.
    // Read by the header, the ß would come out as the two characters Ã and Ÿ.
    EXPECT_EQ(drawingIn("a.dxf")->texts()[0].text, "Straße");

    // Each in the first code page that holds it and the drawing's "Straße", but the last, whose names and texts no code
    // page holds, in UTF-8.
    const std::tuple<QString, QString, QString> written[] = {{"Böschung", "Straße ±2 m²", "cp1252"},
                                                             {"Čas", "Žaga", "cp1250"},
                                                             {"Откос", "Улица", "cp949"},
                                                             {"法面", "道路", "cp949"},
                                                             {"Откос Böschung", "Straße Ω 😀 法面", "utf8"}};
    for (const auto& [layer, text, page] : written) {
        const auto drawing = makeDrawing();
        drawing::Layer named;
        named.setName(layer);
        // The copy keeps place, height and justification of the first text; only its wording and
        // layer change. Its position is relative to the drawing's origin, so that origin is passed
        // along when it is added.
        drawing::Text added = drawing->texts()[0];
        added.text = text;
        added.layerId = drawing->addLayer(named);
        drawing->addText(added, drawing->origin());
        drawing::Line line = drawing->lines()[0];
        line.layerId = added.layerId;
        drawing->addLine(line, drawing->origin());
        save(*drawing, "ours.dxf");
        // No \U+ escape may appear, since the page was chosen to hold all the texts. In the list
        // that OGR reads, the pair with None is the polyline on the new layer, which has a layer
        // name but no text, so layer names are checked on both kinds of entity.
        judge(QString(R"py(
layer, text, page = '%1', '%2', '%3'
document = ezdxf.readfile('ours.dxf')
# From release 2007 on, texts are UTF-8 whatever the code page.
assert (document.dxfversion >= 'AC1021') == (page == 'utf8') and page in (document.encoding, 'utf8'), document.encoding
assert b'\\U+' not in open('ours.dxf', 'rb').read()
texts = model('ours.dxf').query('TEXT')
assert texts[0].dxf.text == 'Straße', texts[0].dxf.text
assert (texts[1].dxf.text, texts[1].dxf.layer) == (text, layer), (texts[1].dxf.text, texts[1].dxf.layer)
assert [p.dxf.layer for p in model('ours.dxf').query('POLYLINE')].count(layer) == 1
from osgeo import gdal, ogr
# GDAL takes the texts of any release for its code page unless told otherwise.
gdal.SetConfigOption('DXF_ENCODING', 'UTF-8' if page == 'utf8' else None)
source = ogr.Open('ours.dxf'); read = [(f.GetField('Text'), f.GetField('Layer')) for f in source.GetLayer(0)]
assert (text, layer) in read and (None, layer) in read, read
)py")
                  .arg(layer, text, page));
        const auto back = drawingIn("ours.dxf");
        EXPECT_EQ(back->texts()[1].text, text);
        EXPECT_EQ(back->layer(back->texts()[1].layerId).name(), layer);
    }
}

/// Many small programs write only the entities of a drawing, in the code page of their system; some write a release
/// whose texts are UTF-8 with the bytes of its code page all the same. ezdxf reads the first in "ANSI_1252", the code
/// page that DXF takes where none is named.
TEST_F(DxfFiles, TextsThatAreNotUtf8AreReadInTheCodePageThatHoldsWhereTheDrawingNamesNone) {
    // In windows-1252 the ß is the byte DF, which in UTF-8 would have to be followed by a
    // continuation byte. The plain "e" after it is none, so the text cannot be UTF-8 and the code
    // page applies. The rows in UTF-8 show that valid UTF-8 comes first, with or without a header.
    const std::tuple<QByteArray, const char*, QString> drawings[] = {
        {"", "windows-1252", "Straße, Höhe ±0,5"},
        {"", "UTF-8", "Straße, Çeşme"},
        {"0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|0|ENDSEC|", "windows-1252", "Böschung"},
        {"0|SECTION|2|HEADER|9|$ACADVER|1|AC1021|9|$DWGCODEPAGE|3|ANSI_1250|0|ENDSEC|", "windows-1250", "Stožár č. 3"},
        {"0|SECTION|2|HEADER|9|$ACADVER|1|AC1021|9|$DWGCODEPAGE|3|ANSI_1250|0|ENDSEC|", "UTF-8", "Stožár č. 3"}};
    for (const auto& [header, encoding, text] : drawings) {
        // The byte 1 keeps the place of the text while the bars become line ends. Only then is the
        // encoded text put in, so its bytes are not touched by the other replacement.
        const QByteArray groups = header + "0|SECTION|2|ENTITIES|0|TEXT|8|POPIS|1|\x01|0|ENDSEC|0|EOF";
        QByteArray bytes = groups;
        bytes.replace('|', '\n').replace("\x01", QTextCodec::codecForName(encoding)->fromUnicode(text));
        put("a.dxf", bytes);
        const auto data = drawingIn("a.dxf");
        ASSERT_EQ(data->texts().size(), 1) << encoding;
        EXPECT_EQ(data->texts()[0].text, text) << encoding << " " << header.toStdString();
    }
    // The literal is split after \xdf, because a hex escape goes on as long as digits follow and
    // would swallow the "e".
    put("a.dxf", QByteArray("0|SECTION|2|ENTITIES|0|TEXT|8|POPIS|1|Stra\xdf"
                            "e|0|ENDSEC|0|EOF")
                     .replace('|', '\n'));
    judge(R"py(assert model('a.dxf').query('TEXT')[0].dxf.text == 'Straße')py");
    EXPECT_EQ(drawingIn("a.dxf")->texts()[0].text, "Straße");
}
/// Point numbers and heights beside the points, as survey drawings label them, in every justification that ezdxf
/// places by `set_placement`, of both releases that survey programs write.
TEST_F(DxfFiles, JustifiedTextsKeepTheirPlaceAndJustificationThroughLoadAndSave) {
    for (const char* release : {"R2018", "R12"}) {
        // `arg` fills in only %1 here, so %2 is still there for Python to replace by the number of
        // the text. A text at left and baseline is placed by its insertion point, any other by its
        // alignment point, and the script picks the anchor by that rule. The second point of
        // `set_placement` matters only for texts that are fitted between two points.
        judge(QString(R"py(
import json
from ezdxf.enums import TextEntityAlignment as A
document = ezdxf.new('%1'); m = document.modelspace()
expected = []
for i, align in enumerate(A):
    text = m.add_text('%1 P%2 quota 31%2,25 è'.replace('%2', str(i)), height=0.2 + i / 64, rotation=i * 25 - 90,
                      dxfattribs={'layer': 'QUOTE'})
    text.set_placement(at(i, 2 * i, 0.5 * i), at(i + 3, 2 * i + 1, 0.5 * i), align=align)
    halign, valign = text.dxf.get('halign', 0), text.dxf.get('valign', 0)
    anchor = text.dxf.insert if halign == valign == 0 else text.dxf.align_point
    expected.append([text.dxf.text, halign, valign, list(anchor.xyz), text.dxf.height, text.dxf.rotation])
document.saveas('a.dxf')
json.dump(expected, open('texts.json', 'w'))
)py")
                  .arg(release));
        const auto data = drawingIn("a.dxf");
        const QJsonArray expected = QJsonDocument::fromJson(fileBytes(path("texts.json"))).array();
        ASSERT_EQ(data->texts().size(), expected.size()) << release;
        // Guards against an empty run: if the loop over the alignments gave nothing, the
        // comparisons below would pass without testing anything.
        ASSERT_GE(expected.size(), 15);
        for (int i = 0; i < data->texts().size(); ++i) {
            const drawing::Text& text = data->texts()[i];
            const QJsonArray truth = expected[i].toArray();
            EXPECT_EQ(text.text, truth[0].toString()) << release << " text " << i;
            // The numbers of both enumerations must equal the codes that DXF uses for the
            // horizontal and vertical justification.
            EXPECT_EQ(std::tuple(int(text.horizontal), int(text.vertical)),
                      std::tuple(truth[1].toInt(), truth[2].toInt()))
                << release << " text " << i;
            EXPECT_TRUE(liesAtWorld(*data, text.anchor(), truth[3])) << release << " text " << i;
            EXPECT_NEAR(text.height, truth[4].toDouble(), 1e-6) << release << " text " << i;
            EXPECT_NEAR(std::remainder(text.rotation - truth[5].toDouble(), 360), 0, 1e-4) << release << " text " << i;
        }

        save(*data, "ours.dxf");
        // Rotations are compared on the circle: for -90 and 270 the expression gives 540 % 360 -
        // 180 = 0. The second point is None for texts that are placed by a single one, so it is
        // left out on both sides.
        judge(R"py(
source, ours = ezdxf.readfile('a.dxf').modelspace(), model('ours.dxf').query('TEXT')
assert len(ours) == len(source), (len(ours), len(source))
for a, b in zip(source, ours):
    (align, *points), (back, *saved) = a.get_placement(), b.get_placement()
    assert (a.dxf.text, align) == (b.dxf.text, back), (a.dxf.text, align, b.dxf.text, back)
    near([p.xyz for p in saved if p is not None], [p.xyz for p in points if p is not None])
    near(b.dxf.height, a.dxf.height)
    assert abs((b.dxf.rotation - a.dxf.rotation + 180) % 360 - 180) < 1e-4, (b.dxf.rotation, a.dxf.rotation)
)py");
    }
}

/// The codes of special characters in texts stand for the characters that CAD programs draw; others stay.
TEST_F(DxfFiles, SpecialCharactersOfTextsAreReadAsTheyAreDrawn) {
    // The letters of the codes work in either case. Three percent signs stand for one, while a
    // pair with no known code after it stays, as in "100%%". The switch for underlining, %%u, and
    // a code by number, %%123, stay as written too.
    const std::pair<QByteArray, QString> kCases[] = {{"45%%d30'", "45°30'"},
                                                     {"%%P0,05 %%p1", "±0,05 ±1"},
                                                     {"%%c12 %%C5", "Ø12 Ø5"},
                                                     {"5%%% 5% 100%%", "5% 5% 100%%"},
                                                     {"%%u%%uline %%o %%123", "%%u%%uline %%o %%123"}};
    for (const auto& [written, read] : kCases) {
        putEntities("0|TEXT|8|KOTE|10|1|20|2|40|0.5|1|" + written);
        const auto data = drawingIn("a.dxf");
        ASSERT_EQ(data->texts().size(), 1) << written.toStdString();
        EXPECT_EQ(data->texts()[0].text, read) << written.toStdString();
    }
    put("b.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\nK\n1\n%%d\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(drawingIn("b.dxf")->points()[0].name, "%%d") << "only texts have special characters";

    // On saving, the characters themselves are written and not their codes, so a second load has
    // nothing left to translate.
    putEntities("0|TEXT|8|KOTE|10|1|20|2|40|0.5|1|12%%d %%p0,5 %%c8");
    save(*drawingIn("a.dxf"), "ours.dxf");
    judge(R"py(
text, = model('ours.dxf').query('TEXT')
assert text.dxf.text == '12° ±0,5 Ø8' and text.plain_text() == '12° ±0,5 Ø8', text.dxf.text
)py");
}

/// A text's width factor, oblique angle, style and mirroring have no place in the drawing: the load says, once, how
/// many texts had each, and keeps their place, height and rotation. A text whose plane faces down is mirrored as seen
/// from above, as one written backward is; one standing in an upright plane is not.
TEST_F(DxfFiles, TextAttributesThatAreNotKeptAreCounted) {
    const std::pair<const char*, const char*> kCases[] = {
        {"R2018", "Attributes of texts that are not kept, left out: width factor in 2 texts, oblique angle in 1 texts, "
                  "text style in 2 texts, mirroring in 2 texts"},
        {"R12", "Attributes of texts that are not kept, left out: width factor in 2 texts, oblique angle in 1 texts, "
                "text style in 2 texts, mirroring in 2 texts"}};
    for (const auto& [release, note] : kCases) {
        // The counts of the notes come about so: width from "narrow" and "styled"; oblique angle
        // from "slanted"; style from "styled" and "slanted", as "STANDARD" is the default style in
        // other letters; mirroring from "backward" and "below". "slanted" does not count for
        // width, although its style has 0.8, because the text itself does not set one.
        judge(QString(R"py(
from ezdxf.math import OCS
document = ezdxf.new('%1'); m = document.modelspace()
document.styles.new('Narrow', dxfattribs={'font': 'DejaVuSansCondensed.ttf', 'width': 0.8})
m.add_text('plain', height=0.5, rotation=30).set_placement(at(0, 0, 0))
m.add_text('standard', dxfattribs={'style': 'STANDARD'}).set_placement(at(1, 0, 0))
m.add_text('narrow', dxfattribs={'width': 0.8}).set_placement(at(2, 0, 0))
m.add_text('styled', dxfattribs={'style': 'Narrow', 'width': 0.8}).set_placement(at(3, 0, 0))
m.add_text('slanted', dxfattribs={'oblique': 15, 'style': 'Narrow'}).set_placement(at(4, 0, 0))
m.add_text('backward', dxfattribs={'text_generation_flag': 2}).set_placement(at(5, 0, 0))
for name, normal in (('below', (0, 0, -1)), ('upright', (1, 0, 0))):
    m.add_text(name, dxfattribs={'extrusion': normal, 'rotation': 30}).set_placement(OCS(normal).from_wcs(at(6, 0, 0)))
document.saveas('a.dxf')
)py")
                  .arg(release));
        MorvaneGeometryData::Ptr data;
        const LoadSaveStatus status = statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "a.dxf", data);
        EXPECT_EQ(status.messages, QStringList{note}) << release;
        ASSERT_EQ(data->texts().size(), 8) << release;
        EXPECT_TRUE(liesAt(*data, data->texts()[4].position, {4, 0, 0})) << release;
        EXPECT_NEAR(data->texts()[0].rotation, 30, 1e-4) << release;
        EXPECT_NEAR(data->texts()[0].height, 0.5, 1e-6) << release;
        EXPECT_TRUE(liesAt(*data, data->texts()[6].position, {6, 0, 0})) << release;
        // In a plane that faces straight down, the x axis points to the west. A rotation of 30
        // there runs along (-cos 30, sin 30), which seen from above is 150 degrees.
        EXPECT_NEAR(data->texts()[6].rotation, 150, 1e-4) << release;

        // Attributes that are written out but have their default values, such as a width of 1,
        // lose nothing and must give no note. Neither may a justification, which is kept.
        judge(QString(R"py(
document = ezdxf.new('%1'); m = document.modelspace()
m.add_text('P1', height=0.2).set_placement(at(0, 0, 0), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
m.add_text('312.5', dxfattribs={'width': 1, 'oblique': 0}).set_placement(at(1, 0, 0))
document.saveas('plain.dxf')
)py")
                  .arg(release));
        data.reset();
        EXPECT_EQ(statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "plain.dxf", data).messages, QStringList())
            << release;
    }
}

/// Lines are drawn continuous: the load names the other line types that layers and lines of the drawing have.
TEST_F(DxfFiles, LineTypesThatAreNotKeptAreNamed) {
    for (const char* release : {"R12", "R2000"}) {
        // `setup=True` defines the line types DASHED and CENTER, which the layers and entities
        // then name. BYLAYER and Continuous are used as well, and neither may appear in the note.
        judge(QString(R"py(
document = ezdxf.new('%1', setup=True); m = document.modelspace()
document.layers.add('Kerb', linetype='DASHED'); document.layers.add('Plain', linetype='Continuous')
m.add_line(at(0, 0, 0), at(1, 0, 0), {'layer': 'Kerb'})
m.add_line(at(0, 1, 0), at(1, 1, 0), {'layer': 'Plain', 'linetype': 'CENTER'})
m.add_circle(at(5, 5, 0), 1, {'layer': 'Plain', 'linetype': 'DASHED'})
m.add_polyline3d([at(0, 2, 0), at(1, 2, 1)], dxfattribs={'layer': 'Kerb', 'linetype': 'BYLAYER'})
m.add_polyline3d([at(0, 3, 0), at(1, 3, 1)], dxfattribs={'linetype': 'Continuous'})
m.add_text('quota', dxfattribs={'linetype': 'DASHED', 'insert': at(2, 2, 0)})
document.saveas('a.dxf')
)py")
                  .arg(release));
        MorvaneGeometryData::Ptr data;
        const LoadSaveStatus status = statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "a.dxf", data);
        EXPECT_EQ(status.messages,
                  QStringList{"Line types that are not kept, drawn as continuous lines: DASHED 2, CENTER 1"})
            << release;
        // The two LINEs and the two polylines are all kept; a line type that is lost does not cost
        // the entity.
        EXPECT_EQ(data->lines().size(), 4) << release;
    }
    // The names that mean no line type of their own have to be known in any mix of upper and lower
    // case. There is no table of line types in this drawing, nor does it need one.
    putEntities("0|LINE|8|A|6|CONTINUOUS|10|0|20|0|11|1|21|1|0|LINE|6|ByBlock|10|0|20|0|11|1|21|1");
    MorvaneGeometryData::Ptr data;
    EXPECT_EQ(statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "a.dxf", data).messages, QStringList());
}

/// Coordinates stay as the drawing gives them, in the project's unit, as GDAL and other readers take them; the load
/// says which unit the drawing declared where it is another.
TEST_F(DxfFiles, AnotherUnitThatTheDrawingDeclaresIsNamedAndItsCoordinatesTakenAsTheyStand) {
    // The fourth case differs by very little: the international foot of $INSUNITS 2 and the US
    // survey foot are two millionths apart. At a coordinate of 5432100.5 that already makes about
    // 11 feet, so it is worth a note. A drawing with 0 declares no unit and gives none.
    const struct {
        int declared;
        double projectUnit;
        QString projectSymbol;
        QString note;
    } cases[] = {
        {4, 1, "m",
         "The drawing declares its unit as mm ($INSUNITS 4); its coordinates were taken as they stand, in "
         "the project's unit (m)"},
        {5, 1, "m",
         "The drawing declares its unit as cm ($INSUNITS 5); its coordinates were taken as they stand, in "
         "the project's unit (m)"},
        {2, 1, "m",
         "The drawing declares its unit as ft ($INSUNITS 2); its coordinates were taken as they stand, in "
         "the project's unit (m)"},
        {2, kUsFoot, "US ft",
         "The drawing declares its unit as ft ($INSUNITS 2); its coordinates were taken as they "
         "stand, in the project's unit (US ft)"},
        {21, kUsFoot, "US ft", ""},
        {6, 1, "m", ""},
        {0, 1, "m", ""},
    };
    for (const auto& [declared, projectUnit, projectSymbol, note] : cases) {
        axes = CsHandler::fromUnit(projectSymbol, projectUnit).makeShared();
        judge(QString(R"py(
document = ezdxf.new('R2018'); document.units = %1
document.modelspace().add_point((500123.25, 5432100.5, 312.75))
document.saveas('a.dxf')
assert ezdxf.readfile('a.dxf').header['$INSUNITS'] == %1
)py")
                  .arg(declared));
        MorvaneGeometryData::Ptr data;
        const LoadSaveStatus status = statusOfLoad(DXFLoadSaveFormat<MorvaneGeometryData>(), "a.dxf", data);
        EXPECT_EQ(status.messages, note.isEmpty() ? QStringList() : QStringList{note}) << declared;
        ASSERT_EQ(data->points().size(), 1);
        const Vector3d stored = data->origin() + data->points()[0].location.cast<double>();
        // Stored positions are in metres, so only the project's unit scales them. A drawing
        // declared in mm keeps 500123.25 as that many metres under a project in metres, and with
        // the US foot the same number becomes about 152437.87 m, whichever foot the drawing
        // declares.
        EXPECT_LT((stored - Vector3d(500123.25, 5432100.5, 312.75) * projectUnit).norm(), 1e-3) << declared;
    }
}
