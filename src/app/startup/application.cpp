#include "app/startup/application.h"

#include "app/window/main_window.h"
#include "compute/driver_version.h"
#include "core/files/folders.h"
#include "core/log.h"
#include "core/tr_exception.h"
#include "crs/epsg/registries.h"
#include "image/camera/calibration_file.h"
#include "js/engine.h"
#include "pointcloud/registration/transform_model.h"
#include "project/project.h"
#include "services/addresses.h"
#include "services/event_sender.h"
#include "services/event_store.h"
#include "view/popups/application/cuda_unsupported_runtime_dialog.h"
#include "view/popups/application/start_up_dialog.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/crs_settings.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/jobs/keyboard_keeper.h"
#include "view/widgets/look/theme.h"

#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>

#include <clocale>

namespace {

constexpr double kRestoredScreenShare = 0.8;

/// The logo on white, below the room for a message.
QPixmap splashPicture() {
    constexpr int kMargin = 30;
    const QPixmap logo(":/survey_logo");
    QPixmap picture(logo.size() + 2 * QSize(kMargin, kMargin));
    picture.fill(Qt::white);
    QPainter(&picture).drawPixmap(kMargin, kMargin, logo);
    return picture;
}

void checkCudaRuntime(QWidget* mainWindow) {
    const std::optional<int> driver = cudaDriverVersion();
    if (!driver || *driver >= CudaUnsupportedRuntimeDialog::kRequiredVersion ||
        !CudaUnsupportedRuntimeDialog::shouldShow())
        return;
    auto* notice = new CudaUnsupportedRuntimeDialog(mainWindow);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
}

} // namespace

MorvaneApp::MorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt has just adopted the user's locale, in which C libraries would write decimal commas.
    std::setlocale(LC_NUMERIC, "C");
    setIdentity();
    // Runs that were killed left their folders; those of runs that still run stay.
    removeAbandonedProgramFolders();
    m_language.load(storedLanguage());
    if (m_commandLine.script)
        runScript();
    else
        startGui();
}

MorvaneApp::~MorvaneApp() = default;

void MorvaneApp::choosePlatform(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, std::size_t(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    if (!CommandLine::parse(arguments).script || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // A script needs no display: one that is named but cannot be reached (a closed remote session, a server that is
    // not running) would otherwise end the run before the script starts.
    const char* platform = !qEnvironmentVariableIsEmpty("DISPLAY")           ? "xcb;offscreen"
                           : !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland;offscreen"
                                                                             : "offscreen";
    qputenv("QT_QPA_PLATFORM", platform);
}

void MorvaneApp::showFatalError(const QString& message) const {
    if (!m_commandLine.script)
        QvUtils::warning(nullptr, tr("error_occured"), message, QvUtils::Close);
}

void MorvaneApp::setIdentity() {
    setApplicationName("Tollvik");
    setApplicationVersion("4.0.0");
    setOrganizationDomain(Addresses::organizationDomain);
    setOrganizationName("Kelmara srl");
    setWindowIcon(QIcon(":/favicon"));
}

void MorvaneApp::prepareSharedTables() {
    registerProjectMetaTypes();
    registerTransformModelMetaTypes();
    listBuiltinCalibrations();
    if (!crs::loadEpsgDatabase())
        throw tr_exception("MorvaneApp", QT_TRANSLATE_NOOP("MorvaneApp", "epsg_database_invalid"));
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
    Morvane::js::tellPassedOverArguments(m_commandLine.files);
    const MorvaneProject::Ptr project = Morvane::js::openProject(m_commandLine.files.value(0));
    const bool succeeded = Morvane::js::Engine(project).run(*m_commandLine.script, startFolder);
    QMetaObject::invokeMethod(this, "exit", Qt::QueuedConnection, Q_ARG(int, succeeded ? EXIT_SUCCESS : EXIT_FAILURE));
}

void MorvaneApp::startGui() {
    keepKeyboardWithTheUser();
    QSplashScreen splash(splashPicture());
    splash.show();
    if (StartUpDialog::shouldShow())
        askFirstRunQuestions();
    splash.showMessage(tr("starting_app"), Qt::AlignLeft, Qt::black);
    prepareSharedTables();
    prepareCrsDialogs();
    splash.close();
    startUsageReporting();
    showMainWindow();
}

void MorvaneApp::prepareCrsDialogs() const {
    setAdvancedCrsMode(m_commandLine.advancedCrsMode);
    // The first CRS dialog then opens at once.
    runInBackground([] {
        try {
            CrsComponentSelector::Model::preloadEntries();
        } catch (const std::exception& error) {
            logWarning() << "No CRS database:" << error.what();
        }
    });
}

/// The dialog speaks each language as it is chosen; a cancelled one leaves the language that was stored.
void MorvaneApp::askFirstRunQuestions() {
    StartUpDialog dialog(languageOptions());
    connect(&dialog, &StartUpDialog::languageChosen, this, [this](const QString& path) { m_language.load(path); });
    m_language.load(dialog.exec() == QDialog::Accepted ? dialog.selectedTranslation() : storedLanguage());
}

void MorvaneApp::startUsageReporting() {
    const auto store = std::make_shared<EventStore>();
    SQLITEEventLogger::instance().install(store);
    m_eventSender = std::make_unique<EventSender>(store);
}

void MorvaneApp::showMainWindow() {
    applyDarkTheme();
    installNumberEditors();
    m_mainWindow = std::make_unique<QvMorvane>(m_commandLine.files);
    // The size to return to, and the only one where no window manager maximises.
    m_mainWindow->resize(primaryScreen()->availableSize() * kRestoredScreenShare);
    m_mainWindow->showMaximized();
    QTimer::singleShot(0, m_mainWindow.get(), [this] { checkCudaRuntime(m_mainWindow.get()); });
}
