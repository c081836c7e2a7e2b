/*
 * Runs the command named by the first argument, passes it the remaining arguments and returns its
 * result as the exit code. Commands() holds the one shared list that both the dispatch loop and
 * the help text read. Exit code 2 also marks a bad command line, and 1 a std::exception from a
 * command.
 */
#include "tools/sim/Command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace Sim {
std::vector<Command>& Commands() {
    // Built on the first call, so registration during static initialization doesn't depend on
    // source file order.
    static std::vector<Command> commands;
    return commands;
}
} // namespace Sim

namespace {

void PrintHelp() {
    std::puts("courtcall-sim: headless matches, careers and save-file tools for Courtcall.\n");
    std::puts("usage: courtcall-sim COMMAND [options]\n");
    // A copy, so sorting leaves the shared list's order alone.
    auto commands = Sim::Commands();
    std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (commands.empty()) std::puts("  (no commands yet)");
    for (const auto& command : commands)
        std::printf("%s\n\n", command.usage.c_str());
    std::puts("courtcall-sim --help prints this text.");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp();
        return args.empty() ? 2 : 0;
    }
    for (const auto& command : Sim::Commands()) {
        // With duplicate names, the first registered wins.
        if (command.name != args[0]) continue;
        // invalid_argument must be caught before its base std::exception, or bad arguments would
        // exit with 1.
        try {
            return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
        } catch (const std::invalid_argument& e) {
            // A bad command line, as the game reports one.
            std::fprintf(stderr, "courtcall-sim %s: %s (try --help)\n", args[0].c_str(), e.what());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "courtcall-sim %s: %s\n", args[0].c_str(), e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "courtcall-sim: unknown command '%s' (try --help)\n", args[0].c_str());
    return 2;
}
