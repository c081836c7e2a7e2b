/*
 * Plays many seeded careers, checks each after every match, and condenses the outcome into a
 * report and an exit code. A Worker plays a career and describes it in tab-separated lines; a
 * Tally turns those lines into counts, failures and fingerprints. With one job the lines go
 * straight from Worker to Tally; with more, Jobs forks children that send them through pipes, and
 * it starts a replacement when a child dies in mid-career. The line format is therefore the
 * contract between both sides, and a change to it must be made in Worker, Tally and Jobs together.
 */
#include "tools/sim/CareerInvariants.h"
#include "tools/sim/CareerRunner.h"
#include "tools/sim/Command.h"
#include "tools/sim/MatchRunner.h"

#include "core/career/GameData.h"
#include "core/career/GameDataDump.h"
#include "core/logs/LogsManager.h"
#include "core/progress/GameDataUtil.h"
#include "engine/Clock.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <poll.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Core;
using Clock = std::chrono::steady_clock;

// Least time between two progress lines, except for the forced one at the end of the run.
constexpr double ProgressSeconds = 5;
// Caps the failures written out in the JSON only; its failure count and the text output cover them
// all.
constexpr size_t MaxFailuresListed = 50;
constexpr const char* DefaultName = "Courtcall Referee";
constexpr Engine::DateTime CareerDate{2030, 6, 1, 12, 0, 0, 0};

// Worker, Tally and Jobs hold references to one instance of this, so it has to outlive them and
// stay unchanged once parsed.
struct Options {
    int Careers = 0;
    int Matches = 0;
    std::uint64_t Seed = 1;
    int Jobs = 1;
    bool Json = false;
    std::string Referee = "mixed";
    Sim::CareerChoices::Policy Choices = Sim::CareerChoices::Policy::Random;
    // 0 turns the test referee off; otherwise a seed divisible by this number gets that referee's
    // name.
    int TestRefereeEvery = 10;
};

const char* Usage =
    "  soak --careers N --matches M [--seed S] [--jobs J] [--json] [--referee NAME|mixed]\n"
    "       [--choices none|random|honest] [--test-referee-every K]\n"
    "                          N careers of M matches, seeded S, S+1, ..., played as the career command\n"
    "                          plays them (by default with e-mails answered at random and each match\n"
    "                          refereed by perfect or by random, drawn per match), with the career's\n"
    "                          invariants checked after every match: money, subscribers, e-mails,\n"
    "                          articles, posts, level, the save loading back into an equal career and an\n"
    "                          empty exception log. Every career whose seed is a multiple of K (10; 0 for\n"
    "                          none) is the test referee's, whose money reaches the cap. --jobs runs the\n"
    "                          careers in J processes. Prints each broken invariant or exception with its\n"
    "                          career seed and match, a progress line on standard error and a summary;\n"
    "                          exits 1 when anything broke";

// The options are bound by reference first and filled when the closing Parse call walks the
// arguments, so nothing in them may be read before that call.
Options Parse(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> referees = Sim::CareerRunner::RefereeNames();
    Engine::CommandLine line;
    line.Number("--careers", options.Careers, "", 1)
        .Number("--matches", options.Matches, "", 1)
        .Number("--seed", options.Seed)
        .Number("--jobs", options.Jobs, "", 1)
        .Flag("--json", options.Json)
        .Choice("--referee", options.Referee, referees)
        .Custom("--choices", Sim::CareerChoices::Names(),
                [&options](const std::string& text) {
                    auto policy = Sim::CareerChoices::Parse(text);
                    if (!policy)
                        throw Engine::CommandLine::Error(std::string("--choices ") + Sim::CareerChoices::Names());
                    options.Choices = *policy;
                })
        .Number("--test-referee-every", options.TestRefereeEvery, "", 0)
        .Parse(args);
    // Checked by presence, since the defaults of 0 would otherwise make a run of no careers.
    if (!line.Seen("--careers") || !line.Seen("--matches"))
        throw std::invalid_argument("--careers and --matches are required");
    return options;
}

const char* ChoicesName(Sim::CareerChoices::Policy policy) {
    switch (policy) {
    case Sim::CareerChoices::Policy::None:
        return "none";
    case Sim::CareerChoices::Policy::Random:
        return "random";
    case Sim::CareerChoices::Policy::Honest:
        return "honest";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new policy lacks a name.
    throw std::out_of_range("policy");
}

// The command that plays one career of the run again, alone.
std::string ReplayCommand(const Options& options, std::uint64_t seed) {
    // Repeats each option that shapes a career, with the failing seed as the first and only one.
    // The test referee interval belongs here because the seed's divisibility picks the referee's
    // name. The job count is left out: the default of 1 replays the career inside the command's
    // own process.
    return "courtcall-sim soak --careers 1 --matches " + std::to_string(options.Matches) + " --seed " +
           std::to_string(seed) + " --referee " + options.Referee + " --choices " + ChoicesName(options.Choices) +
           " --test-referee-every " + std::to_string(options.TestRefereeEvery);
}

// FNV-1a in 64 bits: each byte is mixed in by XOR before the multiplication, so the order of bytes
// matters. Unsigned overflow wraps, which the hash relies on. It detects differences between runs
// and is no cryptographic digest.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Zero-padded to 16 digits, so 255 gives 00000000000000ff. The equal width lets RunFingerprint
// join hashes without separators.
std::string Hex(std::uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Texts travel in tab-separated lines.
std::string OneLine(std::string text) {
    // Each separator becomes one space. A tab left in would shift the later fields, and a line
    // break would make the reader see two lines.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// Splits at tabs and keeps empty fields between two of them; an empty line gives no fields at all,
// so callers check the size before they index.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// A linear search that returns the table's size for an unknown name, which callers compare against
// before they index.
size_t InvariantIndex(const std::string& name) {
    const auto& all = Sim::CareerInvariants::All();
    for (size_t i = 0; i < all.size(); ++i)
        if (name == all[i].Name) return i;
    return all.size();
}

// The newest entry of the exception log.
std::string LastEntry(const std::string& logs) {
    // An entry is taken to start with a bracket after an empty line. Skipping two characters drops
    // both line breaks and keeps the bracket: "[a]\n\n[b]\n" gives "[b]". A log without that
    // pattern is returned whole, less its trailing line breaks and spaces.
    size_t at = logs.rfind("\n\n[");
    std::string entry = at == std::string::npos ? logs : logs.substr(at + 2);
    while (!entry.empty() && (entry.back() == '\n' || entry.back() == ' '))
        entry.pop_back();
    return entry;
}

// Plays careers and reports on them in lines, the same whether it runs in the command's process or in a child:
//   begin SEED
//   match SEED MATCH                         (the match begins)
//   fail SEED MATCH INVARIANT WHAT           (MATCH 0: before the first match; INVARIANT "exception" for a throw)
//   done SEED MATCHES HIGHEST FINISHED FINGERPRINT CHECKS... BREAKS...
class Worker {
public:
    Worker(const Options& options, std::function<void(const std::string&)> send)
        : options(options), send(std::move(send)) {}

    // Sends begin first and done last even when the career throws, so the receiver can tell a
    // career that failed from a process that vanished. An exception ends this career alone; the
    // caller goes on with the next seed.
    void RunCareer(std::uint64_t seed) {
        const size_t count = Sim::CareerInvariants::All().size();
        std::vector<long long> checks(count), breaks(count);
        std::set<std::string> reported;
        // The match number lives outside the try block because the fail lambda reads it by
        // reference. If the third match throws, the failure names match 3 while played is still 2.
        int match = 0, played = 0, highest = 0;
        bool finished = false;
        std::uint64_t fingerprint = 0;
        auto fail = [&](const std::string& invariant, const std::string& what) {
            // Every call counts as a break, though only the first per invariant is sent as a line.
            // A name outside the table is still reported but has no counter.
            if (size_t index = InvariantIndex(invariant); index < count) ++breaks[index];
            // One line per invariant and career: a broken invariant tends to stay broken.
            if (reported.insert(invariant).second)
                send("fail\t" + std::to_string(seed) + "\t" + std::to_string(match) + "\t" + invariant + "\t" +
                     OneLine(what));
        };
        send("begin\t" + std::to_string(seed));
        // The articles' dates and the season's year come from the clock: a fixed one makes a career repeat.
        Engine::Clock::SetOverride(CareerDate);
        try {
            Sim::CareerRunner runner(RunnerOptions(seed));
            runner.StartCareer();
            // The baseline is taken after the start of the career, so only changes of the log
            // during the matches count as breaks.
            std::string logs = Logs::LogsManager::GetLogs();
            for (match = 1; match <= options.Matches; ++match) {
                send("match\t" + std::to_string(seed) + "\t" + std::to_string(match));
                runner.PlayMatch(match);
                played = match;
                std::vector<Sim::InvariantBreak> found = Sim::CareerInvariants::CheckRecord(runner.Data());
                // The comparison with the reloaded save, and the log below, join the record's own
                // breaks in one list, so all of them are counted and reported alike.
                if (auto difference = runner.SaveDifference()) found.push_back({"reload", *difference});
                if (std::string now = Logs::LogsManager::GetLogs(); now != logs) {
                    found.push_back({"exception log", LastEntry(now)});
                    // Moves the baseline forward, so an entry is held against the match that wrote
                    // it and not against each later one.
                    logs = now;
                }
                // Every invariant is looked at after each match, so all counters rise together,
                // whether or not something broke.
                for (long long& checked : checks)
                    ++checked;
                // An invariant may appear several times in one match's findings. Counting it once
                // per match keeps its breaks from exceeding its checks.
                std::set<std::string> brokenNow;
                for (const auto& broken : found)
                    if (brokenNow.insert(broken.Invariant).second) fail(broken.Invariant, broken.What);
            }
            const GameData& data = runner.Data();
            // 0 stands for a career without a player record, and is also what a career that threw
            // reports; Tally leaves it out of the level statistics.
            highest = data.Player ? data.Player->MaxAchievedLevel : 0;
            finished = data.IsGameFinished();
            // Hashes the complete dump of the final record, so two runs of a seed can be compared
            // by one number. It stays 0 when the career threw.
            fingerprint = Fingerprint(GameDataDump::Dump(data));
        } catch (const std::exception& error) {
            fail("exception", error.what());
        } catch (...) {
            fail("exception", "an exception that is not a std::exception");
        }
        // Six fixed fields, then all checks, then all breaks, both in the order of the invariant
        // table. Tally accepts the line only at exactly that length.
        std::string done = "done\t" + std::to_string(seed) + "\t" + std::to_string(played) + "\t" +
                           std::to_string(highest) + "\t" + (finished ? "1" : "0") + "\t" + Hex(fingerprint);
        for (long long n : checks)
            done += "\t" + std::to_string(n);
        for (long long n : breaks)
            done += "\t" + std::to_string(n);
        send(done);
    }

private:
    Sim::CareerRunner::Options RunnerOptions(std::uint64_t seed) const {
        // The test for a positive interval comes first and keeps the remainder from dividing by
        // zero. With an interval of 10, seeds 10 and 20 qualify, and so does seed 0.
        const bool testReferee = options.TestRefereeEvery > 0 && seed % std::uint64_t(options.TestRefereeEvery) == 0;
        Sim::CareerRunner::Options runner;
        runner.Seed = seed;
        runner.Referee = options.Referee;
        runner.Name = testReferee ? GameDataUtil::TestRefereeName() : DefaultName;
        runner.Choices = options.Choices;
        return runner;
    }

    const Options& options;
    std::function<void(const std::string&)> send;
};

struct Failure {
    std::uint64_t Seed = 0;
    int Match = 0;
    std::string Invariant;
    std::string What;
};

// Collects the workers' lines into the run's figures, and prints failures as they come and the progress.
class Tally {
public:
    // Members are initialised in the order of their declaration, not of this list: checks has to
    // be declared before breaks, and start before lastProgress, since the second of each pair is
    // built from the first.
    explicit Tally(const Options& options)
        : options(options), checks(Sim::CareerInvariants::All().size()), breaks(checks.size()), start(Clock::now()),
          lastProgress(start) {}

    // The single entry for results, whether they come from this process or from a pipe. The begin
    // and match lines change no figure here, but like the others they give the progress line a
    // chance to appear.
    void Take(const std::string& line) {
        const auto fields = Fields(line);
        if (fields.empty()) return;
        if (fields[0] == "fail" && fields.size() >= 5) {
            // The numbers are parsed without a guard, as the lines are written by Worker or by
            // Lost; text that is no number would throw out of the run.
            Failure failure{std::stoull(fields[1]), std::stoi(fields[2]), fields[3], fields[4]};
            if (failure.Invariant == "exception") ++exceptions;
            if (!options.Json) PrintFailure(failure);
            failures.push_back(std::move(failure));
        } else if (fields[0] == "done" && fields.size() == 6 + 2 * checks.size()) {
            ++careers;
            matches += std::stoll(fields[2]);
            if (int highest = std::stoi(fields[3]); highest > 0) ++highestLevels[highest];
            cupsWon += fields[4] == "1" ? 1 : 0;
            // Stored under the seed, since careers finish in any order when several processes play
            // them.
            fingerprints[std::stoull(fields[1])] = fields[5];
            for (size_t i = 0; i < checks.size(); ++i) {
                checks[i] += std::stoll(fields[6 + i]);
                breaks[i] += std::stoll(fields[6 + checks.size() + i]);
            }
        }
        Progress(false);
    }

    // A career whose process ended before it reported its end.
    void Lost(std::uint64_t seed, int match, const std::string& why) {
        // Goes through Take as a made-up fail line, so it is counted, printed and listed like a
        // reported exception. No done line will follow, hence the career is counted here. Its
        // matches and checks are not added, as those arrive only with done.
        Take("fail\t" + std::to_string(seed) + "\t" + std::to_string(match) + "\texception\t" + OneLine(why));
        ++careers;
    }

    void Progress(bool force) {
        const auto now = Clock::now();
        // A forced call prints unless the number of careers is the one last shown, which avoids a
        // repeated final line; an unforced call depends on the time alone.
        if (force ? careers == careersShown
                  : std::chrono::duration<double>(now - lastProgress).count() < ProgressSeconds)
            return;
        lastProgress = now;
        careersShown = careers;
        std::fprintf(stderr, "soak: %d of %d careers, %lld matches, %zu failures, %.0f s\n", careers, options.Careers,
                     matches, failures.size(), Seconds());
    }

    // Both parts are needed: a run in which some careers never reported their end has no right to
    // pass, even with an empty failure list.
    bool Passed() const { return failures.empty() && careers == options.Careers; }

    void PrintText() const {
        std::printf("soak: %d careers of %d matches from seed %llu (referee %s, choices %s, test referee every %d), "
                    "%d jobs\n",
                    careers, options.Matches, static_cast<unsigned long long>(options.Seed), options.Referee.c_str(),
                    ChoicesName(options.Choices), options.TestRefereeEvery, options.Jobs);
        std::printf("  %lld matches in %s s (%s matches per second)\n", matches, Fixed(Seconds(), 1).c_str(),
                    Fixed(MatchesPerSecond(), 1).c_str());
        std::printf("  %-46s %10s %8s\n", "after every match", "checks", "broken");
        const auto& all = Sim::CareerInvariants::All();
        for (size_t i = 0; i < all.size(); ++i)
            std::printf("  %-46s %10lld %8lld\n", all[i].Description, checks[i], breaks[i]);
        std::printf("  %-46s %10s %8d\n", "exceptions", "", exceptions);
        std::string levels;
        // Two careers that reached level 3 and one that reached level 5 give "level 3 2, level 5
        // 1"; the map puts the levels in ascending order.
        for (const auto& [level, count] : highestLevels)
            levels += (levels.empty() ? "" : ", ") + std::string("level ") + std::to_string(level) + " " +
                      std::to_string(count);
        std::printf("  highest level reached: %s; cup won in %d careers\n", levels.c_str(), cupsWon);
        std::printf("  fingerprint %s\n", RunFingerprint().c_str());
        if (Passed()) {
            std::printf("  passed\n");
        } else {
            std::printf("  FAILED: %zu failures", failures.size());
            // Shown only when the counted careers differ from those asked for, which alone is
            // enough to fail the run.
            if (careers != options.Careers) std::printf(", %d of %d careers ran", careers, options.Careers);
            std::printf("\n");
        }
    }

    void PrintJson() const {
        // Built in memory and written in one go at the end. In JSON mode the failures are not
        // printed as they come, so standard output holds this one object and can be parsed as it
        // is.
        std::ostringstream out;
        out << "{\"careers\":" << careers << ",\"careersAsked\":" << options.Careers
            << ",\"matchesPerCareer\":" << options.Matches << ",\"firstSeed\":" << options.Seed
            << ",\"jobs\":" << options.Jobs << ",\"referee\":" << Sim::JsonString(options.Referee)
            << ",\"choices\":" << Sim::JsonString(ChoicesName(options.Choices))
            << ",\"testRefereeEvery\":" << options.TestRefereeEvery << ",\"matches\":" << matches
            << ",\"seconds\":" << Fixed(Seconds(), 3) << ",\"matchesPerSecond\":" << Fixed(MatchesPerSecond(), 1)
            << ",\"invariants\":[";
        const auto& all = Sim::CareerInvariants::All();
        for (size_t i = 0; i < all.size(); ++i)
            out << (i ? "," : "") << "{\"name\":" << Sim::JsonString(all[i].Name)
                << ",\"description\":" << Sim::JsonString(all[i].Description) << ",\"checks\":" << checks[i]
                << ",\"broken\":" << breaks[i] << "}";
        out << "],\"exceptions\":" << exceptions << ",\"highestLevels\":{";
        bool first = true;
        for (const auto& [level, count] : highestLevels) {
            out << (first ? "" : ",") << "\"" << level << "\":" << count;
            first = false;
        }
        out << "},\"cupsWon\":" << cupsWon << ",\"fingerprint\":\"" << RunFingerprint() << "\",\"failures\":[";
        // Lists the failures in order of arrival, which with several jobs can differ between runs;
        // failureCount below still gives the full number.
        for (size_t i = 0; i < failures.size() && i < MaxFailuresListed; ++i) {
            const Failure& f = failures[i];
            out << (i ? "," : "") << "{\"seed\":" << f.Seed << ",\"match\":" << f.Match
                << ",\"invariant\":" << Sim::JsonString(f.Invariant) << ",\"what\":" << Sim::JsonString(f.What)
                << ",\"replay\":" << Sim::JsonString(ReplayCommand(options, f.Seed)) << "}";
        }
        out << "],\"failureCount\":" << failures.size() << ",\"passed\":" << (Passed() ? "true" : "false") << "}\n";
        std::fputs(out.str().c_str(), stdout);
    }

private:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    // Guards the division for the case that no time has passed on the clock yet.
    double MatchesPerSecond() const { return Seconds() > 0 ? double(matches) / Seconds() : 0; }

    // The careers' fingerprints in seed order, so that any split into jobs gives the same one.
    std::string RunFingerprint() const {
        // The map walks the seeds in ascending order. A lost career has no entry, so the result
        // then differs from that of a complete run.
        std::string all;
        for (const auto& [seed, fingerprint] : fingerprints)
            all += fingerprint;
        return Hex(Fingerprint(all));
    }

    void PrintFailure(const Failure& f) const {
        std::printf("FAILED career seed %llu, match %d: %s: %s\n  replay: %s\n",
                    static_cast<unsigned long long>(f.Seed), f.Match, f.Invariant.c_str(), f.What.c_str(),
                    ReplayCommand(options, f.Seed).c_str());
        // Flushed at once, so a failure shows during a long run even when the output goes to a
        // file or pipe, where it would otherwise wait in the buffer.
        std::fflush(stdout);
    }

    const Options& options;
    int careers = 0;
    // The career count at the last progress line, compared by the forced call.
    int careersShown = 0;
    long long matches = 0;
    // One counter per invariant, at the same index as in the invariant table.
    std::vector<long long> checks, breaks;
    int exceptions = 0;
    std::vector<Failure> failures;
    std::map<int, int> highestLevels;
    int cupsWon = 0;
    std::map<std::uint64_t, std::string> fingerprints;
    Clock::time_point start, lastProgress;
};

// A write to a pipe may take only part of the text or be interrupted by a signal, so it continues
// from the first unwritten byte until all is out. Returns false on any other error; empty text
// succeeds without a write.
bool WriteAll(int fd, const std::string& text) {
    for (size_t written = 0; written < text.size();) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

// One child process: the careers first, first + stride, ... of the run, reported through a pipe.
struct Child {
    pid_t Pid = -1;
    // The read end of the pipe. The parent owns it and closes it in Read once the child has ended.
    int Fd = -1;
    int Stride = 1;
    // Bytes received after the last line break: the start of a line whose rest has not arrived.
    std::string Pending;
    // The seed between its begin and done lines, and empty otherwise. A value left here when the
    // process ends marks the career that was lost.
    std::optional<std::uint64_t> Running;
    int Match = 0;
};

// Expects a status from waitpid for a process that has ended, either by a signal or by an exit;
// the exit status is meaningful only in the second case.
std::string EndText(int status) {
    if (WIFSIGNALED(status))
        return std::string("the career's process ended with signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "the career's process ended with exit status " + std::to_string(WEXITSTATUS(status));
}

class Jobs {
public:
    Jobs(const Options& options, Tally& tally) : options(options), tally(tally) {}

    void Run() {
        // Never starts more processes than there are careers. With 4 jobs and 10 careers, the
        // first child plays the indexes 0, 4 and 8, the second 1, 5 and 9, the third 2 and 6, the
        // fourth 3 and 7.
        for (int job = 0; job < options.Jobs && job < options.Careers; ++job)
            Spawn(job, std::min(options.Jobs, options.Careers));
        while (!children.empty()) {
            // Built anew in each round, because Read can remove a child or add a replacement;
            // entry i belongs to children[i] only until then.
            std::vector<pollfd> polls;
            for (const Child& child : children)
                polls.push_back({child.Fd, POLLIN, 0});
            // The timeout of one second lets the progress line appear while all children are
            // silent. After an interruption the events are still zero, so nothing is read and the
            // loop polls again.
            if (::poll(polls.data(), polls.size(), 1000) < 0 && errno != EINTR)
                throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
            // Runs from the back, since Read may erase its child and append a new one. Both leave
            // the lower indexes, which are still to be visited, in place. Any event counts, as the
            // end of a child may show as a hang-up without data.
            for (size_t i = polls.size(); i-- > 0;)
                if (polls[i].revents) Read(i);
            tally.Progress(false);
        }
    }

private:
    void Spawn(int first, int stride) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        // Empties the buffers before the fork, or the child would hold a copy of unprinted text
        // and could print it a second time.
        std::fflush(stdout);
        std::fflush(stderr);
        pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
        if (pid == 0) {
            ::close(pipeFds[0]);
            // The fork also copied the read ends of the other children's pipes, which this child
            // has no use for.
            for (const Child& other : children)
                ::close(other.Fd);
            const int out = pipeFds[1];
            Worker worker(options, [out](const std::string& line) {
                // Without a reader the results are lost, so the child stops. It leaves through
                // _exit here and at its end, so that the exit handlers and buffers copied from the
                // parent are not run or flushed twice.
                if (!WriteAll(out, line + "\n")) ::_exit(3);
            });
            for (int index = first; index < options.Careers; index += stride)
                worker.RunCareer(options.Seed + std::uint64_t(index));
            ::close(out);
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // The parent's copy of the write end is closed before another fork could inherit it. While
        // any process held one open, read would not return 0 after this child's end.
        children.push_back({pid, pipeFds[0], stride, "", std::nullopt, 0});
    }

    // Does one read per call, so a busy child cannot keep the others waiting. Data is split into
    // lines; the end of the pipe or a read error closes the child's account and may start a
    // replacement.
    void Read(size_t index) {
        Child& child = children[index];
        char buffer[4096];
        ssize_t n = ::read(child.Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return;
        if (n > 0) {
            child.Pending.append(buffer, size_t(n));
            // One read may bring several lines or only part of one. Each complete line is taken
            // out, and the remainder waits in Pending for the next read.
            for (size_t end; (end = child.Pending.find('\n')) != std::string::npos;) {
                std::string line = child.Pending.substr(0, end);
                child.Pending.erase(0, end + 1);
                Note(child, line);
                tally.Take(line);
            }
            return;
        }
        // The child is done, or gone.
        ::close(child.Fd);
        // Waits until the process is really gone and collects its status, which also keeps it from
        // staying behind as a zombie.
        int status = 0;
        ::waitpid(child.Pid, &status, 0);
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Copied out because the reference to the child is invalid after the erase, and Spawn may
        // move the vector's elements too.
        const std::optional<std::uint64_t> lost = child.Running;
        const int match = child.Match;
        const int stride = child.Stride;
        children.erase(children.begin() + std::ptrdiff_t(index));
        if (clean || !lost) return;
        tally.Lost(*lost, match, EndText(status));
        // The careers after the lost one still run, in a process of their own.
        const int next = int(*lost - options.Seed) + stride;
        if (next < options.Careers) Spawn(next, stride);
    }

    static void Note(Child& child, const std::string& line) {
        auto fields = Fields(line);
        if (fields.size() < 2) return;
        if (fields[0] == "begin") {
            child.Running = std::stoull(fields[1]);
            // Back to 0, so a process that dies before the first match is not reported with the
            // match number of the previous career.
            child.Match = 0;
        }
        if (fields[0] == "match" && fields.size() >= 3) child.Match = std::stoi(fields[2]);
        if (fields[0] == "done") child.Running.reset();
    }

    const Options& options;
    Tally& tally;
    std::vector<Child> children;
};

// Exits with 2 for wrong arguments, 1 when something broke or a career is unaccounted for, and 0
// when all passed.
int Run(const std::vector<std::string>& args) {
    Options options;
    try {
        options = Parse(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "courtcall-sim soak: %s\nusage:\n%s\n", error.what(), Usage);
        return 2;
    }
    // The soak plays the test referee's careers on purpose: a developer's tool, as the game's developer tools.
    GameDataUtil::AllowTestReferee(true);
    Engine::Log::SetQuiet(true);
    Tally tally(options);
    // A single job runs without a fork, which suits a debugger; but a crash then ends the whole
    // command, while with more jobs it costs only the career being played.
    if (options.Jobs == 1) {
        Worker worker(options, [&tally](const std::string& line) { tally.Take(line); });
        for (int index = 0; index < options.Careers; ++index)
            worker.RunCareer(options.Seed + std::uint64_t(index));
    } else {
        Jobs(options, tally).Run();
    }
    // Brings the progress up to the final count before the report, unless the last line already
    // showed it.
    tally.Progress(true);
    if (options.Json)
        tally.PrintJson();
    else
        tally.PrintText();
    return tally.Passed() ? 0 : 1;
}

// The usage text serves both as the command's help and as the message after wrong arguments.
const Sim::Registration Registration({"soak", Usage, Run});

} // namespace
