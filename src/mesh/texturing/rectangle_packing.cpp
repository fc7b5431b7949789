/*
 * Looks for a small bin that holds all the rectangles and places them in it. Six orders of
 * insertion are tried in parallel, each bisecting the bin's size by packing everything afresh at
 * every size. The order with the least area then packs once more to get the positions, which works
 * because the same order and bin size repeat the same insertions.
 */
#include "mesh/texturing/rectangle_packing.h"

#include "core/progress/approximator.h"

#include <tbb/parallel_for_each.h>

#include <algorithm>
#include <optional>

namespace {

/// How often the search for a bin goes on after a success at its finest step.
constexpr int kExtraTries = 4;

// Multiplied as doubles, since 50,000 by 50,000 would overflow an int.
double areaOf(const QSize& size) {
    return double(size.width()) * size.height();
}

/// No one order packs all sets best. Each is descending in its key.
using SortKey = double (*)(const QSize&);
constexpr std::array<SortKey, 6> kSortKeys{
    areaOf,
    [](const QSize& size) -> double { return size.width() + size.height(); },
    [](const QSize& size) -> double { return std::max(size.width(), size.height()); },
    [](const QSize& size) -> double { return size.width(); },
    [](const QSize& size) -> double { return size.height(); },
    [](const QSize& size) {
        return areaOf(size) * std::max(size.width(), size.height()) / std::min(size.width(), size.height());
    }};

/// The free space of a bin, which every insertion cuts with two straight lines.
class GuillotineBin {
public:
    explicit GuillotineBin(const QSize& size) : m_free{QRect({0, 0}, size)} {}

    std::optional<QRect> insert(const QSize& size) {
        // Searched from the back, so the pieces cut last are tried first.
        const auto found = std::find_if(m_free.rbegin(), m_free.rend(), [&](const QRect& space) {
            return space.width() >= size.width() && space.height() >= size.height();
        });
        if (found == m_free.rend())
            return std::nullopt;
        const QRect space = std::exchange(*found, m_free.back());
        m_free.pop_back();

        const QRect right = space.adjusted(size.width(), 0, 0, 0);
        const QRect below = space.adjusted(0, size.height(), 0, 0);
        // The longer cut goes to the side with more room left. A 4 by 3 rectangle in a 10 by 8
        // space leaves 6 beside it and 5 below, so the right piece is 6 by 8 and the lower one 4
        // by 5.
        if (below.height() < right.width()) {
            keep(right);
            keep({below.topLeft(), QSize(size.width(), below.height())});
        } else {
            keep(below);
            keep({right.topLeft(), QSize(right.width(), size.height())});
        }
        return QRect(space.topLeft(), size);
    }

private:
    void keep(const QRect& space) {
        if (!space.isEmpty())
            m_free.push_back(space);
    }

    std::vector<QRect> m_free;
};

/// The rectangles in one order of insertion.
class Ordering {
public:
    Ordering(std::span<const QSize> sizes, SortKey key) {
        for (std::size_t index = 0; index < sizes.size(); ++index)
            if (!sizes[index].isEmpty())
                m_items.push_back({index, sizes[index]});
        std::ranges::stable_sort(m_items, std::greater(), [key](const Item& item) { return key(item.size); });
    }

    /// Nothing when the rectangles do not all fit into `largest`.
    std::optional<QSize> smallestBin(const QSize& largest, const Approximator::Base& progress) const {
        // Shrinks both sides together, then the width and the height alone; a side that cannot
        // shrink keeps the bin found before.
        auto bin = shrink(largest, {1, 1}, progress);
        for (const QSize sides : {QSize(1, 0), QSize(0, 1)})
            if (bin)
                bin = shrink(*bin, sides, progress).value_or(*bin);
        return bin;
    }

    Placements place(const QSize& binSize) const {
        GuillotineBin bin(binSize);
        Placements placements;
        for (const Item& item : m_items)
            if (const auto place = bin.insert(item.size))
                placements.emplace(item.index, *place);
        return placements;
    }

private:
    struct Item {
        std::size_t index;
        QSize size;
    };

    bool fitsInto(const QSize& binSize) const {
        GuillotineBin bin(binSize);
        return std::ranges::all_of(m_items, [&](const Item& item) { return bin.insert(item.size).has_value(); });
    }

    /// Bisects the sides of the bin for which `sides` is 1.
    std::optional<QSize> shrink(const QSize& start, const QSize& sides, const Approximator::Base& progress) const {
        QSize bin(start.width() >> sides.width(), start.height() >> sides.height());
        int triesLeft = kExtraTries;
        // A fit moves the size down by the step and a failure up. From 1024 with 600 needed, the
        // sides tried are 512, 768, 640, 576, 608, 592, 600, 596, 598, 599 and 600.
        for (int step = (sides.width() ? start.width() : start.height()) / 4;; step = std::max(1, step / 2)) {
            progress.checkHalt();
            if (fitsInto(bin)) {
                // Returns only straight after a fit, so the bin is known to hold everything.
                if (step <= 1 && triesLeft-- == 0)
                    return bin;
                bin -= sides * step;
            } else if (bin += sides * step; areaOf(bin) > areaOf(start)) {
                return std::nullopt;
            }
        }
    }

    std::vector<Item> m_items;
};

} // namespace

Placements packRectangles(std::span<const QSize> sizes, int maxSide, const Approximator::Base& progress) {
    if (std::ranges::all_of(sizes, &QSize::isEmpty))
        return {};
    const QSize largest(maxSide, maxSide);
    std::array<std::optional<QSize>, kSortKeys.size()> bins;
    tbb::parallel_for(std::size_t{0}, bins.size(),
                      [&](std::size_t i) { bins[i] = Ordering(sizes, kSortKeys[i]).smallestBin(largest, progress); });

    std::size_t best = 0;
    // An order without a bin counts as `largest`, which no found bin exceeds, so a found one
    // replaces it. Of equal areas the later order wins, whichever thread ends first.
    for (std::size_t i = 1; i < bins.size(); ++i)
        if (bins[i] && areaOf(*bins[i]) <= areaOf(bins[best].value_or(largest)))
            best = i;
    // When no order found a bin, the first one fills `largest`, and rectangles that do not fit get
    // no placement.
    return Ordering(sizes, kSortKeys[best]).place(bins[best].value_or(largest));
}
