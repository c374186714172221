/*
 * Checks how command lines become options for the game and the driver. A parse either yields
 * options or yields none, and then an exit code and a message say why: 0 for help and version, 2
 * for a command line that is refused. The tests go through Parse, except for the size table, which
 * calls ParseSize directly.
 */
#include "engine/platform/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Program;

// Takes the arguments without the program name and puts one in front, as argv has it. The pointers
// are collected after that insert, since it may move the strings, and they stay valid only until
// this function returns.
engine::ParsedOptions Parse(Program program, std::vector<std::string> args) {
    args.insert(args.begin(), "program");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return engine::ParseOptions(program, static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, DefaultsWithoutArguments) {
    auto r = Parse(Program::Game, {});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->scene, "MainMenu");
    EXPECT_EQ(r.options->width, 1280);
    EXPECT_EQ(r.options->height, 720);
    EXPECT_TRUE(r.options->dataDir.empty());
    EXPECT_TRUE(r.options->contentDir.empty());
    EXPECT_FALSE(r.options->verbose || r.options->fullscreen || r.options->render);
    EXPECT_EQ(r.options->fps, 60);
    // No seed given must stay distinguishable from a seed of 0, which a later test asks for
    // explicitly.
    EXPECT_FALSE(r.options->seed);
}

TEST(AppOptions, EveryOptionOfTheDriverIsRead) {
    auto r = Parse(Program::Driver,
                   {"--scene", "level03", "--data-dir", "/tmp/d", "--content", "c", "--size",
                    "800x600", "--verbose", "--seed", "42", "--fps", "30", "--render"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->scene, "level03");
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->contentDir, "c");
    EXPECT_EQ(r.options->width, 800);
    EXPECT_EQ(r.options->height, 600);
    EXPECT_TRUE(r.options->verbose);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->fps, 30);
    EXPECT_TRUE(r.options->render);
}

TEST(AppOptions, SeedZeroIsASeedNotAnAbsence) {
    auto r = Parse(Program::Driver, {"--seed", "0"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->seed, 0u);
}

TEST(AppOptions, SizesAreCheckedStrictly) {
    // Rows that must fail leave out width and height; those are then zero and never compared.
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    // Each side must be a plain number from 1 to 16384, with x or X between them. 16385 is one
    // past the limit, 99999999999 does not fit a 32-bit int, and signs, stray letters or a third
    // number are refused rather than skipped.
    const Case cases[] = {
        {"1280x720", true, 1280, 720},
        {"1024X768", true, 1024, 768},
        {"1x1", true, 1, 1},
        {"16384x16384", true, 16384, 16384},
        {"0x720", false},
        {"1280x0", false},
        {"1280", false},
        {"x720", false},
        {"1280x", false},
        {"-5x3", false},
        {"+5x3", false},
        {"12a0x720", false},
        {"1280x720x3", false},
        {"16385x10", false},
        {"99999999999x1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No accepted size contains -1, so a partial write, such as the 1280 of "1280x0", would
        // show up below.
        int w = -1, h = -1;
        EXPECT_EQ(engine::ParseSize(c.text, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        } else {
            EXPECT_EQ(w, -1) << "untouched on failure";
        }
    }
    // The same refusal through a whole command line: the message has to name the option at fault.
    auto r = Parse(Program::Game, {"--size", "big"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find("--size"), std::string::npos);
}

TEST(AppOptions, BadCommandLinesExitWithAMessage) {
    // Covers values out of range, values that are not numbers or have a tail, an unknown option, a
    // missing value, an empty one and a bare word. Each row is parsed alone, so one error cannot
    // hide another.
    const std::vector<std::vector<std::string>> bad = {
        {"--fps", "0"}, {"--fps", "fast"}, {"--seed", "-1x"}, {"--unknown"},
        {"--scene"},    {"--scene", ""},   {"stray"},
    };
    for (auto& args : bad) {
        SCOPED_TRACE(args[0]);
        auto r = Parse(Program::Driver, args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.message.empty());
    }
    // Each program has only its own options.
    EXPECT_FALSE(Parse(Program::Game, {"--render"}).options);
    EXPECT_FALSE(Parse(Program::Driver, {"--fullscreen"}).options);
    EXPECT_TRUE(Parse(Program::Game, {"--fullscreen"}).options->fullscreen);
}

// Missing options do not by themselves mean failure: here the program should stop too, but with
// exit code 0 and the text in message.
TEST(AppOptions, HelpAndVersionExitCleanly) {
    auto help = Parse(Program::Driver, {"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--fps"), std::string::npos);
    auto version = Parse(Program::Game, {"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.message.find("0.1"), std::string::npos);
}

}  // namespace
