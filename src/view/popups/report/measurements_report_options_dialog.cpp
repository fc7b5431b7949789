/*
 * Fills the request for a measurements report from two tick trees, an orthophoto list and the
 * output group. The constructor first copies the project's volumes and profiles into item trees,
 * then shows them in views. A tick passes through setData, whose dataChanged signal makes the
 * dialog recheck whether "create" may be pressed. On accept the output folder is checked first,
 * and only then are the name, folder, display, orthophoto and ticked objects written to the
 * request. The tree code is templated and instantiated here for the two object types.
 */
#include "view/popups/report/measurements_report_options_dialog.h"

#include "crs/cs_handler.h"
#include "project/project.h"
#include "report/report_parts.h"
#include "view/popups/report/report_output_group.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

// Appends without telling attached views, so the trees are filled before a view is given the
// model. Each item is held by its own unique_ptr, so the returned pointer stays good while the
// vector grows; model indexes and the map in buildProfileTree rely on that.
template <class T>
MeasurementsReportTreeItem<T>* MeasurementsReportTreeItem<T>::addChild(std::shared_ptr<T> child, bool isChecked) {
    children.push_back(std::make_unique<MeasurementsReportTreeItem>());
    MeasurementsReportTreeItem& item = *children.back();
    item.object = std::move(child);
    item.parent = this;
    item.checked = isChecked;
    return &item;
}

// The position is searched for among the siblings on each call instead of being stored, so it
// cannot go stale. The root, which has no parent, gives 0.
template <class T>
int MeasurementsReportTreeItem<T>::row() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    const auto found = std::ranges::find_if(siblings, [this](const auto& child) { return child.get() == this; });
    return int(found - siblings.begin());
}

namespace {

// An unticked item cuts off its whole branch: a child that is still ticked under an unticked
// parent is not collected.
template <class T>
void collectChecked(const MeasurementsReportTreeItem<T>& item, std::vector<std::shared_ptr<T>>& objects) {
    for (const auto& child : item.children)
        if (child->checked) {
            objects.push_back(child->object);
            collectChecked(*child, objects);
        }
}

} // namespace

template <class T>
std::vector<std::shared_ptr<T>> MeasurementsReportTreeModel<T>::checkedObjects() const {
    std::vector<std::shared_ptr<T>> objects;
    collectChecked(m_root, objects);
    return objects;
}

// Looking at the top level is enough, because checkedObjects never reaches a ticked child whose
// parent is unticked.
template <class T>
bool MeasurementsReportTreeModel<T>::hasCheckedTopLevel() const {
    return std::ranges::any_of(m_root.children, [](const auto& child) { return child->checked; });
}

// Qt names the invisible root with an invalid index, so that maps to m_root; a valid index carries
// its item's address, put there by index() or parent().
template <class T>
const MeasurementsReportTreeItem<T>* MeasurementsReportTreeModel<T>::itemOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<const Item*>(index.internalPointer()) : &m_root;
}

template <class T>
int MeasurementsReportTreeModel<T>::columnCount(const QModelIndex&) const {
    return 1;
}

// By Qt's convention only column 0 has children, so a parent in another column reports none.
template <class T>
int MeasurementsReportTreeModel<T>::rowCount(const QModelIndex& parent) const {
    return parent.column() > 0 ? 0 : int(itemOf(parent)->children.size());
}

template <class T>
QModelIndex MeasurementsReportTreeModel<T>::index(int row, int column, const QModelIndex& parent) const {
    const Item* item = itemOf(parent);
    if (column != 0 || row < 0 || std::size_t(row) >= item->children.size())
        return {};
    return createIndex(row, column, item->children[std::size_t(row)].get());
}

// A top-level item must answer with an invalid index, since the root has none of its own. The
// validity test comes before item->parent is used: for an invalid index the item is the root,
// whose parent is null.
template <class T>
QModelIndex MeasurementsReportTreeModel<T>::parent(const QModelIndex& index) const {
    const Item* item = itemOf(index);
    if (!index.isValid() || item->parent == &m_root)
        return {};
    return createIndex(item->parent->row(), 0, item->parent);
}

template <class T>
QVariant MeasurementsReportTreeModel<T>::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Item* item = itemOf(index);
    if (role == Qt::DisplayRole)
        return item->object->name();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return item->checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

// A top-level item is enabled whatever its tick, or an unticked one could not be ticked again. A
// child follows its parent's tick. Selection is not offered, only ticking.
template <class T>
Qt::ItemFlags MeasurementsReportTreeModel<T>::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Item* item = itemOf(index);
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
    if (item->parent == &m_root || item->parent->checked)
        flags |= Qt::ItemIsEnabled;
    return flags;
}

// Changes the tick of this one item. Its children keep their own ticks, so unticking a parent and
// ticking it again brings back the earlier choice below it.
template <class T>
bool MeasurementsReportTreeModel<T>::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    auto* item = const_cast<Item*>(itemOf(index));
    // The children's enabled state is derived from this item's tick, so their rows are announced
    // as well although their own data stay the same.
    if (item->parent == &m_root && !item->children.empty())
        Q_EMIT dataChanged(this->index(0, 0, index), this->index(int(item->children.size()) - 1, 0, index));
    item->checked = value.toInt() == Qt::Checked;
    // Sent once the tick is stored, because refreshButtonState is connected to this signal and
    // reads the ticks straight away.
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

template <class T>
QVariant MeasurementsReportTreeModel<T>::headerData(int, Qt::Orientation orientation, int role) const {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_header) : QVariant();
}

// The member bodies are in this .cpp, so other sources can link only against the types
// instantiated here. A tree of another object type needs its own line.
template class MeasurementsReportTreeModel<MorvaneVolume>;
template class MeasurementsReportTreeModel<MorvaneProfile>;

namespace {

// The model must already be filled, as expandAll opens only the rows that exist now. The view does
// not take ownership of the model; the dialog is its parent.
QTreeView* treeView(QAbstractItemModel* model) {
    auto* view = new QTreeView;
    view->setModel(model);
    view->setHeaderHidden(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->expandAll();
    return view;
}

} // namespace

QvMeasurementsReportOptions::QvMeasurementsReportOptions(const CsHandler& handler, const MorvaneProject& project,
                                                         MeasurementsReportRequest& request, QWidget* parent)
    : QDialog(parent),
      m_handler(handler),
      m_project(project),
      m_request(request),
      m_volumes(
          new QvMeasurementsReportVolumesTreeModel(QCoreApplication::translate("MorvaneVolume", "new_volume"), this)),
      m_profiles(new QvMeasurementsReportProfilesTreeModel(QCoreApplication::translate("MorvaneProfile", "new_profile"),
                                                           this)),
      m_output(new ReportOutputGroup("QvMeasurementsReportOptions", request.projectName, request.outputFolder)),
      m_orthophotos(new QComboBox),
      m_note(makeReportNote(tr("note"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    setMinimumWidth(500);
    buildVolumeTree();
    buildProfileTree();

    // Each entry carries its position in project.dofs() as data, and "none" carries -1. The
    // combo's own index is therefore one higher: the first orthophoto is entry 1 with data 0. It
    // is preselected when there is one.
    m_orthophotos->addItem(QString("(%1)").arg(tr("none")), -1);
    int index = 0;
    for (const MorvaneDOF::Ptr& orthophoto : project.dofs())
        m_orthophotos->addItem(orthophoto->name(), index++);
    m_orthophotos->setCurrentIndex(project.dofs().empty() ? 0 : 1);
    m_orthophotos->setEnabled(!project.dofs().empty());

    auto* input = new QGroupBox(tr("input_data"));
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->addWidget(new QLabel(tr("digital_orthophoto")));
    inputLayout->addWidget(m_orthophotos);
    auto* trees = new QHBoxLayout;
    for (const auto& [key, model] :
         {std::pair<const char*, QAbstractItemModel*>("volumes", m_volumes), {"profiles", m_profiles}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(tr(key)));
        column->addWidget(treeView(model));
        trees->addLayout(column);
        connect(model, &QAbstractItemModel::dataChanged, this, &QvMeasurementsReportOptions::refreshButtonState);
    }
    inputLayout->addLayout(trees);
    m_create = layOutReportDialog(*this, "QvMeasurementsReportOptions", m_output, input, m_note,
                                  [this] { refreshButtonState(); });
    refreshButtonState();
}

void QvMeasurementsReportOptions::buildVolumeTree() {
    for (const MorvaneVolume::Ptr& volume : m_project.volumes())
        m_volumes->root().addChild(volume, volume->isRendered());
}

// One pass in project order, so a transverse profile is attached only if its longitudinal profile
// came before it; otherwise it gets no row. For example, a longitudinal profile with id 7 followed
// by two transverse ones with id 7 gives one top-level row with two children.
void QvMeasurementsReportOptions::buildProfileTree() {
    // A calculation gives each of its cross-sections a group of its own, one for each station, and the same id as the
    // longitudinal profile that they cross: the id is what ties them to it.
    std::map<int, QvMeasurementsReportProfilesTreeModel::Item*> longitudinalById;
    for (const MorvaneProfile::Ptr& profile : m_project.profiles()) {
        if (!profile->isTransverse()) {
            longitudinalById[profile->id] = m_profiles->root().addChild(profile, profile->isRendered());
        } else if (const auto parent = longitudinalById.find(profile->id); parent != longitudinalById.end()) {
            parent->second->addChild(profile, profile->isRendered());
        }
    }
}

// Needs m_create, so the constructor calls it only after layOutReportDialog has returned the
// button. The orthophoto plays no part, as it is optional.
void QvMeasurementsReportOptions::refreshButtonState() {
    const bool complete =
        m_output->isComplete() && (m_volumes->hasCheckedTopLevel() || m_profiles->hasCheckedTopLevel());
    m_create->setEnabled(complete);
    m_note->setVisible(!complete);
}

void QvMeasurementsReportOptions::accept() {
    // Refused here, with the dialog still open, rather than once the report has been drawn.
    if (!QvUtils::showingErrors(this, windowTitle(), [&] { report::checkOutputFolder(m_output->folder()); }))
        return;
    m_request.projectName = m_output->name();
    m_request.outputFolder = m_output->folder();
    m_request.display = m_handler.makeShared();
    // "None" gives -1 and so a null orthophoto. The upper bound is tested against the project's
    // present list: with three orthophotos, 0 to 2 are accepted.
    const int orthophoto = m_orthophotos->currentData().toInt();
    m_request.orthophoto = orthophoto >= 0 && std::size_t(orthophoto) < m_project.dofs().size()
                               ? m_project.dofs().at(std::size_t(orthophoto))
                               : nullptr;
    m_request.volumes = m_volumes->checkedObjects();
    m_request.profiles = m_profiles->checkedObjects();
    QDialog::accept();
}
