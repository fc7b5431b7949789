/*
 * Builds one group box per topic and lets the controls write changes straight into the caller's
 * record, without a separate apply step. The constructor makes the groups and ends with
 * `loadSettings`, which checks the mode button without touching the record. Later changes of mode
 * and pairs go through `setMode` and `choosePairs`. Several parts are tied together by position
 * alone: the mode buttons follow `Mode`, and the stacked pages follow the entries of the pair
 * list.
 */
#include "view/popups/processing/bundle_adjustment_widget.h"

#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/dialogs/field_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedLayout>

#include <algorithm>

namespace {

constexpr int kMostNeighbours = 1000;
constexpr int kNoteIndent = 17;

/// The data of the pair-selection entries, in their order.
enum PairKind { All = 0, Telemetry = 1, Generic = 2, Sequential = 3 };

QLabel* makeNote(const QString& text) {
    auto* note = new QLabel(QStringLiteral("<small><i>%1</i></small>").arg(text));
    note->setWordWrap(true);
    QMargins margins = note->contentsMargins();
    margins.setLeft(margins.left() + kNoteIndent);
    note->setContentsMargins(margins);
    return note;
}

// Gives the position in the pair list, which is not the `PairKind` value: a telemetry selector
// gives 0 although its entry carries the data 1, and a pairwise one gives 3 although its data is
// 0. The numbers must follow the `addItem` calls in `makePairGroup`. Null gives -1.
int pairIndexOf(const AbstractPairSelector* selector) {
    if (dynamic_cast<const TelemetryPairSelector*>(selector))
        return 0;
    if (dynamic_cast<const PreemptivePairSelector*>(selector))
        return 1;
    if (dynamic_cast<const SequentialPairSelector*>(selector))
        return 2;
    if (dynamic_cast<const PairwisePairSelector*>(selector))
        return 3;
    return -1;
}

} // namespace

BundleAdjustmentWidget::BundleAdjustmentWidget(MorBundleAdjustmentOptions& record, ProcessingDevices devices,
                                               QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(&QvBundleAdjustmentOptions::staticMetaObject, parent, flags),
      m_record(record),
      m_modes(new QButtonGroup(this)) {
    QWidget* modes = makeModeGroup();
    auto* more = new QWidget;
    auto* column = new QVBoxLayout(more);
    column->setContentsMargins({});
    column->addWidget(makeFeatureGroup(devices));
    // Must come before `makePairGroup`: a null selector has no position there, so the list would
    // show its first entry, telemetry, while the record held nothing.
    if (!m_record.pairSelector)
        m_record.pairSelector = std::make_shared<TelemetryPairSelector>();
    column->addWidget(makePairGroup());
    column->addWidget(makeOrientationGroup());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modes);
    layout->addWidget(new ShowMoreWidget(more, false));
    layout->addStretch();
    loadSettings();
}

QWidget* BundleAdjustmentWidget::makeModeGroup() {
    auto* group = new QGroupBox(tr("mode"));
    auto* column = new QVBoxLayout(group);
    // `QT_TR_NOOP` marks the keys for extraction, because `tr` with a variable gives the
    // translation tools no literal to find. The order must be that of `Mode`: the position becomes
    // the button's id, which is cast back to a `Mode` when toggled, so 1 means Global.
    const std::array<std::pair<const char*, const char*>, 3> texts{
        {{QT_TR_NOOP("mode_hybrid"), QT_TR_NOOP("mode_hybrid_note")},
         {QT_TR_NOOP("mode_global"), QT_TR_NOOP("mode_global_note")},
         {QT_TR_NOOP("mode_incremental"), QT_TR_NOOP("mode_incremental_note")}}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_modeButtons[i] = new QRadioButton(tr(texts[i].first));
        m_modeButtons[i]->setObjectName(texts[i].first);
        m_notes[i] = makeNote(tr(texts[i].second));
        m_modes->addButton(m_modeButtons[i], int(i));
        column->addWidget(m_modeButtons[i]);
        column->addWidget(m_notes[i]);
    }
    connect(m_modes, &QButtonGroup::idToggled, this, [this](int id, bool on) { setMode(Mode(id), on); });
    return group;
}

QWidget* BundleAdjustmentWidget::makeFeatureGroup(const ProcessingDevices& devices) {
    auto* group = new QGroupBox(tr("feature_detection"));
    auto* form = new QFormLayout(group);
    auto* fields = new FieldForm(*form, {}, this);
    fields->addRows(m_record, {
                                  {.name = "maxThreads",
                                   .label = tr("max_cpu_workers"),
                                   .groupSeparators = true,
                                   .objectName = "maxCpuWorkersSpin"},
                                  {.name = "maxFeatures",
                                   .label = tr("max_detected_features"),
                                   .groupSeparators = true,
                                   .objectName = "maxFeaturesSpin"},
                                  {.name = "featuresLevel",
                                   .label = tr("feature_extraction_mode"),
                                   .entries = {{tr("feature_extraction_mode_normal"), int(FeaturesLevel::Normal)},
                                               {tr("feature_extraction_mode_high"), int(FeaturesLevel::High)},
                                               {tr("feature_extraction_mode_extreme"), int(FeaturesLevel::Extreme)}},
                                   .objectName = "featureLevelCombo"},
                              });
    // The record lets the devices' extractors do without a thread; without a device, one must.
    if (!devices.anyEnabled()) {
        auto& workers = fields->control<QSpinBox>("maxThreads");
        workers.setMinimum(std::max(workers.minimum(), 1));
    }
    connect(fields, &FieldForm::changed, this, &PopupWidgetBase::optionsChanged);
    return group;
}

QWidget* BundleAdjustmentWidget::makePairGroup() {
    m_pairMode = new QComboBox;
    m_pairMode->setObjectName("pairModeCombo");
    m_pairMode->addItem(tr("telemetry_pair"), Telemetry);
    m_pairMode->addItem(tr("generic_pair"), Generic);
    m_pairMode->addItem(tr("sequential_pair"), Sequential);
    m_pairMode->addItem(tr("all"), All);
    m_pairMode->setToolTip(QStringLiteral("%1\n%2\n%3\n%4")
                               .arg(tr("telemetry_pair_tooltip"), tr("generic_pair_tooltip"),
                                    tr("sequential_pair_tooltip"), tr("all_tooltip")));

    // Starts from the default of a fresh selector, so that the spin box has a value even when the
    // record uses another kind of pairs. The number must be settled before the list is set below,
    // since `choosePairs` builds a sequential selector from it.
    m_neighbours = int(SequentialPairSelector().neighbours());
    if (const auto* sequential = dynamic_cast<const SequentialPairSelector*>(m_record.pairSelector.get()))
        m_neighbours = int(sequential->neighbours());
    auto* sequentialPage = new QWidget;
    auto* sequentialForm = new QFormLayout(sequentialPage);
    sequentialForm->setContentsMargins({});
    auto* neighbours = new FieldForm(*sequentialForm, {}, this);
    neighbours->addRow({.name = "neighbours",
                        .label = tr("neighbours"),
                        .least = 1,
                        .most = kMostNeighbours,
                        .objectName = "neighboursSpin",
                        .toolTip = tr("neighbours_tooltip")},
                       m_neighbours);
    // While another kind of pairs is chosen the number just waits in `m_neighbours`, until
    // `choosePairs` next makes a sequential selector.
    connect(neighbours, &FieldForm::changed, this, [this] {
        if (auto* sequential = dynamic_cast<SequentialPairSelector*>(m_record.pairSelector.get()))
            sequential->setNeighbours(std::size_t(m_neighbours));
    });
    // One page for each entry of the list, at the same position. The empty ones keep the
    // sequential page at 2.
    m_pairPages = new QStackedLayout;
    m_pairPages->addWidget(new QWidget);
    m_pairPages->addWidget(new QWidget);
    m_pairPages->addWidget(sequentialPage);
    m_pairPages->addWidget(new QWidget);

    connect(m_pairMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &BundleAdjustmentWidget::choosePairs);
    // The pages and the connection must exist by now. A position other than 0 runs `choosePairs`,
    // which shows the page and puts a new selector of the same kind into the record, so later
    // edits reach that one and not the one handed in. Position 0 is already current since the
    // first `addItem`, so nothing is sent.
    if (const int index = pairIndexOf(m_record.pairSelector.get()); index >= 0)
        m_pairMode->setCurrentIndex(index);

    auto* group = new QGroupBox(tr("pair_selection"));
    auto* column = new QVBoxLayout(group);
    auto* form = new QFormLayout;
    form->addRow(tr("pair_selection_mode"), m_pairMode);
    column->addLayout(form);
    column->addLayout(m_pairPages);
    return group;
}

// Within this function `Telemetry` names the record's enumeration and hides the pair kind of the
// same name.
QWidget* BundleAdjustmentWidget::makeOrientationGroup() {
    using Telemetry = MorBundleAdjustmentOptions::OrientateWithTelemetryData;
    auto* combo = new QComboBox;
    combo->setObjectName("telemetryCombo");
    combo->addItem(tr("orientation_auto"), int(Telemetry::Automatic));
    combo->addItem(tr("orientation_yes"), int(Telemetry::Always));
    combo->addItem(tr("orientation_no"), int(Telemetry::Never));
    // Found by its data, so the order of the entries is free. Set before the connection is made,
    // so that showing the record's value neither writes it back nor announces a change.
    combo->setCurrentIndex(combo->findData(int(m_record.orientateWithTelemetry)));
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, combo] {
        m_record.orientateWithTelemetry = Telemetry(combo->currentData().toInt());
        Q_EMIT optionsChanged();
    });
    auto* group = new QGroupBox(tr("orientation"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("orientate_with_telemetry")));
    row->addWidget(combo, 1);
    return group;
}

// Replaces the selector with a new one, which drops the settings of the old, except for the
// neighbours kept in `m_neighbours`. With 5 neighbours, going to all pairs and back gives a
// sequential selector with 5 again.
void BundleAdjustmentWidget::choosePairs(int index) {
    m_pairPages->setCurrentIndex(index);
    switch (m_pairMode->itemData(index).toInt()) {
    case Telemetry:
        m_record.pairSelector = std::make_shared<TelemetryPairSelector>();
        break;
    case Generic:
        m_record.pairSelector = std::make_shared<PreemptivePairSelector>();
        break;
    case Sequential: {
        auto sequential = std::make_shared<SequentialPairSelector>();
        sequential->setNeighbours(std::size_t(m_neighbours));
        m_record.pairSelector = sequential;
        break;
    }
    case All:
        m_record.pairSelector = std::make_shared<PairwisePairSelector>();
        break;
    default:
        return;
    }
    Q_EMIT optionsChanged();
}

// A switch calls this for the button that goes off and then for the one that goes on, so the
// second call decides the flags. From hybrid to global, the first clears both flags and the second
// sets `useGlobal` and clears `useIncremental`. `optionsChanged` is sent both times, first with
// the state in between.
void BundleAdjustmentWidget::setMode(Mode mode, bool on) {
    m_notes[std::size_t(mode)]->setEnabled(on);
    switch (mode) {
    case Mode::Hybrid:
        m_record.useGlobal = on;
        m_record.useIncremental = on;
        break;
    case Mode::Global:
        m_record.useGlobal = on;
        m_record.useIncremental = !on;
        break;
    case Mode::Incremental:
        m_record.useGlobal = !on;
        m_record.useIncremental = on;
        break;
    }
    Q_EMIT optionsChanged();
}

void BundleAdjustmentWidget::loadSettings() {
    const int mode = m_record.useGlobal && m_record.useIncremental ? int(Mode::Hybrid)
                     : m_record.useGlobal                          ? int(Mode::Global)
                     : m_record.useIncremental                     ? int(Mode::Incremental)
                                                                   : -1;
    // Without the blocker `idToggled` would call `setMode`, which writes the very record being
    // shown. It also means that the notes have to be enabled by hand below.
    const QSignalBlocker blocker(m_modes);
    // An exclusive group refuses to uncheck its checked button, so with mode -1 an earlier choice
    // would stay.
    m_modes->setExclusive(false);
    for (std::size_t i = 0; i < m_modeButtons.size(); ++i) {
        m_modeButtons[i]->setChecked(int(i) == mode);
        m_notes[i]->setEnabled(int(i) == mode);
    }
    m_modes->setExclusive(true);
}

void BundleAdjustmentWidget::saveSettings() {
    static const std::array<const char*, 3> names{"hybrid", "global", "incremental"};
    // `checkedId` is -1 when no button is checked, and the remembered value is then left as it is.
    if (const int mode = m_modes->checkedId(); mode >= 0)
        remembered("sfm_made", QString()).setValue(names[std::size_t(mode)]);
}
