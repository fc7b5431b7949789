/*
 * Splits and joins paths as plain text, without asking the file system, and leaves the writing to
 * `writeStreamFile`.
 */
#include "sfm/export/output_file.h"

#include "core/files/stream_file.h"

namespace multiview::sfm {
namespace {

constexpr const char* kSeparators = "/\\";

} // namespace

// "out" and "a.ply" give "out/a.ply", and so does "out/"; an empty folder gives the bare name.
std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.ends_with('/') || folder.ends_with('\\') ? folder + name : folder + '/' + name;
}

// "a/b.jpg" splits into "a" and "b.jpg". Without a separator the folder is empty and the whole
// path is the file name.
std::string folderOfPath(const std::string& path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string fileNameOfPath(const std::string& path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool writeOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    return writeStreamFile(QString::fromStdString(path), write);
}

} // namespace multiview::sfm
