/// The settings of the web map.
#pragma once

#include "core/settings/setting.h"

#include <QString>

namespace MapSettings {

/// The address of map tiles, with "{z}", "{x}" and "{y}" for the zoom, column and row, as in
/// "https://tiles.example.org/{z}/{x}/{y}.png". Empty by default: the map then fetches nothing.
inline const Setting<QString> kTileAddress{"view/map/tile_address", QString()};

} // namespace MapSettings
