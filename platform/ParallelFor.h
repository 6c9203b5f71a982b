#pragma once

#include <cstddef>
#include <functional>

// Runs task(i) for every i in 0..count-1 on up to `threads` threads of the
// standard library (0: one per core the machine reports). Each index is taken
// once, in rising order, by whichever thread is free; the call returns when
// all are done. The tasks must not share mutable state; an exception from a
// task ends the program (tasks report their failures as values).
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task);

// The number of threads ParallelFor uses for `threads` = 0.
unsigned DefaultThreadCount();
