/*
 * Puts the readers and writers of drawings, meshes and volumes through round trips, hand-written
 * and damaged files, and a full disk. Outside tools take part on both sides: xmllint and OGR read
 * what was saved, while Python scripts write inputs, some with the expected numbers beside them in
 * JSON. The current `axes` decide the unit of saved coordinates, so a test in another unit
 * replaces them first. Positions are mostly compared as offsets from `kOrigin`, since drawings
 * store floats around a double origin. What a load or save says in its messages is checked as
 * closely as its data.
 */
#include "cad_fixture.h"
#include "core/settings/languages.h"
#include "io/kml/kml_cad_format.h"
#include "io/landxml/landxml_formats.h"
#include "io/points/cad_point_formats.h"
#include "support/crs/crs_oracle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

struct CadFormats : CadFixture {
    // The KML writer has to be told the coordinate system of the drawing, here UTM zone 33N. Other
    // formats come back as they are, because the cast gives null for them. The fixture's own
    // `save` skips this step and so fails for KML.
    static auto formatFor(const QString& name) {
        const auto format = geometryDataSaveFormatForExtension(name);
        if (auto* kml = dynamic_cast<KMLLoadSaveFormat<MorvaneGeometryData>*>(format.get()))
            kml->crs = epsg(32633);
        return format;
    }

    // `string()` turns the first match in document order into text, and a count into its digits.
    // No match gives an empty string, on which `std::stod` throws. Elements in a default namespace
    // are not found by a plain name, hence `local-name()` in the callers' expressions.
    std::string xpath(const QString& name, const QString& expression) const {
        const ToolResult result = runTool("xmllint", {"--xpath", "string(" + expression + ")", path(name)});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output.trimmed().toStdString();
    }
};

} // namespace

TEST_F(CadFormats, LandXmlComesBackInAnyUnit) {
    // Each entry holds the unit of the axes in metres, the name expected in the file and the
    // metres in one written unit. Axes in kilometres give a file in metres. The two feet differ by
    // two parts in a million, about 11 m at a northing of 5432109.5 m, so mixing them up fails the
    // test.
    const std::tuple<double, const char*, double> units[] = {
        {1, "meter", 1}, {0.3048, "foot", 0.3048}, {kUsFoot, "USSurveyFoot", kUsFoot}, {1000, "meter", 1}};
    MorvaneVolume volume;
    volume.fill = 12.5;
    volume.cut = 2.5;
    volume.meshAfter = makeSquare();
    for (const auto& [unit, unitName, written] : units) {
        axes = CsHandler::fromUnit("u", unit).makeShared();
        save(*makeDrawing(), "a.xml");
        EXPECT_EQ(xpath("a.xml", "//@linearUnit"), unitName);
        // The northing is written first and `std::stod` stops at the blank after it. It should be
        // 5432109.5 + 2 = 5432111.5 m, which stands in the file as about 17821888.12 when the unit
        // is the foot.
        EXPECT_NEAR(std::stod(xpath("a.xml", "//*[@desc='P1']")) * written, kOrigin.y() + 2, 1e-6);
        const auto data = drawingIn("a.xml");
        // The measurement comes back as a plain second line. The triangle was given no colour of
        // its own and must not pick up that of its layer. Its last vertex is the third corner, not
        // a repeat of the first.
        ASSERT_EQ(data->lines().size(), 2);
        const drawing::Line& triangle = data->lines()[0];
        EXPECT_TRUE(triangle.closed && !triangle.color);
        EXPECT_TRUE(liesAt(*data, triangle.vertices.back().position, {0, 200.456, 2}));
        EXPECT_EQ(data->layer(triangle.layerId).color, qRgb(255, 128, 0));
        EXPECT_EQ(data->lines()[1].color, qRgb(0, 200, 0));
        EXPECT_EQ(data->points()[0].name + data->points()[0].code, "P1K");
        EXPECT_EQ(data->points()[1].color, qRgb(0, 200, 0));
        ASSERT_EQ(data->circles().size(), 1);
        EXPECT_TRUE(liesAt(*data, data->circles()[0].center, {10, 20, 3}));
        EXPECT_NEAR(data->circles()[0].radius, 5, 1e-6);
        EXPECT_EQ(data->layer(data->circles()[0].layerId).name(), "Roads");
        EXPECT_NEAR(std::stod(xpath("a.xml", "//*[local-name()='Curve'][2]/@radius")) * written, 5, 1e-6);

        save(*makeSquare(), "a.xqvx");
        expectSamePoints(*meshIn("a.xqvx"), *makeSquare());
        EXPECT_EQ(meshIn("a.xqvx")->triangles(), makeSquare()->triangles());
        saveAs(*volumeFormatForExtension("v.xml"), volume, "v.xml");
        // The total is fill less cut, 12.5 - 2.5 = 10 cubic metres. It scales with the cube of the
        // unit: in feet the file says about 353.15, and times 0.3048^3 that is 10 again.
        EXPECT_NEAR(std::stod(xpath("v.xml", "//@volTotal")) * std::pow(written, 3), 10, 1e-6);
    }
}

// The axes stay the same while the unit of the file changes, so each file must be converted by its
// own `linearUnit`. The script writes the same numbers under four units and puts the metres they
// stand for in JSON: three points per unit, then the radius as a list of one.
TEST_F(CadFormats, LandXmlIsReadInItsOwnUnitAndSaysWhatItLeavesOut) {
    // The subdivision's lots are parcels, which are not read, nor are the curves of the road's centre line.
    judge(R"py(
import json
from osgeo import osr
def metres(epsg):
    crs = osr.SpatialReference(); crs.ImportFromEPSG(epsg)
    return crs.GetLinearUnits()
site = [(1640419.75, 17818733.5, 1024.5), (1640448.25, 17818790.125, 1026.75), (1640401.5, 17818811.0, 1025.0)]
def text(*points): return ' '.join('%r %r %r' % (y, x, z) for x, y, z in points)
def line(a, b): return '<Line><Start>%s</Start><End>%s</End></Line>' % (text(a), text(b))
def curve(a, c, b): return '<Curve rot="cw" radius="9"><Start>%s</Start><Center>%s</Center><End>%s</End></Curve>' % (
    text(a), text(c), text(b))
lot = '<CoordGeom>%s%s%s</CoordGeom>' % (line(site[0], site[1]), line(site[1], site[2]), curve(site[2], site[1], site[0]))
import math
def around(degrees): return (site[1][0] + 9 * math.cos(math.radians(degrees)),
                             site[1][1] + 9 * math.sin(math.radians(degrees)), site[1][2])
tree = ''.join(curve(around(a), site[1], around(a - 120)) for a in (90, -30, 210))
expected = {}
for name, epsg in ('USSurveyFoot', 2263), ('foot', 2222), ('meter', 32118), ('millimeter', None):
    unit = metres(epsg) if epsg else 0.001
    kind = 'Metric' if name.endswith('meter') else 'Imperial'
    open(name + '.xml', 'w').write(f"""<?xml version="1.0"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">
<Units><{kind} linearUnit="{name}" areaUnit="squareFoot" volumeUnit="cubicFeet" angularUnit="decimal degrees"/></Units>
<CgPoints><CgPoint name="1">{text(site[0])}</CgPoint><CgPoint name="2">{text(site[1])}</CgPoint></CgPoints>
<Parcels><Parcel name="Lot 1">{lot}<Parcels><Parcel name="Lot 1a">{lot}</Parcel></Parcels></Parcel>
<Parcel name="Lot 2">{lot}</Parcel></Parcels>
<PlanFeatures><PlanFeature name="kerb"><CoordGeom><IrregularLine><Start>{text(site[0])}</Start><End>{text(site[2])}</End>
<PntList3D>{text(*site)}</PntList3D></IrregularLine></CoordGeom></PlanFeature>
<PlanFeature name="tree"><CoordGeom>{tree}</CoordGeom></PlanFeature></PlanFeatures>
<Alignments><Alignment name="road"><CoordGeom>{line(site[2], site[0])}{curve(site[0], site[1], site[2])}</CoordGeom>
</Alignment></Alignments>
<Roadways><Roadway name="access"><CoordGeom>{line(site[0], site[2])}</CoordGeom></Roadway></Roadways>
</LandXML>""")
    expected[name] = [[c * unit for c in point] for point in site] + [[9 * unit]]
json.dump(expected, open('metres.json', 'w'))
)py");
    const QJsonObject expected = QJsonDocument::fromJson(fileBytes(path("metres.json"))).object();
    const LandXMLLoadSaveFormat<MorvaneGeometryData> format;
    for (const QString& unit : expected.keys()) {
        const auto inMetres = [&](int i) {
            const QJsonArray xyz = expected[unit][i].toArray();
            return Vector3d(xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble());
        };
        // A float near five million moves in steps of half a metre. A micrometre can be asked for
        // here because the stored floats are small offsets from an origin in double.
        const auto expectAt = [&](const MorvaneGeometryData& data, const Eigen::Vector3f& stored, int i) {
            EXPECT_LT((data.origin() + stored.cast<double>() - inMetres(i)).norm(), 1e-6) << unit.toStdString();
        };
        auto data = std::make_shared<MorvaneGeometryData>();
        Approximator::Root progress;
        const LoadSaveStatus status = format.load({path(unit + ".xml"), &progress, axes}, data);
        // The nested lot counts as a parcel too. Each lot has two lines and a curve, and the
        // roadway adds a line: 3 * 2 + 1 = 7 lines and 3 curves. The single curve left over is the
        // road's. The tree's three arcs of 120 degrees around one centre make a whole circle and
        // are read as one.
        EXPECT_EQ(status.messages, QStringList({"Parcels not read: 3",
                                                "Outside plan features and alignments, not read: 7 lines, 3 curves",
                                                "Curves of plan features and alignments that make no whole circle, "
                                                "not read: 1"}))
            << unit.toStdString();
        ASSERT_EQ(data->points().size(), 2);
        ASSERT_EQ(data->lines().size(), 2);
        expectAt(*data, data->points()[0].location, 0);
        expectAt(*data, data->points()[1].location, 1);
        for (int i = 0; i < 3; ++i)
            expectAt(*data, data->lines()[0].vertices[i].position, i);
        expectAt(*data, data->lines()[1].vertices[0].position, 2);
        ASSERT_EQ(data->circles().size(), 1);
        expectAt(*data, data->circles()[0].center, 1);
        EXPECT_NEAR(data->circles()[0].radius, expected[unit][3][0].toDouble(), 1e-6);
    }
}

TEST_F(CadFormats, LandXmlOfOtherProgramsLosesOnlyItsBadElements) {
    put("site.xml", R"(<LandXML><CgPoints><CgPoint name="a" oID="7" m="2">2
	1  3</CgPoint><CgPoint>1 x 3</CgPoint><CgPoint>1 2 3 4</CgPoint><CgPoint>1 nan</CgPoint></CgPoints>
<Alignments><Alignment/><Alignment color="1,2,3"><CoordGeom>
  <IrregularLine><Start>0 0</Start><End>1 1</End></IrregularLine><Line><Start>0 0</Start></Line>
  <IrregularLine><Start>0 0</Start><End>0 0</End><PntList2D>0 0 0 1 1 1 0 0</PntList2D></IrregularLine>
</CoordGeom></Alignment></Alignments><Material index="2" color="9,8,7"/>
<Surface><Pnts><P id="1">0 0</P><P id="2">0 1</P><P id="3">1 1</P><P id="4">1 0</P></Pnts>
  <Faces><F>1 2  3 4</F><F i="1">1 2 3</F><F>1 2 9</F></Faces></Surface>
<Surface><Pnts><P id="1">5 5</P><P id="2">5 6</P><P id="3">6 6</P></Pnts><Faces><F>1 2 3</F></Faces></Surface>
</LandXML>)");
    const auto data = drawingIn("site.xml");
    // A word, a fourth number and `nan` each cost their own point and no other. Line breaks, tabs
    // and runs of blanks all separate numbers, and the northing comes first, so "2 1 3" is x = 1,
    // y = 2.
    ASSERT_EQ(data->points().size(), 1);
    const drawing::Point& point = data->points()[0];
    EXPECT_EQ(data->origin() + point.location.cast<double>(), Vector3d(1, 2, 3));
    // With no code given, the `oID` takes its place. The colour is that of the `Material` whose
    // index equals `m`; it stands further down the file, so it can be settled only after reading
    // on. The layer is named after the file.
    EXPECT_EQ(std::tuple(point.code, point.color, data->layer(point.layerId).name()),
              std::tuple("7", qRgb(9, 8, 7), "site"));
    // The line without an end is dropped. Of the two left, the second is closed because its list
    // ends at its first point; its equal `Start` and `End` do not reduce it to a single place.
    ASSERT_EQ(data->lines().size(), 2);
    EXPECT_TRUE(data->lines()[1].closed);
    EXPECT_EQ(data->lines()[1].color, qRgb(1, 2, 3));
    // A face of four corners becomes two triangles. The face marked `i="1"` is left out, as is the
    // one naming point 9, which does not exist. Ids start again at 1 in the second surface, so
    // they are shifted by the first one's four points: 1 2 3 becomes 4 5 6, counted from zero.
    EXPECT_EQ(meshIn("site.xml")->triangles(), (MorvaneMesh::Triangles{{0, 1, 2}, {0, 2, 3}, {4, 5, 6}}));

    const QByteArray sound = fileBytes(path("site.xml"));
    // Starts one byte short of the whole and goes down in steps of 13; each prefix must be refused
    // rather than read in part. All these loads go into `data`, whose one point is checked again
    // further down.
    for (int size = sound.size() - 1; size >= 0; size -= 13) {
        put("cut.xml", sound.left(size));
        EXPECT_THAT(failureOf([&] { drawingIn("cut.xml", data); }).toStdString(),
                    testing::StartsWith("Error loading LandXML geometry data - the XML is malformed at line "));
    }
    // The place and the file, in the user's language.
    put("cut.xml", sound.left(sound.indexOf("</CgPoints>") + 3));
    // Switched on only here, as the messages above are expected in English. The file is cut inside
    // the closing tag of `CgPoints`, which stands on its second line, hence the 2 in the expected
    // text.
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    EXPECT_THAT(failureOf([&] { drawingIn("cut.xml", data); }).toStdString(),
                testing::MatchesRegex("Błąd wczytywania danych geometrycznych LandXML - XML jest błędny w wierszu 2, "
                                      "kolumnie [0-9]+: .+ \\(" +
                                      path("cut.xml").toStdString() + "\\)"));
    EXPECT_EQ(data->points().size(), 1);
    forEachMutatedFile(path("site.xml"), 100, [&](const QString& damaged) { drawingIn(damaged); });
    forEachMutatedFile(path("site.xml"), 100, [&](const QString& damaged) { meshIn(damaged); });
}

TEST_F(CadFormats, LandXmlCoordinateGeometryIsReadWhereverItStandsAndItsLinesJoined) {
    // As road design programs write them: a station equation before the alignment's geometry, a feature before the
    // pad's, whose outline is four lines that end where they start.
    judge(R"py(
import json
def text(p): return '%r %r %r' % (p[1], p[0], p[2])
def line(a, b): return '<Line staStart="0" length="1"><Start>%s</Start><End>%s</End></Line>' % (text(a), text(b))
def at(x, y, z): return (500000.25 + x, 5432109.5 + y, 312.125 + z)
road = [at(0, 0, 0), at(40, 0, 0.5), at(80, 10, 1), at(100, 30, 1.5), at(100, 80, 2)]
pad = [at(10, 10, 5), at(30, 10, 5), at(30, 25, 5), at(10, 25, 5)]
fence = [at(-5, 0, 0), at(-5, 20, 0), at(-6, 30, 0), at(-6, 50, 0)]
open('site.xml', 'w').write(f"""<?xml version="1.0" encoding="UTF-8"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2" date="2024-05-02" time="10:11:12">
<Units><Metric areaUnit="squareMeter" linearUnit="meter" volumeUnit="cubicMeter" angularUnit="decimal degrees"/></Units>
<Alignments name="Site">
<Alignment name="CL" length="120.5" staStart="0">
<StaEquation staAhead="1000" staBack="0" staInternal="0" desc="start"/>
<CoordGeom>{line(road[0], road[1])}{line(road[1], road[2])}
<Curve rot="ccw" radius="30"><Start>{text(road[2])}</Start><Center>{text(at(70, 40, 1))}</Center><End>{text(road[3])}</End></Curve>
{line(road[3], road[4])}</CoordGeom>
<Profile name="CL"><ProfAlign name="FG"><PVI>0 312</PVI><PVI>120 314</PVI></ProfAlign></Profile>
</Alignment></Alignments>
<PlanFeatures name="Pads"><PlanFeature name="Pad 1">
<Feature code="pad"><Property label="level" value="317.125"/></Feature>
<CoordGeom>{''.join(line(pad[i], pad[(i + 1) % 4]) for i in range(4))}</CoordGeom></PlanFeature>
<PlanFeature name="Fence"><CoordGeom>{line(fence[0], fence[1])}{line(fence[2], fence[3])}</CoordGeom></PlanFeature>
</PlanFeatures></LandXML>""")
import xml.etree.ElementTree as ET
ns = {'x': 'http://www.landxml.org/schema/LandXML-1.2'}
document = ET.parse('site.xml')
assert document.find('.//x:Alignment/*', ns).tag.endswith('StaEquation')
assert document.find('.//x:PlanFeature/*', ns).tag.endswith('Feature')
json.dump([road[:3], road[3:], pad, fence[:2], fence[2:]], open('lines.json', 'w'))
)py");
    MorvaneGeometryData::Ptr data;
    const LoadSaveStatus status = statusOfLoad(LandXMLLoadSaveFormat<MorvaneGeometryData>(), "site.xml", data);
    ASSERT_FALSE(status.failed());
    EXPECT_EQ(status.messages,
              QStringList{"Curves of plan features and alignments that make no whole circle, not read: 1"});
    // Nine `Line` elements make five lines, because pieces join where one ends at the start of the
    // next. The first two of the road give three vertices; the unread curve then breaks it, so the
    // rest begins anew. The pad's four pieces return to their start and give a closed line of four
    // vertices. The fence has a gap from (-5, 20) to (-6, 30) and stays in two.
    const QJsonArray expected = QJsonDocument::fromJson(fileBytes(path("lines.json"))).array();
    ASSERT_EQ(data->lines().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const drawing::Line& line = data->lines()[i];
        const QJsonArray vertices = expected[i].toArray();
        EXPECT_EQ(line.closed, i == 2) << i;
        ASSERT_EQ(line.vertices.size(), vertices.size()) << i;
        for (int j = 0; j < vertices.size(); ++j) {
            const QJsonArray xyz = vertices[j].toArray();
            // The JSON holds file coordinates, while `liesAt` wants offsets.
            EXPECT_TRUE(liesAt(*data, line.vertices[j].position,
                               Vector3d(xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()) - kOrigin))
                << i << " " << j;
        }
    }
}

TEST_F(CadFormats, LandXmlIrregularLinesMayGiveOnlyTheirPoints) {
    // As some writers leave out the ends that the schema asks for: the list of points is the line all the same.
    put("site.xml", R"(<LandXML><PlanFeatures><PlanFeature name="kerb"><CoordGeom>
  <IrregularLine><PntList3D>5432109.5 500000.25 312.125 5432119.5 500000.25 312.5 5432119.5 500010.25 313
  </PntList3D></IrregularLine>
  <IrregularLine><End>5432100 500020</End><PntList2D>5432109.5 500000.25 5432100 500020</PntList2D></IrregularLine>
</CoordGeom></PlanFeature><PlanFeature name="broken"><CoordGeom>
  <IrregularLine name="nothing"/><Line><Start>5432109.5 500000.25</Start></Line>
</CoordGeom></PlanFeature></PlanFeatures></LandXML>)");
    MorvaneGeometryData::Ptr data;
    const LoadSaveStatus status = statusOfLoad(LandXMLLoadSaveFormat<MorvaneGeometryData>(), "site.xml", data);
    EXPECT_EQ(status.messages, QStringList{"Lines of plan features and alignments with neither two ends nor a list of "
                                           "points, not read: 2"});
    // The northing precedes the easting, so 5432119.5 500000.25 312.5 is the offset (0, 10,
    // 0.375). A 2D list has no heights: they become 0, which is 312.125 below `kOrigin`. The lone
    // `End` of the second line repeats the last point of its list and adds no third vertex.
    const std::vector<std::vector<Vector3d>> expected{{{0, 0, 0}, {0, 10, 0.375}, {10, 10, 0.875}},
                                                      {{0, 0, -312.125}, {19.75, -9.5, -312.125}}};
    ASSERT_EQ(data->lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const drawing::Line& line = data->lines()[int(i)];
        ASSERT_EQ(line.vertices.size(), int(expected[i].size())) << i;
        for (std::size_t j = 0; j < expected[i].size(); ++j)
            EXPECT_TRUE(liesAt(*data, line.vertices[int(j)].position, expected[i][j])) << i << " " << j;
    }
}

TEST_F(CadFormats, LandXmlLinesMayNameTheirEndsByPoints) {
    // The lines come before the points that they name, as some programs write them.
    put("site.xml", R"(<LandXML><PlanFeatures><PlanFeature name="kerb"><CoordGeom>
  <Line><Start pntRef="A"/><End pntRef="B"/></Line>
  <Line><Start pntRef="B"/><End>5432120.5 500010.25 312.5</End></Line>
  <IrregularLine><Start pntRef="C"/><End pntRef="A"/></IrregularLine>
  <Line><Start pntRef="A"/><End pntRef="lost"/></Line><Line><Start pntRef="gone"/><End pntRef="B"/></Line>
</CoordGeom></PlanFeature></PlanFeatures>
<CgPoints><CgPoint name="A">5432109.5 500000.25 312.125</CgPoint><CgPoint name="B">5432100 500020 313</CgPoint>
  <CgPoint name="C" desc="corner">5432130.75 499990.5</CgPoint><CgPoint name="A">0 0 0</CgPoint></CgPoints></LandXML>)");
    const LandXMLLoadSaveFormat<MorvaneGeometryData> format;
    auto data = std::make_shared<MorvaneGeometryData>();
    Approximator::Root progress;
    const LoadSaveStatus status = format.load({path("site.xml"), &progress, axes}, data);
    EXPECT_FALSE(status.failed());
    EXPECT_THAT(status.messages.join('\n').toStdString(),
                HasSubstr("2 line ends name points that the file does not have: lost, gone"));

    // Two points are called A, and a reference means the first, not the one at 0 0 0. C has no
    // height and lies at 0.
    const Vector3d a(500000.25, 5432109.5, 312.125), b(500020, 5432100, 313), c(499990.5, 5432130.75, 0);
    // The first two lines share B and join into one of three vertices. The irregular line has no
    // list and goes straight from C to A. A line with one unknown name is left out whole, even
    // though its other end is known.
    const std::vector<std::vector<Vector3d>> expected{{a, b, {500010.25, 5432120.5, 312.5}}, {c, a}};
    ASSERT_EQ(data->lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const drawing::Line& line = data->lines()[int(i)];
        ASSERT_EQ(line.vertices.size(), int(expected[i].size())) << i;
        for (std::size_t j = 0; j < expected[i].size(); ++j)
            EXPECT_TRUE(liesAt(*data, line.vertices[int(j)].position, expected[i][j] - kOrigin)) << i << " " << j;
    }
    EXPECT_EQ(data->points().size(), 4);

    put("lost.xml",
        R"(<LandXML><PlanFeatures><PlanFeature><CoordGeom><Line><Start pntRef="p1"/><End pntRef="p2"/></Line>
</CoordGeom></PlanFeature></PlanFeatures></LandXML>)");
    // A new drawing, since the one above already has content and could not show that this load
    // adds nothing.
    data = std::make_shared<MorvaneGeometryData>();
    const LoadSaveStatus lost = format.load({path("lost.xml"), &progress, axes}, data);
    // The load above lost lines too but kept others; here nothing is left, so it fails as a whole.
    // The general reason comes first and the missing names follow.
    EXPECT_TRUE(lost.failed());
    EXPECT_EQ(lost.messages, QStringList({"Error loading LandXML geometry data - nothing in the file could be read",
                                          "2 line ends name points that the file does not have: p1, p2"}));
    EXPECT_TRUE(data->isEmpty());
    put("empty.xml", "<LandXML><Surfaces><Surface><Pnts/></Surface></Surfaces></LandXML>");
    EXPECT_THAT(failureOf([&] { meshIn("empty.xml"); }).toStdString(), HasSubstr("nothing in the file could be read"));
}

TEST_F(CadFormats, OgrReadsKmlAndShapefiles) {
    // No coordinate system is set on this path, and without one KML must be refused.
    EXPECT_THAT(failureOf([&] { save(*makeDrawing(), "a.kml"); }).toStdString(), HasSubstr("no user selected"));
    axes = CsHandler::fromUnit("ftUS", kUsFoot).makeShared();
    saveAs(*formatFor("a.kml"), *makeDrawing(), "a.kml");
    // A second drawing, renamed for the shapefile alone: the KML is already saved, and the script
    // looks up its layer as Roads.
    const auto drawing = makeDrawing();
    drawing::Layer roads = drawing->layer(kRoads);
    roads.setName("Straßen und Wege");
    drawing->setLayer(kRoads, roads);
    Approximator::Root progress;
    // The extra dot checks that only the last suffix is cut off: the points have to land in
    // `a.b_points.shp`.
    const LoadSaveStatus saved = formatFor("a.b.shp")->save({path("a.b.shp"), &progress, axes}, *drawing);
    EXPECT_EQ(saved.messages, QStringList{"A shapefile holds no texts: 1 texts not written"});
    // KML writes colours as alpha, blue, green, red, so the layer's (255, 128, 0) becomes ff 00 80
    // ff.
    EXPECT_EQ(xpath("a.kml", "(//*[local-name()='LineStyle'])[2]/*[1]"), "ff0080ff");
    // `at` gives US survey feet, because the axes were changed above. The shapefile holds these as
    // they are, but the KML points come out of the transformation in metres and are divided by
    // `unit` first. `GetExtent` returns min x, max x, min y, max y, of which `[::3]` takes the
    // first and last: min x is set by the measurement at -5, max y by the triangle at 200.456.
    // `arg` applies to the first literal alone.
    judge(QString(R"(
from osgeo import ogr, osr
triangle = [at(0, 0, 0), at(100.123, 0, 1), at(0, 200.456, 2), at(0, 0, 0)]
source = ogr.Open('a.b.shp'); default, roads = source.GetLayer(0)
line, circle = roads.GetGeometryRef()
assert roads['ID'] == 2 and circle.GetPoint(0) == circle.GetPoints()[-1]
assert (default['LAYER'], roads['LAYER']) == ('%1', 'Straßen und Wege')
near(line.GetPoints(), triangle)
near(np.linalg.norm(np.array(circle.GetPoints()) - at(10, 20, 3), axis=1), 5 / unit)
near(source.GetLayer(0).GetExtent()[::3], (at(-5, 0, 0)[0], at(0, 200.456, 0)[1]))
# A shapefile holds one type of shape: the points lie in one of their own beside the lines.
pointFile = ogr.Open('a.b_points.shp'); points = pointFile.GetLayer(0)
assert points.GetGeomType() == ogr.wkbPoint25D and points.GetFeatureCount() == 2
p1, green = points
assert (p1['LAYER'], p1['NAME'], p1['CODE'], green['LAYER']) == ('Straßen und Wege', 'P1', 'K', '%1')
near(p1.GetGeometryRef().GetPoint(), at(1, 2, 3))
near(green.GetGeometryRef().GetPoint(), at(0, 0, 0))
)")
              .arg(drawing->layer(MorvaneGeometryData::kDefaultLayer).name()) +
          R"(

utm = osr.SpatialReference(); utm.ImportFromEPSG(32633)
source = ogr.Open('a.kml'); line, circle, point = source.GetLayerByName('Roads')
for feature, expected in (line, triangle), (point, [at(1, 2, 3)]):
    feature.GetGeometryRef().TransformTo(utm)
    near(np.array(feature.GetGeometryRef().GetPoints()) / unit, expected)
assert point['Name'] == 'P1'
)");
}

TEST_F(CadFormats, PointFilesKeepAwkwardNamesAndCodes) {
    const auto data = std::make_shared<MorvaneGeometryData>();
    const QStringList names{"P1", "oak tree", "\"", "6\" pipe", "a\" \"b\"", "Žaga"};
    for (const QString& name : names) {
        drawing::Point point;
        point.name = point.code = name;
        point.color = qRgb(1, 2, 3);
        data->addPoint(point, kOrigin);
    }
    KOOLoadSaveFormat<MorvaneGeometryData> format;
    format.colors = format.pointCode = true;
    saveAs(format, *data, "survey.koo");
    EXPECT_EQ(text("survey.koo").split('\n')[1], R"("oak tree" 500000.250 5432109.500 312.125 1 2 3 "oak tree")");
    // Read with the same format object: the second line of the file is the second point, so there
    // is no header to tell which columns were written.
    const auto back = drawingIn("survey.koo", {}, &format);
    ASSERT_EQ(back->points().size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::pair(back->points()[i].name, back->points()[i].code), std::pair(names[i], names[i]));
    EXPECT_TRUE(liesAt(*back, back->points().back().location, {0, 0, 0}));
    EXPECT_EQ(back->layer(back->points()[0].layerId).name(), "survey");

    save(*makeSquare(), "mesh.koo");
    // Mesh vertices are numbered from 1; the third lies at (10, 10, 1) from `kOrigin`.
    EXPECT_EQ(text("mesh.koo").split('\n')[2], "3 500010.250 5432119.500 313.125");
}

TEST_F(CadFormats, ABadLineFailsAPointFileButABlankOneDoesNot) {
    // Blank lines, both kinds of line end, a last line without one and a word after the height
    // must all be accepted.
    put("a.txt", "\r\nA 1 2 3\r\n \nB 4 5 6 extra");
    const auto data = drawingIn("a.txt");
    // In turn a heading, a missing height, two blanks where one separates the columns, and a
    // number that is not finite. One such line refuses the whole file, even after a good one.
    for (const QByteArray lines : {"name x y z\nA 1 2 3", "A 1 2 3\nB 1 2", "A  1 2 3", "A 1 2 inf"}) {
        put("b.txt", lines);
        put("b.koo", lines);
        EXPECT_EQ(failureOf([&] { drawingIn("b.txt", data); }), inFile("Error at loading TXT points file", "b.txt"));
        EXPECT_EQ(failureOf([&] { drawingIn("b.koo", data); }),
                  inFile("Error loading KOO geometry data - parse error", "b.koo"));
    }
    // Eight failed loads went into this drawing and must leave it with its two points, the default
    // layer and the layer of the first file.
    EXPECT_EQ(data->points().size(), 2);
    EXPECT_EQ(data->layers().size(), 2);
    EXPECT_EQ(failureOf([&] { drawingIn("missing.txt"); }),
              inFile("Error at loading TXT geometry data", "missing.txt"));
    // Shapefiles can be written but not read, and this is reported before the missing file
    // matters.
    EXPECT_EQ(failureOf([&] { drawingIn("a.shp"); }), "Geometry data - Unsupported format");
}

/// As programs of older Macintosh systems write them, each line ended by a carriage return alone: every point of a list
/// and every entity of a drawing is read, at its place.
TEST_F(CadFormats, LinesEndedByACarriageReturnAloneAreReadWhole) {
    // `newline=""` keeps Python from translating the line ends that this test is about. The DXF is
    // first saved as usual and its line ends are replaced afterwards.
    const ToolResult made = runPython(R"(
import sys, ezdxf
folder = sys.argv[1] + "/"
lines = ["P%d %.3f %.3f %.3f" % (i, 500000.25 + i, 5094000.5 + 2 * i, 312.125 + 0.5 * i) for i in range(25)]
for name in ("mac.txt", "mac.koo"):
    open(folder + name, "w", newline="").write("\r".join(lines) + "\r")
document = ezdxf.new("R2000")
for i in range(25):
    document.modelspace().add_point((500000.25 + i, 5094000.5 + 2 * i, 312.125 + 0.5 * i))
document.saveas(folder + "lf.dxf")
text = open(folder + "lf.dxf", newline="").read().replace("\r\n", "\n")
open(folder + "mac.dxf", "w", newline="").write(text.replace("\n", "\r"))
)",
                                      {folder.path()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    for (const char* name : {"mac.txt", "mac.koo", "mac.dxf"}) {
        SCOPED_TRACE(name);
        MorvaneGeometryData::Ptr data;
        // A refusal is recorded and the loop goes on, so one failing reader does not hide the
        // results of the others.
        if (const QString failure = failureOf([&] { data = drawingIn(name); }); !failure.isEmpty()) {
            ADD_FAILURE() << failure.toStdString();
            continue;
        }
        ASSERT_EQ(data->points().size(), 25);
        for (int i = 0; i < 25; ++i) {
            const Eigen::Vector3d at = data->origin() + data->points()[i].location.cast<double>();
            EXPECT_LT((at - Eigen::Vector3d(500000.25 + i, 5094000.5 + 2 * i, 312.125 + 0.5 * i)).norm(), 1e-3) << i;
        }
    }
}

TEST_F(CadFormats, NoNameBreaksAFile) {
    // Put into a DXF as it is, the line break, 0 and EOF would read as the end of the file. `<`,
    // `&` and the quote are markup in XML, where the vertical tab, the lone surrogate 0xd800 and
    // 0xffff are not allowed at all.
    const QString hostile = QString("a\n0\r\nEOF\v<&\"") + QChar(0xd800) + "z" + QChar(0xffff);
    MorvaneGeometryData::Contents contents{.origin = kOrigin};
    contents.layers[0].restoreName(hostile);
    // The second point follows the hostile one and keeps its defaults, so a count of two shows
    // that the reader got past the first.
    contents.points.resize(2);
    contents.points[0].name = contents.points[0].code = hostile;
    MorvaneGeometryData data;
    data.restore(contents);
    data.setName(hostile);
    for (const char* name : {"a.dxf", "a.xml", "a.txt"}) {
        save(data, name);
        EXPECT_EQ(drawingIn(name)->points().size(), 2) << name;
    }
    saveAs(*formatFor("a.kml"), data, "a.kml");
    EXPECT_EQ(xpath("a.kml", "count(//*[local-name()='Placemark'])"), "2");
    // Each control character becomes one blank: `\n` gives one, `\r\n` two and `\v` one. The
    // markup characters survive, as xmllint undoes their escapes.
    EXPECT_THAT(xpath("a.xml", "//@code"), HasSubstr("a 0  EOF <&\""));
}

TEST_F(CadFormats, OnlySelectedLayersAreWritten) {
    for (const char* name : {"a.dxf", "a.xml", "a.txt", "a.koo", "a.kml", "a.shp"}) {
        const auto format = formatFor(name);
        // A cast to a reference throws when a format has no layer selection, so the loop also
        // catches a format that cannot be narrowed. Key 0 is the default layer, which has only the
        // measurement and the green point.
        dynamic_cast<LayerSelection&>(*format).layers = std::set{0};
        saveAs(*format, *makeDrawing(), name);
        EXPECT_THAT(text(name).toStdString(), Not(testing::ContainsRegex("Roads|P1"))) << name;
    }
    EXPECT_EQ(drawingIn("a.dxf")->lines().size(), 1);
    // An .shx index has a header of 100 bytes and 8 for each shape, so 108 means one shape: the
    // measurement, without the triangle and the circle.
    EXPECT_EQ(fileBytes(path("a.shx")).size(), 108);
}

/// A survey drawing's point numbers and heights are texts, which only DXF and the project hold: the other formats say
/// how many of the selected layers' texts they left out.
TEST_F(CadFormats, FormatsWithoutTextsSayHowManyTheyLeftOut) {
    judge(R"py(
document = ezdxf.new('R2018'); m = document.modelspace()
for i in range(3):
    m.add_point(at(i, 0, 0), {'layer': 'POINTS'})
    m.add_text('P%d 312,1%d' % (i, i), height=0.2, dxfattribs={'layer': 'QUOTE'}).set_placement(at(i + 0.1, 0, 0))
m.add_text('Nord', dxfattribs={'layer': 'NOTES'}).set_placement(at(0, 5, 0))
m.add_line(at(0, 0, 0), at(5, 5, 0), {'layer': 'NOTES'})
document.saveas('survey.dxf')
)py");
    const auto data = drawingIn("survey.dxf");
    ASSERT_EQ(data->texts().size(), 4);
    const QList<int> keys = data->layers().keys();
    // The name has to belong to a layer of the drawing, since the search result is used as it is.
    const auto keyOf = [&](const QString& layer) {
        return *std::ranges::find_if(keys, [&](int key) { return data->layer(key).name() == layer; });
    };
    const int notes = keyOf("NOTES"), pointsOnly = keyOf("POINTS");
    const std::pair<const char*, const char*> kFormats[] = {
        {"a.kml", "KML"}, {"a.xml", "LandXML"}, {"a.xqvx", "LandXML"}, {"a.txt", "TXT"}, {"a.koo", "KOO"}};
    for (const auto& [name, word] : kFormats) {
        const auto format = formatFor(name);
        Approximator::Root progress;
        const LoadSaveStatus all = format->save({path(name), &progress, axes}, *data);
        QStringList said{QString("A %1 file holds no texts: 4 texts not written").arg(word)};
        // The point lists leave out the line on NOTES too.
        if (word == QString("TXT") || word == QString("KOO"))
            said << QString("A %1 file holds only points, left out: lines 1").arg(word);
        EXPECT_EQ(all.messages, said);
        // Without NOTES the fourth text is gone and so is the only line, which is why the point
        // lists come down to one message.
        std::set<int> withoutNotes(keys.begin(), keys.end());
        withoutNotes.erase(notes);
        dynamic_cast<LayerSelection&>(*format).layers = withoutNotes;
        const LoadSaveStatus selected = format->save({path(name), &progress, axes}, *data);
        EXPECT_EQ(selected.messages, QStringList{QString("A %1 file holds no texts: 3 texts not written").arg(word)});
        // With no texts selected the message is left out altogether, rather than giving a count of
        // 0.
        dynamic_cast<LayerSelection&>(*format).layers = std::set{pointsOnly};
        EXPECT_EQ(format->save({path(name), &progress, axes}, *data).messages, QStringList()) << name;
    }
    Approximator::Root progress;
    EXPECT_EQ(formatFor("b.dxf")->save({path("b.dxf"), &progress, axes}, *data).messages, QStringList());
}

TEST_F(CadFormats, PointListsSayHowManyLinesPolylinesAndCirclesTheyLeftOut) {
    judge(R"py(
document = ezdxf.new('R2018'); m = document.modelspace()
for i in range(2):
    m.add_point(at(i, 0, 0), {'layer': 'POINTS'})
    m.add_line(at(i, 1, 0), at(i, 2, 0), {'layer': 'KERB'})
m.add_lwpolyline([at(0, 3, 0)[:2], at(1, 4, 0)[:2], at(2, 3, 0)[:2]], dxfattribs={'layer': 'KERB'})
m.add_lwpolyline([at(x, y, 0)[:2] for x, y in ((0, 5), (1, 5), (1, 6), (0, 6))], close=True,
                 dxfattribs={'layer': 'FENCE'})
m.add_polyline3d([at(0, 6, 0), at(1, 6, 1), at(2, 7, 2)], dxfattribs={'layer': 'FENCE'})
for i in range(3):
    m.add_circle(at(5 + i, 5, 0), 0.5, dxfattribs={'layer': 'FENCE'})
document.saveas('site.dxf')
)py");
    const auto data = drawingIn("site.dxf");
    // Lines and polylines share one list: two lines and an open polyline on KERB, a closed and a
    // 3D polyline on FENCE.
    ASSERT_EQ(data->lines().size(), 5);
    ASSERT_EQ(data->circles().size(), 3);
    const QList<int> keys = data->layers().keys();
    const auto keyOf = [&](const QString& layer) {
        return *std::ranges::find_if(keys, [&](int key) { return data->layer(key).name() == layer; });
    };
    struct Case {
        std::optional<std::set<int>> layers;
        const char* leftOut;
    };
    // Two vertices count as a line and more as a polyline, so KERB gives 2 and 1. A kind with none
    // in the selected layers is not mentioned. No set of layers means all of them, and a null text
    // that no message is expected.
    const Case kCases[] = {
        {std::nullopt, "lines 2, polylines 3, circles 3"},
        {std::set{keyOf("POINTS"), keyOf("KERB")}, "lines 2, polylines 1"},
        {std::set{keyOf("FENCE")}, "polylines 2, circles 3"},
        {std::set{keyOf("POINTS")}, nullptr},
    };
    for (const char* name : {"a.txt", "a.koo"}) {
        const auto format = formatFor(name);
        const QString word = QFileInfo(name).suffix().toUpper();
        for (const Case& c : kCases) {
            dynamic_cast<LayerSelection&>(*format).layers = c.layers;
            Approximator::Root progress;
            const LoadSaveStatus status = format->save({path(name), &progress, axes}, *data);
            EXPECT_EQ(status.messages,
                      c.leftOut ? QStringList{QString("A %1 file holds only points, left out: %2").arg(word, c.leftOut)}
                                : QStringList())
                << name;
        }
        // The file is the list of points it always was.
        dynamic_cast<LayerSelection&>(*format).layers.reset();
        saveAs(*format, *data, name);
        EXPECT_EQ(text(name).count('\n'), 2) << name;
        EXPECT_EQ(drawingIn(name)->points().size(), 2) << name;
    }
}

TEST_F(CadFormats, AFullDiskIsReportedAndKeepsTheOldFile) {
    // Expects a failure that ends with the file's name, and the old content still in place.
    // `write` has to do its saving within the call, while the limit is in force.
    const auto expectRefusal = [&](const QString& name, const std::function<void()>& write) {
        put(name, "old");
        const QString failure = failureOf([&] {
            // Lives only as long as this lambda: the limit has to be gone before the file is read
            // back and the next one is put in place.
            const FullDisk full(40);
            write();
        });
        // The writers report the failure in different words, hence the three alternatives.
        EXPECT_THAT(failure.toStdString(),
                    testing::ContainsRegex(
                        "(write failed|the file is larger than the disk or the system allows|Error at saving "
                        "TXT.*) \\(.*" +
                        name.toStdString() + "\\)$"))
            << name;
        EXPECT_EQ(text(name), "old");
    };
    for (const char* name : {"a.dxf", "a.xml", "a.txt", "a.koo", "a.kml", "a.shp"})
        expectRefusal(name, [&] { saveAs(*formatFor(name), *makeDrawing(), name); });
    for (const char* name : {"a.dxf", "a.xml", "a.koo"})
        expectRefusal(name, [&] { save(*makeSquare(), name); });
}

TEST_F(CadFormats, DamagedFilesAreSurvived) {
    for (const char* name : {"a.dxf", "a.xml", "a.koo"}) {
        save(*makeDrawing(), name);
        forEachMutatedFile(path(name), 100, [&](const QString& damaged) { drawingIn(damaged); });
    }
    // The same name now holds a mesh, so that the reader of surfaces gets its share of the damage.
    save(*makeSquare(), "a.xml");
    forEachMutatedFile(path("a.xml"), 100, [&](const QString& damaged) { meshIn(damaged); });
}
