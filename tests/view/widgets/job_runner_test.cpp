#include "core/event_logger.h"
#include "core/promise.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "support/gui/gui.h"
#include "support/gui/progress_watch.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/job_runner.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <tuple>

using namespace std::chrono_literals;
using namespace support;

namespace {

struct RecordedNotices : AbstractEventLogger {
    void log(Type, const QString& name, const QVariantMap& data) override {
        notices << name + ": " + data["notice"].toString();
    }
    QStringList notices;
};

struct PaintCounter : QWidget {
    void paintEvent(QPaintEvent*) override { ++paints; }
    std::atomic<int> paints = 0;
};

TEST(JobRunner, EveryInstantJobDeliversItsValue) {
    for (int value = 0; value < 1000; ++value)
        ASSERT_EQ(runWithProgress(
                      true, [value](MorOutStream*) { return value; }, nullptr),
                  value);
}

TEST(JobRunner, PausesResumesAndStopsFromTheDialog) {
    std::atomic<int> steps = 0;
    const auto stopAfterAll = expectMessage("really want to stop", QMessageBox::No);
    const auto stop = expectMessage("really want to stop", QMessageBox::Yes);
    const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
        EXPECT_TRUE(waitUntil([&] { return find<QProgressBar>(dialog).value() == 25'000; }));
        screenshot(dialog, "progress_running");
        clickButton(dialog, "Pause");
        EXPECT_EQ(dialog.windowTitle(), "Counting (Paused)");
        const int atPause = steps;
        waitFor(50ms);
        EXPECT_LE(steps, atPause + 1);

        clickButton(dialog, "Resume");
        EXPECT_TRUE(waitUntil([&] { return steps > atPause + 5; }));
        hitKey(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.close());
        clickButton(dialog, "Stop");
        EXPECT_EQ(dialog.windowTitle(), "Counting");

        clickButton(dialog, "Pause");
        clickButton(dialog, "Stop");
    });
    const auto count = [&](MorOutStream* stream) {
        const auto stepper = stream->begin("Counting").toStepper(4);
        stepper->advance();
        stepper->report();
        for (; stepper->checkHalt(); ++steps)
            QThread::msleep(1);
        return 1;
    };
    EXPECT_FALSE(runWithProgress(true, count, nullptr));
    EXPECT_EQ(takeJobError(), "The work was stopped.");
}

/// A job that ends while the user works in another program says so in its window, which asks the task bar for
/// attention and calls for no keyboard: its dialog goes and no window of the program is made active.
TEST(JobRunner, AFinishedJobSaysSoInItsWindow) {
    QMainWindow window;
    window.resize(600, 400);
    show(window);
    const auto count = [](MorOutStream* stream) { stream->begin("Counting").toStepper(1)->advance(); };
    EXPECT_TRUE(runTaskWithProgress(true, count, &window));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Counting (Finished)");

    // What the window system reports when another program's window takes the keyboard.
    QApplication::setActiveWindow(nullptr);
    window.statusBar()->clearMessage();
    EXPECT_TRUE(runTaskWithProgress(true, count, &window));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Counting (Finished)");
    processEvents();
    EXPECT_FALSE(window.isActiveWindow());

    // What failed is said by its dialog, which stays; the status bar does not call it finished.
    window.statusBar()->clearMessage();
    const auto fail = [](MorOutStream* stream) {
        stream->begin("Counting");
        throw std::runtime_error("no count");
    };
    EXPECT_FALSE(runTaskWithProgress(true, fail, &window));
    EXPECT_THAT(takeJobError().toStdString(), testing::HasSubstr("no count"));
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

// The worker of a paused job wakes at the stop; had it been resumed first it could run to its end.
/// Before a job has made progress its times are not known, which the dialog says in the user's language.
TEST(JobRunner, TheDialogSaysInTheUsersLanguageThatTimesAreNotKnownYet) {
    const QString french = ":/translations/i18n_fr.qm";
    RunningLanguage running;
    running.load(french);
    const QString unknown = textInLanguage(french, "MorProgressDialog", "n_a");
    ASSERT_FALSE(unknown.isEmpty());
    std::atomic<bool> looked = false;
    const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
        EXPECT_TRUE(waitUntil([&] { return textsOnShow(dialog).join(' ').contains(unknown); }))
            << textsOnShow(dialog).join(" | ").toStdString();
        EXPECT_FALSE(textsOnShow(dialog).join(' ').contains("N/A"));
        screenshot(dialog, "progress_dialog_fr");
        looked = true;
    });
    const auto wait = [&](MorOutStream* stream) {
        const auto stepper = stream->begin("Comptage").toStepper(4);
        while (!looked && stepper->checkHalt())
            QThread::msleep(1);
        return 1;
    };
    EXPECT_TRUE(runWithProgress(true, wait, nullptr));
}

TEST(JobRunner, AConfirmedStopOfAPausedJobIsNeverLost) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> paused = false;
        const auto stop = expectMessage("really want to stop", QMessageBox::Yes);
        const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
            clickButton(dialog, "Pause");
            paused = true;
            waitFor(5ms);
            clickButton(dialog, "Stop");
        });
        const auto lastCheck = [&](MorOutStream* stream) {
            const auto stepper = stream->begin("Counting").toStepper(1);
            while (!paused)
                QThread::msleep(1);
            // Blocks in the pause, and is the job's last check.
            stepper->checkHalt();
            return 1;
        };
        ASSERT_EQ(runWithProgress(true, lastCheck, nullptr), std::nullopt) << "round " << round;
        EXPECT_EQ(takeJobError(), "The work was stopped.");
    }
}

/// The finished dialog that a runner left on show: its title, message, whether that is an error, and the bar.
struct LeftOnShow {
    QString title;
    QString message;
    bool error = false;
    int bar = -1;
    /// The time line, empty when it is hidden.
    QString times;
};

LeftOnShow takeDialogLeftOnShow(const QString& screenshotName = "progress_left_on_show") {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MorProgressDialog*>(window);
            dialog && dialog->isVisible() && dialog->isFinished()) {
            const auto& times = find<QLabel>(*dialog, 1);
            const LeftOnShow shown{dialog->windowTitle(), dialog->message(), dialog->showsError(),
                                   find<QProgressBar>(*dialog).value(), times.isVisible() ? times.text() : QString()};
            screenshot(*dialog, screenshotName);
            dialog->close();
            return shown;
        }
    return {};
}

// A stop is the user's wish: a notice in the text's own colour, not an error, says so and names what the job had
// handed over before it, whatever the job threw on its way out; nothing is reported as a fault.
TEST(JobRunner, AStopIsANoticeOfWhatWasKept) {
    const auto recorded = std::make_shared<RecordedNotices>();
    SQLITEEventLogger::instance().install(recorded);
    const std::pair<QStringList, QString> cases[] = {
        {{}, "The work was stopped. Nothing was changed."},
        {{"Point cloud 1", "Mesh 1"},
         "The work was stopped. What was complete before the stop was kept: Point cloud 1, Mesh 1"},
    };
    for (const auto& [kept, notice] : cases) {
        const auto task = [](MorOutStream* stream) {
            const auto stepper = stream->begin("Reconstructing").toStepper(4);
            stepper->advance();
            stepper->report();
            stream->stop();
            throw std::runtime_error("the solver gave up");
        };
        EXPECT_FALSE(runTaskWithProgress(true, task, nullptr, [&] { return kept; }));
        const LeftOnShow shown = takeDialogLeftOnShow();
        EXPECT_EQ(shown.message, notice);
        EXPECT_FALSE(shown.error);
        EXPECT_EQ(shown.title, "Reconstructing (Stopped)");
        EXPECT_EQ(shown.bar, 25'000);
    }
    EXPECT_TRUE(recorded->notices.isEmpty());
    SQLITEEventLogger::instance().install(nullptr);
}

// A reader that fails after its last part completed leaves the bar where the work got to, never at 100 %.
TEST(JobRunner, AFailureNeverShowsComplete) {
    const auto task = [](MorOutStream* stream) {
        const auto stepper = stream->begin("Loading").toStepper(10);
        stepper->advance(4);
        stepper->report();
        stepper->advance(6);
        throw std::runtime_error("parse error");
    };
    EXPECT_FALSE(runTaskWithProgress(false, task, nullptr));
    const LeftOnShow shown = takeDialogLeftOnShow();
    EXPECT_EQ(shown.message, "An error has occurred: parse error");
    EXPECT_TRUE(shown.error);
    EXPECT_EQ(shown.bar, 40'000);
}

// A failed job, or a failed request such as the check for updates, is titled as failed in the user's language, never
// as finished, and under its error the dialog says how long it worked, never "N/A".
TEST(JobRunner, AFailureIsTitledAsFailedInTheUsersLanguage) {
    for (const QString language : {"en", "ja", "pl"}) {
        SCOPED_TRACE(language.toStdString());
        const QString file = QString(":/translations/i18n_%1.qm").arg(language == "ja" ? "jp" : language);
        RunningLanguage running;
        if (language != "en")
            running.load(file);
        const auto text = [&](const char* key) { return QCoreApplication::translate("MorProgressDialog", key); };
        ASSERT_NE(text("failed"), "failed");
        const auto task = [](MorOutStream* stream) {
            stream->begin("Saving").toStepper(10)->advance(4);
            throw std::runtime_error("no room");
        };
        EXPECT_FALSE(runTaskWithProgress(false, task, nullptr));
        const LeftOnShow failed = takeDialogLeftOnShow("progress_failed_" + language);
        EXPECT_EQ(failed.title, QString("Saving (%1)").arg(text("failed")));
        EXPECT_TRUE(failed.error);
        EXPECT_FALSE(failed.times.contains(text("n_a"))) << failed.times.toStdString();
        EXPECT_TRUE(failed.times.startsWith(text("elapsed").section("%1", 0, 0))) << failed.times.toStdString();

        const auto request = [](MorOutStream*) {
            auto* promise = new Promise;
            promise->reportProgress(3, 10);
            promise->reject("No route to the update server");
            return promise;
        };
        runWithBusyDialog(
            request, [](const std::optional<QVariant>&) {}, nullptr);
        const LeftOnShow refused = takeDialogLeftOnShow("progress_request_failed_" + language);
        EXPECT_TRUE(refused.title.endsWith(QString("(%1)").arg(text("failed")))) << refused.title.toStdString();
        EXPECT_FALSE(refused.times.contains(text("n_a"))) << refused.times.toStdString();
    }
}

TEST(ProgressDialog, TheBarMovesWithEveryStepAndTheRemainingTimeWaitsForABasis) {
    MorProgressDialog dialog(true);
    show(dialog);
    dialog.setProgressEnabled(true);
    const auto& bar = find<QProgressBar>(dialog);
    const auto times = [&] { return find<QLabel>(dialog, 1).text(); };
    // A depth map of 167 is less than a percent of the work.
    dialog.setProgress(0.004, 2000ms, 0ms);
    EXPECT_EQ(bar.value(), 400);
    EXPECT_THAT(times().toStdString(), testing::EndsWith("Remaining: N/A"));
    dialog.setProgress(0.03, 60000ms, 0ms);
    EXPECT_EQ(bar.value(), 3000);
    EXPECT_THAT(times().toStdString(), testing::EndsWith("Remaining: N/A")) << "no estimate from 3 %";
    // Half the work done at once: its estimate runs out at once, and is not shown as nothing left to wait for.
    dialog.setProgress(0.5, 0ms, 0ms);
    EXPECT_EQ(bar.value(), 50'000);
    EXPECT_TRUE(waitUntil([&] { return times().endsWith("Remaining: N/A"); }, 3s)) << times().toStdString();
    dialog.setProgress(1, 0ms, 0ms);
    EXPECT_THAT(times().toStdString(), testing::EndsWith("Remaining: 0s"));
    dialog.onFinished();
    dialog.close();
}

// Before the first report the bar is empty, not Qt's bar of no value, drawn as busy; a job that ends well ends full,
// though its last report left a share unreported.
TEST(ProgressDialog, TheBarStartsEmptyAndAJobThatEndsWellEndsFull) {
    MorProgressDialog dialog(true);
    show(dialog);
    const auto& bar = find<QProgressBar>(dialog);
    dialog.setProgressEnabled(true);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.maximum(), 100'000);
    dialog.setProgress(0.9996, 0ms, 0ms);
    EXPECT_EQ(bar.value(), 99'960);
    dialog.onFinished();
    EXPECT_EQ(bar.value(), 100'000);
    screenshot(dialog, "progress_finished_full");
    dialog.close();
}

// A job that finds at half of its bar that the rest is three times what its weights said shows the time left by the
// new weights as soon as the stage that follows has run a while: 8 s for the first half, 24 s for the second.
TEST(ProgressDialog, TheEstimateFollowsAJobWhoseWeightsChanged) {
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    dialog.setClock([&] { return now; });
    show(dialog);
    dialog.setProgressEnabled(true);
    const auto times = [&] { return find<QLabel>(dialog, 1).text().toStdString(); };
    dialog.showMessage("Extracting");
    for (int done = 1; done <= 32; ++done) {
        now += 250ms;
        dialog.setProgress(done / 64.0, 0ms, 0ms);
    }
    EXPECT_EQ(times(), "Elapsed: 8s, Remaining: 8s");
    dialog.remapBar(0.5, 0.25);
    dialog.showMessage("Matching");
    for (int done = 1; done <= 16; ++done) {
        now += 250ms;
        dialog.setProgress(0.5 + done / 192.0, 0ms, 0ms);
    }
    // 20 s by the new weights, shown in whole seconds of a sum of binary fractions.
    EXPECT_THAT(times(), testing::AnyOf("Elapsed: 12s, Remaining: 19s", "Elapsed: 12s, Remaining: 20s"));
    dialog.onFinished();
    dialog.close();
}

/// A job of weighted stages, each of `steps` steps of `stepTime`, that names each stage before it starts: with its
/// count of steps done, where `counted`, as a job names the photograph or tile that it works on.
struct StagedJob {
    struct Stage {
        QString name;
        double weight;
        int steps;
        std::chrono::milliseconds stepTime;
        bool counted = false;
    };
    std::vector<Stage> stages;

    void operator()(MorOutStream* stream) const {
        Approximator::Proxy& root = stream->begin("Reconstructing");
        root.setStatus(stages.front().name);
        const auto parts = root.main(stages.size());
        for (std::size_t index = 0; index < stages.size(); ++index)
            parts->setPart(index, stages[index].weight);
        for (std::size_t index = 0; index < stages.size(); ++index) {
            const Stage& stage = stages[index];
            const auto stepper = parts->part(index).stepper(stage.steps);
            for (int step = 0; step < stage.steps; ++step) {
                stepper->checkHalt();
                if (stage.counted)
                    root.setStatus(QString("%1 %2/%3").arg(stage.name).arg(step + 1).arg(stage.steps));
                else if (step == 0)
                    root.setStatus(stage.name);
                QThread::msleep(stage.stepTime.count());
                stepper->advance();
            }
        }
    }
};

// A job names its stage at once, and its remaining time shows only while the rate of the whole job can be trusted:
// never from a first step that went four times faster than its share (1.5 s, then 6 s), nor once a last stage begins
// that goes at less than half the job's rate (2.8 s, then 6 s for 30 % of the work); early for a job of a steady rate
// (8 s, long enough that a busy machine's late timers still leave it seconds to show one), also when it names every
// step with its count. Every estimate shown lies within a factor of two of the time that was really left.
TEST(ProgressDialog, AJobNamesItsStageAtOnceAndEstimatesOnlyWhileTheRatesAgree) {
    struct Case {
        const char* name;
        StagedJob job;
        bool estimable;
    };
    const Case cases[] = {
        {"quick first step", {{{"Depth maps", 0.5, 30, 50ms}, {"Depth maps", 0.5, 60, 100ms}}}, false},
        {"steady", {{{"Depth maps", 0.5, 40, 100ms}, {"Depth maps", 0.5, 40, 100ms}}}, true},
        {"slow last stage", {{{"Depth maps", 0.7, 28, 100ms}, {"Texture", 0.3, 30, 200ms}}}, false},
        {"steady, counting its photographs", {{{"Photograph", 1, 80, 100ms, true}}}, true},
    };
    for (const auto& [name, job, estimable] : cases) {
        SCOPED_TRACE(name);
        ProgressWatch watch;
        EXPECT_TRUE(runTaskWithProgress(true, job, nullptr));
        ASSERT_EQ(watch.jobs().size(), 1u);
        const ProgressFigures figures = figuresOf(watch.jobs()[0]);
        std::cout << figures.summary(name) << '\n';
        ASSERT_TRUE(figures.stageNamed);
        EXPECT_LE(*figures.stageNamed, 1s);
        const StagedJob::Stage& last = job.stages.back();
        if (last.counted)
            EXPECT_THAT(watch.jobs()[0].samples.back().message.toStdString(),
                        testing::StartsWith(last.name.toStdString() + ' '));
        else
            EXPECT_EQ(watch.jobs()[0].samples.back().message, last.name);
        EXPECT_LE(figures.worstEstimate, 2.0) << "at " << figures.worstEstimateAt.count() << " ms";
        EXPECT_EQ(figures.estimates > 0, estimable);
        if (estimable) {
            EXPECT_LE(figures.firstEstimate.value_or(0ms), 3500ms);
        }
    }
}

// A pause is neither work nor a stand of the bar: once the job resumes, its estimate goes on from where it stood. The
// dialog runs by a clock of the test's own, and is fed a steady job of 1/64 of the work every 250 ms, paused for a
// minute at half of it.
TEST(ProgressDialog, APauseLeavesTheEstimateSound) {
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    dialog.setClock([&] { return now; });
    show(dialog);
    dialog.setProgressEnabled(true);
    const auto times = [&] { return find<QLabel>(dialog, 1).text().toStdString(); };
    const auto step = [&](int done) {
        now += 250ms;
        dialog.setProgress(done / 64.0, 0ms, 0ms);
    };
    for (int done = 1; done <= 32; ++done)
        step(done);
    EXPECT_EQ(times(), "Elapsed: 8s, Remaining: 8s");
    clickButton(dialog, "Pause");
    now += 1min;
    clickButton(dialog, "Resume");
    for (int done = 33; done <= 35; ++done)
        step(done);
    EXPECT_EQ(times(), "Elapsed: 8s, Remaining: 7s") << "7.25 s left after 8.75 s of work";
    dialog.onFinished();
    dialog.close();
}

// The time a job takes to wind down after a confirmed stop is its own: the elapsed time goes on through it, to the
// notice at its end, and no time is said to be left meanwhile, whatever the bar's rate would give. The question's own
// time is a pause. The steady job of the test above, stopped at half of it, by the user or from a pause.
TEST(ProgressDialog, AJobWindingDownAfterAStopCountsItsTimeAndEstimatesNone) {
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused first" : "running");
        MorProgressDialog dialog(true);
        MorProgressDialog::Clock::time_point now{};
        dialog.setClock([&] { return now; });
        show(dialog);
        dialog.setProgressEnabled(true);
        const auto times = [&] { return find<QLabel>(dialog, "times").text().toStdString(); };
        for (int done = 1; done <= 32; ++done) {
            now += 250ms;
            dialog.setProgress(done / 64.0, 0ms, 0ms);
        }
        if (pausedFirst) {
            clickButton(dialog, "Pause");
            now += 1min;
        }
        {
            const auto question = expectDialog<QMessageBox>([&](QMessageBox& box) {
                now += 20s;
                clickOn(*box.button(QMessageBox::Yes));
            });
            clickButton(dialog, "Stop");
            EXPECT_TRUE(question.wasAnswered());
        }
        now += 250ms;
        dialog.setProgress(33 / 64.0, 0ms, 0ms);
        EXPECT_EQ(times(), "Elapsed: 8s, Remaining: N/A");
        now += 3s;
        dialog.onStopped(QStringList());
        EXPECT_EQ(times(), "Elapsed: 11s");
        dialog.close();
    }
}

// A job that says that the rest of its work goes at a rate that no share of it foresees shows no remaining time until
// it says otherwise, however steady it goes meanwhile.
TEST(ProgressDialog, ShowsNoEstimateWhileTheJobCannotForeseeItsRest) {
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    dialog.setClock([&] { return now; });
    show(dialog);
    dialog.setProgressEnabled(true);
    const auto times = [&] { return find<QLabel>(dialog, 1).text().toStdString(); };
    dialog.setRestForeseeable(false);
    for (int done = 1; done <= 32; ++done) {
        now += 250ms;
        dialog.setProgress(done / 64.0, 0ms, 0ms);
    }
    EXPECT_EQ(times(), "Elapsed: 8s, Remaining: N/A");
    dialog.setRestForeseeable(true);
    EXPECT_EQ(times(), "Elapsed: 8s, Remaining: 8s");
    dialog.onFinished();
    dialog.close();
}

// The two times are joined as the user's language lists things: Japanese with its own comma, after its labels.
TEST(ProgressDialog, JoinsTheTimesAsTheUsersLanguageDoes) {
    RunningLanguage running;
    running.load(":/translations/i18n_jp.qm");
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    dialog.setClock([&] { return now; });
    show(dialog);
    dialog.setProgressEnabled(true);
    for (int done = 1; done <= 32; ++done) {
        now += 250ms;
        dialog.setProgress(done / 64.0, 0ms, 0ms);
    }
    EXPECT_EQ(find<QLabel>(dialog, 1).text().toStdString(), "経過時間: 8秒、残り時間: 8秒");
    dialog.onFinished();
    dialog.close();
}

// The times of a job of hours, in the languages of long words too, stand on one line: a line that wrapped would break
// inside a time, between its number and its unit.
TEST(ProgressDialog, ShowsTheTimesOfAJobOfHoursOnOneLineInEveryLanguage) {
    for (const LanguageOption& language : languageOptions()) {
        SCOPED_TRACE(language.path.toStdString());
        RunningLanguage running;
        running.load(language.path);
        MorProgressDialog dialog(true);
        MorProgressDialog::Clock::time_point now{};
        dialog.setClock([&] { return now; });
        show(dialog);
        dialog.setProgressEnabled(true);
        dialog.showMessage(QCoreApplication::translate("MorReconstruction", "computing_depth_maps"));
        for (int done = 1; done <= 32; ++done) {
            now += 3min + 7s;
            dialog.setProgress(done / 64.0, 0ms, 0ms);
        }
        processEvents();
        const auto& times = find<QLabel>(dialog, "times");
        EXPECT_EQ(times.text().count("39"), 2) << times.text().toStdString();
        EXPECT_LT(times.heightForWidth(times.width()), 2 * times.fontMetrics().lineSpacing())
            << times.text().toStdString();
        EXPECT_EQ(cutTextsOnShow(dialog), QStringList());
        screenshot(dialog, "progress_dialog_hours_" + QFileInfo(language.path).baseName());
        dialog.onFinished();
        dialog.close();
    }
}

// The bar's percentage as each language writes it: Turkish puts the sign first, German and Czech a space before it.
TEST(ProgressDialog, WritesThePercentageAsTheUsersLanguageDoes) {
    const QString nbsp(QChar::Nbsp);
    for (const auto& [language, written] : {std::pair{"en", QString("25%")},
                                            {"nl", QString("25%")},
                                            {"tr", QString("%25")},
                                            {"cs", "25" + nbsp + "%"},
                                            {"de", "25" + nbsp + "%"}}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        MorProgressDialog dialog(true);
        show(dialog);
        dialog.setProgressEnabled(true);
        dialog.setProgress(0.25, 0ms, 0ms);
        EXPECT_EQ(find<QProgressBar>(dialog).text(), written);
        dialog.onFinished();
        dialog.close();
    }
}

// The walks in other languages judge the estimates that they read from the screen: the watcher reads the time left as
// each language writes it, of a job of minutes and of hours alike, and knows it as the English one.
TEST(ProgressDialog, TheWatcherReadsTheTimeLeftInEveryLanguage) {
    for (const auto step : {7s, 3min + 7s}) {
        std::optional<std::chrono::milliseconds> english;
        for (const char* language : {"en", "nl", "tr", "cs", "de"}) {
            SCOPED_TRACE(std::string(language) + ", steps of " + std::to_string(step.count()) + " s");
            RunningLanguage running;
            running.load(QString(":/translations/i18n_%1.qm").arg(language));
            ProgressWatch watch(10ms);
            MorProgressDialog dialog(true);
            MorProgressDialog::Clock::time_point now{};
            dialog.setClock([&] { return now; });
            show(dialog);
            dialog.setProgressEnabled(true);
            dialog.showMessage(QCoreApplication::translate("MorReconstruction", "computing_depth_maps"));
            for (int done = 1; done <= 32; ++done) {
                now += step;
                dialog.setProgress(done / 64.0, 0ms, 0ms);
            }
            const auto read = [&]() -> std::optional<std::chrono::milliseconds> {
                if (watch.jobs().empty() || watch.jobs()[0].samples.empty())
                    return std::nullopt;
                return watch.jobs()[0].samples.back().remaining;
            };
            EXPECT_TRUE(waitUntil([&] { return read().has_value(); }, 2s))
                << find<QLabel>(dialog, "times").text().toStdString();
            english = english.value_or(read().value_or(0ms));
            EXPECT_GT(*english, 32 * step / 2);
            EXPECT_EQ(read(), english) << find<QLabel>(dialog, "times").text().toStdString();
            dialog.onFinished();
            dialog.close();
        }
    }
}

// The walks print how each stage set out: its first seconds report by report, with its pace so far against its own
// average. A stage that jumps a third of its bar in its first tenth, then creeps, reads so; the sample that repeats the
// one before, and those past the span, are left out; a stage named again starts anew.
TEST(ProgressDialog, TheStartsOfTheStagesShowHowEvenlyEachBarSetOut) {
    const auto at = [](int ms) { return std::chrono::milliseconds(ms); };
    WatchedJob job{"Reconstruction",
                   {{at(0), "Meshing", 0},
                    {at(1000), "Meshing", 30'000},
                    {at(1100), "Meshing", 30'000},
                    {at(5000), "Meshing", 40'000},
                    {at(9000), "Meshing", 50'000},
                    {at(10'000), "Texturing", 50'000, false, 4s},
                    {at(11'000), "Texturing", 75'000, false, 3s},
                    {at(12'000), "Meshing", 80'000},
                    {at(13'000), "Meshing", 90'000}},
                   at(14'000)};
    const std::string starts = startsOf(job, 5s);
    std::cout << starts;
    EXPECT_EQ(starts, "\"Meshing\" from 0.0 s, 10.0 s for 50.00 % of the bar:\n"
                      "  +0.0 s  0.00 %  -  14.0 s to go  pace -\n"
                      "  +1.0 s  30.00 %  -  13.0 s to go  pace 6.00\n"
                      "  +5.0 s  40.00 %  -  9.0 s to go  pace 1.60\n"
                      "\"Texturing\" from 10.0 s, 2.0 s for 30.00 % of the bar:\n"
                      "  +0.0 s  50.00 %  4 s left  4.0 s to go  pace -\n"
                      "  +1.0 s  75.00 %  3 s left  3.0 s to go  pace 1.67\n"
                      "\"Meshing\" from 12.0 s, 2.0 s for 20.00 % of the bar:\n"
                      "  +0.0 s  80.00 %  -  2.0 s to go  pace -\n"
                      "  +1.0 s  90.00 %  -  1.0 s to go  pace 1.00\n");
}

/// A steady job on a clock of the test's own: `steps` reports, each `every` after the last and `share` more of the
/// work than it. `now` is the clock's time, moved on by the caller between its reads of the times.
void reportSteadily(MorProgressDialog& dialog, MorProgressDialog::Clock::time_point& now, int steps,
                    std::chrono::milliseconds every, double share) {
    dialog.setClock([&now] { return now; });
    show(dialog);
    dialog.setProgressEnabled(true);
    for (int done = 1; done <= steps; ++done) {
        now += every;
        dialog.setProgress(done * share, 0ms, 0ms);
    }
}

std::string timesOf(const MorProgressDialog& dialog) {
    return find<QLabel>(dialog, 1).text().toStdString();
}

// The time left is counted down between reports, and the bar may stand meanwhile: once what the countdown leaves is
// less than twice the longest stand, one unit of the work may take all of it, and the estimate goes, though the job's
// rate still says more. A steady job of a sixteenth of the work a second, on a clock of the test's own, stands still
// for 1.2 s with 3 s to go.
TEST(ProgressDialog, ACountdownAsShortAsAStepOfTheWorkIsNotShown) {
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    reportSteadily(dialog, now, 13, 1s, 1 / 16.0);
    EXPECT_EQ(timesOf(dialog), "Elapsed: 13s, Remaining: 3s");
    now += 1200ms;
    EXPECT_TRUE(waitUntil([&] { return timesOf(dialog) == "Elapsed: 14s, Remaining: N/A"; }, 5s)) << timesOf(dialog);
    dialog.onFinished();
    dialog.close();
}

// The time left is the estimate to the nearest second, also as it is counted down between reports: cut to whole
// seconds, as the elapsed time is, it would read up to a second short of what the estimate says. A steady job of a
// sixty-fourth of the work every 300 ms has 3.6 s to go after 52 steps, and 2.8 s once 800 ms more have passed.
TEST(ProgressDialog, ShowsTheTimeLeftToTheNearestSecond) {
    MorProgressDialog dialog(true);
    MorProgressDialog::Clock::time_point now{};
    reportSteadily(dialog, now, 52, 300ms, 1 / 64.0);
    EXPECT_EQ(timesOf(dialog), "Elapsed: 15s, Remaining: 4s");
    now += 800ms;
    EXPECT_TRUE(waitUntil([&] { return timesOf(dialog) == "Elapsed: 16s, Remaining: 3s"; }, 3s)) << timesOf(dialog);
    dialog.onFinished();
    dialog.close();
}

// A stage that goes at two thirds of the job's rate counts at its own rate for its own rest only, where the job tells
// where the stage ends: half of the bar in 8 s, then a texture to three quarters that has done two thirds of it in 4 s.
// The rest after it at the job's rate, 4.5 s, and the texture's 2 s read "7s"; at the texture's rate all that is left
// would read "8s", and so it does where the end is not told.
TEST(ProgressDialog, TakesAStagesOwnRateForTheRestOfThatStageOnly) {
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "the stage's end told" : "the stage's end not told");
        MorProgressDialog dialog(true);
        MorProgressDialog::Clock::time_point now{};
        reportSteadily(dialog, now, 32, 250ms, 1 / 64.0);
        dialog.showMessage("Texture");
        if (told)
            dialog.setStageSpan(0.5, 0.75);
        for (int done = 1; done <= 16; ++done) {
            now += 250ms;
            dialog.setProgress(0.5 + done / 96.0, 0ms, 0ms);
        }
        EXPECT_EQ(timesOf(dialog), told ? "Elapsed: 12s, Remaining: 7s" : "Elapsed: 12s, Remaining: 8s");
        dialog.onFinished();
        dialog.close();
    }
}

TEST(JobRunner, ShowsAndRecordsEachKindOfException) {
    const std::pair<std::function<void(MorOutStream*)>, QString> cases[] = {
        {[](auto) { throw std::runtime_error("Škoda %1"); }, "An error has occurred: Škoda %1"},
        {[](auto) { throw std::bad_alloc(); }, "Unable to allocate enough memory."},
        {[](auto) { throw tr_exception("MorProgressDialog", "stop_confirm"); }, "Confirm stop"},
        {[](auto) { throw NamedError("Engine:Step", "The step found nothing"); },
         "An error has occurred: The step found nothing"},
        {[](auto) { throw 7; }, "Unknown error has occurred"},
        // Shown as it was made, though its text is a key of the runner's own texts.
        {[](auto) { throw tr_exception("MorProgressDialog", "exception_unknown"); }, "exception_unknown"},
    };
    for (const auto& [task, text] : cases) {
        const auto recorded = std::make_shared<RecordedNotices>();
        SQLITEEventLogger::instance().install(recorded);
        EXPECT_FALSE(runTaskWithProgress(false, task, nullptr));
        EXPECT_EQ(takeJobError(), text);
        EXPECT_EQ(recorded->notices, QStringList{"reportException: " + text});
    }
    SQLITEEventLogger::instance().install(nullptr);
}

TEST(JobRunner, TheWindowRepaintsWhileAJobRuns) {
    PaintCounter window;
    show(window);
    QTimer timer;
    timer.callOnTimeout(&window, qOverload<>(&QWidget::update));
    timer.start(1);
    const auto awaitPaints = [&, goal = window.paints + 3](MorOutStream*) {
        for (int round = 0; round < 20'000 && window.paints < goal; ++round)
            QThread::msleep(1);
        return window.paints >= goal;
    };
    EXPECT_EQ(runWithProgress(false, awaitPaints, &window), true);
}

std::string placeOf(const QRect& rect) {
    return QString("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

/// The progress dialogs on show, as the user sees them: top-level and visible.
std::vector<MorProgressDialog*> visibleProgressDialogs() {
    std::vector<MorProgressDialog*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MorProgressDialog*>(window); dialog && dialog->isVisible())
            shown.push_back(dialog);
    return shown;
}

// A window manager that has not placed a new window yet may take a change of its size for a wish for the screen's
// top-left corner, where the dialog would lie over the menus without its frame. So the dialog keeps the shape that it
// showed with while the job names itself, says what it does and starts its progress.
TEST(JobRunner, OneDialogAJobLiesOverTheWindowAndKeepsItsShape) {
    QWidget window;
    window.setGeometry(120, 90, 1400, 900);
    show(window);
    // A message of a line, and one that a long translation wraps over two or three.
    const QString messages[] = {
        "Extracting the features of 18 photographs",
        "Merkmale von 18 Fotografien werden extrahiert, und die Passpunkte werden gesucht",
    };
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        std::atomic<bool> looked = false, checked = false;
        const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
            const QRect shown = dialog.frameGeometry();
            looked = true;
            EXPECT_TRUE(waitUntil([&] {
                return find<QProgressBar>(dialog).value() == 50'000 && dialog.windowTitle() == "Georeferencing" &&
                       dialog.message() == message;
            }));
            processEvents();
            EXPECT_EQ(placeOf(dialog.frameGeometry()), placeOf(shown));
            EXPECT_TRUE(window.frameGeometry().contains(dialog.frameGeometry())) << placeOf(dialog.frameGeometry());
            EXPECT_EQ(visibleProgressDialogs(), std::vector{&dialog});
            screenshot(dialog, message.size() < 50 ? "progress_of_a_job" : "progress_of_a_job_long_message");
            checked = true;
        });
        const auto georeference = [&](MorOutStream* stream) {
            while (!looked)
                QThread::msleep(1);
            const auto stepper = stream->begin("Georeferencing").toStepper(2);
            Q_EMIT stream->streamOut(message);
            stepper->advance();
            stepper->report();
            while (!checked)
                QThread::msleep(1);
            return true;
        };
        EXPECT_EQ(runWithProgress(false, georeference, &window), true);
        EXPECT_TRUE(visibleProgressDialogs().empty());
    }
}

// What follows a failed job, as the autosave of what it had made, waits for its error to be answered: the window never
// shows the error and another job's progress at once.
TEST(JobRunner, AJobAfterAnErrorWaitsUntilTheErrorIsAnswered) {
    QWidget window;
    window.setGeometry(120, 90, 1400, 900);
    show(window);
    EXPECT_FALSE(runTaskWithProgress(
        false, [](auto) { throw std::runtime_error("No room"); }, &window));
    const std::vector<MorProgressDialog*> errors = visibleProgressDialogs();
    ASSERT_EQ(errors.size(), 1u);
    const QPointer<MorProgressDialog> error = errors[0];
    bool answered = false;
    QMetaObject::invokeMethod(
        &window,
        [&] {
            EXPECT_EQ(visibleProgressDialogs(), std::vector<MorProgressDialog*>{error});
            screenshot(*error, "progress_error_before_the_next_job");
            answered = true;
            clickButton(*error, "Close");
        },
        Qt::QueuedConnection);
    waitUntilErrorsAnswered();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(waitUntil([&] { return error.isNull(); }));

    std::atomic<bool> looked = false;
    const auto saving = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
        EXPECT_EQ(visibleProgressDialogs(), std::vector{&dialog});
        looked = true;
    });
    const auto save = [&](MorOutStream*) {
        while (!looked)
            QThread::msleep(1);
        return 1;
    };
    EXPECT_EQ(runWithProgress(false, save, &window), 1);
    // With no error on show it returns at once.
    waitUntilErrorsAnswered();
}

TEST(JobRunner, AJobOutlivesItsPausedDialog) {
    auto parent = std::make_unique<QWidget>();
    std::atomic<bool> paused = false;
    const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
        clickButton(dialog, "Pause");
        paused = true;
        QTimer::singleShot(10, [&] { parent.reset(); });
    });
    const auto job = [&](MorOutStream* stream) {
        while (!paused)
            QThread::msleep(1);
        return stream->proxy().toStepper(2)->checkHalt();
    };
    EXPECT_EQ(runWithProgress(true, job, parent.get()), true);
    EXPECT_FALSE(parent);
}

TEST(JobRunner, APausedStreamCanBeDestroyed) {
    MorOutStream stream;
    stream.proxy().toStepper(2);
    stream.pause();
}

TEST(JobRunner, TheDialogMayGoWhileItsStopQuestionIsOpen) {
    auto* dialog = new MorProgressDialog(true);
    show(*dialog);
    const auto question = expectDialog<QMessageBox>([&](QMessageBox&) { delete std::exchange(dialog, nullptr); });
    findButton(*dialog, "Stop").click();
    EXPECT_FALSE(dialog);
}

TEST(BusyDialog, HandsOverTheDataOrShowsTheError) {
    for (const bool succeeds : {true, false}) {
        const auto request = [succeeds](MorOutStream*) {
            auto* promise = new Promise;
            promise->reportProgress(3, 10);
            succeeds ? promise->resolve(42) : promise->reject("No route");
            return promise;
        };
        testing::MockFunction<void(std::optional<QVariant>)> handler;
        EXPECT_CALL(handler, Call(succeeds ? std::optional<QVariant>(42) : std::nullopt));
        runWithBusyDialog(request, handler.AsStdFunction(), nullptr);
        EXPECT_EQ(takeJobError(), succeeds ? "" : "No route");
    }
}

} // namespace

// A job that finds, as its second stage begins, that the stage is three times what its weight said, as an orientation
// learns how many pairs it will match: the bar read from the screen never goes back, and the time left shows again in
// the second stage, by the new weights.
TEST(ProgressDialog, TheBarOfAJobThatFindsItsRestLongerNeverGoesBack) {
    const auto job = [](MorOutStream* stream) {
        Approximator::Proxy& root = stream->begin("Orienting");
        const auto parts = root.main({1, 1});
        const auto steps = [&](std::size_t part, const QString& name, int count) {
            root.setStatus(name);
            const auto stepper = parts->part(part).stepper(count);
            for (int step = 0; step < count; ++step) {
                stepper->checkHalt();
                QThread::msleep(100);
                stepper->advance();
            }
        };
        steps(0, "Extracting", 30);
        parts->setPart(1, 3);
        steps(1, "Matching", 90);
    };
    ProgressWatch watch;
    EXPECT_TRUE(runTaskWithProgress(true, job, nullptr));
    ASSERT_EQ(watch.jobs().size(), 1u);
    const WatchedJob& watched = watch.jobs()[0];
    const ProgressFigures figures = figuresOf(watched);
    std::cout << figures.summary("weight found three times as large") << '\n' << timelineOf(watched) << std::endl;
    // The dialog shows busy, of no value, until the job begins. Before the second stage no rate could foresee its cost.
    int highest = -1;
    int estimatedWhileMatching = 0;
    const auto end = watched.end.value_or(watched.samples.back().at);
    for (const ProgressSample& sample : watched.samples) {
        EXPECT_GE(sample.bar, highest) << "at " << sample.at.count() << " ms";
        highest = std::max(highest, sample.bar);
        if (sample.message != "Matching" || !sample.remaining || sample.barFull)
            continue;
        ++estimatedWhileMatching;
        const auto left = end - sample.at;
        EXPECT_LE(std::abs((*sample.remaining - left).count()), std::max<std::int64_t>(2000, left.count() / 4))
            << "at " << sample.at.count() << " ms: " << sample.remaining->count() << " ms shown";
    }
    EXPECT_GE(highest, 99'000);
    EXPECT_GT(estimatedWhileMatching, 0);
}
