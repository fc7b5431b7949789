/// The common way to take geometry from CAD layers: a notice, the layers with check boxes, and a button that names the
/// action. The caller reads the chosen layers after `exec`.
#pragma once

#include <QDialog>
#include <QPolygonF>
#include <QVector>

#include <optional>
#include <set>

class CadLayerSelectionWidget;
class MorvaneGeometryData;

class CadLayerSelectionDialog : public QDialog {
    Q_OBJECT

public:
    /// The texts are the caller's, already translated. `data` must outlive the dialog.
    CadLayerSelectionDialog(const MorvaneGeometryData& data, const QString& title, const QString& notice,
                            const QString& actionText, QWidget* parent = nullptr);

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
    CadLayerSelectionWidget* m_layers;
};
