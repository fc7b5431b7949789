/// CRSs by their codes, and PROJ's command-line tools as the judge of conversions.
#pragma once

#include "crs/crs.h"

#include <Eigen/Core>
#include <QStringList>

namespace support {

MorvaneCRS epsg(int code);

/// What the PROJ tool `program` makes of `point`. Throws when it fails.
Eigen::Vector3d runProjTool(const QString& program, const QStringList& arguments, const Eigen::Vector3d& point);

/// Both points are in the axis order and units of their own CRS, named as in "EPSG:4326".
Eigen::Vector3d cs2cs(const QString& source, const QString& target, const Eigen::Vector3d& point);

} // namespace support
