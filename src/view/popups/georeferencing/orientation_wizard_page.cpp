/*
 * Holds what the wizard's pages share and builds the note that tells what an incomplete page still
 * waits for.
 */
#include "view/popups/georeferencing/orientation_wizard_page.h"

#include "view/widgets/host/window_host.h"

#include <QLabel>

OrientationWizardPage::OrientationWizardPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                             QWidget* parent)
    : QWizardPage(parent),
      m_host(host),
      m_handler(&host.csHandler()),
      m_orientation(std::move(orientation)),
      m_project(host.project()) {}

QString OrientationWizardPage::missingText() const {
    return {};
}

// The note stays hidden until the first completeChanged, so a page must emit that signal whenever
// isComplete or missingText may give a new answer.
QLabel* OrientationWizardPage::makeMissingNote() {
    auto* note = new QLabel;
    note->setObjectName("missing_note");
    note->setWordWrap(true);
    note->setStyleSheet("QLabel { color: red; }");
    note->hide();
    connect(this, &QWizardPage::completeChanged, note, [this, note] {
        const QString missing = isComplete() ? QString() : missingText();
        note->setText(missing);
        note->setVisible(!missing.isEmpty());
    });
    return note;
}
