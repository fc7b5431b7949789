// Point lists as other programs write them: a spreadsheet's CSV with its quotes and its "Macintosh" line ends, a
// Spanish total station's Windows-1252 names with decimal commas, a scanner's PTS with signed intensities. Python
// writes each file and says what it wrote; the import must give back the count, every name and every value.
#include "import_fixture.h"
#include "io/importers/generic_geometry_data_importer.h"
#include "io/importers/generic_point_cloud_importer.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>

namespace {

using Eigen::Vector3d;

/// Writes the file at argv[1] as argv[2] says and prints what it wrote: the names, the coordinates as written (with a
/// decimal point) and, for a cloud, the intensities and colours.
constexpr const char* kWriter = R"py(
import csv, json, random, sys
path, kind = sys.argv[1], sys.argv[2]
rng = random.Random(kind)
accented = {
    "cp1252": ["Esquina_Señal", "Árbol", "Caño", "Bordillo_Ú", "Pozo_Niño", "Farola_Ñ", "Señal_Ó"],
    "cp1250": ["Kříž", "Šachta_Ž", "Roh_ůň", "Studně", "Ďáblice", "Łąka", "Most_Č"],
    "cp1251": ["Репер", "Угол_дома", "Колодец", "Опора_ЛЭП", "Люк", "Столб", "Бордюр"],
}
truth = {"names": [], "values": [], "intensities": [], "colors": []}

def survey(count, names):
    for index in range(count):
        name = names[index % len(names)] + "_%d" % (index + 1) if names else "P%d" % (index + 1)
        values = ["%.3f" % (440285.701 + rng.uniform(-80, 80)), "%.3f" % (4474214.445 + rng.uniform(-80, 80)),
                  "%.3f" % (662.343 + rng.uniform(-5, 5))]
        truth["names"].append(name)
        truth["values"].append(values)
        yield name, values

if kind == "macintosh":
    # A spreadsheet's "CSV (Macintosh)": a header, commas, and a lone CR after every line, the last too.
    with open(path, "w", newline="", encoding="ascii") as file:
        writer = csv.writer(file, lineterminator="\r")
        writer.writerow(["Name", "Easting", "Northing", "Elevation"])
        for name, values in survey(25, []):
            writer.writerow([name] + values)
elif kind in accented:
    # A total station's export in the code page of its language, with decimal commas and ";" between the fields.
    with open(path, "w", newline="", encoding=kind) as file:
        writer = csv.writer(file, delimiter=";", lineterminator="\r\n")
        for name, values in survey(95, accented[kind]):
            writer.writerow([name] + [value.replace(".", ",") for value in values])
elif kind == "quoted":
    # A spreadsheet quotes every field; a name may hold the delimiter and quotes.
    names = ["P", 'Poste "A", norte', "Muro, esquina", 'Tapa "plana"']
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.writer(file, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
        for name, values in survey(21, names):
            writer.writerow([name] + values)
elif kind.startswith("pts"):
    # A scanner's PTS: the count, then x y z intensity red green blue, intensities signed in 12 or 16 bits. A file of
    # several scans counts the points of each above them; one edited by hand may hold fewer points than it counts.
    low, high = (-2048, 2047) if kind.startswith("pts12") else (-32768, 32767)
    scans = [3000, 2000] if kind.endswith("scans") else [5000]
    held = 4990 if kind.endswith("miscounted") else None
    index = 0
    with open(path, "w", newline="") as file:
        for count in scans:
            file.write("%d\n" % count)
            for _ in range(held or count):
                intensity = low if index == 0 else high if index == 1 else rng.randint(low, high)
                values = ["%.4f" % rng.uniform(-40, 40), "%.4f" % rng.uniform(-40, 40), "%.4f" % rng.uniform(-3, 9)]
                color = [rng.randint(0, 255) for _ in range(3)]
                file.write(" ".join(values + [str(intensity)] + [str(c) for c in color]) + "\n")
                truth["values"].append(values)
                truth["intensities"].append(intensity)
                truth["colors"].append(color)
                index += 1
print(json.dumps(truth))
)py";

// Names and values belong together by index, in the order of the file. The PTS kinds report no
// names and the other kinds no intensities or colours, so those lists stay empty.
struct Truth {
    QStringList names;
    std::vector<Vector3d> values;
    std::vector<int> intensities;
    std::vector<std::array<int, 3>> colors;
};

// A test calls write() for a file and its truth, then importPoints() or importCloud(), which leave
// what the importer reported in the members, and then compares with expectPoints() or
// expectCloud().
class ForeignLists : public ImportFixture {
protected:
    /// Writes a file of `kind` and returns what it holds.
    Truth write(const QString& kind, QString& path) {
        // This empty file provides the path, and the script then overwrites it.
        path = file({}, kind + ".txt");
        // The kind also seeds the script's random generator, so the same kind gives the same
        // values in every run.
        const support::ToolResult written = support::runPython(kWriter, {path, kind});
        // ASSERT_EQ cannot be used in a function that returns a value, so after a failed script
        // the test goes on with whatever truth could be read.
        EXPECT_EQ(written.exitCode, 0) << written.errors;
        const QJsonObject json = QJsonDocument::fromJson(written.output.toUtf8()).object();
        Truth truth;
        for (const QJsonValue name : json["names"].toArray())
            truth.names << name.toString();
        for (const QJsonValue row : json["values"].toArray()) {
            const QJsonArray texts = row.toArray();
            truth.values.emplace_back(texts[0].toString().toDouble(), texts[1].toString().toDouble(),
                                      texts[2].toString().toDouble());
        }
        for (const QJsonValue intensity : json["intensities"].toArray())
            truth.intensities.push_back(intensity.toInt());
        for (const QJsonValue color : json["colors"].toArray())
            truth.colors.push_back({color[0].toInt(), color[1].toInt(), color[2].toInt()});
        return truth;
    }

    /// Imports `path` as CAD points with a name and three coordinates, as the dialog's defaults have it.
    void importPoints(const QString& path, const QString& delimiter, Status expected) {
        // The importer fills this pointer itself. Starting from null keeps the points of an
        // earlier case in the same test out of the comparison.
        drawing.reset();
        GenericGeometryDataImporter importer(drawing);
        importer.setDefaults();
        importer.setDelimiterString(delimiter);
        importer.setConsecutiveDelimitersAsOne(false);
        importer.setSettings(LocalCsSettings{});
        importer.setFileName(path);
        EXPECT_EQ(importer.import(nullptr, nullptr), expected);
        // The importer ends with this function, so what the tests look at later is copied into the
        // members.
        rejected = importer.rejectedLines();
        legacy = importer.legacyLines();
        preview = importer.lines();
    }

    void expectPoints(const Truth& truth) {
        // The sizes must agree before the loop uses the index on the names. A failed ASSERT leaves
        // this helper but not the test that called it.
        ASSERT_EQ(std::ssize(drawing->points()), std::ssize(truth.names));
        for (std::size_t index = 0; const auto& point : drawing->points()) {
            EXPECT_EQ(point.name, truth.names[index]);
            // The sum is formed in double. Near a northing of 4474214 single precision has steps
            // of half a metre, so the points are kept relative to an origin.
            const Vector3d location = drawing->origin() + point.location.cast<double>();
            // The file has three decimals, so a value that is off by one in its last digit fails.
            EXPECT_LT((location - truth.values[index]).norm(), kMillimetre / 2) << index;
            ++index;
        }
    }

    /// Imports `path` as a scanner's PTS: x y z intensity red green blue.
    std::shared_ptr<MorvanePointCloud> importCloud(const QString& path, Status expected) {
        using enum GenericPointCloudImporter::PointCloudColumnType;
        auto cloud = std::make_shared<MorvanePointCloud>();
        GenericPointCloudImporter importer(&cloud);
        importer.setDefaults();
        // The order has to match the fields the script writes. No delimiter is set, so the
        // importer's defaults must split at the single spaces of the file.
        importer.setColumnTypes({X, Y, Z, INTENSITY, RED, GREEN, BLUE});
        importer.setSettings(LocalCsSettings{});
        importer.setFileName(path);
        EXPECT_EQ(importer.import(nullptr, nullptr), expected);
        rejected = importer.rejectedLines();
        notes = importer.notes();
        shifted = importer.intensityShift();
        return cloud;
    }

    static void expectCloud(const MorvanePointCloud& cloud, const Truth& truth, int shift) {
        ASSERT_EQ(cloud.pointCount(), truth.values.size());
        ASSERT_TRUE(cloud.hasIntensity());
        for (std::size_t index = 0; index < truth.values.size(); ++index) {
            EXPECT_LT((cloud.worldPosition(index) - truth.values[index]).norm(), kMillimetre / 2) << index;
            // The shift is added to the written value: with 2048, the range -2048 to 2047 becomes
            // 0 to 4095; with 32768, -32768 to 32767 becomes 0 to 65535.
            EXPECT_EQ(cloud.intensity()[index], truth.intensities[index] + shift) << index;
            const auto& [red, green, blue] = truth.colors[index];
            // qRgb() sets the alpha to 255, so the colour must also be opaque.
            EXPECT_EQ(cloud.point(index).color, qRgb(red, green, blue)) << index;
        }
    }

    MorvaneGeometryData::Ptr drawing;
    // This is set by both kinds of import. The notes and the shift come from importCloud() alone,
    // the legacy lines and the preview from importPoints() alone.
    DsvImporter::RejectedLines rejected;
    QStringList notes;
    std::optional<GenericPointCloudImporter::IntensityShift> shifted;
    DsvImporter::LegacyLines legacy;
    QStringList preview;
};

TEST_F(ForeignLists, MacintoshCsvEndsItsLinesWithCrAlone) {
    QString path;
    const Truth truth = write("macintosh", path);
    // Makes sure that the file really has no LF; otherwise the test would pass without a lone CR
    // being recognised.
    ASSERT_FALSE(support::fileBytes(path).contains('\n'));
    // The header is no point, and says so.
    importPoints(path, ",", kPartial);
    // The header and 25 points. Were CR not taken as a line end, the file would be a single line.
    EXPECT_EQ(preview.size(), 26);
    expectPoints(truth);
    ASSERT_EQ(rejected.first, std::vector<std::int64_t>{1});
    // "Name" is acceptable as a point's name, so the line fails at its first coordinate, and that
    // field is the one reported.
    EXPECT_EQ(rejected.reasons[0].reason, DsvImporter::Rejection::Reason::NotANumber);
    EXPECT_EQ(rejected.reasons[0].field, "Easting");
}

TEST_F(ForeignLists, LegacyCodePagesKeepTheirNamesInTheUsersLanguage) {
    const auto restoreLocale = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    // The bytes alone do not settle the code page: 0xF1 is "ñ" in Windows-1252, "ń" in 1250 and
    // "с" in 1251. The language of the default locale has to decide, so it is set before the
    // import.
    const std::pair<QLocale::Language, const char*> kCases[] = {
        {QLocale::Spanish, "cp1252"}, {QLocale::Czech, "cp1250"}, {QLocale::Russian, "cp1251"}};
    for (const auto& [language, codePage] : kCases) {
        SCOPED_TRACE(codePage);
        QLocale::setDefault(QLocale(language));
        QString path;
        const Truth truth = write(codePage, path);
        importPoints(path, ";", kSuccess);
        expectPoints(truth);
        EXPECT_FALSE(preview.join("").contains(QChar::ReplacementCharacter));
        // The preview must be decoded in the same way as the imported names.
        EXPECT_EQ(preview.first().section(';', 0, 0), truth.names.first());
        // The script writes 95 points, and its names for these kinds all have a letter beyond
        // ASCII, so no line can pass as plain ASCII.
        EXPECT_EQ(legacy.count, 95);
        EXPECT_EQ(legacy.codePage, "windows-" + QString(codePage).mid(2));
    }
}

TEST_F(ForeignLists, QuotedFieldsLoseTheirQuotesAndKeepWhatTheyEnclose) {
    QString path;
    const Truth truth = write("quoted", path);
    // Shows that the numbers are quoted as well. Eastings lie within 80 of 440285.701, so they
    // begin with 440.
    ASSERT_TRUE(support::fileBytes(path).startsWith(R"("P_1","440)"));
    importPoints(path, ",", kSuccess);
    expectPoints(truth);
    // Guards the test data: the second name holds both the delimiter and quotes, and stands in the
    // file as "Poste ""A"", norte_2".
    EXPECT_THAT(truth.names, testing::Contains(R"(Poste "A", norte_2)"));
}

TEST_F(ForeignLists, SignedPtsIntensitiesAreShiftedIntoTheUnsignedRange) {
    // The script gives the first point the lowest intensity of the range and the second the
    // highest, so the limits checked below are exact and do not depend on the random values.
    for (const auto& [kind, shift] : {std::pair("pts12", 2048), std::pair("pts16", 32768)}) {
        SCOPED_TRACE(kind);
        QString path;
        const Truth truth = write(kind, path);
        // The count on the first line is no point, and no bad line either.
        const auto cloud = importCloud(path, kSuccess);
        EXPECT_EQ(rejected.count, 0);
        EXPECT_EQ(notes, QStringList());
        expectCloud(*cloud, truth, shift);
        // An empty optional must not be dereferenced in the lines that follow.
        ASSERT_TRUE(shifted);
        EXPECT_EQ(shifted->shift, shift);
        EXPECT_EQ(shifted->lowest, -shift);
        EXPECT_EQ(shifted->highest, shift - 1);
    }
}

TEST_F(ForeignLists, EachScanOfAPtsFileHasItsCountAndACountThatDiffersIsSaid) {
    const auto restoreLocale = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    // The note writes its numbers in the default locale, here with a comma between the thousands.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<const char*, const char*> kCases[] = {
        {"pts16-scans", ""}, {"pts16-miscounted", "The file counts 5,000 points, and 4,990 were read"}};
    for (const auto& [kind, note] : kCases) {
        SCOPED_TRACE(kind);
        QString path;
        const Truth truth = write(kind, path);
        // A wrong count is worth a note but does not make the import partial, since the points
        // that are there were read.
        const auto cloud = importCloud(path, kSuccess);
        // The second scan's count, in the middle of the file, must not be rejected as a point with
        // too few fields.
        EXPECT_EQ(rejected.count, 0);
        EXPECT_EQ(notes, *note ? QStringList{note} : QStringList());
        expectCloud(*cloud, truth, 32768);
    }
}

} // namespace
