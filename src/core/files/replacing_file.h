#pragma once

#include "core/files/file_replacement.h"

#include <QFile>

/// A file for writers that want a device, such as a PDF writer or an encoder, in place of `QSaveFile`, which follows a
/// link: it writes aside and replaces `path` on `commit` as `FileReplacement` does, a link at `path` included. Without
/// a commit nothing at `path` changes.
class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile() override;

    /// Flushes, closes and puts the file in place. False when any write failed.
    [[nodiscard]] bool commit();

private:
    FileReplacement m_replacement;
};
