/*
 * Checks the shipped pictures in two ways: that each path listed here resolves through
 * Engine::Resources, and that the files on disk keep to a drawable format. The path lists come
 * from GameImagePaths, written by hand, and GuidePaths, read out of the art guide. SvgProblem
 * judges SVG text with regular expressions and draws nothing, so a picture that passes has only
 * met the listed rules. The fixture points Engine::Resources at the asset folder before each
 * lookup, while the SvgProblem cases at the end need no files.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two string literals are joined at compile time here, so COURTCALL_SOURCE_DIR has to be defined
// by the build as a quoted literal.
const std::string AssetsDir = COURTCALL_SOURCE_DIR "/assets";
// The player creation screen offers this many referee pictures, "Sprites/Avatars/1" upwards.
constexpr int RefereeAvatars = 8;

// Binary mode keeps line endings as they are on disk, which the PNG signature check needs. A file
// that can't be opened gives an empty string rather than an error, so callers notice it through a
// failed check on the contents.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Number(int n) {
    return std::to_string(n);
}

// Every image the game loads by path, with each number its random draws can give.
std::vector<std::string> GameImagePaths() {
    std::vector<std::string> paths;
    const std::vector<std::string> colours = {"Black", "White", "Green", "Yellow", "Red", "Blue"};
    // The numbers are spelled out because the run has gaps at 3 and 7. Folder and file share the
    // number, as in "Court/4/4".
    for (int n : {1, 2, 4, 5, 6, 8, 9, 10, 11, 12})
        paths.push_back("Sprites/Basketball/Court/" + Number(n) + "/" + Number(n));
    for (const auto& colour : colours)
        paths.push_back("Sprites/Player Icons/" + colour);
    paths.push_back("Sprites/Player Icons/Ring");
    for (int n = 1; n <= 3; ++n)
        paths.push_back("Sprites/Basketball/Balls/" + Number(n));
    // Two regions, six colours and 22 numbers make 264 paths, so one missing picture fails under
    // its own name.
    for (const std::string region : {"Europe", "Africa"})
        for (const auto& colour : colours)
            for (int n = 1; n <= 22; ++n)
                paths.push_back("Sprites/Player Avatars/" + region + "/" + colour + "/" + Number(n));
    for (int n = 1; n <= 10; ++n)
        paths.push_back("Sprites/Player Avatars/Coach/" + Number(n));
    for (int n = 1; n <= RefereeAvatars; ++n)
        paths.push_back("Sprites/Avatars/" + Number(n));
    for (const std::string warning : {"Green", "Yellow", "Orange", "Red"})
        paths.push_back("Sprites/Warnings/" + warning);
    paths.push_back("Sprites/Whistle/Color Whistle");
    paths.push_back("Sprites/Basketball/America Flag/America");
    for (const std::string flag : {"USA", "China", "France", "Australia", "Argentina", "Serbia", "Greece", "Spain"})
        paths.push_back("Sprites/Flags/" + flag);
    for (const std::string post : {"Night Camp", "Trip", "Blog", "Yacht", "Stocks", "Room", "Sky", "Bicycle", "House",
                                   "Mountain", "Island", "Videogame"})
        paths.push_back("Sprites/Social Network Content/" + post + "/" + post);
    for (const std::string image : {"Dress Room", "Award", "Cup"})
        paths.push_back("Sprites/Basketball/Images/" + image + "/" + image);
    paths.push_back("Our Game Icons/TolvamiWide");
    paths.push_back("Our Game Icons/ZanberoWide");
    const std::string backgrounds = "Sprites/Basketball/Court Background/";
    for (int n : {2, 4, 5, 6, 8})
        paths.push_back(backgrounds + "Street/" + Number(n) + "/" + Number(n));
    for (int n : {1, 5, 13, 14})
        paths.push_back(backgrounds + "Leagues/" + Number(n) + "/" + Number(n));
    for (int n : {2, 17, 18, 19, 20})
        paths.push_back(backgrounds + "League 1/" + Number(n) + "/" + Number(n));
    // This variant sits in the folder of background 18 under another file name, so the loop above
    // can't produce it.
    paths.push_back(backgrounds + "League 1/18/18 Clean");
    return paths;
}

// The literal resource paths in the tables of the art guide (patterns such as ".../N" are left out).
std::vector<std::string> GuidePaths() {
    std::vector<std::string> paths;
    std::string text = Read(COURTCALL_SOURCE_DIR "/docs/art.md");
    // Group 1 is the whole path between the backticks and group 2 only its top folder, which is
    // why the loop reads group 1.
    std::regex quoted("`((Sprites|Sounds|Our Game Icons)/[^`]+)`");
    // A placeholder must fill a whole path segment: "Sprites/Flags/NAME" is dropped, while "Night
    // Camp" stays although it begins with N.
    std::regex placeholder("(^|/)(N|R|C|NAME)(/|$)");
    // The iterator keeps pointers into text and quoted, so both must stay alive and unchanged
    // while it runs.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
        std::string path = (*it)[1];
        if (!std::regex_search(path, placeholder)) paths.push_back(path);
    }
    return paths;
}

// What SDL2_image's SVG rasteriser draws correctly; returns the first broken rule, or "".
std::string SvgProblem(const std::string& svg) {
    size_t root = svg.find("<svg");
    if (root == std::string::npos) return "no <svg> element";
    // Cutting out the opening tag keeps the size checks from being met by the width or height of
    // an inner shape. If the tag is never closed, substr simply runs to the end of the text.
    std::string tag = svg.substr(root, svg.find('>', root) - root);
    std::smatch m;
    // The closing quote must follow the digits, so "100%" and "10px" are refused along with zero.
    // The leading space stops a match inside a longer attribute name such as stroke-width.
    for (const char* size : {"width", "height"})
        if (!std::regex_search(tag, m, std::regex(std::string(" ") + size + "=\"([0-9.]+)\"")) || std::stod(m[1]) <= 0)
            return std::string("root has no positive ") + size;
    if (!std::regex_search(tag, std::regex(" viewBox=\"0 0 [0-9.]+ [0-9.]+\""))) return "root has no viewBox";
    // These are plain substring searches over the whole file, so "href=" also catches
    // "xlink:href=", and a banned word inside an XML comment counts too.
    for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<style", "<use", "<image", "<foreignObject",
                               " style=", "href=", "clip-path=", "filter="})
        if (svg.find(banned) != std::string::npos) return std::string("uses ") + banned;
    // The ids are gathered before the colours are looked at, so a fill may point to a gradient
    // defined further down.
    std::set<std::string> ids;
    std::regex id(" id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1]);
    // The equals sign right after the name leaves stroke-width and fill-opacity out. An empty
    // value still matches and is then reported, since it is none of the accepted forms.
    std::regex paint(" (fill|stroke|stop-color)=\"([^\"]*)\"");
    std::regex hex("#[0-9a-fA-F]{6}");
    std::regex url("url\\(#([^)]+)\\)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it) {
        std::string value = (*it)[2];
        std::smatch ref;
        if (value == "none" || std::regex_match(value, hex)) continue;
        // The whole value must be the reference: "url(#g1)" passes when g1 is a known id, while
        // "url(#g1) none" does not.
        if (std::regex_match(value, ref, url) && ids.count(ref[1])) continue;
        return (*it)[1].str() + "=\"" + value + "\" is not a hex colour, none or a gradient of the file";
    }
    // Closing tags begin with "</" and don't match, so each gradient is tested once, on its
    // opening tag, whether or not a shape uses it.
    std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it)
        if (it->str().find("gradientUnits=\"userSpaceOnUse\"") == std::string::npos)
            return "a gradient without gradientUnits=\"userSpaceOnUse\"";
    return "";
}

class ImageAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetAssetsDir(AssetsDir); }
};

TEST_F(ImageAssetsTest, EveryImageTheGameNamesResolves) {
    for (const auto& path : GameImagePaths())
        EXPECT_TRUE(Engine::Resources::HasSprite(path)) << path;
}

TEST_F(ImageAssetsTest, EveryPathInTheArtGuideResolves) {
    auto paths = GuidePaths();
    // An unreadable guide gives no paths, and the loop below would then pass without checking
    // anything.
    ASSERT_GT(paths.size(), 150u) << "the guide's tables were not read";
    for (const auto& path : paths) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. Sounds and sprites have separate lookups.
        bool sound = path.rfind("Sounds/", 0) == 0;
        EXPECT_TRUE(sound ? Engine::Resources::ResolveSound(path).has_value() : Engine::Resources::HasSprite(path))
            << path;
    }
}

TEST_F(ImageAssetsTest, EveryImageKeepsToTheRasterisersRules) {
    int checked = 0;
    for (const char* folder : {"Sprites", "Our Game Icons"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(AssetsDir) / folder)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            std::string name = fs::relative(entry.path(), AssetsDir).string();
            if (ext == ".svg") {
                EXPECT_EQ(SvgProblem(Read(entry.path())), "") << name;
            } else {
                EXPECT_EQ(ext, ".png") << name << ": images are SVG or PNG";
                // A file shorter than eight bytes yields a shorter string and fails the comparison
                // instead of throwing.
                EXPECT_EQ(Read(entry.path()).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
            }
            ++checked;
        }
    EXPECT_GT(checked, 400);
}

TEST(SvgRulesTest, CatchesWhatTheRasteriserMisdraws) {
    // A valid root shared by nearly all cases means that a rejected one fails for the rule it is
    // named after, not for its size or viewBox.
    const std::string head =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">";
    struct Case {
        const char* name;
        std::string svg;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"hex colours", head + "<rect width=\"5\" height=\"5\" fill=\"#12ab3C\" stroke=\"none\"/></svg>", true},
        {"user-space gradient",
         head + "<defs><linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\">"
                "<stop offset=\"0%\" stop-color=\"#ffffff\"/></linearGradient></defs><rect fill=\"url(#g1)\"/></svg>",
         true},
        {"colour name", head + "<rect fill=\"red\"/></svg>", false},
        {"short hex", head + "<rect fill=\"#fff\"/></svg>", false},
        {"missing gradient", head + "<rect fill=\"url(#g9)\"/></svg>", false},
        {"bounding-box gradient",
         head + "<defs><linearGradient id=\"g1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"></linearGradient></defs></svg>",
         false},
        {"text", head + "<text>hi</text></svg>", false},
        {"style sheet", head + "<style>rect{fill:#000000}</style></svg>", false},
        {"no viewBox", "<svg width=\"10\" height=\"10\"><rect fill=\"#000000\"/></svg>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SvgProblem(c.svg).empty(), c.ok) << c.name << ": " << SvgProblem(c.svg);
}

} // namespace
