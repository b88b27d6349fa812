/*
 * Passes argument lists, without a program name, to CommandLine::Parse and checks what comes back.
 * A good list gives a result whose fields hold the options; a bad one gives an empty result and a
 * message in the error string. The tests cover the plain forms and defaults, the shorter and
 * joined forms, and the mistakes.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace ss {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // "--headless" is accepted here because "--script" comes with it.
    const auto c = CommandLine::Parse({"--headless", "--size", "800x600", "--seed", "42", "--prefs",
                                       "p.sqlite", "--data", "res", "--script", "-", "--shots", "out"},
                                      error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->width, 800);
    EXPECT_EQ(c->height, 600);
    EXPECT_EQ(c->seed, 42u);
    EXPECT_EQ(c->prefsFile, "p.sqlite");
    EXPECT_EQ(c->dataFolder, "res");
    EXPECT_EQ(c->script, "-");
    EXPECT_EQ(c->shotsFolder, "out");
    const auto defaults = CommandLine::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_EQ(defaults->width, 1280);
    // The seed has no default number: left out, it stays empty, which differs from a seed of 0.
    EXPECT_FALSE(defaults->seed);
}

TEST(CommandLine, TakesTheUsualForms) {
    std::string error;
    // A value may follow "=" or come as the next argument, and an option may be shortened while it
    // stays unambiguous: "--day" is taken as "--days". A lone "-" is a value, and "--" ends the
    // options.
    const auto c =
        CommandLine::Parse({"--size=800x600", "--lang", "de", "--report", "--format=csv", "--day=7",
                            "--child", "Mia Sofía", "-h", "--fullscreen", "--prefs", "-", "--"},
                           error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->width, 800);
    EXPECT_EQ(c->height, 600);
    EXPECT_EQ(c->language, "de");
    EXPECT_TRUE(c->report);
    EXPECT_EQ(c->reportFormat, "csv");
    EXPECT_EQ(c->reportDays, 7);
    EXPECT_EQ(c->reportChild, "Mia Sofía");
    EXPECT_TRUE(c->help);
    EXPECT_TRUE(c->fullscreen);
    EXPECT_EQ(c->prefsFile, "-");
}

TEST(CommandLine, MistakesAreNamed) {
    // Every message is a fragment to be found in the error. "--s" fits four options, so it is
    // refused with their names. After "--", even "--help" is a plain argument, and none is
    // accepted. Some options are valid alone but refused for what they are combined with or lack.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "800"}, "--size wants"},
        {{"--size", "10x10"}, "--size wants"},
        {{"--size", "800x600x2"}, "--size wants"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--seed", "12abc"}, "--seed wants"},
        {{"--script", ""}, "--script needs a value"},
        {{"--headless"}, "--headless needs --script"},
        {{"--size="}, "--size needs a value"},
        {{"--headless=yes", "--script", "-"}, "--headless takes no value"},
        {{"--s", "800x600"}, "'--s' could be any of --size --seed --script --shots"},
        {{"-x"}, "unknown option '-x'"},
        {{"--", "--help"}, "unexpected argument '--help'"},
        {{"game.json"}, "unexpected argument 'game.json'"},
        {{"--days", "3"}, "--format, --days and --child go with --report"},
        {{"--child", "Mia"}, "--format, --days and --child go with --report"},
        {{"--report", "--child="}, "--child needs a value"},
        {{"--fullscreen", "--headless", "--script", "-"}, "--fullscreen needs a window"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ss
