// The schedule page during a real-time day: the live coverage of the
// league's games, the commands of their tiles, the webcast's frame and the
// refresh the real-time step asks for.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "model/world/real_time_day.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_webcast.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/sim_page.h"
#include "platform/image.h"
#include "platform/sys/pump.h"
#include "ui/framework/dialog_ports_test_support.h"
#include "ui/framework/page_factory.h"
#include "platform/folder.h"
#include "ui/framework/game_screen_opener_test_support.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/framework/app_hooks.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SCRIPTED_DAYS;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// The day number handed to add_game for the games of the live day. It is one past SCRIPTED_DAYS,
// so it never equals a day numbered up to that constant.
constexpr int32_t TODAY = SCRIPTED_DAYS + 1;
// A start clock (22:13) that no test's frames reach.
constexpr int32_t HELD_GAME_START = 80000;

// Every text under the object, buttons as "[text]" with their code, grid
// cells included, in the order made.
struct SHOWN {
    // The captions of buttons stand here too, in brackets, so a button's index in the three lists
    // below is the number of bracketed entries before it in this one. A label whose own text began
    // with a bracket would upset that count.
    std::vector<std::string> texts;
    // This list, button_values and objects run in parallel: index i is the same button in all
    // three. The code is the button's user_data read back as a number.
    std::vector<std::pair<std::string, int32_t>> buttons;  // caption, code
    // The callback_code of each button: the live tiles carry the game's id in it and the player
    // names the player's id.
    std::vector<int32_t> button_values;
    // Borrowed pointers into the widget tree that was walked. They hold as long as that tree
    // stands, so read them before the view is rebuilt or its page replaced.
    std::vector<WM_BUTTON*> objects;
};
// Walks depth first: the object's own text, then the cells if it is a grid, then its children. The
// tests compare lists and positions against this order, so a change here moves their expected
// values.
void collect(WM_SCREEN_OBJECT* object, SHOWN* out)
{
    // Grid cells without an object arrive here as null, so the walk may ask for any cell without
    // checking it first.
    if (!object)
        return;
    // The button is tried first and the others follow as else branches, so an object adds at most
    // one text whatever classes it shares. A button is recorded even with an empty caption, as
    // "[]", while empty labels are left out.
    if (auto* button = dynamic_cast<WM_BUTTON*>(object)) {
        out->texts.push_back(std::string("[") + button->get_text() + "]");
        out->buttons.emplace_back(button->get_text(), int32_t(reinterpret_cast<intptr_t>(button->user_data)));
        out->button_values.push_back(button->callback_code);
        out->objects.push_back(button);
    } else if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && label->get_text() && *label->get_text()) {
        out->texts.push_back(label->get_text());
    } else if (auto* hyper = dynamic_cast<HYPER_TEXT*>(object); hyper && hyper->text[0]) {
        out->texts.push_back(hyper->text);
    }
    // Row by row over the first four columns, so the left tile of a row comes before the right
    // one. A cell beyond the fourth column is not seen; a test that needs one has to read it
    // through get_cell_object.
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t row = 0; row < grid->row_count; ++row)
            for (int32_t column = 0; column < 4; ++column)
                collect(grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row)), out);
    for (int32_t i = 0; i < object->children.count(); ++i)
        collect(object->children.at(i), out);
}
// The texts are copies, so a result may be kept and compared with one taken after a rebuild; the
// frame by frame test does that with its first picture of the coverage. A null object gives empty
// lists.
SHOWN shown_in(WM_SCREEN_OBJECT* object)
{
    SHOWN out;
    collect(object, &out);
    return out;
}
// Matches a whole entry, not a part of one: the finished game's button is found as "[Box ]", with
// its brackets and its trailing space.
bool has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
// A missing text gives texts.size(), so "less than size" means present. To prove an order, the
// later text must be checked for presence as well, because a missing one would count as standing
// after everything else.
size_t place_of(const std::vector<std::string>& texts, const std::string& text)
{
    return size_t(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

// A small league with a real-time day laid over it by hand. live_day fills the world, live_page
// then builds the schedule page from it, and shown_in reads back what the page put on screen.
// Tests change the world's state before they open the page, because the page is built from what it
// finds then. The fixture owns the batting and pitching lines; the players and games only point at
// their data.
class ScheduleLive : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first: the world read on the next line hangs on the database it prepares.
        LEAGUE_PAGES_BENCH::SetUp();
        world = database->world;
        world->rts_speed = 1;
        // Taking over a game is then recorded in game_screen_openings instead of bringing up a
        // game screen.
        install_recording_game_screen_opener();
    }
    // Takes the live day off the world again before the base tears the league down. A test that
    // changes other settings or globals, such as broadcast_enabled or webcast_overlay_choice, has
    // to put them back itself.
    void TearDown() override
    {
        remove_recording_game_screen_opener();
        world->games_in_progress.remove_all();
        world->clear_score_updates();
        world->rts_running = 0;
        world->rts_watched_game = nullptr;
        world->webcast_game_id = 0;
        world->settings.online_league_mode = 0;
        // The lines belong to the batting and pitching vectors of the fixture, the players merely
        // point at them. The pointers are cleared here so that no player is left holding one into
        // the fixture's storage.
        for (PLAYER* player : running_players)
            player->game_block.game_batting_line = nullptr, player->game_block.game_pitching_line = nullptr;
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // Makes a game of today that has no result yet: the score is 0-0, played is cleared and the
    // first inning stands as the current one. It is only a schedule entry; running adds the GAME
    // that makes it live.
    SCHEDULED_GAME* todays_game(TEAM* away, TEAM* home, int32_t time)
    {
        SCHEDULED_GAME* game = add_game(TODAY, away, home, 0, 0);
        game->played = 0;
        game->innings = 1;
        game->time = int16_t(time);
        return game;
    }
    // A game of the real-time day in the half inning, begun when seconds
    // are above 0; its batter and pitcher carry their lines of the game.
    GAME* running(SCHEDULED_GAME* scheduled, int16_t half, int32_t seconds)
    {
        // A live game has two halves that must agree: the schedule entry marked as in progress,
        // and the GAME below that points back to it. Lookups by game id, as the tile commands make
        // them, end at the GAME through this link.
        scheduled->in_progress = 1;
        auto* game = new GAME;
        game->scheduled_game = scheduled;
        // Index 0 is the away side and 1 the home side, in teams as in batting_side, runs and
        // line_score. A half of 0 is therefore the top of the inning with the away club at bat,
        // and the other side fields.
        game->teams[0] = database->get_team(scheduled->away_team);
        game->teams[1] = database->get_team(scheduled->home_team);
        game->league = league;
        game->database = database;
        // With 0 seconds the game counts as not begun, and its tile then has no buttons.
        game->game_seconds = seconds;
        game->batting_side = half;
        game->fielding_side = int16_t(1 - half);
        // The computer plays both sides until someone takes the game over, which the take-over
        // test sees as this flag going back to 0.
        game->auto_play = 1;
        // The frames run the day's step: these games, made up of a score and
        // a few lines, start far ahead of its clock, which never jumps, so no
        // frame plays a pitch of them.
        game->start_seconds = HELD_GAME_START;
        world->clock_jumped = 1;
        // The list takes a raw pointer and the fixture keeps no list of its own; TearDown empties
        // this one.
        world->games_in_progress.add(game);
        return game;
    }
    // Puts the two players into the game and gives each a line of today, the same numbers for all
    // callers. The line is what makes a player show up in the tile's batting text and among the
    // top performers.
    void give_lines(GAME* game, PLAYER* batter, PLAYER* pitcher)
    {
        game->batter = batter;
        game->pitcher = pitcher;
        // Each line is allocated on its own, so its address stays the same when the vector grows.
        // Storing the structs directly in the vector would leave earlier players with dangling
        // pointers after the next call.
        batting.push_back(std::make_unique<BASIC_BATTING_STATS>());
        // These numbers come out on the tile as "2-2,  HR, 2  RBI", and the position 6 below as
        // "SS".
        batting.back()->ab = 2;
        batting.back()->h = 2;
        batting.back()->hr = 1;
        batting.back()->rbi = 2;
        batting.back()->pa = 2;
        batter->game_block.game_batting_line = batting.back().get();
        batter->game_block.game_position = 6;
        pitching.push_back(std::make_unique<BASIC_PITCHING_STATS>());
        // Three innings and four strikeouts, with everything else left at 0, are shown as "3.0 IP,
        // 0 H, 0 R, 0 BB, 4 K".
        pitching.back()->ip = 3;
        pitching.back()->k = 4;
        pitching.back()->bf = 11;
        pitcher->game_block.game_pitching_line = pitching.back().get();
        // Remembered so that TearDown can clear the pointers to the lines again.
        running_players.push_back(batter);
        running_players.push_back(pitcher);
    }
    // Adds the update at the end of the world's list. The page shows the newest first, so the last
    // one added comes out on top. The pointer is returned so that the caller can still alter the
    // update before a page is built from it.
    SCORE_UPDATE* update(const SCHEDULED_GAME& game, const char* text, int16_t away, int16_t home, int16_t inning,
                         bool scoring, int32_t league_id = LEAGUE_ID)
    {
        auto* u = new SCORE_UPDATE;
        u->text.set(text);
        u->runs[0] = away;
        u->runs[1] = home;
        u->side = 0;
        // The clubs are copied from the game. A caller that wants an update of strangers must
        // overwrite them as well as pass another league id.
        u->team_ids[0] = game.away_team;
        u->team_ids[1] = game.home_team;
        u->league_id = league_id;
        u->inning = inning;
        u->kind = scoring ? 1 : 0;
        world->score_updates.add(u);
        return u;
    }

    // The day of the pictures: the manager's club (of the second
    // sub-league) playing, an Atlantic game under way and one to come, a
    // Pacific game over, and the updates they made.
    void live_day()
    {
        // The manager decides which sub-league gets the left column. His club is the home side of
        // own, which is why the take-over test expects him on side 1.
        database->active_human_manager = add_manager("Ida", "Vale", clubs[6], 0, 0);
        own = todays_game(clubs[7], clubs[6], 1905);
        atlantic = todays_game(clubs[0], clubs[3], 1305);
        later = todays_game(clubs[1], clubs[4], 2005);
        finished = todays_game(clubs[8], clubs[9], 1235);
        // This game never goes through running, so it has a schedule entry and no GAME. The tests
        // use it as the game that is over and cannot be webcast, taken over or opened as a live
        // box score.
        finished->played = 1;
        finished->innings = 9;
        finished->runs[0] = 2;
        finished->runs[1] = 6;
        own_game = running(own, 1, 1500);
        atlantic_game = running(atlantic, 0, 4200);
        // todays_game left the game in the first inning. The two runs are entered both in the
        // first inning's cell and in the total, so that the board's cells and its sum agree.
        atlantic->innings = 5;
        atlantic->line_score[0][0] = 2;
        atlantic->runs[0] = 2;
        give_lines(atlantic_game, add_player(501, "Rafael", "Quintero", clubs[0], 6),
                   add_player(502, "Odin", "Marsh", clubs[3], 1));
        give_lines(own_game, add_player(503, "Beau", "Lindqvist", clubs[6], 6),
                   add_player(504, "Hugo", "Pell", clubs[7], 1));
        // Third in games_in_progress after own and atlantic, and the one not begun. The take-over
        // test counts on these three.
        running(later, 0, 0);
        // The order of these two calls is the order in time: the homer first, the final after it,
        // so a list with the newest first must show them the other way round.
        update(*atlantic, "HAL: Quintero homers to left.", 2, 0, 1, true);
        update(*finished, "Game over: Tucson wins.", 2, 6, 9, false);
        // Another league's game: neither its league nor its clubs are ours.
        SCORE_UPDATE* elsewhere = update(*atlantic, "Elsewhere: another league's run.", 1, 0, 3, true, LEAGUE_ID + 7);
        // update copied the Atlantic game's clubs, so the league id alone would still leave an
        // update naming two of our clubs. With ids that are no club of the league it belongs
        // elsewhere on both counts.
        elsewhere->team_ids[0] = 9998;
        elsewhere->team_ids[1] = 9999;
        // With this flag down and no updates kept, the coverage would show nothing but its notice
        // that no simulation is active.
        world->rts_running = 1;
    }
    // The page after its first frames, or null when another page took the
    // content area meanwhile (the page is freed then: nothing may read it).
    LEAGUE_SCHEDULE_PAGE* live_page(int32_t view)
    {
        auto* page = show(new LEAGUE_SCHEDULE_PAGE(view));
        WM_TEST_BENCH::frame();
        // Compares addresses only; page is not dereferenced before this has passed. The failure is
        // added without stopping, since a fatal assertion cannot stand in a function that returns
        // a value. The null result then ends the test at the caller's ASSERT_NE.
        if (get_area_page(WM_AREA_CONTENT) != page) {
            ADD_FAILURE() << "the schedule page is not the current page";
            return nullptr;
        }
        return page;
    }

    WORLD* world = nullptr;
    // These four entries and the two games below are set by live_day alone and stay null in a test
    // that does not call it.
    SCHEDULED_GAME* own = nullptr;
    SCHEDULED_GAME* atlantic = nullptr;
    SCHEDULED_GAME* later = nullptr;
    SCHEDULED_GAME* finished = nullptr;
    GAME* own_game = nullptr;
    GAME* atlantic_game = nullptr;
    // Owners of the lines handed out by give_lines. They live as long as the fixture, which
    // outlasts the pages and games that read them.
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> batting;
    std::vector<std::unique_ptr<BASIC_PITCHING_STATS>> pitching;
    std::vector<PLAYER*> running_players;
};

TEST_F(ScheduleLive, TheCoverageShowsTheLeaguesGamesWithTheManagersSubLeagueFirst)
{
    // The day has to stand before the page is opened: the tiles and the update list are built from
    // the world as it is at that moment.
    live_day();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->coverage_grid_1, nullptr);
    ASSERT_NE(page->coverage_grid_2, nullptr);
    const SHOWN tiles = shown_in(page->coverage_grid_1);
    // The manager plays in the Pacific Conference: its column is the left.
    EXPECT_EQ(page->coverage_grid_1->get_cell_object(GRID_COLUMN(0), GRID_ROW(0)) != nullptr, true);
    // Each sub-league takes two columns of the grid, so the headings stand in columns 0 and 2 of
    // the first row.
    auto* left_head = dynamic_cast<WM_SCRIPT*>(page->coverage_grid_1->get_cell_object(GRID_COLUMN(0), GRID_ROW(0)));
    auto* right_head = dynamic_cast<WM_SCRIPT*>(page->coverage_grid_1->get_cell_object(GRID_COLUMN(2), GRID_ROW(0)));
    ASSERT_NE(left_head, nullptr);
    ASSERT_NE(right_head, nullptr);
    EXPECT_STREQ(left_head->get_text(), "PACIFIC CONFERENCE GAMES");
    EXPECT_STREQ(right_head->get_text(), "ATLANTIC CONFERENCE GAMES");

    // Row by row: the Pacific column's running game, then the Atlantic's
    // two (the one not begun has no buttons), then the finished game under
    // the Pacific's; running games come before finished ones.
    struct BUTTON_CASE {
        const char* caption;
        int32_t code;
        int32_t value;
    };
    // The buttons of a running game send one shared code with the game's id as the value. Those of
    // a finished game add the id to the code itself and send 0, so the two kinds need different
    // decoding in the page's handler.
    const BUTTON_CASE expected[] = {
        {"PLAY GAME", SCHEDULE_CODE_TAKE_OVER, own->game_id},
        {"WEBCAST", SCHEDULE_CODE_WEBCAST_GAME, own->game_id},
        {"Box Score", SCHEDULE_CODE_LIVE_BOX_SCORE, own->game_id},
        {"WATCH GAME", SCHEDULE_CODE_TAKE_OVER, atlantic->game_id},
        {"WEBCAST", SCHEDULE_CODE_WEBCAST_GAME, atlantic->game_id},
        {"Box Score", SCHEDULE_CODE_LIVE_BOX_SCORE, atlantic->game_id},
        {"Box ", SCHEDULE_GAME_BOX_SCORE + finished->game_id, 0},
        {"Log ", SCHEDULE_GAME_LOG + finished->game_id, 0},
    };
    // Fatal, because the loop below indexes the shown buttons by the expected ones.
    ASSERT_EQ(tiles.buttons.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tiles.buttons[i].first, expected[i].caption) << i;
        EXPECT_EQ(tiles.buttons[i].second, expected[i].code) << expected[i].caption;
        EXPECT_EQ(tiles.button_values[i], expected[i].value) << expected[i].caption;
    }
    EXPECT_TRUE(has(tiles.texts, "FINAL"));
    // The doubled spaces are part of the text; the match is exact.
    EXPECT_LT(place_of(tiles.texts, "Batting: Rafael Quintero - SS (2-2,  HR, 2  RBI)"), tiles.texts.size())
        << "the batter's line of the game";

    // Only the league's updates, newest first; a game's end has no inning.
    const SHOWN updates = shown_in(page->coverage_grid_2);
    EXPECT_TRUE(has(updates.texts, "SCORING UPDATES"));
    const size_t over = place_of(updates.texts, "Game over: Tucson wins.");
    const size_t homer = place_of(updates.texts, "HAL: Quintero homers to left.");
    // This order check needs the presence check after it: a missing homer would have the place
    // texts.size() and pass as "later".
    EXPECT_LT(over, homer);
    EXPECT_LT(homer, updates.texts.size());
    EXPECT_FALSE(has(updates.texts, "Elsewhere: another league's run."));

    // The top performers: both batters and both pitchers of the day.
    const SHOWN all = shown_in(page->view_holder);
    EXPECT_TRUE(has(all.texts, "TOP PERFORMERS"));
    EXPECT_TRUE(has(all.texts, "[Rafael Quintero]"));
    EXPECT_TRUE(has(all.texts, "[Odin Marsh]"));
    EXPECT_TRUE(has(all.texts, "3.0 IP, 0 H, 0 R, 0 BB, 4 K"));
    // Each name opens the player's page, and his action menu on the other
    // button.
    const size_t name = size_t(std::find(all.texts.begin(), all.texts.end(), "[Odin Marsh]") - all.texts.begin());
    size_t button = 0;
    // Turns the place among all texts into the index among buttons by counting the bracketed
    // entries before it. In "A", "[x]", "B", "[Odin Marsh]" the name is text 3 and button 1.
    for (size_t i = 0; i < name; ++i)
        button += all.texts[i].front() == '[' ? 1 : 0;
    // If the name is missing, the loop has counted every button, the index equals the size and the
    // test stops here instead of reading past the end.
    ASSERT_LT(button, all.buttons.size());
    EXPECT_EQ(all.buttons[button].second, LINK_PLAYER);
    EXPECT_EQ(all.button_values[button], 502);
    EXPECT_EQ(all.objects[button]->click_code, LINK_PLAYER_MENU);
    EXPECT_EQ(all.objects[button]->click_argument, 502);
}

// While an online league broadcasts the day, nobody takes over or
// webcasts a game: the box score alone stands at the left.
TEST_F(ScheduleLive, ABroadcastDayLeavesOnlyTheBoxScore)
{
    // The page is opened once; each case then changes the two settings and asks it for a fresh
    // tile, so no rebuild of the view is involved.
    live_day();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    struct CASE {
        const char* what;
        uint8_t online, broadcast;
        std::vector<std::string> captions;
        int16_t box_score_x;
    };
    // The buttons go only when both flags are set: offline with the broadcast flag on still shows
    // all three. The box score then moves from 252 to 12 pixels from the tile's left edge, the
    // place the first button had left.
    const CASE cases[] = {
        {"offline", 0, 1, {"WATCH GAME", "WEBCAST", "Box Score"}, 252},
        {"online, not broadcast", 1, 0, {"WATCH GAME", "WEBCAST", "Box Score"}, 252},
        {"online and broadcast", 1, 1, {"Box Score"}, 12},
    };
    for (const CASE& c : cases) {
        world->settings.online_league_mode = c.online;
        world->settings.broadcast_enabled = c.broadcast;
        // Built outside the grid, so the tile has no parent here and the test owns it; it is freed
        // at the end of each case.
        std::unique_ptr<WM_SCREEN_OBJECT> tile(page->create_live_game_tile(atlantic_game));
        ASSERT_NE(tile, nullptr) << c.what;
        const SHOWN shown = shown_in(tile.get());
        std::vector<std::string> captions;
        for (const auto& button : shown.buttons)
            captions.push_back(button.first);
        EXPECT_EQ(captions, c.captions) << c.what;
        ASSERT_FALSE(shown.objects.empty()) << c.what;
        // The box score is the last button in all three cases, so back() finds it. The difference
        // of the two x values is its offset in the tile, independent of where the tile itself
        // stands.
        EXPECT_EQ(shown.objects.back()->x - tile->x, c.box_score_x) << c.what;
    }
    // TearDown resets the online mode but not this setting.
    world->settings.broadcast_enabled = 0;
}

TEST_F(ScheduleLive, ALeagueWithOneSubLeagueFillsTwoTilesARow)
{
    live_day();
    // Emptied before the page is made, since the grid chooses its layout when it is built. Without
    // sub-leagues there are no heading rows and the first tiles start in row 0.
    league->sub_leagues.remove_all();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->coverage_grid_1, nullptr);
    WM_GRID* grid = page->coverage_grid_1;
    // Three running games and the finished one: two rows of two tiles.
    int32_t tiles = 0;
    // Tiles stand in every second row and column of this grid, so four tiles fill rows 0 and 2 in
    // columns 0 and 2.
    for (int32_t row : {0, 2})
        for (int32_t column : {0, 2})
            tiles += grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row)) != nullptr;
    EXPECT_EQ(tiles, 4);
}

TEST_F(ScheduleLive, WithoutALiveDayTheCoverageSaysSo)
{
    struct CASE {
        const char* what;
        bool running;
        bool updates;
        const char* shown;
    };
    const CASE cases[] = {
        {"nothing live", false, false, "Live Simulation is not active!"},
        {"the day over, its updates kept", false, true, "SCORING UPDATES"},
        {"a day running", true, false, "SCORING UPDATES"},
    };
    // One condition is enough for the coverage to appear: a running day, or updates kept from a
    // day that is over. Neither gives the notice and no grid.
    for (const CASE& c : cases) {
        world->rts_running = c.running;
        // Drops the update of the case before, which would by itself be enough to bring the
        // coverage up.
        world->clear_score_updates();
        SCHEDULED_GAME* game = add_game(TODAY, clubs[0], clubs[1], 3, 2);
        if (c.updates)
            update(*game, "HAL: a run.", 1, 0, 2, true);
        auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
        ASSERT_NE(page, nullptr) << c.what;
        const SHOWN shown = shown_in(page->view_holder);
        EXPECT_TRUE(has(shown.texts, c.shown)) << c.what;
        EXPECT_EQ(page->coverage_grid_1 != nullptr, !has(shown.texts, "Live Simulation is not active!")) << c.what;
        // Marked as deleted, not removed, so that the game of this case does not count in the next
        // one, which adds its own.
        game->deleted = 1;
    }
}

TEST_F(ScheduleLive, TakingOverAGameGivesTheManagersSideEveryControl)
{
    live_day();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    struct CASE {
        const char* what;
        uint8_t online;
        int32_t game_id;
        int32_t result;
        GAME* opened;
        int16_t human_side;  // -1 none
    };
    // The cases differ in who may enter. Offline any running game can be watched, but the manager
    // gets no control over clubs that are not his. Online the command does nothing for another
    // club's game and works for his own, where he is the home side, index 1.
    const CASE cases[] = {
        {"a game that does not run", 0, 199999, WM_RESULT_NONE, nullptr, -1},
        {"online, another club's game", 1, atlantic->game_id, WM_RESULT_NONE, nullptr, -1},
        {"another club's game", 0, atlantic->game_id, WM_RESULT_CROSSFADE, atlantic_game, -1},
        {"online, his own game", 1, own->game_id, WM_RESULT_CROSSFADE, own_game, 1},
    };
    for (const CASE& c : cases) {
        world->settings.online_league_mode = c.online;
        // The recorded openings and the watched game are cleared per case, so a refused command
        // cannot pass on the traces of an earlier one.
        game_screen_openings().clear();
        world->rts_watched_game = nullptr;
        EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_TAKE_OVER, c.game_id), c.result) << c.what;
        ASSERT_EQ(game_screen_openings().size(), c.opened ? 1u : 0u) << c.what;
        // Nothing was opened, so there is no game to look at and the content area was not hidden
        // either.
        if (!c.opened)
            continue;
        EXPECT_EQ(game_screen_openings()[0].game, c.opened) << c.what;
        EXPECT_EQ(game_screen_openings()[0].mode, 0) << c.what;
        EXPECT_EQ(c.opened->auto_play, 0) << c.what;
        EXPECT_EQ(world->rts_watched_game, c.opened->scheduled_game) << c.what;
        // Both sides are checked in all six kinds of control. A game merely watched must have 0 in
        // all twelve flags, while his own game has 1 in the six of his side and 0 in the other
        // six.
        for (int16_t side = 0; side < 2; ++side) {
            const uint8_t human = side == c.human_side ? 1 : 0;
            const uint8_t kinds[6] = {c.opened->human_managed[side],      c.opened->human_offence_intents[side],
                                      c.opened->human_positioning[side],  c.opened->human_defence_intents[side],
                                      c.opened->human_substitutions[side], c.opened->human_baserunning[side]};
            for (uint8_t kind : kinds)
                EXPECT_EQ(kind, human) << c.what << " side " << side;
        }
        EXPECT_FALSE(wm_areas[WM_AREA_CONTENT]->shown) << c.what << ": the game screen takes the window";
        // The take-over hid the area; it is shown again so that the next case starts from the same
        // state.
        wm_areas[WM_AREA_CONTENT]->show(true);
    }
    // The game stays the real-time day's: the screen does not own it.
    EXPECT_EQ(world->games_in_progress.count, 3);
}

TEST_F(ScheduleLive, TheLiveBoxScoreOpensTheGamesPage)
{
    // Stands in for the browser page while this object is in scope; an opening is then noted in
    // screen_port_openings with its class name and detail.
    const framework_test::SCREEN_OPENER_STAND_IN browser("BROWSER_PAGE");  // the browser opens
    live_day();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "schedule_live_boxes";
    // Made first, because set_path_if_exists below accepts the folder only when it is there.
    std::filesystem::create_directories(folder);
    // The database holds this folder by a raw pointer, so the old object is deleted before the
    // pointer is replaced. The new one belongs to the database and is not deleted by the test.
    delete database->box_scores_folder;
    database->box_scores_folder = new FOLDER();
    ASSERT_TRUE(database->box_scores_folder->set_path_if_exists(folder.c_str()));
    struct CASE {
        const char* what;
        int32_t game_id;
        int32_t result;
    };
    // Just the running game has a GAME to write a box score from. A finished game's id and 0 are
    // both refused without an opening.
    const CASE cases[] = {
        {"a running game", atlantic->game_id, WM_RESULT_SWITCH},
        {"a game that does not run", finished->game_id, WM_RESULT_NONE},
        {"no game", 0, WM_RESULT_NONE},
    };
    for (const CASE& c : cases) {
        screen_port_openings().clear();
        EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_CODE_LIVE_BOX_SCORE, c.game_id), c.result) << c.what;
        ASSERT_EQ(screen_port_openings().size(), c.result == WM_RESULT_SWITCH ? 1u : 0u) << c.what;
        if (c.result == WM_RESULT_SWITCH) {
            EXPECT_EQ(screen_port_openings()[0].class_name, "BROWSER_PAGE");
            // The path depends on the temporary folder, so the test looks for the file name alone,
            // which carries the game's id.
            EXPECT_NE(screen_port_openings()[0].detail.find("game_box_" + std::to_string(c.game_id) + ".html"),
                      std::string::npos)
                << screen_port_openings()[0].detail;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ScheduleLive, TheWebcastFollowsTheChosenRunningGame)
{
    live_day();
    // Five wins and four losses give 5 / 9 = 0.5556, shown below as ".556" after the record.
    clubs[0]->standing.w = 5;
    clubs[0]->standing.l = 4;
    atlantic_game->sky = 2;
    atlantic_game->temperature = 71;
    atlantic_game->wind_speed = 8;
    atlantic_game->wind_direction = 1;
    struct CASE {
        const char* what;
        int32_t chosen;
        bool shown;
    };
    // An id that is set but belongs to no running game is treated like no choice at all, so the
    // notice also covers a followed game that has left the running list.
    const CASE cases[] = {
        {"none chosen", 0, false},
        {"a finished game", finished->game_id, false},
        {"a running game", atlantic->game_id, true},
    };
    for (const CASE& c : cases) {
        world->webcast_game_id = c.chosen;
        auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
        ASSERT_NE(page, nullptr) << c.what;
        const SHOWN shown = shown_in(page->view_holder);
        // The notice and the webcast exclude each other, so the notice must appear in exactly the
        // cases where no game is shown.
        EXPECT_EQ(has(shown.texts, "No game is selected, click \"WEBCAST\" on the game of your choice in the live "
                                   "coverage tab."),
                  !c.shown)
            << c.what;
        if (!c.shown)
            continue;
        const std::string away_line = std::string(clubs[0]->get_team_name_alt(true)) + " (5-4, .556)";
        EXPECT_TRUE(has(shown.texts, away_line)) << c.what;
        // No table entry: the side at bat has 0, the other side all of it.
        EXPECT_TRUE(has(shown.texts, "Win probability 0.00%")) << c.what;
        EXPECT_TRUE(has(shown.texts, "Win probability 100.00%")) << c.what;
    }
}

// The stadium board of the webcast by the state of its game: the half
// inning, the nine columns shown, the batting side's inning cell (empty
// until it scores, then bright), the home side's "X" once the game is over,
// and the day's lines only while it is on.
TEST_F(ScheduleLive, TheWebcastsBoardFollowsTheGame)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    struct CASE {
        const char* what;
        int32_t innings;
        int16_t batting;
        uint8_t between, delayed, over;
        // The runs in the current inning alone. The home side's total is 3 higher, from the first
        // inning set in the loop.
        int32_t away_runs_now, home_runs_now;  // each side's runs in the current inning
        const char* inning_text;
        int32_t first_column;
        const char* away_now;  // the away side's cell of the current inning
        const char* home_now;
        bool home_now_bright;
    };
    // Between two halves the game already stands at the half to come: inning 4 with the home side
    // next reads "MID 4TH", and inning 9 with the away side next reads "END 8TH". The board shows
    // nine columns ending at the current inning once that is past the ninth, so the twelfth starts
    // at 12 - 8 = 4 and the 45th at 37.
    const CASE cases[] = {
        {"the top of the third", 3, 0, 0, 0, 0, 0, 0, "TOP 3RD", 1, "", "", false},
        {"the home side scored in its half", 3, 1, 0, 0, 0, 1, 2, "BTM 3RD", 1, "1", "2", true},
        {"the home side still to score", 3, 1, 0, 0, 0, 1, 0, "BTM 3RD", 1, "1", "", false},
        {"the middle of the fourth", 4, 1, 1, 0, 0, 0, 0, "MID 4TH", 1, "0", "", false},
        {"the end of the eighth", 9, 0, 1, 0, 0, 0, 0, "END 8TH", 1, "", "", false},
        {"a delay", 5, 0, 0, 1, 0, 0, 0, "DELAYED", 1, "", "", false},
        {"the twelfth", 12, 0, 0, 0, 0, 0, 0, "TOP 12TH", 4, "", "", false},
        {"over, the home side ahead after eight and a half", 9, 0, 0, 0, 1, 0, 0, "FINAL", 1, "0", "X", false},
        {"the 45th, past the kept line score", 45, 0, 0, 0, 0, 0, 0, "TOP 45TH", 37, "", "", false},
    };
    // Taken from the skin's style, so the check still holds when the skin changes its colour.
    const uint32_t bright = skin_style("BRIGHT_YELLOW_DIGIT_BIG")->fg_colour;
    for (const CASE& c : cases) {
        // The two sides' rows lie one after the other in memory, so one fill clears both. Without
        // it, the cells of an earlier case would still show.
        std::fill(&atlantic->line_score[0][0], &atlantic->line_score[0][0] + 2 * SCHEDULED_GAME_INNINGS, uint8_t(0));
        atlantic->innings = uint8_t(c.innings);
        // The line score has room for SCHEDULED_GAME_INNINGS innings a side. The 45th lies past
        // it, so writing its cell would run outside the array.
        if (c.innings <= SCHEDULED_GAME_INNINGS) {
            atlantic->line_score[0][c.innings - 1] = uint8_t(c.away_runs_now);
            atlantic->line_score[1][c.innings - 1] = uint8_t(c.home_runs_now);
        }
        // No case plays in the first inning, so this cell never collides with the current one set
        // above, and the total below is 3 plus the current inning's runs.
        atlantic->line_score[1][0] = 3;  // the home side leads
        atlantic->runs[0] = uint8_t(c.away_runs_now);
        atlantic->runs[1] = uint8_t(3 + c.home_runs_now);
        atlantic_game->batting_side = c.batting;
        atlantic_game->fielding_side = int16_t(1 - c.batting);
        atlantic_game->half_inning_changed = c.between;
        atlantic_game->delay_happened = c.delayed;
        atlantic_game->game_over = c.over;

        auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
        ASSERT_NE(page, nullptr) << c.what;
        const SHOWN shown = shown_in(page->view_holder);
        EXPECT_TRUE(has(shown.texts, c.inning_text)) << c.what;
        const bool lines = std::any_of(shown.texts.begin(), shown.texts.end(), [](const std::string& text) {
            return text.find(" BATTING: ") != std::string::npos || text.find(" PITCHING: ") != std::string::npos;
        });
        // The lines of batter and pitcher depend on game_over alone: they are still there between
        // the halves and during a delay.
        EXPECT_EQ(lines, !c.over) << c.what;

        // The cells as the shared builder fills them.
        auto* board = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, 456, 127}, .style = "BLANK"});
        // The board has no parent, so the test owns it and deletes it at the end of the case.
        ASSERT_NE(board, nullptr);
        GAME_SCOREBOARD_CELLS cells;
        // The order matters: this call makes the board's cells and notes their pointers, and the
        // next one writes the innings and totals into them.
        game_webcast_scoreboard(*atlantic_game, board, &cells);
        game_fill_line_score(*atlantic_game, cells.inning_cells, cells.total_cells);
        const SHOWN on_board = shown_in(board);
        // The first nine texts on the board are the numbers over the columns, so places 0 and 8
        // are the first and the last inning shown.
        EXPECT_EQ(on_board.texts.at(0), std::to_string(c.first_column)) << c.what;
        EXPECT_EQ(on_board.texts.at(8), std::to_string(c.first_column + 8)) << c.what;
        // The current inning's place among the shown columns: 12 - 4 = 8, the last, for the
        // twelfth, and 3 - 1 = 2 for the third.
        const int32_t column = c.innings - c.first_column;
        const auto text_of = [](WM_SCREEN_OBJECT* cell) {
            auto* label = dynamic_cast<WM_SCRIPT*>(cell);
            return std::string(label ? label->get_text() : "?");
        };
        EXPECT_EQ(text_of(cells.inning_cells[column]), c.away_now) << c.what;
        // The home side's cells start at index 10 of the same array, so the same column is ten
        // further on than the away side's.
        EXPECT_EQ(text_of(cells.inning_cells[10 + column]), c.home_now) << c.what;
        auto* home_now = dynamic_cast<WM_SCRIPT*>(cells.inning_cells[10 + column]);
        ASSERT_NE(home_now, nullptr);
        EXPECT_EQ(home_now->text_colour == bright, c.home_now_bright) << c.what;
        // Index k is inning k + 1, so this starts just after the current inning. From the ninth on
        // there is nothing to come and the loop does not run, which is why the shifted columns
        // need no care here.
        for (int32_t k = c.innings; k < 9; ++k)
            EXPECT_EQ(text_of(cells.inning_cells[k]), "") << c.what << ", inning " << k + 1 << " to come";
        delete board;
    }
}

// The field's name labels: the batter in the box of the side he bats from
// this time up, the runners on their bases, each with the drop code of its
// place; none, and no fence distances, while no pitch is to come.
TEST_F(ScheduleLive, TheWebcastsFieldShowsWhoIsOnIt)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    // A local park that the game, and so the page, only points at. It must outlive every page
    // opened in this test.
    PARK park;
    // Gives 330, 340 and so on to 390; the walk below looks for 360, the one in the middle, as the
    // sign that the distances are drawn.
    for (int16_t k = 0; k < 7; ++k)
        park.distances[k] = int16_t(330 + 10 * k);
    atlantic_game->park = &park;
    PLAYER* runners[3] = {add_player(511, "Ari", "Bell", clubs[0], 4), add_player(512, "Cy", "Dorn", clubs[0], 5),
                          add_player(513, "Eli", "Fenn", clubs[0], 7)};
    struct CASE {
        const char* what;
        uint8_t bats_left, loaded, between, over, delayed;
        std::vector<int32_t> drop_codes;
    };
    // Code 10 is the batter in the left-hand box and 11 in the right-hand one, while 12, 13 and 14
    // are the runners on first, second and third. In the last three cases the bases are loaded on
    // purpose, so that an empty result means the labels were held back.
    const CASE cases[] = {
        {"a switch hitter batting left", 1, 0, 0, 0, 0, {10}},
        {"batting right", 0, 0, 0, 0, 0, {11}},
        {"the bases loaded", 0, 1, 0, 0, 0, {11, 12, 13, 14}},
        {"between the halves", 0, 1, 1, 0, 0, {}},
        {"over", 0, 1, 0, 1, 0, {}},
        {"a delay", 0, 1, 0, 0, 1, {}},
    };
    for (const CASE& c : cases) {
        atlantic_game->batter_bats_left = c.bats_left;
        for (int32_t base = 0; base < 3; ++base)
            atlantic_game->runner[base] = c.loaded ? runners[base] : nullptr;
        atlantic_game->half_inning_changed = c.between;
        atlantic_game->game_over = c.over;
        atlantic_game->delay_happened = c.delayed;
        auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
        ASSERT_NE(page, nullptr) << c.what;
        std::vector<int32_t> drops;
        bool distances = false;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            // A name label on the field is a button that can be dragged; its first drag value is
            // the drop code of its place.
            if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && button->drag_callback)
                drops.push_back(button->drag_value1);
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && std::string(label->get_text()) == "360")
                distances = true;
            for (int32_t i = 0; i < object->children.count(); ++i)
                walk(object->children.at(i));
        };
        walk(page->view_holder);
        // Sorted because the test asks which places are taken, not in what order the widgets were
        // made.
        std::sort(drops.begin(), drops.end());
        EXPECT_EQ(drops, c.drop_codes) << c.what;
        EXPECT_EQ(distances, !c.drop_codes.empty()) << c.what;
    }
    // Takes this test's runners off the bases before the page is replaced.
    for (PLAYER*& runner : atlantic_game->runner)
        runner = nullptr;
    // The page goes before the park it was shown with.
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    atlantic_game->park = nullptr;
}

// The fence distances stand where the table puts them on the park's own
// diagram, stretched with it to the field, never at its field pictures'
// places; a place off the picture still leaves the number whole on it.
TEST_F(ScheduleLive, TheWebcastsDistancesStandOnTheirDiagramsPlaces)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    PARK park;
    // The picture's name without its extension is the key under which the table below lists the
    // park.
    park.picture_diagram.set("cove_park.png");
    // Seven different numbers, 301 to 307, so that a label's text tells which place of the table
    // it belongs to.
    for (int16_t k = 0; k < 7; ++k)
        park.distances[k] = int16_t(301 + k);
    // A 300 x 400 diagram, shown at 600 x 600: twice as wide, half as tall again.
    park.diagram_image = std::make_unique<IMAGE>();
    park.diagram_image->set_size(300, 400);
    atlantic_game->park = &park;
    // The process id is part of the name so that test processes running at the same time do not
    // write to one file.
    const std::filesystem::path table =
        std::filesystem::temp_directory_path() / ("cove_fence_labels_" + std::to_string(::getpid()) + ".txt");
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete when it is read. The field line holds quite different places, so a label placed by
    // the wrong line is noticed.
    std::ofstream(table) << "cove_park field   10,10 20,20 30,30 40,40 50,50 60,60 70,70\n"
                            "cove_park diagram 100,200 110,190 120,180 130,170 140,160 150,150 32000,32000\n";
    std::string error;
    // This replaces the table that all parks are looked up in, so the shipped one has to be read
    // again before the test ends.
    ASSERT_TRUE(read_park_fence_labels(table.string().c_str(), &error)) << error;

    auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
    ASSERT_NE(page, nullptr);
    // Each number with the field box it stands in.
    std::vector<std::pair<const WM_SCREEN_OBJECT*, const WM_SCREEN_OBJECT*>> labels(7, {nullptr, nullptr});
    // Looks at children from their parent, so that each label is stored with the box it stands in;
    // its position is then measured against that box and not against the screen.
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        for (int32_t i = 0; i < object->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = object->children.at(i);
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
                for (int32_t k = 0; k < 7; ++k)
                    if (std::string(label->get_text()) == std::to_string(301 + k))
                        labels[k] = {label, object};
            walk(child);
        }
    };
    walk(page->view_holder);
    for (int32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto [label, field] = labels[k];
        ASSERT_NE(label, nullptr);
        // For k = 1 the table has 110,190. Twice the width gives x = 220, and one and a half times
        // the height gives y = 285, which is 300 - 15.
        EXPECT_EQ(label->x - field->x, 2 * (100 + 10 * k));
        EXPECT_EQ(label->y - field->y, 300 - 15 * k);
    }
    const auto [off, field] = labels[6];
    ASSERT_NE(off, nullptr);
    // The seventh place, 32000,32000, is far off the diagram. The label is pushed back until its
    // right and lower edges touch those of the 600 x 600 field.
    EXPECT_EQ(off->x - field->x + off->width, 600) << "kept whole on the field";
    EXPECT_EQ(off->y - field->y + off->height, 600);

    // The page goes before the park it was shown with; the shipped table
    // comes back for the tests after.
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    atlantic_game->park = nullptr;
    std::filesystem::remove(table);
    const char* data = std::getenv("DUVA_TESTDATA");
    // The shipped table is found relative to the test data folder, so this environment variable
    // must be set for the test to put it back.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(read_park_fence_labels(
        (std::filesystem::path(data) / ".." / ".." / "data" / "ballparks" / PARK_FENCE_LABELS_FILE).string().c_str(),
        &error))
        << error;
}

// The section list shows the one choice both webcasts share; a pick
// rebuilds the view on it, and the game screen's webcast opens on it too.
TEST_F(ScheduleLive, TheSectionPickedIsTheOneBothWebcastsShow)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    // The choice is a global that outlives the page, so it is saved here and put back at the end
    // for the tests after.
    const int32_t kept = webcast_overlay_choice;
    webcast_overlay_choice = GAME_WEBCAST_MATCHUP;
    // Searches the whole tree and keeps the last list box it meets; null when there is none.
    const auto list_of = [](WM_SCREEN_OBJECT* root) {
        WM_LIST_BOX* found = nullptr;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
                found = list;
            for (int32_t i = 0; i < object->children.count(); ++i)
                walk(object->children.at(i));
        };
        walk(root);
        return found;
    };
    auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
    ASSERT_NE(page, nullptr);
    WM_LIST_BOX* list = list_of(page->view_holder);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selected_value, GAME_WEBCAST_MATCHUP);
    list->select_by_value(GAME_WEBCAST_BOX_SCORES, true);
    // The test hands the page the list as the sender itself, as a pick by the user would; the page
    // then takes the new choice and is built anew.
    page->handle_page(list, SCHEDULE_CODE_WEBCAST_SECTION, 0);
    EXPECT_EQ(webcast_overlay_choice, GAME_WEBCAST_BOX_SCORES) << "the game screen's webcast opens on it";
    WM_TEST_BENCH::frame();
    // The page and its list are fetched again, because the pick may have put new objects in the
    // place of those held from before.
    page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    list = list_of(page->view_holder);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selected_value, GAME_WEBCAST_BOX_SCORES) << "rebuilt on the section picked";
    webcast_overlay_choice = kept;
}

// Each section of the list is built under it from the webcast's game; the
// sections' player names open the player's page through the link handler.
TEST_F(ScheduleLive, EachSectionShowsUnderTheListAndItsNamesOpenThePlayer)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    const int32_t kept = webcast_overlay_choice;
    PARK park;
    park.name.set("Harbour Field");
    park.avg_l = 1.012;
    // The fourth place, k = 3, is 360 feet away with a wall of 11 feet, which is the "360 ft, 11
    // ft" expected of the ballpark section.
    for (int32_t k = 0; k < 7; ++k) {
        park.distances[k] = int16_t(330 + 10 * k);
        park.wall_heights[k] = int16_t(8 + k);
    }
    atlantic_game->park = &park;
    atlantic_game->attendance = 41233;
    TEAM* halifax = clubs[0];
    // Empties the lineup so that the one batter placed below is the only one and the rows of the
    // other spots stay empty.
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot)
        halifax->game_lineup[slot].player_id = 0;
    // Player ids are slots here: the box scores look their players up.
    PLAYER* cleanup = add_player(database->players.count + 1, "Ivo", "Marchetti", halifax, 3);
    // Shown as the "L" before his name; with position 3 on the next line his row reads "L I.
    // Marchetti, 1B".
    cleanup->bats = 2;
    cleanup->game_block.game_position = 3;
    // Slots count from 0, so slot 3 is the fourth spot in the order. order_index of side 0 points
    // at the same slot and makes him the batter due up.
    halifax->game_lineup[3].player_id = cleanup->id;
    atlantic_game->order_index[0] = 3;
    // Makes the pitcher left-handed, hence the "LHP" in the expected texts.
    atlantic_game->pitcher->throws = 2;
    struct CASE {
        const char* what;
        int32_t section;
        bool over;
        std::vector<std::string> texts;
        std::string name;  // a name button's caption; empty: none
    };
    const CASE cases[] = {
        {"the matchup, its ratings of 0 as \"-\"", GAME_WEBCAST_MATCHUP, false,
         {"Vs RHB", "Vs LHP", "OK (0 Pitches)", "-"}, "PITCHING: LHP Odin Marsh"},
        {"the matchup of a game over is empty", GAME_WEBCAST_MATCHUP, true, {}, ""},
        {"the statistics, also after the game", GAME_WEBCAST_STATS, true, {"Career", "Last Season", "Today"},
         "PITCHING: LHP ODIN MARSH"},
        {"the box scores", GAME_WEBCAST_BOX_SCORES, false,
         {"HALIFAX HARBOURMEN QUICK BOX-SCORES", "BOSTON BEACONS QUICK BOX-SCORES"}, "L I. Marchetti, 1B"},
        {"the scoring plays", GAME_WEBCAST_SCORING_PLAYS, false, {"SCORING UPDATES"}, ""},
        {"the team information", GAME_WEBCAST_TEAM_INFO, false, {"TEAM INFO", "Available PH"}, ""},
        {"the ballpark", GAME_WEBCAST_BALLPARK_INFO, false, {"HARBOUR FIELD INFO", "41,233", "360 ft, 11 ft"}, ""},
    };
    for (const CASE& c : cases) {
        webcast_overlay_choice = c.section;
        atlantic_game->game_over = c.over ? 1 : 0;
        auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
        ASSERT_NE(page, nullptr) << c.what;
        const SHOWN shown = shown_in(page->view_holder);
        for (const std::string& text : c.texts)
            EXPECT_TRUE(has(shown.texts, text)) << c.what << ": " << text;
        // This case has no texts to find, so the loop above proves nothing. An empty section is
        // shown by the absence of a pitching line, the board's own having gone with the end of the
        // game.
        if (c.section == GAME_WEBCAST_MATCHUP && c.over) {
            for (const std::string& text : shown.texts)
                EXPECT_EQ(text.find("PITCHING:"), std::string::npos) << c.what;
        }
        if (c.name.empty())
            continue;
        const auto at = std::find_if(shown.objects.begin(), shown.objects.end(),
                                     [&](WM_BUTTON* button) { return c.name == button->get_text(); });
        ASSERT_NE(at, shown.objects.end()) << c.what << ": " << ::testing::PrintToString(shown.buttons);
        EXPECT_EQ((*at)->event_callback, &app_global_event) << c.what;
        EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>((*at)->user_data)), LINK_PLAYER) << c.what;
        // The box score's name is the batter in the lineup, while the other sections with a name
        // show the pitcher. A wrong id here would open the wrong player's page.
        EXPECT_EQ((*at)->callback_code, c.section == GAME_WEBCAST_BOX_SCORES ? cleanup->id : atlantic_game->pitcher->id)
            << c.what;
    }
    // The box scores keep an empty spot's row: the batter stands fourth.
    webcast_overlay_choice = GAME_WEBCAST_BOX_SCORES;
    atlantic_game->game_over = 0;
    auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
    ASSERT_NE(page, nullptr);
    WM_GRID* box = nullptr;
    std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
        // Of the grids in the view, one with more than ten rows is taken as a box score.
        if (auto* grid = dynamic_cast<WM_GRID*>(object); grid && grid->row_count > 10)
            box = grid;
        for (int32_t i = 0; i < object->children.count(); ++i)
            find(object->children.at(i));
    };
    find(page->view_holder);
    ASSERT_NE(box, nullptr);
    // Two rows stand above the batters, so slot 3 is in row 2 + 3 = 5 and the first spot in row 2.
    const WM_SCREEN_OBJECT* spot = box->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2 + 3});
    ASSERT_NE(dynamic_cast<const WM_SCRIPT*>(spot), nullptr);
    EXPECT_STREQ(dynamic_cast<const WM_SCRIPT*>(spot)->get_text(), "4");
    EXPECT_EQ(box->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}), nullptr) << "spot 1 is empty";
    // The batter due up is yellow in his club's box.
    const auto* name = dynamic_cast<const WM_BUTTON*>(box->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2 + 3}));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text_colour, skin_style(STYLE_VERDANA_YELLOW)->fg_colour);
    // The scoring plays make the page follow the game's league.
    webcast_overlay_choice = GAME_WEBCAST_SCORING_PLAYS;
    // A wrong league is set on purpose. The view is then built directly, without a frame, and must
    // have replaced it with the league of the webcast's game.
    page->league_id = 1;
    page->create_webcast_view();
    EXPECT_EQ(page->league_id, atlantic->league_id);
    webcast_overlay_choice = kept;
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    atlantic_game->park = nullptr;
}

// The right column beside the board lists the league's latest updates and
// its games' tiles, only when wider than 500 pixels: 3 updates in a view
// of 700 pixels, 5 above; its scroll position outlives the rebuilds.
TEST_F(ScheduleLive, TheRightColumnShowsTheOtherGamesWhenThereIsRoom)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    // With the homer and the final of live_day the league now has six updates, one more than the
    // longest list shows. A limit of 5 therefore really cuts something off: the homer, the oldest.
    for (int16_t k = 0; k < 4; ++k)
        update(*atlantic, "HAL: another run scores.", int16_t(3 + k), 0, int16_t(2 + k), true);
    WM_SCREEN_OBJECT* content = wm_areas[WM_AREA_CONTENT];
    const int16_t kept_width = content->width, kept_height = content->height;
    // Sizes the screen and the content area before the page is made, since the view decides on its
    // column from the room it finds. The screen is 200 pixels higher than the area.
    const auto open_at = [&](int32_t width, int32_t height) {
        WM_TEST_BENCH::set_screen_size(int16_t(width), int16_t(height + 200));
        content->resize(int16_t(width), int16_t(height), false);
        return live_page(SCHEDULE_VIEW_WEBCAST);
    };
    // The view's size from the area's: the frame takes the same every time.
    LEAGUE_SCHEDULE_PAGE* page = open_at(1700, 900);
    ASSERT_NE(page, nullptr);
    // Measured on one opened page instead of written as numbers: the cases below need an exact
    // size of the view, and the page's frame takes a fixed part of the area.
    const int32_t extra_width = 1700 - page->view_holder->width;
    const int32_t extra_height = 900 - page->view_holder->height;
    // Comes to 1061, so a view 1061 + 501 = 1562 pixels wide leaves the first width at which the
    // column appears.
    const int32_t board_right = 602 - 1 + 460;  // the column starts where the widest board ends
    struct CASE {
        const char* what;
        int32_t column_width, view_height;
        bool shown;
        size_t updates;
    };
    // Pairs on both sides of each limit: 500 and 501 pixels for the width, 700 and 701 for the
    // height. Both limits are exclusive.
    const CASE cases[] = {
        {"a column of 500 pixels stays empty", 500, 900, false, 0},
        {"501 pixels show it", 501, 900, true, 5},
        {"a view 700 pixels high shows 3 updates", 501, 700, true, 3},
        {"701 pixels show 5", 501, 701, true, 5},
    };
    for (const CASE& c : cases) {
        page = open_at(board_right + c.column_width + extra_width, c.view_height + extra_height);
        ASSERT_NE(page, nullptr) << c.what;
        // Makes sure the measured frame gave the intended height; otherwise the cases would miss
        // the limit they are meant to test.
        ASSERT_EQ(page->view_holder->height, c.view_height) << c.what;
        EXPECT_EQ(page->coverage_grid_1 != nullptr, c.shown) << c.what;
        if (!page->coverage_grid_1)
            continue;
        const SHOWN shown = shown_in(page->coverage_grid_1);
        // Newest first: the four runs, then the other game's end.
        const size_t runs = size_t(std::count(shown.texts.begin(), shown.texts.end(), "HAL: another run scores."));
        // The final is the fifth newest, so it appears with 5 updates and not with 3, where the
        // newest runs fill the list.
        EXPECT_EQ(runs + (has(shown.texts, "Game over: Tucson wins.") ? 1 : 0), c.updates) << c.what;
        EXPECT_EQ(runs, std::min<size_t>(c.updates, 4)) << c.what;
        EXPECT_FALSE(has(shown.texts, "Elsewhere: another league's run.")) << c.what;
        EXPECT_TRUE(has(shown.texts, "SCORING UPDATES")) << c.what;
        EXPECT_TRUE(has(shown.texts, "SCORES")) << c.what;
        EXPECT_TRUE(has(shown.texts, "[Box ]")) << c.what << ": the finished game's tile";
    }
    ASSERT_NE(page->coverage_grid_1, nullptr);
    // The grid may limit the position to what it can scroll, so the value is read back and
    // compared instead of the 120 asked for.
    page->coverage_grid_1->set_scroll_position(120);
    const int32_t scrolled = page->coverage_grid_1->scroll_position();
    // No frame runs between the scroll and the rebuild, so the test stores the place on the page
    // itself; the rebuild takes it from there.
    page->coverage_scroll_1 = scrolled;
    page->create_webcast_view();
    ASSERT_NE(page->coverage_grid_1, nullptr);
    EXPECT_EQ(page->coverage_grid_1->scroll_position(), scrolled);
    // The page made for the wide area is replaced before the area and the screen get their old
    // sizes back.
    show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    content->resize(kept_width, kept_height, false);
    WM_TEST_BENCH::set_screen_size(1024, 768);
}

// The last play stands under the batter's and pitcher's lines while the
// game goes on; after the final out the lines go and it moves up to y 72.
// The narration's style marks do not reach the board.
TEST_F(ScheduleLive, TheLastPlayMovesUpOnceTheGameIsOver)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    atlantic_game->narration_on = 1;
    atlantic_game->add_text("<b>Quintero</b> flies out to center.");
    // Closes the play, so that its text counts as the last play and not as one still going on.
    atlantic_game->end_current_play();
    struct CASE {
        const char* what;
        bool over;
        int32_t top;
        bool lines;
    };
    const CASE cases[] = {
        {"under way", false, 108, true},
        {"over", true, 72, false},
    };
    for (const CASE& c : cases) {
        atlantic_game->game_over = c.over ? 1 : 0;
        auto* page = live_page(SCHEDULE_VIEW_WEBCAST);
        ASSERT_NE(page, nullptr) << c.what;
        HYPER_TEXT* play = nullptr;
        WM_SCREEN_OBJECT* board = nullptr;
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            for (int32_t i = 0; i < object->children.count(); ++i) {
                WM_SCREEN_OBJECT* child = object->children.at(i);
                // A match at position 0 means that the text begins with the words; the same test
                // is used for the batting line below.
                if (auto* hyper = dynamic_cast<HYPER_TEXT*>(child);
                    hyper && std::string(hyper->text).rfind("LAST PLAY ", 0) == 0) {
                    play = hyper;
                    // The parent is kept because the expected heights, 108 and 72, count from the
                    // top of the board and not of the screen.
                    board = object;
                }
                find(child);
            }
        };
        find(page->view_holder);
        ASSERT_NE(play, nullptr) << c.what;
        EXPECT_EQ(play->y - board->y, c.top) << c.what;
        EXPECT_STREQ(play->text, "LAST PLAY Quintero flies out to center.") << c.what;
        const SHOWN shown = shown_in(page->view_holder);
        const bool lines = std::any_of(shown.texts.begin(), shown.texts.end(),
                                       [](const std::string& text) { return text.rfind("HAL BATTING:", 0) == 0; });
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    atlantic_game->game_over = 0;
}

// The pitch table stands below the strike zone only in a panel taller
// than 226 pixels (the view's panel then taller than 666).
TEST_F(ScheduleLive, ThePitchTableNeedsItsRoom)
{
    live_day();
    // One pixel on either side of the limit: 226 is still too low and 227 is enough.
    for (const auto& [height, table] : {std::pair{226, false}, std::pair{227, true}}) {
        auto* panel =
            make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, 180, int16_t(height)}, .style = "BLANK"});
        ASSERT_NE(panel, nullptr);
        game_pitch_sequence(*atlantic_game, panel);
        bool found = false;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            // Any grid under the panel counts as the pitch table.
            found = found || dynamic_cast<WM_GRID*>(object) != nullptr;
            for (int32_t i = 0; i < object->children.count(); ++i)
                walk(object->children.at(i));
        };
        walk(panel);
        EXPECT_EQ(found, table) << height << " pixels";
        delete panel;
    }
}

TEST_F(ScheduleLive, TheWebcastsWeatherLines)
{
    struct CASE {
        const char* what;
        uint8_t roof;
        int32_t sky, temperature, wind, direction;
        std::vector<std::string> lines;
        const char* icon;
    };
    // The same sky value 4 is snow at 33 degrees and rain at 34. A closed roof leaves one line,
    // with no sky, wind or icon, and a wind of 0 reads "No wind" whatever its direction. The
    // string is split after \xB0 because the F would otherwise be read as part of the hexadecimal
    // escape.
    const CASE cases[] = {
        {"roof closed", 1, 1, 68, 12, 0, {"Weather: Roof closed, 68 degrees"}, nullptr},
        {"snow at 33", 0, 4, 33, 0, 3, {"Weather: Snow, 33 \xB0" "F", "No wind"}, "WEATHER_SNOW"},
        {"rain at 34", 0, 4, 34, 5, 7, {"Weather: Rain, 34 \xB0" "F", "Wind right to left at 5 mph"}, "WEATHER_RAIN"},
        {"clear, wind out", 0, 1, 75, 12, 0, {"Weather: Clear skies, 75 \xB0" "F", "Wind out to left at 12 mph"},
         "WEATHER_SUNNY"},
        {"partly cloudy", 0, 2, 60, 0, 0, {"Weather: Partly Cloudy, 60 \xB0" "F", "No wind"}, "WEATHER_PARTLY_CLOUDY"},
    };
    for (const CASE& c : cases) {
        // A game on its own, without teams or schedule entry: the weather texts are made from
        // these five fields.
        GAME game;
        game.roof_closed = c.roof;
        game.sky = c.sky;
        game.temperature = c.temperature;
        game.wind_speed = c.wind;
        game.wind_direction = c.direction;
        EXPECT_EQ(webcast_weather_lines(game), c.lines) << c.what;
        const char* icon = webcast_weather_icon(game);
        // A closed roof gives a null icon. Both sides are turned into strings first, so null
        // compares as empty and a failure prints readable names.
        EXPECT_EQ(icon ? std::string(icon) : std::string(), c.icon ? std::string(c.icon) : std::string()) << c.what;
    }
}

TEST_F(ScheduleLive, TheRealTimeStepRebuildsOnlyAShownLiveView)
{
    live_day();
    struct CASE {
        const char* what;
        int32_t view;
        bool rebuilt;
    };
    const CASE cases[] = {
        {"the live coverage", SCHEDULE_VIEW_LIVE_COVERAGE, true},
        {"the webcast", SCHEDULE_VIEW_WEBCAST, true},
        {"the scores", SCHEDULE_VIEW_SCORES, false},
    };
    for (const CASE& c : cases) {
        auto* page = live_page(c.view);
        ASSERT_NE(page, nullptr) << c.what;
        // A marker the rebuild must throw away.
        WM_SCRIPT* marker = page->view_holder
                                ? make_widget<WM_SCRIPT>(page->view_holder, WM_LABEL_LAYOUT{.text = "stale"})
                                : nullptr;
        // The result says whether a live view was rebuilt, so the caller can tell a refresh from a
        // page that was left alone.
        EXPECT_EQ(refresh_live_schedule_page(), c.rebuilt) << c.what;
        // A view without a holder got no marker, so there is nothing to look for; the return value
        // alone decides there.
        if (page->view_holder) {
            EXPECT_FALSE(has(shown_in(page->view_holder).texts, "stale")) << c.what;
        }
        (void)marker;
    }
}

// The pages register the refresh with the league pages; the world's step
// then rebuilds the shown coverage once a second of the real-time day.
TEST_F(ScheduleLive, TheWorldsStepRefreshesTheShownCoverage)
{
    live_day();
    // The games lie ahead of the clock, so the step plays no pitch.
    for (int32_t i = 0; i < world->games_in_progress.count; ++i)
        static_cast<GAME*>(world->games_in_progress.get(i))->start_seconds = 80000;
    // Installs the refresh that the world's step calls. It is global, so the end of the test takes
    // it and the registered pages off again.
    register_league_pages();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->view_holder, nullptr);
    make_widget<WM_SCRIPT>(page->view_holder, WM_LABEL_LAYOUT{.text = "stale"});
    // Below the 80000 at which the games start, so the step finds a running day with no pitch due.
    world->rts_clock = 70000;
    // Both ticks are set two seconds back, more than the one second between refreshes, so a single
    // step is enough to cause one and the test need not wait.
    world->rts_last_tick = world->rts_last_refresh = get_tick_count() - 2000;
    world->run_real_time_step();
    EXPECT_FALSE(has(shown_in(page->view_holder).texts, "stale"));
    EXPECT_TRUE(has(shown_in(page->view_holder).texts, "SCORING UPDATES"));
    // Undoes register_league_pages: the refresh hook and the class and constructor of each page
    // would otherwise stay in place for the tests that run after this one.
    set_live_schedule_refresh(nullptr);
    for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
        register_page_class(id, nullptr);
        register_page_constructor(id, nullptr);
    }
}

// The day as the user plays it: started from the schedule, then left to
// the frames. The page framework drives the world's clock on every frame,
// the clock plays the games, and the shown coverage follows them to their
// finals (before, no frame ever moved the day: nothing began).
TEST_F(ScheduleLive, ARealTimeDayOfFourGamesPlaysToItsFinalsFrameByFrame)
{
    register_league_pages();
    SCHEDULED_GAME* day[4] = {};
    for (int32_t i = 0; i < 4; ++i) {
        TEAM* away = clubs[size_t(2 * i)];
        TEAM* home = clubs[size_t(2 * i + 1)];
        // These games are really played, so both clubs need full rosters, unlike the made-up games
        // of live_day.
        give_generated_roster(database, away);
        give_generated_roster(database, home);
        day[i] = add_game(TODAY, away, home, 0, 0);
        day[i]->played = 0;
        day[i]->innings = 0;
        day[i]->time = int16_t(1905 + 30 * i);
    }
    world->latest_date_simulated = world->current_date;
    ASSERT_TRUE(world->start_real_time_day(nullptr));
    ASSERT_EQ(world->games_in_progress.count, 4);
    // Faster than the 1 set by the fixture, so that the day fits into the frames allowed below.
    world->rts_speed = 20;
    const int32_t first_clock = world->rts_clock;
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->view_holder, nullptr);
    // A copy of the texts as the day begins, to be compared with later ones while the widgets
    // themselves are replaced.
    const std::vector<std::string> at_start = shown_in(page->view_holder).texts;

    // Each read of the bench's clock is a second: the frames move the day.
    WM_TEST_BENCH::step_clock(1000);
    bool followed = false;
    int32_t frames = 0;
    // Ends when the day stops running. The limit of 4000 frames turns a day that never finishes
    // into a failed expectation instead of an endless test.
    for (; frames < 4000 && world->rts_running; ++frames) {
        WM_TEST_BENCH::frame();
        // The holder is read anew each time because rebuilds replace what it shows. It is looked
        // at only while the day still runs, so the change at its end cannot pass for following the
        // games.
        if (world->rts_running && !followed)
            followed = page->view_holder && shown_in(page->view_holder).texts != at_start;
    }
    WM_TEST_BENCH::step_clock(10);
    EXPECT_GT(frames, 1) << "the day goes on over frames";
    // Three hours are 10800 seconds, counted from the clock at the start of the day.
    EXPECT_GT(world->rts_clock, first_clock + 3 * 3600) << "the clock ran through the games";
    EXPECT_TRUE(followed) << "the coverage is rebuilt as the games go on";
    EXPECT_FALSE(world->rts_running) << "after " << frames << " frames";
    EXPECT_EQ(world->games_in_progress.count, 0);
    for (const SCHEDULED_GAME* game : day) {
        EXPECT_TRUE(game->played);
        EXPECT_GE(game->innings, 9);
        EXPECT_NE(game->runs[0], game->runs[1]) << "a final has a winner";
    }
    set_live_schedule_refresh(nullptr);
    for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
        register_page_class(id, nullptr);
        register_page_constructor(id, nullptr);
    }
}

// A click on a tab opens that view filled: the frame's selection is the
// view (the value its click sends is none, and every tab opened blank).
TEST_F(ScheduleLive, ATabClickOpensTheChosenViewFilled)
{
    live_day();
    world->webcast_game_id = atlantic->game_id;
    register_league_pages();
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    struct CASE {
        const char* tab;
        int32_t view;
        const char* shown;  // the start of a text of the view
    };
    const CASE cases[] = {
        {"LIVE GAME WEBCAST", SCHEDULE_VIEW_WEBCAST, "Win probability "},
        {"SCORES", SCHEDULE_VIEW_SCORES, nullptr},
        {"LIVE COVERAGE!", SCHEDULE_VIEW_LIVE_COVERAGE, "SCORING UPDATES"},
        {"LIVE GAME WEBCAST", SCHEDULE_VIEW_WEBCAST, "Win probability "},
    };
    // One page leads to the next, so the webcast is opened once from the coverage and once more
    // after the other views, and the coverage is reached from the scores.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_NE(page->frame, nullptr);
        WM_BUTTON* tab = nullptr;
        // The array has room for tabs that are not there, so a null is skipped. The caption must
        // match in full.
        for (WM_BUTTON* button : page->frame->tab_buttons)
            if (button && std::string(button->get_text()) == c.tab)
                tab = button;
        ASSERT_NE(tab, nullptr);
        // Aims at the tab's middle. The move, the press and the release each get a frame of their
        // own, so the interface sees them as separate steps of one click.
        WM_TEST_BENCH::move_mouse(tab->x + tab->width / 2, tab->y + tab->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        // The click leaves the new page waiting for the content area; this puts it in place, and
        // the frame after it draws it.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        // The click made a new page, so the pointer is taken afresh before the checks and for the
        // next round.
        page = dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->view, c.view);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->selected_id, c.view);
        if (c.shown) {
            ASSERT_NE(page->view_holder, nullptr);
            const std::vector<std::string> texts = shown_in(page->view_holder).texts;
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const std::string& text) { return text.rfind(c.shown, 0) == 0; }));
        } else {
            // The scores are judged by the page's list of games, which must not be empty, and not
            // by a text of the view.
            EXPECT_FALSE(page->games.empty());
        }
    }
    set_live_schedule_refresh(nullptr);
    for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
        register_page_class(id, nullptr);
        register_page_constructor(id, nullptr);
    }
}

TEST_F(ScheduleLive, TheTileGridKeepsItsScrollOverARebuild)
{
    live_day();
    // Six more games, not begun, bring the day to ten tiles, enough to make the grid longer than
    // its view. The remainders keep both clubs among the first six and always one apart.
    for (int32_t i = 0; i < 6; ++i)
        running(todays_game(clubs[i % 6], clubs[(i + 1) % 6], 1300 + i), 0, 0);
    auto* page = live_page(SCHEDULE_VIEW_LIVE_COVERAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->coverage_grid_1, nullptr);
    page->coverage_grid_1->set_scroll_position(174);
    WM_TEST_BENCH::frame();  // the monitor keeps the place
    // The grid may settle on a place other than the 174 asked for, so the one it really took is
    // what must survive.
    const int32_t kept = page->coverage_grid_1->scroll_position();
    // At 0 the comparison below would hold for a grid that forgets its place, so the test insists
    // on a real scroll.
    ASSERT_GT(kept, 0) << "the grid must scroll for this test";
    ASSERT_TRUE(refresh_live_schedule_page());
    // Read through the page again, since the refresh may have made a new grid.
    EXPECT_EQ(page->coverage_grid_1->scroll_position(), kept);
}

}  // namespace
