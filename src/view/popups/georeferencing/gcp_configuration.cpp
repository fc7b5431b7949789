/*
 * Shows ground control points as table rows whose widgets write straight into the caller's map of
 * priors, and imports new points into that map. The controls above the table set the target kind
 * or size of many points at once, after which fillTable rebuilds the rows from the map. Lengths
 * are shown in the unit of the first axis: dividing by unitFactor() gives the shown value,
 * multiplying by it the stored one. An import passes from the dialog through replaceGcps and the
 * user's confirmation to setGcps, and gcpsImported then tells the owner.
 */
#include "view/popups/georeferencing/gcp_configuration.h"

#include "core/settings/setting.h"
#include "core/text.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/georeferencing/gear_menu.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/popup_settings.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr double kDefaultSize = CircleGCPParameters::kDefaultDiameter;
// Upper limits in the stored unit, which the boxes divide by the unit factor. With a factor of
// 0.3048 the size box ends at 2 / 0.3048, about 6.56.
constexpr double kLargestSize = 2;
constexpr double kLargestAccuracy = 1000;
constexpr int kCoordinateDecimals = 3;

/// The parameter column comes last: it goes where no target has a size.
enum Column {
    RoleColumn,
    TypeColumn,
    Axis1Column,
    Axis2Column,
    Axis3Column,
    AccuracyColumn,
    ParameterColumn,
    ColumnCount
};

bool hasSize(AbstractGCPParameters::Kind kind) {
    return kind == AbstractGCPParameters::Kind::Circle || kind == AbstractGCPParameters::Kind::SquareTag;
}

// A prior without parameters counts as a manual tag, so callers need no null check.
AbstractGCPParameters::Kind kindOf(const BundleGroundControlPointPrior& prior) {
    return prior.parameters ? prior.parameters->kind() : AbstractGCPParameters::Kind::ManualTag;
}

// The size is ignored for the kinds that have none. Parameters are shared as const, so a change of
// size means a new object in place of the old one.
std::shared_ptr<const AbstractGCPParameters> withSize(AbstractGCPParameters::Kind kind, double size) {
    switch (kind) {
    case AbstractGCPParameters::Kind::Circle:
        return std::make_shared<CircleGCPParameters>(size);
    case AbstractGCPParameters::Kind::SquareTag:
        return std::make_shared<SquareTagGCPParameters>(size);
    case AbstractGCPParameters::Kind::AprilTag:
        return std::make_shared<AprilTagGCPParameters>();
    case AbstractGCPParameters::Kind::ManualTag:
        break;
    }
    return std::make_shared<ManualTagGCPParameters>();
}

QDoubleSpinBox* makeSizeBox(double unitFactor, const QString& suffix) {
    auto* box = new DecimalField;
    box->setRange(0, kLargestSize / unitFactor);
    box->setSingleStep(0.01);
    box->setDecimals(2);
    box->setSuffix(unitSuffix(suffix));
    return box;
}

/// 0, shown as `fromFit`, leaves the accuracy to the adjustment.
QDoubleSpinBox* makeAccuracyBox(double unitFactor, const QString& suffix, const QString& fromFit) {
    auto* box = new DecimalField;
    box->setRange(0, kLargestAccuracy / unitFactor);
    box->setSingleStep(0.01);
    box->setDecimals(3);
    box->setSuffix(unitSuffix(suffix));
    box->setSpecialValueText(fromFit);
    return box;
}

QTableWidgetItem* coordinateItem(double value) {
    auto* item = new QTableWidgetItem(plainNumber(value, kCoordinateDecimals));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// A null pointer fails both casts and gives no size, so a prior without parameters needs no check
// beforehand.
std::optional<double> targetSize(const AbstractGCPParameters* parameters) {
    if (const auto* circle = dynamic_cast<const CircleGCPParameters*>(parameters))
        return circle->diameter;
    if (const auto* square = dynamic_cast<const SquareTagGCPParameters*>(parameters))
        return square->size;
    return std::nullopt;
}

GcpConfiguration::GcpConfiguration(WindowHost& host, Priors* priors, QWidget* parent)
    : QWidget(parent), m_host(host), m_handler(&host.csHandler()), m_project(host.project()), m_priors(priors) {
    const QString suffix = " " + m_handler->axisUnit(1);
    m_generalParameter = makeSizeBox(unitFactor(), suffix);
    m_generalType = makeTypeCombo();
    m_generalParameterLabel = new QLabel(tr("general_parameter"));
    // The row keeps room for the size while it is hidden, so that the window, sized before the import, shows the row
    // whole once a kind with a size appears.
    for (QWidget* sizeWidget : std::initializer_list<QWidget*>{m_generalParameterLabel, m_generalParameter}) {
        QSizePolicy policy = sizeWidget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        sizeWidget->setSizePolicy(policy);
    }
    m_table = new QTableWidget;
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->hide();
    m_importButton = new QPushButton(tr("import_gcp_data"));

    QPushButton* importPositions = nullptr;
    QToolButton* gear = makeGearMenu(tr("import_label"), tr("import"), &importPositions);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("general_type")));
    row->addWidget(m_generalType);
    row->addSpacing(5);
    row->addWidget(m_generalParameterLabel);
    row->addWidget(m_generalParameter);
    row->addStretch(1);
    row->addWidget(m_importButton);
    row->addWidget(gear);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->addLayout(row);
    layout->addWidget(m_table, 1);

    // The saved kind and the starting size are set before the connections below are made.
    // Otherwise merely opening the widget would rewrite the targets of the points that are already
    // there.
    loadSettings();
    double size = kDefaultSize;
    // The first point whose target has a size provides the general one. With an AprilTag at id 0
    // and a circle of 0.3 at id 1, the box starts at 0.3 / unitFactor(); with no such point it
    // starts from the default.
    for (const auto& [id, prior] : *m_priors)
        if (const auto found = targetSize(prior.parameters.get())) {
            size = *found;
            break;
        }
    m_generalParameter->setValue(size / unitFactor());

    connect(m_generalType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GcpConfiguration::applyGeneralTargetType);
    connect(m_generalParameter, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &GcpConfiguration::applyGeneralParameter);
    connect(m_importButton, &QPushButton::clicked, this, &GcpConfiguration::importGcpData);
    connect(importPositions, &QPushButton::clicked, this, &GcpConfiguration::importGcpImagePositions);
    fillTable();
}

QComboBox* GcpConfiguration::makeTypeCombo() const {
    auto* combo = new QComboBox;
    combo->addItem(tr("circle"), int(Kind::Circle));
    combo->addItem(tr("apriltag"), int(Kind::AprilTag));
    combo->addItem(tr("square"), int(Kind::SquareTag));
    combo->addItem(tr("other"), int(Kind::ManualTag));
    return combo;
}

void GcpConfiguration::setImportButtonVisible(bool visible) {
    m_importButton->setVisible(visible);
}

std::vector<BundleGroundControlPointPrior> GcpConfiguration::gcps() const {
    std::vector<BundleGroundControlPointPrior> copies;
    for (const auto& [id, prior] : *m_priors)
        copies.push_back(prior);
    return copies;
}

// Points are renumbered here: ids 4 and 9, for example, become 0 and 1. The row widgets find their
// prior by id, so fillTable has to run before the user edits a row again.
void GcpConfiguration::setGcps(const std::vector<BundleGroundControlPointPrior>& gcps) {
    m_priors->clear();
    for (std::size_t index = 0; index < gcps.size(); ++index)
        (*m_priors)[index] = gcps[index];
}

// The size is read from the general box even while that box is hidden, so a lone AprilTag turned
// into a circle gets the last general size.
std::shared_ptr<const AbstractGCPParameters> GcpConfiguration::parametersOfKind(Kind kind) const {
    return withSize(kind, m_generalParameter->value() * unitFactor());
}

void GcpConfiguration::loadSettings() {
    // findData gives -1 for a saved kind that the combo does not offer; the combo then keeps its
    // current entry.
    const int index = m_generalType->findData(PopupSettings::kGeneralTargetType.value());
    if (index >= 0)
        m_generalType->setCurrentIndex(index);
}

void GcpConfiguration::saveSettings() {
    PopupSettings::kGeneralTargetType.setValue(m_generalType->currentData().toInt());
}

// Replaces the target of every point, and with it any size set in a row. The table can be rebuilt
// at once, because the combo that sent the signal is not one of its cells.
void GcpConfiguration::applyGeneralTargetType() {
    const auto kind = Kind(m_generalType->currentData().toInt());
    for (auto& [id, prior] : *m_priors)
        prior.parameters = parametersOfKind(kind);
    fillTable();
    saveSettings();
}

// Each point keeps its kind: of a circle, a square and an AprilTag, the first two take the new
// size and the third is left alone. Sizes set in single rows are overwritten.
void GcpConfiguration::applyGeneralParameter() {
    for (auto& [id, prior] : *m_priors)
        if (hasSize(kindOf(prior)))
            prior.parameters = parametersOfKind(kindOf(prior));
    fillTable();
}

// The handlers capture the id and look the prior up at each signal; a captured reference would
// dangle once setGcps clears the map. Every widget gets its value before its signal is connected,
// so filling a row writes nothing back, not even the rounding done by a number box.
void GcpConfiguration::fillRow(int row, std::uint64_t id, BundleGroundControlPointPrior& prior) {
    auto* role = new QComboBox;
    role->addItem(tr("gcp"), false);
    role->addItem(tr("control"), true);
    role->setCurrentIndex(prior.control ? 1 : 0);
    connect(role, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, id, role] { m_priors->at(id).control = role->currentData().toBool(); });
    m_table->setCellWidget(row, RoleColumn, role);

    auto* type = makeTypeCombo();
    type->setCurrentIndex(type->findData(int(kindOf(prior))));
    connect(type, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, id, type] {
        m_priors->at(id).parameters = parametersOfKind(Kind(type->currentData().toInt()));
        // The combo goes with the rebuilt table, so the rebuild waits until its signal has returned.
        QMetaObject::invokeMethod(this, &GcpConfiguration::fillTable, Qt::QueuedConnection);
    });
    m_table->setCellWidget(row, TypeColumn, type);

    // The cells show the position in the handler's axes, rounded to three decimals. Edit triggers
    // are off for the table, so they are for reading only.
    const Eigen::Vector3d& p = prior.position;
    m_table->setItem(row, Axis1Column, coordinateItem(m_handler->toAxis1(p.x(), p.y())));
    m_table->setItem(row, Axis2Column, coordinateItem(m_handler->toAxis2(p.x(), p.y())));
    m_table->setItem(row, Axis3Column, coordinateItem(m_handler->toAxis3(p.x(), p.y(), p.z())));

    auto* accuracy = makeAccuracyBox(unitFactor(), " " + m_handler->axisUnit(1), tr("accuracy_from_fit"));
    accuracy->setValue(prior.accuracy / unitFactor());
    accuracy->setToolTip(tr("accuracy_tip"));
    // Typing 0.1 with a factor of 0.3048 stores 0.03048. A 0 stays 0 in any unit, so it keeps its
    // special meaning.
    connect(accuracy, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, id](double value) { m_priors->at(id).accuracy = value * unitFactor(); });
    m_table->setCellWidget(row, AccuracyColumn, accuracy);

    // A target without a size leaves its parameter cell empty.
    const auto size = targetSize(prior.parameters.get());
    if (!size)
        return;
    auto* cell = new QWidget;
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(4, 0, 4, 0);
    cell->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* label = new QLabel(kindOf(prior) == Kind::Circle ? tr("circle_parameter") : tr("square_parameter"));
    auto* spin = makeSizeBox(unitFactor(), " " + m_handler->axisUnit(1));
    spin->setSpecialValueText(tr("no_value"));
    spin->setValue(*size / unitFactor());
    box->addWidget(label, 0, Qt::AlignCenter);
    box->addWidget(spin, 0, Qt::AlignCenter);
    // The kind is looked up at the time of the edit, so only the size changes. The table is not
    // rebuilt, as that would delete this box while the user is typing in it.
    connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, id](double value) {
        auto& edited = m_priors->at(id);
        edited.parameters = withSize(kindOf(edited), value * unitFactor());
    });
    m_table->setCellWidget(row, ParameterColumn, cell);
}

// Rebuilds everything from the map and deletes the cell widgets of the previous fill. A handler of
// such a widget must therefore queue the call instead of making it directly.
void GcpConfiguration::fillTable() {
    m_table->clear();
    // All seven columns are restored first, since an earlier fill may have cut off the parameter
    // column.
    m_table->setColumnCount(ColumnCount);
    m_table->setRowCount(int(m_priors->size()));
    QStringList names;
    std::set<Kind> kinds;
    int row = 0;
    for (auto& [id, prior] : *m_priors) {
        names << prior.name;
        kinds.insert(kindOf(prior));
        fillRow(row++, id, prior);
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const auto header = [this](int axis) {
        return QString("%1 [%2]").arg(m_handler->axisLabel(axis), m_handler->axisUnit(axis));
    };
    m_table->setHorizontalHeaderLabels({QString(), tr("type"), header(1), header(2), header(3),
                                        QString("%1 [%2]").arg(tr("accuracy"), m_handler->axisUnit(1)),
                                        QString("%1 [%2]").arg(tr("parameter"), m_handler->axisUnit(1))});
    // The header items exist only after the labels are set, because clear() has removed the
    // earlier ones.
    m_table->horizontalHeaderItem(AccuracyColumn)->setToolTip(tr("accuracy_tip"));
    m_table->setVerticalHeaderLabels(names);
    m_table->show();

    // The combo follows the rows' one kind without rewriting them: only the user's choice there does.
    if (kinds.size() == 1) {
        // Without the blocker this would run applyGeneralTargetType, which resets every size,
        // saves the setting and enters fillTable again.
        const QSignalBlocker blocker(m_generalType);
        m_generalType->setCurrentIndex(m_generalType->findData(int(*kinds.begin())));
    }
    // Setting the column count to ParameterColumn, which is 6, leaves the indexes 0 to 5 and so
    // drops just the last column. With no points the set of kinds is empty, and the size controls
    // are hidden as well.
    const bool anySize = std::any_of(kinds.begin(), kinds.end(), hasSize);
    if (!anySize)
        m_table->setColumnCount(ParameterColumn);
    m_generalParameterLabel->setVisible(anySize);
    m_generalParameter->setVisible(anySize);
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

bool confirmGcpReplacement(QWidget* parent, const GcpReplacement& replacement) {
    if (replacement.removed.isEmpty())
        return true;
    // A free function has no tr() of its own, so the texts come from the translation context of
    // GcpConfiguration. The count is written in the style of the default locale.
    const QString text =
        GcpConfiguration::tr("replace_gcps_text")
            .arg(replacement.removed.join(", "), QLocale().toString(qulonglong(replacement.removedMarks)));
    return QvUtils::confirmWarning(parent, GcpConfiguration::tr("replace_gcps_title"), text,
                                   GcpConfiguration::tr("replace_gcps"), GcpConfiguration::tr("keep_gcps"));
}

void GcpConfiguration::importGcpData() {
    std::vector<BundleGroundControlPointPrior> imported;
    auto* dialog = new LoadGcpDialog(m_host, *m_handler, &imported, m_project, this);
    // The dialog has to outlive its closing, because hasTargetCrs() is asked after exec() returns.
    // deleteLater() then frees it whether it was accepted or not.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialog->exec() == QDialog::Accepted && !imported.empty())
        applyImport(imported, !dialog->hasTargetCrs());
    dialog->deleteLater();
}

// Nothing changes until the user has confirmed. After that, m_replacement and m_importedLocal must
// be set before gcpsImported is emitted, because a receiver reads the result of the import through
// them.
void GcpConfiguration::applyImport(std::vector<BundleGroundControlPointPrior> imported, bool local) {
    // When the owner has set no marks, an empty set is passed instead.
    GcpReplacement replacement = replaceGcps(*m_priors, m_marks ? *m_marks : GcpRecords{}, std::move(imported));
    if (!confirmGcpReplacement(this, replacement))
        return;
    setGcps(replacement.points);
    // Points that were there keep their targets; the new ones take the general one.
    for (auto& [id, prior] : *m_priors)
        if (!replacement.keeps(id) && hasSize(kindOf(prior)))
            prior.parameters = parametersOfKind(kindOf(prior));
    // The loop may have given new points another size, so the copy in the replacement is refreshed
    // from the map. Otherwise lastReplacement() would differ from what the table shows.
    replacement.points = gcps();
    m_replacement = std::move(replacement);
    m_importedLocal = local;
    // The check compares the new points with the camera poses, so it comes after the points and
    // their frame are stored. It only warns: the import stands either way.
    if (arePriorExtentsMisaligned(*m_priors, m_project->imageSet()->bundle()->poses_prior, m_importedLocal))
        WarningPriorDataMisaligned(this).exec();
    fillTable();
    Q_EMIT gcpsImported();
}

void GcpConfiguration::importGcpImagePositions() {
    const QString path =
        QvUtils::getOpenFileName("images", this, tr("import_gcp_image_positions"), {},
                                 QvExtensionFilter::filterString(true, {{"dsv_format", {"dsv", "csv"}}}));
    if (path.isEmpty())
        return;
    // The signal is emitted inside the task, so a GUI object with an automatic connection receives
    // it queued, in its own thread. The path is captured by value because this function may return
    // before the task runs.
    m_host.runTask(false, [this, path](MorOutStream* stream) {
        stream->begin(tr("import_gcp_image_positions"));
        Q_EMIT importGcpImagePositionsS(path);
    });
}
