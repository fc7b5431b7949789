#include "support/common/environment.h"
#include "support/gui/gui.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/look/theme.h"

#include <QApplication>
#include <QSettings>
#include <gmock/gmock.h>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

/// Every test starts with empty settings, and must leave no modal dialog behind.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }

    void OnTestEnd(const testing::TestInfo&) override {
        support::failOnOpenDialogs();
        support::releaseMouseButtons();
        support::processEvents();
    }
};

/// Mesa unloads its driver when the display closes, before the leak check at exit, and the check then takes what the
/// driver's globals held for leaks of a module without a name. Loaded for good, the driver keeps them reachable.
void keepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* names) {
            if (std::string_view(module->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(names)->emplace_back(module->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const support::IsolatedHome home;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);
    keepGlDriversLoaded();
    QApplication::setQuitOnLastWindowClosed(false);
    support::watchTranslations();
    support::prepareApplication();
    support::watchDialogs();
    applyDarkTheme();
    loadCursors(1);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
