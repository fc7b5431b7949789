/// How CAD elements are painted: each property is the element's own, or else its layer's, or else the default.
#pragma once

#include "project/cad/geometry_data.h"

#include <QBrush>
#include <QPen>

/// Black becomes white; other colours stay.
constexpr QRgb colorForDarkBackground(QRgb color) {
    return color == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : color;
}

/// Opaque; black by default.
template <class Element>
QRgb cadElementColor(const MorvaneGeometryData& data, const Element& element, bool darkBackground) {
    constexpr QRgb black = qRgb(0, 0, 0);
    const QRgb color = black | element.color.value_or(data.layer(element.layerId).color.value_or(black));
    return darkBackground ? colorForDarkBackground(color) : color;
}

struct CadElementStyle {
    QPen pen;
    QBrush brush;
};

/// The pen is as many pixels wide as the line weight, or, when `scaled`, grows with the scene as in print. The brush of
/// a `filled` element is half transparent.
template <class Element>
CadElementStyle cadElementPen(const MorvaneGeometryData& data, const Element& element, bool filled, bool scaled,
                              bool darkBackground) {
    constexpr double weightsPerSceneUnit = 15;
    constexpr int fillAlpha = 128;
    QColor color(cadElementColor(data, element, darkBackground));
    const double weight = element.lineWeight.value_or(data.layer(element.layerId).lineWeight.value_or(1));
    QPen pen(color, scaled ? weight / weightsPerSceneUnit : weight);
    pen.setCosmetic(!scaled);
    color.setAlpha(fillAlpha);
    return {pen, filled ? color : QColor(Qt::transparent)};
}
