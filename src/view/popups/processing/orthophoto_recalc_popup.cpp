/*
 * Lets the user pick one photograph from a list of candidates while the selected one is drawn
 * beside it. Each list item carries its view id, from which the image path is looked up whenever
 * it is needed. The chosen id goes to the caller's variable on acceptance.
 */
#include "view/popups/processing/orthophoto_recalc_popup.h"

#include "project/project.h"
#include "view/render2d/image_render_area.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>

QvDofRecalcPopup::QvDofRecalcPopup(MorvaneImageSet::Ptr images, std::vector<std::uint64_t> candidates,
                                   std::uint64_t& result, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_images(std::move(images)),
      m_result(result),
      m_list(new QListWidget),
      m_photograph(new QvImageRenderArea) {
    // The popup deletes itself on closing, and the result variable is held by reference, so that
    // variable must live until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("dof_correction"));
    m_list->setObjectName("photographList");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &QvDofRecalcPopup::showPhotograph);
    for (const std::uint64_t id : candidates) {
        // Passing the list as the parent adds the item to it and gives the list ownership. The
        // name is the file name without directory and last suffix, and is empty for an unknown
        // view.
        auto* item = new QListWidgetItem(QFileInfo(imagePath(id)).completeBaseName(), m_list);
        item->setData(Qt::UserRole, qulonglong(id));
    }
    m_photograph->setObjectName("photograph");

    QDialogButtonBox* buttons = makeDialogButtons(this, tr("confirm"), tr("cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 0);
    row->addWidget(m_photograph, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
}

QvDofRecalcPopup::QvDofRecalcPopup(WindowHost& host, std::vector<std::uint64_t> candidates, std::uint64_t& result)
    : QvDofRecalcPopup(host.project()->imageSet(), std::move(candidates), result, host.mainWindow()) {}

// Empty when there is no bundle or the view id is not in it.
QString QvDofRecalcPopup::imagePath(std::uint64_t viewId) const {
    if (!m_images || !m_images->bundle())
        return {};
    const auto& views = m_images->bundle()->views;
    const auto view = views.find(viewId);
    return view == views.end() ? QString() : m_images->baseDirectory().absoluteFilePath(view->second.image_path);
}

// The result is written before the base class closes the dialog. With no current item, as in an
// empty list, it keeps its earlier value.
void QvDofRecalcPopup::accept() {
    if (const QListWidgetItem* item = m_list->currentItem())
        m_result = item->data(Qt::UserRole).toULongLong();
    QDialog::accept();
}

void QvDofRecalcPopup::showEvent(QShowEvent* event) {
    // The first row is selected before the image is fitted, because the selection is what draws
    // the photograph. A row chosen before the popup is shown again is kept.
    if (m_list->count() > 0 && !m_list->currentItem())
        m_list->setCurrentRow(0);
    m_photograph->fitImage();
    QDialog::showEvent(event);
}

// Connected to the list's selection signal. Without a current item the photograph drawn last
// stays.
void QvDofRecalcPopup::showPhotograph() {
    if (const QListWidgetItem* item = m_list->currentItem())
        m_photograph->drawImage(imagePath(item->data(Qt::UserRole).toULongLong()), QPointF(0, 0), false);
}
