/*
 * Builds a tabbed dialog over the application settings, fills its fields from the stored values
 * and writes them back when it is accepted. The make functions create the fields, so they run
 * before anything names, loads or connects them. Loading works on a copy of the shared
 * `ApplicationSettings`, while saving writes to the shared object itself, except for the values
 * that wait for a restart. Changing one of those shows a notice at the bottom of the dialog.
 */
#include "view/popups/application/application_settings_dialog.h"

#include "core/settings/feature_defaults.h"
#include "core/settings/languages.h"
#include "view/popups/application/gpu_list.h"
#include "view/popups/application/unit_selector.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The range also clamps what is loaded: with a range of 1 to 8, a stored 16 shows as 8, and
// accepting the dialog then stores 8.
QSpinBox* makeSpinBox(int least, int most) {
    auto* box = new IntegerField;
    box->setRange(least, most);
    box->setGroupSeparatorShown(true);
    return box;
}

QFrame* makeSeparator() {
    auto* line = new QFrame;
    line->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
    return line;
}

// The fields are made without a parent; setting the layout on the page makes them its children,
// and the tab widget takes over the page.
void addTab(QTabWidget& tabs, const QString& title, QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    tabs.addTab(page, title);
}

} // namespace

QvApplicationSettings::QvApplicationSettings(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    setupUi();
    // Loads before the signals below are connected, since filling the fields emits the same change
    // signals and would show the restart notice without any edit by the user.
    loadSettings();

    // The slot takes no arguments, so one pointer serves all three signals; Qt drops the index or
    // value they carry.
    const auto notify = &QvApplicationSettings::notifyRestartRequired;
    connect(m_languageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, notify);
    connect(m_decimalPlacesCadSpin, qOverload<int>(&QSpinBox::valueChanged), this, notify);
    connect(m_unitSelector, &UnitSelector::changed, this, notify);
    // Saving hangs on acceptance alone, so cancelling leaves both the running and the stored
    // settings as they were.
    connect(this, &QDialog::accepted, this, &QvApplicationSettings::saveSettings);
}

void QvApplicationSettings::setupUi() {
    setUpDialog(*this, tr("title"));

    auto* tabs = new QTabWidget;
    // These two forms are kept in variables because their labels are aligned with each other once
    // both exist.
    QFormLayout* bundleAdjustment = makeBundleAdjustmentForm();
    QFormLayout* reconstruction = makeReconstructionForm();
    addTab(*tabs, tr("general_tab"), makeGeneralForm());
    addTab(*tabs, tr("gpu_tab"), makeGpuLayout());
    addTab(*tabs, tr("bundle_adjustment_tab"), bundleAdjustment);
    addTab(*tabs, tr("reconstruction_tab"), reconstruction);
    alignFormLabels({bundleAdjustment, reconstruction});

    m_restartLabel = new QLabel(this);
    m_restartLabel->setStyleSheet("font-style: italic");
    m_restartLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_restartLabel->hide();

    // Must follow the make functions above: until they have run, the field pointers are null and
    // naming them would crash.
    nameFields();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(m_restartLabel);
    layout->addWidget(makeDialogButtons(this, tr("ok"), tr("cancel")));
}

void QvApplicationSettings::nameFields() {
    const std::pair<QWidget*, const char*> fields[] = {
        {m_languageCombo, "languageCombo"},
        {m_decimalPlacesCadSpin, "decimalPlacesCadSpin"},
        {m_autosaveCheck, "autosaveCheck"},
        {m_usageReportingCheck, "usageReportingCheck"},
        {m_gpuList, "gpuList"},
        {m_bundleAdjustmentWorkersSpin, "bundleAdjustmentWorkersSpin"},
        {m_bundleAdjustmentFeaturesSpin, "bundleAdjustmentFeaturesSpin"},
        {m_bundleAdjustmentLevelCombo, "bundleAdjustmentLevelCombo"},
        {m_reconstructionThreadsSpin, "reconstructionThreadsSpin"},
    };
    for (const auto& [widget, name] : fields)
        widget->setObjectName(name);
}

QFormLayout* QvApplicationSettings::makeGeneralForm() {
    m_languageCombo = new QComboBox;
    for (const auto& [path, name] : languageOptions())
        m_languageCombo->addItem(name, path);
    m_unitSelector = new UnitSelector;
    m_decimalPlacesCadSpin = makeSpinBox(1, 5);
    m_autosaveCheck = new QCheckBox;
    m_usageReportingCheck = new QCheckBox;

    auto* form = new QFormLayout;
    form->addRow(tr("general_language"), m_languageCombo);
    form->addRow(makeSeparator());
    form->addRow(tr("general_units"), m_unitSelector);
    form->addRow(makeSeparator());
    form->addRow(new QLabel(tr("general_decimal_places")));
    form->addRow(tr("general_decimal_places_cad"), m_decimalPlacesCadSpin);
    form->addRow(makeSeparator());
    form->addRow(tr("general_autosave"), m_autosaveCheck);
    form->addRow(tr("general_usage_reporting"), m_usageReportingCheck);
    return form;
}

QLayout* QvApplicationSettings::makeGpuLayout() {
    m_gpuList = new GpuList;
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(tr("gpu_available_devices")));
    layout->addWidget(m_gpuList);
    // An empty list would say nothing of why it is empty.
    if (m_gpuList->count() == 0) {
        m_gpuList->hide();
        auto* none = new QLabel(tr("gpu_no_device"));
        none->setObjectName("noGpuDevice");
        none->setWordWrap(true);
        layout->addWidget(none);
        layout->addStretch();
    }
    return layout;
}

QFormLayout* QvApplicationSettings::makeBundleAdjustmentForm() {
    // idealThreadCount() returns 1 when the number of cores cannot be detected, so the range is
    // never empty.
    m_bundleAdjustmentWorkersSpin = makeSpinBox(1, QThread::idealThreadCount());
    m_bundleAdjustmentFeaturesSpin = makeSpinBox(1'000, 250'000);
    m_bundleAdjustmentLevelCombo = new QComboBox;
    // The enum values are stored as int item data, which is what saveSettings() reads back with
    // toInt(); the order of the items does not matter to it.
    m_bundleAdjustmentLevelCombo->addItem(tr("bundle_adjustment_features_level_normal"), int(FeaturesLevel::Normal));
    m_bundleAdjustmentLevelCombo->addItem(tr("bundle_adjustment_features_level_high"), int(FeaturesLevel::High));
    m_bundleAdjustmentLevelCombo->addItem(tr("bundle_adjustment_features_level_ultra"), int(FeaturesLevel::Extreme));

    auto* form = new QFormLayout;
    form->addRow(tr("bundle_adjustment_max_cpu_workers"), m_bundleAdjustmentWorkersSpin);
    form->addRow(tr("bundle_adjustment_max_features"), m_bundleAdjustmentFeaturesSpin);
    form->addRow(tr("bundle_adjustment_features_level"), m_bundleAdjustmentLevelCombo);
    return form;
}

QFormLayout* QvApplicationSettings::makeReconstructionForm() {
    m_reconstructionThreadsSpin = makeSpinBox(1, QThread::idealThreadCount());
    auto* form = new QFormLayout;
    form->addRow(tr("reconstruction_max_threads"), m_reconstructionThreadsSpin);
    return form;
}

// Runs at every change of a field that needs a restart, so choosing another language while the
// notice is visible rewrites it in that language. Nothing hides it again, even if the old value is
// put back.
void QvApplicationSettings::notifyRestartRequired() {
    const QString text =
        textInLanguage(m_languageCombo->currentData().toString(), "QvApplicationSettings", "restart_required");
    // When no text is found for the selected language, the notice falls back to the language the
    // dialog is running in.
    m_restartLabel->setText(text.isEmpty() ? tr("restart_required") : text);
    m_restartLabel->show();
}

void QvApplicationSettings::loadSettings() {
    // A copy, so that load() does not bring stored values into the running program. If 4 decimal
    // places were saved while the program runs with 2, the dialog shows 4 and the program keeps 2.
    ApplicationSettings stored = ApplicationSettings::instance();
    stored.load();
    selectData(*m_languageCombo, storedLanguage(), CoreSettings::kEnglishTranslation);
    m_unitSelector->setUnit(MorOptions::Unit::load());
    m_decimalPlacesCadSpin->setValue(stored.decimalPlacesCad);
    m_autosaveCheck->setChecked(stored.autosave);
    m_usageReportingCheck->setChecked(stored.usageReporting);
    m_gpuList->load(stored.gpus);
    m_bundleAdjustmentWorkersSpin->setValue(stored.bundleAdjustmentMaxThreads);
    m_bundleAdjustmentFeaturesSpin->setValue(stored.bundleAdjustmentMaxFeatures);
    selectData(*m_bundleAdjustmentLevelCombo, stored.bundleAdjustmentDetectLevel, 1);
    m_reconstructionThreadsSpin->setValue(stored.reconstructionMaxThreads);
}

void QvApplicationSettings::saveSettings() {
    // The language and the unit have their own settings outside `ApplicationSettings`, so they are
    // stored separately here.
    CoreSettings::kLanguage.setValue(m_languageCombo->currentData().toString());
    MorOptions::Unit::save(m_unitSelector->unit());

    // A reference, unlike in loadSettings(): these values change in the running program at once.
    ApplicationSettings& running = ApplicationSettings::instance();
    running.autosave = m_autosaveCheck->isChecked();
    running.usageReporting = m_usageReportingCheck->isChecked();
    m_gpuList->storeIn(running.gpus);
    running.bundleAdjustmentMaxThreads = m_bundleAdjustmentWorkersSpin->value();
    running.bundleAdjustmentMaxFeatures = m_bundleAdjustmentFeaturesSpin->value();
    running.bundleAdjustmentDetectLevel = m_bundleAdjustmentLevelCombo->currentData().toInt();
    running.reconstructionMaxThreads = m_reconstructionThreadsSpin->value();

    // The copy is taken after the edits above, so it carries them all, and only it gets the new
    // decimal places. The running object keeps its old number until the next start.
    ApplicationSettings stored = running;
    stored.decimalPlacesCad = m_decimalPlacesCadSpin->value();
    stored.save();
}
