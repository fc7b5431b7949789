/// Makes files of the older table layout, which the program only reads.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace support {

///     LegacyTableBuilder().value(0, 2.5).string(1, "name").table(3, LegacyTableBuilder()).finish()
class LegacyTableBuilder {
public:
    template <class T>
    LegacyTableBuilder& value(int field, const T& value) {
        m_fields[field] = {QByteArray(reinterpret_cast<const char*>(&value), sizeof value), nullptr};
        return *this;
    }
    LegacyTableBuilder& string(int field, const QString& text);
    LegacyTableBuilder& table(int field, const LegacyTableBuilder& child);
    LegacyTableBuilder& tables(int field, const std::vector<LegacyTableBuilder>& children);

    /// The file that has this table as its root.
    QByteArray finish() const;

private:
    /// Appends an object to the buffer and returns its position.
    using Append = std::function<int(QByteArray&)>;

    struct Field {
        QByteArray inPlace;
        Append target;
    };

    LegacyTableBuilder& reference(int field, Append target);
    int appendTo(QByteArray& buffer) const;

    std::map<int, Field> m_fields;
};

} // namespace support
