/// One line of delimited text, split into fields. There is no quoting.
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
    std::optional<std::int64_t> integer(int column, std::int64_t maximum) const;

    QStringList toStringList() const;

private:
    friend class DsvSplitter;

    bool has(int column) const { return column >= 0 && column < size(); }
    std::string_view numeral(int column) const;

    std::vector<std::string_view> m_fields;
    QByteArrayList m_converted; ///< What the fields refer to when the line had to be split as a QString.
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

    QVariant m_delimiter;
    bool m_consecutiveAsOne;
    /// Set when every delimiter is one ASCII character, as nearly always.
    std::optional<std::array<bool, 256>> m_isDelimiter;
};
