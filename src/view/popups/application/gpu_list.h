#pragma once

#include "core/settings/application_settings.h"

#include <QListWidget>

class QCheckBox;
struct CudaDeviceInfo;

/// The machine's CUDA devices, each with a switch and a button that shows its details. Empty on a machine without any,
/// where the kernels run on the CPU.
class GpuList : public QListWidget {
    Q_OBJECT

public:
    using Entries = std::map<QString, ApplicationSettings::GpuEntry>;

    explicit GpuList(QWidget* parent = nullptr);

    /// A device without an entry is ticked.
    void load(const Entries& entries);
    /// The entries of absent devices stay.
    void storeIn(Entries& entries) const;

private:
    struct Row {
        QString deviceKey;
        QString label;
        QCheckBox* check;
    };

    void addRow(const CudaDeviceInfo& device);
    void showGpuInfo(const CudaDeviceInfo& device);

    std::vector<Row> m_rows;
};
