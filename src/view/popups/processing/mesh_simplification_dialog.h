#pragma once

#include "mesh/mesh_simplification.h"

#include <QDialog>

class QComboBox;
class WindowHost;

/// The mesh and the largest number of triangles of a simplification, written into it when accepted. It deletes itself
/// when closed; a caller that holds it by value clears that first.
class MeshSimplificationDialog : public QDialog {
    Q_OBJECT

public:
    MeshSimplificationDialog(MeshSimplification& simplification, const MorvaneMesh::Vector& meshes,
                             QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Over the host's meshes.
    MeshSimplificationDialog(WindowHost& host, MeshSimplification& simplification);

    void accept() override;

private:
    MeshSimplification& m_simplification;
    QComboBox* m_mesh;
    /// As shown.
    std::uint64_t m_maxTriangles;
};
