#pragma once

#include "mesh/texturing/mesh_texturizer.h"
#include "project/mesh/mesh.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class QComboBox;
class WindowHost;

/// The mesh and the texture resolution of a texturing from the images, written into it when accepted. The resolution
/// is remembered under the key of the mesh options, so that both offer the last one chosen in either. It deletes
/// itself when closed.
class MeshTexturizerDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    /// `texturing` must not be empty.
    MeshTexturizerDialog(const MorvaneMesh::Vector& meshes, std::shared_ptr<MeshTexturizer>& texturing,
                         QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Over the host's meshes.
    MeshTexturizerDialog(WindowHost& host, std::shared_ptr<MeshTexturizer>& texturing);

    void loadSettings() override;
    void saveSettings() override;
    void accept() override;

private:
    std::shared_ptr<MeshTexturizer>& m_texturing;
    QComboBox* m_mesh;
    /// How often the resolution is halved, as shown.
    int m_level = 0;
    QComboBox* m_resolution;
};
