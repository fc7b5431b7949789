#pragma once

#include "core/progress/approximator.h"

namespace support {

/// The progress of a job that was stopped before it began.
struct StoppedJob : Approximator::Root {
    StoppedJob() { keys().halter().stop(); }
};

} // namespace support
