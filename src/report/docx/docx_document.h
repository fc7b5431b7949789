/// A small WordprocessingML (DOCX) writer: headings, paragraphs, tables and PNG pictures, in the order they are added,
/// on A4 portrait pages. Enough for the reports; it reads nothing and knows no template.
///
/// Texts are plain Unicode: they are escaped, never read as markup. Lengths of pictures are in centimetres. One
/// document belongs to one thread at a time.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class DocxDocument {
public:
    enum class Style { Normal, Title, Subtitle, Heading1, Heading2, Caption, Note };

    /// Each row holds one text per column. With `header`, the first row is set in bold on a grey ground.
    struct Table {
        std::vector<QStringList> rows;
        bool header = true;
        /// Columns from this one on are right-aligned: the numbers.
        int firstNumberColumn = 1;
    };

    explicit DocxDocument(QString title = {});

    void addParagraph(const QString& text, Style style = Style::Normal);
    void addHeading(const QString& text, int level = 1) {
        addParagraph(text, level <= 1 ? Style::Heading1 : Style::Heading2);
    }
    void addTable(const Table& table);
    /// Scaled to `widthCm`, keeping its aspect; no wider than the text column. A null image adds nothing.
    void addPicture(const QImage& image, double widthCm, const QString& caption = {});

    /// Writes the document aside and renames it over `path`. Throws `FileError` when that fails, whose message names
    /// the file and, where the system says, why, in the user's language.
    void save(const QString& path) const;

    /// The parts of the package by name, as `save` writes them. For tests and for `save`.
    std::vector<std::pair<QString, QByteArray>> parts() const;

private:
    struct Picture {
        QByteArray png;
        QString name; ///< In "word/media".
    };

    QString m_title;
    QString m_body; ///< The children of <w:body>, without the section properties.
    std::vector<Picture> m_pictures;
};
