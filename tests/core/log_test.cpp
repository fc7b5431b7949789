/*
 * Writes through the log's functions and reads back, for each channel, what a LogCapture recorded,
 * as raw text or split into lines. A LogCapture or StepErrors must exist before the messages it is
 * to hold, and scopes decide which of several nested ones still receive a message. Some tests set
 * failbit on std::cout or std::cerr, which stops console output but not the recording. These
 * streams belong to the whole process, so their state is cleared again before the test ends.
 */
#include "core/log.h"
#include "core/tr_exception.h"

#include <gmock/gmock.h>
#include <tbb/parallel_for.h>

#include <iomanip>
#include <thread>

using testing::ElementsAre;

TEST(Log, ACaptureSeesBothChannelsWhateverTheWriter) {
    LogCapture capture;
    logOut() << "Scene range: " << 1.5 << " - " << std::setprecision(3) << 2.25 << '\n';
    logErr() << "Failed to open file: "
             << "a.ply" << std::endl;
    {
        LogStream stream(LogChannel::Out);
        stream << "|----|";
        stream << "*" << std::flush;
        stream << "**" << '\n';
    }
    writeLog(LogChannel::Err, "no line feed");

    // A flush ends no line: the pieces "|----|*" and "**" with its line feed come back as one
    // line.
    EXPECT_THAT(capture.lines(LogChannel::Out), ElementsAre("Scene range: 1.5 - 2.25", "|----|***"));
    EXPECT_THAT(capture.lines(LogChannel::Err), ElementsAre("Failed to open file: a.ply", "no line feed"));
}

TEST(Log, AStreamHandsOverEachFlushedPieceAtOnce) {
    LogCapture capture;
    LogStream stream(LogChannel::Out);
    stream << "0%   10" << std::flush;
    EXPECT_EQ(capture.text(LogChannel::Out), "0%   10");
    stream << "   20";
    // Text written after the last flush is still held by the stream, so the capture does not have
    // it yet.
    EXPECT_EQ(capture.text(LogChannel::Out), "0%   10");
}

TEST(Log, CapturesNestAndEndWithTheirScope) {
    LogCapture outer;
    {
        LogCapture inner;
        logOut() << "both\n";
        EXPECT_EQ(inner.text(LogChannel::Out), "both\n");
    }
    logOut() << "outer\n";
    EXPECT_THAT(outer.lines(LogChannel::Out), ElementsAre("both", "outer"));
}

TEST(Log, MessagesOfThreadsDoNotInterleave) {
    LogCapture capture;
    std::cout.setstate(std::ios::failbit);
    tbb::parallel_for(0, 2000, [](int i) { logOut() << "message " << i << " of " << 2000 << '\n'; });
    std::cout.clear();
    const auto lines = capture.lines(LogChannel::Out);
    ASSERT_EQ(lines.size(), 2000U);
    // The threads finish in no fixed order, so only the number of lines and the form of each are
    // checked.
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::MatchesRegex("message [0-9]+ of 2000"));
}

TEST(Log, ASilencedStreamStillFeedsTheSinks) {
    LogCapture capture;
    std::cout.setstate(std::ios::failbit);
    logOut() << "silenced\n";
    std::cout.clear();
    EXPECT_EQ(capture.text(LogChannel::Out), "silenced\n");
}

TEST(Log, AStepKeepsWhatItsOwnThreadSaysWentWrong) {
    std::cerr.setstate(std::ios::failbit);
    const StepErrors outer;
    {
        const StepErrors step;
        logOut() << "progress is no error\n";
        logErr() << "Can not create working folder (/x).\n";
        // Joining here ensures the other thread's message is written before text() is read, so its
        // absence cannot be a matter of timing.
        std::thread([] { logErr() << "another job's failure\n"; }).join();
        EXPECT_EQ(step.text(), "Can not create working folder (/x).");
    }
    logErr() << "later\n";
    std::cerr.clear();
    EXPECT_EQ(outer.text(), "Can not create working folder (/x).\nlater");
}

TEST(Log, TheReasonOfAFailureTravelsWithItsError) {
    const auto fail = [](const std::string& reason) {
        try {
            throwWithReason(std::runtime_error("ReconEng:ProcessGlobal"), reason);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "ReconEng:ProcessGlobal");
            return exceptionText(error);
        }
        // Reached only if nothing was thrown; the empty string then fails both comparisons below.
        return QString();
    };
    EXPECT_EQ(fail("No pair of images is fit to start the reconstruction from."),
              "ReconEng:ProcessGlobal\nNo pair of images is fit to start the reconstruction from.");
    EXPECT_EQ(fail(""), "ReconEng:ProcessGlobal");
}
