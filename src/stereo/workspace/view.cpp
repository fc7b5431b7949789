/*
 * Builds cameras from workspace records, copying the intrinsics first and then, for a `SrcView`,
 * setting the pose and refreshing the matrices that depend on both.
 */
#include "stereo/workspace/view.h"

#include "stereo/workspace/workspace.h"

#include <Eigen/LU>

namespace stereo {
namespace {

template <class ViewType>
std::shared_ptr<ViewType> withIntrinsicsOf(const WorkspaceView& view) {
    auto result = std::make_shared<ViewType>(view.width, view.height);
    result->K = view.K;
    result->Kinv = view.K.inverse();
    return result;
}

std::shared_ptr<SrcView> posedView(const WorkspaceView& view, const Eigen::Matrix3f& R, const Eigen::Vector3f& C) {
    auto result = withIntrinsicsOf<SrcView>(view);
    result->R = R;
    result->t = -R * C;
    // Must come last: the constructor derived these matrices from identity intrinsics and pose.
    result->updateDerived();
    return result;
}

} // namespace

void SrcView::updateDerived() {
    C = -R.transpose() * t;
    P.leftCols<3>() = K * R;
    P.col(3) = K * t;
    backProjection.leftCols<3>() = R.transpose() * Kinv;
    backProjection.col(3) = C;
}

std::shared_ptr<RefView> makeRefView(const WorkspaceView& view) {
    return withIntrinsicsOf<RefView>(view);
}

std::shared_ptr<SrcView> makeSrcView(const WorkspaceView& view) {
    return posedView(view, view.R, view.C);
}

std::shared_ptr<SrcView> makeRelativeSrcView(const WorkspaceView& reference, const WorkspaceView& source) {
    // With Xr = Rr (X - Cr), the source's Rs (X - Cs) equals Rs Rr^T (Xr - Rr (Cs - Cr)), which
    // gives the relative rotation and centre.
    return posedView(source, source.R * reference.R.transpose(), reference.R * (source.C - reference.C));
}

} // namespace stereo
