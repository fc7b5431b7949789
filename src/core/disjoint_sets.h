#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

/// A partition of the numbers below a size. The smallest member stands for its set.
class DisjointSets {
public:
    explicit DisjointSets(std::size_t size) : m_parent(size) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    std::size_t find(std::size_t member) {
        while (m_parent[member] != member)
            member = m_parent[member] = m_parent[m_parent[member]];
        return member;
    }

    void join(std::size_t first, std::size_t second) {
        const std::size_t a = find(first), b = find(second);
        m_parent[std::max(a, b)] = std::min(a, b);
    }

    /// `find` of every number.
    std::vector<std::size_t> representatives() && {
        // A parent is never larger than its child, so it is final by the time the child is reached.
        for (std::size_t& parent : m_parent)
            parent = m_parent[parent];
        return std::move(m_parent);
    }

private:
    std::vector<std::size_t> m_parent;
};
