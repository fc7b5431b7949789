#pragma once

#include <QString>

#include <functional>
#include <iosfwd>

/// Replaces the file by what `write` puts on a binary stream. On false or an exception an earlier file is still there,
/// unchanged. `write` is not called when the file cannot be created.
[[nodiscard]] bool writeStreamFile(const QString& path, const std::function<void(std::ostream&)>& write);
