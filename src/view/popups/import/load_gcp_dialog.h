/// Imports ground control points from delimited text: a name, optionally a check-point flag and a target diameter, and
/// a position in geographic, Cartesian or grid coordinates.
#pragma once

#include "image/scene/ground_control_point.h"
#include "view/popups/import/load_dsv_dialog.h"

class GenericGcpImporter;
class WindowHost;

class LoadGcpDialog : public LoadDsvDialog {
    Q_OBJECT

public:
    /// The points are appended to `gcps`, which the caller owns and reads once `exec` has returned Accepted. The
    /// dialog deletes itself when closed, unless the caller clears that mark.
    LoadGcpDialog(WindowHost& host, const CsHandler& handler, std::vector<BundleGroundControlPointPrior>* gcps,
                  std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    Items columnTypeNames() const override;
    Items delimiterItems() const override;
    void accept() override;

    /// False when the points are in local coordinates.
    bool hasTargetCrs() const;

private:
    void chooseInputFile() override;
    /// After the import: a failed one is told and the dialog stays for another try; a partial one, or one that names a
    /// point twice, asks whether to take what was read. False to stay.
    bool confirmImport(Status status, std::size_t firstImported);

    std::shared_ptr<MorvaneProject> m_project;
    std::vector<BundleGroundControlPointPrior>* m_gcps;
    GenericGcpImporter* m_importer;
};
