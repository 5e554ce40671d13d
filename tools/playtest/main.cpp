/*
 * Reads the command line, does the one thing it asks for and turns the outcome into an exit code.
 * The benchmark gets the options alone, while the other tasks share a GameRun made here, which
 * checks and lists prepare without booting the game. Trouble travels as exceptions to `main`:
 * wrong usage prints the usage text and exits with 2, anything else derived from std::exception
 * exits with 1, as does a check that finds errors.
 */
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "engine/command_line.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "playtest/bench.h"
#include "playtest/catalogue.h"
#include "playtest/game_run.h"
#include "playtest/script.h"

namespace kelvarra {
namespace {

constexpr const char* kUsage = R"(usage:
  playtest [--save-dir DIR] [--cloud-dir DIR] [--assets DIR] [--overlay DIR] [--seed N] [--size WxH] [--debug]
           [--verbose] SCRIPT|-
  playtest [--assets DIR] --check
  playtest --list levels|characters|unused
  playtest --bench
)";

// Logs all the errors before it returns, so one run shows the whole list.
int Check() {
    const Resources::Report report = Resources::CheckAll();
    for (const std::string& error : report.errors) Log::Error("{}", error);
    return report.errors.empty() ? 0 : 1;
}

void List(const std::string& what) {
    if (what == "levels") {
        for (const ListedLevel& level : ListLevels()) fmt::print("{}\t{}\n", level.key, level.kind);
    } else if (what == "characters") {
        for (const std::string& key : ListCharacters()) fmt::print("{}\n", key);
    } else if (what == "unused") {
        for (const std::string& kind : Resources::CheckAll().unusedKinds) fmt::print("{}\n", kind);
    } else {
        throw UsageError("cannot list " + what);
    }
}

Script ReadScript(const std::string& path) {
    if (path == "-") return {std::cin, "script"};
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path)) throw UsageError("cannot read " + path);
    return {file, path};
}

int Run(int argc, char** argv) {
    RunOptions options;
    // A reference, so the options below edit the very list that the engine is given.
    auto& folders = options.engine.assets.data;
    bool check = false;
    bool bench = false;
    std::string list;
    CommandLine line;
    line.Option("--save-dir", [&](const std::string& folder) { options.device.saveDir = folder; });
    line.Option("--cloud-dir", [&](const std::string& folder) { options.device.cloudDir = folder; });
    // Replaces the last folder, while an overlay goes in front, so the two may come in either
    // order. Of several overlays, the one named last stands first. The list must not be empty
    // here.
    line.Option("--assets", [&](const std::string& folder) { folders.back() = folder; });
    line.Option("--overlay", [&](const std::string& folder) { folders.insert(folders.begin(), folder); });
    line.Option("--seed", [&](const std::string& seed) { options.engine.seed = ParseArgument<uint64_t>(seed); });
    line.Option("--size", [&](const std::string& size) { options.screenSize = ParseScreenSize(size); });
    line.Option("--list", [&](const std::string& what) { list = what; });
    line.Flag("--debug", options.engine.debug);
    line.Flag("--verbose", Log::verbose);
    line.Flag("--check", check);
    line.Flag("--bench", bench);
    const std::vector<std::string> scripts = line.Parse(argc, argv);
    // Each flag adds 0 or 1 to the number of scripts, so no task, two scripts, or a script
    // together with `--check` are all refused.
    if (scripts.size() + check + bench + !list.empty() != 1) throw UsageError("expected one thing to do");

    if (bench) {
        RunBenchmark(options);
        return 0;
    }
    GameRun game(options);
    if (!scripts.empty()) {
        ReadScript(scripts.front()).Play(game);
        return 0;
    }
    game.Prepare();
    if (check) return Check();
    List(list);
    return 0;
}

}  // namespace
}  // namespace kelvarra

int main(int argc, char** argv) {
    try {
        return kelvarra::Run(argc, argv);
    } catch (const kelvarra::UsageError& error) {
        std::cerr << error.what() << '\n' << kelvarra::kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
