/*
 * Builds a report as one HTML text: a head with the chart library, then the pieces that callers
 * push, wrapped when `getDoc` is called. A chart is written separately by `JSXGraphWrapper` as a
 * `div` and a script, whose text the caller pushes into the document after `finish`. The chart
 * scripts use the library's global `JXG`, so the head has to come before them. `graphPicture`
 * needs no script, as it writes SVG directly.
 */
#include "sfm/report/html_document.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace htmlDocument {
namespace {

constexpr const char* kChartStyleSheet = ":/jsxgraph/distrib/jsxgraph.css";
constexpr const char* kChartScript = ":/jsxgraph/distrib/jsxgraphcore.js";
constexpr double kViewportMargin = 0.2;

// Paths that start with ":/" name Qt resources built into the program, not files on disk.
std::string resourceText(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error(std::string("The program lacks its resource ") + path);
    return file.readAll().toStdString();
}

/// The chart library's style sheet and script, inside the document: a report is read where it was copied to, often
/// without a network.
const std::string& chartLibrary() {
    // Read once, on first use, and kept for later documents. If a resource is missing, the
    // exception leaves the static unset and the next call tries again.
    static const std::string elements = "<style type=\"text/css\">\n" + resourceText(kChartStyleSheet) +
                                        "</style>\n<script type=\"text/javascript\">\n" + resourceText(kChartScript) +
                                        "\n</script>\n";
    return elements;
}

// The comma after the last value adds no element to a JavaScript array. Counts are written as
// `double` so that they follow the stream's floating-point format, as the positions do.
template <class Number>
void declareList(std::ostream& text, std::uint64_t variable, std::span<const Number> values) {
    text << "var data" << variable << "= [";
    for (const Number value : values)
        text << double(value) << ',';
    text << "];\n";
}

/// Browsers draw nothing in a colour of bare hexadecimal digits, as callers write it.
std::string cssColour(const std::string& colour) {
    // "ff0000" becomes "#ff0000", while "red" and "#ff0000" pass unchanged. The `unsigned char`
    // parameter matters because `isxdigit` is undefined for negative values.
    const bool bareHex =
        colour.size() == 6 && std::ranges::all_of(colour, [](unsigned char c) { return std::isxdigit(c) != 0; });
    return bareHex ? '#' + colour : colour;
}

// `fixed` keeps a reader from dragging the point, and the line with it.
void declarePoint(std::ostream& text, std::uint64_t variable, double x, double y) {
    text << "var p" << variable << " = board.create('point',[" << x << ',' << y << "], {fixed:true});\n";
}

} // namespace

std::string htmlMarkup(const std::string& tag, const std::string& text) {
    return '<' + tag + '>' + text + "</" + tag + ">\n";
}

std::string htmlEscape(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// The head is pushed by the constructor, so that it precedes whatever the caller adds.
htmlDocumentStream::htmlDocumentStream(const std::string& title) {
    // The library holds UTF-8 text, which a browser would otherwise read in its own guess of an encoding.
    pushInfo(htmlMarkup("head", "\n<meta charset=\"utf-8\">\n" + chartLibrary() + htmlMarkup("title", title)));
}

// Wraps a copy of what has been pushed so far; the body stays open for more.
std::string htmlDocumentStream::getDoc() const {
    return htmlMarkup("html", m_body.str());
}

Viewport autoViewport(std::span<const double> xs, std::span<const std::uint64_t> ys) {
    if (xs.empty() || xs.size() != ys.size())
        return {};
    // Values from 0 to 10 and counts from 0 to 50 give x from -2 to 12 and y from -10 to 60.
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [bottom, top] = std::ranges::minmax(ys);
    const double xMargin = kViewportMargin * (right - left);
    const double yMargin = kViewportMargin * double(top - bottom);
    return {left - xMargin, right + xMargin, double(bottom) - yMargin, double(top) + yMargin};
}

// The `div` must precede the script, because `initBoard` looks it up by `name`, which therefore
// has to be unique in the document. Updates stay suspended until `finish`, which also replaces the
// provisional bounding box.
JSXGraphWrapper::JSXGraphWrapper(const std::string& name, int width, int height) {
    m_text << "\n<div id=\"" << name << R"(" class="jxgbox" style="width:)" << width << "px; height:" << height
           << "px;\"></div>\n<script type=\"text/javascript\">\nvar board = JXG.JSXGraph.initBoard('" << name
           << "', {boundingbox: [-10, 10, 10, -10], axis:true,showCopyright:false});\nboard.suspendUpdate();\n";
}

// Points and lists draw their numbers from one counter: a line takes p0 and p1, and a chart after
// it data2 and data3. `li` may be declared again for each line, since the board keeps the earlier
// ones.
void JSXGraphWrapper::addLine(double x0, double y0, double x1, double y1, const std::string& color) {
    const std::uint64_t from = m_variables++;
    const std::uint64_t to = m_variables++;
    declarePoint(m_text, from, x0, y0);
    declarePoint(m_text, to, x1, y1);
    m_text << "var li = board.create('line',[p" << from << ",p" << to << "], {strokeColor:'" << cssColour(color)
           << "',strokeWidth:2});\n";
}

void JSXGraphWrapper::addXYChart(std::span<const double> xs, std::span<const std::uint64_t> ys,
                                 const std::string& style) {
    const std::uint64_t xList = m_variables++;
    const std::uint64_t yList = m_variables++;
    // This format stays on the stream, so points and the bounding box written later also get five
    // decimals.
    m_text << std::fixed << std::setprecision(5);
    declareList(m_text, xList, xs);
    declareList(m_text, yList, ys);
    // The same two lists serve as the chart's data and as its labels.
    const std::string lists = "[ data" + std::to_string(xList) + ",data" + std::to_string(yList) + ']';
    m_text << "board.createElement('chart', " << lists << ", {chartStyle:'" << style << "',labels:" << lists << "});\n";
}

// Call it once and last, since it closes the script. JSXGraph takes the box as left, top, right,
// bottom, hence `yMax` before `yMin`.
std::string JSXGraphWrapper::finish(const Viewport& viewport) {
    m_text << "board.unsuspendUpdate();\nboard.setBoundingBox([" << viewport.xMin << ',' << viewport.yMax << ','
           << viewport.xMax << ',' << viewport.yMin << "]);\n</script>\n";
    return m_text.str();
}

std::string graphPicture(std::span<const std::pair<std::uint32_t, std::uint32_t>> edges) {
    constexpr double kSide = 600;
    constexpr double kMargin = 40;
    constexpr double kNodeRadius = 4;
    std::vector<std::uint32_t> nodes;
    for (const auto& [first, second] : edges)
        nodes.insert(nodes.end(), {first, second});
    // `unique` removes only neighbouring duplicates, so the sort must come first; `placeOf` needs
    // the order for its binary search as well.
    std::ranges::sort(nodes);
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    const auto placeOf = [&](std::uint32_t node) {
        const double index = double(std::ranges::lower_bound(nodes, node) - nodes.begin());
        // Index 0 lies at the top and the rest follow clockwise, as y grows downwards in SVG. Four
        // nodes fall on (300,40), (560,300), (300,560) and (40,300).
        const double angle = 2 * std::numbers::pi * index / double(std::max<std::size_t>(nodes.size(), 1));
        const double radius = kSide / 2 - kMargin;
        return std::pair(kSide / 2 + radius * std::sin(angle), kSide / 2 - radius * std::cos(angle));
    };
    std::ostringstream svg;
    svg << std::fixed << std::setprecision(1) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSide
        << "\" height=\"" << kSide << "\" viewBox=\"0 0 " << kSide << ' ' << kSide << "\">\n<g stroke=\"#3fa9f5\">\n";
    for (const auto& [first, second] : edges) {
        const auto [x0, y0] = placeOf(first);
        const auto [x1, y1] = placeOf(second);
        svg << "<line x1=\"" << x0 << "\" y1=\"" << y0 << "\" x2=\"" << x1 << "\" y2=\"" << y1 << "\"/>\n";
    }
    svg << "</g>\n<g font-family=\"sans-serif\" font-size=\"10\">\n";
    // SVG paints in document order, so the nodes come after the lines to lie on top of them.
    for (const std::uint32_t node : nodes) {
        const auto [x, y] = placeOf(node);
        svg << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << kNodeRadius << "\"/><text x=\""
            << x + kNodeRadius << "\" y=\"" << y - kNodeRadius << "\">" << node << "</text>\n";
    }
    svg << "</g>\n</svg>";
    return svg.str();
}

} // namespace htmlDocument
