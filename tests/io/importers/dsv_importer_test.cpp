/*
 * Checks how DsvImporter turns the bytes of a file into lines, fields and numbers. A test writes a
 * file, hands it to the reader and looks at the preview (lines(), data()) or at the record loop,
 * whose handler returns a status for the record it gets. Two tests also call the splitter directly
 * on a string. The delimiter settings survive a change of file, so tests with several cases set
 * them anew for each.
 */
#include "core/progress/approximator.h"
#include "import_fixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextCodec>

namespace {

struct PlainReader : DsvImporter {
    bool canImport() const override { return false; }
};

class DsvReader : public ImportFixture {
protected:
    PlainReader reader;
};

// QString::split is the reference. At ";" the line gives five fields when empty parts are kept,
// and three when they are skipped, the one before the leading ";" being dropped too.
TEST_F(DsvReader, SplitsAsQtDoesOnEveryPath) {
    const QString line = ";a;; 1X2x3\t\tž::b§c; ";
    reader.setFileName(file(line.toUtf8()));
    for (const auto behaviour : {Qt::KeepEmptyParts, Qt::SkipEmptyParts}) {
        reader.setConsecutiveDelimitersAsOne(behaviour == Qt::SkipEmptyParts);
        // "x" must also split at the "X" of "1X2x3". "\\s" as a string is a backslash and an s,
        // which the line does not hold, so the line stays whole; as an expression it splits at
        // blanks and tabs.
        for (const QString literal : {";", "x", "::", "§", "\\s"}) {
            reader.setDelimiter(literal);
            EXPECT_EQ(reader.data(50).at(0), line.split(literal, behaviour, Qt::CaseInsensitive));
        }
        for (const QRegularExpression& expression : {QRegularExpression("\\s"), QRegularExpression("[;:]+")}) {
            reader.setDelimiter(expression);
            EXPECT_EQ(reader.data(50).at(0), line.split(expression, behaviour));
            EXPECT_EQ(reader.numberOfColumns(), line.split(expression, behaviour).size());
        }
    }
    EXPECT_FALSE(reader.setDelimiter(QPoint(1, 2)));
}

TEST_F(DsvReader, ReadsEveryEncodingAcrossBlocks) {
    // A record takes 15 bytes in UTF-8, so the file has about 450 kB and spans two blocks of 256
    // KiB. Without a byte order mark the first block ends between the two bytes of a "č".
    constexpr int kRecords = 30000;
    const QString text = "# comment\r\n\r\n" + QString("Črnuče;𝛑\r\n").repeated(kRecords - 1) + "Črnuče;𝛑";
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xef\xbb\xbf" + text.toUtf8()),
                                    QTextCodec::codecForName("UTF-16")->fromUnicode(text)}) {
        ASSERT_TRUE(reader.setFileName(file(bytes)));
        EXPECT_EQ(reader.lines().size(), DsvImporter::kPreviewLines - 2);
        // The argument counts lines of the file: of the first five, the comment and the blank line
        // give no row. With -1 the whole file is read, its last record without a line end
        // included.
        EXPECT_EQ(reader.data(5).size(), 3);
        const QList<QStringList> rows = reader.data(-1);
        EXPECT_EQ(rows.size(), kRecords);
        EXPECT_EQ(rows.count({"Črnuče", "𝛑"}), kRecords);
    }
}

// A file written with decimal commas was refused line by line, though its preview showed every value right.
TEST_F(DsvReader, NumbersIgnoreTheLocaleTakeADecimalCommaAndMustBeFinite) {
    const auto restoreLocale = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale(QLocale::English));
    DsvRecord record;
    // A fresh reader splits at ";". Columns 0 to 6 hold numbers; 7 to 18 must be refused, for
    // mixed or repeated separators, values that are not finite or overflow a double, and text that
    // is no decimal number.
    reader.splitter().split(" 5094047.492 ;+1e3;-.5;255;235277,61; -0,0 ;2,5e-3;1.000,5;1,234.5;1,2,3;nan;-inf;"
                            "1e999;1,5e999;;0x10;+-1;12m;,",
                            record);
    EXPECT_EQ(record.numbers({0, 1, 2}), Eigen::Vector3d(5094047.492, 1000, -0.5));
    EXPECT_EQ(record.numbers({4, 5, 6}), Eigen::Vector3d(235277.61, 0, 0.0025));
    // The bound is "<=" so that column 19, one past the last field, is asked for too.
    for (int column = 7; column <= record.size(); ++column)
        EXPECT_EQ(record.number(column), std::nullopt) << column;
    // The second argument is the largest value accepted, itself included. Column 0 fails for its
    // fraction, column -1 because it does not exist.
    EXPECT_EQ(record.integer(3, 255), 255);
    EXPECT_FALSE(record.integer(3, 254) || record.integer(0, INT_MAX) || record.integer(-1, 255));
}

TEST_F(DsvReader, AnnouncesChangesInOrder) {
    QStringList events;
    QObject::connect(&reader, &DsvImporter::delimiterChanged, [&] { events << "delimiter"; });
    QObject::connect(&reader, &DsvImporter::dataChanged, [&] { events << "data"; });
    QObject::connect(&reader, &DsvImporter::numberOfColumnsChanged, [&](int n) { events << QString("n=%1").arg(n); });
    QObject::connect(&reader, &DsvImporter::columnTypeChanged, [&](int column, const QVariant& type) {
        events << QString::number(column) + ':' + type.toString();
    });
    const QString path = file("a,b,c\n");
    EXPECT_TRUE(reader.setFileName(path));
    EXPECT_FALSE(reader.setFileName(path));
    reader.setDelimiterString(",");
    reader.setDelimiterString(",");
    reader.setColumnType(1, "T");
    reader.setColumnType(9, "T");
    reader.clear();
    // Setting the same file or delimiter again adds no event. Giving "T" to column 9 takes it from
    // column 1 ("1:") and widens the table from 3 columns to 10.
    EXPECT_EQ(events.join(' '), "n=1 data delimiter n=3 data 1:T 1: n=10 9:T data -1: n=0");
}

TEST_F(DsvReader, StatusOfEmptyMissingAndStoppedFiles) {
    Approximator::Root progress;
    int handled = 0;
    const auto stopAtOnce = [&](const DsvRecord&) {
        ++handled;
        progress.keys().halter().stop();
        return kSuccess;
    };
    EXPECT_EQ(reader.forEachRecord(stopAtOnce), kError);
    reader.setFileName(file("#only\n\n"));
    EXPECT_EQ(reader.forEachRecord(stopAtOnce), Status(DsvImporter::Empty));
    EXPECT_FALSE(reader.setFileName(reader.fileName() + ".absent"));
    EXPECT_EQ(reader.forEachRecord(stopAtOnce), kError);
    reader.setFileName(file("1\n2\n"));
    EXPECT_THROW(reader.forEachRecordWithProgress(stopAtOnce, &progress), StopError);
    // One call in the whole test: the runs that ended in an error or Empty did not reach the
    // handler, and the stop at record "1" kept "2" from it.
    EXPECT_EQ(handled, 1);
}

TEST_F(DsvReader, NamesTheLinesOfRejectedRecords) {
    QByteArray content = "# header\n1\nbad\n\n2\n";
    for (int line = 0; line < DsvImporter::kRejectedLinesKept + 5; ++line)
        content += "bad\n";
    reader.setFileName(file(content));
    const auto numbersOnly = [](const DsvRecord& record) {
        return record.number(0) ? DsvImporter::Success : DsvImporter::Error;
    };
    EXPECT_EQ(reader.forEachRecord(numbersOnly), DsvImporter::Success_Partial);
    const DsvImporter::RejectedLines& rejected = reader.rejectedLines();
    EXPECT_EQ(rejected.count, DsvImporter::kRejectedLinesKept + 6);
    ASSERT_EQ(std::ssize(rejected.first), DsvImporter::kRejectedLinesKept);
    EXPECT_EQ(rejected.first[0], 3);
    EXPECT_EQ(rejected.first[1], 6);
    // A new run clears the rejected lines of the last one. `rejected` refers to the reader's own
    // data, so its checks must come before this.
    reader.forEachRecordWithProgress([](const DsvRecord&) { return DsvImporter::Success; }, nullptr);
    EXPECT_EQ(reader.rejectedLines().count, 0);
}

// Every line end that instruments and spreadsheets write, mixed, with a CR LF split between two blocks of the reader
// (256 KiB): line numbers count each end once.
TEST_F(DsvReader, LinesEndAtLfCrLfOrCrAlike) {
    constexpr int kBlock = 256 * 1024;
    const QByteArray first = QByteArray(kBlock - 1, 'a');
    reader.setFileName(file(first + "\r\nb\rc\nd\r\n\re\rbad\r\r"));
    const auto lettersOnly = [](const DsvRecord& record) {
        return record.text(0) == "bad" ? DsvImporter::Error : DsvImporter::Success;
    };
    EXPECT_EQ(reader.lines(), QStringList({first, "b", "c", "d", "e", "bad"}));
    EXPECT_EQ(reader.forEachRecord(lettersOnly), DsvImporter::Success_Partial);
    EXPECT_EQ(reader.rejectedLines().first, std::vector<std::int64_t>{7});
    reader.setFileName(file("x\ry"));
    EXPECT_EQ(reader.lines(), QStringList({"x", "y"}));
}

// A field in quotes may hold the delimiter and doubled quotes; a quote that is not closed is plain text.
TEST_F(DsvReader, QuotedFieldsAsCsvHasThem) {
    struct Case {
        QVariant delimiter;
        QByteArray line;
        QStringList fields;
    };
    // Blanks around a quoted field are dropped, as at "2" in the second case. A quote that comes
    // after other text, as in x"y", is kept as it is.
    const Case kCases[] = {
        {",", R"("P1","440285.701","4474214.445","662.343")", {"P1", "440285.701", "4474214.445", "662.343"}},
        {",", R"("Poste ""A"", norte",1, "2" ,"")", {R"(Poste "A", norte)", "1", "2", ""}},
        {";", R"("a;b";"c)", {"a;b", "\"c"}},
        {";", R"(x"y";"z)", {"x\"y\"", "\"z"}},
        {QRegularExpression("\\s"), R"("Esquina Señal" 1  "2")", {"Esquina Señal", "1", "2"}},
        {"::", R"("a"::"b""c")", {"a", "b\"c"}},
    };
    reader.setConsecutiveDelimitersAsOne(false);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.line.toStdString());
        reader.setDelimiter(test.delimiter);
        reader.setConsecutiveDelimitersAsOne(test.delimiter.userType() == QMetaType::QRegularExpression);
        reader.setFileName(file(test.line));
        EXPECT_EQ(reader.data(1).value(0), test.fields);
    }
    DsvRecord record;
    reader.setDelimiter(",");
    // The quotes hold "12,5" together although the comma is the delimiter here, and the number is
    // then read with a decimal comma.
    reader.splitter().split(R"("12,5"," 7 ")", record);
    EXPECT_EQ(record.number(0), 12.5);
    EXPECT_EQ(record.number(1), 7);
}

} // namespace
