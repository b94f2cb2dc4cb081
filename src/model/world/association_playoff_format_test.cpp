/*
 * Tests how an association's playoff format is edited: who qualifies, how the entries are paired,
 * and what is stored or cleared in the end. The fixture builds a world and an association, and the
 * tests change a separate format value through free functions that take the association as the
 * source of its leagues. Assertions read the entries, their seeds and the slots that point at
 * them. The last test applies a format, resets it, and follows both into the leagues' own tables.
 */
#include "model/world/association_playoff_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/season/custom_playoff_format.h"
#include "model/world/world.h"

namespace {

class AssociationPlayoffFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        // The global points at a member of this fixture, so TearDown has to clear it before that
        // database is destroyed.
        current_database = &database;
        association.association_id = 1;
    }
    void TearDown() override { current_database = nullptr; }

    // A league of one sub-league "SL" with one division "East Division" of
    // that many team ids, in the association.
    LEAGUE* add_league(const char* abbr, int32_t teams)
    {
        auto* league = new LEAGUE;
        // Ids follow the world's list and do not restart when association.leagues is cleared: the
        // three cases of the first test take ids 1 to 4, 5 to 7 and 8 to 9, and its last two
        // leagues are 10 and 11.
        league->league_id = database.world->leagues.count + 1;
        league->abbr.set(abbr);
        auto* side = new SUB_LEAGUE;
        side->abbr.set("SL");
        auto* division = new DIVISION;
        division->name.set("East Division");
        for (int32_t t = 0; t < teams; ++t)
            division->add_team_id(100 * league->league_id + t);
        side->divisions.add(division);
        league->sub_leagues.add(side);
        database.world->leagues.add(league);
        association.leagues.push_back(league->league_id);
        return league;
    }
    std::vector<std::string> pairs(const ASSOCIATION_PLAYOFF_FORMAT& format) const
    {
        std::vector<std::string> out;
        // slot_entry holds indexes into entries, two neighbours to a matchup. Testing n + 1
        // against the size keeps an empty list from wrapping round in unsigned arithmetic.
        for (size_t n = 0; n + 1 < format.slot_entry.size(); n += 2)
            out.push_back(association_entry_label(format, format.entries[size_t(format.slot_entry[n])]) + " - " +
                          association_entry_label(format, format.entries[size_t(format.slot_entry[n + 1])]));
        return out;
    }

    DATABASE database{"Association.lg"};
    ASSOCIATION association;
};

TEST_F(AssociationPlayoffFormat, ChampionsAndFinalistsFillTheBracket)
{
    struct CASE {
        const char* why;
        int32_t leagues, mode, qualifiers, rounds;
        size_t slots;
    };
    // With three champions the fourth slot is a bye, which counts as a slot but not as a
    // qualifier: 3 qualifiers, 4 slots, 2 rounds.
    const CASE cases[] = {
        {"four champions: no bye", 4, ASSOCIATION_QUALIFY_CHAMPIONS, 4, 2, 4},
        {"three champions: one bye, four slots", 3, ASSOCIATION_QUALIFY_CHAMPIONS, 3, 2, 4},
        {"two leagues' finalists: four entries", 2, ASSOCIATION_QUALIFY_FINALISTS, 4, 2, 4},
    };
    for (const CASE& c : cases) {
        association.leagues.clear();
        for (int32_t i = 0; i < c.leagues; ++i)
            add_league(i == 0 ? "NL" : i == 1 ? "AL" : i == 2 ? "PL" : "CL", 6);
        ASSOCIATION_PLAYOFF_FORMAT format;
        ASSERT_TRUE(set_association_qualifying_mode(association, &format, c.mode));
        EXPECT_EQ(count_association_qualifiers(format), c.qualifiers) << c.why;
        EXPECT_EQ(association_playoff_rounds(format), c.rounds) << c.why;
        EXPECT_EQ(format.slot_entry.size(), c.slots) << c.why;
    }
    ASSOCIATION_PLAYOFF_FORMAT format;
    association.leagues.clear();
    add_league("NL", 6);
    add_league("AL", 6);
    ASSERT_TRUE(set_association_qualifying_mode(association, &format, ASSOCIATION_QUALIFY_FINALISTS));
    // By position the places rank, whatever the league: the seconds first.
    EXPECT_EQ(pairs(format), (std::vector<std::string>{"NL #2 Qualifier - AL #1 Qualifier",
                                                       "AL #2 Qualifier - NL #1 Qualifier"}));
    // Mode 1 pairs and labels the entries by seed instead of by place in a league: 4 meets 1 and 3
    // meets 2. Such a label begins with a space of its own, hence the two spaces after the dash.
    ASSERT_TRUE(set_association_first_round_mode(association, &format, 1));
    EXPECT_EQ(pairs(format), (std::vector<std::string>{" Seed #4 -  Seed #1", " Seed #3 -  Seed #2"}));
}

TEST_F(AssociationPlayoffFormat, PicksAreSeededInTickOrderAndRenumbered)
{
    LEAGUE* first = add_league("NL", 3);
    LEAGUE* second = add_league("AL", 3);
    ASSOCIATION_PLAYOFF_FORMAT format;
    ASSERT_TRUE(set_association_qualifying_mode(association, &format, ASSOCIATION_QUALIFY_BY_POSITION));
    EXPECT_TRUE(format.entries.empty());
    // The pick made first gets seed 1 although it is a second place from the league added later:
    // seeds follow the ticks, not the standings.
    ASSERT_EQ(tick_association_qualifier(association, &format, second->league_id, 0, 0, 2, true),
              ASSOCIATION_TICK::ADDED);
    ASSERT_EQ(tick_association_qualifier(association, &format, first->league_id, 0, 0, 1, true),
              ASSOCIATION_TICK::ADDED);
    ASSERT_EQ(tick_association_qualifier(association, &format, first->league_id, 0, 1, 1, true),
              ASSOCIATION_TICK::ADDED);  // row 1 lies past the division: a wild card
    // Gives the seed of a pick, or -1 when it is not entered. For a wild card the place is not
    // compared, so the calls below pass 0.
    auto seed_of = [&](int32_t league_id, int32_t wild_card, int32_t place) {
        for (const PLAYOFF_SLOT& e : format.entries)
            if (!e.bye && e.league_id == league_id && e.wildcard == wild_card && (wild_card || e.position == place))
                return int32_t(e.seed);
        return -1;
    };
    EXPECT_EQ(seed_of(second->league_id, 0, 2), 1);
    EXPECT_EQ(seed_of(first->league_id, 0, 1), 2);
    EXPECT_EQ(seed_of(first->league_id, 1, 0), 3);
    EXPECT_EQ(format.slot_entry.size(), 4u) << "three picks and a bye";
    // Taking out seed 1 must close the gap: the old seeds 2 and 3 become 1 and 2.
    ASSERT_EQ(tick_association_qualifier(association, &format, second->league_id, 0, 0, 2, false),
              ASSOCIATION_TICK::REMOVED);
    EXPECT_EQ(seed_of(first->league_id, 0, 1), 1);
    EXPECT_EQ(seed_of(first->league_id, 1, 0), 2);
    EXPECT_EQ(tick_association_qualifier(association, &format, 9, 0, 0, 1, true), ASSOCIATION_TICK::NO_PLACE);

    // Every team entered: no more.
    for (int32_t place = 2; place <= 3; ++place)
        tick_association_qualifier(association, &format, first->league_id, 0, 0, place, true);
    // Two picks stand before these loops and five more are offered, against six teams in the two
    // leagues. The single results are not checked; what matters is the answer to the extra wild
    // card below.
    for (int32_t place = 1; place <= 3; ++place)
        tick_association_qualifier(association, &format, second->league_id, 0, 0, place, true);
    EXPECT_EQ(tick_association_qualifier(association, &format, second->league_id, 0, 1, 1, true),
              ASSOCIATION_TICK::FULL);

    // A new mode drops every pick.
    ASSERT_TRUE(set_association_qualifying_mode(association, &format, ASSOCIATION_QUALIFY_CHAMPIONS));
    EXPECT_EQ(count_association_qualifiers(format), 2);
}

TEST_F(AssociationPlayoffFormat, ConfirmStoresTheSlotsAndResetClearsTheMirroredPicks)
{
    LEAGUE* first = add_league("NL", 4);
    LEAGUE* second = add_league("AL", 4);
    first->playoffs_disabled = 1;
    ASSOCIATION_PLAYOFF_FORMAT format = read_association_playoff_format(association);
    ASSERT_TRUE(set_association_qualifying_mode(association, &format, ASSOCIATION_QUALIFY_BY_POSITION));
    tick_association_qualifier(association, &format, first->league_id, 0, 0, 1, true);
    tick_association_qualifier(association, &format, first->league_id, 0, 1, 1, true);
    tick_association_qualifier(association, &format, second->league_id, 0, 0, 1, true);
    tick_association_qualifier(association, &format, second->league_id, 0, 0, 2, true);
    for (int32_t r = 0; r < 2; ++r)
        format.series_games[r] = 5;
    // Index 99 lies past the four entries. The refusal must come before anything is stored, and
    // the reset of the matchups then pairs the same picks anew.
    format.slot_entry[0] = 99;
    EXPECT_EQ(apply_association_playoff_format(&association, format), ASSOCIATION_PLAYOFF_BAD_BRACKET);
    EXPECT_EQ(association.slots.count, 0) << "refused: nothing stored";
    reset_association_matchups(association, &format);

    ASSERT_EQ(apply_association_playoff_format(&association, format), ASSOCIATION_PLAYOFF_APPLIED);
    EXPECT_EQ(association.slots.count, 4);
    EXPECT_EQ(association.disable_playoffs, 0);
    EXPECT_EQ(association.playoff_rounds, 2);
    // The last index counts from 0, so first place is stored at 0. The tick of row 1 lands in the
    // wild card row, not in a second division.
    EXPECT_EQ(first->playoff_qualifiers[0][0][0], 1) << "mirrored into a league without its own playoffs";
    EXPECT_EQ(first->playoff_qualifiers[0][CUSTOM_PLAYOFF_WILDCARD_ROW][0], 1);
    EXPECT_EQ(first->playoff_wildcards, 1);
    EXPECT_EQ(second->playoff_qualifiers[0][0][0], 0) << "a league with playoffs keeps its own table";

    reset_association_playoffs(&association);
    EXPECT_EQ(association.disable_playoffs, 1);
    EXPECT_EQ(association.slots.count, 0);
    EXPECT_EQ(first->count_custom_qualifiers(), 0) << "the mirrored picks go too";
}

}  // namespace
