/*
 * Serialises a scene through cereal as JSON, XML or portable binary. The three public functions
 * differ in the archive type they give `saveArchive`, which runs a `SceneWriter` on the output
 * stream. Its `write` overloads walk from the scene through maps and pointers down to single
 * records, with a `Node` for each nested level. The binary form stores no entry names, so the
 * order and the number types of the entries are themselves the format.
 */
#include "sfm/export/output_file.h"
#include "sfm/export/scene_export.h"

#include <cereal/archives/json.hpp>
#include <cereal/archives/portable_binary.hpp>
#include <cereal/archives/xml.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

namespace multiview::sfm {
namespace {

using cereal::make_nvp;

constexpr const char* kArchiveVersion = "0.3";

// The marks of cereal's encoding of polymorphic pointers. It is spelt out here because cereal's own registration of
// types needs static initialisers, which a static library loses.
constexpr std::uint32_t kFirstAppearance = 0x80000000;
constexpr std::uint32_t kDeclaredType = 0x40000000;

struct CameraLayout {
    const char* typeName;
    // Null when the type has no distortion entry to write.
    const char* coefficientsName = nullptr;
    bool hasBaseNode = false; ///< The entries of the base class lie in an unnamed node of their own.
};

CameraLayout layoutOf(IntrinsicType type) {
    switch (type) {
    case IntrinsicType::Pinhole:
        return {"pinhole"};
    case IntrinsicType::RadialK1:
        return {"pinhole_radial_k1", "disto_k1"};
    case IntrinsicType::RadialK3:
        return {"pinhole_radial_k3", "disto_k3"};
    case IntrinsicType::BrownT2:
        return {"pinhole_brown_t2", "disto_t2", true};
    case IntrinsicType::Fisheye:
        return {"fisheye", "fisheye", true};
    case IntrinsicType::Spherical:
        return {"spherical", nullptr, true};
    }
    // Reached by a value that no case names. The exception leaves through `writeOutputFile`, which
    // keeps an earlier file.
    throw cereal::Exception("Trying to save an unregistered polymorphic type (" + std::to_string(int(type)) + ")");
}

/// A nested node, whose entries a function writes.
struct Node {
    // Cereal opens a level, calls `save` and closes the level. The function writes to the archive
    // it captured, so `save` ignores its parameter. It may refer to locals of its maker, so a
    // `Node` is archived at once and not stored.
    std::function<void()> write;

    template <class Archive>
    void save(Archive&) const {
        write();
    }
};

std::vector<double> numbers(const auto& vector) {
    return {vector.begin(), vector.end()};
}

// Row by row, whatever order the matrix stores its elements in.
std::vector<std::vector<double>> rows(const Mat3& matrix) {
    return {numbers(matrix.row(0)), numbers(matrix.row(1)), numbers(matrix.row(2))};
}

template <class Archive>
class SceneWriter {
public:
    explicit SceneWriter(std::ostream& stream) : m_archive(stream) {}

    void write(const SfM_Data& scene, unsigned parts) {
        const SfM_Data nothing;
        // A part left out is written as an empty map, so the layout stays the same. With `parts`
        // 3, views and extrinsics come from `scene` and the other three from `nothing`.
        const auto sourceOf = [&](unsigned part) -> const SfM_Data& { return parts & part ? scene : nothing; };
        entry("sfm_data_version", std::string(kArchiveVersion));
        entry("root_path", scene.root_path);
        entry("views", mapNode(sourceOf(ScenePart::VIEWS).views));
        entry("intrinsics", mapNode(sourceOf(ScenePart::INTRINSICS).intrinsics));
        entry("extrinsics", mapNode(sourceOf(ScenePart::EXTRINSICS).poses));
        entry("structure", mapNode(sourceOf(ScenePart::STRUCTURE).structure));
        entry("control_points", mapNode(sourceOf(ScenePart::CONTROL_POINTS).control_points));
    }

private:
    void entry(const char* name, const auto& value) { m_archive(make_nvp(name, value)); }

    template <class Value>
    Node mapNode(const std::map<Index, Value>& map) {
        // The size tag has to come first: it makes the node an array in JSON and is what tells the
        // length in binary.
        return {[this, &map] {
            m_archive(cereal::make_size_tag(cereal::size_type(map.size())));
            for (const auto& item : map)
                m_archive(Node{[&] {
                    entry("key", item.first);
                    entry("value", Node{[&] { write(item.second); }});
                }});
        }};
    }

    // The type comes first, then the pointer's id, then the object, whose data is written at its
    // first appearance only: a camera held under two keys is a bare id the second time. A null
    // pointer is just the type id 0.
    template <class Object>
    void write(const std::shared_ptr<Object>& pointer) {
        if (!pointer)
            return entry("polymorphic_id", std::uint32_t{0});
        writeType(typeNameOf(*pointer));
        entry("ptr_wrapper", Node{[&] {
                  const std::uint32_t id = m_archive.registerSharedPointer(pointer);
                  entry("id", id);
                  if (id & kFirstAppearance)
                      entry("data", Node{[&] { write(*pointer); }});
              }});
    }

    static const char* typeNameOf(const IntrinsicBase& camera) { return layoutOf(camera.typeId()).typeName; }
    static const char* typeNameOf(const View& view) {
        return dynamic_cast<const ViewPriors*>(&view) ? "view_priors" : nullptr;
    }

    void writeType(const char* name) {
        // If the first type registered is "pinhole", it gets 0x80000001 and its name; the next
        // pinhole camera gets 1 and no name. A plain `View` gets `kDeclaredType`, which lacks the
        // `kFirstAppearance` bit, so no string is made from its null name.
        const std::uint32_t id = name ? m_archive.registerPolymorphicType(name) : kDeclaredType;
        entry("polymorphic_id", id);
        if (id & kFirstAppearance)
            entry("polymorphic_name", std::string(name));
    }

    void write(const View& view) {
        entry("local_path", folderOfPath(view.image_path));
        entry("filename", fileNameOfPath(view.image_path));
        entry("width", view.width);
        entry("height", view.height);
        entry("id_view", view.id_view);
        entry("id_intrinsic", view.id_intrinsic);
        entry("id_pose", view.id_pose);
        if (const auto* priors = dynamic_cast<const ViewPriors*>(&view))
            writePriors(*priors);
    }

    void writePriors(const ViewPriors& view) {
        // A prior that is not in use leaves no entry at all, not even a false flag.
        if (view.use_pose_center_prior) {
            entry("use_pose_center_prior", true);
            entry("center_weight", numbers(view.center_weight));
            entry("center", numbers(view.center));
        }
        if (view.use_pose_rotation_prior) {
            entry("use_pose_rotation_prior", true);
            entry("rotation_weight", view.rotation_weight);
            entry("rotation", rows(view.rotation));
        }
    }

    void write(const IntrinsicBase& camera) {
        const CameraLayout layout = layoutOf(camera.typeId());
        const std::vector<double> parameters = camera.parameters();
        const Node base{[&] {
            entry("width", camera.width());
            entry("height", camera.height());
            if (camera.isPinhole()) {
                entry("focal_length", parameters[0]);
                entry("principal_point", std::vector{parameters[1], parameters[2]});
            }
        }};
        if (layout.hasBaseNode)
            m_archive(base);
        else
            base.write();
        // Parameters 0 to 2 are the focal length and the principal point, so the coefficients
        // start at 3: six parameters leave three.
        if (layout.coefficientsName)
            entry(layout.coefficientsName, numbers(std::span(parameters).subspan(3)));
    }

    void write(const Pose3& pose) {
        entry("rotation", rows(pose.rotation()));
        entry("center", numbers(pose.center()));
    }

    void write(const Landmark& landmark) {
        entry("X", numbers(landmark.X));
        entry("observations", mapNode(landmark.observations));
    }

    void write(const Observation& observation) {
        entry("id_feat", observation.id_feat);
        entry("x", numbers(observation.x));
        entry("scale", observation.scale);
    }

    Archive m_archive;
};

template <class Archive>
bool saveArchive(const SfM_Data& scene, const std::string& path, unsigned parts) {
    // The writer is a temporary, destroyed inside the callback. Cereal's JSON and XML archives
    // complete their document in the destructor, so its end reaches the stream while the file is
    // still being written.
    return writeOutputFile(path, [&](std::ostream& stream) { SceneWriter<Archive>(stream).write(scene, parts); });
}

} // namespace

bool saveSceneJson(const SfM_Data& scene, const std::string& path, unsigned parts) {
    return saveArchive<cereal::JSONOutputArchive>(scene, path, parts);
}

bool saveSceneXml(const SfM_Data& scene, const std::string& path, unsigned parts) {
    return saveArchive<cereal::XMLOutputArchive>(scene, path, parts);
}

bool saveSceneBinary(const SfM_Data& scene, const std::string& path, unsigned parts) {
    return saveArchive<cereal::PortableBinaryOutputArchive>(scene, path, parts);
}

} // namespace multiview::sfm
