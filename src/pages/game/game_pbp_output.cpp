#include "pages/game/game_pbp_output.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/narration/game_sound.h"
#include "pages/game/game_ball_mark.h"
#include "pages/game/game_crowd.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/speech.h"
#include "ui/app/app_framework.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/style_set.h"

bool pbp_is_batted_ball_cue(int32_t kind)
{
    return kind >= SOUND_BUNT && kind <= SOUND_HIT_HARD;
}

void speak_pbp_line(const GAME_PBP& line)
{
    if (gs_tts_engine && game_speech_on())
        gs_tts_engine->speak(line.text.c_str(), false);
}

void add_pbp_line_row(WM_GRID* grid, int32_t row, WM_STYLE_SET* style, const GAME_PBP& line)
{
    if (!grid)
        return;
    const KELM_STRING shown = line.get_plain_text();
    grid->add_text_cell(0, row, style, shown.c_str());
}

int16_t pbp_grid_row_height(const WM_STYLE_SET& line_style, const WM_STYLE_SET& grid_style)
{
    // A label sized to its text is as high as the font's line and the
    // style's gaps.
    const WM_SCRIPT measure(&line_style, 0, 0, -1, -1, "Ag");
    const int32_t cell_gaps = std::max<int32_t>(grid_style.cell_top_gap, 0) +
                              std::max<int32_t>(grid_style.cell_bottom_gap, 0);
    return int16_t(std::clamp<int32_t>(measure.height + cell_gaps + grid_style.y_spacing, 1, INT16_MAX));
}

void play_pbp_cue(GAME_SCREEN_SOUND* sound, const GAME_PBP_SOUND& cue)
{
    if (!sound)
        return;
    if (cue.name_flag)
        sound->play_named(cue.random_flag != 0, cue.text.c_str());
    else if (cue.sound > 0)
        sound->play(cue.sound, cue.volume);
}

int32_t pbp_line_delay(const GAME_PBP* line, int32_t delay_mode, int32_t delay_ms)
{
    int64_t delay = delay_ms;
    if (delay_mode == PBP_DELAY_PER_CHARACTER && line)
        delay *= count_visible_chars(line->text);
    // A profile read from a damaged file may hold any delay.
    return static_cast<int32_t>(std::clamp<int64_t>(delay, 0, INT32_MAX));
}

namespace {

// The mark flies only on a field view that has one, while the user wants it.
bool ball_mark_possible(const GAME_PAGE& page)
{
    return page.ball_marker && page.field_view && local_user.ball_animation;
}

void show_if_hidden(WM_SCREEN_OBJECT* object)
{
    if (object && !object->shown)
        object->show(true);
}

void hide_if_shown(WM_SCREEN_OBJECT* object)
{
    if (object && object->shown)
        object->hide(false, true);
}

void label_ball_mark(GAME_PAGE& page)
{
    const GAME& game = *page.game;
    const char* label = ball_marker_label(game.ball_in_foul_territory != 0, game.ball_type);
    if (auto* text = dynamic_cast<WM_SCRIPT*>(page.ball_marker); text && std::strcmp(text->get_text(), label) != 0)
        text->set_text(label, false);
    show_if_hidden(page.ball_marker);
}

// The player boxes give way to their compact forms while a ball may fly.
void open_field_for_play(GAME_PAGE& page)
{
    for (WM_SCREEN_OBJECT* box : page.full_player_boxes)
        hide_if_shown(box);
    for (WM_SCREEN_OBJECT* box : page.compact_player_boxes)
        show_if_hidden(box);
}

void add_line_row(GAME_PAGE& page, const GAME_PBP& line)
{
    add_pbp_line_row(page.pbp_grid, page.pbp_line, &page.pbp_style, line);
}

const GAME_PBP* new_line(const GAME_PAGE& page, int32_t index)
{
    return static_cast<const GAME_PBP*>(page.game->play_lines.get(index));
}

// "Instant": the mark lands at once where the ball goes.
void land_ball_mark(GAME_PAGE& page)
{
    GAME& game = *page.game;
    label_ball_mark(page);
    game.start_ball_at_landing_point();
    place_ball_marker(&page, game.landing_point);
}

void start_ball_flight(GAME_PAGE& page)
{
    label_ball_mark(page);
    page.ball_slope = 0.0;
    page.ball_x = 0.0;
    page.ball_y = 0.0;
    page.ball_step_time = 0;
    page.ball_direction = 0;
    page.ball_step_interval = ball_step_interval_for(page.game->ball_hardness, page.game->ball_type);
    page.hit_location = page.game->ball_location;
}

void write_remaining_lines_at_once(GAME_PAGE& page, int32_t count)
{
    const bool mark = ball_mark_possible(page);
    for (; page.pbp_line < count; page.pbp_line++) {
        const GAME_PBP* line = new_line(page, page.pbp_line);
        if (!line)
            continue;
        add_line_row(page, *line);
        speak_pbp_line(*line);
        if (!mark)
            continue;
        for (const GAME_PBP_SOUND& cue : line->cues)
            if (pbp_is_batted_ball_cue(cue.sound))
                land_ball_mark(page);
    }
}

void write_one_line(GAME_PAGE& page)
{
    GAME& game = *page.game;
    const GAME_PBP* written = new_line(page, page.pbp_line);
    if (!written)
        return;
    const GAME_PBP& line = *written;
    add_line_row(page, line);
    speak_pbp_line(line);
    GAME_SCREEN_SOUND* sound = game_screen_sound();
    const bool mark = ball_mark_possible(page);
    for (const GAME_PBP_SOUND& cue : line.cues) {
        game.add_crowd_reaction(cue.crowd_reaction);
        play_pbp_cue(sound, cue);
        if (mark && pbp_is_batted_ball_cue(cue.sound))
            start_ball_flight(page);
    }
}

void finish_play(GAME_PAGE& page)
{
    // Without a pause after each play the hint has no words: shown, it
    // would only lie over the box's title.
    const auto* hint = dynamic_cast<const WM_BUTTON*>(page.continue_hint);
    if (!hint || (hint->get_text() && hint->get_text()[0]))
        show_if_hidden(page.continue_hint);
    // A play waiting to be dismissed shows the count it ended on.
    if (page.player_id == 0 && page.mode == GAME_MODE_WEBCAST) {
        page.create_count_lights();
        page.create_pitch_sequence();
    } else if (page.player_id == 0 && page.mode == GAME_MODE_BROADCAST) {
        page.create_broadcast_view(true);
    }
    page.play_shown = 1;
    page.pbp_line = -1;
    key_queue_last_index = -1;
    last_key = -1;
}

}  // namespace

bool write_pbp_lines(GAME_PAGE* page, bool final)
{
    if (!page || !page->game)
        return false;
    const int32_t count = page->game->play_lines.count;
    const GAME_PBP* shown = page->pbp_line >= 0 && page->pbp_line < count ? new_line(*page, page->pbp_line) : nullptr;
    page->pbp_line_delay = pbp_line_delay(shown, local_user.pbp_delay_mode, local_user.pbp_delay_ms);
    step_crowd_level(page);
    if (page->ball_marker && page->ball_marker->shown)
        step_ball_marker(page);
    if (page->pbp_line == -1 && ball_mark_possible(*page))
        open_field_for_play(*page);

    const uint32_t now = get_tick_count();
    // The voice holds back the next line; the monitor keeps its own calls
    // back while it speaks, a question's catching up waits here.
    const bool speaking = !final && gs_tts_engine && gs_tts_engine->is_speaking();
    if (!speaking && now - page->pbp_line_time > static_cast<uint32_t>(page->pbp_line_delay)) {
        page->pbp_line_time = now;
        page->pbp_line++;
        if (page->pbp_line < count) {
            if (page->pbp_line_delay == 0)
                write_remaining_lines_at_once(*page, count);
            else
                write_one_line(*page);
            if (page->pbp_grid)
                page->pbp_grid->scroll_to_top();
            if (page->pbp_box && !page->pbp_box->shown) {
                page->pbp_box->show(true);
                // The box shows its children with it; the hint asks for a
                // key only once the whole play is written.
                hide_if_shown(page->continue_hint);
            }
        }
        if (page->pbp_line >= count && final) {
            finish_play(*page);
            return false;
        }
    }
    if (!final)
        APP_FRAMEWORK::monitor();
    return page->pbp_line < count;
}
