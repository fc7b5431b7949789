#include "crs/display_name.h"
#include "project/project.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/project_crs_selector_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace support;

namespace {

using ProjectCrs = WindowFixture;

TEST_F(ProjectCrs, TheProjectMenuChoosesTheCrsAndThenOffersItsWkt) {
    start();
    const auto& project = *window->project();
    EXPECT_FALSE(findAction(*window, "Export Coordinate System as WKT...").isEnabled());
    const auto chooser = expectDialog<QvProjectCrsSelectorDialog>([](QvProjectCrsSelectorDialog& dialog) {
        setChecked(dialog.localCheck(), false);
        typeText(dialog.selector().filterEdit(), "EPSG:32633");
        hitKey(dialog.selector().filterEdit(), Qt::Key_Return);
        clickButton(dialog, "OK");
    });
    triggerAction(*window, "Coordinate System...");
    EXPECT_EQ(CrsUtils::crsCodeText(project.projection()), "EPSG:32633");
    EXPECT_TRUE(findAction(*window, "Export Coordinate System as WKT...").isEnabled());
}

} // namespace
