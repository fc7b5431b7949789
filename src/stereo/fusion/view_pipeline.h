#pragma once

#include <tbb/parallel_pipeline.h>

#include <cstddef>
#include <memory>

namespace stereo {

/// The first stage of a pipeline over all views: it gives the ids in order.
inline tbb::filter<void, int> viewIds(std::size_t viewCount) {
    return {tbb::filter_mode::serial_in_order, [viewCount, next = std::make_shared<int>(0)](tbb::flow_control& flow) {
                if (std::size_t(*next) == viewCount)
                    flow.stop();
                return (*next)++;
            }};
}

} // namespace stereo
