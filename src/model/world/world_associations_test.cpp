/*
 * Checks that a new association hands the strongest league's rules to every member and is named in
 * all their drafts, and that dissolving it removes the naming but not the rules. Each test starts
 * from a fresh fixture of three leagues whose rule values are computed from their ids, so a number
 * in an expectation tells which league it came from. The fixture makes its own database current
 * during setup and puts the previous one back at teardown.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/world.h"

namespace {

// Three major leagues rated 60, 75 and 70, each with rules of its own.
class WorldAssociations : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        database.world = new WORLD(&database);
        current_database = &database;
        world().current_date.set_date(4, 2030, 10);
        // League 2 is the strongest, so the sorted order is 2, 3, 1. That differs from id order
        // and from an ascending sort (1, 3, 2), so either mistake would show.
        const int32_t ratings[] = {60, 75, 70};
        for (int32_t id = 1; id <= 3; ++id) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->avg_rating_overall = ratings[id - 1];
            // League 2 gets a roster limit of 22, a waiver period of 2, a free agent minimum of 6
            // and 20 draft rounds; those are the numbers expected later.
            league->rules_active_roster_limit = uint16_t(20 + id);
            league->rules_waiver_period_length = uint16_t(id);
            league->rules_fa_minimum_years = uint16_t(4 + id);
            league->rules_amateur_draft_rounds = uint16_t(10 * id);
            league->rules_amateur_draft = 0;  // neither draft shared
            league->rules_rule_5 = 0;
            // Playoffs are on in each league, so the 1 expected in the association cannot have
            // been copied from one.
            league->playoffs_disabled = 0;
            league->draft_date.set_date(6, 2030, id);
            league->draft_date.hour = uint8_t(id);
            league->rule_5_draft_date.set_date(12, 2030, 10 + id);
            league->start_date.set_date(4, 2030, 1);
            league->roster_age_minimum = uint8_t(16 + id);
            league->roster_age_maximum = uint8_t(30 + id);
            // A byte other than 0 or 1, to show that the association stores it as a plain 1.
            league->postseason_roster_rules = uint8_t(id == 2 ? 3 : 0);
            world().leagues.add(league);
            marked.add(league);
        }
    }
    // Runs before the fixture's members are destroyed, so the global is not left pointing at this
    // database.
    void TearDown() override { current_database = saved_database; }

    WORLD& world() { return *database.world; }
    LEAGUE& league(int32_t id) { return *world().get_league(id); }
    // Association ids are 1-based places in the list. The id must exist, since the result is
    // dereferenced untested.
    ASSOCIATION& association(int32_t id) { return *static_cast<ASSOCIATION*>(world().associations.get(id - 1)); }
    static void expect_draft_ids(LEAGUE& l, int32_t id)
    {
        EXPECT_EQ(l.amateur_draft->association_id, id) << l.league_id;
        EXPECT_EQ(l.rule5_draft->association_id, id) << l.league_id;
        EXPECT_EQ(l.inaugural_draft->association_id, id) << l.league_id;
        EXPECT_EQ(l.free_agent_draft->association_id, id) << l.league_id;
    }

    DATABASE database{"Test.lg"};
    DATABASE* saved_database = nullptr;
    PTRARRAY marked;  // references
};

TEST_F(WorldAssociations, NewAssociationTakesTheStrongestLeaguesRulesAndNamesEveryDraft)
{
    const int32_t id = world().create_default_association(&marked);
    ASSERT_EQ(id, 1);
    ASSOCIATION& made = association(1);
    EXPECT_STREQ(made.name.c_str(), "Pro Baseball Association");
    EXPECT_STREQ(made.abbreviation.c_str(), "PBA");
    EXPECT_EQ(made.association_id, 1);
    EXPECT_EQ(made.deleted, 0);
    EXPECT_EQ(made.leagues, (std::vector<int32_t>{2, 3, 1}));
    ASSERT_EQ(marked.count, 3);
    EXPECT_EQ(static_cast<LEAGUE*>(marked.get(0))->league_id, 2) << "the caller's list is sorted";
    EXPECT_EQ(static_cast<LEAGUE*>(marked.get(2))->league_id, 1);

    // The rules and dates of the league rated 75, in the association and in
    // every league.
    EXPECT_EQ(made.rules_active_roster_limit, 22);
    EXPECT_EQ(made.rules_amateur_draft_rounds, 20);
    EXPECT_TRUE(made.draft_date.equals(league(2).draft_date));
    // The hour is compared by itself, so the test does not depend on equals covering it.
    EXPECT_EQ(made.draft_date.hour, 2);
    EXPECT_EQ(made.rule5_date.day, 12);
    EXPECT_EQ(made.disable_playoffs, 1) << "even though the top league holds playoffs";
    EXPECT_EQ(made.roster_age_minimum, 18);
    EXPECT_EQ(made.roster_age_maximum, 32);
    EXPECT_EQ(made.postseason_roster_rules, 1) << "a set byte is the rule on";
    // League 2 supplied the rules; the other two started with roster limits of 21 and 23, so 22
    // proves a change.
    for (int32_t l : {1, 3}) {
        EXPECT_EQ(league(l).rules_active_roster_limit, 22) << l;
        EXPECT_EQ(league(l).rules_waiver_period_length, 2) << l;
        EXPECT_EQ(league(l).rules_fa_minimum_years, 6) << l;
        EXPECT_TRUE(league(l).draft_date.equals(league(2).draft_date)) << l;
    }
    // Neither draft is shared, yet every draft record names the association.
    for (int32_t l = 1; l <= 3; ++l) {
        EXPECT_EQ(league(l).association_id, 1);
        expect_draft_ids(league(l), 1);
    }
}

TEST_F(WorldAssociations, DissolvedAssociationKeepsItsSlotAndListButIsNamedByNothing)
{
    // Leagues 1 and 2 first join associations 1 and 2, so the third one takes over leagues that
    // already belong elsewhere.
    PTRARRAY first, second;
    first.add(&league(1));
    second.add(&league(2));
    world().create_default_association(&first);
    world().create_default_association(&second);
    world().create_default_association(&marked);  // takes all three leagues
    world().dissolve_association(3);
    EXPECT_EQ(world().create_default_association(nullptr), 4) << "dissolved associations count for the id";

    ASSOCIATION& gone = association(3);
    EXPECT_EQ(gone.deleted, 1);
    // The dissolved association still lists its former members, although none of them points back
    // to it.
    EXPECT_EQ(gone.leagues, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(world().associations.count, 4);
    for (int32_t l = 1; l <= 3; ++l) {
        EXPECT_EQ(league(l).association_id, 0) << l;
        expect_draft_ids(league(l), 0);
    }
    EXPECT_EQ(league(2).rules_active_roster_limit, 22) << "the leagues keep the rules they were given";

    // Ids that name no association change nothing.
    world().create_default_association(&marked);
    // Five associations exist by now, so the last bad id is 6. The leagues must still name
    // association 5, and number 3 must remain the one marked deleted.
    for (int32_t bad : {0, -1, world().associations.count + 1}) {
        world().dissolve_association(bad);
        for (int32_t l = 1; l <= 3; ++l)
            EXPECT_EQ(league(l).association_id, 5) << bad;
        for (int32_t a = 1; a <= world().associations.count; ++a)
            EXPECT_EQ(association(a).deleted, a == 3 ? 1 : 0) << bad;
    }
}

}  // namespace
