/// Owners of a device's memory, and the views of it that kernels take by value.
///
/// An owner allocates in its constructor; its copies share the block. A view does not keep the block alive. On the
/// host device `data()` and the views are ordinary memory, which may be filled without a staging copy.
#pragma once

#include "compute/device.h"
#include "compute/host_device.h"

#include <cstdint>
#include <stdexcept>

namespace compute {

enum class Fill { Undefined, Zero };

template <class T>
class LinearMemory {
public:
    LinearMemory() = default;
    LinearMemory(const Device& device, std::size_t count, Fill fill = Fill::Undefined)
        : m_device(device), m_count(count), m_block(device.allocate(count * sizeof(T))) {
        if (fill == Fill::Zero)
            fillMemory();
    }

    const Device& device() const { return m_device; }
    std::size_t count() const { return m_count; }
    T* data() const { return static_cast<T*>(m_block.get()); }

    /// Sets every byte to 0.
    void fillMemory() { m_device.zero(data(), m_count * sizeof(T)); }
    void writeData(const T* host) { m_device.copy(data(), host, m_count * sizeof(T)); }
    void readData(T* host) const { m_device.copy(host, data(), m_count * sizeof(T)); }

private:
    Device m_device;
    std::size_t m_count = 0;
    std::shared_ptr<void> m_block;
};

/// A kernel's view of a `PitchMemory`. Channel c of pixel (x, y) lies in row c * height + y.
template <class T, int CHANNELS = 1>
struct DeviceImage {
    T* data = nullptr;
    std::int64_t pitch = 0; ///< Bytes.
    int height = 0;

    TOLLVIK_HOST_DEVICE T* ptr(std::int64_t x, int y, int channel = 0) const {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(data) + (std::int64_t(channel) * height + y) * pitch) + x;
    }
    TOLLVIK_HOST_DEVICE T& at(std::int64_t x, int y, int channel = 0) const { return *ptr(x, y, channel); }
    TOLLVIK_HOST_DEVICE T get(std::int64_t x, int y, int channel = 0) const { return *ptr(x, y, channel); }
};

/// An image with aligned rows and one plane for each channel. With `CHANNELS` 0 the constructor is told their number.
/// For channels that lie side by side, make `T` a struct.
template <class T, int CHANNELS = 1>
class PitchMemory {
public:
    PitchMemory() = default;
    PitchMemory(const Device& device, std::size_t width, std::size_t height,
                Fill fill = Fill::Undefined) requires(CHANNELS > 0)
        : m_width(width), m_height(height), m_channels(CHANNELS) {
        initializeMemory(device, fill);
    }
    PitchMemory(const Device& device, std::size_t width, std::size_t height, std::size_t channels,
                Fill fill = Fill::Undefined) requires(CHANNELS == 0)
        : m_width(width), m_height(height), m_channels(channels) {
        if (channels == 0)
            throw std::runtime_error("Invalid number of channels");
        initializeMemory(device, fill);
    }

    const Device& device() const { return m_bytes.device(); }
    std::size_t width() const { return m_width; }
    std::size_t height() const { return m_height; }
    std::size_t channels() const { return m_channels; }
    std::size_t pitch() const { return m_pitch; }
    T* data() const { return reinterpret_cast<T*>(m_bytes.data()); }
    DeviceImage<T, CHANNELS> deviceImage() const { return {data(), std::int64_t(m_pitch), int(m_height)}; }

    /// Sets every byte to 0.
    void fillMemory() { m_bytes.fillMemory(); }

    /// `host` holds the planes one after another. A `hostPitch` of 0 means rows without padding.
    void writeData(const T* host, std::size_t hostPitch = 0) {
        device().copy2D({data(), m_pitch}, {host, hostPitch ? hostPitch : rowBytes()}, rowBytes(), rows());
    }
    void readData(T* host, std::size_t hostPitch = 0) const {
        device().copy2D({host, hostPitch ? hostPitch : rowBytes()}, {data(), m_pitch}, rowBytes(), rows());
    }

private:
    std::size_t rowBytes() const { return m_width * sizeof(T); }
    std::size_t rows() const { return m_height * m_channels; }

    void initializeMemory(const Device& device, Fill fill) {
        m_pitch = device.pitchFor(rowBytes());
        m_bytes = LinearMemory<char>(device, m_pitch * rows(), fill);
    }

    std::size_t m_width = 0;
    std::size_t m_height = 0;
    std::size_t m_channels = 0;
    std::size_t m_pitch = 0;
    LinearMemory<char> m_bytes;
};

} // namespace compute
