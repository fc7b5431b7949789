/*
 * Runs the image pipeline over a small scene on disk, where files are read, decoded and handed to
 * a worker. Each test sets up a graph, calls `run` and checks what the worker saw, how far the
 * progress went or which exception came out. The lambdas count into locals of the test, atomic
 * where worker calls may overlap.
 */
#include "core/progress/approximator.h"
#include "image/raster/image_worker_graph.h"
#include "image/scene/bundle.h"
#include "support/common/environment.h"

#include <QDir>
#include <gmock/gmock.h>
#include <opencv2/core.hpp>

#include <thread>

using testing::ElementsAre;

namespace {

/// Views 0 to 19 are one JPEG; 20 is a PNG, 21 is cut short and 22 is missing.
class WorkerGraph : public testing::Test {
protected:
    WorkerGraph() {
        QImage image(160, 80, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        image.save(m_folder.filePath("0"), "JPG", 100);
        image.save(m_folder.filePath("20"), "PNG");
        support::writeBytes(m_folder.filePath("21"), support::fileBytes(m_folder.filePath("0")).chopped(100));
        for (int id = 0; id < 23; ++id)
            m_scene.views[id].image_path = QString::number(id < 20 ? 0 : id);
    }

    QTemporaryDir m_temporary;
    // Built from the path of `m_temporary`, so it has to be declared after it: members are
    // initialised in order of declaration.
    QDir m_folder{m_temporary.path()};
    Bundle m_scene;
    Approximator::Root m_progress;
};

TEST_F(WorkerGraph, SerialWorkerSeesTheDecodableViewsInListOrder) {
    ImageWorkerGraph<multiview::GreyImage> graph;
    std::vector<std::uint64_t> seen;
    graph.worker = [&](auto& input) {
        // The last pixel, row before column. Pure red becomes grey as 0.299 * 255 = 76.
        EXPECT_NEAR(input.image(79, 159), 76, 1);
        seen.push_back(input.viewId);
    };
    graph.setImageIds({{9, 22, 3, 21, 20, 5}});
    graph.run(m_scene, m_folder, &m_progress);
    EXPECT_THAT(seen, ElementsAre(9, 3, 5));
    // Progress counts the three views that reached the worker, not the six asked for.
    EXPECT_EQ(m_progress.toStepper(0)->current(), 3);
}

TEST_F(WorkerGraph, ColourVariantTakesAnyFormatAndIgnoresTheOrientationTag) {
    ASSERT_EQ(support::runTool("exiftool", {"-Orientation#=6", m_folder.filePath("0")}).exitCode, 0);
    ImageWorkerGraph<cv::Mat> graph;
    std::atomic<int> count = 0;
    graph.workerConcurrency = kUnlimitedConcurrency;
    graph.worker = [&](WorkerInputMessage<cv::Mat>& input) {
        // Orientation 6 asks for a quarter turn, which would give 80 x 160.
        EXPECT_EQ(input.image.size(), cv::Size(160, 80));
        EXPECT_GT(input.image.at<cv::Vec3b>(0, 0)[2], 250);
        ++count;
    };
    graph.run(m_scene, m_folder);
    EXPECT_EQ(count, 21);
}

TEST_F(WorkerGraph, KeepsToItsLimits) {
    ImageWorkerGraph<int> graph;
    graph.inFlightLimit = 4;
    graph.workerConcurrency = 2;
    std::atomic<int> decoded = 0, working = 0;
    graph.decoder = [&](std::uint64_t, std::span<const char>) {
        // Counts an image from its decoding to the end of its worker call, so the limit is on
        // images held at once.
        EXPECT_LE(++decoded, 4);
        return 0;
    };
    graph.worker = [&](auto&) {
        EXPECT_LE(++working, 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        --working;
        --decoded;
    };
    graph.run(m_scene, m_folder, &m_progress);
    // This decoder turns nothing down, so views 21 and 22 count as well.
    EXPECT_EQ(m_progress.toStepper(0)->current(), 23);
}

TEST_F(WorkerGraph, ErrorsAndAStopReachTheCaller) {
    ImageWorkerGraph<multiview::RgbImage> graph;
    graph.worker = [](auto&) { throw std::domain_error("worker"); };
    EXPECT_THROW(graph.run(m_scene, m_folder), std::domain_error);

    graph.worker = [&](auto&) { m_progress.keys().halter().stop(); };
    graph.setImageIds({{0}});
    EXPECT_THROW(graph.run(m_scene, m_folder, &m_progress), StopError);

    graph.setImageIds({{99}});
    EXPECT_THROW(graph.run(m_scene, m_folder), std::out_of_range);
}

} // namespace
