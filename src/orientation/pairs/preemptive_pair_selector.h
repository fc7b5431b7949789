#pragma once

#include "orientation/pairs/pair_selector.h"

/// The pairs whose largest features already match. It reads the feature files, so it runs after their extraction; a
/// photograph without them is in no pair.
class PreemptivePairSelector final : public AbstractPairSelector {
public:
    ViewPairs select(const MorvaneImageSet& images, Approximator::Proxy& progress) const override;
    double progressWeight() const override { return 0.5; }
    bool readsFeatures() const override { return true; }
};
