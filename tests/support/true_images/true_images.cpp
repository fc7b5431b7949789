/*
 * Turns the cameras of a rendered flight into an image set whose poses and lens are the true ones.
 * All views share intrinsic 0, built from the first camera, so the flight needs at least one
 * camera, and the others should have the same lens and size.
 */
#include "support/true_images/true_images.h"

#include "image/camera/pinhole.h"

namespace support {
namespace {

std::shared_ptr<CameraModel> modelOf(const TrueCamera& camera) {
    const LensDistortion& lens = camera.distortion;
    auto model =
        std::make_shared<PinholeBrownT2>(camera.width, camera.height, camera.focal, camera.principalPoint.x(),
                                         camera.principalPoint.y(), lens.k1, lens.k2, lens.k3, lens.p1, lens.p2);
    // An exact comparison with zero: any motion at all makes the shutter rolling.
    if (!camera.motionPerRow.isZero(0))
        model->setShutter(multiview::ShutterType::Rolling);
    model->makeIntrinsic();
    return model;
}

} // namespace

MorvaneImageSet::Ptr trueImageSet(const Flight& flight, const QString& baseFolder, const QStringList& files) {
    auto images = std::make_shared<MorvaneImageSet>();
    const QDir base(baseFolder);
    images->setBaseDirectory(base);
    Bundle& bundle = *images->bundle();
    bundle.intrinsics[0].camera = modelOf(flight.cameras().front());
    for (std::size_t i = 0; i < flight.cameras().size(); ++i) {
        const TrueCamera& camera = flight.cameras()[i];
        const std::uint64_t id = trueViewId(i);
        // `value` gives an empty name beyond the list's end, so `files` may be left out.
        bundle.views[id] = {base.relativeFilePath(files.value(int(i))), id, id, 0};
        // The velocity is the movement over half the picture's height: 0.001 per row at 3000 rows
        // gives 1.5.
        bundle.poses[id] = {camera.rotation, camera.centre, {.velocity = camera.motionPerRow * camera.height / 2}};
    }
    images->syncMetadataWithViews();
    return images;
}

} // namespace support
