// Every reflected type is known before one exists: each registration written in src/ is reached by the
// start-up registration (which the test program ran before its first test, as the executable does before
// its first scene), and constructing components registers nothing more.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/reflect/Reflection.h"
#include "startup/ReflectedTypes.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

// The names of every `Reflection::Register<T>("Name")` in the source tree.
std::vector<std::string> RegisteredNamesInSource() {
    static const std::regex registration(R"re(Reflection::Register<[^>]+>\(\s*"([^"]+)")re");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(STARSUMS_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), registration), end; m != end; ++m)
            names.push_back((*m)[1].str());
    }
    return names;
}

TEST(ReflectedTypes, EveryRegistrationInTheSourceIsKnownBeforeAnyInstanceExists) {
    const std::vector<std::string> names = RegisteredNamesInSource();
    ASSERT_NE(std::find(names.begin(), names.end(), "Karaoke"), names.end()) << "the scan reads the tree";
    for (const std::string& name : names) EXPECT_NE(Reflection::Find(name), nullptr) << name;
}

TEST(ReflectedTypes, ASecondRegistrationAddsNoFieldTwice) {
    const std::size_t before = Reflection::Fields("Karaoke").size();
    ASSERT_GT(before, 0u);
    RegisterReflectedTypes();
    EXPECT_EQ(Reflection::Fields("Karaoke").size(), before);
}

}  // namespace
}  // namespace ss
