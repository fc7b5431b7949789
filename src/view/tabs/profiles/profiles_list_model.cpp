#include "view/tabs/profiles/profiles_list_model.h"

#include <QStringList>
#include <QTreeView>

#include <map>
#include <set>

struct ProfilesListRow {
    MorvaneProfile::Ptr profile; ///< Null on a group row.
    ProfilesListRow* parent = nullptr;
    int number = 0;
    std::vector<std::unique_ptr<ProfilesListRow>> children;

    Qt::CheckState groupState() const {
        const auto shown =
            std::ranges::count_if(children, [](const auto& child) { return child->profile->isRendered(); });
        return TabParts::aggregateState(static_cast<std::size_t>(shown), children.size());
    }
};

template class TreeRowModel<ProfilesListRow>;

ProfilesListModel::ProfilesListModel(std::shared_ptr<MorvaneProject> project, QTreeView* view)
    : TreeRowModel(view), m_project(std::move(project)), m_view(view) {
    rebuild();
    // Queued: a rename from the tree makes the project emit while the view still edits the row.
    connect(&m_project->profiles(), &ObjectListSignals::modelChanged, this, &ProfilesListModel::rebuild,
            Qt::QueuedConnection);
    connect(&m_project->profiles(), &ObjectListSignals::renderedChanged, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex group = index(row, 0);
            if (rowCount(group) > 0)
                Q_EMIT dataChanged(index(0, 0, group), index(rowCount(group) - 1, 0, group), {Qt::CheckStateRole});
        }
    });
}

ProfilesListModel::~ProfilesListModel() = default;

void ProfilesListModel::rebuild() {
    std::set<const MorvaneProfile*> expanded;
    for (int row = 0; row < rowCount(); ++row)
        if (m_view->isExpanded(index(row, 0)))
            for (const auto& child : m_rows[static_cast<std::size_t>(row)]->children)
                expanded.insert(child->profile.get());
    std::map<int, MorvaneProfile::Vector> groups;
    for (const auto& profile : m_project->profiles())
        if (!profile->points2d.isEmpty())
            groups[profile->groupId].push_back(profile);
    beginResetModel();
    m_rows.clear();
    for (const auto& [groupId, profiles] : groups) {
        auto row = std::make_unique<ProfilesListRow>();
        row->number = static_cast<int>(m_rows.size());
        if (profiles.size() == 1) {
            row->profile = profiles.front();
        } else {
            for (const auto& profile : profiles) {
                auto child = std::make_unique<ProfilesListRow>();
                child->profile = profile;
                child->parent = row.get();
                child->number = static_cast<int>(row->children.size());
                row->children.push_back(std::move(child));
            }
        }
        m_rows.push_back(std::move(row));
    }
    endResetModel();
    for (int row = 0; row < rowCount(); ++row)
        for (const auto& child : m_rows[static_cast<std::size_t>(row)]->children)
            if (expanded.contains(child->profile.get()))
                m_view->expand(index(row, 0));
}

QVariant ProfilesListModel::data(const QModelIndex& index, int role) const {
    const ProfilesListRow* row = rowOf(index);
    if (!row)
        return {};
    if (row->profile)
        return TabParts::objectRowData(role, row->profile->name(), TabParts::checkState(row->profile->isRendered()),
                                       QVariant::fromValue(row->profile));
    if (index.column() != 0)
        return {};
    if (role == Qt::CheckStateRole)
        return row->groupState();
    if (role == Qt::DisplayRole) {
        QStringList names;
        for (const auto& child : row->children)
            names << child->profile->name();
        return names.join(" - ");
    }
    return {};
}

bool ProfilesListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const ProfilesListRow* row = rowOf(index);
    if (!row || index.column() != 0)
        return false;
    if (!row->profile) {
        if (role != Qt::CheckStateRole)
            return false;
        for (const auto& child : row->children)
            TabParts::setShown(*child->profile, TabParts::isChecked(value));
        return true;
    }
    return TabParts::setObjectRowData(*row->profile, role, value);
}

Qt::ItemFlags ProfilesListModel::flags(const QModelIndex& index) const {
    const ProfilesListRow* row = rowOf(index);
    if (!row)
        return {};
    if (row->profile)
        return Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}
