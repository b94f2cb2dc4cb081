// The replay screen's boxes: the line score, count and lineup, the matchup,
// the field with the players where the entry had them, the controls with
// the bottom bar and the play-by-play box, and the options tab. Every box
// shows what the entry stored, never a live game.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/replays.h"
#include "model/play/hit_locations.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "pages/game/game_option_rows.h"
#include "pages/game/game_page.h"
#include "pages/game/replay_page.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Pixel sizes for the playback tab. The left column is 351 wide and the right one starts at 355,
// which leaves a gap of four pixels. Line score, lineup and matchup stack in the left column;
// field, controls and play-by-play share the right one.
constexpr int16_t LEFT_WIDTH = 351;
constexpr int16_t RIGHT_LEFT = 355;
constexpr int16_t LINE_SCORE_HEIGHT = 106;
constexpr int16_t LINEUP_TOP = 106;
constexpr int16_t LINEUP_BOTTOM = 317;
// The matchup starts at 315, a little above the lineup's lower edge at 317, so the borders
// overlap. No row is covered: the ninth lineup row ends at 106 + 46 + 18 * 8 + 18 = 314.
constexpr int16_t MATCHUP_TOP = 315;
// What the field must leave free: across, the 355 pixels up to the right column plus two for the
// border; down, room for the controls box under it. A content area of 1157 by 722 gives the field
// a space of 800 by 600.
constexpr int16_t FIELD_SPACE_WIDTH_GAP = 357;
constexpr int16_t FIELD_SPACE_HEIGHT_GAP = 122;
constexpr int16_t HEADER_HEIGHT = 73;
constexpr int16_t LOGO_SIZE = 72;
constexpr int16_t CONTROL_LOGO_SIZE = 150;
constexpr int16_t BALL_MARK_WIDTH = 50;
constexpr int16_t BALL_MARK_HEIGHT = 12;
constexpr int16_t LAST_FENCE_SHIFT = 28;
constexpr int32_t FENCE_LABELS = 7;
// The fence labels share compact_player_boxes with the players, behind the fifteen player slots:
// 15 to 21, which fills the table's 22 entries. One more label would need a longer table.
constexpr int32_t FIRST_FENCE_LABEL = 15;
constexpr int16_t BAR_GAP = 2;
constexpr int16_t LINEUP_ROW = 18;
constexpr int16_t LINEUP_FONT = 14;
constexpr int16_t PICTURE_WIDTH = 90;
constexpr int16_t PICTURE_HEIGHT = 135;
constexpr int32_t LAST_JUMP_INNING = 9;

// The scoreboard table's slots.
constexpr int32_t CELL_VISITING_INNINGS = 0;
// Ten slots are set aside for a side's innings and at most nine are filled, so the visitors' cells
// cannot run into the home cells.
constexpr int32_t CELL_HOME_INNINGS = 10;
// Runs, hits and errors must stay consecutive pairs, visitors first, because the builder reaches
// them as CELL_RUNS + 2 * k + side. With k = 1 and side = 1 that is slot 23, the home club's hits.
constexpr int32_t CELL_RUNS = 20;  // + side
constexpr int32_t CELL_HITS = 22;
constexpr int32_t CELL_ERRORS = 24;
constexpr int32_t CELL_NAMES = 26;
constexpr int32_t CELL_INNING_LABEL = 28;
constexpr int32_t CELL_OUTS = 29;
constexpr int32_t CELL_LP = 30;
constexpr int32_t CELL_BALLS = 31;
constexpr int32_t CELL_STRIKES = 32;
constexpr int32_t CELL_LINEUP_TITLE = 33;
constexpr int32_t CELL_LINEUP_NAMES = 34;
// Nine positions from here end at slot 51, the last of the 52 in REPLAY_SCOREBOARD_CELLS. A new
// kind of cell needs that constant raised too.
constexpr int32_t CELL_LINEUP_POSITIONS = 43;

// The numbers are the values of the setting, and create_options_panel passes the same 0 or 1 as
// the current choice.
constexpr WM_LIST_ITEM PHOTO_ITEMS[] = {{"No, just info ", 0}, {"Yes, photos on the field", 1}};
constexpr WM_LIST_ITEM HEADER_ITEMS[] = {{"No header", 0}, {"Yes, show header", 1}};

// A cell takes the font and colour of a style set.
void take_look(WM_SCREEN_OBJECT* object, const char* style_name)
{
    // The cast also gives null for an empty slot, so a cell that was never built is passed over,
    // as is a style name the skin does not know.
    auto* label = dynamic_cast<WM_SCRIPT*>(object);
    const WM_STYLE_SET* style = skin_style(style_name);
    if (!label || !style)
        return;
    label->font_id = style->font_id;
    label->font_x_size = style->font_x_sz;
    label->font_y_size = style->font_y_sz;
    label->text_colour = style->fg_colour;
}

void set_cell_text(WM_SCREEN_OBJECT* object, const char* text)
{
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        label->set_text(text, false);
}

void set_cell_number(WM_SCREEN_OBJECT* object, int32_t value)
{
    // Sixteen bytes hold the longest 32-bit value, eleven characters with its sign, and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(value));
    set_cell_text(object, text);
}

// A box is a label with no text at all: a blank would be a text drawn in its
// middle, which the boxes and names laid on it hide.
WM_SCRIPT* panel(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const char* style)
{
    auto* box = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = ""});
    if (box)
        box->label_flags = 0;
    return box;
}

WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const char* style, const char* text)
{
    return make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = text});
}

// A "BOX_STATS" box with its title and the dark inner box.
WM_SCRIPT* titled_box(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const char* title, const char* inner_style)
{
    // The title and the inner box are children of the outer box, so their places count from its
    // corner and they move with it. The inner box starts at 22, below the title line that ends at
    // 21.
    WM_SCRIPT* box = panel(parent, rect, "BOX_STATS");
    if (!box)
        return nullptr;
    panel(box, WM_RECT::from_corners(3, 22, int16_t(rect.w - 4), int16_t(rect.h - 4)), inner_style);
    if (auto* text = label(box, {6, 3, int16_t(rect.w - 12), 18}, "BOX_STATS_TITLE", title))
        text->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return box;
}

// Lays a picture into the rectangle, stretched to fit without regard to its proportions. With a
// null or empty source the widget is still made but stays without an image. The scaling works on
// the widget's own picture, so the source keeps its size.
void add_picture(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const IMAGE* source)
{
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = rect});
    if (image && source && source->width > 0) {
        image->picture.copy_image(source);
        if (source->width != rect.w || source->height != rect.h)
            image->picture.scale_to(rect.w, rect.h);
    }
}

}  // namespace

// Turns a stored id into a player of the open database, or null. The ids count only while both
// clubs are known, since in another database the same number could be somebody else. Callers must
// handle null, by the stored name or by leaving the box out.
PLAYER* REPLAY_PAGE::known_player(int32_t id) const
{
    return teams_known && id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// ---- Line score, count and lineup -------------------------------------------------------

void REPLAY_PAGE::create_scoreboard_boxes()
{
    // Builds the cells and leaves most of them blank; update_scoreboard fills them and so has to
    // run afterwards. The inning headings, lineup names and positions are written here and follow
    // the entry the page was built for.
    if (!entry || !frame)
        return;
    WM_SCRIPT* score = panel(frame, {0, 0, LEFT_WIDTH, LINE_SCORE_HEIGHT}, "GREY_BACKGROUND");
    if (!score)
        return;
    panel(score, WM_RECT::from_corners(2, 2, LEFT_WIDTH - 3, LINE_SCORE_HEIGHT - 3), "BLACK_BACKGROUND");
    scoreboard[CELL_INNING_LABEL] = label(score, {6, 4, 54, 18}, "VERDANA_YELLOW", "");
    // update_scoreboard asks for the same window with the same inning, so column k means the same
    // inning in both places. Changing one call without the other would put runs under the wrong
    // heading.
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(entry->inning);
    char text[16];
    for (int32_t k = 0; k <= window.last - window.first; ++k) {
        std::snprintf(text, sizeof text, "%d", int(window.first + k));
        label(score, {int16_t(62 + 22 * k), 4, 20, 18}, "VERDANA_WHITE", text);
    }
    const char* heads[] = {"R", "H", "E"};
    for (int32_t k = 0; k < 3; ++k)
        label(score, {int16_t(266 + 26 * k), 4, 24, 18}, "VERDANA_WHITE", heads[k]);
    for (int32_t side = 0; side < 2; ++side) {
        const int16_t y = int16_t(26 + 24 * side);
        scoreboard[CELL_NAMES + side] = label(score, {6, y, 54, 22}, "YELLOW_DIGIT_BIG", "");
        // The limit of nine keeps k inside the side's slots and clear of the totals: the ninth
        // cell starts at 62 + 22 * 8 = 238 and ends before 258, while the R column starts at 266.
        for (int32_t k = 0; k <= window.last - window.first && k < 9; ++k)
            scoreboard[(side ? CELL_HOME_INNINGS : CELL_VISITING_INNINGS) + k] =
                label(score, {int16_t(62 + 22 * k), y, 20, 22}, "DISPLAY_CELL", "");
        for (int32_t k = 0; k < 3; ++k)
            scoreboard[CELL_RUNS + 2 * k + side] = label(score, {int16_t(266 + 26 * k), y, 24, 22}, "DISPLAY_CELL", "");
    }
    // Ties a caption to its scoreboard slot, so the order on the screen is free to differ from the
    // order of the slots.
    struct COUNT_CELL {
        const char* name;
        int32_t slot;
    };
    constexpr COUNT_CELL count_cells[] = {
        {"Balls", CELL_BALLS}, {"Strikes", CELL_STRIKES}, {"Outs", CELL_OUTS}, {"LP", CELL_LP}};
    for (int32_t k = 0; k < 4; ++k) {
        // A caption and its digit cell take 86 pixels together. The fourth pair starts at 264 and
        // its cell spans 320 to 343, still inside the 351-pixel column.
        const int16_t x = int16_t(6 + 86 * k);
        label(score, {x, 78, 54, 22}, "VERDANA_WHITE_BIG", count_cells[k].name);
        scoreboard[count_cells[k].slot] = label(score, {int16_t(x + 56), 78, 24, 22}, "DISPLAY_CELL", "");
    }

    WM_SCRIPT* lineup = panel(frame, WM_RECT::from_corners(0, LINEUP_TOP, LEFT_WIDTH - 1, LINEUP_BOTTOM), "GREY_BACKGROUND");
    if (!lineup)
        return;
    const int16_t h = lineup->height;
    panel(lineup, WM_RECT::from_corners(2, 2, LEFT_WIDTH - 3, int16_t(h - 3)), "BLACK_BACKGROUND");
    scoreboard[CELL_LINEUP_TITLE] = label(lineup, {4, 4, LEFT_WIDTH - 8, 20}, "DISPLAY_CELL", "");
    panel(lineup, {4, 26, LEFT_WIDTH - 8, LINEUP_ROW}, "WHITE_BACKGROUND");
    if (auto* head = label(lineup, {8, 26, 200, LINEUP_ROW}, "VERDANA_BLACK", "Player"))
        head->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    label(lineup, {296, 26, 44, LINEUP_ROW}, "VERDANA_BLACK", "Pos");
    for (int32_t slot = 0; slot < REPLAY_LINEUP; ++slot) {
        // order_index is the batter's place in the order counted from 0, while the name shown
        // starts with slot + 1. With order_index 3 the highlighted row begins with "4".
        const bool current = slot == entry->order_index;
        const char* look = current ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD";
        const PLAYER* player = known_player(entry->lineup_ids[slot]);
        // The whole text is built into a std::string first, because the layout below takes a plain
        // pointer that must stay valid while the button is made. A player no longer known appears
        // under the name stored in the entry.
        const std::string name = std::to_string(slot + 1) + " " +
                                 (player ? player->get_short_name(false).c_str() : entry->lineup_names[slot].c_str());
        const int16_t y = int16_t(46 + LINEUP_ROW * slot);
        // The rows read larger than the style sets' own size.
        WM_STYLE_SET* style = skin_style(look);
        // The style set belongs to the skin and is shared, so its size is changed just for the two
        // widgets of this row and put back below. A return added in between would leave the
        // changed size behind for later users of the style.
        const int16_t saved_x = style ? style->font_x_sz : 0;
        const int16_t saved_y = style ? style->font_y_sz : 0;
        if (style)
            style->font_x_sz = style->font_y_sz = LINEUP_FONT;
        auto* button = make_widget<WM_BUTTON>(lineup, WM_BUTTON_LAYOUT{.rect = {8, y, 280, LINEUP_ROW},
                                                                     .style = look,
                                                                     .caption = name.c_str()});
        scoreboard[CELL_LINEUP_POSITIONS + slot] =
            label(lineup, {296, y, 44, LINEUP_ROW}, look, game_position_abbreviation(entry->lineup_positions[slot]));
        if (style) {
            style->font_x_sz = saved_x;
            style->font_y_sz = saved_y;
        }
        scoreboard[CELL_LINEUP_NAMES + slot] = button;
    }
}

// Writes the entry's score into the cells made by create_scoreboard_boxes. Count, outs, hits and
// errors are the values from before the at bat, so the board shows the situation the batter came
// up in and not the result of the play.
void REPLAY_PAGE::update_scoreboard()
{
    if (!entry || !replay)
        return;
    const GAME_REPLAY_ENTRY& e = *entry;
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", e.batting_side ? "Btm" : "Top", int(e.inning));
    set_cell_text(scoreboard[CELL_INNING_LABEL], text);
    set_cell_number(scoreboard[CELL_OUTS], e.outs_before);
    set_cell_number(scoreboard[CELL_BALLS], e.count_before[0]);
    set_cell_number(scoreboard[CELL_STRIKES], e.count_before[1]);
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(e.inning);
    // The runs cells are made after a side's name and innings, so a missing one means the board
    // was not built and the loop stops.
    for (int32_t side = 0; side < 2 && scoreboard[CELL_RUNS + side]; ++side) {
        const bool batting = side == e.batting_side;
        WM_SCREEN_OBJECT* name = scoreboard[CELL_NAMES + side];
        set_cell_text(name, (side ? replay->home_team_abbr : replay->away_team_abbr).c_str());
        take_look(name, batting ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
        for (int32_t k = 0; k <= window.last - window.first && k < 9; ++k) {
            WM_SCREEN_OBJECT* cell = scoreboard[(side ? CELL_HOME_INNINGS : CELL_VISITING_INNINGS) + k];
            const int32_t inning = window.first + k;
            // The stored line score keeps inning i at index i - 1, as the
            // scheduled game's does.
            const int32_t runs = inning >= 1 && inning <= REPLAY_INNINGS ? e.line_score[side][inning - 1] : 0;
            // The plain look goes on first, and the branch for the half being played replaces it
            // with the bright one. Setting it after the branches would wipe out that highlight.
            take_look(cell, "YELLOW_DIGIT_BIG");
            // A finished half shows its runs, zero included; the half in progress shows a number
            // only once a run is in; later ones stay blank. In the bottom of the 4th the visitors
            // have numbers for 1 to 4 and the home club for 1 to 3, plus a bright 4th if it has
            // scored there.
            if (inning < e.inning || (inning == e.inning && side == 0 && e.batting_side == 1)) {
                set_cell_number(cell, runs);
            } else if (inning == e.inning && batting && runs > 0) {
                set_cell_number(cell, runs);
                take_look(cell, "BRIGHT_YELLOW_DIGIT_BIG");
            } else {
                set_cell_text(cell, "");
            }
        }
        set_cell_number(scoreboard[CELL_RUNS + side], e.runs[side]);
        set_cell_number(scoreboard[CELL_HITS + side], e.hits_before[side]);
        set_cell_number(scoreboard[CELL_ERRORS + side], e.errors_before[side]);
    }
    // The lineup stored in an entry is that of the side at bat, so the title has to follow
    // batting_side as well.
    const KELM_STRING& batting_name = e.batting_side ? replay->home_team_name : replay->away_team_name;
    const std::string title = std::string(batting_name.c_str()) + " Lineup";
    set_cell_text(scoreboard[CELL_LINEUP_TITLE], title.c_str());
    take_look(scoreboard[CELL_LINEUP_TITLE], "VERDANA_YELLOW_BIG_BOLD");
    // This replaces the font, size and colour the position cells were built with; the names beside
    // them keep the look given by create_scoreboard_boxes.
    for (int32_t slot = 0; slot < REPLAY_LINEUP; ++slot)
        take_look(scoreboard[CELL_LINEUP_POSITIONS + slot], slot == e.order_index ? "BRIGHT_YELLOW_DIGIT" : "YELLOW_DIGIT");
}

// ---- Matchup ----------------------------------------------------------------------------------

void REPLAY_PAGE::create_matchup_box()
{
    // Unlike the field and the lineup, this box has no fallback to stored names: it needs the live
    // player records for the full names, the throwing hand and the pictures.
    if (!teams_known || !entry || !frame)
        return;
    // Index 1 of the fielders is the pitcher, by the usual numbering of positions; the batter is
    // found through his place in the lineup.
    PLAYER* pitcher = known_player(entry->fielder_ids[1]);
    PLAYER* batter = known_player(entry->lineup_ids[entry->order_index]);
    // The box needs both: a stored game whose players have gone shows none.
    if (!pitcher || !batter)
        return;
    const int16_t bottom = int16_t(frame->get_content_height() - 1);
    // A frame too low for a useful box gets none: with bottom at 335 nothing is made, at 336 the
    // box appears.
    if (bottom <= MATCHUP_TOP + 20)
        return;
    WM_SCRIPT* box = panel(frame, WM_RECT::from_corners(0, MATCHUP_TOP, LEFT_WIDTH - 1, bottom), "GREY_BACKGROUND");
    if (!box)
        return;
    matchup_boxes[0] = box;
    matchup_boxes[1] = panel(box, WM_RECT::from_corners(1, 1, LEFT_WIDTH - 2, int16_t(box->height - 2)), "BLACK_BACKGROUND");
    panel(box, {0, 0, 350, 18}, "WHITE_BACKGROUND");
    const std::string pitching = std::string("Pitching: ") + handedness_abbreviation(pitcher->throws == 1, true) + " " +
                                 pitcher->get_full_name(false).c_str();
    if (auto* text = label(box, {4, 0, 342, 18}, "VERDANA_BLACK", pitching.c_str()))
        text->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    const bool away_pictures = current_database && current_database->away_uniforms_enabled;
    const bool batter_visiting = entry->batting_side == 0;
    // The pitcher belongs to the side that is not batting, hence the negated flag. With the home
    // club at bat he is the visitor, and he alone can get the away picture. The batter's picture
    // at 259 ends at 349, flush with the 350-pixel strips.
    for (const auto& [player, x, visiting] :
         {std::tuple{pitcher, int16_t(0), !batter_visiting}, std::tuple{batter, int16_t(259), batter_visiting}}) {
        // Declared inside the loop so that the batter starts with an empty image and cannot
        // inherit the pitcher's when his own fails to load.
        IMAGE picture;
        if (load_person_picture(player, &picture, false, away_pictures && visiting))
            add_picture(box, {x, 19, PICTURE_WIDTH, PICTURE_HEIGHT}, &picture);
    }
    panel(box, {0, 158, 350, 18}, "WHITE_BACKGROUND");
    const std::string at_bat = std::string("At Bat: ") + batter->get_full_name(false).c_str();
    if (auto* text = label(box, {4, 158, 342, 18}, "VERDANA_BLACK", at_bat.c_str()))
        text->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
}

// ---- The field -----------------------------------------------------------------------------

namespace {

// Holds references to the replay's strings, so it must not outlive the replay; it is made for the
// length of one header_lines call. A null team means the stored texts are used.
struct HEADER_SIDE {
    TEAM* team;
    const KELM_STRING& abbreviation;
    const KELM_STRING& full_name;
};

void header_lines(WM_SCREEN_OBJECT* field, const HEADER_SIDE& side, int16_t left, int16_t width, bool right)
{
    // These strings own the texts while the list below holds bare pointers into them, so they must
    // be declared before the loop and not built inside its list.
    const std::string main = side.team ? side.team->get_team_name(false) : side.abbreviation.c_str();
    const std::string sub = side.team ? side.team->nickname.c_str() : side.full_name.c_str();
    for (const auto& [text, style, y] :
         {std::tuple{main.c_str(), "GAME_TITLE_BAR_MAIN", int16_t(14)}, std::tuple{sub.c_str(), "GAME_TITLE_BAR_SUB", int16_t(40)}})
        if (auto* line = label(field, {left, y, width, 24}, style, text))
            line->label_flags = right ? WM_SCRIPT_RIGHT_JUSTIFY : WM_SCRIPT_LEFT_JUSTIFY;
}

}  // namespace

// Sets field_width, field_height and the two scales, then builds picture, header, drop target,
// player boxes, fence labels and ball mark in that order. create_replay_controls reads field_box
// and field_height to find its own top edge, so it has to come later.
void REPLAY_PAGE::create_field_view()
{
    if (!entry || !frame)
        return;
    const REPLAY_FIELD_SIZE size = replay_field_size(frame->get_content_width() - FIELD_SPACE_WIDTH_GAP,
                                                     frame->get_content_height() - FIELD_SPACE_HEIGHT_GAP);
    field_width = size.width;
    field_height = size.height;
    if (field_width <= 0 || field_height <= 0)
        return;
    // Park points are kept in design units of REPLAY_FIELD_WIDTH by REPLAY_FIELD_HEIGHT; these
    // factors turn them into pixels of the picture. A field drawn at 1.25 times the design width
    // puts a point at x 100 on pixel 125.
    field_scale_x = double(field_width) / REPLAY_FIELD_WIDTH;
    field_scale_y = double(field_height) / REPLAY_FIELD_HEIGHT;
    WM_SCRIPT* box = panel(frame, WM_RECT::from_corners(RIGHT_LEFT, 0, int16_t(RIGHT_LEFT + field_width + 2), int16_t(field_height + 2)),
                           "GREY_BACKGROUND");
    if (!box)
        return;
    field_box = box;
    panel(box, {1, 1, int16_t(field_width), HEADER_HEIGHT}, "WHITE_BACKGROUND");
    const WM_RECT picture_rect = {1, 1, int16_t(field_width), int16_t(field_height)};
    if (auto* picture = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = picture_rect})) {
        // A park without a diagram leaves the picture empty, and the rest of the field is still
        // laid out over it.
        if (park && park->diagram_image && park->diagram_image->width > 0) {
            picture->picture.copy_image(park->diagram_image.get());
            picture->picture.scale_to(field_width, field_height);
        }
        field_picture = picture;
    }
    const int16_t w = int16_t(field_width);
    if (local_user.show_field_header) {
        panel(box, {1, 1, w, HEADER_HEIGHT}, "BLUE_TRANSPARENT_BACKGROUND");
        if (visiting_team) {
            add_picture(box, {1, 1, LOGO_SIZE, LOGO_SIZE}, visiting_team->get_logo_image(LOGO_SIZE, LOGO_SIZE));
            panel(box, {74, 1, 1, LOGO_SIZE}, "WHITE_BACKGROUND");
        }
        if (home_team) {
            add_picture(box, {int16_t(w - 70), 1, LOGO_SIZE, LOGO_SIZE}, home_team->get_logo_image(LOGO_SIZE, LOGO_SIZE));
            panel(box, {int16_t(w - 70), 1, 1, LOGO_SIZE}, "WHITE_BACKGROUND");
        }
        int32_t cached = -1;
        if (const IMAGE* duz = get_skin_image("DUZ", &cached))
            add_picture(box, {int16_t((w - duz->width) / 2), 2, int16_t(duz->width), int16_t(duz->height)}, duz);
        label(box, {int16_t(w / 2 - 60), 52, 120, 16}, "VERDANA_WHITE_BOLD_SMALL", "DUZ Replay");
        panel(box, {1, HEADER_HEIGHT, w, 1}, "WHITE_BACKGROUND");
        // The texts keep clear of the logos and of the middle. On a field 800 wide a side gets
        // 260: the visitors run from 80 to 340, the home club from 464 to 724, with "DUZ Replay"
        // from 340 to 460 between them. Below 280 the width is held at zero rather than going
        // negative.
        const int16_t side_width = int16_t(std::max(0, w / 2 - 140));
        header_lines(box, {visiting_team, replay->away_team_abbr, replay->away_team_name}, 80, side_width, false);
        header_lines(box, {home_team, replay->home_team_abbr, replay->home_team_name}, int16_t(w - 76 - side_width),
                     side_width, true);
    }
    // The drop target lies exactly over the picture, so that a move
    // converts to the park's design units by the picture's own size; the
    // boxes, fence labels and mark stand on it, on the picture's corner.
    auto* overlay = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = picture_rect, .style = "BLANK", .text = ""});
    if (!overlay)
        return;
    overlay->label_flags = 0;
    // A blank label starts hidden, and would hide what stands on it.
    overlay->show(true);
    field_overlay = overlay;
    WM_SCREEN_OBJECT* field = overlay;
    // Without points no player box is made, but the fence labels and the ball mark below still
    // are.
    const PARK_COORDINATES* points = shown_park_points();
    if (points) {
        // Makes a player's full and compact boxes at the same point and files both under one
        // index: 0 or 1 for the batter by side, from 2 for the runners, 6 to 14 for fielders 1 to
        // 9. The compact one starts hidden, so the two do not show on top of each other.
        const auto place = [&](int32_t index, const GAME_PLAYER_BOX_LAYOUT& layout, int16_t x, int16_t y) {
            if (WM_SCRIPT* full = game_player_box(layout, x, y, false)) {
                field->add_child(full, true);
                full_player_boxes[index] = full;
            }
            if (WM_SCRIPT* compact = game_player_box(layout, x, y, true)) {
                field->add_child(compact, true);
                compact->hide(false, true);
                compact_player_boxes[index] = compact;
            }
        };
        const bool batting_home = entry->batting_side == 1;
        TEAM* batting_team = batting_home ? home_team : visiting_team;
        TEAM* fielding_team = batting_home ? visiting_team : home_team;
        const PLAYER* pitcher = known_player(entry->fielder_ids[1]);
        // The drag code is unique on the field: 1 to 9 for fielders, 10 and 11 for the batter,
        // from 12 for runners. The where value is not: 1 is the pitcher or the runner at base
        // index 1, and the attacking flag tells them apart. The name is passed as a pointer into
        // the entry, which must stay in place while the box is made.
        const auto spec_for = [&](int32_t id, const KELM_STRING& name, TEAM* team, int32_t drag, int16_t where,
                                  bool attacking) {
            GAME_PLAYER_BOX_LAYOUT layout;
            layout.player = known_player(id);
            layout.stored_name = name.c_str();
            layout.team = team;
            layout.drag_code = drag;
            layout.where = where;
            layout.attacking = attacking;
            // The test of team itself matters: with unknown clubs both pointers can be null, and a
            // plain comparison would then count either side as the visitors.
            layout.away_picture = current_database && current_database->away_uniforms_enabled && team && team == visiting_team;
            layout.facing_right_hander = pitcher && pitcher->throws == 1;
            layout.field_width = field_width;
            layout.field_height = field_height;
            return layout;
        };
        // With the clubs known a player since removed gets no box; without
        // them the stored name stands in.
        const auto shown = [&](int32_t id) { return id > 0 && (!teams_known || known_player(id)); };
        // One of the two batter spots is used, by the side he bat from in this entry and not by
        // the player's record.
        const bool left = entry->batter_bats_left != 0;
        const int32_t batter_id = entry->lineup_ids[entry->order_index];
        if (shown(batter_id))
            place(left ? 0 : 1,
                  spec_for(batter_id, entry->lineup_names[entry->order_index], batting_team, left ? 10 : 11,
                           int16_t(left ? -2 : -1), true),
                  left ? points->batter_left_x : points->batter_right_x, left ? points->batter_left_y : points->batter_right_y);
        for (int16_t base = 0; base < REPLAY_RUNNERS; ++base)
            if (shown(entry->runner_ids[base]))
                place(2 + base, spec_for(entry->runner_ids[base], entry->runner_names[base], batting_team, 12 + base, base, true),
                      points->bases_x[base], points->bases_y[base]);
        for (int16_t position = 1; position <= 9; ++position)
            if (shown(entry->fielder_ids[position]))
                place(5 + position,
                      spec_for(entry->fielder_ids[position], entry->fielder_names[position], fielding_team, position,
                               position, false),
                      points->positions_x[position], points->positions_y[position]);
    }
    char feet[16];
    const PARK_FENCE_POINT* fence = park_fence_label_points(park);
    for (int32_t k = 0; k < FENCE_LABELS; ++k) {
        // Without a park the label reads 0.
        std::snprintf(feet, sizeof feet, "%d", int(park ? park->distances[k] : 0));
        int32_t x = round_to_int(fence[k].x * field_scale_x);
        // The last label stands at the right end of the fence, so it is pulled left by 28 design
        // units. The shift is scaled like the point itself: at a scale of 1.25 it is 35 pixels.
        if (k == FENCE_LABELS - 1)
            x -= round_to_int(LAST_FENCE_SHIFT * field_scale_x);
        const int32_t y = round_to_int(fence[k].y * field_scale_y);
        if (auto* text = make_widget<WM_SCRIPT>(field, WM_LABEL_LAYOUT{.rect = {int16_t(x), int16_t(y), 0, 0},
                                                                     .style = "VERDANA_WHITE_BP",
                                                                     .text = feet})) {
            text->hide(false, true);
            compact_player_boxes[FIRST_FENCE_LABEL + k] = text;
        }
    }
    // The mark waits hidden in the corner of the overlay, where its position counts from the
    // picture's corner like that of the boxes. It is wider than its 12-pixel ball.
    if (auto* mark = make_widget<WM_SCRIPT>(field, WM_LABEL_LAYOUT{.rect = {0, 0, BALL_MARK_WIDTH, BALL_MARK_HEIGHT},
                                                                 .style = "VERDANA_WHITE"})) {
        mark->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        int32_t cached = -1;
        add_picture(mark, {0, 0, BALL_MARK_HEIGHT, BALL_MARK_HEIGHT}, get_skin_image("BASEBALL", &cached));
        mark->hide(false, true);
        ball_marker = mark;
    }
}

// ---- Controls, bottom bar and play-by-play ------------------------------------------------

void REPLAY_PAGE::create_replay_controls()
{
    if (!frame)
        return;
    const int16_t right = int16_t(frame->get_content_width() - 1);
    const int16_t bottom = int16_t(frame->get_content_height() - 1);
    // The controls start just below the field box, or at the top of the frame when no field was
    // built.
    const int16_t top = int16_t(field_box ? field_height + 3 : 0);
    if (right > RIGHT_LEFT + 20 && bottom > top + 24) {
        controls_box = titled_box(frame, WM_RECT::from_corners(RIGHT_LEFT, top, right, bottom), "Replay Controls",
                                  "BLACK_TRANSPARENT_BACKGROUND");
        // The logos are fetched without testing the team pointers, which relies on teams_known
        // being true only when both clubs were found.
        if (controls_box && teams_known) {
            // The logos shrink with the box: at a height of 100 they are 74 pixels square, and
            // from 176 on they stay at 150. A box of 26 or less gets none.
            const int16_t size = int16_t(std::min<int32_t>(CONTROL_LOGO_SIZE, controls_box->height - 26));
            if (size > 0) {
                add_picture(controls_box, {8, 24, size, size}, visiting_team->get_logo_image(size, size));
                add_picture(controls_box, {int16_t(controls_box->width - size - 8), 24, size, size},
                            home_team->get_logo_image(size, size));
            }
        }
        if (controls_box) {
            // Made blank and hidden; update_advance_controls gives it its caption and command
            // before it is shown.
            hot_key_button = make_widget<WM_BUTTON>(controls_box, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(8, 28, 168, 50),
                                                                                 .style = "GAME_SCREEN_PBP_BUTTON",
                                                                                 .caption = ""});
            if (hot_key_button)
                hot_key_button->hide(false, true);
        }
    }

    int16_t cached = -1;
    const int16_t bar_height = int16_t(std::max<int32_t>(0, get_skin_constant("LOWER_AREA_HEIGHT", &wm_skin, &cached)));
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    const int16_t bar_top = int16_t(height - bar_height);
    // The bar and its buttons are added to the area and not to the frame, so their coordinates
    // count from the area and they exist even when the frame had no room for the controls box.
    if (auto* bar = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, bar_top, int16_t(width - 1), int16_t(height - 1)),
                                                                  .style = "GAME_SCREEN_BOTTOM_BAR"}))
        add_to_area(bar, true);
    // The running left edge of the bottom bar, moved on by both helpers below. Widgets are asked
    // for with size 0 and x advances by the width they turn out to have, so the order of the calls
    // is the order on the screen. A button at 100 that is 60 wide puts the next one at 162.
    int16_t x = 8;
    const int16_t y = int16_t(bar_top + 8);
    const auto add_label = [&](const char* text) {
        WM_SCRIPT* made = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {x, y, 0, 0}, .style = "VERDANA_WHITE_BOLD", .text = text});
        if (made) {
            add_to_area(made, true);
            x = int16_t(made->x + made->width + BAR_GAP);
        }
        return made;
    };
    const auto add_button = [&](const char* caption, int32_t code, bool hidden) {
        auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {x, y, 0, 0},
                                                                      .style = "GAME_SCREEN_BOTTOM_BUTTON",
                                                                      .caption = caption,
                                                                      .code = code});
        if (button) {
            add_to_area(button, true);
            x = int16_t(button->x + button->width + BAR_GAP);
            // Hidden only after x has moved on, so the button keeps its place and the others do
            // not shift when it is shown.
            if (hidden)
                button->hide(false, true);
        }
        return button;
    };
    add_label("   Advance...   ");
    at_bat_button = add_button("At Bat (SPACE or Enter)", REPLAY_CODE_AT_BAT, true);
    half_inning_button = add_button("Half Inning", REPLAY_CODE_HALF_INNING, true);
    inning_button = add_button("Inning", REPLAY_CODE_INNING, true);
    // The jump row is offered through the 8th inning; from the 9th on the label and buttons are
    // not made and their pointers stay null. The slot equals the inning, leaving slot 0 empty, and
    // the code is 80 plus the inning, so the 7th sends 87.
    if (entry && entry->inning < LAST_JUMP_INNING) {
        jump_label = add_label("   Jump to:   ");
        for (int32_t inning = 1; inning <= LAST_JUMP_INNING; ++inning)
            jump_buttons[inning] = add_button(ordinal_text(inning), REPLAY_CODE_JUMP + inning, true);
    }
    leave_button = add_button("LEAVE REPLAY", REPLAY_CODE_LEAVE, false);

    // The play-by-play box, over the controls (over the field too when big).
    if (!controls_box)
        return;
    // In the big setting the box starts at the top of the frame and covers the field as well,
    // which is also why the options tab disables ball animation then.
    const int16_t pbp_top = local_user.big_pbp_box ? int16_t(0) : top;
    pbp_box = titled_box(frame, WM_RECT::from_corners(RIGHT_LEFT, pbp_top, right, bottom), "Play-by-Play", "BLANK");
    if (!pbp_box)
        return;
    int32_t image_cache = -1;
    add_picture(pbp_box, {3, 22, int16_t(pbp_box->width - 6), int16_t(pbp_box->height - 25)},
                get_skin_image("PBP_BACKGROUND", &image_cache));
    image_cache = -1;
    add_picture(pbp_box, {3, 22, int16_t(pbp_box->width - 6), int16_t(pbp_box->height - 25)},
                get_skin_image("PBP_BACKGROUND_OVERLAY", &image_cache));
    // The row height below must agree with the one replay_pbp_rows divides by, or the grid would
    // not match the box. Twenty rows are 300 pixels high with the small font and 380 with the
    // large one.
    const int32_t rows = replay_pbp_rows(pbp_box->height, large_screen);
    const int16_t row_height = int16_t(large_screen ? 19 : 15);
    pbp_grid = make_widget<WM_GRID>(pbp_box, WM_GRID_LAYOUT{.rect = {4, 24, int16_t(pbp_box->width - 8), int16_t(rows * row_height)},
                                                          .style = "GRID_BLANK",
                                                          .scroll_bar_style = "HTML_SCROLLBAR",
                                                          .columns = 1,
                                                          .row_height = row_height});
    // A button across the box's title line that sends the continue command. With the pause setting
    // off it is still made, without a caption.
    continue_hint = make_widget<WM_BUTTON>(
        pbp_box, WM_BUTTON_LAYOUT{.rect = {0, 6, pbp_box->width, 16},
                                .style = "VERDANA_WHITE_BOLD_SMALL",
                                .caption = local_user.pause_after_each_play ? "Hit any key or click mouse to continue." : "",
                                .code = REPLAY_CODE_CONTINUE});
    if (continue_hint)
        continue_hint->hide(false, true);
    // Hiding the whole box leaves the field and the controls in view until a play is to be shown.
    pbp_box->hide(false, true);
}

// Shows what create_replay_controls left hidden, so it must run after it. The tests for null cover
// the empty jump slot 0 and the late innings, where no jump row exists.
void REPLAY_PAGE::update_advance_controls()
{
    for (WM_BUTTON* button : jump_buttons)
        if (button)
            button->show(true);
    if (jump_label)
        jump_label->show(true);
    for (WM_BUTTON* button : {at_bat_button, half_inning_button, inning_button})
        if (button)
            button->show(true);
    if (hot_key_button && local_user.pause_after_each_play) {
        hot_key_button->set_text_clipped("1 - Continue");
        // The pointer field carries the command number itself and not an address. It has to be
        // read back as an integer and never followed; the step through intptr_t gives the number
        // the pointer's width first.
        hot_key_button->user_data = reinterpret_cast<void*>(intptr_t(REPLAY_CODE_AT_BAT));
        hot_key_button->show(true);
    }
}

// ---- Options -----------------------------------------------------------------------------------

void REPLAY_PAGE::create_options_panel()
{
    if (!frame)
        return;
    // The panel stops growing at 420 pixels, and on a narrower frame it takes the width there is.
    const int16_t width = int16_t(std::min<int32_t>(frame->get_content_width() - 1, 420));
    const int16_t height = int16_t(frame->get_content_height() - 1);
    WM_SCRIPT* box = titled_box(frame, {0, 0, width, height}, "Game Options", "WHITE_TRANSPARENT_BACKGROUND");
    if (!box)
        return;
    auto* grid = make_widget<WM_GRID>(box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(6, 26, int16_t(width - 8), int16_t(height - 8)),
                                                        .style = "GRID_WHITE",
                                                        .scroll_bar_style = "TABLE_SCROLLBAR",
                                                        .columns = 2,
                                                        .row_height = gs_grid_row_height});
    if (!grid)
        return;
    GAME_OPTION_ROWS rows(grid, "HTML_LIST_BOX");
    rows.heading("VERDANA_BLACK_BOLD", "General Game Options");
    rows.stacked_option("Show Player Photos", REPLAY_CODE_PLAYER_PHOTOS, PHOTO_ITEMS, 2, local_user.show_player_photos ? 1 : 0);
    rows.stacked_option("Show Field Header", REPLAY_CODE_FIELD_HEADER, HEADER_ITEMS, 2, local_user.show_field_header ? 1 : 0);
    rows.spacer();
    rows.heading("VERDANA_BLACK_BOLD", "Play by Play Options");
    // Two switches are folded into one choice: 0 for neither, 1 for sound, 2 for speech, 3 for
    // both. Whatever takes the answer has to split it the same way.
    const int32_t sound = (local_user.game_sound ? 1 : 0) + (local_user.game_speech ? 2 : 0);
    rows.option("Game Sound", REPLAY_CODE_GAME_SOUND, 0, GAME_SOUND_ITEMS, int32_t(std::size(GAME_SOUND_ITEMS)), sound);
    // The row stays visible but cannot be changed while the big play-by-play box is on, since that
    // box lies over the field where the ball would move.
    if (WM_LIST_BOX* list = rows.option("Ball Animation", REPLAY_CODE_BALL_ANIMATION, 0, GAME_ANIMATION_ITEMS, 2,
                                        local_user.ball_animation ? 1 : 0))
        list->set_enabled(local_user.big_pbp_box == 0);
    rows.option("PbP Box", REPLAY_CODE_BIG_PBP_BOX, 0, GAME_PBP_BOX_ITEMS, 2, local_user.big_pbp_box ? 1 : 0);
    rows.option("PbP Speed", REPLAY_CODE_PBP_SPEED, 0, GAME_PBP_SPEED_ITEMS, int32_t(std::size(GAME_PBP_SPEED_ITEMS)),
                local_user.pbp_speed);
    // Called before the delay mode and the milliseconds are read, so that the rows below show the
    // values as they stand after the update.
    local_user.update_game_speed_delay();
    rows.option("Delay Mode", REPLAY_CODE_PBP_DELAY_MODE, 0, GAME_DELAY_MODE_ITEMS, 2, local_user.pbp_delay_mode);
    // The milliseconds can be typed only at the custom speed; at the other speeds the row is left
    // out, so choosing custom shows it once the page has been rebuilt.
    if (local_user.pbp_speed == GAME_PBP_SPEED_CUSTOM) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(local_user.pbp_delay_ms));
        rows.text_option("Delay Millisec.", REPLAY_CODE_PBP_DELAY_MS, text);
    }
}
