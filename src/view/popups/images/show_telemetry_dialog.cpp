/*
 * Lists the images' telemetry in a table and lets the user change it by cell, by dialog or by
 * import. fillTable rebuilds the whole table from the project: telemetryRows collects the data,
 * rowCells turns each row into text, and the constructor connects the signals that call for a new
 * fill. Edits go the other way, from a cell through applyCellEdit into the pose prior whose key
 * the item carries, and a signal of the bundle then brings the table up to date.
 */
#include "view/popups/images/show_telemetry_dialog.h"

#include "core/text.h"
#include "crs/converters.h"
#include "crs/cs_handler.h"
#include "crs/display_name.h"
#include "project/project.h"
#include "view/popups/images/flight_height_dialog.h"
#include "view/popups/images/precision_dialog.h"
#include "view/popups/images/telemetry_offset_dialog.h"
#include "view/popups/import/load_telemetry_dialog.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

constexpr QSize kInitialSize{800, 600};
constexpr int kDegreeDecimals = 6;
constexpr int kLengthDecimals = 3;
constexpr int kSpeedDecimals = 1;
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kRowsMeasured = 200;

/// What one row shows: a view that has a pose prior, and its image's tags when it has any.
struct TelemetryRow {
    // The pointers reach into the bundle and the image metadata, so a row is good only until those
    // containers change; fillTable uses its rows within one call and drops them.
    const View* view;
    std::uint64_t priorKey;
    const BundlePosePrior* prior;
    const ImageMetadata::Tags* tags;
};

// Views without a pose prior get no row. The prior is found by the view's id_pose but the metadata
// by the view's own id, so two views with one pose give two rows with the same priorKey, and an
// edit in either shows in both after the next fill.
std::vector<TelemetryRow> telemetryRows(const MorvaneImageSet& images) {
    const Bundle& bundle = *images.bundle();
    std::vector<TelemetryRow> rows;
    for (const auto& [id, view] : bundle.views) {
        const auto prior = bundle.poses_prior.find(view.id_pose);
        if (prior == bundle.poses_prior.end())
            continue;
        // A view without a metadata entry counts as one without tags.
        const auto metadata = images.allMetadata().find(id);
        const ImageMetadata::Tags* tags =
            metadata != images.allMetadata().end() && metadata->second && metadata->second->tags()
                ? &*metadata->second->tags()
                : nullptr;
        rows.push_back({&view, prior->first, &prior->second, tags});
    }
    return rows;
}

QString header(const QString& name, const QString& unit) {
    return QString("%1 [%2]").arg(name, unit);
}

// Relies on the enum keeping the height and the three precision columns next to each other.
bool isEditable(int column) {
    return column >= ShowTelemetryDialog::HeightAboveGround && column <= ShowTelemetryDialog::Precision3;
}

/// Longitude, latitude and altitude: the image's tags where they hold all three, else the prior converted.
Eigen::Vector3d geographicPosition(const TelemetryRow& row, const CrsUtils::PointConverter& toGeographic) {
    if (row.tags && row.tags->latitude && row.tags->longitude && row.tags->altitude)
        return {*row.tags->longitude, *row.tags->latitude, *row.tags->altitude};
    const Eigen::Vector3d& p = row.prior->position;
    // NaN to begin with: what the converter leaves unset then appears as not available in
    // rowCells.
    Eigen::Vector3d geographic = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    toGeographic(p.x(), p.y(), p.z(), geographic.x(), geographic.y(), geographic.z());
    return geographic;
}

using RowCells = std::array<QString, ShowTelemetryDialog::ColumnCount>;

/// The texts of one row, in the handler's axes and units; what is not known is `notAvailable`.
RowCells rowCells(const TelemetryRow& row, const CsHandler& h, const CrsUtils::PointConverter& toGeographic,
                  const QString& notAvailable) {
    const auto number = [&notAvailable](double value, int decimals) {
        return std::isfinite(value) ? plainNumber(value, decimals) : notAvailable;
    };
    const BundlePosePrior& prior = *row.prior;
    const Eigen::Vector3d& p = prior.position;
    const Eigen::Vector3d geographic = geographicPosition(row, toGeographic);
    const Eigen::Vector3d& precision = prior.position_precision;
    const Eigen::Vector3d& velocity = prior.motion.velocity;
    // A prior without a height is given NaN, which survives the division by the unit factor and so
    // ends as the not-available text.
    const double height =
        prior.hasHeightAboveGround() ? prior.height_above_ground_level : std::numeric_limits<double>::quiet_NaN();
    // The order must match the column enum, whose values index this array, and headerLabels.
    // Latitude is y and longitude x. Precisions lose their sign, as an axis conversion can turn
    // it, while velocities keep theirs. Metres are divided by the unit factor: 30.48 with a factor
    // of 0.3048 gives 100. A readout time of 0.033 s becomes 33.
    return {row.view->image_path,
            number(geographic.y(), kDegreeDecimals),
            number(geographic.x(), kDegreeDecimals),
            number(geographic.z() / h.axis(3).unitFactor, kLengthDecimals),
            number(h.toAxis1(p.x(), p.y()), kLengthDecimals),
            number(h.toAxis2(p.x(), p.y()), kLengthDecimals),
            number(h.toAxis3(p.x(), p.y(), p.z()), kLengthDecimals),
            number(height / h.axis(3).unitFactor, kLengthDecimals),
            number(std::abs(h.toAxis1(precision.x(), precision.y())), kLengthDecimals),
            number(std::abs(h.toAxis2(precision.x(), precision.y())), kLengthDecimals),
            number(std::abs(h.toAxis3(precision.x(), precision.y(), precision.z())), kLengthDecimals),
            number(prior.yaw, kLengthDecimals),
            number(prior.pitch, kLengthDecimals),
            number(prior.roll, kLengthDecimals),
            number(h.toAxis1(velocity.x(), velocity.y()), kSpeedDecimals),
            number(h.toAxis2(velocity.x(), velocity.y()), kSpeedDecimals),
            number(prior.sensor_readout_time * kMillisecondsPerSecond, 0)};
}

} // namespace

ShowTelemetryDialog::ShowTelemetryDialog(WindowHost& host, const CsHandler& handler,
                                         std::shared_ptr<MorvaneProject> project, bool importFirst, QWidget* parent)
    : QDialog(parent),
      m_host(host),
      m_handler(handler),
      m_project(std::move(project)),
      m_importFirst(importFirst),
      m_projection(new QLabel),
      m_table(new QTableWidget),
      m_importButton(new QPushButton(tr("import"))) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kInitialSize);
    m_table->setObjectName("telemetry");
    // The numbers of a column have one width: measuring some rows sizes it as well as measuring thousands.
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    m_importButton->setObjectName("import");
    m_importButton->setEnabled(!m_project->imageSet()->imagePaths().isEmpty());

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_importButton, QDialogButtonBox::ActionRole);
    buttons->addButton(tr("close"), QDialogButtonBox::RejectRole);
    connect(m_importButton, &QPushButton::clicked, this, &ShowTelemetryDialog::openImport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    const std::pair<const char*, void (ShowTelemetryDialog::*)()> actions[] = {
        {QT_TR_NOOP("manually_set_precision"), &ShowTelemetryDialog::editPrecision},
        {QT_TR_NOOP("gps_to_camera_offset"), &ShowTelemetryDialog::editCameraOffset},
        {QT_TR_NOOP("flight_height"), &ShowTelemetryDialog::editFlightHeight}};
    for (const auto& [key, action] : actions) {
        auto* button = new QPushButton(tr(key));
        button->setObjectName(key);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_projection);
    layout->addWidget(m_table);
    layout->addLayout(row);

    // Both bundle signals are needed, because edits made here announce themselves in different
    // ways: a cell edit with bundleChanged, a new flight height with posesPriorChanged.
    const Bundle* bundle = m_project->imageSet()->bundle().get();
    connect(bundle, &Bundle::bundleChanged, this, &ShowTelemetryDialog::fillTable);
    connect(bundle, &Bundle::posesPriorChanged, this, &ShowTelemetryDialog::fillTable);
    connect(m_project.get(), &MorvaneProject::projectionChanged, this, &ShowTelemetryDialog::fillTable);
    // The window rebuilds its handler after the project's coordinate system has changed.
    connect(&m_handler, &CsHandler::changed, this, &ShowTelemetryDialog::fillTable);
    fillTable();
}

// With m_importFirst the window appears first and the import dialog opens over it. If the import
// is not accepted, the window is hidden again and the call returns Rejected without starting its
// own event loop; otherwise it goes on as a normal modal dialog.
int ShowTelemetryDialog::exec() {
    setModal(true);
    show();
    if (m_importFirst) {
        // A local object must not delete itself on closing, so the attribute is cleared before its
        // exec.
        LoadTelemetryDialog import(m_host, m_handler, m_project, true, this);
        import.setAttribute(Qt::WA_DeleteOnClose, false);
        if (import.exec() != Accepted) {
            hide();
            setResult(Rejected);
            return Rejected;
        }
    }
    return QDialog::exec();
}

void ShowTelemetryDialog::fillTable() {
    const MorvaneImageSet& images = *m_project->imageSet();
    const std::vector<TelemetryRow> rows = telemetryRows(images);
    const MorvaneCRS& crs = m_project->projection();
    const bool geolocated = crs.isValid();
    const CrsUtils::PointConverter toGeographic = CrsUtils::makeGeographicConverter(crs);
    const QString notAvailable = tr("n_a");

    m_projection->setText(
        QvUtils::labelled(tr("projection"), geolocated ? CrsUtils::crsDisplayName(crs) : notAvailable));
    m_importButton->setText(images.bundle()->poses_prior.empty() ? tr("import") : tr("reimport"));

    // Filling the cells also raises itemChanged, which would send the displayed, rounded texts
    // through applyCellEdit into the priors and queue another fill. The slot is therefore off
    // until the end; on the first call there is nothing to disconnect yet.
    disconnect(m_table, &QTableWidget::itemChanged, this, &ShowTelemetryDialog::applyCellEdit);
    m_table->setUpdatesEnabled(false);
    m_table->clear();
    m_table->setColumnCount(ColumnCount);
    m_table->setRowCount(int(rows.size()));
    m_table->setHorizontalHeaderLabels(headerLabels());
    // clear has removed the header items, so the tooltip can only be set after the labels have
    // created new ones.
    m_table->horizontalHeaderItem(HeightAboveGround)->setToolTip(tr("header_relative_height_tooltip"));
    m_table->verticalHeader()->hide();

    for (int i = 0; i < int(rows.size()); ++i) {
        const TelemetryRow& row = rows[std::size_t(i)];
        const RowCells cells = rowCells(row, m_handler, toGeographic, notAvailable);
        for (int column = 0; column < ColumnCount; ++column) {
            // Without a valid coordinate system the geographic columns are blocked out, even for
            // an image whose tags hold a position.
            const bool hidden = !geolocated && column >= Latitude && column <= Altitude;
            auto* item = new QTableWidgetItem(hidden ? notAvailable : cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            Qt::ItemFlags flags = item->flags() & ~Qt::ItemIsEditable;
            if (hidden)
                flags &= ~Qt::ItemIsEnabled;
            if (isEditable(column)) {
                flags |= Qt::ItemIsEditable;
                item->setData(Qt::UserRole, qulonglong(row.priorKey));
            }
            item->setFlags(flags);
            m_table->setItem(i, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    m_table->setUpdatesEnabled(true);
    connect(m_table, &QTableWidget::itemChanged, this, &ShowTelemetryDialog::applyCellEdit);
}

// Same order as the cells of rowCells. The units come from the handler, so a changed handler needs
// a new fill, which its changed signal triggers.
QStringList ShowTelemetryDialog::headerLabels() const {
    const CsHandler& h = m_handler;
    const QString degree = tr("header_degree");
    return {tr("header_image"),
            header(tr("header_lat"), degree),
            header(tr("header_lon"), degree),
            header(tr("header_alt"), h.axisUnit(3)),
            header(h.axisLabel(1), h.axisUnit(1)),
            header(h.axisLabel(2), h.axisUnit(2)),
            header(h.axisLabel(3), h.axisUnit(3)),
            header(tr("header_relative_height"), h.axisUnit(3)),
            header(tr("header_precision").arg(h.axisAbbreviation(1)), h.axisUnit(1)),
            header(tr("header_precision").arg(h.axisAbbreviation(2)), h.axisUnit(2)),
            header(tr("header_precision").arg(h.axisAbbreviation(3)), h.axisUnit(3)),
            header(tr("header_yaw"), degree),
            header(tr("header_pitch"), degree),
            header(tr("header_roll"), degree),
            header(tr("header_speed").arg(h.axisAbbreviation(1)), h.axisUnit(1) + "/s"),
            header(tr("header_speed").arg(h.axisAbbreviation(2)), h.axisUnit(2) + "/s"),
            header(tr("header_sensor_readout_time"), "ms")};
}

// Writes one edited cell into its prior. If the key is missing, the text is not a complete number
// or the prior no longer exists, nothing is stored and no signal is queued.
void ShowTelemetryDialog::applyCellEdit(QTableWidgetItem* item) {
    const int column = item->column();
    if (!isEditable(column))
        return;
    bool keyRead = false;
    const std::uint64_t key = item->data(Qt::UserRole).toULongLong(&keyRead);
    const TypedNumber typed = readTypedNumber(item->text(), QLocale());
    const bool numberRead = typed.state == TypedNumber::State::Complete;
    const double value = typed.value;
    const Bundle::Ptr& bundle = m_project->imageSet()->bundle();
    const auto prior = bundle->poses_prior.find(key);
    if (!keyRead || !numberRead || prior == bundle->poses_prior.end())
        return;
    if (column == HeightAboveGround) {
        prior->second.height_above_ground_level = value * m_handler.axis(3).unitFactor;
    } else {
        Eigen::Vector3d& precision = prior->second.position_precision;
        Eigen::Vector3d edited = precision;
        // The precision columns follow the height column directly, so the difference is the axis
        // number: Precision3 gives 3. fromAxis works on a copy, and comparing it with the stored
        // vector shows what it changed. Only that is replaced, by its absolute value, so typing -2
        // stores a positive precision.
        m_handler.fromAxis(column - HeightAboveGround, value, edited.x(), edited.y(), edited.z());
        for (int i = 0; i < 3; ++i)
            if (edited[i] != precision[i])
                precision[i] = std::abs(edited[i]);
    }
    // The rebuild deletes the item that the view is still finishing its edit of: it waits for the event loop.
    QMetaObject::invokeMethod(
        bundle.get(), [bundle] { Q_EMIT bundle->bundleChanged(); }, Qt::QueuedConnection);
}

void ShowTelemetryDialog::openImport() {
    LoadTelemetryDialog import(m_host, m_handler, m_project, m_importFirst, this);
    import.setAttribute(Qt::WA_DeleteOnClose, false);
    import.exec();
}

void ShowTelemetryDialog::editPrecision() {
    auto& priors = m_project->imageSet()->bundle()->poses_prior;
    Eigen::Vector3d common = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    if (!priors.empty()) {
        // Starts with the first prior and turns a component to NaN as soon as another prior
        // differs. NaN is unequal to everything, so it stays NaN for the rest of the loop: x
        // values of 2, 5 and 2 give NaN, z values of 3, 3 and 3 give 3. Without priors all three
        // components stay NaN.
        common = priors.begin()->second.position_precision;
        for (const auto& [id, prior] : priors)
            for (int i = 0; i < 3; ++i)
                if (prior.position_precision[i] != common[i])
                    common[i] = std::numeric_limits<double>::quiet_NaN();
    }
    PrecisionDialog dialog(m_handler, &common, this);
    if (dialog.exec() != Accepted)
        return;
    // Only finite components are copied, so one that is still mixed leaves each prior its own
    // value.
    for (auto& [id, prior] : priors)
        for (int i = 0; i < 3; ++i)
            if (std::isfinite(common[i]))
                prior.position_precision[i] = common[i];
    fillTable();
}

void ShowTelemetryDialog::editCameraOffset() {
    TelemetryOffsetDialog dialog(m_handler, m_project->imageSet()->bundle(), this);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.exec();
}

void ShowTelemetryDialog::editFlightHeight() {
    const Bundle::Ptr& bundle = m_project->imageSet()->bundle();
    FlightHeightDialog dialog(m_handler, bundle, this);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // FlightHeightDialog writes the heights while it handles accepted, before exec returns, so the
    // signal goes out with the new values in place and fillTable runs through its connection.
    if (dialog.exec() == Accepted)
        Q_EMIT bundle->posesPriorChanged();
}
