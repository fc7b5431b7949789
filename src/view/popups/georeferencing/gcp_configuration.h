/// Where the user reviews ground control points: per point, whether it is a GCP or a validation point, the kind of
/// target that marks it on the ground and the target's size; and where GCP files and GCP image positions are imported.
/// It edits a map of priors that its caller owns and keeps alive. GUI thread only.
#pragma once

#include "crs/cs_handler.h"
#include "image/scene/bundle.h"
#include "orientation/georeferencing/gcp_replacement.h"
#include "project/project.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class WindowHost;

class GcpConfiguration : public QWidget, public MorSettingsClient {
    Q_OBJECT

public:
    using Priors = Bundle::ById<BundleGroundControlPointPrior>;
    using Kind = AbstractGCPParameters::Kind;

    GcpConfiguration(WindowHost& host, Priors* priors, QWidget* parent = nullptr);

    void setImportButtonVisible(bool visible);
    /// One copy per prior, by ascending id.
    std::vector<BundleGroundControlPointPrior> gcps() const;
    /// Replaces the priors, under the ids 0, 1, 2, ...
    void setGcps(const std::vector<BundleGroundControlPointPrior>& gcps);
    /// Whether the points of the last accepted import are in a frame of their own, without a coordinate system.
    bool importedLocal() const { return m_importedLocal; }
    /// The marks of the points, which an import keeps for the points of the same name; the caller keeps them alive.
    void setMarks(const Bundle::ById<BundleGroundControlPoint>* marks) { m_marks = marks; }
    /// What the last accepted import replaced; its points are those of the table.
    const GcpReplacement& lastReplacement() const { return m_replacement; }
    void fillTable();

    void loadSettings() override;
    void saveSettings() override;

    QComboBox& generalTypeCombo() const { return *m_generalType; }
    QDoubleSpinBox& generalParameterBox() const { return *m_generalParameter; }
    QTableWidget& table() const { return *m_table; }

public Q_SLOTS:
    /// Opens the GCP import. A cancelled import, or one that yields no point, changes nothing; so does one whose
    /// replacement of points that have marks the user does not confirm.
    void importGcpData();
    void importGcpImagePositions();

Q_SIGNALS:
    void gcpsImported();
    /// From the import job's thread: the file of GCP image positions that the user chose.
    void importGcpImagePositionsS(QString path);

private:
    double unitFactor() const { return m_handler->axis(1).unitFactor; }
    std::shared_ptr<const AbstractGCPParameters> parametersOfKind(Kind kind) const;
    void applyImport(std::vector<BundleGroundControlPointPrior> imported, bool local);
    void applyGeneralTargetType();
    void applyGeneralParameter();
    void fillRow(int row, std::uint64_t id, BundleGroundControlPointPrior& prior);
    QComboBox* makeTypeCombo() const;

    WindowHost& m_host;
    const CsHandler* m_handler;
    std::shared_ptr<MorvaneProject> m_project;
    Priors* m_priors;
    QDoubleSpinBox* m_generalParameter;
    QComboBox* m_generalType;
    QLabel* m_generalParameterLabel;
    QTableWidget* m_table;
    QPushButton* m_importButton;
    bool m_importedLocal = false;
    const Bundle::ById<BundleGroundControlPoint>* m_marks = nullptr;
    GcpReplacement m_replacement;
};

/// Asks before an import removes points that the user has: names them and counts their marks. True when nothing is
/// removed, or the user confirms.
bool confirmGcpReplacement(QWidget* parent, const GcpReplacement& replacement);

/// A size of a target, when it has one.
std::optional<double> targetSize(const AbstractGCPParameters* parameters);
