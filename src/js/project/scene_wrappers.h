/// The photographs, their telemetry and their orientation as a script sees them. Each access looks its entry up anew;
/// one that is gone is the dead-object error.
#pragma once

#include "js/support/script_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class MorvaneImageSet;
struct BundlePosePrior;
struct View;

namespace multiview {
class Pose3;
}

namespace Morvane::js {

/// What belongs to one view of an image set.
class ViewWrapper : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id)

public:
    ViewWrapper(std::weak_ptr<MorvaneImageSet> images, std::uint64_t viewId, QObject* parent = nullptr)
        : ScriptObject(parent), m_images(std::move(images)), m_viewId(viewId) {}

    int id() const;
    /// From now on the view counts as gone, though another may get its id.
    void release() { m_images.reset(); }

protected:
    /// These throw the dead-object error.
    MorvaneImageSet& images() const;
    const View& view() const;

private:
    std::weak_ptr<MorvaneImageSet> m_images;
    std::uint64_t m_viewId;
};

class ImageData : public ViewWrapper {
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    using ViewWrapper::ViewWrapper;

    QString name() const;
    QString path() const;
    bool isEnabled() const;
    void setEnabled(bool enabled);
};

/// Writes go straight into the view's pose prior, and emit nothing.
class TelemetryData : public ViewWrapper {
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX)
    Q_PROPERTY(double y READ y WRITE setY)
    Q_PROPERTY(double z READ z WRITE setZ)
    Q_PROPERTY(double yaw READ yaw WRITE setYaw)
    Q_PROPERTY(double pitch READ pitch WRITE setPitch)
    Q_PROPERTY(double roll READ roll WRITE setRoll)
    Q_PROPERTY(double heightAboveGroundLevel READ heightAboveGroundLevel WRITE setHeightAboveGroundLevel)

public:
    using ViewWrapper::ViewWrapper;

    double x() const { return get(Field::X); }
    double y() const { return get(Field::Y); }
    double z() const { return get(Field::Z); }
    double yaw() const { return get(Field::Yaw); }
    double pitch() const { return get(Field::Pitch); }
    double roll() const { return get(Field::Roll); }
    double heightAboveGroundLevel() const { return get(Field::Height); }

    void setX(double value) { set(Field::X, value); }
    void setY(double value) { set(Field::Y, value); }
    void setZ(double value) { set(Field::Z, value); }
    void setYaw(double value) { set(Field::Yaw, value); }
    void setPitch(double value) { set(Field::Pitch, value); }
    void setRoll(double value) { set(Field::Roll, value); }
    void setHeightAboveGroundLevel(double value) { set(Field::Height, value); }

    /// A copy, as a `Vector3`.
    Q_INVOKABLE QJSValue getPrecision() const;
    Q_INVOKABLE void setPrecision(const QJSValue& precision);

private:
    enum class Field { X, Y, Z, Yaw, Pitch, Roll, Height };

    BundlePosePrior& prior() const;
    double& valueOf(Field field) const;
    double get(Field field) const;
    void set(Field field, double value);
};

class JsCamera : public ViewWrapper {
    Q_OBJECT
    Q_PROPERTY(QJSValue center READ center)
    Q_PROPERTY(QJSValue rotation READ rotation)
    Q_PROPERTY(QJSValue parameters READ parameters)

public:
    using ViewWrapper::ViewWrapper;

    /// These two are `undefined` without a pose.
    QJSValue center() const;
    QJSValue rotation() const;
    /// `undefined` without a camera model.
    QJSValue parameters() const;

private:
    const multiview::Pose3* pose() const;
};

/// The result of an orientation. The script owns its cameras one by one, so they outlast it.
class JsBundle : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue cameras READ cameras)

public:
    JsBundle(QJSEngine& engine, const std::shared_ptr<MorvaneImageSet>& images);

    /// One for each view as of the construction; `null` where that was not oriented.
    QJSValue cameras() const { return toScriptArray(m_cameras, std::identity()); }

private:
    std::vector<QJSValue> m_cameras;
};

} // namespace Morvane::js
