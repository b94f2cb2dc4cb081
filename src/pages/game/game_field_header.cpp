// Two texts of the broadcast view that describe the game rather than a
// play: the header strip across the top of the field, with both clubs,
// their records and their chances of winning, and the park line with the
// ballpark, the crowd and the weather.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/game/game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "pages/game/game_page.h"
#include "platform/label_texts.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t LOGO_SIZE = 72;
constexpr int16_t BAND_BOTTOM = GAME_FIELD_HEADER_BOTTOM;
constexpr int32_t PARK_DOME = 1;
constexpr int32_t SNOW_BELOW = 34;
constexpr int16_t RECORD_GAP = 4;
constexpr const char* RECORD_STYLE = "VERDANA_WHITE_BOLD_SMALL";
constexpr const char* RECORD_NARROW_STYLE = "VERDANA_WHITE_SMALL";

void append_number(KELM_STRING* out, int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    out->append(text);
}

WM_SCRIPT* add_centred(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t x2, int16_t y, const char* style, const char* text)
{
    // As high as its text: the label sizes itself, then takes the column.
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = {x1, y, 0, 0}, .style = style, .text = text});
    if (label)
        label->resize(int16_t(x2 - x1 + 1), label->height, false);
    return label;
}

}  // namespace

void game_record_line(int32_t wins, int32_t losses, double pct, double win_probability, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    // The percentage reads as in the standings: ".600", and "1.000" for a
    // club that has not lost.
    char share[16];
    std::snprintf(share, sizeof share, "%.3f", pct);
    const char* shown = share[0] == '0' ? share + 1 : share;
    std::snprintf(out, size, "(%d-%d, %s) - Win prob. %.2f%%", wins, losses, shown, win_probability);
}

void game_park_line(const GAME& game, KELM_STRING* out)
{
    if (!out)
        return;
    out->set(game.park ? game.park->name.c_str() : "");
    out->append(", attendance: ");
    append_number(out, game.attendance);
    if (game.park && game.park->type == PARK_DOME)
        return;
    out->append(", ");
    if (game.roof_closed) {
        out->append("roof closed, ");
        append_number(out, game.temperature);
        out->append(" degrees");
        return;
    }
    switch (game.sky) {
    case 1:
        out->append("clear skies");
        break;
    case 2:
        out->append("partly cloudy");
        break;
    case 3:
        out->append("cloudy");
        break;
    default:
        out->append(game.temperature < SNOW_BELOW ? "snow" : "rain");
        break;
    }
    out->append(" (");
    append_number(out, game.temperature);
    out->append(" \xB0), ");
    if (game.wind_speed == 0) {
        out->append("no wind");
        return;
    }
    // The speed goes in before the direction so that a direction text can
    // never be taken for a placeholder.
    KELM_STRING wind;
    wind.set("wind blowing %d at %m mph");
    char speed[16];
    std::snprintf(speed, sizeof speed, "%d", game.wind_speed);
    int32_t position = 0;
    wind.replace_next("%m", speed, &position);
    position = 0;
    wind.replace_next("%d", wind_direction_text(game.wind_direction, false), &position);
    out->append(wind.c_str());
}

void GAME_PAGE::create_field_header(WM_SCREEN_OBJECT* field, int16_t width)
{
    if (!field || !game || width <= 0)
        return;
    const int16_t w = width;
    if (auto* band = make_widget<WM_SCRIPT>(field, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, int16_t(w - 1), BAND_BOTTOM),
                                                                 .style = "BLACK_TRANSPARENT_BACKGROUND"}))
        band->show(false);
    const int16_t logo_x[2] = {0, int16_t(w - 70)};
    for (int side = 0; side < 2; ++side) {
        auto* logo = make_widget<WM_IMAGE>(field, WM_IMAGE_LAYOUT{.rect = {logo_x[side], 0, LOGO_SIZE, LOGO_SIZE}});
        if (TEAM* team = game->teams[side]; logo && team)
            if (IMAGE* picture = team->get_logo_image(LOGO_SIZE, LOGO_SIZE))
                logo->picture.copy_image(picture);
    }
    if (auto* duz = make_widget<WM_IMAGE>(field, WM_IMAGE_LAYOUT{.rect = {int16_t(w / 2 - 30), 14, 61, 21}}))
        if (const IMAGE* picture = get_skin_image("DUZ", nullptr))
            picture->draw_to(&duz->picture, 0, 0, 0);
    // "DUZ Live" as wide as its text, centred: the record lines beside it
    // take the room up to its edges.
    WM_SCRIPT* live = add_centred(field, int16_t(w / 2 - 70), int16_t(w / 2 + 70), 46, "VERDANA_WHITE_BIG_BOLD", "DUZ Live");
    int16_t live_half = 70;
    if (live) {
        const WM_SCRIPT sized(skin_style("VERDANA_WHITE_BIG_BOLD"), 0, 0, -1, -1, "DUZ Live");
        live_half = int16_t(std::min<int32_t>(70, sized.width / 2 + 1));
        live->resize(int16_t(2 * live_half + 1), live->height, false);
        live->move_to(int16_t(field->x + w / 2 - live_half), live->y);
    }
    const int16_t column[2][2] = {{72, 257}, {int16_t(w - 257), int16_t(w - 72)}};
    const int16_t record_column[2][2] = {{72, int16_t(w / 2 - live_half - RECORD_GAP)},
                                         {int16_t(w / 2 + live_half + RECORD_GAP), int16_t(w - 72)}};
    char record[96];
    for (int side = 0; side < 2; ++side) {
        const TEAM* team = game->teams[side];
        if (!team)
            continue;
        // Names are data: one longer than its column ends in "...".
        for (auto [y, text] : {std::pair{int16_t(10), team->name.c_str()}, std::pair{int16_t(32), team->nickname.c_str()}})
            if (WM_SCRIPT* line = add_centred(field, column[side][0], column[side][1], y, "GAME_TITLE_BAR_MAIN", text))
                line->elide = true;
        game_record_line(team->standing.w, team->standing.l, team->standing.pct, game->get_win_probability(side), record,
                         sizeof record);
        // A long record (a hundred wins, a sure win) takes the plain face
        // of the same size rather than lose its end.
        const int16_t room = int16_t(record_column[side][1] - record_column[side][0] + 1);
        const WM_SCRIPT bold(skin_style(RECORD_STYLE), 0, 0, -1, -1, record);
        const char* style = bold.width <= room ? RECORD_STYLE : RECORD_NARROW_STYLE;
        if (WM_SCRIPT* line = add_centred(field, record_column[side][0], record_column[side][1], 54, style, record))
            line->elide = true;
    }
}
