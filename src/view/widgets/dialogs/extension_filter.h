#pragma once

#include <QList>
#include <QString>

#include <vector>

/// One file format in a file dialog. The program's formats are listed in file_formats.h.
struct QvExtensionFilter {
    const char* labelKey;          ///< In the translation context "QvExtensionFilter".
    QList<const char*> extensions; ///< Without the dot; "*" stands for every file.

    /// For `QFileDialog`: "LASer/LiDAR format (*.las *.laz);; ...", optionally led by an entry for all of them.
    static QString filterString(bool withAllFormats, const std::vector<QvExtensionFilter>& filters);
    /// Whether `path` ends with one of the extensions, in any case and with or without a dot before it.
    static bool matches(const QString& path, const QvExtensionFilter& filter);
};
