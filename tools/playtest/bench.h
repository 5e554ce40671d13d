#pragma once

namespace kelvarra {

struct RunOptions;

/// Plays the shipped levels and two crowds, and prints what frames, drawing and loading cost.
void RunBenchmark(const RunOptions& options);

}  // namespace kelvarra
