/*
 * Sets up the four pages around one shared MorOrientation and decides what becomes of its work
 * when the wizard ends. accept() applies it as a task of the host and closes only if that
 * succeeded. reject() closes at once when there is nothing to keep, and otherwise lets the user's
 * answer choose between staying, keeping and discarding.
 */
#include "view/popups/georeferencing/geo_orientation_wizard.h"

#include "orientation/georeferencing/orientation.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/georeferencing/orientation_verify_page.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

QvGeoOrientationWizard::QvGeoOrientationWizard(WindowHost& host, std::shared_ptr<MorvaneImageSet> imageSet,
                                               QWidget* parent, Qt::WindowFlags flags)
    : QWizard(parent, flags), m_host(host), m_project(host.project()) {
    setWizardStyle(ModernStyle);
    // The wizard deletes itself once closed, so it has to be created with new, and its creator
    // must not use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setAutoFillBackground(true);
    setButtonText(NextButton, tr("next"));
    setButtonText(CancelButton, tr("cancel"));
    setButtonText(FinishButton, tr("finish"));

    m_orientation = std::make_shared<MorOrientation>(std::move(imageSet));
    // QWizard moves on to the next higher id by default, so the values of PageId set the order of
    // the pages.
    setPage(ConfigurationPage, new QvGcpConfigurationPage(host, m_orientation));
    setPage(LocatePage, new QvOrientationLocatePage(host, m_orientation));
    setPage(VerifyPage, new QvOrientationVerifyPage(host, m_orientation));
    setPage(SummaryPage, new QvOrientationSummaryPage(host, m_orientation, this));
}

QvGeoOrientationWizard::~QvGeoOrientationWizard() = default;

void QvGeoOrientationWizard::accept() {
    const bool applied = m_host.runTask(false, [this](MorOutStream* stream) {
        stream->streamTitle(tr("orientation"));
        stream->streamOut(tr("finalizing"));
        m_orientation->apply();
    });
    if (applied)
        QDialog::accept();
}

void QvGeoOrientationWizard::reject() {
    if (!m_orientation->hasMarksToKeep())
        return QWizard::reject();
    // Starts as Stay, so a box that closes without a chosen button leaves the wizard open and
    // loses nothing.
    enum class Answer { Stay, Keep, Discard } answer = Answer::Stay;
    QvUtils::messageBox(
        this, QMessageBox::Question, tr("unsaved_marks_title"), tr("unsaved_marks_text"), QMessageBox::NoButton,
        QMessageBox::NoButton, [&](QMessageBox* box) {
            QPushButton* keep = box->addButton(tr("keep_marks"), QMessageBox::AcceptRole);
            QPushButton* discard = box->addButton(tr("discard_marks"), QMessageBox::DestructiveRole);
            // Escape in the box means going on with the wizard, not discarding.
            box->setEscapeButton(box->addButton(tr("go_on"), QMessageBox::RejectRole));
            box->setDefaultButton(keep);
            connect(box, &QMessageBox::buttonClicked, box, [&, keep, discard](QAbstractButton* chosen) {
                answer = chosen == keep ? Answer::Keep : chosen == discard ? Answer::Discard : Answer::Stay;
            });
        });
    if (answer == Answer::Stay)
        return;
    if (answer == Answer::Keep) {
        // Has to come before the autosave, so that the marks are in the project when it is saved.
        m_orientation->keepMarks();
        m_host.autosave();
    }
    // Reached after Keep and Discard alike. Discarding needs no step of its own, because the job
    // has worked on its own copy of the scene.
    QWizard::reject();
}
