/// Which feature of one view is which feature of another.
#pragma once

#include "multiview/types.h"

#include <compare>
#include <map>
#include <set>
#include <vector>

namespace multiview {

/// Indices into the features of a pair's first and second view.
struct IndexMatch {
    Index first = 0;
    Index second = 0;
    auto operator<=>(const IndexMatch&) const = default;
};

using IndexMatches = std::vector<IndexMatch>;
using PairWiseMatches = std::map<Pair, IndexMatches>;

struct Matches_Provider {
    PairWiseMatches pairwiseMatches;

    std::set<Pair> pairs() const {
        std::set<Pair> keys;
        for (const auto& [pair, matches] : pairwiseMatches)
            keys.insert(keys.end(), pair);
        return keys;
    }
};

} // namespace multiview
