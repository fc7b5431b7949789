// Volumes, profiles and contour lines.
#include "project/persistence/object_codecs.h"

#include "project/persistence/common_codecs.h"
#include "project/results/contour_lines.h"
#include "project/results/profile.h"
#include "project/results/volume.h"

using namespace MorvaneAvro;

namespace avro {

// Stands before the codecs of the profiles, since a specialization has to be declared before the
// first use that would instantiate it.
template <>
struct Codec<MorvaneProfile::Annotation> {
    static auto fields(auto& label) { return std::tie(label.name, label.position2d, label.position3d); }
};

namespace {

// Shared by both directions: the tie holds const references when writing and plain ones when
// reading. Reordering it changes the format.
auto volumeFields(auto& volume) {
    return std::tie(volume.fill, volume.cut, volume.area2D, volume.area3D, volume.selectionPolygon,
                    volume.selectionPolygonGenerated, volume.meshBefore, volume.meshAfter, volume.meshDiff);
}

// Ends before `points3d`, which is written from its raw pointer through `encodeOrEmpty` and so
// cannot be part of a tie that serves both directions.
auto fieldsBeforePoints(auto& profile) {
    return std::tie(profile.origin, profile.id, profile.groupId, profile.cloudId, profile.definitionLine,
                    profile.line2d, profile.points2d, profile.line3d);
}

auto transverseFields(auto& profile) {
    return std::tie(profile.transverseDistanceLeft, profile.transverseDistanceRight, profile.transverseDistanceStart);
}

auto contourFields(auto& contours) {
    return std::tie(contours.origin, contours.equidistance, contours.lines);
}

} // namespace

void Codec<MorvaneVolume>::encode(Encoder& encoder, const MorvaneVolume& volume) {
    encodeNameAndRendered(encoder, volume);
    encodeFields(encoder, volumeFields(volume));
}

void Codec<MorvaneVolume>::decode(Decoder& decoder, MorvaneVolume& volume) {
    decodeNameAndRendered(decoder, volume);
    decodeFields(decoder, volumeFields(volume));
    // The correspondences are not among the stored fields, so they are computed anew, after the
    // fields are in place.
    volume.computeCorrespondences();
}

void Codec<MorvaneProfile::Ptr>::encode(Encoder& encoder, const MorvaneProfile::Ptr& object) {
    const MorvaneProfile& profile = listedObject(object);
    const auto* transverse = dynamic_cast<const MorvaneTransverseProfile*>(&profile);
    // The index goes first, as the reader must know which type to create: 1 for a transverse
    // profile, 0 for any other. Both branches begin with the same fields; the transverse one adds
    // its three distances at the end.
    encoder.encodeUnionIndex(transverse ? 1 : 0);
    encodeNameAndRendered(encoder, profile);
    encodeFields(encoder, fieldsBeforePoints(profile));
    encodeOrEmpty(encoder, profile.points3d.get());
    avro::encode(encoder, profile.annotations, profile.transverseDistance);
    if (transverse)
        encodeFields(encoder, transverseFields(*transverse));
}

void Codec<MorvaneProfile::Ptr>::decode(Decoder& decoder, MorvaneProfile::Ptr& profile) {
    const auto transverse = decodeBranch(decoder, 2) == 1 ? std::make_shared<MorvaneTransverseProfile>() : nullptr;
    // For a transverse profile both pointers share one object. `transverse` keeps the derived
    // type, so that its own fields can be filled below without a cast; for a plain profile it
    // stays null.
    profile = transverse ? transverse : std::make_shared<MorvaneProfile>();
    decodeNameAndRendered(decoder, *profile);
    decodeFields(decoder, fieldsBeforePoints(*profile));
    avro::decode(decoder, profile->points3d, profile->annotations, profile->transverseDistance);
    if (transverse)
        decodeFields(decoder, transverseFields(*transverse));
}

void Codec<MorvaneContourLines>::encode(Encoder& encoder, const MorvaneContourLines& contours) {
    encodeNameAndRendered(encoder, contours);
    encodeFields(encoder, contourFields(contours));
}

// Nothing is derived here: the origin, the equidistance and the lines come back as stored.
void Codec<MorvaneContourLines>::decode(Decoder& decoder, MorvaneContourLines& contours) {
    decodeNameAndRendered(decoder, contours);
    decodeFields(decoder, contourFields(contours));
}

} // namespace avro
