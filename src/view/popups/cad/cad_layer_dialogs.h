/// Three small modal dialogs that choose CAD layers for an operation that their caller then runs: the target layer
/// of the line detection in an X-ray image, a general choice of layers, and the layers to project onto a mesh.
/// None stores settings. GUI thread only.
#pragma once

#include "mesh/cad/cad_to_mesh_projection.h"

#include <QDialog>
#include <QMetaType>
#include <QPolygonF>
#include <QVector>

#include <optional>
#include <set>

class AutomaticLineDetection;
class CadLayerSelectionWidget;
class MorvaneGeometryData;
class QComboBox;
class QPushButton;

Q_DECLARE_METATYPE(ProjectionMethod)

/// The layer that detected lines go to, and the binary threshold of the detection, which the detector holds as soon
/// as it is changed.
class AutomaticLineDetectionDialog : public QDialog {
    Q_OBJECT

public:
    /// The detector is not owned.
    AutomaticLineDetectionDialog(AutomaticLineDetection* detector, const MorvaneGeometryData& data,
                                 QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    int selectedLayer() const;

private:
    AutomaticLineDetection* m_detector;
    QComboBox* m_layers;
};

/// One or more layers, locked ones included, with the caller's title, notice and accept text. Accepting needs at
/// least one layer.
class CADLayerSelectionDialog : public QDialog {
    Q_OBJECT

public:
    CADLayerSelectionDialog(const MorvaneGeometryData& data, const QString& title, const QString& notice,
                            const QString& acceptText, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    std::set<int> selectedLayers() const;

    /// What the user's layer choice is for: the texts of the dialog, and of the warning when the layers hold no
    /// closed line. All translated.
    struct Texts {
        QString title;
        QString notice;
        QString action;
        QString warningTitle;
        QString noLines;
    };

    /// Asks for layers and returns their closed lines in world x and y, or nothing when the user cancelled or, after
    /// a warning, when there were none.
    static std::optional<QVector<QPolygonF>> askForClosedLines(const MorvaneGeometryData& data, const Texts& texts,
                                                               QWidget* parent);

private:
    QPushButton* m_accept;
    CadLayerSelectionWidget* m_layers;
};

/// The unlocked layers to project onto a mesh, and whether each element goes to the lowest or the highest surface.
/// The choices go straight into the projection.
class QvProjectCadToMeshDialog : public QDialog {
    Q_OBJECT

public:
    /// The projection is not owned and must outlive the dialog.
    QvProjectCadToMeshDialog(CadToMeshProjection& projection, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};
