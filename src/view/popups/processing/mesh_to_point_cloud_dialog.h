#pragma once

#include "mesh/mesh_to_point_cloud_converter.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CsHandler;
class DensityField;
class QComboBox;
class WindowHost;

/// The mesh and the density of points per square unit of a conversion to a point cloud, written into the converter
/// when accepted as points per square metre. The density is remembered. It deletes itself when closed.
class MeshToPointCloudDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    MeshToPointCloudDialog(const CsHandler& handler, MeshToPointCloudConverter& converter,
                           const MorvaneMesh::Vector& meshes, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Over the host's meshes, in its units.
    MeshToPointCloudDialog(WindowHost& host, MeshToPointCloudConverter& converter);

    void loadSettings() override;
    void saveSettings() override;
    void accept() override;

    /// Points per square metre for `density` points per square unit of `metresPerUnit`.
    static std::uint64_t pointsPerSquareMetre(int density, double metresPerUnit);

private:
    MeshToPointCloudConverter& m_converter;
    QComboBox* m_mesh;
    DensityField* m_density;
};
