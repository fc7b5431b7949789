/*
 * Builds the two wizard pages around one shared `MergeOptions`: the cut page goes in first, and
 * the merge page reads the region, the resampled inputs and the result, `base`, from the same
 * object. Entering the merge page runs `prepareMerge` if the region was marked as changed, and
 * `prepared` then fills the list and the view. From there each action changes the rendered flags
 * or the base, redraws through `show` and ends in `updateButtons`, which works out from what is
 * displayed which controls apply. `accept` hands the base to the project.
 */
#include "view/popups/orthophotos/orthophoto_merge_wizard.h"

#include "project/project.h"
#include "view/popups/orthophotos/orthophoto_cut.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/out_stream.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>

namespace {

constexpr int kOpaque = 255;

// Notifies only on a real change, so the loops that hide every input send a notice just for the
// one that was showing.
void setShown(MorvaneDOF& orthophoto, bool shown) {
    if (orthophoto.isRendered() != shown) {
        orthophoto.setRendered(shown);
        orthophoto.notifyRenderChanged();
    }
}

} // namespace

// `m_view` is created in the body, after the slider has its value. The slider's handler and
// `updateButtons` both use the view, so `updateButtons` comes last.
QvDofMergePage::QvDofMergePage(WindowHost& host, DofManipulation::MergeOptions::Ptr options, QWizard* parent)
    : QWizardPage(parent),
      m_host(host),
      m_options(std::move(options)),
      m_list(new QListWidget),
      m_selectArea(new QPushButton(tr("select_merge_area"))),
      m_merge(new QPushButton(tr("merge_selection"))),
      m_paste(new QPushButton(tr("paste_selected_dof"))),
      m_blending(new IntegerField),
      m_alpha(new QSlider(Qt::Horizontal)) {
    setAutoFillBackground(true);
    setTitle(tr("merge_selection"));
    m_alpha->setFocusPolicy(Qt::StrongFocus);
    m_alpha->setTickPosition(QSlider::TicksBothSides);
    m_alpha->setTickInterval(15);
    // 255 is five steps of 51, so the keys go 255, 204, 153, 102, 51 and then stop at the minimum
    // of 1.
    m_alpha->setSingleStep(51);
    m_alpha->setPageStep(51);
    m_alpha->setRange(1, kOpaque);
    m_alpha->setValue(kOpaque);
    // The slider value becomes an opacity above 0 and up to 1: 51 gives 0.2. With no input
    // selected there is nothing to fade.
    connect(m_alpha, &QSlider::valueChanged, this, [this](int value) {
        if (m_selected)
            m_view->setDofOpacity(m_selected->data(Qt::UserRole).value<MorvaneDOF::Ptr>().get(), value / 255.0);
    });
    connect(m_selectArea, &QPushButton::clicked, this, &QvDofMergePage::selectMergeArea);
    connect(m_merge, &QPushButton::clicked, this, &QvDofMergePage::mergeSelection);
    connect(m_paste, &QPushButton::clicked, this, &QvDofMergePage::pasteSelected);
    m_blending->setSingleStep(1);
    m_blending->setRange(2, 50);
    m_blending->setValue(25);
    m_blending->setFixedWidth(70);

    auto* statusBar = new QStatusBar;
    m_view = new QvDofRenderArea(host.csHandler(), host.project(), statusBar, this);
    // A finished rectangle is ended at once and its extent is not read here; the region comes from
    // the options.
    connect(m_view, &QvDofRenderArea::rectSelectionFinished, m_view, [this] { m_view->endRectSelection(); });
    connect(m_view, &QvDofRenderArea::selectionConfirmed, this, &QvDofMergePage::updateButtons);
    m_list->setMinimumWidth(200);
    m_list->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(m_list, &QListWidget::itemClicked, this, &QvDofMergePage::clicked);

    auto* column = new QVBoxLayout;
    column->addWidget(m_list);
    column->addWidget(new QLabel(tr("alpha")));
    column->addWidget(m_alpha);
    column->addWidget(m_paste);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(m_selectArea);
    areaRow->addWidget(m_merge);
    column->addLayout(areaRow);
    auto* blendingRow = new QHBoxLayout;
    blendingRow->addWidget(new QLabel(tr("blending_size")));
    blendingRow->addWidget(m_blending);
    blendingRow->addStretch();
    column->addLayout(blendingRow);
    auto* row = new QHBoxLayout;
    row->addWidget(m_view, 1);
    row->addLayout(column);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(statusBar);
    updateButtons();
}

// Coming back with the same region keeps the base, along with whatever was already merged or
// pasted into it. Otherwise the flag is cleared before the run, and `prepared` sets it again if
// the run fails. `m_prepared` is dropped first so that Finish is disabled meanwhile.
void QvDofMergePage::initializePage() {
    if (!m_options->regionChanged)
        return;
    m_options->regionChanged = false;
    m_prepared = false;
    Q_EMIT completeChanged();
    const auto result = m_host.run<bool>(false, [this](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("orthophoto_merge"));
        Q_EMIT stream->streamOut(tr("preparing"));
        DofManipulation::prepareMerge(*m_options);
        return !m_options->failed;
    });
    prepared(result);
}

void QvDofMergePage::prepared(std::optional<bool> result) {
    if (!result || !*result) {
        // Whatever went wrong, the next Next prepares again.
        m_options->regionChanged = true;
        // An empty result gets no message and leaves the user on this page, still incomplete. A
        // result of false warns and goes back. The step back is queued because QWizard is still
        // inside its own page change while `initializePage` runs.
        if (result) {
            QvUtils::warning(this, tr("failure_title"), tr("failure_message"));
            QMetaObject::invokeMethod(wizard(), &QWizard::back, Qt::QueuedConnection);
        }
        return;
    }
    // Clearing the list deletes its items, so `m_selected` has to be reset with it or it would
    // point to a deleted one.
    m_list->clear();
    m_selected = nullptr;
    for (const auto& input : m_options->inputs) {
        auto* item = new QListWidgetItem(input->name(), m_list);
        item->setData(Qt::UserRole, QVariant::fromValue(input));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // There is one polygon slot for each input, at the input's index in `inputs`;
    // `selectMergeArea` relies on that match.
    m_view->clearPolygons();
    m_view->createFixedPolygons(static_cast<int>(m_options->inputs.size()));
    show(true);
    if (m_list->count() > 0) {
        // Selecting in code does not emit `itemClicked`, so this marks the first row without
        // touching any rendered flag.
        m_selected = m_list->item(0);
        m_list->setCurrentRow(0);
    }
    m_view->removeAreaRect();
    m_view->showAreaRect(m_options->region);
    m_prepared = true;
    updateButtons();
    Q_EMIT completeChanged();
}

// The base leads, followed by the rendered inputs in their own order. `updateButtons` counts this
// list.
MorvaneDOF::Vector QvDofMergePage::displayed() const {
    MorvaneDOF::Vector shown;
    if (m_options->base)
        shown.push_back(m_options->base);
    for (const auto& input : m_options->inputs)
        if (input->isRendered())
            shown.push_back(input);
    return shown;
}

void QvDofMergePage::show(bool fit) {
    m_view->renderDofs(displayed(), fit, DofOverlays{});
}

// All inputs are hidden before one is shown, so at most one lies over the base. Clicking A and
// then B swaps them; clicking B again deselects it and leaves the base alone.
void QvDofMergePage::clicked(QListWidgetItem* item) {
    for (const auto& input : m_options->inputs)
        setShown(*input, false);
    if (item == m_selected) {
        m_list->clearSelection();
        m_selected = nullptr;
    } else {
        m_selected = item;
        setShown(*item->data(Qt::UserRole).value<MorvaneDOF::Ptr>(), true);
    }
    show(false);
    updateButtons();
}

// The polygon belongs to the first rendered input and is started in the slot of that index. One
// still being drawn is dropped first.
void QvDofMergePage::selectMergeArea() {
    const auto& inputs = m_options->inputs;
    const auto shown = std::ranges::find_if(inputs, [](const auto& input) { return input->isRendered(); });
    if (shown == inputs.end())
        return;
    m_view->abortPolygon();
    m_view->startPolygon(static_cast<int>(shown - inputs.begin()));
}

// The polygons and the blending width are put into the options before the run, since the job reads
// them from there. New slots are made afterwards whether or not the merge gave a result, so the
// next area can be drawn.
void QvDofMergePage::mergeSelection() {
    m_options->polygons = m_view->takeFixedPolygons();
    m_options->blendWidth = m_blending->value();
    updateButtons();
    const auto merged = m_host.run<MorvaneDOF::Ptr>(true, [this](MorOutStream* stream) {
        Q_EMIT stream->streamOut(tr("merging"));
        Q_EMIT stream->progressEnable(true);
        return DofManipulation::merge(*m_options, stream->begin(tr("merging")));
    });
    if (merged)
        refreshView();
    m_view->createFixedPolygons(static_cast<int>(m_options->inputs.size()));
    updateButtons();
}

// The button is disabled before the paste starts. `refreshView` then hides every input, so it
// stays disabled until another input is clicked.
void QvDofMergePage::pasteSelected() {
    m_paste->setEnabled(false);
    if (m_selected && m_options->base)
        DofManipulation::paste(*m_options->base, *m_selected->data(Qt::UserRole).value<MorvaneDOF::Ptr>());
    refreshView();
}

void QvDofMergePage::refreshView() {
    if (m_selected) {
        m_list->clearSelection();
        m_selected = nullptr;
    }
    for (const auto& input : m_options->inputs)
        setShown(*input, false);
    show(true);
    updateButtons();
}

// Opacity, area and paste need exactly two orthophotos on display, normally the base and one
// input. The opacity returns to opaque on each such update: one left at 102 for the last input is
// 255 for the next.
void QvDofMergePage::updateButtons() {
    const bool pair = displayed().size() == 2;
    m_alpha->setEnabled(pair);
    if (pair)
        m_alpha->setValue(kOpaque);
    m_merge->setEnabled(m_view->filledPolygonCount() > 0);
    m_selectArea->setEnabled(pair);
    m_paste->setEnabled(pair);
}

// A fit depends on the size of the widget, so it is repeated when the page is shown.
void QvDofMergePage::showEvent(QShowEvent* event) {
    QWizardPage::showEvent(event);
    m_view->fitImage();
}

QvDofMergeWizard::QvDofMergeWizard(WindowHost& host, DofManipulation::MergeOptions::Ptr options, QWidget* parent,
                                   Qt::WindowFlags flags)
    : QWizard(parent, flags), m_host(host), m_options(std::move(options)) {
    setWizardStyle(QWizard::ModernStyle);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setButtonText(QWizard::NextButton, tr("next"));
    setButtonText(QWizard::CancelButton, tr("cancel"));
    setButtonText(QWizard::FinishButton, tr("finish"));
    addPage(new QvDofCutPage(host.csHandler(), host.project(), m_options, this));
    addPage(new QvDofMergePage(host, m_options, this));
    setWindowTitle(tr("merge_wizard"));
}

// Without a base, or after a failed preparation, the call is ignored and the wizard stays open.
void QvDofMergeWizard::accept() {
    if (!m_options->base || m_options->failed)
        return;
    m_host.project()->addDOF(m_options->base);
    QWizard::accept();
}

// It is `selected` that is shown again, not `inputs`, which the merge page lists and toggles.
void QvDofMergeWizard::reject() {
    for (const auto& input : m_options->selected)
        setShown(*input, true);
    QWizard::reject();
}
