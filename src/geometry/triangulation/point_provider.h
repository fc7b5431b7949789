/// How outlines reach the ear clipping: points that are handed out by index, with edges or in rings.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace algorithms::earclip {

/// Open rings: the outer one first, then the holes. Points are numbered through all rings.
using SectionList = std::vector<std::vector<std::array<float, 2>>>;

template <typename T>
class PointProvider2DInterface {
public:
    virtual ~PointProvider2DInterface() = default;
    virtual std::size_t size() const = 0;
    virtual T x(std::size_t index) const = 0;
    virtual T y(std::size_t index) const = 0;
};

template <typename T>
class PointProvider3DInterface : public virtual PointProvider2DInterface<T> {
public:
    virtual T z(std::size_t index) const = 0;
};

template <typename T>
class PointEdgeProvider2DInterface : public virtual PointProvider2DInterface<T> {
public:
    using Edge = std::pair<std::size_t, std::size_t>;

    const std::vector<Edge>& edges() const { return m_edges; }

protected:
    std::vector<Edge> m_edges;
};

template <typename T>
class PointEdgeProvider3DInterface : public PointEdgeProvider2DInterface<T>, public PointProvider3DInterface<T> {};

template <typename T>
class PointSectionProvider2DInterface : public virtual PointProvider2DInterface<T> {
public:
    std::size_t size() const override { return m_sectionEnds.empty() ? 0 : m_sectionEnds.back(); }

protected:
    std::vector<std::size_t> m_sectionEnds; ///< Running totals of the rings' sizes.
};

/// The points of a list of rings by their numbers. A number beyond them throws std::runtime_error.
template <typename Sections>
class PointSectionProvider2DGeneric : public PointSectionProvider2DInterface<float> {
public:
    /// `sections` must outlive the provider.
    void setSections(const Sections* sections) {
        m_sections = sections;
        m_sectionEnds.clear();
        for (const auto& ring : *sections)
            m_sectionEnds.push_back(size() + ring.size());
    }

    float x(std::size_t index) const override { return point(index)[0]; }
    float y(std::size_t index) const override { return point(index)[1]; }

private:
    const auto& point(std::size_t index) const {
        const auto end = std::ranges::upper_bound(m_sectionEnds, index);
        if (end == m_sectionEnds.end())
            throw std::runtime_error("Bad index for point provider.");
        const auto& ring = (*m_sections)[end - m_sectionEnds.begin()];
        return ring[ring.size() - (*end - index)];
    }

    const Sections* m_sections = nullptr;
};

} // namespace algorithms::earclip
