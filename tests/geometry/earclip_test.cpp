/*
 * Tests the two ways into the ear clipping: triangulateSections takes flat rings, the first being
 * the outline and the others its holes, and triangulate takes points and edges in space, out of
 * which it has to assemble the rings itself. Both return a status and triangles whose corners are
 * numbered through all the input points. Tables of cases pair an input with its status and its
 * area, and a random test compares the number of triangles with the one that theory gives. Two
 * short tests cover the numbering of points across rings and the trace file.
 */
#include "geometry/triangulation/earclip.h"

#include "geometry/primitives/planar.h"
#include "geometry/triangulation/ear_clipper.h"
#include "support/common/environment.h"
#include "support/shapes/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace algorithms::earclip;
using enum TriangulationStatus;

namespace {

using Ring = SectionList::value_type;

// Counter-clockwise, and not closed by a repeated corner.
Ring square(float x, float y, float side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// Corners at equal steps of angle, between half and the whole radius from the centre, so the ring
// never crosses itself. It runs clockwise when y points up, because QLineF measures angles with y
// down.
Ring randomStar(support::Dice& dice, const QPointF& centre, double radius, int corners) {
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        const QPointF corner = centre + QLineF::fromPolar(radius * dice.between(0.5, 1), 360.0 * i / corners).p2();
        ring.push_back({float(corner.x()), float(corner.y())});
    }
    return ring;
}

// Flattens the rings in their order, since triangles number the points through all of them. Every
// triangle must have a positive area, so two opposite ones cannot cancel out. Without triangles
// the sum is 0.
double areaOf(const SectionList& sections, const TriangulationResult& result) {
    std::vector<QPointF> points;
    for (const Ring& ring : sections)
        for (const auto& [x, y] : ring)
            points.emplace_back(x, y);
    double area = 0;
    for (const auto& [a, b, c] : result.triangles) {
        EXPECT_GT(doubleSignedArea(points[a], points[b], points[c]), 0);
        area += doubleSignedArea(points[a], points[b], points[c]) / 2;
    }
    return area;
}

/// Polylines in a plane that is turned by `rotation`. A line is closed by repeating its first point.
class Outline : public PointEdgeProvider3DInterface<float> {
public:
    // Joins neighbouring points of one line but never the end of a line to the start of the next.
    // After four stored points, a line of three adds the edges 4-5 and 5-6.
    Outline(const SectionList& lines, const Eigen::Matrix3f& rotation) {
        for (const Ring& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0)
                    m_edges.emplace_back(m_points.size() - 1, m_points.size());
                m_points.push_back(rotation * Eigen::Vector3f(line[i][0], line[i][1], 0));
            }
        }
    }

    std::size_t size() const override { return m_points.size(); }
    float x(std::size_t index) const override { return m_points[index].x(); }
    float y(std::size_t index) const override { return m_points[index].y(); }
    float z(std::size_t index) const override { return m_points[index].z(); }

    // The length of the cross product has no sign, so this works in any plane but says nothing
    // about the direction of the triangles.
    double area(const TriangulationResult& result) const {
        double sum = 0;
        for (const auto& [a, b, c] : result.triangles)
            sum += (m_points[b] - m_points[a]).cross(m_points[c] - m_points[a]).norm() / 2;
        return sum;
    }

private:
    // The repeated first point of a closed line is stored again under its own index, so rings can
    // be recognised only by position.
    std::vector<Eigen::Vector3f> m_points;
};

// Takes the ring by value, so the caller's stays open.
Ring closed(Ring ring) {
    ring.push_back(ring.front());
    return ring;
}

struct Case {
    const char* name;
    SectionList rings;
    TriangulationStatus status;
    // Stays zero for the refused cases, which thereby must return no triangles.
    double area = 0;
};

} // namespace

TEST(Earclip, SectionsAreCoveredExactlyOrRefused) {
    const Ring outer = square(0, 0, 10);
    // The areas follow from the corners: four holes of 2 by 2 leave 100 - 16 = 84, and the
    // triangle that touches the outline at (0, 0) has an area of 6 and leaves 94. A hole of one
    // point takes nothing away. The status can depend on how a fault appears: a bow tie that
    // crosses between corners is Intersecting, one that meets itself at a corner is Degenerate,
    // and two nested holes give a different status when their order is swapped.
    const Case cases[] = {
        {"clockwise", {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}, Ok, 4},
        {"closed", {closed(outer)}, Ok, 100},
        {"repeated corner", {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}}, Ok, 1},
        {"collinear corners", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}}}, Ok, 2},
        {"aligned holes", {outer, square(1, 1, 2), square(5, 1, 2), square(1, 5, 2), square(5, 5, 2)}, Ok, 84},
        {"hole at a corner", {outer, {{0, 0}, {4, 2}, {2, 4}}}, Ok, 94},
        {"point", {outer, {{3, 4}}}, Ok, 100},
        {"no ring", {}, TooFewPoints},
        {"two points", {{{0, 0}, {1, 1}}}, TooFewPoints},
        {"empty hole", {outer, {}}, Degenerate},
        {"line", {{{0, 0}, {1, 1}, {2, 2}}}, Degenerate},
        {"not a number", {{{0, 0}, {1, NAN}, {2, 2}}}, Degenerate},
        {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, Intersecting},
        {"bow tie through a corner", {{{0, 0}, {1, 1}, {3, 3}, {3, -1}, {1, 1}, {0, 2}}}, Degenerate},
        {"hole outside", {outer, square(20, 0, 1)}, HoleOutside},
        {"hole in a hole", {outer, square(1, 1, 8), square(3, 3, 1)}, HoleInHole},
        {"hole around a hole", {outer, square(3, 3, 1), square(1, 1, 8)}, Degenerate},
    };
    for (const Case& test : cases) {
        const TriangulationResult result = triangulateSections(test.rings);
        EXPECT_EQ(result.status, test.status) << test.name;
        EXPECT_DOUBLE_EQ(areaOf(test.rings, result), test.area) << test.name;
    }
}

TEST(Earclip, RandomStarsWithHolesUseEveryCorner) {
    support::Dice dice;
    for (int run = 0; run < 200; ++run) {
        SectionList rings = {randomStar(dice, {}, 100, 40)};
        // The centres are 20 apart and the holes reach at most 9, so at least 2 remains between
        // them. The outermost corner is about 37 from the middle, while the outline stays beyond
        // 49, so no hole touches it.
        for (int hole = 0; hole < 9; ++hole)
            rings.push_back(randomStar(dice, 20 * QPointF(hole % 3 - 1, hole / 3 - 1), 9, 8));
        const TriangulationResult result = triangulateSections(rings);
        ASSERT_EQ(result.status, Ok) << run;
        // A polygon with n corners and h holes has n + 2h - 2 triangles: 112 + 18 - 2 = 128. A
        // lower number would mean that a corner was left out.
        ASSERT_EQ(result.triangles.size(), 40u + 9 * 8 + 2 * 9 - 2) << run;
    }
}

TEST(Earclip, OutlinesInAnyPlane) {
    const Ring outer = closed(square(0, 0, 10));
    // In "two lines" two open lines with common ends form one ring with an area of 15. Chains that
    // lead nowhere are ignored beside a closed ring, but a lone open line gives TooFewPoints, even
    // with the four corners of a square. A second ring is taken for a hole, so one beside the
    // first is HoleOutside.
    const Case cases[] = {
        {"square", {outer}, Ok, 100},
        {"hole", {outer, closed(square(2, 3, 2))}, Ok, 96},
        {"two lines", {{{0, 0}, {4, 1}, {5, 5}}, {{0, 0}, {1, 4}, {5, 5}}}, Ok, 15},
        {"dangling chains", {outer, {{10, 10}, {12, 11}, {13, 15}}, {{0, 0}, {-3, -1}, {-3, -4}}}, Ok, 100},
        {"line from an edge", {outer, {{10, 5}, {12, 5}}}, Ok, 100},
        {"inner line before a hole", {outer, {{1, 1}, {1, 2}}, {{8, 8}, {9, 8}}, closed(square(4, 4, 2))}, Ok, 96},
        {"corners 4 micrometres apart", {{{0, 0}, {4e-6f, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}}, Ok, 9},
        {"side by side", {outer, closed(square(20, 20, 2))}, HoleOutside},
        {"open", {square(0, 0, 10)}, TooFewPoints},
        {"two points", {{{0, 0}, {1, 1}}}, TooFewPoints},
    };
    // Maps (x, y, 0) to (x, 0, y), a vertical plane in which leaving out z would flatten the
    // outline to a line.
    const Eigen::Matrix3f upright{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    // The axis (2, 1, 2) / 3 has a length of one, as AngleAxis requires.
    const Eigen::Matrix3f tilted = Eigen::AngleAxisf(0.7f, Eigen::Vector3f(2, 1, 2) / 3).toRotationMatrix();
    // The identity is an expression of its own type in Eigen; eval() makes it a matrix like the
    // other two, which the list needs.
    for (const Eigen::Matrix3f& rotation : {Eigen::Matrix3f::Identity().eval(), upright, tilted}) {
        for (const Case& test : cases) {
            const Outline outline(test.rings, rotation);
            const TriangulationResult result = triangulate(outline);
            EXPECT_EQ(result.status, test.status) << test.name << '\n' << rotation;
            // Wider than in the flat test, because the rotated coordinates are rounded to float.
            EXPECT_NEAR(outline.area(result), test.area, 1e-4) << test.name;
        }
    }
}

TEST(Earclip, SectionProviderNumbersPointsThroughAllRings) {
    // The square takes the numbers 0 to 3 and the empty ring none, so (3, 4) is point 4, and 5 is
    // the first number out of range.
    const SectionList rings = {square(0, 0, 10), {}, {{3, 4}}};
    PointSectionProvider2DGeneric<SectionList> provider;
    provider.setSections(&rings);
    EXPECT_EQ(provider.y(4), 4);
    EXPECT_THROW(provider.x(provider.size()), std::runtime_error);
}

TEST(Earclip, WritesATraceOnRequest) {
    const QTemporaryDir folder;
    {
        // The inner scope destroys the clipper before the file is read, so the test does not
        // depend on when the trace is flushed.
        EarClipper clipper;
        clipper.setTraceFile(folder.filePath("trace").toStdString());
        clipper.run({{{0, 0}, {2, 0}, {0, 1}}});
    }
    EXPECT_TRUE(
        support::fileBytes(folder.filePath("trace"))
            .startsWith("polygon start\n0 1\n0 0\n2 0\npolygon end\ntriangle start\n0 1\n2 0\n0 0\ntriangle end\n"));
}
