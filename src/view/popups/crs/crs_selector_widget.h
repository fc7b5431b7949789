/// The coordinate-system section of the import dialogs: whether the numbers of a file are geolocated or local, the CRS
/// they are in, the CRS they go to, and, in the advanced mode, the operation between the two. Every choice is written
/// into the bound importer's settings at once, so that its `canImport` and `hasUsableSettings` follow the widget.
/// GUI thread only.
#pragma once

#include "io/importers/generic_importer_base.h"

#include <QGroupBox>
#include <QVariantMap>

class CrsComponentSelector;
class CsHandler;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CrsSelectorWidget : public QGroupBox {
    Q_OBJECT

public:
    /// Mode 0 chooses a source and a target for an importer. Mode 1 chooses one CRS, which `inputCrs` receives, and
    /// has no radio buttons, target or operation.
    enum Mode { ImportMode = 0, SingleCrsMode = 1 };

    /// `initialCrs` is the source offered first; `projectCrs`, when valid, is the target. `handler`, which must outlive
    /// the widget, gives the units of local coordinates. The last saved choice, if any, replaces the initial one.
    CrsSelectorWidget(int mode, std::shared_ptr<MorvaneCRS> inputCrs, const MorvaneCRS& initialCrs,
                      const MorvaneCRS& projectCrs, const CsHandler& handler, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = {});

    /// Writes the current choice into `importer`, which must outlive the binding.
    void setImporter(GenericImporterBase* importer);
    GenericImporterBase* importer() const { return m_importer; }
    void setSameAsProjectAllowed(bool allowed);
    /// Checks "geolocated_cs" and hides both radio buttons; a source that is not geographic goes back to the initial
    /// one. No effect in mode 1.
    void setGeolocatedOnly(bool only);

    /// Plain texts that describe the choice, for the settings and the usage events.
    QVariantMap currentSelection() const;
    void saveSettings() const;

    /// The modal dialog of the grid files that the chosen operation needs, or of `grids` when given. Main thread only.
    void manageGridFiles(QWidget* parent, const GenericImporterBase::Grids& grids = {});

    CrsComponentSelector& sourceSelector() const { return *m_source; }
    /// Null while the project has a CRS, which is then the target.
    QComboBox* targetCombo() const { return m_target; }
    /// Null unless in the advanced mode.
    QComboBox* operationCombo() const { return m_operation; }
    QRadioButton& localRadio() const { return *m_local; }

Q_SIGNALS:
    void selectionChanged();

private:
    QWidget* makeGeolocatedPanel(const QString& projectText);
    void fillTargets();
    void restore(const QVariantMap& saved);
    /// The target that the choice leads to; invalid for a UTM zone group, which the data choose.
    MorvaneCRS targetCrs() const;
    QString targetChoice() const;
    void sourceChanged();
    void targetChanged();
    void targetChosen();
    void chooseDefaultTarget();
    void listOperations();
    void apply();
    GenericImporterBase::Settings settingsOfChoice() const;
    void showGridState();

    int m_mode;
    std::shared_ptr<MorvaneCRS> m_inputCrs;
    MorvaneCRS m_initialCrs;
    MorvaneCRS m_projectCrs;
    const CsHandler& m_handler;
    GenericImporterBase* m_importer = nullptr;
    bool m_sameAsProjectAllowed = false;
    bool m_targetTouched = false;

    QRadioButton* m_geolocated;
    QRadioButton* m_local;
    QWidget* m_geolocatedPanel;
    QLabel* m_localNote;
    CrsComponentSelector* m_source;
    QComboBox* m_target = nullptr;
    QComboBox* m_operation = nullptr;
    std::vector<MorvaneCRS::Operation> m_operations;
    QLabel* m_gridWarning;
    QPushButton* m_gridButton;
};

/// Multiplies the point size of the widget's font by `factor`.
void scaleWidgetFont(QWidget* widget, double factor);
