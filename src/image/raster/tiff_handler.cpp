#include "image/raster/tiff_handler.h"

#include <QFile>

#include <geotiff.h>
#include <xtiffio.h>

#include <cerrno>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// Read and write permissions for all, less what the user's mask takes away, as for any file that a save creates.
constexpr mode_t kCreatedPermissions = 0666;

/// Files are never mapped: the readers ask for "rm" in any case, since a file that shrinks under a mapping faults.
int noMapping(thandle_t, void**, toff_t*) {
    return 0;
}

void noUnmapping(thandle_t, void*, toff_t) {}

} // namespace

template <class Result>
Result TIFFHandler::failed(Result result) {
    if (m_errorNumber == 0)
        m_errorNumber = errno != 0 ? errno : EIO;
    return result;
}

struct TIFFHandler::Io {
    static tmsize_t read(thandle_t handler, void* data, tmsize_t count) {
        auto& self = *static_cast<TIFFHandler*>(handler);
        tmsize_t done = 0;
        while (done < count) {
            const ssize_t read = ::read(self.m_descriptor, static_cast<char*>(data) + done, std::size_t(count - done));
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                return self.failed(tmsize_t(-1));
            if (read == 0)
                break;
            done += read;
        }
        return done;
    }

    static tmsize_t write(thandle_t handler, void* data, tmsize_t count) {
        auto& self = *static_cast<TIFFHandler*>(handler);
        tmsize_t done = 0;
        while (done < count) {
            const ssize_t written =
                ::write(self.m_descriptor, static_cast<const char*>(data) + done, std::size_t(count - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return self.failed(tmsize_t(-1));
            done += written;
        }
        return done;
    }

    static toff_t seek(thandle_t handler, toff_t offset, int whence) {
        auto& self = *static_cast<TIFFHandler*>(handler);
        const off_t position = ::lseek(self.m_descriptor, off_t(offset), whence);
        return position < 0 ? self.failed(~toff_t(0)) : toff_t(position);
    }

    static int close(thandle_t handler) {
        auto& self = *static_cast<TIFFHandler*>(handler);
        const int closed = ::close(std::exchange(self.m_descriptor, -1));
        return closed != 0 ? self.failed(closed) : 0;
    }

    static toff_t size(thandle_t handler) {
        auto& self = *static_cast<TIFFHandler*>(handler);
        struct stat status {};
        return ::fstat(self.m_descriptor, &status) == 0 ? toff_t(status.st_size) : self.failed(toff_t(0));
    }
};

TIFFHandler::TIFFHandler(const QString& path, bool withGeoKeys, const char* mode) : m_withGeoKeys(withGeoKeys) {
    static std::once_flag setUp;
    std::call_once(setUp, setUpLibrary);

    const bool writes = mode[0] != 'r';
    const QByteArray name = QFile::encodeName(path);
    m_descriptor =
        ::open(name.constData(), (writes ? O_RDWR | O_CREAT | O_TRUNC : O_RDONLY) | O_CLOEXEC, kCreatedPermissions);
    if (m_descriptor < 0) {
        failed(0);
        return;
    }
    m_file = XTIFFClientOpen(name.constData(), mode, this, Io::read, Io::write, Io::seek, Io::close, Io::size,
                             noMapping, noUnmapping);
    if (!m_file) {
        // libtiff leaves the handle of a file that it cannot open to its owner.
        ::close(std::exchange(m_descriptor, -1));
        return;
    }
    if (withGeoKeys)
        m_geoKeys = GTIFNew(m_file);
}

TIFFHandler::~TIFFHandler() {
    close();
}

int TIFFHandler::close() {
    if (m_geoKeys)
        GTIFFree(std::exchange(m_geoKeys, nullptr));
    if (m_file)
        XTIFFClose(std::exchange(m_file, nullptr));
    return m_errorNumber;
}
