/*
 * Turns frames, contour lines and profile charts into drawings, each built in a callback that
 * receives the writer. The contour export settles the layer names of all sets first, because the
 * header lists them, and then visits each set twice, for its lines and for its labels. The profile
 * export gives each drawn group a chart and then draws the same profiles where they lie in the
 * world. Coordinates of contours and profiles are converted to the file's units before they are
 * written.
 */
#include "io/dxf/dxf_exports.h"

#include "io/dxf/dxf_style.h"
#include "io/dxf/dxf_writer.h"

#include <array>
#include <set>

using Eigen::Vector3d;
using Alignment = DxfWriter::Alignment;

namespace {

constexpr float kTextHeight = 0.1f;
constexpr double kLabelGap = 0.05;
constexpr double kDotRadius = 0.01;
constexpr int kWhite = 7;
// A text aligned this way hangs down from its point, centred on it.
constexpr Alignment kBelow{Alignment::Centre, Alignment::Top};
const QString kAxisLayer = "QVS_coordinate_system";
const QString kGridLayer = "profiles_grid";

// Rounding to two places turns a small negative such as -0.004 into "-0.00", which would read as a
// height or station below zero.
QString labelOf(double value) {
    const QString text = QString::number(value, 'f', 2);
    return text == "-0.00" ? "0.00" : text;
}

// Each offset becomes double before the origin is added, so that the sum does not lose digits of a
// large origin.
std::vector<Vector3d> inFile(const auto& offsets, const Vector3d& origin, const io::FileUnits& units) {
    std::vector<Vector3d> points;
    for (const auto& offset : offsets)
        points.push_back(units.toFile(origin + offset.template cast<double>()));
    return points;
}

/// Where the lines of one set of contours and their labels lie: on layers named after the set, so that sets whose
/// lines coincide (every line of a 1 m set is one of a 0.5 m set too) stay apart in the drawing.
struct ContourLayers {
    QString lines;
    QString indexLines;
    QString labels;
    QString indexLabels;

    std::array<DxfLayer, 4> table() const {
        constexpr std::uint8_t kIndexColour = 32;
        constexpr std::uint8_t kIntermediateColour = 30;
        return {DxfLayer{indexLines, kIndexColour}, DxfLayer{lines, kIntermediateColour},
                DxfLayer{labels, kIndexColour}, DxfLayer{indexLabels, kIntermediateColour}};
    }
};

/// For each set in turn, layers that no other set has. DXF compares layer names without regard to case.
std::vector<ContourLayers> contourLayers(const MorvaneContourLines::Vector& sets) {
    std::set<QString> taken;
    // One clash among the four names is enough: after a set with the base "A", one with the base
    // "A index" would put its lines on the other's index layer, so it becomes "A index (2)".
    const auto isTaken = [&](const ContourLayers& layers) {
        return std::ranges::any_of(layers.table(),
                                   [&](const DxfLayer& layer) { return taken.contains(layer.name.toCaseFolded()); });
    };
    std::vector<ContourLayers> layers;
    for (const MorvaneContourLines::Ptr& set : sets) {
        const QString base = Dxf::layerName(set->name());
        ContourLayers named;
        // The first pass runs without a test, as no names are built yet; another follows only
        // while the names just built are taken.
        for (int copy = 1; copy == 1 || isTaken(named); ++copy) {
            const QString name = copy == 1 ? base : QString("%1 (%2)").arg(base).arg(copy);
            named = {name, name + " index", name + " labels", name + " index labels"};
        }
        for (const DxfLayer& layer : named.table())
            taken.insert(layer.name.toCaseFolded());
        layers.push_back(named);
    }
    return layers;
}

struct Contour {
    std::vector<Vector3d> points;
    double height;
    bool isIndexContour;
};

/// Visits the lines of a set that have points, in the units of the file.
void forEachContour(const MorvaneContourLines& set, const io::FileUnits& units,
                    const std::function<void(const Contour&)>& visit) {
    constexpr int kIndexInterval = 5;
    // With an equidistance of 0.5 and a height factor of 1, level 15 gives the height 7.5 and an
    // index line, level 16 the height 8 and an intermediate one. Level 0 and negative multiples of
    // five are index levels too. Visitors may rely on at least one point.
    for (const auto& [level, lines] : set.lines)
        for (const MorvaneContourLines::Polyline& line : lines)
            if (!line.empty())
                visit({inFile(line, set.origin, units), level * set.equidistance / units.factors().z(),
                       level % kIndexInterval == 0});
}

/// `first`, `first + step` and so on up to `last`, which rounding neither adds nor drops.
std::vector<double> gridValues(double first, double last, double step, bool includeLast) {
    constexpr double kSlack = 1e-9;
    constexpr double kMostSteps = 1e6;
    // From 0 to 0.3 by 0.1 the division gives slightly less than 3; adding the slack keeps the
    // value at 0.3, subtracting it leaves that value out.
    const double steps = (last - first) / step + (includeLast ? kSlack : -kSlack);
    std::vector<double> values;
    // An infinite step would yield 0 * infinity, which is not a number. The limit on the steps
    // bounds the vector and the int counter, and a NaN count fails it too.
    if (step > 0 && std::isfinite(step) && steps < kMostSteps)
        for (int i = 0; i <= steps; ++i)
            values.push_back(first + i * step);
    return values;
}

QString layerOf(const MorvaneProfile& profile, const char* suffix = "") {
    return Dxf::layerName("QVS_" + profile.name() + suffix);
}

/// The chart of one group of profiles. Its members are in the units of the file.
class Chart {
public:
    // Members are initialised in the order of their declaration, and later ones build on earlier
    // ones: the units must precede the lengths divided by them, and bottom and top the drop. The
    // first access to the group throws std::out_of_range when the layout has none for `index`; the
    // unchecked ones after it rely on that.
    Chart(DxfWriter& writer, const ProfileChartLayout& layout, std::size_t index, const io::FileUnits& units)
        : m_writer(writer),
          m_layout(layout),
          m_stationUnit(units.factors().x()),
          m_heightUnit(units.factors().z()),
          m_left(layout.groups.at(index).start / m_stationUnit),
          m_right(m_left + layout.groups[index].length / m_stationUnit),
          m_stationStep(layout.groups[index].stationStep / m_stationUnit),
          m_bottom(layout.minHeight / m_heightUnit),
          m_top(layout.maxHeight / m_heightUnit),
          m_heightStep(layout.heightStep / m_heightUnit),
          m_drop(index * kSpacing * std::abs(m_top - m_bottom)) {}

    // `profiles` must not be empty. Its first member speaks for the group: it gives the title and,
    // if it is a transverse profile, the centre line; for another kind the cast yields null and
    // the centre stays 0.
    void draw(const MorvaneProfile::Vector& profiles) const {
        const auto* transverse = dynamic_cast<const MorvaneTransverseProfile*>(profiles.front().get());
        const double centre = transverse ? transverse->transverseDistanceLeft / m_stationUnit : 0;
        if (transverse)
            drawCentre(m_left + centre);
        m_writer.writeLine(kAxisLayer, at(m_left, m_bottom), at(m_right, m_bottom));
        drawUpright(kAxisLayer, m_left);
        drawStations(centre);
        drawHeights();
        for (const MorvaneProfile::Ptr& profile : profiles)
            drawProfile(*profile);
        drawTitle(profiles.front()->name());
    }

private:
    /// From one chart to the next, in chart heights.
    static constexpr double kSpacing = 1.4;

    // Whatever the chart draws takes its place through this shift. With heights from 0 to 10, the
    // chart of index 2 drops by 2 * 1.4 * 10 = 28, so its height 10 is drawn at -18.
    Vector3d at(double station, double height) const { return {station, height - m_drop, 0}; }

    void drawUpright(const QString& layer, double station, bool dashed = false) const {
        m_writer.writeLine(layer, at(station, m_bottom), at(station, m_top), dashed);
    }

    void drawCentre(double station) const {
        drawUpright(kAxisLayer, station, true);
        m_writer.writeText(kAxisLayer, at(station, m_bottom - kLabelGap), "0.00", kTextHeight, kBelow);
        m_writer.writeCircle(kAxisLayer, at(station, m_bottom), kDotRadius, kWhite);
    }

    void markStation(double station, double value) const {
        m_writer.writeText(kAxisLayer, at(station, m_bottom - kLabelGap / m_heightUnit), labelOf(value), kTextHeight,
                           kBelow);
        m_writer.writeCircle(kAxisLayer, at(station, m_bottom), kDotRadius / m_stationUnit, kWhite);
    }

    void drawStations(double centre) const {
        // The right end is left out here because its upright follows the loop, on the grid layer.
        for (const double station : gridValues(m_left, m_right, m_stationStep, false)) {
            markStation(station, station - centre);
            drawUpright("profiles_line", station);
        }
        drawUpright(kGridLayer, m_right);
        if (centre > 0)
            markStation(m_right, m_right - m_left - centre);
    }

    void drawHeights() const {
        for (const double height : gridValues(m_bottom, m_top, m_heightStep, true)) {
            // The label shows the height without the chart's drop. Only the origin still needs
            // dividing, as `height` is already in the file's unit.
            m_writer.writeText(kAxisLayer, at(m_left - kLabelGap / m_stationUnit, height),
                               labelOf(m_layout.heightOrigin / m_heightUnit + height), kTextHeight,
                               {Alignment::Right, Alignment::Middle});
            m_writer.writeCircle(kAxisLayer, at(m_left, height), kDotRadius / m_stationUnit, kWhite);
            m_writer.writeLine(kGridLayer, at(m_left, height), at(m_right, height));
        }
    }

    void drawProfile(const MorvaneProfile& profile) const {
        // Shifts are found by the profile's address, so the layout must refer to these same
        // objects; a profile without an entry is not moved. The shift is subtracted before the
        // division because both are in metres: y 12 with a shift of 2 and a unit of 0.5 gives 20.
        const auto shifted = m_layout.verticalShifts.find(&profile);
        const double shift = shifted == m_layout.verticalShifts.end() ? 0 : shifted->second;
        std::vector<Vector3d> points;
        for (const QPointF& point : profile.line2d)
            points.push_back(at(point.x() / m_stationUnit, (point.y() - shift) / m_heightUnit));
        m_writer.writePolyline(layerOf(profile), points);
    }

    void drawTitle(const QString& title) const {
        // A NaN or infinite step would leave the title without a usable position, so it then sits
        // level with the top.
        const double gap = m_heightStep > 0 && std::isfinite(m_heightStep) ? m_heightStep : 0;
        m_writer.writeText(kAxisLayer, at(m_left, m_top + gap), title, kTextHeight,
                           {Alignment::Left, Alignment::Middle});
    }

    DxfWriter& m_writer;
    const ProfileChartLayout& m_layout;
    double m_stationUnit, m_heightUnit;
    double m_left, m_right, m_stationStep;
    double m_bottom, m_top, m_heightStep;
    double m_drop;
};

void drawInWorld(DxfWriter& writer, const MorvaneProfile::Vector& profiles, const io::FileUnits& units) {
    for (const MorvaneProfile::Ptr& profile : profiles)
        writer.writePolyline(layerOf(*profile), inFile(profile->line3d, profile->origin, units));
    for (const MorvaneProfile::Ptr& profile : profiles) {
        const QString layer = layerOf(*profile, "_points");
        // `points3d` may be null, so it is tested before its size is asked for.
        for (std::size_t i = 0; profile->points3d && i < profile->points3d->size(); ++i)
            writer.writeCircle(layer, units.toFile(profile->points3d->worldPosition(i)), kDotRadius, kWhite);
    }
}

} // namespace

bool exportFramesDxf(const QString& path, const QRectF& frame) {
    const DxfStyle style{"Frames", qRgb(255, 0, 0), 1};
    std::vector<Vector3d> corners;
    // The corners follow the outline round; in another order the sides would cross.
    for (const QPointF& corner : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()})
        corners.emplace_back(corner.x(), corner.y(), 0);
    return writeDxfFile(path, [&](DxfWriter& writer) {
        writer.writeHeader({{.name = style.layer, .trueColor = style.color, .width = style.weight, .locked = true}});
        writer.writeStyledPolyline(style, corners, true);
    });
}

bool exportContoursDxf(const MorvaneContourLines::Vector& contours, const QString& path, const CsHandler& csHandler,
                       bool in3d) {
    const io::FileUnits units(csHandler);
    const std::vector<ContourLayers> layers = contourLayers(contours);
    std::vector<DxfLayer> table;
    for (const ContourLayers& named : layers)
        std::ranges::copy(named.table(), std::back_inserter(table));
    return writeDxfFile(path, [&](DxfWriter& writer) {
        writer.declareUnit(units);
        writer.writeHeader(table);
        for (std::size_t set = 0; set < contours.size(); ++set) {
            const ContourLayers& named = layers[set];
            forEachContour(*contours[set], units, [&](const Contour& contour) {
                writer.write2dPolyline(contour.isIndexContour ? named.indexLines : named.lines, contour.points,
                                       in3d ? contour.height : 0);
            });
            forEachContour(*contours[set], units, [&](const Contour& contour) {
                // max_element needs a point to refer to, which forEachContour ensures; of equally
                // northern points the first wins. The text states the height even where the
                // drawing is flat.
                const Vector3d& top =
                    *std::ranges::max_element(contour.points, {}, [](const auto& at) { return at.y(); });
                writer.writeText(contour.isIndexContour ? named.indexLabels : named.labels,
                                 {top.x(), top.y(), in3d ? top.z() : 0}, labelOf(top.z()), kTextHeight, kBelow);
            });
        }
    });
}

bool exportProfilesDxf(const ProfileGroups& groups, const QString& path, const ProfileChartLayout& layout,
                       const CsHandler& csHandler) {
    const io::FileUnits units(csHandler);
    std::vector<QString> names;
    for (const auto& [id, profiles] : groups)
        for (const MorvaneProfile::Ptr& profile : profiles)
            names.push_back(profile->name());
    return writeDxfFile(path, [&](DxfWriter& writer) {
        writer.declareUnit(units);
        writer.writeLayers(names);
        // Advances only for groups that are drawn, since the layout lists just those: if the
        // second of three is hidden, the third takes index 1.
        std::size_t drawn = 0;
        for (const auto& [id, profiles] : groups)
            if (!profiles.empty() && profiles.front()->isRendered()) {
                Chart(writer, layout, drawn++, units).draw(profiles);
                drawInWorld(writer, profiles, units);
            }
    });
}
