/*
 * Runs the two georeferencing wizards and the popup of the ground control points, and decides when
 * their actions are enabled. Both wizards need at least one oriented view, and an accepted wizard
 * is followed by a usage event and an autosave. The telemetry wizard has a further condition,
 * tested when the command runs, so that the user is told the reason.
 */
#include "app/commands/georeferencing_commands.h"

#include "project/project.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/georeferencing/geo_orientation_telemetry_wizard.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QAction>
#include <QPointer>

GeoreferencingCommands::GeoreferencingCommands(WindowHost& host) : CommandGroup(host) {
    orientateWithGcpAction = makeAction(tr("orientate_with_gcp"), [this] { orientateWithGcp(); },
                                        {.enabledWhen = [this] { return hasOrientedViews(); }});
    orientateWithTelemetryAction = makeAction(tr("orientate_with_telemetry"), [this] { orientateWithTelemetry(); },
                                              {.enabledWhen = [this] { return hasOrientedViews(); }});
    // Importing needs only views, oriented or not, so the points can be brought in before the
    // orientation.
    importGcpsAction = makeAction(tr("import_gcps"), [this] { importGroundControlPoints(); },
                                  {.enabledWhen = [this] { return !project()->imageSet()->bundle()->views.empty(); }});
}

// Stops at the first oriented view; a scene without views gives false.
bool GeoreferencingCommands::hasOrientedViews() const {
    const Bundle& scene = *project()->imageSet()->bundle();
    return std::any_of(scene.views.begin(), scene.views.end(),
                       [&](const auto& entry) { return scene.isViewOriented(entry.first); });
}

void GeoreferencingCommands::orientateWithGcp() {
    const auto current = project();
    auto* wizard = new MaximizedDialog<QvGeoOrientationWizard>(host(), current->imageSet(), mainWindow());
    // Cancelling ends here, with no event logged and no autosave.
    if (wizard->exec() != QDialog::Accepted)
        return;
    logEvent("orientateWithGCP");
    host().autosave();
}

void GeoreferencingCommands::importGroundControlPoints() {
    GcpConfigurationPopup popup(host(), mainWindow());
    popup.exec();
    // The popup's result is not looked at, so the commands are refreshed however it was closed.
    host().refreshCommands();
}

// One view must meet both conditions. If view 1 is oriented without a prior pose, and view 2 has a
// prior pose but is not oriented, the answer is false. Priors are looked up by the view's pose id,
// not by the view's own id.
bool GeoreferencingCommands::hasOrientedViewsWithTelemetry() const {
    const Bundle& scene = *project()->imageSet()->bundle();
    return std::any_of(scene.views.begin(), scene.views.end(), [&](const auto& entry) {
        return scene.isViewOriented(entry.first) && scene.poses_prior.contains(entry.second.id_pose);
    });
}

void GeoreferencingCommands::orientateWithTelemetry() {
    // Photographs without positions, as of an object photographed by hand, leave the scene in local coordinates: the
    // wizard would only show empty positions and a summary that cannot be finished.
    if (!hasOrientedViewsWithTelemetry()) {
        QvUtils::warning(mainWindow(), tr("orientate_with_telemetry"), tr("no_telemetry_to_georeference"));
        return;
    }
    auto* wizard = new MaximizedDialog<QvGeoOrientationTelemetryWizard>(host(), mainWindow());
    // The wizard is deleted as `exec` ends, so the pointer must not be used after that call.
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    if (wizard->exec() != QDialog::Accepted)
        return;
    logEvent("orientateWithTelemetry");
    host().autosave();
}
