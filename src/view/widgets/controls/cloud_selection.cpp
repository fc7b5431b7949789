/*
 * Lists the classes of one cloud as checkable rows, and picks a starting cloud in a combo box.
 * setClasses rebuilds the rows with the class code in Qt::UserRole, and selectedClasses reads the
 * checked codes back, so the list itself is the only store of the choice. selectionChanged follows
 * a change to a row, and comes once after a rebuild.
 */
#include "view/widgets/controls/cloud_selection.h"

#include "project/cloud/point_classes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

namespace {

void selectFirst(QComboBox& combo, bool mustBeRendered) {
    for (int row = 0; row < combo.count(); ++row) {
        // An item that holds no cloud pointer yields null here and is passed over.
        const auto cloud = combo.itemData(row).value<MorvanePointCloud::Ptr>();
        if (cloud && (cloud->isRendered() || !mustBeRendered))
            return combo.setCurrentIndex(row);
    }
}

} // namespace

ClassSelectionWidget::ClassSelectionWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_list(new QListWidget) {
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    connect(m_list, &QListWidget::itemChanged, this, &ClassSelectionWidget::selectionChanged);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_list);
}

// A single class leaves no choice, so a cloud counts from two classes on; null entries are
// skipped.
bool ClassSelectionWidget::hasSeveralClasses(const MorvanePointCloud::Vector& clouds) {
    return std::ranges::any_of(clouds, [](const auto& cloud) { return cloud && cloud->pointClasses().size() > 1; });
}

void ClassSelectionWidget::setClasses(const MorvanePointCloud* cloud) {
    m_list->clear();
    if (!cloud)
        return;
    for (const auto& [code, pointClass] : cloud->pointClasses()) {
        auto* item = new QListWidgetItem(pointClassLabel(code, pointClass.name));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(pointClass.visible ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, code);
        // Added only when complete: setting the check state or data of an item already in the list
        // would emit itemChanged, and so selectionChanged, at each step.
        m_list->addItem(item);
    }
    // Wide enough for the longest class name, which a list's size hint does not take into account.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                            m_list->verticalScrollBar()->sizeHint().width());
    Q_EMIT selectionChanged();
}

// Empty both when no class is checked and when the list has no rows.
std::set<std::uint8_t> ClassSelectionWidget::selectedClasses() const {
    std::set<std::uint8_t> codes;
    for (int row = 0; row < m_list->count(); ++row)
        if (const QListWidgetItem* item = m_list->item(row); item->checkState() == Qt::Checked)
            codes.insert(item->data(Qt::UserRole).toInt());
    return codes;
}

void selectFirstRenderedCloud(QComboBox* combo) {
    selectFirst(*combo, true);
}

void selectFirstCloud(QComboBox* combo) {
    selectFirst(*combo, false);
}
