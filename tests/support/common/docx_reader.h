/// What an independent reader finds in a DOCX file, for tests of the reports.
#pragma once

#include <QStringList>

#include <vector>

namespace support {

/// Every paragraph's text, every table as rows of cells, and the number of pictures.
struct DocxContent {
    QStringList paragraphs;
    std::vector<std::vector<QStringList>> tables;
    int pictures = 0;

    bool hasRow(const QStringList& row) const;
};

/// Reads the file with python-docx; the test fails when that cannot.
DocxContent readWithPythonDocx(const QString& path);

} // namespace support
