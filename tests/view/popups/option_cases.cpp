/*
 * Builds point clouds and meshes whose coordinates follow from the arguments alone, and puts them
 * into a project. Points are small offsets from an origin at survey coordinates, so they stay
 * exact enough as floats. addToProject comes last, because it reads the rendered flag that the
 * makers set.
 */
#include "option_cases.h"

namespace support {

namespace {

constexpr double kEasting = 500'000, kNorthing = 5'000'000;

} // namespace

MorvanePointCloud::Ptr makeCloud(const QString& name, bool rendered, std::size_t count, int classes, double width,
                                 double depth) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    std::vector<PointXYZRGBL> points(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Runs from 0 to 1 inclusive, so the last point lies at (width, depth); a single point
        // takes 0 instead of dividing by zero.
        const double t = count > 1 ? double(i) / double(count - 1) : 0;
        points[i].x = float(t * width);
        points[i].y = float(t * depth);
        // With two classes, even indices get code 1 and odd ones code 2.
        points[i].setClassCode(std::uint8_t(classes > 1 && i % 2 ? 2 : 1));
    }
    cloud->storedPoints() = std::move(points);
    cloud->resetHistory();
    cloud->setOrigin({kEasting, kNorthing, 100});
    cloud->rebuildPointClasses();
    cloud->setName(name);
    cloud->setRendered(rendered);
    return cloud;
}

MorvaneMesh::Ptr makeMesh(const QString& name, bool rendered, double width, double depth) {
    auto mesh = std::make_shared<MorvaneMesh>();
    std::vector<PointXYZRGBL> corners(4);
    corners[1].x = float(width);
    corners[2].x = float(width);
    corners[2].y = float(depth);
    corners[3].y = float(depth);
    mesh->storedPoints() = std::move(corners);
    mesh->resetHistory();
    mesh->setOrigin({kEasting, kNorthing, 100});
    mesh->triangles() = {{0, 1, 2}, {0, 2, 3}};
    mesh->setName(name);
    mesh->setRendered(rendered);
    return mesh;
}

void addToProject(MorvaneProject& project, const MorvanePointCloud::Vector& clouds, const MorvaneMesh::Vector& meshes) {
    for (const auto& cloud : clouds) {
        // Read before adding, since the project shows what it receives and would overwrite a false
        // flag.
        const bool rendered = cloud->isRendered();
        project.addPointCloud(cloud);
        cloud->setRendered(rendered);
    }
    for (const auto& mesh : meshes) {
        const bool rendered = mesh->isRendered();
        project.addMesh(mesh);
        mesh->setRendered(rendered);
    }
}

} // namespace support
