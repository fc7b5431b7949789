/// The files that the engines and the exports write. Paths are UTF-8.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace multiview::sfm {

/// `name` inside `folder`, which may be empty.
std::string joinPath(const std::string& folder, const std::string& name);

/// What precedes the last slash or backslash, and what follows it.
std::string folderOfPath(const std::string& path);
std::string fileNameOfPath(const std::string& path);

/// Replaces the file by what `write` puts on the stream. On false or an exception an earlier file is still there.
bool writeOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write);

} // namespace multiview::sfm
