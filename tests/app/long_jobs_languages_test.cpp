// The long jobs on the beach's real photographs as users of other languages follow them in the window at 1366 x 768:
// the orientation, the reconstruction at Low with its mesh, texture and true orthophoto, and a second reconstruction
// that the user stops midway. Every frame of every job's dialog, read four times a second from its first, names its
// stage in the language, holds no translation key and no English text that the language has its own for, has room for
// all its texts and writes its times as the language does; no bar goes back. After the stop the project is saved,
// closed and opened again, and holds all it held before the stopped job. Every 2 s the dialog's part of the screen is
// kept as a screenshot (TOLLVIK_SCREENSHOTS). Takes minutes: run it with TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1.
#include "core/settings/languages.h"
#include "dense/dense_reconstruction_options.h"
#include "image/scene/bundle.h"
#include "main_road_fixture.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"
#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/progress_watch.h"
#include "view/popups/import/load_telemetry_dialog.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QXmlStreamReader>

#include <chrono>
#include <iostream>
#include <map>

using namespace support;
using namespace std::chrono_literals;

namespace {

QString text(const char* context, const char* key) {
    return QCoreApplication::translate(context, key);
}

/// Every text of a language's translation files, by its context and key.
std::map<std::pair<QString, QString>, QString> textsOf(const QString& language) {
    std::map<std::pair<QString, QString>, QString> texts;
    const QDir folder(sourcePath("resources/translations/" + language));
    for (const QString& name : folder.entryList({"*.ts"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString context;
        QString key;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                key = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                texts[{context, key}] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    return texts;
}

/// A text with its numbers left out: a count of photographs or tiles goes on with the same text.
QString withoutNumbers(QString text) {
    static const QRegularExpression numbers(R"(\d+)");
    return text.replace(numbers, "#");
}

/// The program's English texts, without their numbers, that `language` never writes as they stand: shown in that
/// language, they were left in English.
QSet<QString> englishLeftIn(const QString& language) {
    static const QRegularExpression word("[A-Za-z]{3}");
    QSet<QString> own;
    for (const auto& [key, translated] : textsOf(language))
        own.insert(withoutNumbers(translated));
    QSet<QString> english;
    for (const auto& [key, written] : textsOf("en"))
        if (written.contains(word) && !own.contains(withoutNumbers(written)))
            english.insert(withoutNumbers(written));
    return english;
}

/// `text` with its placeholders %1, %2 ... replaced by the patterns of `fills`, and the rest taken as it stands.
QString patternOf(const QString& text, const QStringList& fills) {
    static const QRegularExpression placeholder(R"(%(\d))");
    QString pattern;
    qsizetype from = 0;
    for (auto matches = placeholder.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from));
        pattern += "(?:" + fills.value(match.captured(1).toInt() - 1) + ")";
        from = match.capturedEnd();
    }
    return pattern + QRegularExpression::escape(text.mid(from));
}

/// The dialog's line of times as the running language writes it: the time elapsed, and the time remaining or its
/// "not known", each in the language's units, with whole numbers below 60 but for the hours.
QRegularExpression timesAsTheLanguageWritesThem() {
    const QString number = R"(\d+)";
    const QString under60 = R"([1-5]?\d)";
    const QString duration = QStringList{patternOf(text("QvUtils", "duration_hours"), {number, under60, under60}),
                                         patternOf(text("QvUtils", "duration_minutes"), {under60, under60}),
                                         patternOf(text("QvUtils", "duration_seconds"), {under60})}
                                 .join('|');
    const QString value = duration + '|' + QRegularExpression::escape(text("MorProgressDialog", "n_a"));
    const QString elapsed = patternOf(text("MorProgressDialog", "elapsed"), {value});
    const QString remaining = patternOf(text("MorProgressDialog", "remaining"), {value});
    const QString both = patternOf(text("MorProgressDialog", "elapsed_and_remaining"), {elapsed, remaining});
    return QRegularExpression("^(?:" + both + "|" + elapsed + ")$");
}

/// Reads every progress dialog that shows, four times a second from its first frame, as a user of the running language
/// sees it, and keeps what is wrong. It keeps the dialog's part of the screen every 2 s, and stops a job when asked.
class DialogReader : public QObject {
public:
    explicit DialogReader(QString language)
        : m_language(std::move(language)),
          m_english(englishLeftIn(m_language)),
          m_times(timesAsTheLanguageWritesThem()) {
        connect(&m_timer, &QTimer::timeout, this, &DialogReader::readAll);
        m_timer.start(kReadEvery);
    }

    /// The name of the job to come, for the screenshots and the faults.
    void nextJob(const QString& name) { m_job = name; }
    /// Stops the next job once its bar has reached `share`, and closes its dialog once it has said what the stop kept.
    void stopNextJobAt(double share) { m_stopAt = share; }
    bool stops() const { return m_stopping != nullptr; }
    QString stopNotice() const { return m_stopNotice; }

    /// What a dialog or a message that the jobs bring shows: no translation key, no English text of the program that
    /// the language translates, and room for its texts.
    void readTexts(QWidget& window, const QString& where) {
        for (const QString& key : rawKeysOnShow(window))
            fault(where, "translation key: " + key);
        for (const QString& shown : textsOnShow(window))
            if (m_english.contains(withoutNumbers(shown)))
                fault(where, "English: " + shown);
        for (const QString& cut : cutTextsOnShow(window))
            fault(where, "cut: " + cut);
    }

    const QStringList& faults() const { return m_faults; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kReadEvery{250};
    static constexpr std::chrono::seconds kShotEvery{2};

    struct Read {
        QPointer<MorProgressDialog> dialog;
        QString job;
        Clock::time_point shown;
        std::optional<Clock::time_point> lastShot;
        int shots = 0;
        /// Of the bar's values; none while it only showed that work goes on.
        std::optional<int> highest;
        bool stopped = false;
    };

    /// Each fault once for each job, where it was first seen.
    void fault(const QString& where, const QString& what) {
        if (m_seen.contains(m_job + what))
            return;
        m_seen.insert(m_job + what);
        m_faults << QString("%1 %2: %3").arg(m_language, where, what);
        std::cout << "FAULT " << m_faults.back().toStdString() << std::endl;
    }

    void readAll() {
        // Stopping a job opens its question in an event loop of its own, in which this timer goes on.
        if (m_reading)
            return;
        m_reading = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<MorProgressDialog*>(window); dialog && dialog->isVisible())
                read(readOf(*dialog));
        m_reading = false;
    }

    Read& readOf(MorProgressDialog& dialog) {
        for (Read& known : m_read)
            if (known.dialog == &dialog)
                return known;
        m_read.push_back({&dialog, m_job, Clock::now()});
        // A job that ends well takes its dialog with it at once: its last frame is kept as the dialog draws it.
        connect(&dialog, &QWidget::windowTitleChanged, this, [this, &dialog] {
            // The stopped job's dialog stays, and is kept once it has said what the stop kept.
            if (!dialog.isFinished() || &dialog == m_stopping)
                return;
            Read& read = readOf(dialog);
            readTexts(dialog, read.job + " at its end");
            keepScreenshot(read, dialog.grab().toImage());
        });
        return m_read.back();
    }

    void read(Read& read) {
        MorProgressDialog& dialog = *read.dialog;
        const auto& times = find<QLabel>(dialog, "times");
        const QProgressBar& bar = *dialog.findChild<QProgressBar*>();
        const QString where =
            QString("%1 at %2 s")
                .arg(read.job)
                .arg(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - read.shown).count() / 1000.0,
                     0, 'f', 1);
        readTexts(dialog, where);
        if (times.isVisible() && !m_times.match(times.text()).hasMatch())
            fault(where, "times not as the language writes them: " + times.text());
        const QRect screen = dialog.screen()->geometry();
        if (!screen.contains(dialog.frameGeometry()) || dialog.width() > 1366 || dialog.height() > 768)
            fault(where,
                  QString("the dialog is %1 x %2, past the laptop's screen").arg(dialog.width()).arg(dialog.height()));
        // A bar of no range only shows that work goes on.
        if (bar.maximum() > 0) {
            if (read.highest && bar.value() < *read.highest && !read.stopped)
                fault(where, QString("the bar went back from %1 to %2").arg(*read.highest).arg(bar.value()));
            read.highest = std::max(read.highest.value_or(0), bar.value());
        }
        keepScreenshot(read);
        stopIfAsked(read, bar);
    }

    void keepScreenshot(Read& read) {
        const Clock::time_point now = Clock::now();
        if (read.lastShot && now - *read.lastShot < kShotEvery && !read.dialog->isFinished())
            return;
        const QRect frame = read.dialog->frameGeometry();
        keepScreenshot(
            read, read.dialog->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage());
    }

    void keepScreenshot(Read& read, const QImage& shot) {
        const Clock::time_point now = Clock::now();
        read.lastShot = now;
        const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(now - read.shown).count();
        saveScreenshot(shot, QString("languages_%1_%2_%3_%4s")
                                 .arg(m_language, read.job)
                                 .arg(read.shots++, 3, 10, QChar('0'))
                                 .arg(seconds));
    }

    void stopIfAsked(Read& read, const QProgressBar& bar) {
        MorProgressDialog& dialog = *read.dialog;
        if (m_stopAt && !dialog.isFinished() && bar.maximum() > 0 && bar.value() >= *m_stopAt * bar.maximum()) {
            m_stopAt.reset();
            m_stopping = &dialog;
            read.stopped = true;
            clickButton(dialog, text("MorProgressDialog", "stop"));
        }
        if (&dialog == m_stopping && dialog.isFinished()) {
            m_stopNotice = dialog.message();
            m_stopping = nullptr;
            keepScreenshot(read);
            clickButton(dialog, text("MorProgressDialog", "close"));
        }
    }

    QString m_language;
    QSet<QString> m_english;
    QRegularExpression m_times;
    QTimer m_timer;
    QString m_job;
    std::vector<Read> m_read;
    std::optional<double> m_stopAt;
    QPointer<MorProgressDialog> m_stopping;
    QString m_stopNotice;
    bool m_reading = false;
    QSet<QString> m_seen;
    QStringList m_faults;
};

/// What a user finds in the project: the photographs and their cameras, and each result with what it holds.
struct Contents {
    std::size_t photographs = 0;
    QByteArray cameras;
    std::vector<std::pair<QString, QByteArray>> clouds;
    std::vector<std::pair<QString, QByteArray>> meshes;
    std::vector<std::pair<QString, QByteArray>> orthophotos;

    bool operator==(const Contents&) const = default;
};

template <class T>
void addBytes(QCryptographicHash& hash, std::span<const T> values) {
    hash.addData(reinterpret_cast<const char*>(values.data()), qsizetype(values.size_bytes()));
}

/// What a mesh keeps in the project's file: its points' positions, colours and selection, its triangles and its
/// textures. What its points carried from the reconstruction besides (normals, confidences, scales, flags) the file
/// does not keep, and nothing draws a mesh by it; digested apart, so that a difference says where it lies.
QByteArray describe(const MorvaneMesh& mesh) {
    QCryptographicHash kept(QCryptographicHash::Sha256);
    addBytes(kept, std::span<const double>(mesh.origin().data(), 3));
    for (const PointXYZRGBL& point : mesh.storedPoints()) {
        addBytes(kept, std::span<const float>({point.x, point.y, point.z}));
        addBytes(kept, std::span<const std::uint32_t>({point.color, std::uint32_t(point.isSelected())}));
    }
    addBytes(kept, std::span(mesh.triangles()));
    addBytes(kept, std::span(mesh.triangleUvIds()));
    addBytes(kept, std::span(mesh.uvs()));
    QStringList textures;
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        const QImage pixels = texture.image->toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y)
            kept.addData(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
        addBytes(kept, std::span(texture.triangles));
        textures << QString("%1 x %2 for %3").arg(pixels.width()).arg(pixels.height()).arg(texture.triangles.size());
    }
    return kept.result().toHex() +
           QString(" (%1 points, %2 triangles, %3 with texture coordinates, %4 of them; textures %5)")
               .arg(mesh.pointCount())
               .arg(mesh.triangleCount())
               .arg(mesh.triangleUvIds().size())
               .arg(mesh.uvs().size())
               .arg(textures.join(", "))
               .toUtf8();
}

/// Of the mesh's points, what the file does not keep, and the digest of the whole mesh.
QByteArray extrasOf(const MorvaneMesh& mesh) {
    QCryptographicHash extras(QCryptographicHash::Sha256);
    for (const PointXYZRGBL& point : mesh.storedPoints()) {
        addBytes(extras, std::span<const float>({point.nx, point.ny, point.nz, point.confidence, point.scale}));
        addBytes(extras, std::span<const std::uint32_t>({point.flags}));
    }
    return extras.result().toHex() + " " + digestOf(mesh);
}

void printMeshExtras(const MorvaneProject& project, const char* when) {
    for (const auto& mesh : project.meshes().objects())
        std::cout << "MESH " << when << " " << mesh->name().toStdString() << ": " << extrasOf(*mesh).toStdString()
                  << std::endl;
}

Contents contentsOf(const MorvaneProject& project) {
    Contents contents{std::size_t(project.imageSet()->imagePaths().size()), digestOf(*project.imageSet()->bundle())};
    for (const auto& cloud : project.pointClouds().objects())
        contents.clouds.emplace_back(cloud->name(), digestOf(*cloud));
    for (const auto& mesh : project.meshes().objects())
        contents.meshes.emplace_back(mesh->name(), describe(*mesh));
    for (const auto& orthophoto : project.dofs().objects())
        contents.orthophotos.emplace_back(orthophoto->name(), digestOf(*orthophoto));
    return contents;
}

std::ostream& operator<<(std::ostream& out, const Contents& contents) {
    out << contents.photographs << " photographs, cameras " << contents.cameras.toStdString();
    for (const auto& [kind, objects] :
         {std::pair{"cloud", &contents.clouds}, {"mesh", &contents.meshes}, {"orthophoto", &contents.orthophotos}})
        for (const auto& [name, digest] : *objects)
            out << "; " << kind << " " << name.toStdString() << " " << digest.toStdString();
    return out;
}

class LongJobsInLanguages : public MainRoad, public testing::WithParamInterface<const char*> {
protected:
    // The tests' own English goes: the window shows what the language and the program's English beneath it give.
    LongJobsInLanguages() { QCoreApplication::removeTranslator(&ofTests); }
    ~LongJobsInLanguages() override { QCoreApplication::installTranslator(&ofTests); }

    QString language() const { return GetParam(); }

    void loadPhotographsWithTelemetry(const QStringList& photos) {
        const auto files = expectFileDialog(photos);
        const auto importer = expectDialog<LoadTelemetryDialog>(
            [](LoadTelemetryDialog& dialog) { clickButton(dialog, text("LoadDsvDialog", "import")); });
        chooseFromMenu(text("QvMorvane", "images"), text("QvMorvane", "load_images"));
        EXPECT_TRUE(importer.wasAnswered());
    }

    void orient() {
        const auto options = expectDialog<QvBundleAdjustmentOptions>(
            [](QvBundleAdjustmentOptions& dialog) { clickButton(dialog, text("BundleAdjustmentWidget", "ok")); });
        clickOn(findButton(imagesTab(), text("QvImagesTab", "bundle_adjustment")));
        EXPECT_TRUE(options.wasAnswered());
    }

    /// At Low, with the point cloud, the textured mesh and the true orthophoto that the dialog offers by default.
    void reconstructAtLow() {
        const auto options = expectDialog<ReconstructionOptions>([](ReconstructionOptions& dialog) {
            auto& level = find<QComboBox>(dialog, "levelCombo");
            chooseEntry(level, level.findData(int(DenseReconstructionOptions::Low)));
            EXPECT_TRUE(dialog.isPointCloudEnabled() && dialog.isMeshEnabled() && dialog.isTextureEnabled() &&
                        dialog.isOrthophotoEnabled());
            clickButton(dialog, text("DenseReconstructionWidget", "ok"));
        });
        clickOn(findButton(imagesTab(), text("QvImagesTab", "reconstruction")));
        EXPECT_TRUE(options.wasAnswered());
    }

    /// Every other dialog that the jobs bring is read; the question whether to stop is answered yes, the rest are
    /// dismissed.
    static void answer(QDialog& dialog, DialogReader& reader) {
        reader.readTexts(dialog, dialog.metaObject()->className());
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->button(QMessageBox::Yes) && reader.stops()) {
            clickOn(*box->button(QMessageBox::Yes));
            return;
        }
        std::cout << "DISMISS " << dialog.metaObject()->className() << " "
                  << (box ? box->text() : dialog.windowTitle()).toStdString() << std::endl;
        dismiss(dialog);
    }

    static void printFigures(const ProgressWatch& watch) {
        for (const WatchedJob& job : watch.jobs())
            std::cout << figuresOf(job).summary(job.title) << '\n' << timelineOf(job) << std::endl;
    }

    QTranslator& ofTests = *qApp->findChildren<QTranslator*>().last();
    RunningLanguage running;
};

TEST_P(LongJobsInLanguages, OnTheBeach) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA") || qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1";
    running.load(":/translations/i18n_" + language() + ".qm");
    const QStringList photos = copyBeachPhotographs("photos");
    start();
    window->resize(1366, 768);
    DialogReader reader(language());
    const AnyDialogs others([&](QDialog& dialog) { answer(dialog, reader); });
    ProgressWatch watch;

    reader.nextJob("orientation");
    loadPhotographsWithTelemetry(photos);
    ASSERT_EQ(window->project()->imageSet()->imagePaths().size(), photos.size());
    orient();
    ASSERT_TRUE(window->project()->imageSet()->hasOrientedImages());

    reader.nextJob("reconstruction");
    reconstructAtLow();
    ASSERT_EQ(window->project()->meshes().size(), 1);
    ASSERT_EQ(window->project()->dofs().size(), 1);
    const Contents before = contentsOf(*window->project());

    reader.nextJob("stopped");
    reader.stopNextJobAt(0.25);
    reconstructAtLow();
    // The stopped job's dialog stays with its notice until the user has read it.
    EXPECT_TRUE(waitUntil([&] { return !reader.stops(); }, 30s)) << "the stopped job's dialog is still open";
    std::cout << "STOPPED " << reader.stopNotice().toStdString() << std::endl;
    EXPECT_TRUE(reader.stopNotice().startsWith(text("MorProgressDialog", "stopped_notice")))
        << reader.stopNotice().toStdString();
    EXPECT_EQ(contentsOf(*window->project()), before);

    printMeshExtras(*window->project(), "before saving");
    reader.nextJob("saving");
    const QString path = folder.filePath("site.qvx");
    {
        const auto file = expectFileDialog({path});
        chooseFromMenu(text("QvMorvane", "project"), text("QvMorvane", "save_as"));
    }
    ASSERT_TRUE(waitUntilNoJobRuns());
    ASSERT_TRUE(QFile::exists(path));
    window->close();
    ASSERT_FALSE(window->isVisible()) << "the window asked again to save what it had saved";
    window.reset();

    reader.nextJob("opening");
    start({path});
    window->resize(1366, 768);
    const MorvaneProject& project = *window->project();
    ASSERT_TRUE(waitUntil(
        [&] {
            return project.filePath() == path && project.pointClouds().size() == before.clouds.size() &&
                   project.meshes().size() == before.meshes.size() &&
                   project.dofs().size() == before.orthophotos.size();
        },
        120s));
    EXPECT_EQ(contentsOf(project), before);
    printMeshExtras(project, "reopened");
    std::cout << "CONTENTS " << before << std::endl;

    printFigures(watch);
    EXPECT_EQ(reader.faults(), QStringList());
}

// Dutch, the language of the user who tried the long jobs on a real flight; Turkish and Czech, whose words are long and
// whose numbers are written with commas; German, whose words are longer still.
INSTANTIATE_TEST_SUITE_P(, LongJobsInLanguages, testing::Values("nl", "tr", "cs", "de"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
