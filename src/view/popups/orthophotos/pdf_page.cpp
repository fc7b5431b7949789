/*
 * Stacks a painter on a PDF writer on a replacing file, each needing the one before, and closes
 * them in reverse.
 */
#include "view/popups/orthophotos/pdf_page.h"

#include "core/files/file_error.h"

#include <QPdfWriter>

#include <cerrno>

PdfPage::PdfPage(const QString& path, const QPageSize& size, QPageLayout::Orientation orientation,
                 const QMarginsF& margins, int resolution)
    : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly))
        throw FileError(FileReason::kWrite).atFile(path, errno);
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(QPageLayout(size, orientation, margins, QPageLayout::Millimeter));
    if (!m_painter.begin(m_writer.get()))
        throw FileError(FileReason::kWrite, path.toStdString() + ": the page cannot be drawn");
}

// A page destroyed without `finish` ends its painter but never commits the file.
PdfPage::~PdfPage() {
    if (m_painter.isActive())
        m_painter.end();
}

// Only the size is taken, as the painter's origin already lies inside the margins.
QRect PdfPage::printableRect() const {
    return {QPoint(0, 0), m_writer->pageLayout().paintRectPixels(m_writer->resolution()).size()};
}

int PdfPage::resolution() const {
    return m_writer->resolution();
}

// Ending the painter completes the PDF, so it precedes the commit; if it fails, nothing is
// committed.
void PdfPage::finish() {
    if (!m_painter.end() || !m_file.commit())
        throw FileError(FileReason::kWrite).atFile(m_path, m_file.errorNumber());
}
