#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sim {

// A sub-command of courtcall-sim ("match", "batch", "career", "save", ...). Each lives in its own file and
// registers itself with a static Registration, so adding one never touches main.
struct Command {
    std::string name;
    std::string usage; // one or more lines, shown by --help
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<Command>& Commands();

struct Registration {
    explicit Registration(Command command) { Commands().push_back(std::move(command)); }
};

} // namespace Sim
