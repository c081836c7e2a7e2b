/*
 * Plays one match from the command line: the static Registration object ties the name and help
 * text to RunMatchCommand, which fills a MatchOptions, checks it, runs it and prints the summary
 * as text or JSON.
 */
#include "tools/sim/Command.h"
#include "tools/sim/MatchRunner.h"

#include "engine/CommandLine.h"

#include <cstdio>
#include <stdexcept>

namespace Sim {

namespace {

int RunMatchCommand(const std::vector<std::string>& args) {
    MatchOptions options;
    bool json = false;
    bool events = false;
    Engine::CommandLine line;
    AddMatchOptions(line, options);
    line.Flag("--json", json).Flag("--events", events).Parse(args);
    CheckMatchOptions(options);
    // RunMatch returns only once the match is over, so event lines come before the summary on
    // stdout.
    MatchSummary summary = RunMatch(options, events ? stdout : nullptr);
    std::fputs(json ? (ToJson(summary) + "\n").c_str() : ToText(summary).c_str(), stdout);
    return 0;
}

const Registration Registration({
    "match",
    "  match [--seed N] [--type street|division3|division2|division1|worldcup] [--home KEY --away KEY]\n"
    "        [--referee NAME] [--events] [--json]\n"
    "      Plays one whole match headless in the match scene and prints its summary; --events prints a line\n"
    "      per game event (frame, event, players, cells) as it is offered, --json one JSON object.",
    RunMatchCommand,
});

} // namespace

} // namespace Sim
