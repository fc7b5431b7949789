#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

#include <QDir>

namespace Approximator {
class Proxy;
}

/// Poisson meshing of a cloud with normals, by a helper program (src/helpers/poissonrecon).
class MeshCalculation {
public:
    /// A working folder (`WorkingFolder`): created, or emptied, and after a successful run removed.
    explicit MeshCalculation(const QDir& workingDirectory) : m_workingDirectory(workingDirectory) {}

    void setPointCloud(const MorvanePointCloud* cloud) { m_cloud = cloud; }
    const MorvanePointCloud* pointCloud() const { return m_cloud; }
    /// From 0, the finest, to 3.
    void setLevel(int level) { m_level = level; }
    int level() const { return m_level; }
    /// Without a set, all points are used.
    void setClasses(std::optional<std::set<std::uint8_t>> classes) { m_classes = std::move(classes); }
    const std::optional<std::set<std::uint8_t>>& classes() const { return m_classes; }
    /// Replaces the helper. The path is absolute, or relative to the application's folder.
    void setProgram(const QString& path) { m_program = path; }

    /// The mesh, in the cloud's world frame, for the caller to name. Throws `std::invalid_argument` when the cloud has
    /// no normals or the helper or its files fail, `std::runtime_error` when the working folder cannot be prepared, the
    /// helper does not start or cannot write the mesh (naming it and the system's reason), and `StopError`, which also
    /// ends the helper.
    MorvaneMesh::Ptr run(Approximator::Proxy& progress) const;

private:
    void writeInput(Approximator::Proxy& progress) const;
    void runProgram(const Approximator::Proxy& progress) const;
    MorvaneMesh::Ptr readOutput(Approximator::Proxy& progress) const;

    QDir m_workingDirectory;
    const MorvanePointCloud* m_cloud = nullptr;
    std::optional<std::set<std::uint8_t>> m_classes;
    int m_level = 0;
    QString m_program = "external/poissonrecon/PoissonRecon";
};
