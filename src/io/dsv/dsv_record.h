/// One line of delimited text, split into fields. A field may be enclosed in double quotes, as CSV has it: the quotes
/// are not part of it, a delimiter between them is, and a doubled quote between them stands for one.
#pragma once

#include <Eigen/Core>
#include <QByteArrayList>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Three columns that belong together; -1 for one that is not assigned.
using ColumnTriple = std::array<int, 3>;

/// The readers give nothing for a column that the record lacks, -1 included. Numbers have a decimal point whatever
/// the locale, or else one decimal comma and no point ("235277,61", as a preview shows it), no digit groups, and may be
/// surrounded by white space. A record may refer to the line it was split from.
class DsvRecord {
public:
    int size() const { return static_cast<int>(m_fields.size()); }

    /// As it stands, untrimmed.
    std::optional<QString> text(int column) const;
    std::optional<QString> trimmedText(int column) const;
    /// Always finite.
    std::optional<double> number(int column) const;
    std::optional<Eigen::Vector3d> numbers(const ColumnTriple& columns) const;
    /// In base 10, from 0 to `maximum`.
    std::optional<std::int64_t> integer(int column, std::int64_t maximum) const { return integer(column, 0, maximum); }
    /// In base 10, from `minimum` to `maximum`, with a sign where it is negative.
    std::optional<std::int64_t> integer(int column, std::int64_t minimum, std::int64_t maximum) const;

    QStringList toStringList() const;

private:
    friend class DsvSplitter;

    bool has(int column) const { return column >= 0 && column < size(); }
    std::string_view numeral(int column) const;

    std::vector<std::string_view> m_fields;
    QByteArrayList m_converted; ///< What fields refer to that are not in the line as they stand.
};

class DsvSplitter {
public:
    /// `delimiter` is a QRegularExpression, or a QString that matches in any letter case. `consecutiveAsOne` drops
    /// empty fields. Throws `std::runtime_error` for any other delimiter.
    DsvSplitter(const QVariant& delimiter, bool consecutiveAsOne);

    /// `line` is UTF-8. Reusing one record for all lines saves its allocations.
    void split(std::string_view line, DsvRecord& record) const;

private:
    void splitAtCharacters(std::string_view line, DsvRecord& record) const;
    void splitAsText(std::string_view line, DsvRecord& record) const;
    /// The end of the field that starts at `start`, which is past its closing quote if it is quoted.
    std::size_t fieldEnd(std::string_view line, std::size_t start) const;
    static void addField(DsvRecord& record, std::string_view field);

    QVariant m_delimiter;
    bool m_consecutiveAsOne;
    /// Set when every delimiter is one ASCII character, as nearly always.
    std::optional<std::array<bool, 256>> m_isDelimiter;
};
