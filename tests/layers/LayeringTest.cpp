// The layer order of src/: every quoted #include of every source file points to its own folder or to a
// folder on an earlier line of src/layers.txt. The order is read from that file, so changing the order
// means editing that one file.
//
// Index: reading the order; checking a tree; the tree itself; the checker on small trees.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ss {
namespace {

namespace fs = std::filesystem;

// --- reading the order ---

struct LayerOrder {
    // Folders on the same line share a number and are peers. A lower number means a lower layer,
    // which higher ones may include.
    std::map<std::string, int> rankOf;  // folder (relative to src/) -> its line
    // Faults in the list itself, reported together with those of the includes.
    std::vector<std::string> problems;
};

// One or more folders per line, lowest line first; '#' starts a comment.
LayerOrder ReadOrder(const fs::path& file, const fs::path& srcRoot) {
    LayerOrder order;
    std::ifstream in(file);
    if (!in) {
        order.problems.push_back("cannot read " + file.string());
        return order;
    }
    std::string line;
    int rank = 0;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string folder;
        // Lines that are blank or hold only a comment do not use up a rank.
        bool any = false;
        while (words >> folder) {
            any = true;
            if (order.rankOf.count(folder))
                order.problems.push_back(folder + " is listed twice");
            else if (!fs::exists(srcRoot / folder))
                order.problems.push_back(folder + " is listed but does not exist");
            // Stored even after a problem was noted: a folder listed twice takes the rank of its
            // later line, and a folder that does not exist still has one. The check can then go on
            // and report everything in one run.
            order.rankOf[folder] = rank;
        }
        if (any) ++rank;
    }
    return order;
}

// --- checking a tree ---

// The listed folder a path (relative to src/) belongs to: the longest listed prefix, or "".
std::string FolderOf(const std::string& path, const LayerOrder& order) {
    // The added "/" keeps "low/app" from matching "low/apple/X.h". Taking the longest match lets a
    // listed subfolder win over its listed parent: with both "low" and "low/core" in the order,
    // "low/core/Base.h" belongs to "low/core".
    std::string best;
    for (const auto& [folder, rank] : order.rankOf)
        if ((path == folder || path.starts_with(folder + "/")) && folder.size() > best.size()) best = folder;
    return best;
}

// Every include against the order, as "from -> to: why" lines; empty when the tree keeps the order.
std::vector<std::string> CheckTree(const fs::path& srcRoot, const fs::path& orderFile) {
    // Problems with the order come first and do not end the check. If the order file cannot be
    // read, no folder is known, so each source file is reported as well.
    LayerOrder order = ReadOrder(orderFile, srcRoot);
    std::vector<std::string> problems = order.problems;
    // Anchored at the line start, so an include behind "//" is not matched, while spaces around
    // the '#' are allowed. Angle brackets do not match. Being static, the pattern is compiled only
    // once.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run,
    // which the tests rely on when they compare whole lists.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string from = fs::relative(file, srcRoot).generic_string();
        const std::string fromFolder = FolderOf(from, order);
        if (fromFolder.empty()) {
            problems.push_back(from + ": its folder is not in the layer order");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            // A quoted path is tried from src/ first and then from the including file's own
            // folder, as with "Local.h" in mid/Page.h.
            fs::path target = srcRoot / m[1].str();
            if (!fs::exists(target)) target = file.parent_path() / m[1].str();
            if (!fs::exists(target)) continue;  // not ours (a library's header in quotes)
            // FolderOf compares plain text, so it needs a path with the ".." steps resolved:
            // low/app/../../mid/Page.h must become mid/Page.h, or it would count as part of
            // low/app.
            const std::string to =
                fs::relative(fs::weakly_canonical(target), fs::weakly_canonical(srcRoot)).generic_string();
            const std::string toFolder = FolderOf(to, order);
            // From here on a non-empty folder name came out of rankOf, so the lookups with []
            // below find existing entries and add none.
            if (toFolder == fromFolder) continue;
            if (toFolder.empty()) {
                problems.push_back(from + " -> " + to + ": the included folder is not in the layer order");
            } else if (order.rankOf[toFolder] == order.rankOf[fromFolder]) {
                problems.push_back(from + " -> " + to + ": " + fromFolder + " and " + toFolder +
                                   " are peers, which include neither each other");
            } else if (order.rankOf[toFolder] > order.rankOf[fromFolder]) {
                problems.push_back(from + " -> " + to + ": " + toFolder + " lies above " + fromFolder);
            }
        }
    }
    return problems;
}

// Puts each problem on its own line in a failure message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// --- the tree itself ---

TEST(Layering, EveryIncludeOfTheSourceTreePointsDownTheOrder) {
    const fs::path src = fs::path(STARSUMS_SOURCE_DIR) / "src";
    const std::vector<std::string> problems = CheckTree(src, src / "layers.txt");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// --- the checker on small trees ---

class LayeringChecker : public ::testing::Test {
  protected:
    // Each test gets a folder under its own name, emptied first, so files left by an earlier run
    // cannot add problems.
    void SetUp() override {
        root = fs::path(STARSUMS_TEST_TMP) / "layering" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        for (const char* folder : {"low/core", "low/app", "mid", "peer", "top"})
            fs::create_directories(root / folder);
        // Gives low/core rank 0, low/app 1, mid and peer 2, and top 3. The comments cover both a
        // whole line and the end of a line.
        Write("layers.txt", "# lowest first\nlow/core\nlow/app  # after core\nmid peer\ntop\n");
        Write("low/core/Base.h", "#pragma once\n");
        Write("low/app/Host.h", "#include \"low/core/Base.h\"\n");
        // Three kinds of include that must pass: a lower layer, a library header in angle
        // brackets, and a neighbour named without its folder.
        Write("mid/Page.h", "#include \"low/app/Host.h\"\n#include <vector>\n#include \"Local.h\"\n");
        Write("mid/Local.h", "#pragma once\n// #include \"top/Main.h\" is only a comment\n");
        Write("peer/Other.h", "#pragma once\n");
        // "gtest.h" exists neither under the root nor beside this file, so it exercises the
        // skipping of quoted library headers.
        Write("top/Main.cpp", "#include \"mid/Page.h\"\n#include \"peer/Other.h\"\n#include \"gtest.h\"\n");
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it. It creates no folders; the parent must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    std::vector<std::string> Check() { return CheckTree(root, root / "layers.txt"); }

    fs::path root;
};

TEST_F(LayeringChecker, AcceptsATreeThatKeepsTheOrder) {
    EXPECT_TRUE(Check().empty()) << Joined(Check());
}

TEST_F(LayeringChecker, ReportsEachEdgeAgainstTheOrder) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // In turn: a lower layer including a higher one, the same with spaces around the '#', peers, a
    // relative path with "..", and a folder missing from the order.
    const Case cases[] = {
        {"low/core/Up.h", "#include \"low/app/Host.h\"\n",
         "low/core/Up.h -> low/app/Host.h: low/app lies above low/core"},
        {"mid/Up.cpp", "  #  include \"top/Main.cpp\"\n", "mid/Up.cpp -> top/Main.cpp: top lies above mid"},
        {"peer/Side.h", "#include \"mid/Page.h\"\n",
         "peer/Side.h -> mid/Page.h: peer and mid are peers, which include neither each other"},
        {"low/app/Rel.h", "#include \"../../mid/Page.h\"\n",
         "low/app/Rel.h -> mid/Page.h: mid lies above low/app"},
        {"stray/File.h", "#pragma once\n", "stray/File.h: its folder is not in the layer order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::create_directories((root / c.file).parent_path());
        Write(c.file, c.text);
        // Comparing the whole list also shows that the one bad file causes no second report.
        EXPECT_EQ(Check(), std::vector<std::string>{c.expected});
        // Each case must start from the correct tree. An emptied folder may stay behind, since
        // only files are checked.
        fs::remove(root / c.file);
    }
}

TEST_F(LayeringChecker, ReportsAStaleOrDuplicatedOrder) {
    // The repeated and the unknown name share lines with valid folders, so the ranks stay as in
    // SetUp and the includes add no problems of their own.
    Write("layers.txt", "low/core low/core\nlow/app gone\nmid peer\ntop\n");
    EXPECT_EQ(Check(),
              (std::vector<std::string>{"low/core is listed twice", "gone is listed but does not exist"}));
}

}  // namespace
}  // namespace ss
