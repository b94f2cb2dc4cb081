/*
 * Compares the filter, the row texts and the tool tip with exact expected strings, mostly through
 * tables of cases. Because whole strings are compared, a change in attribute order or spacing
 * fails here too.
 */
#include "online/league_browser_filter.h"

#include <gtest/gtest.h>

#include "online/online_league_interface.h"

namespace {

// The fixed text around the conditions. With nothing chosen the two join into a single empty
// conditions element.
constexpr const char* HEAD = "<?xml version='1.0'?><worldsfilter><conditions";
constexpr const char* TAIL = " /></worldsfilter>";

TEST(LeagueBrowserFilter, WritesOnlyTheConditionsChosen)
{
    struct CASE {
        const char* name;
        const char* teams_min;
        const char* teams_max;
        int16_t criteria[LEAGUE_BROWSER_CRITERIA];
        // Starts with a space when not empty, because the builder puts one before each attribute.
        const char* conditions;
    };
    // The first four rows must add nothing: empty fields, blanks with counts of 0 and below, a
    // count that is no number, and 99999, which is above the 16-bit limit.
    const CASE cases[] = {
        {"", "", "", {-1, -1, -1, -1, -1}, ""},
        {"   ", "0", "-3", {-1, -1, -1, -1, -1}, ""},
        {"", "abc", "", {-1, -1, -1, -1, -1}, ""},
        {"", "99999", "", {-1, -1, -1, -1, -1}, ""},
        {" A \"B\" & C ", "", "", {-1, -1, -1, -1, -1}, " leaguename=\"A &quot;B&quot; &amp; C\""},
        {"<it's>", "", "", {-1, -1, -1, -1, -1}, " leaguename=\"&lt;it&apos;s&gt;\""},
        {"", " 8", "24", {-1, -1, -1, -1, -1}, " teamsmin=\"8\" teamsmax=\"24\""},
        // Every menu in the fixed order, 0 counted as a choice.
        {"", "", "", {2, 3, 0, 1, 0},
         " league_format=\"2\" league_rosters=\"3\" use_scouts=\"0\" use_coaches=\"1\" financials=\"0\""},
        {"Ohio", "4", "", {-1, 1, -1, -1, 1},
         " leaguename=\"Ohio\" teamsmin=\"4\" league_rosters=\"1\" financials=\"1\""},
    };
    for (const CASE& each : cases)
        EXPECT_EQ(build_worlds_filter(each.name, each.teams_min, each.teams_max, each.criteria),
                  std::string(HEAD) + each.conditions + TAIL)
            << "name [" << each.name << "] min [" << each.teams_min << "]";
}

TEST(LeagueBrowserFilter, RowTextsForEveryValue)
{
    struct CASE {
        int32_t value;
        const char* format;
        const char* rosters;
    };
    // 5, 7 and -1 have no case of their own and take the default text in both functions.
    const CASE cases[] = {
        {0, "MLB", "Fictional"}, {1, "Historical", "Historical"}, {2, "Fictional", "Modern"},
        {3, "Fictional", "Mixed"}, {5, "Fictional", "Mixed"},     {7, "Fictional", "Mixed"},
        {-1, "Fictional", "Mixed"},
    };
    for (const CASE& each : cases) {
        EXPECT_STREQ(league_format_text(each.value), each.format) << each.value;
        EXPECT_STREQ(league_rosters_text(each.value), each.rosters) << each.value;
    }
}

TEST(LeagueBrowserFilter, ToolTipCountsAFlagOnlyWhenItIsOne)
{
    // The finances flag is not set here, so the expected "no financials" also relies on a new
    // entry's flag not being 1.
    ONLINE_WORLD_ENTRY world;
    world.league_description.set("A quiet league");
    world.league_export_deadlines.set("Mon 20:00");
    world.use_scouts = 1;
    world.use_coaches = 2;  // not 1: read as off
    world.injuries = 1;
    EXPECT_EQ(league_browser_tool_tip(world),
              "A quiet league, uses scouts, no coaches, injuries, no financials, deadlines Mon 20:00");
}

}  // namespace
