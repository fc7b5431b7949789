/*
 * Builds the page on which GCP marks are set in the photographs, and keeps its views in step with
 * the shared MorOrientation, which holds the marks. The image list chooses the photograph, the
 * minimap or the combo box chooses the GCP, and a click in the render area joins the two into a
 * mark. Handlers that change marks change the orientation first and then call refresh(), which
 * redraws from it and has the wizard ask isComplete() again. Target work goes through the host,
 * and its results are shown by a later refresh().
 */
#include "view/popups/georeferencing/orientation_locate_page.h"

#include "core/platform/system.h"
#include "core/text.h"
#include "orientation/georeferencing/orientation.h"
#include "view/popups/georeferencing/gcp_minimap.h"
#include "view/render2d/markers/orientation_render_area.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/host/window_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

QFrame* sunkenLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The row and its widgets have no parent yet; they get one when the caller adds the row to a
// layout that is installed on a widget.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

} // namespace

// The order of the steps matters: the list is filled before its width is measured, and the widgets
// exist before loadSettings() and connectViews() use them.
QvOrientationLocatePage::QvOrientationLocatePage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                                 QWidget* parent)
    : OrientationWizardPage(host, std::move(orientation), parent) {
    setTitle(tr("locate_gcps"));
    setAutoFillBackground(true);
    m_imageList = new QListWidget;
    m_renderArea = new QvOrientationRenderArea(m_orientation);
    m_minimap = new GcpMinimap(m_orientation, this);
    m_gcpCombo = new QComboBox;
    m_errorTable = new QTableWidget;
    m_errorTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detectTargets = new QCheckBox;
    registerField("detect_targets", m_detectTargets);
    // Set before loadSettings(), which passes the box's present state to remembered() as its
    // second argument.
    m_detectTargets->setChecked(true);
    m_markNote = new QLabel;
    m_markNote->setWordWrap(true);
    m_markNote->setStyleSheet("QLabel { color: red; }");
    m_markNote->hide();
    fillImageList();
    // The photographs' names stay whole, with room for the scroll bar that a long flight brings.
    m_imageList->setMinimumWidth(m_imageList->sizeHintForColumn(0) + 2 * m_imageList->frameWidth() +
                                 m_imageList->verticalScrollBar()->sizeHint().width());
    loadSettings();
    connectViews();

    auto* middle = new QVBoxLayout;
    middle->addLayout(stepButtons());
    middle->addWidget(m_renderArea, 1);
    middle->addWidget(m_markNote);
    m_missingNote = makeMissingNote();
    middle->addWidget(m_missingNote);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_imageList);
    layout->addLayout(middle, 1);
    layout->addLayout(sidePanel());
}

// Must run after the list, render area, minimap and combo box are created, since connect() needs
// live objects.
void QvOrientationLocatePage::connectViews() {
    connect(m_imageList, &QListWidget::itemSelectionChanged, this, [this] {
        if (const auto viewId = currentViewId())
            m_renderArea->showView(*viewId);
    });
    connect(m_renderArea, &QvOrientationRenderArea::pointClicked, this, &QvOrientationLocatePage::placeMark);
    connect(m_renderArea, &QvOrientationRenderArea::pointAltClicked, this, &QvOrientationLocatePage::identifyTarget);
    new EventTypeInterceptor(m_renderArea, m_imageList, QEvent::KeyPress, this);
    // The minimap and the combo box drive each other. This ends by itself, because QComboBox emits
    // currentIndexChanged only when the index really changes. An id that is not in the combo box
    // gives index -1, whose data is invalid, so the handler below clears the selection.
    connect(m_minimap, &GcpMinimap::selectedChanged, this,
            [this](std::uint64_t gcpId) { m_gcpCombo->setCurrentIndex(m_gcpCombo->findData(qulonglong(gcpId))); });
    connect(m_gcpCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // The blank first entry carries an invalid QVariant and so stands for no selected GCP.
        // Testing the data rather than the index also covers index -1.
        const QVariant data = m_gcpCombo->currentData();
        if (!data.isValid())
            m_minimap->clearSelection();
        else
            m_minimap->selectGcp(data.toULongLong());
    });
}

QLayout* QvOrientationLocatePage::stepButtons() {
    auto* previous = new QPushButton(tr("previous_image"));
    auto* next = new QPushButton(tr("next_image"));
    connect(previous, &QPushButton::clicked, this, [this] { stepImage(-1); });
    connect(next, &QPushButton::clicked, this, [this] { stepImage(1); });
    return rowOf({previous, next});
}

// The button handlers here change the orientation directly, so each must end in refresh(), or the
// markers, minimap, error table and Next button would show the old marks.
QLayout* QvOrientationLocatePage::sidePanel() {
    auto* clearUnknown = new QPushButton(tr("clear_unknown_marks"));
    auto* confirmUnknown = new QPushButton(tr("confirm_unknown_marks"));
    auto* clearMark = new QPushButton(tr("clear_mark"));
    auto* clearAll = new QPushButton(tr("clear_all_marks"));
    connect(clearUnknown, &QPushButton::clicked, this, [this] {
        m_orientation->clearUnknownMarks();
        refresh();
    });
    connect(confirmUnknown, &QPushButton::clicked, this, [this] {
        m_orientation->confirmUnknownMarks();
        refresh();
    });
    connect(clearMark, &QPushButton::clicked, this, &QvOrientationLocatePage::clearMark);
    connect(clearAll, &QPushButton::clicked, this, [this] {
        m_orientation->clear();
        refresh();
    });

    auto* panel = new QVBoxLayout;
    panel->addWidget(m_minimap);
    auto* comboRow = new QHBoxLayout;
    comboRow->addWidget(new QLabel(tr("minimap_gcp_list_label")));
    comboRow->addWidget(m_gcpCombo, 1);
    panel->addLayout(comboRow);
    panel->addWidget(sunkenLine());
    panel->addLayout(rowOf({clearUnknown, confirmUnknown}));
    panel->addLayout(rowOf({clearMark, clearAll}));
    auto* form = new QFormLayout;
    form->addRow(tr("detect_targets"), m_detectTargets);
    panel->addLayout(form);
    panel->addStretch();
    panel->addWidget(new QLabel(tr("estimated_errors")));
    panel->addWidget(m_errorTable);
    return panel;
}

void QvOrientationLocatePage::fillImageList() {
    const Bundle& scene = *m_orientation->imageSet()->bundle();
    for (const auto& [viewId, view] : scene.views) {
        auto* item = new QListWidgetItem(view.image_path, m_imageList);
        // The view's id travels with the row, so other methods get from a row to its photograph
        // without relying on the order of the map. The cast picks an exact QVariant constructor on
        // platforms where uint64_t is another type than qulonglong.
        item->setData(Qt::UserRole, qulonglong(viewId));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Photographs that are not in use are only greyed: they can still be selected and looked
        // at, but placeMark() refuses marks in them and stepImage() passes over them.
        if (!m_orientation->isViewInUse(viewId))
            item->setForeground(Qt::gray);
    }
}

void QvOrientationLocatePage::fillGcpCombo() {
    // Without the blocker, clear() and the first addItem() would emit currentIndexChanged, and the
    // handler in connectViews() would clear the minimap's selection before the last line here can
    // read it.
    const QSignalBlocker blocker(m_gcpCombo);
    m_gcpCombo->clear();
    m_gcpCombo->addItem(QString(), QVariant());
    for (const auto& [gcpId, prior] : m_orientation->groundControlPointPriors())
        m_gcpCombo->addItem(prior.name, qulonglong(gcpId));
    m_gcpCombo->setCurrentIndex(m_gcpCombo->findData(qulonglong(m_minimap->selectedGcp())));
}

void QvOrientationLocatePage::loadSettings() {
    m_detectTargets->setChecked(remembered("detect_targets", m_detectTargets->isChecked()).value());
}

void QvOrientationLocatePage::saveSettings() {
    remembered("detect_targets", true).setValue(m_detectTargets->isChecked());
}

std::optional<std::uint64_t> QvOrientationLocatePage::currentViewId() const {
    if (const QListWidgetItem* item = m_imageList->currentItem())
        return item->data(Qt::UserRole).toULongLong();
    return std::nullopt;
}

// To be called on the main thread after each change of the marks. Without a current photograph the
// markers are left alone, while the minimap and the table are still brought up to date.
void QvOrientationLocatePage::refresh() {
    if (const auto viewId = currentViewId())
        m_renderArea->updateMarkers(*viewId);
    m_minimap->rebuild();
    updateErrorTable();
    Q_EMIT completeChanged();
}

// With a GCP selected, the click sets that GCP's mark in the current photograph; with none
// selected, it is handed on as a target still to be identified. The selected id must have a prior,
// since at() throws otherwise.
void QvOrientationLocatePage::placeMark(const QPointF& pixel) {
    const auto viewId = currentViewId();
    if (!m_minimap->hasSelection() || !viewId)
        return identifyTarget(pixel);
    const std::uint64_t gcpId = m_minimap->selectedGcp();
    const GcpPriors& priors = m_orientation->groundControlPointPriors();
    // A mark there would count nowhere.
    if (!m_orientation->isViewInUse(*viewId)) {
        // A view can be out of use for two reasons, and the note names the one that applies: the
        // photograph is switched off, or it is enabled but not oriented.
        const bool switchedOff = !m_orientation->imageSet()->metadata(*viewId)->isEnabled();
        m_markNote->setText(
            (switchedOff ? tr("mark_photograph_off") : tr("mark_photograph_not_oriented")).arg(priors.at(gcpId).name));
        m_markNote->show();
        return;
    }
    // A place already marked for another GCP is refused, and the note names both points: first the
    // one that holds the place, then the selected one.
    if (const auto other = m_orientation->otherMarkAt(gcpId, *viewId, pixel)) {
        m_markNote->setText(tr("mark_place_taken").arg(priors.at(*other).name, priors.at(gcpId).name));
        m_markNote->show();
        return;
    }
    m_markNote->hide();
    m_orientation->setObservation(gcpId, *viewId, pixel);
    refresh();
}

// Reached by an Alt click, or from placeMark() when no GCP or no photograph is selected. A
// selected GCP is deselected first, as the new mark does not belong to it.
void QvOrientationLocatePage::identifyTarget(const QPointF& pixel) {
    if (m_minimap->hasSelection())
        m_minimap->clearSelection();
    const auto viewId = currentViewId();
    if (!viewId || !m_orientation->isViewInUse(*viewId))
        return;
    // The view id and the pixel are captured by value, because the reference parameter may be gone
    // by the time the task runs. Widgets may be touched only on the main thread, so refresh() is
    // posted there after the mark is added.
    m_host.runTask(false, [this, viewId, pixel](MorOutStream* stream) {
        stream->streamTitle(tr("identifying_targets"));
        m_orientation->addUnknownMark(*viewId, pixel);
        runInMainThread([this] { refresh(); });
    });
}

// Takes the marks of the selected GCP by its id alone; the photograph on view plays no part.
void QvOrientationLocatePage::clearMark() {
    if (!m_minimap->hasSelection())
        return;
    m_orientation->clearGcpMarks(m_minimap->selectedGcp());
    refresh();
}

void QvOrientationLocatePage::stepImage(int step) {
    const int count = m_imageList->count();
    const int current = m_imageList->currentRow();
    // Tries every other row once, so the list stays where it is when no other photograph is in
    // use.
    for (int tried = 1; tried < count; ++tried) {
        // Wraps round at both ends. In C++ the remainder of a negative number is negative, hence
        // the added count: from row 0 of 5 with step -1, -1 % 5 is -1, plus 5 is 4, the last row.
        const int row = ((current + step * tried) % count + count) % count;
        const QListWidgetItem* item = m_imageList->item(row);
        if ((item->flags() & Qt::ItemIsSelectable) &&
            m_orientation->isViewInUse(item->data(Qt::UserRole).toULongLong())) {
            m_imageList->setCurrentRow(row);
            return;
        }
    }
}

namespace {

/// The points marked in two photographs or more that could not be located while the others were: the rays of their
/// marks do not meet.
std::vector<std::uint64_t> disagreeingPoints(const MorOrientation& orientation,
                                             const Bundle::ById<Eigen::Vector3d>& errors,
                                             const std::vector<OneMarkPoint>& once) {
    std::vector<std::uint64_t> points;
    // Only enabled marks count: a point with three marks, one of them switched off, has two and is
    // reported if it has no error entry. Ids without a prior are left out, since the table takes
    // its rows from the priors.
    for (const auto& [gcpId, point] : orientation.mergedObservations()) {
        const auto marks =
            std::ranges::count_if(point.observations, [](const auto& entry) { return entry.second.enabled; });
        if (marks >= 2 && !errors.contains(gcpId) &&
            std::ranges::find(once, gcpId, &OneMarkPoint::gcpId) == once.end() &&
            orientation.groundControlPointPriors().contains(gcpId))
            points.push_back(gcpId);
    }
    return points;
}

} // namespace

void QvOrientationLocatePage::updateErrorTable() {
    // clear() removes the cells and headings but not the spans, so a row that held a sentence last
    // time would still be merged across three columns.
    m_errorTable->clear();
    m_errorTable->clearSpans();
    const auto errors = m_orientation->estimatedGcpErrors();
    const std::vector<OneMarkPoint> once = m_orientation->oneMarkPoints();
    // With no errors at all, no point has been located, so a missing error says nothing about a
    // single point and none is reported as disagreeing.
    const std::vector<std::uint64_t> unlocated =
        errors.empty() ? std::vector<std::uint64_t>() : disagreeingPoints(*m_orientation, errors, once);
    // A point marked in one photograph is listed whether or not its one ray met the ground.
    const auto isListed = [&](std::uint64_t gcpId) {
        return errors.contains(gcpId) || std::ranges::find(unlocated, gcpId) != unlocated.end() ||
               std::ranges::find(once, gcpId, &OneMarkPoint::gcpId) != once.end();
    };
    m_errorTable->setColumnCount(3);
    // Counted with the same test that the loop below uses to skip points, so that the row numbers
    // stay within the table.
    m_errorTable->setRowCount(int(std::ranges::count_if(m_orientation->groundControlPointPriors(),
                                                        [&](const auto& entry) { return isListed(entry.first); })));
    QStringList names;
    int row = 0;
    // Writes a sentence in place of the three figures, across all columns of the current row. It
    // captures row by reference and so follows the loop.
    const auto words = [&](const QString& text, const QString& tip) {
        auto* item = new QTableWidgetItem(text);
        item->setToolTip(tip);
        m_errorTable->setItem(row, 0, item);
        m_errorTable->setSpan(row, 0, 1, 3);
    };
    // In the order of the list.
    for (const auto& [gcpId, prior] : m_orientation->groundControlPointPriors()) {
        if (!isListed(gcpId))
            continue;
        // May be end() here. It is dereferenced only in the last branch below, which a listed
        // point reaches only if it is neither in unlocated nor in once, and therefore is in
        // errors.
        const auto error = errors.find(gcpId);
        const bool disagrees = std::ranges::find(unlocated, gcpId) != unlocated.end();
        names << prior.name;
        if (disagrees) {
            // Marked in two photographs or more, but the rays of its marks do not meet: one of them is likely on
            // another target.
            words(tr("marks_disagree"), tr("marks_disagree_tip"));
        } else if (const auto only = std::ranges::find(once, gcpId, &OneMarkPoint::gcpId); only != once.end()) {
            // Its one ray meets the ground somewhere, but the adjustment, which needs two, will not use it.
            const QString photograph =
                QFileInfo(m_orientation->imageSet()->bundle()->views.at(only->viewId).image_path).fileName();
            words(tr("needs_second_photograph"), tr("needs_second_photograph_tip").arg(photograph));
        } else {
            // The error is a vector in x, y and z; the handler turns it into the axes of the
            // coordinate system, in the order of the headings set below.
            const Eigen::Vector3d& d = error->second;
            const double values[] = {m_handler->toAxis1(d.x(), d.y()), m_handler->toAxis2(d.x(), d.y()),
                                     m_handler->toAxis3(d.x(), d.y(), d.z())};
            for (int column = 0; column < 3; ++column)
                m_errorTable->setItem(row, column, new QTableWidgetItem(plainNumber(values[column], 2)));
        }
        ++row;
    }
    m_errorTable->setVerticalHeaderLabels(names);
    for (int axis = 1; axis <= 3; ++axis) {
        // The headings are made anew each time because clear() deleted them. Axes count from 1 and
        // columns from 0, so axis 3 heads column 2.
        auto* header =
            new QTableWidgetItem(QString("%1 [%2]").arg(m_handler->axisAbbreviation(axis), m_handler->axisUnit(axis)));
        header->setToolTip(QString("%1 [%2]").arg(m_handler->axisLabel(axis), m_handler->axisUnit(axis)));
        m_errorTable->setHorizontalHeaderItem(axis - 1, header);
    }
    m_errorTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_errorTable->resizeColumnsToContents();
}

// Selects the first photograph in use, which shows it through the selection handler, and draws the
// marks that exist before detection starts. The minimap is fitted after it is rebuilt, so that the
// fit covers the current items.
void QvOrientationLocatePage::initializePage() {
    for (int row = 0; row < m_imageList->count(); ++row)
        if ((m_imageList->item(row)->flags() & Qt::ItemIsSelectable) &&
            m_orientation->isViewInUse(m_imageList->item(row)->data(Qt::UserRole).toULongLong())) {
            m_imageList->setCurrentRow(row);
            break;
        }
    refresh();
    m_minimap->rebuild();
    m_minimap->fitToItems();
    fillGcpCombo();
    const auto detected = m_host.run(true, [this](MorOutStream* stream) {
        m_orientation->detectAutomaticTargets(stream->begin(tr("detecting_targets")));
        return true;
    });
    // The result is empty if the run did not finish, for example when the user stopped it; the
    // views then stay as drawn above.
    if (detected.value_or(false))
        refresh();
}

bool QvOrientationLocatePage::isComplete() const {
    return m_orientation->canComputeTransform(false);
}

QString QvOrientationLocatePage::missingText() const {
    return isComplete() ? QString() : tr("too_few_marked_gcps");
}

// QWizard calls this on Next or Finish but not on Back, so the settings are kept only when the
// user goes forward.
bool QvOrientationLocatePage::validatePage() {
    saveSettings();
    return QWizardPage::validatePage();
}
