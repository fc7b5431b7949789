#pragma once

#include "multiview/types.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace multiview {

/// Draws samples of distinct indices. Every sampler starts from the same seed, so an estimate depends only on its data.
class RandomSampler {
public:
    /// Draws from 0 to `count - 1`.
    explicit RandomSampler(std::size_t count) : m_pool(count) { std::iota(m_pool.begin(), m_pool.end(), 0); }

    void restrictTo(std::vector<Index> pool) { m_pool = std::move(pool); }

    /// `size` is at most that of the pool. The result is valid until the next call.
    std::span<const Index> draw(std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            std::swap(m_pool[i], m_pool[std::uniform_int_distribution<std::size_t>(i, m_pool.size() - 1)(m_random)]);
        return std::span(m_pool).first(size);
    }

private:
    std::vector<Index> m_pool;
    std::mt19937 m_random;
};

/// The number of samples among which one is free of outliers with the probability `confidence`. May be infinite.
inline double samplesNeeded(double inlierShare, int sampleSize, double confidence) {
    return std::max(1.0, std::floor(std::log1p(-confidence) / std::log1p(-std::pow(inlierShare, sampleSize))));
}

} // namespace multiview
