#pragma once

#include "compute/memory.h"

#include <optional>
#include <span>

namespace stereo::meshfusion {

/// An array of the host as the kernels of a device see it: a copy on a CUDA device, and the array itself on the host,
/// which saves the memory of a second one. The array must outlive it.
template <class T>
class Mirror {
public:
    Mirror(const compute::Device& device, std::span<T> host) : m_host(host) {
        if (!device.isHost() && !host.empty())
            m_copy.emplace(device, host.size()).writeData(host.data());
    }

    T* data() const { return m_copy ? m_copy->data() : m_host.data(); }

    /// Brings what kernels wrote into the host's array.
    void download() const {
        if (m_copy)
            m_copy->readData(m_host.data());
    }

private:
    std::span<T> m_host;
    std::optional<compute::LinearMemory<std::remove_const_t<T>>> m_copy;
};

} // namespace stereo::meshfusion
