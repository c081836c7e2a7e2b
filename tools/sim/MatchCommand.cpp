#include "tools/sim/Command.h"
#include "tools/sim/MatchRunner.h"

#include <cstdio>
#include <stdexcept>

namespace Sim {

namespace {

int RunMatchCommand(const std::vector<std::string>& args) {
    MatchOptions options;
    bool json = false;
    bool events = false;
    for (const std::string& arg : ParseMatchOptions(args, options)) {
        if (arg == "--json")
            json = true;
        else if (arg == "--events")
            events = true;
        else
            throw std::invalid_argument("unknown option '" + arg + "'");
    }
    MatchSummary summary = RunMatch(options, events ? stdout : nullptr);
    std::fputs(json ? (ToJson(summary) + "\n").c_str() : ToText(summary).c_str(), stdout);
    return 0;
}

const Registration registration({
    "match",
    "  match [--seed N] [--type street|division3|division2|division1|worldcup] [--home KEY --away KEY]\n"
    "        [--referee NAME] [--events] [--json]\n"
    "      Plays one whole match headless in the match scene and prints its summary; --events prints a line\n"
    "      per game event (frame, event, players, cells) as it is offered, --json one JSON object.",
    RunMatchCommand,
});

} // namespace

} // namespace Sim
