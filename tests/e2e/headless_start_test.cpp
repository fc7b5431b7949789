/*
 * Starts the real program on small scripts and checks its exit code, standard output and standard
 * error. The fixture writes each script into a temporary folder and runs the program there, so the
 * relative paths in the tests start from that folder. Projects saved by one run stay in the
 * folder, and some tests use this to open them in a second run.
 */
#include "support/program/program.h"

#include <QDir>
#include <gmock/gmock.h>

namespace {

class HeadlessStart : public testing::Test {
protected:
    // Each call overwrites s.js but leaves other files alone. The extra arguments follow --script
    // s.js, so a test can add options, a project or the separator.
    support::ToolResult run(const QByteArray& script, const QStringList& arguments = {}) const {
        support::writeBytes(m_folder.filePath("s.js"), script);
        return support::runProgram(m_folder.path(), QStringList{"--script", "s.js"} + arguments);
    }

    QTemporaryDir m_folder;
};

TEST_F(HeadlessStart, WordsAfterTheSeparatorAreTheScriptsOwn) {
    // Only the first -- separates: the second one and the later --script reach the script as plain
    // words, after its own name. The last expression is an Error that is made but not thrown, so
    // it must count neither as a failure nor as output.
    const auto result = run("print(argv.join('|')); console.warn('ž'); new Error('a value')",
                            {"--advanced-crs-mode", "--", "x.qvx", "--", "--script", "é"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "s.js|x.qvx|--|--script|é\n");
    EXPECT_EQ(result.errors, "ž\n");
}

TEST_F(HeadlessStart, EveryFailureIsStatusOneAndOneLine) {
    support::writeBytes(m_folder.filePath("corrupt.qvx"), "not a project");
    // Only part of the message is given, as the rest may vary. A second --script replaces the
    // first, which the missing.js case relies on. Thrown values that are not errors are reported
    // without a type.
    const struct {
        const char* script;
        QStringList arguments;
        const char* line;
    } cases[] = {{"print(1)", {"--script", "missing.js"}, "Can not read script from path: missing.js"},
                 {"print(1);\nlet x = ;", {}, "s.js: Uncaught exception at line 2: SyntaxError"},
                 {"\n\nthrow new Error('no')", {}, "s.js: Uncaught exception at line 3: Error: no"},
                 {"throw 'text'", {}, ": text"},
                 {"throw undefined", {}, ": undefined"},
                 {"(function f() { f() })()", {}, "RangeError"},
                 {"project.bundleAdjustment()", {}, "Need more images"},
                 {"print(1)", {"missing.qvx"}, "exist"},
                 {"print(1)", {"corrupt.qvx"}, "Input file is invalid"}};
    for (const auto& [script, arguments, line] : cases) {
        SCOPED_TRACE(line);
        const auto result = run(script, arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr(line));
        // Even endless recursion must not spill its stack over several lines.
        EXPECT_EQ(result.errors.count('\n'), 1);
    }
}

// As where the "--" before a survey's own arguments was left out: the script runs, but is told of every word it lost.
TEST_F(HeadlessStart, WordsBeforeTheSeparatorThatOpenNoProjectAreNamed) {
    QDir(m_folder.path()).mkdir("site");
    // The project saved as a.qvx is opened below as site/a.qvx, so save() puts a relative name
    // into the folder of the images. Its coordinate system is what tells an opened project from an
    // empty one.
    ASSERT_EQ(run("project.setCoordinateSystem(32633); project.loadImages('site'); project.save('a.qvx')").errors, "");
    const struct {
        QStringList arguments;
        const char* output;
        QStringList passedOver;
    } cases[] = {{{"photos", "out", "32633"}, "false 1\n", {"photos", "out", "32633"}},
                 {{"site/a.qvx", "out", "--", "x"}, "true 2\n", {"out"}},
                 {{"site/a.qvx", "--", "out"}, "true 2\n", {}}};
    for (const auto& [arguments, output, passedOver] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The count includes the script's name, so "true 2" means that the project was opened and
        // one word came after the separator. Words that are passed over are not counted.
        const auto result = run("print(project.getCoordinateSystem().isValid(), argv.length)", arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output, output);
        QString expected;
        for (const QString& word : passedOver)
            expected += word + " is passed over: only the project (a .qvx file) comes before --, and the script's own "
                               "arguments after it\n";
        EXPECT_EQ(result.errors, expected);
    }
}

// As from a remote session that has been closed, or a desktop that is not running.
TEST_F(HeadlessStart, RunsWhereTheDisplayNamedCannotBeReached) {
    support::writeBytes(m_folder.filePath("s.js"), "print('ran')");
    // The child process takes its environment from this one. The old value is kept so that later
    // tests get it back, and a null value means the variable was not set and must be removed, not
    // set to empty.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":4711");
    const bool withDisplay = true;
    const auto result = support::runProgram(m_folder.path(), {"--script", "s.js"}, withDisplay);
    display.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.output, "ran\n");
}

TEST_F(HeadlessStart, ProjectAndScriptMayBothBeRelative) {
    QDir(m_folder.path()).mkdir("site");
    // The extension in capitals must be accepted both for saving and for opening.
    ASSERT_EQ(run("project.setCoordinateSystem(32633); project.loadImages('site'); project.save('a.QVX')").errors, "");

    // The project lies in site and the script beside it in the starting folder, so opening the
    // project must not change where s.js is looked for.
    const auto result = run("print(project.getCoordinateSystem().code)", {"site/a.QVX"});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.output, "32633\n");
}

} // namespace
