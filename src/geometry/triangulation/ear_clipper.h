/// The engine behind earclip.h. It checks nothing: a hole without a bridge is left out, and so is what remains of a
/// ring that has run out of ears.
#pragma once

#include "geometry/triangulation/point_provider.h"

#include <QPointF>

#include <deque>
#include <filesystem>
#include <fstream>

namespace algorithms::earclip {

/// Serves one triangulation.
class EarClipper {
public:
    /// A corner of a circular, doubly linked ring.
    struct Node {
        std::size_t number;
        QPointF position;
        Node* prev = this;
        Node* next = this;
    };

    /// Writes every clipped triangle and every remaining ring to a text file, for debugging.
    void setTraceFile(const std::filesystem::path& path) { m_trace.open(path); }

    /// Three point numbers for each counter-clockwise triangle.
    std::vector<std::size_t> run(const SectionList& sections);

private:
    Node* insertAfter(Node* previous, std::size_t number, const QPointF& position);
    Node* linkRing(const SectionList::value_type& ring, bool counterClockwise);
    Node* eliminateHoles(const SectionList& sections, Node* outer);
    void joinHole(Node* bridge, Node* hole);
    std::vector<std::size_t> clipEars(Node* start);
    Node* remove(Node* node);
    void traceRing(const Node* start);
    void traceEar(const Node* ear);

    std::deque<Node> m_nodes;
    std::size_t m_linkedPoints = 0;
    std::ofstream m_trace;
};

inline std::vector<std::size_t> triangulateRings(const SectionList& sections) {
    return EarClipper().run(sections);
}

} // namespace algorithms::earclip
