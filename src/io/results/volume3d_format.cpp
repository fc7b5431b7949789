/*
 * Saves and loads a volume by running its Avro encoder or decoder inside the container, with the
 * same schema for both directions.
 */
#include "io/results/volume3d_format.h"

#include "container/data_file.h"
#include "io/formats/format_kit.h"
#include "project/persistence/object_codecs.h"
#include "project/results/volume.h"

namespace {

/// Whatever goes wrong in the container is a file error here.
LoadSaveStatus withSchema(const char* operation, const std::function<void(const avro::ValidSchema&)>& body) {
    // The schema is loaded inside the `try`, so its failure is reported like one of the body. The
    // cause is dropped, and callers see only the operation and a general file reason.
    try {
        body(MorvaneAvro::loadSchema(":/avro/volume.json", "volume"));
        return {};
    } catch (const std::exception&) {
        return io::failure(operation, "Volume3D", FileReason::kFile);
    }
}

} // namespace

LoadSaveStatus Volume3DLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneVolume& volume) const {
    return withSchema(io::kSaveVolume, [&](const avro::ValidSchema& schema) {
        MorvaneAvro::saveDataFile(context.path, schema, nullptr,
                                  [&](avro::Encoder& encoder) { avro::encode(encoder, volume); });
    });
}

LoadSaveStatus Volume3DLoadSaveFormat::load(const LoadSaveContext& context, MorvaneVolume::Ptr& volume) const {
    return withSchema(io::kLoadVolume, [&](const avro::ValidSchema& schema) {
        // Decodes into the object that `volume` already points to, so the caller must create it
        // first.
        MorvaneAvro::readDataFile(context.path, schema, nullptr,
                                  [&](avro::Decoder& decoder) { avro::decode(decoder, *volume); });
    });
}
