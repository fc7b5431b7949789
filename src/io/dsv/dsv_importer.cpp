/*
 * Reads a delimited text file at two depths: a preview of its first lines, kept in memory, and
 * full passes that open the file again and hand each split record to a callback. Changes of file
 * or delimiter end in a recount of the columns from the preview and in signals for listeners. The
 * passes share one loop, which merges the callback's answers and overwrites the stored rejected
 * and legacy lines, so two passes over one importer must not overlap.
 */
#include "io/dsv/dsv_importer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "io/dsv/line_reader.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace {

constexpr std::int64_t kNoLimit = -1;

template <class Visit>
void forEachLine(LineReader& reader, std::int64_t limit, const Visit& visit) {
    std::string_view line;
    // The limit is tested first, so no line is fetched beyond it; `kNoLimit` never equals a count
    // that starts at 0.
    for (std::int64_t count = 0; count != limit && reader.next(line); ++count)
        visit(line);
}

bool isRecord(std::string_view line) {
    return !line.empty() && line.front() != '#';
}

void noteRejected(const DsvImporter& importer, const DsvRecord& record, std::int64_t lineNumber,
                  DsvImporter::RejectedLines& rejected) {
    // The count goes on after the lists are full: the 21st rejection makes it 21 and leaves 20
    // entries.
    if (++rejected.count > DsvImporter::kRejectedLinesKept)
        return;
    rejected.first.push_back(lineNumber);
    rejected.reasons.push_back(importer.whyRejected(record));
}

template <class BeforeLine>
DsvImporter::Status readRecords(const DsvImporter& importer, LineReader& reader, std::int64_t lineLimit,
                                const DsvImporter::RecordFunction& handle, const BeforeLine& beforeLine,
                                DsvImporter::RejectedLines& rejected, DsvImporter::LegacyLines& legacy) {
    const DsvSplitter splitter = importer.splitter();
    DsvImporter::Status status;
    DsvRecord record;
    std::int64_t lineNumber = 0;
    rejected = {};
    forEachLine(reader, lineLimit, [&](std::string_view line) {
        beforeLine();
        ++lineNumber;
        if (isRecord(line)) {
            splitter.split(line, record);
            const DsvImporter::Status answer = handle(record);
            if (answer == DsvImporter::Error)
                noteRejected(importer, record, lineNumber, rejected);
            // Flags add up: one `Error` and one `Success` give 3, `Success_Partial`; without
            // records the status stays 0, `Empty`.
            status |= answer;
        }
    });
    legacy = {reader.legacyLines(), QString::fromLatin1(reader.legacyCodec().name())};
    return reader.hasFailed() ? status | DsvImporter::Error : status;
}

} // namespace

DsvImporter::Status DsvImporter::import(Approximator::Proxy*, MorvaneCRS*) {
    return Error;
}

DsvImporter::Status DsvImporter::import(MorvaneCRS*) {
    return Error;
}

DsvImporter::Rejection DsvImporter::whyRejected(const DsvRecord&) const {
    return {};
}

void DsvImporter::clear() {
    setFileName({});
    clearColumnTypes();
}

bool DsvImporter::setFileName(const QString& name) {
    if (name == m_fileName)
        return false;
    m_fileName = name;
    m_lines.clear();
    LineReader reader(name);
    forEachLine(reader, kPreviewLines, [&](std::string_view line) {
        if (isRecord(line))
            m_lines.append(QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    });
    // Sent even when the file did not open, because the old preview is gone by then.
    announceData();
    return !reader.hasFailed();
}

bool DsvImporter::setDelimiter(const QVariant& delimiter) {
    if (delimiter.userType() == QMetaType::QRegularExpression) {
        setDelimiterRegex(delimiter.toRegularExpression());
    } else if (delimiter.canConvert<QString>()) {
        setDelimiterString(delimiter.toString());
    } else {
        logErr() << "DsvImporter::setDelimiter: Unknown delimiter type\n";
        return false;
    }
    return true;
}

void DsvImporter::setDelimiterString(const QString& delimiter) {
    changeDelimiter(delimiter);
}

void DsvImporter::setDelimiterRegex(const QRegularExpression& delimiter) {
    changeDelimiter(delimiter);
}

void DsvImporter::setConsecutiveDelimitersAsOne(bool asOne) {
    if (std::exchange(m_consecutiveDelimitersAsOne, asOne) == asOne)
        return;
    Q_EMIT consecutiveDelimitersAsOneChanged(asOne);
    announceData();
}

DsvImporter::Column DsvImporter::columnType(int column) const {
    const auto found = m_columnTypes.find(column);
    return found == m_columnTypes.end() ? Column() : found->second;
}

int DsvImporter::columnOfType(const Column& type) const {
    // Comparing validity too keeps a column without a type from matching a real type through a
    // QVariant conversion.
    for (const auto& [column, held] : m_columnTypes)
        if (held.isValid() == type.isValid() && held == type)
            return column;
    return -1;
}

void DsvImporter::setColumnType(int column, const Column& type) {
    // A valid type sits in one column at most. Moving one from column 3 to column 1 announces 3 as
    // cleared, then 1 as set.
    if (const int holder = type.isValid() ? columnOfType(type) : -1; holder >= 0) {
        // The emptied entry stays in the map, so its column still counts towards
        // `numberOfColumns()`.
        m_columnTypes[holder] = Column();
        Q_EMIT columnTypeChanged(holder, Column());
    }
    m_columnTypes[column] = type;
    updateNumberOfColumns();
    Q_EMIT columnTypeChanged(column, type);
}

void DsvImporter::clearColumnTypes() {
    m_columnTypes.clear();
    Q_EMIT columnTypeChanged(-1, Column());
    updateNumberOfColumns();
}

DsvImporter::Status DsvImporter::forEachRecord(const RecordFunction& handle, int lineLimit) const {
    LineReader reader(m_fileName);
    return readRecords(
        *this, reader, lineLimit, handle, [] {}, m_rejectedLines, m_legacyLines);
}

DsvImporter::Status DsvImporter::forEachRecordWithProgress(const RecordFunction& handle,
                                                           Approximator::Proxy* progress) const {
    if (!progress)
        return forEachRecord(handle);
    LineReader reader(m_fileName);
    const auto stepper = progress->stepper(reader.fileSize());
    std::uint64_t reported = 0;
    return readRecords(
        *this, reader, kNoLimit, handle,
        [&] {
            stepper->checkHalt();
            // The reader fetches whole blocks, so this holds about once per block, while the halt
            // check runs for every line.
            if (reader.bytesRead() > reported) {
                stepper->advance(reader.bytesRead() - reported);
                reported = reader.bytesRead();
            }
        },
        m_rejectedLines, m_legacyLines);
}

QList<QStringList> DsvImporter::data(int lineLimit) const {
    QList<QStringList> rows;
    const auto append = [&](const DsvRecord& record) {
        rows.append(record.toStringList());
        return Success;
    };
    forEachRecord(append, lineLimit);
    return rows;
}

void DsvImporter::changeDelimiter(const QVariant& delimiter) {
    if (delimiter.userType() == m_delimiter.userType() && delimiter == m_delimiter)
        return;
    m_delimiter = delimiter;
    Q_EMIT delimiterChanged(delimiter);
    announceData();
}

void DsvImporter::announceData() {
    // Count first, so that whoever handles `dataChanged` finds it up to date.
    updateNumberOfColumns();
    Q_EMIT dataChanged();
}

void DsvImporter::updateNumberOfColumns() {
    // The map is sorted by column, so its last key is the highest: a type on column 4 asks for 5
    // columns.
    int count = m_columnTypes.empty() ? 0 : m_columnTypes.rbegin()->first + 1;
    const DsvSplitter lineSplitter = splitter();
    DsvRecord record;
    for (const QString& line : std::as_const(m_lines)) {
        // The fields point into a temporary string that is gone after this statement; only the
        // size may be used below.
        lineSplitter.split(line.toStdString(), record);
        count = std::max(count, record.size());
    }
    if (std::exchange(m_numberOfColumns, count) != count)
        Q_EMIT numberOfColumnsChanged(count);
}
