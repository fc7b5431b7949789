/// An engine over a project, in a temporary current folder. Scripts check themselves with `same` and `near`.
#pragma once

#include "js/engine.h"
#include "project/project.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

/// What goes to Qt's message handler with a source location while it lives: what the program's handler writes on the
/// console, beside what the script prints.
class ConsoleCapture {
public:
    ConsoleCapture() : m_previous(qInstallMessageHandler(&ConsoleCapture::keep)) { s_text.clear(); }
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string text() const { return s_text.toStdString(); }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.file)
            s_text += message + '\n';
    }

    static inline QString s_text;
    QtMessageHandler m_previous;
};

class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        QDir::setCurrent(m_folder.path());
        run(R"js(
            function same(actual, expected) {
                if (JSON.stringify(actual) !== JSON.stringify(expected))
                    throw new Error(`${JSON.stringify(actual)} is not ${JSON.stringify(expected)}`);
            }
            function near(actual, expected, tolerance) {
                if (!(Math.abs(actual - expected) <= tolerance))
                    throw new Error(`${actual} is not near ${expected}`);
            }
            function provokeCollector() {
                for (let i = 0; i < 100; ++i)
                    ("x".repeat(1e5) + i).toUpperCase();
            })js");
    }
    ~ScriptTest() override { QDir::setCurrent(m_startFolder); }

    /// The engine logs the reason of a failure.
    void run(const QString& script) { EXPECT_TRUE(m_engine.evaluate(script)); }

    struct BadCall {
        const char* call;
        const char* error; ///< "TypeError: text", or its beginning.
    };

    /// Each call must throw something that the script can catch.
    void expectErrors(std::initializer_list<BadCall> calls) {
        for (const auto& [call, error] : calls) {
            const QString script = "try { %1; fs.writefile('%2', '') } catch (e) { fs.writefile('%2', String(e)) }";
            run(script.arg(call, m_folder.filePath("caught")));
            EXPECT_THAT(support::fileBytes(m_folder.filePath("caught")).toStdString(), testing::StartsWith(error))
                << call;
        }
    }

    const QString m_startFolder = QDir::currentPath();
    QTemporaryDir m_folder;
    MorvaneProject::Ptr m_project = MorvaneProject::create();
    Morvane::js::Engine m_engine{m_project};
};
