#include "view/popups/application/gpu_list.h"

#include "compute/device_list.h"
#include "view/popups/application/application_settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

using Texts = QvApplicationSettings;

// The integer division drops the rest: 1607500 gives "1607MHz".
QString megahertz(int kilohertz) {
    return QString("%1MHz").arg(kilohertz / 1000);
}

// Pads the hexadecimal part to four digits: 10 gives "10 (0x000a)".
QString decimalAndHex(int number) {
    return QString("%1 (0x%2)").arg(number).arg(number, 4, 16, QChar('0'));
}

} // namespace

GpuList::GpuList(QWidget* parent) : QListWidget(parent) {
    // The host device that stands in on a machine without CUDA devices is none of them, and is never switched off.
    for (const int index : cudaDeviceIndices())
        if (const CudaDeviceInfo device = cudaDeviceInfo(index); !device.key.isEmpty() && !device.isHost)
            addRow(device);
}

void GpuList::load(const Entries& entries) {
    for (const Row& row : m_rows)
        row.check->setChecked(!entries.contains(row.deviceKey) || entries.at(row.deviceKey).enabled);
}

void GpuList::storeIn(Entries& entries) const {
    // Replaces the whole entry of a listed device, so its stored name follows the current label
    // too.
    for (const Row& row : m_rows)
        entries[row.deviceKey] = {.displayName = row.label, .enabled = row.check->isChecked()};
}

void GpuList::addRow(const CudaDeviceInfo& device) {
    // "8 GiB" in English, "8 Gio" in French.
    const QString label =
        QString("%1 (%2)").arg(device.name, QLocale().formattedDataSize(qint64(device.totalGlobalMemory), 0));
    m_rows.push_back({device.key, label, new QCheckBox});
    auto* info = new QPushButton(Texts::tr("gpu_info_button"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise open the details instead
    // of accepting the dialog.
    info->setAutoDefault(false);
    // The device is captured by value: the reference points to a loop variable of the constructor,
    // which is gone by the time of a click.
    connect(info, &QPushButton::clicked, this, [this, device] { showGpuInfo(device); });

    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setMargin(2);
    layout->addWidget(m_rows.back().check);
    layout->addWidget(new QLabel(label));
    layout->addStretch();
    layout->addWidget(info);

    auto* item = new QListWidgetItem(this);
    // The item cannot be selected; the check box and the button are widgets of their own and still
    // react.
    item->setFlags({});
    // An item does not take its height from its widget, so the hint is read once the layout is
    // filled.
    item->setSizeHint(widget->sizeHint());
    setItemWidget(item, widget);
}

void GpuList::showGpuInfo(const CudaDeviceInfo& device) {
    // The name is escaped because its label shows rich text. The shift by 20 turns bytes into MiB:
    // 8589934592 gives 8192.
    const std::pair<QString, QString> rows[] = {
        {Texts::tr("gpu_info_name"), QString("<b>%1</b>").arg(device.name.toHtmlEscaped())},
        {Texts::tr("gpu_info_gpu_freq"), megahertz(device.clockRate)},
        {Texts::tr("gpu_info_mem_size"), QString("%1MiB").arg(device.totalGlobalMemory >> 20)},
        {Texts::tr("gpu_info_mem_freq"), megahertz(device.memoryClockRate)},
        {Texts::tr("gpu_info_pci_domain"), decimalAndHex(device.pciDomain)},
        {Texts::tr("gpu_info_pci_bus"), decimalAndHex(device.pciBus)},
        {Texts::tr("gpu_info_pci_device"), decimalAndHex(device.pciDevice)},
    };
    QDialog dialog(window());
    setUpDialog(dialog, Texts::tr("gpu_info_title"));
    auto* form = new QFormLayout(&dialog);
    for (const auto& [caption, text] : rows) {
        auto* value = new QLabel(text);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
    }
    dialog.exec();
}
