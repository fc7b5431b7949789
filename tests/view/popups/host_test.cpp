/*
 * Builds each popup in a list over a fake host and checks three things about it: its parent is the
 * host's window, the context help hint is off and it has a title. The popups are built by
 * functions that share one host and one set of step objects, both captured by reference. Nothing
 * is shown or confirmed, so only the state straight after construction counts.
 */
#include "processing_steps.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/camera_parameters_dialog.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/mesh_orthophoto_texture_calc_options_popup.h"
#include "view/popups/processing/mesh_simplification_dialog.h"
#include "view/popups/processing/mesh_texturizer_dialog.h"
#include "view/popups/processing/mesh_to_point_cloud_dialog.h"
#include "view/popups/processing/orthophoto_area_result.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/orthophoto_recalc_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/processing/reconstruction_options_popup.h"
#include "view/popups/processing/surface_reconstruction_dialog.h"

using namespace support;

namespace {

using Steps = ProcessingSteps;

TEST(ProcessingPopups, EachOpensOverTheHostsWindow) {
    FakeHost host;
    Steps steps;
    // Functions rather than finished popups, so that each is built only after the one before it
    // has been deleted.
    const std::vector<std::function<QDialog*()>> popups{
        [&] { return new QvBundleAdjustmentOptions(host, steps.adjustment); },
        [&] { return new QvReconstructionOptions(host, steps.dense); },
        [&] { return new ReconstructionOptions(host, steps.dense, steps.surface); },
        [&] { return new QvDsmCalcOptionsPopup(host, steps.dsm); },
        [&] {
            return new QvMeshCalcOptionsPopup(host, steps.mesh, steps.simplification, steps.texturing, steps.sampling,
                                              steps.normals, &steps.surface);
        },
        [&] { return new QvDofCalcOptionsPopup(host); },
        [&] { return new QvDofRecalcPopup(host, {}, steps.view); },
        [&] { return new QvDofAreaResult(host, DofPolygonMeasurement{}); },
        [&] { return new QvContourLinesOptions(host, steps.contours, steps.simplify); },
        [&] { return new SurfaceReconstructionDialog(host, steps.surface); },
        [&] { return new MeshSimplificationDialog(host, steps.simplification); },
        [&] { return new MeshTexturizerDialog(host, steps.texturing); },
        [&] { return new MeshToPointCloudDialog(host, steps.converter); },
        [&] { return new QvMeshDofTextureCalcOptionsPopup(host); },
        [&] { return new CameraParametersDialog(host); },
    };
    for (const auto& open : popups) {
        QDialog* popup = open();
        EXPECT_EQ(popup->parentWidget(), &host.window) << popup->metaObject()->className();
        // Some versions of Qt set this hint on a dialog by default, so it has to be off
        // explicitly.
        EXPECT_FALSE(popup->windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_FALSE(popup->windowTitle().isEmpty()) << popup->metaObject()->className();
        // Left to its parent, a popup would live until the host's window goes. `steps` is declared
        // after `host` and destroyed before it, so such a popup would outlive the step objects it
        // was given.
        delete popup;
    }
}

} // namespace
