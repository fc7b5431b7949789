#include "js/project/scene_wrappers.h"

#include "image/camera/camera_model.h"
#include "js/support/arguments.h"
#include "js/values/geometry_values.h"
#include "project/images/image_set.h"

namespace Morvane::js {
namespace {

template <class Map>
auto& liveEntry(Map& map, std::uint64_t id) {
    const auto entry = map.find(id);
    if (entry == map.end())
        throw deadObjectError();
    return entry->second;
}

/// In the order of `CameraModel::parameters`, which ends early for the simpler models.
QStringList parameterNames(const CameraModel& model) {
    const QStringList radial{"focalLength", "ppx", "ppy", "k1", "k2", "k3"};
    const bool tangential = model.intrinsicType() == multiview::IntrinsicType::BrownT2;
    return radial + (tangential ? QStringList{"t1", "t2"} : QStringList{"k4"});
}

} // namespace

int ViewWrapper::id() const {
    return guarded([&] { return int(view().id_view); });
}

MorvaneImageSet& ViewWrapper::images() const {
    if (const auto images = m_images.lock())
        return *images;
    throw deadObjectError();
}

const View& ViewWrapper::view() const {
    return liveEntry(images().bundle()->views, m_viewId);
}

QString ImageData::name() const {
    return guarded([&] { return images().imageName(view().id_view); });
}

QString ImageData::path() const {
    return guarded([&] { return images().imagePath(view().id_view); });
}

bool ImageData::isEnabled() const {
    return guarded([&] { return images().metadata(view().id_view)->isEnabled(); });
}

void ImageData::setEnabled(bool enabled) {
    guarded([&] { images().metadata(view().id_view)->setEnabled(enabled); });
}

QJSValue TelemetryData::getPrecision() const {
    return guarded([&] { return create<Vector3>(prior().position_precision); });
}

void TelemetryData::setPrecision(const QJSValue& precision) {
    guarded([&] {
        const auto* vector = objectOf<Vector3>(precision);
        if (!vector)
            throw typeError("'precision' is not a Vector3");
        prior().position_precision = vector->vector();
    });
}

BundlePosePrior& TelemetryData::prior() const {
    return liveEntry(images().bundle()->poses_prior, view().id_pose);
}

double& TelemetryData::valueOf(Field field) const {
    BundlePosePrior& record = prior();
    const std::array values{&record.position.x(),
                            &record.position.y(),
                            &record.position.z(),
                            &record.yaw,
                            &record.pitch,
                            &record.roll,
                            &record.height_above_ground_level};
    return *values[std::size_t(field)];
}

double TelemetryData::get(Field field) const {
    return guarded([&] { return valueOf(field); });
}

void TelemetryData::set(Field field, double value) {
    guarded([&] { valueOf(field) = value; });
}

const multiview::Pose3* JsCamera::pose() const {
    const auto& poses = images().bundle()->poses;
    const auto entry = poses.find(view().id_pose);
    return entry == poses.end() ? nullptr : &entry->second;
}

QJSValue JsCamera::center() const {
    return guarded([&] {
        if (!pose())
            return QJSValue();
        const Eigen::Vector3d center = pose()->center();
        return record({{"x", center.x()}, {"y", center.y()}, {"z", center.z()}});
    });
}

QJSValue JsCamera::rotation() const {
    return guarded([&] {
        if (!pose())
            return QJSValue();
        const Eigen::Matrix3d rotation = pose()->rotation();
        return toScriptArray(rotation.rowwise(), [&](const auto& row) { return toScriptArray(row, std::identity()); });
    });
}

QJSValue JsCamera::parameters() const {
    return guarded([&] {
        const auto model = images().bundle()->cameraModel(view().id_intrinsic);
        if (!model)
            return QJSValue();
        const QStringList names = parameterNames(*model);
        QJSValue parameters = engine().newObject();
        for (int index = 0; const double value : model->parameters())
            parameters.setProperty(names[index++], value);
        return parameters;
    });
}

JsBundle::JsBundle(QJSEngine& engine, const std::shared_ptr<MorvaneImageSet>& images) {
    const Bundle& bundle = *images->bundle();
    for (const auto& [id, view] : bundle.views)
        m_cameras.push_back(bundle.isPoseAndIntrinsicDefined(view) ? engine.newQObject(new JsCamera(images, id))
                                                                   : QJSValue(QJSValue::NullValue));
}

} // namespace Morvane::js
