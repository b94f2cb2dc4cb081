// The computer's disabled-list pass: who goes on the list and which list,
// who comes off it, and what a career-ending injury frees.

#include <tuple>
#include <vector>

#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/roster_list_append.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "platform/game_random.h"

namespace {

class DisabledListMoves : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->dl_minimum_days = 0;  // the usual 15
        league->postseason_roster_rules = 0;
    }

    PLAYER* hurt(TEAM* team, int16_t out_days, bool day_to_day = false)
    {
        PLAYER* player = player_of(team, true);
        if (team->parent_team_id == 0) {
            put(team, ROSTER_40_MAN, player->id);
            player->is_on_secondary = 1;
        }
        player->injury_is_injured = 1;
        player->injury_dtd_injury = day_to_day;
        player->injury_left = out_days;
        player->injury_length = out_days;
        player->injury_date = database->world->current_date;
        return player;
    }

    // The top team's pass over its organisation, as the roster management
    // runs it.
    void run_top()
    {
        top->build_organization_list();
        top->ai_manage_disabled_list();
    }
};

TEST_F(DisabledListMoves, HowLongAnInjuryMustBeToGoOnTheList)
{
    struct CASE {
        int16_t out_days;
        bool day_to_day;
        bool pending;
        bool listed;
    };
    const CASE cases[] = {
        {7, false, false, false}, {8, false, false, true},  {15, true, false, false},
        {16, true, false, true},  {2, true, true, true},    {1000, false, true, false},
    };
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        players.push_back(hurt(top, c.out_days, c.day_to_day));
        players.back()->dl_pending = c.pending;
    }
    run_top();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].out_days);
        EXPECT_EQ(top->is_on_disabled_list(players[i]->id, true), cases[i].listed);
        EXPECT_EQ(top->is_on_active_roster(players[i]->id), !cases[i].listed);
        EXPECT_EQ(players[i]->just_signed, cases[i].listed ? 1 : 0);
        if (cases[i].listed) {
            EXPECT_FALSE(players[i]->dl_pending);
            EXPECT_FALSE(players[i]->is_on_dl60);
        }
    }
}

TEST_F(DisabledListMoves, SixtyDaysOutAtTheTopAndAtAnAffiliate)
{
    TEAM* affiliate = add_affiliate(2);
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    PLAYER* top_player = hurt(top, 60);
    PLAYER* farmhand = hurt(affiliate, 60);
    PLAYER* protected_farmhand = hurt(affiliate, 60);
    put(top, ROSTER_40_MAN, protected_farmhand->id);

    run_top();
    EXPECT_TRUE(top->is_on_disabled_list(top_player->id, true));
    EXPECT_TRUE(top_player->is_on_dl60);
    // The affiliates' players are their own clubs' to place.
    EXPECT_FALSE(top->is_on_disabled_list(farmhand->id, false));

    affiliate->ai_manage_disabled_list();
    EXPECT_TRUE(affiliate->is_on_disabled_list(farmhand->id, true));
    EXPECT_FALSE(farmhand->is_on_dl60);
    EXPECT_TRUE(top->is_on_disabled_list(protected_farmhand->id, true));
    EXPECT_TRUE(protected_farmhand->is_on_dl60);
    EXPECT_EQ(protected_farmhand->team_id, top->team_id);
}

TEST_F(DisabledListMoves, LateInTheSeasonTheLongListIsForInjuriesOutlastingTheSeasonAndPlayoffs)
{
    league->rosters_expanded = 1;
    league->postseason_roster_rules = 1;
    league->playoff_rounds = 2;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league->league_id;
    game->game_type = GAME_TYPE_REGULAR_SEASON;
    CALENDAR_DATE last = database->world->current_date;
    last.add_days(20);
    game->day = uint8_t(last.day);
    game->month = uint8_t(last.month);
    game->year = last.year;
    database->world->add_scheduled_game(game);

    PLAYER* outlasting = hurt(top, 35);
    PLAYER* back_in_time = hurt(top, 34);
    run_top();
    EXPECT_TRUE(outlasting->is_on_dl60);
    EXPECT_TRUE(top->is_on_disabled_list(back_in_time->id, true));
    EXPECT_FALSE(back_in_time->is_on_dl60);
}

TEST_F(DisabledListMoves, OutOfSeasonOnlyAnOpeningDayNearAtHandPlacesPlayers)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    PLAYER* player = hurt(top, 30);
    run_top();
    EXPECT_FALSE(top->is_on_disabled_list(player->id, true));

    CALENDAR_DATE opening = database->world->current_date;
    opening.add_days(3);
    database->world->add_event(opening, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league->league_id, "");
    run_top();
    EXPECT_TRUE(top->is_on_disabled_list(player->id, true));
}

TEST_F(DisabledListMoves, HealedPlayersComeOffTheListAndRemovalsSkipNobody)
{
    PLAYER* healed = hurt(top, 20);
    ASSERT_TRUE(top->place_on_disabled_list(healed, false));
    healed->injury_is_injured = 0;
    healed->injury_dl_left = 0;
    healed->just_signed = 0;
    PLAYER* still_owing = hurt(top, 20);
    ASSERT_TRUE(top->place_on_disabled_list(still_owing, false));
    still_owing->injury_is_injured = 0;
    // Two career-ending injuries one after the other in the list.
    PLAYER* finished_a = hurt(top, 300);
    finished_a->injury_career_ending = 1;
    PLAYER* finished_b = hurt(top, 300);
    finished_b->injury_career_ending = 1;
    PLAYER* next = hurt(top, 20);

    run_top();
    EXPECT_FALSE(top->is_on_disabled_list(healed->id, true));
    EXPECT_TRUE(healed->just_signed);
    EXPECT_TRUE(top->is_on_disabled_list(still_owing->id, true));
    EXPECT_EQ(finished_a->team_id, 0);
    EXPECT_EQ(finished_b->team_id, 0);
    EXPECT_TRUE(top->is_on_disabled_list(next->id, true));
    for (int32_t i = 0; i < top->player_list.count; ++i) {
        const PLAYER* listed = static_cast<const PLAYER*>(top->player_list.get(i));
        EXPECT_NE(listed, finished_a);
        EXPECT_NE(listed, finished_b);
    }
}

// The pass walks whatever working list it is given: empty places in it
// are passed over, the players around them still handled, and a release
// leaves the list its players in their order without the gaps.
TEST_F(DisabledListMoves, EmptyPlacesInTheWorkingListArePassedOver)
{
    PLAYER* first = hurt(top, 20);
    PLAYER* finished = hurt(top, 300);
    finished->injury_career_ending = 1;
    PLAYER* last = hurt(top, 20);
    PLAYER* healthy = player_of(top, true);

    top->build_organization_list();
    top->player_list.remove_all();
    for (PLAYER* listed : {static_cast<PLAYER*>(nullptr), first, static_cast<PLAYER*>(nullptr), finished, healthy,
                           static_cast<PLAYER*>(nullptr), last, static_cast<PLAYER*>(nullptr)})
        top->player_list.add(listed);
    top->ai_manage_disabled_list();

    EXPECT_TRUE(top->is_on_disabled_list(first->id, true));
    EXPECT_TRUE(top->is_on_disabled_list(last->id, true));
    EXPECT_FALSE(top->is_on_disabled_list(healthy->id, true));
    EXPECT_EQ(finished->team_id, 0);
    ASSERT_EQ(top->player_list.count, 3);
    EXPECT_EQ(top->player_list.get(0), first);
    EXPECT_EQ(top->player_list.get(1), healthy);
    EXPECT_EQ(top->player_list.get(2), last);
}

// Most days the pass moves nobody; when it does, the first player it moves
// may stand anywhere in the list: those before him are left as they are,
// he and everyone after him are handled, and the list keeps its players.
TEST_F(DisabledListMoves, WhereverTheFirstMoveStandsEveryoneFromHimOnIsHandled)
{
    struct CASE {
        int hurt_at;       // -1: nobody newly hurt
        bool healed_last;  // a healed player owing no days ends the list
    };
    const CASE cases[] = {{-1, false}, {-1, true}, {0, false}, {0, true}, {3, true}, {4, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hurt_at << " " << c.healed_last);
        std::vector<PLAYER*> listed;
        for (int i = 0; i < 5; ++i)
            listed.push_back(i == c.hurt_at ? hurt(top, 20) : player_of(top, true));
        PLAYER* healed = nullptr;
        if (c.healed_last) {
            healed = hurt(top, 20);
            ASSERT_TRUE(top->place_on_disabled_list(healed, false));
            healed->injury_is_injured = 0;
            healed->injury_dl_left = 0;
            healed->just_signed = 0;
            listed.push_back(healed);
        }
        // A player on the list who still owes days stays there.
        PLAYER* owing = hurt(top, 20);
        ASSERT_TRUE(top->place_on_disabled_list(owing, false));
        owing->injury_is_injured = 0;
        owing->just_signed = 0;
        listed.insert(listed.begin() + 2, owing);

        top->player_list.remove_all();
        for (PLAYER* player : listed)
            top->player_list.add(player);
        top->ai_manage_disabled_list();

        for (PLAYER* player : listed) {
            const bool newly_hurt = c.hurt_at >= 0 && player == listed[size_t(c.hurt_at < 2 ? c.hurt_at : c.hurt_at + 1)];
            const bool on_list = newly_hurt || player == owing;
            EXPECT_EQ(top->is_on_disabled_list(player->id, true), on_list) << player->id;
            EXPECT_EQ(player->just_signed, newly_hurt || player == healed ? 1 : 0) << player->id;
        }
        ASSERT_EQ(top->player_list.count, int32_t(listed.size()));
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(top->player_list.get(int32_t(i)), listed[i]);
    }
}

// The step a pass runs before its first move sees the team as it stood when
// the pass began, and a pass that moves nobody never runs it: the roster run
// copies the organisation's values there, before any move may read them.
namespace prelude_seen {
const PLAYER* watched = nullptr;
int runs = 0;
bool watched_listed = false;
int32_t listed_count = 0;
void note(TEAM& team)
{
    ++runs;
    watched_listed = team.is_on_disabled_list(watched->id, true);
    listed_count = team.player_list.count;
}
}  // namespace prelude_seen

TEST_F(DisabledListMoves, TheStepBeforeTheFirstMoveSeesTheTeamAsThePassFoundIt)
{
    enum MOVE { NOBODY, HURT, FINISHED, HEALED, STILL_OWING };
    struct CASE {
        MOVE move;
        bool at_affiliate;
        bool runs;
    };
    const CASE cases[] = {
        {NOBODY, false, false},  {HURT, false, true},      {FINISHED, false, true}, {HEALED, false, true},
        {STILL_OWING, false, false}, {NOBODY, true, false}, {HURT, true, true},     {HEALED, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " " << c.at_affiliate);
        TEAM* team = c.at_affiliate ? add_affiliate(2) : top;
        for (int i = 0; i < 3; ++i)
            player_of(team, true);
        PLAYER* watched = c.move == NOBODY ? player_of(team, true) : hurt(team, c.move == FINISHED ? 300 : 20);
        watched->injury_career_ending = c.move == FINISHED ? 1 : 0;
        const bool listed_first = c.move == HEALED || c.move == STILL_OWING;
        if (listed_first) {
            ASSERT_TRUE(team->place_on_disabled_list(watched, false));
            watched->injury_is_injured = 0;
            watched->injury_dl_left = c.move == HEALED ? 0 : 5;
        }
        team->build_organization_list();
        const int32_t count_before = team->player_list.count;
        prelude_seen::watched = watched;
        prelude_seen::runs = 0;
        const uint64_t moves_before = disabled_list_move_count();
        EXPECT_EQ(manage_disabled_list_after(*team, prelude_seen::note), c.runs);
        EXPECT_EQ(prelude_seen::runs, c.runs ? 1 : 0);
        EXPECT_EQ(disabled_list_move_count() != moves_before, c.runs);
        if (c.runs) {
            EXPECT_EQ(prelude_seen::watched_listed, listed_first);
            EXPECT_EQ(prelude_seen::listed_count, count_before);
        }
        // A later pass of any team runs nothing armed for this one.
        team->build_organization_list();
        prelude_seen::runs = 0;
        PLAYER* later = hurt(top, 20);
        top->build_organization_list();
        top->ai_manage_disabled_list();
        EXPECT_TRUE(top->is_on_disabled_list(later->id, true));
        EXPECT_EQ(prelude_seen::runs, 0);
    }
}

// An affiliate's pass finds its one player to move wherever he stands on its
// roster list: hurt, finished, or healed and owing no days on the list.
// Alike whether the pass reads the places of the affiliate's roster list or
// the list as the roster run drew it into the working list.
TEST_F(DisabledListMoves, AnAffiliateMovesItsOnlyPlayerToMoveWhereverHeStands)
{
    enum MOVE { HURT, FINISHED, HEALED };
    for (bool drawn : {false, true})
        for (MOVE move : {HURT, FINISHED, HEALED})
            for (int at : {0, 2, 4}) {
                SCOPED_TRACE(testing::Message() << move << " " << at << " " << drawn);
                TEAM* affiliate = add_affiliate(2);
                PLAYER* mover = nullptr;
                for (int i = 0; i < 5; ++i) {
                    if (i != at) {
                        player_of(affiliate, true);
                        continue;
                    }
                    mover = hurt(affiliate, move == FINISHED ? 300 : 20);
                    mover->injury_career_ending = move == FINISHED;
                    if (move == HEALED) {
                        ASSERT_TRUE(affiliate->place_on_disabled_list(mover, false));
                        mover->injury_is_injured = 0;
                        mover->injury_dl_left = 0;
                        mover->just_signed = 0;
                    }
                }
                if (drawn) {
                    affiliate->build_roster_list();
                    manage_listed_disabled_list(*affiliate);
                } else {
                    affiliate->ai_manage_disabled_list();
                }
                if (move == FINISHED) {
                    EXPECT_EQ(mover->team_id, 0);
                    continue;
                }
                EXPECT_EQ(affiliate->is_on_disabled_list(mover->id, true), move == HURT);
                EXPECT_EQ(mover->just_signed, 1);
            }
}

// An affiliate's pass reads its players from the places of the table its
// roster list named when last drawn: a player hurt in his place, a hurt
// player listed after the drawing, a listed player's entry emptied ahead
// of him or the table grown under an id that named nobody, each is found
// and moved as on a list drawn afresh.
TEST_F(DisabledListMoves, AnAffiliatesPassFindsItsMoverWhateverChangedSinceItsListWasDrawn)
{
    enum CHANGE { HURT_IN_PLACE, LISTED_AFTER, ENTRY_EMPTIED_AHEAD, TABLE_GROWN };
    struct CASE {
        CHANGE change;
        bool places_stand;  // the drawing's places still stand before the pass
    } cases[] = {{HURT_IN_PLACE, true}, {LISTED_AFTER, false}, {ENTRY_EMPTIED_AHEAD, true}, {TABLE_GROWN, false}};
    const auto injure = [&](PLAYER* player) {
        player->injury_is_injured = 1;
        player->injury_left = 20;
        player->injury_length = 20;
        player->injury_date = database->world->current_date;
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.change));
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        PLAYER* ahead = player_of(affiliate, true);
        PLAYER* mover = c.change == LISTED_AFTER || c.change == TABLE_GROWN ? nullptr : player_of(affiliate, true);
        player_of(affiliate, true);
        const int32_t next_id = database->players.count + 1;
        if (c.change == TABLE_GROWN)
            put(affiliate, ROSTER_ALL, next_id);  // names nobody yet
        affiliate->build_roster_list();
        ASSERT_TRUE(kept_roster_places_stand(*affiliate));
        switch (c.change) {
        case HURT_IN_PLACE:
            injure(mover);
            break;
        case LISTED_AFTER:
            mover = hurt(affiliate, 20);
            break;
        case ENTRY_EMPTIED_AHEAD:
            injure(mover);
            database->players.data[ahead->id - 1] = nullptr;
            break;
        case TABLE_GROWN:
            mover = add_player(6);
            ASSERT_EQ(mover->id, next_id);
            mover->set_team(affiliate->team_id, affiliate->league_id, top->team_id);
            injure(mover);
            break;
        }
        EXPECT_EQ(kept_roster_places_stand(*affiliate), c.places_stand);
        affiliate->ai_manage_disabled_list();
        EXPECT_TRUE(affiliate->is_on_disabled_list(mover->id, true));
        EXPECT_EQ(mover->just_signed, 1);
        if (c.change == ENTRY_EMPTIED_AHEAD)
            database->players.data[ahead->id - 1] = ahead;
    }
}

// Whether anyone of the organisation is on its lists already changes no
// other player's move: each player, alone in the organisation's list with
// the lists empty, then beside a player who still owes days on them, goes
// the same way.
struct LISTING_CASE {
    bool at_affiliate;
    int16_t out_days;  // 0: healthy
    int16_t days_owed;
    int16_t rehab_days;
    bool career_ending;
    bool listed;
    bool released;
};

class DisabledListMovesBesideTheLists : public DisabledListMoves,
                                        public testing::WithParamInterface<std::tuple<LISTING_CASE, bool>> {
protected:
    // The case's player, beside a player owing days on the top team's list
    // when asked, and around them a few healthy players at both levels.
    PLAYER* set_up_case()
    {
        const auto& [c, someone_listed] = GetParam();
        TEAM* affiliate = add_affiliate(2);
        for (TEAM* team : {top, affiliate})
            player_of(team, true);
        if (someone_listed) {
            PLAYER* owing = hurt(top, 20);
            EXPECT_TRUE(top->place_on_disabled_list(owing, false));
            owing->injury_is_injured = 0;
        }
        EXPECT_EQ(top->count_roster(ROSTER_DL60) + affiliate->count_roster(ROSTER_DL60), someone_listed ? 1 : 0);
        TEAM* team = c.at_affiliate ? affiliate : top;
        PLAYER* player = c.out_days > 0 ? hurt(team, c.out_days) : player_of(team, true);
        player->injury_dl_left = c.days_owed;
        player->rehab_days_left = c.rehab_days;
        player->injury_career_ending = c.career_ending;
        for (TEAM* other : {top, affiliate})
            player_of(other, true);
        return player;
    }
};

TEST_P(DisabledListMovesBesideTheLists, APlayerOnTheListsAlreadyChangesNobodyElsesMove)
{
    const LISTING_CASE& c = std::get<0>(GetParam());
    PLAYER* player = set_up_case();
    run_top();
    EXPECT_EQ(top->is_on_disabled_list(player->id, false), c.listed);
    EXPECT_EQ(player->team_id == 0, c.released);
}

// The roster run reads the organisation list the pass walked for its status
// step and its choice while the pass's count stands: the count moves with
// every move, and while it stands the working list is the one a fresh draw
// of the organisation gives, in its order.
TEST_P(DisabledListMovesBesideTheLists, WhileThePassCountStandsTheWorkingListIsAFreshDraw)
{
    const LISTING_CASE& c = std::get<0>(GetParam());
    set_up_case();
    const uint64_t moves_before = disabled_list_move_count();
    run_top();
    const bool counted = disabled_list_move_count() != moves_before;
    EXPECT_EQ(counted, c.listed || c.released);
    const std::vector<void*> walked(top->player_list.data, top->player_list.data + top->player_list.count);
    top->build_organization_list();
    const std::vector<void*> fresh(top->player_list.data, top->player_list.data + top->player_list.count);
    if (!counted) {
        EXPECT_EQ(walked, fresh);
    }
}

// An affiliate's pass over its roster list as the roster run drew it into
// the working list moves whom its pass over the list's places moves, counts
// as that one does, and while the count stands leaves the working list as a
// fresh draw of the roster list gives it.
TEST_P(DisabledListMovesBesideTheLists, AnAffiliatesPassOverItsDrawnListMovesAsOverItsPlaces)
{
    struct OUTCOME {
        bool listed;
        bool released;
        bool counted;
        bool operator==(const OUTCOME&) const = default;
    };
    const auto run = [&](bool drawn) {
        SetUp();
        PLAYER* player = set_up_case();
        TEAM* affiliate = database->get_team(top->affiliates[0]);
        EXPECT_TRUE(affiliate && affiliate->parent_team_id == top->team_id);
        const uint64_t moves_before = disabled_list_move_count();
        if (drawn) {
            affiliate->build_roster_list();
            manage_listed_disabled_list(*affiliate);
        } else {
            affiliate->ai_manage_disabled_list();
        }
        const OUTCOME outcome{top->is_on_disabled_list(player->id, false), player->team_id == 0,
                              disabled_list_move_count() != moves_before};
        if (drawn && !outcome.counted) {
            const std::vector<void*> walked(affiliate->player_list.data,
                                            affiliate->player_list.data + affiliate->player_list.count);
            affiliate->build_roster_list();
            const std::vector<void*> fresh(affiliate->player_list.data,
                                           affiliate->player_list.data + affiliate->player_list.count);
            EXPECT_EQ(walked, fresh);
        }
        return outcome;
    };
    const OUTCOME by_places = run(false);
    const OUTCOME by_list = run(true);
    EXPECT_EQ(by_list, by_places);
    const LISTING_CASE& c = std::get<0>(GetParam());
    if (c.at_affiliate && c.out_days > 0) {
        EXPECT_TRUE(by_list.counted);
    }
}

const LISTING_CASE LISTING_CASES[] = {
    {false, 0, 0, 0, false, false, false},    {false, 20, 0, 0, false, true, false},
    {false, 20, 5, 0, false, false, false},   {false, 20, 0, 3, false, false, false},
    {false, 1000, 0, 0, false, false, false}, {false, 300, 0, 0, true, false, true},
    {true, 20, 0, 0, false, false, false},    {true, 300, 0, 0, true, false, true},
    {false, 0, 4, 0, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DisabledListMovesBesideTheLists,
                         testing::Combine(testing::ValuesIn(LISTING_CASES), testing::Bool()));

TEST_F(DisabledListMoves, ACareerEndingInjuryInThePlayoffsFreesASpotTheComputerFillsOnlyWithRights)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->postseason_roster_rules = 1;
    duva_srand(5);
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    top->human_team = 1;
    top->human_id = manager->id;

    for (bool computer_may : {false, true}) {
        SCOPED_TRACE(computer_may);
        manager->computer_control[0] = computer_may;
        top->playoff_additions = 0;
        PLAYER* finished = hurt(top, 300);
        finished->injury_career_ending = 1;
        finished->position = 1;
        finished->role = 12;
        PLAYER* reliever = player_of(top, true);
        reliever->position = 1;
        reliever->role = 12;
        reliever->playoff_reserve = 1;

        run_top();
        EXPECT_EQ(finished->team_id, 0);
        EXPECT_EQ(reliever->playoff_eligible, computer_may ? 1 : 0);
        EXPECT_EQ(top->playoff_additions, computer_may ? 0 : 1);
    }
}

}  // namespace
