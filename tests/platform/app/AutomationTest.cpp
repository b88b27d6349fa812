/*
 * Runs automation script commands against a real engine in a headless host and checks their effect
 * through a component that records the input reaching it. Text goes in through Automation::RunLine
 * or Automation::Run, the commands step the engine, and the results are read back from the probe,
 * the static Time and Application state, the two string streams and files in a temporary folder.
 * Because the application state is static, the fixture resets it before and after a test. The last
 * test needs no engine: it feeds a ScriptReader through a pipe.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Automation.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/ScriptReader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

/// Records the input it sees, and quits when told to.
class Probe final : public Component {
    SS_COMPONENT(Probe)
    int began = 0, moved = 0, ended = 0, returns = 0, focusLost = 0, paused = 0;
    // Overwritten by pointer events of every phase, so after a tap or drag it holds the release
    // point.
    Vec2 lastAt;
    // Two words and no digit: the expect tests need a value with a blank in it, the type test one
    // without any digit.
    std::string label = "hello world";
    float ratio = 0.5f;
    int answer = 42;
    std::string typed;
    // Makes the first pointer event ask for the quit from inside Update, in the middle of a
    // running command.
    bool quitOnTouch = false;

    // The fixture calls this for every test, but the registration must happen once per process,
    // hence the static flag. The label is registered under "ProbeBase" and the rest under "Probe",
    // so lookups through a base type can be tested with one C++ class.
    static void Register() {
        static bool done = false;
        if (std::exchange(done, true)) return;
        Reflection::Register<Probe>("ProbeBase").Member("label", &Probe::label);
        Reflection::Register<Probe>("Probe")
            .Base("ProbeBase")
            .Member("began", &Probe::began)
            .Member("ratio", &Probe::ratio)
            .Member("answer", &Probe::answer);
    }

  protected:
    void Update() override {
        for (const PointerEvent& e : Input::PointerEvents()) {
            lastAt = e.position;
            if (e.phase == PointerPhase::Began) ++began;
            if (e.phase == PointerPhase::Moved) ++moved;
            if (e.phase == PointerPhase::Ended) ++ended;
            if (quitOnTouch) Application::Quit();
        }
        if (Input::GetKeyDown(Key::Return)) ++returns;
        // Digits that go down in the same frame would be appended in ascending order, so 4 and 2
        // together would give "24". Reading "42" therefore shows that the keys arrived in separate
        // frames.
        for (char d = '0'; d <= '9'; ++d)
            if (Input::GetKeyDown(KeyFromName(std::string(1, d)))) typed += d;
    }
    void OnApplicationFocus(bool focused) override { focusLost += focused ? 0 : 1; }
    void OnApplicationPause(bool p) override { paused += p ? 1 : 0; }
};

class AutomationTest : public ::testing::Test {
  protected:
    // The engine and the automation already exist when this body runs. It builds Root with the
    // children Button, at (40, 30), and Hidden, which is inactive; the dump test relies on this
    // order.
    AutomationTest() {
        Application::Reset();
        Screen::SetSize(160, 120);
        Probe::Register();
        Node& root = engine.CreateNode("Root");
        Node& button = root.CreateChild("Button");
        button.GetTransform().SetLocalPosition({40, 30, 0});
        probe = &button.AddComponent<Probe>();
        Node& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        automation.SetOutputFolder(std::filesystem::path(STARSUMS_TEST_TMP) / "automation");
    }
    ~AutomationTest() override { Application::Reset(); }
    bool Line(std::string_view line) { return automation.RunLine(line); }

    // The order of these members matters: the host refers to the engine, and the automation to the
    // host and both streams, so each is built after what it uses and destroyed before it.
    Engine engine;
    HeadlessHost host{engine};
    std::ostringstream out, err;
    Automation automation{host, out, err};
    // Points at the component added to the Button node; the fixture does not own it.
    Probe* probe = nullptr;
};

TEST_F(AutomationTest, WaitAndFramesAdvanceTheFixedClock) {
    EXPECT_TRUE(Line("wait 1"));
    // One second is 60 frames of 1/60 s.
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_TRUE(Line("frames 3   # a comment"));
    EXPECT_TRUE(Line("   "));
    EXPECT_TRUE(Line("# only a comment"));
    // 60 + 3: the blank line and the comment line succeed without stepping a frame.
    EXPECT_EQ(Time::FrameCount(), 63);
    EXPECT_NEAR(Time::Now(), 63.0 / 60.0, 1e-4);
}

TEST_F(AutomationTest, TapGoesThroughInputAtTheNodesPoint) {
    ASSERT_TRUE(Line("tap Root/Button"));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->ended, 1);
    EXPECT_EQ(probe->lastAt, (Vec2{40, 30}));
    // A tap takes two frames, one for the press and one for the release.
    EXPECT_EQ(Time::FrameCount(), 2);

    // From here a node's point comes from this function instead of its position, so Button is
    // touched at (7, 8), not (40, 30).
    automation.SetPointLocator([](const Node&) { return std::optional<Vec2>(Vec2{7, 8}); });
    ASSERT_TRUE(Line("press Root/Button"));
    EXPECT_EQ(probe->began, 2);
    // A press leaves the pointer down until the release command, so the count of ends still stands
    // at the one from the tap.
    EXPECT_EQ(probe->ended, 1);
    ASSERT_TRUE(Line("release Root/Button"));
    EXPECT_EQ(probe->ended, 2);
    EXPECT_EQ(probe->lastAt, (Vec2{7, 8}));

    // Plain screen coordinates bypass the locator, which would have given (7, 8).
    ASSERT_TRUE(Line("tap-at 150 110"));
    EXPECT_EQ(probe->lastAt, (Vec2{150, 110}));
    EXPECT_EQ(probe->began, 3);
}

TEST_F(AutomationTest, DragMovesInStepsAndReleasesAtTheEnd) {
    ASSERT_TRUE(Line("drag Root/Button 20 -10"));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->moved, Automation::kDragSteps);
    EXPECT_EQ(probe->ended, 1);
    // The two numbers are an offset from the node's point: (40 + 20, 30 - 10) = (60, 20).
    EXPECT_EQ(probe->lastAt, (Vec2{60, 20}));
}

TEST_F(AutomationTest, KeysFocusAndPause) {
    ASSERT_TRUE(Line("key Return"));
    ASSERT_TRUE(Line("key Return"));
    // The second command counts again only because the first also let the key go; a key still held
    // would give no new key-down.
    EXPECT_EQ(probe->returns, 2);
    ASSERT_TRUE(Line("focus off"));
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_EQ(probe->focusLost, 1);
    ASSERT_TRUE(Line("pause on"));
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(probe->paused, 1);
    ASSERT_TRUE(Line("focus on"));
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(AutomationTest, TypeKeysTheDigitsOfAFieldsValue) {
    ASSERT_TRUE(Line("type Root/Button Probe.answer"));
    EXPECT_EQ(probe->typed, "42");
    EXPECT_FALSE(Line("type Root/Button Probe.label"));  // "hello world" has no keys to type
    EXPECT_FALSE(Line("type Root/Button Probe.nothing"));
    EXPECT_FALSE(Line("type Root/Button"));
}

TEST_F(AutomationTest, ExpectComparesPropertiesAndReflectedFields) {
    // Set directly, without a frame: expect reads the field as it stands now.
    probe->began = 3;
    struct Case {
        const char* line;
        bool passes;
    };
    // The value is the rest of the line, with or without quotes, and must match whole: "hello"
    // does not match "hello world". Numbers compare by value, so 3.0 equals 3 and 40.00001 is
    // close enough to 40. A position may be split by a comma or a blank and may leave out z. A
    // field may be named alone, with its type or with a base type.
    const Case cases[] = {
        {"expect Root/Button name Button", true},
        {"expect Root/Button activeSelf true", true},
        {"expect Root/Hidden activeInHierarchy false", true},
        {"expect Root/Hidden activeSelf true", false},
        {"expect Root/Button position 40,30", true},
        {"expect Root/Button position 40,30,0", true},
        {"expect Root/Button position 40.00001 30", true},
        {"expect Root/Button position 41,30", false},
        {"expect Root/Button Probe.began 3", true},
        {"expect Root/Button began 3.0", true},
        {"expect Root/Button Probe.began 4", false},
        {"expect Root/Button ratio 0.5", true},
        {"expect Root/Button Probe.label hello world", true},
        {"expect Root/Button ProbeBase.label \"hello world\"", true},
        {"expect Root/Button label hello", false},
        {"expect Root/Button Probe.enabled true", true},
        {"expect Root/Button Other.began 3", false},
        {"expect Root/Button nothing 1", false},
        {"expect Root/Missing name x", false},
        {"expect Root/Button name", false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the check below sees this line's output alone: a passing
        // line writes nothing, a failing one must say something.
        err.str("");
        EXPECT_EQ(Line(c.line), c.passes) << c.line;
        EXPECT_EQ(err.str().empty(), c.passes) << c.line << ": " << err.str();
    }
    Line("expect Root/Button Probe.began 4");
    EXPECT_NE(err.str().find("expected '4', got '3'"), std::string::npos) << err.str();
}

TEST_F(AutomationTest, PathsInDoubleQuotesMayHoldBlanks) {
    Node& item = engine.CreateNode("Page").CreateChild("Item 1");
    item.GetTransform().SetLocalPosition({20, 10, 0});
    EXPECT_TRUE(Line("expect \"Page/Item 1\" name Item 1"));
    EXPECT_TRUE(Line("expect \"Page/Item 1\" activeSelf true"));
    // Without quotes the path ends at the blank, so this asks for a node "Page/Item", which does
    // not exist.
    EXPECT_FALSE(Line("expect Page/Item 1 activeSelf true"));
    automation.SetPointLocator(
        [](const Node& n) { return std::optional<Vec2>(n.GetTransform().Position().XY()); });
    EXPECT_TRUE(Line("tap \"Page/Item 1\""));
    // The probe sits on another node but sees this tap too, since it reads the frame's pointer
    // events without asking what they hit.
    EXPECT_EQ(probe->lastAt, (Vec2{20, 10}));
}

TEST_F(AutomationTest, MistakesAreReportedWithTheirLine) {
    // An unknown command, node or key, numbers that are not numeric, negative or fractional where
    // a count is wanted, a word that is neither on nor off, and missing arguments.
    const char* bad[] = {"jump 3",  "tap Root/Nope", "wait soon",          "frames -1", "frames 1.5",
                         "key F13", "focus maybe",   "drag Root/Button 1", "tap-at 1",  "dump"};
    for (const char* line : bad) {
        err.str("");
        EXPECT_FALSE(Line(line)) << line;
        EXPECT_NE(err.str().find("script line"), std::string::npos) << line;
    }
    err.str("");
    Line("tap Root/Nope");
    EXPECT_NE(err.str().find("no node at path 'Root/Nope'"), std::string::npos);
}

TEST_F(AutomationTest, DumpWritesEveryNodeWithItsComponentsFields) {
    ASSERT_TRUE(Line("dump -"));
    // The whole stream is parsed, so the command must write the JSON and nothing else to it.
    const auto json = nlohmann::json::parse(out.str());
    const auto& root = json["nodes"][0];
    EXPECT_EQ(root["path"], "Root");
    const auto& button = root["children"][0];
    EXPECT_EQ(button["path"], "Root/Button");
    EXPECT_EQ(button["position"], (nlohmann::json{40.0, 30.0, 0.0}));
    const auto& component = button["components"][0];
    EXPECT_EQ(component["type"], "Probe");
    EXPECT_EQ(component["enabled"], true);
    EXPECT_EQ(component["fields"]["began"], 0);
    // Own and inherited members share one "fields" object.
    EXPECT_EQ(component["fields"]["label"], "hello world");  // from the base type
    EXPECT_EQ(root["children"][1]["activeInHierarchy"], false);

    ASSERT_TRUE(Line("dump scene.json"));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(STARSUMS_TEST_TMP) / "automation" / "scene.json"));
}

TEST_F(AutomationTest, DumpGivesEveryWidgetsRectangleOnTheScreen) {
    // A 20 x 10 sprite with its pivot at the left, scaled by 2 under a parent moved by (10, -5): the
    // screen (160 x 120, one unit a pixel) has its origin at the top left and y down.
    Node& ui = engine.CreateNode("Ui");
    ui.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    Node& parent = ui.CreateChild("Parent");
    parent.GetTransform().SetLocalPosition({10, -5, 0});
    Node& node = parent.CreateChild("Sprite");
    node.GetTransform().SetLocalScale({2, 2, 1});
    SpriteWidget& sprite = node.AddComponent<SpriteWidget>();
    sprite.SetSize({20, 10});
    sprite.SetPivot(Pivot::Left);

    ASSERT_TRUE(Line("dump -"));
    const auto json = nlohmann::json::parse(out.str());
    // Index 1, because the fixture's Root was created first.
    const auto& dumped = json["nodes"][1]["children"][0]["children"][0];
    ASSERT_EQ(dumped["path"], "Ui/Parent/Sprite");
    // Left, top, right, bottom. The screen's centre is (80, 60); the parent moves the pivot to x =
    // 80 + 10 = 90 and, as y points up in the scene, to y = 60 + 5 = 65. Scaled, the sprite is 40
    // x 20 and its pivot is at the middle of its left edge, which gives x 90 to 130 and y 55 to
    // 75.
    EXPECT_EQ(dumped["screenRect"], (nlohmann::json{90.0, 55.0, 130.0, 75.0}));
    EXPECT_FALSE(json["nodes"][1]["children"][0].contains("screenRect"));  // no widget, no rectangle
    EXPECT_TRUE(Line("expect Ui/Parent/Sprite screenRect 90,55,130,75"));
}

TEST_F(AutomationTest, ScreenshotWritesAPngInTheOutputFolder) {
    const auto file = std::filesystem::path(STARSUMS_TEST_TMP) / "automation" / "shots" / "first.png";
    // Removes what an earlier run left, so that the file's existence proves this command wrote it.
    std::filesystem::remove(file);
    ASSERT_TRUE(Line("screenshot shots/first.png"));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(out.str().find("first.png"), std::string::npos);
}

// A write that fails part-way (here the file size limit, as a full disk would) leaves an earlier file of
// that name whole and nothing half-written beside it.
TEST_F(AutomationTest, AFailedScreenshotOrDumpLeavesTheEarlierFileWhole) {
    const auto folder = std::filesystem::path(STARSUMS_TEST_TMP) / "automation" / "kept";
    // Starts without the folder: the commands have to create it, and the file count at the end
    // starts from nothing.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Line("screenshot kept/frame.png"));
    ASSERT_TRUE(Line("dump kept/scene.json"));
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string png = bytes(folder / "frame.png"), json = bytes(folder / "scene.json");
    // Both files must be longer than the 64-byte limit set below, or the second writes would not
    // be cut short.
    ASSERT_GT(png.size(), 64u);
    ASSERT_GT(json.size(), 64u);

    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write fails with an error instead.
    void (*oldSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers the soft limit alone, so the process may raise it again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are kept and checked after the limit is restored, because it holds for every
    // file the process writes, including any test report.
    const bool shot = Line("screenshot kept/frame.png");
    const bool dumped = Line("dump kept/scene.json");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(shot);
    EXPECT_FALSE(dumped);
    EXPECT_EQ(bytes(folder / "frame.png"), png);
    EXPECT_EQ(bytes(folder / "scene.json"), json);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    // Just the picture and the dump: no partial or temporary file stays behind.
    EXPECT_EQ(files, 2u);
}

TEST_F(AutomationTest, RunStopsAtTheFirstFailureOrWhenTheApplicationQuits) {
    ScriptReader failing = ScriptReader::FromText("frames 1\nexpect Root/Button began 1\nframes 5\n");
    EXPECT_EQ(automation.Run(failing), 1);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_NE(err.str().find("script line 2"), std::string::npos) << err.str();

    ScriptReader passing = ScriptReader::FromText("# taps\ntap Root/Button\nexpect Root/Button began 1");
    EXPECT_EQ(automation.Run(passing), 0);

    probe->quitOnTouch = true;
    // The tap quits the application, but a comment and blank lines are no commands left undone, so
    // the run still succeeds.
    ScriptReader quitting = ScriptReader::FromText("tap Root/Button\n# the end\n\n");
    EXPECT_EQ(automation.Run(quitting), 0);
    EXPECT_LT(Time::FrameCount(), 10);

    // "quit" asks for the quit itself, as the window's close button does.
    Application::Reset();
    probe->quitOnTouch = false;
    ScriptReader closing = ScriptReader::FromText("frames 1\nquit\n");
    EXPECT_EQ(automation.Run(closing), 0);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_NE(out.str().find("quit\n"), std::string::npos);
}

TEST_F(AutomationTest, AQuitWithCommandsLeftFailsUnlessTheScriptExpectsIt) {
    probe->quitOnTouch = true;
    // A quit with a command still to come fails and names that command's line. With expect-quit
    // the quit is wanted, even when the press before it has already caused it; without a quit in
    // the given time the command fails.
    const struct {
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"tap Root/Button\nframes 100\nexpect Root/Button nothing 0\n", 1,
         "script line 2: the application quit before this line ran"},
        {"tap Root/Button\n# only a comment after it\n", 0, ""},
        {"press Root/Button\nexpect-quit 0.5\n", 0, ""},
        {"expect-quit 0.5\n", 1, "script line 1: the application did not quit within 0.5 s"},
        {"expect-quit soon\n", 1, "usage: expect-quit SECONDS"},
    };
    for (const auto& c : cases) {
        // Clears the quit of the case before, which would otherwise still be pending when this
        // script starts.
        Application::Reset();
        err.str("");
        ScriptReader reader = ScriptReader::FromText(c.script);
        EXPECT_EQ(automation.Run(reader), c.status) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << err.str();
    }
}

TEST(ScriptReader, LinesArriveFromADescriptor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ScriptReader reader = ScriptReader::FromDescriptor(fds[0]);
    // A timeout of 0 returns at once. No line yet and the end of input both give nullopt; AtEnd
    // tells them apart.
    EXPECT_EQ(reader.Next(0), std::nullopt);
    EXPECT_FALSE(reader.AtEnd());
    // 8 characters, 2 for the line end and 7 of the next line make 17 bytes. The carriage return
    // is not part of the line handed out.
    ASSERT_EQ(write(fds[1], "frames 1\r\nkey Ret", 17), 17);
    EXPECT_EQ(reader.Next(0), "frames 1");
    EXPECT_EQ(reader.Next(0), std::nullopt);  // half a line waits for the rest
    ASSERT_EQ(write(fds[1], "urn", 3), 3);
    // Closing the write end finishes the input, so the last line is handed out although no newline
    // follows it.
    close(fds[1]);
    EXPECT_EQ(reader.Next(), "key Return");
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_TRUE(reader.AtEnd());
    // Counts the lines handed out, not the calls that found none.
    EXPECT_EQ(reader.LineNumber(), 2);
    close(fds[0]);
}

}  // namespace
}  // namespace ss
