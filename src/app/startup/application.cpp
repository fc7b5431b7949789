#include "app/startup/application.h"

#include "core/files/folders.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "crs/epsg/registries.h"
#include "image/camera/calibration_file.h"
#include "js/engine.h"
#include "project/project.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QIcon>
#include <QSettings>

#include <clocale>

namespace {

bool hasPlatformChoice() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// A path that names no project file gives a new, empty project.
MorvaneProject::Ptr projectForScript(const QString& path) try {
    if (!path.endsWith(".qvx", Qt::CaseInsensitive))
        return MorvaneProject::create();
    const MorvaneProject::Ptr project = MorvaneProject::load(path);
    if (!project->imageSet()->isMetadataComplete()) {
        Approximator::Root progress;
        project->imageSet()->loadMissingMetadata(progress);
    }
    return project;
} catch (const tr_exception& error) {
    // The translator dies with the application, before anyone can catch this.
    throw std::runtime_error(error.translated().toStdString());
}

} // namespace

MorvaneApp::MorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt has just adopted the user's locale, in which C libraries would write decimal commas.
    std::setlocale(LC_NUMERIC, "C");
    setIdentity();
    loadLanguage();
    if (!m_commandLine.script)
        throw std::invalid_argument("Usage: tollvik [PROJECT.qvx] --script PATH [-- ARGUMENTS]");
    runScript();
}

void MorvaneApp::choosePlatform(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, std::size_t(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    if (CommandLine::parse(arguments).script && !hasPlatformChoice())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void MorvaneApp::showFatalError(const QString& message) const {
    if (!m_commandLine.script)
        QvUtils::warning(nullptr, tr("error_occured"), message, QMessageBox::Close);
}

void MorvaneApp::setIdentity() {
    setApplicationName("Tollvik");
    setApplicationVersion("4.0.0");
    setOrganizationDomain("kelmara.example");
    setOrganizationName("Kelmara srl");
    setWindowIcon(QIcon(":/favicon"));
}

void MorvaneApp::loadLanguage() {
    m_translator.load(QSettings().value("language", ":/translations/i18n_en.qm").toString());
    installTranslator(&m_translator);
}

void MorvaneApp::prepareSharedTables() {
    registerProjectMetaTypes();
    listBuiltinCalibrations();
    if (!crs::loadEpsgDatabase())
        throw std::runtime_error("EPSG database file is invalid");
    MorvaneCRS::addSearchPath(applicationProjPath());
    ensureDataFolder();
}

void MorvaneApp::ensureDataFolder() {
    QDir().mkpath(writableProjPath());
    MorvaneCRS::addSearchPath(writableProjPath());
}

void MorvaneApp::runScript() {
    prepareSharedTables();
    // Loading a project moves the current folder.
    const QDir startFolder = QDir::current();
    const MorvaneProject::Ptr project = projectForScript(m_commandLine.files.value(0));
    const bool succeeded = Morvane::js::Engine(project).run(*m_commandLine.script, startFolder);
    QMetaObject::invokeMethod(this, "exit", Qt::QueuedConnection, Q_ARG(int, succeeded ? EXIT_SUCCESS : EXIT_FAILURE));
}
