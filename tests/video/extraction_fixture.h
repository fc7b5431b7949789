/*
 * Runs an extraction strategy on the video at m_video and hands back the frames written under
 * m_output, with the caller's progress or a throwaway one. A test writes the video to m_video
 * first and then calls extract().
 */
#pragma once

#include "core/progress/approximator.h"
#include "support/common/environment.h"
#include "support/video/video_files.h"
#include "video/image_extractor.h"

#include <gmock/gmock.h>

class ExtractionFixture : public testing::Test {
protected:
    using Frames = std::vector<ImageExtraction::FrameData>;

    Frames extract(std::shared_ptr<ImageExtraction::ImageExtractorStrategy> strategy) {
        Approximator::Root progress;
        return extract(std::move(strategy), progress);
    }

    Frames extract(std::shared_ptr<ImageExtraction::ImageExtractorStrategy> strategy, Approximator::Proxy& progress) {
        ImageExtraction::ImageExtractor extractor;
        extractor.setVideo(m_video);
        extractor.setStrategy(std::move(strategy));
        extractor.setOutputDirectory(m_output);
        return extractor.run(progress);
    }

    /// As the names of the files give them.
    static std::vector<int> indicesOf(const Frames& frames) {
        std::vector<int> indices;
        // The last 11 characters are seven digits and the suffix: "-0000040.jpg" gives 40.
        for (const auto& frame : frames)
            indices.push_back(frame.path.right(11).left(7).toInt());
        return indices;
    }

    // Must stay first: both paths below are built from it.
    QTemporaryDir m_folder;
    QString m_video = m_folder.filePath("čas %2.b.mp4");
    QString m_output = m_folder.filePath("frames/of clip");
};
