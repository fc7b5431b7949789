/*
 * Builds a Word document in memory and writes it as a ZIP package of XML parts and PNG files. The
 * add methods turn each text, table or picture straight into WordprocessingML and append it to
 * `m_body`, so the order of calls is the order on the page. Pictures also go to `m_pictures`,
 * whose positions give the numbers that tie the markup to the files. `parts` wraps this state in
 * the fixed parts and changes nothing, so a document can be saved more than once. `save` packs the
 * parts into a temporary file and commits it once every step has succeeded.
 */
#include "report/docx/docx_document.h"

#include "core/files/file_error.h"
#include "core/files/file_replacement.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <minizip/zip.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// English Metric Units, in which DrawingML gives sizes: 914400 to the inch, so 914400 / 2.54 =
// 360000 to the centimetre.
constexpr double kEmuPerCm = 360000;
constexpr double kTextWidthCm = 17; ///< A4 less two margins of 2 cm.
// The text area is 16838 - 2 * 1134 = 14570 twips high, about 25.7 cm, so the tallest picture
// leaves some 3.7 cm for its caption.
constexpr double kMaxPictureHeightCm = 22;
// Has to agree with the page set up in `parts`, 11906 - 2 * 1134 = 9638 twips; a change of the
// margins there needs one here and in `kTextWidthCm`.
constexpr int kTextWidthTwips = 9638; ///< The same 17 cm.
/// The table text's size, 9 points, in twips.
constexpr double kTableFontTwips = 180;
/// The width of a character of the table text, bold, in ems, wide enough for the fonts that stand in for Liberation
/// Sans where it is missing; a character of the wide East Asian scripts takes a whole em.
constexpr double kCharacterEms = 0.7;
/// A cell's left and right margins of Word's default, 0.19 cm each.
constexpr int kCellMarginsTwips = 216;

const char* const kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kRelationshipNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/// XML 1.0 allows no control characters but tab and line ends; a name may hold any.
QString escaped(const QString& text) {
    // The forbidden characters are dropped, not escaped, as XML 1.0 has no legal form for them and
    // a single one would make the whole part ill-formed.
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c >= QChar(0x20) || c == '\t' || c == '\n' || c == '\r')
            clean += c;
    return clean.toHtmlEscaped();
}

// Gives the `w:styleId` that `styles` defines; a new style needs a case here and a definition
// there.
const char* styleId(DocxDocument::Style style) {
    switch (style) {
    case DocxDocument::Style::Title:
        return "Title";
    case DocxDocument::Style::Subtitle:
        return "Subtitle";
    case DocxDocument::Style::Heading1:
        return "Heading1";
    case DocxDocument::Style::Heading2:
        return "Heading2";
    case DocxDocument::Style::Caption:
        return "Caption";
    case DocxDocument::Style::Note:
        return "Note";
    case DocxDocument::Style::Normal:
        break;
    }
    return "Normal";
}

/// One run per line, so that a line end in a text stays one.
QString runs(const QString& text, const QString& runProperties = {}) {
    // Every run after the first opens with the break, so a text of two lines gives two runs in one
    // paragraph. An empty text still splits into one empty line and gives one run.
    QString xml;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        xml += "<w:r>" + runProperties;
        if (i > 0)
            xml += "<w:br/>";
        xml += QString("<w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(escaped(lines[i]));
    }
    return xml;
}

// A cell has to hold a paragraph even when its text is empty. All values go in through one `arg`
// call, so a "%1" within the text is kept and not taken for a place marker.
QString tableCell(const QString& text, int widthTwips, bool header, bool right) {
    QString properties = QString("<w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(widthTwips);
    if (header)
        properties += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9D9D9\"/>";
    return QString("<w:tc><w:tcPr>%1</w:tcPr><w:p><w:pPr><w:pStyle w:val=\"TableText\"/>%2</w:pPr>%3</w:p></w:tc>")
        .arg(properties, right ? "<w:jc w:val=\"right\"/>" : "", runs(text, header ? "<w:rPr><w:b/></w:rPr>" : ""));
}

// An estimate from the character codes alone, with no font consulted: "Volume" has 6 characters of
// 0.7 em, so 4.2 em or 4.2 * 180 = 756 twips.
double textWidthTwips(const QString& text) {
    double ems = 0;
    for (const QChar c : text)
        ems += c.unicode() >= 0x2E80 ? 1 : kCharacterEms;
    return ems * kTableFontTwips;
}

/// The widest piece of `text` between two places where a line may break.
double longestWordTwips(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    double widest = 0;
    // A piece includes the space behind its word; it is trimmed off, as a space at a line's end
    // needs no room. The finder returns -1 past the last boundary, which ends the loop.
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        widest = std::max(widest, textWidthTwips(text.mid(start, end - start).trimmed()));
    return widest;
}

/// Widths that fill the text column: equal where every line fits so. Else each column gets the room of its longest
/// word first, so that no word breaks where the table can hold them all, and the rest goes to the columns by how much
/// room their longest lines lack.
std::vector<int> columnWidths(const std::vector<QStringList>& rows, int columns) {
    // Both start at the bare margins, so that a column of empty cells keeps some width and the
    // sums used as divisors below are above 0.
    std::vector<double> least(columns, kCellMarginsTwips), wanted(columns, kCellMarginsTwips);
    for (const QStringList& row : rows)
        for (int column = 0; column < std::min(columns, int(row.size())); ++column)
            for (const QString& line : row[column].split('\n')) {
                least[column] = std::max(least[column], longestWordTwips(line) + kCellMarginsTwips);
                wanted[column] = std::max(wanted[column], textWidthTwips(line) + kCellMarginsTwips);
            }
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    const double wantedSum = std::accumulate(wanted.begin(), wanted.end(), 0.0);
    std::vector<int> widths(columns, kTextWidthTwips / columns);
    if (std::ranges::all_of(wanted, [&](double width) { return width <= kTextWidthTwips / columns; }))
        return widths;
    for (int column = 0; column < columns; ++column) {
        // The case where not even the longest words fit side by side: all columns shrink by the
        // same factor, and words may break.
        double width = least[column] * kTextWidthTwips / leastSum;
        // Where all lines fit, the columns grow in proportion: wanted widths of 6000 and 1000
        // become 8261 and 1376. Where only the words fit, least widths of 1000 and 2000 with
        // wanted ones of 2000 and 12000 leave 6638 to share; the first column lacks 1000 of 11000
        // in all, so the widths become 1603 and 8034. In that case `wantedSum` is above the text
        // width and `leastSum` below it, so the divisor is positive.
        if (wantedSum <= kTextWidthTwips)
            width = wanted[column] * kTextWidthTwips / wantedSum;
        else if (leastSum < kTextWidthTwips)
            width = least[column] +
                    (wanted[column] - least[column]) * (kTextWidthTwips - leastSum) / (wantedSum - leastSum);
        widths[column] = int(width);
    }
    return widths;
}

// Each part of a package needs a content type, by its extension or by its own name. A new kind of
// part in `parts` needs an entry here as well.
QString contentTypes() {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Default Extension="png" ContentType="image/png"/>)"
           R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
           R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
           R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
           R"(</Types>)";
}

// A reader finds the main document through this part. Targets are relative to the package root and
// have to match the names in `parts`.
QString packageRelationships() {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
           R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
           R"(</Relationships>)";
}

// The time is taken at each call, so two calls of `parts` on the same document can differ in this
// part.
QString coreProperties(const QString& title) {
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return QString(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" )"
                   R"(xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" )"
                   R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
                   R"(<dc:title>%1</dc:title><dc:creator>Tollvik</dc:creator>)"
                   R"(<dcterms:created xsi:type="dcterms:W3CDTF">%2</dcterms:created>)"
                   R"(</cp:coreProperties>)")
        .arg(escaped(title), now);
}

QString paragraphStyle(const char* id, const char* name, const QString& paragraph, const QString& run) {
    return QString(R"(<w:style w:type="paragraph" w:styleId="%1"><w:name w:val="%2"/><w:basedOn w:val="Normal"/>)"
                   R"(<w:qFormat/><w:pPr>%3</w:pPr><w:rPr>%4</w:rPr></w:style>)")
        .arg(id, name, paragraph, run);
}

// Font sizes are in half points, so 20 is 10 points; spacings before and after are in twips, and
// an automatic line of 264 is 264 / 240 = 1.1 lines.
QString styles() {
    QString xml = QString(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="%1"><w:docDefaults><w:rPrDefault><w:rPr>)"
                          R"(<w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans" w:cs="Liberation Sans"/>)"
                          R"(<w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="en-GB"/></w:rPr></w:rPrDefault>)"
                          R"(<w:pPrDefault><w:pPr><w:spacing w:after="100" w:line="264" w:lineRule="auto"/></w:pPr>)"
                          R"(</w:pPrDefault></w:docDefaults>)"
                          R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>)"
                          R"(<w:qFormat/></w:style>)")
                      .arg(kMainNamespace);
    xml += paragraphStyle("Title", "Title", R"(<w:spacing w:after="120"/>)",
                          R"(<w:b/><w:color w:val="1F3864"/><w:sz w:val="48"/><w:szCs w:val="48"/>)");
    xml += paragraphStyle("Subtitle", "Subtitle", R"(<w:spacing w:after="240"/>)",
                          R"(<w:color w:val="595959"/><w:sz w:val="26"/><w:szCs w:val="26"/>)");
    // `keepNext` holds a heading on the page of the paragraph that follows. `outlineLvl` counts
    // from 0, the top level of the outline.
    xml += paragraphStyle("Heading1", "heading 1",
                          R"(<w:keepNext/><w:spacing w:before="360" w:after="120"/><w:outlineLvl w:val="0"/>)",
                          R"(<w:b/><w:color w:val="1F3864"/><w:sz w:val="32"/><w:szCs w:val="32"/>)");
    xml += paragraphStyle("Heading2", "heading 2",
                          R"(<w:keepNext/><w:spacing w:before="240" w:after="80"/><w:outlineLvl w:val="1"/>)",
                          R"(<w:b/><w:sz w:val="26"/><w:szCs w:val="26"/>)");
    xml += paragraphStyle("Caption", "caption", R"(<w:jc w:val="center"/><w:spacing w:after="200"/>)",
                          R"(<w:i/><w:sz w:val="18"/><w:szCs w:val="18"/>)");
    xml += paragraphStyle("Note", "Note", {}, R"(<w:i/><w:color w:val="7F7F7F"/>)");
    // Not in `Style`, as only `tableCell` refers to it. Its 18 half points are the 9 points of
    // `kTableFontTwips`; if one changes without the other, `columnWidths` misjudges the room.
    xml += paragraphStyle("TableText", "Table Text", R"(<w:spacing w:before="20" w:after="20"/>)",
                          R"(<w:sz w:val="18"/><w:szCs w:val="18"/>)");
    xml += R"(<w:style w:type="table" w:styleId="ReportTable"><w:name w:val="Report Table"/><w:tblPr>)"
           R"(<w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="808080"/>)"
           R"(<w:left w:val="single" w:sz="4" w:space="0" w:color="808080"/>)"
           R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="808080"/>)"
           R"(<w:right w:val="single" w:sz="4" w:space="0" w:color="808080"/>)"
           R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="808080"/>)"
           R"(<w:insideV w:val="single" w:sz="4" w:space="0" w:color="808080"/></w:tblBorders>)"
           R"(<w:tblCellMar><w:left w:w="80" w:type="dxa"/><w:right w:w="80" w:type="dxa"/></w:tblCellMar>)"
           R"(</w:tblPr></w:style></w:styles>)";
    return xml;
}

bool addEntry(zipFile archive, const QString& name, const QByteArray& bytes) {
    constexpr uLong kUtf8Names = 0x0800;
    zip_fileinfo info{};
    const QDateTime now = QDateTime::currentDateTime();
    // minizip counts months from 0 and `QDate` from 1, hence the 1 taken off.
    info.tmz_date = {static_cast<uInt>(now.time().second()),    static_cast<uInt>(now.time().minute()),
                     static_cast<uInt>(now.time().hour()),      static_cast<uInt>(now.date().day()),
                     static_cast<uInt>(now.date().month() - 1), static_cast<uInt>(now.date().year())};
    if (zipOpenNewFileInZip4_64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                kUtf8Names, 0) != ZIP_OK)
        return false;
    // The entry is closed even after a failed write, as the call to close it stands first in the
    // condition.
    const bool written = zipWriteInFileInZip(archive, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

} // namespace

DocxDocument::DocxDocument(QString title) : m_title(std::move(title)) {}

void DocxDocument::addParagraph(const QString& text, Style style) {
    m_body += QString("<w:p><w:pPr><w:pStyle w:val=\"%1\"/></w:pPr>%2</w:p>").arg(styleId(style), runs(text));
}

void DocxDocument::addTable(const Table& table) {
    if (table.rows.empty())
        return;
    // The longest row sets the number of columns. Shorter rows are filled up with empty cells, as
    // `value` returns an empty string past a row's end.
    const int columns = int(std::ranges::max_element(table.rows, {}, &QStringList::size)->size());
    // Rows may exist and all be empty; `columnWidths` would then divide by 0.
    if (columns == 0)
        return;
    const std::vector<int> widths = columnWidths(table.rows, columns);
    // The width of 5000 is in fiftieths of a percent, the full text column. The fixed layout makes
    // Word keep the computed widths instead of fitting them to the contents.
    QString xml = R"(<w:tbl><w:tblPr><w:tblStyle w:val="ReportTable"/><w:tblW w:w="5000" w:type="pct"/>)"
                  R"(<w:tblLayout w:type="fixed"/><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)";
    for (const int width : widths)
        xml += QString("<w:gridCol w:w=\"%1\"/>").arg(width);
    xml += "</w:tblGrid>";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const bool header = table.header && row == 0;
        // `tblHeader` repeats the row at the top of each page the table runs on to; `cantSplit`
        // keeps a row whole on one page.
        xml += header ? "<w:tr><w:trPr><w:tblHeader/><w:cantSplit/></w:trPr>" : "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
        for (int column = 0; column < columns; ++column)
            xml += tableCell(table.rows[row].value(column), widths[column], header, column >= table.firstNumberColumn);
        xml += "</w:tr>";
    }
    // Word wants a paragraph between two tables, and one after the last.
    m_body += xml + "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr></w:p>";
}

void DocxDocument::addPicture(const QImage& image, double widthCm, const QString& caption) {
    if (image.isNull())
        return;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // Encoding comes before any change to the document, so a failure leaves `m_body` and
    // `m_pictures` as they were.
    if (!image.save(&png, "png"))
        throw FileError(FileReason::kImage, "Could not encode a picture of the report");
    // Picture 1 is "image1.png" with the id "rIdImage1". `parts` derives the same id from the
    // position in `m_pictures`, so its entries must keep their order.
    const int number = int(m_pictures.size()) + 1;
    m_pictures.push_back({png.data(), QString("image%1.png").arg(number)});

    double width = std::min(widthCm, kTextWidthCm);
    double height = width * image.height() / image.width();
    // A picture too tall is narrowed by the same factor: 1000 by 2000 pixels at 17 cm would be 34
    // cm high, so it becomes 17 * 22 / 34 = 11 cm by 22 cm. The width is changed first, as it
    // needs the old height.
    if (height > kMaxPictureHeightCm) {
        width *= kMaxPictureHeightCm / height;
        height = kMaxPictureHeightCm;
    }
    const auto cx = static_cast<long long>(std::llround(width * kEmuPerCm));
    const auto cy = static_cast<long long>(std::llround(height * kEmuPerCm));
    // `keepNext` holds the picture on the page of the caption that follows.
    m_body += QString(R"(<w:p><w:pPr><w:keepNext/><w:jc w:val="center"/></w:pPr><w:r><w:drawing>)"
                      R"(<wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="%1" cy="%2"/>)"
                      R"(<wp:docPr id="%3" name="Picture %3"/><wp:cNvGraphicFramePr>)"
                      R"(<a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
                      R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
                      R"(<pic:pic><pic:nvPicPr><pic:cNvPr id="%3" name="%4"/><pic:cNvPicPr/></pic:nvPicPr>)"
                      R"(<pic:blipFill><a:blip r:embed="rIdImage%3"/><a:stretch><a:fillRect/></a:stretch>)"
                      R"(</pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%1" cy="%2"/></a:xfrm>)"
                      R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>)"
                      R"(</a:graphic></wp:inline></w:drawing></w:r></w:p>)")
                  .arg(cx)
                  .arg(cy)
                  .arg(number)
                  .arg(m_pictures.back().name);
    if (!caption.isEmpty())
        addParagraph(caption, Style::Caption);
}

std::vector<std::pair<QString, QByteArray>> DocxDocument::parts() const {
    // Targets here are relative to the folder "word". Each `r:embed` id in the body needs its
    // entry, or the picture can't be found.
    QString relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        relationships +=
            QString(
                R"(<Relationship Id="rIdImage%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/%2"/>)")
                .arg(i + 1)
                .arg(m_pictures[i].name);
    relationships += "</Relationships>";

    // The section properties have to be the last child of the body, so `m_body` goes in ahead of
    // them. A single `arg` call with all three values leaves a "%1" in the body's text alone.
    const QString document =
        QString(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="%1" xmlns:r="%2" )"
                R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
                R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>%3)"
                R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" )"
                R"(w:left="1134" w:header="567" w:footer="567" w:gutter="0"/></w:sectPr></w:body></w:document>)")
            .arg(kMainNamespace, kRelationshipNamespace, m_body);

    std::vector<std::pair<QString, QByteArray>> parts{
        {"[Content_Types].xml", contentTypes().toUtf8()},
        {"_rels/.rels", packageRelationships().toUtf8()},
        {"docProps/core.xml", coreProperties(m_title).toUtf8()},
        {"word/_rels/document.xml.rels", relationships.toUtf8()},
        {"word/styles.xml", styles().toUtf8()},
        {"word/document.xml", document.toUtf8()},
    };
    for (const Picture& picture : m_pictures)
        parts.emplace_back("word/media/" + picture.name, picture.png);
    return parts;
}

void DocxDocument::save(const QString& path) const {
    FileReplacement replacement(path);
    const zipFile archive = zipOpen64(QFile::encodeName(replacement.temporaryPath()).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        throw FileError(FileReason::kWrite).atFile(path, errno);
    // Cleared so that a failure that sets no `errno` isn't reported with the number of an earlier
    // call.
    errno = 0;
    bool added = true;
    // After the first failure the remaining entries are skipped, so none of them can overwrite its
    // `errno`.
    for (const auto& [name, bytes] : parts())
        added = added && addEntry(archive, name, bytes);
    // Each taken as its call fails: what follows may set `errno` anew.
    const int addError = added ? 0 : errno;
    // Runs even after a failure, as it releases the archive. It also writes the central directory,
    // without which the file is no complete ZIP, so it has to come before `commit`.
    const bool closed = zipClose(archive, nullptr) == ZIP_OK;
    const int closeError = closed ? 0 : errno;
    if (!added || !closed)
        throw FileError(FileReason::kWrite).atFile(path, added ? closeError : addError);
    if (!replacement.commit())
        throw FileError(FileReason::kWrite).atFile(path, replacement.errorNumber());
}
