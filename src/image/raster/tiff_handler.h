#pragma once

#include <QString>

struct tiff;
struct gtiff;

/// Owns an open TIFF file, on which the GeoTIFF tags are known, and optionally its GeoTIFF keys. libtiff reports its
/// errors by return value; the handler keeps the system's reason of the first call on the file that failed.
class TIFFHandler {
public:
    /// `mode` is libtiff's: "rm" to read without mapping the file, "w", or "w8" for BigTIFF.
    TIFFHandler(const QString& path, bool withGeoKeys, const char* mode);
    /// Closing cannot report a failure here: a writer calls `TIFFFlush` and `close` first and checks the results.
    virtual ~TIFFHandler();

    TIFFHandler(const TIFFHandler&) = delete;
    TIFFHandler& operator=(const TIFFHandler&) = delete;

    /// Whether the file is open and has the keys that were asked for.
    bool isOpen() const { return m_file && (m_geoKeys || !m_withGeoKeys); }
    tiff* file() const { return m_file; }
    gtiff* geoKeys() const { return m_geoKeys; }

    /// The `errno` of the first open, read, write, seek or close of the file that failed, taken at that call; 0 while
    /// none has.
    int errorNumber() const { return m_errorNumber; }
    /// Writes what libtiff still holds and closes the file. Returns `errorNumber()`.
    int close();

private:
    /// libtiff's calls on the file.
    struct Io;

    /// Keeps `errno` as the reason, unless an earlier call failed already. Returns `result`.
    template <class Result>
    Result failed(Result result);

    tiff* m_file = nullptr;
    gtiff* m_geoKeys = nullptr;
    bool m_withGeoKeys;
    int m_descriptor = -1;
    int m_errorNumber = 0;
};
