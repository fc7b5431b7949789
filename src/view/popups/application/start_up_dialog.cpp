#include "view/popups/application/start_up_dialog.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

StartUpDialog::StartUpDialog(const LanguageOptions& languages, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_languageCombo(new QComboBox), m_usageReportingCheck(new QCheckBox) {
    setupUi();
    fillLanguages(languages);
    loadStored();
    connect(this, &QDialog::accepted, this, &StartUpDialog::store);
    resize(300, 100);
}

bool StartUpDialog::shouldShow() {
    return !CoreSettings::kLanguage.isStored() || !CoreSettings::kUsageReporting.isStored();
}

QString StartUpDialog::selectedTranslation() const {
    return m_languageCombo->currentData().toString();
}

void StartUpDialog::setupUi() {
    setUpDialog(*this, tr("title"));
    m_languageCombo->setObjectName("languageCombo");
    m_usageReportingCheck->setObjectName("usageReportingCheck");
    auto* form = new QFormLayout;
    form->addRow(tr("usage_reporting"), m_usageReportingCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("select_language")));
    layout->addWidget(m_languageCombo);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("continue"), tr("cancel")));
}

void StartUpDialog::fillLanguages(const LanguageOptions& languages) {
    for (const auto& [path, name] : languages)
        m_languageCombo->insertItem(path == CoreSettings::kEnglishTranslation ? 0 : m_languageCombo->count(), name,
                                    path);
}

void StartUpDialog::loadStored() {
    m_languageCombo->setCurrentIndex(0);
    selectData(*m_languageCombo, storedLanguage());
    m_usageReportingCheck->setChecked(CoreSettings::kUsageReporting.value());
}

void StartUpDialog::store() const {
    CoreSettings::kLanguage.setValue(selectedTranslation());
    CoreSettings::kUsageReporting.setValue(m_usageReportingCheck->isChecked());
}
