/*
 * Lets the user pick the project's coordinate system or tick the box for none, and hands the
 * choice to the project when the dialog is accepted. The constructor fills both controls from the
 * current projection; after that, a change of either runs updateAcceptButton, which keeps OK
 * disabled until there is something to accept. Nothing reaches the project before accept().
 */
#include "view/popups/crs/project_crs_selector_dialog.h"

#include "crs/display_name.h"
#include "project/project.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

QvProjectCrsSelectorDialog::QvProjectCrsSelectorDialog(std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QDialog(parent),
      m_project(std::move(project)),
      m_selector(new CrsComponentSelector),
      m_local(new QCheckBox(tr("local_cs"))) {
    setUpDialog(*this, tr("title"));
    const MorvaneCRS& current = m_project->projection();
    m_selector->setVerticalAllowed(true);
    m_selector->setCrs(current);
    m_local->setChecked(!current.isValid());

    auto* note = new QLabel(tr("no_reprojection_note"));
    note->setWordWrap(true);
    QDialogButtonBox* buttons = makeDialogButtons(this, tr("ok"), tr("cancel"));
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            m_accept = static_cast<QPushButton*>(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("current_crs").arg(CrsUtils::crsDisplayName(current))));
    layout->addWidget(m_local);
    layout->addWidget(m_selector);
    layout->addWidget(note);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(m_local, &QCheckBox::toggled, this, &QvProjectCrsSelectorDialog::updateAcceptButton);
    connect(m_selector, &CrsComponentSelector::crsChanged, this, &QvProjectCrsSelectorDialog::updateAcceptButton);
    // The controls were filled before the connections were made, so no signal has set the first
    // state of the button yet.
    updateAcceptButton();
    resize(720, 420);
}

void QvProjectCrsSelectorDialog::accept() {
    const MorvaneCRS chosen = m_local->isChecked() ? MorvaneCRS() : m_selector->crs();
    // Two invalid systems count as equal, so confirming "none" on a project without one sets
    // nothing. Two valid ones are compared by their WKT, and only a difference reaches the
    // project.
    if (chosen.isValid() != m_project->projection().isValid() ||
        (chosen.isValid() && chosen.toWkt() != m_project->projection().toWkt()))
        m_project->setProjection(chosen);
    QDialog::accept();
}

void QvProjectCrsSelectorDialog::updateAcceptButton() {
    m_selector->setEnabled(!m_local->isChecked());
    m_accept->setEnabled(m_local->isChecked() || m_selector->crs().isValid());
}
