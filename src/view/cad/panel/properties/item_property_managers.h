/// The property panel's managers of the controller's current item and of the active drawing tool's template. Both
/// forward to the controller's accessors and turn its answers into the panel's conventions. They keep no state; the
/// controller and the handler must outlive them.
#pragma once

#include "view/cad/panel/properties/property_manager.h"

class CsHandler;

namespace cad {
class Controller;
class ControllerCurrentItem;
} // namespace cad

class PropertyManagerItem : public PropertyManager {
public:
    PropertyManagerItem(cad::ControllerCurrentItem* item, const CsHandler* handler);

    bool isVertexSelectable() const override;
    bool isLine(bool exclusive) const override;
    bool isCircle(bool exclusive) const override;
    bool isPoint(bool exclusive) const override;
    bool isMeasurement(bool exclusive) const override;
    int managerKind() const override { return ItemManager; }
    int layerId() const override;
    QString layerName() const override;
    void setLayerId(int layerId) override;
    bool hasOwnColor() const override;
    std::optional<QRgb> color() const override;
    int colorMode() const override;
    void setColor(QRgb color) override;
    void setColorByLayer() override;
    bool hasLineWeight() const override;
    float lineWeight() const override;
    int lineWeightMode() const override;
    void setLineWeight(float weight) override;
    void setLineWeightByLayer() override;
    int closedState() const override;
    void setClosed(bool closed) override;
    float circleRadius() const override;
    void setCircleRadius(float radius) override;
    double length2d() const override;
    double length3d() const override;
    MeasureResult area2d() const override;
    MeasureResult area3d() const override;
    double circumference() const override;
    std::optional<QString> pointName() const override;
    void setPointName(const QString& name) override;
    std::optional<QString> pointCode() const override;
    void setPointCode(const QString& code) override;
    void setDisplayCode(bool on) override;
    int displayCodeState() const override;
    void setDisplayName(bool on) override;
    int displayNameState() const override;
    void setDisplayHeight(bool on) override;
    int displayHeightState() const override;
    int vertexCount() const override;
    int selectedVertex() const override;
    void setSelectedVertex(int index) override;
    std::optional<double> coordinate(int axis) const override;
    void setCoordinate(int axis, double value) override;
    float measurementOffset() const override;
    void setMeasurementOffset(float offset) override;
    int fontSize() const override;
    void setFontSize(int size) override;
    void setDisplayAzimuth(bool on) override;
    int displayAzimuthState() const override;
    void setDisplayDist2d(bool on) override;
    int displayDist2dState() const override;
    void setDisplayDist3d(bool on) override;
    int displayDist3dState() const override;
    void setDisplayArea2d(bool on) override;
    int displayArea2dState() const override;
    void setDisplayArea3d(bool on) override;
    int displayArea3dState() const override;
    void setDisplaySlope(bool on) override;
    int displaySlopeState() const override;
    void setDisplayDeltaHeight(bool on) override;
    int displayDeltaHeightState() const override;
    void setDisplayAngle2d(bool on) override;
    int displayAngle2dState() const override;
    void setDisplayTotalDistance2d(bool on) override;
    int displayTotalDistance2dState() const override;
    void setDisplayTotalDistance3d(bool on) override;
    int displayTotalDistance3dState() const override;

private:
    enum class Kind { None, Line, Circle, Measurement, Point };
    Kind kind() const;

    cad::ControllerCurrentItem* m_item;
    const CsHandler* m_handler;
};

class PropertyManagerTool : public PropertyManager {
public:
    explicit PropertyManagerTool(cad::Controller* controller);

    bool isVertexSelectable() const override;
    bool isLine(bool exclusive) const override;
    bool isCircle(bool exclusive) const override;
    bool isPoint(bool exclusive) const override;
    bool isMeasurement(bool exclusive) const override;
    int managerKind() const override { return ToolManager; }
    int layerId() const override;
    QString layerName() const override;
    void setLayerId(int layerId) override;
    bool hasOwnColor() const override;
    std::optional<QRgb> color() const override;
    int colorMode() const override;
    void setColor(QRgb color) override;
    void setColorByLayer() override;
    bool hasLineWeight() const override;
    float lineWeight() const override;
    int lineWeightMode() const override;
    void setLineWeight(float weight) override;
    void setLineWeightByLayer() override;
    int closedState() const override { return TristateNo; }
    void setClosed(bool) override {}
    float circleRadius() const override { return 0; }
    void setCircleRadius(float) override {}
    double length2d() const override { return 0; }
    double length3d() const override { return 0; }
    MeasureResult area2d() const override { return {MeasureResult::Incalculable, 0}; }
    MeasureResult area3d() const override { return {MeasureResult::Incalculable, 0}; }
    double circumference() const override { return 0; }
    std::optional<QString> pointName() const override { return QString(); }
    void setPointName(const QString&) override {}
    std::optional<QString> pointCode() const override;
    void setPointCode(const QString& code) override;
    void setDisplayCode(bool on) override;
    int displayCodeState() const override;
    void setDisplayName(bool on) override;
    int displayNameState() const override;
    void setDisplayHeight(bool on) override;
    int displayHeightState() const override;
    int vertexCount() const override { return 0; }
    int selectedVertex() const override { return 0; }
    void setSelectedVertex(int) override {}
    std::optional<double> coordinate(int) const override { return std::nullopt; }
    void setCoordinate(int, double) override {}
    float measurementOffset() const override;
    void setMeasurementOffset(float offset) override;
    int fontSize() const override;
    void setFontSize(int size) override;
    void setDisplayAzimuth(bool on) override;
    int displayAzimuthState() const override;
    void setDisplayDist2d(bool on) override;
    int displayDist2dState() const override;
    void setDisplayDist3d(bool on) override;
    int displayDist3dState() const override;
    void setDisplayArea2d(bool on) override;
    int displayArea2dState() const override;
    void setDisplayArea3d(bool on) override;
    int displayArea3dState() const override;
    void setDisplaySlope(bool on) override;
    int displaySlopeState() const override;
    void setDisplayDeltaHeight(bool on) override;
    int displayDeltaHeightState() const override;
    void setDisplayAngle2d(bool on) override;
    int displayAngle2dState() const override;
    void setDisplayTotalDistance2d(bool on) override;
    int displayTotalDistance2dState() const override;
    void setDisplayTotalDistance3d(bool on) override;
    int displayTotalDistance3dState() const override;

private:
    cad::Controller* m_controller;
};

/// The displayed coordinate `axis` (0, 1 or 2) of an absolute position; another axis throws `std::logic_error`.
double displayedCoordinate(const CsHandler& handler, int axis, double x, double y, double z);
/// Writes a displayed coordinate into an absolute position; another axis throws `std::logic_error`.
void writeDisplayedCoordinate(const CsHandler& handler, int axis, double value, double& x, double& y, double& z);
