/// The HTML report of an engine, with charts that the JSXGraph library draws in the browser. The library is written
/// into each document, so that a report draws its charts wherever it is opened, without a network.
#pragma once

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <utility>

namespace htmlDocument {

/// `text` is markup itself: pass what comes from outside through `htmlEscape`.
std::string htmlMarkup(const std::string& tag, const std::string& text);
std::string htmlEscape(const std::string& text);

class htmlDocumentStream {
public:
    /// Throws `std::logic_error` when the program lacks the chart library among its resources.
    explicit htmlDocumentStream(const std::string& title);

    /// Appends the pieces as a stream writes them.
    template <class... Pieces>
    void pushInfo(const Pieces&... pieces) {
        (m_body << ... << pieces);
    }

    std::string getDoc() const;

private:
    std::ostringstream m_body;
};

/// A picture of a graph for the document itself, so that it needs no file beside it: the nodes in ascending order on
/// a circle, labelled with their ids, and a line for each edge.
std::string graphPicture(std::span<const std::pair<std::uint32_t, std::uint32_t>> edges);

struct Viewport {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

/// The bounding box with a fifth added on every side; all zero unless the lists are equally long and not empty.
Viewport autoViewport(std::span<const double> xs, std::span<const std::uint64_t> ys);

/// The script of one chart: construct it, draw, and take the text from `finish`. Colours are CSS colours; six bare
/// hexadecimal digits are taken as one with its "#".
class JSXGraphWrapper {
public:
    JSXGraphWrapper(const std::string& name, int width, int height);

    void addLine(double x0, double y0, double x1, double y1, const std::string& color);
    void addXYChart(std::span<const double> xs, std::span<const std::uint64_t> ys, const std::string& style);
    std::string finish(const Viewport& viewport);

private:
    std::ostringstream m_text;
    std::uint64_t m_variables = 0;
};

} // namespace htmlDocument
