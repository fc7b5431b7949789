/*
 * Saves a point cloud as an E57 file with a single scan. `ScanPlan` first gathers, for each field,
 * a leaf that describes it and a function that fetches its value by point index; `write` then lets
 * `e57::Writer` have its columns filled through these functions. The XML tree goes last, since it
 * contains the node that `writeRecords` returns. The file is committed only after that has
 * succeeded.
 */
#include "io/e57/e57_file.h"
#include "io/e57/e57_format.h"
#include "io/formats/cloud_save_notes.h"
#include "io/formats/format_kit.h"
#include "project/cloud/point_cloud.h"

#include <QFileInfo>
#include <QUuid>

using e57::Field;
using e57::Node;

namespace {

/// A scan that is being described: its children so far, and the fields of its records with the way to each value.
class ScanPlan {
public:
    ScanPlan(const MorvanePointCloud& cloud, const io::FileUnits& units, const QString& name)
        : m_cloud(cloud),
          m_children{Node::ofString("guid", QUuid::createUuid().toString()), Node::ofString("name", name),
                     Node::ofString("description", "Created with Ardentis"),
                     Node::ofString("sensorSoftwareVersion", io::softwareName())} {
        addCoordinates(units);
        addColors();
        // An empty cloud has no largest intensity, and `max` must not be given an empty range.
        if (cloud.hasPoints() && cloud.hasIntensity())
            addIntensity();
        if (cloud.hasPoints() && cloud.hasReturns())
            addReturns();
    }

    Node write(e57::Writer& writer, Approximator::Proxy& progress) {
        const auto stepper = progress.toStepper(m_cloud.size());
        // Runs on many threads at once, so it only reads the plan and the cloud, and each call
        // counts its own index from `first`.
        const auto source = [&](std::uint64_t first, e57::Columns& columns) {
            stepper->checkHalt();
            for (std::size_t field = 0; field < columns.size(); ++field)
                for (std::uint64_t index = first; double& value : columns[field])
                    value = m_values[field](index++);
            // There is a first column in any case, as the coordinates are always added.
            stepper->advance(columns.front().size());
        };
        m_children.push_back(writer.writeRecords("points", m_leaves, m_cloud.size(), source));
        return Node::ofStructure("vectorChild", m_children);
    }

private:
    using Value = std::function<double(std::size_t index)>;

    // Leaf and value share their index, and column i is filled by value i. The functions hold
    // `this`, so a plan must not be copied or moved once it is made.
    void addField(Node leaf, Value value) {
        m_leaves.push_back(std::move(leaf));
        m_values.push_back(std::move(value));
    }

    void addCoordinates(const io::FileUnits& units) {
        // The box is relative to the cloud's origin, while the records hold world positions; the
        // limits have to match these.
        const Eigen::AlignedBox3d box = m_cloud.boundingBox().translated(m_cloud.origin());
        std::vector<Node> bounds;
        for (int axis = 0; axis < 3; ++axis) {
            const QString letter("xyz"[axis]);
            const double least = units.toFile(box.min())[axis];
            const double most = units.toFile(box.max())[axis];
            bounds.push_back(Node::ofFloat(letter + "Minimum", least));
            bounds.push_back(Node::ofFloat(letter + "Maximum", most));
            // `units` is captured by value, because `save` passes a temporary that is gone when
            // `write` calls the function.
            addField(
                Field::floatLeaf("cartesian" + letter.toUpper(), least, most),
                [this, units, axis](std::size_t index) { return units.toFile(m_cloud.worldPosition(index))[axis]; });
        }
        m_children.push_back(Node::ofStructure("cartesianBounds", bounds));
    }

    void addColors() {
        addField(Field::integerLeaf("colorRed", 0, 255),
                 [this](std::size_t index) { return m_cloud.point(index).red(); });
        addField(Field::integerLeaf("colorGreen", 0, 255),
                 [this](std::size_t index) { return m_cloud.point(index).green(); });
        addField(Field::integerLeaf("colorBlue", 0, 255),
                 [this](std::size_t index) { return m_cloud.point(index).blue(); });
    }

    void addLimits(const QString& name, const QString& stem, int most) {
        m_children.push_back(
            Node::ofStructure(name, {Node::ofInteger(stem + "Minimum", 0), Node::ofInteger(stem + "Maximum", most)}));
    }

    // The largest values are at least 1, because some readers stall on a field of no bits.
    void addIntensity() {
        // A cloud whose largest intensity is 4000 gets a field from 0 to 4000, which takes 12 bits
        // a record instead of 16.
        const int most = std::max<int>(std::ranges::max(m_cloud.intensity()), 1);
        addLimits("intensityLimits", "intensity", most);
        addField(Field::integerLeaf("intensity", 0, most),
                 [this](std::size_t index) { return m_cloud.intensity()[index]; });
    }

    void addReturns() {
        // Index and count get one common limit: an entry of 19, which is index 1 of 3, raises it
        // to 3.
        int most = 1;
        for (const std::uint8_t returns : m_cloud.returns())
            most = std::max({most, returns >> 4, returns & 15});
        addLimits("indexBounds", "return", most);
        addField(Field::integerLeaf("returnIndex", 0, most),
                 [this](std::size_t index) { return m_cloud.returns()[index] >> 4; });
        addField(Field::integerLeaf("returnCount", 0, most),
                 [this](std::size_t index) { return m_cloud.returns()[index] & 15; });
    }

    const MorvanePointCloud& m_cloud;
    std::vector<Node> m_children;
    std::vector<Node> m_leaves;
    std::vector<Value> m_values;
};

} // namespace

LoadSaveStatus E57LoadSaveFormat::save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const {
    LoadSaveStatus status = io::attempt(io::kSavePointCloud, "E57", [&] {
        io::OutputFile file(context.path);
        e57::Writer writer(file.stream());
        ScanPlan scan(cloud, io::FileUnits(context), QFileInfo(context.path).completeBaseName());
        // Some readers insist on a list of images.
        const Node root =
            Node::ofStructure("e57Root", {Node::ofString("formatName", "ASTM E57 3D Imaging Data File"),
                                          Node::ofString("guid", QUuid::createUuid().toString()),
                                          Node::ofInteger("versionMajor", 1), Node::ofInteger("versionMinor", 0),
                                          Node::ofVector("data3D", {scan.write(writer, *context.progress)}),
                                          Node::ofVector("images2D", {})});
        // Building `root` has already written the records. A failed write throws here, before
        // `commit`, which puts the file in place.
        if (!writer.finish(root))
            throw FileError(FileReason::kWrite);
        file.commit();
    });
    using enum io::CloudPart;
    // Has to agree with the fields that `ScanPlan` writes: an attribute added there needs its part
    // named here.
    io::tellCloudLeftOut(status, cloud, "E57", {.colors = Kept, .intensities = Kept, .returns = Kept});
    return status;
}
