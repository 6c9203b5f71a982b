#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/ParallelFor.h"

// Every index runs exactly once, whatever the thread count (0: one per core),
// also when there are fewer indices than threads or none.
TEST(ParallelFor, RunsEveryIndexOnce) {
    for (unsigned threads : {0u, 1u, 2u, 8u})
        for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(1000)}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(count));
            std::vector<std::atomic<int>> runs(count);
            ParallelFor(count, threads, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
        }
}
