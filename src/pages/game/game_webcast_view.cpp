// The webcast view: a header with both clubs and their chances, the weather,
// the 600 x 600 overhead field with the players, a compact scoreboard with
// the batter's and pitcher's lines and the last play, the overlay chosen
// from six beside it, and on a wide screen the out-of-town scores. The
// situation refresh writes the scoreboard cells made here after each pitch.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

// The choice lives outside the page, so it outlasts each rebuild of the view. create_webcast_view
// clamps it to 0 through GAME_WEBCAST_OVERLAYS - 1 before use, so an out-of-range value picks the
// nearest overlay.
int32_t webcast_overlay_choice = GAME_WEBCAST_MATCHUP;

namespace {

constexpr int16_t COLUMN_RIGHT = 602;
constexpr int16_t HEADER_BOTTOM = 54;
constexpr int16_t LOGO_SIZE = 50;
// The holder's far corner is written out as 606 and 652 in create_webcast_view, so changing these
// two alone resizes the holder instead of moving it.
constexpr int16_t FIELD_LEFT = 4;
constexpr int16_t FIELD_TOP = 50;
// Both the picture and the scales for points on it come from this size, so figures placed with the
// scales stay on the spots they belong to.
constexpr int16_t FIELD_SIZE = 600;
constexpr int16_t SCOREBOARD_BOTTOM = 130;
constexpr int16_t BALL_MARK_WIDTH = 50;
constexpr int16_t BALL_MARK_HEIGHT = 12;
constexpr int16_t BALL_SIZE = 12;
constexpr int16_t WEATHER_ICON_WIDTH = 31;
constexpr int16_t WEATHER_ICON_HEIGHT = 32;
// Inclusive: 33 degrees is snow and 34 is rain.
constexpr int32_t SNOW_AT_OR_BELOW = 33;

// The list box takes its count from this array with std::size, so a new row needs no count
// changed. Its value must still lie below GAME_WEBCAST_OVERLAYS, or the clamp in
// create_webcast_view replaces it.
constexpr WM_LIST_ITEM OVERLAY_ITEMS[] = {
    {"BATTER & PITCHER MATCHUP", GAME_WEBCAST_MATCHUP}, {"BATTER & PITCHER STATS", GAME_WEBCAST_STATS},
    {"BOX SCORES", GAME_WEBCAST_BOX_SCORES},           {"SCORING PLAYS", GAME_WEBCAST_SCORING_PLAYS},
    {"TEAM INFO", GAME_WEBCAST_TEAM_INFO},             {"BALLPARK INFO", GAME_WEBCAST_BALLPARK_INFO},
};

// Places a label by its corners within the parent. Zero flags keep what the label already has, so
// this helper cannot be used to clear them. The result can be null, and callers test it before
// nesting anything inside.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     const char* text, uint8_t flags = 0)
{
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                               .style = style,
                                                               .text = text});
    if (label && flags)
        label->label_flags = flags;
    return label;
}

// A label sized to its text at (x, y).
WM_SCRIPT* add_text(WM_SCREEN_OBJECT* parent, const char* style, int16_t x, int16_t y, const char* text,
                    uint8_t flags = WM_SCRIPT_LEFT_JUSTIFY)
{
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = {x, y, 0, 0}, .style = style, .text = text});
    // Unlike add_label, the flags are written even when they are zero.
    if (label)
        label->label_flags = flags;
    return label;
}

// A blank holder; the blank style makes a hidden label, so one that holds
// something is shown.
WM_SCRIPT* blank_holder(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, bool shown)
{
    auto* panel = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = "BLANK"});
    if (panel && shown)
        panel->show(false);
    return panel;
}

// The buffer holds any 32-bit value: the longest, -2147483648, takes 11 characters and the
// terminator.
void append_number(KELM_STRING* out, int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    out->append(text);
}

// "Name Nickname (45-30, .600)".
void team_line(TEAM& team, KELM_STRING* out)
{
    // Set, not appended, so one string can serve both clubs in turn without carrying the first
    // club's text into the second.
    out->set(team.get_team_name_alt(true));
    out->append(" (");
    append_number(out, team.standing.w);
    out->append("-");
    append_number(out, team.standing.l);
    out->append(", ");
    out->append(decimal_to_text(3, team.standing.pct).c_str());
    out->append(")");
}

// Codes 1 to 3 are the dry skies and never snow, however cold it is. Anything else is decided by
// temperature: code 4 at 33 gives true, code 4 at 34 gives false, code 2 at 20 gives false.
bool sky_is_snow(int32_t sky, int32_t temperature) { return sky < 1 || sky > 3 ? temperature <= SNOW_AT_OR_BELOW : false; }

}  // namespace

// Splits the frame from left to right: the fixed field column, a panel of limited width, then
// whatever is left. At 1024 wide the panel is 1024 - 603 = 421 and the rest starts at 1022,
// leaving 2. At 1600 the panel stops at its maximum of 460, the rest starts at 1061 and 539 are
// left.
GAME_WEBCAST_GEOMETRY game_webcast_geometry(int32_t width, int32_t height)
{
    GAME_WEBCAST_GEOMETRY g;
    // A frame narrower than the left column leaves no panel rather than a
    // negative one.
    g.panel_width = std::clamp(width - 603, 0, GAME_WEBCAST_PANEL_MAX);
    // The overlay ends just above the controls box (and the play-by-play
    // box in its place), which would otherwise cover its last rows.
    g.overlay_bottom = game_controls_geometry(width, height).top - 2;
    g.right_left = g.panel_width + 601;
    // A frame of 500 has its right edge before 601, so the width is zero and not negative;
    // create_webcast_view then builds nothing there.
    g.right_width = width > g.right_left ? width - g.right_left : 0;
    // The limit is inclusive: a frame of 1560 leaves 499 and shows no other games, one of 1561
    // leaves 500 and does.
    g.out_of_town = g.right_width >= 500;
    return g;
}

// Fills both lines and the icon name. All three are cleared first, so an early return never leaves
// a caller's old text or pointer behind; none of the three pointers may be null.
void game_webcast_weather(const GAME& game, KELM_STRING* first, KELM_STRING* second, const char** icon)
{
    first->set("");
    second->set("");
    *icon = nullptr;
    // A closed roof overrides sky and wind. The second line stays empty and the icon null, which
    // create_webcast_view takes as a sign to draw the first line alone.
    if (game.roof_closed) {
        first->set("Weather: Roof closed, ");
        append_number(first, game.temperature);
        first->append(" degrees");
        return;
    }
    const bool snow = sky_is_snow(game.sky, game.temperature);
    switch (game.sky) {
    case 1:
        first->set("Clear skies");
        *icon = "WEATHER_SUNNY";
        break;
    case 2:
        first->set("Partly Cloudy");
        *icon = "WEATHER_PARTLY_CLOUDY";
        break;
    case 3:
        first->set("Cloudy");
        *icon = "WEATHER_CLOUDY";
        break;
    // Every code outside 1 to 3 lands here, zero and negatives included, so an unknown code still
    // gets both a text and an icon.
    default:
        first->set(snow ? "Snow" : "Rain");
        *icon = snow ? "WEATHER_SNOW" : "WEATHER_RAIN";
        break;
    }
    first->append(", ");
    append_number(first, game.temperature);
    // The literal is split because F is a hexadecimal digit: written together, the escape would
    // swallow it and no longer mean the single degree byte.
    first->append(" \xB0"
                  "F");
    if (game.wind_speed == 0) {
        second->set("No wind");
        return;
    }
    // The speed goes in first so that a direction text is never read as a
    // placeholder.
    second->set("Wind %d at %m mph");
    // The %d and %m in the text are markers for replace_next, not printf formats: %m takes the
    // speed and %d the direction words. Direction 0 at speed 12 ends as "Wind out to left at 12
    // mph".
    char speed[16];
    std::snprintf(speed, sizeof speed, "%d", game.wind_speed);
    int32_t position = 0;
    second->replace_next("%m", speed, &position);
    // The search starts over because %d stands before %m; going on from behind the speed would
    // miss it.
    position = 0;
    second->replace_next("%d", wind_direction_text(game.wind_direction, false), &position);
}

// Writes the club, the batter, his position and, once he has something to show, today's figures in
// brackets. Without a batter the text is empty, and callers may reuse one string since it is
// cleared first.
void game_webcast_batting_line(const GAME& game, KELM_STRING* out)
{
    out->set("");
    const PLAYER* batter = game.batter;
    // Any side other than 1 reads as side 0, which keeps the index within the two clubs.
    const TEAM* team = game.teams[game.batting_side == 1 ? 1 : 0];
    if (!batter)
        return;
    // A missing club only drops the abbreviation; the rest of the line is still written.
    out->set(team ? team->abbr.c_str() : "");
    out->append(" BATTING: ");
    out->append(batter->get_full_name(false).c_str());
    out->append(" - ");
    out->append(game_position_abbreviation(batter->game_block.game_position));
    const BASIC_BATTING_STATS* line = batter->game_block.game_batting_line;
    // The bracket needs at least one at-bat or walk. That also means it can never come out empty,
    // since either of the two prints something below.
    if (!line || (line->ab <= 0 && line->bb <= 0))
        return;
    out->append(" (");
    bool first = true;
    if (line->ab > 0) {
        append_number(out, line->h);
        out->append("-");
        append_number(out, line->ab);
        first = false;
    }
    const struct {
        int32_t count;
        const char* name;
    } items[] = {{line->d, " 2B"}, {line->t, " 3B"}, {line->hr, " HR"}, {line->rbi, " RBI"}, {line->bb, " BB"}};
    for (const auto& item : items) {
        if (item.count <= 0)
            continue;
        // Without hits and at-bats before it the first item needs no comma.
        if (!first)
            out->append(", ");
        first = false;
        // A single double or walk shows its name alone; only from two on is the count put before
        // it.
        if (item.count > 1) {
            append_number(out, item.count);
            out->append(" ");
        }
        out->append(item.name);
    }
    out->append(")");
}

// The counterpart for the fielding side. Where the batter's bracket is dropped without figures, a
// pitcher with no line yet still gets the full bracket, with zeros throughout.
void game_webcast_pitching_line(const GAME& game, KELM_STRING* out)
{
    out->set("");
    const PLAYER* pitcher = game.pitcher;
    const TEAM* team = game.teams[game.fielding_side == 1 ? 1 : 0];
    if (!pitcher)
        return;
    const BASIC_PITCHING_STATS* line = pitcher->game_block.game_pitching_line;
    out->set(team ? team->abbr.c_str() : "");
    out->append(" PITCHING: ");
    out->append(pitcher->get_full_name(false).c_str());
    out->append(" (");
    // Whole innings and the remaining part are separate counters joined by a point, not a decimal
    // fraction: 5 and 2 print as 5.2.
    append_number(out, line ? line->ip : 0);
    out->append(".");
    append_number(out, line ? line->ipf : 0);
    out->append(" IP, ");
    append_number(out, line ? line->ha : 0);
    out->append(" H, ");
    append_number(out, line ? line->r : 0);
    out->append(" R, ");
    append_number(out, line ? line->bb : 0);
    out->append(" BB, ");
    append_number(out, line ? line->k : 0);
    out->append(" K)");
}

namespace {

// What small text needs to be read over the ground under it.
constexpr double FENCE_TEXT_CONTRAST = 4.5;

// The colour the park's picture shows on average under a label at
// (left, top) on the field, the picture stretched to the field by the
// scales; the page under a clear pixel is dark.
uint32_t field_colour_under(const IMAGE& diagram, double scale_x, double scale_y, int32_t left, int32_t top,
                            int32_t width, int32_t height)
{
    // Maps the label's box from the field back onto the picture. With a picture 480 wide the scale
    // is 1.25, so a label at 100 and 25 wide covers columns 80 up to, not including, 100. The
    // picture must have pixels in both directions, or the clamp bounds cross; the caller checks
    // this first.
    const int32_t x1 = std::clamp(int32_t(left / scale_x), 0, diagram.width - 1);
    const int32_t y1 = std::clamp(int32_t(top / scale_y), 0, diagram.height - 1);
    // The lower bound x1 + 1 keeps at least one column, even for a label narrower than one picture
    // pixel. It cannot pass the width, because x1 is at most width - 1.
    const int32_t x2 = std::clamp(int32_t((left + width) / scale_x), x1 + 1, int32_t(diagram.width));
    const int32_t y2 = std::clamp(int32_t((top + height) / scale_y), y1 + 1, int32_t(diagram.height));
    IMAGE under;
    // If the small copy cannot be made, the ground counts as opaque black, the same colour assumed
    // behind clear pixels.
    if (!under.try_set_size(x2 - x1, y2 - y1) || !under.has_pixels())
        return 0xFF000000u;
    for (int32_t y = y1; y < y2; ++y)
        for (int32_t x = x1; x < x2; ++x)
            *under.pixel_at(x - x1, y - y1) = *diagram.pixel_at(x, y);
    return wm_mean_colour(under, 0xFF000000u);
}

}  // namespace

// Adds one number per fence point to the field. The labels array is optional; if given, it needs
// room for PARK_FENCE_LABELS pointers. Slots are written only for labels that were made, so the
// caller must have cleared the array beforehand.
void game_webcast_fence_distances(const GAME& g, WM_SCREEN_OBJECT* field, WM_SCREEN_OBJECT** labels)
{
    // Without a park there is no fence to measure: no "0" on the field.
    if (!field || !g.park)
        return;
    // The places are on the diagram's own picture, which the field shows
    // stretched to its size, as it does the players' spots.
    const PARK_FENCE_POINT* points = park_diagram_fence_label_points(g.park);
    const IMAGE* diagram = g.park->diagram_image.get();
    // Guards the divisions below. Without a usable picture the points are taken as field units,
    // and the labels keep the skin's own colour because there is nothing to compare it with.
    const bool sized = diagram && diagram->width > 0 && diagram->height > 0;
    // A picture of 480 by 580 gives 1.25 across and about 1.03 down, so the two directions need
    // their own scales.
    const double scale_x = sized ? double(FIELD_SIZE) / diagram->width : 1.0;
    const double scale_y = sized ? double(FIELD_SIZE) / diagram->height : 1.0;
    char feet[16];
    for (int32_t k = 0; k < PARK_FENCE_LABELS; ++k) {
        std::snprintf(feet, sizeof feet, "%d", int(g.park->distances[k]));
        WM_SCRIPT* label = add_text(field, "VERDANA_WHITE_BP", 0, 0, feet);
        if (!label)
            continue;
        // Sized to its number at the field's corner; a place off the
        // picture still leaves the number whole on it.
        const auto x = int32_t(std::lround(points[k].x * scale_x));
        const auto y = int32_t(std::lround(points[k].y * scale_y));
        // A label 30 wide meant for 590 is pulled back to 570. The inner max keeps the upper bound
        // from going negative when a label is wider than the field, since std::clamp requires
        // ordered bounds.
        const int32_t left = std::clamp(x, 0, std::max(0, FIELD_SIZE - label->width));
        const int32_t top = std::clamp(y, 0, std::max(0, FIELD_SIZE - label->height));
        // The offset is added to where the label already stands, so the move counts from the
        // field's corner where it was made.
        label->move_to(int16_t(label->x + left), int16_t(label->y + top));
        // The skin's light figures vanish on a pale lawn: over the picture
        // the ink is the one that stands out from what lies under it.
        if (sized)
            label->text_colour =
                wm_readable_text_colour(label->text_colour,
                                        field_colour_under(*diagram, scale_x, scale_y, left, top, label->width,
                                                           label->height),
                                        FENCE_TEXT_CONTRAST);
        if (labels)
            labels[k] = label;
    }
}

// Builds the overlay selector along the top of the box, with its width following the box. The
// items have static storage, so they outlast any list box that refers to them. A null box gives a
// null result.
WM_LIST_BOX* create_webcast_section_list(WM_SCREEN_OBJECT* box, int32_t selected, int32_t code)
{
    if (!box)
        return nullptr;
    return make_widget<WM_LIST_BOX>(box, WM_LIST_BOX_LAYOUT{.rect = WM_RECT::from_corners(4, 0, int16_t(box->width - 4), 19),
                                                          .item_style = "DIALOG_LIST_BOX_ITEM",
                                                          .popup_style = "DIALOG_LIST_BOX_POPUP",
                                                          .readout_style = "DIALOG_LIST_BOX_READOUT",
                                                          .alternate_item_style = "DIALOG_LIST_BOX_ITEM_ALTERNATE",
                                                          .items = OVERLAY_ITEMS,
                                                          .item_count = int32_t(std::size(OVERLAY_ITEMS)),
                                                          .selected_value = selected,
                                                          .code = code});
}

// Builds the board and hands back the labels that are to be rewritten later. Cells are reset
// first, so a widget that could not be made leaves a null entry rather than an old pointer.
void game_webcast_scoreboard(const GAME& g, WM_SCREEN_OBJECT* board, GAME_SCOREBOARD_CELLS* cells)
{
    if (!board || !cells)
        return;
    *cells = GAME_SCOREBOARD_CELLS();
    const SCHEDULED_GAME* scheduled = g.scheduled_game;
    // The columns follow the inning as the cells do; innings past the kept
    // line score show their numbers over blank cells.
    const int32_t inning = std::max<int32_t>(scheduled ? scheduled->innings : 1, 1);
    cells->inning_label = add_label(board, "VERDANA_YELLOW", 2, 2, 76, 23, "", WM_SCRIPT_LEFT_JUSTIFY);
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(inning);
    char number[8];
    for (int32_t n = window.first; n <= window.last; ++n) {
        std::snprintf(number, sizeof number, "%d", n);
        // The place counts from the window's first inning, so a window starting at 3 puts 3 at 80
        // and 4 at 102. Nine columns end at 273, just short of the totals; a tenth would start at
        // 278 and run into them.
        const auto x = int16_t(80 + 22 * (n - window.first));
        add_label(board, "VERDANA_WHITE", x, 2, int16_t(x + 17), 22, number);
    }
    add_label(board, "VERDANA_WHITE", 278, 2, 285, 22, "");
    const int16_t total_x[3] = {286, 316, 346};
    const char* total_names[3] = {"R", "H", "E"};
    for (int k = 0; k < 3; ++k)
        add_label(board, "VERDANA_WHITE", total_x[k], 2, int16_t(total_x[k] + 27), 22, total_names[k]);
    for (int side = 0; side < 2; ++side) {
        const auto y = int16_t(side == 0 ? 24 : 46);
        const TEAM* team = g.teams[side];
        // Each cell is a frame with a text label inside, and it is the inner label that is stored,
        // so rewriting a value leaves the frame alone. The club names take slots 6 and 7, behind
        // the six totals.
        if (WM_SCRIPT* name = add_label(board, "DISPLAY_CELL", 2, y, 76, int16_t(y + 20), ""))
            cells->total_cells[6 + side] = add_label(name, "YELLOW_DIGIT_BIG", 0, 0, int16_t(name->width - 1),
                                                     int16_t(name->height - 1), team ? team->abbr.c_str() : "");
        // Each side has ten slots but only nine columns, so slots 9 and 19 stay null. The stride
        // of ten has to match whoever reads the array: the second side's first inning is slot 10.
        for (int32_t k = 0; k < 9; ++k) {
            const auto x = int16_t(80 + 22 * k);
            if (WM_SCRIPT* cell = add_label(board, "DISPLAY_CELL", x, y, int16_t(x + 17), int16_t(y + 20), ""))
                cells->inning_cells[side * 10 + k] =
                    add_label(cell, "YELLOW_DIGIT_BIG", 0, 0, int16_t(cell->width - 1), int16_t(cell->height - 1), "");
        }
        // The totals are stored by kind and then by side: runs in 0 and 1, hits in 2 and 3, errors
        // in 4 and 5.
        for (int32_t k = 0; k < 3; ++k)
            if (WM_SCRIPT* cell =
                    add_label(board, "DISPLAY_CELL", total_x[k], y, int16_t(total_x[k] + 27), int16_t(y + 20), ""))
                cells->total_cells[2 * k + side] = add_label(cell, "YELLOW_DIGIT_BIG", 0, 0, int16_t(cell->width - 1),
                                                             int16_t(cell->height - 1), "", WM_SCRIPT_RIGHT_JUSTIFY);
    }
    // After the game there are no batter and pitcher lines, so the last play moves up from 108 to
    // 72 and gains their space.
    int16_t last_play_top = 72;
    if (!g.game_over) {
        KELM_STRING line;
        game_webcast_batting_line(g, &line);
        add_label(board, "LIVE_SCRIPT_TEXT", 4, 72, int16_t(board->width - 5), 89, line.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        game_webcast_pitching_line(g, &line);
        add_label(board, "LIVE_SCRIPT_TEXT", 4, 90, int16_t(board->width - 5), 107, line.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        last_play_top = 108;
    }
    KELM_STRING play;
    bool scored = false;
    game_webcast_last_play(g, &play, &scored);
    if (!play.is_empty()) {
        KELM_STRING shown("LAST PLAY ");
        shown.append(play.c_str());
        // The style tells a scoring play from others. If the allocation fails, the board simply
        // goes without its last play.
        if (auto* hyper = new (std::nothrow) HYPER_TEXT(scored ? "SCORE_HIGHLIGHT" : "SCORE", 4, last_play_top,
                                                        int16_t(board->width - 5), int16_t(board->height - 5))) {
            hyper->set_text(shown.c_str());
            board->add_child(hyper, true);
            game_keep_to_one_line(*hyper, shown.c_str());
        }
    }
}

// Shortens a text word by word until the box's content is no taller than one line. It measures by
// setting the box's text each time, so whatever was set last is what stays shown. A null text
// counts as empty.
void game_keep_to_one_line(HYPER_TEXT_BASE& box, const char* text)
{
    const std::string whole = text ? text : "";
    std::vector<std::string> words;
    // Runs of spaces produce no empty words. At the last word find returns npos, which min turns
    // into the length, and the start then passes the end and stops the loop.
    for (size_t start = 0; start < whole.size();) {
        const size_t end = std::min(whole.find(' ', start), whole.size());
        if (end > start)
            words.push_back(whole.substr(start, end - start));
        start = end + 1;
    }
    // With a single word there is nothing to drop, and the box keeps the text it came with.
    if (words.size() < 2)
        return;
    // The height of the first word alone serves as the height of one line, whatever font the box
    // uses.
    box.set_text(words[0].c_str());
    const int32_t line = box.content_height;
    box.set_text(whole.c_str());
    if (box.content_height <= line)
        return;
    // The words that fit before the dots; the first stays even alone.
    std::string kept;
    // For "LAST PLAY Smith singles" the tries are "LAST PLAY Smith...", "LAST PLAY..." and
    // "LAST...". The loop returns at a count of one, so the unsigned counter never wraps below
    // zero.
    for (size_t count = words.size() - 1; count >= 1; --count) {
        kept.clear();
        for (size_t i = 0; i < count; ++i) {
            if (i > 0)
                kept += ' ';
            kept += words[i];
        }
        kept += "...";
        box.set_text(kept.c_str());
        if (box.content_height <= line || count == 1)
            return;
    }
}

// Builds the view from left to right: field column, scoreboard and overlay, then the rest. The
// order matters within the field, where the scales are settled before distances and players are
// placed on it.
void GAME_PAGE::create_webcast_view()
{
    if (!frame || !game)
        return;
    GAME& g = *game;
    const int16_t area_width = frame->get_content_width();
    const int16_t area_height = frame->get_content_height();
    const GAME_WEBCAST_GEOMETRY geometry = game_webcast_geometry(area_width, area_height);
    webcast_overlay = std::clamp(webcast_overlay_choice, 0, GAME_WEBCAST_OVERLAYS - 1);
    g.set_option(GAME_OPTION_COORDINATE_SET, GAME_COORDINATE_SET_WEBCAST);
    field_width = FIELD_SIZE;
    field_height = FIELD_SIZE;
    // Back to one first, as an earlier build may have left another park's scale; only a usable
    // picture replaces it below.
    field_scale_x = 1.0;
    field_scale_y = 1.0;

    // Left column and its header band.
    WM_SCRIPT* column = add_label(frame, "BLACK_TRANSPARENT_BACKGROUND", 0, 0, COLUMN_RIGHT, int16_t(area_height - 1), "");
    if (column) {
        column->show(false);
        const int16_t column_width = column->width;
        const int16_t middle = int16_t(column_width / 2);
        add_label(column, "BLACK_TRANSPARENT_BACKGROUND", 0, 0, int16_t(column_width - 1), HEADER_BOTTOM, "");
        WM_SCRIPT* inner = blank_holder(column, WM_RECT::from_corners(1, 1, 600, 50), true);
        // If the holder could not be made, the header's contents go straight onto the column.
        WM_SCREEN_OBJECT* header = inner ? static_cast<WM_SCREEN_OBJECT*>(inner) : column;
        const int16_t logo_x[2] = {2, 550};
        KELM_STRING text;
        char chance[48];
        for (int side = 0; side < 2; ++side) {
            TEAM* team = g.teams[side];
            if (!team)
                continue;
            if (IMAGE* logo = team->get_logo_image(LOGO_SIZE, LOGO_SIZE))
                if (auto* picture = make_widget<WM_IMAGE>(header, WM_IMAGE_LAYOUT{.rect = {logo_x[side], 2, LOGO_SIZE, LOGO_SIZE}}))
                    picture->picture.copy_image(logo);
            team_line(*team, &text);
            std::snprintf(chance, sizeof chance, "Win probability %.2f%%", g.get_win_probability(side));
            if (side == 0) {
                add_label(header, "VERDANA_WHITE_BOLD", 58, 12, middle, 30, text.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
                add_label(header, "VERDANA_WHITE_BOLD", 58, 32, middle, 50, chance, WM_SCRIPT_LEFT_JUSTIFY);
            } else {
                add_label(header, "VERDANA_WHITE_BOLD", middle, 12, 542, 30, text.c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
                add_label(header, "VERDANA_WHITE_BOLD", middle, 32, 542, 50, chance, WM_SCRIPT_RIGHT_JUSTIFY);
            }
        }
        add_label(header, "VERDANA_WHITE_BOLD_SMALL", 0, 34, int16_t(column_width - 2), 50,
                  g.park ? g.park->name.c_str() : "");
    }

    // The field: each build makes the frame anew, and the panel with it.
    field_view = blank_holder(frame, WM_RECT::from_corners(FIELD_LEFT, FIELD_TOP, 606, 652), true);
    if (field_view) {
        if (auto* picture = make_widget<WM_IMAGE>(field_view, WM_IMAGE_LAYOUT{.rect = {1, 1, FIELD_SIZE, FIELD_SIZE}})) {
            if (PARK* park = g.park) {
                // The pictures are loaded only when first needed. Loading may still leave no
                // diagram, so the pointer is tested again before use.
                if (!park->diagram_image)
                    park->load_pictures(false);
                if (park->diagram_image && park->diagram_image->width > 0 && park->diagram_image->height > 0) {
                    picture->picture.copy_image(park->diagram_image.get());
                    // The spots are in the units of the park's own picture:
                    // stretched to the field, they stretch with it.
                    field_scale_x = double(FIELD_SIZE) / park->diagram_image->width;
                    field_scale_y = double(FIELD_SIZE) / park->diagram_image->height;
                    if (picture->picture.width != FIELD_SIZE || picture->picture.height != FIELD_SIZE)
                        picture->picture.scale_to(FIELD_SIZE, FIELD_SIZE);
                }
            }
            field_picture = picture;
        }
    }

    // Weather, over the top left of the field.
    {
        KELM_STRING first, second;
        const char* icon = nullptr;
        game_webcast_weather(g, &first, &second, &icon);
        WM_SCRIPT* line = add_text(frame, "VERDANA_WHITE_SMALL", 4, 60, first.c_str());
        // An empty second line means a closed roof, so neither wind nor icon is drawn.
        if (line && !second.is_empty()) {
            const int16_t h1 = line->height;
            WM_SCRIPT* wind = add_text(frame, "VERDANA_WHITE_SMALL", 4, int16_t(h1 + 64), second.c_str());
            const int16_t h2 = wind ? wind->height : 0;
            if (icon)
                if (auto* picture = make_widget<WM_IMAGE>(
                        frame, WM_IMAGE_LAYOUT{.rect = {4, int16_t(h1 + 64 + h2 + 4), WEATHER_ICON_WIDTH, WEATHER_ICON_HEIGHT}}))
                    if (const IMAGE* source = get_skin_image(icon, nullptr)) {
                        picture->picture.copy_image(source);
                        picture->picture.scale_to(WEATHER_ICON_WIDTH, WEATHER_ICON_HEIGHT);
                    }
        }
    }

    // A finished game, or a field that could not be made, gets no distances, players or ball mark.
    if (!g.game_over && field_view) {
        // The distances first: the players' boxes stand over them.
        game_webcast_fence_distances(g, field_view, &compact_player_boxes[GAME_FULL_PLAYER_BOXES]);
        place_player_boxes();
        if (auto* mark = make_widget<WM_SCRIPT>(field_view, WM_LABEL_LAYOUT{.rect = {0, 0, BALL_MARK_WIDTH, BALL_MARK_HEIGHT},
                                                                          .style = "VERDANA_WHITE"})) {
            mark->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
            // The ball is a child of the mark, so the two are handled as one through ball_marker.
            if (auto* ball = make_widget<WM_IMAGE>(mark, WM_IMAGE_LAYOUT{.rect = {0, 0, BALL_SIZE, BALL_SIZE}}))
                if (const IMAGE* source = get_skin_image("BASEBALL", nullptr)) {
                    ball->picture.copy_image(source);
                    ball->picture.scale_to(BALL_SIZE, BALL_SIZE);
                }
            mark->hide(false, true);
            ball_marker = mark;
        }
        blank_holder(frame, WM_RECT::from_corners(355, controls_top, 957, int16_t(controls_top + 602)), false);
    }

    create_pitch_sequence();
    create_count_lights();

    // Scoreboard panel.
    const auto panel_width = int16_t(geometry.panel_width);
    const int16_t right = int16_t(panel_width + 601);
    // A panel width of zero skips the scoreboard, the selector and the overlay together.
    if (panel_width > 0) {
        if (WM_SCRIPT* outer = add_label(frame, "BLACK_TRANSPARENT_BACKGROUND", 602, 0, right, SCOREBOARD_BOTTOM, ""))
            outer->show(false);
        WM_SCRIPT* board = add_label(frame, "BLACK_TRANSPARENT_BACKGROUND", 604, 2, int16_t(panel_width + 600), 128, "");
        if (board) {
            board->show(false);
            GAME_SCOREBOARD_CELLS cells;
            game_webcast_scoreboard(g, board, &cells);
            // The refresh writes the half inning and the cells.
            inning_label = cells.inning_label;
            std::copy(std::begin(cells.inning_cells), std::end(cells.inning_cells), plain_inning_cells);
            std::copy(std::begin(cells.total_cells), std::end(cells.total_cells), plain_total_cells);
            // These point at the page's own arrays because the local cells are gone when this
            // block ends.
            inning_cells = plain_inning_cells;
            total_cells = plain_total_cells;
        }

        // Overlay panel with its selector and the overlay chosen.
        WM_SCRIPT* overlay = add_label(frame, "WIDGET_BACKGROUND", 602, SCOREBOARD_BOTTOM, int16_t(panel_width + 602),
                                       int16_t(std::max<int32_t>(geometry.overlay_bottom, SCOREBOARD_BOTTOM)), "");
        if (overlay) {
            create_webcast_section_list(overlay, webcast_overlay, GAME_CODE_WEBCAST_OVERLAY);
            create_webcast_overlay(overlay, webcast_overlay);
        }
    }

    // The area to the right; the other games where it is wide enough.
    if (geometry.right_width > 0) {
        if (WM_SCRIPT* rest = add_label(frame, "BLACK_TRANSPARENT_BACKGROUND", int16_t(geometry.right_left), 0,
                                        int16_t(area_width - 1), int16_t(area_height - 1), ""))
            rest->show(false);
        if (geometry.out_of_town)
            create_out_of_town_scores(int16_t(geometry.right_left));
    }
}

// Joins the plain texts of the last play's lines with single spaces. The scored flag comes from
// the runner count alone, so it can be true while the text is empty; the scoreboard looks at it
// only when there is text.
void game_webcast_last_play(const GAME& game, KELM_STRING* out, bool* scored)
{
    out->set("");
    *scored = false;
    const PTRARRAY* lines = game.last_play_lines();
    // The null test sits in the loop condition, so a game without lines falls through to the
    // scored flag.
    for (int32_t i = 0; lines && i < lines->count; ++i) {
        const auto* line = static_cast<const GAME_PBP*>(lines->get(i));
        if (!line)
            continue;
        // The plain text is kept in a local because its c_str pointer is used further down and
        // must still be valid there.
        const KELM_STRING plain = line->get_plain_text();
        if (plain.is_empty())
            continue;
        // The space goes in only once something has been written, so skipped lines leave no
        // leading or doubled gap.
        if (!out->is_empty())
            out->append(" ");
        out->append(plain.c_str());
    }
    *scored = game.scored_runner_count > 0;
}
