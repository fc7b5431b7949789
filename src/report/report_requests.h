/// What the report generators are asked to write, as the report dialogs fill it: the name printed, the folder written
/// into, the objects shown and how coordinates are displayed. The objects belong to the project; the request shares
/// them, so a job may outlive a change of the project's lists.
#pragma once

#include "core/color/volume_colors.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "project/results/profile.h"
#include "project/results/volume.h"

#include <QString>

#include <memory>

class CsHandler;
class MorvaneProject;

/// The general project report. Any object may be missing: the report says so where it would show it.
struct ReportRequest {
    QString projectName;
    QString outputFolder;
    MorvanePointCloud::Ptr pointCloud;
    std::shared_ptr<MorvaneMeshCloud> dsm;
    MorvaneDOF::Ptr orthophoto;
    /// Null stands for the project's own axes in metres.
    std::shared_ptr<const CsHandler> display;
};

struct MeasurementsReportRequest {
    QString projectName;
    QString outputFolder;
    std::shared_ptr<const CsHandler> display;
    /// Those of the window's views, for the heat maps and their legends.
    VolumeHeatmapColors heatmapColors;
    MorvaneDOF::Ptr orthophoto; ///< May be null: the plan is then drawn without a background.
    MorvaneProfile::Vector profiles;
    MorvaneVolume::Vector volumes;
};

/// The names the opener proposes: the project's name, and the folder of the images when the image set holds any and
/// that folder exists, else the saved project's folder, else the user's home folder.
template <class Request>
Request proposedRequest(const MorvaneProject& project);
