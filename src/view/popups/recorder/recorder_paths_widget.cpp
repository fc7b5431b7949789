/*
 * Lists the project's camera paths with three buttons per row and creates, imports, exports and
 * deletes them. The model stores no rows but reads the project's list, so each change goes to the
 * project first and is followed by a model reset, which brings new row buttons and loses the
 * selection. The widget then selects a row again, silently through selectRow, or through
 * activatePath if the rest of the window is to switch to that path. A click of the user on a row
 * takes the second way too, by onSelectionChanged.
 */
#include "view/popups/recorder/recorder_paths_widget.h"

#include "core/text.h"
#include "project/persistence/camera_path_file.h"
#include "project/project.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {

// The model and the widget share this one translation context through text().
const char* const kContext = "QvRenderAreaRecorderPathsWidget";
const QString kFolderKey = QStringLiteral("render_area_camera_path");

QString text(const char* key) {
    return QCoreApplication::translate(kContext, key);
}

QString pathFilter() {
    return QvExtensionFilter::filterString(false, {FileFormats::cameraPath});
}

} // namespace

RenderAreaRecorderPathsListModel::RenderAreaRecorderPathsListModel(std::shared_ptr<MorvaneProject> project)
    : m_project(std::move(project)) {}

QModelIndex RenderAreaRecorderPathsListModel::index(int row, int column, const QModelIndex& parent) const {
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

// The parent is ignored here; rows have no children because columnCount gives 0 under a valid
// parent, and hasIndex then refuses the index.
int RenderAreaRecorderPathsListModel::rowCount(const QModelIndex&) const {
    return int(m_project->cameraPaths().size());
}

int RenderAreaRecorderPathsListModel::columnCount(const QModelIndex& parent) const {
    // The name, then the edit, export and delete buttons.
    return parent.isValid() ? 0 : 4;
}

QVariant RenderAreaRecorderPathsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::ToolTipRole) {
        // Indexed by column, so its order must follow that of the columns.
        static const char* const tips[] = {"path_name_tooltip", "path_edit_tooltip", "path_export_tooltip",
                                           "path_delete_tooltip"};
        return text(tips[index.column()]);
    }
    // The edit role gives the name as well, so that the editor opens with the present one.
    if (index.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return m_project->cameraPaths()[index.row()]->description();
    return {};
}

bool RenderAreaRecorderPathsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.column() == 0 && role == Qt::EditRole && index.row() < rowCount()) {
        m_project->cameraPaths()[index.row()]->setDescription(value.toString());
        return true;
    }
    return QAbstractListModel::setData(index, value, role);
}

QVariant RenderAreaRecorderPathsListModel::headerData(int, Qt::Orientation, int) const {
    return {};
}

Qt::ItemFlags RenderAreaRecorderPathsListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid())
        flags |= Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The name alone can be edited. An invalid index has column -1 and does not match.
    if (index.column() == 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QvRenderAreaRecorderPathsWidget::QvRenderAreaRecorderPathsWidget(WindowHost& host, QWidget* parent,
                                                                 Qt::WindowFlags flags)
    : QWidget(parent, flags), m_host(host), m_project(host.project()) {
    auto* layout = new QVBoxLayout(this);
    m_model = new RenderAreaRecorderPathsListModel(m_project);
    m_model->setParent(this);
    m_tree = new QTreeView;
    m_tree->setModel(m_model);
    m_tree->setRootIsDecorated(false);
    m_tree->setHeaderHidden(true);
    // Otherwise the delete column would take a share of the spare width, which is meant for the
    // name.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_tree);

    rebuildRowButtons();
    // Connected after setModel, so the view's own slot comes first: it drops the old cell widgets
    // on a reset, and the new buttons must be placed after that.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvRenderAreaRecorderPathsWidget::rebuildRowButtons);
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) { onSelectionChanged(selected); });

    m_create = new QPushButton(text("path_create"));
    m_create->setToolTip(text("path_create_tooltip"));
    m_import = new QPushButton(text("path_import"));
    m_import->setToolTip(text("path_import_tooltip"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_create);
    buttons->addWidget(m_import);
    layout->addLayout(buttons);
    connect(m_create, &QPushButton::clicked, this, &QvRenderAreaRecorderPathsWidget::createPath);
    connect(m_import, &QPushButton::clicked, this, &QvRenderAreaRecorderPathsWidget::loadPath);
}

CameraPath::Ptr QvRenderAreaRecorderPathsWidget::pathAt(int row) const {
    return m_project->cameraPaths()[std::size_t(row)];
}

int QvRenderAreaRecorderPathsWidget::lastRow() const {
    return int(m_project->cameraPaths().size()) - 1;
}

void QvRenderAreaRecorderPathsWidget::rebuildRowButtons() {
    static const char* const icons[] = {":/icon_recorder_path_edit", ":/icon_recorder_path_save", ":/icon_delete"};
    for (int row = 0; row < m_model->rowCount(); ++row)
        for (int column = 1; column <= 3; ++column) {
            auto* button = new QToolButton;
            // Column 0 has no button, so column 1 takes icon 0.
            button->setIcon(QIcon(icons[column - 1]));
            button->setStyleSheet("border: none;");
            // The button may keep a plain index, because a reset replaces the buttons together
            // with their indexes.
            const QModelIndex index = m_model->index(row, column);
            connect(button, &QToolButton::pressed, this, [this, index] { onRowButton(index); });
            m_tree->setIndexWidget(index, button);
        }
    for (int column = 1; column <= 3; ++column) {
        m_tree->resizeColumnToContents(column);
        const int width = m_tree->columnWidth(column);
        // A third wider than the contents: 24 pixels become 32.
        m_tree->setColumnWidth(column, width + width / 3);
    }
}

void QvRenderAreaRecorderPathsWidget::onRowButton(const QModelIndex& index) {
    switch (index.column()) {
    case 1:
        // The path goes out first: having it makes the recorder enable the cameras tab, which the
        // next signal opens.
        activatePath(index.row(), true);
        Q_EMIT activatePathEdit();
        break;
    case 2:
        savePath(index.row());
        break;
    case 3:
        deletePath(index.row());
        break;
    default:
        break;
    }
}

void QvRenderAreaRecorderPathsWidget::selectRow(int row) {
    // Blocked so that onSelectionChanged does not send pathChanged; callers that want it sent use
    // activatePath, with their own choice of camera reset. The view misses the signal as well, so
    // it is repainted by hand.
    const QSignalBlocker blocker(m_tree->selectionModel());
    m_tree->selectionModel()->select(m_model->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tree->viewport()->update();
}

void QvRenderAreaRecorderPathsWidget::activatePath(int row, bool resetCamera) {
    selectRow(row);
    Q_EMIT pathChanged(pathAt(row), resetCamera);
}

void QvRenderAreaRecorderPathsWidget::onSelectionChanged(const QItemSelection& selected) {
    // An empty selection means that a row was merely deselected; the current path then stays.
    if (!selected.isEmpty())
        Q_EMIT pathChanged(pathAt(selected.indexes().front().row()), true);
}

void QvRenderAreaRecorderPathsWidget::createPath() {
    auto path = std::make_shared<CameraPath>();
    path->setDescription(text("new_path_name"));
    m_project->addCameraPath(path);
    // The reset has to come before the activation, since it clears the selection.
    m_model->reset();
    // The new path has no key frames yet, so the camera is left alone.
    activatePath(lastRow(), false);
}

// The path comes from the cameras widget, which already shows it. Its row is therefore selected
// without pathChanged, which would send the path back there.
void QvRenderAreaRecorderPathsWidget::onPathAdded(const CameraPath::Ptr& path) {
    path->setDescription(text("new_path_name"));
    m_project->addCameraPath(path);
    m_model->reset();
    selectRow(lastRow());
}

void QvRenderAreaRecorderPathsWidget::savePath(int row) {
    const QString file =
        QvUtils::getSaveFileName(kFolderKey, this, text("path_save"), {}, "Tollvik-video-path.qvxpath", pathFilter());
    if (file.isEmpty())
        return;
    const CameraPath::Ptr path = pathAt(row);
    // The job borrows the path and the file name by reference, so both must live until it is done.
    m_host.runTask(true,
                   [&](MorOutStream* stream) { saveCameraPath(*path, file, &stream->begin(text("path_saving"))); });
}

void QvRenderAreaRecorderPathsWidget::loadPath() {
    const QString file = QvUtils::getOpenFileName(kFolderKey, this, text("path_load"), {}, pathFilter());
    if (file.isEmpty())
        return;
    const auto path = m_host.run(
        true, [&](MorOutStream* stream) { return loadCameraPath(file, &stream->begin(text("path_loading"))); });
    // Either the run gave no result or the result holds no path; the project is left unchanged in
    // both cases.
    if (!path || !*path)
        return;
    m_project->addCameraPath(*path);
    m_model->reset();
    activatePath(lastRow(), true);
}

void QvRenderAreaRecorderPathsWidget::deletePath(int row) {
    // This copy keeps the path alive after the project has dropped it, for the signal below.
    const CameraPath::Ptr path = pathAt(row);
    if (QvUtils::question(this, text("path_delete_title"),
                          QvUtils::labelled(text("path_delete_msg"), path->description()),
                          QvUtils::Yes | QvUtils::No) != QvUtils::Yes)
        return;
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    // The selection is carried over by row number. With row 3 selected, deleting row 1 selects row
    // 2 afterwards; deleting row 3 itself leaves nothing selected; deleting a row below the
    // selected one changes nothing.
    int selection = selected.isEmpty() ? -1 : selected.front().row();
    if (selection == row)
        selection = -1;
    else if (selection > row)
        --selection;
    // Removed before the signal, because the recorder counts the project's paths when it hears of
    // the deletion.
    m_project->removeCameraPath(path);
    Q_EMIT pathDeleted(path);
    m_model->reset();
    // Selected silently: the current path has not changed, so the cameras widget need not load it
    // again.
    if (selection >= 0)
        selectRow(selection);
}
