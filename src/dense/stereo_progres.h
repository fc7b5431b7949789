#pragma once

#include "stereo/progress.h"

/// A pass of the stereo library reporting to a job, and paused and stopped by it: made over the job's proxy.
using StereoProgres = stereo::AbstractProgress;
