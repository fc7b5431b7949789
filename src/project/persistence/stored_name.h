/// What a project file says of itself without being read whole.
#pragma once

#include <QString>

/// The name that the project file at `path` holds, read from its first frame; empty when that cannot be read.
QString storedProjectName(const QString& path);
