// Back-key promotions over several runs of the real executable, headless, on one preferences file: what
// a run offers depends on what earlier runs chose.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 when the pipe cannot be opened, and is also used for a run ended by a signal.
    int status = -1;
    std::string output;
};

class PromotionRunsTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* exe = std::getenv("STARSUMS_EXE");
        ASSERT_NE(exe, nullptr) << "STARSUMS_EXE names the executable";
        executable = exe;
        folder = fs::path(STARSUMS_TEST_TMP) / "e2e-promotion-runs" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        MakeDataWithStorePages();
    }

    /// The built resources (linked, not copied) with a catalog that names store pages: the game's own
    /// names none on the desktop, and promotes nothing there.
    void MakeDataWithStorePages() {
        const fs::path resources = fs::path(executable).parent_path() / "resources";
        data = folder / "data";
        fs::copy(resources, data, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        std::ifstream in(resources / "AppsData.json");
        std::string catalog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string none = "\"pages\": []";
        const auto at = catalog.find(none);
        ASSERT_NE(at, std::string::npos) << "the built catalog names no empty \"pages\"";
        catalog.replace(at, none.size(), "\"pages\": [\"store\"]");
        fs::remove(data / "AppsData.json");  // a link to the built file: replaced, never written through
        std::ofstream(data / "AppsData.json") << catalog;
    }

    /// One run of the game on this test's preferences file with `script`; the run's status and output.
    RunResult Run(const std::string& script) {
        const fs::path file = folder / ("run" + std::to_string(++runs) + ".script");
        std::ofstream(file) << script;
        const std::string command =
            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software '" + executable +
            "' --headless --verbose --data '" + data.string() + "' --prefs '" +
            (folder / "prefs.sqlite").string() + "' --script '" + file.string() + "' 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
        const int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return result;
    }

    /// Escape on the main screen, the poster of `promo` expected, then `button` tapped. The last line
    /// fails if the run is still going after the tap.
    static std::string Offer(const std::string& promo, const std::string& button) {
        return "frames 10\nkey Escape\nwait 1\n"
               "expect Game/Application/GamePage/PosterPopUp/Picture TextureWidget.texture " +
               promo +
               "\n"
               "tap Game/Application/GamePage/PosterPopUp/Picture/" +
               button +
               "\n"
               "expect-quit 1\n";
    }
    // The newline is part of the pattern, so a longer message with the same beginning is not
    // counted.
    static int Quits(const std::string& output) {
        int count = 0;
        for (std::size_t at = output.find("[info] quit\n"); at != std::string::npos;
             at = output.find("[info] quit\n", at + 1))
            ++count;
        return count;
    }

    std::string executable;
    fs::path folder;
    fs::path data;
    int runs = 0;
};

TEST_F(PromotionRunsTest, EachPromotionIsOfferedUntilCancelledThenTheBackKeyQuitsAtOnce) {
    RunResult later = Run(Offer("countcritters", "Later"));
    ASSERT_EQ(later.status, 0) << later.output;
    EXPECT_EQ(Quits(later.output), 1) << later.output;

    for (const char* promo : {"countcritters", "shapesprouts", "letterlanterns", "tilebay"}) {
        RunResult cancel = Run(Offer(promo, "Cancel"));
        ASSERT_EQ(cancel.status, 0) << promo << "\n" << cancel.output;
        EXPECT_EQ(Quits(cancel.output), 1) << promo;
    }

    RunResult spent = Run("frames 10\nkey Escape\nexpect-quit 1\n");
    ASSERT_EQ(spent.status, 0) << spent.output;
    EXPECT_EQ(Quits(spent.output), 1) << spent.output;
}

TEST_F(PromotionRunsTest, HeldYesOpensTheStoreAndTheReturnQuitsAndItIsNotOfferedAgain) {
    // The button is held for 2.2 seconds instead of being tapped. The poster must still be open
    // after the release; only losing and regaining focus, as on a trip to the store and back, ends
    // the run.
    RunResult yes =
        Run("frames 10\nkey Escape\nwait 1\n"
            "press Game/Application/GamePage/PosterPopUp/Picture/Yes\nwait 2.2\n"
            "release Game/Application/GamePage/PosterPopUp/Picture/Yes\nframes 5\n"
            "expect Game/Application/GamePage/PosterPopUp activeSelf true\n"
            "focus off\nframes 2\nfocus on\nexpect-quit 1\n");
    ASSERT_EQ(yes.status, 0) << yes.output;
    EXPECT_NE(yes.output.find("[info] EditorNativePlugin.ShowOtherApp(com.brambleway.countcritters.free)"),
              std::string::npos)
        << yes.output;
    EXPECT_EQ(Quits(yes.output), 1);

    // The second promotion comes up here without a cancel, so opening the store has used up the
    // first one.
    RunResult next = Run(Offer("shapesprouts", "Later"));
    EXPECT_EQ(next.status, 0) << next.output;
}

}  // namespace
