/*
 * Turns the argument list into a CommandLine, reading only what stands before "--".
 */
#include "app/startup/command_line.h"

#include <QCommandLineParser>

CommandLine CommandLine::parse(const QStringList& arguments) {
    const QCommandLineOption script("script", "path to the script to execute.", "path");
    const QCommandLineOption advancedCrs("advanced-crs-mode", "offer the coordinate operations in the CRS dialogs.");
    QCommandLineParser parser;
    parser.addOption(script);
    parser.addOption(advancedCrs);
    // Without "--" indexOf gives -1, and mid(0, -1) keeps the whole list. parse, unlike process,
    // does not end the program on an unknown option.
    parser.parse(arguments.mid(0, arguments.indexOf("--")));

    CommandLine line{.advancedCrsMode = parser.isSet(advancedCrs), .files = parser.positionalArguments()};
    if (parser.isSet(script))
        line.script = parser.value(script);
    return line;
}
