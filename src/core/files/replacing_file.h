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

    /// Whether a write, a seek or the commit failed.
    bool failed() const { return m_failed; }
    /// The system's `errno` of the first failure, taken as the failing call returned; 0 when it gave none.
    int errorNumber() const { return m_errorNumber; }

    bool seek(qint64 position) override;

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    void noteFailure(int errorNumber);

    FileReplacement m_replacement;
    bool m_failed = false;
    int m_errorNumber = 0;
};
