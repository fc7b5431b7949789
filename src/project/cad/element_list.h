/// The list in which CAD elements, and the vertices of a polyline, keep their identities.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

/// The uid of an element that has none yet.
constexpr std::int64_t kNoUid = -1;

/// A sequence of elements with a `uid` that is unique within the list. An element that is placed into the list keeps
/// its uid unless it has none or another element has the same; then it gets one that the list never used before.
template <class T>
class ElementList {
public:
    int size() const { return static_cast<int>(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    /// Whoever changes elements in place leaves their uids alone.
    T& operator[](int index) { return m_elements[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return m_elements[static_cast<std::size_t>(index)]; }
    T& front() { return m_elements.front(); }
    const T& front() const { return m_elements.front(); }
    T& back() { return m_elements.back(); }
    const T& back() const { return m_elements.back(); }
    auto begin() { return m_elements.begin(); }
    auto begin() const { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto end() const { return m_elements.end(); }
    const std::vector<T>& elements() const { return m_elements; }

    /// The position of the element with this uid, or -1. Linear.
    int indexOf(std::int64_t uid) const {
        const auto found = std::ranges::find(m_elements, uid, &T::uid);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// A uid for an element that will be placed later.
    std::int64_t nextUid() { return ++m_lastUid; }

    void append(T element) { insert(size(), std::move(element)); }

    /// `index` is clamped into the list.
    void insert(int index, T element) {
        identify(element, element.uid != kNoUid && element.uid <= m_largestPlacedUid && indexOf(element.uid) >= 0);
        m_elements.insert(begin() + std::clamp(index, 0, size()), std::move(element));
    }

    /// The same as appending one by one, but linear even when the uids clash.
    void appendAll(std::vector<T> elements) {
        constexpr std::size_t kFewElements = 16;
        if (elements.size() <= kFewElements) {
            for (T& element : elements)
                append(std::move(element));
            return;
        }
        std::unordered_set<std::int64_t> taken;
        for (const T& element : m_elements)
            taken.insert(element.uid);
        for (T& element : elements) {
            identify(element, taken.contains(element.uid));
            taken.insert(element.uid);
            m_elements.push_back(std::move(element));
        }
    }

    /// With the uid of the element that it replaces, `element` continues that one; with any other it is a new one.
    void replace(int index, T element) {
        identify(element, element.uid != (*this)[index].uid);
        (*this)[index] = std::move(element);
    }

    void removeAt(int index) {
        if (hasIndex(index))
            m_elements.erase(begin() + index);
    }

    /// `predicate` sees each element where it lay before the call.
    template <class Predicate>
    void removeIf(Predicate predicate) {
        std::erase_if(m_elements, predicate);
    }

    /// The uids that were handed out stay used.
    void clear() { m_elements.clear(); }

private:
    void identify(T& element, bool needsNewUid) {
        if (needsNewUid || element.uid == kNoUid)
            element.uid = nextUid();
        m_lastUid = std::max(m_lastUid, element.uid);
        m_largestPlacedUid = std::max(m_largestPlacedUid, element.uid);
    }

    std::vector<T> m_elements;
    std::int64_t m_lastUid = 0;
    /// A uid above this cannot be in the list, which saves the search when elements arrive in order.
    std::int64_t m_largestPlacedUid = 0;
};
