/// Where buffers live and kernels run: on a CUDA device, or on the host's own memory and cores.
///
/// Every operation selects its device itself and has finished when it returns, so any thread may call it. Failures
/// throw `CudaException`.
#pragma once

#include <cstddef>
#include <memory>

namespace compute {

/// As an index into the device list: the host, whatever the list holds.
inline constexpr int kHostDeviceIndex = -1;

/// Rows of bytes that begin `pitch` bytes apart.
template <class Byte>
struct Rows {
    Byte* data;
    std::size_t pitch;
};

class Device {
public:
    /// The host.
    Device() = default;

    /// Entry `index` of the device list: that CUDA device, or the host on a machine that has none.
    static Device fromIndex(int index);

    bool isHost() const { return m_ordinal == kHostDeviceIndex; }

    /// Makes this the CUDA device of the calling thread. Nothing to do for the host.
    void makeCurrent() const;

    /// The distance at which rows of `rowBytes` should lie.
    std::size_t pitchFor(std::size_t rowBytes) const;

    /// Memory of undefined content, aligned to at least 64 bytes, that is freed with its last owner.
    std::shared_ptr<void> allocate(std::size_t bytes) const;

    void zero(void* memory, std::size_t bytes) const;

    /// Either side may lie on the host or on this device.
    void copy2D(Rows<void> to, Rows<const void> from, std::size_t rowBytes, std::size_t rows) const;
    void copy(void* to, const void* from, std::size_t bytes) const;

private:
    int m_ordinal = kHostDeviceIndex;
};

/// Checks the CUDA launch just made and waits for it.
void finishLaunch();

} // namespace compute
