/*
 * Lists volumes and shows two groups of figures, one for the current row and one for the sum. The
 * list items carry the shared volume pointers, so `showSelected` and `renameSelected` work on the
 * volumes themselves without looking them up by row. The sums are computed once, in the
 * constructor, since a rename does not alter them.
 */
#include "view/popups/volumes/volume_result_dialog.h"

#include "view/popups/volumes/volume_units.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Starts at zero and adds volumes up. The same type serves the sum and the single volume, and left
// untouched it shows zeros when no row is current.
struct Figures {
    double fill = 0, cut = 0, area3D = 0, area2D = 0;
    Figures& operator+=(const MorvaneVolume& volume) {
        fill += volume.fill;
        cut += volume.cut;
        area3D += volume.area3D;
        area2D += volume.area2D;
        return *this;
    }
};

// The order is that of `Labels` and of the keys in `valueGroup`; change all three together. The
// total is signed: a fill of 120 and a cut of 150 give -30.
void fillValueLabels(const CsHandler& handler, const Figures& figures, const QvVolumeResult::Labels& labels) {
    labels[0]->setText(VolumeUnits::volumeText(handler, figures.fill));
    labels[1]->setText(VolumeUnits::volumeText(handler, figures.cut));
    labels[2]->setText(VolumeUnits::volumeText(handler, figures.fill - figures.cut));
    labels[3]->setText(VolumeUnits::areaText(handler, figures.area3D));
    labels[4]->setText(VolumeUnits::areaText(handler, figures.area2D));
}

// Creates the labels and stores them in `labels`, so it must run before `fillValueLabels` writes
// to that array. The name row is added only if a field is given.
QGroupBox* valueGroup(const QString& title, QvVolumeResult::Labels& labels, QLineEdit* name = nullptr) {
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    if (name)
        form->addRow(QvVolumeResult::tr("name"), name);
    const char* keys[] = {"fill", "cut", "total", "area3d", "area2d"};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        labels[index] = new QLabel;
        labels[index]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QvVolumeResult::tr(keys[index]), labels[index]);
    }
    return group;
}

} // namespace

QvVolumeResult::QvVolumeResult(const CsHandler& handler, MorvaneVolume::Vector volumes, QWidget* parent)
    : QDialog(parent),
      m_handler(handler),
      m_volumes(std::move(volumes)),
      m_list(new QListWidget),
      m_name(new QLineEdit) {
    setUpDialog(*this, tr("volume_results"));
    setAttribute(Qt::WA_DeleteOnClose);
    Figures all;
    for (const auto& volume : m_volumes) {
        // Passing the list as parent also appends the item to it.
        auto* item = new QListWidgetItem(volume->name(), m_list);
        item->setData(Qt::UserRole, QVariant::fromValue(volume));
        all += *volume;
    }
    auto* right = new QVBoxLayout;
    right->addWidget(valueGroup(tr("selected"), m_selected, m_name));
    right->addWidget(valueGroup(tr("all"), m_all));
    fillValueLabels(m_handler, all, m_all);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(right);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("ok"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &QvVolumeResult::showSelected);
    // `textEdited` reports typing only. With `textChanged`, the `setText` in `showSelected` would
    // count as a rename each time another row is chosen.
    connect(m_name, &QLineEdit::textEdited, this, &QvVolumeResult::renameSelected);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    // An empty list emits no row change, so this call is what disables the name field and fills in
    // the zeros.
    showSelected();
}

void QvVolumeResult::showSelected() {
    Figures figures;
    const QListWidgetItem* item = m_list->currentItem();
    m_name->setEnabled(item != nullptr);
    if (item) {
        const auto volume = item->data(Qt::UserRole).value<MorvaneVolume::Ptr>();
        figures += *volume;
        m_name->setText(volume->name());
    }
    fillValueLabels(m_handler, figures, m_selected);
}

void QvVolumeResult::renameSelected(const QString& name) {
    QListWidgetItem* item = m_list->currentItem();
    // An empty name is not taken over, and the last one stays: deleting "Pit" letter by letter
    // renames the volume to "Pi", then "P", and leaves it at "P".
    if (!item || name.isEmpty())
        return;
    const auto volume = item->data(Qt::UserRole).value<MorvaneVolume::Ptr>();
    item->setText(name);
    volume->setName(name);
    volume->notifyModelChanged();
}
