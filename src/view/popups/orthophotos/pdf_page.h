/// One page of a PDF file, written through a painter. The file is written aside and takes its name only when the
/// page is finished, so a failed export leaves no half-written file where the old one was.
///
/// Throws `FileError` when the file cannot be written. Any thread, but one page on one thread.
#pragma once

#include "core/files/replacing_file.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>

#include <memory>

class QPdfWriter;

class PdfPage {
public:
    /// `margins` are in millimetres.
    PdfPage(const QString& path, const QPageSize& size, QPageLayout::Orientation orientation, const QMarginsF& margins,
            int resolution);
    ~PdfPage();

    QPainter& painter() { return m_painter; }
    /// The printable area in the painter's coordinates, device pixels from the top left inside the margins.
    QRect printableRect() const;
    int resolution() const;
    /// Ends the painter and renames the file into place.
    void finish();

private:
    QString m_path;
    ReplacingFile m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};
