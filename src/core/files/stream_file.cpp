/*
 * Lets a callback fill a temporary file and puts it in place once all went well.
 */
#include "core/files/stream_file.h"

#include "core/files/file_replacement.h"

#include <QFile>

#include <fstream>

bool writeStreamFile(const QString& path, const std::function<void(std::ostream&)>& write) {
    FileReplacement replacement(path);
    std::ofstream stream(QFile::encodeName(replacement.temporaryPath()).constData(), std::ios::binary);
    if (!stream)
        return false;
    write(stream);
    // Closed before the test, since the last buffered bytes may fail only here.
    stream.close();
    return stream && replacement.commit();
}
