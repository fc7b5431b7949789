#pragma once

#include "app/commands/application_commands.h"
#include "app/commands/batch_commands.h"
#include "app/commands/camera_export_commands.h"
#include "app/commands/crs_commands.h"
#include "app/commands/georeferencing_commands.h"
#include "app/commands/image_import_commands.h"
#include "app/commands/image_processing_commands.h"
#include "app/commands/import_commands.h"
#include "app/commands/mesh_commands.h"
#include "app/commands/orthophoto_commands.h"
#include "app/commands/orthoplane_commands.h"
#include "app/commands/point_cloud_commands.h"
#include "app/commands/project_commands.h"
#include "app/commands/reconstruction_commands.h"
#include "app/commands/report_commands.h"
#include "app/commands/save_commands.h"
#include "app/commands/surface_reconstruction_commands.h"
#include "app/commands/update_commands.h"
#include "app/commands/upload_commands.h"
#include "app/commands/xray_commands.h"
#include "view/tabs/images/images_tab_commands.h"

class ProjectView;
class QMenuBar;

/// All command groups of the main window. The images tab reaches those that it offers through `ImagesTabCommands`.
struct Commands : ImagesTabCommands {
    Commands(WindowHost& window, ProjectHost& projects);

    bool offers(Optional /*command*/) const override { return true; }
    void loadImages() override { imageImport.loadImages(); }
    void importTelemetry() override { imageImport.importTelemetry(); }
    void openCameraParameters() override { imageImport.openCameraParametersPopup(); }
    void importGroundControlPoints() override { georeferencing.importGroundControlPoints(); }
    void importGroundControlPointObservations() override { imageImport.importGroundControlPointObservations(); }
    void bundleAdjustment() override { imageProcessing.bundleAdjustment(); }
    void reconstruction() override { reconstructionCommands.reconstruction(); }
    QList<QAction*> georeferencingActions() const override {
        return {georeferencing.orientateWithGcpAction, georeferencing.orientateWithTelemetryAction};
    }

    void createMenus(QMenuBar& bar) const;
    /// Answers what the view of a new project offers: the choices of its start page.
    void follow(const ProjectView& view);
    /// Files dropped on the window: the first project file among them is opened, or else the files are imported.
    void openDropped(const QStringList& files);
    /// Enables the actions that suit the project as it now is.
    void refresh() const;

    ProjectCommands project;
    ImportCommands imports;
    SaveCommands saves;
    CameraExportCommands cameraExports;
    PointCloudMenuCommands pointClouds;
    CrsCommands crs;
    GeoreferencingCommands georeferencing;
    ReportCommands reports;
    UploadCommands uploads;
    ApplicationCommands application;
    UpdateCommands updates;
    XrayCommands xrays;
    ImageImportCommands imageImport;
    ImageProcessingCommands imageProcessing;
    MeshCommands meshes;
    OrthophotoCommands orthophotos;
    OrthoplaneCommands orthoplanes;
    SurfaceReconstructionCommands surfaceReconstruction;
    ReconstructionCommands reconstructionCommands;
    BatchCommands batch;
};
