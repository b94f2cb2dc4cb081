/*
 * Tests the association's playoffs from the day tables of a single series up to a whole
 * postseason. The fixture builds leagues from win-loss records, and most tests steer the outcome
 * by writing results into series records instead of playing games. Some go through start_playoffs
 * with slots; others append finished records of round 0 and call record_title_winners directly to
 * look at one pairing rule. The last test plays real games day by day, to show that a league's own
 * series and the association's are kept apart.
 */
#include "model/world/association.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/world/game_options.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

using RECORD = std::pair<int16_t, int16_t>;  // wins, losses
using DIVISIONS = std::vector<std::vector<RECORD>>;

// A world with an association of leagues that hold no playoffs of their
// own. Teams get ids in order of creation, from 1; their pct is set from
// their record as the standings would.
class AssociationPlayoffs : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        world = database.world;
        // The date is 1 October 2020, which the history line of the champion's test repeats as
        // 20201001. Game days are measured from it.
        world->current_date.set_date(10, 2020, 1);
        current_database = &database;
        association = new ASSOCIATION;
        association->association_id = 1;
        association->disable_playoffs = 0;
        association->name.set("Grand Union");
        // The fixture keeps a plain pointer for the tests and never deletes the association
        // itself, nor the leagues, slots and records it adds to lists.
        world->associations.add(association);
    }

    void TearDown() override
    {
        // The random script is global and may point at a variable of the test that set it, so it
        // is dropped after every test, also after a failed one.
        set_random_script(nullptr, 0);
        current_database = nullptr;
    }

    // Builds a league with a single sub-league; the index of a record list becomes the division
    // number that add_slot takes. Since team ids run on across leagues, the order of these calls
    // fixes every id the tests use.
    LEAGUE* add_league(const DIVISIONS& divisions)
    {
        auto* league = new LEAGUE;
        league->league_id = world->leagues.count + 1;
        league->association_id = 1;
        league->playoffs_disabled = 1;
        league->league_state = 3;
        league->rules_schedule_games_per_team = 162;
        auto* sub_league = new SUB_LEAGUE;
        for (const auto& records : divisions) {
            auto* division = new DIVISION;
            for (const RECORD& record : records)
                add_test_team(&database, league->league_id, division, record.first, record.second);
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
        world->leagues.add(league);
        association->leagues.push_back(league->league_id);
        return league;
    }

    // Two leagues of two teams each: teams 1, 2 in league 1, 3, 4 in league 2.
    void add_two_small_leagues()
    {
        add_league({{{60, 40}, {50, 50}}});
        add_league({{{55, 45}, {45, 55}}});
    }

    // The slot now sits in the association's list; the pointer returned lets a test alter it
    // later. The defaults name a place in the first division, while a wildcard above 0 makes the
    // slot ignore division and position.
    PLAYOFF_SLOT* add_slot(int32_t league_id, uint8_t position, uint8_t wildcard = 0, uint8_t division = 0)
    {
        auto* slot = new PLAYOFF_SLOT;
        slot->league_id = league_id;
        slot->position = position;
        slot->wildcard = wildcard;
        slot->division = division;
        association->slots.add(slot);
        return slot;
    }

    void add_bye_slot()
    {
        auto* slot = new PLAYOFF_SLOT;
        slot->bye = 1;
        association->slots.add(slot);
    }

    PLAYOFF_SERIES* series(int32_t index) const
    {
        return static_cast<PLAYOFF_SERIES*>(association->series.get(index));
    }

    // The series is won by the side given.
    void win_series(PLAYOFF_SERIES* record, int32_t winner_id)
    {
        // Only the winner's result is written, with the bare majority for the record's own length,
        // so the helper works for any best_of. check_decided then closes the series and cancels
        // its games.
        const uint8_t needed = static_cast<uint8_t>(record->best_of / 2 + 1);
        if (record->team_id0 == winner_id)
            record->result0 = needed;
        else
            record->result1 = needed;
        ASSERT_TRUE(record->check_decided());
    }

    // The live games of the world, as "day" + H/A (from the home side's
    // view) in schedule order.
    std::string game_pattern(int32_t home_side_id) const
    {
        std::string pattern;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (!game || game->deleted)
                continue;
            if (!pattern.empty())
                pattern += ' ';
            // The distance from the current date equals the day in the format table as long as the
            // test has not moved the date, so patterns can be read straight against the tables.
            pattern += std::to_string(game->get_date().days_since(world->current_date));
            pattern += game->home_team == home_side_id ? 'H' : 'A';
        }
        return pattern;
    }

    TEAM* team(int32_t id) const { return database.get_team(id); }

    // A decided record of round 0 won by the team as its only side; 0 gives
    // a record without teams.
    void add_won_record(int32_t winner_id)
    {
        auto* record = new PLAYOFF_SERIES;
        // The record keeps its default round, which matches current_round 0, and no results are
        // needed because record_title_winners looks at finished and winner.
        record->finished = 1;
        record->winner = winner_id;
        record->team_id0 = winner_id;
        association->series.add(record);
    }

    DATABASE database{"Association.lg"};
    WORLD* world = nullptr;
    ASSOCIATION* association = nullptr;
};

TEST_F(AssociationPlayoffs, SeriesDaysFollowTheFormatTable)
{
    add_two_small_leagues();
    // Without this flag create_series would replace the format of each case by the standard one,
    // and only a few table rows would ever be seen.
    association->custom_formats = 1;
    struct CASE {
        uint16_t length;
        uint16_t format;
        const char* games;
    };
    // The rows with formats 9, 7 and 8 for lengths 3, 5 and 7 lie outside their tables and must
    // match the fallback rows 1, 3 and 3. The last row has a length without a table: the record is
    // made all the same, but no game is scheduled.
    const CASE cases[] = {
        {1, 5, "1H"},
        {3, 0, "1H 2H 3H"},
        {3, 1, "1A 3H 4H"},
        {3, 2, "1H 3A 5H"},
        {3, 9, "1A 3H 4H"},
        {5, 0, "1H 2H 3H 5H 6H"},
        {5, 1, "1A 3H 4H 6H 7H"},
        {5, 2, "1A 2A 4H 5H 6H"},
        {5, 3, "1H 2H 4A 5A 7H"},
        {5, 4, "1H 3A 4A 6H 7H"},
        {5, 7, "1H 2H 4A 5A 7H"},
        {7, 0, "1H 2H 3H 5H 6H 7H 9H"},
        {7, 1, "1A 2A 4H 5H 6H 8H 9H"},
        {7, 2, "1A 2A 3A 5H 6H 7H 9H"},
        {7, 3, "1H 2H 4A 5A 6A 8H 9H"},
        {7, 4, "1H 3A 4A 5A 7H 8H 9H"},
        {7, 5, "1H 2H 3H 5A 6A 7A 9H"},
        {7, 6, "1H 2H 4A 5A 7H 8A 10H"},
        {7, 8, "1H 2H 4A 5A 6A 8H 9H"},
        {9, 0, "1H 2H 3H 5H 6H 7H 9H 10H 11H"},
        {9, 1, "1A 2A 4H 5H 6H 8H 9H 10H 12H"},
        {9, 2, "1A 2A 3A 4A 6H 7H 8H 9H 11H"},
        {9, 3, "1H 2H 3H 5A 6A 7A 8A 10H 11H"},
        {9, 4, "1H 2H 3H 4H 6A 7A 8A 9A 11H"},
        {9, 5, "1H 2H 4A 5A 6A 8H 9H 11A 12H"},
        {9, 6, "1H 2H 4A 5A 7H 8H 10A 11A 13H"},
        {9, 7, "1H 2H 4A 5A 6A 8H 9H 11A 12A"},
        {4, 3, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.format));
        world->scheduled_games.remove_all();
        association->series.remove_all();
        association->series_length[0] = c.length;
        association->series_format[0] = c.format;
        // Team 3 is the home side and is stored as team_id1; H in a pattern therefore means a game
        // hosted by team 3.
        association->create_series(3, 1);
        EXPECT_EQ(game_pattern(3), c.games);
        EXPECT_EQ(association->series_format[0], c.format);  // custom formats stay
        ASSERT_EQ(association->series.count, 1);
        EXPECT_EQ(series(0)->team_id1, 3);
        EXPECT_EQ(series(0)->team_id0, 1);
        EXPECT_EQ(series(0)->best_of, c.length);
    }
}

TEST_F(AssociationPlayoffs, DefaultFormatsAreWrittenBack)
{
    add_two_small_leagues();
    struct CASE {
        uint16_t length;
        uint16_t stored;
        uint16_t format;
    };
    // A stored format gives way to the standard one even when it is valid, as with 5 for a best of
    // 7. A single game has no standard format, so its 4 stays.
    const CASE cases[] = {{3, 0, 1}, {5, 0, 3}, {7, 5, 3}, {9, 0, 6}, {1, 4, 4}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.length);
        association->series_length[0] = c.length;
        association->series_format[0] = c.stored;
        association->create_series(1, 3);
        EXPECT_EQ(association->series_format[0], c.format);
    }
}

TEST_F(AssociationPlayoffs, BestOfSevenWithoutCustomFormatsAndItsGames)
{
    add_two_small_leagues();
    association->series_length[0] = 7;
    association->series_format[0] = 0;
    association->create_series(3, 1);
    EXPECT_EQ(game_pattern(3), "1H 2H 4A 5A 6A 8H 9H");
    EXPECT_EQ(association->series_format[0], 3);
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(game->time, 1905);
        EXPECT_EQ(game->game_type, GAME_TYPE_PLAYOFF);
        EXPECT_EQ(game->extra_game, 1);
        // The league follows the host of each game and not the home side of the series: games 3 to
        // 5 are played at team 1 and belong to league 1.
        EXPECT_EQ(game->league_id, game->home_team == 3 ? 2 : 1);  // the home team's league
    }
}

TEST_F(AssociationPlayoffs, SweepDeletesTheGamesLeft)
{
    add_two_small_leagues();
    association->series_length[0] = 7;
    association->create_series(3, 1);
    // An unrelated playoff game of the same teams' league stays.
    schedule_playoff_game(world->current_date, 2, 4);
    PLAYOFF_SERIES* record = series(0);
    for (int32_t i = 0; i < 4; ++i)
        static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i))->played = 1;
    // At 3 to 3 neither side has the 4 wins that a best of 7 needs, so the call must leave the
    // series open.
    record->result0 = 3;
    record->result1 = 3;
    EXPECT_FALSE(record->check_decided());
    record->result0 = 0;
    record->result1 = 4;
    EXPECT_TRUE(record->check_decided());
    EXPECT_EQ(record->finished, 1);
    EXPECT_EQ(record->winner, 3);
    int32_t deleted = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        SCOPED_TRACE(i);
        // Games 0 to 3 were played and stay, games 4 to 6 are the rest of the series, and game 7
        // belongs to other teams.
        EXPECT_EQ(game->deleted, i >= 4 && i < 7 ? 1 : 0);
        deleted += game->deleted;
    }
    EXPECT_EQ(deleted, 3);
    // team_a is asked first when both would have it.
    PLAYOFF_SERIES both;
    both.team_id0 = 7;
    both.team_id1 = 8;
    both.best_of = 3;
    both.result0 = 2;
    both.result1 = 2;
    EXPECT_TRUE(both.check_decided());
    EXPECT_EQ(both.winner, 7);
}

TEST_F(AssociationPlayoffs, LookupsCoverEverySeriesRecord)
{
    add_two_small_leagues();
    association->create_series(3, 1);
    // The order of the two ids must not matter, because callers do not know which side hosts.
    EXPECT_EQ(association->find_playoff_series(1, 3), series(0));
    EXPECT_EQ(association->find_playoff_series(3, 1), series(0));
    EXPECT_EQ(association->find_playoff_series(1, 2), nullptr);
    EXPECT_TRUE(association->team_in_playoffs(1));
    EXPECT_TRUE(association->team_in_playoffs(3));
    EXPECT_FALSE(association->team_in_playoffs(2));
}

TEST_F(AssociationPlayoffs, StartRefusesWhatCannotBePlayed)
{
    add_two_small_leagues();
    association->disable_playoffs = 1;
    EXPECT_FALSE(association->start_playoffs());
    association->disable_playoffs = 0;
    EXPECT_FALSE(association->start_playoffs());  // no slots

    // A slot by position whose league is unknown.
    add_slot(1, 1);
    // League 9 does not exist, so the second side of the only matchup cannot be filled and nothing
    // may start.
    add_slot(9, 1);
    EXPECT_FALSE(association->start_playoffs());
    EXPECT_EQ(association->playoffs_running, 0);

    // A slot whose rule finds no team: the matchups made so far stay, their
    // games go.
    association->qualifying_mode = 2;
    association->slots.remove_all();
    add_slot(1, 1);
    add_slot(2, 1);
    // A division of two teams has no fifth place. The first matchup, team 1 against team 3, is
    // complete by then, so its games have to be taken back.
    add_slot(1, 5);
    add_slot(2, 2);
    EXPECT_FALSE(association->start_playoffs());
    EXPECT_EQ(association->series.count, 1);
    // The pattern leaves out deleted games, while the count below still sees them: they were
    // marked and not removed.
    EXPECT_EQ(game_pattern(1), "");
    EXPECT_GT(world->scheduled_games.count, 0);

    // Only byes: nobody to crown.
    association->slots.remove_all();
    add_bye_slot();
    add_bye_slot();
    EXPECT_FALSE(association->start_playoffs());
    EXPECT_EQ(association->series.count, 0);
    EXPECT_EQ(association->playoffs_running, 0);

    // A single slot makes no matchup.
    association->slots.remove_all();
    add_slot(1, 1);
    // One slot divided by two gives no matchups at all, so this too ends as a bracket without a
    // team.
    EXPECT_FALSE(association->start_playoffs());
}

TEST_F(AssociationPlayoffs, ByesThroughTheRoundsToTheChampion)
{
    add_two_small_leagues();
    association->qualifying_mode = 2;
    association->series_length[0] = 7;
    association->series_length[1] = 5;
    association->round_names[1].set("Finals");
    // A value other than 0 and 1 shows both effects of the start: teams outside the bracket go
    // back to 0 and those in it get 1.
    for (int32_t id = 1; id <= 4; ++id)
        team(id)->playoff_sort_key = 5;
    add_slot(1, 1);  // team 1
    // The bracket is team 1 against a bye, then a bye against a bye. The second matchup gives an
    // empty record, which matters in the next round.
    add_bye_slot();
    add_bye_slot();
    add_bye_slot();
    ASSERT_TRUE(association->start_playoffs());
    EXPECT_EQ(association->playoffs_running, 1);
    ASSERT_EQ(association->series.count, 2);
    EXPECT_EQ(series(0)->team_id0, 1);
    EXPECT_EQ(series(0)->winner, 1);
    // A bye is written as a win with the bare majority, 4 of 7 here and 3 of 5 in the next round.
    EXPECT_EQ(series(0)->result0, 4);
    EXPECT_EQ(series(0)->finished, 1);
    EXPECT_EQ(series(0)->team_id1, 0);
    EXPECT_EQ(series(1)->team_id0, 0);
    EXPECT_EQ(series(1)->team_id1, 0);
    EXPECT_EQ(series(1)->winner, 0);
    EXPECT_EQ(series(1)->finished, 1);
    EXPECT_EQ(team(1)->playoff_sort_key, 1);
    EXPECT_EQ(team(2)->playoff_sort_key, 0);
    EXPECT_EQ(world->scheduled_games.count, 0);

    // The empty record's placeholder hands team 1 a bye in round 2.
    ASSERT_TRUE(association->record_title_winners());
    // There are two entries, team 1 and the placeholder, so this is not yet the title: one more
    // bye record is made and no champion is set.
    EXPECT_EQ(association->current_round, 1);
    ASSERT_EQ(association->series.count, 3);
    EXPECT_EQ(series(2)->round, 1);
    EXPECT_EQ(series(2)->team_id0, 1);
    EXPECT_EQ(series(2)->result0, 3);  // best of 5
    EXPECT_EQ(series(2)->winner, 1);
    EXPECT_EQ(association->champion_id, 0);

    // The only winner takes the title.
    TXT_FILE_CACHE cache(8);
    // The cache is a local object, so the global must be cleared right after the call below,
    // before anything else could write through it.
    gs_txt_file_cache = &cache;
    auto* player = new PLAYER;
    player->id = 1;
    database.players.add(player);
    auto* quiet = new PLAYER;
    quiet->id = 2;
    // This player is on the roster like the other, but crowning must neither mark him as changed
    // nor write a line for him.
    quiet->no_history = 1;
    quiet->is_changed = 0;
    database.players.add(quiet);
    player->is_changed = 0;
    team(1)->rosters.set(ROSTER_ALL, 0, 1);
    team(1)->rosters.set(ROSTER_ALL, 1, 2);
    ASSERT_TRUE(association->record_title_winners());
    gs_txt_file_cache = nullptr;
    EXPECT_EQ(association->champion_id, 1);
    EXPECT_EQ(association->playoffs_running, 0);
    // Both players are in the list built for the champion, so the single cache entry below shows
    // that one was skipped and not that he was absent.
    EXPECT_EQ(team(1)->player_list.count, 2);
    EXPECT_EQ(player->is_changed, 1);
    EXPECT_EQ(quiet->is_changed, 0);
    ASSERT_EQ(cache.used, 1);
    EXPECT_EQ(cache.items[0].kind, TXT_PLAYER_HISTORY);
    EXPECT_EQ(cache.items[0].owner, 1);
    EXPECT_STREQ(cache.items[0].buffer, "20201001\t[A]Won the 2020 Grand Union Finals with the <a href=\"../teams/team_1.html\">Team1 Nicks</a>!\n");
    cache.used = -1;  // nothing to write anywhere
    ASSERT_EQ(association->playoff_history.count, 1);
    auto* history = static_cast<const PLAYOFF_SERIES*>(association->playoff_history.get(0));
    // In the history the winner field carries the year; the winning team is found in team_id0,
    // where a bye record puts it.
    EXPECT_EQ(history->winner, 2020);
    EXPECT_EQ(history->team_id0, 1);
    EXPECT_EQ(history->round, 1);
    // Every league gets its offseason tomorrow.
    EXPECT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 1, 1));
    EXPECT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 2, 1));
    // A crowned champion stays.
    EXPECT_TRUE(association->record_title_winners());
    EXPECT_EQ(association->champion_id, 1);
    EXPECT_EQ(association->playoff_history.count, 1);
}

TEST_F(AssociationPlayoffs, RoundWaitsForOpenSeriesAndTheThirdWinnerLeaves)
{
    add_league({{{60, 40}, {59, 41}, {58, 42}}});
    add_league({{{57, 43}, {56, 44}, {55, 45}}});
    association->qualifying_mode = 2;
    // Matchups: 1 v 4, 2 v 5, 3 v 6.
    add_slot(1, 1);
    add_slot(2, 1);
    add_slot(1, 2);
    add_slot(2, 2);
    add_slot(1, 3);
    add_slot(2, 3);
    team(1)->human_team = 1;
    // Two active players of each team, one of them marked playoff-eligible.
    for (int32_t id = 1; id <= 4; ++id) {
        auto* player = new PLAYER;
        player->id = id;
        player->playoff_eligible = id % 2;
        database.players.add(player);
        // Players 1 and 2 go to team 1 and players 3 and 4 to team 4, at roster places 0 and 1. By
        // the odd ids, players 1 and 3 carry the mark.
        team(id <= 2 ? 1 : 4)->rosters.set(ROSTER_ACTIVE, (id - 1) % 2, id);
    }
    ASSERT_TRUE(association->start_playoffs());
    // A human's playoff roster is filled with his eligible players.
    EXPECT_EQ(team(1)->rosters[ROSTER_PLAYOFF][0], 1);
    // Player 2 is active but not marked, so the second place stays empty.
    EXPECT_EQ(team(1)->rosters[ROSTER_PLAYOFF][1], 0);
    // Team 4 has a marked player as well, yet no human runs it, so its playoff roster is left
    // alone.
    EXPECT_EQ(team(4)->rosters[ROSTER_PLAYOFF][0], 0);
    ASSERT_EQ(association->series.count, 3);
    EXPECT_EQ(series(0)->team_id1, 1);  // the first slot has the home side
    EXPECT_EQ(series(0)->team_id0, 4);
    for (int32_t id = 1; id <= 6; ++id)
        EXPECT_EQ(team(id)->playoff_sort_key, 1);
    win_series(series(0), 4);
    win_series(series(1), 2);
    // The third series is still open, so the round number must not move and no pairing may be made
    // from the two winners known.
    EXPECT_FALSE(association->record_title_winners());
    EXPECT_EQ(association->current_round, 0);
    win_series(series(2), 6);
    ASSERT_TRUE(association->record_title_winners());
    EXPECT_EQ(association->current_round, 1);
    // Winners 4, 2, 6: an earlier round by position, g hosts.
    ASSERT_EQ(association->series.count, 4);
    EXPECT_EQ(series(3)->round, 1);
    // Three winners are left, which is not a final, and nobody is a wild card, so the second of
    // the pair, team 2, hosts. Team 6 has no partner and drops out without a record.
    EXPECT_EQ(series(3)->team_id1, 2);
    EXPECT_EQ(series(3)->team_id0, 4);
    EXPECT_EQ(association->find_playoff_series(6, 4), nullptr);
    EXPECT_EQ(association->find_playoff_series(6, 2), nullptr);
}

// Without any marks to fill from (a game saved before they were kept) the
// human's league marks its rosters first.
TEST_F(AssociationPlayoffs, AHumansRosterWithoutMarksIsMarkedThenFilled)
{
    add_league({{{60, 40}, {59, 41}}});
    add_league({{{57, 43}, {56, 44}}});
    association->qualifying_mode = 2;
    add_slot(1, 1);
    add_slot(2, 1);
    team(1)->human_team = 1;
    for (int32_t id = 1; id <= 2; ++id) {
        auto* player = new PLAYER;
        player->id = id;
        database.players.add(player);
        // The players are on the roster but carry no mark, so the first attempt to fill the
        // playoff roster finds nobody. Only after the league has marked them does the second
        // attempt succeed.
        team(1)->rosters.set(ROSTER_ALL, id - 1, id);
        team(1)->rosters.set(ROSTER_ACTIVE, id - 1, id);
    }
    ASSERT_TRUE(association->start_playoffs());
    EXPECT_EQ(team(1)->rosters[ROSTER_PLAYOFF][0], 1);
    EXPECT_EQ(team(1)->rosters[ROSTER_PLAYOFF][1], 2);
    EXPECT_EQ(database.get_player(1)->playoff_eligible, 1);
}

TEST_F(AssociationPlayoffs, WildCardsSeededLowest)
{
    // Division 1: 13-12 (.520); division 2: 22-8 (.733) over 21-9 (.700).
    add_league({{{13, 12}}, {{22, 8}, {21, 9}}});
    association->qualifying_mode = 2;
    add_slot(1, 1, 0, 0);
    add_slot(1, 1, 0, 1);
    // Position 0 plays no part here; the third argument asks for the first wild card, which is
    // team 3, behind team 2 in its division.
    add_slot(1, 0, 1);
    association->wildcards_seeded_lowest = 1;
    // The keys compared are about 733 for team 2, 520 for team 1 and .700 for team 3, so the wild
    // card comes last although its record beats that of team 1.
    EXPECT_EQ(association->get_qualifier(1), team(2));
    EXPECT_EQ(association->get_qualifier(2), team(1));
    EXPECT_EQ(association->get_qualifier(3), team(3));
    EXPECT_EQ(association->get_qualifier(4), nullptr);
    EXPECT_EQ(team(3)->association_wildcard, 1);
    EXPECT_EQ(team(1)->association_wildcard, 0);
    // With the rule off the plain pct decides, .733, .700 and .520, and the wild card moves up to
    // second.
    association->wildcards_seeded_lowest = 0;
    EXPECT_EQ(association->get_qualifier(2), team(3));
    EXPECT_EQ(association->get_qualifier(3), team(1));

    // Seeded matchups: seed 1 (team 2) meets seed 3 (the wild card), seed 2
    // (team 1) has a bye.
    association->wildcards_seeded_lowest = 1;
    association->matchup_mode[0] = 1;
    association->series_length[0] = 5;
    // These seeds replace the meaning of league and division for the pairing: a slot now asks
    // get_qualifier for a rank among all slots' teams, so the first slot need not hold the team it
    // names.
    static_cast<PLAYOFF_SLOT*>(association->slots.get(0))->seed = 1;
    static_cast<PLAYOFF_SLOT*>(association->slots.get(1))->seed = 3;
    static_cast<PLAYOFF_SLOT*>(association->slots.get(2))->seed = 2;
    add_bye_slot();
    ASSERT_TRUE(association->start_playoffs());
    ASSERT_EQ(association->series.count, 2);
    // Team 2 has seed 1 and the first slot of its matchup, which gives it the home side, stored as
    // team_id1.
    EXPECT_EQ(series(0)->team_id1, 2);
    EXPECT_EQ(series(0)->team_id0, 3);
    EXPECT_EQ(series(1)->team_id0, 1);
    EXPECT_EQ(series(1)->result0, 3);
    // The start clears this mark for every team, so it must have been set again while the seeds
    // were looked up.
    EXPECT_EQ(team(3)->association_wildcard, 1);

    // A slot naming no league leaves no seeding at all.
    add_slot(5, 1);
    EXPECT_EQ(association->get_qualifier(1), nullptr);
}

TEST_F(AssociationPlayoffs, QualifierRulesPerMode)
{
    LEAGUE* first = add_league({{{60, 40}, {70, 30}, {50, 50}}});
    PLAYOFF_SLOT* champion_slot = add_slot(1, 1);
    PLAYOFF_SLOT* other_slot = add_slot(1, 2);
    // It starts as true so that the check below proves the call sets it to false and does not just
    // leave it.
    bool wildcard = true;
    // Mode 0: the champion, else the most wins.
    association->qualifying_mode = 0;
    // The slot asks for position 2, but mode 0 ignores positions. No champion is set yet, so the
    // standings decide and team 2 leads with 70 wins.
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(2));
    EXPECT_FALSE(wildcard);
    first->champion_team_id = 3;
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(3));
    // Mode 1: the finalists; the loser of the last series.
    association->qualifying_mode = 1;
    EXPECT_EQ(association->get_slot_qualifier(champion_slot, &wildcard), team(3));
    first->champion_team_id = 0;
    // The league has no series to name a losing finalist, so second place in the standings stands
    // in: team 1 with 60 wins.
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(1));  // wins rank 2
    auto* final_series = new PLAYOFF_SERIES;
    final_series->team_id0 = 3;
    final_series->team_id1 = 2;
    final_series->result0 = 4;
    final_series->result1 = 2;
    first->playoff_series.add(final_series);
    // Side 0 won by 4 to 2, so the loser is team_id1.
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(2));
    // The results are now 2 to 2. Side 0 is no longer ahead and is therefore taken as the loser.
    final_series->result0 = 2;
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(3));
    // Mode 2: by division place.
    association->qualifying_mode = 2;
    EXPECT_EQ(association->get_slot_qualifier(champion_slot, &wildcard), team(2));
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), team(1));
    other_slot->bye = 1;
    EXPECT_EQ(association->get_slot_qualifier(other_slot, &wildcard), nullptr);
}

TEST_F(AssociationPlayoffs, SeededFinalistsLevelOnRecordDrawTheHomeSide)
{
    add_two_small_leagues();
    // Copying the whole standing makes pct and gb equal, which is the only case in which a draw
    // decides the home side.
    team(3)->standing = team(1)->standing;
    association->matchup_mode[0] = 1;
    for (int32_t draw : {0, 32767}) {
        SCOPED_TRACE(draw);
        association->series.remove_all();
        association->current_round = 0;
        world->scheduled_games.remove_all();
        add_won_record(1);
        add_won_record(3);
        // The script points at the loop variable and holds one number. A draw of 0 falls within
        // the 50 percent, so the first winner, team 1, hosts; 32767 falls outside and team 3
        // hosts.
        set_random_script(&draw, 1);
        ASSERT_TRUE(association->record_title_winners());
        ASSERT_EQ(association->series.count, 3);
        EXPECT_EQ(series(2)->team_id1, draw == 0 ? 1 : 3);
    }
}

TEST_F(AssociationPlayoffs, HomeSideOfLaterRoundsByPosition)
{
    // Teams 1 (.600) and 3 (.550); 5 and 6 fill a second pair when needed.
    add_two_small_leagues();
    add_league({{{40, 60}, {30, 70}}});
    struct CASE {
        bool final_round;
        bool h_wildcard;
        bool g_wildcard;
        int32_t home;
    };
    // Team 1 comes first in the pair and has the better record. In an earlier round team 3 hosts
    // unless it alone is a wild card. In the final a lone wild card travels, and with both or
    // neither the record favours team 1.
    const CASE cases[] = {
        {false, false, false, 3}, {false, true, false, 3}, {false, false, true, 1}, {false, true, true, 3},
        {true, false, false, 1},  {true, true, false, 3},  {true, false, true, 1},  {true, true, true, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.final_round) + std::to_string(c.h_wildcard) + std::to_string(c.g_wildcard));
        association->series.remove_all();
        association->current_round = 0;
        team(1)->association_wildcard = c.h_wildcard;
        team(3)->association_wildcard = c.g_wildcard;
        std::vector<int32_t> winners = {1, 3};
        // Four winners make two pairs, so the round is no final; two winners make the final
        // itself.
        if (!c.final_round) {
            winners.push_back(5);
            winners.push_back(6);
        }
        for (int32_t id : winners)
            add_won_record(id);
        ASSERT_TRUE(association->record_title_winners());
        // The won records come first in the list, so the first series of the new round sits at the
        // index equal to their number.
        auto* first_new = series(static_cast<int32_t>(winners.size()));
        ASSERT_NE(first_new, nullptr);
        EXPECT_EQ(first_new->team_id1, c.home);
    }
}

TEST_F(AssociationPlayoffs, ReseedingPairsLastWithFirst)
{
    // Winners in pct order 1 (.600), 3 (.550), 2 (.500), 4 (.450); team 1
    // is a wild card.
    add_two_small_leagues();
    association->matchup_mode[0] = 1;
    association->later_round_matchups = 1;
    team(1)->association_wildcard = 1;
    struct CASE {
        uint8_t wildcards_lowest;
        int32_t pairs[4];  // home, other; home, other
    };
    // The second case shows that scaling affects only who meets whom. Team 1 is ranked last as a
    // wild card and so meets team 3, but the home side goes by the true pct, .600 against .550,
    // and team 1 hosts.
    const CASE cases[] = {
        // Seeding 1, 3, 2, 4: pairs (4, 1) and (2, 3); the better record hosts.
        {0, {1, 4, 3, 2}},
        // Seeding 3, 2, 4, 1: pairs (1, 3) and (4, 2).
        {1, {1, 3, 2, 4}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.wildcards_lowest);
        association->wildcards_seeded_lowest = c.wildcards_lowest;
        association->series.remove_all();
        association->current_round = 0;
        // The records are added out of order on purpose of the check: by position teams 2 and 4
        // would meet, so the expected pairs can come only from the sorting.
        for (int32_t id : {2, 4, 1, 3})
            add_won_record(id);
        ASSERT_TRUE(association->record_title_winners());
        ASSERT_EQ(association->series.count, 6);
        EXPECT_EQ(series(4)->team_id1, c.pairs[0]);
        EXPECT_EQ(series(4)->team_id0, c.pairs[1]);
        EXPECT_EQ(series(5)->team_id1, c.pairs[2]);
        EXPECT_EQ(series(5)->team_id0, c.pairs[3]);
    }
}

TEST_F(AssociationPlayoffs, NoRealTeamLeftEndsWithoutAChampion)
{
    add_two_small_leagues();
    // Nothing runs: nothing to end.
    EXPECT_TRUE(association->record_title_winners());
    EXPECT_FALSE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 1, 1));
    association->playoffs_running = 1;
    // Two finished records without a winner give two placeholders. No team is left, so the
    // playoffs end, the leagues go on to their offseason, and no title or history entry appears.
    add_won_record(0);
    add_won_record(0);
    ASSERT_TRUE(association->record_title_winners());
    EXPECT_EQ(association->champion_id, 0);
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_EQ(association->playoff_history.count, 0);
    EXPECT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 1, 1));
}

}  // namespace

namespace {

// Each of today's games is won by the team with the lower id.
void play_todays_games_lower_id_wins(WORLD* world)
{
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_open_game_of_day(game, world->current_date))
            continue;
        // The game ends through its own end with the lower id ahead.
        GAME_OPTIONS options;
        GAME* played = game->create_game(&options);
        ASSERT_NE(played, nullptr);
        const bool home_wins = game->home_team < game->away_team;
        // Index 1 holds the home team's runs and index 0 the visitors'. The host wins 9 to 0 or
        // loses 0 to 1, so the lower id is ahead either way.
        game->runs[1] = home_wins ? 9 : 0;
        game->runs[0] = home_wins ? 0 : 1;
        played->update_streaks();
        played->finish_game();
        // create_game hands over an object that this loop has to free once the game is finished.
        delete played;
    }
}

}  // namespace

// In a league's own final its champion beat its runner-up; both qualify
// for the association's playoffs and meet again in its final. Those games
// count in the association's series, not in the league's decided one, and
// the association crowns its champion.
TEST_F(AssociationPlayoffs, ALeaguesFinalistsMeetAgainInTheAssociationFinal)
{
    LEAGUE* first = add_league({{{60, 40}, {50, 50}}});   // teams 1, 2
    LEAGUE* second = add_league({{{55, 45}, {45, 55}}});  // teams 3, 4
    // The fixture makes leagues without playoffs of their own, so both are switched back on here,
    // with a single wild card to bring the second team into the league's final.
    for (LEAGUE* league : {first, second}) {
        league->playoffs_disabled = 0;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->round_best_of[0] = 3;
        league->playoff_wildcards = 1;  // the runner-up reaches the league's final
    }
    association->qualifying_mode = 1;
    association->playoff_rounds = 2;
    association->series_length[0] = 3;
    association->series_length[1] = 3;
    // Each league's champion against the other league's runner-up.
    add_slot(1, 1);
    add_slot(2, 2);
    add_slot(2, 1);
    add_slot(1, 2);

    int32_t days = 0;
    // The limit of 60 days only keeps a playoff that never finishes from hanging the test; the
    // check for fewer than 30 days below is the real bound.
    for (; days < 60 && association->champion_id == 0; ++days) {
        // The start comes before the day's games on every pass, since the association can begin
        // only once the leagues' own finals have named their champions and runners-up.
        world->start_playoffs();
        play_todays_games_lower_id_wins(world);
        world->current_date.add_days(1);
    }
    EXPECT_EQ(first->champion_team_id, 1);
    EXPECT_EQ(second->champion_team_id, 3);
    ASSERT_EQ(association->series.count, 3);
    EXPECT_EQ(series(2)->round, 1);
    // Either team may be the home side; the test cares only that these two meet.
    EXPECT_TRUE((series(2)->team_id0 == 1 && series(2)->team_id1 == 2)
                || (series(2)->team_id0 == 2 && series(2)->team_id1 == 1));
    // The lower id wins every game, so a best of 3 ends after two. Were the games credited to the
    // league's old final, this count would stay short.
    EXPECT_EQ(series(2)->played, 2);
    EXPECT_EQ(series(2)->winner, 1);
    EXPECT_EQ(association->champion_id, 1);
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_LT(days, 30);
    // The league's own final was left as it ended.
    ASSERT_EQ(first->playoff_series.count, 1);
    auto* league_final = static_cast<const PLAYOFF_SERIES*>(first->playoff_series.get(0));
    // Still two games, as when the league's final ended: the later meetings of the same teams were
    // not added to it.
    EXPECT_EQ(league_final->played, 2);
    EXPECT_EQ(league_final->winner, 1);
    // Both leagues were sent into the offseason.
    EXPECT_NE(world->find_event(1, LEAGUE_EVENT_OFFSEASON_STARTS), nullptr);
    EXPECT_NE(world->find_event(2, LEAGUE_EVENT_OFFSEASON_STARTS), nullptr);
}
