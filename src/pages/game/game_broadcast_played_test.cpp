// The broadcast of one of today's games of the played league, looked at as
// its golden pictures: the automatic arrangement at 1024 pixels with the
// fence distances shown as a ball flies to the wall, the same park at
// night, the boxes placed by hand with the pitch locations following each
// pitch, and the players standing on the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

class GameBroadcastPlayed : public GameScreenPlayed {
protected:
    // The page built again at once, as its area rebuilds it: the widgets of
    // the last build go first, so no old frame stays shown under the new one.
    static void build_again(GAME_PAGE* page)
    {
        WM_SCREEN_OBJECT::unlink(wm_areas[WM_AREA_GAME], false, true);
        page->create();
    }
    // The box of the view that holds the object (a direct child of the
    // frame's content), or null.
    static WM_SCREEN_OBJECT* box_of(const GAME_PAGE& page, WM_SCREEN_OBJECT* object)
    {
        if (!page.frame || !page.frame->content || !object)
            return nullptr;
        WM_OBJECT_LIST::WALK walk(page.frame->content->children);
        while (WM_SCREEN_OBJECT* box = walk.next())
            if (holds(box, object))
                return box;
        return nullptr;
    }
    static bool holds(WM_SCREEN_OBJECT* panel, const WM_SCREEN_OBJECT* object)
    {
        if (panel == object)
            return true;
        WM_OBJECT_LIST::WALK walk(panel->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (holds(child, object))
                return true;
        return false;
    }
    static int32_t count_shown(const WM_SCREEN_OBJECT* const* objects, int32_t from, int32_t to)
    {
        int32_t shown = 0;
        for (int32_t k = from; k < to; ++k)
            shown += objects[k] && objects[k]->shown ? 1 : 0;
        return shown;
    }
    // The home club's park, where today's game is played.
    PARK* home_park() const
    {
        const TEAM* home = database->get_team(scheduled->home_team);
        return home ? database->get_park(home->park_id) : nullptr;
    }
    // The field's part of the screen, for a picture of the field alone.
    static bool snapshot_of_field(const char* name, const GAME_PAGE& page)
    {
        const WM_SCREEN_OBJECT* field = page.field_view;
        return WM_TEST_BENCH::snapshot(name, field->x, field->y, field->x + field->width - 1,
                                       field->y + field->height - 1);
    }
};

// The automatic arrangement at 1024 x 768: the scoreboard and the cards on
// the left, the field widened to the right edge, no right column; the field
// shows the park with its players, the fence distances wait hidden until a
// ball flies to the wall.
TEST_F(GameBroadcastPlayed, TheFieldAndTheBoxesStandWhereTheArrangementPutsThem)
{
    // An afternoon game: the day picture and its spots.
    scheduled->time = 1305;
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // Between two pitches: the play of the moment told and gone.
    page->dismiss_play();
    build_again(page);
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->field_view, nullptr);
    ASSERT_NE(page->frame, nullptr);
    const PARK* park = page->game->park;
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park, home_park());
    const GAME_BOX_AREA area = page->box_area();
    const int16_t field_w = game_box_width(area, local_user, GAME_BOX_FIELD, 1);
    WM_SCREEN_OBJECT* field_box = box_of(*page, page->field_view);
    ASSERT_NE(field_box, nullptr);
    WM_SCREEN_OBJECT* content = page->frame->content;
    EXPECT_EQ(field_box->x - content->x, 382);
    EXPECT_EQ(field_box->y - content->y, 0);
    EXPECT_EQ(field_box->width, field_w);
    EXPECT_EQ(page->field_width, field_w - 3);
    EXPECT_EQ(page->field_height, field_box->height - 24);
    EXPECT_DOUBLE_EQ(page->field_scale_x, page->field_width / 640.0);
    ASSERT_NE(page->field_picture, nullptr);
    EXPECT_GT(dynamic_cast<WM_IMAGE*>(page->field_picture)->picture.width, 0) << "the park's picture";
    EXPECT_EQ(page->game->coordinate_set, 0) << "a day game";
    // Nothing fits right of the field: no pitch locations.
    EXPECT_EQ(page->pitch_sequence_panel, nullptr);
    // While a play is told its words take the controls' place, below the
    // field, and lie over the boxes around it.
    ASSERT_NE(page->pbp_box, nullptr);
    ASSERT_NE(page->controls_box, nullptr);
    EXPECT_EQ((std::array<int32_t, 4>{page->pbp_box->x, page->pbp_box->y, page->pbp_box->width, page->pbp_box->height}),
              (std::array<int32_t, 4>{page->controls_box->x, page->controls_box->y, page->controls_box->width,
                                      page->controls_box->height}));
    EXPECT_GE(page->pbp_box->y, field_box->y + field_box->height) << "clear of the field";
    EXPECT_EQ(page->pbp_box, content->children.at(content->children.count() - 2)) << "under the overlay alone";
    ASSERT_NE(page->inning_label, nullptr) << "the scoreboard box";
    EXPECT_EQ(box_of(*page, page->inning_label)->x - content->x, 0);
    EXPECT_EQ(box_of(*page, page->inning_label)->y - content->y, 0);

    // The park's seven distances, hidden, at the design's spots on this
    // field; the last one left of its spot.
    const PARK_FENCE_POINT* points = park_fence_label_points(park);
    for (int32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const auto* label = dynamic_cast<WM_SCRIPT*>(page->compact_player_boxes[GAME_FULL_PLAYER_BOXES + k]);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->shown);
        EXPECT_GT(park->distances[k], 0);
        EXPECT_EQ(label->get_text(), std::to_string(park->distances[k]));
        const int32_t x = int32_t(std::lround(points[k].x * page->field_width / 640.0)) - (k == 6 ? 28 : 0);
        EXPECT_EQ(label->x - page->field_view->x, x);
        EXPECT_EQ(label->y - page->field_view->y, int32_t(std::lround(points[k].y * page->field_height / 480.0)));
    }
    ASSERT_NE(page->ball_marker, nullptr);
    EXPECT_FALSE(page->ball_marker->shown);
    EXPECT_TRUE(page->field_view->children.contains(page->ball_marker));
    ASSERT_NE(page->broadcast_overlay, nullptr);
    EXPECT_EQ(page->broadcast_overlay, content->children.last()) << "the overlay lies on top";
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_1024"));
    // As a ball flies to the wall: the distances stand inside the fence.
    for (int32_t k = 0; k < 7; ++k)
        page->compact_player_boxes[GAME_FULL_PLAYER_BOXES + k]->show(true);
    for (WM_SCREEN_OBJECT* box : page->full_player_boxes)
        if (box)
            box->hide(false, true);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(snapshot_of_field("broadcast_fence_distances", *page));

    // Once the game is over the field keeps its picture, nobody stands on it.
    page->game->game_over = 1;
    build_again(page);
    EXPECT_NE(page->field_picture, nullptr);
    EXPECT_EQ(count_shown(page->full_player_boxes, 0, GAME_FULL_PLAYER_BOXES), 0);
    EXPECT_EQ(page->compact_player_boxes[GAME_FULL_PLAYER_BOXES], nullptr);
    page->game->game_over = 0;
}

// A night game shows the park's night picture (dark sky over the stands)
// on the field of the night spots, though the park was shown by day before.
TEST_F(GameBroadcastPlayed, ANightGameShowsTheNightPicture)
{
    PARK* park = home_park();
    ASSERT_NE(park, nullptr);
    ASSERT_FALSE(park->picture_night.is_empty()) << "the park has a night picture";
    park->load_pictures(false);
    ASSERT_TRUE(park->day_image);
    // The sky band over the stands: light blue by day, near black at night.
    const auto sky_blue = [](const PARK& shown) { return int(*shown.day_image->pixel_at(100, 10) & 0xFF); };
    EXPECT_GT(sky_blue(*park), 160);
    scheduled->time = 1930;
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->game->park, park);
    EXPECT_EQ(page->game->coordinate_set, 1);
    ASSERT_TRUE(park->day_image);
    EXPECT_LT(sky_blue(*park), 80);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(snapshot_of_field("broadcast_night", *page));
}

// By hand: every box is its own drag handle and carries its buttons; the
// game's next pitch builds the pitch locations again in the same panel and
// nothing else, and a closed one stays closed.
TEST_F(GameBroadcastPlayed, ByHandTheBoxesMoveAndOnlyThePitchLocationsFollowEachPitch)
{
    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    local_user.widget_state[GAME_BOX_PITCH_LOCATIONS - 1] = 0;
    local_user.widget_x[GAME_BOX_PITCH_LOCATIONS - 1] = 0;
    local_user.widget_y[GAME_BOX_PITCH_LOCATIONS - 1] = 420;
    // The cards of the left column closed: the box stands in their place
    // rather than over them.
    local_user.widget_state[GAME_BOX_PITCHER - 1] = -1;
    local_user.widget_state[GAME_BOX_BATTER - 1] = -1;
    ASSERT_NE(broadcast_at_the_moment(), nullptr);
    // A batter with two pitches or more seen whose at-bat goes on: the next
    // pitch is his.
    const auto pitches_on = [](GAME_PAGE* p) {
        const GAME* g = p->game;
        return g && !g->game_over && g->at_bat_pitch_count >= 2 && g->balls < 3 && g->strikes < 2 && p->play_shown;
    };
    ASSERT_TRUE(frames_until(pitches_on));
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    for (int16_t stretched : page->stretched_boxes)
        EXPECT_EQ(stretched, -1);
    WM_SCREEN_OBJECT* panel = page->pitch_sequence_panel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->y - page->frame->content->y, 420);
    EXPECT_EQ(panel->height, 240);
    const auto handle_of = [](WM_SCREEN_OBJECT* box) -> WM_BUTTON* {
        WM_OBJECT_LIST::WALK walk(box->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && button->drag_callback)
                return button;
        return nullptr;
    };
    const auto drag_code_of = [&](WM_SCREEN_OBJECT* box) {
        const WM_BUTTON* button = handle_of(box);
        return button ? button->drag_value1 : -1;
    };
    EXPECT_EQ(drag_code_of(panel), GAME_BOX_DRAG_CODE + GAME_BOX_PITCH_LOCATIONS);
    EXPECT_EQ(drag_code_of(box_of(*page, page->field_view)), GAME_BOX_DRAG_CODE + GAME_BOX_FIELD);
    // The window buttons send their command with the box's kind.
    std::set<std::pair<int32_t, int32_t>> sent;
    {
        WM_OBJECT_LIST::WALK boxes(page->frame->content->children);
        while (WM_SCREEN_OBJECT* box = boxes.next()) {
            WM_OBJECT_LIST::WALK walk(box->children);
            while (WM_SCREEN_OBJECT* child = walk.next())
                if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                    if (const auto code = int32_t(reinterpret_cast<intptr_t>(button->user_data));
                        code >= GAME_CODE_SHRINK_BOX && code <= GAME_CODE_CLOSE_BOX)
                        sent.insert({code, button->callback_code});
        }
    }
    const std::set<std::pair<int32_t, int32_t>> expected = {
        {GAME_CODE_ENLARGE_BOX, GAME_BOX_FIELD},
        {GAME_CODE_CLOSE_BOX, GAME_BOX_LINEUP_OFFENSE},
        {GAME_CODE_ENLARGE_BOX, GAME_BOX_CONTROLS},
    };
    EXPECT_EQ(sent, expected) << "the scoreboard and the pitch locations have no buttons, a closed box none";

    // A numbered mark for each pitch of the at-bat.
    const auto marks = [&] {
        int32_t numbers = 0;
        WM_OBJECT_LIST::WALK boxes(current_game_page()->pitch_sequence_panel->children);
        while (WM_SCREEN_OBJECT* inner = boxes.next()) {
            WM_OBJECT_LIST::WALK walk(inner->children);
            while (WM_SCREEN_OBJECT* child = walk.next())
                if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label && std::isdigit(label->get_text()[0]))
                    ++numbers;
        }
        return numbers;
    };
    const int32_t seen = page->game->at_bat_pitch_count;
    EXPECT_EQ(marks(), seen);
    const PLAYER* batter = page->game->batter;
    // Each pitch begins with the page built again; the pitch itself, once
    // thrown and told, refreshes the situation alone.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->pitch_phase == 2; }));
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->pitch_phase != 2; }));
    ASSERT_EQ(current_game_page(), page);
    ASSERT_EQ(page->game->at_bat_pitch_count, seen) << "not yet thrown";
    panel = page->pitch_sequence_panel;
    ASSERT_NE(panel, nullptr);
    WM_BUTTON* const handle = handle_of(panel);
    ASSERT_NE(handle, nullptr);
    WM_SCREEN_OBJECT* field = page->field_view;
    ASSERT_TRUE(frames_until([&](GAME_PAGE* p) { return p->game->at_bat_pitch_count != seen && p->play_shown; }));
    ASSERT_EQ(current_game_page(), page);
    ASSERT_EQ(page->game->batter, batter) << "the same at-bat";
    ASSERT_EQ(page->game->at_bat_pitch_count, seen + 1);
    EXPECT_EQ(page->pitch_sequence_panel, panel) << "the same panel, refilled";
    EXPECT_EQ(handle_of(panel), handle) << "a drag of the handle outlives the pitch";
    EXPECT_EQ(page->field_view, field) << "nothing else is built again";
    EXPECT_EQ(marks(), seen + 1);
    EXPECT_EQ(page->broadcast_overlay, page->frame->content->children.last());
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_by_hand"));

    // The pitch locations' box dragged 30 right and 25 up.
    mouse_x = 100;
    mouse_y = 500;
    roster_drop_callback(nullptr, nullptr, 0, 0, DROP_EVENT_STARTED, GAME_BOX_DRAG_CODE + GAME_BOX_PITCH_LOCATIONS, 0);
    mouse_x = 130;
    mouse_y = 475;
    roster_drop_callback(nullptr, nullptr, 0, 0, DROP_EVENT_DROPPED, GAME_BOX_DRAG_CODE + GAME_BOX_PITCH_LOCATIONS, 0);
    EXPECT_EQ(local_user.widget_x[GAME_BOX_PITCH_LOCATIONS - 1], 30);
    EXPECT_EQ(local_user.widget_y[GAME_BOX_PITCH_LOCATIONS - 1], 395);
    EXPECT_EQ(local_user.widget_x[GAME_BOX_SCOREBOARD - 1], 0) << "the others stay";
    EXPECT_EQ(local_user.widget_y[GAME_BOX_PITCHER - 1], 355);

    // Closed, the refresh does not bring it back.
    local_user.widget_state[GAME_BOX_PITCH_LOCATIONS - 1] = -1;
    build_again(page);
    EXPECT_EQ(page->pitch_sequence_panel, nullptr);
    page->refresh_situation();
    EXPECT_EQ(page->pitch_sequence_panel, nullptr);
}

// The players in action on the field, each in his box at his spot: the
// batter beside the plate on the side he bats from, a runner on each base
// taken, the nine fielders by position; every box clear of the header card
// across the field's top, and nobody on a finished game's field.
TEST_F(GameBroadcastPlayed, TheBoxesOnTheField)
{
    local_user.show_player_photos = 0;
    // Without scouting the cards show the players' true ratings.
    database->world->settings.complete_scouting = 0;
    ASSERT_NE(broadcast_at_the_moment(), nullptr);
    // A runner on and a base open, so both kinds of base show.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        const GAME* g = p->game;
        const int32_t on = g->count_runners_on_base();
        return !g->game_over && on >= 1 && on <= 2 && p->play_shown;
    }));
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    page->dismiss_play();
    build_again(page);
    ASSERT_NE(page->field_view, nullptr);
    struct SLOT {
        int32_t index;
        bool filled;
    };
    // A batter who reached his base on the play stands there alone.
    const bool batter_on_base = std::find(std::begin(game.runner), std::end(game.runner), game.batter) != std::end(game.runner);
    std::vector<SLOT> slots = {{0, !batter_on_base && game.batter_bats_left != 0},
                               {1, !batter_on_base && game.batter_bats_left == 0},
                               {5, false}};
    for (int32_t base = 0; base < 3; ++base)
        slots.push_back({2 + base, game.runner[base] != nullptr});
    for (int32_t position = 1; position <= 9; ++position)
        slots.push_back({5 + position, true});
    for (const SLOT& slot : slots) {
        SCOPED_TRACE(slot.index);
        EXPECT_EQ(page->full_player_boxes[slot.index] != nullptr, slot.filled);
        EXPECT_EQ(page->compact_player_boxes[slot.index] != nullptr, slot.filled);
        if (slot.filled) {
            EXPECT_TRUE(page->full_player_boxes[slot.index]->shown);
            EXPECT_FALSE(page->compact_player_boxes[slot.index]->shown) << "the compact form waits for a play";
        }
    }
    // Clear of the header card across the field's top, even where the
    // spots of the outfield lie under it.
    ASSERT_TRUE(local_user.show_field_header);
    for (const WM_SCREEN_OBJECT* box : page->full_player_boxes) {
        if (box) {
            EXPECT_GT(box->y, page->field_view->y + GAME_FIELD_HEADER_BOTTOM);
        }
    }
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_player_boxes"));

    // A finished game has nobody in action.
    game.game_over = 1;
    build_again(page);
    for (WM_SCREEN_OBJECT* box : page->full_player_boxes)
        EXPECT_EQ(box, nullptr);
    game.game_over = 0;
}

// The pitcher's box dragged 40 pixels right on the field of the home
// club's park: his spot of the game's hour moves by as much in the
// 640-pixel design, and the field shows him there.
TEST_F(GameBroadcastPlayed, DraggingThePitchersBoxMovesHisSpot)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    build_again(page);
    PARK* park = home_park();
    ASSERT_NE(park, nullptr);
    ASSERT_EQ(page->game->park, park);
    ASSERT_NE(page->field_picture, nullptr);
    const WM_SCREEN_OBJECT* pitcher = page->full_player_boxes[5 + 1];
    ASSERT_NE(pitcher, nullptr);
    // The spots of the game's hour, the park's own.
    PARK_COORDINATES* spots = page->shown_park_points();
    ASSERT_EQ(spots, page->game->coordinates());
    ASSERT_TRUE(spots == &park->day || spots == &park->night);
    const int16_t before_x = spots->positions_x[1];
    const int16_t before_y = spots->positions_y[1];
    mouse_x = int16_t(pitcher->x + pitcher->width / 2);
    mouse_y = int16_t(pitcher->y + pitcher->height / 2);
    roster_drop_callback(nullptr, page->field_picture, 0, 0, DROP_EVENT_STARTED, 1, 0);
    mouse_x = int16_t(mouse_x + 40);
    roster_drop_callback(nullptr, page->field_picture, 0, 0, DROP_EVENT_DROPPED, 1, 0);
    EXPECT_EQ(spots->positions_x[1], before_x + int32_t(std::lround(40 * 640.0 / page->field_width)));
    EXPECT_EQ(spots->positions_y[1], before_y);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_dragged"));
}

}  // namespace
