/*
 * Turns the radio buttons, the source selector and the target and operation combos into one
 * settings value for the bound importer. A new source runs through `sourceChanged`, which copies
 * the CRS to `m_inputCrs`, moves an untouched target to its default and lists the operations
 * again; a new target only lists the operations. Both end in `apply`, which writes the settings,
 * refreshes the grid warning and emits `selectionChanged`. The target lives as a text in the
 * combo's item data, from which `targetCrs` and `settingsOfChoice` find the preset or UTM zone
 * group.
 */
#include "view/popups/crs/crs_selector_widget.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "crs/database.h"
#include "crs/display_name.h"
#include "crs/operation.h"
#include "crs/presets.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/crs_settings.h"
#include "view/popups/crs/grid_files_dialog.h"
#include "view/popups/popup_settings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <atomic>
#include <cmath>

namespace {

// This widget reads it only while it builds its panel, so a later change shows in new widgets
// alone.
std::atomic_bool advancedCrsMode = false;

// The target texts are item data of the combo and also go into the saved settings: once a text
// changes, `restore` no longer finds a choice saved under the old one.
const QString kSameAsSource = QStringLiteral("SAME_AS_SOURCE");
const QString kProjectTarget = QStringLiteral("PROJECT");
const QString kUtmZone = QStringLiteral("AUTODETECT_UTM_ZONE");
const QString kAutomaticOperation = QStringLiteral("AUTODETECT_OPERATION");
const QString kPreset = QStringLiteral("PRESET");
constexpr char kChoiceSeparator = ':';
const QString kDefaultUtmGroup = QStringLiteral("WGS 84");

using Preset = CrsUtils::Preset::DatabaseInputBase;
using UtmZoneGroup = MorvaneCRS::Database::UtmZoneGroup;

/// Read once: each reading of the database takes a tenth of a second. None of them has a vertical CRS.
const std::map<QString, UtmZoneGroup>& utmZoneGroups() {
    static const std::map<QString, UtmZoneGroup> groups = MorvaneCRS::Database::utmZoneGroups();
    return groups;
}

// Gives "PRESET:country/name". `presetOfChoice` builds the same text for each preset and compares,
// so the format is defined here alone.
QString presetChoice(const Preset& preset) {
    return kPreset + kChoiceSeparator + preset.country() + '/' + preset.name();
}

// Null for a choice that is no preset, such as "SAME_AS_SOURCE" or a UTM zone group, so callers
// also use it as the test for a preset.
const Preset* presetOfChoice(const QString& choice) {
    for (const auto& preset : CrsUtils::Preset::all())
        if (const auto* input = dynamic_cast<const Preset*>(preset.get()); input && presetChoice(*input) == choice)
            return input;
    return nullptr;
}

QString utmChoice(const QString& group) {
    return kUtmZone + kChoiceSeparator + group;
}

QString accuracyText(const MorvaneCRS::Operation& operation) {
    // NaN stands for an unknown accuracy and is tested first, since it would fail `< 1` and be
    // printed as a number. An accuracy of 0.5 goes to `plainNumber` with 2, one of 3 with 0.
    const double accuracy = operation.accuracy();
    if (std::isnan(accuracy))
        return CrsSelectorWidget::tr("accuracy_unknown");
    return CrsSelectorWidget::tr("accuracy_metres").arg(plainNumber(accuracy, accuracy < 1 ? 2 : 0));
}

// An operation that needs no grids lacks none: `all_of` is true for an empty list.
bool lacksGrid(const MorvaneCRS::Operation& operation) {
    return !std::ranges::all_of(operation.grids(), &MorvaneCRS::Operation::Grid::isAvailable);
}

} // namespace

void setAdvancedCrsMode(bool on) {
    advancedCrsMode = on;
}

bool isAdvancedCrsMode() {
    return advancedCrsMode;
}

void scaleWidgetFont(QWidget* widget, double factor) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}

// The widgets get their first values before the signals below are connected, because `apply` needs
// `m_geolocatedPanel`, which is assigned only halfway through. The closing `sourceChanged` makes
// up for the signals missed until then.
CrsSelectorWidget::CrsSelectorWidget(int mode, std::shared_ptr<MorvaneCRS> inputCrs, const MorvaneCRS& initialCrs,
                                     const MorvaneCRS& projectCrs, const CsHandler& handler, QWidget* parent,
                                     Qt::WindowFlags flags)
    : QGroupBox(tr("coordinate_system"), parent),
      m_mode(mode),
      m_inputCrs(inputCrs ? std::move(inputCrs) : std::make_shared<MorvaneCRS>()),
      m_initialCrs(initialCrs),
      m_projectCrs(projectCrs),
      m_handler(handler),
      m_geolocated(new QRadioButton(tr("geolocated_cs"))),
      m_local(new QRadioButton(tr("local_cs"))),
      m_localNote(new QLabel),
      m_source(new CrsComponentSelector),
      m_gridWarning(new QLabel),
      m_gridButton(new QPushButton(tr("grid_files"))) {
    setWindowFlags(windowFlags() | flags);
    m_source->setVerticalAllowed(mode == ImportMode);
    m_source->setCrs(initialCrs);
    m_localNote->setWordWrap(true);
    m_localNote->setText(tr("local_cs_note").arg(handler.axisUnit(1)));
    m_gridWarning->setStyleSheet("QLabel { color: red; }");
    m_gridWarning->setWordWrap(true);

    auto* radios = new QHBoxLayout;
    radios->addWidget(m_geolocated);
    radios->addWidget(m_local);
    radios->addStretch();
    m_geolocatedPanel = makeGeolocatedPanel(CrsUtils::crsDisplayName(projectCrs));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addWidget(m_geolocatedPanel);
    layout->addWidget(m_localNote);
    m_geolocated->setChecked(true);
    if (mode == SingleCrsMode) {
        m_geolocated->hide();
        m_local->hide();
    }

    connect(m_geolocated, &QRadioButton::toggled, this, &CrsSelectorWidget::apply);
    connect(m_source, &CrsComponentSelector::crsChanged, this, &CrsSelectorWidget::sourceChanged);
    connect(m_gridButton, &QPushButton::clicked, this, [this] { manageGridFiles(this); });
    if (mode == ImportMode)
        restore(PopupSettings::kCrsSelectorDefault.value());
    sourceChanged();
}

QWidget* CrsSelectorWidget::makeGeolocatedPanel(const QString& projectText) {
    auto* panel = new QWidget;
    auto* form = new QFormLayout(panel);
    form->setContentsMargins({});
    form->addRow(m_mode == ImportMode ? tr("source_crs") : tr("crs"), m_source);
    if (m_mode == ImportMode) {
        if (m_projectCrs.isValid()) {
            form->addRow(tr("target_crs"), new QLabel(tr("project_crs").arg(projectText)));
        } else {
            m_target = new QComboBox;
            // Filled before the combo is connected: the first item added changes the current
            // index, and `targetChanged` would reach `apply` while `m_geolocatedPanel` is still
            // unassigned.
            fillTargets();
            form->addRow(tr("target_crs"), m_target);
            // `activated` comes from a pick by the user, `currentIndexChanged` from
            // `setCurrentIndex` as well. A target set by the program therefore never pulls a
            // preset's source along.
            connect(m_target, qOverload<int>(&QComboBox::activated), this, &CrsSelectorWidget::targetChosen);
            connect(m_target, qOverload<int>(&QComboBox::currentIndexChanged), this, &CrsSelectorWidget::targetChanged);
        }
        if (isAdvancedCrsMode()) {
            m_operation = new QComboBox;
            form->addRow(tr("operation"), m_operation);
            connect(m_operation, qOverload<int>(&QComboBox::currentIndexChanged), this, &CrsSelectorWidget::apply);
        }
    }
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(m_gridWarning, 1);
    gridRow->addWidget(m_gridButton);
    form->addRow(gridRow);
    return panel;
}

void CrsSelectorWidget::fillTargets() {
    m_target->addItem(tr("target_same_as_source"), kSameAsSource);
    for (const auto& [group, zones] : utmZoneGroups())
        m_target->addItem(MorvaneCRS::Database::utmGroupName(group), utmChoice(group));
    for (const auto& preset : CrsUtils::Preset::all())
        if (const auto* input = dynamic_cast<const Preset*>(preset.get()))
            m_target->addItem(QString("%1 — %2").arg(input->country(), input->name()), presetChoice(*input));
    m_target->setMaxVisibleItems(20);
    chooseDefaultTarget();
}

void CrsSelectorWidget::restore(const QVariantMap& saved) {
    if (saved.isEmpty())
        return;
    // The two radio buttons exclude each other, so checking this one unchecks `m_geolocated`,
    // whose `toggled` is the signal that leads to `apply`.
    m_local->setChecked(saved.value("coordinates") == "local");
    m_source->setChoiceText(saved.value("source").toString());
    // "PROJECT", saved while a project had a CRS, is no entry of the combo; the index is then -1
    // and the default target stays.
    if (const int index = m_target ? m_target->findData(saved.value("target")) : -1; index >= 0) {
        m_target->setCurrentIndex(index);
        // Without this, the `sourceChanged` that ends the constructor would put the default target
        // in place of the restored one.
        m_targetTouched = true;
    }
}

void CrsSelectorWidget::setImporter(GenericImporterBase* importer) {
    m_importer = importer;
    apply();
}

void CrsSelectorWidget::setSameAsProjectAllowed(bool allowed) {
    m_sameAsProjectAllowed = allowed;
    m_source->setSameAsProject(allowed, m_projectCrs);
}

void CrsSelectorWidget::setGeolocatedOnly(bool only) {
    if (m_mode == SingleCrsMode)
        return;
    m_geolocated->setVisible(!only);
    m_local->setVisible(!only);
    if (!only)
        return;
    m_geolocated->setChecked(true);
    if (!m_source->crs().isGeographic())
        m_source->setCrs(m_initialCrs);
}

QVariantMap CrsSelectorWidget::currentSelection() const {
    QVariantMap selection{{"coordinates", m_local->isChecked() ? "local" : "geolocated"},
                          {"source", m_source->choiceText()},
                          {"target", targetChoice()}};
    const int operation = m_operation ? m_operation->currentIndex() : 0;
    // Entry 0 is the automatic choice and has no element in `m_operations`, so entry 2 of the
    // combo is `m_operations[1]`.
    selection["operation"] = operation > 0 ? m_operations[std::size_t(operation - 1)].name() : kAutomaticOperation;
    return selection;
}

void CrsSelectorWidget::saveSettings() const {
    PopupSettings::kCrsSelectorDefault.setValue(currentSelection());
}

void CrsSelectorWidget::manageGridFiles(QWidget* parent, const GenericImporterBase::Grids& grids) {
    GenericImporterBase::Grids shown = grids;
    if (shown.empty() && m_importer)
        shown = m_importer->grids();
    GridFilesDialog dialog(std::move(shown), parent ? parent : this);
    dialog.exec();
    // The dialog may have brought in grid files, so the importer gets its settings again and the
    // warning is worked out anew.
    apply();
}

// A valid project CRS wins over the combo. A UTM zone group matches no preset and ends as an
// invalid CRS, for which `listOperations` offers the automatic entry alone.
MorvaneCRS CrsSelectorWidget::targetCrs() const {
    if (m_projectCrs.isValid() || m_mode == SingleCrsMode)
        return m_projectCrs;
    const QString choice = targetChoice();
    if (choice == kSameAsSource)
        return m_source->crs();
    const Preset* preset = presetOfChoice(choice);
    return preset ? preset->projectCrs() : MorvaneCRS();
}

QString CrsSelectorWidget::targetChoice() const {
    return m_target ? m_target->currentData().toString() : kProjectTarget;
}

// The CRS is written through the shared pointer, so whoever holds `inputCrs` has it before
// `selectionChanged` arrives. The default target must be settled before the operations are listed,
// since they depend on both ends.
void CrsSelectorWidget::sourceChanged() {
    *m_inputCrs = m_source->crs();
    if (!m_targetTouched)
        chooseDefaultTarget();
    listOperations();
    apply();
}

void CrsSelectorWidget::targetChanged() {
    listOperations();
    apply();
}

/// A preset is a pair: the user who picks it takes its source as well.
void CrsSelectorWidget::targetChosen() {
    // Set before `setCrs`, whose `crsChanged` runs `sourceChanged`; with the flag still false, the
    // default target would replace the preset just picked.
    m_targetTouched = true;
    if (const Preset* preset = presetOfChoice(targetChoice()))
        m_source->setCrs(preset->sourceCrs());
}

/// A projected source stays as it is; geographic coordinates go to the UTM zone of their datum.
void CrsSelectorWidget::chooseDefaultTarget() {
    if (!m_target)
        return;
    const MorvaneCRS source = m_source->crs();
    QString choice = kSameAsSource;
    if (!source.isValid() || !source.isProjected()) {
        // A source whose geodetic CRS is named "WGS 84" gets "AUTODETECT_UTM_ZONE:WGS 84". A name
        // without a group of its own falls back to `kDefaultUtmGroup`, as does an invalid source.
        const QString datum = source.geodeticCrs().name();
        choice = utmChoice(m_target->findData(utmChoice(datum)) >= 0 ? datum : kDefaultUtmGroup);
    }
    // Quiet because `sourceChanged` lists the operations and applies right after this, which
    // `targetChanged` would otherwise do a first time.
    const QSignalBlocker quiet(m_target);
    // `findData` gives -1 for a choice that is not in the combo; `max` turns that into entry 0,
    // the same CRS as the source.
    m_target->setCurrentIndex(std::max(0, m_target->findData(choice)));
}

void CrsSelectorWidget::listOperations() {
    if (!m_operation)
        return;
    // Clearing the combo moves its index while `m_operations` does not yet match the entries, so
    // `apply` must not run in between. Callers run it afterwards.
    const QSignalBlocker quiet(m_operation);
    m_operation->clear();
    m_operations.clear();
    // The combo selects the first entry it gets, so each new list starts at the automatic choice
    // and an operation picked earlier is dropped.
    m_operation->addItem(tr("operation_automatic"), kAutomaticOperation);
    const MorvaneCRS source = m_source->crs();
    const MorvaneCRS target = targetCrs();
    if (!source.isValid() || !target.isValid())
        return;
    MorvaneCRS::Operation::ListContext context;
    // Operations whose grid files are missing are to be listed too; they are marked in red below.
    context.setGridAvailabilityUse(MorvaneCRS::Operation::ListContext::GridUse::IgnoreAvailability);
    for (MorvaneCRS::Operation& operation : MorvaneCRS::Operation::list(source, target, context)) {
        QString text = QString("%1 (%2)").arg(operation.name(), accuracyText(operation));
        const bool missing = lacksGrid(operation);
        if (missing)
            text = tr("operation_missing_grid").arg(text);
        m_operation->addItem(text, m_operation->count());
        m_operation->setItemData(m_operation->count() - 1, operation.name(), Qt::ToolTipRole);
        if (missing)
            m_operation->setItemData(m_operation->count() - 1, QColor(Qt::red), Qt::ForegroundRole);
        // Moved last, because the text, the tooltip and the grid check above still read the
        // operation. The push keeps the vector one behind the combo's index.
        m_operations.push_back(std::move(operation));
    }
}

// The order of the tests matters: local coordinates need no CRS at all, an invalid source yields
// an empty operation, and a UTM zone group must be caught before `target`, which is invalid for
// it, is used.
GenericImporterBase::Settings CrsSelectorWidget::settingsOfChoice() const {
    if (m_local->isChecked())
        return LocalCsSettings{m_handler.makeShared()};
    const MorvaneCRS source = m_source->crs();
    const MorvaneCRS target = targetCrs();
    const QString choice = targetChoice();
    if (!source.isValid())
        return FixedOperationSettings{{}, target};
    // The prefix with its separator is 20 characters long, so "AUTODETECT_UTM_ZONE:WGS 84" leaves
    // "WGS 84". `at` finds that key because the combo was filled from the same map.
    if (choice.startsWith(kUtmZone + kChoiceSeparator))
        return UTMZoneAutodetectionSettings{source, utmZoneGroups().at(choice.mid(kUtmZone.size() + 1))};
    if (const int operation = m_operation ? m_operation->currentIndex() : 0; operation > 0)
        return FixedOperationSettings{m_operations[std::size_t(operation - 1)], target};
    return OperationAutodetectionSettings{source, target};
}

void CrsSelectorWidget::apply() {
    m_geolocatedPanel->setVisible(m_geolocated->isChecked());
    m_localNote->setVisible(m_local->isChecked());
    if (m_importer && m_mode == ImportMode)
        m_importer->setSettings(settingsOfChoice());
    // Comes after `setSettings`, because it asks the importer which grids it needs.
    showGridState();
    Q_EMIT selectionChanged();
}

// Without an importer nothing counts as missing, and both the warning and the button stay hidden.
void CrsSelectorWidget::showGridState() {
    const bool missing =
        m_importer && !std::ranges::all_of(m_importer->grids(), &MorvaneCRS::Operation::Grid::isAvailable);
    m_gridWarning->setText(missing ? QCoreApplication::translate("GenericImporterBase", "missing_grid_file")
                                   : QString());
    m_gridWarning->setVisible(missing);
    m_gridButton->setVisible(missing);
}
