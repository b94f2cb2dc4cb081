/*
 * Builds small leagues in memory, designs a playoff format on a copy and compares the resulting
 * brackets as readable text. The first tests need no world: they build the divisions, tick places
 * one by one and check candidates, pairing, counts and refusals. The fixture tests add a database,
 * a world and teams with records, because applying a format writes to the league and may start its
 * playoffs. Editing functions change the format copy, so the league's own fields move in the
 * apply, reset and switch calls.
 */
#include "model/season/custom_playoff_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/world/season_test_world.h"
#include "model/world/world.h"

namespace {

// Sub-league and row count from 0, place from 1, as the tick function expects; the qualifier
// arrays are indexed with place - 1.
struct PLACE {
    int32_t sub_league, row, place;
};
constexpr int32_t WC = CUSTOM_PLAYOFF_WILDCARD_ROW;

// Sub-leagues "A" and "N", each a list of divisions given by their team
// counts; the divisions are named "East Division", "West Division", ...
void build_structure(LEAGUE* league, const std::vector<std::vector<int32_t>>& sides)
{
    // Labels keep two letters of each word, so these become "EaDi", "WeDi" and "CeDi". A fourth
    // division in a sub-league would repeat the first name and its label.
    static const char* const NAMES[] = {"East Division", "West Division", "Central Division"};
    // Ids run on across divisions and sub-leagues, so no team is listed twice: {{4}, {4}} gives 1
    // to 4 and 5 to 8. The number of ids matters, since it caps how many places can be ticked.
    int32_t next_id = 1;
    for (size_t s = 0; s < sides.size(); ++s) {
        auto* side = new SUB_LEAGUE;
        side->abbr.set(s == 0 ? "A" : "N");
        for (size_t d = 0; d < sides[s].size(); ++d) {
            auto* division = new DIVISION;
            division->name.set(NAMES[d % 3]);
            for (int32_t t = 0; t < sides[s][d]; ++t)
                division->add_team_id(next_id++);
            side->divisions.add(division);
        }
        league->sub_leagues.add(side);
    }
}

// Each accepted tick resets the matchups, so the returned format holds the default pairing of the
// complete list. The list must not exceed the league's team count, or a tick comes back FULL and
// the expectation fails.
CUSTOM_PLAYOFF_FORMAT ticked(const LEAGUE& league, const std::vector<PLACE>& places, int32_t mode)
{
    CUSTOM_PLAYOFF_FORMAT format = read_custom_playoff_format(league);
    EXPECT_TRUE(set_format_first_round_mode(league, &format, mode));
    for (const PLACE& p : places)
        EXPECT_EQ(tick_playoff_qualifier(league, &format, p.sub_league, p.row, p.place, true), QUALIFIER_TICK::SET);
    return format;
}

// "visitor - home" of every first-round pair.
std::vector<std::string> pairs_of(const LEAGUE& league, const CUSTOM_PLAYOFF_FORMAT& format)
{
    // A slot without a candidate (-1) prints as "?" instead of indexing the list. Testing n + 1
    // against the size avoids an unsigned underflow when there are no slots, which gives an empty
    // result.
    std::vector<std::string> pairs;
    auto label = [&](int32_t index) {
        return index < 0 ? std::string("?") : playoff_entry_label(league, format.entries[size_t(index)]);
    };
    for (size_t n = 0; n + 1 < format.slot_entry.size(); n += 2)
        pairs.push_back(label(format.slot_entry[n]) + " - " + label(format.slot_entry[n + 1]));
    return pairs;
}

std::vector<PLACE> places_of(int32_t sub_league, int32_t row, int32_t count)
{
    std::vector<PLACE> out;
    for (int32_t place = 1; place <= count; ++place)
        out.push_back({sub_league, row, place});
    return out;
}

// The first list is taken by value and extended, so the caller's list is untouched and its places
// are ticked first.
std::vector<PLACE> joined(std::vector<PLACE> a, const std::vector<PLACE>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected strings fix the order of the pairs and who is at home, not just who meets whom.
TEST(CustomPlayoffBracket, DefaultPairingFollowsTheCountAndTheSides)
{
    struct CASE {
        const char* why;
        std::vector<std::vector<int32_t>> structure;
        std::vector<PLACE> ticks;
        int32_t mode;
        int32_t rounds;
        std::vector<std::string> pairs;
    };
    // With six qualifiers the bracket has eight slots: seeds 1 and 2 meet the two byes, and the
    // other pairs add up to nine (6 and 3, 5 and 4), which leaves three rounds. With eight a side,
    // the pairs of seeds 1 and 4 stand next to each other, as do those of 3 and 2, so seeds 1 and
    // 2 can't meet before the side's last round.
    const CASE cases[] = {
        {"two qualifiers: one pair, no bye", {{4}}, places_of(0, 0, 2), 1, 1, {"A Seed #2 - A Seed #1"}},
        {"three: the bye meets the first seed",
         {{6}},
         places_of(0, 0, 3),
         1,
         2,
         {"Bye - A Seed #1", "A Seed #3 - A Seed #2"}},
        {"six: two byes for the top seeds",
         {{8}},
         places_of(0, 0, 6),
         1,
         3,
         {"Bye - A Seed #1", "Bye - A Seed #2", "A Seed #6 - A Seed #3", "A Seed #5 - A Seed #4"}},
        {"two sub-leagues of three: one bye each side, the first side first",
         {{4}, {4}},
         joined(places_of(0, 0, 3), places_of(1, 0, 3)),
         1,
         3,
         {"Bye - A Seed #1", "A Seed #3 - A Seed #2", "Bye - N Seed #1", "N Seed #3 - N Seed #2"}},
        {"eight a side: the top two meet only in the side's final",
         {{10}, {10}},
         joined(places_of(0, 0, 8), places_of(1, 0, 8)),
         1,
         4,
         {"A Seed #8 - A Seed #1", "A Seed #5 - A Seed #4", "A Seed #6 - A Seed #3", "A Seed #7 - A Seed #2",
          "N Seed #8 - N Seed #1", "N Seed #5 - N Seed #4", "N Seed #6 - N Seed #3", "N Seed #7 - N Seed #2"}},
        {"by position: wild cards before division places, the lowest last",
         {{4, 4}},
         {{0, 0, 1}, {0, 1, 1}, {0, WC, 1}, {0, WC, 2}},
         0,
         2,
         {"A WC #2 - A WeDi #1", "A WC #1 - A EaDi #1"}},
    };
    for (const CASE& c : cases) {
        // A new league for each case keeps divisions and team ids from piling up across cases.
        LEAGUE league;
        build_structure(&league, c.structure);
        const CUSTOM_PLAYOFF_FORMAT format = ticked(league, c.ticks, c.mode);
        EXPECT_EQ(custom_playoff_rounds(count_format_qualifiers(league, format, -1)), c.rounds) << c.why;
        EXPECT_EQ(pairs_of(league, format), c.pairs) << c.why;
    }
}

TEST(CustomPlayoffBracket, SubLeagueCountReadsItsOwnDivisionsAndWildCards)
{
    LEAGUE league;
    build_structure(&league, {{3, 3}, {4}});
    // The flags are written directly, because the count has to cope with a row that no division
    // stands behind.
    CUSTOM_PLAYOFF_FORMAT format;
    format.qualifiers[0][0][0] = 1;
    format.qualifiers[0][1][0] = 1;
    format.qualifiers[0][WC][0] = 1;
    format.qualifiers[0][WC][1] = 1;
    format.qualifiers[1][0][0] = 1;
    format.qualifiers[1][5][0] = 1;  // no sixth division: no team of it
    EXPECT_EQ(count_format_qualifiers(league, format, 0), 4) << "the wild-card row lies past row 10";
    EXPECT_EQ(count_format_qualifiers(league, format, 1), 1);
    // The total counts ticked boxes without looking at divisions, so it need not equal the sum of
    // the sides: 4 and 1, plus the box in row 5, make 6.
    EXPECT_EQ(count_format_qualifiers(league, format, -1), 6);
}

// Two teams, both ticked, fill the league, so the next tick is refused and its box stays 0.
TEST(CustomPlayoffBracket, TicksAreRefusedOnceEveryTeamQualifies)
{
    LEAGUE league;
    build_structure(&league, {{2}});
    CUSTOM_PLAYOFF_FORMAT format = ticked(league, places_of(0, 0, 2), 1);
    EXPECT_EQ(tick_playoff_qualifier(league, &format, 0, WC, 1, true), QUALIFIER_TICK::FULL);
    EXPECT_EQ(format.qualifiers[0][WC][0], 0);
    // The league is still full here, so NO_PLACE shows that a missing place is reported ahead of
    // FULL.
    EXPECT_EQ(tick_playoff_qualifier(league, &format, 2, 0, 1, true), QUALIFIER_TICK::NO_PLACE);
    EXPECT_EQ(tick_playoff_qualifier(league, &format, 0, 0, 51, true), QUALIFIER_TICK::NO_PLACE);
    // Unticking works in a full league. One qualifier is left, too few for a bracket, so the two
    // earlier candidates remain.
    EXPECT_EQ(tick_playoff_qualifier(league, &format, 0, 0, 2, false), QUALIFIER_TICK::CLEARED);
    EXPECT_EQ(count_format_qualifiers(league, format, -1), 1);
    EXPECT_EQ(custom_playoff_rounds(1), 0);
    EXPECT_EQ(format.entries.size(), 2u) << "below two qualifiers the candidates stay";

    // The box codes carry sub-league, row and place.
    for (const PLACE& p : {PLACE{0, 0, 1}, PLACE{1, WC, 50}, PLACE{1, 7, 12}}) {
        // The row is worth hundreds and the place ten-thousands, so the parts stay apart while the
        // row is below 100. Sub-league 1, row 7, place 12 gives 100000 + 10 + 700 + 110000 =
        // 210710.
        PLACE back{};
        ASSERT_TRUE(decode_playoff_qualifier_code(playoff_qualifier_code(p.sub_league, p.row, p.place),
                                                  &back.sub_league, &back.row, &back.place));
        EXPECT_EQ(back.sub_league, p.sub_league);
        EXPECT_EQ(back.row, p.row);
        EXPECT_EQ(back.place, p.place);
    }
}

TEST(CustomPlayoffBracket, SeriesLengthResetsItsPatternAndSlotPicksSwap)
{
    CUSTOM_PLAYOFF_FORMAT format;
    // The length comes first, because a pattern is checked against the list of the round's current
    // length.
    format.series_games[1] = 7;
    ASSERT_TRUE(set_format_home_away(&format, 1, 6));
    // Index 6 exists for seven games but lies past the five patterns of a five-game series, so a
    // kept index would be invalid; the change returns it to 0.
    ASSERT_TRUE(set_format_series_games(&format, 1, 5));
    EXPECT_EQ(format.home_away[1], 0);
    EXPECT_FALSE(set_format_home_away(&format, 1, 5)) << "five games have five patterns";
    EXPECT_FALSE(set_format_series_games(&format, 1, 4));
    EXPECT_FALSE(set_format_series_games(&format, LEAGUE_PLAYOFF_ROUNDS, 5));
    EXPECT_EQ(playoff_home_away_patterns(9).back(), std::string("2 h, 2 a, 2 h, 2 a, 1 h"));
    EXPECT_TRUE(playoff_home_away_patterns(2).empty());

    LEAGUE league;
    build_structure(&league, {{6}});
    format = ticked(league, places_of(0, 0, 4), 1);
    // A copy is needed because the pick changes the slots in place. Four qualifiers fill four
    // slots without a bye, so slots and candidates both run from 0 to 3 and index 4 is refused for
    // either.
    const std::vector<int32_t> before = format.slot_entry;
    ASSERT_TRUE(pick_format_slot(&format, 0, before[3]));
    EXPECT_EQ(format.slot_entry[0], before[3]);
    // The swap keeps each candidate in exactly one slot; simply overwriting slot 0 would show one
    // team twice and drop another.
    EXPECT_EQ(format.slot_entry[3], before[0]);
    EXPECT_FALSE(pick_format_slot(&format, 4, 0));
    EXPECT_FALSE(pick_format_slot(&format, 0, 4));
}

TEST(CustomPlayoffBracket, StoredBracketIsReadUntilTheSelectionChanges)
{
    LEAGUE league;
    build_structure(&league, {{4}});
    for (int32_t place = 0; place < 3; ++place)
        league.playoff_qualifiers[0][0][place] = 1;
    league.round_matchup[0] = 1;
    // The first index is the pair, the last is visitor (0) or home (1). This bracket differs from
    // the default for three qualifiers, which puts the bye pair first and seed 2 at home, so a
    // recomputed pairing would be noticed.
    league.playoff_bracket[0][0][0].seed = 2;
    league.playoff_bracket[0][0][1].seed = 3;
    league.playoff_bracket[1][0][0].seed = PLAYOFF_BYE_SEED;
    league.playoff_bracket[1][0][0].bye = 1;
    league.playoff_bracket[1][0][1].seed = 1;
    CUSTOM_PLAYOFF_FORMAT format = read_custom_playoff_format(league);
    EXPECT_EQ(pairs_of(league, format), (std::vector<std::string>{"A Seed #2 - A Seed #3", "Bye - A Seed #1"}));
    // Dropping the third place discards the stored pairs and leaves the default single pair of two
    // qualifiers.
    ASSERT_EQ(tick_playoff_qualifier(league, &format, 0, 0, 3, false), QUALIFIER_TICK::CLEARED);
    EXPECT_EQ(pairs_of(league, format), (std::vector<std::string>{"A Seed #2 - A Seed #1"}));
}

// One division of five teams, so at most five places can qualify. The world is also reachable
// through the global database pointer during a test.
class CustomPlayoffApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date.set_date(10, 2021, 1);
        current_database = &database;
        league = new LEAGUE;
        league->league_id = 1;
        league->rules_schedule_games_per_team = 162;
        auto* side = new SUB_LEAGUE;
        side->abbr.set("A");
        auto* division = new DIVISION;
        // Each record adds up to the 162 scheduled games, so the season is complete, and the
        // differing win totals leave no ties in the standings.
        for (const auto& [wins, losses] : {std::pair{90, 72}, {85, 77}, {80, 82}, {70, 92}, {60, 102}})
            add_test_team(&database, league->league_id, division, int16_t(wins), int16_t(losses));
        side->divisions.add(division);
        league->sub_leagues.add(side);
        world->leagues.add(league);
    }
    // Runs before the database member is destroyed, so the global pointer doesn't outlive its
    // target.
    void TearDown() override { current_database = nullptr; }

    DATABASE database{"Custom.lg"};
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(CustomPlayoffApply, ConfirmStoresTheFormatAndRestartsPlayoffsBeginningToday)
{
    league->custom_playoffs = 1;
    league->playoff_bracket[7][3][1].bye = 1;  // a leftover the whole table loses
    CUSTOM_PLAYOFF_FORMAT format = ticked(*league, {{0, 0, 1}, {0, 0, 2}, {0, WC, 1}, {0, WC, 2}}, 0);
    // Length before pattern again: setting the length afterwards would put the pattern back to 0.
    ASSERT_TRUE(set_format_series_games(&format, 1, 3));
    ASSERT_TRUE(set_format_home_away(&format, 1, 2));
    format.round_names[1] = "Final";
    // The event carries the world's current date and this league's id, which makes the playoffs
    // count as beginning today when the format is applied.
    world->add_event(world->current_date, LEAGUE_EVENT_PLAYOFFS_BEGIN, league->league_id, "Playoffs begin");

    ASSERT_EQ(apply_custom_playoff_format(league, world, format), CUSTOM_PLAYOFF_APPLIED);
    EXPECT_EQ(league->playoff_rounds, 2);
    EXPECT_EQ(league->playoff_wildcards, 2);
    EXPECT_EQ(league->round_best_of[1], 3);
    EXPECT_EQ(league->round_home_pattern[1], 2);
    EXPECT_STREQ(league->round_names[1].c_str(), "Final");
    // Pairing by position puts the lowest wild card, number 2, as visitor against the division's
    // first place.
    EXPECT_EQ(league->playoff_bracket[0][0][0].wildcard, 2);
    EXPECT_EQ(league->playoff_bracket[0][0][1].position, 1);
    EXPECT_EQ(league->playoff_bracket[7][3][1].bye, 0);
    // Four qualifiers without a bye make two first-round series.
    EXPECT_EQ(league->playoff_series.count, 2) << "the playoffs of today were set up again";
}

TEST_F(CustomPlayoffApply, RefusedFormatsChangeNothing)
{
    // The ticks live in this copy while the league still has none, so a count of 0 after a refusal
    // shows that nothing was written.
    CUSTOM_PLAYOFF_FORMAT good = ticked(*league, places_of(0, 0, 3), 1);
    struct CASE {
        const char* why;
        void (*spoil)(CUSTOM_PLAYOFF_FORMAT*);
        CUSTOM_PLAYOFF_RESULT expected;
    };
    const CASE cases[] = {
        {"one qualifier", [](CUSTOM_PLAYOFF_FORMAT* f) { f->qualifiers[0][0][1] = f->qualifiers[0][0][2] = 0; },
         CUSTOM_PLAYOFF_TOO_FEW_QUALIFIERS},
        {"more than the teams",
         [](CUSTOM_PLAYOFF_FORMAT* f) {
             // Six flags against five teams. They are set directly because the tick function would
             // refuse the sixth.
             for (int32_t place = 0; place < 6; ++place)
                 f->qualifiers[0][0][place] = 1;
         },
         CUSTOM_PLAYOFF_TOO_MANY_QUALIFIERS},
        {"a length no series has", [](CUSTOM_PLAYOFF_FORMAT* f) { f->series_games[1] = 4; },
         CUSTOM_PLAYOFF_BAD_SERIES},
        {"a pattern past its list", [](CUSTOM_PLAYOFF_FORMAT* f) { f->home_away[0] = 9; }, CUSTOM_PLAYOFF_BAD_SERIES},
        {"a slot naming no candidate", [](CUSTOM_PLAYOFF_FORMAT* f) { f->slot_entry[0] = 40; },
         CUSTOM_PLAYOFF_BAD_BRACKET},
    };
    for (const CASE& c : cases) {
        // Each case spoils a fresh copy in one respect, so the result code can be tied to that
        // change.
        CUSTOM_PLAYOFF_FORMAT format = good;
        c.spoil(&format);
        EXPECT_EQ(apply_custom_playoff_format(league, world, format), c.expected) << c.why;
        EXPECT_EQ(league->count_custom_qualifiers(), 0) << c.why;
        EXPECT_EQ(league->playoff_bracket[0][0][0].seed, 0) << c.why;
    }
    EXPECT_EQ(apply_custom_playoff_format(nullptr, world, good), CUSTOM_PLAYOFF_NO_LEAGUE);
}

TEST_F(CustomPlayoffApply, ResetEndsCustomPlayoffsAndClearsTheWholeBracket)
{
    league->custom_playoffs = 1;
    league->playoff_qualifiers[0][WC][3] = 1;
    league->playoff_bracket[0][0][1].seed = 4;
    // An entry far from the first pair shows that the reset covers the table beyond the slots a
    // small bracket uses.
    league->playoff_bracket[300][9][1].wildcard = 2;
    reset_custom_playoffs(league);
    EXPECT_EQ(league->custom_playoffs, 0);
    EXPECT_EQ(league->count_custom_qualifiers(), 0);
    EXPECT_EQ(league->playoff_bracket[0][0][1].seed, 0);
    EXPECT_EQ(league->playoff_bracket[300][9][1].wildcard, 0);

    // The switch: on keeps the format, off resets it; not for split or
    // disabled playoffs.
    ASSERT_TRUE(set_league_custom_playoffs(league, true));
    // Ticked between two "on" calls, so the count of 1 shows that switching on again keeps the
    // stored format.
    league->playoff_qualifiers[0][0][0] = 1;
    ASSERT_TRUE(set_league_custom_playoffs(league, true));
    EXPECT_EQ(league->count_custom_qualifiers(), 1);
    ASSERT_TRUE(set_league_custom_playoffs(league, false));
    EXPECT_EQ(league->count_custom_qualifiers(), 0);
    league->split_season = 1;
    // Starts as null, so a non-null value afterwards proves that the refusal supplied a reason.
    const char* why = nullptr;
    EXPECT_FALSE(set_league_custom_playoffs(league, true, &why));
    EXPECT_NE(why, nullptr);
    EXPECT_EQ(league->custom_playoffs, 0);
}

}  // namespace
