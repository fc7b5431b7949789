/// The commands on point clouds, as free functions over the tab host, for the point-cloud tab and the window's menus
/// alike. Each builds the engine's object with its defaults, lets its dialog (over `parent`) fill it, records the
/// usage event, and runs the engine through the host's job runner; a rejected dialog changes nothing. The result goes
/// to the project, on the GUI thread, only when it is complete, so a stop or a failure adds nothing; the runner shows
/// what went wrong.
///
/// Call them on the GUI thread. They return whether the command ran to its end.
#pragma once

#include "project/project.h"
#include "survey/profile/profile_calculation.h"

#include <QCoreApplication>

class TabHost;
class QWidget;
struct ColorBasedSelection;

namespace PointCloudCommands {

/// The texts of the commands, in the context "QvPointCloudTab".
QString tr(const char* key);

/// Asks, then commits the deletion history and estimates normals from a sample of the points.
bool calculateNormals(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent);
/// Colours the points from the oriented photographs.
bool calculateCloudColors(TabHost& host, const MorvanePointCloud::Ptr& cloud);
/// Adds "<name>-reduced" (`reducedName`), a random part of a cloud, shows it and hides the source. Without `cloud` the
/// dialog offers every cloud.
bool reducePoints(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent);
/// Adds CAD points on a grid over a cloud to a layer of the drawing.
bool generatePoints(TabHost& host, QWidget* parent);
/// Asks for a class, and gives it to the selected points of the visible classes.
bool addSelectedPointsToClass(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent);
/// Gives the class to the selected points of the visible classes; adds it when it is new, and changes no point when
/// none is selected. Emits when the table or a point changed.
void assignClassToSelectedPoints(MorvanePointCloud& cloud, std::uint8_t code, const PointClass& entry);
/// Adds one cloud of the points of all rendered ones, which are hidden; one rendered cloud is duplicated. Returns
/// null, changing nothing, when none is rendered.
MorvanePointCloud::Ptr mergeRenderedClouds(MorvaneProject& project);
/// Adds one cloud for each chosen CAD layer that has points of `cloud` inside its closed lines, and hides the source.
/// Those clipped before a stop are added too.
bool clipByCadLayers(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent);
/// Adds the points of every rendered cloud whose colour is near that of `options` to the selection, inside the 3D
/// view's clip box while it is shown, and everywhere otherwise.
bool selectByColor(TabHost& host, ColorBasedSelection& options);

/// The usage event of a profile calculation along CAD lines (`fromCad`) or a line that the user drew.
QVariantMap profileEventData(const ProfileCalculation::Options& options, bool fromCad);
/// Adds the profiles of every rendered cloud along each line in turn, one part of the progress a line, and records
/// the usage event. `options` holds the last line afterwards; the profiles of the lines done before a stop stay.
bool calculateProfiles(TabHost& host, ProfileCalculation::Options& options, const QVector<QPolygonF>& lines,
                       bool fromCad);
/// Asks for a cloud and its settings, and adds its top view as the orthophoto "<cloud>-X-ray-resolution<N>_top", N
/// being the pixels a unit. Returns null, adding nothing, when the dialog was rejected or the job gave no image.
MorvaneDOF::Ptr pointCloudXray(TabHost& host, QWidget* parent);

/// The usage event of a command.
void logEvent(const QString& name, const QVariantMap& data = {});

} // namespace PointCloudCommands
