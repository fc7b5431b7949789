/*
 * Exercises small shared services against the real facilities behind them: the QSettings store,
 * locales, the CPU affinity mask, the event loop and child processes. Expected values are written
 * out as literals, so a change in rounding, order or fallback shows up as a changed text or
 * number. Tests that replace the default QLocale or the affinity mask keep the earlier value and
 * set it again, since a test that runs later in the same process would otherwise inherit it. Tests
 * of queued work pump the event loop themselves, as no loop runs during a test.
 */
#include "core/platform/external_process.h"
#include "core/platform/system.h"
#include "core/progress/approximator_halter.h"
#include "core/promise.h"
#include "core/rotation_angles.h"
#include "core/settings/application_settings.h"
#include "core/settings/core_settings.h"
#include "core/settings/languages.h"
#include "core/settings/recent_projects.h"
#include "core/settings/setting.h"
#include "core/text.h"
#include "core/timing.h"
#include "support/common/environment.h"

#include <Eigen/Geometry>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <future>
#include <sched.h>
#include <thread>

using namespace std::chrono_literals;

TEST(Settings, EverythingSavedIsThereAtTheNextStart) {
    ApplicationSettings first;
    first.load();
    ApplicationSettings second;
    second.load();
    // Nothing has been saved so far, so the two loads alone must agree on the id.
    EXPECT_EQ(second.clientId, first.clientId);

    EXPECT_FALSE(first.usageReporting);
    first.bundleAdjustmentMaxFeatures = 1234;
    first.gpus["00c0ffee"] = {"Card (8GiB)", false};
    first.save();
    // This object was loaded before the save and still holds the old values, so loading again has
    // to replace them.
    second.load();
    EXPECT_EQ(second.bundleAdjustmentMaxFeatures, 1234);
    EXPECT_EQ(second.gpus.at("00c0ffee").displayName, "Card (8GiB)");
    EXPECT_FALSE(second.gpus.at("00c0ffee").enabled);
}

TEST(Settings, ASettingReadsItsDefaultUntilAValueIsStoredAndConvertsAsQtDoes) {
    enum class Mode { First, Second };
    const Setting<int> count{"test/%1/%2/count", 7};
    // The first argument itself contains %2. Filling the placeholders one after the other would
    // turn "a%2" into "ab"; the expected key shows that both are filled in a single pass.
    const Setting<int> ofA = count.arg("a%2", "b");
    EXPECT_EQ(ofA.key(), "test/a%2/b/count");
    EXPECT_EQ(ofA.value(), 7);
    EXPECT_FALSE(ofA.isStored());
    ofA.setValue(3);
    // Reading through a separate QSettings proves that the value lies under exactly this key and
    // is not merely remembered by the Setting.
    EXPECT_EQ(QSettings().value("test/a%2/b/count").toInt(), 3);
    EXPECT_EQ(ofA.value(), 3);
    EXPECT_EQ(count.arg("other", "b").value(), 7);
    // The default of 7 stands in for a missing key only. A stored text that is no number converts
    // to 0, as QVariant::toInt does.
    QSettings().setValue("test/a%2/b/count", "no number");
    EXPECT_EQ(ofA.value(), 0);
    ofA.remove();
    // Once the key is gone, the fallback given in the call wins over the setting's own default of
    // 7.
    EXPECT_EQ(ofA.valueOr(9), 9);

    const Setting<Mode> mode{"test/mode", Mode::First};
    mode.setValue(Mode::Second);
    EXPECT_EQ(mode.value(), Mode::Second);
    const Setting<std::uint64_t> big{"test/big", 0};
    // 2^62 does not fit in 32 bits, so a conversion by way of int would lose it.
    big.setValue(std::uint64_t(1) << 62);
    EXPECT_EQ(big.value(), std::uint64_t(1) << 62);

    int made = 0;
    // A default given as a function is called at each read and its result is not stored, so the
    // second read yields 2.
    const Setting<int> fresh{"test/fresh", std::function<int()>([&made] { return ++made; })};
    EXPECT_EQ(fresh.value(), 1);
    EXPECT_EQ(fresh.value(), 2);
    // Removing the group name deletes every key below it, including those for the arguments "a%2"
    // and "b".
    QSettings().remove("test");
}

TEST(Settings, FeetNeedAPositiveFactor) {
    using MorOptions::Unit;
    // 1200 / 3937 metres is the US survey foot, about 0.3048006. The exact comparison asks that
    // the double survives storing without a lost digit.
    Unit::save({Unit::IMPERIAL, 1200.0 / 3937});
    EXPECT_EQ(Unit::load().factor, 1200.0 / 3937);
    // With the whole group gone, loading falls back to metres with a factor of 1.
    QSettings().remove("unit_conversion");
    EXPECT_EQ(Unit::load().system, Unit::METRIC);
    EXPECT_EQ(Unit::load().factor, 1);
}

TEST(Settings, RecentProjectsAreListedOnceNewestFirst) {
    // Leaves 11 down to 0, newest first. Adding "0" again moves it from the end to the front
    // instead of listing it twice, and removing "11" closes the gap behind it.
    for (int i = 0; i < 12; ++i)
        QvUtils::addRecentProject(QString::number(i));
    QvUtils::addRecentProject("0");
    QvUtils::removeRecentProject("11");
    EXPECT_EQ(QvUtils::recentProjects().join(' '), "0 10 9 8 7 6 5 4 3 2 1");
    EXPECT_EQ(QvUtils::recentProjects(2).join(' '), "0 10");
}

/// A duration is written in the units of the interface's language, in whole seconds.
TEST(Text, DurationsInTheLanguagesUnitsAndExponents) {
    struct Case {
        const char* language;
        std::chrono::nanoseconds duration;
        const char* text;
    };
    for (const auto& [language, duration, text] : {
             // Negative durations are shown as zero, and fractions are cut off, not rounded: 59.9
             // s stays 59s. Units above the largest non-zero one are left out, but the smaller
             // ones are written even when zero, as in "1h 0m 0s". 3725 s is 3600 + 2 * 60 + 5.
             Case{"en", -3s, "0s"},
             {"en", 59'900ms, "59s"},
             {"en", 125s, "2m 5s"},
             {"en", 1h, "1h 0m 0s"},
             {"en", 3725s, "1h 2m 5s"},
             {"jp", 294s, "4分54秒"},
             {"jp", 3725s, "1時間2分5秒"},
             {"jp", 0s, "0秒"},
             {"pl", 294s, "4 min 54 s"},
             {"de", 3725s, "1 Std. 2 Min. 5 Sek."},
         }) {
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        EXPECT_EQ(QvUtils::formatDuration(duration), QString::fromUtf8(text)) << language;
    }
    // The minus sign has a superscript form of its own and must be converted along with the
    // digits.
    EXPECT_EQ(QvUtils::superscriptNumber(-230), "⁻²³⁰");
}

/// Numbers shown in the interface's language: its decimal mark, no sign on a zero, and a unit joined one way.
TEST(Text, ShownNumbersTakeTheLanguagesMarkNoNegativeZeroAndOneWayToJoinAUnit) {
    const QLocale before;
    for (const auto& [language, mark] :
         {std::pair{QLocale::English, "."}, {QLocale::French, ","}, {QLocale::Spanish, ","}}) {
        QLocale::setDefault(QLocale(language));
        const QString point(mark);
        EXPECT_EQ(plainNumber(-0.001, 2), "0" + point + "00");
        EXPECT_EQ(plainNumber(-0.004999, 2), "0" + point + "00");
        // The sign goes only when the rounded number is zero: -0.004999 rounds to 0.00, while
        // -0.006 rounds to -0.01 and keeps it.
        EXPECT_EQ(plainNumber(-0.006, 2), "-0" + point + "01");
        // Thousands are not grouped, although each of these locales has a group separator.
        EXPECT_EQ(plainNumber(235277.61, 3), "235277" + point + "610");
        EXPECT_EQ(significantNumber(0.5), "0" + point + "5");
        EXPECT_EQ(numberWithUnit(3.1234, 3, "m"), "3" + point + "123 m");
        EXPECT_EQ(numberWithUnit(2, 2, "cm/px"), "2" + point + "00 cm/px");
        // The degree sign follows its number directly, whereas units in letters get one space and
        // an empty unit adds nothing.
        EXPECT_EQ(numberWithUnit(45, 1, "°"), "45" + point + "0°");
        EXPECT_EQ(numberWithUnit(12, 0, ""), "12");
        // A unit that already brings its space must not get a second one.
        EXPECT_EQ(unitSuffix(" m"), " m");
        EXPECT_EQ(unitSuffix("°"), "°");
    }
    QLocale::setDefault(before);
}

/// A percentage is written as its language writes it: the sign joined, spaced or in front.
TEST(Text, APercentageTakesTheLanguagesSignPlace) {
    const QLocale before;
    for (const auto& [language, shown] : {std::pair{QLocale::English, "19.6%"},
                                          {QLocale::Turkish, "%19,6"},
                                          {QLocale::Czech, "19,6\u00A0%"},
                                          {QLocale::French, "19,6\u00A0%"},
                                          {QLocale::Italian, "19,6%"}}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(numberWithUnit(19.6, 1, "%"), QString::fromUtf8(shown)) << QLocale().name().toStdString();
        // Differs from numberWithUnit on purpose of the layout: Turkish puts the sign in front
        // there, but a suffix can only follow the number.
        EXPECT_TRUE(unitSuffix("%").endsWith('%')) << "a field's sign stays after its number";
    }
    QLocale::setDefault(before);
}

TEST(Text, ALocaleGuardActsOnItsOwnThreadOnly) {
    const LocaleGuard outer(LC_ALL, "C.UTF-8");
    {
        const LocaleGuard inner(LC_CTYPE, "C");
        // MB_CUR_MAX follows the character type of the calling thread's locale: one byte in "C",
        // several in UTF-8.
        EXPECT_EQ(MB_CUR_MAX, 1u);
        // uselocale(nullptr) only asks. A new thread that still reports the global locale shows
        // that the guard did not go through setlocale, which would change all threads.
        EXPECT_EQ(std::async(std::launch::async, [] { return uselocale(nullptr); }).get(), LC_GLOBAL_LOCALE);
    }
    // The end of the inner guard has to bring back the outer guard's locale, not the global one.
    EXPECT_GT(MB_CUR_MAX, 1u);
}

TEST(Timing, TheReportLinesUp) {
    std::ostringstream text;
    // The steps add up to 10.53 s, more than the total of 10 s. The unexplained rest is therefore
    // -0.53 s, printed as it is, while its share is held at 0.0 %. The names are padded on the
    // left to the longest, "matching".
    printTimingReport({.steps = {{"matching", 10'000}, {"io", 530}}, .total = 10'000}, "run", text);
    EXPECT_EQ(text.str(), "\n--- Timing report (run):\n"
                          "   TOTAL: 100.0 % (10.00 seconds)\n"
                          " UNKNOWN:   0.0 % (-0.53 seconds)\n"
                          "      io:   5.3 % ( 0.53 seconds)\n"
                          "matching: 100.0 % (10.00 seconds)\n\n");
}

TEST(RotationAngles, UndoTheProductOfThreeTurns) {
    const auto turn = [](double degrees, int axis) {
        return Eigen::AngleAxisd(degrees * EIGEN_PI / 180, Eigen::Vector3d::Unit(axis));
    };
    Eigen::Vector3d angles;
    // The same rotation can be written as (-10, 220, 210). The check asks for the triple whose
    // middle angle lies within 90 degrees of zero, with the results in degrees.
    rotationToEulerAngles((turn(170, 0) * turn(-40, 1) * turn(30, 2)).matrix(), angles[0], angles[1], angles[2]);
    EXPECT_TRUE(angles.isApprox(Eigen::Vector3d(170, -40, 30)));
}

// A process that `taskset` or a container's CPU set keeps to two cores works on two threads by default.
TEST(Cores, TheDefaultThreadCountsAreTheCoresOfTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    if (CPU_COUNT(&all) < 3)
        GTEST_SKIP() << "needs three cores";
    cpu_set_t two;
    CPU_ZERO(&two);
    // Takes the first two cores that are set in the mask, since core 0 or 1 may not be among those
    // this process is allowed to use.
    for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < 2; ++core)
        if (CPU_ISSET(core, &all)) {
            CPU_SET(core, &two);
            ++taken;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
    const int allowed = allowedCoreCount();
    // The defaults have to be worked out when asked for; a count kept from before the mask was
    // narrowed would be too high.
    const int reconstruction = CoreSettings::kReconstructionMaxThreads.defaultValue();
    const int orientation = CoreSettings::kBundleAdjustmentMaxThreads.defaultValue();
    // The results are held in locals, so the full mask is back before any check runs.
    sched_setaffinity(0, sizeof(all), &all);
    EXPECT_EQ(allowed, 2);
    EXPECT_EQ(reconstruction, 2);
    EXPECT_EQ(orientation, 2);
}

// Quotas as both versions of the control-group file system write them, on the process's group and its ancestors.
TEST(Cores, TheCpuQuotaIsTheTightestOfTheGroupAndItsAncestors) {
    const QTemporaryDir root;
    const auto write = [&](const QString& file, const std::string& text) {
        QDir().mkpath(QFileInfo(root.filePath(file)).absolutePath());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is read.
        std::ofstream(root.filePath(file).toStdString()) << text << '\n';
    };
    write("cpu.max", "max 100000");
    // Quota and period share one file here: 250000 / 100000 is 2.5 cores, rounded up to 3. "max"
    // sets no limit.
    write("machine/cpu.max", "250000 100000");
    write("machine/job/cpu.max", "max 100000");
    write("cpu,cpuacct/docker/cpu.cfs_quota_us", "150000");
    write("cpu,cpuacct/docker/cpu.cfs_period_us", "100000");
    // In the layout with two files, -1 means no limit. The docker group has 150000 / 100000, so
    // 1.5 cores become 2.
    write("cpu,cpuacct/cpu.cfs_quota_us", "-1");
    write("cpu,cpuacct/cpu.cfs_period_us", "100000");
    // The job itself is unlimited and takes the 3 of its parent. A line that names only the memory
    // controller says nothing about the CPU. When both layouts apply, the smaller count wins, 2
    // over 3.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"0::/machine/job\n", 3},
        {"0::/\n", std::nullopt},
        {"0::/machine\n", 3},
        {"12:cpu,cpuacct:/docker\n4:memory:/docker\n", 2},
        {"12:cpu,cpuacct:/\n", std::nullopt},
        {"12:cpu,cpuacct:/docker\n0::/machine/job\n", 2},
        {"4:memory:/docker\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [membership, cores] : cases)
        EXPECT_EQ(cpuQuotaCores(root.path(), membership), cores) << membership.toStdString();
}

TEST(MainThread, RunsTheFunctionAndRethrowsInTheCaller) {
    QThread* ranOn = nullptr;
    const auto failing = [&] {
        ranOn = QThread::currentThread();
        throw std::domain_error("failed");
    };
    auto worker = std::async(std::launch::async, [&] { runInMainThread(failing); });
    // The function can run only while this thread handles events. Calling get() straight away
    // would leave both threads waiting for each other.
    while (worker.wait_for(1ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_THROW(worker.get(), std::domain_error);
    EXPECT_EQ(ranOn, QThread::currentThread());
    // Called from the main thread itself, the function has to run directly, since queueing it and
    // waiting would never end.
    EXPECT_THROW(runInMainThread(failing), std::domain_error);
}

TEST(Promise, FinishesOnceFromTheEventLoopAndDeletesItself) {
    const QPointer promise = new Promise;
    // Settled before anything is connected. The signals come later from the event loop, so the
    // connections below still hear them, and the resolve after the reject has no effect.
    promise->reject("refused");
    promise->resolve(1);
    QStringList heard;
    QObject::connect(promise, qOverload<QString>(&Promise::error), [&](const QString& text) { heard << text; });
    QObject::connect(promise, &Promise::finished, [&] { heard << "finished"; });
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() when called outside a running loop, so the
    // deferred deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(heard.join(' '), "refused finished");
    EXPECT_TRUE(promise.isNull());
}

TEST(ExternalProcess, ReportsHowItEnded) {
    const QTemporaryDir folder;
    // This folder does not exist yet. The run has to create it and start the shell inside it, or
    // "here" would not be found there.
    const QDir work(folder.filePath("work"));
    EXPECT_EQ(runExternalProcess("/bin/sh", {"-c", "touch here; exit 3"}, work), 3);
    EXPECT_TRUE(work.exists("here"));
    // A program that cannot be started is an exception, not an exit code.
    EXPECT_THROW(runExternalProcess("no-such-program", {}, work), std::runtime_error);

    ApproximatorHalter halter;
    // Stopped before the start, so the run has to end the sleeping process early and report
    // kProcessCrashed instead of waiting for 1000 seconds.
    halter.stop();
    EXPECT_EQ(runExternalProcess("/bin/sleep", {"1000"}, work, nullptr, nullptr, &halter), kProcessCrashed);
}

/// Running, and not a zombie that waits to be reaped.
bool isAlive(pid_t pid) {
    // The state letter follows the program name, which stands in parentheses. If the file cannot
    // be opened, the process is gone.
    QFile status(QString("/proc/%1/stat").arg(pid));
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

TEST(ExternalProcess, EndsWhenTheProgramIsKilled) {
    const QTemporaryDir folder;
    const QDir work(folder.path());
    // The helper kills the program that started it, and would then go on for a while. It starts no process of its own
    // after that, since one would outlive it and hold the output of the killed program open.
    const QString helper = "mkfifo never; echo $$ > pid; kill -KILL $PPID; read -t 2 <> never; touch survived";
    // The statement runs in a child process of the test, and that child is the parent that the
    // helper kills.
    EXPECT_EXIT(runExternalProcess("/bin/bash", {"-c", helper}, work), testing::KilledBySignal(SIGKILL), "");

    const pid_t pid = support::fileBytes(work.filePath("pid")).trimmed().toInt();
    // A missing or unreadable pid gives 0, and the wait below would then end at once without
    // having watched anything.
    ASSERT_GT(pid, 0);
    // Waits up to 10 seconds, well beyond the helper's two, so a helper that outlived its parent
    // has had the time to leave its file.
    for (int wait = 0; wait < 100 && isAlive(pid); ++wait)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(work.exists("survived"));
}
