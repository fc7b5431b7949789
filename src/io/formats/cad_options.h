#pragma once

#include <optional>
#include <set>

/// The option that all writers of CAD data have.
struct LayerSelection {
    /// The keys of the layers to write. Without a set, all are written.
    std::optional<std::set<int>> layers;

    bool selects(int layerKey) const { return !layers || layers->contains(layerKey); }
};
