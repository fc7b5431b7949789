/// Georeferences an oriented scene without ground control: moves it onto its telemetry, then adjusts it with the
/// telemetry's positions as observations.
#pragma once

#include "core/progress/approximator.h"
#include "project/images/image_set.h"

/// Orients `bundle` in place and triangulates its ground control points. False when fewer than three oriented views
/// have telemetry, or when the adjustment fails or leaves no pose; `bundle` may have been moved then.
/// `haltCheck` blocks while its job is paused and throws `StopError` once it is stopped; a default one never halts.
/// `progress`, when given, moves on as the solver comes towards its end.
bool orientWithTelemetry(Bundle& bundle, const QDir& baseFolder, const Approximator::HaltCheck& haltCheck = {},
                         std::shared_ptr<Approximator::Stepper> progress = nullptr);

/// The same on a working copy, so that the result can be looked at before the project takes it.
class TelemetryOrientation {
public:
    explicit TelemetryOrientation(MorvaneImageSet::Ptr images) : m_images(std::move(images)) {}

    /// Starts from the image set's present scene, and changes nothing in it.
    bool orientate(const Approximator::HaltCheck& haltCheck = {});
    /// The same, reporting to `progress` as the solver comes towards its end, and halting with its job.
    bool orientate(Approximator::Proxy& progress);

    /// Null unless the last `orientate` succeeded.
    const Bundle::Ptr& bundle() const { return m_working; }

    /// Copies the result, if there is one, into the image set.
    void apply();

private:
    bool orientate(const Approximator::HaltCheck& haltCheck, std::shared_ptr<Approximator::Stepper> progress);

    MorvaneImageSet::Ptr m_images;
    Bundle::Ptr m_working;
};
