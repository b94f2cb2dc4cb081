/*
 * Checks both directions of the schedule key: a league built in memory to its expected text, and a
 * file name back to the key in it. Tables hold the cases; build turns a row's nested team counts
 * into sub-leagues and divisions, and the last test joins the two directions by naming a file
 * after a generated key.
 */
#include "model/league/schedule_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"

namespace {

constexpr int32_t no_division = -1;  // an empty entry in a sub-league's division list

// Sub-leagues of divisions given by their team counts.
using SHAPE = std::vector<std::vector<int32_t>>;

// Team ids run on from 1 across the whole league, so no id occurs twice. No TEAM objects are made
// for them: the key reads only the length of each division's id list.
void build(LEAGUE* league, const SHAPE& shape)
{
    int32_t next_team = 1;
    for (const auto& divisions : shape) {
        auto* sub_league = new SUB_LEAGUE;
        for (int32_t teams : divisions) {
            if (teams == no_division) {
                // The null entry keeps its place in the list, which is what makes the key code
                // meet a gap between real divisions.
                sub_league->divisions.add(nullptr);
                continue;
            }
            auto* division = new DIVISION;
            for (int32_t t = 0; t < teams; ++t)
                division->add_team_id(next_team++);
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }
}

// One row: the league's rules and shape, then the three arguments of get_schedule_key, then the
// expected text. A negative sub_league asks for all of them; what is printed when the row fails.
struct KEY_CASE {
    const char* what;
    bool inter_league;
    bool balanced;
    uint16_t games;
    SHAPE shape;
    int32_t sub_league;
    bool separated;
    bool detailed;
    const char* key;
};

const SHAPE two_by_three_by_five = {{5, 5, 5}, {5, 5, 5}};

// Rows are filled by position, so a new field in KEY_CASE has to be added to each of them in the
// same place. In the balanced rows T is a sum: sub-league 1 of {{4, 4}, {3, 3, 3}} gives 3 + 3 + 3
// = T9, and index 2, past the end, falls back to 4 + 4 = T8.
const KEY_CASE key_cases[] = {
    {"exported form", true, false, 162, two_by_three_by_five, -1, false, false,
     "ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5"},
    {"separated", true, false, 162, two_by_three_by_five, -1, true, false,
     "ILY_BGN_G162_SL1_D3_T5_T5_T5_SL2_D3_T5_T5_T5"},
    {"detailed", true, false, 162, two_by_three_by_five, -1, false, true,
     "ILY_BGN_G162_SL1D1T5D2T5D3T5SL2D1T5D2T5D3T5"},
    {"separated and detailed", true, false, 162, two_by_three_by_five, -1, true, true,
     "ILY_BGN_G162_SL1_D1_T5_D2_T5_D3_T5_SL2_D1_T5_D2_T5_D3_T5"},
    {"one sub-league asked, numbered by its place", true, false, 162, two_by_three_by_five, 1,
     false, false, "ILY_BGN_G162_SL2D3T5T5T5"},
    {"asked sub-league beyond the list gives no structure", true, false, 162,
     two_by_three_by_five, 7, false, false, "ILY_BGN_G162"},
    {"no sub-leagues: trailing separator removed", false, false, 162, {}, -1, false, false,
     "ILN_BGN_G162"},
    {"empty division entries are neither written nor counted", false, false, 120,
     {{5, no_division, 4}}, -1, false, false, "ILN_BGN_G120_SL1D2T5T4"},
    {"detailed numbering counts existing divisions only", false, false, 120,
     {{no_division, 5, no_division, 4}}, -1, false, true, "ILN_BGN_G120_SL1D1T5D2T4"},
    {"unequal divisions in order", false, false, 144, {{4, 6}, {7}}, -1, true, false,
     "ILN_BGN_G144_SL1_D2_T4_T6_SL2_D1_T7"},
    // Balanced schedules with one sub-league, or one sub-league asked, only
    // count the teams.
    {"balanced, exported form", false, true, 140, {{5, 7}}, -1, false, false, "ILN_BGY_G140_T12"},
    {"balanced, separated", false, true, 140, {{5, 7}}, -1, true, false, "ILN_BGY_G140_T12"},
    {"balanced, detailed", false, true, 140, {{5, 7}}, -1, false, true, "ILN_BGY_G140_T12"},
    {"balanced, both flags", false, true, 140, {{5, 7}}, -1, true, true, "ILN_BGY_G140_T12"},
    {"balanced, empty division skipped in the total", false, true, 140,
     {{5, no_division, 7}}, -1, false, false, "ILN_BGY_G140_T12"},
    {"balanced, second sub-league asked", true, true, 150, {{4, 4}, {3, 3, 3}}, 1, false, false,
     "ILY_BGY_G150_T9"},
    {"balanced, index beyond the list falls back to the first", true, true, 150,
     {{4, 4}, {3, 3, 3}}, 2, false, false, "ILY_BGY_G150_T8"},
    {"balanced, all of several sub-leagues: full structure", true, true, 150,
     {{4, 4}, {3, 3, 3}}, -1, false, false, "ILY_BGY_G150_SL1D2T4T4SL2D3T3T3T3"},
    {"balanced without sub-leagues", false, true, 140, {}, -1, true, false, "ILN_BGY_G140"},
};

TEST(ScheduleKeys, KeyOfLeague)
{
    for (const KEY_CASE& c : key_cases) {
        // A new league for each row, since build only adds sub-leagues and would otherwise pile
        // one shape on top of another.
        LEAGUE league;
        league.rules_schedule_inter_league = c.inter_league;
        league.rules_schedule_balanced = c.balanced;
        league.rules_schedule_games_per_team = c.games;
        build(&league, c.shape);
        EXPECT_STREQ(league.get_schedule_key(c.sub_league, c.separated, c.detailed).c_str(), c.key)
            << c.what;
    }
}

TEST(ScheduleKeys, KeyOfFileName)
{
    // Expected keys are in lower case whatever the case of the name. The rows with an empty key
    // cover a marker at the very start as well as a name without one.
    struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"ILY_BGN_G162_SL1D3T5T5T5_c_2.lsdl", "ily_bgn_g162_sl1d3t5t5t5"},
        {"ILN_BGY_G140_T12.lsdl", "iln_bgy_g140_t12"},
        {"ILN_BGY_G140_T12.LSDL", "iln_bgy_g140_t12"},
        {"iln_bgn_g162_C_1.lsdl", "iln_bgn_g162"},  // the marker in capitals too
        {"a_c_b_c_c.lsdl", "a"},                    // the first marker counts
        {"key.lsdl_c_1", "key.lsdl"},               // "_c_" wins over ".lsdl"
        {"_c_1.lsdl", ""},
        {".lsdl", ""},
        {"schedule.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(get_schedule_key_of_file(c.name).c_str(), c.key) << c.name;
    // Null stands outside the table because the loop also prints the name when a row fails.
    EXPECT_STREQ(get_schedule_key_of_file(nullptr).c_str(), "");
}

// A file named after the exported key is recognised as that league's shape.
TEST(ScheduleKeys, ExportedKeyComesBackFromTheFileName)
{
    LEAGUE league;
    league.rules_schedule_inter_league = 1;
    league.rules_schedule_games_per_team = 162;
    build(&league, two_by_three_by_five);
    KELM_STRING key = league.get_schedule_key(-1, false, false);
    // The file name is put together before the key is lowered, so it still holds capitals and
    // get_schedule_key_of_file has to do its own lowering for the two to match.
    KELM_STRING file_name = key + "_c_3.lsdl";
    key.to_lower();
    EXPECT_STREQ(get_schedule_key_of_file(file_name.c_str()).c_str(), key.c_str());
}

}  // namespace
