/*
 * Reads and writes an image set: its base folder, the scene with its views, poses, control points
 * and landmarks, an optional backup of that scene, and the metadata of the images. Plain records
 * only list their fields, and the nested ones are put together from these. Targets of control
 * points and left-out marks have code of their own, since they hold a union and an enum. After a
 * scene is read, `Codec<Bundle>` also repairs what the fields alone do not give: the separators in
 * paths and the view ids of the pose priors.
 */
#include "project/persistence/object_codecs.h"

#include "container/caching.h"
#include "image/camera/camera_codecs.h"
#include "project/images/image_set.h"

namespace avro {

namespace {

using Tags = ImageMetadata::Tags;
using Target = std::shared_ptr<const AbstractGCPParameters>;
using TargetKind = AbstractGCPParameters::Kind;

/// Null, then one for each kind.
constexpr std::size_t kTargetBranches = 5;

void encodeTarget(Encoder& encoder, const AbstractGCPParameters* target) {
    // Branch 0 is null and the kinds follow, moved up by one: a kind of value 2 is written as
    // branch 3. The order of the enum is therefore part of the format.
    encoder.encodeUnionIndex(target ? static_cast<std::size_t>(target->kind()) + 1 : 0);
    if (const auto* circle = dynamic_cast<const CircleGCPParameters*>(target))
        encoder.encodeDouble(circle->diameter);
    else if (const auto* square = dynamic_cast<const SquareTagGCPParameters*>(target))
        encoder.encodeDouble(square->size);
    else if (target)
        encoder.encodeInt(0);
}

Target decodeTarget(Decoder& decoder) {
    const std::size_t branch = decodeBranch(decoder, kTargetBranches);
    // Null does not come back as null but as a default circle, so code that uses a prior read from
    // a file finds a target there. Nothing follows the index in this branch.
    if (branch == 0)
        return std::make_shared<CircleGCPParameters>();
    const auto kind = static_cast<TargetKind>(branch - 1);
    if (kind == TargetKind::Circle)
        return std::make_shared<CircleGCPParameters>(decoder.decodeDouble());
    if (kind == TargetKind::SquareTag)
        return std::make_shared<SquareTagGCPParameters>(decoder.decodeDouble());
    decoder.decodeInt(); // The placeholder of the kinds that have no size.
    // Whatever kind is left after this test becomes a manual tag, so a new kind needs its own test
    // above that last return.
    if (kind == TargetKind::AprilTag)
        return std::make_shared<AprilTagGCPParameters>();
    return std::make_shared<ManualTagGCPParameters>();
}

} // namespace

template <>
struct Codec<View> {
    static auto fields(auto& view) { return std::tie(view.image_path, view.id_view, view.id_pose, view.id_intrinsic); }
};

template <>
struct Codec<multiview::Pose3::Motion> {
    static auto fields(auto& motion) { return std::tie(motion.axis, motion.rate, motion.velocity); }
};

template <>
struct Codec<multiview::Pose3> {
    // `std::tie` takes only lvalues, so these three accessors have to return references, through
    // which the decoder fills the pose.
    static auto fields(auto& pose) { return std::tie(pose.rotation(), pose.center(), pose.motion()); }
};

// The prior's `id_view` is not among the fields, because it equals the key in `poses_prior`;
// `Codec<Bundle>::decode` sets it from there.
template <>
struct Codec<BundlePosePrior> {
    static auto fields(auto& prior) {
        return std::tie(prior.position, prior.position_precision, prior.yaw, prior.pitch, prior.roll,
                        prior.angle_precision, prior.position_offset, prior.yaw_relative, prior.pitch_relative,
                        prior.roll_relative, prior.height_above_ground_level, prior.sensor_readout_time, prior.motion);
    }
};

template <>
struct Codec<BundleGroundControlPointObservation> {
    static auto fields(auto& seen) { return std::tie(seen.position, seen.enabled, seen.automatic); }
};

template <>
struct Codec<BundleGroundControlPoint> {
    static auto fields(auto& point) { return std::tie(point.position, point.observations); }
};

/// The field `diameter` is older than the target union. It is still written, but never read.
template <>
struct Codec<BundleGroundControlPointPrior> {
    static void encode(Encoder& encoder, const BundleGroundControlPointPrior& prior) {
        const auto* circle = dynamic_cast<const CircleGCPParameters*>(prior.parameters.get());
        // A target that is not a circle, or is missing, writes 0 as its diameter.
        avro::encode(encoder, prior.position, prior.name, circle ? circle->diameter : 0.0, prior.control);
        encodeTarget(encoder, prior.parameters.get());
        avro::encode(encoder, prior.accuracy);
    }
    static void decode(Decoder& decoder, BundleGroundControlPointPrior& prior) {
        // Read and then dropped: the value lies between `name` and `control`, so the stream has to
        // pass it. The size that counts comes from `decodeTarget`.
        double diameter = 0;
        avro::decode(decoder, prior.position, prior.name, diameter, prior.control);
        prior.parameters = decodeTarget(decoder);
        avro::decode(decoder, prior.accuracy);
    }
};

template <>
struct Codec<BundleLeftOutMark> {
    static void encode(Encoder& encoder, const BundleLeftOutMark& mark) {
        avro::encode(encoder, mark.gcp_id, mark.view_id, mark.pixels, static_cast<std::int32_t>(mark.sight),
                     mark.near_gcp_id, mark.near_pixels);
    }
    static void decode(Decoder& decoder, BundleLeftOutMark& mark) {
        // Read as a plain integer, so that the range can be tested before it becomes an enum.
        // `NotLocated` is the upper bound of that test and must remain the largest value; -1 or a
        // number above it turns into `NotLocated`.
        std::int32_t sight = 0;
        avro::decode(decoder, mark.gcp_id, mark.view_id, mark.pixels, sight, mark.near_gcp_id, mark.near_pixels);
        // A sight that this version does not know says least about where the point falls.
        mark.sight = sight >= 0 && sight <= static_cast<std::int32_t>(PointSight::NotLocated)
                         ? static_cast<PointSight>(sight)
                         : PointSight::NotLocated;
    }
};

template <>
struct Codec<BundleGcpAdjustment> {
    static auto fields(auto& adjustment) { return std::tie(adjustment.drawn_accuracy, adjustment.left_out_marks); }
};

template <>
struct Codec<BundleLandmarkObservation> {
    static auto fields(auto& seen) { return std::tie(seen.id_feature, seen.position, seen.scale); }
};

template <>
struct Codec<BundleLandmark> {
    static auto fields(auto& landmark) { return std::tie(landmark.position, landmark.color, landmark.observations); }
};

template <>
struct Codec<BundleData> {
    static auto fields(auto& scene) {
        return std::tie(scene.views, scene.intrinsics, scene.intrinsics_prior, scene.poses, scene.poses_prior,
                        scene.ground_control_points, scene.ground_control_points_prior, scene.landmarks, scene.local,
                        scene.gcp_adjustment);
    }
};

void Codec<Bundle>::encode(Encoder& encoder, const Bundle& scene) {
    // The cast leads to the field list of `BundleData`. Passing `scene` itself would end up in
    // this function again.
    avro::encode(encoder, static_cast<const BundleData&>(scene));
}

void Codec<Bundle>::decode(Decoder& decoder, Bundle& scene) {
    avro::decode(decoder, static_cast<BundleData&>(scene));
    // Paths may have been saved with backslashes, which only Windows takes as separators:
    // `flight\a.jpg` becomes `flight/a.jpg`. The encoder writes paths as they are.
    for (auto& [id, view] : scene.views)
        view.image_path.replace('\\', '/');
    // Gives each prior the id that its record leaves out.
    for (auto& [id, prior] : scene.poses_prior)
        prior.id_view = id;
}

template <>
struct Codec<Tags::Calibration> {
    static auto fields(auto& c) { return std::tie(c.focalLength, c.opticalCenterX, c.opticalCenterY); }
};

template <>
struct Codec<Tags::Angles> {
    static auto fields(auto& angles) { return std::tie(angles.yaw, angles.pitch, angles.roll); }
};

template <>
struct Codec<Tags::StandardDeviations> {
    static auto fields(auto& sigma) { return std::tie(sigma.latitude, sigma.longitude, sigma.height); }
};

// The nested records above must be specialized before this one uses them. The order here is the
// order in the file, so a field cannot be moved without changing the format.
template <>
struct Codec<Tags> {
    static auto fields(auto& tags) {
        return std::tie(tags.make, tags.model, tags.lensMake, tags.lensModel, tags.width, tags.height, tags.dateTime,
                        tags.dateTimeOriginal, tags.dateTimeDigitized, tags.focalLength, tags.focalLength35mm,
                        tags.dewarpFlag, tags.dewarpData, tags.calibration, tags.latitude, tags.longitude,
                        tags.altitude, tags.relativeAltitude, tags.flightAngles, tags.gimbalAngles, tags.rtkStdDev);
    }
};

void Codec<MorvaneImageSet>::encode(Encoder& encoder, const MorvaneImageSet& images) {
    MorvaneAvro::CachingEncoder::from(encoder).encodeFolder(images.baseDirectory());
    // The scene is dereferenced without a test, so an image set must have one when it is saved or
    // read. The backup may be missing and is preceded by a mark of its presence.
    avro::encode(encoder, *images.bundle());
    encodeOptional(encoder, images.bundleBackup());
    // One item per image: its view id, whether it is enabled, and its tags. The decoder takes them
    // in the same order.
    encodeEach(encoder, images.allMetadata(), [&](const auto& entry) {
        avro::encode(encoder, entry.first, entry.second->isEnabled(), entry.second->tags());
    });
}

void Codec<MorvaneImageSet>::decode(Decoder& decoder, MorvaneImageSet& images) {
    images.setBaseDirectory(MorvaneAvro::CachingDecoder::from(decoder).decodeFolder());
    avro::decode(decoder, *images.bundle());
    // Without a backup in the file the setter is not called at all.
    if (decodePresence(decoder))
        images.setBundleBackup(decoded<Bundle::Ptr>(decoder));

    // Filled apart from the image set and handed over whole, so an error among the entries leaves
    // the set's earlier metadata in place, though the scene has been replaced by then.
    MorvaneImageSet::MetadataMap metadata;
    decoder.decodeArray([&] {
        // Needed twice, as the key and inside the entry, but present only once in the stream. If
        // an id occurs again, the later entry replaces the earlier one.
        const auto viewId = decoded<std::uint64_t>(decoder);
        metadata[viewId] = std::make_shared<ImageMetadata>(viewId, decoder.decodeBool());
        metadata[viewId]->setTags(decoded<std::optional<Tags>>(decoder));
    });
    images.setAllMetadata(std::move(metadata));
}

} // namespace avro
