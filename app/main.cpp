#include "app/DemoScene.h"
#include "core/scenes/Scenes.h"
#include "engine/Automation.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlPlatform.h"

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
    if (!stat) return -1;
    char buffer[1024] = {};
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    buffer[n] = 0;
    // Field 22 (start time in clock ticks since boot) follows the parenthesised command name.
    const char* p = std::strrchr(buffer, ')');
    if (!p) return -1;
    unsigned long long start = 0;
    int field = 2;
    for (const char* q = p + 1; *q && field < 22; ++q)
        if (*q == ' ') {
            ++field;
            if (field == 22) start = std::strtoull(q + 1, nullptr, 10);
        }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - double(start) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct Arguments {
    bool headless = false;
    bool dumpTree = false;
    bool freshData = false;
    bool echo = false;
    bool measureStartup = false;
    bool frameStats = false;
    bool fixedStep = false;
    std::string script;
    std::string dataDir;
    std::string shotsDir;
    std::string scene = "MainMenu";
    std::optional<std::uint64_t> seed;
    int width = 1600;
    int height = 900;
};

void PrintUsage() {
    std::puts("usage: courtcall [options]\n"
              "  --headless          run without a window (fixed 1/60 s frames)\n"
              "  --script FILE       run an automation script against the game, then quit\n"
              "  --dump-tree         print the scene's nodes after the first frame and quit\n"
              "  --seed N            seed the random generator\n"
              "  --data-dir DIR      keep the career and preferences in DIR (also COURTCALL_DATA_DIR)\n"
              "  --fresh-data        empty the data folder first (tests)\n"
              "  --shots-dir DIR     where the script's screenshots go\n"
              "  --scene NAME        start in another scene (EngineDemo shows the engine's test scene)\n"
              "  --size WxH          window size\n"
              "  --echo              print each script command as it runs\n"
              "  --measure-startup   print the time from process start to the first drawn frame, then quit\n"
              "  --fixed-step        in the window too, count every frame as 1/60 s (scripted runs repeat exactly)\n"
              "  --frame-stats       on exit, print CPU time per frame and the peak resident memory\n"
              "  --developer-tools   show the developer panel (scene jumps, language, a recorded failure)\n"
              "  --version           print the version");
}

// A script may name the options it needs on its first line ("#!args --scene EngineDemo"); the command line
// comes after them, so it wins.
std::vector<std::string> WithScriptOptions(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--script") continue;
        std::FILE* file = std::fopen(args[i + 1].c_str(), "r");
        if (!file) break;
        char line[512] = {};
        bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        std::string first = read ? line : "";
        if (first.rfind("#!args ", 0) != 0) break;
        std::vector<std::string> extra;
        std::istringstream words(first.substr(7));
        for (std::string word; words >> word;)
            extra.push_back(word);
        args.insert(args.begin(), extra.begin(), extra.end());
        break;
    }
    return args;
}

std::optional<Arguments> Parse(const std::vector<std::string>& argv) {
    Arguments a;
    const int argc = int(argv.size());
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[std::size_t(i)];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "courtcall: %s needs a value\n", arg.c_str());
                return std::nullopt;
            }
            return argv[std::size_t(++i)];
        };
        if (arg == "--headless")
            a.headless = true;
        else if (arg == "--dump-tree")
            a.dumpTree = true;
        else if (arg == "--fresh-data")
            a.freshData = true;
        else if (arg == "--echo")
            a.echo = true;
        else if (arg == "--measure-startup")
            a.measureStartup = true;
        else if (arg == "--frame-stats")
            a.frameStats = true;
        else if (arg == "--fixed-step")
            a.fixedStep = true;
        else if (arg == "--developer-tools")
            ::setenv("COURTCALL_DEVELOPER_TOOLS", "1", 1);
        else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        } else if (arg == "--version") {
            std::printf("courtcall %s\n", COURTCALL_VERSION);
            std::exit(0);
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--shots-dir" || arg == "--scene" ||
                   arg == "--seed" || arg == "--size") {
            auto v = value();
            if (!v) return std::nullopt;
            if (arg == "--script")
                a.script = *v;
            else if (arg == "--data-dir")
                a.dataDir = *v;
            else if (arg == "--shots-dir")
                a.shotsDir = *v;
            else if (arg == "--scene")
                a.scene = *v;
            else if (arg == "--seed")
                a.seed = std::strtoull(v->c_str(), nullptr, 10);
            else if (std::sscanf(v->c_str(), "%dx%d", &a.width, &a.height) != 2) {
                std::fprintf(stderr, "courtcall: --size takes WxH\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "courtcall: unknown option %s (try --help)\n", arg.c_str());
            return std::nullopt;
        }
    }
    return a;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = Parse(WithScriptOptions(argc, argv));
    if (!parsed) return 2;
    Arguments args = *parsed;

    std::unique_ptr<Engine::Platform> platform;
    if (args.headless) {
        platform = std::make_unique<Engine::HeadlessPlatform>();
    } else {
        try {
            Engine::SdlPlatform::Options options;
            options.width = args.width;
            options.height = args.height;
            options.fixedStep = args.fixedStep;
            platform = std::make_unique<Engine::SdlPlatform>(options);
        } catch (const std::exception& e) {
            std::fprintf(stderr,
                         "courtcall: cannot open a window (%s). Try 'xvfb-run ./run', or './run --headless "
                         "--script FILE'.\n",
                         e.what());
            return 3;
        }
    }

    std::string dataDir = args.dataDir;
    if (dataDir.empty())
        if (const char* env = std::getenv("COURTCALL_DATA_DIR"); env && *env) dataDir = env;
    if (dataDir.empty()) dataDir = platform->DefaultDataDir();
    if (args.freshData) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    Engine::FileSystem::SetDataDir(dataDir);
    Engine::Preferences::Reload();
    Engine::Log::SetFile(Engine::FileSystem::PathOf("courtcall.log"));
    if (args.seed) Engine::Random::Seed(*args.seed);

    Engine::Runtime runtime(std::move(platform));
    Core::RegisterScenes(runtime);
    App::RegisterDemoScene(runtime);

    if (!args.script.empty()) {
        Engine::Automation::Options options;
        options.shotsDir = args.shotsDir;
        options.echo = args.echo;
        auto automation = Engine::Automation::FromFile(args.script, options);
        if (!automation) {
            std::fprintf(stderr, "courtcall: cannot read script %s\n", args.script.c_str());
            return 2;
        }
        runtime.SetAutomation(std::move(automation));
    }
    if (!runtime.HasScene(args.scene)) {
        std::fprintf(stderr, "courtcall: unknown scene %s\n", args.scene.c_str());
        return 2;
    }
    runtime.LoadSceneNow(args.scene);
    if (args.measureStartup) {
        // One frame runs the menu's start-up hooks and draws it (the window presents it).
        runtime.Step();
        std::printf("first frame drawn %.0f ms after process start\n", MillisecondsSinceProcessStart());
        return 0;
    }
    if (args.dumpTree) {
        runtime.Step();
        runtime.ApplyLayout();
        std::fputs(runtime.DumpTree().c_str(), stdout);
        return 0;
    }
    if (!args.frameStats) return runtime.RunLoop();
    // CPU time of the process per frame (all threads, so the audio mixer counts too) and the peak memory.
    timespec cpuStart{}, threadStart{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &threadStart);
    std::uint64_t frames = 0;
    while (!runtime.IsQuitRequested()) {
        runtime.Step();
        ++frames;
    }
    timespec cpuEnd{}, threadEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &threadEnd);
    auto ms = [](timespec a, timespec b) {
        return double(b.tv_sec - a.tv_sec) * 1000.0 + double(b.tv_nsec - a.tv_nsec) / 1e6;
    };
    double cpuMs = ms(cpuStart, cpuEnd);
    double threadMs = ms(threadStart, threadEnd);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double perFrame = frames ? 1.0 / double(frames) : 0.0;
    std::printf(
        "frames %llu, CPU per frame: game thread %.3f ms, whole process %.3f ms; peak resident memory %.1f MB\n",
        (unsigned long long)frames, threadMs * perFrame, cpuMs * perFrame, double(usage.ru_maxrss) / 1024.0);
    if (auto* window = dynamic_cast<Engine::SdlPlatform*>(&runtime.GetPlatform()); window && frames)
        std::printf("  of which building the drawing %.3f ms, presenting it %.3f ms per frame\n",
                    window->DrawSeconds() * 1000.0 / double(frames),
                    window->PresentSeconds() * 1000.0 / double(frames));
    return runtime.ExitCode();
}
