#include "image/raster/tiff_handler.h"

#include <QFile>

#include <geotiff.h>
#include <xtiffio.h>

#include <mutex>

namespace {

TIFFExtendProc previousExtender = nullptr;

/// libtiff has a name for the tag that holds an elevation raster's no-data value, but no description of it.
void gdalNoDataTagExtender(TIFF* file) {
    static char name[] = "GDAL_NODATA";
    static const TIFFFieldInfo field{TIFFTAG_GDAL_NODATA, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII,
                                     FIELD_CUSTOM,        true,          false,         name};
    if (previousExtender)
        previousExtender(file);
    TIFFMergeFieldInfo(file, &field, 1);
}

void setUpLibrary() {
    // Warnings would go straight to standard error, for every unknown tag and every file with the older Deflate code.
    TIFFSetWarningHandler(nullptr);
    XTIFFInitialize();
    previousExtender = TIFFSetTagExtender(gdalNoDataTagExtender);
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
