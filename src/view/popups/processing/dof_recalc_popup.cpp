/*
 * Shows a list of candidate photographs beside a preview and writes the id of the chosen one to
 * the caller's result on acceptance. Each list item carries its view id, from which imagePath
 * finds the file through the bundle of the image set. A change of selection makes showPhotograph
 * read the file into m_image, and resizeEvent scales that copy again. The result is held by
 * reference and must outlive the dialog.
 */
#include "view/popups/processing/dof_recalc_popup.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>

QvDofRecalcPopup::QvDofRecalcPopup(MorvaneImageSet::Ptr images, std::vector<std::uint64_t> candidates,
                                   std::uint64_t& result, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_images(std::move(images)),
      m_result(result),
      m_list(new QListWidget),
      m_photograph(new QLabel) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("dof_correction"));
    m_list->setObjectName("photographList");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &QvDofRecalcPopup::showPhotograph);
    for (const std::uint64_t id : candidates) {
        auto* item = new QListWidgetItem(QFileInfo(imagePath(id)).completeBaseName(), m_list);
        // The cast picks a type that QVariant can hold; std::uint64_t is unsigned long on some
        // platforms.
        item->setData(Qt::UserRole, qulonglong(id));
    }
    m_photograph->setObjectName("photograph");
    m_photograph->setAlignment(Qt::AlignCenter);
    // Together with the ignored size policy this keeps the pixmap from dictating the label's size.
    // Otherwise a large photograph would stop the dialog from being made smaller.
    m_photograph->setMinimumSize(1, 1);
    m_photograph->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QDialogButtonBox* buttons = makeDialogButtons(this, tr("confirm"), tr("cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 0);
    row->addWidget(m_photograph, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
}

// Gives an empty path when there are no images, no bundle or no view with this id; the item then
// has an empty name and the preview stays blank.
QString QvDofRecalcPopup::imagePath(std::uint64_t viewId) const {
    if (!m_images || !m_images->bundle())
        return {};
    const auto& views = m_images->bundle()->views;
    const auto view = views.find(viewId);
    return view == views.end() ? QString() : m_images->baseDirectory().absoluteFilePath(view->second.image_path);
}

void QvDofRecalcPopup::accept() {
    // Without a current item, as with an empty candidate list, the caller's result keeps its
    // value.
    if (const QListWidgetItem* item = m_list->currentItem())
        m_result = item->data(Qt::UserRole).toULongLong();
    QDialog::accept();
}

void QvDofRecalcPopup::showEvent(QShowEvent* event) {
    // Selecting the first row triggers showPhotograph. A dialog shown again keeps the row it had.
    if (m_list->count() > 0 && !m_list->currentItem())
        m_list->setCurrentRow(0);
    QDialog::showEvent(event);
}

void QvDofRecalcPopup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Scales from m_image and not from the pixmap on show, so repeated resizing does not add up
    // losses.
    if (!m_image.isNull())
        m_photograph->setPixmap(QPixmap::fromImage(
            m_image.scaled(m_photograph->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void QvDofRecalcPopup::showPhotograph() {
    m_image = {};
    m_photograph->clear();
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    QImageReader reader(imagePath(item->data(Qt::UserRole).toULongLong()));
    reader.setAutoTransform(true);
    // A photograph has tens of megapixels: read it at about the size of the screen, which JPEG decodes cheaply.
    const QSize full = reader.size();
    // A 6000 x 4000 photograph for an 800 x 600 label exceeds 2 * 800 in width, so it is read to
    // fit 1600 x 1200, as 1600 x 1066, and then scaled smoothly to 800 x 533. The spare factor of
    // two leaves detail for a larger window. If the format does not report a size, or the label
    // has no real width yet, the file is read in full.
    const QSize shown = m_photograph->size() * devicePixelRatioF();
    if (full.isValid() && full.width() > 2 * shown.width() && shown.width() > 1)
        reader.setScaledSize(full.scaled(shown * 2, Qt::KeepAspectRatio));
    m_image = reader.read();
    m_photograph->setPixmap(QPixmap::fromImage(
        m_image.scaled(m_photograph->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
