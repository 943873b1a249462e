// The benchmarks' main: the salon's tool operations are installed as the game installs them, so a
// bench that builds a character holder runs the real tools.
#include <benchmark/benchmark.h>

#include "game/salon_setup/tool_operation_table.h"

int main(int argc, char** argv) {
    game::ToolOperationTable::Install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
