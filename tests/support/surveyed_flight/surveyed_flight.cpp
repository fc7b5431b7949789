/*
 * Makes rendered flights and their surveys on demand and finds the results in a cache. The project
 * and outline functions go through surveyedFolder, which runs the programs only when the flight's
 * `made` file is absent. That file is written last, so a failed or interrupted run is started
 * afresh the next time.
 */
#include "support/surveyed_flight/surveyed_flight.h"

#include "support/common/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

/// The survey's coordinate system, that of the rendered site.
constexpr const char* kEpsg = "32633";

// An empty variable counts as unset. A relative name is taken from the current directory.
QDir cacheFolder() {
    const QString named = qEnvironmentVariable("TOLLVIK_BENCH_CACHE");
    return QDir(named.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bench-cache" : named);
}

/// A program of this build, its output appended to `log`.
void runProgram(const QString& name, const QStringList& arguments, const QString& log) {
    const QString program = QCoreApplication::applicationDirPath() + '/' + name;
    std::fprintf(stderr, "%s %s\n", qPrintable(program), qPrintable(arguments.join(' ')));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(log, QIODevice::Append);
    process.start(program, arguments);
    // Both waits have no time limit, since the default of 30 seconds would cut off a long render.
    if (!process.waitForStarted(-1))
        throw std::runtime_error(qPrintable(program + ": " + process.errorString()));
    process.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(qPrintable(program + " failed; see " + log));
}

void make(const SurveyedFlight& flight, QDir folder) {
    // Clears what an unfinished run left, so that old photographs cannot mix with new ones.
    folder.removeRecursively();
    if (!folder.mkpath("."))
        throw std::runtime_error(qPrintable("Cannot create " + folder.path()));
    const QString log = folder.filePath("survey.log");
    const QString rendered = folder.filePath("flight");
    // The survey reads the photographs and the outline that this step writes, so the order
    // matters.
    runProgram("render_flight", QStringList{rendered} + flight.renderOptions, log);
    runProgram("tollvik",
               {"--script", support::sourcePath("examples/survey.js"), "--", rendered + "/photos",
                folder.filePath("out"), kEpsg, "Medium", rendered + "/stockpile.json"},
               log);
    // The options inside are for a reader: surveyedFolder tests only that the file exists. After a
    // change of options, the folder must be removed or the flight renamed.
    QFile made(folder.filePath("made"));
    if (!made.open(QIODevice::WriteOnly) || made.write(qPrintable(flight.renderOptions.join(' ') + '\n')) < 0)
        throw std::runtime_error(qPrintable("Cannot write " + made.fileName()));
}

} // namespace

SurveyedFlight demonstrationFlight() {
    return {"demonstration", {}};
}

SurveyedFlight largeFlight() {
    return {"flight-300", {"--width", "1200", "--strips", "12", "--photos", "25"}};
}

QDir surveyedFolder(const SurveyedFlight& flight) {
    const QDir folder(cacheFolder().absoluteFilePath(flight.name));
    if (!folder.exists("made"))
        make(flight, folder);
    return folder;
}

QString surveyedProject(const SurveyedFlight& flight) {
    return surveyedFolder(flight).absoluteFilePath("out/site.qvx");
}

QPolygonF stockpileOutline(const SurveyedFlight& flight) {
    QFile file(surveyedFolder(flight).absoluteFilePath("flight/stockpile.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(qPrintable("Cannot read " + file.fileName()));
    QPolygonF outline;
    // Text that is not a JSON array gives an empty one, which the size check below then rejects.
    for (const QJsonValue corner : QJsonDocument::fromJson(file.readAll()).array())
        outline << QPointF(corner[0].toDouble(), corner[1].toDouble());
    if (outline.size() < 3)
        throw std::runtime_error(qPrintable("No outline in " + file.fileName()));
    return outline;
}

} // namespace bench
