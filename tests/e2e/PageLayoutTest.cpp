// Every page and dialog of the real executable, in every installed language, at each supported screen
// size: the game page (main screen, a task, the settings menu, the held gear's countdown balloon, the
// tutorial), each game dialog, the parents' question, the report page and its question, the parents' page
// at its top and at its end. The scene is dumped at each stop with the captions the game shows, and every
// shown text is checked: no smaller than the smallest readable size, inside the screen, and inside the
// panel it is drawn on (the smallest picture under its centre, such as a dialog's frame, a ribbon, a row
// or a balloon), and no two captions of a menu touching.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace ss {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The smallest text a child or a parent reads at arm's length on a tablet: 14 pixels high (the font's
// size in pixels), on every screen.
constexpr float kSmallestReadable = 14;
// Rounding of text boxes to whole pixels.
constexpr float kTolerance = 1.5f;
// Captions side by side (a menu's) keep at least this many pixels apart, so that each reads as its own.
constexpr float kCaptionGap = 12;

// The stops, each ending with a dump named after it.
const char* const kScript = R"(frames 10
dump main.json
tap Game/Application/GamePage/Controls/Play
wait 3
dump task.json
tap Game/Application/GamePage/Controls/Exit
frames 5
tap Game/Application/GamePage/Controls/RateUs
frames 3
dump question.json
tap Game/Application/GamePage/Dialogs/QuestionDialog/Close
frames 3
press Game/Application/GamePage/Controls/Settings
wait 1.2
dump balloon.json
wait 1.3
release Game/Application/GamePage/Controls/Settings
frames 3
dump menu.json
tap Game/Application/GamePage/Controls/Menu/Range
frames 3
dump range.json
tap Game/Application/GamePage/Dialogs/RangeDialog/No
tap Game/Application/GamePage/Controls/Menu/Forms
frames 3
dump forms.json
tap Game/Application/GamePage/Dialogs/FormsDialog/No
tap Game/Application/GamePage/Controls/Menu/Reset
frames 3
dump reset.json
tap Game/Application/GamePage/Dialogs/ResetDialog/No
tap Game/Application/GamePage/Controls/Menu/Report
wait 0.8
dump report.json
tap Game/Application/ReportPage/Clear
frames 3
dump report_question.json
tap Game/Application/ReportPage/Question/No
tap Game/Application/ReportPage/Back
wait 0.8
tap Game/Application/GamePage/Controls/Menu/Parents
wait 0.8
dump parents.json
drag Game/Application/ParentsPage/Settings/List/4.Checkbox 0 -900
wait 1.5
dump parents_middle.json
drag Game/Application/ParentsPage/Settings/List/4.Checkbox 0 -2500
wait 1.5
dump parents_end.json
tap Game/Application/ParentsPage/Settings/List/10.Button
wait 0.8
tap Game/Application/GamePage/Controls/Menu/Back
frames 3
tap Game/Application/GamePage/Controls/Help
wait 5
dump tutorial.json
)";

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float Area() const { return Width() * Height(); }
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool Inside(const Box& o) const {
        return left >= o.left - kTolerance && right <= o.right + kTolerance && top >= o.top - kTolerance &&
               bottom <= o.bottom + kTolerance;
    }
    bool Near(const Box& o, float gap) const {
        return left < o.right + gap && o.left < right + gap && top < o.bottom && o.top < bottom;
    }
};

std::string Show(const Box& b) {
    std::ostringstream out;
    out << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
    return out.str();
}

struct Shown {
    std::string path;
    Box box;
    std::string text;  // empty for a picture
    float pixelSize = 0;
    bool scrolled = false;  // inside a scroll view, whose clip hides what lies beyond it
    bool round = false;     // a balloon: its picture fills the ellipse inside its box, not the box
};

const json* Fields(const json& node, const char* type) {
    for (const json& c : node["components"])
        if (c["type"] == type && c.value("enabled", true)) return &c["fields"];
    return nullptr;
}

// The shown texts and pictures of the dump: active, visible (not faded out), with a box on screen.
void Collect(const json& node, std::vector<Shown>& texts, std::vector<Shown>& pictures,
             bool scrolled = false) {
    if (!node.value("activeInHierarchy", false)) return;
    scrolled = scrolled || Fields(node, "ScrollView") != nullptr;
    if (node.contains("screenRect")) {
        const json& r = node["screenRect"];
        const Box box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        if (const json* label = Fields(node, "Label")) {
            const std::string text = (*label)["text"].get<std::string>();
            const float height = (*label)["height"].get<float>();
            const bool visible =
                (*label)["alpha"].get<float>() > 0.05f && (*label)["color"][3].get<float>() > 0.05f;
            // The size drawn: a shrinking label may print smaller than its font size.
            const float printed = (*label).contains("printedSize") && (*label)["printedSize"].get<float>() > 0
                                      ? (*label)["printedSize"].get<float>()
                                      : (*label)["fontSize"].get<float>();
            if (visible && text.find_first_not_of(" \n") != std::string::npos && height > 0)
                texts.push_back({node["path"], box, text, printed * box.Height() / height, scrolled});
        } else if (const json* sprite = Fields(node, "SpriteWidget")) {
            if ((*sprite)["alpha"].get<float>() > 0.05f && (*sprite)["color"][3].get<float>() > 0.05f)
                pictures.push_back({node["path"], box, "", 0, scrolled,
                                    (*sprite)["spriteName"].get<std::string>().rfind("balloon", 0) == 0});
        }
    }
    for (const json& child : node["children"]) Collect(child, texts, pictures, scrolled);
}

// How many leading path elements two paths share.
std::size_t Shared(const std::string& a, const std::string& b) {
    std::size_t n = 0, i = 0;
    for (; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '/') ++n;
    if ((i == a.size() || a[i] == '/') && (i == b.size() || b[i] == '/')) ++n;
    return n;
}

bool IsAncestor(const std::string& maybe, const std::string& path) {
    return path.size() > maybe.size() && path.compare(0, maybe.size(), maybe) == 0 &&
           path[maybe.size()] == '/';
}

class PageLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PageLayoutTest, EveryTextOfEveryPageIsReadableAndInsideItsPanel) {
    const char* exe = std::getenv("STARSUMS_EXE");
    ASSERT_NE(exe, nullptr) << "STARSUMS_EXE names the game";
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / ("page-layout-" + size);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path script = folder / "stops.script";
    std::ofstream(script) << kScript;
    const Box screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    float smallest = 1e9f;
    std::string smallestAt;
    int checked = 0;
    // Every language the game ships, as its own list names them.
    std::vector<std::string> languages;
    std::ifstream list(fs::path(exe).parent_path() / "resources" / "Languages.json");
    ASSERT_TRUE(list) << "the game's list of languages";
    for (const json& entry : json::parse(list)) languages.push_back(entry["code"].get<std::string>());
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& language : languages) {
        const fs::path shots = folder / language;
        fs::create_directories(shots);
        const std::string command = std::string("'") + exe + "' --headless --size " + size + " --language " +
                                    language + " --script '" + script.string() + "' --shots '" +
                                    shots.string() + "' > '" + (shots / "run.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << language << ": see " << (shots / "run.log");
        for (const char* stop :
             {"main", "task", "question", "balloon", "menu", "range", "forms", "reset", "report",
              "report_question", "parents", "parents_middle", "parents_end", "tutorial"}) {
            SCOPED_TRACE(language + " " + size + " " + stop);
            std::ifstream in(shots / (std::string(stop) + ".json"));
            ASSERT_TRUE(in) << stop;
            const json dump = json::parse(in);
            std::vector<Shown> texts, pictures;
            for (const json& root : dump["nodes"]) Collect(root, texts, pictures);
            // A dialog's backdrop covers everything behind it: only the topmost dialog is read.
            std::string scope = "Game";
            for (const Shown& p : pictures)
                if (p.path.size() > 9 && p.path.compare(p.path.size() - 9, 9, "/Backdrop") == 0)
                    scope = p.path.substr(0, p.path.size() - 9);
            const auto inScope = [&](const Shown& s) { return s.path == scope || IsAncestor(scope, s.path); };
            std::erase_if(texts, [&](const Shown& t) { return !inScope(t); });
            std::erase_if(pictures, [&](const Shown& p) { return !inScope(p); });
            for (const Shown& t : texts) {
                // Scrolled out of its view: not shown.
                if (t.scrolled && !t.box.Inside(screen)) continue;
                ++checked;
                if (t.pixelSize < smallest) {
                    smallest = t.pixelSize;
                    smallestAt = language + " " + stop + " " + t.path;
                }
                EXPECT_GE(t.pixelSize, kSmallestReadable) << t.path << " \"" << t.text << "\"";
                EXPECT_TRUE(t.box.Inside(screen)) << t.path << " \"" << t.text << "\" " << Show(t.box);
                // Its panel: of the pictures under the text's centre (not the whole screen, not drawn by the
                // text's own subtree), the nearest relative in the scene, and of those the smallest.
                const float cx = (t.box.left + t.box.right) / 2, cy = (t.box.top + t.box.bottom) / 2;
                const Shown* panel = nullptr;
                for (const Shown& p : pictures) {
                    if (!p.box.Contains(cx, cy) || p.box.Area() > 0.8f * screen.Area() ||
                        IsAncestor(t.path, p.path))
                        continue;
                    if (!panel || Shared(p.path, t.path) > Shared(panel->path, t.path) ||
                        (Shared(p.path, t.path) == Shared(panel->path, t.path) &&
                         p.box.Area() < panel->box.Area()))
                        panel = &p;
                }
                // A line's box holds room above and below its letters: the letters are about its middle 70 %.
                const float slack = 0.15f * t.box.Height();
                const Box letters{t.box.left, t.box.top + slack, t.box.right, t.box.bottom - slack};
                if (panel && !panel->round) {
                    EXPECT_TRUE(letters.Inside(panel->box))
                        << t.path << " \"" << t.text << "\" " << Show(t.box) << " crosses " << panel->path
                        << " " << Show(panel->box);
                }
                if (panel && panel->round) {
                    // Every corner of the letters inside the balloon's ellipse, short of its rim.
                    const float rx = 0.9f * panel->box.Width() / 2, ry = 0.9f * panel->box.Height() / 2;
                    const float px = (panel->box.left + panel->box.right) / 2;
                    const float py = (panel->box.top + panel->box.bottom) / 2;
                    for (const float x : {letters.left, letters.right})
                        for (const float y : {letters.top, letters.bottom}) {
                            const float dx = (x - px) / rx, dy = (y - py) / ry;
                            EXPECT_LE(dx * dx + dy * dy, 1.0f)
                                << t.path << " \"" << t.text << "\" " << Show(t.box) << " reaches the rim of "
                                << panel->path << " " << Show(panel->box);
                        }
                }
            }
            // Captions of one row of buttons (the settings menu's) do not run into each other.
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const Shown &a = texts[i], &b = texts[j];
                    if (a.path.find("/Menu/") == std::string::npos ||
                        b.path.find("/Menu/") == std::string::npos)
                        continue;
                    EXPECT_FALSE(a.box.Near(b.box, kCaptionGap))
                        << a.path << " \"" << a.text << "\" and " << b.path << " \"" << b.text << "\" touch";
                }
        }
    }
    EXPECT_GT(checked, 500);
    std::cout << size << ": " << checked << " texts checked; the smallest is " << smallest << " px ("
              << smallestAt << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, PageLayoutTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1920, 1080}, std::pair{768, 1024}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace ss
