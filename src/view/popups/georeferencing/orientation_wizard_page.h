/// What the pages of the georeferencing wizard share: the window's host, whose project and coordinates they show and
/// through which they run their steps as jobs, and the orientation that they build together. GUI thread only.
#pragma once

#include <QWizardPage>

#include <memory>

class CsHandler;
class QLabel;
class MorOrientation;
class MorvaneProject;
class WindowHost;

class OrientationWizardPage : public QWizardPage {
protected:
    OrientationWizardPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation, QWidget* parent);

    /// What Next waits for while the page is incomplete, for the user.
    virtual QString missingText() const;
    /// A note, for the page's layout, that shows `missingText` while the page is incomplete. It follows
    /// `completeChanged`.
    QLabel* makeMissingNote();

    WindowHost& m_host;
    const CsHandler* m_handler;
    std::shared_ptr<MorOrientation> m_orientation;
    std::shared_ptr<MorvaneProject> m_project;
};
