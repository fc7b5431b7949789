/// What the formats share: error messages, units, and writing a file safely and on all cores.
///
/// A format's body throws when it cannot go on, and `io::attempt` turns that into the status:
///
///     return io::attempt(io::kSaveMesh, "STL", [&] {
///         io::OutputFile file(context.path);
///         file.writeEach(mesh.triangleCount(), *context.progress, [&](std::string& text, std::size_t index) { ... });
///         file.commit();
///     });
#pragma once

#include "core/files/file_replacement.h"
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "io/binary/random_access_file.h"
#include "io/formats/load_save_format.h"

#include <Eigen/Core>
#include <QtGlobal>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace io {

// What was attempted. %1 is the format's word and %2 the reason, one of `FileReason`.
constexpr const char* kLoadPointCloud = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_point_cloud_error");
constexpr const char* kLoadMesh = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_mesh_error");
constexpr const char* kLoadOrthophoto = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_dof_error");
constexpr const char* kLoadCad = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_cad_error");
constexpr const char* kLoadVolume = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_volume_error");
constexpr const char* kLoadExternalImages = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_external_images_error");
constexpr const char* kSavePointCloud = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_point_cloud_error");
constexpr const char* kSaveMesh = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_mesh_error");
constexpr const char* kSaveOrthophoto = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_dof_error");
constexpr const char* kSaveCad = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_cad_error");
constexpr const char* kSaveVolume = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_volume_error");
constexpr const char* kSaveProfiles = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_profiles_error");

LoadSaveStatus failure(const char* operation, const QString& word, const char* reason);

/// A write error for the system's reason `errorNumber` (an `errno`, taken at the call that failed; 0 when there is
/// none). The format's status names the file.
FileError writeFailure(int errorNumber);

/// Success, unless `body` throws a `FileError`, which becomes the failure of `operation`. Anything else passes.
LoadSaveStatus attempt(const char* operation, const QString& word, const std::function<void()>& body);

/// "Tollvik v4.0.0", for the headers of files.
QString softwareName();

/// The path of a companion file: "a.b.shp" and "dbf" give "a.b.dbf".
QString withSuffix(const QString& path, const QString& suffix);

/// "INSERT 3, ATTRIB 2": the counts of what a file holds and a load leaves out, by the file's own name for each kind,
/// the most first, and those of equal counts by name.
QString countsByName(const std::map<std::string, std::int64_t>& counts);

/// Between stored world coordinates and those of a file.
class FileUnits {
public:
    static constexpr double kLargestCoordinate = 1e30;

    explicit FileUnits(const CsHandler& csHandler);
    explicit FileUnits(const LoadSaveContext& context) : FileUnits(*context.csHandler) {}
    /// Metres in a unit of x, y and z; with `angular`, degrees in a unit of x and y.
    explicit FileUnits(const Eigen::Vector3d& factors, bool angular = false) : m_factors(factors), m_angular(angular) {}

    Eigen::Vector3d toFile(const Eigen::Vector3d& stored) const { return stored.cwiseQuotient(m_factors); }
    /// Throws `DamagedFile` for coordinates that are not finite, or too large for any cloud to hold.
    Eigen::Vector3d fromFile(const Eigen::Vector3d& inFile) const {
        if (!(inFile.cwiseAbs().sum() < kLargestCoordinate))
            throw DamagedFile("A coordinate is not finite");
        return inFile.cwiseProduct(m_factors);
    }
    /// Metres in a unit of x, y and z.
    const Eigen::Vector3d& factors() const { return m_factors; }
    /// Metres in a unit of the first axis, for lengths that have no direction.
    double lengthFactor() const { return m_factors.x(); }
    /// x and y are longitudes and latitudes, and the first two factors are degrees in a unit.
    bool isAngular() const { return m_angular; }

private:
    Eigen::Vector3d m_factors;
    bool m_angular = false;
};

/// A file that takes the place of `path` only on `commit`. Throws `FileError`: a file error when it cannot be
/// created, and a write error afterwards.
class OutputFile {
public:
    /// Appends the bytes of one item. Called from many threads at once.
    using ItemWriter = std::function<void(std::string& bytes, std::size_t index)>;

    explicit OutputFile(const QString& path);

    void write(std::string_view bytes);
    void writeText(const QString& text) { write(text.toStdString()); }
    /// Writes the items in order, steps once for each, and checks for a halt.
    void writeEach(std::size_t count, Approximator::Stepper& stepper, const ItemWriter& writeItem);
    void writeEach(std::size_t count, Approximator::Proxy& progress, const ItemWriter& writeItem);

    /// For a codec that writes by itself.
    std::FILE* stream() const { return m_file.get(); }

    /// Brings a write error to light without replacing anything yet.
    void flush();
    void commit();

private:
    FileReplacement m_replacement;
    FileHandle m_file;
    std::size_t m_bytesNotYetOnTheirWay = 0;
};

} // namespace io
