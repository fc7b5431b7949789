/// The ground classification of a point cloud as a wizard: the cloud and the parameters, then the two steps of
/// `Classification`, after each of which the user clicks the regions of the DSM that are ground in a 3D view. Until
/// the wizard finishes, the candidate ground points are only the cloud's selection; finishing writes class 2 (ground)
/// into them and class 1 into the other points of the visible classes. Cancel clears the selection and writes nothing.
#pragma once

#include "pointcloud/classification/classification.h"

#include <QWizard>

class WindowHost;
#include <QWizardPage>

#include <memory>

class CsHandler;
class MorViewModel;
class MorvaneProject;
class QvRenderArea;

/// A page with a 3D view of the project's clouds, which the view uploads only while the page is current.
class QvClassificationWizardPage : public QWizardPage {
    Q_OBJECT

public:
    explicit QvClassificationWizardPage(QWidget* parent = nullptr);
    ~QvClassificationWizardPage() override;

    /// "Default".
    virtual void restoreDefaults() = 0;
    /// "Recalculate".
    virtual void recalculate() = 0;
    /// The custom "Finish": accepts the wizard.
    virtual void finish();

    QvRenderArea& view() const { return *m_view; }
    /// Shows the clouds in the page's view, or drops them from it.
    void setViewFollowsClouds(bool follows);

protected:
    /// Without a CAD controller: the pages pick points from the view's depth.
    void makeView(const CsHandler& handler, const std::shared_ptr<MorvaneProject>& project);
    /// Queued, since a page may not end its wizard from inside `initializePage`.
    void closeWizardLater();

private:
    std::unique_ptr<MorViewModel> m_viewModel;
    QvRenderArea* m_view = nullptr;
};

/// Modal; it deletes itself when closed. GUI thread only. `handler` must outlive it.
class QvClassificationWizard : public QWizard {
    Q_OBJECT

public:
    enum PageId { CloudPage = 0, FirstStepPage = 1, SecondStepPage = 2 };

    /// Classifies a cloud of the host's project; its steps run as the host's jobs.
    explicit QvClassificationWizard(WindowHost& host, QWidget* parent = nullptr);

    WindowHost& host() const { return m_host; }

    /// The options as the wizard starts them: those of the engine, over a DSM of 0.5 m cells, unsmoothed, filled
    /// within the data.
    static Classification::Options defaultOptions();

    const Classification::Options::Ptr& options() const { return m_options; }
    const std::shared_ptr<Classification>& classification() const { return m_classification; }

    /// Resets the classification first.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onCustomButtonClicked(int which);
    void updateCustomButtons(int id);
    void showCloudsOnlyOnCurrentPage(int id);
    QvClassificationWizardPage* currentClassificationPage() const;

    WindowHost& m_host;
    std::shared_ptr<MorvaneProject> m_project;
    Classification::Options::Ptr m_options;
    std::shared_ptr<Classification> m_classification;
};
