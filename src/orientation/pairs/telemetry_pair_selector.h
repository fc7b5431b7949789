#pragma once

#include "orientation/pairs/pair_selector.h"

/// The pairs whose views down to the ground overlap, going by the pose priors. A photograph without a prior, or without
/// any height above the ground, is paired with all others.
class TelemetryPairSelector final : public AbstractPairSelector {
public:
    /// The height above the ground of photographs whose telemetry gives none; 0 when it is unknown.
    double flyHeight() const { return m_flyHeight; }
    void setFlyHeight(double height) { m_flyHeight = height; }

    ViewPairs select(const MorvaneImageSet& images, Approximator::Proxy& progress) const override;
    double progressWeight() const override { return 0.05; }

private:
    double m_flyHeight = 0;
};
