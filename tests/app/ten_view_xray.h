/// An X-ray of ten views, for the tests and benchmarks of the window's X-ray views.
#pragma once

#include "project/cloud/point_cloud.h"
#include "support/xray/xray_box.h"
#include "view/render2d/xray/editable_boxes.h"

/// The top, front and right views of the cloud and seven sections across it, 2 m deep, at `resolution` metres a pixel.
inline MorvaneXray::Ptr tenViewXray(MorvanePointCloud& cloud, double resolution) {
    const XrayParameters parameters{.targetResolution = resolution, .opacity = 1, .transparent = false};
    const MorvaneXray::Ptr xray = support::xrayOf(cloud, parameters);
    const Eigen::AlignedBox3d box = cloud.boundingBox().translated(cloud.origin());
    EditableAxisUnalignedBox section;
    section.setValue(EditableAxisUnalignedBox::ZMax, box.max().z());
    section.setValue(EditableAxisUnalignedBox::ZMin, box.min().z());
    section.setValue(EditableAxisUnalignedBox::RightOffset, 1);
    section.setValue(EditableAxisUnalignedBox::LeftOffset, 1);
    for (int i = 0; i < 7; ++i) {
        const double y = box.min().y() + box.sizes().y() * (i + 1) / 8;
        section.setLine({box.min().x(), y, box.max().x(), y});
        support::addCustomView(*xray, section.sectionBox(), 0.5, QStringLiteral("Section %1").arg(i + 1), parameters);
    }
    return xray;
}
