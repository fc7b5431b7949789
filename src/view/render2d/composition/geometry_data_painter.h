/// Adds the project's CAD data to a plan scene, with the conventions of scene_painters.h: lines, circles, texts, points
/// with their labels, and measurements, in that order, each on a visible layer only.
#pragma once

#include "project/cad/geometry_data.h"

class CsHandler;
class QGraphicsScene;

/// With `screenLabels` (and no `mirror`: the view) labels keep their size on the screen and black is drawn white for
/// the dark background. With `printWidths` line widths are world units, a fifteenth of the line weight. `origin` is
/// subtracted from the world positions; its z from the heights shown.
void drawGeometryDataOnScene(QGraphicsScene& scene, const MorvaneGeometryData& data, const CsHandler& csHandler,
                             bool mirror, bool screenLabels, const Eigen::Vector3d& origin, bool printWidths);
