/*
 * Edits the ground control points of a bundle in a dialog of its own, with the embedded table
 * writing directly into the bundle's priors. When there are no points yet, an import is started
 * right away, and the dialog closes again if there are still none afterwards. An accepted import
 * updates the frame, the marks and the points together before the bundle announces the change. The
 * window is widened to fit the table when it is shown and after each import that leaves points.
 */
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/widgets/host/window_host.h"

#include "orientation/exports/gcp_observation_file.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_texts.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

GcpConfigurationPopup::GcpConfigurationPopup(WindowHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_handler(&host.csHandler()), m_project(host.project()) {
    setWindowTitle(tr("title"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_configuration = new GcpConfiguration(m_host, &bundle().ground_control_points_prior);
    m_configuration->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The popup has an import button of its own, which goes through onImport and also updates the
    // bundle's marks and frame.
    m_configuration->setImportButtonVisible(false);
    m_configuration->setMarks(&bundle().ground_control_points);
    m_configuration->layout()->setContentsMargins(0, 0, 0, 0);
    connect(m_configuration, &GcpConfiguration::importGcpImagePositionsS, this,
            &GcpConfigurationPopup::loadObservations);

    auto* close = new QPushButton(tr("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Edits in the table change the priors without any signal from the bundle, so listeners hear
    // of them here, when the dialog closes.
    connect(this, &QDialog::rejected, this, [this] { Q_EMIT bundle().posesPriorChanged(); });
    const bool hasGcps = !bundle().ground_control_points_prior.empty();
    m_importButton = new QPushButton(hasGcps ? tr("reimport") : tr("import"));
    // Queued because the constructor emits clicked() itself when there are no points: the modal
    // import, and a reject() after it, must wait until the dialog is built.
    connect(m_importButton, &QPushButton::clicked, this, &GcpConfigurationPopup::onImport, Qt::QueuedConnection);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_configuration);
    layout->addLayout(buttons);
    if (!hasGcps)
        Q_EMIT m_importButton->clicked();
}

QSize GcpConfigurationPopup::sizeHint() const {
    // The sum starts from Qt's invalid size, so a layout without items gives no hint at all.
    QSize size(-1, -1);
    QLayout* top = m_configuration->layout();
    for (int index = 0; index < top->count(); ++index)
        size += top->itemAt(index)->maximumSize();
    return size;
}

void GcpConfigurationPopup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    widenToTheTable();
}

void GcpConfigurationPopup::widenToTheTable() {
    const QTableWidget& table = m_configuration->table();
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        columns += table.isColumnHidden(column) ? 0 : table.columnWidth(column);
    // The headers and scroll bar as they will be once the rows just filled in are laid out.
    const QScrollBar& rows = *table.verticalScrollBar();
    const int scrollBar = rows.maximum() > 0 ? rows.sizeHint().width() : 0;
    // The width that the table lacks to show every column. With a header of 40, columns of 700, no
    // scroll bar and a frame of 1 it needs 742; a table 600 wide lacks 142.
    const int missing =
        table.verticalHeader()->sizeHint().width() + columns + scrollBar + 2 * table.frameWidth() - table.width();
    const QScreen* shown = screen();
    if (missing <= 0 || !shown)
        return;
    const QRect free = shown->availableGeometry();
    const int frame = frameGeometry().width() - width();
    // The window grows by the missing width at most to the free width of the screen, less the
    // window frame. It is never made narrower.
    const int wanted = std::min(width() + missing, free.width() - frame);
    if (wanted <= width())
        return;
    // Moves the window left if its right edge would leave the screen. On a screen from 0 to 1919,
    // a window at 1300 that grows to 782 with a frame of 2 moves to 1136. The limit on the width
    // above keeps the upper bound of the clamp from falling below the lower one.
    const int left = std::clamp(x(), free.left(), free.right() + 1 - wanted - frame);
    // x() includes the window frame while setGeometry does not, so the width of the left frame is
    // added back.
    setGeometry(left + (geometry().x() - x()), geometry().y(), wanted, height());
}

void GcpConfigurationPopup::onImport() {
    // The result tells whether there are points now, not whether something was imported.
    // Cancelling a second import therefore leaves the dialog open with the old points.
    if (importGcps()) {
        m_importButton->setText(tr("reimport"));
        m_configuration->fillTable();
        widenToTheTable();
        Q_EMIT bundle().posesPriorChanged();
    } else {
        m_importButton->setText(tr("import"));
        reject();
    }
}

bool GcpConfigurationPopup::importGcps() {
    std::vector<BundleGroundControlPointPrior> imported;
    auto* dialog = new LoadGcpDialog(m_host, *m_handler, &imported, m_project, parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // An import that yields no point keeps the points and marks that there are, and so does one whose removal of
    // points the user does not confirm. Points of the same name keep their marks, role and target.
    Bundle& scene = bundle();
    if (dialog->exec() == QDialog::Accepted && !imported.empty()) {
        // Computed while the bundle still holds the old points and marks, which it is compared
        // against.
        const GcpReplacement replacement =
            replaceGcps(scene.ground_control_points_prior, scene.ground_control_points, std::move(imported));
        if (confirmGcpReplacement(parentWidget(), replacement)) {
            scene.local = !dialog->hasTargetCrs();
            // The marks are filtered along with the points, and the signal comes after both, so
            // that listeners do not see marks of points that are gone. setGcps writes into this
            // same bundle, since the widget holds a pointer to its priors.
            scene.ground_control_points = keptRecords(scene.ground_control_points, replacement);
            m_configuration->setGcps(replacement.points);
            Q_EMIT scene.posesPriorChanged();
            if (isPriorDataMisaligned(scene))
                WarningPriorDataMisaligned(parentWidget()).exec();
        }
    }
    dialog->deleteLater();
    return !bundle().ground_control_points_prior.empty();
}

void GcpConfigurationPopup::loadObservations(const QString& path) {
    std::vector<SkippedObservationLine> skipped;
    const bool loaded = readGcpObservations(bundle(), path, &skipped);
    QString text = loaded ? QString() : tr("gcp_image_positions_unreadable").arg(path);
    // The two texts are independent: a file that loads may still have skipped lines. A blank line
    // separates them only when both are present.
    if (const QString lines = describeSkippedLines(skipped); !lines.isEmpty())
        text += (text.isEmpty() ? "" : "\n\n") + lines;
    if (!text.isEmpty())
        QvUtils::warning(this, tr("title"), text);
}
