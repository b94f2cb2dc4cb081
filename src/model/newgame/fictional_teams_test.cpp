// The people of invented clubs: roster order, pools, staffs, free-agent
// coaches, owners, a league added to a running game, and a whole new game
// started, saved and opened again.

#include "model/newgame/fictional_teams.h"
#include "model/newgame/new_game_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/running_game_leagues.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

namespace fs = std::filesystem;

class FictionalTeams : public new_game_test::NewGameHome {
protected:
    void SetUp() override
    {
        NewGameHome::SetUp();
        duva_srand(130);
    }

    // The creation database made the current one, as the start makes it,
    // with a few names and one league of the counts.
    LEAGUE* current_game_with_league(const NEW_GAME_COUNTS& counts)
    {
        create_new_game();
        current_database = creation_database;
        creation_database = nullptr;
        database = current_database;
        database->world->settings.starting_year = 2013;
        database->world->current_date.set_date(1, 2013, 1);
        const int32_t id = create_fictional_league(database, &counts, 0, 1, 0, nullptr);
        add_names(database);
        return id > 0 ? database->get_league(id) : nullptr;
    }

    static void add_names(DATABASE* game)
    {
        for (const char* first : {"Ansel", "Brody", "Curtis", "Dario", "Emmet", "Fintan"})
            DATABASE::add_first_name(game, first);
        for (const char* last : {"Marrow", "Quill", "Tesh", "Vantor", "Wendle", "Yarrow"})
            DATABASE::add_last_name(game, last);
    }

    static int32_t make_league(DATABASE* game, const NEW_GAME_COUNTS& counts, int32_t parent, int32_t level)
    {
        return create_fictional_league(game, &counts, parent, level, 0, nullptr);
    }

    static NEW_GAME_COUNTS counts_of(int32_t sub_leagues, int32_t divisions, int32_t teams)
    {
        NEW_GAME_COUNTS counts;
        counts.counts[0] = sub_leagues;
        for (int32_t s = 0; s < sub_leagues; ++s) {
            counts.counts[1 + s] = divisions;
            for (int32_t d = 0; d < divisions; ++d)
                counts.teams(s, d) = teams;
        }
        return counts;
    }

    std::vector<TEAM*> teams_of(const LEAGUE& league) const
    {
        PTRARRAY list;
        league.get_teams(&list, true);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.count; ++i)
            teams.push_back(static_cast<TEAM*>(list.get(i)));
        return teams;
    }

    std::vector<PLAYER*> players_where(bool (*keep)(const PLAYER&, int32_t), int32_t value) const
    {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player && !player->deleted && keep(*player, value))
                found.push_back(player);
        }
        return found;
    }

    std::vector<PLAYER*> players_of(const TEAM& team) const
    {
        return players_where([](const PLAYER& p, int32_t id) { return p.team_id == id; }, team.team_id);
    }

    int32_t count_free_coaches(int32_t role) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->coaches.count; ++i) {
            const auto* coach = static_cast<const COACH*>(database->coaches.get(i));
            count += coach && !coach->deleted && coach->position == role && coach->free_agent;
        }
        return count;
    }

    DATABASE* database = nullptr;
};

// What a player of the roster is: a pitcher's role or a fielder's position.
int32_t code_of(const PLAYER& player)
{
    return player.position == 1 ? player.role : player.position;
}

TEST_F(FictionalTeams, TheExperienceRollGivesEachKindOfPlayer)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> draws;
        EXPERIENCE_ROLL expected;
    };
    const CASE cases[] = {
        {"the first draw is not 1: established", {20000}, {0, 0, 3}},
        {"the second draw is not 1, a low third: young", {0, 20000, 0}, {0, 3, 2}},
        {"the second draw is not 1, a high third: in his prime", {0, 20000, 32767}, {0, 4, 3}},
        {"both draws 1: an amateur", {0, 0}, {1, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_random_script(c.draws.data(), int(c.draws.size()));
        const EXPERIENCE_ROLL roll = experience_roll();
        EXPECT_EQ(roll.player_type, c.expected.player_type);
        EXPECT_EQ(roll.age_band, c.expected.age_band);
        EXPECT_EQ(roll.development_stage, c.expected.development_stage);
        set_random_script(nullptr, 0);
    }
}

TEST_F(FictionalTeams, ReliefAdjustmentAndPlacement)
{
    struct RELIEF {
        int16_t relievers, stamina;
        int32_t expected;
    };
    for (const RELIEF& c : {RELIEF{2, 2, 2}, RELIEF{2, -1, 0}, RELIEF{0, 0, 2}, RELIEF{-2, 1, 5}, RELIEF{1, 2, 3}}) {
        LEAGUE league;
        league.strategy_relievers = c.relievers;
        league.strategy_stamina = c.stamina;
        EXPECT_EQ(relief_adjustment(league), c.expected) << c.relievers << " " << c.stamina;
    }

    DATABASE* game = make_current_test_database("Placement.lg");
    auto* top = new LEAGUE();
    top->league_id = 1;
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    game->world->leagues.add(top);
    game->world->leagues.add(minor);
    struct PLACEMENT {
        const char* why;
        bool top_draft;
        bool minor_league;
        bool has_parent;
        bool placed;
    };
    const PLACEMENT cases[] = {
        {"top club, no draft", false, false, false, true},
        {"top club, inaugural draft", true, false, false, false},
        {"affiliate below a league without draft", false, true, true, true},
        {"affiliate below a league with a draft", true, true, true, false},
        {"independent club of a minor league", true, true, false, true},
    };
    for (const PLACEMENT& c : cases) {
        top->start_fantasy_draft = c.top_draft ? 1 : 0;
        TEAM team;
        team.parent_team_id = c.has_parent ? 7 : 0;
        EXPECT_EQ(place_on_team(game, c.minor_league ? *minor : *top, team), c.placed) << c.why;
    }
    current_database = nullptr;
    delete game;
}

// The Part's roster: 6 starters, 5 - A - DH relievers, a closer, two
// catchers, the four infielders, DH + 2 extra infielders, the outfield and
// two extra outfielders, then fill players to the active limit.
TEST_F(FictionalTeams, RosterInPositionOrderWithAndWithoutDesignatedHitter)
{
    struct CASE {
        bool dh;
        int32_t relievers, extra_infielders, fill;
    };
    for (const CASE& c : {CASE{false, 3, 2, 2}, CASE{true, 2, 3, 2}}) {
        SCOPED_TRACE(c.dh ? "with DH" : "without DH");
        LEAGUE* league = current_game_with_league(counts_of(1, 1, 1));
        ASSERT_NE(league, nullptr);
        league->start_fantasy_draft = 0;
        league->strategy_relievers = 2;
        league->strategy_stamina = 2;
        league->get_sub_league(0)->designated_hitter = c.dh ? 1 : 0;
        generate_fictional_teams();
        const std::vector<TEAM*> teams = teams_of(*league);
        ASSERT_EQ(teams.size(), 1u);
        const std::vector<PLAYER*> roster = players_of(*teams[0]);
        ASSERT_EQ(roster.size(), 25u);
        std::vector<std::vector<int32_t>> slots;  // the codes each place may hold
        auto add = [&](int32_t n, std::vector<int32_t> codes) {
            for (int32_t i = 0; i < n; ++i)
                slots.push_back(codes);
        };
        // Pitchers take the role their grades give once the rosters are
        // managed: the ten (nine with the DH) pitchers come first.
        add(6 + c.relievers + 1, {11, 12, 13});
        add(2, {2});
        for (int32_t position = 3; position <= 6; ++position)
            add(1, {position});
        add(c.extra_infielders, {4, 5, 6});
        for (int32_t position = 7; position <= 9; ++position)
            add(1, {position});
        add(2, {7, 8, 9});
        add(c.fill, {2, 3, 4, 5, 6, 7, 8, 9});
        ASSERT_EQ(slots.size(), 25u);
        for (size_t i = 0; i < roster.size(); ++i) {
            const std::vector<int32_t>& allowed = slots[i];
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), code_of(*roster[i])), allowed.end())
                << "place " << i << " holds " << code_of(*roster[i]);
        }
        // The 21 unsigned pool players of a club without parent, none in a
        // draft pool and none younger than 26 in a league without draft.
        const std::vector<PLAYER*> pool =
            players_where([](const PLAYER& p, int32_t) { return p.team_id == 0; }, 0);
        ASSERT_EQ(pool.size(), 21u);
        const int32_t runs[] = {6, 5, 3, 2, 3, 2};
        size_t next = 0;
        for (int32_t run = 0; run < 6; ++run)
            for (int32_t i = 0; i < runs[run]; ++i, ++next) {
                EXPECT_EQ(pool[next]->position == 1, run % 2 == 1) << "pool player " << next;
                EXPECT_GE(pool[next]->age, 26);
                EXPECT_EQ(pool[next]->draft_eligible, 0);
            }
        current_database->is_open = 0;
        delete current_database;
        current_database = nullptr;
    }
}

// A top league with its inaugural draft and its Triple A: the top clubs
// start empty with every player of theirs in the draft pool; the affiliates
// are drafted too and get a smaller staff.
TEST_F(FictionalTeams, InauguralDraftPoolAffiliateStaffAndCoachPools)
{
    LEAGUE* top = current_game_with_league(counts_of(2, 2, 4));
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->start_fantasy_draft, 1);
    const int32_t aaa_id = make_league(database, counts_of(2, 2, 4), top->league_id, 2);
    LEAGUE* aaa = database->get_league(aaa_id);
    ASSERT_NE(aaa, nullptr);
    generate_fictional_teams();

    for (TEAM* team : teams_of(*top)) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_TRUE(players_of(*team).empty());
        EXPECT_GT(team->manager, 0);
        EXPECT_GT(team->bench_coach, 0);
        EXPECT_GT(team->doctor, 0);
        EXPECT_GT(team->head_scout, 0);
        EXPECT_GT(team->hitting_coach, 0);
        EXPECT_GT(team->pitching_coach, 0);
    }
    const std::vector<PLAYER*> pool = players_where(
        [](const PLAYER& p, int32_t id) { return p.draft_eligible && p.draft_league_id == id; }, top->league_id);
    // 25 and 21 pool players a top club, 25 an affiliate.
    EXPECT_EQ(pool.size(), size_t(16 * (25 + 21) + 16 * 25));
    for (const PLAYER* player : pool)
        EXPECT_EQ(player->team_id, 0);

    int32_t managers = 0, general_managers = 0;
    for (TEAM* team : teams_of(*aaa)) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_GT(team->parent_team_id, 0);
        EXPECT_TRUE(players_of(*team).empty()) << "the organisation's players are drafted too";
        EXPECT_EQ(team->bench_coach, 0);
        EXPECT_EQ(team->general_manager, 0);
        EXPECT_EQ(team->doctor, 0);
        EXPECT_EQ(team->head_scout, 0);
        EXPECT_GT(team->hitting_coach, 0);
        EXPECT_GT(team->pitching_coach, 0);
        managers += team->manager > 0;
    }
    for (TEAM* team : teams_of(*top))
        general_managers += team->general_manager > 0;
    // One manager made per affiliate, hired three times in four: with this
    // seed some are and some wait as free agents.
    EXPECT_GT(managers, 8);
    EXPECT_LT(managers, 16);

    // Free-agent coaches: 16 clubs give 5 rounds; a top league's round has a
    // second manager, a general manager, a trainer and a scout.
    EXPECT_EQ(free_agent_coach_rounds(16), 5);
    EXPECT_EQ(free_agent_coach_rounds(3), 1);
    // The general manager is passed over one time in four as well.
    EXPECT_GT(general_managers, 8);
    EXPECT_LT(general_managers, 16);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_HITTING_COACH), 5 + 5);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_PITCHING_COACH), 5 + 5);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_TRAINER), 5);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_SCOUT), 5);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_GENERAL_MANAGER), 5 + 16 - general_managers);
    EXPECT_EQ(count_free_coaches(COACH_ROLE_MANAGER), 10 + 5 + 16 - managers);
    EXPECT_EQ(database->bulk_setup_in_progress, 0);
}

// A league added to a running game: a lone top club without affiliates
// gets double counts, then contracts.
TEST_F(FictionalTeams, ALeagueOfARunningGameDoublesALoneTopClub)
{
    LEAGUE* league = current_game_with_league(counts_of(1, 1, 1));
    ASSERT_NE(league, nullptr);
    league->start_fantasy_draft = 0;
    league->rules_secondary_roster_limit = 60;
    database->fill_fictional_league(league->league_id + 1000);
    EXPECT_EQ(database->players.count, 0) << "an id naming no league changes nothing";
    database->fill_fictional_league(league->league_id);
    const std::vector<TEAM*> teams = teams_of(*league);
    ASSERT_EQ(teams.size(), 1u);
    const std::vector<PLAYER*> organisation = players_where(
        [](const PLAYER& p, int32_t id) { return p.organization_id == id || p.team_id == id; }, teams[0]->team_id);
    // Twice 6 starters, 5 relievers and a closer (their roles follow
    // their grades once the roster is managed).
    int32_t pitchers = 0;
    for (const PLAYER* player : organisation)
        pitchers += player->position == 1;
    EXPECT_EQ(pitchers, 24);
    // 2 x (6 + 5 + 1 + 2 + 4 + 2 + 3 + 2) = 50 signed, then 3 + 2 + 4 pool players.
    EXPECT_EQ(organisation.size(), 50u);
    const std::vector<PLAYER*> pool = players_where([](const PLAYER& p, int32_t) { return p.team_id == 0; }, 0);
    EXPECT_EQ(pool.size(), 9u);
    int32_t major_contracts = 0;
    for (const PLAYER* player : organisation)
        major_contracts += player->contract.is_major && player->contract.years > 0;
    EXPECT_GE(major_contracts, 25) << "the active roster has its first contracts";
    EXPECT_GT(teams[0]->manager, 0);
    EXPECT_EQ(database->bulk_setup_in_progress, 0);
}

// The wizard's last step in a running game: the league and the league
// below it filled, parks, schedules and an owner for each club of the
// league, the start year moved to the current one.
TEST_F(FictionalTeams, TheWizardFillsALeagueAddedToARunningGame)
{
    LEAGUE* top = current_game_with_league(counts_of(1, 1, 4));
    ASSERT_NE(top, nullptr);
    top->start_fantasy_draft = 0;
    const int32_t minor_id = make_league(database, counts_of(1, 1, 4), top->league_id, 2);
    ASSERT_GT(minor_id, 0);
    database->world->current_date.set_date(1, 2015, 1);
    fill_league_added_to_running_game(nullptr);
    EXPECT_EQ(database->players.count, 0);
    fill_league_added_to_running_game(top);
    EXPECT_EQ(database->world->settings.starting_year, 2015);
    for (const LEAGUE* league : {top, database->get_league(minor_id)}) {
        EXPECT_TRUE(database->world->league_has_games(league->league_id)) << league->name.c_str();
        for (const TEAM* team : teams_of(*league)) {
            SCOPED_TRACE(team->name.c_str());
            EXPECT_GT(team->park_id, 0);
            EXPECT_GE(players_of(*team).size(), 25u);
            EXPECT_GT(team->hitting_coach, 0);
            EXPECT_EQ(team->owner > 0, league == top) << "owners for the clubs of the league the wizard built";
        }
    }
}

TEST_F(FictionalTeams, OwnersOnlyForTopClubsWithoutOne)
{
    LEAGUE* top = current_game_with_league(counts_of(1, 1, 3));
    ASSERT_NE(top, nullptr);
    const int32_t aaa_id = make_league(database, counts_of(1, 1, 3), top->league_id, 2);
    ASSERT_GT(aaa_id, 0);
    const std::vector<TEAM*> clubs = teams_of(*top);
    ASSERT_EQ(clubs.size(), 3u);
    clubs[2]->deleted = 1;
    create_team_owners();
    const int32_t first_owner = clubs[0]->owner;
    EXPECT_GT(clubs[0]->owner, 0);
    EXPECT_GT(clubs[1]->owner, 0);
    EXPECT_EQ(clubs[2]->owner, 0) << "a deleted club gets none";
    create_team_owners();
    EXPECT_EQ(clubs[0]->owner, first_owner) << "a club with an owner keeps him";
    const COACH* owner = database->get_coach(first_owner);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    for (TEAM* affiliate : teams_of(*database->get_league(aaa_id)))
        EXPECT_EQ(affiliate->owner, 0) << "an affiliate has its parent's owner";
}

// Damping the creation modifiers for a ghost fill and undoing it must give
// back the very same doubles: 0.9 * 0.3 / 0.3 is not 0.9.
TEST_F(FictionalTeams, GhostFillGivesTheCreationModifiersBackExactly)
{
    LEAGUE* top = current_game_with_league(counts_of(1, 1, 1));
    ASSERT_NE(top, nullptr);
    const int32_t minor_id = make_league(database, counts_of(1, 1, 1), top->league_id, 2);
    ASSERT_GT(minor_id, 0);
    top->was_duva6 = 1;
    top->allow_ghost_players = 1;
    double* fields[] = {&top->player_creation_modifier_contact, &top->player_creation_modifier_gap,
                        &top->player_creation_modifier_power,   &top->player_creation_modifier_eye,
                        &top->player_creation_modifier_stuff,   &top->player_creation_modifier_control,
                        &top->player_creation_modifier_movement};
    for (double* field : fields)
        *field = 0.9;
    ASSERT_NE(0.9 * 0.3 / 0.3, 0.9);
    generate_fictional_teams();
    for (const double* field : fields)
        EXPECT_EQ(*field, 0.9);
}

// The new game's road on a small world: a top league of 2 x 1 x 2 clubs
// without inaugural draft and a manager without a club, started, saved,
// closed and opened again.
TEST_F(FictionalTeams, ANewGameStartsWithPeopleAndOpensAgainAsSaved)
{
    create_new_game();
    DATABASE* game = creation_database;
    game->world->settings.starting_year = 2013;
    game->world->settings.auto_save_frequency = 0;
    const int32_t id = make_league(game, counts_of(2, 1, 2), 0, 1);
    ASSERT_GT(id, 0);
    add_names(game);
    game->get_league(id)->start_fantasy_draft = 0;
    game->add_human_manager(new HUMAN_MANAGER());
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    database = current_database;
    ASSERT_EQ(database, game);
    const LEAGUE* league = database->get_league(id);
    const std::vector<TEAM*> teams = teams_of(*league);
    ASSERT_EQ(teams.size(), 4u);
    for (const TEAM* team : teams) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_EQ(players_of(*team).size(), 25u);
        EXPECT_GT(team->owner, 0);
        EXPECT_GT(team->manager, 0);
        EXPECT_GT(team->park_id, 0);
    }
    auto census = [](const DATABASE* d) {
        std::vector<int32_t> counts;
        int32_t players = 0, coaches = 0;
        for (int32_t i = 0; i < d->players.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(d->players.get(i));
            players += p && !p->deleted;
        }
        for (int32_t i = 0; i < d->coaches.count; ++i) {
            const auto* c = static_cast<const COACH*>(d->coaches.get(i));
            coaches += c && !c->deleted;
        }
        counts.push_back(players);
        counts.push_back(coaches);
        for (int32_t i = 0; i < d->teams.count; ++i) {
            const auto* t = static_cast<const TEAM*>(d->teams.get(i));
            if (!t || t->allstar_team)
                continue;
            for (int32_t value : {t->team_id, t->owner, t->manager, t->general_manager, t->bench_coach,
                                  t->hitting_coach, t->pitching_coach, t->doctor, t->head_scout})
                counts.push_back(value);
        }
        return counts;
    };
    const std::vector<int32_t> before = census(database);
    EXPECT_EQ(before[0], 4 * (25 + 21));
    ASSERT_TRUE(database->save_database(true));
    const std::string folder = database->folder_name.c_str();
    database->close_database();
    delete database;
    current_database = nullptr;

    // Opening a game reads the installed tables (injuries and the rest).
    fs::copy(fs::path(installed_data_path()) / "database", root / "custdata" / "database",
             fs::copy_options::recursive);
    database = new DATABASE(folder.c_str());
    current_database = database;
    ASSERT_TRUE(load_database(database, true)) << last_load_result;
    EXPECT_EQ(census(database), before);
}

}  // namespace
