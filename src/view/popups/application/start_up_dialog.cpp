/*
 * Asks for a language and for consent to usage reporting, and writes both settings only when the
 * dialog is accepted. Choosing a language just emits a signal; if the receiver installs a
 * translator, Qt sends a language change event, and `changeEvent` then sets all texts again. The
 * constructor builds the controls, fills the languages and restores the stored values before it
 * connects the language box, so none of these steps looks like a choice of the user.
 */
#include "view/popups/application/start_up_dialog.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

StartUpDialog::StartUpDialog(const LanguageOptions& languages, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_languageCombo(new QComboBox),
      m_usageReportingCheck(new QCheckBox),
      m_languageLabel(new QLabel),
      m_usageReportingLabel(new QLabel) {
    setupUi();
    fillLanguages(languages);
    loadStored();
    // Cancelling stores nothing, so `shouldShow` still holds at the next start if an answer was
    // missing.
    connect(this, &QDialog::accepted, this, &StartUpDialog::store);
    connect(m_languageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { Q_EMIT languageChosen(selectedTranslation()); });
    resize(300, 100);
}

bool StartUpDialog::shouldShow() {
    return !CoreSettings::kLanguage.isStored() || !CoreSettings::kUsageReporting.isStored();
}

QString StartUpDialog::selectedTranslation() const {
    return m_languageCombo->currentData().toString();
}

void StartUpDialog::changeEvent(QEvent* event) {
    // Qt does not translate texts that are already set, so each one has to be fetched again.
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QDialog::changeEvent(event);
}

void StartUpDialog::setupUi() {
    setUpDialog(*this, tr("title"));
    m_languageCombo->setObjectName("languageCombo");
    m_usageReportingCheck->setObjectName("usageReportingCheck");
    auto* form = new QFormLayout;
    form->addRow(m_usageReportingLabel, m_usageReportingCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_languageLabel);
    layout->addWidget(m_languageCombo);
    layout->addLayout(form);
    m_buttons = makeDialogButtons(this, tr("continue"), tr("cancel"));
    layout->addWidget(m_buttons);
    showTexts();
}

void StartUpDialog::showTexts() {
    setWindowTitle(tr("title"));
    m_languageLabel->setText(tr("select_language"));
    m_usageReportingLabel->setText(tr("usage_reporting"));
    // Without this check, a language change that arrives before `setupUi` has made the buttons
    // would go through a null pointer.
    if (!m_buttons)
        return;
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    // The role tells the buttons apart, since their texts are what changes here and their
    // positions depend on the platform.
    for (QAbstractButton* button : buttons)
        button->setText(m_buttons->buttonRole(button) == QDialogButtonBox::AcceptRole ? tr("continue") : tr("cancel"));
}

void StartUpDialog::fillLanguages(const LanguageOptions& languages) {
    // English goes to the front and the others are appended in their given order: a, English, c
    // becomes English, a, c.
    for (const auto& [path, name] : languages)
        m_languageCombo->insertItem(path == CoreSettings::kEnglishTranslation ? 0 : m_languageCombo->count(), name,
                                    path);
}

void StartUpDialog::loadStored() {
    // The first entry, English when it is offered, is the starting point from which the stored
    // language is then selected.
    m_languageCombo->setCurrentIndex(0);
    selectData(*m_languageCombo, storedLanguage());
    m_usageReportingCheck->setChecked(CoreSettings::kUsageReporting.value());
}

void StartUpDialog::store() const {
    CoreSettings::kLanguage.setValue(selectedTranslation());
    CoreSettings::kUsageReporting.setValue(m_usageReportingCheck->isChecked());
}
