#include "app/startup/application.h"
#include "app/startup/console.h"
#include "core/log.h"
#include "core/platform/system.h"
#include "core/tr_exception.h"

#include <memory>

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

    // The application, and with it first the window, goes before the process ends: the web engine behind the map's
    // page stops its threads while all that they use is there. Left to the end of the process, they ran on while the
    // libraries' static objects went, and crashed it.
    std::unique_ptr<MorvaneApp> application;
    try {
        application = std::make_unique<MorvaneApp>(argc, argv);
        const int code = QApplication::exec();
        application.reset();
        return code;
    } catch (...) {
        const QString text = currentExceptionText();
        logError(text);
        if (application)
            application->showFatalError(text);
        return EXIT_FAILURE;
    }
}
