/// The choice of the two surfaces of a volume (meshes or DSMs of the project, or a surface interpolated over the
/// boundary) and of where the boundary comes from: the current selection on the meshes, or the closed CAD lines of
/// chosen layers, which the dialog turns into that selection. It computes nothing. GUI thread only.
#pragma once

#include "project/project.h"
#include "survey/volume/volume_calculation.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class QvVolumeCalculationDialog : public QDialog {
    Q_OBJECT

public:
    /// The project must outlive the dialog.
    QvVolumeCalculationDialog(MorvaneProject& project, QWidget* parent = nullptr);

    /// The initial surface, then the final one; null stands for the interpolated surface.
    MorvaneMesh::Vector surfaces() const;
    /// Empty when the volume is to be taken over the meshes' own selection.
    const QVector<NamedPolygon>& perimeters() const { return m_perimeters; }

private:
    void applyDefaultChoice();
    void validateSurfaces();
    /// Accepts where a chosen surface shows a selection in the 3D view, and else says that nothing is selected.
    void calculateFromSelection();
    void calculateFromCad();

    MorvaneProject& m_project;
    QVector<NamedPolygon> m_perimeters;
    QComboBox* m_initial;
    QComboBox* m_final;
    QLabel* m_warning;
    QPushButton* m_fromCad;
    QPushButton* m_fromSelection;
};

/// The closed lines of at least three vertices on the layers, grouped by layer in ascending order, each named after
/// its layer, with " #k" when the layer has several.
QVector<NamedPolygon> namedPerimeters(const MorvaneGeometryData& data, const std::set<int>& layers);
