// Drops on the game screen over a game of two generated clubs: the field and
// replay markers, the lineup before the first pitch, and the substitutions,
// pitching changes and warm-ups during the game with their rules and
// questions.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/play/handler_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/sys/input.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/screen_areas.h"

namespace {

using framework_test::BOX_RECORDER;

class GAME_TEST_PAGE : public WM_PAGE_BASE, public GAME_DROP_PAGE {
public:
    GAME_TEST_PAGE() : WM_PAGE_BASE(1, WM_AREA_GAME) {}
    void create() override {}
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override
    {
        auto found = cells.find(object);
        if (found == cells.end())
            return false;
        *cell = found->second;
        return true;
    }
    void refresh_after_drop() override { ++refreshes; }
    GAME* drop_game() override { return game; }
    int32_t drop_view() override { return view; }
    bool bullpen_shown() override { return bullpen; }
    bool replay_field_shown() override { return replay; }
    PARK_COORDINATES* shown_park_points() override { return &points; }
    DROP_POINT_TABLE overlay_points() override { return DROP_POINT_TABLE{overlay_x, overlay_y, 30}; }
    bool confirm_substitutions() override { return confirm; }
    void show_game_box(const char* text, const char* title) override { boxes.push_back(std::string(title) + ": " + text); }

    GAME* game = nullptr;
    int32_t view = 5;
    bool bullpen = true;
    bool replay = false;
    bool confirm = false;
    PARK_COORDINATES points;
    int16_t overlay_x[30] = {};
    int16_t overlay_y[30] = {};
    std::map<const WM_SCREEN_OBJECT*, DROP_CELL> cells;
    std::vector<std::string> boxes;
    int32_t refreshes = 0;
};

GAME_TEST_PAGE* game_page = nullptr;

class GameDrops : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        rate_game_positions(game);
        for (int side = 0; side < 2; ++side) {
            game->side_starting_pitcher[side] = game->side_pitcher[side];
            TEAM* team = game->teams[side];
            // Eight fielders and the pitcher batting ninth.
            team->game_lineup[8] = LINEUP_SPOT{game->side_pitcher[side]->id, 1};
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
                const LINEUP_SPOT& entry = team->game_lineup[spot];
                if (entry.position >= 1 && entry.position <= 10)
                    team->position_players[entry.position] = entry.player_id;
                if (entry.position == 1)
                    game->pitcher_spot[side] = static_cast<int16_t>(spot);
            }
        }
        game->human_managed[0] = game->human_managed[1] = 1;
        game->human_substitutions[0] = game->human_substitutions[1] = 1;
        // Two managers at one keyboard, one club each: the home club's at
        // the keys (the views below are the home club's unless a test
        // hands the keys to the visitors' manager).
        for (int side = 0; side < 2; ++side) {
            managers[side] = new HUMAN_MANAGER;
            database->add_human_manager(managers[side]);
            managers[side]->set_commissioner_mode(false);
            managers[side]->team_id = game->teams[side]->team_id;
        }
        database->active_human_manager = managers[1];
        page.game = game;
        game_page = &page;
        saved_reader = drop_page_reader;
        drop_page_reader = [](int32_t area) -> WM_PAGE_BASE* { return area == WM_AREA_GAME ? game_page : nullptr; };
        saved_area = wm_current_area;
        wm_current_area = WM_AREA_GAME;
    }
    void TearDown() override
    {
        drop_page_reader = saved_reader;
        game_page = nullptr;
        wm_current_area = saved_area;
        HandlerTest::TearDown();
    }
    PLAYER* bench_player(int side, bool pitcher, int skip = 0)
    {
        TEAM* team = game->teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if ((player->position == 1) == pitcher && !team->is_in_game_lineup(player->id) &&
                player != game->side_pitcher[side] && !player->game_block.game_has_played && skip-- == 0)
                return player;
        }
        return nullptr;
    }
    int spot_of(int side, int position) const
    {
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (game->teams[side]->game_lineup[spot].position == position)
                return spot;
        return -1;
    }
    WM_SCREEN_OBJECT* cell(int32_t kind, int32_t column = 0)
    {
        objects.push_back(std::make_unique<WM_SCREEN_OBJECT>(true, nullptr, nullptr, 0));
        page.cells[objects.back().get()] = DROP_CELL{kind, 0, column, 0};
        return objects.back().get();
    }
    // The home side's (view 5) lineup view unless the view is set.
    void drop(WM_SCREEN_OBJECT* target, const PLAYER* player, int32_t source = 0)
    {
        drop_value(target, player ? player->id : 0, source);
    }
    static void drop_value(WM_SCREEN_OBJECT* target, int32_t value, int32_t source, int16_t x0 = 0, int16_t y0 = 0,
                           int16_t x1 = 0, int16_t y1 = 0)
    {
        mouse_x = x0;
        mouse_y = y0;
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_STARTED, value, source);
        mouse_x = x1;
        mouse_y = y1;
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_DROPPED, value, source);
    }
    static std::string name(const PLAYER* player) { return player->get_full_name(false).c_str(); }

    GAME_TEST_PAGE page;
    HUMAN_MANAGER* managers[2] = {};
    BOX_RECORDER recorder;
    WM_PAGE_BASE* (*saved_reader)(int32_t) = nullptr;
    int32_t saved_area = 0;
    std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> objects;
    WM_SCREEN_OBJECT background{true, nullptr, nullptr, 0};
};

// While batting: the spot of the runner on second takes a pinch runner, the
// batter's spot a pinch hitter; the question is asked only with the
// preference, and "No" changes nothing.
TEST_F(GameDrops, BattingSideSubstitutions)
{
    page.view = 4;  // the visitors bat, their manager at the keys
    database->active_human_manager = managers[0];
    const int runner_spot = 3;
    game->runner[1] = game->lineup_player(0, runner_spot);
    const struct {
        const char* what;
        int spot;
        int kind;
    } cases[] = {{"the runner on second", runner_spot, 12}, {"the batter", 0, 11}};
    for (int i = 0; const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* newcomer = bench_player(0, false);
        ASSERT_NE(newcomer, nullptr);
        drop(cell(DROP_CELL_GAME_SPOT, c.spot), newcomer);
        EXPECT_EQ(game->teams[0]->game_lineup[c.spot].player_id, newcomer->id);
        EXPECT_EQ(game->teams[0]->game_lineup[c.spot].position, c.kind);
        EXPECT_EQ(page.refreshes, ++i);
    }
    EXPECT_TRUE(BOX_RECORDER::boxes.empty()) << "no question without the preference";

    page.confirm = true;
    PLAYER* newcomer = bench_player(0, false);
    PLAYER* replaced = game->lineup_player(0, 5);
    BOX_RECORDER::answers = {MESSAGE_BOX_ANSWER_NO};
    drop(cell(DROP_CELL_GAME_SPOT, 5), newcomer);
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Question");
    EXPECT_EQ(BOX_RECORDER::boxes[0].text,
              "Do you want to insert " + name(newcomer) + " into the number 6 slot, replacing " + name(replaced) + "?");
    EXPECT_EQ(game->teams[0]->game_lineup[5].player_id, replaced->id);
    BOX_RECORDER::answers = {MESSAGE_BOX_ANSWER_YES};
    drop(cell(DROP_CELL_GAME_SPOT, 5), newcomer);
    EXPECT_EQ(game->teams[0]->game_lineup[5].player_id, newcomer->id);
    // He has played now: he may not come in again.
    drop(cell(DROP_CELL_GAME_SPOT, 6), newcomer);
    EXPECT_NE(game->teams[0]->game_lineup[6].player_id, newcomer->id);
}

// While fielding: a defensive substitution takes the replaced player's
// position; the pitcher who has faced nobody is not replaced on his spot;
// injured or unavailable players and other teams' sides take no drop.
TEST_F(GameDrops, FieldingSideSubstitutions)
{
    const int shortstop = spot_of(1, 6);
    ASSERT_GE(shortstop, 0);
    PLAYER* glove = bench_player(1, false);
    drop(cell(DROP_CELL_GAME_SPOT, shortstop), glove);
    EXPECT_EQ(game->teams[1]->game_lineup[shortstop].player_id, glove->id);
    EXPECT_EQ(game->teams[1]->game_lineup[shortstop].position, 6);
    EXPECT_EQ(game->teams[1]->position_players[6], glove->id);

    PLAYER* starter = game->side_pitcher[1];
    PLAYER* reliever = bench_player(1, true);
    const int pitcher_spot = spot_of(1, 1);
    drop(cell(DROP_CELL_GAME_SPOT, pitcher_spot), reliever);
    EXPECT_EQ(game->teams[1]->game_lineup[pitcher_spot].player_id, starter->id);
    EXPECT_EQ(game->side_pitcher[1], starter);
    EXPECT_EQ(page.refreshes, 1);

    PLAYER* injured = bench_player(1, false, 0);
    PLAYER* resting = bench_player(1, false, 1);
    PLAYER* day_to_day = bench_player(1, false, 2);
    PLAYER* spare = bench_player(1, false, 3);
    ASSERT_NE(spare, nullptr);
    injured->injury_is_injured = 1;
    resting->unavailable_days = 2;
    for (PLAYER* player : {injured, resting}) {
        drop(cell(DROP_CELL_GAME_SPOT, 0), player);
        EXPECT_NE(game->teams[1]->game_lineup[0].player_id, player->id);
    }
    day_to_day->injury_is_injured = 1;
    day_to_day->injury_dtd_injury = 1;
    drop(cell(DROP_CELL_GAME_SPOT, 0), day_to_day);
    EXPECT_EQ(game->teams[1]->game_lineup[0].player_id, day_to_day->id);

    game->human_managed[1] = 0;
    drop(cell(DROP_CELL_GAME_SPOT, 2), spare);
    EXPECT_NE(game->teams[1]->game_lineup[2].player_id, spare->id);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0], "Information: You are not allowed to control this team.");
}

// The pitcher cell: a hitter there while the pitcher bats is refused with a
// hint; a pitcher comes in. The bullpen: a pitcher warms up once, a second
// one in his slot sends him down; from the bullpen onto the pitcher cell he
// comes in, elsewhere he sits down.
TEST_F(GameDrops, PitcherAndBullpen)
{
    PLAYER* hitter = bench_player(1, false);
    drop(cell(DROP_CELL_GAME_PITCHER), hitter);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0], "Error!: Please drag & drop the pinch hitter to the lineup instead!");
    EXPECT_EQ(game->side_pitcher[1]->position, 1);

    PLAYER* first = bench_player(1, true, 0);
    PLAYER* second = bench_player(1, true, 1);
    WM_SCREEN_OBJECT* slot0 = cell(DROP_CELL_BULLPEN, 0);
    WM_SCREEN_OBJECT* slot1 = cell(DROP_CELL_BULLPEN, 1);
    page.confirm = true;
    BOX_RECORDER::answers = {MESSAGE_BOX_ANSWER_YES};
    drop(slot0, first);
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Do you want to warm up " + name(first) + "?");
    EXPECT_EQ(game->bullpen_slots[1][0], first->id);
    EXPECT_TRUE(first->game_block.warming_up);
    // The same pitcher again: refused before any question.
    drop(slot1, first);
    EXPECT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(game->bullpen_slots[1][1], 0);
    page.confirm = false;
    drop(slot0, second);
    EXPECT_EQ(game->bullpen_slots[1][0], second->id);
    EXPECT_FALSE(first->game_block.warming_up);
    drop(slot1, first);
    // With the bullpen hidden its cells take nothing; slots outside the two
    // are none.
    page.bullpen = false;
    PLAYER* third = bench_player(1, true, 2);
    drop(slot0, third);
    page.bullpen = true;
    drop(cell(DROP_CELL_BULLPEN, 2), third);
    drop(cell(DROP_CELL_BULLPEN, -1), third);
    EXPECT_FALSE(third->game_block.warming_up);

    // From the bullpen (source 2): elsewhere he sits down; onto the pitcher
    // cell he comes in and leaves the warm-up slots.
    drop(&background, second, 2);
    EXPECT_FALSE(second->game_block.warming_up);
    EXPECT_EQ(game->bullpen_slots[1][0], 0);
    drop(cell(DROP_CELL_GAME_PITCHER), first, 2);
    EXPECT_EQ(game->side_pitcher[1], first);
    EXPECT_EQ(game->bullpen_slots[1][1], 0);
    EXPECT_FALSE(first->game_block.warming_up);
    // The pitcher in the game takes no drop of his own.
    const int32_t refreshes = page.refreshes;
    drop(&background, first, 2);
    EXPECT_EQ(page.refreshes, refreshes);
}

// Within the bullpen a reliever moves to the other slot and its holder
// stops warming in his old one; sent from the bullpen into the lineup he
// leaves it.
TEST_F(GameDrops, BullpenMovesAndRelieversSentIn)
{
    PLAYER* first = bench_player(1, true, 0);
    PLAYER* second = bench_player(1, true, 1);
    drop(cell(DROP_CELL_BULLPEN, 0), first);
    drop(cell(DROP_CELL_BULLPEN, 1), second);
    ASSERT_EQ(game->bullpen_slots[1][1], second->id);
    drop(cell(DROP_CELL_BULLPEN, 1), first, 2);
    EXPECT_EQ(game->bullpen_slots[1][1], first->id);
    EXPECT_EQ(game->bullpen_slots[1][0], second->id);
    EXPECT_TRUE(first->game_block.warming_up);
    EXPECT_FALSE(second->game_block.warming_up);

    const int shortstop = spot_of(1, 6);
    drop(cell(DROP_CELL_GAME_SPOT, shortstop), first, 2);
    EXPECT_EQ(game->teams[1]->game_lineup[shortstop].player_id, first->id);
    EXPECT_EQ(game->bullpen_slots[1][1], 0);
    EXPECT_EQ(game->bullpen_slots[1][0], second->id);
}

// Who may change a side: only a club the manager at the keys may run; the
// other local manager's club is not his to change, online or not.
TEST_F(GameDrops, OnlyAClubTheKeyboardMayRunTakesDrops)
{
    const struct {
        const char* what;
        int keys;  // the manager at the keys
        bool online;
        bool owned;  // the home club is managers[1]'s, else nobody's
        bool human_run;
        bool allowed;
    } cases[] = {
        {"his own club", 1, false, true, true, true},
        {"his own club in an online league", 1, true, true, true, true},
        {"the other local manager's club", 0, false, true, true, false},
        {"the other manager's club in an online league", 0, true, true, true, false},
        {"a club nobody here owns", 1, false, false, true, false},
        {"his own club while the computer runs it in this game", 1, false, true, false, false},
    };
    const int shortstop = spot_of(1, 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        database->active_human_manager = managers[c.keys];
        managers[1]->team_id = c.owned ? game->teams[1]->team_id : 0;
        game->human_managed[1] = c.human_run ? 1 : 0;
        page.boxes.clear();
        // A refused drop leaves him on the bench for the next case.
        PLAYER* glove = bench_player(1, false);
        ASSERT_NE(glove, nullptr);
        const int32_t before = game->teams[1]->game_lineup[shortstop].player_id;
        drop(cell(DROP_CELL_GAME_SPOT, shortstop), glove);
        EXPECT_EQ(game->teams[1]->game_lineup[shortstop].player_id, c.allowed ? glove->id : before);
        EXPECT_EQ(page.boxes.empty(), c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(page.boxes[0], "Information: You are not allowed to control this team.");
        }
    }
    database->world->settings.online_league_mode = 0;
}

// A name holding a token of the question stays as written in it, and the
// question's "No" changes nothing but the view is built again.
TEST_F(GameDrops, TheQuestionShowsNamesAsWritten)
{
    page.confirm = true;
    PLAYER* newcomer = bench_player(1, false);
    newcomer->set_first_name(database, "%o");
    newcomer->set_last_name(database, "Smith %n");
    PLAYER* replaced = game->lineup_player(1, 2);
    BOX_RECORDER::answers = {MESSAGE_BOX_ANSWER_NO};
    drop(cell(DROP_CELL_GAME_SPOT, 2), newcomer);
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].text,
              "Do you want to insert %o Smith %n into the number 3 slot, replacing " + name(replaced) + "?");
    EXPECT_EQ(game->teams[1]->game_lineup[2].player_id, replaced->id);
    EXPECT_EQ(page.refreshes, 1) << "asked: the view is built again";
}

// After the last out no drop changes the game, whether or not the club
// still has a pitcher on its books.
TEST_F(GameDrops, AFinishedGameTakesNoDrop)
{
    game->game_over = 1;
    for (int32_t pitcher : {game->teams[1]->position_players[1], 0}) {
        SCOPED_TRACE(pitcher);
        game->teams[1]->position_players[1] = pitcher;
        PLAYER* glove = bench_player(1, false);
        const int32_t before = game->teams[1]->game_lineup[0].player_id;
        drop(cell(DROP_CELL_GAME_SPOT, 0), glove);
        EXPECT_EQ(game->teams[1]->game_lineup[0].player_id, before);
        EXPECT_EQ(page.refreshes, 0);
        EXPECT_TRUE(page.boxes.empty());
    }
}

// Before the first pitch the drops edit the game lineup itself.
TEST_F(GameDrops, BeforeTheFirstPitch)
{
    game->awaiting_start = 1;
    game->use_dh[1] = 1;
    TEAM* team = game->teams[1];
    PLAYER* newcomer = bench_player(1, false);
    drop(cell(DROP_CELL_GAME_SPOT, 2), newcomer);
    EXPECT_EQ(team->game_lineup[2].player_id, newcomer->id);
    EXPECT_FALSE(newcomer->game_block.game_has_played);
    const int32_t third = team->game_lineup[4].player_id;
    drop(cell(DROP_CELL_GAME_SPOT, 4), newcomer, 1);
    EXPECT_EQ(team->game_lineup[4].player_id, newcomer->id);
    EXPECT_EQ(team->game_lineup[2].player_id, third);
    drop(&background, newcomer, 1);
    EXPECT_FALSE(team->is_in_game_lineup(newcomer->id));

    PLAYER* starter = bench_player(1, true);
    team->position_players[1] = 0;
    drop(cell(DROP_CELL_GAME_PITCHER), starter);
    EXPECT_EQ(team->game_starting_pitcher_id, starter->id);
    EXPECT_EQ(team->game_lineup[8].player_id, starter->id);
    // A lineup player is no game pitcher.
    drop(cell(DROP_CELL_GAME_PITCHER), game->lineup_player(1, 0));
    EXPECT_EQ(team->game_starting_pitcher_id, starter->id);
    // Out of range spots and ids.
    drop(cell(DROP_CELL_GAME_SPOT, 9), bench_player(1, false));
    drop(cell(DROP_CELL_GAME_SPOT, -2), bench_player(1, false));
    drop_value(cell(DROP_CELL_GAME_SPOT, 1), 987654, 0);
    drop_value(cell(DROP_CELL_GAME_SPOT, 1), 0, 0);
    EXPECT_EQ(page.refreshes, 4);
}

// The markers: the replay picture's move is scaled to the 640 x 480 field
// (a picture 320 wide doubles it); a box's drag moves the overlay table's
// entries within the table by the mouse's move.
TEST_F(GameDrops, MarkersAreScaledToTheField)
{
    page.replay = true;
    WM_SCREEN_OBJECT* replay = cell(DROP_CELL_REPLAY_PICTURE);
    replay->width = 320;
    replay->height = 240;
    page.points.positions_x[8] = 300;
    page.points.positions_y[8] = 100;
    drop_value(replay, 8, 0, 100, 100, 110, 95);
    EXPECT_EQ(page.points.positions_x[8], 320);
    EXPECT_EQ(page.points.positions_y[8], 90);
    // A picture without size moves nothing.
    replay->width = 0;
    drop_value(replay, 8, 0, 100, 100, 110, 95);
    EXPECT_EQ(page.points.positions_x[8], 320);

    page.replay = false;
    page.view = 0;
    WM_SCREEN_OBJECT* field = cell(DROP_CELL_FIELD_PICTURE);
    field->width = 1280;
    field->height = 960;
    page.overlay_x[25] = 50;
    drop_value(field, 25, 0, 0, 0, 40, 40);
    // A box of the arrangement moves by the mouse's own move, also when it
    // is let go beside the field picture.
    EXPECT_EQ(page.overlay_x[25], 90);
    EXPECT_EQ(page.overlay_y[25], 40);
    drop_value(nullptr, 25, 0, 100, 100, 90, 130);
    EXPECT_EQ(page.overlay_x[25], 80);
    EXPECT_EQ(page.overlay_y[25], 70);
    const int32_t refreshes = page.refreshes;
    for (int32_t marker : {30, 31, 15, 0, -3})
        drop_value(field, marker, 0, 0, 0, 40, 40);
    EXPECT_EQ(page.refreshes, refreshes);
}

}  // namespace
