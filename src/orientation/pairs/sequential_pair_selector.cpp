/*
 * Sorts each camera's views into a sequence and pairs them by their position in it, without
 * looking at features or poses. The sequences come from `sortImages` in a map by camera id;
 * `select` walks that map once, pairing within a sequence and then with the sequences after it.
 */
#include "orientation/pairs/sequential_pair_selector.h"

#include "core/collation.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_store.h"
#include "project/images/image_set.h"

#include <algorithm>

namespace {

/// Invalid when the photograph tells none.
QDateTime captureTime(const MorvaneImageSet& images, std::uint64_t viewId) {
    const auto& tags = images.metadata(viewId)->tags();
    if (!tags)
        return {};
    return tags->dateTimeOriginal.isValid() ? tags->dateTimeOriginal : tags->dateTime;
}

} // namespace

std::map<std::uint64_t, std::vector<std::uint64_t>> SequentialPairSelector::sortImages(const MorvaneImageSet& images) {
    const auto& views = images.bundle()->views;
    std::map<std::uint64_t, std::vector<std::uint64_t>> sequences;
    for (const std::uint64_t id : enabledViewIds(images))
        sequences[views.at(id).id_intrinsic].push_back(id);

    const QCollator collator = makeNumericCollator();
    const auto isEarlier = [&](std::uint64_t a, std::uint64_t b) {
        const QDateTime first = captureTime(images, a);
        const QDateTime second = captureTime(images, b);
        // Where just one has a time, it goes first. Comparing some views by time and others by
        // path without this split could give a cyclic order, which a sort does not allow.
        if (first.isValid() != second.isValid())
            return first.isValid();
        return first.isValid() ? first < second : collator(views.at(a).image_path, views.at(b).image_path);
    };
    // Stable, so that views with equal times stay in the order of `enabledViewIds`.
    for (auto& [camera, sequence] : sequences)
        std::ranges::stable_sort(sequence, isEarlier);
    return sequences;
}

ViewPairs SequentialPairSelector::select(const MorvaneImageSet& images, Approximator::Proxy& progress) const {
    const auto sequences = sortImages(images);
    ViewPairs pairs;
    for (auto group = sequences.begin(); group != sequences.end(); ++group) {
        const std::vector<std::uint64_t>& sequence = group->second;
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            // With 10 neighbours, position 0 is paired with 1 to 10; near the end of a sequence
            // fewer are left.
            for (std::size_t j = i + 1; j < sequence.size() && j - i <= m_neighbours; ++j)
                pairs.emplace_back(sequence[i], sequence[j]);
        }
        // Starts after the present group, so that two cameras meet once. Groups of 200 and 300
        // views give 60000 pairs, whatever the number of neighbours.
        for (auto other = std::next(group); other != sequences.end(); ++other) {
            for (const std::uint64_t first : sequence) {
                for (const std::uint64_t second : other->second)
                    pairs.emplace_back(first, second);
            }
        }
    }
    // It is quick, and its part of the bar must be full all the same.
    progress.finish();
    return pairs;
}
