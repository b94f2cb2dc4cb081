// The day's other games on the game screen: the score cards, the
// out-of-town scores box and the network view, on the skinned bench with a
// twelve-club league in two sub-leagues whose day is half played.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/day_performers.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_network_view.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_score_cards.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/pump.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

namespace {

// Every label text under the object, depth first in the order made.
void collect_texts(WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
{
    // Inserting each child at the front turns the walk's order round. Tests that compare positions
    // in the list, such as the heading after a club's name, depend on it.
    std::vector<WM_SCREEN_OBJECT*> children;
    WM_OBJECT_LIST::WALK walk(object->children, true);
    while (WM_SCREEN_OBJECT* child = walk.next())
        children.insert(children.begin(), child);
    // Cells are asked for by position, up to 400 rows and 4 columns, and anything beyond is not
    // seen. A cell's own text comes before the texts inside it.
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t row = 0; row < 400; ++row)
            for (int32_t column = 0; column < 4; ++column)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row))) {
                    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell); label && label->get_text()[0])
                        out->push_back(label->get_text());
                    collect_texts(cell, out);
                }
    // A child's own text is added before its children are entered, so a heading comes ahead of
    // what it contains.
    for (WM_SCREEN_OBJECT* child : children) {
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label && label->get_text() && label->get_text()[0])
            out->push_back(label->get_text());
        if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && button->get_text()[0])
            out->push_back(button->get_text());
        collect_texts(child, out);
    }
}
// The object's own text is not in the result, only those below it. A null object gives an empty
// list, which lets a test go on to a plain failed expectation.
std::vector<std::string> texts_of(WM_SCREEN_OBJECT* object)
{
    std::vector<std::string> out;
    if (object)
        collect_texts(object, &out);
    return out;
}
// Matches a whole text and not a part of one: "FINAL (12)" does not count as "FINAL", and several
// tests rely on that.
bool shows(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
// The hyper-text objects under the object (the last plays, the notes).
void collect_hyper(WM_SCREEN_OBJECT* object, std::vector<HYPER_TEXT*>* out)
{
    // Follows children only and does not ask grids for their cells, which is enough for a single
    // card.
    WM_OBJECT_LIST::WALK walk(object->children, true);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (auto* hyper = dynamic_cast<HYPER_TEXT*>(child))
            out->push_back(hyper);
        collect_hyper(child, out);
    }
}

struct CLUB {
    const char* name;
    const char* abbreviation;
    int32_t sub_league;
};
// The tests name clubs by number, counting from 1 in this order: 3 is Marlow and 4 is Ashford. The
// first six play in sub-league 0, the last six in sub-league 1. Moving an entry changes the
// expected names throughout.
constexpr CLUB CLUBS[] = {
    {"Harbor City", "HBC", 0}, {"Pine Ridge", "PRG", 0}, {"Marlow", "MRL", 0},   {"Ashford", "ASH", 0},
    {"Kestrel Bay", "KBY", 0}, {"Dunmore", "DUN", 0},   {"Redwater", "RDW", 1}, {"Oakvale", "OAK", 1},
    {"Lanford", "LNF", 1},     {"Coldbrook", "CBK", 1}, {"Ferris", "FRS", 1},   {"Stonebridge", "STB", 1},
};

// Gives each test a fresh league on a skinned screen. A test adds scheduled games, turns some into
// running or finished ones, and then either builds a card directly or opens the whole screen on
// its own game. The globals it touches (current league and database, local user, page of the
// scores) are put back in TearDown.
class OtherGames : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Seeded before the rosters are generated, so that each run starts from the same random
        // state.
        duva_srand(11);
        database = make_current_test_database("OtherGames.lg");
        world = database->world;
        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Valley League");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        league->season_year = 2015;
        league->stats_detail = 1;
        // The order gives the index that CLUBS refers to: Lakeside is 0 and Highland is 1.
        for (const char* name : {"Lakeside", "Highland"}) {
            auto* sub = new SUB_LEAGUE;
            sub->name.set(name);
            league->sub_leagues.add(sub);
        }
        world->leagues.add(league);
        // Added in the order of the table, because the tests write the club numbers 1 to 12 as
        // literals. League and sub-league are set before the club goes into the database.
        for (const CLUB& club : CLUBS) {
            TEAM* team = new TEAM(club.name, club.abbreviation, "Nine");
            team->league_id = 1;
            team->sub_league_id = club.sub_league;
            database->add_team(team);
            give_generated_roster(database, team);
        }
        // Names of our own for the pictures.
        static const char* const FIRST[] = {"Jon", "Eli", "Tomas", "Wade", "Rory", "Abel", "Cal", "Dario", "Ned"};
        static const char* const LAST[] = {"Brandt", "Okafor", "Lindqvist", "Moreau", "Haskins", "Varga",
                                           "Quill", "Sato", "Penner", "Ibarra", "Kowal"};
        // The first name changes with each player and the last name after every nine: index 0 is
        // Jon Brandt, 8 is Ned Brandt, 9 is Jon Okafor. With nine first and eleven last names a
        // pair comes back after 99 players.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.get(i))) {
                player->league_id = 1;
                player->set_first_name(database, FIRST[i % std::size(FIRST)]);
                player->set_last_name(database, LAST[(i / std::size(FIRST)) % std::size(LAST)]);
            }
        // The arguments run month, year, day. This is the same 10 June 2015 that add_game writes
        // into its games; a game of another date would not be one of the day.
        world->current_date.set_date(6, 2015, 10);
        saved_league_id = current_league_id;
        current_league_id = 1;
        // Hides all the areas first, then shows the game area alone over the whole bench, so that
        // nothing else stands in the pictures or the screen check.
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        // Has to come before a test opens the screen. TearDown takes the opener back.
        register_game_pages();
        local_user.pause_after_each_play = 0;
        // A fixed start for the bench clock. Time then moves only as far as a test adds to it, so
        // the four-second rotation can be tested without waiting.
        BENCH_CLOCK::now_ms = 100000;
    }
    void TearDown() override
    {
        // The pages go first, because they refer to games and clubs of the database that is
        // deleted further down.
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        register_game_screen_opener(nullptr);
        // The game lines given to these players belong to the vectors of the fixture. Their blocks
        // are emptied before the database goes, so that no player is left pointing at a line the
        // fixture owns.
        for (PLAYER* player : running_players)
            player->game_block = PLAYER_GAME_BLOCK();
        // local_user outlives the test, and box places or flags changed here would otherwise show
        // up in the next one.
        local_user.set_local_user_defaults();
        scores_page = 0;
        scores_rotation_paused = 0;
        current_league_id = saved_league_id;
        // Cleared before the delete, so the global does not point at a database that is gone.
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }

    // Schedules a game of league 1 on the world's current day. It starts out neither begun nor
    // played; a test sets innings, played and the line score on the pointer it gets back.
    SCHEDULED_GAME* add_game(int32_t away, int32_t home, uint16_t time)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->away_team = away;
        game->home_team = home;
        game->day = 10;
        game->month = 6;
        game->year = 2015;
        game->time = time;
        world->add_scheduled_game(game);
        return game;
    }
    // The team's players of the position (1 pitchers, else batters).
    std::vector<PLAYER*> players_of(int32_t team_id, bool pitchers)
    {
        // The players come in database order, so an index picks the same man each time within a
        // test. Callers use at(), which throws if the roster has too few instead of reading past
        // the end.
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player && player->team_id == team_id && (player->position == 1) == pitchers)
                found.push_back(player);
        }
        return found;
    }
    // Fills one side's line score and derives the totals from it: {0, 2, 0, 0, 1} gives 3 runs and
    // 3 * 2 + 3 = 9 hits. The inning counter of the game is not touched and has to be set
    // separately.
    static void set_line(SCHEDULED_GAME* game, int side, std::initializer_list<int> runs)
    {
        int total = 0, inning = 0;
        for (int r : runs) {
            game->line_score[side][inning++] = uint8_t(r);
            total += r;
        }
        game->runs[side] = uint8_t(total);
        game->hits[side] = uint8_t(total * 2 + 3);
    }
    // A game the real-time day is playing, at that inning and half, with
    // the batter and pitcher carrying their lines of the game.
    GAME* add_running(SCHEDULED_GAME* scheduled, int half, bool between, int32_t seconds)
    {
        // The half is the side at bat: 0 puts the away club at bat and the home club in the field.
        // Zero seconds makes a game that has not begun. The scheduled game keeps the innings and
        // runs, this object the state of play.
        auto* game = new GAME;
        game->scheduled_game = scheduled;
        game->teams[0] = database->get_team(scheduled->away_team);
        game->teams[1] = database->get_team(scheduled->home_team);
        game->league = league;
        game->database = database;
        game->game_seconds = seconds;
        game->batting_side = int16_t(half);
        game->fielding_side = int16_t(1 - half);
        game->half_inning_changed = between ? 1 : 0;
        const int32_t batting_team = half == 0 ? scheduled->away_team : scheduled->home_team;
        const int32_t fielding_team = half == 0 ? scheduled->home_team : scheduled->away_team;
        // The man pitching now is the club's first pitcher and the starters below are the second
        // ones, so a card that mixed the two up would show a different name.
        game->batter = players_of(batting_team, false).at(0);
        game->pitcher = players_of(fielding_team, true).at(0);
        game->side_pitcher[0] = players_of(scheduled->away_team, true).at(1);
        game->side_pitcher[1] = players_of(scheduled->home_team, true).at(1);
        // Remembered for TearDown, which empties the game blocks of these two. A test that gives
        // lines to other players must add them itself.
        running_players.push_back(game->batter);
        running_players.push_back(game->pitcher);
        // The list owns the game from here on and deletes it when it is removed.
        world->games_in_progress.add(game);
        return game;
    }
    // Gives the player a batting line for the current game and returns it, so a test can add the
    // rarer counts. Plate appearances are at-bats plus walks: 3 and 1 make 4.
    BASIC_BATTING_STATS* give_batting(PLAYER* player, int16_t ab, int16_t h, int16_t bb)
    {
        // Each line is its own allocation, so the pointer kept by the player stays good when the
        // vector grows. The line it replaces lives on until the fixture ends.
        batting_lines.push_back(std::make_unique<BASIC_BATTING_STATS>());
        BASIC_BATTING_STATS* line = batting_lines.back().get();
        line->ab = ab;
        line->h = h;
        line->bb = bb;
        line->pa = int16_t(ab + bb);
        player->game_block.game_batting_line = line;
        // Position 6 is what the batting text shows as "SS".
        player->game_block.game_position = 6;
        return line;
    }
    BASIC_PITCHING_STATS* give_pitching(PLAYER* player, int16_t ip, uint8_t ipf, int16_t h, int16_t k)
    {
        pitching_lines.push_back(std::make_unique<BASIC_PITCHING_STATS>());
        BASIC_PITCHING_STATS* line = pitching_lines.back().get();
        line->ip = ip;
        line->ipf = ipf;
        line->ha = h;
        line->k = k;
        // Outs plus hits: 4 innings and 1 out with 6 hits make 12 + 1 + 6 = 19 batters faced.
        line->bf = int16_t(ip * 3 + ipf + h);
        player->game_block.game_pitching_line = line;
        return line;
    }
    // A finished game's home run, stored as the hitter's newest game line.
    void give_home_run(PLAYER* hitter, const SCHEDULED_GAME& game, int32_t team_id, uint8_t count)
    {
        auto* line = new BASIC_BATTING_STATS;
        // The game id ties the line to its game, and the final card's list of home runs depends on
        // it. The id is there only once add_game has handed the game to the world.
        line->game_id = game.game_id;
        line->league_id = 1;
        line->team_id = team_id;
        line->year = 2015;
        line->ab = 4;
        // Every hit of the line is a home run, so a count of 2 means two hits in four at-bats.
        line->h = count;
        line->hr = count;
        hitter->batting_game_logs.add(line);
    }
    // Appends an update of league 1, so the last one added is the newest. The side says which club
    // it is about, and without scoring it becomes a news item of kind 0.
    SCORE_UPDATE* add_update(int32_t away, int32_t home, int side, const char* text, int16_t runs0, int16_t runs1,
                             int16_t inning, bool scoring)
    {
        auto* update = new SCORE_UPDATE;
        update->text.set(text);
        update->runs[0] = runs0;
        update->runs[1] = runs1;
        update->side = int16_t(side);
        update->team_ids[0] = away;
        update->team_ids[1] = home;
        update->league_id = 1;
        update->inning = inning;
        update->kind = scoring ? 1 : 0;
        world->score_updates.add(update);
        return update;
    }

    // The day of the pictures: the screen's own game, three others under
    // way (one between halves, one not begun), two finished, and the score
    // updates they made.
    void half_played_day()
    {
        // The screen's own game comes first and the shutout sixth. A later test refers to the
        // shutout by the game id 6, so the order of these calls matters.
        own = add_game(2, 1, 1905);
        SCHEDULED_GAME* third = add_game(4, 3, 1905);
        SCHEDULED_GAME* seventh = add_game(8, 7, 1835);
        SCHEDULED_GAME* evening = add_game(10, 9, 2110);
        SCHEDULED_GAME* extra = add_game(6, 5, 1305);
        SCHEDULED_GAME* shutout = add_game(12, 11, 1335);

        third->innings = 5;
        set_line(third, 0, {0, 2, 0, 0, 1});
        // Only four innings for the home club, because it is batting in the fifth. The totals are
        // 3 and 4, the same score as in the newest Marlow update below.
        set_line(third, 1, {1, 0, 0, 3});
        GAME* mid = add_running(third, 1, false, 5400);
        mid->balls = 2;
        mid->strikes = 1;
        mid->outs = 1;
        // Runners on first and third, taken from the batting club 3 but not the man at bat, who is
        // its player 0.
        mid->runner[0] = players_of(3, false).at(2);
        mid->runner[2] = players_of(3, false).at(3);
        give_batting(mid->batter, 3, 1, 1);
        give_pitching(mid->pitcher, 4, 1, 6, 5);

        seventh->innings = 7;
        set_line(seventh, 0, {0, 0, 1, 0, 0, 2});
        set_line(seventh, 1, {0, 0, 0, 0, 0, 0});
        // The home side is due up between halves in the seventh, so the card reads "Mid 7th".
        GAME* top = add_running(seventh, 1, true, 7900);
        top->outs = 3;

        // Zero seconds played: this one is in progress for the world but has not had its first
        // pitch, so its card shows the starters.
        add_running(evening, 0, false, 0);
        evening->innings = 1;

        extra->innings = 12;
        extra->played = 1;
        // The away club wins 4-3 in the twelfth. Nine inning columns then begin at the fourth
        // inning, and the title carries the number of innings.
        set_line(extra, 0, {0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1});
        set_line(extra, 1, {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0});
        // Winner, loser and saver are three different pitchers, so a card that mixed up the roles
        // would show it in the picture.
        extra->winning_pitcher = players_of(6, true).at(4)->id;
        extra->losing_pitcher = players_of(5, true).at(5)->id;
        extra->save_pitcher = players_of(6, true).at(6)->id;
        // One home run for the away club and two by a single batter of the home club, so the notes
        // have both a plain name and one with a count.
        give_home_run(players_of(6, false).at(3), *extra, 6, 1);
        give_home_run(players_of(5, false).at(4), *extra, 5, 2);

        shutout->innings = 9;
        shutout->played = 1;
        set_line(shutout, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0});
        // The home club leads 4-0 after eight and does not need its half of the ninth, though a 0
        // is stored for it.
        set_line(shutout, 1, {0, 0, 3, 0, 0, 0, 1, 0, 0});
        shutout->winning_pitcher = players_of(11, true).at(2)->id;
        shutout->losing_pitcher = players_of(12, true).at(2)->id;

        // Oldest first. Two of the updates end a game, one written "Game over" and one "game
        // over", and both must lose their inning. The pitching change is the one news item among
        // the scoring plays.
        add_update(6, 5, 0, "Dunmore: Home run to left, one run scores.", 1, 0, 2, true);
        add_update(4, 3, 1, "Marlow: Double to the gap, a run scores.", 2, 1, 1, true);
        add_update(8, 7, 0, "Oakvale: Pitching change, the starter is done.", 0, 0, 5, false);
        add_update(6, 5, 0, "Game over: Dunmore wins 4-3 in 12 innings.", 4, 3, 12, true);
        add_update(4, 3, 1, "Marlow: Three-run homer to right center.", 3, 4, 4, true);
        add_update(12, 11, 1, "game over: Ferris shut out 4-0.", 0, 4, 9, true);
    }

    // The screen opened on its own game in the broadcast view (the view of
    // the out-of-town box), box 12 open at the step.
    GAME_PAGE* open_broadcast(int16_t step, int32_t mode = GAME_MODE_BROADCAST)
    {
        // Arranged by hand, so that box 12 stands where it is put, over the
        // field as the background and with the other boxes closed.
        local_user.widget_dialog_flag = 0;
        // Resets the layout before the places below are written; the other way round it would wipe
        // them.
        local_user.reset_widget_layout();
        // Box kinds count from 1 and the arrays from 0, hence the - 1 throughout. A state of -1
        // closes a box, 0 is its small size and 1 the big one.
        local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
        for (int32_t kind = GAME_BOX_SCOREBOARD; kind < GAME_BOX_OUT_OF_TOWN; ++kind)
            local_user.widget_state[kind - 1] = -1;
        local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1] = step;
        // The small box stands at 620, 100, the other sizes at 500, 0. The test of the webcast
        // form works back to the left edge of the content from this 500.
        local_user.widget_x[GAME_BOX_OUT_OF_TOWN - 1] = int16_t(step == 0 ? 620 : 500);
        local_user.widget_y[GAME_BOX_OUT_OF_TOWN - 1] = int16_t(step == 0 ? 100 : 0);
        // A test must have set own, directly or through half_played_day, before it calls this.
        GAME* game = start_game_for_human(own);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->start_game();
        EXPECT_TRUE(app_open_game_screen(game, mode));
        // One frame lets the screen come up before the page is asked for.
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        EXPECT_NE(page, nullptr);
        if (page && mode == GAME_MODE_BROADCAST) {
            // The play shown for the new game is dismissed, so the box can be looked at without
            // it.
            page->dismiss_play();
            // The controls stand where the pictures want the box.
            if (page->controls_box)
                page->controls_box->hide(true, true);
        }
        return page;
    }
    // The network view of the page (a new page of mode 9).
    GAME_PAGE* open_network()
    {
        // Box 12 is closed here, because the network view lists the updates itself and the texts
        // of a second list would confuse the checks.
        GAME_PAGE* page = open_broadcast(-1, GAME_MODE_NETWORK);
        // This does not stop the test, and the page may be null, so callers assert on the result
        // before they use it.
        EXPECT_TRUE(page && page->mode == GAME_MODE_NETWORK);
        return page;
    }

    // Owned by the fixture and deleted in TearDown. The world, the league and the games are
    // reached through plain pointers and are not deleted separately.
    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    SCHEDULED_GAME* own = nullptr;
    int32_t saved_league_id = 0;
    // Players whose game blocks TearDown must empty, because the lines in the two vectors below
    // are owned here and not by the player.
    std::vector<PLAYER*> running_players;
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> batting_lines;
    std::vector<std::unique_ptr<BASIC_PITCHING_STATS>> pitching_lines;
};

// ---- The cards ------------------------------------------------------------

TEST_F(OtherGames, TheLiveCardTellsTheInningTheCountAndTheLines)
{
    SCHEDULED_GAME* scheduled = add_game(4, 3, 1905);
    // Six innings for the away side and five for the home side, enough for each of the cases
    // below, which move the inning between 5 and 6.
    set_line(scheduled, 0, {0, 1, 0, 0, 0, 0});
    set_line(scheduled, 1, {2, 0, 0, 0, 0});
    struct CASE {
        const char* what;
        int innings, half;
        bool between, delayed;
        const char* title;
        int outs_shown;
        bool lines;
    };
    // Between halves the batting side is the one due up next. Inning 6 with side 0 due means five
    // full innings are over, "End 5th"; inning 5 with side 1 due means only its top is over, "Mid
    // 5th". A delay replaces the inning altogether.
    const CASE cases[] = {
        {"between halves after the top", 6, 0, true, false, "End 5th", 3, false},
        {"between halves after the bottom", 5, 1, true, false, "Mid 5th", 3, false},
        {"a rain delay", 5, 1, false, true, "Delayed", 1, true},
        {"the bottom half", 6, 1, false, false, "Btm 6th", 1, true},
    };
    GAME* game = add_running(scheduled, 0, false, 3600);
    give_batting(game->batter, 3, 1, 1);
    // One game serves all the cases, so every field a case depends on is written again in each
    // pass.
    for (const CASE& c : cases) {
        scheduled->innings = uint8_t(c.innings);
        game->batting_side = int16_t(c.half);
        game->half_inning_changed = c.between ? 1 : 0;
        game->delay_happened = c.delayed ? 1 : 0;
        // One out is stored each time, yet the card must show three between halves: the count
        // comes from the state of the game and not straight from this field.
        game->outs = 1;
        // A card without a parent belongs to the caller, so the pointer frees it at the end of
        // each pass.
        std::unique_ptr<WM_SCRIPT> card(create_live_score_card(game, 1));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->width, SCORE_CARD_WIDTH);
        EXPECT_EQ(card->height, SCORE_CARD_HEIGHT);
        const std::vector<std::string> texts = texts_of(card.get());
        EXPECT_TRUE(shows(texts, c.title)) << c.what;
        int32_t count[3];
        live_card_count(*game, count);
        EXPECT_EQ(count[2], c.outs_shown) << c.what;
        // Only the start of the text is compared, since the name after it depends on the roster.
        // The line is missing between halves and stays during a delay.
        const bool batting_shown = std::any_of(texts.begin(), texts.end(),
                                               [](const std::string& t) { return t.rfind("Batting: ", 0) == 0; });
        EXPECT_EQ(batting_shown, c.lines) << c.what;
    }
}

TEST_F(OtherGames, TheLiveCardsCellsFollowTheHalfInning)
{
    SCHEDULED_GAME* scheduled = add_game(4, 3, 1905);
    // Different runs in each inning, so a cell taken from the wrong side or inning would give a
    // wrong text. The zeros tell a played inning without runs apart from an empty cell.
    set_line(scheduled, 0, {1, 0, 2});
    set_line(scheduled, 1, {0, 3, 0});
    scheduled->innings = 3;
    GAME* game = add_running(scheduled, 0, false, 3600);
    using ROW = std::vector<std::string>;
    const auto row = [&](int side) {
        ROW cells;
        // Goes one inning past the current third, so each case also checks that an inning not
        // reached stays empty.
        for (int inning = 1; inning <= 4; ++inning)
            cells.push_back(live_card_cell_text(*game, side, inning));
        return cells;
    };
    struct CASE {
        const char* what;
        int half;
        bool between;
        int32_t seconds;
        ROW away, home;
    };
    // A cell fills once its half has begun. With side 1 at bat in the third both cells are filled;
    // between halves with side 1 due only the away cell is; with side 0 due neither is. At zero
    // seconds the whole away row is empty even though runs are stored.
    const CASE cases[] = {
        {"top of the 3rd", 0, false, 3600, {"1", "0", "2", ""}, {"0", "3", "", ""}},
        {"the top just ended", 0, true, 3600, {"1", "0", "", ""}, {"0", "3", "", ""}},
        {"bottom of the 3rd", 1, false, 3600, {"1", "0", "2", ""}, {"0", "3", "0", ""}},
        {"the bottom just ended", 1, true, 3600, {"1", "0", "2", ""}, {"0", "3", "", ""}},
        {"not begun", 0, false, 0, {"", "", "", ""}, {"0", "3", "", ""}},
    };
    for (const CASE& c : cases) {
        game->batting_side = int16_t(c.half);
        game->half_inning_changed = c.between ? 1 : 0;
        game->game_seconds = c.seconds;
        EXPECT_EQ(row(0), c.away) << c.what;
        EXPECT_EQ(row(1), c.home) << c.what;
    }
    // The last case left zero seconds, which would make the card show the starters instead of a
    // game under way.
    game->game_seconds = 3600;
    // An inning counter past what the line score keeps: the cells are
    // empty, nothing is read past the row.
    scheduled->innings = 250;
    game->batting_side = 1;
    game->half_inning_changed = 0;
    EXPECT_EQ(live_card_cell_text(*game, 0, 250), "");
    EXPECT_EQ(live_card_cell_text(*game, 1, 41), "");
    // The whole card must be built with such a counter as well, not just single cells. The title
    // still prints the number as it is.
    std::unique_ptr<WM_SCRIPT> card(create_live_score_card(game, 1));
    ASSERT_NE(card, nullptr);
    const std::vector<std::string> texts = texts_of(card.get());
    EXPECT_TRUE(shows(texts, "Btm 250th")) << ::testing::PrintToString(texts);
}

TEST_F(OtherGames, TheBattingAndPitchingLinesOfTheLiveCard)
{
    PLAYER* batter = players_of(3, false).at(0);
    PLAYER* pitcher = players_of(4, true).at(0);
    // No running game is made here, so the two players are named by hand for TearDown to empty
    // their blocks.
    running_players = {batter, pitcher};
    // Copied into a string of its own, because the expected text is put together from it in each
    // pass.
    const std::string name = batter->get_full_name(false).c_str();
    struct CASE {
        const char* what;
        int16_t ab, h, bb;
        uint8_t d, hr, rbi;
        const char* tail;
    };
    // A count of one is shown without its number, so a single walk reads "  BB" and two doubles "2
    // 2B". At-bats of zero leave the hits out, and a line with nothing in it drops the brackets
    // too.
    const CASE cases[] = {
        {"one for three and a walk", 3, 1, 1, 0, 0, 0, " (1-3,  BB)"},
        {"two doubles, one a homer short", 4, 2, 0, 2, 1, 3, " (2-4, 2  2B,  HR, 3  RBI)"},
        {"a walk and no at-bat", 0, 0, 1, 0, 0, 0, " (,  BB)"},
        {"nothing yet", 0, 0, 0, 0, 0, 0, ""},
    };
    // Each pass gives the batter a new line in place of the last, so no count carries over from
    // one case to the next.
    for (const CASE& c : cases) {
        BASIC_BATTING_STATS* line = give_batting(batter, c.ab, c.h, c.bb);
        line->d = c.d;
        line->hr = c.hr;
        line->rbi = c.rbi;
        EXPECT_EQ(live_card_batting_text(*batter), "Batting: " + name + " - SS" + c.tail) << c.what;
    }
    // Six innings and two outs are written 6.2: the digit after the point counts outs and is not a
    // decimal fraction.
    give_pitching(pitcher, 6, 2, 5, 7)->bb = 1;
    pitcher->game_block.game_pitching_line->r = 2;
    EXPECT_EQ(live_card_pitching_text(*pitcher), std::string("Pitching: ") + pitcher->get_full_name(false).c_str() +
                                                     " (6.2 IP, 5 H, 2 R, 1 BB, 7 K)");
}

TEST_F(OtherGames, BeforeTheFirstPitchTheCardShowsTheStartersNotTheDiamond)
{
    SCHEDULED_GAME* scheduled = add_game(4, 3, 1905);
    scheduled->innings = 1;
    GAME* game = add_running(scheduled, 0, false, 0);
    // The starter of side 0 and not game->pitcher, who is another man of the home club. The text
    // must be built from this one.
    PLAYER* starter = game->side_pitcher[0];
    starter->set_first_name(database, "Jon");
    starter->set_last_name(database, "Smith");
    starter->throws = 1;
    // A season line for the same year, league and club as the game. 30 earned runs in 84 innings
    // give 30 * 9 / 84 = 3.21, the average expected below next to the 5-3 record.
    auto* season = new BASIC_PITCHING_STATS;
    season->year = 2015;
    season->league_id = 1;
    season->team_id = 4;
    season->g = 9;
    season->gs = 9;
    season->w = 5;
    season->l = 3;
    season->ip = 84;
    season->er = 30;
    starter->pitching_lines.add(season);
    const std::string away = live_card_starter_text(*game, 0, 1);
    // Only the first letter of the first name is checked here and the last name separately, so the
    // test does not fix how the first name is written.
    EXPECT_EQ(away.substr(0, 10), "ASH: RHP J") << away;
    EXPECT_NE(away.find("Smith (5-3, 3.21)"), std::string::npos) << away;
    const std::string home = live_card_starter_text(*game, 1, 1);
    EXPECT_EQ(home.find('('), std::string::npos) << "no game pitched this season: no record: " << home;
    std::unique_ptr<WM_SCRIPT> card(create_live_score_card(game, 1));
    ASSERT_NE(card, nullptr);
    const std::vector<std::string> texts = texts_of(card.get());
    EXPECT_TRUE(shows(texts, away));
    // "B" is the label of the balls in the count, so its absence shows that the part with the
    // count was not built.
    EXPECT_FALSE(shows(texts, "B")) << "no count before the first pitch";
    for (int inning = 1; inning <= 9; ++inning)
        EXPECT_EQ(live_card_cell_text(*game, 0, inning), "");
}

// A batter's or pitcher's line longer than the room left of the count (a
// long name and a full line, as a real league has them) ends in "..."
// there: nothing of it is drawn cut under the count.
TEST_F(OtherGames, ALiveCardsLinesTooLongForTheCardAreShortenedNotCut)
{
    SCHEDULED_GAME* scheduled = add_game(4, 3, 1905);
    scheduled->innings = 4;
    GAME* game = add_running(scheduled, 0, false, 3600);
    game->batter->set_first_name(database, "Maximiliano");
    game->batter->set_last_name(database, "Vandenberghe-Okafor");
    game->pitcher->set_first_name(database, "Bartholomew");
    game->pitcher->set_last_name(database, "Underridge-Lindqvist");
    // The returned line takes the runs batted in, which make the text longer still. The long names
    // alone might fit.
    give_batting(game->batter, 3, 2, 1)->rbi = 2;
    give_pitching(game->pitcher, 6, 2, 11, 10)->bb = 4;
    WM_SCRIPT* card = create_live_score_card(game, 1);
    ASSERT_NE(card, nullptr);
    // The card has to hang in a visible area, because the check looks at what is drawn on the
    // screen. The area holds the card from here on, which is why no owning pointer is used.
    wm_areas[WM_AREA_GAME]->add_child(card, true);
    card->move_to(20, 20);
    card->show(true);
    const std::vector<WM_SCREEN_RECORD> records = wm_check_screen();
    // Taken off before the results are judged; the records were collected into a vector above and
    // do not need the card any more.
    wm_areas[WM_AREA_GAME]->remove_child(card, true, true);
    for (const WM_SCREEN_RECORD& record : records)
        EXPECT_NE(record.kind, WM_RECORD_CUT) << record.line();
}

TEST_F(OtherGames, TheFinalCardNamesTheExtraInningsAndTheUnneededHalf)
{
    SCHEDULED_GAME* extra = add_game(6, 5, 1305);
    extra->innings = 12;
    extra->played = 1;
    set_line(extra, 0, {0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1});
    set_line(extra, 1, {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0});
    std::unique_ptr<WM_SCRIPT> card(create_final_score_card(extra, 1));
    ASSERT_NE(card, nullptr);
    std::vector<std::string> texts = texts_of(card.get());
    // The number of innings stands in the title only for a game longer than nine.
    EXPECT_TRUE(shows(texts, "FINAL (12)"));
    // After the two names the headings: the innings 4 to 12, then R H E.
    const auto home = std::find(texts.begin(), texts.end(), "Kestrel Bay");
    // Must stop the test when the name is missing, since the next line reads the element after it.
    ASSERT_NE(home, texts.end());
    // Nine columns for twelve innings: 12 - 9 + 1 = 4 is the first one shown.
    EXPECT_EQ(*(home + 1), "4");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "R"), 1);

    SCHEDULED_GAME* nine = add_game(12, 11, 1335);
    nine->innings = 9;
    nine->played = 1;
    set_line(nine, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    set_line(nine, 1, {0, 0, 3, 0, 0, 0, 1, 0, 0});
    // The home side leads 4-0 going into the bottom of the ninth, so that half is marked as not
    // played although a 0 is stored. The away ninth and the home eighth beside it keep their 0.
    EXPECT_EQ(final_card_cell_text(*nine, 1, 9), "X");
    EXPECT_EQ(final_card_cell_text(*nine, 0, 9), "0");
    EXPECT_EQ(final_card_cell_text(*nine, 1, 8), "0");
    // Just the away total changes, to 5 against 4, while the line score stays as it was. This
    // shows that the mark depends on the totals.
    nine->runs[0] = 5;
    EXPECT_EQ(final_card_cell_text(*nine, 1, 9), "0") << "a trailing home side played its half";
    std::unique_ptr<WM_SCRIPT> short_card(create_final_score_card(nine, 1));
    ASSERT_NE(short_card, nullptr);
    EXPECT_TRUE(shows(texts_of(short_card.get()), "FINAL"));
}

TEST_F(OtherGames, TheFinalCardListsTheHomeRunsFromTheNewestLines)
{
    SCHEDULED_GAME* extra = add_game(6, 5, 1305);
    extra->innings = 9;
    extra->played = 1;
    PLAYER* slugger = players_of(6, false).at(3);
    // Two home runs in one line, so that the count after the name is tested as well.
    give_home_run(slugger, *extra, 6, 2);
    std::unique_ptr<WM_SCRIPT> card(create_final_score_card(extra, 1));
    ASSERT_NE(card, nullptr);
    std::vector<HYPER_TEXT*> notes;
    collect_hyper(card.get(), &notes);
    // A card has exactly one hyper text, and the assertion guards the index below.
    ASSERT_EQ(notes.size(), 1u);
    const std::string text = notes[0]->text ? notes[0]->text : "";
    EXPECT_NE(text.find("HR - DUN: "), std::string::npos) << text;
    EXPECT_NE(text.find(" 2 ("), std::string::npos) << "two in the game: " << text;
    // A game without any home run line. It is built while the first card is still alive, so its
    // notes cannot be confused with old ones.
    std::unique_ptr<WM_SCRIPT> none(create_final_score_card(add_game(2, 1, 1305), 1));
    ASSERT_NE(none, nullptr);
    // Emptied before collecting again, because collect_hyper only appends.
    notes.clear();
    collect_hyper(none.get(), &notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(std::string(notes[0]->text).find("HR - None"), std::string::npos);
}

// ---- The out-of-town scores --------------------------------------------------

TEST(OutOfTownScores, TheListShowsMoreUpdatesOnATallScreenAndGameOverHasNoInning)
{
    // 700 and 701 stand on the two sides of the step; the outer values are ordinary heights.
    const struct {
        int32_t height, shown;
    } sizes[] = {{600, 3}, {700, 3}, {701, 5}, {1080, 5}};
    for (const auto& s : sizes)
        EXPECT_EQ(score_updates_shown(s.height), s.shown) << s.height;
    // The words count in any case of letters and with nothing after them. A text that ends early,
    // one that has the words further on and an empty one do not count.
    const struct {
        const char* text;
        bool ends;
    } texts[] = {{"Game over: 4-3.", true}, {"game over: shut out", true}, {"GAME OVER", true},
                 {"Game", false},            {"Marlow: game over?", false}, {"", false}};
    for (const auto& t : texts) {
        SCORE_UPDATE update;
        update.text.set(t.text);
        EXPECT_EQ(score_update_ends_game(update), t.ends) << t.text;
    }
}

TEST(OutOfTownScores, NamesInAnUpdateNeverBecomeLinks)
{
    // Only the angle brackets go and the words between them stay, so a name written like a link is
    // shown as plain text. Null gives an empty text.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"Marlow: Double to the gap.", "Marlow: Double to the gap."},
                 {"<Evil:team#3>: scores", "Evil:team#3: scores"},
                 {"a <b>bold</b> claim", "a bbold/b claim"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(plain_hyper_text(c.text), c.shown) << c.text;
    EXPECT_EQ(plain_hyper_text(nullptr), "");
}

TEST_F(OtherGames, NextTwiceComesBackAndPreviousFromTheFirstShowsTheLast)
{
    half_played_day();
    // Index 2 is the third game added as running, the evening one. Two games remain, so one step
    // forward and one step back lead to the same page.
    world->games_in_progress.remove_at(2);  // the game not begun (the list deletes it)
    GAME_PAGE* page = open_broadcast(0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->out_of_town_panel, nullptr) << "the view builds box 12";
    ASSERT_EQ(page->score_pages.count, 2) << "the two other games; the screen's own is not one";
    // A build lets the rotation turn at the first frame that reaches the
    // monitor, which may or may not have come yet: start from the first game
    // with a fresh four-second wait.
    scores_page = 0;
    // Restarting the wait from the current tick keeps the rotation from turning during the button
    // presses, since the bench clock stands still until the test moves it.
    page->scores_time = get_tick_count();
    page->scores_refresh = 1;
    WM_TEST_BENCH::frame();
    // Looked up anew on each call, because the page number changes and the list may be filled
    // again between presses.
    const auto shown_game = [&] { return static_cast<GAME*>(page->score_pages.get(scores_page)); };
    GAME* first = shown_game();
    ASSERT_EQ(scores_page, 0);
    // The frame after the code gives the page the chance to rebuild the box, so the texts read
    // afterwards belong to the new game.
    const auto press = [&](int32_t code) {
        page->handle(nullptr, code, 0);
        WM_TEST_BENCH::frame();
    };
    press(GAME_CODE_SCORES_NEXT);
    EXPECT_EQ(scores_page, 1);
    EXPECT_NE(shown_game(), first);
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), shown_game()->teams[0]->get_team_name(true)));
    press(GAME_CODE_SCORES_NEXT);
    EXPECT_EQ(shown_game(), first) << "back to the first";
    press(GAME_CODE_SCORES_BACK);
    // From page 0 one step back wraps to the last, which is 1 with two games.
    EXPECT_EQ(scores_page, 1) << "from the first to the last";

    // Paused, the page stays past the four seconds; resumed, it turns.
    press(GAME_CODE_SCORES_PAUSE);
    // The button names what it will do next: "Play" while paused, "Pause" while the pages turn.
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), "Play"));
    for (int i = 0; i < 3; ++i) {
        // 4.1 seconds is just past one wait. Three rounds of it while paused would have turned the
        // page three times, from 1 to 0, 1 and 0.
        BENCH_CLOCK::now_ms += 4100;
        WM_TEST_BENCH::frame();
    }
    EXPECT_EQ(scores_page, 1);
    // The same code ends the pause, so it works as a switch.
    press(GAME_CODE_SCORES_PAUSE);
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), "Pause"));
    BENCH_CLOCK::now_ms += 4100;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(scores_page, 0) << "turned and wrapped";

    // A page index left past the games (one finished meanwhile) wraps.
    scores_page = 7;
    // Too high an index goes to the first game and is not reduced by the count: 7 with two games
    // would otherwise give 1.
    page->refresh_out_of_town_scores();
    EXPECT_EQ(scores_page, 0);
}

TEST_F(OtherGames, WithoutOtherGamesTheBoxSaysSoAndAClosedBoxIsNotBuilt)
{
    GAME_PAGE* page = nullptr;
    own = add_game(2, 1, 1905);
    page = open_broadcast(-1);
    ASSERT_NE(page, nullptr);
    // The function is called directly, so the closed box is tested without the frame's own build
    // of the view coming in between.
    page->create_out_of_town_scores(0);
    EXPECT_EQ(page->out_of_town_panel, nullptr) << "box 12 closed";
    local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1] = 1;
    page->create_out_of_town_scores(0);
    ASSERT_NE(page->out_of_town_panel, nullptr);
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), "No other games."));
    // Arranged by hand: the size buttons, shrink only at the big size.
    local_user.widget_dialog_flag = 0;
    // Built again because the size buttons depend on the arrangement flag that was just changed.
    page->create_out_of_town_scores(0);
    WM_SCREEN_OBJECT* panel = page->out_of_town_panel;
    std::vector<WM_BUTTON*> sizes;
    // The buttons are known by their distance from the right edge. The outer loop runs over the
    // distances, so the order in the vector is shrink, enlarge, close whatever the order of the
    // children.
    for (const int gap : {60, 41, 22}) {
        WM_OBJECT_LIST::WALK walk(panel->children, true);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && button->x - panel->x == panel->width - gap)
                sizes.push_back(button);
    }
    int32_t drag_code = 0;
    WM_OBJECT_LIST::WALK handles(panel->children, true);
    while (WM_SCREEN_OBJECT* child = handles.next())
        if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && button->drag_callback)
            drag_code = button->drag_value1;
    EXPECT_EQ(drag_code, GAME_BOX_DRAG_CODE + GAME_BOX_OUT_OF_TOWN) << "the box is its own drag handle";
    // Stops here if a button is missing, because the lines below index all three.
    ASSERT_EQ(sizes.size(), 3u) << "shrink, enlarge and close";
    EXPECT_TRUE(sizes[0]->enabled) << "shrink";
    // The box is already at its big size, so there is nothing to enlarge to.
    EXPECT_FALSE(sizes[1]->enabled) << "enlarge";
    EXPECT_TRUE(sizes[2]->enabled) << "close";
    EXPECT_EQ(page->out_of_town_panel->width, 500);
}

// Arranged automatically on a wide screen, box 12 stands at the foot of the
// right column and reaches down to the area's bottom; the view's own frame
// for the other boxes is not doubled under it.
TEST_F(OtherGames, TheAutomaticArrangementPlacesBoxTwelveStretched)
{
    half_played_day();
    GAME_PAGE* page = open_broadcast(0);
    ASSERT_NE(page, nullptr);
    // The page was opened at the bench's own size. Screen and area are enlarged only now, and the
    // view is then built again for the wide arrangement.
    screen_image.set_size(1920, 1080);
    screen_image.reset_clip();
    wm_areas[WM_AREA_GAME]->resize(1920, 1080, false);
    local_user.widget_dialog_flag = 1;
    // Built again as the area rebuilds it: the last build's widgets go first.
    WM_SCREEN_OBJECT::unlink(wm_areas[WM_AREA_GAME], false, true);
    page->create();
    WM_TEST_BENCH::frame();
    const GAME_BOX_AREA area = page->box_area();
    ASSERT_NE(page->out_of_town_panel, nullptr);
    // The automatic arrangement writes the size and place it chose back into local_user, and the
    // checks below read them from there.
    ASSERT_EQ(local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1], 0);
    const int16_t top = local_user.widget_y[GAME_BOX_OUT_OF_TOWN - 1];
    WM_SCREEN_OBJECT* content = page->frame->content;
    // The stored place is relative to the frame's content, while the widget's own x and y are on
    // the screen, so the content's corner is taken off.
    EXPECT_EQ(page->out_of_town_panel->x - content->x, local_user.widget_x[GAME_BOX_OUT_OF_TOWN - 1]);
    EXPECT_EQ(page->out_of_town_panel->y - content->y, top);
    // The box runs from its top to 3 pixels above the bottom of the area.
    EXPECT_EQ(page->out_of_town_panel->height, area.height - top - 3) << "the column's stretched box";
    int32_t at_box = 0;
    WM_OBJECT_LIST::WALK walk(content->children, true);
    // Adds one for each child whose corner is the same as the box's. A second frame drawn under it
    // would make this 2.
    while (WM_SCREEN_OBJECT* child = walk.next())
        at_box += child->x == page->out_of_town_panel->x && child->y == page->out_of_town_panel->y;
    EXPECT_EQ(at_box, 1) << "one panel at box 12's place";
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), "Pause")) << "the single-game view";
    // The overlay has to remain the last child after box 12 is added.
    EXPECT_EQ(page->broadcast_overlay, content->children.last());
    // Screen and area are shared by the tests of this program, so the bench size is put back.
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
    wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
}

TEST_F(OtherGames, TheLiveCardsStopPastRowSeventyTheFinalCardsDoNot)
{
    own = add_game(2, 1, 1905);
    // More running games than the grid has room for before row 70, so the limit is reached.
    for (int32_t i = 0; i < 40; ++i) {
        SCHEDULED_GAME* live = add_game(4, 3, 1905);
        live->innings = 3;
        add_running(live, 0, false, 1200);
    }
    // Enough finished games to go well past row 70: 80 cards with their spacers follow 35 live
    // ones.
    for (int32_t i = 0; i < 80; ++i) {
        SCHEDULED_GAME* done = add_game(6, 5, 1305);
        done->innings = 9;
        done->played = 1;
    }
    GAME_PAGE* page = open_broadcast(1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->out_of_town_panel, nullptr);
    WM_GRID* grid = nullptr;
    WM_OBJECT_LIST::WALK walk(page->out_of_town_panel->children, true);
    while (WM_SCREEN_OBJECT* child = walk.next())
        if (auto* found = dynamic_cast<WM_GRID*>(child))
            grid = found;
    ASSERT_NE(grid, nullptr);
    int32_t live_cards = 0, final_cards = 0;
    // 400 rows are more than the headings, the 35 live cards and the 80 final ones need with a
    // spacer each, which comes to about 232.
    for (int32_t row = 0; row < 400; ++row) {
        WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN(1), GRID_ROW(row));
        const std::vector<std::string> texts = cell ? texts_of(cell) : std::vector<std::string>();
        // The "R" heading of the line score marks a cell that holds a card; headings, spacers and
        // empty cells are skipped.
        if (!shows(texts, "R"))
            continue;
        (shows(texts, "FINAL") ? final_cards : live_cards) += 1;
    }
    // Rows 0 and 1 the headings, 40 of the card and spacer pairs start at
    // row 2: the last live card stands in row 70.
    EXPECT_EQ(live_cards, 35);
    EXPECT_EQ(final_cards, 80);
}

TEST_F(OtherGames, TheBigBoxListsTheUpdatesAndEveryCardOfTheDay)
{
    half_played_day();
    GAME_PAGE* page = open_broadcast(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mode, GAME_MODE_BROADCAST);
    ASSERT_NE(page->out_of_town_panel, nullptr) << "the view builds box 12";
    EXPECT_EQ(page->game_league_id, 1);
    const std::vector<std::string> texts = texts_of(page->out_of_town_panel);
    EXPECT_TRUE(shows(texts, "SCORING UPDATES"));
    EXPECT_TRUE(shows(texts, "SCORES"));
    // Exactly one of each: the nine-inning game and the one that went to twelve. The exact match
    // keeps the two titles apart.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "FINAL"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "FINAL (12)"), 1);
    // The card of the game between halves in the seventh, which shows that running games are
    // listed together with the finished ones.
    EXPECT_TRUE(shows(texts, "Mid 7th"));
    EXPECT_TRUE(shows(texts, "4th")) << "the newest update's inning";
    // The cards head their innings with plain numbers, so "9th" could come only from the update of
    // the shutout.
    EXPECT_FALSE(shows(texts, "9th")) << "a game-over update has no inning";
    WM_TEST_BENCH::frame();

    // The list does not turn: four seconds later it is the same build.
    auto* sentinel = new WM_SCRIPT(skin_style("BLANK"), 0, 0, 1, 1, "");
    // A rebuilt panel would be a new one without this extra child, so finding it later shows that
    // the same build is still there.
    page->out_of_town_panel->add_child(sentinel, true);
    const int32_t page_before = scores_page;
    // Just past the four seconds after which the small box would turn its page.
    BENCH_CLOCK::now_ms += 4100;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(scores_page, page_before);
    EXPECT_TRUE(page->out_of_town_panel->children.contains(sentinel)) << "not rebuilt";

    // The webcast form: the list at the x given, whatever box 12's size
    // (the big box stood at the stored x 500 of the content).
    const int32_t content_left = page->out_of_town_panel->x - 500;
    local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1] = -1;
    // Emptied so that the assertion below can pass only if the call has made a new panel.
    page->out_of_town_panel = nullptr;
    // A position other than 0 asks for the list at that x even though box 12 was closed just
    // above.
    page->create_out_of_town_scores(520);
    ASSERT_NE(page->out_of_town_panel, nullptr);
    EXPECT_EQ(page->out_of_town_panel->x - content_left, 520);
    EXPECT_EQ(page->out_of_town_panel->width, 500);
    EXPECT_TRUE(shows(texts_of(page->out_of_town_panel), "SCORING UPDATES"));
}

// ---- The network view ------------------------------------------------------------

TEST(NetworkView, TheLayoutCentresTheViewAndTheUsersSubLeagueComesFirst)
{
    // The view is 986 wide: 1024 leaves 38, so 19 on the left, and at 986 the margin is 0. The
    // grid ends 8 above the lower part: 768 - 196 - 8 = 564. On the low screen the lower part
    // itself shrinks to 152.
    const struct {
        int32_t width, height, left, lower, grid_bottom;
    } sizes[] = {{1024, 768, 19, 196, 564}, {1920, 1080, 467, 196, 876}, {986, 480, 0, 152, 320}};
    for (const auto& s : sizes) {
        const GAME_NETWORK_GEOMETRY g = game_network_geometry(s.width, s.height);
        EXPECT_EQ(g.left, s.left) << s.width;
        EXPECT_EQ(g.lower_height, s.lower) << s.height;
        EXPECT_EQ(g.grid_bottom, s.grid_bottom) << s.height;
    }
    // The user's sub-league takes the first column and the other one the second.
    const struct {
        int32_t user, first, second;
    } columns[] = {{0, 0, 1}, {1, 1, 0}};
    for (const auto& c : columns) {
        EXPECT_EQ(game_network_sub_league_at(0, c.user), c.first);
        EXPECT_EQ(game_network_sub_league_at(1, c.user), c.second);
    }
}

TEST(NetworkView, APerformersLineOmitsEmptyCounts)
{
    // Each case leaves out what is zero and writes a count of one without its number. The walk
    // alone gives an empty text, so walks are not part of this line, unlike the batting text on a
    // live card.
    const struct {
        const char* what;
        int16_t ab, h, bb;
        uint8_t d, hr;
        int16_t rbi;
        const char* text;
    } batters[] = {
        {"a walk and nothing else", 0, 0, 1, 0, 0, 0, ""},
        {"two doubles", 4, 2, 0, 2, 0, 0, "2-4, 2  2B"},
        {"one double", 4, 1, 0, 1, 0, 0, "1-4,  2B"},
        {"a homer and three driven in", 3, 1, 1, 0, 1, 3, "1-3,  HR, 3  RBI"},
    };
    for (const auto& b : batters) {
        DAY_PERFORMER performer;
        performer.batting.ab = b.ab;
        performer.batting.h = b.h;
        performer.batting.bb = b.bb;
        performer.batting.d = b.d;
        performer.batting.hr = b.hr;
        performer.batting.rbi = b.rbi;
        EXPECT_EQ(game_network_performer_text(performer), b.text) << b.what;
    }
    // The pitcher flag chooses which of the two lines is written. A pitcher's zeros are printed,
    // where a batter's are left out.
    DAY_PERFORMER pitcher;
    pitcher.pitcher = true;
    pitcher.pitching.ip = 5;
    pitcher.pitching.k = 6;
    EXPECT_EQ(game_network_performer_text(pitcher), "5.0 IP, 0 H, 0 R, 0 BB, 6 K");
}

TEST_F(OtherGames, WithoutALiveDayOrWithoutItsLeagueTheNetworkIsOff)
{
    own = add_game(2, 1, 1905);
    SCHEDULED_GAME* done = add_game(6, 5, 1305);
    done->innings = 9;
    done->played = 1;
    GAME_PAGE* page = open_network();
    ASSERT_NE(page, nullptr);
    // A finished game does not make a live day, so the view shows its message and no card, not
    // even the final one.
    EXPECT_TRUE(shows(texts_of(page->frame), "Live Simulation is not active!")) << "finished games alone";
    EXPECT_FALSE(shows(texts_of(page->frame), "FINAL"));

    // A day under way, but the application's league was deleted.
    SCHEDULED_GAME* live = add_game(4, 3, 1905);
    live->innings = 2;
    add_running(live, 0, false, 600);
    // No league has this id, so the day is under way but its league cannot be found.
    current_league_id = 99;
    // The page is built again on request. After two frames it is fetched anew, because the old
    // pointer may no longer be the current page.
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(texts_of(page->frame), "Live Simulation is not active!"));
    // With the valid league back, the same running game is enough to bring the view up, which
    // shows that the league id alone had switched it off.
    current_league_id = 1;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shows(texts_of(page->frame), "Live Simulation is not active!"));
    EXPECT_EQ(page->game_league_id, 1);
}

// One sub-league, or none kept: the cards two a row under no heading; the
// user's club in the second sub-league puts that one on the left.
TEST_F(OtherGames, TheNetworkCardColumnsFollowTheSubLeagues)
{
    half_played_day();
    struct CASE {
        const char* what;
        int32_t sub_leagues;
        int32_t user_sub_league;  // -1 no manager
        const char* left_heading;
    };
    // The number of sub-leagues must not rise from one case to the next, because the loop only
    // takes them away.
    const CASE cases[] = {{"two, no manager", 2, -1, "LAKESIDE GAMES"},
                          {"two, the user in the second", 2, 1, "HIGHLAND GAMES"},
                          {"one", 1, -1, nullptr},
                          {"none kept", 0, -1, nullptr}};
    // Given to the database once and reused. A case without a manager just leaves the active
    // manager null.
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    GAME_PAGE* page = nullptr;
    for (const CASE& c : cases) {
        while (league->sub_leagues.count > c.sub_leagues)
            league->sub_leagues.remove_at(league->sub_leagues.count - 1);  // the list deletes it
        // Club 7 plays in the second sub-league.
        manager->team_id = c.user_sub_league >= 0 ? 7 : 0;
        database->active_human_manager = c.user_sub_league >= 0 ? manager : nullptr;
        if (!page) {
            // Only the first case opens the screen, since that also starts the game; the later
            // ones refresh the page that is there.
            page = open_network();
        } else {
            page->request_refresh();
            WM_TEST_BENCH::frame();
            WM_TEST_BENCH::frame();
            page = current_game_page();
        }
        ASSERT_NE(page, nullptr) << c.what;
        WM_GRID* grid = nullptr;
        // Searches the whole tree under the frame for the first grid met, because the page offers
        // no pointer to it here.
        std::vector<WM_SCREEN_OBJECT*> stack = {page->frame};
        while (!stack.empty() && !grid) {
            WM_SCREEN_OBJECT* object = stack.back();
            stack.pop_back();
            grid = dynamic_cast<WM_GRID*>(object);
            WM_OBJECT_LIST::WALK walk(object->children, true);
            while (WM_SCREEN_OBJECT* child = walk.next())
                stack.push_back(child);
        }
        ASSERT_NE(grid, nullptr) << c.what;
        // A cell's own text, then those inside it.
        const auto cell_texts = [&](int32_t column) {
            std::vector<std::string> out;
            WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(0));
            if (auto* label = dynamic_cast<WM_SCRIPT*>(cell); label && label->get_text()[0])
                out.push_back(label->get_text());
            // collect_texts leaves out the object it is given, so the text of the cell itself is
            // taken above.
            if (cell)
                collect_texts(cell, &out);
            return out;
        };
        // Columns 0 and 2 are the two places side by side in the first row, where either the
        // headings or the first two cards stand.
        const std::vector<std::string> first = cell_texts(0);
        const std::vector<std::string> beside = cell_texts(2);
        if (c.left_heading) {
            // Compared as a whole list: the cell must hold the heading and nothing else.
            EXPECT_EQ(first, std::vector<std::string>{c.left_heading}) << c.what;
        } else {
            EXPECT_TRUE(shows(first, "R")) << c.what << ": a card in the first cell";
            EXPECT_TRUE(shows(beside, "R")) << c.what << ": and one beside it";
        }
    }
    // Cleared at the end so that the last state does not depend on which case ran last.
    database->active_human_manager = nullptr;
}

TEST_F(OtherGames, TheNetworkShowsTheSubLeaguesUpdatesAndTopPerformers)
{
    half_played_day();
    // Today's lines of two performers: a hitless five innings counts twice.
    PLAYER* ace = players_of(11, true).at(2);
    // Added to the pitcher's game log, which is where the finished games' lines are kept, and not
    // to his current game block.
    auto* line = new BASIC_PITCHING_STATS;
    // The sixth game added by half_played_day, the shutout that this pitcher's club won.
    line->game_id = 6;
    line->league_id = 1;
    line->ip = 5;
    line->k = 7;
    // Five innings are 15 outs, plus one man who reached base without a hit.
    line->bf = 16;
    ace->pitching_game_logs.add(line);
    GAME_PAGE* page = open_network();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = texts_of(page->frame);
    EXPECT_TRUE(shows(texts, "LAKESIDE GAMES"));
    EXPECT_TRUE(shows(texts, "HIGHLAND GAMES"));
    EXPECT_TRUE(shows(texts, "TOP PERFORMERS"));
    EXPECT_TRUE(shows(texts, "5.0 IP, 0 H, 0 R, 0 BB, 7 K"));
    const auto lakeside = std::find(texts.begin(), texts.end(), "LAKESIDE GAMES");
    const auto highland = std::find(texts.begin(), texts.end(), "HIGHLAND GAMES");
    // Both iterators come from the same vector, and its order is the order in which the widgets
    // were made, so the left column comes first.
    EXPECT_LT(lakeside, highland) << "no manager: sub-league 0 on the left";
    // The performer's name must stand as a text of its own, apart from the line of figures checked
    // above.
    const auto ace_row = std::find(texts.begin(), texts.end(), ace->get_full_name(false).c_str());
    ASSERT_NE(ace_row, texts.end());
}

}  // namespace
