/// The X-ray commands that open a dialog, run a job and store its result: a new X-ray of a point cloud, and the
/// recalculation of one standard view with new settings. They reach the window through its host. GUI thread only.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/views/xray.h"
#include "view/tabs/xray/xray_jobs.h"

class MorvaneProject;
class WindowHost;

/// Asks for the cloud and settings, computes the top, front and right views and adds the X-ray to the project.
/// Returns it, or null when the dialog was rejected, the job failed or was stopped.
MorvaneXray::Ptr calculateXray(WindowHost& host);

/// Asks for new settings and computes the view again from its X-ray's cloud. True when the view was replaced.
bool recalculateXrayStandardView(WindowHost& host, const MorvaneXray& xray, MorvaneXrayView& view);

/// The project's own pointer to `cloud`, which keeps it for a job that the user may outlast by deleting it; empty
/// when the project no longer has it.
MorvanePointCloud::Ptr heldCloud(const MorvaneProject& project, const MorvanePointCloud* cloud);

/// The usage-event data of a calculation's settings.
QVariantMap xrayParametersEvent(const XrayParameters& parameters);

/// Where an image of a job titled `title` holds next to nothing, says so over the window and in its status bar: how
/// many of the cloud's points its box holds and on how many pixels they fall, how many were drawn where surfaces that
/// face the view faded, and a pixel size at which the drawn points would come to about one a pixel, where the dialog
/// accepts it. True when it did.
bool warnOfNearlyEmptyImages(WindowHost& host, const QString& title, const XrayCoverages& coverages);
