/*
 * Splits a line into fields and turns single fields into text or numbers when asked. A field is a
 * view, either into the caller's line or into a converted copy that the record owns, so the line
 * must outlive the use of the record. The splitter settles its route once, at construction: a
 * table of delimiting bytes where each delimiter is a single ASCII character, otherwise a split of
 * the decoded text by QString. On either route `addField` removes the quotes.
 */
#include "io/dsv/dsv_record.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool isWhiteSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// What may stand around the quotes of a quoted field.
bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

QString decoded(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12m" parses as 12 but stops before the "m" and gives
    // nothing, as do empty text and a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A number with a decimal comma, as spreadsheets write them in many languages ("235277,61"): one comma and no point.
/// Where a comma delimits the fields, no field holds one.
std::optional<double> parseDecimalComma(std::string_view text) {
    const std::size_t comma = text.find(',');
    // "1,234" is read as 1.234, never as a thousand; "1,234,5" and "1.234,5" are refused.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string pointed(text);
    pointed[comma] = '.';
    return parseWhole<double>(pointed);
}

bool isExpression(const QVariant& delimiter) {
    return delimiter.userType() == QMetaType::QRegularExpression;
}

/// Empty unless the delimiter stands for a set of single ASCII characters.
std::string delimitingCharacters(const QVariant& delimiter) {
    // Just `\s` with default options takes the table; any other expression, and a string of
    // several bytes, goes through QString.
    if (isExpression(delimiter))
        return std::string(delimiter.toRegularExpression() == QRegularExpression("\\s") ? kWhiteSpace : "");
    const QByteArray literal = delimiter.toString().toUtf8();
    // One byte of UTF-8 is ASCII and never occurs inside a longer character, so bytes can be
    // compared alone. "x" yields "xX".
    return literal.size() == 1 ? (literal.toLower() + literal.toUpper()).toStdString() : std::string();
}

} // namespace

std::optional<QString> DsvRecord::text(int column) const {
    return has(column) ? std::optional(decoded(m_fields[column])) : std::nullopt;
}

std::optional<QString> DsvRecord::trimmedText(int column) const {
    return has(column) ? std::optional(decoded(m_fields[column]).trimmed()) : std::nullopt;
}

std::optional<double> DsvRecord::number(int column) const {
    const std::string_view text = numeral(column);
    auto value = parseWhole<double>(text);
    if (!value)
        value = parseDecimalComma(text);
    // `std::from_chars` accepts "inf" and "nan", which must not pass as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Eigen::Vector3d> DsvRecord::numbers(const ColumnTriple& columns) const {
    Eigen::Vector3d values;
    for (int i = 0; i < 3; ++i) {
        const auto value = number(columns[i]);
        if (!value)
            return {};
        values[i] = *value;
    }
    return values;
}

std::optional<std::int64_t> DsvRecord::integer(int column, std::int64_t minimum, std::int64_t maximum) const {
    const auto value = parseWhole<std::int64_t>(numeral(column));
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return *value;
}

QStringList DsvRecord::toStringList() const {
    QStringList texts;
    for (const std::string_view field : m_fields)
        texts.append(decoded(field));
    return texts;
}

/// The field as `std::from_chars` wants it: without white space or a plus sign.
std::string_view DsvRecord::numeral(int column) const {
    // A missing column becomes empty text, which no parser accepts.
    std::string_view field = has(column) ? m_fields[column] : "";
    while (!field.empty() && isWhiteSpace(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isWhiteSpace(field.back()))
        field.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus and is refused; stripped, it would pass as -5.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);
    return field;
}

DsvSplitter::DsvSplitter(const QVariant& delimiter, bool consecutiveAsOne)
    : m_delimiter(delimiter), m_consecutiveAsOne(consecutiveAsOne) {
    if (!isExpression(delimiter) && !delimiter.canConvert<QString>())
        throw std::runtime_error("DsvImporter: Unknown delimiter type.");
    if (const std::string characters = delimitingCharacters(delimiter); !characters.empty()) {
        // `emplace` sets the whole table to false first.
        m_isDelimiter.emplace();
        for (const unsigned char character : characters)
            (*m_isDelimiter)[character] = true;
    }
}

void DsvSplitter::split(std::string_view line, DsvRecord& record) const {
    record.m_fields.clear();
    if (!record.m_converted.isEmpty())
        record.m_converted.clear();
    if (m_isDelimiter)
        splitAtCharacters(line, record);
    else
        splitAsText(line, record);
}

void DsvSplitter::splitAtCharacters(std::string_view line, DsvRecord& record) const {
    // `<=` yields the field after a final delimiter: "a;b;" has 4 characters, and the round with
    // start 4 adds an empty third field.
    for (std::size_t start = 0, end = 0; start <= line.size(); start = ++end) {
        end = fieldEnd(line, start);
        // An empty quoted field is still two characters long here and is kept.
        if (end == start && m_consecutiveAsOne)
            continue;
        const std::string_view field = line.substr(start, end - start);
        // Nearly every field is plain: it neither starts with a quote nor with the blanks that may stand before one.
        if (field.empty() || (field.front() != '"' && !isBlank(field.front())))
            record.m_fields.push_back(field);
        else
            addField(record, field);
    }
}

std::size_t DsvSplitter::fieldEnd(std::string_view line, std::size_t start) const {
    const std::array<bool, 256>& isDelimiter = *m_isDelimiter;
    const auto nextDelimiter = [&](std::size_t from) {
        while (from < line.size() && !isDelimiter[static_cast<unsigned char>(line[from])])
            ++from;
        return from;
    };
    // Traced with `"a;b";c`: the plain end is 2, but the closing quote at 4 moves the end to 5.
    const std::size_t plainEnd = nextDelimiter(start);
    std::size_t quote = start;
    while (quote < plainEnd && isBlank(line[quote]))
        ++quote;
    if (quote == plainEnd || line[quote] != '"')
        return plainEnd;
    // A quoted field ends after its closing quote, past any delimiter between the quotes.
    for (std::size_t at = quote + 1; at < line.size(); ++at) {
        if (line[at] != '"')
            continue;
        // Skips the second of a doubled quote, so that it does not close the field.
        if (at + 1 < line.size() && line[at + 1] == '"')
            ++at;
        else
            return nextDelimiter(at + 1);
    }
    return plainEnd; // No closing quote: the quote is part of a plain field.
}

void DsvSplitter::splitAsText(std::string_view line, DsvRecord& record) const {
    const auto behaviour = m_consecutiveAsOne ? Qt::SkipEmptyParts : Qt::KeepEmptyParts;
    const QString text = decoded(line);
    const QStringList fields = isExpression(m_delimiter)
                                   ? text.split(m_delimiter.toRegularExpression(), behaviour)
                                   : text.split(m_delimiter.toString(), behaviour, Qt::CaseInsensitive);
    for (const QString& field : fields) {
        // The views point at the bytes of each array, which stay in place when the list grows; the
        // record must keep the arrays for that.
        record.m_converted.append(field.toUtf8());
        const QByteArray& bytes = record.m_converted.constLast();
        addField(record, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    }
}

/// A quoted field loses its quotes and, where it has any, its doubled quotes become single ones.
void DsvSplitter::addField(DsvRecord& record, std::string_view field) {
    std::string_view inner = field;
    while (!inner.empty() && isBlank(inner.front()))
        inner.remove_prefix(1);
    while (!inner.empty() && isBlank(inner.back()))
        inner.remove_suffix(1);
    // The size check matters for a lone quote, which is first and last at once; `size() - 2` would
    // wrap.
    if (inner.size() < 2 || inner.front() != '"' || inner.back() != '"') {
        // The field keeps its outer blanks, since it turned out not to be quoted.
        record.m_fields.push_back(field);
        return;
    }
    inner = inner.substr(1, inner.size() - 2);
    if (inner.find("\"\"") == std::string_view::npos) {
        record.m_fields.push_back(inner);
        return;
    }
    // The line cannot be changed, so a copy is edited: `say ""hi""` becomes `say "hi"`.
    QByteArray single(inner.data(), static_cast<int>(inner.size()));
    single.replace("\"\"", "\"");
    record.m_converted.append(single);
    const QByteArray& bytes = record.m_converted.constLast();
    record.m_fields.emplace_back(bytes.constData(), bytes.size());
}
