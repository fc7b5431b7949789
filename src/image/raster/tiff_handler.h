#pragma once

#include <QString>

struct tiff;
struct gtiff;

/// Owns an open TIFF file, on which the GeoTIFF tags are known, and optionally its GeoTIFF keys. libtiff reports its
/// errors by return value.
class TIFFHandler {
public:
    /// `mode` is libtiff's: "rm" to read without mapping the file, "w", or "w8" for BigTIFF.
    TIFFHandler(const QString& path, bool withGeoKeys, const char* mode);
    /// Closing cannot report a failure: a writer calls `TIFFFlush` first and checks the result.
    virtual ~TIFFHandler();

    TIFFHandler(const TIFFHandler&) = delete;
    TIFFHandler& operator=(const TIFFHandler&) = delete;

    /// Whether the file is open and has the keys that were asked for.
    bool isOpen() const { return m_file && (m_geoKeys || !m_withGeoKeys); }
    tiff* file() const { return m_file; }
    gtiff* geoKeys() const { return m_geoKeys; }

private:
    tiff* m_file = nullptr;
    gtiff* m_geoKeys = nullptr;
    bool m_withGeoKeys;
};
