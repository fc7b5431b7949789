/*
 * Keeps a snapshot of the project's objects as a two-level tree of rows and serves it through Qt's
 * item model calls. rebuild() makes the snapshot anew; data(), setData() and flags() find the row
 * behind an index and tell its kind by its pointers: a mesh, an auxiliary object, or neither for a
 * group. Edits go straight to the objects, and a drag asks the project to reorder its own list,
 * after which the rows follow through the project's signals. Both rebuild() and
 * refreshCheckStates() end by emitting the combined check state of the meshes.
 */
#include "view/tabs/meshes/mesh_list_model.h"

#include "image/scene/bundle.h"
#include "project/mesh/mesh_cloud.h"

#include <QCoreApplication>

namespace {

bool isGrid(const MorvaneMesh& mesh) {
    return dynamic_cast<const MorvaneMeshCloud*>(&mesh) != nullptr;
}

// The group's number is the index into the keys, so their order must match the enum:
// RegularGridMeshes is 2 and picks "regular_grid_meshes".
QString groupName(MeshListModel::Group group) {
    const char* keys[] = {"other", "full_3d_meshes", "regular_grid_meshes"};
    return QCoreApplication::translate("MeshListModel", keys[static_cast<int>(group)]);
}

} // namespace

// A node of the tree. The children are held by unique_ptr, so a row's address, which the model
// indexes carry, stays the same while the vectors grow.
struct MeshListRow {
    MeshListModel::Group group = MeshListModel::Group::Other;
    /// A mesh row holds its mesh; an auxiliary row the scene or the CAD data, kept alive through `owner`.
    MorvaneMesh::Ptr mesh;
    MorvaneRenderedObject* auxiliary = nullptr;
    std::shared_ptr<void> owner;
    MeshListRow* parent = nullptr;
    int number = 0;
    std::vector<std::unique_ptr<MeshListRow>> children;

    // Null for a group row, which is how data() and setData() recognise one.
    MorvaneRenderedObject* object() const { return mesh ? mesh.get() : auxiliary; }

    // The number is taken before the push, so it equals the child's position: the first child gets
    // 0.
    MeshListRow& add(std::unique_ptr<MeshListRow> child) {
        child->parent = this;
        child->number = static_cast<int>(children.size());
        children.push_back(std::move(child));
        return *children.back();
    }
};

// The header declares this instantiation extern; it is made here, where MeshListRow is a complete
// type.
template class TreeRowModel<MeshListRow, MovableItemModel>;

MeshListModel::MeshListModel(std::shared_ptr<MorvaneProject> project, QObject* parent)
    : TreeRowModel(parent), m_project(std::move(project)) {
    rebuild();
    // Queued: a rename from the tree makes the project emit while the view still edits the row.
    connect(m_project.get(), &MorvaneProject::geomDataModelChanged, this, &MeshListModel::rebuild,
            Qt::QueuedConnection);
    // Not queued: a rendered change leaves the rows in place and only their check marks are
    // repainted.
    connect(m_project.get(), &MorvaneProject::geomDataRenderedChanged, this, &MeshListModel::refreshCheckStates);
    connect(&m_project->meshes(), &ObjectListSignals::modelChanged, this, &MeshListModel::rebuild,
            Qt::QueuedConnection);
    connect(&m_project->meshes(), &ObjectListSignals::renderedChanged, this, &MeshListModel::refreshCheckStates);
    connect(m_project.get(), &MorvaneProject::bundleChanged, this, &MeshListModel::rebuild, Qt::QueuedConnection);
    connect(m_project.get(), &MorvaneProject::bundleRenderedChanged, this, &MeshListModel::refreshCheckStates);
}

MeshListModel::~MeshListModel() = default;

void MeshListModel::rebuild() {
    beginResetModel();
    m_rows.clear();
    const auto addGroup = [this](Group group) -> MeshListRow& {
        auto row = std::make_unique<MeshListRow>();
        row->group = group;
        row->number = static_cast<int>(m_rows.size());
        m_rows.push_back(std::move(row));
        return *m_rows.back();
    };
    // Grids go first, and each group keeps the project's order, which moveItems() relies on. With
    // the full meshes F0 and F1 and the grid G0 listed as F0, G0, F1, the first group holds G0 and
    // the second F0, F1.
    for (const bool grids : {true, false}) {
        MeshListRow* group = nullptr;
        for (const auto& mesh : m_project->meshes()) {
            if (isGrid(*mesh) != grids)
                continue;
            // The group is made at its first mesh, so a kind without meshes leaves no empty group.
            if (!group)
                group = &addGroup(grids ? Group::RegularGridMeshes : Group::FullMeshes);
            auto row = std::make_unique<MeshListRow>();
            row->mesh = mesh;
            group->add(std::move(row));
        }
    }
    const Bundle::Ptr& bundle = m_project->imageSet()->bundle();
    // A bundle without oriented views gets no row.
    const bool hasScene = bundle && bundle->hasOrientedViews();
    const bool hasCad = !m_project->geometryData()->isEmpty();
    if (hasScene || hasCad) {
        MeshListRow& group = addGroup(Group::Other);
        // `object` is what the row reads and switches; `owner` only keeps it alive, typed void so
        // that one field serves both the scene and the CAD data.
        const auto addAuxiliary = [&group](MorvaneRenderedObject* object, std::shared_ptr<void> owner) {
            auto row = std::make_unique<MeshListRow>();
            row->auxiliary = object;
            row->owner = std::move(owner);
            group.add(std::move(row));
        };
        if (hasScene)
            addAuxiliary(bundle.get(), bundle);
        if (hasCad)
            addAuxiliary(m_project->geometryData().get(), m_project->geometryData());
    }
    endResetModel();
    // Sent after the reset has ended, so that a listener finds the new rows.
    Q_EMIT stateChanged(aggregateCheckState());
}

void MeshListModel::refreshCheckStates() {
    for (const auto& group : m_rows)
        if (!group->children.empty())
            Q_EMIT dataChanged(
                createIndex(0, 0, group->children.front().get()),
                createIndex(static_cast<int>(group->children.size()) - 1, 0, group->children.back().get()),
                {Qt::CheckStateRole});
    Q_EMIT stateChanged(aggregateCheckState());
}

// Scene and CAD rows do not count: with three meshes, two of them shown, and a hidden scene,
// aggregateState() gets 2 and 3.
Qt::CheckState MeshListModel::aggregateCheckState() const {
    std::size_t meshes = 0, shown = 0;
    for (const auto& group : m_rows)
        for (const auto& row : group->children)
            if (row->mesh) {
                ++meshes;
                shown += row->mesh->isRendered();
            }
    return meshes == 0 ? Qt::Unchecked : TabParts::aggregateState(shown, meshes);
}

QVariant MeshListModel::data(const QModelIndex& index, int role) const {
    const MeshListRow* row = rowOf(index);
    if (!row || index.column() != 0)
        return {};
    // Only mesh rows hand out a mesh under Qt::UserRole. The others yield an empty variant there,
    // which callers read as a null mesh pointer.
    const MorvaneRenderedObject* object = row->object();
    if (!object)
        return role == Qt::DisplayRole ? QVariant(groupName(row->group)) : QVariant();
    if (row->mesh)
        return TabParts::objectRowData(role, object->name(), TabParts::checkState(object->isRendered()),
                                       QVariant::fromValue(row->mesh));
    switch (role) {
    case Qt::DisplayRole:
        return object->name();
    case Qt::CheckStateRole:
        return TabParts::checkState(object->isRendered());
    default:
        return {};
    }
}

bool MeshListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const MeshListRow* row = rowOf(index);
    if (!row || index.column() != 0 || !row->object())
        return false;
    // The scene and the CAD data can be shown or hidden here, but not renamed.
    if (!row->mesh) {
        if (role != Qt::CheckStateRole)
            return false;
        TabParts::setShown(*row->object(), TabParts::isChecked(value));
        return true;
    }
    if (!TabParts::setObjectRowData(*row->mesh, role, value))
        return false;
    // Only a rename is announced here; check marks are repainted by refreshCheckStates() when the
    // rendered signal comes.
    if (role == Qt::EditRole)
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// Only groups take drops, so a mesh lands between the rows of a group and not on another mesh.
// Scene and CAD rows can be checked but neither selected nor dragged.
Qt::ItemFlags MeshListModel::flags(const QModelIndex& index) const {
    const MeshListRow* row = rowOf(index);
    if (!row)
        return {};
    if (row->mesh)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
               Qt::ItemIsUserCheckable;
    if (row->auxiliary)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
}

// Translates a drop position within a group into a position in the project's list, where both
// kinds of mesh are mixed. A drop onto the group itself (row -1), of several rows, or into another
// group is refused.
bool MeshListModel::moveItems(const QModelIndexList& indexes, const QModelIndex& parent, int row) {
    if (row < 0 || indexes.size() != 1 || indexes[0].parent() != parent)
        return false;
    const auto dragged = indexes[0].data(Qt::UserRole).value<MorvaneMesh::Ptr>();
    if (!dragged)
        return false;
    const auto& meshes = m_project->meshes();
    const int source = meshes.indexOf(dragged.get());
    // Stands when the drop is below the group's last row: the mesh then goes to the end of the
    // whole list.
    int destination = static_cast<int>(meshes.size());
    int counted = 0;
    for (std::size_t position = 0; position < meshes.size(); ++position) {
        if (isGrid(*meshes[position]) != isGrid(*dragged))
            continue;
        // Counts only meshes of the dragged one's kind. In the list G0, F0, G1, F1, dropping F1 at
        // row 0 of the full meshes skips G0 and stops at F0, so the destination is 1.
        if (counted++ == row) {
            destination = static_cast<int>(position);
            break;
        }
    }
    // The rows are not touched here; they are rebuilt when the project reports the new order.
    m_project->moveMeshes(source, 1, destination);
    return true;
}
