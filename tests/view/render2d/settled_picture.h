/// Pictures of views whose tiles are decoded in the background.
#pragma once

#include "support/gui/gui.h"

#include <QImage>
#include <gtest/gtest.h>

namespace render2d_test {

/// Paints until a frame needs no tile that is not at hand, and returns it. `View` has a viewport and a `tileCache`.
template <class View>
QImage settledPicture(View& view) {
    for (int round = 0; round < 50; ++round) {
        const QImage picture = view.viewport()->grab().toImage();
        if (view.tileCache().pendingCount() == 0)
            return picture;
        EXPECT_TRUE(support::waitUntil([&] { return view.tileCache().pendingCount() == 0; }));
    }
    ADD_FAILURE() << "The view kept asking for tiles";
    return {};
}

} // namespace render2d_test
