#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

/// Walks through the ordered selections of k out of n indices: the combinations, beginning with the last k indices, and
/// within each its orders, beginning with the ascending one.
class KPermutations {
public:
    KPermutations(std::size_t itemCount, std::size_t k) : m_chosen(itemCount, false) {
        if (itemCount < k)
            throw std::invalid_argument("Not enough items");
        std::fill_n(m_chosen.rbegin(), k, true);
        selectChosen();
    }

    std::span<const std::size_t> selection() const { return m_selection; }

    /// Both give false when they wrap around to the first.
    bool nextOrder() { return std::ranges::next_permutation(m_selection).found; }
    bool nextCombination() {
        const bool found = std::ranges::next_permutation(m_chosen).found;
        selectChosen();
        return found;
    }

private:
    void selectChosen() {
        m_selection.clear();
        for (std::size_t i = 0; i < m_chosen.size(); ++i)
            if (m_chosen[i])
                m_selection.push_back(i);
    }

    std::vector<char> m_chosen;
    std::vector<std::size_t> m_selection;
};
