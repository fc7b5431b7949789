/*
 * Ties the change signals of a project, its object lists and its image set to one counter, which
 * records that something changed but not what.
 */
#include "app/window/unsaved_changes.h"

#include "project/project.h"

// One edit may raise several signals and count more than once; that does no harm, as revisions are
// only compared for equality.
UnsavedChanges::UnsavedChanges(const MorvaneProject& project) {
    for (const ObjectListSignals* list : project.objectLists()) {
        using List = ObjectListSignals;
        // A braced list needs one pointer type, so each loop groups signals of the same signature.
        for (const auto change : {&List::inserted, &List::removed})
            connect(list, change, this, &UnsavedChanges::count);
        connect(list, &List::moved, this, &UnsavedChanges::count);
        for (const auto change : {&List::modelChanged, &List::renderedChanged})
            connect(list, change, this, &UnsavedChanges::count);
    }
    for (const auto change : {&MorvaneProject::geomDataModelChanged, &MorvaneProject::geomDataRenderedChanged})
        connect(&project, change, this, &UnsavedChanges::count);
    for (const auto change : {&MorvaneProject::projectionChanged, &MorvaneProject::volumeHeatmapColorsChanged})
        connect(&project, change, this, &UnsavedChanges::count);
    using Images = MorvaneImageSet;
    for (const auto change : {&Images::metadataChanged, &Images::rawFilesModelChanged, &Images::bundleChanged,
                              &Images::bundleRenderedChanged, &Images::telemetryChanged})
        connect(project.imageSet().get(), change, this, &UnsavedChanges::count);
}
