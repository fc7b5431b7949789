/*
 * Prepares the test process and does its work with files and outside programs. An `IsolatedHome`
 * has to exist before the application object, since Qt reads the platform variable when that
 * object is made; `prepareApplication` comes after it, and `keepGlDriversLoaded` while it still
 * lives. The file helpers throw when they fail, while the tool runners report a failure in the
 * `ToolResult`.
 */
#include "support/common/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTranslator>

#include <dlfcn.h>
#include <link.h>

#include <clocale>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace support {

IsolatedHome::IsolatedHome() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, m_folder.filePath(variable).toUtf8());
    // The runtime folder must exist and be its user's alone, as a QTemporaryDir is; the three
    // folders above are only named here.
    qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void prepareApplication() {
    // On Unix the application object adopts the user's locale, in which printf and strtod may use
    // a decimal comma, so this has to follow it.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName("Tollvik");
    QCoreApplication::setApplicationName("Tollvik");
    QCoreApplication::setApplicationVersion("4.0.0");
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(":/translations/i18n_en.qm"))
        throw std::runtime_error("The English texts are not among the resources");
    QCoreApplication::installTranslator(translator);
}

void keepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* names) {
            if (std::string_view(module->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(names)->emplace_back(module->dlpi_name);
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD loads nothing, and with RTLD_NODELETE marks a module that is already loaded, so
    // that a later dlclose cannot unload it.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

QString sourcePath(const QString& relative) {
    return QDir(TOLLVIK_SOURCE_DIR).filePath(relative);
}

QString testDataPath(const QString& relative) {
    const QString root = qEnvironmentVariable("TOLLVIK_TEST_DATA");
    return root.isEmpty() ? QString() : QDir(root).filePath(relative);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

std::map<QString, QByteArray> folderListing(const QString& folder) {
    std::map<QString, QByteArray> entries;
    for (QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        const QFileInfo info = entry.fileInfo();
        // The link test comes first, as `isFile` follows links and would list a link as the file
        // behind it.
        entries[path] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                        : info.isFile()  ? fileBytes(path)
                                         : QByteArray("folder");
    }
    return entries;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush brings out a write error that would otherwise show only in the destructor, where
    // it is lost.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return {.errors = program + ": " + process.errorString()};
    process.write(input);
    // Closing the channel ends the tool's input, so that one which reads to the end does not wait
    // for ever.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            .output = QString::fromUtf8(process.readAllStandardOutput()),
            .errors = QString::fromUtf8(process.readAllStandardError())};
}

ToolResult runPython(const QString& script, const QStringList& arguments) {
    return runTool(TOLLVIK_PYTHON, QStringList{"-c", script} + arguments);
}

} // namespace support
