#pragma once

#include <string>
#include <vector>

namespace Core {
struct GameData;
}

namespace Sim {

// One invariant that a career breaks: the invariant's name (one of CareerInvariants::Names) and what is wrong.
struct InvariantBreak {
    std::string Invariant;
    std::string What;
};

// What must hold of a career after every match, whatever the player chose: money within 0 and 1,000,000,000,
// subscribers at or above 0, at most 10 e-mails after AddEmail, at most 100 articles, each post kind at most once, the
// level (and the highest level) within 1 and 5. The soak also checks that the save loads back into an equal career
// ("reload") and that nothing reached the exception log ("exception log"); those need the running game.
class CareerInvariants {
public:
    struct Invariant {
        const char* Name;
        const char* Description;
    };
    // Every invariant the soak counts, in the order its summary lists them.
    static const std::vector<Invariant>& All();

    // The breaks of the record's own invariants; a missing part of the record breaks the invariants that read it.
    static std::vector<InvariantBreak> CheckRecord(const Core::GameData& data);
};

} // namespace Sim
