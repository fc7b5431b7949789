/// The options of the two ways from oriented photographs to a dense point cloud.
#pragma once

#include "core/settings/fields.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

struct ApplicationSettings;

struct DenseReconstructionOptions {
    using Ptr = std::shared_ptr<DenseReconstructionOptions>;

    /// The levels that a user can choose.
    enum Level : int { Extreme = 1, High = 2, Medium = 3, Low = 4 };

    explicit DenseReconstructionOptions(int level) : level(level) {}
    virtual ~DenseReconstructionOptions() = default;

    /// Depth maps are computed on the photographs scaled by 2 to the power of minus this.
    /// Throws `std::runtime_error` for a level that the back end does not know.
    virtual float levelExponent() const = 0;

    int level;
};
Q_DECLARE_METATYPE(DenseReconstructionOptions::Level)

/// Its levels run from 0, the full resolution, to 4.
struct DenseReconstructionOptionsStereo final : DenseReconstructionOptions {
    using Ptr = std::shared_ptr<DenseReconstructionOptionsStereo>;

    explicit DenseReconstructionOptionsStereo(int level = High);
    float levelExponent() const override;

    /// Indices into the device list; at first all of them.
    std::vector<int> deviceIds;

    /// Scripts can set these six, but they are only logged: the passes run with fixed values of their own, so any
    /// number will do.
    std::uint64_t fusionMinPoints = 5;
    float fusionMaxReprojectionError = 1.8f;                 ///< Pixels.
    float fusionMaxAngleError = float(std::numbers::pi / 4); ///< Radians.
    float fusionMaxColorError = 1e10f;
    float spatialDispersion = 3;
    float colorDispersion = 0.3f;
};

template <class Record, class Visit>
requires IsRecord<Record, DenseReconstructionOptionsStereo>
void visitFields(Record& record, Visit&& visit) {
    static const DenseReconstructionOptionsStereo defaults;
    visit("fusionMinPoints", record.fusionMinPoints, defaults.fusionMinPoints, FieldLimits{});
    visit("fusionMaxReprojectionError", record.fusionMaxReprojectionError, defaults.fusionMaxReprojectionError,
          FieldLimits{});
    visit("fusionMaxAngleError", record.fusionMaxAngleError, defaults.fusionMaxAngleError,
          FieldLimits{.unit = FieldUnit::Angle});
    visit("fusionMaxColorError", record.fusionMaxColorError, defaults.fusionMaxColorError, FieldLimits{});
    visit("spatialDispersion", record.spatialDispersion, defaults.spatialDispersion, FieldLimits{});
    visit("colorDispersion", record.colorDispersion, defaults.colorDispersion, FieldLimits{});
}

/// Its levels run from 1 to 4, and its exponents are whole numbers.
struct DenseReconstructionOptionsMVE final : DenseReconstructionOptions {
    using Ptr = std::shared_ptr<DenseReconstructionOptionsMVE>;

    explicit DenseReconstructionOptionsMVE(int level = High);
    float levelExponent() const override;

    /// At first the machine's number of threads. Less than 1 counts as 1, and more than the machine runs at once as
    /// many as it does.
    int maxThreads;
};

/// Takes the thread limit of dense reconstruction that the user set in the settings dialog: a reconstruction of the
/// window starts from it, one of a script from the machine's thread count.
void applyApplicationLimits(DenseReconstructionOptionsMVE& options, const ApplicationSettings& settings);

template <class Record, class Visit>
requires IsRecord<Record, DenseReconstructionOptionsMVE>
void visitFields(Record& record, Visit&& visit) {
    static const DenseReconstructionOptionsMVE defaults;
    visit("maxThreads", record.maxThreads, defaults.maxThreads, FieldLimits{});
}
