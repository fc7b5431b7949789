/*
 * Lets the user choose the project's coordinate system and export it as WKT; a new choice
 * refreshes the commands, since the export depends on it.
 */
#include "app/commands/crs_commands.h"

#include "project/project.h"
#include "view/popups/crs/crs_wkt_export.h"
#include "view/popups/crs/project_crs_selector_dialog.h"

CrsCommands::CrsCommands(WindowHost& host)
    : CommandGroup(host),
      projectCrsAction(makeAction(tr("project_crs"), [this] { chooseProjectCrs(); })),
      exportWktAction(makeAction(tr("export_crs_wkt"), [this] { exportProjectCrs(); },
                                 {.enabledWhen = [this] { return project()->projection().isValid(); }})) {}

// A cancelled dialog skips the refresh.
void CrsCommands::chooseProjectCrs() {
    QvProjectCrsSelectorDialog dialog(project(), mainWindow());
    if (dialog.exec() == QDialog::Accepted)
        host().refreshCommands();
}

void CrsCommands::exportProjectCrs() {
    // The exporter receives a function instead of a text, so the WKT is made for whichever
    // convention it asks for.
    const MorvaneCRS crs = project()->projection();
    CrsWktExport exporter(mainWindow());
    exporter.exportToFile(project()->name(),
                          [&crs](MorvaneCRS::WKTConvention convention) { return crs.toWkt(convention); });
}
