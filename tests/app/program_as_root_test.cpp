/// The built program itself, as a user with a root account meets it: started from a shell, driven by the pointer and
/// the keyboard of the display (through xdotool), watched from outside.
#include "app/window/image_viewer_pages.h"
#include "core/settings/core_settings.h"
#include "support/gui/own_display.h"
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <iostream>

#include <unistd.h>

using namespace support;

namespace {

/// The name under which the program keeps its settings.
constexpr char kOrganization[] = "Kelmara srl";
/// How long the window must stand alone before it is taken for ready.
constexpr std::chrono::milliseconds kSettled(1000);
/// Asks this test program to lay out a window and say where the map button is: the project, the width and the height.
constexpr char kLocatorRequest[] = "TOLLVIK_LOCATE_MAP_BUTTON";

/// Whether a page of the web engine runs below `pid`: a process of the engine that another of its processes forked.
bool hasRenderer(qint64 pid) {
    std::map<qint64, std::pair<qint64, QByteArray>> processes;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        QFile command("/proc/" + entry + "/cmdline");
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> afterName = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        processes[entry.toLongLong()] = {afterName.value(1).toLongLong(), command.readAll()};
    }
    const auto isEngine = [&](qint64 id) {
        return processes.contains(id) && processes[id].second.contains("QtWebEngineProcess");
    };
    const auto isBelow = [&](qint64 id) {
        for (qint64 parent = processes[id].first; processes.contains(parent); parent = processes[parent].first)
            if (parent == pid)
                return true;
        return false;
    };
    for (const auto& [id, entry] : processes)
        if (isEngine(id) && isEngine(entry.first) && isBelow(id))
            return true;
    return false;
}

class ProgramAsRoot : public WindowFixture {
protected:
    /// A project of three oriented photographs with telemetry, beside them, so that the map has markers.
    QString saveSite() {
        const auto project = orientedPhotographs();
        project->setFilePath(folder.filePath("site.qvx"));
        return project->filePath();
    }

    /// As a user who has answered the questions of the first start.
    static void answerFirstStart() {
        QSettings settings(kOrganization, "Tollvik");
        settings.setValue(CoreSettings::kLanguage.key(), CoreSettings::kLanguage.value());
        settings.setValue(CoreSettings::kUsageReporting.key(), false);
    }

    /// Where the map page's button is in a window of `size`, found as an object in the same window of this build laid
    /// out on `display` by a process of its own: this one may have no display, or another, and lay its window out
    /// otherwise.
    static QPoint mapButtonOn(const QString& display, const QString& project, QSize size) {
        QProcess locator;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", display);
        environment.insert(kLocatorRequest, QString("%1\n%2\n%3").arg(project).arg(size.width()).arg(size.height()));
        locator.setProcessEnvironment(environment);
        locator.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=ProgramAsRoot.LocatesTheMapButtonForTheProgram"});
        EXPECT_TRUE(locator.waitForFinished(120'000));
        const QString said = QString::fromUtf8(locator.readAllStandardOutput());
        const QRegularExpressionMatch place = QRegularExpression(R"(map button at (\d+) (\d+))").match(said);
        EXPECT_TRUE(place.hasMatch()) << said.toStdString() << locator.readAllStandardError().toStdString();
        return {place.captured(1).toInt(), place.captured(2).toInt()};
    }
};

/// When Ctrl+Q comes, counted from the click on the map page's button.
enum class QuitMoment { WhileThePageLoads, OnceItsRendererRuns, AfterItHasPainted };

TEST_F(ProgramAsRoot, ShowsTheMapAndQuitsCleanlyAtAnyMoment) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const QString path = saveSite();
    answerFirstStart();
    const OwnDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    environment.insert("DISPLAY", display.name());
    QPoint mapButton;
    for (const QuitMoment moment :
         {QuitMoment::WhileThePageLoads, QuitMoment::OnceItsRendererRuns, QuitMoment::AfterItHasPainted}) {
        SCOPED_TRACE(int(moment));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QCoreApplication::applicationDirPath() + "/tollvik", {"site.qvx"});
        ASSERT_TRUE(program.waitForStarted());

        const QString pid = QString::number(program.processId());
        // The window alone for a while, once its project is open and the progress of opening and of reading the
        // photographs' metadata after it has gone.
        QString windowId;
        QElapsedTimer alone;
        ASSERT_TRUE(waitUntil(
            [&] {
                const QStringList shown =
                    xdotool(display.name(), {"search", "--onlyvisible", "--pid", pid, "--name", "."}).split('\n');
                windowId = shown.size() == 1 && xdotool(display.name(), {"getwindowname", shown[0]}).contains(path)
                               ? shown[0]
                               : QString();
                if (windowId.isEmpty())
                    alone.invalidate();
                else if (!alone.isValid())
                    alone.start();
                return (alone.isValid() && alone.elapsed() > kSettled.count()) ||
                       program.state() == QProcess::NotRunning;
            },
            std::chrono::minutes(2)));
        ASSERT_FALSE(windowId.isEmpty()) << "the program ended: " << program.readAllStandardError().toStdString();
        if (mapButton.isNull()) {
            const QStringList geometry =
                xdotool(display.name(), {"getwindowgeometry", "--shell", windowId}).split('\n');
            const QSize size(geometry.filter("WIDTH=").value(0).mid(6).toInt(),
                             geometry.filter("HEIGHT=").value(0).mid(7).toInt());
            mapButton = mapButtonOn(display.name(), path, size);
            ASSERT_FALSE(mapButton.isNull());
        }

        xdotool(display.name(), {"windowraise", windowId});
        xdotool(display.name(), {"mousemove", "--window", windowId, QString::number(mapButton.x()),
                                 QString::number(mapButton.y()), "click", "1"});
        if (moment != QuitMoment::WhileThePageLoads) {
            ASSERT_TRUE(
                waitUntil([&] { return hasRenderer(program.processId()) || program.state() == QProcess::NotRunning; },
                          std::chrono::minutes(2)));
            ASSERT_EQ(program.state(), QProcess::Running) << "the map page ended the program";
            EXPECT_THAT(xdotool(display.name(), {"getwindowname", windowId}).toStdString(),
                        testing::HasSubstr("site ["));
        }
        if (moment == QuitMoment::AfterItHasPainted)
            waitFor(std::chrono::milliseconds(1500));

        // Nothing changed, so the program quits without a question.
        xdotool(display.name(), {"windowfocus", "--sync", windowId, "key", "ctrl+q"});
        ASSERT_TRUE(program.waitForFinished(120'000));
        const QString log = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
        if (moment != QuitMoment::WhileThePageLoads) {
            EXPECT_EQ(log.count("runs without its sandbox"), 1) << log.toStdString();
        }
    }
}

TEST_F(ProgramAsRoot, LocatesTheMapButtonForTheProgram) {
    const QStringList request = qEnvironmentVariable(kLocatorRequest).split('\n');
    if (request.size() != 3)
        GTEST_SKIP() << "run by the test of the program";
    const QSize size(request[1].toInt(), request[2].toInt());
    start({request[0]});
    window->resize(size);
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath() && window->size() == size; }));
    processEvents();
    const QPushButton& button = window->view().imageViewer().pageButton(ImageViewerPages::Page::Map);
    const QPoint place = button.mapTo(window.get(), button.rect().center());
    std::cout << "map button at " << place.x() << ' ' << place.y() << std::endl;
}

} // namespace
