#include "compute/device_list.h"

#include "core/platform/system.h"
#include "core/settings/application_settings.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <mutex>
#include <numeric>

#ifdef TOLLVIK_HAS_CUDA
#include <cuda_runtime_api.h>
#endif

namespace {

using Devices = std::vector<CudaDeviceInfo>;

QString keyOf(const CudaDeviceInfo& device) {
    // The physical memory that the kernel reports changes with every update of it.
    const std::uint64_t memory = device.isHost ? 0 : device.totalGlobalMemory;
    std::uint32_t hash = 0;
    for (const std::uint32_t value : {qHash(device.name, 0), uint((memory >> 31) ^ memory), uint(device.pciDomain),
                                      uint(device.pciBus), uint(device.pciDevice)})
        hash ^= value + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    return QString("%1").arg(hash, 8, 16, QChar('0'));
}

Devices withKeys(Devices devices) {
    for (CudaDeviceInfo& device : devices)
        if (device.key.isEmpty())
            device.key = keyOf(device);
    return devices;
}

#ifdef TOLLVIK_HAS_CUDA
Devices queryCudaDevices() {
    int count = 0;
    if (cudaGetDeviceCount(&count) != cudaSuccess)
        return {};
    Devices devices;
    cudaDeviceProp properties{};
    // A device's place in the list is its CUDA index, so the list ends at the first one that cannot be read.
    for (int index = 0; index < count && cudaGetDeviceProperties(&properties, index) == cudaSuccess; ++index) {
        CudaDeviceInfo device{.name = QString::fromUtf8(properties.name),
                              .totalGlobalMemory = properties.totalGlobalMem,
                              .memoryBusWidth = properties.memoryBusWidth,
                              .pciDomain = properties.pciDomainID,
                              .pciBus = properties.pciBusID,
                              .pciDevice = properties.pciDeviceID,
                              .integrated = properties.integrated != 0};
        cudaDeviceGetAttribute(&device.clockRate, cudaDevAttrClockRate, index);
        cudaDeviceGetAttribute(&device.memoryClockRate, cudaDevAttrMemoryClockRate, index);
        devices.push_back(device);
    }
    return devices;
}
#else
Devices queryCudaDevices() {
    return {};
}
#endif

Devices machineDevices() {
    Devices devices = queryCudaDevices();
    if (devices.empty())
        devices.push_back(
            {.name = "CPU", .totalGlobalMemory = physicalMemoryBytes() / 4, .integrated = true, .isHost = true});
    return withKeys(std::move(devices));
}

class Registry {
public:
    static Registry& instance() {
        static Registry registry;
        return registry;
    }

    Devices devices() {
        const std::lock_guard lock(m_mutex);
        return m_devices;
    }

    Devices exchange(Devices devices) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_devices, std::move(devices));
    }

private:
    std::mutex m_mutex;
    Devices m_devices = machineDevices();
};

} // namespace

std::vector<int> cudaDeviceIndices() {
    std::vector<int> indices(Registry::instance().devices().size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

CudaDeviceInfo cudaDeviceInfo(int index) {
    const Devices devices = Registry::instance().devices();
    return index >= 0 && index < std::ssize(devices) ? devices[index] : CudaDeviceInfo();
}

QString cudaDeviceKey(int index) {
    return cudaDeviceInfo(index).key;
}

std::uint64_t cudaMinimumDeviceMemory(const std::vector<int>& indices) {
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    for (const int index : indices)
        if (const CudaDeviceInfo device = cudaDeviceInfo(index); !device.key.isEmpty())
            least = std::min(least, device.totalGlobalMemory);
    return least;
}

std::vector<int> enabledGpuDevices() {
    const auto& entries = ApplicationSettings::instance().gpus;
    std::vector<int> indices = cudaDeviceIndices();
    // The settings switch CUDA devices only: an entry that an older settings dialog stored for the host device
    // would leave nothing to run on.
    std::erase_if(indices, [&](int index) {
        const auto entry = entries.find(cudaDeviceKey(index));
        return entry != entries.end() && !entry->second.enabled && !cudaDeviceInfo(index).isHost;
    });
    return indices;
}

ScopedDeviceList::ScopedDeviceList(std::vector<CudaDeviceInfo> devices)
    : m_previous(Registry::instance().exchange(withKeys(std::move(devices)))) {}

ScopedDeviceList::~ScopedDeviceList() {
    Registry::instance().exchange(std::move(m_previous));
}
