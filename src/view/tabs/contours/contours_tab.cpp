/*
 * Builds the side panel for contour sets and carries out its commands. The delete button and the
 * exports act on the sets that the project lists as rendered, whereas the row menu acts on the one
 * set under the cursor. Deleting and simplifying change only the project, and changes to what is
 * rendered come back through the list's signal, which the tab passes on as a render request while
 * it is visible. Simplifying and exporting run as jobs of the host, but whatever needs the GUI
 * thread is sent back there from within the job.
 */
#include "view/tabs/contours/contours_tab.h"

#include "core/files/file_error.h"
#include "core/platform/system.h"
#include "io/dxf/dxf_exports.h"
#include "io/formats/format_kit.h"
#include "project/thread_affinity.h"
#include "survey/contour/contour_lines_calculation.h"
#include "view/popups/orthophotos/pdf_page.h"
#include "view/popups/registration/report_choice.h"
#include "view/render/render_area.h"
#include "view/render/renderers/contour_lines_render.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/tabs/confirm_deletion.h"
#include "view/tabs/row_menus.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/models/display_texts.h"
#include "view/widgets/models/view_model.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr double kPageMarginMm = 15;
constexpr int kPdfResolution = 4800;

} // namespace

void writeContoursPdf(const MorvaneContourLines::Vector& sets, const QString& path, const CsHandler& handler) {
    if (sets.empty())
        throw std::invalid_argument(QvContoursTab::tr("no_contours_to_export").toStdString());
    PdfPage page(path, QPageSize(QPageSize::A4), QPageLayout::Portrait,
                 QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm), kPdfResolution);
    QGraphicsScene scene;
    // The scene is filled once, painted once and dropped, so an item index would cost time to
    // build and save none.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    // One origin serves all sets, which keeps them in their true places relative to each other.
    const QPointF origin(sets.front()->origin.x(), sets.front()->origin.y());
    drawContourLinesOnScene(scene, sets, handler, true, true, origin);
    // One scale is used for both directions, the smaller of the two that fit. The margins leave
    // 180 by 267 mm of an upright A4 page: a drawing of 100 by 50 units could be scaled by 1.8 or
    // 5.34 mm a unit, so it takes 1.8 and covers 180 by 90 mm.
    scene.render(&page.painter(), page.printableRect(), scene.itemsBoundingRect(), Qt::KeepAspectRatio);
    page.finish();
}

// `m_list` is built with the check box, so `m_listCheckBox` must stay declared before it in the
// class: members are initialised in the order of their declaration. The widgets are created
// without a parent and get one from the layouts.
QvContoursTab::QvContoursTab(TabHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_listCheckBox(new QCheckBox(tr("list_of_contours"))),
      m_list(new ObjectListWidget<MorvaneContourLines>(host.project()->contourLines(), *m_listCheckBox)),
      m_showHeight(new QCheckBox(tr("show_height"))) {
    const ObjectList<MorvaneContourLines>& sets = host.project()->contourLines();
    connect(&sets, &ObjectListSignals::renderedChanged, this, &QvContoursTab::onRenderedChanged);
    connect(m_list, &ObjectListWidgetBase::openContextMenu, this, [this](const QModelIndex& index, QPoint position) {
        TabParts::runRowMenu(makeContextMenu(index), position);
    });

    MorViewModel& model = host.viewModel();
    connect(&model, &MorViewModel::RenderContoursTextChanged, m_showHeight, [this](bool text, bool enabled) {
        // Without the blocker, `setChecked` would emit `toggled`, and the connection below would
        // write the value straight back into the view model.
        const QSignalBlocker blocker(m_showHeight);
        m_showHeight->setChecked(text);
        m_showHeight->setEnabled(enabled);
    });
    connect(m_showHeight, &QCheckBox::toggled, this, [this](bool on) { m_host.viewModel().setRenderContoursText(on); });

    auto* deleteButton = new QPushButton(tr("delete"));
    // The sets are looked up at the click, so the button deletes what is shown then and not what
    // was shown when the tab was built.
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { deleteContourLines(m_host.project()->renderedContourLines()); });

    auto* dxfButton = new QPushButton(tr("export_dxf"));
    auto* dxfMenu = new QMenu(dxfButton);
    // `in3d` is captured by value, so each action keeps its own choice after the loop has ended.
    for (const bool in3d : {false, true}) {
        auto* action = new QAction(tr(in3d ? "export_3d" : "export_2d"), this);
        action->setData(in3d);
        connect(action, &QAction::triggered, this, [this, in3d] { exportDxf(in3d); });
        dxfMenu->addAction(action);
    }
    dxfButton->setMenu(dxfMenu);
    auto* pdfButton = new QPushButton(tr("export_pdf"));
    connect(pdfButton, &QPushButton::clicked, this, &QvContoursTab::exportPdf);
    auto* exportGroup = new QGroupBox(tr("export"));
    auto* exportLayout = new QHBoxLayout(exportGroup);
    exportLayout->addWidget(dxfButton);
    exportLayout->addWidget(pdfButton);

    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(m_listCheckBox);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_showHeight);
    layout->addWidget(deleteButton);
    layout->addWidget(exportGroup);
}

void QvContoursTab::setVisible(bool visible) {
    // Must come first, because `onRenderedChanged` asks `isVisible`. Showing the tab thus requests
    // one rendering with the view left as it is, and hiding it requests none.
    QWidget::setVisible(visible);
    onRenderedChanged(false);
}

void QvContoursTab::onRenderedChanged(bool resetView) {
    // Changes made while the tab is hidden are not passed on; the request in `setVisible` makes up
    // for them when it is shown again.
    if (isVisible())
        Q_EMIT renderRequested(resetView);
}

QMenu* QvContoursTab::makeContextMenu(const QModelIndex& index) {
    // The actions below capture this shared pointer, so the set stays alive as long as the menu
    // does, even if the project drops it meanwhile.
    const MorvaneContourLines::Ptr set = m_list->objectAt(index);
    if (!set)
        return nullptr;
    QMenu* menu = TabParts::newRowMenu(this);
    QvRenderArea* view = m_host.renderArea();
    // There may be no 3D view, or no renderer in it for this set; the menu then has no zoom entry.
    if (auto* renderer = view ? view->contourLinesRenderer(set.get()) : nullptr)
        TabParts::addZoomAction(*menu, *view, *renderer, "contour_lines");
    connect(menu->addAction(tr("simplify")), &QAction::triggered, this, [this, set] { simplify(set); });
    menu->addSeparator();
    TabParts::addDeleteAction(*menu, [this, set] { deleteContourLines({set}); });
    return menu;
}

void QvContoursTab::deleteContourLines(const MorvaneContourLines::Vector& sets) {
    // Only the confirmed sets are removed: for three sets answered with Yes, No and Cancel, the
    // first goes and the other two stay.
    const auto confirmed = TabParts::confirmDeletion(this, tr("deleting_contours"), tr("confirm_delete"), sets);
    if (!confirmed.empty())
        m_host.project()->removeContourLines(confirmed);
}

bool QvContoursTab::simplify(const MorvaneContourLines::Ptr& set) {
    // Yes can be the default here, unlike for a deletion, because the source set is kept and the
    // result is an extra one.
    if (QvUtils::warning(this, tr("simplify_contour_lines"), tr("simplify_contour_lines_confirm"),
                         QvUtils::Yes | QvUtils::No, QvUtils::Yes) != QvUtils::Yes)
        return false;
    const auto simplified = m_host.run(true, [&](MorOutStream* stream) {
        const QString text = QCoreApplication::translate("QvMeshTab", "simplifying_contour_lines");
        auto result = MorContourLinesCalculation::simplify({}, set, stream->begin(text));
        result->setName(simplifiedName(set->name()));
        result->notifyModelChanged();
        handOverToMainThread(*result);
        return result;
    });
    if (!simplified || !*simplified)
        return false;
    m_host.project()->addContourLines(*simplified);
    return true;
}

QString QvContoursTab::selectFileName(Export kind) {
    const bool dxf = kind == Export::Dxf;
    // The lines are proposed under the name of the first set shown, in the project's results folder.
    const auto project = m_host.project();
    const MorvaneContourLines::Vector shown = project->renderedContourLines();
    // Both exports turn back before this point when nothing is shown, so the project's name is
    // only a fallback.
    const QString name = shown.empty() ? project->name() : shown.front()->name();
    return QvUtils::getSaveFileName(
        "contours", this, tr(dxf ? "save_contours_dxf" : "save_contours_pdf"), projectResultsFolder(*project), name,
        QvExtensionFilter::filterString(false, {dxf ? FileFormats::dxf : FileFormats::pdf}));
}

bool QvContoursTab::exportDxf(bool in3d) {
    if (m_host.project()->renderedContourLines().empty()) {
        QvUtils::warning(this, tr("export_dxf"), tr("no_contours_to_export"));
        return false;
    }
    const QString path = selectFileName(Export::Dxf);
    if (path.isEmpty())
        return false;
    const auto project = m_host.project();
    const CsHandler& handler = m_host.csHandler();
    MorvaneContourLines::Vector sets;
    const bool written = m_host.runTask(false, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("exporting"));
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        // The job asks for the shown sets on the GUI thread, where the project's lists belong.
        // `sets` is declared outside the job so that the status message can name exactly the sets
        // that were written.
        runInMainThread([&] { sets = project->renderedContourLines(); });
        // The writer reports failure by returning false. The exception turns that into a failed
        // job and carries the step, the format and the path for the message.
        if (!exportContoursDxf(sets, path, handler, in3d))
            throw FileError(FileReason::kWrite).during(io::kSaveCad, "DXF").inFile(path);
    });
    if (!written)
        return false;
    QStringList names;
    for (const MorvaneContourLines::Ptr& set : sets)
        names << set->name();
    m_host.statusBar()->showMessage(
        tr("sets_written").arg(QDir::toNativeSeparators(path), QLocale().createSeparatedList(names)));
    QvUtils::showInExplorer(path);
    return true;
}

bool QvContoursTab::exportPdf() {
    // Taken before the file dialog opens; the shared pointers keep these sets alive until the page
    // is written.
    const MorvaneContourLines::Vector sets = m_host.project()->renderedContourLines();
    if (sets.empty()) {
        QvUtils::warning(this, tr("export_pdf"), tr("no_contours_to_export"));
        return false;
    }
    const QString path = selectFileName(Export::Pdf);
    if (path.isEmpty())
        return false;
    const CsHandler& handler = m_host.csHandler();
    const bool written = m_host.runTask(false, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("exporting"));
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        // A scene belongs to the GUI thread.
        std::exception_ptr failure;
        // Qt does not support exceptions that leave code run by its event loop, so one thrown
        // while drawing is caught on the GUI thread, kept in `failure` and thrown again in the
        // job, where the runner can report it.
        runInMainThread([&] {
            try {
                writeContoursPdf(sets, path, handler);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure)
            std::rethrow_exception(failure);
    });
    if (written)
        QvUtils::showInExplorer(path);
    return written;
}
