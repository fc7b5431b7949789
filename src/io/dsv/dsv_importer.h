/// The reader of delimiter-separated text, which knows nothing of what the columns mean.
#pragma once

#include "io/dsv/dsv_record.h"

#include <QObject>

#include <functional>
#include <map>

class MorvaneCRS;

namespace Approximator {
class Proxy;
}

/// Empty lines and lines that start with "#" are no records. The setters belong to the owner's thread; the record
/// loops and the imports may run on a worker while the owner changes nothing.
class DsvImporter : public QObject {
    Q_OBJECT

public:
    /// The union of what happened to the records. `Empty` means that there were none.
    enum ImportStatus { Empty = 0, Error = 1, Success = 2, Success_Partial = Error | Success };
    Q_ENUM(ImportStatus)
    Q_DECLARE_FLAGS(Status, ImportStatus)

    /// Holds a value of the importer's own enumeration of column types; invalid for a column without a type.
    using Column = QVariant;
    using RecordFunction = std::function<Status(const DsvRecord&)>;

    static constexpr int kPreviewLines = 50;
    /// How many of the rejected lines are remembered by number.
    static constexpr int kRejectedLinesKept = 20;

    /// Why a record was refused, as far as the importer can tell. `column` is the field that failed, where one did.
    struct Rejection {
        enum class Reason {
            Unreadable,
            MissingField,
            NotANumber,
            EmptyField,
            /// A value that the column cannot hold, such as a negative accuracy.
            Invalid,
            /// The numbers were read but lie beyond the coordinate system, or cannot be converted.
            OutOfRange,
        };
        Reason reason = Reason::Unreadable;
        int column = -1;
        /// The field as it stands, for a value that cannot be taken.
        QString field;
    };

    /// The records that answered `Error` in the last record loop: how many, and the first of their line numbers,
    /// counted from 1 over all lines of the file, each with its reason.
    struct RejectedLines {
        std::int64_t count = 0;
        std::vector<std::int64_t> first;
        std::vector<Rejection> reasons;
    };

    /// The lines of the last record loop that were not UTF-8, and the code page that they were read in.
    struct LegacyLines {
        std::int64_t count = 0;
        QString codePage;
    };

    explicit DsvImporter(QObject* parent = nullptr) : QObject(parent) {}

    /// Whether the file, the column types and the settings allow an import.
    virtual bool canImport() const = 0;
    /// An importer has one of these two; the other answers `Error`. `targetCrs`, unless null, receives the CRS of the
    /// imported coordinates. A column that is required but not assigned throws `std::runtime_error`.
    virtual Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs);
    virtual Status import(MorvaneCRS* targetCrs);
    /// Forgets the file and the column types.
    virtual void clear();

    const QString& fileName() const { return m_fileName; }
    /// Reads the preview. False when the name is the current one or the file cannot be opened.
    bool setFileName(const QString& name);
    /// The records among the first `kPreviewLines` lines, unsplit.
    const QStringList& lines() const { return m_lines; }

    /// A QString or a QRegularExpression.
    const QVariant& delimiter() const { return m_delimiter; }
    bool setDelimiter(const QVariant& delimiter);
    void setDelimiterString(const QString& delimiter);
    void setDelimiterRegex(const QRegularExpression& delimiter);
    bool consecutiveDelimitersAsOne() const { return m_consecutiveDelimitersAsOne; }
    void setConsecutiveDelimitersAsOne(bool asOne);

    /// Enough for the longest preview line and for the last column that was given a type.
    int numberOfColumns() const { return m_numberOfColumns; }
    Column columnType(int column) const;
    /// -1 when no column has the type.
    int columnOfType(const Column& type) const;
    /// Takes the type away from the column that had it.
    void setColumnType(int column, const Column& type);
    void clearColumnTypes();

    /// Replaces all column types by these, from column 0 on.
    template <class Type>
    void setColumnTypes(std::initializer_list<Type> types) {
        clearColumnTypes();
        for (int column = 0; const Type type : types)
            setColumnType(column++, QVariant::fromValue(type));
    }

    DsvSplitter splitter() const { return {m_delimiter, m_consecutiveDelimitersAsOne}; }
    /// Reads the file anew. `lineLimit` counts skipped lines too; -1 is no limit. A file that cannot be read is
    /// `Error`.
    Status forEachRecord(const RecordFunction& handle, int lineLimit = -1) const;
    /// Throws `StopError` when the job is stopped. `progress` may be null.
    Status forEachRecordWithProgress(const RecordFunction& handle, Approximator::Proxy* progress) const;
    QList<QStringList> data(int lineLimit) const;
    /// Read it when no loop runs: the loops write it on the thread that runs them.
    const RejectedLines& rejectedLines() const { return m_rejectedLines; }
    /// The same of the lines that were read in a legacy code page.
    const LegacyLines& legacyLines() const { return m_legacyLines; }

    /// Why `record` was refused; the base cannot tell.
    virtual Rejection whyRejected(const DsvRecord& record) const;

Q_SIGNALS:
    void delimiterChanged(QVariant delimiter);
    void consecutiveDelimitersAsOneChanged(bool val);
    void dataChanged();
    void numberOfColumnsChanged(int columns);
    /// Column -1 means that all types were cleared.
    void columnTypeChanged(int column, Column type);

private:
    void changeDelimiter(const QVariant& delimiter);
    void announceData();
    void updateNumberOfColumns();

    bool m_consecutiveDelimitersAsOne = false;
    QVariant m_delimiter = QStringLiteral(";");
    QString m_fileName;
    QStringList m_lines;
    int m_numberOfColumns = 0;
    std::map<int, Column> m_columnTypes;
    mutable RejectedLines m_rejectedLines;
    mutable LegacyLines m_legacyLines;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DsvImporter::Status)
