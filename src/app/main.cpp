#include "app/startup/application.h"
#include "app/startup/console.h"
#include "core/log.h"
#include "core/platform/system.h"
#include "core/tr_exception.h"

namespace {

constexpr int kBelowNormalPriority = 1;

QString currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return exceptionText(error);
    } catch (const std::string& text) {
        return QString::fromStdString(text);
    } catch (...) {
        return "Unknown main exception";
    }
}

} // namespace

int main(int argc, char** argv) {
    setProcessPriority(kBelowNormalPriority);
    takeOverConsole();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    MorvaneApp::choosePlatform(argc, argv);

    // Never destroyed: static objects of the libraries may use it until the process ends.
    static MorvaneApp* application = nullptr;
    try {
        application = new MorvaneApp(argc, argv);
        return QApplication::exec();
    } catch (...) {
        const QString text = currentExceptionText();
        logError(text);
        if (application)
            application->showFatalError(text);
        return EXIT_FAILURE;
    }
}
