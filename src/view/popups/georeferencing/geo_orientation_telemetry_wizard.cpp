/*
 * Shows the telemetry's camera positions, then runs the orientation and shows how far each camera
 * ended from them. The wizard creates one TelemetryOrientation and shares it with its pages.
 * Entering the summary page starts the job through the host; its result fills the table and
 * decides whether the page is complete. accept() then applies what that job has produced.
 */
#include "view/popups/georeferencing/geo_orientation_telemetry_wizard.h"

#include "core/text.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth = 200;

// Columns follow the handler's axes 1 to 3, the order in which displayed() returns its values, so
// index and column match. The optional total is labelled with the unit of axis 1, and fillTable()
// converts it to that unit.
QTableWidget* makeTable(const CsHandler& handler, bool withTotal) {
    auto* table = new QTableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headers;
    for (int axis = 1; axis <= 3; ++axis)
        headers << QString("%1 [%2]").arg(handler.axisLabel(axis), handler.axisUnit(axis));
    if (withTotal)
        headers << QString("%1 [%2]").arg(QvOrientationTelemetrySummaryPage::tr("total"), handler.axisUnit(1));
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < headers.size(); ++column)
        table->setColumnWidth(column, kColumnWidth);
    return table;
}

QTableWidgetItem* centred(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Both plan axes receive x and y, which leaves it to the handler which coordinate goes to which
// axis.
std::array<double, 3> displayed(const CsHandler& handler, const Eigen::Vector3d& v) {
    return {handler.toAxis1(v.x(), v.y()), handler.toAxis2(v.x(), v.y()), handler.toAxis3(v.x(), v.y(), v.z())};
}

} // namespace

QvOrientationTelemetryOverviewPage::QvOrientationTelemetryOverviewPage(const CsHandler* handler,
                                                                       std::shared_ptr<MorvaneProject> project,
                                                                       std::shared_ptr<TelemetryOrientation>,
                                                                       QWidget* parent)
    : QWizardPage(parent) {
    setAutoFillBackground(true);
    setTitle(tr("title"));
    m_table = makeTable(*handler, false);
    const Bundle& scene = *project->imageSet()->bundle();
    // The rows must exist before the cells are set, because QTableWidget does not take an item
    // outside its size.
    m_table->setRowCount(int(scene.views.size()));
    QStringList names;
    int row = 0;
    for (const auto& [viewId, view] : scene.views) {
        names << view.image_path;
        const auto prior = scene.poses_prior.find(view.id_pose);
        // A view without a pose prior gives no values, and its cells stay blank instead of showing
        // a position of zero.
        const auto values = prior == scene.poses_prior.end() ? std::optional<std::array<double, 3>>()
                                                             : displayed(*handler, prior->second.center());
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = centred(values ? plainNumber((*values)[column], 2) : QString());
            // Greys out the cells of a view whose pose or intrinsic is not defined. This is
            // independent of the prior, so a greyed row can still show a position.
            if (!scene.isPoseAndIntrinsicDefined(view))
                item->setFlags(Qt::NoItemFlags);
            m_table->setItem(row, column, item);
        }
        ++row;
    }
    m_table->setVerticalHeaderLabels(names);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
}

QvOrientationTelemetrySummaryPage::QvOrientationTelemetrySummaryPage(WindowHost& host,
                                                                     std::shared_ptr<TelemetryOrientation> orientation,
                                                                     QWidget* parent)
    : QWizardPage(parent),
      m_host(host),
      m_handler(&host.csHandler()),
      m_project(host.project()),
      m_orientation(std::move(orientation)) {
    setAutoFillBackground(true);
    setTitle(tr("title") + " <small>- " + tr("label") + "</small>");
    m_table = makeTable(*m_handler, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("estimated_error")));
    layout->addWidget(m_table);
}

// QWizard calls this each time the page is reached with Next, so going back and forward runs the
// orientation again.
void QvOrientationTelemetrySummaryPage::initializePage() {
    const auto oriented = m_host.run(true, [this](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("orientation"));
        stream->streamOut(tr("performing_orientation"));
        return m_orientation->orientate(progress);
    });
    // A run that returns no value counts as not oriented, just like one that returns false.
    m_oriented = oriented.value_or(false);
    // Runs after a failure too, so that the table lists the views in either case.
    fillTable();
    if (m_orientation->bundle() && isCameraModelOveradjusted(*m_orientation->bundle()))
        QvUtils::warning(this, tr("title"), tr("camera_model_overadjusted"));
    // isComplete() returns m_oriented, and QWizard learns of a change only by this signal; without
    // it Finish could keep a stale state.
    Q_EMIT completeChanged();
}

void QvOrientationTelemetrySummaryPage::fillTable() {
    // Without a scene from the orientation the project's own supplies the rows. The errors are
    // then empty, and every cell reads as not available.
    const Bundle& scene = m_orientation->bundle() ? *m_orientation->bundle() : *m_project->imageSet()->bundle();
    const auto errors = m_orientation->bundle() ? cameraPositionErrors(scene) : Bundle::ById<Eigen::Vector3d>();
    m_table->setRowCount(int(scene.views.size()));
    QFont bold;
    bold.setWeight(QFont::Bold);
    QStringList names;
    int row = 0;
    for (const auto& [viewId, view] : scene.views) {
        names << view.image_path;
        std::array<QString, 4> texts;
        // The default for a view that has no entry among the errors; its texts are replaced only
        // when one is found.
        texts.fill(tr("n_a"));
        if (const auto error = errors.find(viewId); error != errors.end()) {
            const auto values = displayed(*m_handler, error->second);
            for (int column = 0; column < 3; ++column)
                texts[column] = plainNumber(values[column], 2);
            // The length is taken from the error in scene units and converted once. An error of
            // (1, 2, 2) has length 3, which a unit factor of 0.5 turns into 6.
            texts[3] = plainNumber(error->second.norm() / m_handler->axis(1).unitFactor, 2);
        }
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = centred(texts[column]);
            if (column == 3)
                item->setFont(bold);
            m_table->setItem(row, column, item);
        }
        ++row;
    }
    m_table->setVerticalHeaderLabels(names);
}

// The orientation is created before the pages, since both constructors receive it, and it works on
// the image set of the host's project.
QvGeoOrientationTelemetryWizard::QvGeoOrientationTelemetryWizard(WindowHost& host, QWidget* parent,
                                                                 Qt::WindowFlags flags)
    : QWizard(parent, flags), m_orientation(std::make_shared<TelemetryOrientation>(host.project()->imageSet())) {
    setWizardStyle(ModernStyle);
    setModal(true);
    addPage(new QvOrientationTelemetryOverviewPage(&host.csHandler(), host.project(), m_orientation));
    addPage(new QvOrientationTelemetrySummaryPage(host, m_orientation));
}

QvGeoOrientationTelemetryWizard::~QvGeoOrientationTelemetryWizard() = default;

// Finish leads here and is enabled only while the summary page is complete, that is after a
// successful orientation.
void QvGeoOrientationTelemetryWizard::accept() {
    m_orientation->apply();
    QDialog::accept();
}
