// The real executable, headless, in every installed language: a child's session driven through the
// automation's standard-input script. The driver reads each task's equation from the scene (the form from
// the page, the two numbers from the equation's labels), types the answer on the keypad and sees the
// star; on the first word problem it watches the karaoke colour the words in reading order.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ss {
namespace {

namespace fs = std::filesystem;

/// The executable with a script on its standard input, line by line, and its standard output read back.
class Session {
  public:
    // Two pipes link the processes: the parent writes commands to in[1] and reads replies from
    // out[0]. If a pipe cannot be made, both streams stay null and Running() is false, which a
    // caller must check before Send or Dump.
    Session(const std::string& language, const fs::path& shots) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // If the child kept its copy of this write end, its standard input would never reach
            // end of file, even after the parent closed its own.
            close(in[1]);
            close(out[0]);
            const char* exe = std::getenv("STARSUMS_EXE");
            // The seed is the same for each language. Standard error is not redirected, so the
            // game's messages land in the test's own log.
            execl(exe, exe, "--headless", "--script", "-", "--language", language.c_str(), "--shots",
                  shots.c_str(), "--seed", "7", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent drops the child's ends. With out[1] still open here, reading the replies
        // would wait forever after the child had exited.
        close(in[0]);
        close(out[1]);
        commands = fdopen(in[1], "w");
        replies = fdopen(out[0], "r");
    }
    // Covers tests that leave early through an ASSERT. Both pipes are closed before the wait, so
    // the child sees the end of its script and cannot block on output nobody reads. After Finish
    // the command stream is null and pid is -1, so neither is handled twice.
    ~Session() {
        if (commands) std::fclose(commands);
        if (replies) std::fclose(replies);
        if (pid > 0) waitpid(pid, &status, 0);
    }
    bool Running() const { return commands && replies; }

    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), commands);
        // A stream on a pipe is buffered in full. Unflushed, the line would stay in this process
        // while Dump waits for its answer.
        std::fflush(commands);
    }
    /// The scene as JSON ("dump -"); null when the run has ended.
    nlohmann::json Dump() {
        Send("dump -");
        std::string text;
        char buffer[4096];
        // Lines before the document are the replies of earlier commands ("screenshot FILE").
        while (std::fgets(buffer, sizeof buffer, replies)) {
            // The document starts at a line that is just an opening brace and ends at one that is
            // just a closing brace; nested braces are indented and do not match. fgets hands over
            // lines beyond 4095 characters in pieces, which are simply appended.
            if (text.empty() && std::string(buffer) != "{\n") continue;
            text += buffer;
            if (std::string(buffer) == "}\n") {
                // Parsing with exceptions off yields a discarded value for broken text. It is
                // turned into null, so callers need only is_object() for both a broken dump and an
                // ended run.
                auto scene = nlohmann::json::parse(text, nullptr, false);
                return scene.is_discarded() ? nlohmann::json() : scene;
            }
        }
        return nullptr;
    }
    int Finish() {
        Send("frames 1");
        // Closing the stream is what ends the script: the child reads end of file after the last
        // line.
        std::fclose(commands);
        commands = nullptr;
        char buffer[4096];
        // Reads until the child closes its output. Unread replies could otherwise fill the pipe
        // and block the child, and the wait below would never return.
        while (std::fgets(buffer, sizeof buffer, replies)) {
        }
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid = -1;
    int status = 0;
    FILE* commands = nullptr;
    FILE* replies = nullptr;
};

// Searches depth first, the node itself before its children. The result points into the given
// document, so the scene must outlive it.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& path) {
    if (node.value("path", "") == path) return &node;
    if (node.contains("children"))
        for (const auto& child : node["children"])
            if (const auto* found = FindNode(child, path)) return found;
    return nullptr;
}

// Null stands for a missing node as well as for a node without such a component. The pointer is
// valid only as long as the scene is.
const nlohmann::json* Component(const nlohmann::json& scene, const std::string& path,
                                const std::string& type) {
    for (const auto& root : scene["nodes"]) {
        if (const auto* node = FindNode(root, path))
            for (const auto& c : (*node)["components"])
                if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

struct EquationLabel {
    int row = 0;
    int index = 0;
    std::string text;
    bool read = false;  // in the karaoke's colour
};

/// The karaoke's colour for words already read (its ReadColor field), set from the first dump.
std::vector<double> readColour;

// Needs readColour to be set beforehand; while it is empty no label counts as read.
void CollectLabels(const nlohmann::json& node, std::vector<EquationLabel>& out) {
    const std::string path = node.value("path", "");
    const auto row = path.find("/EquationRow_");
    if (row != std::string::npos && node.value("activeInHierarchy", false)) {
        for (const auto& c : node["components"]) {
            if (c.value("type", "") != "Label") continue;
            // 13 is the length of "/EquationRow_". A path ending in "/EquationRow_1/4" leaves
            // "1/4", hence row 1 and index 4.
            const std::string tail = path.substr(row + 13);
            EquationLabel label;
            label.row = std::atoi(tail.c_str());
            label.index = std::atoi(tail.substr(tail.find('/') + 1).c_str());
            label.text = c["fields"].value("text", "");
            const auto colour = c["fields"]["color"];
            // The size check comes first so that the elements can be indexed. The tolerance of
            // 0.01 absorbs rounding in the dump, and only the first three components are compared.
            label.read = colour.is_array() && readColour.size() >= 3 &&
                         std::abs(colour[0].get<double>() - readColour[0]) < 0.01 &&
                         std::abs(colour[1].get<double>() - readColour[1]) < 0.01 &&
                         std::abs(colour[2].get<double>() - readColour[2]) < 0.01;
            out.push_back(label);
        }
    }
    if (node.contains("children"))
        for (const auto& child : node["children"]) CollectLabels(child, out);
}

/// The equation's labels in reading order.
std::vector<EquationLabel> Equation(const nlohmann::json& scene) {
    std::vector<EquationLabel> labels;
    for (const auto& root : scene["nodes"]) CollectLabels(root, labels);
    // Row and index are compared as numbers, so label 10 comes after label 2, which a comparison
    // of the paths as text would reverse.
    std::sort(labels.begin(), labels.end(), [](const EquationLabel& a, const EquationLabel& b) {
        return a.row != b.row ? a.row < b.row : a.index < b.index;
    });
    return labels;
}

bool IsNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The answer of a form for the equation's two numbers, in the order they are shown.
std::optional<int> Answer(const std::string& form, int x1, int x2) {
    // The numbers are the two visible ones, so for a question in the middle x2 is the result: 2 +
    // ? = 5 gives 5 - 2 = 3, and 7 - ? = 3 gives 7 - 3 = 4. With the question first, ? - 3 = 4
    // gives 3 + 4 = 7.
    if (form == "X1PLUSX2Type" || form == "QUESTIONMINUSX1Type") return x1 + x2;
    if (form == "X1MINUSX2Type" || form == "X1MINUSQUESTIONType") return x1 - x2;
    if (form == "X1PLUSQUESTIONType" || form == "QUESTIONPLUSX1Type") return x2 - x1;
    return std::nullopt;
}

// Called while the suite is being instantiated, before any test runs. A file that is absent or is
// not a list gives no codes.
std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    std::ifstream in(std::string(STARSUMS_BUILD_RESOURCES) + "/Languages.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_array())
        for (const auto& entry : list) codes.push_back(entry.value("code", ""));
    return codes;
}

class LanguagePlay : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguagePlay, OneSessionReadsAndAnswersTasksAndTheWordsColourInOrder) {
    ASSERT_NE(std::getenv("STARSUMS_EXE"), nullptr);
    // Set before the session is created, because the child takes over this environment when it is
    // forked.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const fs::path shots = fs::path(STARSUMS_TEST_TMP) / ("language-play-" + GetParam());
    // Clearing the folder keeps a screenshot of an earlier run from satisfying the last check of
    // this test. The language in its name separates the parameterized runs.
    fs::remove_all(shots);
    fs::create_directories(shots);
    Session session(GetParam(), shots);
    ASSERT_TRUE(session.Running());
    const std::string page = "Game/Application/GamePage";
    session.Send("frames 10");
    session.Send("tap " + page + "/Controls/Play");
    session.Send("wait 1.2");

    bool sawWordProblem = false;
    // At most four tasks are played, and the loop ends after the first word problem, which has to
    // turn up among them.
    for (int task = 0; task < 4 && !sawWordProblem; ++task) {
        nlohmann::json scene = session.Dump();
        ASSERT_TRUE(scene.is_object()) << "task " << task;
        const auto* game = Component(scene, page, "GamePage");
        ASSERT_NE(game, nullptr);
        const auto* karaoke = Component(scene, page + "/Karaoke", "Karaoke");
        ASSERT_NE(karaoke, nullptr);
        // Must come before Equation below, which compares each label with this colour.
        readColour = (*karaoke)["fields"]["ReadColor"].get<std::vector<double>>();
        const std::string name = (*game)["fields"].value("currentTask", "");
        const std::string form = name.substr(0, name.find('/'));
        std::vector<EquationLabel> labels = Equation(scene);
        std::vector<int> numbers;
        std::size_t words = 0;
        for (const auto& l : labels) {
            if (IsNumber(l.text))
                numbers.push_back(std::atoi(l.text.c_str()));
            else if (l.text.size() > 1 || std::isalpha(static_cast<unsigned char>(l.text[0])))
                ++words;
        }
        ASSERT_EQ(numbers.size(), 2u) << name;
        const auto answer = Answer(form, numbers[0], numbers[1]);
        ASSERT_TRUE(answer) << name;
        // The answer worked out from the screen must agree with the one the game holds.
        EXPECT_EQ(*answer, (*game)["fields"].value("answer", -1)) << name;

        if (words >= 3) {
            // A word problem: while it is spoken the coloured labels are always the first ones in
            // reading order, and their number only grows until every word is coloured.
            sawWordProblem = true;
            session.Send("screenshot word_problem_start.png");
            std::size_t before = 0;
            // Sixty steps of 0.2 seconds bound the watch to 12 seconds of script time. The picture
            // at step 8 is taken after nine waits, and the last check needs it, so the colouring
            // must not finish sooner.
            for (int step = 0; step < 60; ++step) {
                session.Send("wait 0.2");
                if (step == 8) session.Send("screenshot word_problem.png");
                const auto dump = session.Dump();
                ASSERT_TRUE(dump.is_object()) << name << " step " << step;
                const auto now = Equation(dump);
                // Length of the leading stretch in which each label is coloured or a number;
                // numbers are passed over because they need not take the colour.
                std::size_t read = 0;
                while (read < now.size() && (now[read].read || IsNumber(now[read].text))) ++read;
                std::size_t coloured = 0;
                for (const auto& l : now) coloured += l.read ? 1 : 0;
                std::size_t prefixColoured = 0;
                for (std::size_t i = 0; i < read; ++i) prefixColoured += now[i].read ? 1 : 0;
                // With labels coloured, number, plain, coloured the stretch is 2 long, so coloured
                // is 2 but prefixColoured is 1, and the check fails.
                EXPECT_EQ(coloured, prefixColoured)
                    << name << " step " << step << ": a later word is coloured first";
                EXPECT_GE(coloured, before) << name << " step " << step;
                before = coloured;
                if (read == now.size()) break;
            }
            // Words plus one-byte signs make up all labels except the numbers, so a number in the
            // read colour would push the count too high.
            EXPECT_EQ(
                before, words + 0 +
                            [&] {
                                std::size_t punctuation = 0;
                                for (const auto& l : labels)
                                    if (!IsNumber(l.text) && l.text.size() == 1 &&
                                        !std::isalpha(static_cast<unsigned char>(l.text[0])))
                                        ++punctuation;
                                return punctuation;
                            }())
                << name << ": not every label was coloured";
        }
        // Types the digits from the left: 12 taps Key_1, then Key_2.
        for (char digit : std::to_string(*answer)) session.Send("tap " + page + "/Field/Keypad/Key_" + digit);
        session.Send("tap " + page + "/Field/Keypad/Key_Enter");
        session.Send("wait 0.2");
        const auto after = session.Dump();
        ASSERT_TRUE(after.is_object()) << name;
        // The star has the index of the task, since each earlier task was answered correctly at
        // the first try.
        const auto* star = Component(after, page + "/Stars/Star" + std::to_string(task), "SpriteWidget");
        ASSERT_NE(star, nullptr);
        EXPECT_EQ((*star)["fields"].value("spriteName", ""), "star_full") << name;
        session.Send("wait 2.4");
    }
    EXPECT_TRUE(sawWordProblem);
    EXPECT_EQ(session.Finish(), 0);
    // Checked after Finish, when the process has ended and its files are complete.
    EXPECT_TRUE(fs::exists(shots / "word_problem.png"));
}

// The language code becomes the test's name. GoogleTest accepts only letters, digits and
// underscores there, so a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, LanguagePlay, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace ss
