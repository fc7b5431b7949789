#pragma once

#include "view/popups/classification/classification_wizard.h"

#include <set>

/// Pages 1 and 2: each runs its step of the classification when it is entered, behind a progress dialog, and then
/// lets the user toggle a region of the DSM as ground by clicking a point of it in the page's 3D view. A step that is
/// stopped or fails closes the wizard, which then writes no class.
class QvClassificationWizardStepPage : public QvClassificationWizardPage {
    Q_OBJECT

public:
    QvClassificationWizardStepPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                                   std::shared_ptr<Classification> classification, QWidget* parent);

protected:
    /// The cloud of the field "cloud_box", shown in the view.
    MorvanePointCloud::Ptr showChosenCloud();
    /// Runs `step` on a pool thread behind a progress dialog titled `title`; on a stop or a failure it closes the
    /// wizard, queued, and returns nothing.
    std::optional<std::set<int>> runStep(const QString& title,
                                         std::set<int> (Classification::*step)(Approximator::Proxy&));

    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<Classification> m_classification;

private:
    void toggleRegionAt(const QPoint& position);
};

/// Finds the regions. Its "Default" selects the largest region, its "Finish" writes the classes at once.
class QvClassificationWizardClassifyFirstPage final : public QvClassificationWizardStepPage {
    Q_OBJECT

public:
    QvClassificationWizardClassifyFirstPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                                            Classification::Options::Ptr options,
                                            std::shared_ptr<Classification> classification, QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override { return true; }
    void restoreDefaults() override;
    void recalculate() override {}
    void finish() override;

private:
    Classification::Options::Ptr m_options;
};

/// Adds what lies low enough above the terrain under the chosen regions. Its "Default" goes back to the result of its
/// first run, however often it was recalculated; Finish writes the classes.
class QvClassificationWizardClassifySecondPage final : public QvClassificationWizardStepPage {
    Q_OBJECT

public:
    QvClassificationWizardClassifySecondPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                                             std::shared_ptr<Classification> classification, QWidget* parent = nullptr);

    void initializePage() override { runSecondStep(true); }
    bool validatePage() override;
    void restoreDefaults() override;
    void recalculate() override { runSecondStep(false); }

private:
    void runSecondStep(bool initial);

    std::set<int> m_initialRegions;
};
