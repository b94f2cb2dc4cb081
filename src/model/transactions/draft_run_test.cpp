// Running a draft: the pool, moving from pick to pick, recording a pick,
// closing the draft, the computer's picks and the exchange files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/player/stat_records.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/coach.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "platform/folder.h"
#include "platform/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// Adds to the base world a text cache of its own, so that tests can read queued lines, and a first
// league set up for a three-round draft in 2014. Tests that need the exchange files also call
// use_export_folder.
class DraftRun : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        // The global cache is put aside and given back in TearDown. The replacement is a member of
        // the fixture, so the global pointer must not outlive the test.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->season_year = 2014;
        league->draft_date.set_date(6, 2014, 5);
        draft = league->amateur_draft;
        draft->league_id = league->league_id;
        draft->rounds = 3;
    }

    void TearDown() override
    {
        // The index of the last used item, so -1 means empty.
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        // Only tests that called use_export_folder have a folder to delete and a directory to
        // remove.
        if (database->import_export_folder) {
            delete database->import_export_folder;
            database->import_export_folder = nullptr;
            fs::remove_all(root);
        }
        // Comes last because the lines above still use the database of the base world.
        DailyPassesWorld::TearDown();
    }

    // Teams join the fixture's first league. The tests count on ids running from 1 in the order of
    // adding, as in the order {1, 2, 3, 4}.
    std::vector<TEAM*> add_teams(int count)
    {
        std::vector<TEAM*> teams;
        for (int i = 0; i < count; ++i)
            teams.push_back(add_league_team());
        return teams;
    }

    // The same order of teams in every round of the draft.
    void set_order(DRAFT* d, const std::vector<int32_t>& team_ids)
    {
        // Reads d->rounds to know how many picks to lay out, so the rounds must be set before the
        // call. Four teams and three rounds make twelve picks.
        d->clear_picks();
        for (int32_t round = 1; round <= d->rounds; ++round)
            for (size_t i = 0; i < team_ids.size(); ++i)
                d->picks.add(new DRAFT_PICK{round, static_cast<int32_t>(i) + 1, team_ids[i], 0});
        // The draft is put back to its first place, so a draft used before can start again. The
        // finished flag is not touched here; tests that reuse a draft clear it themselves.
        d->current_round = 1;
        d->current_pick = 1;
    }

    // A declared amateur of the draft's league.
    PLAYER* prospect(int16_t age = 21, int32_t position = 3)
    {
        PLAYER* player = add_player(position);
        // These two fields are what declared_for looks at, so the player enters the pool when it
        // is next built. Players already in the database are not added to an existing pool.
        player->draft_eligible = 1;
        player->draft_league_id = league->league_id;
        player->age = age;
        player->seed2 = 50;  // not one of the few who are hard to sign
        // Born on 1 January, so he has already reached the given age on any later day of 2014, the
        // draft date included.
        player->date_of_birth.set_date(1, 2014 - age, 1);
        player->set_last_name(database, "Pick");
        player->set_first_name(database, "Al");
        return player;
    }

    // The queued lines of a text file kind and owner, each ended by "\n".
    std::string lines(int kind, int32_t owner) const
    {
        std::string text;
        // The bound is inclusive because used is an index and not a count; an empty cache at -1
        // gives no pass at all.
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            // Freed items stay in the array and are stepped over. The text is taken by its stored
            // length, not up to a terminator.
            if (!item.free && item.kind == kind && item.owner == owner)
                text.append(item.buffer, static_cast<size_t>(item.length));
        }
        return text;
    }

    LEAGUE* add_league_with_teams(int32_t id, int count, std::vector<TEAM*>* teams)
    {
        LEAGUE* added = add_league(id);
        auto* sub = new SUB_LEAGUE;
        auto* div = new DIVISION;
        // Teams hang on a division, the division on a sub-league and that on the league, so all
        // three are joined before a team is added. Leagues made with add_league alone have none of
        // this.
        sub->divisions.add(div);
        added->sub_leagues.add(sub);
        for (int i = 0; i < count; ++i) {
            TEAM* team = add_team(id);
            div->add_team_id(team->team_id);
            teams->push_back(team);
        }
        return added;
    }

    // Makes a fresh directory for each test below DUVA_HOME, or below /tmp if that is unset or
    // empty. The path goes into root instead of being returned, because the ASSERT macros need a
    // void function.
    void use_export_folder()
    {
        const char* home = std::getenv("DUVA_HOME");
        const std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/draftcsv_XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer that
        // ends in a zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        database->import_export_folder = new FOLDER;
        ASSERT_TRUE(database->import_export_folder->set_path_if_exists(root.c_str()));
    }

    std::string read_file(const char* name) const
    {
        // Binary mode hands back the bytes as written, so line ends are compared exactly.
        std::ifstream in(root + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before an import opens it.
    void write_file(const std::string& text) const { std::ofstream(root + "/draft.csv", std::ios::binary) << text; }

    TXT_FILE_CACHE cache{20000};
    TXT_FILE_CACHE* saved_cache = nullptr;
    DRAFT* draft = nullptr;
    std::string root;
};

// ---- Advancing -------------------------------------------------------------

// The teams in the order the draft visits them, "*" after a supplemental pick.
std::string walk(DRAFT* d)
{
    std::string text;
    // The limit of 100 steps ends the loop for a draft that never finishes; the overlong text then
    // fails the comparison instead of hanging the test.
    for (int guard = 0; guard < 100 && !d->finished; ++guard) {
        // The team is read before the advance, so the last pick is in the text too. No player is
        // taken: walk only moves the place.
        text += (text.empty() ? "" : " ") + std::to_string(d->get_current_team_id()) + (d->in_supplemental_round ? "*" : "");
        d->advance_pick();
    }
    return text;
}

// Each case runs through a draft by advancing alone and compares the teams visited. Serpentine
// order turns round 2 round and restores it in round 3; compensation picks come after round 1, and
// only in the first-year draft.
TEST_F(DraftRun, AdvanceRunsTheRoundsInTheirOrder)
{
    struct CASE {
        const char* name;
        int32_t type;
        int32_t serpentine;
        int compensation;
        const char* order;
    };
    const CASE cases[] = {
        {"straight", DRAFT_TYPE_FIRST_YEAR, 0, 0, "1 2 3 4 1 2 3 4 1 2 3 4"},
        {"serpentine", DRAFT_TYPE_FIRST_YEAR, 1, 0, "1 2 3 4 4 3 2 1 1 2 3 4"},
        {"supplemental round", DRAFT_TYPE_FIRST_YEAR, 0, 3, "1 2 3 4 4* 4* 1* 1 2 3 4 1 2 3 4"},
        // A serpentine second round after the supplemental round still
        // starts from its own last pick.
        {"serpentine after supplemental", DRAFT_TYPE_FIRST_YEAR, 1, 3, "1 2 3 4 4* 4* 1* 4 3 2 1 1 2 3 4"},
        {"inaugural: no supplemental round", DRAFT_TYPE_INAUGURAL, 0, 3, "1 2 3 4 1 2 3 4 1 2 3 4"},
    };
    add_teams(4);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed first-year draft sends its pool away: a new one each time.
        for (int i = 0; i < 30; ++i)
            prospect();
        // The draft objects are reused from case to case, so kind, order, flags and compensation
        // picks are all set anew before the walk.
        DRAFT* d = c.type == DRAFT_TYPE_FIRST_YEAR ? league->amateur_draft : league->inaugural_draft;
        d->league_id = league->league_id;
        d->draft_type = c.type;
        d->serpentine = c.serpentine;
        d->rounds = 3;
        d->finished = 0;
        d->in_supplemental_round = 0;
        set_order(d, {1, 2, 3, 4});
        d->clear_compensation_picks();
        // Takes teams from the front of the list until the case has its number: none for 0, and 4,
        // 4, 1 for 3, which the walk shows as "4* 4* 1*".
        for (int32_t team : {4, 4, 1})
            if (d->compensation_picks.count < c.compensation)
                d->compensation_picks.add(new COMPENSATION_PICK{team, 1000});
        // Without a filled pool the first advance would end the draft, as the next test shows.
        d->build_eligible_player_list();
        EXPECT_EQ(walk(d), c.order);
        EXPECT_TRUE(d->finished);
        EXPECT_TRUE(d->started);
    }
}

TEST_F(DraftRun, AdvanceStepsOverPlacesWithoutAPickAndEndsOnAnEmptyPool)
{
    add_teams(4);
    // Nobody left to draft: the first advance ends the draft in round 1.
    DRAFT* empty = league->free_agent_draft;
    empty->league_id = league->league_id;
    empty->draft_type = DRAFT_TYPE_FREE_AGENT;  // and there is no free agent
    empty->rounds = 3;
    set_order(empty, {1, 2, 3, 4});
    // One call is enough: the pool is empty, so the draft closes without going on to the second
    // place.
    empty->advance_pick();
    EXPECT_TRUE(empty->finished);
    EXPECT_EQ(empty->current_round, 1);

    for (int i = 0; i < 10; ++i)
        prospect();
    set_order(draft, {1, 2, 3, 4});
    // The second place of round 1 names no team: nobody picks there.
    draft->serpentine = 1;
    // The pick stays in the list and only loses its team, so the place still exists and the draft
    // has to step over it.
    for (int32_t i = 0; i < draft->picks.count; ++i) {
        auto* pick = static_cast<DRAFT_PICK*>(draft->picks.get(i));
        if (pick->round == 1 && pick->pick_in_round == 2)
            pick->team_id = 0;  // a place that names no team
    }
    draft->build_eligible_player_list();
    // Eleven stops instead of twelve: team 2 is missing from round 1 only, and its turns in the
    // serpentine round 2 and in round 3 stay.
    EXPECT_EQ(walk(draft), "1 3 4 4 3 2 1 1 2 3 4");
}

// ---- One pick ----------------------------------------------------------------

TEST_F(DraftRun, FifthSelectionOfASerpentineSecondRound)
{
    // Thirty teams in serpentine order: round 2 runs down from place 30, so place 26 is the fifth
    // selection (30, 29, 28, 27, 26) and the 35th overall, 30 + 5.
    std::vector<int32_t> ids;
    for (TEAM* team : add_teams(30))
        ids.push_back(team->team_id);
    draft->serpentine = 1;
    draft->rounds = 2;
    set_order(draft, ids);
    // Three more prospects keep the pool from running empty, so the draft moves on after the pick
    // instead of closing.
    for (int i = 0; i < 3; ++i)
        prospect();
    PLAYER* player = prospect();
    draft->build_eligible_player_list();
    draft->current_round = 2;
    draft->current_pick = 26;
    EXPECT_EQ(draft->get_shown_pick(), 5);
    EXPECT_EQ(draft->get_overall_pick(), 35);
    draft->draft_player(player);

    EXPECT_EQ(player->draft_round, 2);
    // The player keeps the place in the round, 26, while the texts below show the fifth selection.
    // The two numbers differ in a serpentine round and must not be swapped.
    EXPECT_EQ(player->draft_pick, 26);
    EXPECT_EQ(player->draft_overall_pick, 35);
    EXPECT_EQ(player->draft_team_id, 26);
    EXPECT_EQ(player->team_id, 26);
    EXPECT_EQ(player->draft_year, 2014);
    EXPECT_EQ(player->years_protected_from_rule_5, 4);
    EXPECT_EQ(draft->last_drafted_player_id, player->id);
    const std::string link = player->get_html_link();
    const std::string team_link = database->get_team(26)->get_html_link(true);
    // The pick leaves text in three places: the club's transactions, the player's history and the
    // league's draft log. The two blanks before "Pick 5" belong to the expected wording.
    EXPECT_NE(std::string(database->get_team(26)->transactions_text.c_str())
                  .find("Drafted 1B " + link
                        + " in the 2014 first-year player draft (Round 2,  Pick 5, 35th overall pick)."),
              std::string::npos);
    EXPECT_NE(lines(TXT_PLAYER_HISTORY, player->id)
                  .find("Drafted in the 2014 first-year player draft (Round 2,  Pick 5, 35th overall pick) by the "
                        + team_link + "."),
              std::string::npos);
    // Compared as a whole, so the league's log must hold this one line and nothing more.
    EXPECT_EQ(lines(TXT_LEAGUE_DRAFT_LOG, 1), "\tRound 2, Pick 5 - " + team_link + ": 1B " + link + "\n");
    EXPECT_EQ(draft->current_pick, 25);  // moved on to the sixth selection
}

TEST_F(DraftRun, ExpansionPickCountsTheFormerClubsLoss)
{
    std::vector<TEAM*> teams = add_teams(2);
    TEAM* former = teams[0];
    TEAM* expansion = teams[1];
    // The flag keeps the club's own players out of the pool, so only the former club has players
    // to lose.
    expansion->expansion_flag = 1;
    PLAYER* player = add_player(6);
    sign(former, player);
    player->pro_service_years = 5;
    PLAYER* another = add_player(6);  // keeps the draft going after the pick
    sign(former, another);
    another->pro_service_years = 5;
    // The inaugural draft object also serves as the expansion draft; draft_type decides which
    // rules apply.
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->draft_type = DRAFT_TYPE_EXPANSION;
    d->rounds = 2;
    set_order(d, {expansion->team_id});
    d->build_eligible_player_list();
    d->draft_player(player);
    // The same counter that the pool compares with the league's expansion_pick_limit, so a pick
    // that left it alone would let a club lose more than the limit.
    EXPECT_EQ(former->players_drafted, 1);
    EXPECT_EQ(player->team_id, expansion->team_id);
    EXPECT_EQ(player->draft_round, 0);  // an expansion pick leaves no draft marks
    const std::string line = std::string("SS ") + player->get_html_link() + " got drafted by the "
                             + expansion->get_html_link(true) + " in the expansion draft.";
    EXPECT_NE(std::string(former->transactions_text.c_str()).find(line), std::string::npos);
}

// A pick either waits, listed by his club and with team 0, or joins the club at once. No demand
// means he signs; with a demand he waits in round 3 although willing, while in round 6 his
// willingness decides.
TEST_F(DraftRun, FirstYearPickWaitsForHisBonusOrSigns)
{
    struct CASE {
        const char* name;
        int16_t round;
        int32_t demand;
        uint8_t signability;
        bool waits;
    };
    const CASE cases[] = {
        {"round 3 with a demand", 3, 500000, 3, true},
        {"round 3 without a demand", 3, 0, 3, false},
        {"round 6, willing to sign", 6, 500000, 3, false},
        {"round 6, unwilling", 6, 500000, 1, true},
    };
    TEAM* team = add_teams(1)[0];
    // Six rounds are set before set_order, which lays out picks only for the rounds it finds.
    draft->rounds = 6;
    set_order(draft, {team->team_id});
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* player = prospect();
        player->amateur_value = c.demand;
        player->draft_class_flag = c.signability;
        // A second prospect, so that the pool is not empty once the first is taken.
        prospect();
        draft->build_eligible_player_list();
        // The draft is put straight at the round of the case; the rounds between are not played.
        draft->current_round = c.round;
        draft->current_pick = 1;
        draft->draft_player(player);
        // The list holds pointers to player ids, not to players, so each entry is read as a
        // number.
        bool listed = false;
        for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i)
            listed = listed || *static_cast<int32_t*>(team->unsigned_draft_picks.get(i)) == player->id;
        EXPECT_EQ(listed, c.waits);
        EXPECT_EQ(player->team_id, c.waits ? 0 : team->team_id);
        // Built again because the earlier pool predates the pick. A waiting player is now held
        // back by his club's list, while a signed one has to fail the pool's other tests.
        draft->build_eligible_player_list();
        EXPECT_FALSE(draft->is_in_pool(player));  // neither waiting nor signed is he draftable again
    }
}

TEST_F(DraftRun, FirstYearPickGoesToTheLowestAffiliate)
{
    std::vector<TEAM*> teams = add_teams(4);
    TEAM* parent = teams[0];
    // Both clubs are affiliates, one at index 0 and one at index 4; the player is expected at the
    // higher index, which is the lower level. Parent and affiliate point to each other, so both
    // sides are set.
    parent->affiliates[0] = teams[1]->team_id;
    parent->affiliates[4] = teams[2]->team_id;
    teams[1]->parent_team_id = parent->team_id;
    teams[2]->parent_team_id = parent->team_id;
    set_order(draft, {parent->team_id});
    PLAYER* player = prospect();
    prospect();
    draft->build_eligible_player_list();
    draft->draft_player(player);
    EXPECT_EQ(player->team_id, teams[2]->team_id);
    // He plays for the affiliate, but his organisation is the club that made the pick.
    EXPECT_EQ(player->organization_id, parent->team_id);
}

TEST_F(DraftRun, ClubWithoutRoomPassesUnlessAHumanRunsIt)
{
    // The computer's club comes first, on a draft that has taken nobody yet, so that
    // last_drafted_player_id can be compared with 0.
    for (bool human : {false, true}) {
        SCOPED_TRACE(human);
        // Cleared for each pass, because the log is compared as a whole and must not hold lines of
        // the pass before.
        cache.used = -1;
        std::vector<TEAM*> teams = add_teams(3);
        TEAM* former = teams[0];
        TEAM* expansion = teams[1];
        TEAM* affiliate = teams[2];
        expansion->expansion_flag = 1;
        expansion->human_team = human;
        expansion->affiliates[0] = affiliate->team_id;
        affiliate->parent_team_id = expansion->team_id;
        // Club and affiliate are both filled with 25 players, so no place is open for him at
        // either level.
        fill(expansion, ROSTER_ALL, 25);
        fill(affiliate, ROSTER_ALL, 25);
        PLAYER* player = add_player(6);
        sign(former, player);
        player->pro_service_years = 5;
        DRAFT* d = league->inaugural_draft;
        d->league_id = league->league_id;
        d->draft_type = DRAFT_TYPE_EXPANSION;
        d->rounds = 2;
        d->finished = 0;
        set_order(d, {expansion->team_id});
        d->build_eligible_player_list();
        d->draft_player(player);
        if (human) {
            // A club run by a human gets the player in spite of its full rosters, and the former
            // club's loss is counted.
            EXPECT_EQ(player->organization_id, expansion->team_id);
            EXPECT_EQ(former->players_drafted, 1);
        } else {
            // The pass is settled before anything happens to him: he stays.
            EXPECT_EQ(player->organization_id, former->team_id);
            EXPECT_EQ(former->players_drafted, 0);
            EXPECT_EQ(d->last_drafted_player_id, 0);
            EXPECT_EQ(lines(TXT_LEAGUE_DRAFT_LOG, 1),
                      "\tRound 1, Pick 1 - " + std::string(expansion->get_html_link(true)) + ": No Pick!\n");
        }
    }
}

// ---- The end of the draft ------------------------------------------------------

TEST_F(DraftRun, UndraftedPlayersGoToCollegeOrFreeAgency)
{
    add_teams(2);
    std::vector<TEAM*> colleges;
    LEAGUE* college_league = add_league_with_teams(2, 1, &colleges);
    // The only college league has a single team, so the high schooler's destination is certain.
    college_league->league_level = 9;
    college_league->feeding_league_id = 1;
    std::vector<TEAM*> schools;
    add_league_with_teams(3, 1, &schools);

    PLAYER* high_schooler = prospect(18);
    sign(schools[0], high_schooler);
    // Set once more after sign, because declared_for needs it and the player must be in the pool
    // when the draft ends.
    high_schooler->draft_eligible = 1;
    PLAYER* college_player = prospect(19);
    college_player->college = 1;
    PLAYER* young_free_agent = prospect(18);

    draft->build_eligible_player_list();
    // Checks that all three are in the pool before it is closed; otherwise the results below would
    // say nothing about undrafted players.
    ASSERT_EQ(draft->eligible_players.count, 3);
    draft->end_draft();

    EXPECT_TRUE(draft->finished);
    EXPECT_EQ(high_schooler->team_id, colleges[0]->team_id);
    EXPECT_NE(lines(TXT_PLAYER_HISTORY, high_schooler->id)
                  .find(std::string("Went undrafted and joined the ") + colleges[0]->get_team_name_alt(true) + "."),
              std::string::npos);
    struct CASE {
        PLAYER* player;
        int16_t protected_years;
    };
    // Both become free agents and lose their eligibility. The protection differs: four years for
    // the college player of 19, five for the free agent of 18.
    for (const CASE& c : {CASE{college_player, 4}, CASE{young_free_agent, 5}}) {
        EXPECT_TRUE(c.player->free_agent);
        EXPECT_FALSE(c.player->draft_eligible);
        EXPECT_EQ(c.player->years_protected_from_rule_5, c.protected_years);
        EXPECT_NE(lines(TXT_PLAYER_HISTORY, c.player->id).find("Went undrafted and became a free agent."),
                  std::string::npos);
    }
}

TEST_F(DraftRun, SigningDeadlineFollowsTheCompensationRules)
{
    // The draft is ended twice, once under each set of rules: the signing deadline falls 30 days
    // after the current date with cba_2012_rules on and 60 days after it with them off.
    add_teams(2);
    for (bool modern : {true, false}) {
        SCOPED_TRACE(modern);
        league->cba_2012_rules = modern;
        draft->end_draft();
        const LEAGUE_EVENT* deadline = database->world->find_event(1, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE);
        ASSERT_NE(deadline, nullptr);
        EXPECT_EQ(deadline->start_date.days_since(database->world->current_date), modern ? 30 : 60);
        EXPECT_TRUE(league->draft_signing_period);
        // The deadline is marked as done so that the second pass finds its own event and not this
        // one.
        database->world->mark_events_done(1, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE);
    }
}

// A first-year draft that a user ends pick by pick frees the free agents of
// every league of a common draft, farm leagues included, from their
// compensation; a grandchild league's and an outside league's keep theirs.
TEST_F(DraftRun, AUserEndedFirstYearDraftEndsTheCompensation)
{
    const std::vector<TEAM*> teams = add_teams(2);
    teams[0]->human_team = 1;
    set_order(draft, {teams[0]->team_id, teams[1]->team_id});
    // Set after set_order, so picks for three rounds exist but the draft plays one: two teams, two
    // picks.
    draft->rounds = 1;
    std::vector<TEAM*> partner_teams;
    add_league_with_teams(2, 1, &partner_teams);
    // League 3 is a farm league of league 1 and league 4 a farm league of league 3, while league 5
    // stands alone. This gives one case each for child, grandchild and outsider.
    add_league(3)->parent_league_id = 1;
    add_league(4)->parent_league_id = 3;
    add_league(5);
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // Taken after the association was added, so the first gets 1. An id of 0 would count as no
    // association.
    association->association_id = database->world->associations.count;
    association->add_league(1);
    association->add_league(2);
    // Without this flag the association is ignored and the draft would cover its own league only.
    association->shared_amateur_draft = 1;
    draft->association_id = association->association_id;
    for (int32_t id : {1, 2})
        database->get_league(id)->rules_free_agents_from_other_leagues = 1;

    // Last league and expected class: 1 and 2 share the draft and 3 is a farm league of 1, so
    // their players drop to 0; those from 4 and 5 keep the 3 they start with.
    const struct {
        int32_t last_league_id;
        int32_t class_after;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 3}, {5, 3}};
    std::vector<PLAYER*> free_agents;
    for (const auto& c : cases) {
        PLAYER* player = add_player(3);
        player->free_agent = 1;
        player->last_league_id = c.last_league_id;
        player->fa_compensation_class = 3;
        free_agents.push_back(player);
    }
    std::vector<PLAYER*> prospects = {prospect(), prospect()};
    // Two picks fill the single round, and the second must close the draft. The check of finished
    // keeps the loop from picking in a closed draft.
    for (size_t i = 0; i < prospects.size() && !draft->finished; ++i)
        ASSERT_TRUE(draft->draft_player_by_id(prospects[i]->id));
    ASSERT_TRUE(draft->finished);
    for (size_t i = 0; i < free_agents.size(); ++i)
        EXPECT_EQ(free_agents[i]->fa_compensation_class, cases[i].class_after) << cases[i].last_league_id;
}

// ---- The computer ----------------------------------------------------------------

TEST_F(DraftRun, ComputerFollowsItsDraftListForTheRound)
{
    TEAM* team = add_teams(1)[0];
    set_order(draft, {team->team_id});
    PLAYER* later = prospect();
    PLAYER* gone = prospect();
    PLAYER* wanted = prospect();
    PLAYER* chained = prospect();
    gone->draft_eligible = 0;  // taken already
    // Builds one entry of the club's list. A link of 1 ties the entry to the one after it, so the
    // round-1 entries below form a chain of three.
    auto entry = [&](PLAYER* player, int32_t round, int32_t slot, uint8_t link) {
        auto* item = new DRAFT_LIST;
        item->player_id = player->id;
        item->round = round;
        item->slot = slot;
        item->flag = link;
        team->draft_list.add(item);
        return item;
    };
    // The round-2 entry is added first, so a choice by list position alone would take the wrong
    // player; the computer has to look at the round.
    entry(later, 2, 1, 0);
    DRAFT_LIST* gone_entry = entry(gone, 1, 1, 1);
    entry(wanted, 1, 2, 1);
    entry(chained, 1, 3, 0);
    draft->build_eligible_player_list();
    // The first entry for round 1 names a player who is not in the pool, so the pick must pass on
    // to slot 2.
    draft->make_computer_pick();
    EXPECT_EQ(wanted->draft_team_id, team->team_id);
    EXPECT_EQ(later->draft_team_id, 0);
    // The entry of the missing player is still in the list, but its link has been cleared.
    EXPECT_EQ(gone_entry->flag, 0);
    // The chain of the taken entry goes with it; the round-2 entry stays.
    EXPECT_EQ(team->draft_list.count, 3);
}

TEST_F(DraftRun, AffordabilityBounds)
{
    TEAM* team = add_teams(1)[0];
    set_order(draft, {team->team_id});
    league->slot_bonus_baseline = 1000000;
    // Cash is far below zero in every case, so the demands accepted below cannot owe that to money
    // in hand.
    team->finances.cash = -2000000000;
    struct CASE {
        int16_t market;
        int32_t demand;
        bool affordable;
    };
    // Market, demand and answer. With a baseline of 1,000,000 a fifth is 200,000, so 150,000
    // passes even in market 1. The pairs close in on each limit: market 3 accepts 2,400,000 and
    // refuses 2,600,000, market 4 accepts 2,900,000 and refuses 3,100,000.
    const CASE cases[] = {
        {1, 0, true},  // no demand is always affordable
        {1, 150000, true},  // below a fifth of the baseline
        {1, 1600000, false}, {3, 2400000, true}, {3, 2600000, false}, {4, 2900000, true}, {4, 3100000, false},
        {5, 3500000, true}, {5, 4100000, false}, {6, 9000000, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.market) + " " + std::to_string(c.demand));
        team->finances.market = c.market;
        PLAYER* player = prospect();
        player->amateur_value = c.demand;
        EXPECT_EQ(draft->can_afford_player(player, true), c.affordable);
    }
}

TEST_F(DraftRun, InauguralFirstRoundsAskNoPosition)
{
    TEAM* team = add_teams(1)[0];
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->rounds = 30;
    set_order(d, {team->team_id});
    // Eight scripted zeros stand in for the random numbers, so the answers do not change from run
    // to run.
    std::vector<int32_t> script(8, 0);
    set_random_script(script.data(), static_cast<int>(script.size()));
    for (int32_t round : {1, 2, 3})
        EXPECT_EQ(d->get_position_need(round), 0) << round;
    EXPECT_EQ(d->get_pick_strategy(1), 1);
    // Fifty players are two rosters of 25. The organisation list is built again afterwards so that
    // the new players are in it.
    fill(team, ROSTER_ALL, 50);
    team->build_organization_list(false);
    EXPECT_EQ(d->get_pick_strategy(60), 2);  // two full rosters rank by talent
    // The amateur draft ranks by talent as early as round 5, whereas the inaugural draft needed
    // the full rosters to get there.
    EXPECT_EQ(league->amateur_draft->get_pick_strategy(5), 2);
}

// Four teams over three rounds take 12 of the 20 prospects, so the draft ends with its last round
// and not because the pool runs out.
TEST_F(DraftRun, ComputerRunsAWholeDraft)
{
    std::vector<int32_t> ids;
    for (TEAM* team : add_teams(4))
        ids.push_back(team->team_id);
    draft->serpentine = 1;
    set_order(draft, ids);
    // Talent rises with the index from 10 to 29, so the last prospect, at index 19, is the best.
    // No other player is in the database, so his index there is the same.
    for (int i = 0; i < 20; ++i)
        prospect(static_cast<int16_t>(18 + i % 5), 2 + i % 8)->values.talent_value = static_cast<int16_t>(10 + i);
    draft->run_draft_to_end();
    EXPECT_TRUE(draft->finished);
    int drafted = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        drafted += static_cast<PLAYER*>(database->players.get(i))->draft_team_id != 0;
    EXPECT_EQ(drafted, 12);
    // The first pick is the best talent.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(19))->draft_overall_pick, 1);
}

TEST_F(DraftRun, HistoricalInauguralWeightingHasItsOwnKinds)
{
    TEAM* team = add_teams(1)[0];
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->rounds = 30;
    set_order(d, {team->team_id});
    // Both switches are needed for the separate kinds; the lines after the loop turn off the first
    // and then add the option to see the ordinary answers return.
    league->historical_league = 1;
    league->historical_draft_weighting = 1;
    // An empty organisation: S 0, so p is the round.
    struct CASE {
        int32_t round;
        int32_t kind;
    };
    // Kind 1 is expected in rounds 1, 2, 4 and 5 and again from 16, kind 0 in rounds 3, 6, 14 and
    // 15. The rounds on both sides of each checked change are listed, so a limit moved by one
    // shows up.
    for (const CASE& c : {CASE{1, 1}, CASE{2, 1}, CASE{3, 0}, CASE{4, 1}, CASE{5, 1}, CASE{6, 0}, CASE{14, 0},
                          CASE{15, 0}, CASE{16, 1}, CASE{30, 1}})
        EXPECT_EQ(d->get_pick_strategy(c.round), c.kind) << c.round;
    league->historical_league = 0;  // the early rounds' kind 1 is for historical leagues
    EXPECT_EQ(d->get_pick_strategy(2), 0);
    league->historical_league = 1;
    // Rounds 3 and 4 now give the opposite of what they gave in the loop.
    league->historical_draft_option = 1;  // the option keeps the ordinary kinds
    EXPECT_EQ(d->get_pick_strategy(3), 1);
    EXPECT_EQ(d->get_pick_strategy(4), 0);
}

// The board a user's list is filled from: the candidates of the round's
// focus, ranked as the organisation's scouting director sees them.
TEST_F(DraftRun, TheBoardRanksThroughTheDirectorsEyes)
{
    TEAM* team = add_teams(1)[0];
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->rounds = 30;
    set_order(d, {team->team_id});
    // Equal hitters but for their age; the veteran's true value is higher.
    auto hitter = [&](int16_t age, int16_t value, int32_t position) {
        PLAYER* player = prospect(age, position);
        player->values.overall_value = value;
        player->internal_batting_ratings_overall.contact = 120;
        player->internal_batting_ratings_overall.power = 120;
        player->internal_batting_ratings_overall.eye = 120;
        return player;
    };
    // True values run 120, 100, 90 and ages 34, 20, 27, so ranking by value and ranking by age
    // give different orders.
    PLAYER* veteran = hitter(34, 120, 3);
    PLAYER* youngster = hitter(20, 100, 3);
    PLAYER* catcher = hitter(27, 90, 2);
    d->build_eligible_player_list();
    auto* director = new COACH();
    database->set_coach(director);
    // Returns the board as plain pointers so that a whole order can be compared at once. Only the
    // focus varies; the other arguments are fixed.
    auto board = [&](int32_t focus) {
        PTRARRAY list;
        d->build_ai_draft_board(team, focus, 0, 1, &list);
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < list.count; ++i)
            players.push_back(static_cast<PLAYER*>(list.get(i)));
        list.remove_all();
        return players;
    };
    struct CASE {
        const char* why;
        int32_t director_id;
        int32_t taste;  // favor_veterans_to_prospects: above 0 the young
        int32_t focus;
        std::vector<PLAYER*> order;
    };
    // Fondness of 40 puts the youngest first and -40 the oldest, with the catcher of 27 between
    // them both times. At -40 he passes the youngster although his value is 90 against 100. A
    // focus that nobody fits lists everyone.
    const CASE cases[] = {
        {"no director: the true values", 0, 0, 0, {veteran, youngster, catcher}},
        {"a director fond of prospects", director->id, 40, 0, {youngster, catcher, veteran}},
        {"a director fond of veterans", director->id, -40, 0, {veteran, catcher, youngster}},
        {"a catcher's round lists catchers", director->id, 40, 2, {catcher}},
        {"a closer's round without pitchers lists everyone", 0, 0, 13, {veteran, youngster, catcher}},
    };
    for (const CASE& c : cases) {
        team->head_scout = c.director_id;
        director->favor_veterans_to_prospects = c.taste;
        EXPECT_EQ(board(c.focus), c.order) << c.why;
    }
    // An affiliate's board is its parent's director's.
    TEAM* affiliate = add_league_team();
    // No head scout is given to the affiliate. The youngster leading its board shows the parent's
    // director at work, since true values would put the veteran first.
    affiliate->parent_team_id = team->team_id;
    team->head_scout = director->id;
    director->favor_veterans_to_prospects = 40;
    PTRARRAY list;
    d->build_ai_draft_board(affiliate, 0, 0, 1, &list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.get(0), youngster);
    list.remove_all();
    d->build_ai_draft_board(nullptr, 0, 0, 1, &list);
    EXPECT_EQ(list.count, 0) << "no team, no board";
}

TEST_F(DraftRun, HistoricalLeaguesRankByPredefinedDraftValues)
{
    TEAM* team = add_teams(1)[0];
    set_order(draft, {team->team_id});
    // Both settings are needed; the end of the test turns off only the first and the predefined
    // values stop counting.
    league->historical_league = 1;
    league->predefined_draft_value = 1;
    PLAYER* star = prospect();       // best talent, lowest predefined value
    PLAYER* favourite = prospect();  // highest predefined value, middling talent
    PLAYER* twin = prospect();       // the same predefined value, less talent
    star->values.talent_value = 90;
    favourite->values.talent_value = 60;
    twin->values.talent_value = 50;
    star->draft_value_a = 10;
    favourite->draft_value_a = 80;
    twin->draft_value_a = 80;
    draft->build_eligible_player_list();
    // The pool stays the same and only the season changes. In 2005 favourite and twin tie at 80
    // and talent, 60 against 50, settles it; in 2010 and 2014 the star's talent of 90 wins despite
    // his predefined value of 10.
    struct CASE {
        int16_t season;
        PLAYER* chosen;
    };
    // Before 2009 both orders use the predefined value (ties by talent);
    // from 2009 the final order is the kind's (2: talent); from 2012 the
    // predefined value plays no part.
    for (const CASE& c : {CASE{2005, favourite}, CASE{2010, star}, CASE{2014, star}}) {
        league->season_year = c.season;
        EXPECT_EQ(draft->choose_player(0, 2, 1), c.chosen) << c.season;
    }
    // Back to 2005, where the predefined value decided, so the changed result can only come from
    // the league no longer being historical.
    league->season_year = 2005;
    league->historical_league = 0;  // a fictional league ignores the option
    EXPECT_EQ(draft->choose_player(0, 2, 1), star);
}

TEST_F(DraftRun, HistoricalExpansionTakesHistoricalPlayersOnly)
{
    std::vector<TEAM*> teams = add_teams(2);
    TEAM* former = teams[0];
    TEAM* expansion = teams[1];
    expansion->expansion_flag = 1;
    PLAYER* fictional = add_player(6);
    PLAYER* real = add_player(6);
    for (PLAYER* player : {fictional, real}) {
        sign(former, player);
        player->pro_service_years = 5;
    }
    // The fictional player is far better, 90 against 40, so the real one can be chosen only
    // because the other is barred.
    fictional->values.overall_value = 90;
    real->values.overall_value = 40;
    // A historical id is what tells a real player from a fictional one here.
    real->historical_id.set("realpl01");
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->draft_type = DRAFT_TYPE_EXPANSION;
    d->rounds = 2;
    set_order(d, {expansion->team_id});
    d->build_eligible_player_list();
    EXPECT_EQ(d->choose_player(0, 0, 1), fictional);
    // The pool is not built again, so the fictional player is still in it; it is choose_player
    // that passes over him.
    league->historical_league = 1;
    league->block_fictional_players = 1;
    EXPECT_EQ(d->choose_player(0, 0, 1), real);
}

TEST_F(DraftRun, HistoricalInauguralWeighsTheLastRealSeason)
{
    TEAM* team = add_teams(1)[0];
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->rounds = 30;
    set_order(d, {team->team_id});
    league->historical_league = 1;
    league->historical_draft_weighting = 1;
    auto hitter = [&](int16_t value, int16_t pa) {
        PLAYER* player = prospect(30, 3);
        player->values.overall_value = value;
        // A real batting line for the league's current season, the one the weighting reads. Its
        // plate appearances set how much of the player's value counts.
        auto* line = new BASIC_BATTING_STATS;
        line->year = league->season_year;
        line->league_id = league->league_id;
        line->split_id = 1;
        line->pa = pa;
        player->real_batting_lines.add(line);
        return player;
    };
    // 200 plate appearances: 0.5 + 0.00125 x 200 = 0.75, so 100 counts 75.
    PLAYER* part_timer = hitter(100, 200);
    // By the same formula 400 plate appearances reach the full weight of 1, and 550 do not go
    // beyond it: his 80 stays 80 and beats the part-timer's 75.
    PLAYER* regular = hitter(80, 550);
    d->build_eligible_player_list();
    EXPECT_EQ(d->choose_player(0, 0, 1), regular);
    // choose_player leaves the weighted value in scouted_values, and values.overall_value keeps
    // the true one, so the next choice starts from 100 again.
    EXPECT_EQ(part_timer->scouted_values.overall_value, 75);
    EXPECT_EQ(regular->scouted_values.overall_value, 80);
    // Without the weighting the better value wins.
    league->historical_draft_weighting = 0;
    EXPECT_EQ(d->choose_player(0, 0, 1), part_timer);
    // Kind 0 also counts age: at 38 a full season weighs 1 - 3 x 0.03, and
    // 80 becomes 73, below the part-timer's 75.
    league->historical_draft_weighting = 1;
    // Only the age field changes and not the birth date, so the weighting goes by the field. The
    // sum is 80 x 0.91 = 72.8, rounded to 73.
    regular->age = 38;
    EXPECT_EQ(d->choose_player(0, 0, 1), part_timer);
    EXPECT_EQ(regular->scouted_values.overall_value, 73);
}

// ---- The pool ----------------------------------------------------------------

TEST_F(DraftRun, FeederLeaguePlayersPastTheAgeLimit)
{
    std::vector<TEAM*> feeder_teams;
    LEAGUE* feeder = add_league_with_teams(2, 1, &feeder_teams);
    // Makes league 2 a feeder of the draft's league; without this link its players would not be
    // looked at.
    feeder->feeding_league_id = 1;
    feeder->roster_age_maximum = 21;
    struct CASE {
        int age;
        bool in_feeder;
        bool eligible;
    };
    // Age, still in the feeder or not, and expected answer. Inside the league all ages above 21
    // count; for those who have left only 22 does, so 23 is refused.
    const CASE cases[] = {{21, true, false}, {22, true, true}, {23, true, true},
                          {21, false, false}, {22, false, true}, {23, false, false}};
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        // Not declared for the draft here, so whoever gets into the pool comes in by way of the
        // feeder league.
        PLAYER* player = add_player();
        player->date_of_birth.set_date(1, 2014 - c.age, 1);
        // Only one of the two league ids is set: the current one for a player still there, the
        // last one for a player who has left.
        if (c.in_feeder)
            player->league_id = 2;
        else
            player->last_league_id = 2;
        players.push_back(player);
    }
    draft->build_eligible_player_list();
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(draft->is_in_pool(players[i]), cases[i].eligible) << i;
}

TEST_F(DraftRun, ExpansionPoolLeavesProtectedAndCappedPlayersOut)
{
    std::vector<TEAM*> teams = add_teams(3);
    teams[2]->expansion_flag = 1;
    league->expansion_pick_limit = 3;
    // Automatic protection is set to 0 years, so that the players without a mark of their own are
    // not held back by it.
    league->expansion_auto_protect_years = 0;
    PLAYER* open = add_player();
    sign(teams[0], open);
    PLAYER* guarded = add_player();
    sign(teams[0], guarded);
    guarded->draft_protected = 1;
    PLAYER* capped = add_player();
    sign(teams[1], capped);
    PLAYER* own = add_player();
    sign(teams[2], own);
    DRAFT* d = league->inaugural_draft;
    d->league_id = league->league_id;
    d->draft_type = DRAFT_TYPE_EXPANSION;
    // Two losses are below the limit of 3 and leave the player in the pool; the third takes him
    // out. The pool is built again each time because it reads the count only then.
    for (uint8_t lost : {2, 3}) {
        SCOPED_TRACE(lost);
        teams[1]->players_drafted = lost;
        d->build_eligible_player_list();
        EXPECT_TRUE(d->is_in_pool(open));
        EXPECT_FALSE(d->is_in_pool(guarded));
        // He belongs to an expansion club, which cannot lose players in this draft.
        EXPECT_FALSE(d->is_in_pool(own));
        EXPECT_EQ(d->is_in_pool(capped), lost < 3);
    }
}

// ---- The exchange files ----------------------------------------------------------

TEST_F(DraftRun, ExportWritesBothFilesWithTheSupplementalRows)
{
    use_export_folder();
    std::vector<TEAM*> teams = add_teams(2);
    // A comma in the name forces quotes around that field; without them the columns after it would
    // shift.
    teams[1]->name = KELM_STRING("Rivers, North");
    draft->rounds = 2;
    draft->started = 1;  // the order stands
    set_order(draft, {1, 2});
    // Three compensation picks become the rows marked 1 in the second column. They stand between
    // round 1 and round 2, numbered from 1 in this order.
    for (int32_t team : {2, 1, 2})
        draft->compensation_picks.add(new COMPENSATION_PICK{team, 1000});
    PLAYER* player = prospect();
    player->amateur_value = 250000;
    player->draft_class_flag = 2;
    draft->build_eligible_player_list();
    const std::string result = draft->export_csv().c_str();
    EXPECT_EQ(result, "Done! Exported files :\n" + root + "/draft.csv\n" + root + "/draft_eligible_players.csv");
    const std::string first = teams[0]->get_team_name_alt(true);
    const std::string second = "\"" + std::string(teams[1]->get_team_name_alt(true)) + "\"";
    // Seven rows after the heading: two for each of two rounds and three supplemental ones. No
    // pick has been made, so each player id is 0.
    EXPECT_EQ(read_file("draft.csv"),
              "//Format: Draft Round, Supplemental (1 = yes or 0 = no), Pick in Round, Team Name, Team ID, Player ID\n"
              "1,0,1," + first + ",1,0,\n1,0,2," + second + ",2,0,\n"
              "1,1,1," + second + ",2,0,\n1,1,2," + first + ",1,0,\n1,1,3," + second + ",2,0,\n"
              "2,0,1," + first + ",1,0,\n2,0,2," + second + ",2,0,\n");
    // The heading starts with "//", which an import takes as a comment. The one prospect follows
    // with his demand, and "eol" closes his row.
    EXPECT_EQ(read_file("draft_eligible_players.csv"),
              "//Format: Player ID, Player Name, Draft Demand\n" + std::to_string(player->id) + ","
                  + player->get_full_name(false).c_str() + ",250000,eol\n");
}

TEST_F(DraftRun, ImportOfAnUneditedExportMakesNoPick)
{
    use_export_folder();
    add_teams(2);
    draft->rounds = 2;
    draft->started = 1;
    set_order(draft, {1, 2});
    prospect();
    draft->build_eligible_player_list();
    // Writes draft.csv with a player id of 0 in each row, and the import below reads the same file
    // back.
    draft->export_csv();
    const std::string result = draft->import_results_csv(false).c_str();
    EXPECT_EQ(result, "Done! Executed 0 draft picks. Remaining players have been declared free agents (does not "
                      "apply to expansion draft).");
    const std::string log = lines(TXT_LEAGUE_DRAFT_LOG, 1);
    size_t count = 0;
    // Two teams and two rounds give four rows, each of which must leave its own "No Pick! " in the
    // log. The blank after the mark is part of the search.
    for (size_t at = log.find("No Pick! "); at != std::string::npos; at = log.find("No Pick! ", at + 1))
        ++count;
    EXPECT_EQ(count, 4u);
    // Nothing was picked, so the draft stays open and stands at its first place again, ready for
    // another import.
    EXPECT_FALSE(draft->finished);
    EXPECT_EQ(draft->current_round, 1);
    EXPECT_EQ(draft->current_pick, 1);
}

TEST_F(DraftRun, ImportReadsOutsideDataSafely)
{
    use_export_folder();
    add_teams(2);
    draft->rounds = 2;
    draft->started = 1;
    set_order(draft, {1, 2});
    PLAYER* a = prospect();
    PLAYER* b = prospect();
    PLAYER* c_player = prospect();
    // Named in none of the files, so at least one prospect is left in the pool whatever the rows
    // take.
    PLAYER* d = prospect();
    const std::string id_a = std::to_string(a->id);
    const std::string id_b = std::to_string(b->id);
    const std::string id_c = std::to_string(c_player->id);
    struct CASE {
        const char* name;
        std::string file;
        const char* result;
    };
    // Rows without a team or beyond the line length are dropped, which can leave the file empty.
    // Team 99 is read but yields no pick. A player named twice is drafted once, by the first row.
    const CASE cases[] = {
        {"empty", "//only a comment\n", "Error: Draft file is empty."},
        {"no team", "1,0,1,X,0," + id_a + ",\n", "Error: Draft file is empty."},
        {"line too long", "1,0,1,X,1," + id_a + "," + std::string(5000, 'x') + "\n", "Error: Draft file is empty."},
        {"unknown team", "1,0,1,X,99," + id_a + ",\n", "Done! Executed 0 draft picks."},
        {"quoted name, absurd place", "900,0,-7,\"A, \"\"B\"\"\",1," + id_a + ",\n", "Done! Executed 1 draft picks."},
        {"same player twice", "1,0,1,X,1," + id_b + ",\n1,0,2,X,2," + id_b + ",\n", "Done! Executed 1 draft picks."},
        {"huge numbers", "99999999999,0,99999999999,X,2," + id_c + ",\n", "Done! Executed 1 draft picks."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the draft sends the undrafted away; they come back for the
        // next file.
        for (PLAYER* p : {a, b, c_player, d})
            if (p->draft_team_id == 0)
                p->draft_eligible = 1;
        // Each case replaces the file of the one before.
        write_file(c.file);
        // Opened again because an earlier import may have closed the draft.
        draft->finished = 0;
        draft->build_eligible_player_list();
        const std::string result = draft->import_results_csv(false).c_str();
        // Only the start is compared, since the message goes on after the number of picks.
        EXPECT_EQ(result.substr(0, std::string(c.result).size()), c.result);
    }
    // The absurd place was kept within the draft: the last round, its first pick.
    EXPECT_EQ(a->draft_round, 2);
    // Round 900 came down to 2 and place -7 up to 1. The team is taken from the row, so team 1
    // gets him whatever the place.
    EXPECT_EQ(a->draft_pick, 1);
    EXPECT_EQ(a->draft_team_id, 1);
    // The second row gave him to team 2, but he was already taken, so the first row stands.
    EXPECT_EQ(b->draft_team_id, 1);
    // Numbers too large for 32 bits end at the upper limits: the last round, 2, and the last place
    // in it, 2.
    EXPECT_EQ(c_player->draft_round, 2);
    EXPECT_EQ(c_player->draft_pick, 2);
}

}  // namespace
