#pragma once

#include <cstddef>

/// A hint for memory that is allocated but not yet touched. Faulting a large array in by small pages can take longer
/// than filling it.
void preferHugePagesForBytes(void* start, std::size_t bytes);

template <class T>
void preferHugePages(T* items, std::size_t count) {
    preferHugePagesForBytes(items, count * sizeof(T));
}

/// `reserve` for an empty vector, with that hint.
template <class Vector>
void reserveHugePages(Vector& vector, std::size_t count) {
    vector.reserve(count);
    preferHugePages(vector.data(), count);
}
