#pragma once

#include <algorithm>
#include <ranges>

/// The upper median, or `fallback` for no values. Reorders `values`.
template <std::ranges::random_access_range Values, class T = std::ranges::range_value_t<Values>>
T medianOf(Values&& values, T fallback = {}) {
    if (std::ranges::empty(values))
        return fallback;
    const auto middle = std::ranges::begin(values) + std::ranges::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}
