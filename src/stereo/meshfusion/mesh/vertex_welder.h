#pragma once

#include <Eigen/Core>

#include <vector>

namespace stereo::meshfusion {

/// Numbers distinct positions in the order in which they come. Positions are the same when their coordinates compare
/// equal, as 0 and -0 do. It needs 20 to 30 bytes a vertex.
class VertexWelder {
public:
    struct Result {
        int index;
        bool isNew;
    };

    /// Throws `std::runtime_error` when an int cannot number the vertices.
    Result weld(const Eigen::Vector3f& position);

    int size() const { return int(m_vertices.size()); }
    std::vector<Eigen::Vector3f> takeVertices() && { return std::move(m_vertices); }

private:
    int& slotOf(const Eigen::Vector3f& position);
    void grow();

    std::vector<Eigen::Vector3f> m_vertices;
    std::vector<int> m_slots; ///< An open hash table of indices, a power of two long and at most half full.
};

} // namespace stereo::meshfusion
