/*
 * Turns the command line into one run of the game: it parses the options, opens a window or a
 * headless platform, settles the data folder and tries to lock it, then registers the scenes and
 * steps the runtime until it quits. The order matters: the folder is checked before it may be
 * emptied, and it is emptied, tidied and logged to only under the lock. Early stops have their own
 * exit codes: 2 for bad options, scripts or scenes, 3 when no window opens, 4 when the folder's
 * lock is not obtained.
 */
#include "app/DemoScene.h"
#include "app/MessageScene.h"
#include "core/progress/GameDataUtil.h"
#include "core/scenes/DeveloperTools.h"
#include "core/scenes/Scenes.h"
#include "engine/Automation.h"
#include "engine/Canvas.h"
#include "engine/CommandLine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/RasterCache.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlPlatform.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/WebHost.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds since the kernel started this process (so the dynamic loader's work counts too).
double MillisecondsSinceProcessStart() {
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    // A result of -1 means that the start time could not be read; the caller prints it unchanged.
    if (!stat) return -1;
    char buffer[1024] = {};
    // One byte is held back for the terminator that the string functions below rely on.
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    buffer[n] = 0;
    // Field 22 (start time in clock ticks since boot) follows the parenthesised command name.
    const char* p = std::strrchr(buffer, ')');
    if (!p) return -1;
    unsigned long long start = 0;
    // The command name is field 2, and each space after it opens the next field. The first space
    // leads to field 3, the twentieth to field 22. Searching from the last parenthesis keeps
    // spaces or parentheses within the name from shifting the count.
    int field = 2;
    for (const char* q = p + 1; *q && field < 22; ++q)
        if (*q == ' ') {
            ++field;
            if (field == 22) start = std::strtoull(q + 1, nullptr, 10);
        }
    // The boot-time clock has the same origin as the kernel's start time, so the two can be
    // subtracted.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    // Ticks become milliseconds here. With 100 ticks per second, a start of 12345 is 123450 ms,
    // and a clock at 123700 ms gives 250 ms. The result is no finer than one tick, 10 ms in that
    // case.
    return nowMs - double(start) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The defaults hold for options that are not given. An empty string, or an empty optional, means
// "not given", and main then picks the fallback.
struct Arguments {
    bool Headless = false;
    bool DumpTree = false;
    bool FreshData = false;
    bool Echo = false;
    bool MeasureStartup = false;
    bool FrameStats = false;
    bool FixedStep = false;
    bool DeveloperTools = false;
    std::string Script;
    std::string DataDir;
    std::string ShotsDir;
    std::string Scene = "MainMenu";
    std::optional<std::uint64_t> Seed;
    std::optional<Engine::ScreenSize> Size;
};

// The table is tied to the given Arguments: parsing writes into its fields, and the size handler
// keeps a reference to it. It must outlive the returned object.
Engine::CommandLine Options(Arguments& a) {
    Engine::CommandLine line;
    line.Flag("--headless", a.Headless, "run without a window (fixed 1/60 s frames)")
        .Text("--script", a.Script, "FILE", "run an automation script against the game, then quit")
        .Flag("--dump-tree", a.DumpTree, "print the scene's nodes after the first frame and quit")
        .Number("--seed", a.Seed, "seed the random generator")
        .Text("--data-dir", a.DataDir, "DIR", "keep the career and preferences in DIR (also COURTCALL_DATA_DIR)")
        .Flag("--fresh-data", a.FreshData,
              "empty the data folder first (tests; needs --developer-tools and --data-dir on the command line)")
        .Text("--shots-dir", a.ShotsDir, "DIR", "where the script's screenshots go")
        .Text("--scene", a.Scene, "NAME", "start in another scene (EngineDemo shows the engine's test scene)")
        .Custom(
            "--size", "WxH",
            [&a](const std::string& text) {
                auto size = Engine::ParseScreenSize(text);
                // Parse catches this error together with the parser's own, prints it and makes
                // main return 2.
                if (!size) throw Engine::CommandLine::Error("--size takes WxH (1 to 16384 each), not '" + text + "'");
                a.Size = *size;
            },
            "window size; headless, the screen's (and screenshots') size, 1920x1080 unless given")
        .Flag("--echo", a.Echo, "print each script command as it runs")
        .Flag("--measure-startup", a.MeasureStartup,
              "print the time from process start to the first drawn frame, then quit")
        .Flag("--fixed-step", a.FixedStep,
              "in the window too, count every frame as 1/60 s (scripted runs repeat exactly)")
        .Flag("--frame-stats", a.FrameStats, "on exit, print CPU time per frame and the peak resident memory")
        .Flag("--developer-tools", a.DeveloperTools,
              "show the developer panel (scene jumps, language, a recorded failure)");
    return line;
}

void PrintUsage() {
    // Only gives the table something to bind to; the help text comes from the same table as the
    // parsing, so the two cannot drift apart.
    Arguments unused;
    std::string help =
        "usage: courtcall [options]\n" + Options(unused).Help() + "  --version            print the version";
    std::puts(help.c_str());
}

// A script may name the options it needs on its first line ("#!args --scene EngineDemo").
std::vector<std::string> ScriptOptions(const std::string& script) {
    std::vector<std::string> extra;
    // No script, or a path that is not a regular file, yields no options here; main reports the
    // bad path later.
    if (script.empty() || !Engine::FileSystem::IsRegularFile(script)) return extra;
    std::FILE* file = std::fopen(script.c_str(), "r");
    if (!file) return extra;
    // At most 511 characters of the first line are read, so the options must fit in them.
    char line[512] = {};
    bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    std::string first = read ? line : "";
    if (first.rfind("#!args ", 0) != 0) return extra;
    // Skips the 7 characters of the prefix and splits on whitespace: "#!args --scene EngineDemo"
    // gives "--scene" and "EngineDemo". Quotes have no meaning here, so a value cannot contain a
    // space.
    std::istringstream words(first.substr(7));
    for (std::string word; words >> word;)
        extra.push_back(word);
    return extra;
}

// The script's options come first and the command line after them, so it wins. What empties a folder or
// replaces a career never comes from a script alone: --fresh-data and the folder it empties must be typed.
std::optional<Arguments> Parse(int argc, char** argv, bool& dataDirTyped) {
    std::vector<std::string> typed(argv + 1, argv + argc);
    // Help and version are looked for before the real parsing, so they work even beside an invalid
    // option.
    for (const std::string& arg : typed) {
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        }
        if (arg == "--version") {
            std::printf("courtcall %s\n", COURTCALL_VERSION);
            std::exit(0);
        }
    }
    Arguments a;
    try {
        // The typed options are parsed twice. This first pass goes into a throwaway object, just
        // to learn which script to open before its options are applied.
        Arguments fromCommandLine;
        Options(fromCommandLine).Parse(typed);
        Options(a).Parse(ScriptOptions(fromCommandLine.Script));
        // At this point only the script's options have been applied to this object, so a set flag
        // can only come from there. After the next parse the two sources could not be told apart.
        if (a.FreshData)
            throw Engine::CommandLine::Error("--fresh-data is an option of the command line, not of a script");
        // A new table, so that Seen answers for the typed options alone. Its values overwrite the
        // script's: a script's "--seed 5" with a typed "--seed 7" ends as 7.
        Engine::CommandLine line = Options(a);
        line.Parse(typed);
        dataDirTyped = line.Seen("--data-dir");
    } catch (const Engine::CommandLine::Error& e) {
        std::fprintf(stderr, "courtcall: %s (try --help)\n", e.what());
        return std::nullopt;
    }
    return a;
}

bool IsSampleScene(const std::string& scene) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return scene.rfind("Sample", 0) == 0;
}

constexpr const char* CareerOpenElsewhere = "This career is open in another window.";

// The files the game itself keeps in its data folder.
bool IsGameFile(const std::string& name) {
    // Prefixes let names with a suffix pass too, such as "courtcall.log.1", while "cache" has to
    // match in full.
    for (const char* prefix : {"qmk_save_2_0", "preferences.txt", "courtcall.log", "courtcall.lock"})
        if (name.rfind(prefix, 0) == 0) return true;
    return name == "cache";
}

// Answers true only when it is certain. A folder that does not exist yet counts as holding nothing
// foreign, while a path that is not a folder, or an error on the way, gives false. Only names at
// the top level are looked at, not the contents of subfolders.
bool HoldsOnlyGameFiles(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return !ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (!IsGameFile(entry.path().filename().string())) return false;
    // A folder that cannot be opened yields no entries, so the loop alone would let it pass; the
    // error code catches that.
    return !ec;
}

// Everything but the lock, which this process holds.
void EmptyDataDir(const std::string& dir) {
    std::error_code ec;
    // Subfolders go with all their contents. Removal errors are not reported, and an entry that
    // cannot be deleted stays.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().filename() != Engine::FileSystem::LockFileName) std::filesystem::remove_all(entry.path(), ec);
}

// The data folder named on the command line or in the environment; empty for the platform's own.
std::string DataDirOf(const Arguments& args) {
    // The option wins over the environment variable, and a variable set to an empty value counts
    // as unset.
    if (!args.DataDir.empty()) return args.DataDir;
    const char* env = std::getenv("COURTCALL_DATA_DIR");
    return env && *env ? env : "";
}

} // namespace

int main(int argc, char** argv) {
    bool dataDirTyped = false;
    auto parsed = Parse(argc, argv, dataDirTyped);
    if (!parsed) return 2;
    Arguments args = *parsed;
    // Set before the first question to DeveloperTools below; the last argument replaces a value
    // already in the environment.
    if (args.DeveloperTools) ::setenv("COURTCALL_DEVELOPER_TOOLS", "1", 1);
    if (!args.Script.empty() && !Engine::FileSystem::IsRegularFile(args.Script)) {
        std::fprintf(stderr, "courtcall: the script %s is not a readable file\n", args.Script.c_str());
        return 2;
    }

    std::unique_ptr<Engine::Platform> platform;
    if (args.Headless) {
        platform = std::make_unique<Engine::HeadlessPlatform>();
        if (args.Size) platform->Resize(args.Size->width, args.Size->height);
    } else {
        try {
            Engine::SdlPlatform::Options options;
            if (args.Size) {
                options.width = args.Size->width;
                options.height = args.Size->height;
            }
            options.fixedStep = args.FixedStep;
            // The platform does not exist yet and cannot be asked for its default folder, so the
            // static PrefPath fills in when no folder was named.
            const std::string dir = DataDirOf(args);
            options.firstPictures =
                Engine::RasterCache::FirstFramePictures(dir.empty() ? Engine::SdlPlatform::PrefPath() : dir);
            platform = std::make_unique<Engine::SdlPlatform>(options);
        } catch (const std::exception& e) {
            std::fprintf(stderr,
                         "courtcall: cannot open a window (%s). Try 'xvfb-run ./run', or './run --headless "
                         "--script FILE'.\n",
                         e.what());
            return 3;
        }
    }

    std::string dataDir = DataDirOf(args);
    if (dataDir.empty()) dataDir = platform->DefaultDataDir();
    // Emptying the folder or putting a sample career in place needs a developer who named a folder of the
    // game's own: never the player's career by a slip or by a script.
    const bool mayReplaceCareer = Core::DeveloperTools::Enabled() && dataDirTyped && HoldsOnlyGameFiles(dataDir);
    // Refused before the lock is tried or anything is emptied, so a rejected run leaves the
    // folder's contents in place.
    if ((args.FreshData || IsSampleScene(args.Scene)) && !mayReplaceCareer) {
        std::fprintf(stderr,
                     "courtcall: %s needs --developer-tools and a --data-dir on the command line that holds "
                     "only the game's own files\n",
                     args.FreshData ? "--fresh-data" : "a sample scene");
        return 2;
    }
    Core::DeveloperTools::AllowSampleCareers(mayReplaceCareer);
    Core::GameDataUtil::AllowTestReferee(Core::DeveloperTools::Enabled());
    Engine::FileSystem::SetDataDir(dataDir);
    const bool locked = Engine::FileSystem::LockDataDir();
    if (locked) {
        // Emptying comes before the log file is set, or it would take the new log away with the
        // rest.
        if (args.FreshData) EmptyDataDir(dataDir);
        Engine::FileSystem::RemoveStaleTemporaries();
        Engine::RasterCache::Prune();
        Engine::Log::SetFile(Engine::FileSystem::PathOf("courtcall.log"));
    }
    // Read after a possible emptying, so that a fresh start does not keep the old preferences.
    Engine::Preferences::Reload();
    // Seeded before the scenes are registered and loaded, so their random draws follow the seed.
    if (args.Seed) Engine::Random::Seed(*args.Seed);
    if (!locked) {
        std::fprintf(stderr, "courtcall: %s (%s)\n", CareerOpenElsewhere, dataDir.c_str());
        // Nothing of this process is written; in a window the player reads why the game does not start.
        if (args.Headless || args.MeasureStartup || args.DumpTree) return 4;
        Engine::Runtime runtime(std::move(platform));
        App::RegisterMessageScene(runtime, CareerOpenElsewhere, 4);
        runtime.LoadSceneNow("Message");
        return runtime.RunLoop();
    }

    // The runtime owns the platform from here on, and the local pointer is empty; later code
    // reaches it through GetPlatform.
    Engine::Runtime runtime(std::move(platform));
    Core::RegisterScenes(runtime);
    Core::ReportFailuresToLog(runtime);
    App::RegisterDemoScene(runtime);

    if (!args.Script.empty()) {
        Engine::Automation::Options options;
        // Never beside the script: a script run by hand must not leave pictures in the source tree.
        options.shotsDir = args.ShotsDir.empty() ? (std::filesystem::temp_directory_path() / "courtcall-shots").string()
                                                 : args.ShotsDir;
        options.echo = args.Echo;
        auto automation = Engine::Automation::FromFile(args.Script, options);
        // The path was checked at the start, but reading the file can still fail here.
        if (!automation) {
            std::fprintf(stderr, "courtcall: cannot read script %s\n", args.Script.c_str());
            return 2;
        }
        runtime.SetAutomation(std::move(automation));
    }
    // Asked only after the registrations above, so that the demo scene's name is known as well.
    if (!runtime.HasScene(args.Scene)) {
        std::fprintf(stderr, "courtcall: unknown scene %s\n", args.Scene.c_str());
        return 2;
    }
    runtime.LoadSceneNow(args.Scene);
    if (args.MeasureStartup) {
        // One frame runs the menu's start-up hooks and draws it (the window presents it).
        runtime.Step();
        std::printf("first frame drawn %.0f ms after process start\n", MillisecondsSinceProcessStart());
        // At once, so that a program waiting for the line times the start and not the exit.
        std::fflush(stdout);
        return 0;
    }
    if (args.DumpTree) {
        runtime.Step();
        runtime.ApplyLayout();
        std::fputs(runtime.DumpTree().c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    Engine::Web::RunMainLoop(runtime);
#endif
    if (!args.FrameStats) return runtime.RunLoop();
    // CPU time of the process per frame (all threads, so the audio mixer counts too) and the peak memory.
    timespec cpuStart{}, threadStart{};
    // The clocks start after the scene was loaded, so its building is left out of the per-frame
    // figures.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &threadStart);
    std::uint64_t frames = 0;
    // Steps by hand instead of calling RunLoop, because the frames have to be counted.
    while (!runtime.IsQuitRequested()) {
        runtime.Step();
        ++frames;
    }
    timespec cpuEnd{}, threadEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &threadEnd);
    // The nanosecond part may be negative and still add up: from 1.9 s to 2.1 s gives 1000 - 800 =
    // 200 ms.
    auto ms = [](timespec a, timespec b) {
        return double(b.tv_sec - a.tv_sec) * 1000.0 + double(b.tv_nsec - a.tv_nsec) / 1e6;
    };
    double cpuMs = ms(cpuStart, cpuEnd);
    double threadMs = ms(threadStart, threadEnd);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Zero frames give a factor of 0, so the report shows zeros instead of dividing by zero. With
    // 600 frames and 1800 ms, the result is 3 ms per frame.
    double perFrame = frames ? 1.0 / double(frames) : 0.0;
    // Linux reports the peak in kilobytes, hence the division by 1024.
    std::printf(
        "frames %llu, CPU per frame: game thread %.3f ms, whole process %.3f ms; peak resident memory %.1f MB\n",
        (unsigned long long)frames, threadMs * perFrame, cpuMs * perFrame, double(usage.ru_maxrss) / 1024.0);
    // The cast gives null for the headless platform, which has no drawing times to report.
    if (auto* window = dynamic_cast<Engine::SdlPlatform*>(&runtime.GetPlatform()); window && frames)
        std::printf("  of which building the drawing %.3f ms, presenting it %.3f ms per frame\n",
                    window->DrawSeconds() * 1000.0 / double(frames),
                    window->PresentSeconds() * 1000.0 / double(frames));
    return runtime.ExitCode();
}
