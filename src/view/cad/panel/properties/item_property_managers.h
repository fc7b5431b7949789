/// The property panel's managers of the controller's current item and of the active drawing tool's template. Both
/// forward to the controller's accessors and turn its answers into the panel's conventions. They keep no state; the
/// controller and the handler must outlive them.
#pragma once

#include "view/cad/panel/properties/property_manager.h"
#include "view/cad/tools/current_item.h"
#include "view/cad/tools/tool_properties.h"

// Named only through pointers and references in this header, so a declaration is enough.
class CsHandler;

namespace cad {
class Controller;
}

/// What both have alike: the attributes of one element, read from and written to `Side` (the current item or the
/// tool's template, each a `cad::ElementProperties`).
template <class Side>
class ElementPropertyManager : public PropertyManager {
public:
    // This and the accessors below fetch side() on each call and cache nothing, so a change made
    // elsewhere shows at the next read.
    int layerId() const override { return side().layerId(); }
    QString layerName() const override { return side().layerName(); }
    void setLayerId(int layerId) override { side().setLayer(layerId); }
    bool hasOwnColor() const override { return side().hasOwnColor(); }
    // The optional is passed on as it comes, so an empty colour reaches the panel as empty and is
    // not replaced by a default.
    std::optional<QRgb> color() const override { return side().color(); }
    int colorMode() const override { return side().colorMode(); }
    void setColor(QRgb color) override { side().setColor(color); }
    void setColorByLayer() override { side().setColorByLayer(); }
    // Asks whether the element has a weight of its own, the counterpart of hasOwnColor, and not
    // whether lineWeight() has an answer.
    bool hasLineWeight() const override { return side().hasOwnLineWeight(); }
    float lineWeight() const override { return side().lineWeight(); }
    int lineWeightMode() const override { return side().lineWeightMode(); }
    void setLineWeight(float weight) override { side().setLineWeight(weight); }
    void setLineWeightByLayer() override { side().setLineWeightByLayer(); }
    // Empty and "no code at all" stay distinct here, as the optional is handed through unchanged.
    std::optional<QString> pointCode() const override { return side().pointCode(); }
    void setPointCode(const QString& code) override { side().setPointCode(code); }
    void setDisplayCode(bool on) override { side().setDisplayCode(on); }
    // The side answers with a plain bool, while the panel expects its own state numbers; tristate
    // translates for this and the other display switches.
    int displayCodeState() const override { return tristate(side().displayCode()); }
    void setDisplayName(bool on) override { side().setDisplayName(on); }
    int displayNameState() const override { return tristate(side().displayName()); }
    void setDisplayHeight(bool on) override { side().setDisplayHeight(on); }
    int displayHeightState() const override { return tristate(side().displayHeight()); }
    float measurementOffset() const override { return side().measurementOffset(); }
    void setMeasurementOffset(float offset) override { side().setMeasurementOffset(offset); }
    int fontSize() const override { return side().fontSize(); }
    void setFontSize(int size) override { side().setFontSize(size); }

    // One accessor serves all measurement flags, so a new cad::MeasurementFlag needs no new method
    // here.
    int measurementFlagState(cad::MeasurementFlag flag) const override {
        return tristate(side().measurementFlag(flag));
    }
    void setMeasurementFlag(cad::MeasurementFlag flag, bool on) override { side().setMeasurementFlag(flag, on); }

protected:
    // Const but returning a mutable reference: the const getters and the setters share this one
    // way to the element.
    virtual Side& side() const = 0;
    // Gives only yes or no. One element cannot disagree with itself, so a mixed state does not
    // arise from these managers.
    static int tristate(bool on) { return on ? TristateYes : TristateNo; }
};

class PropertyManagerItem : public ElementPropertyManager<cad::ControllerCurrentItem> {
public:
    // Neither pointer is owned and neither may be null: the item is used by every accessor, the
    // handler when coordinates are read or written.
    PropertyManagerItem(cad::ControllerCurrentItem* item, const CsHandler* handler);

    bool isVertexSelectable() const override;
    bool isLine(bool exclusive) const override;
    bool isCircle(bool exclusive) const override;
    bool isPoint(bool exclusive) const override;
    bool isMeasurement(bool exclusive) const override;
    // Lets code that holds only the base class tell this manager from the tool's.
    int managerKind() const override { return ItemManager; }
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
    int vertexCount() const override;
    int selectedVertex() const override;
    void setSelectedVertex(int index) override;
    std::optional<double> coordinate(int axis) const override;
    /// A position whose offset from the drawing's origin a float cannot hold is refused.
    void setCoordinate(int axis, double value) override;

protected:
    // Ties the shared accessors of the base template to the current item.
    cad::ControllerCurrentItem& side() const override { return *m_item; }

private:
    // Decides how vertices and coordinates are answered: Line and Measurement have many vertices,
    // Circle and Point one, None has none.
    enum class Kind { None, Line, Circle, Measurement, Point };
    Kind kind() const;

    cad::ControllerCurrentItem* m_item;
    // Converts between the stored position and the displayed axes, and serves nothing else in this
    // class.
    const CsHandler* m_handler;
};

/// Of the active tool's template; its setters emit nothing.
class PropertyManagerTool : public ElementPropertyManager<cad::ToolProperties> {
public:
    // Keeps the controller and not its tool properties, which are looked up again at each call.
    explicit PropertyManagerTool(cad::Controller* controller);

    bool isVertexSelectable() const override { return side().isActive(); }
    bool isLine(bool) const override { return side().isLine(); }
    bool isCircle(bool) const override { return side().isCircle(); }
    bool isPoint(bool) const override { return side().isPoint(); }
    bool isMeasurement(bool) const override { return side().isMeasurement(); }
    int managerKind() const override { return ToolManager; }
    // A template describes attributes and has no geometry yet. From here on, lengths, radius and
    // circumference read as 0, and the matching setters do nothing.
    int closedState() const override { return TristateNo; }
    void setClosed(bool) override {}
    float circleRadius() const override { return 0; }
    void setCircleRadius(float) override {}
    double length2d() const override { return 0; }
    double length3d() const override { return 0; }
    // The 0 is only a filler: with Incalculable the value carries no meaning.
    MeasureResult area2d() const override { return {MeasureResult::Incalculable, 0}; }
    MeasureResult area3d() const override { return {MeasureResult::Incalculable, 0}; }
    double circumference() const override { return 0; }
    // An empty string and not an empty optional: the answer is present but holds no text.
    std::optional<QString> pointName() const override { return QString(); }
    void setPointName(const QString&) override {}
    int vertexCount() const override { return 0; }
    int selectedVertex() const override { return 0; }
    void setSelectedVertex(int) override {}
    // Empty for any axis. Unlike the item's version it does not check the number, so an invalid
    // axis throws nothing here.
    std::optional<double> coordinate(int) const override { return std::nullopt; }
    void setCoordinate(int, double) override {}

protected:
    // Defined in the source file, because cad::Controller is only declared here and its members
    // cannot be called.
    cad::ToolProperties& side() const override;

private:
    cad::Controller* m_controller;
};

/// The displayed coordinate `axis` (0, 1 or 2) of an absolute position; another axis throws `std::logic_error`.
double displayedCoordinate(const CsHandler& handler, int axis, double x, double y, double z);
/// Writes a displayed coordinate into an absolute position; another axis throws `std::logic_error`.
void writeDisplayedCoordinate(const CsHandler& handler, int axis, double value, double& x, double& y, double& z);
