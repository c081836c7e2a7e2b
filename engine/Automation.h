#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;
class Node;

// Runs an automation script against the real frame loop, one command a line:
//   tap PATH | type PATH TEXT | frames N | wait SECONDS | until PATH visible|hidden|interactable [TIMEOUT]
//   expect PATH text REGEX | expect PATH visible|hidden|interactable|disabled | scene NAME [TIMEOUT]
//   shot FILE.png | seed N | quit
// and a few extras: taplink PATH ID, back, scroll PATH AMOUNT, echo TEXT, dump. Blank lines and lines
// starting with # are skipped. A failure prints the line and the tree around the path, and quits with 1.
class Automation {
public:
    struct Options {
        std::string shotsDir; // where relative screenshot names go (default: the script's folder)
        float defaultTimeout = 20;
        bool echo = false;
    };

    Automation(std::vector<std::string> lines, std::string scriptName, Options options);
    static std::unique_ptr<Automation> FromFile(const std::string& path, Options options);

    void BeforeFrame(Runtime& runtime);
    void AfterFrame(Runtime& runtime);
    bool Finished() const { return next >= lines.size() && !waiting; }
    // Whether the node at path is visible, hidden, interactable or disabled; why says what is amiss when not.
    static bool CheckState(Runtime& runtime, const std::string& path, const std::string& state, std::string& why);
    // "script.txt:12: tap X: covered by Y" after a failure, empty before.
    const std::string& Failure() const { return failure; }

private:
    struct Command;
    using Args = std::vector<std::string>;
    static const Command* FindCommand(std::string_view name);
    bool Execute(Runtime& runtime, const std::string& line);
    bool Quit(Runtime& runtime, const Args& args);
    bool Frames(Runtime& runtime, const Args& args);
    bool Wait(Runtime& runtime, const Args& args);
    bool Seed(Runtime& runtime, const Args& args);
    bool Echo(Runtime& runtime, const Args& args);
    bool Dump(Runtime& runtime, const Args& args);
    bool Back(Runtime& runtime, const Args& args);
    bool WaitForScene(Runtime& runtime, const Args& args);
    bool Shot(Runtime& runtime, const Args& args);
    bool Resize(Runtime& runtime, const Args& args);
    bool Tap(Runtime& runtime, const Args& args);
    bool TapLink(Runtime& runtime, const Args& args);
    bool Type(Runtime& runtime, const Args& args);
    bool Scroll(Runtime& runtime, const Args& args);
    bool Until(Runtime& runtime, const Args& args);
    bool Expect(Runtime& runtime, const Args& args);
    bool Fail(Runtime& runtime, const std::string& reason, const std::string& path = "");

    std::vector<std::string> lines;
    std::string scriptName;
    Options options;
    std::string failure;
    std::size_t next = 0;
    std::size_t currentLine = 0;
    bool waiting = false;
    // The pending wait: frames left, a time, or a condition on a path.
    int framesLeft = 0;
    double waitUntilTime = 0;
    double deadline = 0;
    std::string waitPath;
    std::string waitState;
    std::string waitScene;
    bool waitSceneSeen = false; // the scene was there at an earlier frame, so it has run (and drawn) one
};

} // namespace Engine
