/// The property panel's manager of the elements chosen with the selection tool.
///
/// It copies the controller's selection when it is made; later changes of the selection do not reach it. Indices
/// that no longer name an element are skipped. The common values are found in one pass over the selection, on first
/// use, and kept until a setter runs or `invalidate` is called, so that a panel over a large selection reads each of
/// them once. Values are compared exactly.
///
/// A setter writes kind after kind (lines, circles, points, measurements) in ascending index order; each kind that
/// it changes ends in one `geomDataModelChanged` of the CAD data and then one `currentItemChanged` of the controller.
#pragma once

#include "view/cad/panel/properties/property_manager.h"

#include <memory>
#include <set>

class CsHandler;
class MorvaneGeometryData;

namespace cad {
class Controller;
}

class PropertyManagerSelection : public PropertyManager {
public:
    PropertyManagerSelection(std::shared_ptr<cad::Controller> controller, const CsHandler* handler);
    ~PropertyManagerSelection() override;

    bool isVertexSelectable() const override;
    bool isLine(bool exclusive) const override;
    bool isCircle(bool exclusive) const override;
    bool isPoint(bool exclusive) const override;
    bool isMeasurement(bool exclusive) const override;
    int managerKind() const override { return SelectionManager; }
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
    /// Of the closed lines and measurements with more than two vertices; status 1 when any of them fails.
    MeasureResult area2d() const override;
    /// Of the closed measurements with more than two vertices; status 1 when any of them fails.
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
    /// A selection has no current vertex: 0, and setting one does nothing.
    int selectedVertex() const override { return 0; }
    void setSelectedVertex(int) override {}
    /// Of the centres of the circles and the locations of the points.
    std::optional<double> coordinate(int axis) const override;
    /// A value whose offset from the drawing's origin a float cannot hold leaves that element where it is.
    void setCoordinate(int axis, double value) override;
    float measurementOffset() const override;
    void setMeasurementOffset(float offset) override;
    int fontSize() const override;
    void setFontSize(int size) override;
    int measurementFlagState(cad::MeasurementFlag flag) const override;
    void setMeasurementFlag(cad::MeasurementFlag flag, bool on) override;

    void invalidate() override;

private:
    struct Summary;
    const Summary& summary() const;
    MorvaneGeometryData& data() const;
    /// Runs `edit` on a copy of every selected element of the kinds it takes and stores the copies.
    template <class Edit>
    void writeAll(const Edit& edit);
    template <class K, class Edit>
    void writeKind(const std::set<int>& indices, const Edit& edit);

    std::shared_ptr<cad::Controller> m_controller;
    const CsHandler* m_handler;
    std::set<int> m_lines;
    std::set<int> m_circles;
    std::set<int> m_points;
    std::set<int> m_measurements;
    mutable std::unique_ptr<Summary> m_summary;
    mutable std::optional<MeasureResult> m_area2d;
    mutable std::optional<MeasureResult> m_area3d;
};
