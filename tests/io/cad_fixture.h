/// What the tests of the CAD formats share.
#pragma once

#include "format_fixture.h"

struct CadFixture : FormatFixture {
    using Vector3d = Eigen::Vector3d;
    static constexpr int kRoads = 1;

    /// The layer "Roads" has a closed triangle, a circle, a text and the point "P1". The default layer has a green
    /// measurement and a green point.
    static MorvaneGeometryData::Ptr makeDrawing() {
        auto data = std::make_shared<MorvaneGeometryData>();
        drawing::Layer roads;
        roads.setName("Roads");
        roads.color = qRgb(255, 128, 0);
        roads.lineWeight = 2;
        roads.locked = true;
        data->addLayer(roads);

        drawing::Line triangle;
        for (const Eigen::Vector3f& corner : {Eigen::Vector3f(0, 0, 0), {100.123f, 0, 1}, {0, 200.456f, 2}})
            triangle.appendVertex(corner);
        triangle.closed = true;
        drawing::Circle circle;
        circle.center = {10, 20, 3};
        circle.radius = 5;
        drawing::Text text;
        text.text = "Straße";
        text.height = 2;
        text.rotation = 30;
        drawing::Point point;
        point.name = "P1";
        point.code = "K";
        point.location = {1, 2, 3};
        triangle.layerId = circle.layerId = text.layerId = point.layerId = kRoads;
        data->addLine(triangle, kOrigin);
        data->addCircle(circle, kOrigin);
        data->addText(text, kOrigin);
        data->addPoint(point, kOrigin);

        drawing::Measurement measurement;
        measurement.appendVertex({-5, 0, 0});
        measurement.appendVertex({-5, 7, 0});
        drawing::Point green;
        measurement.color = green.color = qRgb(0, 200, 0);
        data->addMeasurement(measurement, kOrigin);
        data->addPoint(green, kOrigin);
        return data;
    }

    /// A square of 10 m in two triangles.
    static MorvaneMesh::Ptr makeSquare() {
        auto mesh = std::make_shared<MorvaneMesh>();
        mesh->storedPoints() = {{.x = 0}, {.x = 10}, {.x = 10, .y = 10, .z = 1}, {.y = 10}};
        mesh->triangles() = {{0, 1, 2}, {0, 2, 3}};
        mesh->setOrigin(kOrigin);
        mesh->resetHistory();
        return mesh;
    }

    using FormatFixture::save;
    void save(const MorvaneGeometryData& data, const QString& name) const {
        saveAs(*geometryDataSaveFormatForExtension(name), data, name);
    }

    MorvaneGeometryData::Ptr drawingIn(const QString& name, MorvaneGeometryData::Ptr data = {},
                                       const LoadSaveFormat<MorvaneGeometryData>* format = nullptr) const {
        Approximator::Root progress;
        loadGeometryData(format ? *format : *geometryDataFormatForExtension(name), data, path(name), progress, *axes);
        return data;
    }

    /// Loads into `data`, made when it is null, and gives the status with its messages.
    LoadSaveStatus statusOfLoad(const LoadSaveFormat<MorvaneGeometryData>& format, const QString& name,
                                MorvaneGeometryData::Ptr& data) const {
        if (!data)
            data = std::make_shared<MorvaneGeometryData>();
        Approximator::Root progress;
        return format.load({path(name), &progress, axes}, data);
    }

    /// `expected` is relative to `kOrigin`.
    static testing::AssertionResult liesAt(const MorvaneGeometryData& data, const Eigen::Vector3f& stored,
                                           const Vector3d& expected) {
        const Vector3d actual = data.origin() + stored.cast<double>() - kOrigin;
        return testing::AssertionResult((actual - expected).norm() < 1e-4) << actual.transpose();
    }

    /// Runs Python, whose assertions must hold, in the test's folder. `at` gives the file coordinates of an offset from
    /// `kOrigin`, and `model` the entities of a drawing that passes ezdxf's audit.
    void judge(const QString& script) const {
        const QString prelude = R"(
import os, sys, ezdxf, numpy as np
os.chdir(sys.argv[1]); unit = float(sys.argv[2])
def at(x, y, z): return tuple((np.array([500000.25, 5432109.5, 312.125]) + (x, y, z)) / unit)
def near(a, b, tolerance=1e-4): np.testing.assert_allclose(np.array(a, float), np.array(b, float), 0, tolerance)
def corners(polyline): return [p.xyz for p in polyline.points()]
def model(name):
    document = ezdxf.readfile(name)
    assert not document.audit().errors
    return document.modelspace()
)";
        const auto result =
            support::runPython(prelude + script, {folder.path(), QString::number(axes->axis(1).unitFactor, 'g', 17)});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    }
};
