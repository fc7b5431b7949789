#pragma once

#include "project/mesh/mesh.h"
#include "survey/contour/contour_lines_calculation.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CsHandler;
class FieldForm;
class QComboBox;
class WindowHost;

/// The contour interval, in the height unit, the simplification and the mesh of a contour-lines calculation. The
/// interval and the mesh are written into the caller's calculation while the user edits, the simplification into the
/// caller's flag; a rejection puts both back. It remembers interval and simplification at the top of the store, and
/// deletes itself when closed.
class QvContourLinesOptions : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    QvContourLinesOptions(const CsHandler& handler, MorContourLinesCalculation& calculation, bool& simplify,
                          MorvaneMesh::Vector meshes, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    QvContourLinesOptions(WindowHost& host, MorContourLinesCalculation& calculation, bool& simplify);

    void loadSettings() override;
    void saveSettings() override;

    /// "equidistant" in metres and "simplification", without a dialog's prefix.
    static Setting<double> rememberedInterval();
    static Setting<bool> rememberedSimplification(bool fallback);

private:
    MorContourLinesCalculation& m_calculation;
    bool& m_simplify;
    QComboBox* m_mesh;
    FieldForm* m_fields;
};
