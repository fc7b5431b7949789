/*
 * Runs the GUI tests against one application object that is set up once: isolated home, dark
 * theme, the program's number editors and its cursors. A listener surrounds each test, emptying
 * the settings before it and afterwards checking for open dialogs, releasing the mouse buttons and
 * handling what is still pending.
 */
#include "support/common/environment.h"
#include "support/gui/gui.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/look/theme.h"

#include <QApplication>
#include <QSettings>
#include <gmock/gmock.h>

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

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const support::IsolatedHome home;
    // Qt reads attributes such as the sharing of OpenGL contexts while the application object is
    // constructed, so they are set before it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    support::watchTranslations();
    support::prepareApplication();
    support::watchDialogs();
    applyDarkTheme();
    installNumberEditors();
    loadCursors(1);
    // GoogleTest takes ownership of an appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const int failed = RUN_ALL_TESTS();
    support::keepGlDriversLoaded();
    return failed;
}
