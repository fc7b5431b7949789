#pragma once

#include "view/widgets/heightmap/heightmap_model.h"

#include <QDialog>

class CsHandler;

/// Asks for the limits of one colouring, heights in the displayed unit and everything else in percent, and writes them
/// into `limits` when it is accepted.
class HeightmapRangeDialog : public QDialog {
    Q_OBJECT

public:
    HeightmapRangeDialog(const HeightmapModel* heights, HeightmapRenderModel* limits, HeightmapType type,
                         const CsHandler* csHandler, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};
