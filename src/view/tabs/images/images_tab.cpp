/*
 * Lays out the images tab, with the tree of photographs above that of the ground control points,
 * and keeps its counters, buttons and mean reprojection error in step with the project's image
 * set. The constructor builds models, views and buttons first, then connects the image set's
 * signals, and last fills in the first values, because the refreshing methods need the widgets to
 * exist. The mean error of a small scene is computed on the spot, that of a large one in slices at
 * later turns of the event loop. User actions are handed to `m_commands` or to the image set. A
 * change of the current image row sends `drawImage` with its path.
 */
#include "view/tabs/images/images_tab.h"

#include "core/event_logger.h"
#include "core/text.h"
#include "project/project.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/tabs/images/gcps_list_model.h"
#include "view/tabs/images/images_list_model.h"
#include "view/tabs/images/images_tab_commands.h"
#include "view/tabs/row_menus.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/look/icons.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <deque>

namespace {

// The count is passed as the number of `tr`, which picks the plural form and fills in `%n`.
QString countText(std::uint64_t count) {
    return QvImagesTab::tr("images_count", nullptr, int(count));
}

// The stretch pushes `after` to the right edge. The layout has no parent yet: the caller must add
// it to another one, which then owns it.
QHBoxLayout* row(std::initializer_list<QWidget*> before, QWidget* after) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : before)
        layout->addWidget(widget);
    layout->addStretch(1);
    layout->addWidget(after);
    return layout;
}

} // namespace

QvImagesTab::QvImagesTab(WindowHost& host, ImagesTabCommands& commands, QWidget* parent)
    : QvWidget(parent), m_host(host), m_commands(commands), m_project(host.project()) {
    const auto images = m_project->imageSet();
    m_totalLabel = new QLabel(this);
    m_selectedLabel = new QLabel(this);
    m_registeredLabel = new QLabel(this);
    m_reprojectionErrorLabel = new QLabel(this);

    auto* loadImages = new QAction(programIcon(":/icon_add_photo"), tr("load_images"), this);
    connect(loadImages, &QAction::triggered, this, [this] { m_commands.loadImages(); });
    auto* importTelemetry = new QAction(programIcon(":/icon_gps_fixed"), tr("import_telemetry"), this);
    connect(importTelemetry, &QAction::triggered, this, [this] { m_commands.importTelemetry(); });
    auto* cameraParameters = new QAction(programIcon(":/icon_camera_parameters"), tr("open_camera_parameters"), this);
    connect(cameraParameters, &QAction::triggered, this, [this] { m_commands.openCameraParameters(); });
    // Asked once, while the tab is built; a later change in what the commands offer is not
    // followed.
    importTelemetry->setEnabled(commands.offers(ImagesTabCommands::Optional::ImportTelemetry));
    QWidget* imageTools = makeToolBar({loadImages, importTelemetry, cameraParameters});

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_imagesModel = new ImagesListModel(host.csHandler(), images, this);
    // The view's indexes belong to this proxy and must be mapped to the source before they are
    // handed to `m_imagesModel`. Sorting goes by the model's own sort role, so numbers are
    // compared as numbers and not as the texts on show.
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSortRole(ImagesListModel::kSortRole);
    proxy->setSourceModel(m_imagesModel);
    m_imagesView = new QTreeView(this);
    m_imagesView->setObjectName("images");
    m_imagesView->setModel(proxy);
    // Every row is one line high. Without saying so, the tree would measure each cell of each row to lay them out,
    // and so ask for the reprojection errors before they have come.
    m_imagesView->setUniformRowHeights(true);
    widenColumnsToHeadings(*m_imagesView);
    m_imagesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_imagesView->setSortingEnabled(true);
    // Switching sorting on sorts at once by whatever the header indicates, so the order by name is
    // set after it.
    m_imagesView->sortByColumn(0, Qt::AscendingOrder);
    // Connected after the proxy and the view, so both have taken in the new rows when this runs. A
    // reset loses the spanned rows, the expansion and the selection, and all three are set again
    // here.
    connect(m_imagesModel, &QAbstractItemModel::modelReset, this, [this] {
        fitColumns();
        resetImagesSelection();
    });
    // The model built its first tree in its constructor, before the connection above existed.
    fitColumns();
    auto* contextFilter = new ItemViewContextEventFilter(m_imagesView, this);
    connect(contextFilter, &ItemViewContextEventFilter::openContextMenu, this, &QvImagesTab::openContextMenu);

    m_imagesCheckBox = new QCheckBox(tr("list_of_images"), this);
    m_imagesCheckBox->setTristate(true);
    // `clicked` comes only from the user. The `setCheckState` calls made through the connection
    // below do not emit it, so the model's state cannot come back as a command to check every
    // image.
    connect(m_imagesCheckBox, &QCheckBox::clicked, this, &QvImagesTab::checkBoxClicked);
    connect(m_imagesModel, &ImagesListModel::stateChanged, m_imagesCheckBox, &QCheckBox::setCheckState);

    auto* loadGcps =
        new QAction(programIcon(":/icon_add_location"), QCoreApplication::translate("QvMorvane", "load_gcps"), this);
    connect(loadGcps, &QAction::triggered, this, [this] { m_commands.importGroundControlPoints(); });
    auto* loadObservations = new QAction(programIcon(":/icon_visible_on"),
                                         QCoreApplication::translate("QvMorvane", "load_gcp_observations"), this);
    connect(loadObservations, &QAction::triggered, this, [this] { m_commands.importGroundControlPointObservations(); });
    loadGcps->setEnabled(commands.offers(ImagesTabCommands::Optional::ImportGroundControlPoints));
    loadObservations->setEnabled(commands.offers(ImagesTabCommands::Optional::ImportGroundControlPointObservations));
    QWidget* gcpTools = makeToolBar({loadGcps, loadObservations});

    m_gcpView = new QTreeView(this);
    m_gcpView->setObjectName("gcps");
    m_gcpModel = new GCPsListModel(host.csHandler(), images, m_gcpView);
    m_gcpView->setModel(m_gcpModel);
    widenColumnsToHeadings(*m_gcpView);
    // A GCP's name comes with the count of its marks, and its images' names below it: the column follows them, as the
    // errors' column follows what a point marked once needs.
    m_gcpView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A stretched last section would ignore the resize mode given to it on the next line.
    m_gcpView->header()->setStretchLastSection(false);
    m_gcpView->header()->setSectionResizeMode(GCPsListModel::kColumns - 1, QHeaderView::ResizeToContents);
    // Needs the view's model to be set already, since `setModel` gives the view a new selection
    // model.
    connect(m_imagesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &QvImagesTab::imageSelected);

    makeButtons();

    auto* layout = scrollingPanelLayout(*this);
    layout->addLayout(row({m_imagesCheckBox}, imageTools));
    layout->addWidget(m_imagesView);
    layout->addLayout(makeCounters());
    layout->addWidget(line);
    layout->addLayout(row({new QLabel(tr("list_of_gcps"), this)}, gcpTools));
    layout->addWidget(m_gcpView);
    layout->addWidget(m_bundleAdjustmentButton);
    layout->addWidget(m_orientateButton);
    layout->addWidget(m_reconstructionButton);

    // From here on changes are followed; the calls after it fill in the state that was there
    // before.
    connectImageSet();
    updateImageCounts();
    updateReprojectionError();
    refreshButtonState();
    // The model sent its first `stateChanged` from its constructor, when nothing was connected, so
    // the state is read here.
    m_imagesCheckBox->setCheckState(m_imagesModel->checkState());
    // Put off until the event loop runs, so that whoever creates the tab can connect to
    // `drawImage` first. `imageSelected` is called outright because selecting a row that is
    // already current sends no signal. Without images it gets an invalid index and does nothing.
    QMetaObject::invokeMethod(
        this, [this] { imageSelected(resetImagesSelection() ? m_imagesView->currentIndex() : QModelIndex()); },
        Qt::QueuedConnection);
}

QWidget* QvImagesTab::makeToolBar(const QList<QAction*>& actions) {
    auto* bar = new QToolBar(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    bar->setIconSize({side, side});
    bar->addActions(actions);
    return bar;
}

// The labels must exist already; the layouts come back without a parent, for the caller to add.
QLayout* QvImagesTab::makeCounters() {
    auto* counts = new QFormLayout;
    counts->addRow(tr("total"), m_totalLabel);
    counts->addRow(tr("selected"), m_selectedLabel);
    counts->addRow(tr("registered"), m_registeredLabel);
    auto* error = new QFormLayout;
    error->addRow(tr("reprojection_error_label"), m_reprojectionErrorLabel);
    auto* layout = new QHBoxLayout;
    layout->addLayout(counts);
    layout->addLayout(error);
    return layout;
}

void QvImagesTab::makeButtons() {
    m_bundleAdjustmentButton = new QPushButton(tr("bundle_adjustment"), this);
    // The buttons start disabled and stay so until `refreshButtonState` has looked at the image
    // set.
    m_bundleAdjustmentButton->setEnabled(false);
    connect(m_bundleAdjustmentButton, &QPushButton::clicked, this, [this] { m_commands.bundleAdjustment(); });

    m_resetOrientationAction = new QAction(tr("reset_orientation"), this);
    connect(m_resetOrientationAction, &QAction::triggered, this, &QvImagesTab::orientationReset);
    const QList<QAction*> georeferencing = m_commands.georeferencingActions();
    auto* menu = new QMenu(this);
    // `value` gives a null pointer where the list is too short, and `mirror` turns that into a
    // disabled entry, so the menu has the same three entries whatever the commands supply.
    menu->addActions({mirror(georeferencing.value(0), tr("orientate_with_gcp")),
                      mirror(georeferencing.value(1), tr("orientate_with_telemetry")), m_resetOrientationAction});
    m_orientateButton = new QPushButton(tr("orientate"), this);
    m_orientateButton->setEnabled(false);
    m_orientateButton->setMenu(menu);

    m_reconstructionButton = new QPushButton(tr("reconstruction"), this);
    m_reconstructionButton->setEnabled(false);
    connect(m_reconstructionButton, &QPushButton::clicked, this, [this] { m_commands.reconstruction(); });
}

// Makes a menu entry with a text of its own for a command that lives elsewhere. It takes over the
// command's enabled state now and at each later change, and triggering it triggers the command.
// The entry is the context of the connection, so `follow` is not called after the entry is gone.
QAction* QvImagesTab::mirror(QAction* command, const QString& text) {
    auto* entry = new QAction(text, this);
    if (!command) {
        entry->setEnabled(false);
        return entry;
    }
    const auto follow = [entry, command] { entry->setEnabled(command->isEnabled()); };
    follow();
    connect(command, &QAction::changed, entry, follow);
    connect(entry, &QAction::triggered, command, &QAction::trigger);
    return entry;
}

void QvImagesTab::connectImageSet() {
    const MorvaneImageSet* images = m_project->imageSet().get();
    // Captured by copy in the connections below, which outlive this function.
    const auto counts = [this] {
        updateImageCounts();
        refreshButtonState();
    };
    connect(images, &MorvaneImageSet::rawFilesModelChanged, this, [this, counts] {
        counts();
        updateReprojectionError();
    });
    // Switching images on or off leaves the mean error alone, as it is taken over all
    // observations, whether their images are enabled or not.
    connect(images, &MorvaneImageSet::metadataChanged, this, counts);
    connect(images, &MorvaneImageSet::bundleChanged, this, [this, counts] {
        counts();
        updateReprojectionError();
    });
    // Telemetry changes none of the counts and not the mean error, so only the buttons are looked
    // at again.
    connect(images, &MorvaneImageSet::telemetryChanged, this, &QvImagesTab::refreshButtonState);
}

// The three figures have different sources: the total is the number of image paths, the selected
// ones are the scene's views whose metadata are enabled, and the registered ones are the oriented
// views, enabled or not.
void QvImagesTab::updateImageCounts() {
    const MorvaneImageSet& images = *m_project->imageSet();
    std::uint64_t enabled = 0;
    for (const auto& [viewId, view] : images.bundle()->views)
        enabled += images.metadata(viewId)->isEnabled();
    m_totalLabel->setText(countText(std::uint64_t(images.imagePaths().size())));
    m_selectedLabel->setText(countText(enabled));
    m_registeredLabel->setText(countText(images.bundle()->orientedViewCount()));
}

namespace {

/// Scenes with more landmarks have their mean error worked out at later turns of the event loop, a slice of them at
/// each turn of its own, so that the tab is set up, and the window answers, first: 300 photographs have a million
/// observations, tens of milliseconds of work.
constexpr std::size_t kLandmarksAtOnce = 20'000;

// NaN stands for "no figure" and is shown as not available by `showReprojectionError`.
multiview::sfm::ReprojectionErrorStats meanErrorOf(const Bundle& bundle) {
    if (!bundle.hasOrientedViews())
        return {NAN, NAN};
    return meanReprojectionError(bundle);
}

} // namespace

/// Over every observation of the scene as it was at the first slice; a change of it starts a new walk.
struct QvImagesTab::MeanErrorWalk {
    // Holds the scene itself and not just a reference, so it lives as long as the walk even when
    // the image set moves on to another. `scene` has to stay declared before `residuals`, which is
    // built from it: members are initialised in the order of their declaration.
    explicit MeanErrorWalk(Bundle::Ptr walked) : scene(std::move(walked)), residuals(*scene, ObservedViews::All) {}

    Bundle::Ptr scene;
    ReprojectionResidualWalk residuals;
    multiview::sfm::ReprojectionErrorSum sum;
};

// Defined only here, where `MeanErrorWalk` is complete and can be deleted.
QvImagesTab::~QvImagesTab() = default;

void QvImagesTab::updateReprojectionError() {
    // Sums of the scene before must not run on into the new one, whichever way is taken below.
    m_meanErrorWalk.reset();
    const Bundle& bundle = *m_project->imageSet()->bundle();
    // Up to and including 20,000 landmarks the figure is there on return; from 20,001 on it comes
    // later.
    if (bundle.landmarks.size() <= kLandmarksAtOnce) {
        // An earlier, larger scene may have left a turn waiting, which would work the figure out a
        // second time.
        m_meanErrorSoon.stop();
        showReprojectionError(meanErrorOf(bundle), bundle.landmarks.empty());
        return;
    }
    // Left blank meanwhile, so that the figure of the former scene is not taken for that of the
    // new one.
    m_reprojectionErrorLabel->clear();
    m_reprojectionErrorLabel->setToolTip({});
    m_meanErrorSoon.start();
}

/// The scene may have changed since it was asked for, and is read as it is at the first slice.
void QvImagesTab::showLargeSceneReprojectionError() {
    // The first slice creates the walk and later ones carry on with it. A scene without oriented
    // views needs no walk and is answered at once.
    if (!m_meanErrorWalk) {
        const Bundle::Ptr& scene = m_project->imageSet()->bundle();
        if (!scene->hasOrientedViews()) {
            showReprojectionError({NAN, NAN}, scene->landmarks.empty());
            return;
        }
        m_meanErrorWalk = std::make_unique<MeanErrorWalk>(scene);
    }
    MeanErrorWalk& walk = *m_meanErrorWalk;
    // Stays NaN if the walk throws, so the label then says that there is no figure instead of
    // showing a partial mean.
    multiview::sfm::ReprojectionErrorStats stats{NAN, NAN};
    try {
        walk.residuals.walk(ImagesListModel::SceneErrors::kObservationsPerTurn,
                            [&sum = walk.sum](std::uint64_t, const Eigen::Vector2d& residual) { sum.add(residual); });
        // An unfinished walk keeps its sums in `m_meanErrorWalk` and asks for another turn; the
        // label stays blank until the last one.
        if (!walk.residuals.done()) {
            m_meanErrorSoon.start();
            return;
        }
        stats = walk.sum.stats();
    } catch (const std::exception&) {
        // A landmark seen in a view without a pose: there is no mean over every observation.
    }
    // Read before the reset, which ends the walk and with it the reference `walk` and its hold on
    // the scene.
    const bool noLandmarks = walk.scene->landmarks.empty();
    m_meanErrorWalk.reset();
    showReprojectionError(stats, noLandmarks);
}

// The tooltip is cleared along with the text, or the rms of an earlier scene would stay behind.
// `noLandmarks` is a condition of its own, so that a finite figure is not shown for a scene
// without landmarks either.
void QvImagesTab::showReprojectionError(const multiview::sfm::ReprojectionErrorStats& stats, bool noLandmarks) {
    if (!std::isfinite(stats.mean) || !std::isfinite(stats.rms) || noLandmarks) {
        m_reprojectionErrorLabel->setText(tr("n_a"));
        m_reprojectionErrorLabel->setToolTip({});
        return;
    }
    m_reprojectionErrorLabel->setText(tr("reprojection_error_field").arg(plainNumber(stats.mean, 2)));
    m_reprojectionErrorLabel->setToolTip(tr("reprojection_error_tooltip").arg(plainNumber(stats.rms, 2)));
}

// Adjustment takes at least two enabled images, orientation an oriented scene, and reconstruction
// both: with one enabled image in an oriented scene only the orientation button is on. The reset
// entry depends on a backup of the bundle alone.
void QvImagesTab::refreshButtonState() {
    const MorvaneImageSet& images = *m_project->imageSet();
    const bool enoughImages = images.enabledImageCount() > 1;
    const bool oriented = images.hasOrientedImages();
    m_bundleAdjustmentButton->setEnabled(enoughImages);
    m_orientateButton->setEnabled(oriented);
    m_reconstructionButton->setEnabled(enoughImages && oriented);
    m_resetOrientationAction->setEnabled(images.hasBundleBackup());
}

// A click moves a three-state box from unchecked to partial, from partial to checked and from
// checked to unchecked. Partial is no choice for the user, so it is turned into checked here: a
// click on an empty or partly filled box enables every image, one on a full box disables them all.
void QvImagesTab::checkBoxClicked() {
    const Qt::CheckState state = m_imagesCheckBox->checkState();
    if (state != Qt::Unchecked)
        m_imagesCheckBox->setCheckState(Qt::Checked);
    m_imagesModel->setAllCheckStates(state != Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    refreshButtonState();
}

// The index only tells whether a row was hit; the entries act on the whole selection. A click
// beside the rows opens no menu.
void QvImagesTab::openContextMenu(const QModelIndex& index, const QPoint& position) {
    if (!index.isValid())
        return;
    QMenu* menu = TabParts::newRowMenu(this);
    menu->addAction(tr("enable_selected"), this, [this] { setSelectedImagesChecked(Qt::Checked); });
    menu->addAction(tr("disable_selected"), this, [this] { setSelectedImagesChecked(Qt::Unchecked); });
    TabParts::runRowMenu(menu, position);
}

// The selection comes in the proxy's indexes, while `setCheckStates` looks its rows up by the
// model's own. It also sorts out the further columns of each selected row, so they need no
// filtering here.
void QvImagesTab::setSelectedImagesChecked(Qt::CheckState state) {
    QModelIndexList indexes = m_imagesView->selectionModel()->selectedIndexes();
    if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(m_imagesView->model()))
        for (QModelIndex& index : indexes)
            index = proxy->mapToSource(index);
    m_imagesModel->setCheckStates(indexes, QVariant::fromValue(int(state)), Qt::CheckStateRole);
}

void QvImagesTab::imageSelected(const QModelIndex& current) {
    if (current.isValid())
        Q_EMIT drawImage(current.data(Qt::UserRole).toString(), QPointF(0, 0), false);
}

// Goes through the tree level by level in the order on show and makes the first row with a path
// the current one. Cameras have none, so they are queued and their images are looked at after all
// the cameras; one without images is passed over. Returns false, with the selection untouched,
// when there is no image. A change of the current row also draws the image, through
// `imageSelected`.
bool QvImagesTab::resetImagesSelection() {
    const QAbstractItemModel* model = m_imagesView->model();
    std::deque<QModelIndex> queue{QModelIndex()};
    while (!queue.empty()) {
        const QModelIndex parent = queue.front();
        queue.pop_front();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (child.data(Qt::UserRole).isValid()) {
                m_imagesView->selectionModel()->setCurrentIndex(child, QItemSelectionModel::ClearAndSelect |
                                                                           QItemSelectionModel::Rows);
                return true;
            }
            queue.push_back(child);
        }
    }
    return false;
}

// The top-level rows are the cameras. Their names span all columns, and they are opened so that
// the images show.
void QvImagesTab::fitColumns() {
    const QAbstractItemModel* model = m_imagesView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        m_imagesView->setFirstColumnSpanned(row, QModelIndex(), true);
        m_imagesView->expand(model->index(row, 0));
    }
    // Measured once the photographs are on show: a camera's row spans the columns, so only their names count.
    m_imagesView->resizeColumnToContents(0);
}

void QvImagesTab::orientationReset() {
    SQLITEEventLogger::instance().logEvent("orientationReset");
    m_project->imageSet()->resetOrientation();
    // Looked at again at once, since the reset can change both whether views are oriented and
    // whether there is a backup.
    refreshButtonState();
}
