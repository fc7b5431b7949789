#include "app/startup/command_line.h"

#include <QCommandLineParser>

CommandLine CommandLine::parse(const QStringList& arguments) {
    const QCommandLineOption script("script", "path to the script to execute.", "path");
    QCommandLineParser parser;
    parser.addOption(script);
    parser.parse(arguments.mid(0, arguments.indexOf("--")));

    CommandLine line{.files = parser.positionalArguments()};
    if (parser.isSet(script))
        line.script = parser.value(script);
    return line;
}
