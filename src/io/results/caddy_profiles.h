#pragma once

#include "project/results/profile.h"

/// Writes the two files of the CADdy profile format, named like `path`: ".lng" with the longitudinal profiles and
/// ".que" with their transverse ones. Values are in stored units. Throws `FileError`, naming the file and why, when a
/// file fails.
void exportProfiles(const QString& path, const MorvaneProfile::Vector& profiles);
