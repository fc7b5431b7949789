/// Tracks: the features of several views that pairwise matches join into one point of the scene.
#pragma once

#include "multiview/matching/matches.h"

#include <optional>
#include <span>

namespace multiview {

struct TrackObservation {
    Index view = 0;
    Index feature = 0;
    auto operator<=>(const TrackObservation&) const = default;
};

/// Track ids run from 0 to `size() - 1`. Immutable, so any number of threads may read it.
class Tracks {
public:
    Tracks() = default;
    /// A track that holds two features of one view is dropped, and so is one with fewer than `minLength` views.
    explicit Tracks(const PairWiseMatches& matches, std::size_t minLength = 2);

    std::size_t size() const { return m_starts.size() - 1; }
    bool empty() const { return size() == 0; }

    /// In ascending view id.
    std::span<const TrackObservation> operator[](Index track) const {
        return std::span(m_observations).subspan(m_starts[track], m_starts[track + 1] - m_starts[track]);
    }
    std::optional<Index> featureIn(Index track, Index view) const;

    /// The views that see any track, ascending.
    std::vector<Index> views() const;
    /// Ascending track ids; none for an unknown view.
    std::span<const Index> tracksOfView(Index view) const;
    /// The tracks that all of `views` see, ascending.
    std::vector<Index> commonTracks(std::span<const Index> views) const;

private:
    std::vector<std::size_t> m_starts{0};
    std::vector<TrackObservation> m_observations;
    std::map<Index, std::vector<Index>> m_tracksOfView;
};

} // namespace multiview
