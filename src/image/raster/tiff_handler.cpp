#include "image/raster/tiff_handler.h"

#include <QFile>

#include <geotiff.h>
#include <xtiffio.h>

#include <mutex>

namespace {

TIFFExtendProc previousExtender = nullptr;

/// libtiff has names for the tags that hold an elevation raster's no-data value and its other metadata, such as the
/// scale and offset of its samples, but no description of them.
void gdalTagExtender(TIFF* file) {
    static char noData[] = "GDAL_NODATA";
    static char metadata[] = "GDAL_METADATA";
    static const TIFFFieldInfo fields[] = {
        {TIFFTAG_GDAL_NODATA, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, true, false, noData},
        {TIFFTAG_GDAL_METADATA, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, true, false, metadata}};
    if (previousExtender)
        previousExtender(file);
    TIFFMergeFieldInfo(file, fields, 2);
}

void setUpLibrary() {
    // Warnings would go straight to standard error, for every unknown tag and every file with the older Deflate code.
    TIFFSetWarningHandler(nullptr);
    XTIFFInitialize();
    previousExtender = TIFFSetTagExtender(gdalTagExtender);
}

} // namespace

TIFFHandler::TIFFHandler(const QString& path, bool withGeoKeys, const char* mode) : m_withGeoKeys(withGeoKeys) {
    static std::once_flag setUp;
    std::call_once(setUp, setUpLibrary);

    m_file = TIFFOpen(QFile::encodeName(path).constData(), mode);
    if (m_file && withGeoKeys)
        m_geoKeys = GTIFNew(m_file);
}

TIFFHandler::~TIFFHandler() {
    if (m_geoKeys)
        GTIFFree(m_geoKeys);
    if (m_file)
        XTIFFClose(m_file);
}
