/*
 * Checks ParseStringTable from both sides: a valid array gives its rows in file order, and
 * anything else gives no value plus a reason. The reasons are compared word for word, with
 * elements counted from 0.
 */
#include "engine/scene/StringTable.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(StringTable, ReadsRowsInFileOrderWithAllMembers) {
    auto rows = ParseStringTable(R"([{"key":"yes","en":"Yes","ch":"是"},{"key":"no","en":"No"}])");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].at("key"), "yes");
    EXPECT_EQ((*rows)[0].at("ch"), "是");
    EXPECT_EQ((*rows)[1].at("en"), "No");
    EXPECT_FALSE((*rows)[1].contains("ch"));
    // An empty array is a valid table without rows, not a failure.
    EXPECT_TRUE(ParseStringTable("[]")->empty());
}

TEST(StringTable, RejectsWhatIsNotAnArrayOfStringObjectsAndSaysWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[{\"key\": \"a\",", "not valid JSON"},
        {"{\"key\": \"a\"}", "not an array"},
        {"[{\"key\": \"a\"}, 3]", "element 1: not an object"},
        {"[{\"key\": \"a\", \"en\": 5}]", "element 0, member \"en\": not a string"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseStringTable(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}
