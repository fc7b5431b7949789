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

    std::shared_ptr<MorvaneProject> m_project;
    std::vector<BundleGroundControlPointPrior>* m_gcps;
    GenericGcpImporter* m_importer;
};
