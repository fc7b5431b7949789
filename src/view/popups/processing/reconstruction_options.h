#pragma once

#include "dense/dense_reconstruction_options.h"
#include "dense/surface/surface_reconstruction.h"
#include "view/popups/processing/processing_devices.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CollapsibleGroup;
class CsHandler;
class LengthField;
class QComboBox;
class QLabel;
class QPushButton;
class SurfaceReconstructionWidget;
class WindowHost;

/// The one-step reconstruction of the images tab: which of point cloud, mesh and true orthophoto to make, their shared
/// level (written into the caller's dense options), the mesh options and the orthophoto's resolution. Mesh and
/// orthophoto need an enabled device; without one they are off, and a notice says why. Accepting remembers the three
/// choices, except those that were forced off; the caller then reads the accessors.
class ReconstructionOptions : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    ReconstructionOptions(DenseReconstructionOptions::Ptr& dense, SurfaceReconstructionOptions& surface,
                          const CsHandler& handler, ProcessingDevices devices = ProcessingDevices::ofMachine(),
                          QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ReconstructionOptions(WindowHost& host, DenseReconstructionOptions::Ptr& dense,
                          SurfaceReconstructionOptions& surface);

    void loadSettings() override;
    void saveSettings() override;

    bool isPointCloudEnabled() const;
    bool isMeshEnabled() const;
    bool isOrthophotoEnabled() const;
    bool isTextureEnabled() const;
    int textureDownscaleFactor() const;
    int maxTriangles() const;
    /// Metres per pixel.
    double desiredResolution() const;

private:
    CollapsibleGroup* makeSection(const QString& title, QWidget* content, const char* name);
    QWidget* makeResolution(const CsHandler& handler);
    void setLevel(int level);
    void updateEnabling();

    DenseReconstructionOptions::Ptr& m_dense;
    ProcessingDevices m_devices;
    QComboBox* m_level;
    SurfaceReconstructionWidget* m_surface;
    LengthField* m_resolution = nullptr;
    CollapsibleGroup* m_pointCloud;
    CollapsibleGroup* m_mesh;
    CollapsibleGroup* m_orthophoto;
    QLabel* m_notice;
    QPushButton* m_ok;
};
