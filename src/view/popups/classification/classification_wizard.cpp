/*
 * Assembles the three pages of the ground classification and gives each page the means to own a 3D
 * view. The pages work on one shared options object and one shared `Classification`, both created
 * before them. Each page change updates the custom buttons and drops the clouds from the views of
 * the other pages, while button clicks are passed to the current page. Rejecting the wizard resets
 * the classification before the dialog ends.
 */
#include "view/popups/classification/classification_wizard.h"

#include "view/widgets/host/window_host.h"

#include "project/project.h"
#include "view/popups/classification/classification_cloud_page.h"
#include "view/popups/classification/classification_step_pages.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/models/view_model.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>

QvClassificationWizardPage::QvClassificationWizardPage(QWidget* parent) : QWizardPage(parent) {
    setAutoFillBackground(true);
}

// Defined here because the header merely declares `MorViewModel`, and destroying the `unique_ptr`
// needs the complete type.
QvClassificationWizardPage::~QvClassificationWizardPage() = default;

void QvClassificationWizardPage::finish() {
    wizard()->accept();
}

// Has to run before `view()` or `setViewFollowsClouds`, which dereference `m_view` without a test.
// The view is a child of the page, while its model belongs to the page through the `unique_ptr`.
void QvClassificationWizardPage::makeView(const CsHandler& handler, const std::shared_ptr<MorvaneProject>& project) {
    m_viewModel = std::make_unique<MorViewModel>();
    m_view = new QvRenderArea(&handler, project, m_viewModel.get(), this);
    m_view->renderers().worldCenter().setVisible(false);
    // No video is recorded here, and the button would do nothing.
    for (QAbstractButton* button : m_view->findChildren<QAbstractButton*>())
        if (button->toolTip() == QvRenderArea::tr("recorder") || button->text() == QvRenderArea::tr("recorder"))
            button->hide();
    // With the view as context object, the connection ends when the view is destroyed.
    connect(&project->pointClouds(), &ObjectListSignals::renderedChanged, m_view,
            [this] { m_view->renderPointClouds(false); });
}

void QvClassificationWizardPage::setViewFollowsClouds(bool follows) {
    if (follows) {
        m_view->enablePointClouds();
        m_view->renderPointClouds(true);
    } else {
        m_view->disablePointClouds();
    }
}

void QvClassificationWizardPage::closeWizardLater() {
    // The call through the member pointer is virtual, so the wizard's own `reject` runs and resets
    // the classification.
    QMetaObject::invokeMethod(wizard(), &QWizard::reject, Qt::QueuedConnection);
}

QvClassificationWizard::QvClassificationWizard(WindowHost& host, QWidget* parent)
    : QWizard(parent),
      m_host(host),
      m_project(host.project()),
      m_options(std::make_shared<Classification::Options>(defaultOptions())),
      m_classification(std::make_shared<Classification>()) {
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr("classification"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    setButtonText(QWizard::NextButton, tr("next"));
    setButtonText(QWizard::CancelButton, tr("cancel"));
    setButtonText(QWizard::FinishButton, tr("finish"));
    setButtonText(QWizard::CustomButton1, tr("default"));
    setButtonText(QWizard::CustomButton2, tr("recalculate"));
    // A second Finish, as Qt shows its own on the last page and the user may also stop after the
    // first step.
    setButtonText(QWizard::CustomButton3, tr("finish"));
    setOption(QWizard::HaveCustomButton1);
    setOption(QWizard::HaveCustomButton2);
    setOption(QWizard::HaveCustomButton3);
    connect(this, &QWizard::customButtonClicked, this, &QvClassificationWizard::onCustomButtonClicked);
    setButtonLayout({QWizard::CustomButton1, QWizard::CustomButton2, QWizard::Stretch, QWizard::CustomButton3,
                     QWizard::CancelButton, QWizard::NextButton, QWizard::FinishButton});

    const CsHandler& handler = host.csHandler();
    // `addPage` numbers the pages from 0 in the order of these calls. The order must match
    // `PageId`, by which the custom buttons are shown and hidden.
    addPage(new QvClassificationWizardCloudPage(handler, m_project, m_options, this));
    addPage(new QvClassificationWizardClassifyFirstPage(handler, m_project, m_options, m_classification, this));
    addPage(new QvClassificationWizardClassifySecondPage(handler, m_project, m_classification, this));
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::NoBackButtonOnLastPage);
    // Connected before the wizard is first shown, so that entering page 0 already sets the
    // buttons.
    connect(this, &QWizard::currentIdChanged, this, &QvClassificationWizard::updateCustomButtons);
    connect(this, &QWizard::currentIdChanged, this, &QvClassificationWizard::showCloudsOnlyOnCurrentPage);
}

Classification::Options QvClassificationWizard::defaultOptions() {
    Classification::Options options;
    // The DSM options are held through a pointer, so each call makes a new object; editing the
    // options from one call does not change those from another. The cell size starts at 1.0.
    options.dsmOptions = std::make_shared<MorDsmCalculation::Options>(MorDsmCalculation::Options{
        .cellSize = 1.0f, .fillMode = MorDsmCalculation::INNER, .smoothing = 1, .heightRule = MorDsmCalculation::MEAN});
    return options;
}

void QvClassificationWizard::reject() {
    m_classification->reset();
    QDialog::reject();
}

void QvClassificationWizard::closeEvent(QCloseEvent* event) {
    // The base handler turns closing a visible window into `reject`, so the classification is
    // reset as it is on Cancel.
    QDialog::closeEvent(event);
    event->ignore();
}

// Null while the wizard has no current page, which the caller has to test for.
QvClassificationWizardPage* QvClassificationWizard::currentClassificationPage() const {
    return qobject_cast<QvClassificationWizardPage*>(currentPage());
}

void QvClassificationWizard::onCustomButtonClicked(int which) {
    QvClassificationWizardPage* page = currentClassificationPage();
    if (!page)
        return;
    if (which == QWizard::CustomButton1)
        page->restoreDefaults();
    else if (which == QWizard::CustomButton2)
        page->recalculate();
    else if (which == QWizard::CustomButton3)
        page->finish();
}

// For id 1 this shows "Default" and the custom "Finish"; for id 2 "Default" and "Recalculate"; for
// id 0 "Default" alone.
void QvClassificationWizard::updateCustomButtons(int id) {
    button(QWizard::CustomButton1)->setVisible(true);
    button(QWizard::CustomButton2)->setVisible(id == SecondStepPage);
    button(QWizard::CustomButton3)->setVisible(id == FirstStepPage);
}

// Only takes clouds away: the current page switches its own view on. `this->page` is spelled out
// because the local variable `page` hides the method.
void QvClassificationWizard::showCloudsOnlyOnCurrentPage(int id) {
    for (const int pageId : pageIds())
        if (auto* page = qobject_cast<QvClassificationWizardPage*>(this->page(pageId)); page && pageId != id)
            page->setViewFollowsClouds(false);
}
