// Running a Rule 5 draft: the order by last season's records, the pool of
// unprotected players, a pick and what it writes, the computer's choice, and
// the loops that must never stop or spin on a pick without a team.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_trans.h"
#include "model/mail/mail_message.h"
#include "model/player/test_player.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/human_manager.h"
#include "model/transactions/rule5_draft.h"
#include "platform/txt_file_cache.h"

namespace {

// These tests run whole picks and drafts in a small world of clubs and players and then read the
// results back from rosters, draft counters, messages and cached text. A test usually adds clubs
// and players, fixes the order with set_order, builds the eligible list and only then picks,
// because the list is built from the players as they stand at that moment. Tables of cases loop
// inside one test on the same draft and league, so a loop that needs fresh clubs empties the
// division after each case. Text the draft writes goes to the fixture's own cache, where lines()
// collects it.
constexpr int32_t MINIMUM = 500000;

class Rule5DraftRun : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        // The base world comes first, since the lines below write to the league it provides.
        DailyPassesWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        // The global cache points to the fixture's own while a test runs, so that lines() can read
        // what was written. TearDown puts the saved pointer back.
        gs_txt_file_cache = &cache;
        // The season year appears in the expected transaction text, "in the 2014 Rule 5 Draft".
        league->season_year = 2014;
        league->rules_active_roster_limit = 25;
        // This is the limit a pick is measured against: the tests fill 39 places for a pick that
        // fits and 40 for one that doesn't.
        league->rules_secondary_roster_limit = 40;
        // A player without service asks for the league minimum, so this figure drives the price
        // tests, and those change it themselves.
        league->rules_minimum_salary = MINIMUM;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        // The draft is the one the league already holds; the fixture only keeps a pointer to it.
        draft = league->rule5_draft;
        draft->league_id = league->league_id;
    }

    void TearDown() override
    {
        // used is the index of the last item in use, so -1 leaves the cache empty before the
        // global pointer moves back.
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        DailyPassesWorld::TearDown();
    }

    std::vector<TEAM*> add_teams(int count)
    {
        std::vector<TEAM*> teams;
        for (int i = 0; i < count; ++i)
            teams.push_back(add_league_team());
        return teams;
    }

    // The same order of teams in every round.
    void set_order(const std::vector<int32_t>& team_ids)
    {
        draft->clear_picks();
        // The number of rounds is read here, so a test that wants other than the present number
        // has to set draft->rounds before it calls set_order.
        for (int32_t round = 1; round <= draft->rounds; ++round)
            for (size_t i = 0; i < team_ids.size(); ++i)
                draft->picks.add(new RULE5_PICK{round, static_cast<int32_t>(i) + 1, team_ids[i]});
        draft->current_round = 1;
        draft->current_pick = 1;
        draft->finished = 0;
        draft->started = 0;
    }

    // An unprotected player of the team's organisation, on its roster list
    // and active roster.
    PLAYER* unprotected(TEAM* team, int16_t value = 100, int32_t position = 6)
    {
        // With the defaults he is a 24-year-old shortstop, young enough to stay clear of the age
        // limits in the computer's choice.
        PLAYER* player = add_player(position);
        sign(team, player);
        player->values.overall_value = value;
        player->age = 24;
        player->set_last_name(database, "Pick");
        player->set_first_name(database, "Al");
        return player;
    }

    // A player every scout grades a star: every league reference is tiny.
    PLAYER* star(TEAM* team, int16_t value, int32_t position = 6)
    {
        PLAYER* player = unprotected(team, value, position);
        make_test_player(*player, TEST_PLAYER_PROFILE{position});
        // The value is set again after the test profile has been applied, so that the caller's
        // number is the one that ranks him.
        player->values.overall_value = value;
        // The references belong to the league, not to the player, so they stay tiny for everyone
        // graded in it afterwards.
        for (int16_t& reference : league->position_value_avg)
            reference = 1;
        for (int16_t& reference : league->position_potential_ref)
            reference = 1;
        return player;
    }

    void fill_40_man(TEAM* team, int count) { fill(team, ROSTER_40_MAN, count); }

    std::string lines(int kind, int32_t owner) const
    {
        std::string text;
        // The loop includes cache.used itself, since that is an index and not a count; at -1 it
        // doesn't run and the text is empty.
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            // Freed items are skipped, and the rest are joined in cache order, so a comparison
            // with the full text also proves that nothing else was written for that owner.
            if (!item.free && item.kind == kind && item.owner == owner)
                text.append(item.buffer, static_cast<size_t>(item.length));
        }
        return text;
    }

    TXT_FILE_CACHE cache{20000};
    TXT_FILE_CACHE* saved_cache = nullptr;
    RULE5_DRAFT* draft = nullptr;
};

bool holds(const TEAM& team, int list, int32_t id)
{
    // The whole list is searched, because an empty slot holds 0 and need not be the last one.
    for (int32_t slot : team.rosters[list])
        if (slot == id)
            return true;
    return false;
}

// ---- The order -------------------------------------------------------------

TEST_F(Rule5DraftRun, WorstRecordPicksFirstInEveryRound)
{
    const std::vector<TEAM*> teams = add_teams(3);
    // The second club is worst at .400, then the third at .500, then the first at .600, so the
    // expected order is 1, 2, 0 by index.
    const double pct[] = {0.600, 0.400, 0.500};
    for (int i = 0; i < 3; ++i)
        teams[static_cast<size_t>(i)]->standing.pct = pct[i];
    // A leftover value that create_draft_order has to reset to 0.
    draft->last_drafted_player_id = 7;
    draft->create_draft_order();

    // Three clubs over ten rounds make 30 picks.
    ASSERT_EQ(draft->picks.count, 30);
    for (int32_t round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t expected[] = {teams[1]->team_id, teams[2]->team_id, teams[0]->team_id};
        for (int32_t place = 1; place <= 3; ++place) {
            const RULE5_PICK* pick = draft->find_pick(place, round);
            ASSERT_NE(pick, nullptr);
            EXPECT_EQ(pick->team_id, expected[place - 1]);
        }
    }
    EXPECT_EQ(draft->current_round, 1);
    EXPECT_EQ(draft->current_pick, 1);
    EXPECT_EQ(draft->last_drafted_player_id, 0);

    // Without a team the order stays as it was.
    LEAGUE* empty = add_league(5);
    empty->rule5_draft->league_id = 5;
    // This league has no clubs, and the pick already in its list must survive the call.
    empty->rule5_draft->picks.add(new RULE5_PICK{1, 1, 99});
    empty->rule5_draft->create_draft_order();
    EXPECT_EQ(empty->rule5_draft->picks.count, 1);
}

// A round in which nobody takes a player ends the draft, rounds left or not.
TEST_F(Rule5DraftRun, RoundWithoutAPickEndsTheDraft)
{
    struct CASE {
        const char* name;
        int taken_in_round_1;  // picks that take a player in round 1
        // The round counter has already moved on when the draft ends: an empty round 1 leaves it
        // at 2, an empty round 2 at 3.
        int16_t ends_in_round;
    };
    const CASE cases[] = {
        {"every club passes in round 1", 0, 2},
        {"one pick in round 1, every club passes in round 2", 1, 3},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* a = add_league_team();
        TEAM* b = add_league_team();
        TEAM* owner = add_league_team();
        // Five players are more than a case can take, so the draft ends for want of a pick and not
        // for want of players.
        for (int i = 0; i < 5; ++i)
            unprotected(owner);
        draft->rounds = 10;
        set_order({a->team_id, b->team_id});
        draft->build_eligible_player_list();
        // Both picks of round 1 are made here. With one to be taken, the first club gets the head
        // of the list and the second passes.
        for (int pick = 0; pick < 2; ++pick)
            draft->draft_player(pick < c.taken_in_round_1 ? static_cast<PLAYER*>(draft->eligible_players.get(0))
                                                          : nullptr);
        // After an empty round 1 the draft is over and this loop does nothing; otherwise two
        // passes end round 2. The guard of 4 keeps a draft that never ends from hanging the test.
        for (int guard = 0; guard < 4 && !draft->finished; ++guard)
            draft->draft_player(nullptr);
        EXPECT_TRUE(draft->finished);
        EXPECT_EQ(draft->current_round, c.ends_in_round);
        EXPECT_EQ(draft->last_drafted_player_id, -1);
        // Each case its own clubs: the last ones leave the league's division.
        division->team_ids.remove_all();
    }
}

// ---- The pool --------------------------------------------------------------

TEST_F(Rule5DraftRun, PoolHoldsTheUnprotectedPlayersOfEveryOrganisation)
{
    struct CASE {
        const char* name;
        // The edge lies one year below the protected number: of 4 years, a player with 3 in is
        // open to the draft and one with 2 is not.
        int16_t protected_years;
        uint8_t pro_years;
        uint8_t designated;
        uint8_t major_years;
        uint8_t on_40_man;
        uint8_t on_60_day;
        uint8_t bound;  // last year's pick, still bound to his club
        bool in_pool;
    };
    // Each row turns on a single reason. The later rows have no protected years and 5 professional
    // years, so length of service can't be what keeps a player out.
    const CASE cases[] = {
        {"protected 4 years, 3 in", 4, 3, 0, 0, 0, 0, 0, true},
        {"protected 4 years, 2 in", 4, 2, 0, 0, 0, 0, 0, false},
        {"designated, 3 major-league years", 0, 5, 1, 3, 0, 0, 0, true},
        {"designated, 4 major-league years", 0, 5, 1, 4, 0, 0, 0, false},
        {"not designated, 4 major-league years", 0, 5, 0, 4, 0, 0, 0, true},
        {"on the 40-man roster", 0, 5, 0, 0, 1, 0, 0, false},
        {"on the 60-day list", 0, 5, 0, 0, 0, 1, 0, false},
        {"last year's Rule 5 pick", 0, 5, 0, 0, 0, 0, 1, false},
    };
    TEAM* club = add_league_team();
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        // Players are stored in the order of the cases, which lets one index serve both lists
        // below.
        PLAYER* player = unprotected(club);
        player->years_protected_from_rule_5 = c.protected_years;
        player->pro_service_years = c.pro_years;
        player->designated_for_assignment = c.designated;
        player->mlb_service_years = c.major_years;
        player->is_on_secondary = c.on_40_man;
        player->is_on_dl60 = c.on_60_day;
        player->must_be_active = c.bound;
        players.push_back(player);
    }
    // An affiliate's player belongs to the organisation; a club outside the
    // league's teams gives nobody.
    LEAGUE* minors = add_league(2);
    TEAM* affiliate = add_team(2);
    // The link is made from both sides: the affiliate names its parent, and the club lists the
    // affiliate.
    affiliate->parent_team_id = club->team_id;
    club->add_affiliate(affiliate->team_id, false);
    PLAYER* minor_leaguer = unprotected(affiliate);
    // A club in a third league with no parent, so no path leads from the draft's league to its
    // player.
    TEAM* outsider = add_team(3);
    PLAYER* outside = unprotected(outsider);
    (void)minors;

    // The list is built after all the fields are set; a flag changed later would not be seen in
    // it.
    draft->build_eligible_player_list();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The built pool and the test of a single player have to agree, since the computer's list
        // picks go by the first and the user's picks by the second.
        EXPECT_EQ(draft->is_in_pool(players[i]), cases[i].in_pool);
        EXPECT_EQ(draft->is_eligible(players[i]), cases[i].in_pool);
    }
    EXPECT_TRUE(draft->is_in_pool(minor_leaguer));
    EXPECT_FALSE(draft->is_in_pool(outside));
    EXPECT_FALSE(draft->is_eligible(outside));
}

// ---- A pick ----------------------------------------------------------------

TEST_F(Rule5DraftRun, PickGoesOntoTheFullActiveRosterBoundAndRecorded)
{
    // 30 clubs: pick 4 of round 2 is the 34th overall.
    const std::vector<TEAM*> teams = add_teams(30);
    std::vector<int32_t> ids;
    for (TEAM* team : teams)
        ids.push_back(team->team_id);
    draft->rounds = 3;
    set_order(ids);
    TEAM* picking = teams[3];
    TEAM* former = teams[10];
    // The active roster is filled to its limit of 25 with players who are also on the roster list,
    // so the pick has to push somebody off it.
    fill(picking, ROSTER_ALL, 25);
    for (int32_t id : picking->rosters[ROSTER_ALL])
        if (id)
            put(picking, ROSTER_ACTIVE, id);
    // One place short of 40, the last number at which a pick still fits.
    fill_40_man(picking, 39);
    PLAYER* player = unprotected(former);
    unprotected(former);  // the pool stays open after the pick
    // The draft is placed in the middle of round 2 so that round, pick and overall number all
    // differ in the texts: 30 + 4 = 34.
    draft->current_round = 2;
    draft->current_pick = 4;
    // Cleared first, so that the 1 expected below can only come from this pick.
    draft->pick_made_in_round = 0;
    draft->build_eligible_player_list();

    draft->draft_player(player);

    EXPECT_EQ(player->team_id, picking->team_id);
    EXPECT_TRUE(holds(*picking, ROSTER_ACTIVE, player->id));
    EXPECT_TRUE(holds(*picking, ROSTER_40_MAN, player->id));
    EXPECT_FALSE(holds(*former, ROSTER_ALL, player->id));
    EXPECT_EQ(player->must_be_active, 1);
    EXPECT_EQ(player->rule_5_original_team_id, former->team_id);
    EXPECT_EQ(draft->last_drafted_player_id, player->id);
    EXPECT_EQ(draft->pick_made_in_round, 1);
    // The turn has moved on by exactly one pick.
    EXPECT_EQ(draft->current_pick, 5);

    const std::string link = player->get_html_link();
    const std::string picking_link = picking->get_html_link(true);
    const std::string former_link = former->get_html_link(true);
    const std::string place = "(Round 2, Pick 4, 34th overall Pick)";
    // The club's whole text is compared, so a second line or a different date would fail the test
    // as well.
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, picking->team_id),
              "20140510\tDrafted SS " + link + " in the 2014 Rule 5 Draft " + place + ", from the " + former_link + ".\n");
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, former->team_id),
              "20140510\tLost SS " + link + " in the Rule 5 Draft to the " + picking_link + ".\n");
    // The history is only searched for the sentence, because other entries may stand beside it.
    EXPECT_NE(lines(TXT_PLAYER_HISTORY, player->id)
                  .find("Drafted in the rule 5 draft " + place + " by the " + picking_link + ", from the "
                        + former_link + ".\n"),
              std::string::npos);
    ASSERT_EQ(league->transactions.count, 1);
    const auto* record = static_cast<const LEAGUE_TRANS*>(league->transactions.get(0));
    // The number is written out rather than shared with the code, so a change of the stored type
    // shows up here.
    EXPECT_EQ(record->type, 4);
    EXPECT_EQ(record->player_id, player->id);
    EXPECT_EQ(record->team_id, picking->team_id);
    EXPECT_STREQ(record->text.c_str(), "Round 2, Pick 4");
}

// A pick that cannot be made is passed before the player leaves his club.
TEST_F(Rule5DraftRun, PickWithoutRoomIsPassedAndThePlayerStays)
{
    struct CASE {
        const char* name;
        int on_40_man;
        int on_roster_list;
    };
    // Each case fills one list and leaves the other empty, so either limit alone must be enough to
    // stop the pick.
    const CASE cases[] = {
        {"full 40-man roster", 40, 0},
        {"full roster list", 0, TEAM_ROSTER_SLOTS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* picking = add_league_team();
        TEAM* next = add_league_team();
        TEAM* former = add_league_team();
        fill_40_man(picking, c.on_40_man);
        fill(picking, ROSTER_ALL, c.on_roster_list);
        PLAYER* player = unprotected(former);
        unprotected(former);
        draft->rounds = 2;
        set_order({picking->team_id, next->team_id});
        draft->build_eligible_player_list();

        // By id, a full 40-man roster is refused and the turn stays at pick 1. The direct call
        // below uses up the pick instead.
        if (c.on_40_man > 0) {
            EXPECT_FALSE(draft->draft_player_by_id(player->id));
            EXPECT_EQ(draft->current_pick, 1);
        }
        draft->draft_player(player);

        EXPECT_EQ(draft->last_drafted_player_id, -1);
        // The turn belongs to the next club, so the pick was passed and not left open.
        EXPECT_EQ(draft->get_current_team_id(), next->team_id);
        EXPECT_EQ(player->team_id, former->team_id);
        EXPECT_TRUE(holds(*former, ROSTER_ALL, player->id));
        EXPECT_EQ(player->must_be_active, 0);
        division->team_ids.remove_all();
    }
}

TEST_F(Rule5DraftRun, UsersPickByIdTakesOnlyAnotherClubsUnprotectedPlayer)
{
    TEAM* user = add_league_team();
    TEAM* other = add_league_team();
    PLAYER* own = unprotected(user);
    PLAYER* guarded = unprotected(other);
    guarded->is_on_secondary = 1;
    PLAYER* free = unprotected(other);
    // A spare keeps the pool from running empty once the free player is gone.
    PLAYER* spare = unprotected(other);
    (void)spare;
    struct CASE {
        const char* name;
        int32_t player_id;
        bool accepted;
        int16_t pick_after;
    };
    // The rows share one draft and must run in this order: three refusals leave the turn at pick
    // 1, the accepted player moves it to 2, and the pass moves it to 3.
    const CASE cases[] = {
        {"an unknown id", 9999, false, 1},
        {"his own club's player", own->id, false, 1},
        {"a protected player", guarded->id, false, 1},
        {"another club's unprotected player", free->id, true, 2},
        {"0 passes", 0, true, 3},
    };
    draft->rounds = 2;
    // The user's club holds two picks in a row, one for the accepted player and one for the pass.
    set_order({user->team_id, user->team_id, other->team_id});
    draft->build_eligible_player_list();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draft->draft_player_by_id(c.player_id), c.accepted);
        EXPECT_EQ(draft->current_pick, c.pick_after);
    }
    EXPECT_EQ(free->team_id, user->team_id);
    // The last action was a pass, which replaces the id of the player drafted just before it.
    EXPECT_EQ(draft->last_drafted_player_id, -1);
}

TEST_F(Rule5DraftRun, HumanRunLosingClubGetsTheLetter)
{
    TEAM* picking = add_league_team();
    TEAM* former = add_league_team();
    auto* manager = new HUMAN_MANAGER;
    // The manager is added to the database before his id is copied to the club.
    database->add_human_manager(manager);
    // The letter depends on the losing club being run by a human; the picking club stays a
    // computer club here.
    former->human_team = 1;
    former->human_id = manager->id;
    PLAYER* player = unprotected(former);
    unprotected(former);
    set_order({picking->team_id});
    draft->build_eligible_player_list();
    draft->draft_player(player);

    // Exactly one message: the club that made the pick gets none.
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    KELM_STRING subject;
    KELM_STRING body;
    message->get_subject(&subject);
    message->get_body(&body);
    EXPECT_EQ(std::string(subject.c_str()), std::string(player->get_full_name(false).c_str()) + " Lost In Rule 5 Draft");
    EXPECT_EQ(message->recipient_id, manager->id);
    EXPECT_NE(std::string(body.c_str()).find(" was selected in the Rule 5 draft and is no longer part of your "
                                             "organization."),
              std::string::npos);
}

// ---- The computer's choice -------------------------------------------------

TEST_F(Rule5DraftRun, ComputerNeverTakesItsOwnNorAPlayerItHadLast)
{
    TEAM* picking = add_league_team();
    TEAM* other = add_league_team();
    // All four are shortstops and so compete in one list. From 900 down, each of the first three
    // fails for a different reason, which leaves the least valuable as the only right answer.
    PLAYER* own_best = star(picking, 900);
    PLAYER* came_from_us = star(other, 800);
    came_from_us->last_team_id = picking->team_id;
    PLAYER* weak = unprotected(other, 700);  // never graded a prospect
    PLAYER* taken = star(other, 600);
    (void)own_best;
    (void)weak;
    set_order({picking->team_id});
    draft->build_eligible_player_list();
    // Suggesting a player changes neither the turn nor his club, so the computer's pick that
    // follows must come to the same answer.
    EXPECT_EQ(draft->suggest_player(), taken->id);

    draft->make_computer_pick();
    EXPECT_EQ(taken->team_id, picking->team_id);
    EXPECT_EQ(draft->last_drafted_player_id, taken->id);
}

// What he asks against what he earns now: taken when three times the asked
// average reaches the present salary, or the cut is at most 1,500,000.
TEST_F(Rule5DraftRun, ComputerWeighsTheAskingPriceAgainstHisPresentSalary)
{
    struct CASE {
        int32_t minimum;  // what a player without service asks
        int32_t present;
        uint8_t major;
        bool taken;
    };
    const CASE cases[] = {
        {1000000, 4000000, 1, false},  // 3,000,000 short and a cut of 3,000,000
        {1000000, 3000000, 1, true},   // three times the asked average
        {500000, 1800000, 1, true},    // a cut of 1,300,000
        {500000, 2100000, 1, false},   // a cut of 1,600,000
        {500000, 4000000, 0, true},    // a minor-league salary counts as none
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " asked, " + std::to_string(c.present) + " now");
        // The minimum is set before the player is judged, because his demand is worked out during
        // the choice.
        league->rules_minimum_salary = c.minimum;
        TEAM* picking = add_league_team();
        TEAM* other = add_league_team();
        PLAYER* player = star(other, 600);
        player->contract.is_major = c.major;
        player->contract.years = 3;
        // The salary goes into year 1, so the test also fails if the choice reads the first year
        // instead of the current one.
        player->contract.current_year = 1;
        player->contract.salary[1] = c.present;
        set_order({picking->team_id});
        draft->build_eligible_player_list();
        // He is the only candidate, so turning him down leaves nobody and the result is null.
        EXPECT_EQ(draft->choose_player(), c.taken ? player : nullptr);
        division->team_ids.remove_all();
    }
}

// A position is given up after three players who were good enough but too
// dear; the fourth of it is never looked at.
TEST_F(Rule5DraftRun, ThirdContractFailureGivesUpThePosition)
{
    league->rules_minimum_salary = 1000000;
    TEAM* picking = add_league_team();
    TEAM* other = add_league_team();
    // Each asks 1,000,000 and earns 9,000,000: three times the price is only 3,000,000 and the cut
    // is 8,000,000, so all three are too dear.
    for (int16_t value : {900, 800, 700}) {
        PLAYER* dear = star(other, value);
        dear->contract.is_major = 1;
        dear->contract.years = 1;
        dear->contract.salary[0] = 9000000;
    }
    star(other, 600);  // affordable, but a fourth shortstop
    // Position 9 comes after 6 in the search. Were shortstop not given up, the affordable one
    // worth 600 would be found first.
    PLAYER* right_fielder = star(other, 100, 9);
    set_order({picking->team_id});
    draft->build_eligible_player_list();
    EXPECT_EQ(draft->choose_player(), right_fielder);
}

TEST_F(Rule5DraftRun, ComputerPickFollowsTheListAndAHumanClubPasses)
{
    TEAM* computer = add_league_team();
    TEAM* human = add_league_team();
    TEAM* other = add_league_team();
    human->human_team = 1;
    // The best player in the pool, whom the computer would choose if it had no list.
    star(other, 900);
    PLAYER* listed = unprotected(other, 100);  // no prospect, but on the list
    PLAYER* alternative = unprotected(other, 90);
    unprotected(other);
    TEAM::set_draft_list_entry(&computer->draft_list, listed->id, 1, 1, 10);
    TEAM::set_draft_list_entry(&computer->draft_list, alternative->id, 1, 2, 10);
    // The flag ties the first entry to the one after it, so the second counts as its alternative.
    static_cast<DRAFT_LIST*>(computer->draft_list.get(0))->flag = 1;
    draft->rounds = 2;
    set_order({computer->team_id, human->team_id});
    draft->build_eligible_player_list();

    draft->make_computer_pick();
    EXPECT_EQ(listed->team_id, computer->team_id);
    // The linked alternative went with it; the taken entry stays, unlinked.
    ASSERT_EQ(computer->draft_list.count, 1);
    EXPECT_EQ(static_cast<DRAFT_LIST*>(computer->draft_list.get(0))->flag, 0);

    const int32_t stays = other->team_id;
    // The human club has no list, so its turn ends in a pass although good players are still
    // there.
    draft->make_computer_pick();
    EXPECT_EQ(draft->last_drafted_player_id, -1);
    // Two clubs make two picks a round, so the pass closed round 1; a player had been taken in it,
    // and the draft goes on.
    EXPECT_EQ(draft->current_round, 2);
    // Losing his place on the list doesn't move the alternative to another club.
    EXPECT_EQ(alternative->team_id, stays);
}

// ---- The loops -------------------------------------------------------------

TEST_F(Rule5DraftRun, LoopsMovePastAPickWithoutATeam)
{
    TEAM* a = add_league_team();
    TEAM* b = add_league_team();
    TEAM* other = add_league_team();
    // Six players are just enough for two clubs over three rounds.
    for (int i = 0; i < 6; ++i)
        star(other, int16_t(500 + i));
    draft->rounds = 3;
    // No club has the id 999, which makes the middle pick of every round one without a team.
    set_order({a->team_id, 999, b->team_id});

    // Alone, a pick without a team does nothing.
    draft->current_pick = 2;
    draft->build_eligible_player_list();
    draft->draft_player(static_cast<PLAYER*>(draft->eligible_players.get(0)));
    // draft_player returns without moving the turn here; getting past such a pick is the job of
    // the loops.
    EXPECT_EQ(draft->current_pick, 2);
    EXPECT_EQ(draft->choose_player(), nullptr);

    // Back to the first pick, so that the run meets the empty pick in each of the three rounds.
    draft->current_pick = 1;
    draft->run_draft_to_end();
    EXPECT_TRUE(draft->finished);
    int drafted = 0;
    // The mark for a bound player is set by a pick, so counting the marks counts the players
    // drafted.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(database->players.get(i)); p->must_be_active)
            ++drafted;
    EXPECT_EQ(drafted, 6);  // two clubs, three rounds
}

TEST_F(Rule5DraftRun, RoundAndUserLoopsStopWhereTheyShould)
{
    TEAM* a = add_league_team();
    TEAM* user = add_league_team();
    TEAM* other = add_league_team();
    // Eight players cover all four rounds for two clubs, so the loops stop by their own conditions
    // and not because the pool is empty.
    for (int i = 0; i < 8; ++i)
        star(other, int16_t(500 + i));
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    // The loop to the user's pick finds his club through the active manager's team id.
    manager->team_id = user->team_id;
    database->active_human_manager = manager;
    draft->rounds = 4;
    set_order({a->team_id, user->team_id});

    draft->run_to_user_pick();
    // Only the first club has picked; the loop stops before the user's pick is made.
    EXPECT_EQ(draft->current_round, 1);
    EXPECT_EQ(draft->get_current_team_id(), user->team_id);

    // The user passes, which completes round 1 and puts the draft at the start of round 2.
    draft->draft_player_by_id(0);
    draft->run_round_to_end();
    // Both picks of round 2 have been made, the user's club's among them, and the loop stops at
    // the first pick of round 3 with the draft still open.
    EXPECT_EQ(draft->current_round, 3);
    EXPECT_EQ(draft->current_pick, 1);
    EXPECT_FALSE(draft->finished);
    database->active_human_manager = nullptr;
}

}  // namespace
