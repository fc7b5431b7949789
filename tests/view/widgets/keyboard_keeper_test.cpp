#include "support/gui/gui.h"
#include "support/gui/own_display.h"
#include "view/widgets/jobs/job_runner.h"
#include "view/widgets/jobs/keyboard_keeper.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>

using namespace std::chrono_literals;
using namespace support;

namespace {

/// Set for the run of this test program on a display of its own.
constexpr char kOnItsOwnDisplay[] = "TOLLVIK_KEYBOARD_ON_OWN_DISPLAY";

/// Runs the current test again in this program on an X server of its own: what takes the keyboard is the X server's
/// business, which neither the offscreen platform nor a display shared with other tests shows. True when it passed.
bool passesOnItsOwnDisplay() {
    const OwnDisplay display("1366x768x24");
    EXPECT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display.name());
    environment.insert(kOnItsOwnDisplay, "1");
    QProcess test;
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    test.start(QCoreApplication::applicationFilePath(),
               {QString("--gtest_filter=%1.%2").arg(info.test_suite_name(), info.name())});
    const bool ended = test.waitForFinished(300'000);
    const QString said = QString::fromUtf8(test.readAll());
    EXPECT_TRUE(ended && test.exitCode() == 0 && said.contains("[  PASSED  ] 1 test")) << said.toStdString();
    return !testing::Test::HasFailure();
}

/// Where the X server sends the keys: the window of this program that has them, if any.
QWindow* keyboardWindow() {
    return QGuiApplication::focusWindow();
}

/// As the user does who clicks into a window: the X server gives it the keyboard.
[[nodiscard]] bool giveKeyboard(QWidget& window) {
    xdotool(qEnvironmentVariable("DISPLAY"), {"windowfocus", "--sync", QString::number(window.winId())});
    return waitUntil([&] { return keyboardWindow() == window.windowHandle(); }, 10s);
}

/// Typed on the display's keyboard, as a user types.
void typeOnTheKeyboard(const QString& text) {
    xdotool(qEnvironmentVariable("DISPLAY"), {"type", "--delay", "40", text});
}

/// Whether the dialog of a job is on the screen.
bool isJobDialogOnShow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [](const QWidget* window) {
        return qobject_cast<const MorProgressDialog*>(window) && window->isVisible() && window->windowHandle() &&
               window->windowHandle()->isExposed();
    });
}

/// A user starts a job in one window and types in another while it ends: the next job's dialog and the result that
/// follow say so in the first window without taking the keys, and take them only once the user comes back.
TEST(KeyboardKeeper, WhatFollowsAJobLeavesTheKeysInTheWindowWhereTheUserTypes) {
    if (!qEnvironmentVariableIsSet(kOnItsOwnDisplay)) {
        EXPECT_TRUE(passesOnItsOwnDisplay());
        return;
    }
    keepKeyboardWithTheUser();
    QMainWindow jobWindow;
    auto* jobField = new QLineEdit;
    jobWindow.setCentralWidget(jobField);
    jobWindow.setGeometry(20, 20, 600, 400);
    QWidget elsewhere;
    auto* typed = new QLineEdit;
    (new QVBoxLayout(&elsewhere))->addWidget(typed);
    elsewhere.setGeometry(700, 20, 400, 200);
    show(jobWindow);
    show(elsewhere);
    ASSERT_TRUE(giveKeyboard(jobWindow));

    std::atomic<bool> ended = false;
    const auto job = [&](MorOutStream* stream) {
        stream->begin("Counting");
        while (!ended)
            QThread::msleep(5);
    };
    // While the job runs the user goes to the other window and types there; the job ends meanwhile.
    const auto typeThenEnd = [&](const QString& text, const QString& expected, bool goElsewhere) {
        QTimer::singleShot(0, [&, text, expected, goElsewhere] {
            EXPECT_TRUE(waitUntil(isJobDialogOnShow));
            if (goElsewhere) {
                EXPECT_NE(keyboardWindow(), elsewhere.windowHandle());
                EXPECT_TRUE(giveKeyboard(elsewhere));
            }
            typeOnTheKeyboard(text);
            EXPECT_TRUE(waitUntil([&] { return typed->text() == expected; }, 10s)) << typed->text().toStdString();
            EXPECT_EQ(keyboardWindow(), elsewhere.windowHandle());
            ended = true;
        });
    };
    typeThenEnd("ab", "ab", true);
    EXPECT_TRUE(runTaskWithProgress(true, job, &jobWindow));
    EXPECT_EQ(keyboardWindow(), elsewhere.windowHandle());

    // The job that follows by itself, as the autosave does.
    ended = false;
    typeThenEnd("cd", "abcd", false);
    EXPECT_TRUE(runTaskWithProgress(true, job, &jobWindow));
    EXPECT_TRUE(isUserElsewhere(&jobWindow));

    QMessageBox result(QMessageBox::Information, "Counting", "Counted.", QMessageBox::Ok, &jobWindow);
    allowDialog(result);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitUntil([&] { return result.windowHandle() && result.windowHandle()->isExposed(); }));
        typeOnTheKeyboard("ef");
        EXPECT_TRUE(waitUntil([&] { return typed->text() == "abcdef"; }, 10s)) << typed->text().toStdString();
        EXPECT_FALSE(result.isActiveWindow());

        // Back in the job's window, the user meets the result, and the window takes nothing until it is answered.
        jobWindow.activateWindow();
        EXPECT_TRUE(waitUntil([&] { return keyboardWindow() == result.windowHandle(); }, 10s));
        click(*jobField);
        hitKey(*jobField, Qt::Key_X);
        screenshot(result, "result_after_a_job_while_the_user_typed_elsewhere");
        clickButton(result, "OK");
    });
    result.exec();
    EXPECT_EQ(jobField->text(), "");
    EXPECT_EQ(typed->text(), "abcdef");
}

/// Shows `box` and answers it once `look` has looked at it.
void showAndAnswer(QMessageBox& box, const std::function<void()>& look) {
    allowDialog(box);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitUntil([&] { return box.windowHandle() && box.windowHandle()->isExposed(); }));
        look();
        clickButton(box, "OK");
    });
    box.exec();
}

/// With no window manager nothing gives the keyboard back when a dialog goes: that is not the user leaving, and the
/// next dialog takes the keyboard as before. Once the user has gone to another program, the next one does not.
TEST(KeyboardKeeper, ADialogThatGoesIsNoUserLeavingButAnotherProgramIs) {
    if (!qEnvironmentVariableIsSet(kOnItsOwnDisplay)) {
        EXPECT_TRUE(passesOnItsOwnDisplay());
        return;
    }
    keepKeyboardWithTheUser();
    QMainWindow window;
    window.setCentralWidget(new QLineEdit);
    window.setGeometry(20, 20, 600, 400);
    show(window);
    ASSERT_TRUE(giveKeyboard(window));
    const auto takesTheKeyboard = [](QMessageBox& box) {
        EXPECT_TRUE(waitUntil([&] { return keyboardWindow() == box.windowHandle(); }, 10s));
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
    };

    QMessageBox first(QMessageBox::Information, "Counting", "Counted.", QMessageBox::Ok, &window);
    showAndAnswer(first, [&] { takesTheKeyboard(first); });
    EXPECT_TRUE(waitUntil([] { return !keyboardWindow(); }, 10s));
    EXPECT_FALSE(isUserElsewhere(&window));
    QMessageBox second(QMessageBox::Information, "Counting", "Counted again.", QMessageBox::Ok, &window);
    showAndAnswer(second, [&] { takesTheKeyboard(second); });

    const QString display = qEnvironmentVariable("DISPLAY");
    ASSERT_TRUE(giveKeyboard(window));
    xdotool(display, {"windowfocus", xdotool(display, {"search", "--maxdepth", "0", "--name", ""})});
    ASSERT_TRUE(waitUntil([] { return !keyboardWindow(); }, 10s));
    EXPECT_TRUE(isUserElsewhere(&window));
    QMessageBox third(QMessageBox::Information, "Counting", "Counted once more.", QMessageBox::Ok, &window);
    showAndAnswer(third, [&] {
        // Time for a request of the keyboard to arrive, had there been one.
        waitFor(500ms);
        EXPECT_EQ(keyboardWindow(), nullptr);
        window.activateWindow();
        EXPECT_TRUE(waitUntil([&] { return keyboardWindow() == third.windowHandle(); }, 10s));
        EXPECT_FALSE(isUserElsewhere(&window));
    });
}

} // namespace
