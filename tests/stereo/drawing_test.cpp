/*
 * Draws each shape on a fresh 5 by 5 canvas of dots and compares the rows, joined into one string,
 * with the expected picture. Several shapes reach past the edges, to show that only the pixels
 * inside are painted.
 */
#include "stereo/drawing.h"

#include <gmock/gmock.h>

#include <functional>

namespace stereo {
namespace {

using Canvas = Image<unsigned char>;

TEST(Drawing, PaintsAndClipsLinesAndCircles) {
    // Rows run from y = 0, each followed by a space, the last one too. The circle of radius 3
    // paints nothing, as even the corners lie only about 2.83 from its centre.
    const std::pair<std::function<void(Canvas&)>, const char*> cases[] = {
        {[](Canvas& c) { drawLine(-10, 1, 10, 1, '#', c); }, "..... ##### ..... ..... ..... "},
        {[](Canvas& c) { drawLine(-9, 0, -1, 4, '#', c); }, "..... ..... ..... ..... ..... "},
        {[](Canvas& c) { drawLine(0, 2, 4, 0, '#', c); }, "...## .##.. #.... ..... ..... "},
        {[](Canvas& c) { drawLine(1, 0, 2, 4, '#', c); }, ".#... .#... .#... ..#.. ..#.. "},
        {[](Canvas& c) { drawLine(-3, -3, 2, 2, '#', c); }, "#.... .#... ..#.. ..... ..... "},
        {[](Canvas& c) { drawThickLine(1, 1, 2, 1, '#', 2, c); }, "####. ####. ####. ..... ..... "},
        {[](Canvas& c) { drawCircle(2, 2, 0, '#', c); }, "..... ..... ..#.. ..... ..... "},
        {[](Canvas& c) { drawCircle(2, 2, 1, '#', c); }, "..... .###. .#.#. .###. ..... "},
        {[](Canvas& c) { drawCircle(2, 2, 3, '#', c); }, "..... ..... ..... ..... ..... "},
        {[](Canvas& c) { fillCircle(1, 2, 2, '#', c); }, "###.. ####. ####. ####. ###.. "}};
    for (const auto& [draw, expected] : cases) {
        Canvas canvas(5, 5, '.');
        draw(canvas);
        std::string rows;
        for (int y = 0; y < 5; ++y)
            rows.append(canvas.row(y), canvas.row(y) + 5).push_back(' ');
        EXPECT_EQ(rows, expected);
    }
}

} // namespace
} // namespace stereo
