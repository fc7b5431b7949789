/// Before lines are detected in an X-ray image: the grey level above which a pixel counts as foreground, and the
/// CAD layer that receives the lines. Edits go into the detector at once. GUI thread only.
#pragma once

#include "survey/line_detection/automatic_line_detection.h"

#include <QDialog>

class MorvaneGeometryData;
class QComboBox;

class AutomaticLineDetectionDialog : public QDialog {
    Q_OBJECT

public:
    /// Neither is owned; both must outlive the dialog.
    AutomaticLineDetectionDialog(AutomaticLineDetection& detector, const MorvaneGeometryData& cad,
                                 QWidget* parent = nullptr);

    /// The key of the chosen layer.
    int layer() const;

private:
    QComboBox* m_layers;
};
