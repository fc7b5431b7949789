/// The options of a profile calculation (how far from the line points count, the segment length, the transverse
/// profiles) and where the definition lines come from: drawn in the 3D view afterwards, or the lines of chosen CAD
/// layers. It edits the caller's record while the user types, one transverse length for both sides, and remembers the
/// values when accepted. GUI thread only.
#pragma once

#include "survey/profile/profile_calculation.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CsHandler;
class FieldForm;
class MorvaneProject;
class QFormLayout;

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
    /// The right length follows the left one, and the transverse rows are enabled while transverse profiles are.
    void showTransverse();

    MorvaneProject& m_project;
    ProfileCalculation::Options& m_options;
    QVector<QPolygonF> m_cadLines;
    QFormLayout* m_form;
    FieldForm* m_fields;
};
