/// Runs the built program as a user's shell would.
#pragma once

#include "support/common/environment.h"

namespace support {

/// Starts it in `folder`, without a display unless `withDisplay` is set and this process has one.
ToolResult runProgram(const QString& folder, const QStringList& arguments, bool withDisplay = false);

} // namespace support
