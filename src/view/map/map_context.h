/// What the web map page reads of the project, published on the page's web channel as the object "context": the
/// images in groups of one camera, the ground control points, and whether the coordinates are local.
///
/// Every element has a position object with its coordinates as the display handler shows them and its latitude and
/// longitude in degrees; values that cannot be had are NaN, which the channel hands on as null. The lists are rebuilt
/// whole when the project's CRS or the scene's priors change; the page then reads them again. GUI thread only.
#pragma once

#include "crs/converters.h"

#include <QObject>
#include <QVariantList>

#include <memory>
#include <vector>

class Bundle;
class CsHandler;
class MorvaneProject;
class QvMapsRenderAreaContext;

/// Project coordinates to longitude, latitude and height; NaN for a local project.
class QvMapsRenderAreaCrsConverter : public QObject {
    Q_OBJECT

public:
    explicit QvMapsRenderAreaCrsConverter(const MorvaneProject& project, QObject* parent = nullptr);

    /// Follows the project's present CRS.
    void refresh();
    /// Longitude and latitude in degrees; false when they are not finite.
    bool toGeographic(const Eigen::Vector3d& position, double& longitude, double& latitude) const;

private:
    const MorvaneProject& m_project;
    CrsUtils::PointConverter m_convert;
};

/// The position of an image or a GCP. The texts are the display handler's; the numbers come from the element.
class QvMapsRenderAreaPosition : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString xName READ xName CONSTANT)
    Q_PROPERTY(QString yName READ yName CONSTANT)
    Q_PROPERTY(QString zName READ zName CONSTANT)
    Q_PROPERTY(QString xSymbol READ xSymbol CONSTANT)
    Q_PROPERTY(QString ySymbol READ ySymbol CONSTANT)
    Q_PROPERTY(QString zSymbol READ zSymbol CONSTANT)
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(double z READ z CONSTANT)
    Q_PROPERTY(double lat READ lat CONSTANT)
    Q_PROPERTY(double lon READ lon CONSTANT)
    Q_PROPERTY(QString xText READ xText CONSTANT)
    Q_PROPERTY(QString yText READ yText CONSTANT)
    Q_PROPERTY(QString zText READ zText CONSTANT)

public:
    explicit QvMapsRenderAreaPosition(const QvMapsRenderAreaContext& context, QObject* parent)
        : QObject(parent), m_context(context) {}

    QString xName() const;
    QString yName() const;
    QString zName() const;
    QString xSymbol() const;
    QString ySymbol() const;
    QString zSymbol() const;
    double x() const { return displayed(1); }
    double y() const { return displayed(2); }
    double z() const { return displayed(3); }
    virtual double lat() const = 0;
    virtual double lon() const = 0;
    /// The coordinate with its unit, as the interface shows numbers; "NaN" without a position.
    QString xText() const { return shown(1, xSymbol()); }
    QString yText() const { return shown(2, ySymbol()); }
    QString zText() const { return shown(3, zSymbol()); }

protected:
    /// In the project's frame; none when the element has no position.
    virtual std::optional<Eigen::Vector3d> source() const = 0;
    const QvMapsRenderAreaContext& context() const { return m_context; }

private:
    double displayed(int axis) const;
    QString shown(int axis, const QString& symbol) const;

    const QvMapsRenderAreaContext& m_context;
};

class QvMapsRenderAreaContextImage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject* position READ position CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(int idIntrinsic READ idIntrinsic CONSTANT)

public:
    QvMapsRenderAreaContextImage(const QvMapsRenderAreaContext& context, std::uint64_t viewId, QObject* parent);

    std::uint64_t viewId() const { return m_viewId; }
    QString name() const;
    QObject* position() const { return m_position; }
    bool enabled() const;
    int idIntrinsic() const;

Q_SIGNALS:
    void enabledChanged();

private:
    const QvMapsRenderAreaContext& m_context;
    std::uint64_t m_viewId;
    QvMapsRenderAreaPosition* m_position;
};

class QvMapsRenderAreaContextImageGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList images READ images CONSTANT)

public:
    using QObject::QObject;

    QVariantList images() const;
    void append(QvMapsRenderAreaContextImage* image) { m_images.push_back(image); }
    const std::vector<QvMapsRenderAreaContextImage*>& imageObjects() const { return m_images; }

private:
    std::vector<QvMapsRenderAreaContextImage*> m_images; ///< Children of the group.
};

class QvMapsRenderAreaContextGcp : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject* position READ position CONSTANT)
    Q_PROPERTY(bool control READ control CONSTANT)

public:
    QvMapsRenderAreaContextGcp(const QvMapsRenderAreaContext& context, std::uint64_t gcpId, QObject* parent);

    std::uint64_t gcpId() const { return m_gcpId; }
    QString name() const;
    QObject* position() const { return m_position; }
    /// True for a validation point.
    bool control() const;

private:
    const QvMapsRenderAreaContext& m_context;
    std::uint64_t m_gcpId;
    QvMapsRenderAreaPosition* m_position;
};

class QvMapsRenderAreaContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool localCoordSys READ localCoordSys NOTIFY localCoordSysChanged)
    Q_PROPERTY(QVariantList imageGroups READ imageGroups NOTIFY imageGroupsChanged)
    Q_PROPERTY(QVariantList gcps READ gcps NOTIFY gcpsChanged)
    /// The address of the map tiles, with {z}, {x} and {y}; empty for none, and then nothing is fetched.
    Q_PROPERTY(QString tileAddress READ tileAddress CONSTANT)

public:
    /// The project and the handler must outlive the context.
    QvMapsRenderAreaContext(const CsHandler& handler, std::shared_ptr<MorvaneProject> project, QString tileAddress = {},
                            QObject* parent = nullptr);
    ~QvMapsRenderAreaContext() override;

    bool localCoordSys() const;
    QVariantList imageGroups() const;
    QVariantList gcps() const;
    QString tileAddress() const { return m_tileAddress; }

    const std::vector<QvMapsRenderAreaContextImageGroup*>& groupObjects() const { return m_groups; }
    const std::vector<QvMapsRenderAreaContextGcp*>& gcpObjects() const { return m_gcps; }

    const MorvaneProject& project() const { return *m_project; }
    const Bundle& bundle() const;
    const CsHandler& handler() const { return m_handler; }
    const QvMapsRenderAreaCrsConverter& converter() const { return m_converter; }

Q_SIGNALS:
    void localCoordSysChanged();
    void imageGroupsChanged();
    void gcpsChanged();

private:
    void rebuild();
    void buildImageGroups();
    void buildGcps();

    std::shared_ptr<MorvaneProject> m_project;
    const CsHandler& m_handler;
    QString m_tileAddress;
    QvMapsRenderAreaCrsConverter m_converter;
    std::vector<QvMapsRenderAreaContextImageGroup*> m_groups; ///< Owned; deleted when rebuilt.
    std::vector<QvMapsRenderAreaContextGcp*> m_gcps;
};
