/// DXF text as a sequence of records: each is a group 0, which names its type, and the groups up to the next one.
#pragma once

#include "io/formats/text_lines.h"

#include <QSet>

class QTextCodec;

#include <vector>

namespace Dxf {

/// Decodes "\U+00e9", "\U+0001f600" and the doubled backslash.
QString unescape(const QString& text);

/// Where a code occurs several times, its first group counts.
class Record {
public:
    bool is(std::string_view type) const { return m_type == type; }
    const std::string& type() const { return m_type; }

    std::optional<QString> text(int code) const;
    /// The text value of a variable of the header, which the record of the section "HEADER" holds.
    std::optional<QString> variable(std::string_view name) const;
    /// The same for a variable whose value is a number.
    std::optional<double> numberVariable(std::string_view name) const;
    std::optional<double> number(int code) const;
    /// For the codes that hold at most 32 bits.
    int integer(int code, int absent = 0) const { return int(number(code).value_or(absent)); }
    /// All values of a code, in file order.
    std::vector<double> numbers(int code) const;
    /// The codes and values of the numbers, in file order.
    const std::vector<std::pair<int, double>>& numberGroups() const { return m_numbers; }

private:
    friend class LinearParser;

    std::string m_type;
    /// The drawing's code page; null where a byte-order mark makes every text UTF-8.
    const QTextCodec* m_codec = nullptr;
    /// Whether its texts are UTF-8, as from release 2007 on or where the drawing names no code page. A text that is
    /// not valid UTF-8 is still read in the code page, which is "ANSI_1252" where the drawing names none.
    bool m_unicode = true;
    std::vector<std::pair<int, double>> m_numbers;
    std::vector<std::pair<int, std::string>> m_texts;
    std::vector<std::size_t> m_numbersBeforeText; ///< For each text, how many numbers came before it.
};

/// Throws `UnreadableFile`, and `DamagedFile` for a code or a number that is malformed.
class LinearParser {
public:
    LinearParser(const QString& path, Approximator::Proxy& progress);

    /// Lasts until the next call. Nothing is read past the record "EOF"; asking for more throws.
    const Record& next();

    /// From the next record on, texts are decoded by the code page that the header of a drawing names (such as
    /// "ANSI_1252"), or as UTF-8 from release 2007 on. A file with a byte-order mark stays in its Unicode encoding.
    /// Before the header, and in a drawing without one, texts are UTF-8 where they are valid, else "ANSI_1252", the
    /// code page that DXF takes where none is named.
    void decodeAs(const std::optional<QString>& release, const std::optional<QString>& codePage);

    /// Logs the line that was reached and throws `DamagedFile`.
    [[noreturn]] void reject() const;
    /// Logs the record types and group codes that were met but are not known.
    void logUnrecognized() const;

private:
    void readGroup();
    void store(int code, std::string_view value);

    io::TextLines m_lines;
    std::int64_t m_lineNumber = -1; ///< Of the last group's code.
    Record m_record;
    std::optional<std::string> m_nextType;
    QSet<QString> m_unrecognizedEntities;
    QSet<int> m_unrecognizedKeys;
};

} // namespace Dxf
