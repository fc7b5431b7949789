#include "image/raster/tiff_handler.h"

#include <QFile>

#include <geotiff.h>
#include <xtiffio.h>

#include <mutex>

TIFFHandler::TIFFHandler(const QString& path, bool withGeoKeys, const char* mode) : m_withGeoKeys(withGeoKeys) {
    static std::once_flag tagsRegistered;
    std::call_once(tagsRegistered, XTIFFInitialize);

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
