/*
 * Turns a whole project into one run of Avro fields and back. Encoding and decoding go through the
 * same sequence: name, numeric CRS codes, image set, one array for each kind of object, and the
 * WKT form of the CRS near the end. Point clouds are registered with the caching coder by their
 * position in the list, so that the X-rays, which come later, can refer to a cloud instead of
 * repeating it. Reading fills the project through its setters and `insert` operations, and a later
 * field may override an earlier one, as the WKT does with the codes.
 */
#include "project/persistence/object_codecs.h"

#include "container/caching.h"
#include "project/project.h"

using namespace MorvaneAvro;

namespace avro {

namespace {

// Text that is not a plain integer within the range of an int gives none: "2180" becomes 2180,
// while an empty string or "EPSG:2180" is stored as null.
std::optional<int> numberOf(const QString& code) {
    bool converts = false;
    const int number = code.toInt(&converts);
    return converts ? std::optional(number) : std::nullopt;
}

// An empty optional compares as less than any number, so the dereference is reached only with a
// value. Zero and negative numbers give a null string too.
QString codeOf(std::optional<int> number) {
    return number > 0 ? QString::number(*number) : QString();
}

// The position in the list becomes the key of the cloud, and `decodePointClouds` must hand out the
// same keys. This has to run before the X-rays are encoded.
void encodePointClouds(CachingEncoder& encoder, const MorvanePointCloud::Vector& clouds) {
    encode(encoder, clouds);
    for (std::size_t i = 0; i < clouds.size(); ++i)
        encoder.registerObject(clouds[i].get(), i);
}

// The schema has one array for each kind of mesh, so the mixed list is split by its dynamic type.
// Order is kept within each kind: mesh A, DSM B, mesh C, DSM D are stored as B, D and then A, C.
void encodeMeshes(Encoder& encoder, const MorvaneMesh::Vector& meshes) {
    std::vector<MorvaneMeshCloud::Ptr> grids;
    MorvaneMesh::Vector others;
    for (const MorvaneMesh::Ptr& mesh : meshes) {
        if (auto grid = std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh))
            grids.push_back(std::move(grid));
        else
            others.push_back(mesh);
    }
    encode(encoder, grids, others);
}

// Reads one array and passes each object to the project as soon as it is complete. `Object` is
// named by the caller because the stored type may be narrower than what `insert` takes: a
// `MorvaneMeshCloud` goes in through `insertMesh`.
template <class Object>
void insertEach(Decoder& decoder, MorvaneProject& project, auto insert) {
    decoder.decodeArray([&] { (project.*insert)(decoded<std::shared_ptr<Object>>(decoder)); });
}

void decodePointClouds(CachingDecoder& decoder, MorvaneProject& project) {
    insertEach<MorvanePointCloud>(decoder, project, &MorvaneProject::insertPointCloud);
    // The keys count from the start of the project's list, so the project must hold no clouds
    // beforehand. The decoder gets raw pointers; the list keeps the clouds alive.
    for (std::size_t i = 0; i < project.pointClouds().size(); ++i)
        decoder.registerObject(i, project.pointClouds()[i].get());
}

// A null pair leaves the projection untouched. Within a pair each code may be missing: 2180 and
// null come back as "2180" and an empty string.
void decodeLegacyCrs(Decoder& decoder, MorvaneProject& project) {
    const auto codes = decoded<std::optional<std::pair<std::optional<int>, std::optional<int>>>>(decoder);
    if (codes)
        project.setProjection(MorvaneCRS::Legacy{codeOf(codes->first), codeOf(codes->second)}.toCrs());
}

/// It replaces the CRS of the older codes, unless it cannot be read.
void decodeWktCrs(Decoder& decoder, MorvaneProject& project) {
    if (!decodePresence(decoder))
        return;
    if (const MorvaneCRS crs = MorvaneCRS::fromUserInput(decoded<QString>(decoder)); crs.isValid())
        project.setProjection(crs);
}

// Avro writes a record as its fields one after another, so the index and the two codes written
// here read back as one optional pair.
void encodeLegacyCrs(Encoder& encoder, const MorvaneCRS& crs) {
    const auto codes = crs.legacy();
    encoder.encodeUnionIndex(codes ? 1 : 0);
    if (codes)
        encode(encoder, numberOf(codes->crsCode), numberOf(codes->transformationCode));
}

void encodeWktCrs(Encoder& encoder, const MorvaneCRS& crs) {
    encode(encoder, crs.isValid() ? std::optional(crs.toWkt(MorvaneCRS::WKTConvention::Wkt2_2019)) : std::nullopt);
}

using RgbaBytes = std::array<std::uint8_t, 4>;

// The stored order is red, green, blue, alpha, whatever the packing of `QRgb`: 0xFF102030 becomes
// the bytes 10, 20, 30, FF.
RgbaBytes rgbaBytes(QRgb color) {
    return {std::uint8_t(qRed(color)), std::uint8_t(qGreen(color)), std::uint8_t(qBlue(color)),
            std::uint8_t(qAlpha(color))};
}

/// The four of a heat map, from the lowest fill to the highest cut.
std::array<QRgb*, 4> colorsOf(VolumeHeatmapColors& colors) {
    // The pointers lead into `colors`, which must outlive them. Their order is the order in the
    // file.
    return {&colors.fillLow, &colors.fillHigh, &colors.cutLow, &colors.cutHigh};
}

/// None while they are those that the window starts with.
void encodeHeatmapColors(Encoder& encoder, VolumeHeatmapColors colors) {
    // The parameter is a copy because `colorsOf` needs an object that it may hand out for writing.
    const bool picked = colors != VolumeHeatmapColors();
    encoder.encodeUnionIndex(picked ? 1 : 0);
    if (picked)
        for (const QRgb* color : colorsOf(colors))
            avro::encode(encoder, rgbaBytes(*color));
}

/// A project saved before they were kept has the colours that the window starts with.
void decodeHeatmapColors(Decoder& decoder, MorvaneProject& project) {
    VolumeHeatmapColors colors;
    if (decodePresence(decoder))
        for (QRgb* color : colorsOf(colors)) {
            const auto bytes = decoded<RgbaBytes>(decoder);
            *color = qRgba(bytes[0], bytes[1], bytes[2], bytes[3]);
        }
    project.setVolumeHeatmapColors(colors);
}

} // namespace

// Avro data carries no field names, so the order of these calls is the format. A change here needs
// the same change in `decode` and in the schema.
void Codec<MorvaneProject>::encode(Encoder& encoder, const MorvaneProject& project) {
    avro::encode(encoder, project.name());
    encodeLegacyCrs(encoder, project.projection());
    avro::encode(encoder, *project.imageSet());
    encodePointClouds(CachingEncoder::from(encoder), project.pointClouds().objects());
    encodeMeshes(encoder, project.meshes().objects());
    avro::encode(encoder, project.dofs().objects(), project.profiles().objects(), project.contourLines().objects(),
                 project.volumes().objects(), *project.geometryData(), project.cameraPaths().objects(),
                 project.xrays().objects());
    encodeWktCrs(encoder, project.projection());
    avro::encode(encoder, project.externalViewGroups().objects());
    encodeHeatmapColors(encoder, project.volumeHeatmapColors());
}

void Codec<MorvaneProject>::decode(Decoder& decoder, MorvaneProject& project) {
    project.setName(decoded<QString>(decoder));
    decodeLegacyCrs(decoder, project);
    avro::decode(decoder, *project.imageSet());
    decodePointClouds(CachingDecoder::from(decoder), project);
    // The DSMs and the other meshes are two arrays in the file but end in one list.
    insertEach<MorvaneMeshCloud>(decoder, project, &MorvaneProject::insertMesh);
    insertEach<MorvaneMesh>(decoder, project, &MorvaneProject::insertMesh);
    insertEach<MorvaneDOF>(decoder, project, &MorvaneProject::insertDOF);
    insertEach<MorvaneProfile>(decoder, project, &MorvaneProject::insertProfile);
    // The counters depend on the inserted profiles, so this follows the whole array.
    project.updateProfileCounters();
    insertEach<MorvaneContourLines>(decoder, project, &MorvaneProject::insertContourLines);
    insertEach<MorvaneVolume>(decoder, project, &MorvaneProject::insertVolume);
    avro::decode(decoder, *project.geometryData());
    insertEach<CameraPath>(decoder, project, &MorvaneProject::insertCameraPath);
    insertEach<MorvaneXray>(decoder, project, &MorvaneProject::insertXray);
    // Must come after `decodeLegacyCrs`, whose result it overrides.
    decodeWktCrs(decoder, project);
    insertEach<MorvaneExternalViewGroup>(decoder, project, &MorvaneProject::insertExternalViewGroup);
    decodeHeatmapColors(decoder, project);
}

} // namespace avro
