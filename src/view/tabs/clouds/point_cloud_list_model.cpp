/*
 * Serves the tree of point clouds, external images and auxiliary objects from rows that hold
 * shared pointers and class codes. The project's signals lead to rebuild, which has buildRows lay
 * out a fresh tree and compares it with the shown one, or to refreshCheckStates, which leaves the
 * rows alone. A read finds its row from the index and lets the row's variant choose which object
 * to ask. An edit takes the same path and changes the object, not the row, so the tree learns of
 * the result through the project's signals.
 */
#include "view/tabs/clouds/point_cloud_list_model.h"

#include "image/scene/bundle.h"
#include "project/cloud/point_classes.h"

#include <QCoreApplication>
#include <QFont>

#include <variant>

namespace {

// The switch has no default, so compilers that warn about unhandled enumerators will point here
// when a group is added. The last return also serves Other.
QString groupName(PointCloudListModel::Group group) {
    switch (group) {
    case PointCloudListModel::Group::PointClouds:
        return QCoreApplication::translate("PointCloudListModel", "point_clouds");
    case PointCloudListModel::Group::ExternalViews:
        return QCoreApplication::translate("PointCloudListModel", "external_views");
    case PointCloudListModel::Group::Other:
        break;
    }
    return QCoreApplication::translate("PointCloudListModel", "other");
}

struct GroupRow {
    PointCloudListModel::Group group;
};
struct CloudRow {
    MorvanePointCloud::Ptr cloud;
};
// Names the class by its code and keeps no pointer to the entry: data() and setData() look it up
// anew on each call, and so cope with a class that has gone since the rows were built.
struct ClassRow {
    MorvanePointCloud::Ptr cloud;
    std::uint8_t code;
};
struct ViewGroupRow {
    MorvaneExternalViewGroup::Ptr group;
};
struct ViewRow {
    MorvaneExternalView::Ptr view;
};
struct AuxiliaryRow {
    /// The project's SfM scene or its CAD data, kept alive by the project.
    MorvaneRenderedObject* object;
    // A type-erased share in the object. It keeps the object alive with the row and lends its
    // reference count to the pointer that data() gives out.
    std::shared_ptr<void> owner;
    bool isScene;
};

using RowKind = std::variant<GroupRow, CloudRow, ClassRow, ViewGroupRow, ViewRow, AuxiliaryRow>;

/// What makes two rows the same row: the kind and the object, not the data that the view asks for.
bool sameRow(const RowKind& a, const RowKind& b) {
    // Must come first: std::get below throws when the two variants hold different kinds.
    if (a.index() != b.index())
        return false;
    return std::visit(
        [&b](const auto& first) {
            using Kind = std::decay_t<decltype(first)>;
            const Kind& second = std::get<Kind>(b);
            // Objects are compared by pointer, so a renamed one is still the same row. The classes
            // of one cloud share that pointer and need their code as well; name and visibility are
            // left out, so that editing a class does not make it another row.
            if constexpr (std::is_same_v<Kind, GroupRow>)
                return first.group == second.group;
            else if constexpr (std::is_same_v<Kind, CloudRow>)
                return first.cloud == second.cloud;
            else if constexpr (std::is_same_v<Kind, ClassRow>)
                return first.cloud == second.cloud && first.code == second.code;
            else if constexpr (std::is_same_v<Kind, ViewGroupRow>)
                return first.group == second.group;
            else if constexpr (std::is_same_v<Kind, ViewRow>)
                return first.view == second.view;
            else
                return first.object == second.object;
        },
        a);
}

// With three views, two of them rendered, the box is partially checked; with all three it is
// checked.
Qt::CheckState groupCheckState(const MorvaneExternalViewGroup& group) {
    const auto& views = group.views();
    const auto shown = std::ranges::count_if(views, [](const auto& view) { return view->isRendered(); });
    // Asked before the comparison with the size: in an empty group 0 == 0 would come out as
    // checked.
    if (shown == 0)
        return Qt::Unchecked;
    return shown == std::ssize(views) ? Qt::Checked : Qt::PartiallyChecked;
}

using TabParts::checkState;
using TabParts::isChecked;
using TabParts::objectRowData;

} // namespace

// A node that owns its children. The plain parent pointer stays valid because each node has its
// own heap allocation: when a vector of rows grows, it moves the unique_ptrs and not the nodes.
struct PointCloudListRow {
    RowKind kind;
    PointCloudListRow* parent = nullptr;
    std::vector<std::unique_ptr<PointCloudListRow>> children;
    int number = 0; ///< Among its parent's children, or at the top.

    PointCloudListRow* add(RowKind childKind) {
        auto child = std::make_unique<PointCloudListRow>(PointCloudListRow{std::move(childKind), this});
        // Read before the push, so the first child gets 0. The number has to match the position in
        // children, which is why rows are only appended.
        child->number = static_cast<int>(children.size());
        children.push_back(std::move(child));
        return children.back().get();
    }

    // Compares whole subtrees, and in order: two clouds that changed places make a different shape
    // although the same objects are there. The sizes are checked first, so the loop can index both
    // lists with one counter.
    bool sameShape(const PointCloudListRow& other) const {
        if (!sameRow(kind, other.kind) || children.size() != other.children.size())
            return false;
        for (std::size_t child = 0; child < children.size(); ++child)
            if (!children[child]->sameShape(*other.children[child]))
                return false;
        return true;
    }

    QVariant data(int role) const;
    // Const because it writes to the object behind the row and leaves the row itself as it is.
    bool setData(int role, const QVariant& value) const;
    Qt::ItemFlags flags() const;
};

// The header declares this instantiation extern, so its code has to come from here, where the row
// type is complete.
template class TreeRowModel<PointCloudListRow, MovableItemModel>;

QVariant PointCloudListRow::data(int role) const {
    return std::visit(
        [role](const auto& row) -> QVariant {
            using Kind = std::decay_t<decltype(row)>;
            if constexpr (std::is_same_v<Kind, GroupRow>) {
                return role == Qt::DisplayRole ? QVariant(groupName(row.group)) : QVariant();
            } else if constexpr (std::is_same_v<Kind, CloudRow>) {
                // The last argument is what moveItems and the context menu read back under
                // Qt::UserRole to learn that the row is a cloud, and which one.
                return objectRowData(role, row.cloud->name(), checkState(row.cloud->isRendered()),
                                     QVariant::fromValue(row.cloud));
            } else if constexpr (std::is_same_v<Kind, ClassRow>) {
                const auto& classes = row.cloud->pointClasses();
                const auto entry = classes.find(row.code);
                // The class may have been removed while this row still stands; until the rows are
                // rebuilt it then has no data.
                if (entry == classes.end())
                    return {};
                switch (role) {
                case Qt::DisplayRole:
                    return pointClassLabel(row.code, entry->second.name);
                // The bare name, not the label shown: an editor that started from the label would
                // write the label's additions into the name.
                case Qt::EditRole:
                    return entry->second.name;
                case Qt::CheckStateRole:
                    return checkState(entry->second.visible);
                case Qt::FontRole: {
                    QFont font;
                    // Italic sets the codes below the first user-defined one apart;
                    // USER_DEFINED_START itself is already upright.
                    font.setItalic(row.code < MorvanePointCloud::USER_DEFINED_START);
                    return font;
                }
                case Qt::UserRole:
                    // Wrapped in a type of its own, so that the context menu can recognise a class
                    // row by the variant's type. The cloud is not included; it has to be taken
                    // from the parent row.
                    return QVariant::fromValue(MorvanePointCloud::Code{row.code});
                default:
                    return {};
                }
            } else if constexpr (std::is_same_v<Kind, ViewGroupRow>) {
                return objectRowData(role, row.group->name(), groupCheckState(*row.group),
                                     QVariant::fromValue(row.group));
            } else if constexpr (std::is_same_v<Kind, ViewRow>) {
                return objectRowData(role, row.view->name(), checkState(row.view->isRendered()),
                                     QVariant::fromValue(row.view));
            } else {
                switch (role) {
                case Qt::DisplayRole:
                    return row.object->name();
                case Qt::CheckStateRole:
                    return checkState(row.object->isRendered());
                case Qt::UserRole:
                    // The aliasing constructor: the result points to the object but shares
                    // ownership with owner, so whoever keeps it keeps the real owner alive.
                    return QVariant::fromValue(std::shared_ptr<MorvaneRenderedObject>(row.owner, row.object));
                default:
                    return {};
                }
            }
        },
        kind);
}

/// Copies what it needs first: the change that it announces may rebuild the rows, this one with them.
bool PointCloudListRow::setData(int role, const QVariant& value) const {
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    const bool check = role == Qt::CheckStateRole;
    return std::visit(
        [&](const auto& row) -> bool {
            using Kind = std::decay_t<decltype(row)>;
            if constexpr (std::is_same_v<Kind, CloudRow>) {
                const MorvanePointCloud::Ptr cloud = row.cloud;
                return TabParts::setObjectRowData(*cloud, role, value);
            } else if constexpr (std::is_same_v<Kind, ClassRow>) {
                const MorvanePointCloud::Ptr cloud = row.cloud;
                const std::uint8_t code = row.code;
                const auto entry = cloud->pointClasses().find(code);
                if (entry == cloud->pointClasses().end())
                    return false;
                // A full copy, because setPointClassInfo takes the whole class: ticking the box
                // must hand back the old name, and renaming must hand back the old visibility.
                PointClass changed = entry->second;
                if (check)
                    changed.visible = isChecked(value);
                else if (const std::optional<QString> name = TabParts::editedName(value))
                    changed.name = *name;
                else
                    return false;
                // After this call neither row nor entry may be touched, only the local copies.
                cloud->setPointClassInfo(code, changed);
                return true;
            } else if constexpr (std::is_same_v<Kind, ViewGroupRow>) {
                const MorvaneExternalViewGroup::Ptr group = row.group;
                if (!check) {
                    const std::optional<QString> name = TabParts::editedName(value);
                    if (name)
                        group->setName(*name);
                    return name.has_value();
                }
                const bool shown = isChecked(value);
                // Walks a copy of the list, so the loop stays valid and each view stays alive even
                // if a change announced by setShown alters the group.
                for (const auto& view : MorvaneExternalView::Vector(group->views()))
                    TabParts::setShown(*view, shown);
                return true;
            } else if constexpr (std::is_same_v<Kind, ViewRow>) {
                const MorvaneExternalView::Ptr view = row.view;
                return TabParts::setObjectRowData(*view, role, value);
            } else if constexpr (std::is_same_v<Kind, AuxiliaryRow>) {
                if (!check)
                    return false;
                // Not read again, but needed: it holds the object while setShown runs, even if
                // this row is replaced meanwhile.
                const std::shared_ptr<void> owner = row.owner;
                TabParts::setShown(*row.object, isChecked(value));
                return true;
            } else {
                return false;
            }
        },
        kind);
}

Qt::ItemFlags PointCloudListRow::flags() const {
    constexpr Qt::ItemFlags checkable = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // The numbers are positions in RowKind: 0 group, 1 cloud, 2 class, 3 view group, 4 view, 5
    // auxiliary. Reordering the variant would change the flags without a compile error.
    switch (kind.index()) {
    case 0:
        // Each group takes drops here; moveItems then refuses whatever is not a cloud moved within
        // its own group.
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    case 1:
        return checkable | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    case 2:
    case 3:
    case 4:
        return checkable | Qt::ItemIsEditable;
    // Auxiliary rows can be ticked but not renamed, in line with setData, which refuses them any
    // role but the check state.
    default:
        return checkable;
    }
}

PointCloudListModel::PointCloudListModel(std::shared_ptr<MorvaneProject> project, QObject* parent)
    : TreeRowModel(parent), m_project(std::move(project)) {
    // Nobody can be connected to stateChanged yet, so the owner has to ask aggregateCheckState()
    // for the first state.
    rebuild();
    const auto followList = [this](const ObjectListSignals& list) {
        connect(&list, &ObjectListSignals::modelChanged, this, &PointCloudListModel::rebuild);
        connect(&list, &ObjectListSignals::renderedChanged, this, &PointCloudListModel::refreshCheckStates);
    };
    connect(m_project.get(), &MorvaneProject::geomDataModelChanged, this, &PointCloudListModel::rebuild);
    connect(m_project.get(), &MorvaneProject::geomDataRenderedChanged, this, &PointCloudListModel::refreshCheckStates);
    followList(m_project->pointClouds());
    followList(m_project->externalViewGroups());
    connect(m_project.get(), &MorvaneProject::bundleChanged, this, &PointCloudListModel::rebuild);
    connect(m_project.get(), &MorvaneProject::bundleRenderedChanged, this, &PointCloudListModel::refreshCheckStates);
}

PointCloudListModel::~PointCloudListModel() = default;

// Groups without content are left out, so a top-level row number is not a Group value: in a
// project with only CAD data, Other is row 0.
std::vector<std::unique_ptr<PointCloudListRow>> PointCloudListModel::buildRows() const {
    std::vector<std::unique_ptr<PointCloudListRow>> rows;
    const auto addGroup = [&rows](Group group) {
        rows.push_back(std::make_unique<PointCloudListRow>(PointCloudListRow{GroupRow{group}}));
        rows.back()->number = static_cast<int>(rows.size()) - 1;
        return rows.back().get();
    };
    if (const auto& clouds = m_project->pointClouds(); !clouds.empty()) {
        PointCloudListRow* group = addGroup(Group::PointClouds);
        for (const auto& cloud : clouds) {
            PointCloudListRow* row = group->add(CloudRow{cloud});
            const auto& classes = cloud->pointClasses();
            // A cloud whose only class is NA gets no class rows, just like one without classes.
            // With NA and one more class, both get a row.
            if (classes.empty() || (classes.size() == 1 && classes.begin()->first == MorvanePointCloud::NA))
                continue;
            for (const auto& [code, entry] : classes)
                row->add(ClassRow{cloud, code});
        }
    }
    if (const auto& groups = m_project->externalViewGroups(); !groups.empty()) {
        PointCloudListRow* group = addGroup(Group::ExternalViews);
        for (const auto& views : groups) {
            PointCloudListRow* row = group->add(ViewGroupRow{views});
            for (const auto& view : views->views())
                row->add(ViewRow{view});
        }
    }
    const auto& images = m_project->imageSet();
    const bool hasScene = images->bundle() && images->bundle()->hasOrientedViews();
    const bool hasCad = !m_project->geometryData()->isEmpty();
    if (hasScene || hasCad) {
        PointCloudListRow* group = addGroup(Group::Other);
        if (hasScene)
            group->add(AuxiliaryRow{images->bundle().get(), images->bundle(), true});
        if (hasCad)
            group->add(AuxiliaryRow{m_project->geometryData().get(), m_project->geometryData(), false});
    }
    return rows;
}

void PointCloudListModel::rebuild() {
    auto rows = buildRows();
    const bool same = rows.size() == m_rows.size() &&
                      std::ranges::equal(rows, m_rows, [](const auto& a, const auto& b) { return a->sameShape(*b); });
    if (same) {
        // Qt::UserRole is missing on purpose: rows of the same shape carry the same objects and
        // codes.
        announceAll({Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole, Qt::FontRole});
    } else {
        // The old rows are destroyed inside the reset, after views have been told that their
        // indexes are about to become invalid.
        beginResetModel();
        m_rows = std::move(rows);
        ++m_rebuilds;
        endResetModel();
    }
    Q_EMIT stateChanged(aggregateCheckState());
}

void PointCloudListModel::refreshCheckStates() {
    announceAll({Qt::CheckStateRole});
    Q_EMIT stateChanged(aggregateCheckState());
}

// dataChanged can only span siblings, so each parent with children gets a signal of its own. Two
// groups, the first with three clouds, give one signal for rows 0 to 1 at the top, then one for
// rows 0 to 2 below the first group.
void PointCloudListModel::announceAll(const QVector<int>& roles) {
    const std::function<void(const QModelIndex&)> announceChildren = [&](const QModelIndex& parent) {
        const int rows = rowCount(parent);
        // Also ends the recursion; without it a leaf would ask for an index at row -1.
        if (rows == 0)
            return;
        Q_EMIT dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), roles);
        for (int row = 0; row < rows; ++row)
            announceChildren(index(row, 0, parent));
    };
    announceChildren({});
}

// Visits the children of each group but counts only rows that hold a cloud. One of three clouds
// rendered gives partially checked.
Qt::CheckState PointCloudListModel::aggregateCheckState() const {
    int clouds = 0, shown = 0;
    for (const auto& group : m_rows) {
        for (const auto& row : group->children) {
            if (const auto* cloud = std::get_if<CloudRow>(&row->kind)) {
                ++clouds;
                shown += cloud->cloud->isRendered();
            }
        }
    }
    if (shown == 0)
        return Qt::Unchecked;
    return shown == clouds ? Qt::Checked : Qt::PartiallyChecked;
}

QVariant PointCloudListModel::data(const QModelIndex& index, int role) const {
    const PointCloudListRow* row = rowOf(index);
    return row && index.column() == 0 ? row->data(role) : QVariant();
}

// Emits no dataChanged itself; the announcement is left to rebuild and refreshCheckStates, which
// run when the project reports the change.
bool PointCloudListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const PointCloudListRow* row = rowOf(index);
    return row && index.column() == 0 && row->setData(role, value);
}

Qt::ItemFlags PointCloudListModel::flags(const QModelIndex& index) const {
    const PointCloudListRow* row = rowOf(index);
    return row ? row->flags() : Qt::NoItemFlags;
}

// Accepts a single row that stays under its parent and a target position of at least 0. Rows of
// other kinds yield a null cloud and are refused. The rows are not moved here: the project gets
// the new order, and rebuild then finds a different shape.
bool PointCloudListModel::moveItems(const QModelIndexList& indexes, const QModelIndex& parent, int row) {
    if (row < 0 || indexes.size() != 1 || !indexes.front().isValid() || indexes.front().parent() != parent)
        return false;
    const auto cloud = indexes.front().data(Qt::UserRole).value<MorvanePointCloud::Ptr>();
    if (!cloud)
        return false;
    // The rows of clouds are in the project's order.
    m_project->movePointClouds(indexes.front().row(), 1, row);
    return true;
}
