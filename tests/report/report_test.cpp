/*
 * Builds Word documents and the two project reports and checks what a reader finds in them. The
 * usual path is that a helper fills a project, or a few volumes and profiles, with known figures,
 * a report object writes the document into a folder, and readWithPythonDocx gives back its
 * paragraphs, table rows and number of pictures. Expected texts depend on the interface's
 * language, so a RunningLanguage is loaded before the report is made and stays in scope while the
 * expected strings are translated. The chart and the heat map are also examined by their pixels.
 * The last test runs only if an environment variable names a saved project.
 */
#include "core/files/file_error.h"
#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "core/text.h"
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "image/camera/pinhole.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "project/project.h"
#include "report/docx/docx_document.h"
#include "report/measurement_pictures.h"
#include "report/measurements_report.h"
#include "report/project_report.h"
#include "sfm/bundle/bundle_operations.h"
#include "support/common/docx_reader.h"
#include "support/gcp_block/gcp_block.h"
#include "support/gui/gui.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

#include <numeric>
#include <ranges>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const Eigen::Vector3d kSite(576700.25, 5188170.75, 180.5);

using support::DocxContent;
using support::readWithPythonDocx;

/// The folder named by TOLLVIK_SCREENSHOTS, where documents are kept to be looked at, else `temporary`.
QString outputFolder(const QTemporaryDir& temporary) {
    // With the variable set the files outlive the test; otherwise they go with the temporary
    // folder.
    return qEnvironmentVariable("TOLLVIK_SCREENSHOTS", temporary.path());
}

QImage checkerboard() {
    // A new QImage has undefined pixels, so the eight squares of 16 px must cover all of its 64 ×
    // 32.
    QImage image(64, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            painter.fillRect(x * 16, y * 16, 16, 16, (x + y) % 2 ? Qt::black : Qt::yellow);
    return image;
}

TEST(DocxDocument, WritesAPackageWhosePartsAreWellFormedAndWhoseTargetsExist) {
    DocxDocument document("Check <&> \"title\"");
    // The markup characters must come back as text and not as tags. The control character at the
    // end cannot stand in XML 1.0, not even escaped, so the paragraph is expected back without it.
    document.addParagraph("Site <b>north</b> & \"south\"\x01", DocxDocument::Style::Title);
    document.addTable({.rows = {{"Name", "Value"}, {"a < b", "1.2345"}}});
    document.addPicture(checkerboard(), 10, "A caption");

    const auto parts = document.parts();
    std::set<QString> names;
    // All names are gathered before any relationship is followed, since a target may be a part
    // that comes later. PNG bytes are no XML and are left out of the parse.
    for (const auto& [name, bytes] : parts) {
        names.insert(name);
        if (!name.endsWith(".png")) {
            QXmlStreamReader xml(bytes);
            while (!xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        }
    }
    for (const auto& [name, bytes] : parts) {
        if (!name.endsWith(".rels"))
            continue;
        // A target is relative to the folder of the part that refers to it: those of the package
        // itself start at the root, the others at word/. Without the prefix none of the latter
        // would be found among the full names.
        const QString folder = name == "_rels/.rels" ? QString() : "word/";
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                const QString target = folder + xml.attributes().value("Target").toString();
                EXPECT_TRUE(names.contains(target)) << target.toStdString();
            }
        }
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("check.docx");
    document.save(path);
    // Read by another library than the one that wrote it, so an error made alike in writing and
    // checking does not go unseen.
    const DocxContent content = readWithPythonDocx(path);
    EXPECT_THAT(content.paragraphs, Contains("Site <b>north</b> & \"south\""));
    EXPECT_THAT(content.paragraphs, Contains("A caption"));
    EXPECT_TRUE(content.hasRow({"a < b", "1.2345"}));
    EXPECT_EQ(content.pictures, 1);
}

TEST(DocxDocument, ASaveOntoAFullDiskSaysThatItIsFull) {
    DocxDocument document("Full");
    document.addPicture(checkerboard(), 10, "A caption");
    QTemporaryDir folder;
    const QString path = folder.filePath("full.docx");
    // /dev/full is a Linux device on which every write fails as on a full disk. The link gives it
    // an ordinary path, and the message must name that path, not the device.
    ASSERT_TRUE(QFile::link("/dev/full", path));
    try {
        document.save(path);
        ADD_FAILURE() << "the save went through";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), "the disk is full (" + path + ")");
    }
}

/// The column widths that the document gives its renderer, in twips.
std::vector<int> gridColumnWidths(const DocxDocument& document) {
    // A twip is a twentieth of a point. name() gives the element without its namespace prefix,
    // whereas the attribute is looked up with it. The widths come in document order, so several
    // tables would follow one another in the one vector.
    std::vector<int> widths;
    for (const auto& [name, bytes] : document.parts()) {
        if (name != "word/document.xml")
            continue;
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("gridCol"))
                widths.push_back(xml.attributes().value("w:w").toInt());
    }
    return widths;
}

/// A long Dutch word in a header of five columns, as the cameras' table has it, measured in the bold table text of the
/// font that the system puts in Liberation Sans' place, with the cells' margins.
TEST(DocxDocument, GivesEachColumnTheRoomOfItsLongestWordWithinTheTextColumn) {
    const QStringList header{"Camera", "Beelden", "Beeldgrootte", "Nominale brandpuntsafstand",
                             "Vereffende brandpuntsafstand"};
    DocxDocument document;
    document.addTable({.rows = {header, {"Canon PowerShot SX260 HS", "75", "2000 × 1500", "4,50 mm", "1494,64 px"}}});
    const std::vector<int> widths = gridColumnWidths(document);
    // The widths are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(widths.size(), header.size());

    QFont font("Liberation Sans");
    // One pixel stands for one twip here, so the measured advances compare directly with the
    // widths read from the document.
    font.setPixelSize(180); // 9 points in twips
    font.setBold(true);
    const QFontMetricsF metrics(font);
    constexpr double kMarginsTwips = 216;
    // A cell can break its line between words but not within one, so the widest single word sets
    // the least width: the last heading needs room for brandpuntsafstand, not for both its words
    // side by side.
    for (int column = 0; column < header.size(); ++column)
        for (const QString& word : header[column].split(' '))
            EXPECT_LE(metrics.horizontalAdvance(word) + kMarginsTwips, widths[column]) << word.toStdString();
    // Making room for the words must not widen the table as a whole: all five columns together
    // stay within 9638 twips, or 481.9 points.
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), 9638);
}

/// In the user's language, naming the file and why, as the job's message shows it.
TEST(DocxDocument, ReportsAFolderThatCannotBeWritten) {
    RunningLanguage german;
    german.load(":/translations/i18n_de.qm");
    const QString path = "/nonexistent-folder/report.docx";
    try {
        DocxDocument().save(path);
        FAIL() << "saved into a folder that does not exist";
    } catch (const std::invalid_argument& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_THAT(message.toStdString(), HasSubstr(path.toStdString()));
        EXPECT_THAT(message.toStdString(),
                    HasSubstr(QCoreApplication::translate("LoadSaveMessages", "no_such_file_error").toStdString()));
        // No English wording may be left in the German message, as would happen if just the reason
        // were translated.
        EXPECT_THAT(message.toStdString(), Not(HasSubstr("Could not")));
    }
}

/// Two oriented cameras over the site, a ground control point and a validation point with known errors.
void addOrientation(MorvaneProject& project) {
    Bundle& bundle = *project.imageSet()->bundle();
    bundle.intrinsics_prior[0] = {.camera_make = "Maker", .camera_model = "Sky", .image_size = QSize(4000, 3000)};
    // The adjusted intrinsics begin as a copy of the prior ones and then get a camera, which the
    // prior ones lack. Its focal length of 3000 px and centre of (2000, 1500) enter the pixel
    // errors worked out below.
    bundle.intrinsics[0] = bundle.intrinsics_prior[0];
    bundle.intrinsics[0].camera = std::make_shared<Pinhole>(4000, 3000, 3000, 2000, 1500);
    bundle.intrinsics[0].camera->makeIntrinsic();
    for (std::uint64_t id = 0; id < 2; ++id) {
        bundle.views[id] = {QString("photo_%1.jpg").arg(id), id, id, 0};
        // Both cameras hang 40 m above the site, 20 m apart in x, and look straight down, as the
        // diagonal (1, -1, -1) turns y and z round. The prior position is off by (0, 0.3, 0.4),
        // which makes the 0.5000 m expected for photo_1.
        const Eigen::Vector3d centre = kSite + Eigen::Vector3d(20.0 * id, 0, 40);
        bundle.poses[id] = {Eigen::Vector3d(1, -1, -1).asDiagonal(), centre};
        bundle.poses_prior[id].position = centre + Eigen::Vector3d(0, 0.3, 0.4);
    }
    bundle.ground_control_points_prior[1] = {.position = kSite, .name = "GCP <1>"};
    // Surveyed minus measured is (-0.01234, 0.00567, -0.1), of length 0.1009. The point lies 39.9
    // m below the first camera, so it falls at x = 2000 + 3000 × 0.01234 / 39.9 = 2000.928 and
    // likewise y = 1500.426, and the mark at (2000, 1500) is 1.02 px away.
    bundle.ground_control_points[1].position = kSite + Eigen::Vector3d(0.01234, -0.00567, 0.1);
    // 1.02 px from where the first photograph shows the point, and a mark left out 5 px from it in the second.
    bundle.ground_control_points[1].observations[0].position = {2000, 1500};
    // The second camera sees the point at (497.1684, 1500.4263), so this mark is off by (3, 4), or
    // 5 px. Although disabled it is still listed in the report, as not used.
    bundle.ground_control_points[1].observations[1] = {.position = {500.1684, 1504.4263}, .enabled = false};
    // `control` makes this a validation point. It gets a prior position but no measured one, so
    // the report calls it not triangulated and leaves its errors empty.
    bundle.ground_control_points_prior[2] = {
        .position = kSite + Eigen::Vector3d(5, 5, 0), .name = "CP2", .control = true};
    // Comes last, since it brings the image set into line with the views, which must be there by
    // then.
    project.imageSet()->syncMetadataWithViews();
}

/// Where the photographs have gone from their folder, the reports are proposed beside the saved project, and only
/// without one in the home folder.
TEST(Reports, AreProposedInAFolderThatExists) {
    QTemporaryDir folder;
    auto project = MorvaneProject::create();
    addOrientation(*project);
    project->imageSet()->setBaseDirectory(QDir(folder.filePath("photographs")));
    // The photographs' folder is named but not there, and the project has no file path yet, so the
    // home folder is what remains.
    EXPECT_EQ(proposedRequest<ReportRequest>(*project).outputFolder, QDir::homePath());
    ASSERT_TRUE(QDir(folder.path()).mkdir("photographs"));
    EXPECT_EQ(proposedRequest<ReportRequest>(*project).outputFolder, folder.filePath("photographs"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("project"));
    // No file is written at this path: it is enough that its folder exists. The photographs'
    // folder is removed again because it would go before the project's.
    project->setFilePath(folder.filePath("project/site.qvx"));
    ASSERT_TRUE(QDir(folder.filePath("photographs")).removeRecursively());
    EXPECT_EQ(proposedRequest<MeasurementsReportRequest>(*project).outputFolder, folder.filePath("project"));
}

TEST(MorReport, ShowsTheOrientationFiguresInTheDisplayUnits) {
    auto project = MorvaneProject::create();
    project->setProjection(MorvaneCRS::fromAuthorityCode("EPSG", "32615"));
    addOrientation(*project);
    QTemporaryDir folder;
    ReportRequest request{.projectName = "Beach/1", .outputFolder = folder.path()};
    const QString path = MorReport(*project, request).generate();

    // A slash in a file name would be read as a folder, so it becomes an underscore there, while
    // the text of the report keeps the name as given.
    EXPECT_EQ(path, folder.filePath("Beach_1 report.docx"));
    const DocxContent content = readWithPythonDocx(path);
    EXPECT_THAT(content.paragraphs, Contains("Beach/1"));
    // Surveyed minus measured, as the georeferencing shows them, and said so.
    EXPECT_TRUE(content.hasRow({"GCP <1>", "Ground control point", "-0.012", "0.006", "-0.100", "0.101 m"}));
    EXPECT_THAT(content.paragraphs, Contains("Each error is the surveyed position of the point minus the position that "
                                             "the photographs measure."));
    EXPECT_TRUE(content.hasRow({"CP2", "Validation point", "Not triangulated", "", "", ""}));
    EXPECT_TRUE(content.hasRow({"GCP <1>", "photo_1.jpg", "5.00 px (not used)"}));
    EXPECT_TRUE(content.hasRow({"GCP <1>", "photo_0.jpg", "1.02 px"}));
    EXPECT_TRUE(content.hasRow({"Images", "2"}));
    EXPECT_TRUE(content.hasRow({"Oriented images", "2"}));
    EXPECT_TRUE(content.hasRow({"photo_1", "576720.250", "5188170.750", "220.500", "0.5000 m"}));
    EXPECT_THAT(content.paragraphs, Contains("No point cloud was chosen."));
    EXPECT_EQ(content.pictures, 1) << "the overview of the cameras";

    // In feet the same errors read larger.
    request.display = CsHandler::fromUnit("ft", 0.3048).makeShared();
    const DocxContent inFeet = readWithPythonDocx(MorReport(*project, request).generate());
    EXPECT_TRUE(inFeet.hasRow({"GCP <1>", "Ground control point", "-0.040", "0.019", "-0.328", "0.331 ft"}));
}

/// Every text of a report, paragraphs and cells.
QStringList textsOf(const DocxContent& content) {
    QStringList texts = content.paragraphs;
    for (const auto& table : content.tables)
        for (const QStringList& row : table)
            texts += row;
    return texts;
}

// A block georeferenced with a mark of P1 placed on the target of P2 in a photograph that does not show P1, and with
// P6 marked in one photograph only: the report of the project says what the wizard's summary said, in the user's
// language, with the root mean squares and the accuracy drawn from the fit, and no figure is infinite or undefined.
TEST(MorReport, CarriesTheWarningsTheRmsAndTheDrawnAccuracyOfTheGeoreferencing) {
    constexpr std::uint64_t kWrong = 1, kTarget = 2, kOnce = 6;
    const support::CapturedConsole console;
    support::GcpBlock block{7, {.points = 1500, .relief = 5}};
    // Looks for a photograph that shows P2 but not P1. The assertion below keeps the end iterator
    // from being read if the block has none.
    const auto away = std::ranges::find_if(
        block.marks[kTarget], [&](const auto& entry) { return !block.marks[kWrong].contains(entry.first); });
    ASSERT_NE(away, block.marks[kTarget].end());
    const std::uint64_t view = away->first;
    // The job starts with six points, and P6 is then marked by hand in a single photograph. One
    // ray gives a direction but no position, so P6 stays unlocated and out of the root mean
    // squares, which count 6.
    const auto job = block.startJob(6);
    // About 1.1 px from the mark of P2, so it looks well placed in the picture but belongs to
    // another point.
    job->setObservation(kWrong, view, away->second + QPointF(0.8, -0.7));
    job->setObservation(kOnce, block.marks[kOnce].begin()->first, block.marks[kOnce].begin()->second);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    ASSERT_EQ(job->leftOutMarks().size(), 1u);
    ASSERT_EQ(job->leftOutMarks().front().sight, PointSight::OutsidePhotograph);
    // The fit has to be in the block's images before the project takes over their bundle; the
    // report knows the georeferencing from that bundle alone.
    job->apply();
    const auto project = MorvaneProject::create();
    project->imageSet()->assignBundle(*block.images->bundle(), false);

    for (const char* language : {"en", "pt"}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        QTemporaryDir folder;
        const DocxContent content = readWithPythonDocx(
            MorReport(*project, {.projectName = "block", .outputFolder = outputFolder(folder)}).generate());
        // Asked for anew in each pass, so that the warnings are in the language that the report
        // has just been written in.
        const QStringList warnings = job->adjustmentWarnings();
        ASSERT_GE(warnings.size(), 2) << "the mark left out and the point marked once";
        for (const QString& warning : warnings)
            EXPECT_THAT(content.paragraphs, Contains(warning));
        const auto tr = [](const char* key) { return QCoreApplication::translate("MorReport", key); };
        const QString drawn = QString("%1 m").arg(plainNumber(job->drawnAccuracy(), 3));
        EXPECT_THAT(content.paragraphs, Contains(tr("drawn_accuracy").arg(drawn)));
        // Worked out from the job's own points and not written as constants, so the rows are held
        // against the fit that this block really gave.
        const GcpResidualSummary rms = summarizeResiduals(job->groundControlPointPriors(), job->groundControlPoints());
        EXPECT_EQ(rms.gcps.count, 6u) << "P6 is not located";
        EXPECT_TRUE(content.hasRow({tr("rms_gcps").arg(6), QString("%1 m").arg(plainNumber(rms.gcps.plan, 3)),
                                    QString("%1 m").arg(plainNumber(rms.gcps.height, 3)),
                                    QString("%1 m").arg(plainNumber(rms.gcps.total, 3))}));
        const QString once = tr("marked_once").arg(QString("IMG.%1.JPG").arg(block.marks[kOnce].begin()->first));
        EXPECT_TRUE(content.hasRow({"P6", tr("ground_control_point"), once, "", "", ""}));
        const QStringList texts = textsOf(content);
        // Whole words only, because inf also begins ordinary words such as informação. Joining
        // with line breaks keeps the words of neighbouring cells apart.
        EXPECT_FALSE(texts.join('\n').contains(
            QRegularExpression(R"(\b(inf|nan)\b)", QRegularExpression::CaseInsensitiveOption)));
        if (QString(language) == "pt") {
            RecordProperty("warnings_pt", warnings.join('\n').toStdString());
            EXPECT_TRUE(warnings.join('\n').contains("fora da foto"));
        }
    }
}

// A photograph switched off in the project: the report counts none of its marks, as the georeferencing did, and a point
// marked in it and in one other photograph reads as marked once.
TEST(MorReport, LeavesOutTheMarksOfAPhotographThatIsSwitchedOff) {
    constexpr std::uint64_t kTwice = 6;
    const support::CapturedConsole console;
    support::GcpBlock block{7, {.points = 1500, .relief = 5}};
    const auto first = block.marks[kTwice].begin();
    // P6 keeps exactly these two marks, one of them in the photograph that is switched off. The
    // two ids are copied before erase_if changes the map.
    const std::uint64_t other = first->first, off = std::next(first)->first;
    std::erase_if(block.marks[kTwice], [&](const auto& mark) { return mark.first != off && mark.first != other; });
    // Switched off before the job starts, so that the adjustment itself counts none of its marks.
    block.images->setImagesEnabled({off}, false);
    const auto job = block.startJob(7);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    job->apply();
    const auto project = MorvaneProject::create();
    project->imageSet()->assignBundle(*block.images->bundle(), false);
    project->imageSet()->syncMetadataWithViews();
    // The project has an image set of its own, so the photograph is switched off there as well,
    // once the set has been matched to the bundle's views.
    project->imageSet()->setImagesEnabled({off}, false);

    QTemporaryDir folder;
    const DocxContent content =
        readWithPythonDocx(MorReport(*project, {.projectName = "block", .outputFolder = folder.path()}).generate());
    const auto tr = [](const char* key) { return QCoreApplication::translate("MorReport", key); };
    const QString once = tr("marked_once").arg(QString("IMG.%1.JPG").arg(other));
    EXPECT_TRUE(content.hasRow({"P6", tr("ground_control_point"), once, "", "", ""}));
    const QString photograph = QString("IMG.%1.JPG").arg(off);
    // A row of marks is known by its three cells with the image's name in the second. Finding no
    // row of the switched-off photograph is not enough: the count must also equal the job's
    // residuals, which shows that no other marks were dropped along with it.
    std::size_t marks = 0;
    for (const auto& table : content.tables)
        for (const QStringList& row : table)
            if (row.size() == 3 && row[1].startsWith("IMG.")) {
                ++marks;
                EXPECT_NE(row[1], photograph) << row.join(" | ").toStdString();
            }
    EXPECT_EQ(marks, job->markResiduals().size());
    for (const QString& warning : job->adjustmentWarnings())
        EXPECT_THAT(content.paragraphs, Contains(warning));
}

/// A report in French, Spanish, Turkish or Czech writes the point density with the language's decimal mark, and its
/// unit after a space, and the count of points with the language's group mark, as the rest of the window does.
TEST(MorReport, WritesThePointCountAndDensityInTheLanguagesFormat) {
    // 1,200 points over 39 m x 29 m: 1.0610... a square metre.
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName("grid");
    cloud->setOrigin(kSite);
    // The points are 1 m apart, so 40 columns and 30 rows span 39 m × 29 m. The density is
    // therefore 1200 / 1131 = 1.061 and not 1.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            PointXYZRGBL point;
            point.setPosition({float(x), float(y), 0});
            cloud->addPoint(point);
        }
    cloud->resetHistory();
    const auto project = MorvaneProject::create();
    // French and Czech both group with a no-break space, but the French one is narrow. They look
    // alike on screen, hence the escapes.
    const std::tuple<const char*, QString, QString> languages[] = {{"en", "1,200", "1.06 /m²"},
                                                                   {"fr", "1\u202f200", "1,06 /m²"},
                                                                   {"es", "1.200", "1,06 /m²"},
                                                                   {"tr", "1.200", "1,06 /m²"},
                                                                   {"cs", "1\u00a0200", "1,06 /m²"}};
    for (const auto& [language, points, density] : languages) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        QTemporaryDir folder;
        const DocxContent content = readWithPythonDocx(
            MorReport(*project, {.projectName = "grid", .outputFolder = folder.path(), .pointCloud = cloud})
                .generate());
        EXPECT_TRUE(content.hasRow({QCoreApplication::translate("MorReport", "density"), density}));
        EXPECT_TRUE(content.hasRow({QCoreApplication::translate("MorReport", "points"), points}));
    }
}

TEST(Reports, OfAProjectWithoutResultsSaySo) {
    const auto project = MorvaneProject::create();
    QTemporaryDir folder;
    // An empty project is no error: the report is still written and says in words what the project
    // lacks.
    const DocxContent general =
        readWithPythonDocx(MorReport(*project, {.projectName = "Empty", .outputFolder = folder.path()}).generate());
    EXPECT_THAT(general.paragraphs, Contains("The project holds no images."));
    EXPECT_THAT(general.paragraphs, Contains("The images are not oriented."));
    EXPECT_THAT(general.paragraphs, Contains("No orthophoto was chosen."));
    EXPECT_EQ(general.pictures, 0);

    const DocxContent measurements = readWithPythonDocx(
        MorMeasurementsReport(*project, {.projectName = "Empty", .outputFolder = folder.path()}).generate());
    EXPECT_THAT(measurements.paragraphs, Contains("The report holds no volumes and no profiles."));
    EXPECT_EQ(measurements.pictures, 0);
}

/// A folder that is not there is refused before any of the report is drawn, with the reason and the folder named.
TEST(Reports, RefuseAFolderThatDoesNotExistBeforeTheyAreDrawn) {
    const auto project = MorvaneProject::create();
    QTemporaryDir temporary;
    const QString folder = temporary.filePath("typo");
    // Runs one generator and returns the message of its refusal, or an empty string if nothing was
    // thrown, which then fails the checks in the loop. The highest progress seen is kept, so any
    // drawing that came before the refusal shows as a value above 0.
    const auto refusal = [&](const std::function<void(Approximator::Proxy&)>& generate) {
        Approximator::Root progress;
        double reached = 0;
        // The trailing auto... accepts whatever else the signal carries after its value.
        QObject::connect(&progress, &Approximator::Base::progressChanged,
                         [&](double value, auto...) { reached = std::max(reached, value); });
        try {
            generate(progress);
        } catch (const FileError& error) {
            EXPECT_EQ(reached, 0) << "the report was drawn before the folder was refused";
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    for (const QString& message :
         {refusal([&](Approximator::Proxy& progress) {
              MorReport(*project, {.projectName = "Site", .outputFolder = folder}).generate(&progress);
          }),
          refusal([&](Approximator::Proxy& progress) {
              MorMeasurementsReport(*project, {.projectName = "Site", .outputFolder = folder}).generate(&progress);
          })}) {
        EXPECT_THAT(message.toStdString(), HasSubstr(folder.toStdString()));
        EXPECT_THAT(message.toStdString(),
                    HasSubstr(QCoreApplication::translate("LoadSaveMessages", "no_such_file_error").toStdString()));
    }
    // Neither a document nor the absent folder itself may have been created along the way.
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

/// From a level square to one that rises eastwards by `rise` over its 20 m.
MorvaneVolume::Ptr wedgeVolume(const QString& name, const Eigen::Vector2d& offset, float rise) {
    // The volume gets a mesh and an outline but no figures: a caller that tabulates it sets fill,
    // cut and areas by hand, and these need not fit the shape.
    auto volume = std::make_shared<MorvaneVolume>();
    volume->setName(name);
    auto& diff = *volume->meshDiff;
    diff.setOrigin({kSite.x() + offset.x(), kSite.y() + offset.y(), 0});
    for (const auto& [x, y] : {std::pair(-10.f, -10.f), {10.f, -10.f}, {10.f, 10.f}, {-10.f, 10.f}}) {
        PointXYZRGBL point;
        // The height runs from -rise / 4 at the west edge to 3 × rise / 4 at the east. A rise of 2
        // gives -0.5 to 1.5 with zero at x = -5, so the mesh holds both cut and fill.
        point.setPosition({x, y, rise * (x + 10) / 20 - rise / 4});
        diff.storedPoints().push_back(point);
    }
    diff.triangles() = {{0, 1, 2}, {0, 2, 3}};
    diff.resetHistory();
    // The outline is in world coordinates, whereas the mesh's points are relative to its origin,
    // so the same offset has to be added here by hand.
    volume->selectionPolygon = QPolygonF(QVector<QPointF>{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}})
                                   .translated(kSite.x() + offset.x(), kSite.y() + offset.y());
    return volume;
}

MorvaneProfile::Ptr hillProfile() {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->setName("Profile 1");
    profile->origin = kSite;
    profile->definitionLine = QPolygonF(QVector<QPointF>{{kSite.x() - 30, kSite.y()}, {kSite.x() + 30, kSite.y()}});
    // x is the distance along the 60 m definition line, and y swings between about 3 m above and 3
    // m below its start.
    for (int i = 0; i <= 60; ++i) {
        const QPointF point(i, 3 * std::sin(i / 10.0));
        profile->points2d << point;
        profile->line2d << point;
    }
    return profile;
}

/// The rows of `picture` right of column `left` that hold dark pixels, as runs of (first row, height).
std::vector<std::pair<int, int>> darkBands(const QImage& picture, int left) {
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < picture.height(); ++y) {
        // One dark pixel settles the row, so the scan across stops there.
        bool dark = false;
        for (int x = left; x < picture.width() && !dark; ++x)
            dark = qGray(picture.pixel(x, y)) < 128;
        // A band grows while dark rows follow one another, and a light row in between starts a new
        // one. Dark rows 4, 5, 6 and 9 give (4, 3) and (9, 1).
        if (dark && (bands.empty() || bands.back().first + bands.back().second < y))
            bands.emplace_back(y, 1);
        else if (dark)
            bands.back().second = y - bands.back().first + 1;
    }
    return bands;
}

/// A beach profile of 39 m that falls by 0.7 m: the chart is stretched upwards, and its height labels still stand
/// apart, each a band of its own beside the chart with room above and below it.
TEST(MorMeasurementsReport, SetsTheHeightLabelsOfAStretchedChartApart) {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->setName("Beach");
    profile->origin = kSite + Eigen::Vector3d(0, 0, 163.4);
    profile->definitionLine = QPolygonF(QVector<QPointF>{{kSite.x(), kSite.y()}, {kSite.x() + 39, kSite.y()}});
    for (int i = 0; i <= 39; ++i)
        profile->points2d << QPointF(i, -0.7 * i / 39 + 0.05 * std::sin(i));
    profile->line2d = profile->points2d;
    const QImage chart = report::profileChartPicture(profile, CsHandler::metric());
    ASSERT_FALSE(chart.isNull());
    support::saveScreenshot(chart, "report_profile_chart_beach");
    // The picture carries its vertical stretch as a text under this key. Above 5 the chart really
    // is a stretched one, the case in which labels could run together.
    EXPECT_GT(chart.text("exaggeration").toDouble(), 5);
    // The height labels lie right of the chart's end, which is the rightmost grid line, in the last 15 % of the width.
    const auto bands = darkBands(chart, chart.width() * 88 / 100);
    // Checked first because minmax needs a range that is not empty, and the gaps need at least two
    // bands.
    ASSERT_GE(bands.size(), 3u) << "the labels run together";
    // Labels in one font are about equally tall, so a band of more than one and a half times the
    // shortest must be two of them joined.
    const auto [shortest, tallest] = std::ranges::minmax(bands | std::views::values);
    EXPECT_LT(tallest, 1.5 * shortest) << "two labels touch";
    // Measured from the end of one band to the start of the next: (100, 10) and (114, 10) leave 4
    // rows, more than the 0.3 × 10 = 3 required.
    for (std::size_t i = 1; i < bands.size(); ++i)
        EXPECT_GE(bands[i].first - (bands[i - 1].first + bands[i - 1].second), 0.3 * tallest)
            << "labels " << i - 1 << " and " << i << " all but touch";
}

TEST(MorMeasurementsReport, TabulatesTheVolumesWithTheirSumsAndDrawsEveryPicture) {
    const auto project = MorvaneProject::create();
    const MorvaneVolume::Ptr first = wedgeVolume("Pile <A>", {0, 0}, 2);
    first->fill = 477.4219741927947;
    first->cut = 15.026801526602195;
    first->area2D = 1375.281998943438;
    first->area3D = 1397.31797589429;
    // The squares are 20 m wide, so an offset of 40 m leaves 20 m between the two piles in the
    // plan.
    const MorvaneVolume::Ptr second = wedgeVolume("Pile B", {40, 0}, 1);
    second->fill = 2;
    second->cut = 5;
    second->area2D = 400;
    second->area3D = 401.5;
    QTemporaryDir temporary;
    const MeasurementsReportRequest request{.projectName = "Beach",
                                            .outputFolder = outputFolder(temporary),
                                            .profiles = {hillProfile()},
                                            .volumes = {first, second}};
    const QString path = MorMeasurementsReport(*project, request).generate();

    const DocxContent content = readWithPythonDocx(path);
    // The fourth column is fill minus cut: 477.422 - 15.027 = 462.395 here, and 2 - 5 = -3 for the
    // second pile, so it keeps its sign. The sloping area stands before the flat one.
    EXPECT_TRUE(content.hasRow({"Pile <A>", "477.422 m³", "15.027 m³", "462.395 m³", "1397.318 m²", "1375.282 m²"}));
    EXPECT_TRUE(content.hasRow({"Pile B", "2.000 m³", "5.000 m³", "-3.000 m³", "401.500 m²", "400.000 m²"}));
    EXPECT_TRUE(content.hasRow({"Sum", "479.422 m³", "20.027 m³", "459.395 m³", "1798.818 m²", "1775.282 m²"}));
    EXPECT_THAT(content.paragraphs, Contains("Profile 1"));
    EXPECT_EQ(content.pictures, 4) << "the plan, two heat maps and a chart";
}

TEST(MorMeasurementsReport, ColoursTheHeatMapAndItsLegendAsTheWindowDoes) {
    // Fill at the east edge, cut at the west.
    const MorvaneVolume::Ptr wedge = wedgeVolume("Pile", {0, 0}, 2);
    const CsHandler display = CsHandler::fromUnit("m", 1);
    // Only the fill colours differ from the defaults. The second pass thus fails if the picture
    // ignores the colours it is given, or if choosing fill colours disturbs those of the cut.
    const VolumeHeatmapColors picked{.fillLow = qRgb(0, 128, 0), .fillHigh = qRgb(255, 0, 255)};
    for (const VolumeHeatmapColors& colors : {VolumeHeatmapColors(), picked}) {
        const QImage picture = report::heatmapPicture(wedge, nullptr, display, colors);
        ASSERT_FALSE(picture.isNull());
        // These sizes repeat the layout of the drawn legend and have to change with it. At a width
        // of 1050 the strip is 1050 / 14 = 75 high and is read 24 rows below its top; the margin
        // is ceil(31.5) + 3 = 35, so the four samples lie at x = 35, 490, 560 and 1015.
        const int stripHeight = std::max(60, picture.width() / 14);
        const int barMiddle = picture.height() - stripHeight + int(0.325 * stripHeight);
        const int margin = int(std::ceil(picture.width() * 0.03)) + 3;
        const int half = picture.width() / 2;
        // The samples are taken a little inside the ends of the colour scales, so they match the
        // end colours only nearly: the differences of red, green and blue together must stay below
        // 24.
        const auto near = [](QRgb seen, QRgb wanted) {
            return std::abs(qRed(seen) - qRed(wanted)) + std::abs(qGreen(seen) - qGreen(wanted)) +
                       std::abs(qBlue(seen) - qBlue(wanted)) <
                   24;
        };
        // The left half of the legend is the fill and the right half the cut, each from its low
        // colour on the left to its high one on the right.
        const std::pair<QPoint, QRgb> legend[] = {{{margin, barMiddle}, colors.fillLow},
                                                  {{half - margin, barMiddle}, colors.fillHigh},
                                                  {{half + margin, barMiddle}, colors.cutLow},
                                                  {{picture.width() - margin, barMiddle}, colors.cutHigh}};
        for (const auto& [at, wanted] : legend)
            EXPECT_TRUE(near(picture.pixel(at), wanted))
                << at.x() << " " << QColor(picture.pixel(at)).name().toStdString() << " for "
                << QColor(wanted).name().toStdString();
    }
}

TEST(MorMeasurementsReport, InGermanSaysAbtragAndWritesGermanNumbersAxesAndDate) {
    RunningLanguage running;
    running.load(":/translations/i18n_de.qm");
    const auto project = MorvaneProject::create();
    const MorvaneVolume::Ptr pile = wedgeVolume("Halde", {0, 0}, 2);
    pile->fill = 477.4219741927947;
    pile->cut = 15.026801526602195;
    pile->area2D = 1375.281998943438;
    pile->area3D = 1397.31797589429;
    QTemporaryDir temporary;
    const MeasurementsReportRequest request{
        .projectName = "Strand",
        .outputFolder = outputFolder(temporary),
        .display = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:32633"), CsHandler::metric()).makeShared(),
        .volumes = {pile}};
    const DocxContent content = readWithPythonDocx(MorMeasurementsReport(*project, request).generate());
    EXPECT_TRUE(content.hasRow({"Volumen", "Auftrag", "Abtrag", "Gesamt", "3D-Fläche", "2D-Fläche"}));
    // Measured values take the decimal comma but no group mark: 1397,318 and not 1.397,318.
    EXPECT_TRUE(content.hasRow({"Halde", "477,422 m³", "15,027 m³", "462,395 m³", "1397,318 m²", "1375,282 m²"}));
    EXPECT_TRUE(
        content.hasRow({"Datum", QLocale(QLocale::German).toString(QDate::currentDate(), QLocale::LongFormat)}));
    // The names of the axes come from the coordinate system that the request's display was made
    // from, and are translated like the rest.
    EXPECT_TRUE(content.hasRow({"Achsen", "Ostwert E [m], Nordwert N [m], Ellipsoidische Höhe H [m]"}));
}

TEST(MorMeasurementsReport, ShowsCubicYardsForAFootDisplay) {
    const auto project = MorvaneProject::create();
    const MorvaneVolume::Ptr volume = wedgeVolume("Pile", {0, 0}, 2);
    // A volume is held in cubic metres, and a yard is 0.9144 m, so this is 10 yd³; with 0.3048 m
    // to the foot the area below is 100 ft². A display in feet turns volumes into yards but leaves
    // areas in feet. The cut and the 3D area are not set and read zero.
    volume->fill = 0.9144 * 0.9144 * 0.9144 * 10;
    volume->area2D = 0.3048 * 0.3048 * 100;
    QTemporaryDir folder;
    const DocxContent content =
        readWithPythonDocx(MorMeasurementsReport(*project, {.projectName = "Feet",
                                                            .outputFolder = folder.path(),
                                                            .display = CsHandler::fromUnit("ft", 0.3048).makeShared(),
                                                            .volumes = {volume}})
                               .generate());
    EXPECT_TRUE(content.hasRow({"Pile", "10.000 yd³", "0.000 yd³", "10.000 yd³", "0.000 ft²", "100.000 ft²"}));
}

} // namespace

namespace {

/// Both reports of a project saved by a full run, such as that of examples/survey.js, named by TOLLVIK_SAVED_PROJECT:
/// they open in LibreOffice, and hold the project's volume figures to the shown decimals. The documents and their PDF
/// are left in the folder named by TOLLVIK_SCREENSHOTS, to be looked at.
TEST(Reports, OfASavedProjectOpenInLibreOffice) {
    const QString projectPath = qEnvironmentVariable("TOLLVIK_SAVED_PROJECT");
    // Skipped instead of passed, so that a run without the variable shows that nothing was checked
    // here.
    if (projectPath.isEmpty())
        GTEST_SKIP() << "TOLLVIK_SAVED_PROJECT is not set";
    const auto project = MorvaneProject::load(projectPath);
    QTemporaryDir temporary;
    const QString folder = outputFolder(temporary);
    const auto display = CsHandler::fromCrs(project->projection(), CsHandler::metric()).makeShared();

    ReportRequest general{.projectName = project->name(), .outputFolder = folder, .display = display};
    if (!project->pointClouds().empty())
        general.pointCloud = project->pointClouds().at(0);
    // Meshes of several kinds share this list. The cast picks out the surface models, and the
    // first one found is kept.
    for (const MorvaneMesh::Ptr& mesh : project->meshes())
        if (auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh); dsm && !general.dsm)
            general.dsm = dsm;
    if (!project->dofs().empty())
        general.orthophoto = project->dofs().at(0);
    MeasurementsReportRequest measurements{
        .projectName = project->name(), .outputFolder = folder, .display = display, .orthophoto = general.orthophoto};
    for (const MorvaneVolume::Ptr& volume : project->volumes())
        measurements.volumes.push_back(volume);
    for (const MorvaneProfile::Ptr& profile : project->profiles())
        measurements.profiles.push_back(profile);

    const QString generalPath = MorReport(*project, general).generate();
    const QString measurementsPath = MorMeasurementsReport(*project, measurements).generate();
    const DocxContent content = readWithPythonDocx(measurementsPath);
    // QString::number writes a decimal point and no group marks whatever the locale, so these rows
    // match a report made in English and in metres.
    for (const MorvaneVolume::Ptr& volume : measurements.volumes)
        EXPECT_TRUE(content.hasRow(
            {volume->name(), QString::number(volume->fill, 'f', 3) + " m³",
             QString::number(volume->cut, 'f', 3) + " m³", QString::number(volume->fill - volume->cut, 'f', 3) + " m³",
             QString::number(volume->area3D, 'f', 3) + " m²", QString::number(volume->area2D, 'f', 3) + " m²"}));
    const Bundle& bundle = *project->imageSet()->bundle();
    const QString meanError = QString::number(meanReprojectionError(bundle).mean, 'f', 4) + " px";
    for (const QString& path : {generalPath, measurementsPath}) {
        const support::ToolResult converted =
            support::runTool("libreoffice", {"--headless", "--convert-to", "pdf", "--outdir", folder, path});
        ASSERT_EQ(converted.exitCode, 0) << converted.errors.toStdString();
        // completeBaseName cuts off just the last suffix, so a project name with a dot stays
        // whole: Site 1.2 report.docx becomes Site 1.2 report.pdf.
        const QString pdf = QDir(folder).filePath(QFileInfo(path).completeBaseName() + ".pdf");
        EXPECT_THAT(support::runTool("pdfinfo", {pdf}).output.toStdString(), HasSubstr("(A4)"));
        // The dash makes pdftotext write to standard output, where the tool's result can be read,
        // and not to a file.
        const std::string text = support::runTool("pdftotext", {pdf, "-"}).output.toStdString();
        EXPECT_THAT(text, HasSubstr(project->name().toStdString()));
        // The mean reprojection error and the photographs are looked for in the general report
        // alone.
        if (path != generalPath)
            continue;
        EXPECT_THAT(text, HasSubstr(meanError.toStdString()));
        // The report names each photograph without its suffix, as in the row of photo_1 above.
        for (const auto& [id, view] : bundle.views)
            EXPECT_THAT(text, HasSubstr(QFileInfo(view.image_path).completeBaseName().toStdString()));
    }
}

} // namespace
