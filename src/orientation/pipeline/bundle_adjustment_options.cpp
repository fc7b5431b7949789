/*
 * Copies the user's limits for feature extraction into the options and leaves their other fields
 * alone.
 */
#include "orientation/pipeline/bundle_adjustment_options.h"

#include "core/settings/application_settings.h"

#include <algorithm>

void applyApplicationLimits(MorBundleAdjustmentOptions& options, const ApplicationSettings& settings) {
    // A setting of 0 or below becomes one thread.
    options.maxThreads = std::max(settings.bundleAdjustmentMaxThreads, 1);
    options.maxFeatures = settings.bundleAdjustmentMaxFeatures;
    options.featuresLevel = settings.bundleAdjustmentDetectLevel;
}
