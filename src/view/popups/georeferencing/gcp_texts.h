/// What the window tells of a file of GCP image positions whose lines it could not all use.
#pragma once

#include "orientation/exports/gcp_observation_file.h"

#include <QString>

/// Each skipped line with its number and why, up to a few dozen; empty when none was skipped.
QString describeSkippedLines(const std::vector<SkippedObservationLine>& skipped);
