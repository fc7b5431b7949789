#pragma once

#include "project/orthophoto/orthophoto.h"
#include "project/project.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class WindowHost;

/// The mesh and the orthophoto of a texturing from an orthophoto, for the caller to build `MeshTexturizerDof` from when
/// the popup is accepted. Calculate waits for both; a note says when the mesh's texture would be replaced.
class QvMeshDofTextureCalcOptionsPopup : public QDialog {
    Q_OBJECT

public:
    explicit QvMeshDofTextureCalcOptionsPopup(const MorvaneProject& project, QWidget* parent = nullptr,
                                              Qt::WindowFlags flags = {});

    explicit QvMeshDofTextureCalcOptionsPopup(WindowHost& host);

    MorvaneMesh::Ptr mesh() const;
    MorvaneDOF::Ptr orthophoto() const;

private:
    void update();

    QComboBox* m_mesh;
    QComboBox* m_orthophoto;
    QLabel* m_note;
    QPushButton* m_calculate;
};
