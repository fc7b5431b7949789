/*
 * Sends messages through Qt's logging macros, the log functions and a script, then reads them back
 * from the two channels of a LogCapture. The handler is installed before anything is written, and
 * the expected lines stand in the order of the calls.
 */
#include "app/startup/console.h"
#include "core/log.h"
#include "js/engine.h"
#include "project/project.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The program's handler for the life of this object.
class ProgramHandler {
public:
    // Qt returns the handler it replaces, which the destructor puts back, so the process-wide
    // setting does not leak into later tests.
    ProgramHandler() : m_previous(qInstallMessageHandler(qtMessageHandler)) {}
    ProgramHandler(const ProgramHandler&) = delete;
    ProgramHandler& operator=(const ProgramHandler&) = delete;
    ~ProgramHandler() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

} // namespace

TEST(Console, EveryKindOfMessageReachesTheLogOnItsChannel) {
    const ProgramHandler handler;
    LogCapture capture;
    qDebug() << "debug" << 1;
    qInfo().noquote() << "info";
    qWarning() << "warning";
    qCritical() << "critical";
    QMessageLogger("place.cpp", 12, "function").warning() << "located";
    logNote() << "note" << QStringList{"a", "b"};
    // QDebug puts quotes around a QString, though not around a plain literal, so noquote() is
    // needed to get the bare word.
    logWarning().noquote() << QString("trouble");
    logError("for the user");

    EXPECT_THAT(capture.lines(LogChannel::Out), ElementsAre("debug 1", "info", "note (\"a\", \"b\")"));
    EXPECT_THAT(capture.lines(LogChannel::Err),
                ElementsAre("warning", "critical", "located", "trouble", "for the user"));
}

TEST(Console, WhatAScriptSaysReachesTheLog) {
    const ProgramHandler handler;
    LogCapture capture;
    const auto project = MorvaneProject::create();
    Morvane::js::Engine engine(project);
    // The uncaught throw makes evaluate return false, and its text becomes the last Err line after
    // "warned" and "failed".
    EXPECT_FALSE(engine.evaluate(
        "print('printed'); console.log('logged'); console.warn('warned'); console.error('failed'); throw 'the end';",
        "walk.js"));

    EXPECT_THAT(capture.lines(LogChannel::Out), ElementsAre("printed", "logged"));
    EXPECT_THAT(capture.lines(LogChannel::Err), ElementsAre("warned", "failed", testing::HasSubstr("the end")));
}
