/*
 * Walks through choosing a project's coordinate system from the menu, and parses the switch for
 * the advanced controls from argument lists.
 */
#include "app/startup/command_line.h"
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
    // The answers are prepared before the menu item is triggered, because the dialog is filled in
    // and closed while triggerAction runs.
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

TEST(CommandLine, SwitchesOnTheAdvancedCrsControls) {
    // The first entry is the program's own name, so it does not count among the files.
    const CommandLine advanced = CommandLine::parse({"tollvik", "--advanced-crs-mode", "site.qvx"});
    EXPECT_TRUE(advanced.advancedCrsMode);
    EXPECT_EQ(advanced.files, QStringList{"site.qvx"});
    // After "--" everything is positional, so the same word no longer turns the mode on.
    EXPECT_FALSE(CommandLine::parse({"tollvik", "site.qvx", "--", "--advanced-crs-mode"}).advancedCrsMode);
}

} // namespace
