/// The devices that can run kernels: the CUDA devices, or, on a machine without any, the one host device "CPU".
/// Devices are named by their index in that list. These functions never throw and are safe from any thread.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct CudaDeviceInfo {
    /// Eight hexadecimal digits that stay the same between runs; the settings know a device by them.
    QString key;
    QString name;
    /// Both clock rates are in kHz.
    int clockRate = 0;
    /// Bytes. The host device offers a quarter of the physical memory.
    std::uint64_t totalGlobalMemory = 0;
    int memoryClockRate = 0;
    /// Bits.
    int memoryBusWidth = 0;
    int pciDomain = 0;
    int pciBus = 0;
    int pciDevice = 0;
    bool integrated = false;
    /// Kernels run on the CPU.
    bool isHost = false;
};

std::vector<int> cudaDeviceIndices();

/// An empty record, and an empty key, for an index that is not in the list.
CudaDeviceInfo cudaDeviceInfo(int index);
QString cudaDeviceKey(int index);

/// The smallest memory among the devices that exist, or the largest number when there is none.
std::uint64_t cudaMinimumDeviceMemory(const std::vector<int>& indices);

/// The devices that the application settings do not switch off. They switch CUDA devices only, never the host device.
std::vector<int> enabledGpuDevices();

/// Replaces the machine's devices while it lives, for tests. Empty keys are filled in.
class ScopedDeviceList {
public:
    explicit ScopedDeviceList(std::vector<CudaDeviceInfo> devices);
    ~ScopedDeviceList();
    ScopedDeviceList(const ScopedDeviceList&) = delete;
    ScopedDeviceList& operator=(const ScopedDeviceList&) = delete;

private:
    std::vector<CudaDeviceInfo> m_previous;
};
