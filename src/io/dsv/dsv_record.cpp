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

QString decoded(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A number with a decimal comma, as spreadsheets write them in many languages ("235277,61"): one comma and no point.
/// Where a comma delimits the fields, no field holds one.
std::optional<double> parseDecimalComma(std::string_view text) {
    const std::size_t comma = text.find(',');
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
    if (isExpression(delimiter))
        return std::string(delimiter.toRegularExpression() == QRegularExpression("\\s") ? kWhiteSpace : "");
    const QByteArray literal = delimiter.toString().toUtf8();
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

std::optional<std::int64_t> DsvRecord::integer(int column, std::int64_t maximum) const {
    const auto value = parseWhole<std::int64_t>(numeral(column));
    return value && *value >= 0 && *value <= maximum ? value : std::nullopt;
}

QStringList DsvRecord::toStringList() const {
    QStringList texts;
    for (const std::string_view field : m_fields)
        texts.append(decoded(field));
    return texts;
}

/// The field as `std::from_chars` wants it: without white space or a plus sign.
std::string_view DsvRecord::numeral(int column) const {
    std::string_view field = has(column) ? m_fields[column] : "";
    while (!field.empty() && isWhiteSpace(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isWhiteSpace(field.back()))
        field.remove_suffix(1);
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);
    return field;
}

DsvSplitter::DsvSplitter(const QVariant& delimiter, bool consecutiveAsOne)
    : m_delimiter(delimiter), m_consecutiveAsOne(consecutiveAsOne) {
    if (!isExpression(delimiter) && !delimiter.canConvert<QString>())
        throw std::runtime_error("DsvImporter: Unknown delimiter type.");
    if (const std::string characters = delimitingCharacters(delimiter); !characters.empty()) {
        m_isDelimiter.emplace();
        for (const unsigned char character : characters)
            (*m_isDelimiter)[character] = true;
    }
}

void DsvSplitter::split(std::string_view line, DsvRecord& record) const {
    record.m_fields.clear();
    if (m_isDelimiter)
        splitAtCharacters(line, record);
    else
        splitAsText(line, record);
}

void DsvSplitter::splitAtCharacters(std::string_view line, DsvRecord& record) const {
    const std::array<bool, 256>& isDelimiter = *m_isDelimiter;
    for (std::size_t start = 0, end = 0; start <= line.size(); start = ++end) {
        while (end < line.size() && !isDelimiter[static_cast<unsigned char>(line[end])])
            ++end;
        if (end > start || !m_consecutiveAsOne)
            record.m_fields.emplace_back(line.data() + start, end - start);
    }
}

void DsvSplitter::splitAsText(std::string_view line, DsvRecord& record) const {
    const auto behaviour = m_consecutiveAsOne ? Qt::SkipEmptyParts : Qt::KeepEmptyParts;
    const QString text = decoded(line);
    const QStringList fields = isExpression(m_delimiter)
                                   ? text.split(m_delimiter.toRegularExpression(), behaviour)
                                   : text.split(m_delimiter.toString(), behaviour, Qt::CaseInsensitive);
    record.m_converted.clear();
    for (const QString& field : fields) {
        record.m_converted.append(field.toUtf8());
        const QByteArray& bytes = record.m_converted.constLast();
        record.m_fields.emplace_back(bytes.constData(), bytes.size());
    }
}
