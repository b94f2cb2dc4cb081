// A fictional game from an empty creation database to a champion: the FBL
// and its Triple A composed, started with a manager who runs no club, a
// whole season played through the day loop, saved and opened again; and
// the real leagues of the United States started and played to their
// champion.

#include "model/newgame/generated_season_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/headless_new_game.h"
#include "model/newgame/new_game.h"
#include "model/newgame/preset_leagues.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

// The helpers are static and take the world or database as an argument, because the tests below
// that build their own game do not use the fixture's.
class NewGameEndToEnd : public new_game_test::GeneratedSeasonHome {
protected:
    // With `played_only` false this is the size of the schedule, with true the part already
    // played; the two are equal once the season is complete.
    static int32_t scheduled_games(const WORLD& world, int32_t league_id, bool played_only)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
            count += game && !game->deleted && game->league_id == league_id
                     && game->game_type == GAME_TYPE_REGULAR_SEASON && (!played_only || game->played);
        }
        return count;
    }

    // Regular-season games of the league dated before today and not played.
    static int32_t games_left_before(const WORLD& world, int32_t league_id)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
            if (!game || game->deleted || game->played || game->league_id != league_id
                || game->game_type != GAME_TYPE_REGULAR_SEASON)
                continue;
            CALENDAR_DATE date;
            date.set_date(game->month, game->year, game->day);
            // Today's games are not counted as left over: on 12 April an unplayed game of the 11th
            // adds one, a game of the 12th adds nothing.
            count += world.current_date.days_since(date) > 0;
        }
        return count;
    }

    // Each club's wins and losses, then the number of players.
    static std::vector<int32_t> standings_and_players(const DATABASE& database)
    {
        // All figures go into one flat list, so two states of a database can be compared with ==.
        // That also compares the order of the clubs. All-star teams are skipped, and so are
        // players marked deleted.
        std::vector<int32_t> figures;
        for (int32_t i = 0; i < database.teams.count; ++i) {
            const auto* team = static_cast<const TEAM*>(database.teams.get(i));
            if (team && !team->allstar_team) {
                figures.push_back(team->team_id);
                figures.push_back(team->standing.w);
                figures.push_back(team->standing.l);
            }
        }
        int32_t players = 0;
        for (int32_t i = 0; i < database.players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(database.players.get(i));
            players += player && !player->deleted;
        }
        figures.push_back(players);
        return figures;
    }
};

TEST_F(NewGameEndToEnd, FictionalLeagueCreatedStartedAndSimulated)
{
    const auto began = std::chrono::steady_clock::now();
    std::string failure;
    ASSERT_TRUE(create_and_start(&failure)) << failure;
    WORLD* world = database->world;
    EXPECT_EQ(human_manager->team_id, 0) << "the computer runs every club";

    // The loop visits the clubs of both leagues, but only the top clubs add to this count; the
    // park and the coaches are required of every club.
    int32_t owners = 0;
    for (const LEAGUE* league : {fbl, aaa}) {
        for (const TEAM* team : clubs_of(*league)) {
            SCOPED_TRACE(team->name.c_str());
            EXPECT_GT(team->park_id, 0);
            EXPECT_GT(team->hitting_coach, 0);
            EXPECT_GT(team->pitching_coach, 0);
            owners += team->owner > 0;
        }
    }
    EXPECT_EQ(owners, 16) << "the sixteen top clubs; an affiliate has its parent's";
    // 16 clubs times 162 games, halved because each game has two clubs, makes 1296. By the same
    // sum, 1152 games among 16 clubs are 144 for each.
    EXPECT_EQ(scheduled_games(*world, fbl->league_id, false), 1296);
    EXPECT_EQ(scheduled_games(*world, aaa->league_id, false), 1152);

    // Set by the callback below and tested after the season: without that test, a season that
    // never reached the regular state would skip the roster check unnoticed.
    bool rosters_checked = false;
    ASSERT_TRUE(play_season(
        [&] {
            // The callback may be called many times; the flag lets the check run once, on the
            // first call that finds the FBL in its regular season.
            if (rosters_checked || fbl->league_state != LEAGUE_STATE_REGULAR_SEASON)
                return;
            rosters_checked = true;
            for (const LEAGUE* league : {fbl, aaa})
                for (TEAM* team : clubs_of(*league)) {
                    KELM_STRING message;
                    EXPECT_FALSE(team->check_roster_legality(&message)) << team->name.c_str() << ": "
                                                                         << message.c_str();
                }
        },
        &failure))
        << failure;
    EXPECT_TRUE(rosters_checked);
    for (const LEAGUE* league : {fbl, aaa}) {
        SCOPED_TRACE(league->name.c_str());
        EXPECT_EQ(scheduled_games(*world, league->league_id, true), scheduled_games(*world, league->league_id, false));
        int32_t wins = 0, losses = 0;
        for (const TEAM* team : clubs_of(*league)) {
            wins += team->standing.w;
            losses += team->standing.l;
        }
        // Each game gives one win and one loss, so the sums must agree. The next line rules out
        // agreement at 0 to 0.
        EXPECT_EQ(wins, losses);
        EXPECT_GT(wins, 0);
    }

    // Taken before the save, as the figures that the reopened database has to match.
    const std::vector<int32_t> before = standings_and_players(*database);
    ASSERT_TRUE(database->save_database(true));
    // Copied into a string of its own, because folder_name goes away with the database deleted
    // below.
    const std::string folder = database->folder_name.c_str();
    database->close_database();
    // From here on `world`, `fbl` and `aaa` point into freed memory and must not be used; the rest
    // of the test works through the new `database`.
    delete database;
    current_database = nullptr;
    database = new DATABASE(folder.c_str());
    // The new database is made current before it is loaded, in place of the null set above.
    current_database = database;
    ASSERT_TRUE(load_database(database, true)) << last_load_result;
    EXPECT_EQ(standings_and_players(*database), before);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("FBL and Triple A: created, started, %d days played, saved and opened in %.1f s\n", days, seconds);
}

// A message box provider is a plain function without a context argument, so the list it writes to
// has to be reached through a global. Null means that nothing is recorded.
std::vector<std::string>* shown_boxes = nullptr;

int record_box(const char* caption, const char* text)
{
    if (shown_boxes)
        shown_boxes->push_back(std::string(caption) + ": " + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// An invented league has no real seasons to import rookies from: on its
// draft day its pool is drawn and drafted, and no box asks for historical
// files it never had.
TEST_F(NewGameEndToEnd, FictionalLeagueDraftsDrawnProspectsOnItsDraftDay)
{
    std::vector<std::string> boxes;
    shown_boxes = &boxes;
    set_message_box_answer_provider(record_box);
    std::string failure;
    // The outcome is kept and asserted only further down: a failing ASSERT leaves the test at
    // once, and `shown_boxes` would then point at a list that no longer exists.
    const bool started = create_and_start(&failure);
    WORLD* world = started ? database->world : nullptr;
    // Asks for the event to be over, not just for its date to have come. It reads `world`, which
    // is null when the start failed, so it may be called only after a successful start.
    auto draft_over = [&] {
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->league_id == fbl->league_id
                && event->type == LEAGUE_EVENT_FIRST_YEAR_DRAFT && event->event_over)
                return true;
        }
        return false;
    };
    int32_t day = 0;
    // Starting from `started` keeps the loop from running after a failed start, since `played` is
    // tested before draft_over is called.
    bool played = started;
    for (; played && !draft_over() && day < 250; ++day) {
        // status_notice is a global that outlives the day, so its mode goes back to 0 before each
        // one.
        status_notice.mode = 0;
        played = advance_world(world, false);
    }
    // Provider and pointer are put back before the first assertion that can end the test.
    set_message_box_answer_provider(new_game_test::answer_ok);
    shown_boxes = nullptr;
    ASSERT_TRUE(started) << failure;
    ASSERT_TRUE(played) << "day " << day << ": " << status_notice.text.c_str();
    ASSERT_TRUE(draft_over()) << "no draft in 250 days";

    EXPECT_EQ(fbl->rules_historical_import_rookies, 0);
    int32_t drafted = 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        // Both conditions are needed: the year limits the count to this season's draft, and the
        // round to players who were picked in one.
        drafted += player && !player->deleted && player->draft_year == fbl->season_year && player->draft_round > 0;
    }
    // A lower bound of one pick for each of the 16 clubs in each round; with 20 rounds, for
    // example, at least 320 players.
    EXPECT_GE(drafted, 16 * fbl->rules_amateur_draft_rounds) << "every club's every pick took a new prospect";
    for (const std::string& box : boxes)
        EXPECT_EQ(box.find("historical database files"), std::string::npos) << box;
}

// The real leagues of the United States, majors to rookie leagues, with
// fictional players: started, each league on its own calendar, and played
// through the regular season and the post-season to the majors' champion.
TEST_F(NewGameEndToEnd, PresetUnitedStatesStartsAndPlays)
{
    const auto began = std::chrono::steady_clock::now();
    // This test composes its own game instead of calling create_and_start, so the fixture's `fbl`,
    // `aaa` and `human_manager` play no part in it.
    create_new_game();
    DATABASE* game = creation_database;
    ASSERT_NE(game, nullptr);
    game->world->settings.auto_save_frequency = 0;
    create_preset_united_states_leagues(game, true, nullptr);
    // The same number of leagues as the ids in the table's row for the United States.
    ASSERT_EQ(game->world->leagues.count, 17);
    game->add_human_manager(new HUMAN_MANAGER());
    // Tells the failures apart: a text is the reason for a refusal, null means that a step failed,
    // and "unset" that the pointer was never written.
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    // This local hides the fixture's member of the same name. The next line checks that the start
    // handed over the very object that was composed and made no copy.
    DATABASE* database = current_database;
    ASSERT_EQ(database, game);
    WORLD* world = database->world;

    // Every league's schedule opens on its own day and weekday: the majors
    // on Sunday 7 April, the full-season minors on Thursday 11 April, the
    // short-season and rookie leagues in late June.
    CALENDAR_DATE minors_open;
    // For each league the whole schedule is walked, to place its games before, on or after the
    // league's opening day.
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        SCOPED_TRACE(league->abbr.c_str());
        EXPECT_EQ(league->start_date.get_weekday(), league->rules_schedule_preferred_start_day);
        int32_t games = 0, before_opening = 0, on_opening = 0;
        for (int32_t g = 0; g < world->scheduled_games.count; ++g) {
            const auto* scheduled = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(g));
            if (!scheduled || scheduled->deleted || scheduled->league_id != league->league_id
                || scheduled->game_type != GAME_TYPE_REGULAR_SEASON)
                continue;
            CALENDAR_DATE date;
            date.set_date(scheduled->month, scheduled->year, scheduled->day);
            // Negative before the opening day, 0 on it and positive after it.
            const int32_t from_opening = date.days_since(league->start_date);
            ++games;
            before_opening += from_opening < 0;
            on_opening += from_opening == 0;
        }
        // Without this, a league with no schedule at all would pass the check for games before the
        // opening.
        EXPECT_GT(games, 0);
        EXPECT_EQ(before_opening, 0);
        EXPECT_GT(on_opening, 0);
        // League 10 stands for the full-season minors; its opening day is where the week below
        // starts.
        if (league->league_id == 10)
            minors_open = league->start_date;
    }
    // Also stops the test when league 10 was not found, since the loop below would then run
    // towards a date that was never set.
    ASSERT_EQ(minors_open.month, 4);
    ASSERT_EQ(minors_open.day, 11);

    // A week of the full-season minors played.
    CALENDAR_DATE until = minors_open;
    // Seven days from 11 April is the 18th, and the loop stops when the world reaches that day.
    // The majors, open since the 7th, have then been playing for eleven days.
    until.add_days(7);
    int32_t days = 0;
    for (; world->current_date.days_since(until) < 0 && days < 200; ++days) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(world, false)) << "day " << days + 1 << ": " << status_notice.text.c_str();
    }
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        SCOPED_TRACE(league->abbr.c_str());
        EXPECT_EQ(games_left_before(*world, league->league_id), 0) << "every game before today was played";
        // Strictly after the opening day, because on that day itself the games may still be ahead.
        const bool opened = world->current_date.days_since(league->start_date) > 0;
        // Checked in both directions: a league that has opened must have played, and one that
        // opens in June must not have played yet.
        EXPECT_EQ(scheduled_games(*world, league->league_id, true) > 0, opened);
        int32_t wins = 0, losses = 0;
        for (const TEAM* team : clubs_of(*league)) {
            wins += team->standing.w;
            losses += team->standing.l;
        }
        EXPECT_EQ(wins, losses);
        EXPECT_EQ(wins > 0, opened);
    }

    // On to the majors' champion. The rookie clubs open in late June, when
    // their organisations have spread their players over every level above
    // them: each must still take the field, and no game day stops the loop.
    const LEAGUE* majors = database->get_league(PRESET_MAJOR_LEAGUES_ID);
    ASSERT_NE(majors, nullptr);
    // Read once before the loop, so the question stays on this season even if season_year moves on
    // while the days pass.
    const int32_t year = majors->season_year;
    int32_t short_clubs = 0;
    // Either of the two records of a champion ends the loop. `days` runs on from the first loop,
    // so the limit of 400 covers both together.
    for (; majors->get_champion(year) == 0 && majors->champion_team_id == 0 && days < 400; ++days) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(world, false)) << "day " << days + 1 << ": " << status_notice.text.c_str();
        // Building the rosters of every affiliate each day would be a lot of work, so the clubs
        // are looked at on the first of each month.
        if (world->current_date.day != 1)
            continue;
        for (int32_t i = 0; i < database->teams.count; ++i) {
            TEAM* team = static_cast<TEAM*>(database->teams.get(i));
            // Only clubs with a parent are examined; for a deleted team or a top club `league`
            // stays null and the next test skips it.
            const LEAGUE* league = team && !team->deleted && team->parent_team_id != 0
                                       ? database->get_league(team->league_id)
                                       : nullptr;
            if (!league || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
                continue;
            // The list is built afresh before it is counted, so the count is that of the current
            // day.
            team->build_game_roster();
            if (team->game_roster_list.count < 9) {
                ++short_clubs;
                // ADD_FAILURE does not end the test, so one run names every club that is short,
                // with its month.
                ADD_FAILURE() << team->name.c_str() << " fields " << team->game_roster_list.count << " players on "
                              << int(world->current_date.month) << "/1";
            }
        }
    }
    // Reaching the limit also ends the loop without an error, so it has to be told apart from a
    // champion found.
    ASSERT_LT(days, 400) << "no champion of the majors";
    EXPECT_EQ(short_clubs, 0);
    EXPECT_NE(majors->get_champion(year) != 0 ? majors->get_champion(year) : majors->champion_team_id, 0);
    // Every league's regular season is played out, the fall league's
    // autumn included where its dates have come.
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        SCOPED_TRACE(league->abbr.c_str());
        EXPECT_EQ(games_left_before(*world, league->league_id), 0);
        // Together with the line above this proves that each league really played; a league with
        // no games would have none left over either.
        EXPECT_GT(scheduled_games(*world, league->league_id, true), 0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("The United States set: created, started and %d days played to the champion in %.1f s\n", days,
                seconds);
}

// The FBL alone with its inaugural draft: the start announces it with as
// many rounds as a roster holds (and the extra rounds a lone league gets),
// and the clubs wait for it with empty rosters.
TEST_F(NewGameEndToEnd, InauguralDraftFillsRosters)
{
    create_new_game();
    DATABASE* game = creation_database;
    game->world->settings.auto_save_frequency = 0;
    // The defaults are two sub-leagues of two divisions of four teams, which makes the 16 clubs of
    // the pool counted at the end.
    const NEW_GAME_COUNTS counts;
    const int32_t fbl_id = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(fbl_id, 0);
    game->add_human_manager(new HUMAN_MANAGER());
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    // Looked up by id in the current database, since the game has left the creation slot by now.
    const LEAGUE* fbl = current_database->get_league(fbl_id);
    // Fatal, because the number of rounds is read through this pointer below.
    ASSERT_NE(fbl->inaugural_draft, nullptr);
    int32_t events = 0;
    for (int32_t i = 0; i < current_database->world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(current_database->world->league_events.get(i));
        events += event && !event->deleted && event->type == 1 && event->league_id == fbl_id;
    }
    // Exactly one: a second announcement would be as wrong as none.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(fbl->inaugural_draft->rounds, 45);
    int32_t pool = 0;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        if (!player || player->deleted)
            continue;
        // Both conditions count, so a player eligible for another league's draft would not swell
        // the pool.
        pool += player->draft_eligible && player->draft_league_id == fbl_id;
        EXPECT_EQ(player->team_id, 0) << "nobody is on a club before the draft";
    }
    // 16 times 46 is 736 players. The 45 rounds of 16 picks take 720 of them, so the last club to
    // pick still has a choice.
    EXPECT_EQ(pool, 16 * (25 + 21));
}

}  // namespace
