/// The making of a large mesh's coarse copy (coarse_mesh.h) for its renderer, without holding the window.
#pragma once

#include "view/render/renderers/coarse_mesh.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/jobs/later_turn.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// The background works on a copy of what the coarse mesh is made from, as the mesh may change meanwhile. That copy is
/// taken on the GUI thread, where the mesh changes, into room that the background has made (its pages touched there,
/// so that the copy is a plain copy of memory), one part at a later turn of its own (later_turn.h) and the next part
/// after the steps that were started meanwhile, so that a mesh of millions of triangles never holds the window for long
/// nor adds to another step's turn; once its last part is in, the coarse mesh is made in the background and handed to
/// `take` on the GUI thread.
///
/// Whoever changes the mesh calls `drop` (or `start` anew) in the same turn: the parts already copied are then stale.
/// Make it a member of the object that `take` works on. GUI thread only.
class CoarseMeshCopy {
public:
    /// The sizes of the copy's arrays.
    struct Room {
        std::size_t elements = 0;
        bool uvs = false; ///< The elements have texture coordinates.
        std::size_t triangles = 0;
        std::vector<std::size_t> trianglesPerTexture; ///< The copy's own, as it is to hold it.
    };
    /// Fills the `part`th of `parts` slices (`sliceOf`) of the arrays of `source`, which have the sizes of the room.
    using CopyPart = std::function<void(CoarseMeshSource& source, std::size_t part, std::size_t parts)>;
    using Take = std::function<void(CoarseMesh coarse)>;

    /// About what a part of the copy may hold of the largest array: 3 to 5 ms of copying on one thread, into pages
    /// that are there already.
    static constexpr std::size_t kPartElements = std::size_t{1} << 20;

    CoarseMeshCopy();
    CoarseMeshCopy(const CoarseMeshCopy&) = delete;
    CoarseMeshCopy& operator=(const CoarseMeshCopy&) = delete;

    /// Forgets what an earlier start copied or makes, has the background make `room`, and then copies in `parts`
    /// parts, the first at the turn after the room has come.
    void start(Room room, std::size_t parts, CopyPart copyPart, std::size_t targetTriangles, Take take);
    /// Forgets what the copy holds and what the background makes for it or of it.
    void drop();
    /// Parts are still to be copied.
    bool isCopying() const { return m_copying.has_value(); }

    /// The number of parts for arrays of at most `largest` elements.
    static std::size_t partsFor(std::size_t largest) {
        return std::max<std::size_t>(1, (largest + kPartElements - 1) / kPartElements);
    }
    /// The `part`th of `parts` nearly equal, consecutive slices of `size` elements, as [first, last).
    static std::pair<std::size_t, std::size_t> sliceOf(std::size_t size, std::size_t part, std::size_t parts) {
        return {size * part / parts, size * (part + 1) / parts};
    }

private:
    struct Copying {
        CoarseMeshSource source; ///< Empty until the room has come.
        std::size_t parts = 1;
        std::size_t next = 0;
        CopyPart copyPart;
        std::size_t targetTriangles = 0;
        Take take;
    };

    void copyNextPart();

    std::optional<Copying> m_copying;
    LatestResult<CoarseMeshSource> m_room;
    LatestResult<CoarseMesh> m_made;
    LaterTurn m_turn;
};

/// Fills the `part`th of `parts` slices of `to`, the element at each index `at` being `elementAt(at)`. On the calling
/// thread alone: a parallel loop would have the GUI thread wait for the pool, and take on whatever else the pool's
/// threads are doing meanwhile.
template <class T, class ElementAt>
void fillSliceOf(std::vector<T>& to, std::size_t part, std::size_t parts, ElementAt elementAt) {
    const auto [first, last] = CoarseMeshCopy::sliceOf(to.size(), part, parts);
    for (std::size_t at = first; at < last; ++at)
        to[at] = elementAt(at);
}
