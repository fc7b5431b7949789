/*
 * Writes and reads CAD points as lines of text for TXT and KOO, which share one writer and one
 * reader and differ in how they report failure. A save turns the selected points into world
 * coordinates in the file's units and quotes their texts through `fieldOf`; a load undoes this
 * with `LineFieldReader`, field by field from the left. Column order, quoting and options must
 * therefore agree on both sides. Loaded points gather in an addition to the drawing, which is
 * committed only after the last line has parsed.
 */
#include "io/points/cad_point_formats.h"

#include "io/formats/cad_kit.h"
#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/formats/text_lines.h"

namespace {

constexpr QChar kQuote = '"';

// Quotes only where the reader would otherwise go wrong: a separator inside would split the field,
// and a leading quote would pass for an opening one. With a blank as separator, `a" b` becomes
// `"a"" b"`, while `5"` stays as it is.
std::string fieldOf(const QString& text, QChar separator) {
    QString field = io::withoutControlCharacters(text);
    if (field.contains(separator) || field.startsWith(kQuote))
        field = kQuote + field.replace(kQuote, "\"\"") + kQuote;
    return field.toStdString();
}

void writePoints(const LoadSaveContext& context, const MorvaneGeometryData& data, const CadPointOptions& options) {
    const io::FileUnits units(context);
    const std::string separator = QString(options.separator).toStdString();
    io::OutputFile file(context.path);
    file.writeEach(data.points().size(), *context.progress, [&](std::string& text, std::size_t index) {
        const drawing::Point& point = data.points()[int(index)];
        if (!options.selects(point.layerId))
            return;
        text += fieldOf(point.name, options.separator);
        for (const double value : units.toFile(data.origin() + point.location.cast<double>()))
            io::appendFixed(text += separator, value, options.decimals);
        // A point without a colour is written as 0 0 0, so that the code behind it keeps its
        // column.
        if (const QRgb color = point.color.value_or(0); options.colors)
            for (const int channel : {qRed(color), qGreen(color), qBlue(color)})
                io::appendNumber(text += separator, channel);
        if (options.pointCode)
            text += separator + fieldOf(point.code, options.separator);
        text += '\n';
    });
    file.commit();
}

/// Takes the fields of a line from the left. Past its end they are empty.
class LineFieldReader {
public:
    LineFieldReader(QString line, QChar separator) : m_line(std::move(line)), m_separator(separator) {}

    // A quoted field ends one past its closing quote, a plain one at the separator, which is then
    // stepped over. In `"a b" 7` the closing quote is at 4, so the field ends before 5 and the
    // next starts at 6. The `min` keeps the position within the line, where further calls give
    // empty texts.
    QString text() {
        const std::optional<int> quote = closingQuote();
        const int end = quote ? *quote + 1 : nextSeparator();
        const QString field = m_line.mid(m_position, end - m_position);
        m_position = std::min(end + 1, m_line.size());
        return quote ? field.mid(1).chopped(1).replace("\"\"", kQuote) : field;
    }

    /// Throws `DamagedFile`.
    double number() { return io::parseNumber<double>(text().trimmed().toStdString()); }

private:
    int nextSeparator() const {
        const int found = m_line.indexOf(m_separator, m_position);
        return found < 0 ? m_line.size() : found;
    }

    /// Of a field that stands in quotes.
    std::optional<int> closingQuote() const {
        if (!m_line.midRef(m_position).startsWith(kQuote))
            return {};
        // A quote closes the field only before a separator or the end of the line. Doubled quotes
        // are skipped as a pair, since the second may stand before a separator: in `"a"" b"` the
        // search goes on from 2 to 4 and closes at 6. Without a closing quote the field is read as
        // a plain one.
        for (int i = m_position + 1; (i = m_line.indexOf(kQuote, i)) >= 0; i += m_line[i + 1] == kQuote ? 2 : 1)
            if (i + 1 == m_line.size() || m_line[i + 1] == m_separator)
                return i;
        return {};
    }

    QString m_line;
    QChar m_separator;
    int m_position = 0;
};

void readPoints(const LoadSaveContext& context, MorvaneGeometryData& data, const CadPointOptions& options) {
    constexpr int kColorFields = 3;
    const io::FileUnits units(context);
    io::TextLines lines(context.path, *context.progress);
    io::DrawingAddition addition(data);
    // A file without points adds no layer.
    std::optional<int> layerKey;
    while (const auto line = lines.next()) {
        if (io::Words(*line).atEnd())
            continue;
        LineFieldReader fields(QString::fromStdString(std::string(*line)), options.separator);
        if (!layerKey)
            layerKey = addition.findOrAddLayer(io::layerNamedAfter(context.path));
        drawing::Point& point = addition.points.emplace_back();
        point.layerId = *layerKey;
        point.name = fields.text();
        // The braces make the three calls run from left to right, as x, y and z; as arguments in
        // parentheses their order would be unspecified.
        point.location = addition.offsetOf(units.fromFile({fields.number(), fields.number(), fields.number()}));
        // The colours are taken only to reach the code, so `colors` has to match the file: with it
        // off and `pointCode` on, `P 1 2 3 255 0 0 K` gives the code 255.
        for (int i = 0; options.colors && i < kColorFields; ++i)
            fields.text();
        if (options.pointCode)
            point.code = fields.text();
    }
    addition.commit();
}

// Whole messages, which say no more than these.
constexpr const char* kTxtSaveFailed = QT_TRANSLATE_NOOP("LoadSaveMessages", "save_txt_cad_error");
constexpr const char* kTxtUnreadable = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_txt_cad_error");
constexpr const char* kTxtDamaged = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_txt_points_error");

} // namespace

// The `try` spans the whole function, notes included, so a `FileError` from any step becomes the
// one message without its own reason.
LoadSaveStatus TXTLoadSaveFormat<MorvaneGeometryData>::save(const LoadSaveContext& context,
                                                            const MorvaneGeometryData& data) const try {
    writePoints(context, data, *this);
    LoadSaveStatus status;
    io::tellTextsNotWritten(status, data, *this, "TXT");
    io::tellShapesNotWritten(status, data, *this, "TXT");
    return status;
} catch (const FileError&) {
    return LoadSaveStatus::failure(FileError(kTxtSaveFailed));
}

LoadSaveStatus TXTLoadSaveFormat<MorvaneGeometryData>::load(const LoadSaveContext& context,
                                                            MorvaneGeometryData::Ptr& data) const try {
    readPoints(context, *data, *this);
    return {};
} catch (const UnreadableFile&) {
    return LoadSaveStatus::failure(FileError(kTxtUnreadable));
} catch (const DamagedFile&) {
    return LoadSaveStatus::failure(FileError(kTxtDamaged));
}

LoadSaveStatus KOOLoadSaveFormat<MorvaneGeometryData>::save(const LoadSaveContext& context,
                                                            const MorvaneGeometryData& data) const {
    LoadSaveStatus status = io::attempt(io::kSaveCad, "KOO", [&] { writePoints(context, data, *this); });
    io::tellTextsNotWritten(status, data, *this, "KOO");
    io::tellShapesNotWritten(status, data, *this, "KOO");
    return status;
}

LoadSaveStatus KOOLoadSaveFormat<MorvaneGeometryData>::load(const LoadSaveContext& context,
                                                            MorvaneGeometryData::Ptr& data) const {
    return io::attempt(io::kLoadCad, "KOO", [&] { readPoints(context, *data, *this); });
}
