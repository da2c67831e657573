#pragma once

namespace app {

// Puts every engine service back to its start: an empty world, no routines, tweens, scenes,
// pointer state or posted messages, the null audio backend. Tests and benchmarks that run
// the engine many times in one process call it between runs.
void ResetEngineServices();

}  // namespace app
