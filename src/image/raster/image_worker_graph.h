/// Streams the photographs of a scene through a function: files are read one at a time, decoded on all cores, and only
/// a bounded number is in memory at once.
///
///     ImageWorkerGraph<multiview::GreyImage> graph;
///     graph.workerConcurrency = kUnlimitedConcurrency;
///     graph.worker = [&](WorkerInputMessage<multiview::GreyImage>& input) { detect(input.viewId, input.image); };
///     graph.run(bundle, imageFolder, &progress);
#pragma once

#include "multiview/image/image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Bundle;
class QDir;

namespace Approximator {
class Proxy;
}

namespace cv {
class Mat;
}

inline constexpr unsigned kUnlimitedConcurrency = 0;

/// The pixels are as the file stores them, never turned by its orientation tag. Their size is the file's, which
/// stale tags can make differ from the camera model's.
template <class Image>
struct WorkerInputMessage {
    std::uint64_t viewId;
    Image image;
};

/// Decodes the bytes of a photograph; nothing when they are damaged or cut short. A `multiview::GreyImage` or
/// `multiview::RgbImage` comes from JPEG data only, and a `cv::Mat` (blue, green, red) from any format.
template <class Image>
std::optional<Image> decodePhotograph(std::span<const char> bytes);
template <>
std::optional<multiview::GreyImage> decodePhotograph(std::span<const char> bytes);
template <>
std::optional<multiview::RgbImage> decodePhotograph(std::span<const char> bytes);
template <>
std::optional<cv::Mat> decodePhotograph(std::span<const char> bytes);

/// What does not depend on the type of image.
class ImageWorkerGraphBase {
public:
    /// How many calls of the worker may run at once. With 1 they also come in the order of the ids.
    unsigned workerConcurrency = 1;
    /// The most photographs between the reader and the end of the worker. 0 stands for three for each thread.
    std::size_t inFlightLimit = 0;

    /// Exactly these views, in this order; without a list, all views in the order of their ids.
    void setImageIds(std::optional<std::vector<std::uint64_t>> ids) { m_imageIds = std::move(ids); }

    /// Returns when every photograph has passed the worker. Those that cannot be read or decoded are passed over and
    /// count no step. Throws what the worker throws, `StopError`, and `std::out_of_range` for an id without a view.
    /// The views' paths are relative to `baseFolder`.
    void run(const Bundle& bundle, const QDir& baseFolder, Approximator::Proxy* progress = nullptr) const;

protected:
    using Work = std::function<void()>;

    ~ImageWorkerGraphBase() = default;

    /// The call of the worker on the decoded photograph; empty when it cannot be decoded.
    virtual Work decode(std::uint64_t viewId, std::span<const char> bytes) const = 0;

private:
    std::vector<std::uint64_t> imageIds(const Bundle& bundle) const;

    std::optional<std::vector<std::uint64_t>> m_imageIds;
};

template <class Image>
class ImageWorkerGraph final : public ImageWorkerGraphBase {
public:
    using Message = WorkerInputMessage<Image>;

    /// Runs on any number of threads at once. Replace it to prepare more than the pixels in parallel, or to learn
    /// of photographs that are passed over; `bytes` is empty for a file that cannot be read.
    std::function<std::optional<Image>(std::uint64_t viewId, std::span<const char> bytes)> decoder = defaultDecoder();
    /// May move the image out of the message.
    std::function<void(Message&)> worker;

private:
    static decltype(decoder) defaultDecoder() {
        if constexpr (std::is_same_v<Image, multiview::GreyImage> || std::is_same_v<Image, multiview::RgbImage> ||
                      std::is_same_v<Image, cv::Mat>)
            return [](std::uint64_t, std::span<const char> bytes) { return decodePhotograph<Image>(bytes); };
        return {};
    }

    Work decode(std::uint64_t viewId, std::span<const char> bytes) const override {
        std::optional<Image> image = decoder(viewId, bytes);
        if (!image)
            return {};
        return [this, message = std::make_shared<Message>(Message{viewId, std::move(*image)})] {
            if (worker)
                worker(*message);
        };
    }
};
