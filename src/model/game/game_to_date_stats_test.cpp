/*
 * Checks the game box texts on a small league of two clubs, three games and three players. The
 * fixture builds the games and players without statistics; each test then adds the game-log lines
 * it needs through homer and decision, or builds its own series. Expected texts are put together
 * from the same link and name calls the code uses, so the tests fix the wording and the numbers
 * but not the form of a link. Most tests run a table of cases over shared games, so a case that
 * changes a game must set it again for the next.
 */
#include "model/game/game_to_date_stats.h"

#include <gtest/gtest.h>

#include <string>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/world/association.h"
#include "platform/kelm_string.h"

namespace {

// Club 1 ("VIS") visits club 2 ("HOM") on 1, 2 and 3 May; the third game
// is a playoff game. Three players, each with lines of some of the games.
class GameToDate : public StatsTestLeague {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it already look up clubs 1 and 2.
        StatsTestLeague::SetUp();
        database.get_team(1)->abbr.set("VIS");
        database.get_team(2)->abbr.set("HOM");
        for (int32_t i = 0; i < 3; ++i) {
            auto* game = new SCHEDULED_GAME;
            // Ids start at 1 while games[] starts at 0: games[1] is the game with id 2. The case
            // tables use the index, homer and decision the id.
            game->game_id = i + 1;
            game->league_id = LEAGUE_ID;
            game->away_team = 1;
            game->home_team = 2;
            // Only the last game counts as a playoff game, which leaves games[1] as the
            // counter-example for the series search.
            game->game_type = i == 2 ? GAME_TYPE_PLAYOFF : GAME_TYPE_REGULAR_SEASON;
            game->year = CURRENT_YEAR;
            game->month = 5;
            game->day = uint8_t(i + 1);
            game->played = 1;
            // The world's list takes the game; games[] merely remembers the pointer and the
            // fixture deletes nothing itself.
            database.world->scheduled_games.add(game);
            games[i] = game;
        }
        const char* names[3] = {"Abel", "Brand", "Coyle"};
        for (int32_t i = 0; i < 3; ++i) {
            auto* player = new PLAYER;
            player->set_last_name(&database, names[i]);
            player->set_first_name(&database, "Joe");
            // No id is set by hand here, so the tests read players[i]->id and assume no number.
            database.add_player(player);
            players[i] = player;
        }
    }

    // Adds one batting line for one game. The club is passed in because the line's club, not the
    // player's, chooses the list his home run is shown in.
    void homer(PLAYER* player, int32_t game_id, int32_t team_id, int16_t hr)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game_id;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->g = 1;
        line->hr = hr;
        player->batting_game_logs.add(line);
    }
    // Adds one pitching line; each flag becomes a count of 0 or 1. The club is 1 even for the
    // loser, which the expected texts do not depend on, as no case here filters by opponent.
    void decision(PLAYER* player, int32_t game_id, bool win, bool loss, bool save)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->g = 1;
        line->w = win;
        line->l = loss;
        line->s = save;
        player->pitching_game_logs.add(line);
    }
    // Made by the call the code under test uses, so a change in the link's form does not break the
    // expected texts.
    std::string link(int32_t i) const { return players[i]->get_link_tag(false).c_str(); }

    SCHEDULED_GAME* games[3] = {};
    PLAYER* players[3] = {};
};

// The records run through the game asked about, not the season: a box of
// an earlier day keeps the record of that day.
TEST_F(GameToDate, PitchersOfRecordCarryTheirRecordsThroughTheGame)
{
    // Player 0 wins games 1 and 2, player 1 loses game 1, player 2 saves both. Through game 1 the
    // winner stands at 1-0, through game 2 at 2-0.
    decision(players[0], 1, true, false, false);
    decision(players[0], 2, true, false, false);
    decision(players[1], 1, false, true, false);
    decision(players[2], 1, false, false, true);
    decision(players[2], 2, false, false, true);
    // Both games name the same three pitchers, so the texts of the first two cases can differ only
    // by the game the records run to.
    for (SCHEDULED_GAME* game : {games[0], games[1]}) {
        game->winning_pitcher = players[0]->id;
        game->losing_pitcher = players[1]->id;
        game->save_pitcher = players[2]->id;
    }
    const struct {
        int32_t game;
        bool records;
        int32_t losing;  // the losing pitcher's id
        std::string text;
    } cases[] = {
        {0, true, 0, "W: " + link(0) + " (1-0) L: " + link(1) + " (0-1) S: " + link(2) + " (1)"},
        {1, true, 0, "W: " + link(0) + " (2-0) L: " + link(1) + " (0-1) S: " + link(2) + " (2)"},
        {1, false, 0, "W: " + link(0) + " L: " + link(1) + " S: " + link(2)},
        {1, true, 999, "W: " + link(0) + " (2-0) S: " + link(2) + " (2)"},  // names nobody
    };
    for (const auto& c : cases) {
        // A zero in the table means the usual loser. The field is written for each case because
        // several cases share games[1] and would otherwise inherit the id of the one before.
        games[c.game]->losing_pitcher = c.losing ? c.losing : players[1]->id;
        // The mark at the front shows that the function appends and leaves earlier text alone.
        KELM_STRING text("<");
        append_game_pitchers_of_record(*games[c.game], LEAGUE_ID, c.records, &text);
        EXPECT_EQ(std::string(text.c_str()), "<" + c.text) << c.game << " " << c.records;
    }
}

TEST_F(GameToDate, HomeRunsListEachSideWithTheHittersTotalsToDate)
{
    // Player 0 has one home run in game 1 and two in game 2, hence "2 (3)" for the second game.
    // Nobody hits one in game 3, so its text is "None" even with statistics.
    homer(players[0], 1, 1, 1);
    homer(players[0], 2, 1, 2);
    homer(players[1], 2, 2, 1);
    homer(players[2], 2, 1, 1);  // traded since: the line names his club of that game
    // The home club's hitter stands between the two visitors in this order, so the expected text
    // comes out only if the sides are gathered apart.
    PTRARRAY all;
    for (PLAYER* player : players)
        all.add(player);
    const struct {
        int32_t game;
        bool stats;
        std::string text;
    } cases[] = {
        {0, true, "VIS: " + link(0) + " (1)"},
        {1, true, "VIS: " + link(0) + " 2 (3), " + link(2) + " (1)  HOM: " + link(1) + " (1)"},
        {1, false, "None"},
        {2, true, "None"},
    };
    for (const auto& c : cases) {
        KELM_STRING text;
        append_game_home_runs(*games[c.game], LEAGUE_ID, c.stats, all, &text);
        EXPECT_EQ(std::string(text.c_str()), c.text) << c.game;
    }
    // Only the home side hit one: its list alone, no blanks before it.
    PTRARRAY home_only;
    home_only.add(players[1]);
    KELM_STRING text;
    append_game_home_runs(*games[1], LEAGUE_ID, true, home_only, &text);
    EXPECT_EQ(std::string(text.c_str()), "HOM: " + link(1) + " (1)");
}

// The series record lives with the association once it plays the playoffs
// of its leagues; the league's own series are then stale.
TEST_F(GameToDate, TheSeriesComesFromWhoeverPlaysThePlayoffs)
{
    // The name sits at index 1 to match the round given to the series below.
    league->round_names[1].set("League Final");
    league->create_playoff_series(1, 2);
    PLAYOFF_SERIES* own = league->find_playoff_series(1, 2);
    ASSERT_NE(own, nullptr);
    own->round = 1;
    KELM_STRING round;
    EXPECT_EQ(find_game_playoff_series(*games[2], league, &round), own);
    EXPECT_EQ(std::string(round.c_str()), "League Final");
    // The string still holds "League Final" from the call before, so the empty check that follows
    // proves that the early return clears it.
    EXPECT_EQ(find_game_playoff_series(*games[1], league, &round), nullptr) << "not a playoff game";
    EXPECT_TRUE(round.is_empty());

    auto* association = new ASSOCIATION;
    association->round_names[2].set("World Final");
    database.world->associations.add(association);
    // The search reaches an association only through this id; adding it to the world is not
    // enough.
    league->association_id = 1;
    auto* shared = new PLAYOFF_SERIES;
    // The clubs stand the other way round than in the game, where club 1 is away, so the search
    // has to match the pair in either order.
    shared->team_id0 = 2;
    shared->team_id1 = 1;
    shared->round = 2;
    association->series.add(shared);
    // The shared series is already in place, so the flag alone decides between the two answers
    // below.
    association->disable_playoffs = 1;
    EXPECT_EQ(find_game_playoff_series(*games[2], league, &round), own) << "the association plays none";
    association->disable_playoffs = 0;
    EXPECT_EQ(find_game_playoff_series(*games[2], league, &round), shared);
    EXPECT_EQ(std::string(round.c_str()), "World Final");
    // The round name is "World Final" from the call before. An empty one afterwards shows that it
    // was cleared and that no name was read at index 200.
    shared->round = 200;  // beyond the names kept
    EXPECT_EQ(find_game_playoff_series(*games[2], league, &round), shared);
    EXPECT_TRUE(round.is_empty());
}

TEST_F(GameToDate, TheSeriesStateSaysWhoLeadsOrHasWon)
{
    const std::string first = database.get_team(1)->get_link_text(false, false);
    const std::string second = database.get_team(2)->get_link_text(false, false);
    // The say_won column turns the same 2-4 from "wins" into "leads". A best_of of 0 needs 0 / 2 +
    // 1 = 1 win, so 0-1 is already won.
    const struct {
        uint8_t best_of, wins0, wins1;
        bool say_won;
        std::string text;
    } cases[] = {
        {7, 2, 2, true, "Series is tied at 2."},
        {7, 3, 2, true, first + " leads series, 3 to 2."},
        {7, 4, 2, true, first + " wins series, 4 to 2."},
        {7, 2, 4, true, second + " wins series, 4 to 2."},
        {7, 2, 4, false, second + " leads series, 4 to 2."},  // a game still to come
        {5, 1, 3, true, second + " wins series, 3 to 1."},
        {0, 0, 1, true, second + " wins series, 1 to 0."},
    };
    for (const auto& c : cases) {
        // The series belongs to no league or association: the text needs only its own fields and
        // the two clubs in the database.
        PLAYOFF_SERIES series;
        series.team_id0 = 1;
        series.team_id1 = 2;
        series.best_of = c.best_of;
        series.result0 = c.wins0;
        series.result1 = c.wins1;
        KELM_STRING text;
        append_playoff_series_state(series, c.say_won, &text);
        EXPECT_EQ(std::string(text.c_str()), c.text) << int(c.wins0) << "-" << int(c.wins1);
    }
}

TEST_F(GameToDate, TheCoverageSaysTheSeriesStateInPlainNames)
{
    const std::string first = database.get_team(1)->get_team_name_alt(true);
    const std::string second = database.get_team(2)->get_team_name_alt(true);
    // Three wins lead a best of seven, which needs four, but win a best of five. The goalless 0-0
    // has words of its own instead of a tie at 0.
    const struct {
        uint8_t best_of, wins0, wins1;
        std::string text;
    } cases[] = {
        {7, 0, 0, "Series starts soon!"},
        {7, 1, 1, "Series is tied at 1."},
        {7, 3, 1, first + " lead series, 3 to 1."},
        {7, 4, 1, first + " win series, 4 to 1."},
        {7, 1, 3, second + " lead series, 3 to 1."},
        {5, 2, 3, second + " win series, 3 to 2."},
    };
    for (const auto& c : cases) {
        PLAYOFF_SERIES series;
        series.team_id0 = 1;
        series.team_id1 = 2;
        series.best_of = c.best_of;
        series.result0 = c.wins0;
        series.result1 = c.wins1;
        KELM_STRING text;
        append_playoff_series_standing(series, &text);
        EXPECT_EQ(std::string(text.c_str()), c.text) << int(c.wins0) << "-" << int(c.wins1);
    }
}

}  // namespace
