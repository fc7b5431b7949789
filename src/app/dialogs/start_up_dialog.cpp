/*
 * Asks for the language and for consent to usage reporting, and keeps both answers in the
 * settings. The constructor builds the widgets, fills the language list and then selects the
 * stored values, which needs the filled list. Only accepting the dialog writes anything.
 */
#include "app/dialogs/start_up_dialog.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr char kUsageReportingSetting[] = "settings/General/UsageReporting";

} // namespace

StartUpDialog::StartUpDialog(const LanguageOptions& languages, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_languageCombo(new QComboBox), m_usageReportingCheck(new QCheckBox) {
    setupUi();
    fillLanguages(languages);
    loadStored();
    // Cancelling stores nothing, so shouldShow still finds the missing keys at the next start.
    connect(this, &QDialog::accepted, this, &StartUpDialog::store);
    resize(300, 100);
}

bool StartUpDialog::shouldShow() {
    const QSettings settings;
    // One missing answer is enough to ask again; the dialog then preselects the one that is
    // stored.
    return !settings.contains(kLanguageSetting) || !settings.contains(kUsageReportingSetting);
}

QString StartUpDialog::selectedTranslation() const {
    return m_languageCombo->currentData().toString();
}

void StartUpDialog::setupUi() {
    setWindowTitle(tr("title"));
    removeContextHelpButton(this);
    auto* form = new QFormLayout;
    form->addRow(tr("usage_reporting"), m_usageReportingCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("select_language")));
    layout->addWidget(m_languageCombo);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("continue"), tr("cancel")));
}

void StartUpDialog::fillLanguages(const LanguageOptions& languages) {
    // English goes to the top and the others keep their order: German, English, Italian become
    // English, German, Italian.
    for (const auto& [path, name] : languages)
        m_languageCombo->insertItem(path == kEnglishTranslation ? 0 : m_languageCombo->count(), name, path);
}

void StartUpDialog::loadStored() {
    // findData gives -1 for a language that is not listed; the first entry is then selected.
    m_languageCombo->setCurrentIndex(std::max(0, m_languageCombo->findData(storedLanguage())));
    m_usageReportingCheck->setChecked(QSettings().value(kUsageReportingSetting, true).toBool());
}

void StartUpDialog::store() const {
    QSettings settings;
    settings.setValue(kLanguageSetting, selectedTranslation());
    settings.setValue(kUsageReportingSetting, m_usageReportingCheck->isChecked());
}
