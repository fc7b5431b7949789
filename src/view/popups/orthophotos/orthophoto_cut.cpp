/*
 * Keeps one cutting rectangle in step between an orthophoto view, four editable coordinate boxes
 * and the region of a shared options record. A rectangle from the view enters through
 * rectSelectionChanged, which fills the boxes with their signals blocked; an edited box enters
 * through spinBoxChanged, which rebuilds the rectangle and can pass it to the view. Both paths end
 * in adoptRegion, which writes the record and marks a real change. The orthophotos must be
 * rendered before a selection is started on them. The dialog and the wizard page host the widget
 * and let the user go on only while the region meets an orthophoto.
 */
#include "view/popups/orthophotos/orthophoto_cut.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
/// Millimetres, in metres.
constexpr int kCoordinateDecimals = 3;
constexpr int kBoxWidth = 150;
constexpr QSize kViewMinimumSize(480, 320);
// The order carries meaning: the four coordinates come first, so that loops from MaxX to MinY and
// the four entries of m_held fit them, and even values belong to the first displayed axis, odd
// ones to the second.
enum Box { MaxX, MaxY, MinX, MinY, DiffX, DiffY };

// The tolerance is relative, about one part in 10^12: near 5 000 000 it allows some 0.000005. Zero
// therefore equals only zero.
bool fuzzyEqual(const QRectF& a, const QRectF& b) {
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width()) &&
           qFuzzyCompare(a.height(), b.height());
}

} // namespace

// The deferred call is queued on this widget, so Qt drops it if the widget is destroyed before the
// event loop gets to it.
QvDofCut::QvDofCut(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                   DofManipulation::MergeOptions::Ptr options, bool deferSelection, QWidget* parent)
    : QWidget(parent), m_handler(handler), m_options(std::move(options)), m_statusBar(new QStatusBar) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("dof_cut"));
    for (int index = 0; index < 6; ++index) {
        auto* box = new DecimalField;
        // Decimals before range and value, which the box rounds to them.
        box->setDecimals(kCoordinateDecimals);
        box->setRange(-kLargest, kLargest);
        box->setValue(0);
        box->setSuffix(unitSuffix(handler.axisUnit(index % 2 == 0 ? 1 : 2)));
        box->setFixedWidth(kBoxWidth);
        if (index >= DiffX)
            box->setEnabled(false);
        else {
            box->setSingleStep(1);
            // Connected after the range and the value are set, because spinBoxChanged reads all
            // the boxes and the view, which are not there yet.
            connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] { spinBoxChanged(true); });
        }
        m_boxes[static_cast<std::size_t>(index)] = box;
    }

    QList<QFormLayout*> forms;
    auto* block = new QVBoxLayout;
    const char* titles[] = {"max_coordinate", "min_coordinate", "difference"};
    for (int row = 0; row < 3; ++row) {
        block->addWidget(new QLabel(tr(titles[row])));
        auto* line = new QHBoxLayout;
        for (int axis = 1; axis <= 2; ++axis) {
            auto* form = new QFormLayout;
            const QString abbreviation = handler.axisAbbreviation(axis);
            // Rows follow the enum in pairs: row 1 with axis 2 gives 2 * 1 + 2 - 1 = 3, which is
            // MinY.
            form->addRow(row == 2 ? QString("%1%2:").arg(QChar(0x0394), abbreviation)
                                  : QString("%1:").arg(abbreviation),
                         m_boxes[static_cast<std::size_t>(2 * row + axis - 1)]);
            forms << form;
            line->addLayout(form);
        }
        block->addLayout(line);
    }
    auto* coordinates = new QHBoxLayout;
    coordinates->addStretch();
    coordinates->addLayout(block);

    m_view = new QvDofRenderArea(handler, std::move(project), m_statusBar, this);
    m_view->setMinimumSize(kViewMinimumSize);
    connect(m_view, &QvDofRenderArea::rectSelectionChanged, this, &QvDofCut::rectSelectionChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(coordinates);
    layout->addWidget(m_statusBar);
    QvUtils::setFormLabelsWidth(forms, true, true);
    if (deferSelection)
        QMetaObject::invokeMethod(this, &QvDofCut::prepareSelectionDefer, Qt::QueuedConnection);
}

void QvDofCut::prepareSelectionDefer() {
    m_view->renderDofs(m_options->selected, true, DofOverlays{});
    if (m_options->regionChanged) {
        m_view->startRectSelection({});
        m_options->region = m_view->imageRect().translated(m_view->sceneOrigin());
    } else {
        m_view->startRectSelection(m_options->region);
    }
    // Set before the rectangle is adopted, so that adoptRegion finds no difference and showing the
    // starting region does not count as a change.
    m_lastRegion = m_options->region;
    rectSelectionChanged(m_options->region);
    Q_EMIT renderChanged();
}

// Reads the selection and the region from the shared record at each call, so a host may alter them
// there first.
void QvDofCut::reloadOrthophotos(const DofOverlays& overlays) {
    m_view->renderDofs(m_options->selected, true, overlays);
    m_view->startRectSelection(m_options->region);
    m_lastRegion = m_options->region;
    rectSelectionChanged(m_options->region);
    m_view->fitImage();
    Q_EMIT renderChanged();
}

void QvDofCut::rectSelectionChanged(const QRectF& drawn) {
    const QRectF rect = drawn.normalized();
    std::vector<QSignalBlocker> blockers;
    // Without the blockers, each value set below would run spinBoxChanged on a mix of old and new
    // coordinates.
    for (int index = MaxX; index <= MinY; ++index)
        blockers.emplace_back(m_boxes[static_cast<std::size_t>(index)]);
    const double a1 = m_handler.toAxis1(rect.left(), rect.top()), a2 = m_handler.toAxis2(rect.left(), rect.top());
    const double b1 = m_handler.toAxis1(rect.right(), rect.bottom()),
                 b2 = m_handler.toAxis2(rect.right(), rect.bottom());
    // The limits are lifted first, so that a rectangle beyond the last one is not clipped to it.
    for (int index = MaxX; index <= MinY; ++index)
        m_boxes[static_cast<std::size_t>(index)]->setRange(-kLargest, kLargest);
    // A displayed axis may run against its world coordinate, so the corners are sorted again. If
    // axis 1 is -x, left 10 and right 30 become -10 and -30, and the minimum is -30.
    hold(MinX, std::min(a1, b1));
    hold(MinY, std::min(a2, b2));
    hold(MaxX, std::max(a1, b1));
    hold(MaxY, std::max(a2, b2));
    showLimitsAndDifferences();
    // The boxes show the rectangle rounded to their decimals; the region stays the one given.
    adoptRegion(rect);
    // Sent for rectangles that are drawn or given, not for edited boxes; spinBoxUpdated covers
    // both.
    Q_EMIT cutSelectionChanged();
}

// Reads the value back after setting it, since the box rounds: 12.34567 is kept together with the
// 12.346 shown.
void QvDofCut::hold(int index, double value) {
    QDoubleSpinBox& box = *m_boxes[static_cast<std::size_t>(index)];
    box.setValue(value);
    m_held[static_cast<std::size_t>(index)] = {value, box.value()};
}

// While the box still shows 12.346 this returns 12.34567; once edited to 12.5 it returns 12.5. The
// exact comparison works because both sides come from the same box.
double QvDofCut::heldValue(int index) const {
    const auto [value, shown] = m_held[static_cast<std::size_t>(index)];
    const double now = m_boxes[static_cast<std::size_t>(index)]->value();
    return now == shown ? value : now;
}

void QvDofCut::showLimitsAndDifferences() {
    {
        // Setting a range can clip a value and signal it, which would re-enter spinBoxChanged. On
        // leaving the block each blocker restores the former state, so boxes blocked by
        // rectSelectionChanged stay blocked.
        std::vector<QSignalBlocker> blockers;
        for (int index = MaxX; index <= MinY; ++index)
            blockers.emplace_back(m_boxes[static_cast<std::size_t>(index)]);
        m_boxes[MaxX]->setRange(m_boxes[MinX]->value(), kLargest);
        m_boxes[MaxY]->setRange(m_boxes[MinY]->value(), kLargest);
        m_boxes[MinX]->setRange(-kLargest, m_boxes[MaxX]->value());
        m_boxes[MinY]->setRange(-kLargest, m_boxes[MaxY]->value());
    }
    // Taken from the rounded values, so the difference agrees with the two numbers on screen.
    m_boxes[DiffX]->setValue(m_boxes[MaxX]->value() - m_boxes[MinX]->value());
    m_boxes[DiffY]->setValue(m_boxes[MaxY]->value() - m_boxes[MinY]->value());
}

void QvDofCut::spinBoxChanged(bool renderUpdate) {
    showLimitsAndDifferences();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The two calls for a corner share one point and complete it together, whichever world
    // coordinate each axis stands for.
    m_handler.fromAxis1(heldValue(MinX), x1, y1);
    m_handler.fromAxis2(heldValue(MinY), x1, y1);
    m_handler.fromAxis1(heldValue(MaxX), x2, y2);
    m_handler.fromAxis2(heldValue(MaxY), x2, y2);
    // Sorted in world coordinates: with axis 1 as -x, a minimum of -30 and a maximum of -10 give x
    // 30 and 10, and the region runs from 10 to 30.
    const QRectF region(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (renderUpdate)
        m_view->setRectSelection(region);
    adoptRegion(region);
}

// The record takes the region even when it differs only within the tolerance; the flag is raised
// only beyond it, and is not lowered here.
void QvDofCut::adoptRegion(const QRectF& region) {
    m_options->region = region;
    if (!fuzzyEqual(region, m_lastRegion)) {
        m_lastRegion = region;
        m_options->regionChanged = true;
    }
    Q_EMIT spinBoxUpdated();
}

bool QvDofCut::isSelectionValid() const {
    return m_view->intersectsDofs(m_options->region);
}

void QvDofCut::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_view->fitImage();
}

QvDofCutDialog::QvDofCutDialog(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                               DofManipulation::MergeOptions::Ptr options, QWidget* parent)
    : QDialog(parent) {
    setUpDialog(*this, tr("dof_cut"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    auto* buttons = makeDialogButtons(this, tr("confirm"), tr("cancel"));
    m_cut = new QvDofCut(handler, std::move(project), std::move(options), true, this);
    // The dialog owns the widget as its child; deleting itself on close would leave m_cut
    // dangling.
    m_cut->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cut);
    layout->addWidget(buttons);
}

// With a rectangle that misses the orthophotos the call does nothing, and the dialog stays open.
void QvDofCutDialog::accept() {
    if (m_cut->isSelectionValid())
        QDialog::accept();
}

QvDofCutPage::QvDofCutPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                           DofManipulation::MergeOptions::Ptr options, QWizard* parent)
    : QWizardPage(parent) {
    setAutoFillBackground(true);
    setTitle(tr("region_of_interest"));
    setButtonText(QWizard::NextButton, tr("next"));
    setButtonText(QWizard::CancelButton, tr("cancel"));
    setButtonText(QWizard::FinishButton, tr("finish"));
    // Made without a parent; adding it to the page's layout hands it to the page.
    m_cut = new QvDofCut(handler, std::move(project), std::move(options), true);
    m_cut->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cut);
    // The wizard may ask isComplete before the deferred rendering has run, so it has to ask again
    // once the orthophotos are shown.
    connect(m_cut, &QvDofCut::renderChanged, this, &QWizardPage::completeChanged);
}

bool QvDofCutPage::isComplete() const {
    return m_cut && m_cut->isSelectionValid();
}
