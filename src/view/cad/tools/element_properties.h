/// The attributes that the property panel reads and writes on the current item and on the active tool's template.
///
/// Both sides offer the same accessors for the attributes that they share; `Side` provides
///   `template <class T> const T* part() const`: the element part of type T, or null where it does not apply;
///   `template <class T> void edit(const std::function<void(T&)>&)`: applies an edit to that part, if any;
///   `const MorvaneGeometryData& geometryData() const`.
/// A getter reports a fallback where its attribute does not apply; a setter then does nothing. GUI thread only.
#pragma once

#include "project/cad/geometry_data.h"

#include <array>
#include <functional>

namespace cad {

/// How a colour or line weight is decided, as the property panel shows it.
enum AttributeMode : int { NoAttribute = 0, OwnAttribute = 2, LayerAttribute = 3 };

/// The ten display flags of a measurement, in the order of its fields.
enum class MeasurementFlag {
    Azimuth,
    Distance2d,
    Distance3d,
    Area2d,
    Area3d,
    Slope,
    HeightDifference,
    Angle2d,
    TotalDistance2d,
    TotalDistance3d,
};

constexpr std::array<bool drawing::Measurement::*, 10> kMeasurementFlags = {
    &drawing::Measurement::displayAzimuth,         &drawing::Measurement::displayDist2d,
    &drawing::Measurement::displayDist3d,          &drawing::Measurement::displayArea2d,
    &drawing::Measurement::displayArea3d,          &drawing::Measurement::displaySlope,
    &drawing::Measurement::displayDeltaHeight,     &drawing::Measurement::displayAngle2d,
    &drawing::Measurement::displayTotalDistance2d, &drawing::Measurement::displayTotalDistance3d,
};

constexpr QRgb kFallbackColor = 0xff000000;
constexpr float kFallbackLineWeight = 1.0f;
constexpr int kDefaultFontSize = 10;

template <class Side>
class ElementProperties {
public:
    using ElementLayerId = drawing::ElementLayerId;
    using ElementColor = drawing::ElementColor;
    using ElementLineWeight = drawing::ElementLineWeight;
    using ElementFontSize = drawing::ElementFontSize;
    using Point = drawing::Point;
    using Measurement = drawing::Measurement;

    int layerId() const {
        const auto* layer = part<ElementLayerId>();
        return layer ? layer->layerId : -1;
    }
    QString layerName() const { return part<ElementLayerId>() ? layerOfPart().name() : QString(); }
    /// Only to a layer that exists.
    void setLayer(int id) {
        if (side().geometryData().layers().contains(id))
            edit<ElementLayerId>([id](ElementLayerId& element) { element.layerId = id; });
    }

    bool hasOwnColor() const {
        const auto* color = part<ElementColor>();
        return color && color->color.has_value();
    }
    /// Own, else the layer's, else opaque black; 0 where there is no colour.
    QRgb color() const {
        const auto* color = part<ElementColor>();
        if (!color)
            return 0;
        if (color->color)
            return *color->color;
        return layerOfPart().color.value_or(kFallbackColor);
    }
    int colorMode() const {
        const auto* color = part<ElementColor>();
        return !color ? NoAttribute : color->color ? OwnAttribute : LayerAttribute;
    }
    void setColor(QRgb value) {
        edit<ElementColor>([value](ElementColor& element) { element.color = value; });
    }
    void setColorByLayer() {
        edit<ElementColor>([](ElementColor& element) { element.color.reset(); });
    }

    bool hasOwnLineWeight() const {
        const auto* weight = part<ElementLineWeight>();
        return weight && weight->lineWeight.has_value();
    }
    float lineWeight() const {
        const auto* weight = part<ElementLineWeight>();
        if (!weight)
            return kFallbackLineWeight;
        if (weight->lineWeight)
            return *weight->lineWeight;
        return layerOfPart().lineWeight.value_or(kFallbackLineWeight);
    }
    int lineWeightMode() const {
        const auto* weight = part<ElementLineWeight>();
        return !weight ? NoAttribute : weight->lineWeight ? OwnAttribute : LayerAttribute;
    }
    void setLineWeight(float value) {
        edit<ElementLineWeight>([value](ElementLineWeight& element) { element.lineWeight = value; });
    }
    void setLineWeightByLayer() {
        edit<ElementLineWeight>([](ElementLineWeight& element) { element.lineWeight.reset(); });
    }

    QString pointCode() const { return part<Point>() ? part<Point>()->code : QString(); }
    void setPointCode(const QString& code) {
        edit<Point>([code](Point& point) { point.code = code; });
    }
    bool displayName() const { return part<Point>() && part<Point>()->displayName; }
    void setDisplayName(bool on) {
        edit<Point>([on](Point& point) { point.displayName = on; });
    }
    bool displayHeight() const { return part<Point>() && part<Point>()->displayHeight; }
    void setDisplayHeight(bool on) {
        edit<Point>([on](Point& point) { point.displayHeight = on; });
    }
    bool displayCode() const { return part<Point>() && part<Point>()->displayCode; }
    void setDisplayCode(bool on) {
        edit<Point>([on](Point& point) { point.displayCode = on; });
    }

    float measurementOffset() const { return part<Measurement>() ? part<Measurement>()->offset : 0.f; }
    void setMeasurementOffset(float offset) {
        edit<Measurement>([offset](Measurement& measurement) { measurement.offset = offset; });
    }

    /// Own, else 10; 0 where there is no font size.
    int fontSize() const {
        const auto* size = part<ElementFontSize>();
        return size ? size->fontSize.value_or(kDefaultFontSize) : 0;
    }
    void setFontSize(int size) {
        edit<ElementFontSize>([size](ElementFontSize& element) { element.fontSize = size; });
    }

    bool measurementFlag(MeasurementFlag flag) const {
        const auto* measurement = part<Measurement>();
        return measurement && measurement->*kMeasurementFlags[static_cast<std::size_t>(flag)];
    }
    void setMeasurementFlag(MeasurementFlag flag, bool on) {
        const auto field = kMeasurementFlags[static_cast<std::size_t>(flag)];
        edit<Measurement>([field, on](Measurement& measurement) { measurement.*field = on; });
    }

private:
    const Side& side() const { return static_cast<const Side&>(*this); }
    Side& side() { return static_cast<Side&>(*this); }

    template <class T>
    const T* part() const {
        return side().template part<T>();
    }
    template <class T>
    void edit(const std::function<void(T&)>& change) {
        side().template edit<T>(change);
    }

    drawing::Layer layerOfPart() const { return side().geometryData().layer(layerId()); }
};

} // namespace cad
