/// How a CRS is named in lists, captions and logs.
#pragma once

#include <QString>

class MorvaneCRS;

namespace CrsUtils {

/// "EPSG:4326", or an empty text for a CRS without an identifier.
QString crsCodeText(const MorvaneCRS& crs);

/// "EPSG:4326 — WGS 84". The invalid CRS is the local coordinate system, in the user's language.
QString crsDisplayName(const MorvaneCRS& crs);

} // namespace CrsUtils
