#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace stereo::meshfusion {

/// A short list that lives inside its object, for the many neighbourhoods whose size the grid bounds.
template <class T, std::uint8_t N>
class StaticVector {
public:
    /// Throws `std::length_error` when it is full.
    void push_back(const T& value) {
        if (m_size == N)
            throw std::length_error(std::string("StaticVector full (") + typeid(StaticVector).name() + ')');
        m_items[m_size++] = value;
    }

    /// Appends the value unless it is there already, and tells whether it did.
    bool insertUnique(const T& value) {
        const bool isNew = std::find(begin(), end(), value) == end();
        if (isNew)
            push_back(value);
        return isNew;
    }

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](int index) const { return m_items[index]; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_size; }

private:
    std::array<T, N> m_items;
    std::uint8_t m_size = 0;
};

} // namespace stereo::meshfusion
