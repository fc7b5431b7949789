/// The stored form of the project's objects; each follows its record in ":/avro/project.json". Use them through
/// `avro::encode` and `avro::decode`.
///
/// A decoder fills a default-constructed object, on the calling thread, and throws `avro::Exception` for data that
/// would make the object unsafe to use. The object is then to be discarded.
#pragma once

#include "container/codec.h"

class Bundle;
class CameraPath;
class MorvaneContourLines;
class MorvaneDOF;
class MorvaneExternalViewGroup;
class MorvaneGeometryData;
class MorvaneImageSet;
class MorvaneMesh;
class MorvaneMeshCloud;
class MorvanePointCloud;
class MorvaneProfile;
class MorvaneProject;
class MorvaneVolume;
class MorvaneXray;

#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void encode(Encoder& encoder, const Type& object);                                                      \
        static void decode(Decoder& decoder, Type& object);                                                            \
    }

namespace avro {

DECLARE_CODEC(Bundle);
/// Needs the caching encoder or decoder, which knows the folder of the file. The base folder comes back absolute.
DECLARE_CODEC(MorvaneImageSet);
/// Deleted points, the history and the selection are kept. Confidences and scales are kept only with normals.
DECLARE_CODEC(MorvanePointCloud);
/// "Full3dMesh". Of a vertex it keeps position, colour and the selected bit.
DECLARE_CODEC(MorvaneMesh);
/// "Regular2dMesh". The height raster is rebuilt from the vertices.
DECLARE_CODEC(MorvaneMeshCloud);
/// The 3D frame of the world info is not kept.
DECLARE_CODEC(MorvaneDOF);
/// The union of the two kinds of profile.
DECLARE_CODEC(std::shared_ptr<MorvaneProfile>);
DECLARE_CODEC(MorvaneContourLines);
DECLARE_CODEC(MorvaneVolume);
/// Vertex colours and uids are not kept.
DECLARE_CODEC(MorvaneGeometryData);
DECLARE_CODEC(CameraPath);
/// Needs the caching encoder or decoder, with which the point clouds have been registered.
DECLARE_CODEC(MorvaneXray);
/// Views without an image are dropped on reading.
DECLARE_CODEC(MorvaneExternalViewGroup);
/// Reading renumbers clouds and meshes from 0, and puts the DSMs before the other meshes.
DECLARE_CODEC(MorvaneProject);

} // namespace avro

#undef DECLARE_CODEC
