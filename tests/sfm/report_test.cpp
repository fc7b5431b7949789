/*
 * Checks what the report's parts write: bin counts, a text progress bar, shares of progress, a
 * chart's script, a whole HTML page and a graph in dot form. The tests build their object from
 * small literal data, collect its output in a string or a list and compare it, mostly to the
 * character, so a changed space or order of output fails here. They share no state. Only the page
 * test depends on its surroundings, an environment variable and Qt's embedded resources.
 */
#include "sfm/graph/view_graph.h"
#include "sfm/report/histogram.h"
#include "sfm/report/html_document.h"
#include "sfm/report/progress.h"

#include <QFile>
#include <gmock/gmock.h>
#include <tbb/parallel_for.h>

namespace multiview::sfm {
namespace {

TEST(Histogram, CountsWhatFallsOutsideApart) {
    Histogram histogram(1, 2, 3);
    histogram.add(std::array{0.5, 1.0, 1.2, 1.9, 2.0, 1e300, double(NAN)});
    EXPECT_EQ(histogram.toString("t"), "\nt\n0\t|\t2\n0.333\t|\t0\n0.667\t|\t1\n2\n");
    EXPECT_EQ(std::pair(histogram.underflow(), histogram.overflow()), std::pair(1UL, 3UL));
    EXPECT_THAT(histogram.binPositions(), testing::ElementsAre(1, 1.5, 2));

    // With no width there is no bin to compute: 1.0 is not below the start, so it overflows like
    // 3.0.
    Histogram withoutWidth(1, 1, 2);
    withoutWidth.add(std::array{1.0, 3.0});
    EXPECT_EQ(withoutWidth.overflow(), 2);
}

// A bar is 51 stars whatever the count, so with 7 steps one step draws several stars and with
// 100000 most draw none. A count of 0 is still advanced once, and must end with the same whole
// bar.
TEST(ProgressDisplay, DrawsOneWholeBarFromAnyThreads) {
    for (const std::uint32_t count : {0, 1, 7, 50, 333, 100000}) {
        std::ostringstream text;
        C_Progress_display bar(count, text, "Work\n");
        tbb::parallel_for(0U, std::max(count, 1U), [&](std::uint32_t) { ++bar; });
        EXPECT_THAT(text.str(), testing::StartsWith("Work\n0%   10"));
        EXPECT_THAT(text.str(), testing::EndsWith("----|\n" + std::string(51, '*') + '\n')) << count;
    }
}

// An engine resets the progress as each stage of its work ends: that stage is then done, with the weight given to it.
TEST(EngineProgress, EachResetClosesTheStageThatEnded) {
    Approximator::Root job;
    std::vector<double> shares;
    QObject::connect(&job, &Approximator::Base::progressChanged,
                     [&](double share, auto, auto) { shares.push_back(share); });
    // The weights add up to 10, so the shares reported are the running sums 1/10, 2/10 and 10/10.
    C_Progress stages(job, {1, 1, 8});
    for (int stage = 0; stage < 3; ++stage)
        stages.reset(0);
    EXPECT_THAT(shares, testing::Pointwise(testing::DoubleEq(), {0.1, 0.2, 1.0}));
}

TEST(Report, ChartScript) {
    const std::vector<double> xs = {0, 1};
    const std::vector<std::uint64_t> ys = {10, 0};
    htmlDocument::JSXGraphWrapper chart("c", 600, 300);
    chart.addXYChart(xs, ys, "line");
    chart.addLine(1, 0, 1, 2, "00ff00");
    // One counter names data and points alike, hence p2 after data1. The box is left, top, right,
    // bottom, with a fifth of the range added on each side: y from 0 to 10 gives 12 and -2.
    EXPECT_THAT(chart.finish(htmlDocument::autoViewport(xs, ys)), testing::EndsWith(R"(board.suspendUpdate();
var data0= [0.00000,1.00000,];
var data1= [10.00000,0.00000,];
board.createElement('chart', [ data0,data1], {chartStyle:'line',labels:[ data0,data1]});
var p2 = board.create('point',[1.00000,0.00000], {fixed:true});
var p3 = board.create('point',[1.00000,2.00000], {fixed:true});
var li = board.create('line',[p2,p3], {strokeColor:'#00ff00',strokeWidth:2});
board.unsuspendUpdate();
board.setBoundingBox([-0.20000,12.00000,1.20000,-2.00000]);
</script>
)"));
}

/// Saved into TOLLVIK_SCREENSHOTS, when it names a folder, to be opened in a browser without a network.
TEST(Report, CarriesItsChartLibraryAndLinksNothing) {
    htmlDocument::htmlDocumentStream report("Orientation");
    const std::vector<double> xs = {0.25, 0.75, 1.25, 1.75, 2.25};
    const std::vector<std::uint64_t> ys = {120, 80, 30, 9, 2};
    htmlDocument::JSXGraphWrapper chart("residuals", 600, 300);
    chart.addXYChart(xs, ys, "line,point");
    chart.addLine(1.5, 0, 1.5, 120, "00ff00");
    report.pushInfo(htmlDocument::htmlMarkup("h2", "Histogram of reprojection-residuals"),
                    chart.finish(htmlDocument::autoViewport(xs, ys)));
    const std::string document = report.getDoc();
    if (const QString folder = qEnvironmentVariable("TOLLVIK_SCREENSHOTS"); !folder.isEmpty()) {
        QFile file(folder + "/orientation_report.html");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document.data(), qint64(document.size()));
    }
    // The page must contain both resources whole and unchanged; escaping or trimming them while
    // embedding would make the search fail.
    for (const char* resource : {":/jsxgraph/distrib/jsxgraphcore.js", ":/jsxgraph/distrib/jsxgraph.css"}) {
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << resource;
        EXPECT_NE(document.find(file.readAll().toStdString()), std::string::npos) << resource;
    }
    EXPECT_THAT(document, testing::Not(testing::HasSubstr("<link")));
    EXPECT_THAT(document, testing::Not(testing::ContainsRegex("<script[^>]*src=")));
    EXPECT_THAT(document, testing::HasSubstr("<title>Orientation</title>"));
    EXPECT_THAT(document, testing::StartsWith("<html><head>\n<meta charset=\"utf-8\">"));
}

// The ids are neither consecutive nor sorted, so writing a node's internal index instead of its id
// would show.
TEST(Report, GraphNamesNodesByTheirIds) {
    std::ostringstream text;
    EXPECT_TRUE(writeDotGraph(buildIndexedGraph({{7, 30}, {30, 12}}), text));
    EXPECT_EQ(text.str(), "graph 1 {\nnode [shape=circle]\n n30 --  n12\n n7 --  n30\n}\n");
}

} // namespace
} // namespace multiview::sfm
