/*
 * Runs photographs through a three-stage pipeline: a source reads files, a parallel stage turns
 * their bytes into a callable that holds the decoded image, and a sink calls it. The stages share
 * one stepper, which counts finished photographs and is asked about a halt before each piece of
 * work. Semaphore places limit how many workers run at once, separately from the limit on
 * photographs in flight.
 */
#include "image/raster/image_worker_graph.h"

#include "core/files/file_io.h"
#include "core/pipeline.h"
#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "multiview/image/image_io.h"

#include <QDir>
#include <QSemaphore>
#include <opencv2/imgproc.hpp>
#include <tbb/task_arena.h>

#include <climits>
#include <string_view>

namespace {

constexpr std::size_t kImagesPerThread = 3;

struct ImageBufferMessage {
    std::uint64_t viewId = 0;
    std::vector<char> bytes;
};

// Looks at the first three bytes only; an empty buffer does not match, so an unreadable file ends
// as an empty result.
bool isJpeg(std::span<const char> bytes) {
    return std::string_view(bytes.data(), bytes.size()).starts_with("\xFF\xD8\xFF");
}

/// Keeps a worker of bounded concurrency to its number of threads.
class WorkerPlaces {
public:
    explicit WorkerPlaces(unsigned count) : m_free(count == kUnlimitedConcurrency ? INT_MAX : int(count)) {}

    void occupyFor(const std::function<void()>& work) {
        // Further threads block here until a place is free. The releaser gives the place back even
        // when the work throws.
        m_free.acquire();
        const QSemaphoreReleaser releaser(m_free);
        // While it waits for parallel loops of its own, this thread must not take on another photograph.
        tbb::this_task_arena::isolate(work);
    }

private:
    QSemaphore m_free;
};

} // namespace

template <>
std::optional<multiview::GreyImage> decodePhotograph(std::span<const char> bytes) {
    return isJpeg(bytes) ? multiview::decodeImage<std::uint8_t>(bytes) : std::nullopt;
}

template <>
std::optional<multiview::RgbImage> decodePhotograph(std::span<const char> bytes) {
    return isJpeg(bytes) ? multiview::decodeImage<multiview::RGBColor>(bytes) : std::nullopt;
}

template <>
std::optional<cv::Mat> decodePhotograph(std::span<const char> bytes) {
    auto rgb = multiview::decodeImage<multiview::RGBColor>(bytes);
    if (!rgb)
        return {};
    cv::Mat bgr;
    // The inner matrix only wraps the pixels of `rgb`, while `bgr` gets memory of its own and can
    // be returned.
    cv::cvtColor(cv::Mat(rgb->height(), rgb->width(), CV_8UC3, rgb->data()), bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

std::vector<std::uint64_t> ImageWorkerGraphBase::imageIds(const Bundle& bundle) const {
    if (m_imageIds)
        return *m_imageIds;
    std::vector<std::uint64_t> ids;
    for (const auto& [id, view] : bundle.views)
        ids.push_back(id);
    return ids;
}

void ImageWorkerGraphBase::run(const Bundle& bundle, const QDir& baseFolder, Approximator::Proxy* progress) const {
    const std::vector<std::uint64_t> ids = imageIds(bundle);
    // Without a caller's progress the steps go to this local root, which spares the code below
    // null checks.
    Approximator::Root unobserved;
    const auto stepper = (progress ? *progress : unobserved).toStepper(ids.size());
    WorkerPlaces places(workerConcurrency);

    auto next = ids.begin();
    // Advances `next` without a lock, so it relies on the source being run by one thread at a
    // time.
    const auto readNext = [&](tbb::flow_control& flow) {
        ImageBufferMessage file;
        if (next == ids.end()) {
            flow.stop();
            return file;
        }
        stepper->checkHalt();
        file.viewId = *next++;
        const View& view = bundle.views.at(file.viewId);
        // An unreadable file still travels on, with no bytes, so that the decoder hears of it.
        if (!readFile(baseFolder.filePath(view.image_path), file.bytes))
            file.bytes.clear();
        return file;
    };
    const auto decodeFile = [&](const ImageBufferMessage& file) {
        stepper->checkHalt();
        return decode(file.viewId, file.bytes);
    };
    const auto runWorker = [&](const Work& work) {
        stepper->checkHalt();
        if (!work)
            return;
        places.occupyFor(work);
        // Reached only after a worker has returned: of 10 ids with 2 undecodable photographs, 8
        // steps are counted.
        stepper->advance();
    };

    using tbb::filter_mode;
    // A limit of 4, say, makes the stage parallel and leaves it to the four places to hold the
    // others back.
    const filter_mode workerMode = workerConcurrency == 1 ? filter_mode::serial_in_order : filter_mode::parallel;
    GuardedPipeline pipeline;
    // By default 8 threads allow 24 photographs in flight.
    pipeline.run(inFlightLimit > 0 ? inFlightLimit : kImagesPerThread * tbb::this_task_arena::max_concurrency(),
                 pipeline.source<ImageBufferMessage>(readNext) &
                     pipeline.stage<ImageBufferMessage, Work>(filter_mode::parallel, decodeFile) &
                     pipeline.sink<Work>(workerMode, runWorker));
    // Notices a halt that was asked for after the last check inside the stages.
    stepper->checkHalt();
}
