/*
 * Checks that TEAM::apply_known_team_colors gives a team the colours of the row that bears its
 * full name, and leaves a team with no such row untouched. The first three tests build a TEAM from
 * a name and a nickname, apply the table and compare nine colour fields through expect_colors. The
 * last two walk the table itself: one checks the shape, names and tallies of the rows, the other
 * applies each row to a team named after it. Each test builds its own teams, so the order of the
 * tests does not matter.
 */
#include "model/team/known_team_colors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/team/team.h"

namespace {

// The nine colours of a team in the order the table's lists give them, the
// away jersey last.
struct NINE_COLORS {
    // Held as 0xAARRGGBB: a table entry "#A71930," is expected as 0xFFA71930. The table has no
    // ninth entry, so the cases that find a row expect away to equal jersey_main.
    uint32_t text, background, third, cap_main, cap_visor, jersey_main, secondary, pins, away;
};

// The braces fill NINE_COLORS by position. All members have one type, so a swapped pair would
// still compile and compare the wrong fields.
NINE_COLORS colors_of(const TEAM& team)
{
    return {team.text_color_id,          team.background_color_id,       team.third_color_id,
            team.ballcaps_main_color_id, team.ballcaps_visor_color_id,   team.jersey_main_color_id,
            team.jersey_secondary_color_id, team.jersey_pin_stripes_color_id, team.jersey_away_color_id};
}

// EXPECT rather than ASSERT, so one run reports every field that differs. The text in why tells
// which case failed, as the looped cases share one call.
void expect_colors(const TEAM& team, const NINE_COLORS& want, const char* why)
{
    const NINE_COLORS got = colors_of(team);
    EXPECT_EQ(got.text, want.text) << why;
    EXPECT_EQ(got.background, want.background) << why;
    EXPECT_EQ(got.third, want.third) << why;
    EXPECT_EQ(got.cap_main, want.cap_main) << why;
    EXPECT_EQ(got.cap_visor, want.cap_visor) << why;
    EXPECT_EQ(got.jersey_main, want.jersey_main) << why;
    EXPECT_EQ(got.secondary, want.secondary) << why;
    EXPECT_EQ(got.pins, want.pins) << why;
    EXPECT_EQ(got.away, want.away) << why;
}

// "#RRGGBB," eight times, upper-case digits.
bool is_eight_colour_list(const char* list)
{
    // The length comes first: it keeps the reads below inside the text, the last being list[63].
    // It also rules out an early end of the text, which strchr would accept as a digit because it
    // finds the terminating zero too.
    if (std::strlen(list) != 64)
        return false;
    for (int i = 0; i < 8; ++i) {
        // Each entry takes eight characters, so entry 5, the main jersey, starts at 40: '#' at 40,
        // digits at 41 to 46, comma at 47.
        const char* value = list + 8 * i;
        if (value[0] != '#' || value[7] != ',')
            return false;
        for (int k = 1; k < 7; ++k)
            if (!std::strchr("0123456789ABCDEF", value[k]))
                return false;
    }
    return true;
}

TEST(KnownTeamColors, ArizonaTakesItsClubsColoursAllOpaque)
{
    TEAM team("Arizona", "ARI", "Diamondbacks");
    team.apply_known_team_colors();
    expect_colors(team,
                  {0xFFDBCEAC, 0xFFA71930, 0xFF000000, 0xFFA71930, 0xFFA71930, 0xFFEBEBEB, 0xFFA71930,
                   0xFF1A1A1A, 0xFFEBEBEB},
                  "Arizona Diamondbacks");

    // A second call finds the same row and writes the same colours.
    team.apply_known_team_colors();
    expect_colors(team,
                  {0xFFDBCEAC, 0xFFA71930, 0xFF000000, 0xFFA71930, 0xFFA71930, 0xFFEBEBEB, 0xFFA71930,
                   0xFF1A1A1A, 0xFFEBEBEB},
                  "Arizona Diamondbacks again");
}

TEST(KnownTeamColors, TellingRowsFillTheFieldsInTheListsOrder)
{
    struct CASE {
        const char* name;
        const char* nickname;
        NINE_COLORS want;
        const char* why;
    };
    // Each row differs from the plain pattern in one telling way, so that two fields exchanged or
    // one colour altered on the way shows up. The last case, a full name held wholly in the name
    // field, is also the form the last test builds its teams in.
    const CASE cases[] = {
        {"New York", "Yankees",
         {0xFF001133, 0xFFFFFFFF, 0xFF000000, 0xFF001133, 0xFF001133, 0xFFFFFFFF, 0xFF001133, 0xFF001133,
          0xFFFFFFFF},
         "white background: the text colour comes first, the background second"},
        {"Detroit", "Tigers",
         {0xFFDE4406, 0xFF001842, 0xFFFFFFFF, 0xFF001842, 0xFF001842, 0xFFEBEBEB, 0xFF001842, 0xFF001842,
          0xFFEBEBEB},
         "a white third colour"},
        {"Oakland", "Athletics",
         {0xFFFFB612, 0xFF004438, 0xFF000000, 0xFF004438, 0xFFFFB612, 0xFFEBEBEB, 0xFF004438, 0xFF004438,
          0xFFEBEBEB},
         "the visor differs from the cap"},
        {"Miami", "Marlins",
         {0xFFF46634, 0xFF040204, 0xFFF37A03, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF0482CC, 0xFF000000,
          0xFFFFFFFF},
         "every field its own colour"},
        {"Billings", "Mustangs",
         {0xFFE51837, 0xFFFFFFFF, 0xFF000002, 0xFFC60C30, 0xFF1E1E1E, 0xFFEBEBEB, 0xFF1E1E1E, 0xFF1E1E1E,
          0xFFEBEBEB},
         "the near-black third colour stays 000002"},
        {"Tampa (NYA)", "Yankees",
         {0xFF001133, 0xFFFFFFFF, 0xFF000000, 0xFF002244, 0xFF002244, 0xFF002244, 0xFF002244, 0xFF002244,
          0xFF002244},
         "a complex team: coloured jersey, away jersey follows it"},
        {"Surprise", "Royals",
         {0xFFEBEBEB, 0xFF002C77, 0xFF000000, 0xFF002C77, 0xFF002C77, 0xFF002C77, 0xFF002C77, 0xFFEBEBEB,
          0xFF002C77},
         "light pin stripes on a blue jersey"},
        {"Arizona (ARI)", "Diamondbacks",
         {0xFFDBCEAC, 0xFFA71930, 0xFF000000, 0xFFA71930, 0xFFA71930, 0xFFEBEBEB, 0xFFA71930, 0xFF1E1E1E,
          0xFFEBEBEB},
         "the complex team's own row, not the major-league club's"},
        {"Arizona Diamondbacks", "",
         {0xFFDBCEAC, 0xFFA71930, 0xFF000000, 0xFFA71930, 0xFFA71930, 0xFFEBEBEB, 0xFFA71930, 0xFF1A1A1A,
          0xFFEBEBEB},
         "the whole club name in the name field, no nickname"},
    };
    for (const CASE& c : cases) {
        TEAM team(c.name, "X", c.nickname);
        team.apply_known_team_colors();
        expect_colors(team, c.want, c.why);
    }
}

TEST(KnownTeamColors, NamesNoRowHoldsLeaveTheTeamAsItWas)
{
    struct CASE {
        const char* name;
        const char* nickname;
        const char* why;
    };
    const CASE cases[] = {
        {"Aberdeen", "IronBirds", "the row is \"Aberdeen Ironbirds\": one letter's case differs"},
        {"arizona", "diamondbacks", "letter case counts"},
        {"Arizona", "D-backs", "an abbreviated nickname"},
        {"", "", "an empty name is one blank"},
        {"", "Diamondbacks", "no place name"},
        {"Arizona (MIL)", "Brewers", "a preset complex club the table does not hold"},
    };
    for (const CASE& c : cases) {
        TEAM team(c.name, "X", c.nickname);
        team.apply_known_team_colors();
        // The colours of a TEAM nothing was applied to: text 0, background 1, third 2, the rest 0.
        // Their top byte is 0 while a table colour's is FF, so even a single field written by
        // mistake is noticed.
        expect_colors(team, {0, 1, 2, 0, 0, 0, 0, 0, 0}, c.why);
    }
}

TEST(KnownTeamColors, EveryRowIsEightColoursUnderANameOfItsOwn)
{
    int32_t count = 0;
    const KNOWN_TEAM_COLORS* table = known_team_color_table(&count);
    // ASSERT, because the loop and table[count - 1] below rely on the count. Adding or removing a
    // row means changing this number, and perhaps the tallies at the end.
    ASSERT_EQ(count, 217);
    std::set<std::string> names;
    int third_black = 0, third_near_black = 0, home_white = 0;
    for (int32_t i = 0; i < count; ++i) {
        const KNOWN_TEAM_COLORS& row = table[i];
        EXPECT_TRUE(is_eight_colour_list(row.colors)) << row.club_name << ": " << row.colors;
        // The set compares the names by their characters, and insert gives false in second for a
        // name already met.
        EXPECT_TRUE(names.insert(row.club_name).second) << row.club_name << " twice";
        // Each comparison adds 1 or 0. Offset 16 is entry 2, the third colour, and offset 40 is
        // entry 5, the main jersey.
        third_black += std::strncmp(row.colors + 16, "#000000,", 8) == 0;
        third_near_black += std::strncmp(row.colors + 16, "#000002,", 8) == 0;
        home_white += std::strncmp(row.colors + 40, "#EBEBEB,", 8) == 0;
    }
    EXPECT_STREQ(table[0].club_name, "Arizona Diamondbacks");
    EXPECT_STREQ(table[count - 1].club_name, "Arizona (ARI) Diamondbacks");
    // The tallies catch a mistyped digit that still has the right shape. Here 76 black and 74
    // near-black third colours leave 67 of the 217 rows with another one.
    EXPECT_EQ(third_black, 76);
    EXPECT_EQ(third_near_black, 74);
    EXPECT_EQ(home_white, 175);
}

TEST(KnownTeamColors, EveryRowMatchesItsOwnClubAndAwayFollowsTheJersey)
{
    int32_t count = 0;
    const KNOWN_TEAM_COLORS* table = known_team_color_table(&count);
    for (int32_t i = 0; i < count; ++i) {
        TEAM team(table[i].club_name, "X", "");
        team.apply_known_team_colors();
        // An untouched team has background 1, whose top byte is 0, so this fails when the row's
        // own name does not find a row.
        EXPECT_EQ(team.background_color_id >> 24, 0xFFu) << table[i].club_name;
        // The whole value is compared: the near-black "#000002," arrives as 0xFF000002 and passes,
        // while the untouched 2 fails.
        EXPECT_NE(team.third_color_id, 2u) << table[i].club_name;
        // This alone would also hold for an untouched team, where both are 0; the two checks
        // before it show that colours were written.
        EXPECT_EQ(team.jersey_away_color_id, team.jersey_main_color_id) << table[i].club_name;
    }
}

}  // namespace
