/*
 * Runs the tests that need Qt's GUI classes but no widgets, under an isolated home and one
 * application object.
 */
#include "support/common/environment.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const support::IsolatedHome home;
    const QGuiApplication application(argc, argv);
    support::prepareApplication();
    const int failed = RUN_ALL_TESTS();
    support::keepGlDriversLoaded();
    return failed;
}
