/*
 * Builds the mesh tab: the tree of meshes, the buttons under it and the context menu of a mesh
 * row. The constructor lays out the widgets and then followProject() ties them to the project's
 * signals, so that a command only has to change the project and the buttons, the triangle count
 * and the view catch up. Button commands are mostly handed to MeshCommands, point edits to the
 * project, and display options to the mesh's renderer or the shared view model. The tab keeps no
 * list of its own: it asks for the present or the rendered meshes at each use.
 */
#include "view/tabs/meshes/mesh_tab.h"

#include "project/cloud/point_manipulation.h"
#include "project/mesh/mesh_cloud.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"
#include "view/tabs/meshes/mesh_list_model.h"
#include "view/tabs/meshes/mesh_tab_commands.h"
#include "view/tabs/object_list_widget.h"
#include "view/tabs/registration_commands.h"
#include "view/tabs/row_menus.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/heightmap/heightmap_button.h"
#include "view/widgets/models/view_model.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

namespace {

// Lays out the widgets row by row from the left in one grid. Rows may differ in length: three
// buttons above two leave the last cell of the second row empty. The group becomes the parent of
// the widgets.
QGroupBox* makeGroup(const QString& title, const QList<QList<QWidget*>>& rows) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid->addWidget(rows[row][column], row, column);
    return group;
}

} // namespace

QvMeshTab::QvMeshTab(TabHost& host, WindowCommands commands, QWidget* parent)
    : QvTab(host, host.project()->meshes(), true, parent),
      m_commands(std::move(commands)),
      m_model(new MeshListModel(host.project(), this)),
      m_tree(new QTreeView),
      m_listCheckBox(new QCheckBox(tr("list_of_mesh"))),
      m_trianglesLabel(new QLabel) {
    m_tree->setHeaderHidden(true);
    // The rows that a laptop's screen gives the list in the languages of Latin script, in any font.
    keepRowsOnShow(*m_tree, 6);
    // One row at a time: the model's moveItems() refuses a drag of several, and highlightedMesh()
    // reads just the first selected index.
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setDropIndicatorShown(true);
    m_tree->setModel(m_model);
    auto* contextFilter = new ItemViewContextEventFilter(m_tree, this);
    connect(contextFilter, &ItemViewContextEventFilter::openContextMenu, this, &QvMeshTab::openContextMenu);
    // Connected after setModel(), so on a reset the tree's own handler runs first and drops the
    // expanded state, and this one restores it.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvMeshTab::expandRowsInTreeView);
    // The model filled its rows in its constructor, before the connection above, so the first
    // expansion is made by hand.
    expandRowsInTreeView();

    m_listCheckBox->setTristate(true);
    // clicked comes only from the user. The model's setCheckState() through the next connection
    // does not raise it, so an update from the model cannot switch meshes on or off.
    connect(m_listCheckBox, &QCheckBox::clicked, this, &QvMeshTab::selectionChanged);
    connect(m_model, &MeshListModel::stateChanged, m_listCheckBox, &QCheckBox::setCheckState);

    // Inside the constructor the parameter `host` hides the method of that name, hence
    // this->host().
    m_mergeButton = makeButton("merge", [this] { MeshCommands::mergeRenderedMeshes(this->host(), this); });
    MorViewModel& model = host.viewModel();
    // These three get no click command; the view model's property and the button's checked state
    // are tied together by mirror().
    m_gridButton = makeButton("show_grid", {});
    model.mirror(m_gridButton, &MorViewModel::renderGrid);
    m_wireButton = makeButton("wire_only", {});
    model.mirror(m_wireButton, &MorViewModel::renderWireOnly);
    m_textureButton = makeButton("show_texture", {});
    model.mirror(m_textureButton, &MorViewModel::renderTexture);
    // Wire-only is offered only while the grid is on, so its enabling must follow this button.
    connect(m_gridButton, &QPushButton::toggled, this, &QvMeshTab::refreshButtonState);
    m_volumeButton = makeButton("calculate_volume", [this] { MeshCommands::calculateVolume(this->host(), this); });
    m_contourButton =
        makeButton("calculate_contour_lines", [this] { MeshCommands::calculateContourLines(this->host(), this); });
    m_flattenButton = makeButton("flatten", [this] { MeshCommands::flatten(this->host(), this); });
    m_drapeButton = makeButton("drape_orthophoto", [this] { MeshCommands::drapeOrthophoto(this->host(), this); });

    auto* deleteRow = new QHBoxLayout;
    deleteRow->addWidget(m_deleteButton);
    deleteRow->addWidget(m_mergeButton);
    // The tree takes the place of this list, which stays hidden although it is added at the end of
    // the layout.
    listView()->hide();
    // Meshes keep no history.
    m_undoButton->hide();
    m_redoButton->hide();
    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(m_listCheckBox);
    // The only item with a stretch factor here, so spare height goes to the tree.
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_trianglesLabel);
    layout->addLayout(deleteRow);
    layout->addWidget(makeGroup(tr("view_options"), {{m_heightmapButton, m_shadingButton, m_pointSnappingButton},
                                                     {m_gridButton, m_wireButton},
                                                     {m_textureButton, m_drapeButton}}));
    layout->addWidget(makeGroup(tr("polygon_selection"), {{m_selectButton, m_deselectButton, m_clearButton},
                                                          {m_deleteSelectedButton, m_deleteOtherButton,
                                                           m_manipulatePointsButton, m_flattenButton}}));
    layout->addWidget(
        makeGroup(tr("tools"), {{m_volumeButton, m_contourButton}, {m_manualRegistrationButton, m_measurementButton}}));
    layout->addWidget(listView());

    followProject();
    // The model sent its first state before the check box was connected, so the first values are
    // fetched here.
    m_listCheckBox->setCheckState(m_model->aggregateCheckState());
    updateTrianglesCount();
    refreshButtonState();
}

// Connects the project's signals to the view, the buttons and the triangle count. An inserted mesh
// refits the view to bring it into sight; a removal or a change of the scene keeps the user's
// view.
void QvMeshTab::followProject() {
    const auto project = host().project();
    const ObjectList<MorvaneMesh>& meshes = project->meshes();
    connect(project.get(), &MorvaneProject::bundleChanged, this, &QvMeshTab::requestRenderKeepView);
    connect(project.get(), &MorvaneProject::bundleRenderedChanged, this, &QvMeshTab::requestRenderKeepView);
    connect(&meshes, &ObjectListSignals::removed, this, &QvMeshTab::requestRenderKeepView);
    connect(&meshes, &ObjectListSignals::inserted, this, &QvMeshTab::requestRenderFitView);
    // Both signals can change which meshes are rendered, and the buttons and the count depend on
    // that set.
    for (auto signal : {&ObjectListSignals::modelChanged, &ObjectListSignals::renderedChanged}) {
        connect(&meshes, signal, this, &QvMeshTab::refreshButtonState);
        connect(&meshes, signal, this, &QvMeshTab::updateTrianglesCount);
    }
    connect(project.get(), &MorvaneProject::geomDataRenderedChanged, this, &QvMeshTab::refreshButtonState);
}

// `key` serves twice, as the translation key of the text and as the object name, so renaming it
// changes both. An empty command leaves the click unconnected.
QPushButton* QvMeshTab::makeButton(const char* key, std::function<void()> command) {
    auto* button = new QPushButton(tr(key));
    button->setObjectName(key);
    if (command)
        connect(button, &QPushButton::clicked, this, std::move(command));
    return button;
}

void QvMeshTab::refreshButtonState() {
    // The base goes first, so that the states set below have the last word.
    QvTab::refreshButtonState();
    const Vector rendered = renderedObjects();
    // Merging a single mesh amounts to a copy, so the button says so: one rendered mesh gives
    // "duplicate", two give "merge", and none gives "merge" on a disabled button.
    m_mergeButton->setText(tr(rendered.size() == 1 ? "duplicate" : "merge"));
    m_mergeButton->setEnabled(!rendered.empty());
    m_wireButton->setEnabled(m_gridButton->isChecked());
    // Volume and contour lines need a mesh in the project, rendered or not, unlike merging and
    // flattening.
    m_volumeButton->setEnabled(!objects().empty());
    m_contourButton->setEnabled(!objects().empty());
    // One rendered grid mesh is enough, even among full 3D meshes.
    m_flattenButton->setEnabled(std::ranges::any_of(
        rendered, [](const Ptr& mesh) { return dynamic_cast<const MorvaneMeshCloud*>(mesh.get()) != nullptr; }));
    m_manipulatePointsButton->setEnabled(!rendered.empty());
}

// Null when nothing is selected. It is the row marked in the tree, which need not be a rendered
// mesh.
MorvaneMesh::Ptr QvMeshTab::highlightedMesh() const {
    const QModelIndexList rows = m_tree->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? nullptr : rows.front().data(Qt::UserRole).value<MorvaneMesh::Ptr>();
}

// Applies the click on the check box above the tree to every mesh, rendered or not. The scene and
// CAD rows keep their state, just as they are left out of the box's combined state.
void QvMeshTab::selectionChanged() {
    const bool shown = TabParts::takeCheckAllClick(*m_listCheckBox);
    for (const Ptr& mesh : objects())
        TabParts::setShown(*mesh, shown);
    refreshButtonState();
}

// Runs after each reset, because the tree forgets spans and expansion with the old rows. Only
// top-level rows are treated, as meshes have no children.
void QvMeshTab::expandRowsInTreeView() {
    m_tree->resizeColumnToContents(0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        m_tree->setFirstColumnSpanned(row, {}, true);
        m_tree->expand(m_model->index(row, 0));
    }
}

// Counts the rendered meshes only: with 1000 triangles shown and 500 hidden, the label gives 1000.
// The sum is 64 bits wide, so many large meshes do not overflow it.
void QvMeshTab::updateTrianglesCount() {
    std::uint64_t total = 0;
    for (const Ptr& mesh : renderedObjects())
        total += mesh->triangleCount();
    // The cast picks one overload of QLocale::toString(), since std::uint64_t is a different type
    // from qulonglong on some platforms.
    m_trianglesLabel->setText(tr("triangles_count").arg(QLocale().toString(static_cast<qulonglong>(total))));
}

void QvMeshTab::openContextMenu(const QModelIndex& index, const QPoint& position) {
    TabParts::runRowMenu(makeContextMenu(index), position);
}

QMenu* QvMeshTab::makeContextMenu(const QModelIndex& index) {
    // Group, scene and CAD rows carry no mesh under this role, so they get no menu.
    const auto mesh = index.data(Qt::UserRole).value<MorvaneMesh::Ptr>();
    if (!mesh)
        return nullptr;
    QMenu* menu = TabParts::newRowMenu(this);
    addRendererEntries(*menu, mesh);
    addCommandEntries(*menu, mesh);
    return menu;
}

// Adds the display options of this one mesh, with their marks read from its renderer as the menu
// opens. Without a render area or a renderer for the mesh nothing is added, and the menu starts
// with the commands. The entries hold the renderer as a bare pointer, so they must not be
// triggered after it is gone.
void QvMeshTab::addRendererEntries(QMenu& menu, const MorvaneMesh::Ptr& mesh) {
    QvRenderArea* view = host().renderArea();
    MeshRender* renderer = view ? view->meshRenderer(mesh.get()) : nullptr;
    if (!renderer)
        return;
    using TabParts::addChoice, TabParts::addToggle;
    TabParts::addZoomAction(menu, *view, *renderer, "mesh");
    addToggle(menu, tabText("shading"), renderer->shadingEnabled(),
              [renderer](bool on) { renderer->setShadingEnabled(on); });
    addToggle(menu, tabText("heightmap"), renderer->heightmapEnabled(),
              [renderer](bool on) { renderer->setHeightmapEnabled(on); });

    QMenu* wireframe = menu.addMenu(tr("wireframe_render_options"));
    // An action group is exclusive by default, so exactly one mode is marked.
    auto* modes = new QActionGroup(wireframe);
    // std::pair turns the string literals into const char*, which gives the three pairs the single
    // type that the braced list needs.
    for (const auto& [key, mode] :
         {std::pair{"disabled", WireframeMode::Solid}, std::pair{"show_grid", WireframeMode::SolidWithGrid},
          std::pair{"wire_only", WireframeMode::WireOnly}})
        addChoice(*wireframe, *modes, tr(key), renderer->wireframeMode() == mode,
                  [renderer, mode] { renderer->setWireframeMode(mode); });

    // The entry stays in the menu for a mesh without textures, but disabled.
    addToggle(menu, tr("texture"), renderer->textureEnabled(), [renderer](bool on) {
        renderer->setTextureEnabled(on);
    })->setEnabled(mesh->hasTextures());

    QMenu* compression = menu.addMenu(tr("texture_compression_options"));
    auto* compressions = new QActionGroup(compression);
    for (const bool on : {true, false})
        addChoice(*compression, *compressions, tr(on ? "texture_compression_on" : "texture_compression_off"),
                  renderer->textureCompression() == on, [renderer, on] { renderer->setTextureCompression(on); });

    TabParts::addColorMenu(menu, tr("render_color_surface"), "QvMeshTab", *renderer, this);
    menu.addSeparator();
}

// Adds the commands on the clicked mesh, whatever is selected or rendered. Each entry captures its
// own copy of the mesh pointer, so the mesh stays alive while a command runs, even if it leaves
// the project meanwhile.
void QvMeshTab::addCommandEntries(QMenu& menu, const MorvaneMesh::Ptr& mesh) {
    // A surface model made from a grid keeps its grid, so it cannot be moved.
    menu.addAction(tr("transform"), this, [this, mesh] { RegistrationCommands::transform(host(), mesh); })
        ->setEnabled(mesh->isTransformable());
    // This text and that of "save_as" come from the QvMorvane translation context, not from this
    // class's own.
    menu.addAction(QCoreApplication::translate("QvMorvane", "clip"), this,
                   [this, mesh] { MeshCommands::clipByCadLayers(host(), mesh, this); });
    menu.addAction(tr("manual_registration"), this,
                   [this, mesh] { RegistrationCommands::registerByPoints(host(), mesh, this); })
        ->setEnabled(mesh->isTransformable());
    menu.addSeparator();
    menu.addAction(tr("simplify"), this, [this, mesh] { MeshCommands::simplify(host(), mesh, this); });
    menu.addAction(tr("convert_point_cloud"), this,
                   [this, mesh] { MeshCommands::convertToPointCloud(host(), mesh, this); });
    menu.addAction(tr("calculate_texture"), this, [this, mesh] { MeshCommands::calculateTexture(host(), mesh, this); });
    menu.addAction(tr("remove_texture"), this, [mesh] { mesh->removeTextures(); })->setEnabled(mesh->hasTextures());
    menu.addAction(tr("calculate_colors"), this, [this, mesh] { MeshCommands::calculateColors(host(), mesh, this); });
    menu.addSeparator();
    menu.addAction(tr("project_cad_to_mesh"), this,
                   [this, mesh] { MeshCommands::projectCadToMesh(host(), mesh, this); });
    menu.addSeparator();
    // The window may supply no such command; calling an empty std::function would throw, so the
    // entry is left out.
    if (m_commands.saveMeshAs)
        menu.addAction(QCoreApplication::translate("QvMorvane", "save_as"), this,
                       [this, mesh] { m_commands.saveMeshAs(mesh); });
    TabParts::addDeleteAction(menu, [this, mesh] { removeObjectsWithConfirmation({mesh}); });
}

// Only the project is changed; the view and the buttons follow from the signals of its mesh list.
void QvMeshTab::removeObjects(const Vector& meshes) {
    host().project()->removeMeshes(meshes);
}

void QvMeshTab::deleteSelectedPoints(bool selected) {
    host().project()->deleteSelectedInMeshes(selected);
}

void QvMeshTab::clearSelection() {
    host().project()->clearMeshSelection();
}

// Hidden meshes are passed over, so a polygon cannot select points that the user does not see.
void QvMeshTab::selectInPolygons(const QVector<QPolygonF>& polygons) {
    for (const Ptr& mesh : renderedObjects())
        mesh->selectInPolygons(polygons, true);
}

// One rendered grid mesh restricts them all: with a grid and a full 3D mesh shown together the
// answer is true.
bool QvMeshTab::movesVerticallyOnly() const {
    return std::ranges::any_of(renderedObjects(),
                               [](const Ptr& mesh) { return dynamic_cast<const MorvaneMeshCloud*>(mesh.get()); });
}

// This and the next three hand the edit to the project, without naming any meshes. The height
// edits pass at most one number, Move passes its three offsets.
void QvMeshTab::increaseHeight(double value) {
    host().project()->manipulateMeshes(Manipulation::IncreaseHeight, value);
}

void QvMeshTab::setHeight(double value) {
    host().project()->manipulateMeshes(Manipulation::SetHeight, value);
}

void QvMeshTab::averageHeight() {
    host().project()->manipulateMeshes(Manipulation::AverageHeight);
}

void QvMeshTab::movePoints(double dx, double dy, double dz) {
    host().project()->manipulateMeshes(Manipulation::Move, dx, dy, dz);
}
