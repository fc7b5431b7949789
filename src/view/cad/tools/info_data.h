/// What the info box next to the pointer shows while a CAD tool runs. The controller hands out one record at a time
/// with `infoDataChanged`; an empty pointer hides the box. Records are shared and never changed once made.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <QString>

#include <memory>

namespace InfoData {

struct TextAndLocation;
struct PointLocation;
struct PlanePoint;
struct CADPoint;
struct Volume;

/// The view implements it to make one info-box renderer per record; it keeps what it made.
class AbstractDataVisitor {
public:
    virtual ~AbstractDataVisitor() = default;
    virtual void visitTextAndLocation(const TextAndLocation& data) = 0;
    virtual void visitPointLocation(const PointLocation& data) = 0;
    virtual void visitPlanePoint(const PlanePoint& data) = 0;
    virtual void visitCADPoint(const CADPoint& data) = 0;
    virtual void visitVolume(const Volume& data) = 0;
};

/// Every record starts with its location: `point` relative to `origin`. The colour of a snapped point is not kept.
struct AbstractData {
    AbstractData(const Eigen::Vector3f& point, const Origin& origin) : point(point), origin(origin) {}
    virtual ~AbstractData() = default;
    virtual void accept(AbstractDataVisitor& visitor) const = 0;

    Eigen::Vector3d absolute() const { return point.cast<double>() + origin; }

    Eigen::Vector3f point;
    Origin origin;
};

/// A prompt, already translated.
struct TextAndLocation : AbstractData {
    TextAndLocation(const Eigen::Vector3f& point, const Origin& origin, QString text)
        : AbstractData(point, origin), text(std::move(text)) {}
    void accept(AbstractDataVisitor& visitor) const override { visitor.visitTextAndLocation(*this); }

    QString text;
};

struct PointLocation : AbstractData {
    using AbstractData::AbstractData;
    void accept(AbstractDataVisitor& visitor) const override { visitor.visitPointLocation(*this); }
};

struct PlanePoint : AbstractData {
    using AbstractData::AbstractData;
    void accept(AbstractDataVisitor& visitor) const override { visitor.visitPlanePoint(*this); }
};

/// The point that a click would make. `height` is absolute.
struct CADPoint : AbstractData {
    CADPoint(const Eigen::Vector3f& point, const Origin& origin, bool displayName, bool displayHeight, bool displayCode,
             QString name, double height, QString code)
        : AbstractData(point, origin),
          displayName(displayName),
          displayHeight(displayHeight),
          displayCode(displayCode),
          name(std::move(name)),
          height(height),
          code(std::move(code)) {}
    void accept(AbstractDataVisitor& visitor) const override { visitor.visitCADPoint(*this); }

    bool displayName;
    bool displayHeight;
    bool displayCode;
    QString name;
    double height;
    QString code;
};

/// The two surface values under the pointer; their difference after - before is fill when positive, else cut.
struct Volume : AbstractData {
    Volume(const Eigen::Vector3f& point, const Origin& origin, double before, double after)
        : AbstractData(point, origin), before(before), after(after) {}
    void accept(AbstractDataVisitor& visitor) const override { visitor.visitVolume(*this); }

    double before;
    double after;
};

} // namespace InfoData

Q_DECLARE_METATYPE(std::shared_ptr<InfoData::AbstractData>)
