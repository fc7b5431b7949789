/// The CAD data's list of each element kind, for code that is written once for all kinds.
#pragma once

#include "project/cad/geometry_data.h"

namespace cad {

inline const ElementList<drawing::Line>& listOf(const MorvaneGeometryData& data, const drawing::Line*) {
    return data.lines();
}
inline const ElementList<drawing::Measurement>& listOf(const MorvaneGeometryData& data, const drawing::Measurement*) {
    return data.measurements();
}
inline const ElementList<drawing::Circle>& listOf(const MorvaneGeometryData& data, const drawing::Circle*) {
    return data.circles();
}
inline const ElementList<drawing::Point>& listOf(const MorvaneGeometryData& data, const drawing::Point*) {
    return data.points();
}

template <class K>
const ElementList<K>& listOf(const MorvaneGeometryData& data) {
    return listOf(data, static_cast<const K*>(nullptr));
}

/// The stored element at `index`, or null for an index outside the list.
template <class K>
const K* storedElement(const MorvaneGeometryData& data, int index) {
    const ElementList<K>& list = listOf<K>(data);
    return list.hasIndex(index) ? &list[index] : nullptr;
}

} // namespace cad
