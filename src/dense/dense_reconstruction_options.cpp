/*
 * Sets the defaults of the two kinds of options and turns their quality level into an exponent,
 * refusing levels out of range.
 */
#include "dense/dense_reconstruction_options.h"

#include "compute/device_list.h"
#include "core/platform/system.h"
#include "core/settings/application_settings.h"
#include "core/tr_exception.h"

#include <array>
#include <stdexcept>

namespace {

// Both ends are allowed; larger numbers are coarser.
void checkLevel(int level, int finest) {
    if (level < finest || level > DenseReconstructionOptions::Low)
        throw tr_exception("MorReconstruction", QT_TRANSLATE_NOOP("MorReconstruction", "unknown_level"));
}

} // namespace

DenseReconstructionOptionsStereo::DenseReconstructionOptionsStereo(int level)
    : DenseReconstructionOptions(level), deviceIds(cudaDeviceIndices()) {}

float DenseReconstructionOptionsStereo::levelExponent() const {
    constexpr std::array<float, 5> kExponents = {0, 0.5f, 1, 1.5f, 4};
    // Must precede the lookup, which has no check of its own. Index 3 gives 1.5 and index 4 gives
    // 4.
    checkLevel(level, 0);
    return kExponents[level];
}

DenseReconstructionOptionsMVE::DenseReconstructionOptionsMVE(int level)
    : DenseReconstructionOptions(level), maxThreads(allowedCoreCount()) {}

// Replaces the core count that the constructor put in.
void applyApplicationLimits(DenseReconstructionOptionsMVE& options, const ApplicationSettings& settings) {
    options.maxThreads = settings.reconstructionMaxThreads;
}

float DenseReconstructionOptionsMVE::levelExponent() const {
    checkLevel(level, Extreme);
    // Linear, unlike the table for stereo: level 2 gives 3 here and 1 there.
    return float(level + 1);
}
