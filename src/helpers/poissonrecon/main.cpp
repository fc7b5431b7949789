// Screened Poisson surface reconstruction of a PLY cloud with normals.
//
//     PoissonRecon --in cloud.ply --out mesh.ply --depth 10 [--bType 3] [--density] [--normals] [--colors]
//
// The mesh is a binary PLY file in the frame of the cloud. Its vertices always have a colour and a "value": the depth
// of the octree at which the samples there would be one to a cell, and so a logarithm of their density.
//
// Exits with 0 once the mesh is written, with 64 plus the system's error number when the mesh cannot be written (a full
// disk gives 64 + ENOSPC), and with 1 for any other failure.
#include <open3d/geometry/KDTreeFlann.h>
#include <open3d/geometry/PointCloud.h>
#include <open3d/geometry/TriangleMesh.h>
#include <open3d/io/PointCloudIO.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using open3d::geometry::PointCloud;
using open3d::geometry::TriangleMesh;

constexpr int kMinDepth = 2;
constexpr int kNeumannBoundary = 3;
constexpr int kMaxColorSamples = 32;
constexpr float kAutomaticWidth = 0;
constexpr float kBoundingBoxScale = 1.1f;
constexpr bool kLinearFit = false;
constexpr int kCannotWriteBase = 64;
constexpr int kLargestErrorNumber = 255 - kCannotWriteBase;
/// On more threads the reconstruction sums in the order in which they finish, and its vertices differ in their last
/// digits from run to run, and so may the count of triangles left after simplification.
constexpr int kSolverThreads = 1;

struct WriteFailure : std::runtime_error {
    WriteFailure(const std::string& path, int number)
        : std::runtime_error("Cannot write " + path), errorNumber(number) {}
    int errorNumber;
};

struct Options {
    std::string input;
    std::string output;
    int depth = 8;
    int boundaryType = kNeumannBoundary;
};

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--density" || name == "--normals" || name == "--colors")
            continue;
        if (++i == arguments.size())
            throw std::invalid_argument(name + " needs a value");
        if (name == "--in")
            options.input = arguments[i];
        else if (name == "--out")
            options.output = arguments[i];
        else if (name == "--depth")
            options.depth = std::stoi(arguments[i]);
        else if (name == "--bType")
            options.boundaryType = std::stoi(arguments[i]);
        else
            throw std::invalid_argument("Unknown option " + name);
    }
    if (options.depth < kMinDepth)
        throw std::invalid_argument("The depth must be at least 2");
    if (options.boundaryType != kNeumannBoundary)
        throw std::invalid_argument("The only boundary type is 3 (Neumann)");
    return options;
}

PointCloud readCloud(const std::string& path) {
    PointCloud cloud;
    if (!open3d::io::ReadPointCloudFromPLY(path, cloud, {}))
        throw std::runtime_error("Cannot read " + path);
    cloud.RemoveNonFinitePoints(true, true);
    if (!cloud.HasNormals())
        throw std::runtime_error(path + " has no points with normals");
    return cloud;
}

/// The reconstruction mixes coarse levels of the octree into the colours. That fills holes well, but where there are
/// samples within a cell of a vertex, their mean is truer.
void colorFromNearSamples(TriangleMesh& mesh, const PointCloud& cloud, int depth) {
    const double cell = std::ldexp((cloud.GetMaxBound() - cloud.GetMinBound()).maxCoeff(), -depth);
    const open3d::geometry::KDTreeFlann tree(cloud);
#pragma omp parallel for
    for (std::size_t i = 0; i < mesh.vertex_colors_.size(); ++i) {
        std::vector<int> samples;
        std::vector<double> squaredDistances;
        if (tree.SearchHybrid(mesh.vertices_[i], cell, kMaxColorSamples, samples, squaredDistances) <= 0)
            continue;
        mesh.vertex_colors_[i].setZero();
        for (const int sample : samples)
            mesh.vertex_colors_[i] += cloud.colors_[sample] / double(samples.size());
    }
}

template <class T>
void put(std::ostream& file, T value) {
    static_assert(std::endian::native == std::endian::little);
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void writeMesh(const std::string& path, const TriangleMesh& mesh, const std::vector<double>& densities) {
    std::ofstream file(path, std::ios::binary);
    file << "ply\nformat binary_little_endian 1.0\n"
         << "element vertex " << mesh.vertices_.size() << "\n"
         << "property float x\nproperty float y\nproperty float z\n"
         << "property uchar red\nproperty uchar green\nproperty uchar blue\nproperty float value\n"
         << "element face " << mesh.triangles_.size() << "\n"
         << "property list uchar int vertex_indices\nend_header\n";
    for (std::size_t i = 0; i < mesh.vertices_.size(); ++i) {
        for (const double coordinate : mesh.vertices_[i])
            put(file, float(coordinate));
        for (const double channel : mesh.vertex_colors_.at(i))
            put(file, std::uint8_t(std::lround(255 * std::clamp(channel, 0.0, 1.0))));
        put(file, float(densities.at(i)));
    }
    for (const Eigen::Vector3i& triangle : mesh.triangles_) {
        put<std::uint8_t>(file, 3);
        for (const std::int32_t corner : triangle)
            put(file, corner);
    }
    file.close();
    if (!file)
        throw WriteFailure(path, errno);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        const PointCloud cloud = readCloud(options.input);
        const auto [mesh, densities] = TriangleMesh::CreateFromPointCloudPoisson(
            cloud, options.depth, kAutomaticWidth, kBoundingBoxScale, kLinearFit, kSolverThreads);
        if (!mesh->HasTriangles())
            throw std::runtime_error("The points give no surface");
        if (cloud.HasColors())
            colorFromNearSamples(*mesh, cloud, options.depth);
        writeMesh(options.output, *mesh, densities);
        return 0;
    } catch (const WriteFailure& error) {
        std::cerr << error.what() << '\n';
        return kCannotWriteBase + std::clamp(error.errorNumber, 0, kLargestErrorNumber);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
