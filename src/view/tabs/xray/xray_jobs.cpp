/*
 * Computes X-ray views of a point cloud in a worker job and, in separate functions, stores the
 * results in existing objects on the GUI thread. `computeXray` builds on
 * `computeStandardXrayViews`, which calls `computeXrayView` once per direction; each finished
 * object is handed to the main thread as the last step of its making. The store functions block
 * signals while they change several properties and announce the result once at the end, so
 * listeners never see an image with the geometry of another. `linesInWorld` turns lines detected
 * in such an image into CAD geometry.
 */
#include "view/tabs/xray/xray_jobs.h"

#include "project/thread_affinity.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/models/display_texts.h"

#include <QCoreApplication>

// The position is the number of the standard view, so the order must match the directions used by
// `xrayViewMatrix` and `setView`. The macro only marks the keys for translation; `tabText` looks
// them up.
const char* const kXrayViewKeys[MorvaneXray::kStandardViewCount] = {
    QT_TRANSLATE_NOOP("QvXrayTab", "view_direction_top"),
    QT_TRANSLATE_NOOP("QvXrayTab", "view_direction_front"),
    QT_TRANSLATE_NOOP("QvXrayTab", "view_direction_right"),
};

namespace {

QString tabText(const char* key) {
    return QCoreApplication::translate("QvXrayTab", key);
}

} // namespace

QString newXrayName(const MorvanePointCloud& cloud, const XrayParameters& parameters) {
    // The fraction is cut off, not rounded: a resolution of 0.03 gives 33. A resolution coarser
    // than 1 gives 0.
    return xrayName(cloud.name(), int(1.0 / parameters.targetResolution));
}

std::unique_ptr<MorvaneXrayView> computeXrayView(PointCloudXray calculation, const Eigen::Matrix4d& transform,
                                                 const Eigen::Matrix4d& viewMatrix, double planeOffset, int direction,
                                                 const QString& imageSuffix, Approximator::Proxy& progress,
                                                 XrayCoverages* coverages) {
    // `calculation` is a copy, so setting the box here leaves the caller's object unchanged for
    // the next direction.
    calculation.setViewMatrix(viewMatrix);
    XrayCoverage coverage;
    const MorvaneDOF::Ptr image = calculation.run(transform, &progress, &coverage);
    image->setName(image->name() + imageSuffix);
    if (coverages)
        coverages->emplace_back(image->name(), coverage);
    // The image is an object of its own and is handed over separately from the view that will
    // refer to it.
    handOverToMainThread(*image);
    auto view = std::make_unique<MorvaneXrayView>();
    view->setStandardView(direction);
    view->setViewMatrix(viewMatrix, planeOffset);
    view->setOrthophoto(image);
    view->setParameters(calculation.calculationParameters());
    view->setRendered(true);
    // Handed over only after the last setter, so this thread no longer touches the view
    // afterwards.
    handOverToMainThread(*view);
    return view;
}

StandardXrayViews computeStandardXrayViews(const PointCloudXray& calculation, const MorvaneCloud& cloud,
                                           const Eigen::Matrix4d& transform, MorOutStream& stream,
                                           XrayCoverages* coverages) {
    Approximator::Proxy& progress = stream.begin(tabText("calculating_xray"));
    const auto parts = progress.main(std::size_t(MorvaneXray::kStandardViewCount));
    StandardXrayViews views;
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i) {
        Approximator::Proxy& part = parts->part(std::size_t(i));
        // Lets a stop take effect between two views; the views finished so far are then dropped
        // with the local array.
        part.checkHalt();
        Q_EMIT stream.streamOut(tabText("cloud_xray_process").arg(tabText(kXrayViewKeys[i])));
        const Eigen::Matrix4d box = xrayViewMatrix(cloud, transform, i);
        views[std::size_t(i)] = computeXrayView(calculation, transform, box, MorvaneXrayView::middlePlaneOffset(box), i,
                                                QStringLiteral("_") + kXrayViewKeys[i], part, coverages);
        // The view keeps the untranslated key as its name, while the coverage entry that was just
        // appended gets the translated text in place of the image name.
        views[std::size_t(i)]->setName(kXrayViewKeys[i]);
        if (coverages)
            coverages->back().first = tabText(kXrayViewKeys[i]);
    }
    return views;
}

MorvaneXray::Ptr computeXray(PointCloudXray calculation, MorvanePointCloud& cloud, MorOutStream& stream,
                             XrayCoverages* coverages) {
    calculation.setCloud(&cloud);
    auto xray = std::make_shared<MorvaneXray>();
    xray->setName(newXrayName(cloud, calculation.calculationParameters()));
    // Must precede the computation, as the images take their names from the calculation and only
    // get the view's suffix added.
    calculation.setName(xray->name());
    xray->setRendered(true);
    xray->setPointCloud(&cloud);
    xray->setParameters(calculation.calculationParameters());
    StandardXrayViews views = computeStandardXrayViews(calculation, cloud, xray->transform(), stream, coverages);
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i)
        xray->setView(i, std::move(views[std::size_t(i)]));
    handOverToMainThread(*xray);
    return xray;
}

void storeStandardXrayViews(MorvaneXray& xray, StandardXrayViews views, const Eigen::Matrix4d& transform,
                            const XrayParameters& parameters) {
    {
        // Signals sent while blocked are lost, not queued, hence the explicit notifications after
        // this scope.
        const QSignalBlocker blocker(&xray);
        for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i) {
            std::unique_ptr<MorvaneXrayView>& computed = views[std::size_t(i)];
            if (MorvaneXrayView* existing = xray.view(i)) {
                const QSignalBlocker viewBlocker(existing);
                // The existing object is updated in place, so pointers to it stay valid and its
                // name and check state are kept.
                existing->setViewMatrix(computed->viewMatrix(), computed->planeOffset());
                existing->setOrthophoto(computed->orthophoto());
                existing->setParameters(computed->parameters());
            } else {
                xray.setView(i, std::move(computed));
            }
        }
        xray.clearOtherViews();
        xray.setTransform(transform);
        xray.setParameters(parameters);
    }
    // The loop above has filled each standard slot, so no view is null here. The views report
    // first, then the X-ray as a whole.
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i)
        xray.view(i)->notifyModelChanged();
    xray.notifyModelChanged();
}

void storeRecalculatedView(MorvaneXrayView& view, MorvaneXrayView& computed) {
    {
        const QSignalBlocker blocker(&view);
        // The image takes the name of the view it goes into and loses the one it got from the
        // calculation.
        computed.orthophoto()->setName(view.name());
        view.setViewMatrix(computed.viewMatrix(), computed.planeOffset());
        view.setOrthophoto(computed.orthophoto());
        view.setParameters(computed.parameters());
    }
    view.orthophoto()->notifyModelChanged();
    view.notifyModelChanged();
}

DetectedLines linesInWorld(const std::vector<QPolygonF>& polylines, const XrayViewPlacement& placement,
                           const MorvaneDOF& image, int layer) {
    constexpr QRgb kGreen = 0xff00ff00;
    constexpr float kWeight = 3.0f;
    // Detected points count a pixel's centre as i + 0.5, `pixelToWorld` as i: (10.5, 4.5) becomes
    // pixel (10, 4).
    const QPointF toPixelCentres(0.5, 0.5);
    DetectedLines detected;
    detected.origin = placement.pixelToWorld(image, {0, 0});
    for (const QPolygonF& polyline : polylines) {
        MorvaneGeometryData::Line line;
        line.layerId = layer;
        line.color = kGreen;
        line.lineWeight = kWeight;
        std::int64_t vertexId = 0;
        for (const QPointF& point : polyline) {
            // The origin is subtracted in double precision before the cast. Near 600000 a float
            // moves in steps of 0.0625, which would make lines jagged; small offsets keep their
            // detail.
            MorvaneGeometryData::Vertex vertex(
                (placement.pixelToWorld(image, point - toPixelCentres) - detected.origin).cast<float>());
            vertex.uid = ++vertexId;
            line.vertices.append(vertex);
        }
        // A, B, C, A has four points and becomes the closed triangle A, B, C; A, B, A stays open.
        // The size test also keeps `front` from being called on an empty line.
        if (line.vertices.size() > 3 && line.vertices.front().position == line.vertices.back().position) {
            ElementList<MorvaneGeometryData::Vertex> open;
            for (int i = 0; i + 1 < line.vertices.size(); ++i)
                open.append(line.vertices[i]);
            line.vertices = std::move(open);
            line.closed = true;
        }
        detected.lines.push_back(std::move(line));
    }
    return detected;
}
