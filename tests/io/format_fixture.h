/// What the tests of the file formats share: a folder, small objects at map coordinates, and loading and saving by
/// name.
#pragma once

#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "support/common/damage.h"
#include "support/common/environment.h"

#include <QDir>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <random>

struct FormatFixture : testing::Test {
    static constexpr double kUsFoot = 1200.0 / 3937;
    static inline const Eigen::Vector3d kOrigin{500000.25, 5432109.5, 312.125};

    /// Spread over a kilometre, with every attribute.
    static MorvanePointCloud::Ptr makeCloud(std::size_t count) {
        auto cloud = std::make_shared<MorvanePointCloud>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> offset(-500, 500);
        for (std::size_t i = 0; i < count; ++i) {
            PointXYZRGBL point{.x = offset(random), .y = offset(random), .z = offset(random) / 10};
            point.setRgb(i % 256, random() % 256, random() % 256);
            point.setNormal(point.position().normalized());
            point.setClassCode(i % 20);
            point.scale = 0.25;
            cloud->storedPoints().push_back(point);
            cloud->intensity().push_back(i == 1 ? 65535 : random());
            cloud->gpsTimes().push_back(3e8 + i * 1e-4);
            cloud->returns().push_back(i % 2 << 4 | (2 + i % 3));
        }
        cloud->setOrigin(kOrigin);
        cloud->setHasNormals(true);
        cloud->resetHistory();
        return cloud;
    }

    static void expectSamePoints(const MorvaneCloud& actual, const MorvaneCloud& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            ASSERT_LT((actual.worldPosition(i) - expected.worldPosition(i)).norm(), 1e-4) << i;
            ASSERT_EQ(actual.point(i).color, expected.point(i).color) << i;
        }
    }

    /// The world positions of the corners of each triangle to a tenth of a millimetre, each turned to start at its
    /// least corner, and sorted: equal for meshes of the same surface whatever the order of their vertices.
    static std::vector<std::array<std::array<std::int64_t, 3>, 3>> cornersOf(const MorvaneMesh& mesh) {
        const auto corner = [&](std::uint32_t vertex) {
            const Eigen::Vector3d position = (mesh.worldPosition(vertex) * 1e4).array().round();
            return std::array<std::int64_t, 3>{std::int64_t(position.x()), std::int64_t(position.y()),
                                               std::int64_t(position.z())};
        };
        std::vector<std::array<std::array<std::int64_t, 3>, 3>> corners;
        for (const MorvaneMesh::Triangle& triangle : mesh.triangles()) {
            std::array<std::array<std::int64_t, 3>, 3> one{corner(triangle[0]), corner(triangle[1]),
                                                           corner(triangle[2])};
            std::ranges::rotate(one, std::ranges::min_element(one));
            corners.push_back(one);
        }
        std::ranges::sort(corners);
        return corners;
    }

    /// The text of the `std::invalid_argument` that `operation` throws; empty when it succeeds.
    static QString failureOf(const std::function<void()>& operation) {
        try {
            operation();
            return {};
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    }

    /// A failure's message as the user sees it, which names the file at its end.
    QString inFile(const QString& message, const QString& name) const {
        return QString("%1 (%2)").arg(message, QFileInfo(name).isAbsolute() ? name : path(name));
    }

    /// A bare name lies in the test's folder.
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString text(const QString& name) const { return support::fileBytes(path(name)); }
    void put(const QString& name, const QByteArray& bytes) const { support::writeBytes(path(name), bytes); }

    template <class T>
    void saveAs(const LoadSaveFormat<T>& format, const std::type_identity_t<T>& object, const QString& name) const {
        Approximator::Root progress;
        saveWithFormat(format, object, path(name), progress, *axes);
    }
    void save(const MorvanePointCloud& cloud, const QString& name) const {
        saveAs(*pointCloudSaveFormatForExtension(name), cloud, name);
    }
    void save(const MorvaneMesh& mesh, const QString& name) const { saveAs(*meshFormatForExtension(name), mesh, name); }

    MorvanePointCloud::Ptr cloudIn(const QString& name) const {
        Approximator::Root progress;
        return loadPointCloud(*pointCloudFormatForExtension(name), path(name), progress, *axes);
    }
    MorvaneMesh::Ptr meshIn(const QString& name) const {
        Approximator::Root progress;
        return loadMesh(*meshFormatForExtension(name), path(name), progress, *axes);
    }

    QTemporaryDir folder;
    std::shared_ptr<CsHandler> axes = CsHandler::metric().makeShared();
};
