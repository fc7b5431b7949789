/// Where PROJ's database and grids are looked for. Safe to call from any thread.
#pragma once

#include <QString>

namespace crs::detail {

void addSearchFolder(const QString& folder);

/// The full path in UTF-8, valid for the life of the process, or "" when no folder holds the file.
/// A file that was found keeps its path; one that was not is looked for again next time.
const char* findProjFile(const char* name);

} // namespace crs::detail
