/*
 * Runs a line-based script against the running game, injecting input and checking what the scene
 * shows. BeforeFrame first settles a pending wait, then feeds lines to Execute, which finds the
 * command in a table and calls its member function, until one sets waiting, the script ends or a
 * quit is requested. The waiting commands fill framesLeft, waitUntilTime, waitScene or waitPath,
 * and BeforeFrame tests them in that order. Failures go through Fail, which quits with code 1;
 * running out of lines quits with 0.
 */
#include "engine/Automation.h"

#include "engine/Canvas.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

namespace Engine {

namespace {

// Splits at spaces and skips runs of them. With maxWords 2, "tap Menu/Play" gives two words, while
// "until A/B visible 5" gives "until" and "A/B visible 5". A line of spaces alone gives an empty
// list.
std::vector<std::string> Words(const std::string& line, std::size_t maxWords) {
    // The last word takes the rest of the line (TEXT, REGEX).
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size() && words.size() + 1 < maxWords) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size()) break;
        std::size_t end = line.find(' ', i);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    while (i < line.size() && line[i] == ' ')
        ++i;
    if (i < line.size()) words.push_back(line.substr(i));
    return words;
}

// Null counts as not visible, so a FindNode result can be passed straight in. The threshold makes
// a node that has almost faded out count as hidden.
bool Visible(const Node* n) {
    return n && n->IsActiveInHierarchy() && n->GetWorldOpacity() > 0.01f;
}

} // namespace

Automation::Automation(std::vector<std::string> linesValue, std::string name, Options opts)
    : lines(std::move(linesValue)), scriptName(std::move(name)), options(std::move(opts)) {}

std::unique_ptr<Automation> Automation::FromFile(const std::string& path, Options options) {
    auto content = FileSystem::ReadPath(path);
    if (!content) return nullptr;
    std::vector<std::string> lines;
    std::istringstream in(*content);
    std::string line;
    while (std::getline(in, line)) {
        // Files with CRLF endings leave a carriage return behind, which would become part of the
        // last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are kept too, so that an index plus one is the line number reported by Fail.
        lines.push_back(line);
    }
    if (options.shotsDir.empty()) options.shotsDir = std::filesystem::path(path).parent_path().string();
    return std::make_unique<Automation>(std::move(lines), path, std::move(options));
}

// Returns false in every case, so a command can end with "return Fail(...)" and Execute passes the
// result on to BeforeFrame. The message names currentLine, which during a wait is still the line
// that began it.
bool Automation::Fail(Runtime& runtime, const std::string& reason, const std::string& path) {
    failure = scriptName + ":" + std::to_string(currentLine + 1) + ": " + lines[currentLine] + ": " + reason;
    std::fprintf(stderr, "%s:%zu: %s\n  failed: %s\n", scriptName.c_str(), currentLine + 1, lines[currentLine].c_str(),
                 reason.c_str());
    if (!path.empty()) {
        // Show the nearest existing ancestor of the path and what lies under it.
        std::string probe = path;
        const Node* near = nullptr;
        // Cuts one segment at a time: if only A exists, "A/B/C" is tried as A/B/C, A/B and then A.
        // The assignment in the condition leaves near at the match; if nothing matches, probe ends
        // empty and the whole scene is dumped.
        while (!probe.empty() && !(near = runtime.FindNode(probe))) {
            std::size_t slash = probe.rfind('/');
            probe = slash == std::string::npos ? "" : probe.substr(0, slash);
        }
        std::fprintf(stderr, "  tree around %s:\n", probe.empty() ? "(scene)" : probe.c_str());
        std::string tree = near ? runtime.DumpTree(near) : runtime.DumpTree();
        std::istringstream in(tree);
        std::string row;
        int shown = 0;
        // At most 60 rows are printed.
        while (std::getline(in, row) && shown++ < 60)
            std::fprintf(stderr, "    %s\n", row.c_str());
    }
    runtime.Quit(1);
    waiting = false;
    // With next at the end and no wait pending, later calls of BeforeFrame find no line to run.
    next = lines.size();
    return false;
}

// The reason is written before the outcome is known, so why has meaning only when the result is
// false.
bool Automation::CheckState(Runtime& runtime, const std::string& path, const std::string& state, std::string& why) {
    Node* node = runtime.FindNode(path);
    bool visible = Visible(node);
    if (state == "visible") {
        why = node ? "not visible" : "no such node";
        return visible;
    }
    if (state == "hidden") {
        // A missing node also passes as hidden, so a script can wait for something to be
        // destroyed.
        why = "visible";
        return !visible;
    }
    if (state == "interactable") {
        why = !node ? "no such node" : !visible ? "not visible" : "not interactable";
        // The visible test comes first because it also rules out a null node. An input field
        // counts as interactable even without a button.
        return visible && ((node->GetButton() && node->GetButton()->interactable) || node->GetInputField());
    }
    if (state == "disabled") {
        why = !node ? "no such node" : !visible ? "not visible" : "interactable";
        // Needs a button that is switched off; a visible node with no button does not pass as
        // disabled.
        return visible && node->GetButton() && !node->GetButton()->interactable;
    }
    why = "unknown state '" + state + "'";
    return false;
}

void Automation::BeforeFrame(Runtime& runtime) {
    if (waiting) {
        if (framesLeft > 0) {
            // The count includes the frame in which the command ran: "frames 3" returns at 2 and
            // at 1, then goes on at 0, after three frames.
            if (--framesLeft > 0) return;
        } else if (waitUntilTime > 0) {
            // The small tolerance keeps rounding in the clock from costing an extra frame.
            if (Time::Now() + 1e-6 < waitUntilTime) return;
        } else if (!waitScene.empty()) {
            // A scene that has just changed has run only its creation and start hooks; a player first sees it
            // after its first frame, and so does the script (even when that frame moves on to another scene).
            if (!waitSceneSeen) {
                bool there = runtime.GetScene() && runtime.GetScene()->GetName() == waitScene;
                if (!there) {
                    // Looked at only after the scene test has failed, so a scene that arrives on
                    // the last permitted frame still counts.
                    if (Time::Now() > deadline) {
                        Fail(runtime, "timed out waiting for scene " + waitScene + " (now " +
                                          (runtime.GetScene() ? runtime.GetScene()->GetName() : "none") + ")");
                    }
                    return;
                }
                waitSceneSeen = true;
                return;
            }
        } else if (!waitPath.empty()) {
            std::string why;
            // The tree may have changed since the previous check, so the layout is refreshed
            // before the state is read.
            runtime.ApplyLayout();
            if (!CheckState(runtime, waitPath, waitState, why)) {
                if (Time::Now() > deadline) Fail(runtime, "timed out: " + waitPath + " " + why, waitPath);
                return;
            }
        }
        // The branch above is chosen by which field is set, so a leftover frame count or time
        // would be taken ahead of a later scene or path wait.
        waiting = false;
        framesLeft = 0;
        waitUntilTime = 0;
        waitPath.clear();
        waitScene.clear();
    }
    while (next < lines.size() && !waiting && !runtime.IsQuitRequested()) {
        // Advanced before the command runs, so that Fail can move next to the end without it being
        // overwritten, and currentLine keeps naming the running line.
        currentLine = next++;
        std::string line = lines[currentLine];
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        if (options.echo) std::fprintf(stderr, "> %s\n", line.c_str());
        if (!Execute(runtime, line)) return;
    }
    // Reached only once the last wait is over, so a closing "until" can still fail the script.
    if (next >= lines.size() && !waiting && !runtime.IsQuitRequested()) runtime.Quit(0);
}

void Automation::AfterFrame(Runtime&) {}

// How each command reads its line: `words` 0 takes the rest of the line as one argument (possibly empty);
// otherwise the rest splits into at most that many words, the last taking what remains. A command with `missing`
// fails with "<name> <missing>" when it has no first argument; `onNodes` commands run on a laid-out tree.
struct Automation::Command {
    std::string_view name;
    std::size_t words;
    const char* missing;
    bool onNodes;
    bool (Automation::*run)(Runtime&, const Args&);
};

const Automation::Command* Automation::FindCommand(std::string_view name) {
    // A new command needs a row here, and its word count must suit how the function reads its
    // arguments. Functions that read a[0] without a check rely on 0 words, which always yields one
    // argument, or on a missing text, which rejects an empty one.
    static const Command commands[] = {
        {"quit", 0, nullptr, false, &Automation::Quit},
        {"frames", 0, nullptr, false, &Automation::Frames},
        {"wait", 0, nullptr, false, &Automation::Wait},
        {"seed", 0, nullptr, false, &Automation::Seed},
        {"echo", 0, nullptr, false, &Automation::Echo},
        {"dump", 0, nullptr, false, &Automation::Dump},
        {"back", 0, nullptr, false, &Automation::Back},
        {"scene", 2, "needs a name", false, &Automation::WaitForScene},
        {"shot", 0, "needs a file name", false, &Automation::Shot},
        {"resize", 0, "needs WxH", false, &Automation::Resize},
        {"tap", 4, "needs a path", true, &Automation::Tap},
        {"taplink", 4, "needs a path", true, &Automation::TapLink},
        {"type", 2, "needs a path", true, &Automation::Type},
        {"scroll", 4, "needs a path", true, &Automation::Scroll},
        {"until", 4, "needs a path", true, &Automation::Until},
        {"expect", 3, "needs a path", true, &Automation::Expect},
    };
    for (const Command& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

bool Automation::Execute(Runtime& runtime, const std::string& line) {
    // There is a first word because BeforeFrame skips blank lines and strips the indentation.
    std::vector<std::string> w = Words(line, 2);
    const std::string command = w[0];
    const std::string rest = w.size() > 1 ? w[1] : "";
    const Command* found = FindCommand(command);
    if (!found) return Fail(runtime, "unknown command '" + command + "'");
    Args args = found->words == 0 ? Args{rest} : Words(rest, found->words);
    if (found->missing && (args.empty() || args[0].empty())) return Fail(runtime, command + " " + found->missing);
    // Done before the command runs because taps and scrolls aim at the centre of world rectangles.
    if (found->onNodes) runtime.ApplyLayout();
    return (this->*found->run)(runtime, args);
}

bool Automation::Quit(Runtime& runtime, const Args&) {
    runtime.Quit(0);
    return true;
}

bool Automation::Frames(Runtime&, const Args& a) {
    // A missing or non-numeric count parses as 0 and is raised to one frame.
    framesLeft = std::max(1, std::atoi(a[0].c_str()));
    waiting = true;
    return true;
}

bool Automation::Wait(Runtime&, const Args& a) {
    waitUntilTime = Time::Now() + std::atof(a[0].c_str());
    waiting = waitUntilTime > Time::Now();
    return true;
}

bool Automation::Seed(Runtime&, const Args& a) {
    // With no number the seed is 0, so a bare "seed" is repeatable as well.
    Random::Seed(std::strtoull(a[0].c_str(), nullptr, 10));
    return true;
}

bool Automation::Echo(Runtime&, const Args& a) {
    std::fprintf(stderr, "%s\n", a[0].c_str());
    return true;
}

bool Automation::Dump(Runtime& runtime, const Args&) {
    std::fprintf(stderr, "%s", runtime.DumpTree().c_str());
    return true;
}

bool Automation::Back(Runtime& runtime, const Args&) {
    runtime.InjectEvent({InputEvent::Kind::Back, {}, 0, {}});
    return true;
}

bool Automation::WaitForScene(Runtime&, const Args& a) {
    waitScene = a[0];
    waitSceneSeen = false;
    // An optional second word replaces the default timeout. The scene is not tested here: even if
    // it is already current, BeforeFrame needs one call to notice it and another to move on.
    deadline = Time::Now() + (a.size() > 1 ? std::atof(a[1].c_str()) : options.defaultTimeout);
    waiting = true;
    return true;
}

bool Automation::Shot(Runtime& runtime, const Args& a) {
    std::filesystem::path file = a[0];
    // A relative name lands under shotsDir, which FromFile sets to the script's own directory when
    // none is given; an absolute one is used as it is.
    if (file.is_relative() && !options.shotsDir.empty()) file = std::filesystem::path(options.shotsDir) / file;
    std::error_code ec;
    // The overload with an error code does not throw for a file system error, and a directory that
    // already exists is not one.
    std::filesystem::create_directories(file.parent_path(), ec);
    runtime.ApplyLayout();
    if (!runtime.GetPlatform().Screenshot(runtime, file.string()))
        return Fail(runtime, "could not write screenshot " + file.string());
    Log::Info("Screenshot written: " + file.string());
    return true;
}

bool Automation::Resize(Runtime& runtime, const Args& a) {
    auto size = ParseScreenSize(a[0]);
    if (!size) return Fail(runtime, "resize takes WxH, not '" + a[0] + "'");
    runtime.GetPlatform().Resize(size->width, size->height);
    return true;
}

bool Automation::Tap(Runtime& runtime, const Args& a) {
    const std::string& path = a[0];
    Node* node = runtime.FindNode(path);
    if (!Visible(node)) return Fail(runtime, node ? "not visible" : "no such node", path);
    Vec2 center = node->GetWorldRect().Center();
    Node* hit = runtime.HitTest(center);
    bool reaches = false;
    // The hit may be a child, such as a label inside a button, so its ancestors are searched for
    // the node. An unrelated node lying on top fails the command instead of receiving the tap.
    for (const Node* h = hit; h; h = h->GetParent())
        reaches |= h == node;
    if (!reaches)
        return Fail(runtime, "a tap at its centre reaches " + (hit ? hit->GetPath() : std::string("nothing")), path);
    if (Button* b = hit->GetButton(); b && !b->interactable) return Fail(runtime, "not interactable", path);
    runtime.InjectTap(center);
    return true;
}

bool Automation::TapLink(Runtime& runtime, const Args& a) {
    const std::string& path = a[0];
    Node* node = runtime.FindNode(path);
    if (!Visible(node)) return Fail(runtime, node ? "not visible" : "no such node", path);
    Text* text = node->GetText();
    if (!text || a.size() < 2) return Fail(runtime, "taplink needs a text node and a link id", path);
    // The layout is computed for the node's world rectangle, so the centre of a link's box can be
    // used as a tap position. The first box with the id is taken.
    for (const auto& link : text->Layout(node->GetWorldRect(), runtime.GetPlatform().Measurer()).links) {
        if (link.id != a[1]) continue;
        runtime.InjectTap(link.box.Center());
        return true;
    }
    return Fail(runtime, "no link '" + a[1] + "' in the text", path);
}

bool Automation::Type(Runtime& runtime, const Args& a) {
    const std::string& path = a[0];
    Node* node = runtime.FindNode(path);
    if (!Visible(node) || !node->GetInputField()) return Fail(runtime, "no visible input field", path);
    // Order matters: the text event carries neither position nor path, so the tap on the field has
    // to go in ahead of it. With no text given, an empty string is sent.
    runtime.InjectTap(node->GetWorldRect().Center());
    runtime.InjectEvent({InputEvent::Kind::Text, {}, 0, a.size() > 1 ? a[1] : ""});
    return true;
}

bool Automation::Scroll(Runtime& runtime, const Args& a) {
    const std::string& path = a[0];
    Node* node = runtime.FindNode(path);
    if (!Visible(node)) return Fail(runtime, "not visible", path);
    // The event names no node, so the centre of the node stands for it; the amount is 200 unless
    // given.
    runtime.InjectEvent({InputEvent::Kind::Scroll,
                         node->GetWorldRect().Center(),
                         a.size() > 1 ? float(std::atof(a[1].c_str())) : 200.0f,
                         {}});
    return true;
}

bool Automation::Until(Runtime& runtime, const Args& a) {
    if (a.size() < 2) return Fail(runtime, "until needs a path and a state");
    waitPath = a[0];
    waitState = a[1];
    deadline = Time::Now() + (a.size() > 2 ? std::atof(a[2].c_str()) : options.defaultTimeout);
    std::string why;
    // If the state already holds, the script goes on within the same frame; otherwise BeforeFrame
    // repeats this check until the deadline.
    if (CheckState(runtime, waitPath, waitState, why)) {
        waitPath.clear();
        return true;
    }
    waiting = true;
    return true;
}

bool Automation::Expect(Runtime& runtime, const Args& a) {
    if (a.size() < 2) return Fail(runtime, "expect needs a path and a condition");
    const std::string& path = a[0];
    // The table split the line into three, so the condition is joined again and cut in two.
    // "expect A text Score: 3" ends as "text" and "Score: 3", with the space in the pattern kept.
    std::vector<std::string> cond = Words(a[1] + (a.size() > 2 ? " " + a[2] : ""), 2);
    if (cond[0] == "text") {
        Node* node = runtime.FindNode(path);
        if (!node || !node->GetText()) return Fail(runtime, node ? "no text on the node" : "no such node", path);
        std::string plain = node->GetText()->GetPlainText();
        std::string pattern = cond.size() > 1 ? cond[1] : "";
        try {
            // A match anywhere in the plain text is enough; a script that means the whole text has
            // to anchor its pattern.
            if (!std::regex_search(plain, std::regex(pattern)))
                return Fail(runtime, "text is \"" + plain + "\", expected /" + pattern + "/", path);
        } catch (const std::regex_error& e) {
            // No path is passed, so the tree is not printed for a mistake in the script itself.
            return Fail(runtime, std::string("bad regular expression: ") + e.what());
        }
        return true;
    }
    std::string why;
    // Checked once, with no waiting, unlike "until".
    if (!CheckState(runtime, path, cond[0], why)) return Fail(runtime, path + " " + why, path);
    return true;
}

} // namespace Engine
