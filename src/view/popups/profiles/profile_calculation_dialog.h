/// The options of a profile calculation (how far from the line points count, the segment length, the transverse
/// profiles) and where the definition lines come from: drawn in the 3D view afterwards, or the lines of chosen CAD
/// layers. It edits the caller's record while the user types, and remembers the values when accepted. GUI thread only.
#pragma once

#include "survey/profile/profile_calculation.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CsHandler;
class MorvaneProject;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class QvProfileCalculationDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    /// All must outlive the dialog.
    QvProfileCalculationDialog(MorvaneProject& project, const CsHandler& handler, ProfileCalculation::Options& options,
                               QWidget* parent = nullptr);

    void loadSettings() override;
    void saveSettings() override;
    /// Empty when the user draws the line.
    QVector<QPolygonF> cadDefinitionLines() const { return m_cadLines; }

private:
    void loadFromCad();
    void transverseToggled(bool on);

    MorvaneProject& m_project;
    ProfileCalculation::Options& m_options;
    double m_factor;
    QVector<QPolygonF> m_cadLines;
    QDoubleSpinBox* m_pointsDistance;
    QDoubleSpinBox* m_segmentLength;
    QCheckBox* m_transverse;
    QDoubleSpinBox* m_transverseDistance;
    QDoubleSpinBox* m_transverseLength;
    QLabel* m_transverseDistanceLabel;
    QLabel* m_transverseLengthLabel;
};
