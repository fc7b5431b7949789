/*
 * Writes the points of clouds and the vertices of meshes as delimited text and refuses every load.
 * The `save` methods settle the columns and hand them on with the options to `saveLines`, which
 * has `writeLines` write the file and then adds notes on what the lines leave out. KOO calls
 * `writeLines` itself, because it fixes its own columns. The template methods are defined here and
 * not in the header, so the instantiations at the end decide for which types they exist.
 */
#include "io/points/text_point_formats.h"

#include "io/formats/cloud_save_notes.h"
#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/meshes/mesh_save_notes.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

namespace {

// Columns that the calling format decides on: `writeLines` looks here for the number and never at
// `pointName`.
struct Columns {
    bool number = false;
    bool normal = false;
};

void writeLines(const LoadSaveContext& context, const MorvaneCloud& cloud, const TextPointOptions& options,
                Columns columns) {
    const io::FileUnits units(context);
    const std::string separator = QString(options.separator).toStdString();
    io::OutputFile file(context.path);
    file.writeEach(cloud.size(), *context.progress, [&](std::string& text, std::size_t index) {
        const PointXYZRGBL& point = cloud.point(index);
        const auto appendVector = [&](const Eigen::Vector3d& vector) {
            for (const double value : vector) {
                io::appendFixed(text, value, options.decimals);
                text += separator;
            }
        };
        // The comma fold appends the values from left to right, and they may differ in type.
        const auto appendIntegers = [&](auto... values) { ((io::appendNumber(text, values), text += separator), ...); };
        if (columns.number)
            appendIntegers(index + 1);
        appendVector(units.toFile(cloud.worldPosition(index)));
        // A normal is a direction, so it is neither moved to the world position nor converted to
        // the file's units.
        if (columns.normal)
            appendVector(point.normal().cast<double>());
        if (options.colors)
            appendIntegers(point.red(), point.green(), point.blue());
        // Each value leaves a separator behind it, and the coordinates are always there, so there
        // is always one to cut. With a comma and three decimals, point 1 at 2, 3.5, 4 reads
        // `1,2.000,3.500,4.000,` before this line. The separator's own size counts, as one outside
        // ASCII takes several bytes in UTF-8.
        text.resize(text.size() - separator.size());
        text += '\n';
    });
    file.commit();
}

LoadSaveStatus saveLines(const char* word, const LoadSaveContext& context, const MorvanePointCloud& cloud,
                         const TextPointOptions& options, Columns columns) {
    LoadSaveStatus status =
        io::attempt(io::kSavePointCloud, word, [&] { writeLines(context, cloud, options, columns); });
    using enum io::CloudPart;
    io::tellCloudLeftOut(status, cloud, word,
                         {.colors = options.colors ? Kept : NotChosen, .normals = columns.normal ? Kept : NotHeld});
    return status;
}

/// The lines of a mesh hold its vertices only.
LoadSaveStatus saveLines(const char* word, const LoadSaveContext& context, const MorvaneMesh& mesh,
                         const TextPointOptions& options, Columns) {
    // The empty `Columns` replace those that the caller passed, so a mesh saved as TXT or XYZ gets
    // neither number nor normal.
    LoadSaveStatus status = io::attempt(io::kSaveMesh, word, [&] { writeLines(context, mesh, options, {}); });
    io::tellMeshLeftOut(status, mesh, word,
                        {.triangles = false, .colors = options.colors ? io::MeshPart::Kept : io::MeshPart::NotChosen});
    return status;
}

constexpr const char* kReadByTheImporter = QT_TRANSLATE_NOOP("LoadSaveMessages", "text_points_load_error");

/// The refusal of a load, which names the importer that reads such files.
template <class T>
LoadSaveStatus readByTheImporter(const char* word) {
    const char* operation = std::is_same_v<T, MorvaneMesh> ? io::kLoadMesh : io::kLoadPointCloud;
    return LoadSaveStatus::failure(
        FileError(FileReason::kNotImplemented).causedBy(kReadByTheImporter).during(operation, word));
}

} // namespace

// The arguments stay unnamed: the refusal opens no file and leaves the object as it was.
template <class T>
LoadSaveStatus TXTLoadSaveFormat<T>::load(const LoadSaveContext&, std::shared_ptr<T>&) const {
    return readByTheImporter<T>("TXT");
}

template <class T>
LoadSaveStatus KOOLoadSaveFormat<T>::load(const LoadSaveContext&, std::shared_ptr<T>&) const {
    return readByTheImporter<T>("KOO");
}

template <class T>
LoadSaveStatus XYZLoadSaveFormat<T>::load(const LoadSaveContext&, std::shared_ptr<T>&) const {
    return readByTheImporter<T>("XYZ");
}

LoadSaveStatus CSVLoadSaveFormat::load(const LoadSaveContext&, std::shared_ptr<MorvanePointCloud>&) const {
    return readByTheImporter<MorvanePointCloud>("CSV");
}

LoadSaveStatus PTSLoadSaveFormat::load(const LoadSaveContext&, std::shared_ptr<MorvanePointCloud>&) const {
    return readByTheImporter<MorvanePointCloud>("PTS");
}

template <class T>
LoadSaveStatus TXTLoadSaveFormat<T>::save(const LoadSaveContext& context, const T& object) const {
    return saveLines("TXT", context, object, *this, {.number = pointName, .normal = true});
}

template <class T>
LoadSaveStatus KOOLoadSaveFormat<T>::save(const LoadSaveContext& context, const T& object) const {
    LoadSaveStatus status =
        io::attempt(std::is_same_v<T, MorvaneMesh> ? io::kSaveMesh : io::kSavePointCloud, "KOO", [&] {
            // Going through `saveLines` would lose the running number of a mesh, as that overload
            // drops its columns.
            writeLines(context, object, {.separator = separator, .decimals = decimals, .colors = false},
                       {.number = true});
        });
    // `if constexpr` discards the other branch for each type, so neither note function has to
    // accept both.
    if constexpr (std::is_same_v<T, MorvaneMesh>)
        io::tellMeshLeftOut(status, object, "KOO", {.triangles = false});
    else
        io::tellCloudLeftOut(status, object, "KOO", {});
    return status;
}

template <class T>
LoadSaveStatus XYZLoadSaveFormat<T>::save(const LoadSaveContext& context, const T& object) const {
    return saveLines("XYZ", context, object, *this, {.number = pointName});
}

LoadSaveStatus CSVLoadSaveFormat::save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const {
    return saveLines("CSV", context, cloud, *this, {});
}

LoadSaveStatus PTSLoadSaveFormat::save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const {
    return saveLines("PTS", context, cloud, *this, {});
}

// A further type needs a line here, or the linker will not find its `save` and `load`. CAD data
// needs none, as TXT and KOO have specialisations of their own for it.
template class TXTLoadSaveFormat<MorvanePointCloud>;
template class TXTLoadSaveFormat<MorvaneMesh>;
template class KOOLoadSaveFormat<MorvanePointCloud>;
template class KOOLoadSaveFormat<MorvaneMesh>;
template class XYZLoadSaveFormat<MorvanePointCloud>;
template class XYZLoadSaveFormat<MorvaneMesh>;
