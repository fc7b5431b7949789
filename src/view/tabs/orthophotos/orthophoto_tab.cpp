/*
 * Turns changes of the project into render requests and button states, and runs the commands on
 * orthophotos. A request is emitted at once while the tab is visible; otherwise it is kept in two
 * flags until setVisible finds the tab visible. The correction tool runs in steps: a polygon
 * confirmed in the view reaches applyCorrection, which records the chosen image in the grids, and
 * recalculate then hands these to a task. Each redraw through renderNow drops the grids, so
 * recalculate has to come before it.
 */
#include "view/tabs/orthophotos/orthophoto_tab.h"

#include "core/event_logger.h"
#include "crs/cs_handler.h"
#include "io/orthophoto_files.h"
#include "ortho/project_calculations.h"
#include "project/cad/cad_utils.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/thread_affinity.h"
#include "survey/clipping/clipping.h"
#include "view/popups/orthophotos/orthophoto_cut.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/orthophotos/orthophoto_merge_wizard.h"
#include "view/popups/processing/orthophoto_area_result.h"
#include "view/popups/processing/orthophoto_recalc_popup.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/tabs/clip_by_layers.h"
#include "view/tabs/confirm_deletion.h"
#include "view/tabs/row_menus.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"

#include <QMenu>
#include <QPushButton>

#include <limits>

namespace {

using TabParts::setShown;

void logEvent(const QString& name, const QVariantMap& data = {}) {
    SQLITEEventLogger::instance().logEvent(name, data);
}

// Looks the key up in the "QvMorvane" context; tr() would search that of this class.
QString morvaneText(const char* key) {
    return QCoreApplication::translate("QvMorvane", key);
}

} // namespace

QvDofTab::QvDofTab(TabHost& host, WindowCommands commands, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_commands(std::move(commands)),
      m_listCheckBox(new QCheckBox(tr("list_of_dofs"))),
      m_list(new ObjectListWidget<MorvaneDOF>(host.project()->dofs(), *m_listCheckBox)) {
    const auto project = host.project();
    const ObjectList<MorvaneDOF>& dofs = project->dofs();
    connect(&dofs, &ObjectListSignals::renderedChanged, this, &QvDofTab::requestRender);
    // The list rebuilds itself from a queued call, so the buttons are refreshed once its rows are
    // up to date.
    connect(m_list, &ObjectListWidgetBase::refilled, this, &QvDofTab::refreshButtons);
    connect(project.get(), &MorvaneProject::bundleChanged, this, &QvDofTab::requestRenderKeepFit);
    connect(project.get(), &MorvaneProject::bundleRenderedChanged, this, &QvDofTab::requestRenderKeepFit);
    // The three lists have different types, and the braces need a common one, hence the casts to
    // the base that declares the signals.
    for (const ObjectListSignals* list : {static_cast<const ObjectListSignals*>(&project->profiles()),
                                          static_cast<const ObjectListSignals*>(&project->contourLines()),
                                          static_cast<const ObjectListSignals*>(&project->volumes())}) {
        connect(list, &ObjectListSignals::renderedChanged, this, &QvDofTab::requestRender);
        connect(list, &ObjectListSignals::modelChanged, this, &QvDofTab::requestRender);
        // The export button also depends on rendered profiles, contour lines and volumes, so their
        // visibility has to refresh the buttons too.
        connect(list, &ObjectListSignals::renderedChanged, this, &QvDofTab::refreshButtons);
    }
    connect(project.get(), &MorvaneProject::geomDataRenderedChanged, this, &QvDofTab::requestRender);
    connect(project.get(), &MorvaneProject::geomDataModelChanged, this, &QvDofTab::requestRender);
    connect(&host.csHandler(), &CsHandler::changed, this, &QvDofTab::requestRenderKeepFit);
    connect(m_list, &QListWidget::itemDoubleClicked, m_list, &QListWidget::editItem);
    connect(m_list, &ObjectListWidgetBase::openContextMenu, this, [this](const QModelIndex& index, QPoint position) {
        TabParts::runRowMenu(makeContextMenu(index), position);
    });

    // The key serves three times: as the text to translate, as the object name, and as the key
    // under which button() finds the button again.
    const auto addButton = [this](const char* key, std::function<void()> run) {
        auto* button = new QPushButton(tr(key));
        button->setObjectName(key);
        connect(button, &QPushButton::clicked, this, std::move(run));
        m_buttons[key] = button;
        return button;
    };
    addButton("delete", [this] { deleteDofs(m_host.project()->renderedDOFs()); });
    addButton("select", [this] { startCorrectionSelection(); });
    addButton("recalculate_dof", [this] { recalculate(); });
    addButton("cut", [this] { cutDofs(); });
    addButton("merge", [this] { mergeDofs(); });
    addButton("calculate_area", [this] { startAreaSelection(); });
    QPushButton* exportButton = addButton("export_dof", {});
    exportButton->setToolTip(tr("export_dof_as"));
    auto* exportMenu = new QMenu(exportButton);
    // The numbers are the ones exportDof casts to the wizard's Kind, so both places must agree on
    // them.
    for (const auto& [key, kind] : {std::pair{"export_pdf", 0}, std::pair{"export_image", 1}}) {
        QAction* action = exportMenu->addAction(tr(key));
        action->setData(kind);
        connect(action, &QAction::triggered, this, [this, kind] { exportDof(kind); });
    }
    exportButton->setMenu(exportMenu);

    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(m_listCheckBox);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_buttons["delete"]);
    // Each name must be one given to addButton before: operator[] would insert a null button for
    // an unknown key.
    for (const auto& [first, second] : {std::pair{"select", "recalculate_dof"}, std::pair{"cut", "merge"},
                                        std::pair{"calculate_area", "export_dof"}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_buttons[first]);
        row->addWidget(m_buttons[second]);
        layout->addLayout(row);
    }
    // The list was first filled in its own constructor, before refilled was connected, so the
    // first state of the buttons has to be set by hand.
    refreshButtons();
}

// Throws std::out_of_range for a key that addButton never got.
QPushButton& QvDofTab::button(const char* key) const {
    return *m_buttons.at(key);
}

void QvDofTab::setOrthophotoView(QvDofRenderArea* view) {
    // The member is a QPointer and turns null when the view is destroyed, which is why the methods
    // test it before use.
    m_view = view;
}

void QvDofTab::refreshButtons() {
    const auto project = m_host.project();
    const MorvaneDOF::Vector rendered = project->renderedDOFs();
    const bool any = !rendered.empty();
    // all_of is true for an empty range; without the first test, the buttons would be enabled with
    // nothing rendered.
    const bool allWithData = any && std::ranges::all_of(rendered, &MorvaneDOF::hasTileData);
    button("select").setEnabled(allWithData);
    button("recalculate_dof").setEnabled(allWithData);
    button("cut").setEnabled(any);
    button("merge").setEnabled(any);
    button("calculate_area").setEnabled(any);
    // Export needs no orthophoto: geometry data or one rendered volume, profile or contour line is
    // enough.
    button("export_dof")
        .setEnabled(any || !project->geometryData()->isEmpty() || !project->renderedVolumes().empty() ||
                    !project->renderedProfiles().empty() || !project->renderedContourLines().empty());
}

void QvDofTab::requestRender(bool fit) {
    // A fit once asked for survives later requests until it is served. If a hidden tab gets true
    // and then false, the drawing made when it is shown still fits.
    if (m_renderPending)
        fit |= m_pendingFit;
    if (isVisible()) {
        renderNow(fit);
        return;
    }
    m_pendingFit = fit;
    m_renderPending = true;
}

// Adds no fit of its own: with nothing pending it asks for false, and with a fit pending it passes
// that on.
void QvDofTab::requestRenderKeepFit() {
    requestRender(m_renderPending && m_pendingFit);
}

void QvDofTab::setVisible(bool visible) {
    QWidget::setVisible(visible);
    refreshButtons();
    // isVisible is also false while a parent is hidden, and the request then stays pending. Both
    // flags start as true, so the first drawing fits.
    if (isVisible() && m_renderPending)
        renderNow(m_pendingFit);
}

void QvDofTab::renderNow(bool fit) {
    // The grids are made again on the first correction after this, not for every drawing.
    m_correctionGrids.clear();
    // Goes with the grids: applyCorrection takes equal owners as proof that the grids still match
    // the rendered orthophotos.
    m_gridOwners.clear();
    if (m_view)
        m_view->clearPolygons();
    // Both flags are reset before the signal, so that a request made by a receiver is not wiped
    // out afterwards.
    m_renderPending = false;
    m_pendingFit = false;
    Q_EMIT renderRequested(m_host.project()->renderedDOFs(), fit);
}

// The actions capture the shared pointer and not the index, so they keep their orthophoto even if
// the list is rebuilt while the menu is open.
QMenu* QvDofTab::makeContextMenu(const QModelIndex& index) {
    const MorvaneDOF::Ptr orthophoto = m_list->objectAt(index);
    if (!orthophoto)
        return nullptr;
    QMenu* menu = TabParts::newRowMenu(this);
    connect(menu->addAction(morvaneText("clip")), &QAction::triggered, this,
            [this, orthophoto] { clipByLayers(orthophoto); });
    menu->addSeparator();
    if (m_commands.saveAs)
        connect(menu->addAction(morvaneText("save_as")), &QAction::triggered, this,
                [this, orthophoto] { m_commands.saveAs(orthophoto); });
    TabParts::addDeleteAction(*menu, [this, orthophoto] { deleteDofs({orthophoto}); });
    return menu;
}

void QvDofTab::deleteDofs(const MorvaneDOF::Vector& orthophotos) {
    const auto confirmed = TabParts::confirmDeletion(this, tr("deleting_dofs"), tr("confirm_delete"), orthophotos);
    // Only what confirmDeletion returns is removed; an empty answer leaves the project untouched.
    if (!confirmed.empty())
        m_host.project()->removeDOFs(confirmed);
}

MorvaneDOF::Vector QvDofTab::hideRendered() {
    // Taken in full before the first change, since hiding an orthophoto alters the very set being
    // walked. The caller gets the list as it was and can show the same ones again.
    MorvaneDOF::Vector rendered = m_host.project()->renderedDOFs();
    for (const auto& orthophoto : rendered)
        setShown(*orthophoto, false);
    return rendered;
}

void QvDofTab::cutDofs() {
    auto options = std::make_shared<DofManipulation::MergeOptions>();
    options->selected = hideRendered();
    options->region = QRectF(-2, -2, 1, 1);
    MaximizedDialog<QvDofCutDialog> dialog(m_host.csHandler(), m_host.project(), options, this);
    // The dialog lives on the stack, so Qt must not delete it on closing; its options are also
    // read after exec returns.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    MorvaneDOF::Vector results;
    if (dialog.exec() == QDialog::Accepted) {
        logEvent("cutDof");
        // The job writes to results by reference, and they are read right after this call. The
        // code therefore counts on runTask to return only when the job has ended.
        m_host.runTask(false, [&](MorOutStream* stream) {
            Q_EMIT stream->streamOut(tr("cutting"));
            // An input whose cut yields nothing is skipped and does not stop the others.
            for (const auto& input : options->selected)
                if (auto cut = DofManipulation::cut(*input, options->region)) {
                    handOverToMainThread(*cut);
                    results.push_back(std::move(cut));
                }
            Q_EMIT stream->streamOut(tr("cutting_completed"));
        });
    }
    // Reached with no results after a cancelled dialog as well as after a job that made no piece.
    if (results.empty()) {
        // Nothing came of it, so the inputs must not seem lost.
        for (const auto& input : options->selected)
            setShown(*input, true);
        return;
    }
    // One piece is enough to keep all inputs hidden: with three inputs and one result, the three
    // stay hidden and the new one is added.
    m_host.project()->addDOFs(results);
}

void QvDofTab::mergeDofs() {
    auto options = std::make_shared<DofManipulation::MergeOptions>();
    options->selected = hideRendered();
    options->regionChanged = true;
    // The wizard stays open after this method returns, so it is allocated on the heap and shares
    // ownership of the options. The inputs are already hidden by then.
    auto* wizard = new MaximizedDialog<QvDofMergeWizard>(m_host, options, this);
    wizard->show();
    logEvent("mergeDof");
}

void QvDofTab::exportDof(int kind) {
    logEvent("exportDof", {{"format", kind == 0 ? "pdf" : kind == 1 ? "image" : "unknown"}});
    QRectF shown;
    // The viewport's corners are mapped to the scene, and the rectangle around them is shifted by
    // the scene's origin. A corner at (10, 20) with an origin of (1000, 2000) becomes (1010,
    // 2020). Without a view the rectangle stays null.
    if (m_view)
        shown = m_view->mapToScene(m_view->viewport()->rect()).boundingRect().translated(m_view->sceneOrigin());
    MorvaneDOF::Vector picked;
    // These are the rows selected in the list, not the ticked ones; the vector is empty when no
    // row is selected.
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        if (const MorvaneDOF::Ptr orthophoto = m_list->objectAt(index))
            picked.push_back(orthophoto);
    auto* wizard =
        new MaximizedDialog<DOFExportWizard>(m_host, shown, static_cast<DOFExportWizard::Kind>(kind), picked, this);
    wizard->show();
}

// The shared helper gets two callbacks: one makes the clipped orthophotos, the other adds them to
// the project. The row menu ignores the returned value.
bool QvDofTab::clipByLayers(const MorvaneDOF::Ptr& orthophoto) {
    return TabParts::clipByCadLayers(
        m_host, orthophoto, this, "orthophoto",
        [](std::span<const QPolygonF> polygons, const MorvaneDOF& source, Approximator::Proxy* progress) {
            return clipOrthophoto(polygons, source, progress);
        },
        [](MorvaneProject& project, const MorvaneDOF::Vector& clipped) { project.addDOFs(clipped); });
}

// Correction and area tools listen to the same signal. Removing every connection from it to this
// tab keeps a polygon from reaching both tools, or one tool twice after a second click on its
// button.
void QvDofTab::disconnectSelection() {
    if (m_view)
        disconnect(m_view, &QvDofRenderArea::selectionConfirmed, this, nullptr);
}

void QvDofTab::startCorrectionSelection() {
    if (!m_view)
        return;
    disconnectSelection();
    // The connection outlasts the first polygon: further confirmed ones also go to applyCorrection
    // until a tool is started again.
    connect(m_view, &QvDofRenderArea::selectionConfirmed, this, &QvDofTab::applyCorrection);
    // Drops a polygon left over from an earlier start before the new one begins.
    m_view->abortPolygon();
    m_view->startPolygon(-1);
}

void QvDofTab::applyCorrection(const QPolygonF& polygon) {
    const auto project = m_host.project();
    const MorvaneDOF::Vector rendered = project->renderedDOFs();
    Approximator::Root progress;
    const MorDofCalculation::ImageRanking ranking = MorDofCalculation::rankImagesInPolygon(rendered, polygon, progress);
    // Keeps the order of the ranking; the scores are not passed on.
    std::vector<std::uint64_t> candidates;
    for (const auto& [viewId, score] : ranking)
        candidates.push_back(viewId);
    // Marks that no image was picked, so an accepted popup without a choice ends like a cancelled
    // one.
    constexpr std::uint64_t kNoChoice = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t chosen = kNoChoice;
    auto* popup = new QvDofRecalcPopup(project->imageSet(), candidates, chosen, this);
    if (popup->exec() != QDialog::Accepted || chosen == kNoChoice) {
        if (m_view)
            m_view->abortPolygon();
        return;
    }
    // The grids are built once for a set of rendered orthophotos, and later polygons add to them.
    // Another set, or the same one in another order, starts afresh and loses the earlier choices.
    if (m_gridOwners != rendered) {
        m_gridOwners = rendered;
        // One grid for each orthophoto, matched by index. If the second of three has no tile data,
        // its grid stays empty but keeps its place, and the loop below skips it by the same test.
        m_correctionGrids.assign(rendered.size(), {});
        for (std::size_t index = 0; index < rendered.size(); ++index)
            if (rendered[index]->hasTileData())
                MorDofCalculation::prepareCorrections(*rendered[index], m_correctionGrids[index]);
    }
    for (std::size_t index = 0; index < rendered.size(); ++index)
        if (rendered[index]->hasTileData())
            MorDofCalculation::assignImageInPolygon(*rendered[index], m_correctionGrids[index], polygon, chosen);
}

bool QvDofTab::recalculate() {
    // Without a confirmed correction since the last redraw there is nothing to calculate.
    if (m_correctionGrids.empty())
        return false;
    const auto project = m_host.project();
    // Copies, because a redraw during the task would clear both members in renderNow while the
    // task still reads them.
    const MorvaneDOF::Vector orthophotos = m_gridOwners;
    const auto grids = m_correctionGrids;
    const bool done = m_host.runTask(true, [&](MorOutStream* stream) {
        Q_EMIT stream->progressEnable(true);
        recalculateOrthophotos(*project, orthophotos, grids, stream->begin(tr("recalculating_dof")));
    });
    // If the task did not succeed, the polygons and grids stay as they are, so it can be started
    // again. The grids are not cleared here on success either; renderNow does that.
    if (done) {
        if (m_view)
            m_view->clearPolygons();
        m_host.makeTabCurrent(ObjectTab::Orthophotos);
    }
    return done;
}

void QvDofTab::startAreaSelection() {
    if (!m_view)
        return;
    disconnectSelection();
    // Differs from the correction tool only in the receiver, which replaces the one connected
    // before.
    connect(m_view, &QvDofRenderArea::selectionConfirmed, this, &QvDofTab::showAreaResult);
    m_view->abortPolygon();
    m_view->startPolygon(-1);
}

void QvDofTab::showAreaResult(const QPolygonF& polygon) {
    DofPolygonMeasurement measurement{.polygon = polygon};
    measurement.update();
    QvDofAreaResult dialog(m_host.csHandler(), measurement, this);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.exec();
    // The polygon stays in the view while the result is on screen. The view is tested only now
    // because it may have been destroyed while the dialog ran its own event loop.
    if (m_view)
        m_view->abortPolygon();
}
