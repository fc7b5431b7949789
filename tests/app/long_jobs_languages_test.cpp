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
#include <QFileInfo>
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
    /// The same once the dialog's message is `stage`.
    void stopNextJobIn(const QString& stage) { m_stopIn = stage; }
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
        const bool reached = m_stopAt && bar.maximum() > 0 && bar.value() >= *m_stopAt * bar.maximum();
        const bool inStage = !m_stopIn.isEmpty() && dialog.message() == m_stopIn;
        if (!dialog.isFinished() && (reached || inStage)) {
            m_stopAt.reset();
            m_stopIn.clear();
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
    QString m_stopIn;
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
        static int questions = 0;
        if (box)
            screenshot(dialog, QString("question_%1").arg(questions++));
        if (box && box->button(QMessageBox::Yes) && reader.stops()) {
            clickOn(*box->button(QMessageBox::Yes));
            return;
        }
        std::cout << "DISMISS " << dialog.metaObject()->className() << " "
                  << (box ? box->text() : dialog.windowTitle()).toStdString() << std::endl;
        dismiss(dialog);
    }

    /// Saves the project as `name` through the menu, closes the window and opens the file again: it holds what it
    /// held.
    void saveQuitAndReopen(DialogReader& reader, const QString& name) {
        const Contents before = contentsOf(*window->project());
        reader.nextJob("saving");
        const QString path = folder.filePath(name);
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
        std::cout << "CONTENTS " << before << std::endl;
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
    saveQuitAndReopen(reader, "site.qvx");
    if (HasFatalFailure())
        return;
    printMeshExtras(*window->project(), "reopened");

    printFigures(watch);
    EXPECT_EQ(reader.faults(), QStringList());
}

// Dutch, the language of the user who tried the long jobs on a real flight; Turkish and Czech, whose words are long and
// whose numbers are written with commas; German, whose words are longer still.
INSTANTIATE_TEST_SUITE_P(, LongJobsInLanguages, testing::Values("nl", "tr", "cs", "de"),
                         [](const auto& info) { return std::string(info.param); });

/// A user at the dialog of the one job that runs, who pauses it and minimizes the windows when its bar reaches the
/// shares asked, and reads the dialog four times a second meanwhile: its bar, and the times elapsed and left as the
/// running language writes them.
class UserAtTheDialog : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    enum class Act { Pause, Minimize };
    struct Plan {
        Act act;
        double at; ///< the bar's share
        std::chrono::milliseconds length;
    };

    struct Reading {
        std::chrono::milliseconds at; ///< since the dialog showed
        bool paused = false;
        bool minimized = false;
        int bar = 0;
        std::optional<std::chrono::milliseconds> elapsed;
        std::optional<std::chrono::milliseconds> remaining;
    };

    /// What was done, from when to when, since the dialog showed.
    struct Done {
        Act act;
        std::chrono::milliseconds from{0};
        std::chrono::milliseconds until{0};
    };

    UserAtTheDialog(QString job, std::vector<Plan> plans) : m_job(std::move(job)), m_plans(std::move(plans)) {
        connect(&m_timer, &QTimer::timeout, this, &UserAtTheDialog::look);
        m_timer.start(250);
    }

    const std::vector<Reading>& readings() const { return m_readings; }
    const std::vector<Done>& done() const { return m_done; }
    /// When the dialog's times first showed, and when its work ended, since it showed.
    std::optional<std::chrono::milliseconds> timesShown() const { return m_timesShown; }
    std::optional<std::chrono::milliseconds> end() const { return m_end; }

    /// Pauses that began before `at`, in all.
    std::chrono::milliseconds pausedBefore(std::chrono::milliseconds at) const {
        std::chrono::milliseconds paused{0};
        for (const Done& done : m_done)
            if (done.act == Act::Pause && done.from < at)
                paused += std::min(done.until, at) - done.from;
        return paused;
    }
    bool pausedAt(std::chrono::milliseconds at) const {
        return std::ranges::any_of(
            m_done, [&](const Done& done) { return done.act == Act::Pause && done.from <= at && at <= done.until; });
    }

private:
    std::chrono::milliseconds since() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *m_shown);
    }

    MorProgressDialog* dialogOnShow() const {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<MorProgressDialog*>(window); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    void look() {
        MorProgressDialog* dialog = dialogOnShow();
        if (!dialog || (m_dialog && dialog != m_dialog))
            return;
        // A short job before the long one, as a project's loading, may show a dialog of its own: the user reads the
        // last one.
        if (!m_dialog) {
            // Once the long job has gone, the short ones after it, as its autosave, are not read.
            if (m_end && (*m_end >= kShortJob || !m_done.empty()))
                return;
            m_dialog = dialog;
            m_shown = Clock::now();
            m_readings.clear();
            m_timesShown.reset();
            m_end.reset();
            if (m_acting)
                m_plans.insert(m_plans.begin(), *std::exchange(m_acting, std::nullopt));
            m_done.clear();
            connect(dialog, &QObject::destroyed, this, [this] { m_end = m_end.value_or(since()); });
        }
        if (dialog->isFinished()) {
            m_end = m_end.value_or(since());
            return;
        }
        const auto& times = find<QLabel>(*dialog, "times");
        const auto& bar = *dialog->findChild<QProgressBar*>();
        Reading reading{since(), m_acting && m_acting->act == Act::Pause, m_acting && m_acting->act == Act::Minimize,
                        bar.value()};
        if (times.isVisible()) {
            m_timesShown = m_timesShown.value_or(reading.at);
            reading.elapsed = elapsedIn(times.text());
            reading.remaining = remainingIn(times.text());
        }
        m_readings.push_back(reading);
        act(*dialog, bar);
    }

    void act(MorProgressDialog& dialog, const QProgressBar& bar) {
        if (m_acting) {
            if (since() - m_done.back().from < m_acting->length)
                return;
            if (m_acting->act == Act::Pause) {
                shoot(dialog, "paused");
                clickButton(dialog, text("MorProgressDialog", "resume"));
            } else {
                // As the window manager gives them back when the user picks the window from the task bar.
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->isVisible() && window->isMinimized())
                        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            }
            m_done.back().until = since();
            m_acting.reset();
            return;
        }
        // Not the dialogs of the moment that a short job, as a loading, shows before the long one.
        if (m_plans.empty() || bar.maximum() <= 0 || bar.value() < m_plans.front().at * bar.maximum() ||
            since() < kShortJob)
            return;
        m_acting = m_plans.front();
        m_plans.erase(m_plans.begin());
        m_done.push_back({m_acting->act, since(), since()});
        clickButton(dialog, text("MorProgressDialog", m_acting->act == Act::Pause ? "pause" : "minimize"));
        shoot(dialog, m_acting->act == Act::Pause ? "pausing" : "minimized");
    }

    void shoot(MorProgressDialog& dialog, const QString& what) {
        const QRect frame = dialog.frameGeometry();
        saveScreenshot(dialog.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage(),
                       QString("user_%1_%2_%3_%4s").arg(m_job).arg(m_shots++).arg(what).arg(since().count() / 1000));
    }

    static constexpr std::chrono::seconds kShortJob{3};

    QString m_job;
    std::vector<Plan> m_plans;
    std::optional<Plan> m_acting;
    std::vector<Done> m_done;
    QTimer m_timer;
    QPointer<MorProgressDialog> m_dialog;
    std::optional<Clock::time_point> m_shown;
    std::optional<std::chrono::milliseconds> m_timesShown;
    std::optional<std::chrono::milliseconds> m_end;
    std::vector<Reading> m_readings;
    int m_shots = 0;
};

/// What the user read: the elapsed time against the time worked, pauses left out; each time left shown after a resume
/// against the time that really remained, pauses still to come left out; and how the bar and the time left went from
/// just before each pause to just after it.
struct WhatTheUserRead {
    std::chrono::milliseconds elapsedOff{0};
    std::chrono::milliseconds elapsedOffAt{0};
    /// Of the time left shown in the 20 s after each resume, and of any shown while not paused, the least and most of
    /// it over the time that really remained (within 2 s counts as exact).
    double afterResumeShortest = 1;
    double afterResumeLongest = 1;
    int afterResumeEstimates = 0;
    double shortest = 1;
    double longest = 1;
    int estimates = 0;
    int deepestFall = 0;
    std::vector<std::string> aroundEachPause;
};

WhatTheUserRead whatTheUserRead(const UserAtTheDialog& user) {
    using std::chrono::milliseconds;
    WhatTheUserRead read;
    if (!user.end() || !user.timesShown())
        return read;
    const milliseconds end = *user.end();
    const milliseconds start = *user.timesShown();
    int highest = 0;
    for (const auto& reading : user.readings()) {
        if (reading.bar >= 0) {
            highest = std::max(highest, reading.bar);
            read.deepestFall = std::max(read.deepestFall, highest - reading.bar);
        }
        if (reading.elapsed) {
            // The line is refreshed every second, and says whole seconds.
            const milliseconds worked = reading.at - start - user.pausedBefore(reading.at);
            const milliseconds off = *reading.elapsed - worked;
            if (std::chrono::abs(off) > std::chrono::abs(read.elapsedOff)) {
                read.elapsedOff = off;
                read.elapsedOffAt = reading.at;
            }
        }
        if (!reading.remaining || reading.paused || user.pausedAt(reading.at))
            continue;
        const milliseconds truth = end - reading.at - (user.pausedBefore(end) - user.pausedBefore(reading.at));
        const double shown = double(reading.remaining->count());
        const bool exact = std::abs(double(truth.count()) - shown) <= 2000;
        const double share = exact ? 1 : shown / std::max(double(truth.count()), 1.0);
        read.shortest = std::min(read.shortest, share);
        read.longest = std::max(read.longest, share);
        ++read.estimates;
        const bool afterResume = std::ranges::any_of(user.done(), [&](const UserAtTheDialog::Done& done) {
            return done.act == UserAtTheDialog::Act::Pause && reading.at > done.until &&
                   reading.at <= done.until + std::chrono::seconds(20);
        });
        if (afterResume) {
            read.afterResumeShortest = std::min(read.afterResumeShortest, share);
            read.afterResumeLongest = std::max(read.afterResumeLongest, share);
            ++read.afterResumeEstimates;
        }
    }
    const auto describe = [](const UserAtTheDialog::Reading* reading) {
        if (!reading)
            return std::string("none");
        return QString("%1 s: bar %2 %, elapsed %3, left %4")
            .arg(reading->at.count() / 1000.0, 0, 'f', 1)
            .arg(reading->bar / 1000.0, 0, 'f', 2)
            .arg(reading->elapsed ? QString::number(reading->elapsed->count() / 1000) + " s" : "-")
            .arg(reading->remaining ? QString::number(reading->remaining->count() / 1000) + " s" : "-")
            .toStdString();
    };
    for (const auto& done : user.done()) {
        const UserAtTheDialog::Reading* before = nullptr;
        const UserAtTheDialog::Reading* after = nullptr;
        for (const auto& reading : user.readings()) {
            if (reading.at < done.from)
                before = &reading;
            if (!after && reading.at > done.until + std::chrono::milliseconds(300))
                after = &reading;
        }
        read.aroundEachPause.push_back(QString("%1 %2-%3 s; before: ")
                                           .arg(done.act == UserAtTheDialog::Act::Pause ? "pause" : "minimized")
                                           .arg(done.from.count() / 1000.0, 0, 'f', 1)
                                           .arg(done.until.count() / 1000.0, 0, 'f', 1)
                                           .toStdString() +
                                       describe(before) + "; after: " + describe(after));
    }
    return read;
}

std::ostream& operator<<(std::ostream& out, const WhatTheUserRead& read) {
    out << "elapsed off by at most " << read.elapsedOff.count() / 1000.0 << " s (at "
        << read.elapsedOffAt.count() / 1000.0 << " s); " << read.estimates << " estimates at " << read.shortest << "-"
        << read.longest << " of the time left; " << read.afterResumeEstimates << " in the 20 s after a resume at "
        << read.afterResumeShortest << "-" << read.afterResumeLongest << "; the bar fell by at most "
        << read.deepestFall / 1000.0 << " %";
    for (const std::string& line : read.aroundEachPause)
        out << "\n  " << line;
    return out;
}

/// The long jobs as a user meets them off the straight road: paused twice for 20 s, the windows minimized and given
/// back, stopped in the texture and in the true orthophoto, and the project saved, closed and opened again.
class LongJobsAsUsersMeetThem : public LongJobsInLanguages {
protected:
    /// Runs `job` with the user at its dialog, and checks what the user read there.
    void withUser(const char* name, std::vector<UserAtTheDialog::Plan> plans, const std::function<void()>& job) {
        UserAtTheDialog user(QString("%1_%2").arg(language(), name), std::move(plans));
        job();
        const WhatTheUserRead read = whatTheUserRead(user);
        std::cout << "USER " << name << " (" << language().toStdString()
                  << "): " << (user.end() ? user.end()->count() / 1000.0 : -1) << " s, paused "
                  << user.pausedBefore(user.end().value_or(std::chrono::milliseconds(0))).count() / 1000.0 << " s; "
                  << read << std::endl;
        // The line is refreshed every second and says whole seconds, and the reading comes a quarter second late.
        EXPECT_LE(std::chrono::abs(read.elapsedOff), 2s) << name << " at " << read.elapsedOffAt.count() << " ms";
        EXPECT_EQ(read.deepestFall, 0) << name;
    }

    /// Runs a reconstruction at Low that the user stops once its message names `stage`, and returns the notice.
    QString reconstructStoppedIn(DialogReader& reader, const QString& stage) {
        reader.nextJob("stopped in " + stage);
        reader.stopNextJobIn(stage);
        reconstructAtLow();
        EXPECT_TRUE(waitUntil([&] { return !reader.stops(); }, 60s)) << "the stopped job's dialog is still open";
        std::cout << "STOPPED in " << stage.toStdString() << ": " << reader.stopNotice().toStdString() << std::endl;
        EXPECT_TRUE(reader.stopNotice().startsWith(text("MorProgressDialog", "stopped_notice")))
            << reader.stopNotice().toStdString();
        return reader.stopNotice();
    }

    void stopInTheTextureAndTheTrueOrthophoto(DialogReader& reader) {
        for (const QString& stage : {text("MeshTexturizer", "texturing"), text("QvMorvane", "calculating_dof")}) {
            const Contents before = contentsOf(*window->project());
            const std::size_t meshes = before.meshes.size();
            const QString notice = reconstructStoppedIn(reader, stage);
            const Contents after = contentsOf(*window->project());
            // What the steps before the stopped one finished stays, and nothing of that step: the cloud after a stop in
            // the texture, whose mesh step it ends, and the textured mesh besides after a stop in the orthophoto.
            EXPECT_EQ(after.photographs, before.photographs);
            EXPECT_EQ(after.cameras, before.cameras);
            EXPECT_EQ(after.orthophotos, before.orthophotos);
            std::cout << "KEPT " << after.clouds.size() - before.clouds.size() << " clouds, "
                      << after.meshes.size() - meshes << " meshes" << std::endl;
        }
    }

    /// The end of a user's day: two jobs stopped, the project saved, closed and opened again, and nothing wrong seen.
    void stopThenSaveAndReopen(DialogReader& reader, const ProgressWatch& watch) {
        stopInTheTextureAndTheTrueOrthophoto(reader);
        saveQuitAndReopen(reader, "saved.qvx");
        printFigures(watch);
        EXPECT_EQ(reader.faults(), QStringList());
    }

    void startOnTheRanch() {
        runTool("cp", {"-r", qEnvironmentVariable("TOLLVIK_TEST_DATA") + "/ranch/photos", folder.filePath("ranch")});
        QStringList photos;
        for (const QFileInfo& file : QDir(folder.filePath("ranch")).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files))
            photos << file.absoluteFilePath();
        start();
        window->resize(1366, 768);
        m_photos = photos;
    }

    QStringList m_photos;
};

// `ranch`'s 75 photographs, from a fresh start: the orientation paused once, the reconstruction at Low paused twice and
// its windows minimized and given back, then two reconstructions stopped in the texture and in the true orthophoto,
// and the project saved, closed and opened again.
TEST_P(LongJobsAsUsersMeetThem, OnTheRanch) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA") || qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1";
    running.load(":/translations/i18n_" + language() + ".qm");
    startOnTheRanch();
    DialogReader reader(language());
    const AnyDialogs others([&](QDialog& dialog) { answer(dialog, reader); });
    ProgressWatch watch;
    using Act = UserAtTheDialog::Act;

    reader.nextJob("orientation");
    withUser("orientation", {{Act::Pause, 0.4, 20s}}, [&] {
        loadPhotographsWithTelemetry(m_photos);
        orient();
    });
    ASSERT_TRUE(window->project()->imageSet()->hasOrientedImages());

    reader.nextJob("reconstruction");
    withUser("reconstruction", {{Act::Pause, 0.3, 20s}, {Act::Pause, 0.6, 20s}, {Act::Minimize, 0.8, 3s}},
             [&] { reconstructAtLow(); });
    ASSERT_EQ(window->project()->meshes().size(), 1);

    stopThenSaveAndReopen(reader, watch);
}

// The beach's surveyed site, oriented and reconstructed before: two reconstructions at Low stopped in the texture and
// in the true orthophoto, each paused first, and the project saved, closed and opened again.
TEST_P(LongJobsAsUsersMeetThem, OnTheBeach) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS") || qEnvironmentVariableIsEmpty("TOLLVIK_BEACH_SITE"))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1";
    // The window is made in the user's language.
    running.load(":/translations/i18n_" + language() + ".qm");
    ASSERT_TRUE(startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")));
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
    window->resize(1366, 768);
    DialogReader reader(language());
    const AnyDialogs others([&](QDialog& dialog) { answer(dialog, reader); });
    ProgressWatch watch;
    using Act = UserAtTheDialog::Act;
    reader.nextJob("reconstruction");
    withUser("reconstruction", {{Act::Pause, 0.2, 20s}, {Act::Pause, 0.5, 20s}}, [&] { reconstructAtLow(); });
    stopThenSaveAndReopen(reader, watch);
}

// A user with two windows: each reconstructs its own copy of a project on the same cores. Run two of these at once;
// each says how its estimates held against its own time left.
TEST_P(LongJobsAsUsersMeetThem, ReconstructionBesideAnotherRun) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS") || qEnvironmentVariableIsEmpty("TOLLVIK_RANCH_PROJECT"))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_RANCH_PROJECT and TOLLVIK_LONG_TESTS=1";
    running.load(":/translations/i18n_" + language() + ".qm");
    runTool("cp", {"-r", qEnvironmentVariable("TOLLVIK_RANCH_PROJECT"), folder.filePath("ranch")});
    start({folder.filePath("ranch/site/site.qvx")});
    window->resize(1366, 768);
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
    DialogReader reader(language());
    const AnyDialogs others([&](QDialog& dialog) { answer(dialog, reader); });
    ProgressWatch watch;
    reader.nextJob("reconstruction");
    withUser("reconstruction", {}, [&] { reconstructAtLow(); });
    printFigures(watch);
    EXPECT_EQ(reader.faults(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(, LongJobsAsUsersMeetThem, testing::Values("en", "tr", "cs"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
