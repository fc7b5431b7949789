/// The letters of a CAD text, laid out by its justification, for the views that draw a drawing's texts to scale.
#pragma once

#include "project/cad/elements.h"

#include <QPainterPath>

/// A text as it lies in its plane, seen from above. The letters are in a font's own pixels, x along the text and y down
/// across it, with the point that places the text at (0, 0); a pixel is `along` metres long and `across` metres tall.
struct CadTextShape {
    QPainterPath letters;
    double along = 0;
    double across = 0;
    double angle = 0;              ///< In degrees, counter-clockwise from the x axis.
    bool atAlignmentPoint = false; ///< Whether it is placed by its alignment point rather than its position.
};

/// The capitals are as tall as the text's height, and the justification's point lies at (0, 0): the middle of the
/// text's width for a centred one, the top of its capitals for a top one, and so on. An aligned or fitted text runs
/// from its position to its alignment point, an aligned one with its height in proportion. Empty for an empty text
/// or one of no height.
CadTextShape cadTextShape(const drawing::Text& text);
