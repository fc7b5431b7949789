/// The global `project`. Its functions are described in docs/scripting.md; each returns when its work is done.
#pragma once

#include "crs/cs_handler.h"
#include "js/project/result_wrappers.h"
#include "js/project/scene_wrappers.h"
#include "project/project.h"

#include <map>

namespace Morvane::js {

/// Follows the project through its signals, so that there is always one wrapper for each of its objects, in its order.
class Project : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue images READ getImages)
    Q_PROPERTY(QJSValue pointClouds READ getPointClouds)
    Q_PROPERTY(QJSValue digitalSurfaceModels READ getDigitalSurfaceModels)
    Q_PROPERTY(QJSValue meshes READ getMeshes)
    Q_PROPERTY(QJSValue orthophotos READ getOrthophotos)
    Q_PROPERTY(QJSValue profiles READ getProfiles)
    Q_PROPERTY(QJSValue contours READ getContours)
    Q_PROPERTY(QJSValue volumes READ getVolumes)
    Q_PROPERTY(QJSValue workingDirectory READ getWorkingDirectory)
    Q_PROPERTY(QJSValue path READ getProjectPath)

public:
    /// The caller keeps `project` alive.
    Project(const MorvaneProject::Ptr& project, QObject* parent);

    /// Throws the dead-object error when the project is gone.
    MorvaneProject& native() const;
    /// The axes and units of the project's CRS, for the file formats.
    const CsHandler& csHandler() const { return m_csHandler; }

    /// These add a result to the project and return its wrapper.
    QJSValue add(const MorvanePointCloud::Ptr& cloud);
    QJSValue add(const MorvaneMesh::Ptr& mesh);
    QJSValue add(const MorvaneDOF::Ptr& orthophoto);

public Q_SLOTS:
    // Contents: project.cpp

    QJSValue getImages() const;
    QJSValue getImage(int id) const;
    QJSValue getTelemetry() const;
    QJSValue getTelemetry(int id) const;
    QJSValue getPointClouds() const { return toScriptArray(m_pointClouds); }
    QJSValue getDigitalSurfaceModels() const { return toScriptArray(m_digitalSurfaceModels); }
    QJSValue getMeshes() const { return toScriptArray(m_meshes); }
    QJSValue getOrthophotos() const { return toScriptArray(m_orthophotos); }
    /// Without the transverse ones.
    QJSValue getProfiles() const;
    QJSValue getContours() const { return toScriptArray(m_contourLines); }
    QJSValue getVolumes() const { return toScriptArray(m_volumes); }

    // Input and output: project_data.cpp

    void loadImages(const QJSValue& dir);
    int loadTelemetry(int format, const QJSValue& options = QJSValue());
    QJSValue loadOrthophoto(const QJSValue& path);
    QJSValue getCoordinateSystem() const;
    void setCoordinateSystem(const QJSValue& crs);
    QJSValue getWorkingDirectory() const;
    QJSValue getProjectPath() const;
    void save();
    void save(const QJSValue& path);

    // Orientation: project_orientation.cpp

    QJSValue bundleAdjustment(const QJSValue& options = QJSValue());
    QJSValue georeferenceWithTelemetry();
    void exportUndistortedImages(const QJSValue& path, const QJSValue& options = QJSValue());

    // Ground control: project_ground_control.cpp

    QJSValue georeferenceWithGroundControlPoints(const QJSValue& groundControlPoints, const QJSValue& detections,
                                                 const QJSValue& options = QJSValue());

    // Clouds and meshes: project_reconstruction.cpp

    QJSValue denseReconstruction(const QJSValue& options = QJSValue());
    QJSValue surfaceReconstruction(const QJSValue& options = QJSValue());
    QJSValue calculateMesh(const QJSValue& pointCloud = QJSValue(), const QJSValue& options = QJSValue());

    // Surface models, orthophotos and measurements: project_survey.cpp

    QJSValue calculateDigitalSurfaceModel(const QJSValue& pointCloud = QJSValue(),
                                          const QJSValue& options = QJSValue());
    QJSValue calculateTraditionalOrthophoto(const QJSValue& digitalSurfaceModel, const QJSValue& options = QJSValue());
    QJSValue calculateTrueOrthophoto(const QJSValue& input, const QJSValue& options = QJSValue());
    QJSValue calculateProfile(const QJSValue& pointCloud, const QJSValue& definitionLine,
                              const QJSValue& options = QJSValue());
    QJSValue calculateContours(const QJSValue& digitalSurfaceModel, double equidistance);
    QJSValue calculateVolume(const QJSValue& after, const QJSValue& perimeter);
    QJSValue calculateVolume(const QJSValue& before, const QJSValue& after, const QJSValue& perimeter);

private:
    void follow(const MorvaneProject& project);
    void updateCoordinateSystemHandler();
    void updateImages();
    void updatePointClouds();
    void updateDigitalSurfaceModels();
    void updateMeshes();
    void updateOrthophotos();
    void updateProfiles();
    void updateContourLines();
    void updateVolumes();

    /// The wrapper of any object of the project; `null` for another.
    QJSValue getFromRawData(const std::shared_ptr<const MorvaneRenderedObject>& object) const;
    QJSValue currentBundle() const;
    /// The way into the project's CRS from that of a `coordinateSystem` option. Throws when either is missing.
    MorvaneCRS::Operation operationFrom(const QJSValue& coordinateSystem) const;

    std::weak_ptr<MorvaneProject> m_project;
    CsHandler m_csHandler = CsHandler::metric();
    // All wrappers are children of this object.
    std::map<std::uint64_t, ViewWrapper*> m_images;
    std::map<std::uint64_t, ViewWrapper*> m_telemetry;
    std::vector<PointCloud*> m_pointClouds;
    std::vector<DigitalSurfaceModel*> m_digitalSurfaceModels;
    std::vector<Mesh*> m_meshes;
    std::vector<Orthophoto*> m_orthophotos;
    std::vector<Profile*> m_profiles;
    std::vector<ContourLines*> m_contourLines;
    std::vector<Volume*> m_volumes;
};

} // namespace Morvane::js
