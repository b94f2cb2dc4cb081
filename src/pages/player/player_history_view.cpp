/*
 * Builds the history view inside a host's content area and turns the player's records into display
 * text. The page method collects the view state, and the builder then flushes the text file cache
 * before anything is read. The upper half gets two grids, awards on the left and leader-board
 * finishes on the right. The lower half gets either the log with its section tabs or the editor.
 * The log is read fresh from the history file at each build, while the editor first loads the raw
 * file into a string owned by the page. The state passed in decides between the two, and the
 * buttons send codes back to the page, which keeps section and edit mode between builds.
 */
#include "pages/player/player_history_view.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "pages/player/player_page.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/player_history_text.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/txt_file_cache.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/style_sets.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/scrolling_hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Sizes the table below and bounds both the leader-board loop and the range checks. A category
// added here without a table entry would get a null label.
constexpr int32_t LEADER_CATEGORIES = 60;
constexpr int16_t ONE[1] = {1};
constexpr int16_t SPAN[1] = {-90};
// The first column holds the count in an awards summary and the date in a listing; the second
// holds the text.
constexpr int16_t COUNT_AND_TEXT[2] = {-90, 1};
constexpr int16_t SIX_TABS[6] = {4, 4, 4, 4, 4, 4};
constexpr int32_t EDITOR_TEXT_LIMIT = 32000;
// Multi-line, selectable, editable, the right-button menu, every change
// reported, and plain text: the log's links are typed as HTML.
constexpr uint16_t EDITOR_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                  TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN;

struct LEADER_CATEGORY {
    const char* label;
    int8_t decimals;
};
// The position in the table is the category number stored in a record. Labels repeat (GS is 0 and
// 28, VORP 26 and 49, WAR 58 and 59), so a category cannot be found back from its label, and
// inserting an entry shifts every later one.
constexpr LEADER_CATEGORY LEADER_CATEGORY_TABLE[LEADER_CATEGORIES] = {
    {"GS", 0},   {"PA", 0},   {"AB", 0},    {"H", 0},     {"K", 0},    {"TB", 0},    {"2B", 0},    {"3B", 0},
    {"HR", 0},   {"SB", 0},   {"RBI", 0},   {"R", 0},     {"BB", 0},   {"IBB", 0},   {"HP", 0},    {"SH", 0},
    {"SF", 0},   {"EBH", 0},  {"AVG", 3},   {"OBP", 3},   {"SLG", 3},  {"RC", 2},    {"RC/27", 2}, {"ISO", 3},
    {"WOBA", 3}, {"OPS", 3},  {"VORP", 1},  {"G", 0},     {"GS", 0},   {"W", 0},     {"L", 0},     {"Winning %", 3},
    {"SV", 0},   {"HLD", 0},  {"IP", 1},    {"BF", 0},    {"HRA", 0},  {"BB", 0},    {"K", 0},     {"WP", 0},
    {"ERA", 2},  {"BABIP", 3}, {"WHIP", 2}, {"K/BB", 2},  {"RA/9", 2}, {"HR/9", 2},  {"H/9", 2},   {"BB/9", 2},
    {"K/9", 2},  {"VORP", 1}, {"RA", 0},    {"GF", 0},    {"QS", 0},   {"QSP", 3},   {"CG", 0},    {"CGP", 3},
    {"SHO", 0},  {"GB%", 2},  {"WAR", 1},   {"WAR", 1},
};

// The award kinds that are counted, in the summary's order.
constexpr int32_t SUMMARY_KINDS[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
// Award ids 0 to 10 are valid indexes for the labels here and for the counters in the award pass.
constexpr int32_t AWARD_KINDS = 11;
// Indexed by award id. The null entries 8 and 10 are absent from SUMMARY_KINDS and from the
// listing cases that read this table, so they are not turned into text; keep the three in step.
constexpr const char* SUMMARY_LABELS[AWARD_KINDS] = {
    "Player of the Week", "Pitcher of the Month", "Batter of the Month", "Rookie of the Month",
    "Pitcher of the Year", "Batter of the Year", "Rookie of the Year",  "Best Fielder",
    nullptr,              "All-Star Selection",   nullptr,
};

// The index is the section number: it picks the cell, is the value the button sends, and is
// compared with the state's section.
const char* section_captions[6] = {"COMPLETE HISTORY", "GENERAL", "ACCOMPLISHMENTS", "AWARDS", "INJURIES", "SCOUTING"};

void add_left_text(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    grid->add_text_cell(column, row, skin_style(style), text);
}

// Scans the whole record list once per category. That groups the rows by category number, while
// entries within a category keep the order of the player's list.
void fill_leaderboard(WM_GRID* grid, const PLAYER& player)
{
    add_left_text(grid, 0, 0, STYLE_GRID_TITLE_BEIGE_LEFT, "LEADERBOARD APPEARANCES");
    int32_t row = 1;
    for (int32_t category = 0; category < LEADER_CATEGORIES; ++category) {
        bool titled = false;
        for (int32_t i = 0; i < player.league_leader_entries.count; ++i) {
            const auto* leader = static_cast<const PLAYER_LEAGUE_LEADER*>(player.league_leader_entries.get(i));
            if (!leader || leader->category != category)
                continue;
            // The category title is written at its first match, so a category without a finish
            // takes no row at all.
            if (!titled) {
                add_left_text(grid, 0, row++, STYLE_GRID_TITLE_BEIGE_LEFT, leader_category_label(category));
                titled = true;
            }
            // Category 18 with 0.3004 in 2013 at place 1 becomes "2013 - .300, 1st".
            const std::string text = std::to_string(leader->year) + " - " +
                                     leader_amount_text(category, leader->amount) + ", " +
                                     ordinal_text(leader->place);
            add_left_text(grid, 0, row++,
                          leader->place == 1 ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED : STYLE_GRID_ENTRY_LEFT,
                          text.c_str());
        }
    }
}

// The league of an award in the pass: levels 0 and 1 are the major
// leagues, 2 and below the minor ones; a removed league is in neither.
const LEAGUE* league_in_pass(const PLAYER_AWARD& award, bool major)
{
    // Looked up by id at each call, since the award holds no pointer and its league may be gone.
    const LEAGUE* league = current_database ? current_database->get_league(award.league_id) : nullptr;
    if (!league)
        return nullptr;
    // The comparison serves both passes: level 2 gives false, which equals major only in the
    // minor-league pass, so each existing league falls into exactly one of them.
    return (league->league_level <= 1) == major ? league : nullptr;
}

// Kinds 0 to 3 and 9 use the fixed labels without a season. Kinds 4 to 7 and 10 use the season and
// the league's own award name, such as "2013 Cy Mallory Award". Kind 8 and ids above 10 give an
// empty text, and their listing row then shows just the date and the league.
std::string award_listing_text(const PLAYER_AWARD& award, const LEAGUE& league)
{
    const std::string season = std::to_string(award.season) + " ";
    switch (award.award_id) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 9: return SUMMARY_LABELS[award.award_id];
    case 4: return season + league.pitcher_award_name.c_str();
    case 5: return season + league.hitter_award_name.c_str();
    case 6: return season + league.rookie_award_name.c_str();
    case 7:
        return season + league.defense_award_name.c_str() + " at " + position_text(award.position, true);
    case 10: return season + league.custom_award_name.c_str();
    default: return "";
    }
}

std::string award_league_text(const PLAYER_AWARD& award, const LEAGUE& league)
{
    // The id is an index into the league's list, checked because an award can carry one past its
    // end; with two sub-leagues, 7 gives null and the league's full name is used.
    const auto* sub = award.sub_league_id < league.sub_leagues.count
                          ? static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(award.sub_league_id))
                          : nullptr;
    // A named sub-league gives the short form, such as "NL East".
    if (sub && !sub->name.is_empty())
        return std::string(league.abbr.c_str()) + " " + sub->name.c_str();
    return league.name.c_str();
}

void add_title_row(WM_GRID* grid, int32_t* row, const char* title)
{
    // Works on a copy because the titles passed in are constant strings.
    KELM_STRING upper(title);
    upper.to_upper();
    add_left_text(grid, 0, (*row)++, STYLE_GRID_TITLE_LEFT, upper.c_str());
}

// Writes one summary and one listing starting at *row and leaves *row at the next free row, so a
// second call continues below the first. The column layout is switched before each group, as it
// applies to the rows added after it: one column for a title, two for the entries.
void fill_award_pass(WM_GRID* grid, int32_t* row, const PLAYER& player, bool major)
{
    grid->set_columns(1, SPAN);
    add_title_row(grid, row, major ? "Major League Awards Summary" : "Minor League Awards Summary");
    grid->set_columns(2, COUNT_AND_TEXT);
    int32_t counts[AWARD_KINDS] = {};
    int32_t total = 0;
    for (int32_t i = 0; i < player.awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.get(i));
        if (!award || !league_in_pass(*award, major))
            continue;
        // Counts every award of the pass, also kinds 8 and 10 that get no summary line. A player
        // with just a custom award therefore gets neither a summary line nor "None.".
        ++total;
        // Ids above 10 would write past the counters; they still count in the total and still
        // appear in the listing.
        if (award->award_id < AWARD_KINDS)
            ++counts[award->award_id];
    }
    if (total == 0)
        add_left_text(grid, 0, (*row)++, STYLE_GRID_ENTRY_LEFT, "None.");
    for (int32_t kind : SUMMARY_KINDS) {
        if (counts[kind] == 0)
            continue;
        const std::string times = counts[kind] == 1 ? "1 time" : std::to_string(counts[kind]) + " times";
        // Both cells share a row, so the row number advances with the second one.
        add_left_text(grid, 0, *row, STYLE_GRID_ENTRY_LEFT, times.c_str());
        add_left_text(grid, 1, (*row)++, STYLE_GRID_ENTRY_LEFT, SUMMARY_LABELS[kind]);
    }
    grid->set_columns(1, ONE);
    add_title_row(grid, row, major ? "Major League Awards Listing" : "Minor League Awards Listing");
    grid->set_columns(2, COUNT_AND_TEXT);
    // The listing keeps the order of the player's award list and repeats an award as often as it
    // occurs there.
    for (int32_t i = 0; i < player.awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.get(i));
        const LEAGUE* league = award ? league_in_pass(*award, major) : nullptr;
        if (!league)
            continue;
        // Month and day are not padded: June 3, 2013 reads "6/3/2013".
        const std::string date = std::to_string(award->month) + "/" + std::to_string(award->day) + "/" +
                                 std::to_string(award->year);
        const std::string text = award_league_text(*award, *league) + " " + award_listing_text(*award, *league);
        add_left_text(grid, 0, *row, STYLE_GRID_ENTRY_LEFT, date.c_str());
        add_left_text(grid, 1, (*row)++, STYLE_GRID_ENTRY_LEFT, text.c_str());
    }
}

const FOLDER* history_folder()
{
    return current_database ? current_database->player_text_folder : nullptr;
}

// Makes the row of six section buttons and hands the grid back through made, which is set to null
// when the grid could not be made.
void add_section_tabs(WM_SCREEN_OBJECT* box, int32_t tab_row, int32_t section, WM_GRID** made)
{
    const int32_t bw = box->width;
    // The grid holds its one row of tabs exactly, within its borders, so it
    // never overflows into a scroll bar; the background reaches 3 pixels
    // below it, as under every grid on a background.
    const WM_STYLE_SET* style = skin_style(STYLE_GRID_BEIGE_FIXED_TOP);
    // The bottom edge is inclusive, hence the -1: a tab_row of 28 with gaps of 3 and 3 gives 33,
    // which is 34 pixels counted from 0.
    const int32_t grid_bottom = tab_row + style->border_top_gap + style->border_bottom_gap - 1;
    WM_GRID* tabs = create_grid_with_beige_background(box, 0, 0, int16_t(bw - 1), int16_t(grid_bottom + 3),
                                                      int16_t(tab_row + style->y_spacing), 6, SIX_TABS, style,
                                                      skin_style(STYLE_TABLE_SCROLLBAR));
    *made = tabs;
    if (!tabs)
        return;
    box->add_child(tabs, true);
    for (int32_t value = 0; value < 6; ++value)
        make_cell_widget<WM_BUTTON>(tabs, GRID_COLUMN{value}, GRID_ROW{0},
                                    WM_BUTTON_LAYOUT{.style = value == section ? "PANEL_FRAME_TAB_MID_SELECTED"
                                                                             : "PANEL_FRAME_TAB_MID",
                                                   .caption = section_captions[value],
                                                   .code = PLAYER_CODE_HISTORY_SECTION,
                                                   .value = value});
}

void add_history_log(const PLAYER_VIEW_HOST& host, const PLAYER& player, const PLAYER_HISTORY_VIEW_STATE& state,
                     int32_t top, int32_t tab_row)
{
    auto* box = make_widget<WM_SCRIPT>(host.content, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(
                                                                       0, top, host.width, host.height - 1),
                                                                   .style = STYLE_BOX_STATS_ALT});
    if (!box)
        return;
    // Everything below is placed relative to the box, so its own size is used and not the host's.
    const int32_t bw = box->width, bh = box->height;
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {0, 0, bw, bh}, .style = STYLE_WHITE_TRANSPARENT_BACKGROUND});
    WM_GRID* tabs = nullptr;
    add_section_tabs(box, tab_row, state.section, &tabs);
    // Without tabs the text simply starts at the top of the box.
    const int32_t tabs_height = tabs ? tabs->height : 0;

    auto* body = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(bw - 9), int16_t(bh - 29));
    if (!body) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    // Links are stored in the file as HTML, so they are converted after reading and before the
    // text is set; the editor shows them unconverted.
    KELM_STRING text = get_player_history_text(history_folder(), player.id, state.section);
    convert_html_links_to_marks(&text);
    body->set_text(text.c_str());

    // The text starts 4 pixels under the tabs, and both the height it may fill and the scroller's
    // rectangle are measured from here. If this changes, the two stay in step.
    const int32_t text_top = tabs_height + 4;
    place_hyper_text(box, body,
                     HYPER_TEXT_ROOM{.left = 4,
                                     .top = int16_t(text_top),
                                     .fit_height = bh - text_top,
                                     .scroller = WM_RECT::from_corners(4, text_top, bw - 4, bh - 4),
                                     .page_step = bh - 28});
}

// Needs a non-null history_text, which the caller checks before choosing the editor. The title is
// at the top, the text box in the middle and the format note at the bottom.
void add_history_editor(const PLAYER_VIEW_HOST& host, const PLAYER& player, const PLAYER_HISTORY_VIEW_STATE& state,
                        int32_t top)
{
    // Must come before the text box is made, since the box starts from this string. Each build
    // replaces the string with the file's content.
    state.history_text->set(get_player_history_raw_text(history_folder(), player.id).c_str());
    const WM_RECT lower = WM_RECT::from_corners(0, top, host.width, host.height - 1);
    make_widget<WM_SCRIPT>(host.content, WM_LABEL_LAYOUT{.rect = lower, .style = STYLE_BOX_STATS});
    auto* container = make_widget<WM_SCRIPT>(host.content, WM_LABEL_LAYOUT{.rect = lower, .style = STYLE_BOX_STATS});
    // Sends the same code as "EDIT HISTORY". It carries no text: the edits reach the page
    // separately, through the text box's own change code.
    make_widget<WM_BUTTON>(host.content,
                           WM_BUTTON_LAYOUT{.rect = {host.width - 120, top + 1, 118, 0},
                                          .style = STYLE_PANEL_BUTTON_SMALL,
                                          .caption = "Save",
                                          .code = PLAYER_CODE_HISTORY_EDIT});
    if (!container)
        return;
    const int32_t cw = container->width, ch = container->height;
    std::string title = "Edit Player History : File player_%n_history.txt";
    // The title must contain "%n", because replace throws when find has no match. Player 7 gives
    // "player_7_history.txt".
    title.replace(title.find("%n"), 2, std::to_string(player.id));
    // Sized to its text (-1): only the left and the bottom edge are fixed.
    if (auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS_TITLE), 4, 0, -1, 20, title.c_str()))
        container->add_child(label, true);
    // Starts at 24, below the title's 20 pixels, and ends at ch - 20, just above the note at ch -
    // 18.
    auto* editor = new (std::nothrow)
        TEXT_BOX_BASE(&wm_skin, 4, 24, int16_t(cw - 4), int16_t(ch - 20), state.history_text->c_str(),
                      EDITOR_TEXT_LIMIT, nullptr, EDITOR_FLAGS, "HTML_INPUT", &page_event_callback,
                      widget_code(PLAYER_CODE_HISTORY_TEXT), 0);
    if (editor) {
        container->add_child(editor, true);
        // Focus is taken once the box belongs to the container, so the user can type at once.
        editor->take_focus();
    }
    if (auto* note = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLACK_HYPER_TEXT_SCRIPT), 4, int16_t(ch - 18), -1,
                                                  -1,
                                                  "Note: Each entry must begin with a date in this format: YYYYMMDD "
                                                  "... Example: \"20060315 Released by Zuzorev.\""))
        container->add_child(note, true);
}

}  // namespace

const char* leader_category_label(int32_t category)
{
    return category >= 0 && category < LEADER_CATEGORIES ? LEADER_CATEGORY_TABLE[category].label : "";
}

std::string leader_amount_text(int32_t category, double amount)
{
    // An unknown category counts as having no decimals, so its amount is shown as a whole number
    // under an empty label.
    const int32_t decimals = category >= 0 && category < LEADER_CATEGORIES ? LEADER_CATEGORY_TABLE[category].decimals : 0;
    if (decimals == 0)
        return int_to_text(int32_t(std::lround(amount)));
    return decimal_to_text(decimals, amount);
}

// Widgets that cannot be made are skipped and the rest of the view is still built.
void add_player_history_view(const PLAYER_VIEW_HOST& host, const PLAYER& player,
                             const PLAYER_HISTORY_VIEW_STATE& state)
{
    if (!host.content)
        return;
    // The log must show what the day queued too.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    const int32_t w = host.width, h = host.height;
    // Row height is a divisor below, so zero or less is replaced by 1.
    const int32_t r = gs_grid_row_height > 0 ? gs_grid_row_height : 1;
    // With a height of 600 the upper grids end at 296 and the lower part runs from 300 to 599,
    // leaving a small gap between them.
    const int32_t m = h / 2 - 4;
    const int16_t rows = int16_t((h / 2) / r);

    // With a width of 900 this grid spans 604 to 899 and the awards grid 0 to 599. Both use (w /
    // 3) * 2, so they cannot overlap whatever the rounding.
    if (WM_GRID* leaders = create_styled_grid_with_beige_background(
            host.content, int16_t((w / 3) * 2 + 4), 0, int16_t(w - 1), int16_t(m), 1, ONE, rows,
            skin_style(STYLE_GRID_BEIGE_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR))) {
        host.content->add_child(leaders, true);
        fill_leaderboard(leaders, player);
    }
    if (WM_GRID* awards = create_styled_grid_with_background(
            host.content, 0, 0, int16_t((w / 3) * 2 - 1), int16_t(m), 1, ONE, rows,
            skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR))) {
        // One row counter runs through both passes, which puts the minor leagues directly under
        // the major ones.
        int32_t row = 0;
        fill_award_pass(awards, &row, player, true);
        fill_award_pass(awards, &row, player, false);
        host.content->add_child(awards, true);
    }

    const int32_t top = m + 4;
    // All four conditions are needed. The edit flag alone is not enough, as it may outlast the
    // commissioner's rights, and the editor writes through history_text.
    const bool editor = host.kind == PLAYER_VIEW_ON_PLAYER_PAGE && state.editing && state.may_edit &&
                        state.history_text;
    if (editor) {
        add_history_editor(host, player, state, top);
        return;
    }
    if (state.may_edit && host.kind == PLAYER_VIEW_ON_PLAYER_PAGE)
        if (auto* frame = dynamic_cast<PANEL_FRAME*>(host.content))
            if (auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                              .caption = "EDIT HISTORY",
                                                                              .code = PLAYER_CODE_HISTORY_EDIT}))
                frame->add_toolbar_button(button);
    const int32_t f = wm_font_size_modifier;
    // The tab height grows with the font: a row height of 20 and a modifier of 1 give 28.
    add_history_log(host, player, state, top, r + 4 * f + 4);
}

void PLAYER_PAGE::create_history_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    // Filled anew at each build from the page's fields, with the rights asked for again, so a page
    // left in edit mode falls back to the log once the rights are gone.
    PLAYER_HISTORY_VIEW_STATE state;
    state.section = history_section;
    state.may_edit = user_has_commissioner_rights();
    state.editing = history_edit_flag != 0;
    // Points at the page's own string, so the text outlives this local state and the change
    // handler can work on it.
    state.history_text = &history_text;
    add_player_history_view(view_host(), *player, state);
}
