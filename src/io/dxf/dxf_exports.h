/// Drawings of survey results. Each export returns false, and leaves a file that was there unchanged, when the new one
/// cannot be created or written.
#pragma once

#include "project/results/contour_lines.h"
#include "project/results/profile.h"

#include <QRectF>

#include <map>

class CsHandler;

/// How the profile viewer lays out its charts, in metres.
struct ProfileChartLayout {
    struct Group {
        double start = 0;
        double length = 0;
        double stationStep = 0;
    };

    /// One for each group that is drawn, in drawing order.
    std::vector<Group> groups;
    double minHeight = 0;
    double maxHeight = 0;
    /// An axis whose step is not positive gets no grid.
    double heightStep = 0;
    /// Added to the labels of the heights.
    float heightOrigin = 0;
    /// How far down a profile's line is moved in its chart.
    std::map<const MorvaneProfile*, float> verticalShifts;
};

/// The profiles that share a chart, by group id.
using ProfileGroups = std::map<int, MorvaneProfile::Vector>;

/// One closed rectangle on the layer "Frames". Its coordinates go to the file as they are.
bool exportFramesDxf(const QString& path, const QRectF& frame);

/// Each line with its height as a label at its northernmost point. Without `in3d`, everything lies at height 0.
/// Each set has layers named after it: "<name>" and "<name> index" for its intermediate and index lines (every fifth
/// level), "<name> labels" and "<name> index labels" for their labels; a set whose name another set took before it
/// gets "<name> (2)" and so on.
bool exportContoursDxf(const MorvaneContourLines::Vector& contours, const QString& path, const CsHandler& csHandler,
                       bool in3d);

/// For each group whose first profile is shown: a chart, below those before it, and the lines and points of its
/// profiles where they lie in the world.
bool exportProfilesDxf(const ProfileGroups& groups, const QString& path, const ProfileChartLayout& layout,
                       const CsHandler& csHandler);
