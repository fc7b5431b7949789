/// Imports external views, spherical photographs placed in the scene, from a delimited list that names each image and
/// gives the camera's centre and, optionally, its orientation as a quaternion.
#pragma once

#include "view/popups/import/load_dsv_dialog.h"

class GenericExternalViewImporter;
class MorvaneExternalViewGroup;
class QComboBox;
class WindowHost;

class LoadExternalViewsDsv : public LoadDsvDialog {
    Q_OBJECT

public:
    /// The views of `fileName` go into `group`, which the caller adds to the project after an accepted `exec` when it
    /// holds any. The camera direction starts along y every time.
    LoadExternalViewsDsv(WindowHost& host, const CsHandler& handler, const QString& fileName,
                         std::shared_ptr<MorvaneExternalViewGroup> group, std::shared_ptr<MorvaneProject> project,
                         QWidget* parent = nullptr);

    Items columnTypeNames() const override;
    Items delimiterItems() const override;
    void accept() override;

    QComboBox& cameraDirectionCombo() const { return *m_direction; }

private:
    std::shared_ptr<MorvaneExternalViewGroup> m_group;
    std::shared_ptr<MorvaneProject> m_project;
    GenericExternalViewImporter* m_importer;
    QComboBox* m_direction;
};
