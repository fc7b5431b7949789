/// What the property panel shows and edits, behind one interface: the current item, the active drawing tool's
/// template or a selection of elements. A getter gives the common value of all targets or a mixed state; a setter
/// writes every target. Coordinates are displayed values (the axes, units and order of the panel's `CsHandler`);
/// lengths and areas are in metres.
///
/// A setter may make the controller emit `currentItemChanged`, which rebuilds the panel inside the call and drops the
/// rows' references to the manager: a caller keeps a shared reference of its own for the length of the call.
/// GUI thread only.
#pragma once

#include <QRgb>
#include <QString>

#include <optional>

namespace cad {
enum class MeasurementFlag;
}

/// Of an on/off property over the targets. No target counts as no.
enum PropertyTristate : int { TristateYes = 0, TristateNo = 1, TristateMixed = 2 };

class PropertyManager {
public:
    /// Where a colour or line weight comes from.
    enum ValueMode : int { NoValue = 0, MixedValue = 1, CustomValue = 2, ByLayerValue = 3 };
    enum ManagerKind : int { ItemManager = 0, ToolManager = 1, SelectionManager = 2 };

    /// Status 0: the value is valid; 1: it could not be computed for at least one target; 2: nothing to compute.
    struct MeasureResult {
        enum Status : int { Valid = 0, Incalculable = 1, Nothing = 2 };
        int status = Nothing;
        double value = 0;
    };

    virtual ~PropertyManager() = default;

    virtual bool isVertexSelectable() const = 0;
    virtual bool isLine(bool exclusive) const = 0;
    virtual bool isCircle(bool exclusive) const = 0;
    virtual bool isPoint(bool exclusive) const = 0;
    virtual bool isMeasurement(bool exclusive) const = 0;
    virtual int managerKind() const = 0;

    /// -1 when the targets differ or there is none.
    virtual int layerId() const = 0;
    virtual QString layerName() const = 0;
    virtual void setLayerId(int layerId) = 0;

    virtual bool hasOwnColor() const = 0;
    /// The common effective colour.
    virtual std::optional<QRgb> color() const = 0;
    virtual int colorMode() const = 0;
    virtual void setColor(QRgb color) = 0;
    virtual void setColorByLayer() = 0;

    virtual bool hasLineWeight() const = 0;
    /// The common effective weight, -1 when none or mixed.
    virtual float lineWeight() const = 0;
    virtual int lineWeightMode() const = 0;
    virtual void setLineWeight(float weight) = 0;
    virtual void setLineWeightByLayer() = 0;

    virtual int closedState() const = 0;
    virtual void setClosed(bool closed) = 0;
    /// -1 when none or mixed.
    virtual float circleRadius() const = 0;
    virtual void setCircleRadius(float radius) = 0;

    virtual double length2d() const = 0;
    virtual double length3d() const = 0;
    virtual MeasureResult area2d() const = 0;
    virtual MeasureResult area3d() const = 0;
    virtual double circumference() const = 0;

    virtual std::optional<QString> pointName() const = 0;
    virtual void setPointName(const QString& name) = 0;
    virtual std::optional<QString> pointCode() const = 0;
    virtual void setPointCode(const QString& code) = 0;
    virtual void setDisplayCode(bool on) = 0;
    virtual int displayCodeState() const = 0;
    virtual void setDisplayName(bool on) = 0;
    virtual int displayNameState() const = 0;
    virtual void setDisplayHeight(bool on) = 0;
    virtual int displayHeightState() const = 0;

    virtual int vertexCount() const = 0;
    virtual int selectedVertex() const = 0;
    virtual void setSelectedVertex(int index) = 0;
    /// Axis 0, 1 or 2 of the display; another axis throws `std::logic_error`.
    virtual std::optional<double> coordinate(int axis) const = 0;
    virtual void setCoordinate(int axis, double value) = 0;

    virtual float measurementOffset() const = 0;
    virtual void setMeasurementOffset(float offset) = 0;
    /// 0 without a target that has one, -1 when they differ.
    virtual int fontSize() const = 0;
    virtual void setFontSize(int size) = 0;

    /// Whether the targets' measurements show the quantity.
    virtual int measurementFlagState(cad::MeasurementFlag flag) const = 0;
    virtual void setMeasurementFlag(cad::MeasurementFlag flag, bool on) = 0;

    /// The CAD data changed outside the manager's own setters: values that it keeps must be read again.
    virtual void invalidate() {}
};

/// The text of a mixed value, "(Mixed)".
QString mixedPropertyText();
