// The two "Resulting Stats" blocks of the ratings editor: the season his
// current ratings give in a neutral league, typed over by the user with the
// derived values following at once, and the buttons that turn the typed
// line into ratings. The arithmetic is the model's (neutral_season.h); the
// working lines are the page's own, kept across the rebuild a button asks
// for by the editor's keep slots.

#include <cmath>
#include <string>

#include "model/player/batting_stats.h"
#include "model/player/neutral_season.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_page.h"
#include "pages/player/player_ratings_editor_parts.h"
#include "platform/number_texts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"

namespace {

constexpr int16_t BATTING_COLUMNS[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int16_t PITCHING_COLUMNS[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int16_t TWO_BUTTONS[2] = {1, 1};
constexpr const char* BLOCK_TITLE = "Resulting Stats (in a neutral, modern Major League environment)";

// The batting line's typed counts, in the order of their fields and codes.
constexpr int32_t BATTING_COUNTS = 8;
// One index serves the whole batting line: entry i sits in column 1 + i, with code
// PLAYER_EDITOR_BATTING_AB + i and slot RATINGS_FIELD_BATTING_FIRST + i. Entry 4 is hr, under the
// "HR" heading in column 5. Reordering this list alone would send typed numbers to the wrong
// count.
constexpr int32_t BATTING_STATS::*BATTING_FIELDS[BATTING_COUNTS] = {
    &BATTING_STATS::ab, &BATTING_STATS::h,  &BATTING_STATS::d,  &BATTING_STATS::t,
    &BATTING_STATS::hr, &BATTING_STATS::bb, &BATTING_STATS::hp, &BATTING_STATS::k,
};

// The pitching line's typed counts: code, member, field slot.
struct PITCHING_COUNT {
    int32_t code;
    int32_t PITCHING_STATS::*member;
    RATINGS_EDITOR_FIELD slot;
};
// The order matters to build_pitching_block, which puts entry 0 in column 1 by itself and entries
// 1 to 4 in columns 4 to 7. Innings are not listed: they are typed as a decimal and take their own
// path.
constexpr PITCHING_COUNT PITCHING_COUNTS[] = {
    {PLAYER_EDITOR_PITCHING_AB, &PITCHING_STATS::ab, RATINGS_FIELD_PITCHING_AB},
    {PLAYER_EDITOR_PITCHING_HRA, &PITCHING_STATS::hra, RATINGS_FIELD_PITCHING_HRA},
    {PLAYER_EDITOR_PITCHING_BB, &PITCHING_STATS::bb, RATINGS_FIELD_PITCHING_BB},
    {PLAYER_EDITOR_PITCHING_HP, &PITCHING_STATS::hp, RATINGS_FIELD_PITCHING_HP},
    {PLAYER_EDITOR_PITCHING_K, &PITCHING_STATS::k, RATINGS_FIELD_PITCHING_K},
};

// The digit after the point counts outs, not tenths: 6 innings and 2 extra outs give "6.2".
std::string innings_text(int32_t innings, int32_t extra_outs)
{
    return std::to_string(innings) + "." + std::to_string(extra_outs);
}

// Typed counts make any ERA possible, none when the innings come to
// nothing.
std::string era_text(double era)
{
    // Infinity and NaN both fail isfinite, so a division by zero innings reaches the screen as a
    // dash.
    return std::isfinite(era) ? decimal_to_text(2, era) : "-";
}

// Adds three rows (headings, figures, buttons) and leaves *row just past them. PA and the four
// rates get only a labelled cell here; show_batting_rates supplies their text.
void build_batting_block(const RATINGS_CELLS& cells, const PLAYER_PAGE& page, int32_t* row)
{
    static constexpr const char* HEADINGS[13] = {"PA", "AB", "H",   "2B",  "3B",  "HR", "BB",
                                                 "HP", "K",  "AVG", "OBP", "SLG", "OPS"};
    cells.grid->set_columns(13, BATTING_COLUMNS);
    for (int32_t c = 0; c < 13; ++c)
        cells.heading(c, *row, HEADINGS[c]);
    ++*row;
    cells.value(0, *row, RATINGS_LABEL_PA);
    for (int32_t i = 0; i < BATTING_COUNTS; ++i)
        cells.field(1 + i, *row, PLAYER_EDITOR_BATTING_AB + i, std::to_string(page.editor_batting.*BATTING_FIELDS[i]),
                    RATINGS_FIELD_BATTING_FIRST + i, true);
    cells.value(9, *row, RATINGS_LABEL_AVG);
    cells.value(10, *row, RATINGS_LABEL_OBP);
    cells.value(11, *row, RATINGS_LABEL_SLG);
    cells.value(12, (*row)++, RATINGS_LABEL_OPS);
    cells.grid->set_columns(2, TWO_BUTTONS);
    cells.button(0, *row, PLAYER_EDITOR_CREATE_BATTING_CURRENT, "Create current ratings based on stats");
    cells.button(1, (*row)++, PLAYER_EDITOR_CREATE_BATTING_POTENTIAL, "Create potential ratings based on stats");
}

// Laid out like the batting block. BF, HA, OAVG and ERA are derived and so are labels, while AB,
// IP and the other counts are fields the user can type in.
void build_pitching_block(const RATINGS_CELLS& cells, const PLAYER_PAGE& page, int32_t* row)
{
    static constexpr const char* HEADINGS[10] = {"BF", "AB", "IP", "HA", "HRA", "BB", "HP", "K", "OAVG", "ERA"};
    cells.grid->set_columns(10, PITCHING_COLUMNS);
    for (int32_t c = 0; c < 10; ++c)
        cells.heading(c, *row, HEADINGS[c]);
    ++*row;
    const PITCHING_STATS& line = page.editor_pitching;
    cells.value(0, *row, RATINGS_LABEL_BF);
    cells.field(1, *row, PLAYER_EDITOR_PITCHING_AB, std::to_string(line.ab), RATINGS_FIELD_PITCHING_AB, true);
    cells.field(2, *row, PLAYER_EDITOR_PITCHING_IP, innings_text(line.ip, line.ipf), RATINGS_FIELD_PITCHING_IP, true);
    cells.value(3, *row, RATINGS_LABEL_HA);
    // AB already stands in column 1, so the loop starts at entry 1: HRA goes to column 4 and K,
    // entry 4, to column 7.
    for (int32_t i = 1; i < 5; ++i)
        cells.field(3 + i, *row, PITCHING_COUNTS[i].code, std::to_string(line.*PITCHING_COUNTS[i].member),
                    PITCHING_COUNTS[i].slot, true);
    cells.value(8, *row, RATINGS_LABEL_OAVG);
    cells.value(9, (*row)++, RATINGS_LABEL_ERA);
    cells.grid->set_columns(2, TWO_BUTTONS);
    cells.button(0, *row, PLAYER_EDITOR_CREATE_PITCHING_CURRENT, "Create current ratings based on stats");
    cells.button(1, (*row)++, PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL, "Create potential ratings based on stats");
}

void show_batting_rates(PLAYER_PAGE& page)
{
    const BATTING_STATS& line = page.editor_batting;
    show_editor_label(page, RATINGS_LABEL_PA, std::to_string(line.pa));
    show_editor_label(page, RATINGS_LABEL_AVG, average_text(line.avg, 3));
    show_editor_label(page, RATINGS_LABEL_OBP, average_text(line.obp, 3));
    show_editor_label(page, RATINGS_LABEL_SLG, average_text(line.slg, 3));
    show_editor_label(page, RATINGS_LABEL_OPS, average_text(line.ops, 3));
}

void show_pitching_figures(PLAYER_PAGE& page)
{
    const PITCHING_STATS& line = page.editor_pitching;
    show_editor_label(page, RATINGS_LABEL_BF, std::to_string(line.bf));
    show_editor_label(page, RATINGS_LABEL_HA, std::to_string(line.ha));
    show_editor_label(page, RATINGS_LABEL_OAVG, average_text(line.avg, 3));
    show_editor_label(page, RATINGS_LABEL_ERA, era_text(line.era));
}

// Every figure of both lines, the typed counts' fields included.
void show_working_lines(PLAYER_PAGE& page)
{
    for (int32_t i = 0; i < BATTING_COUNTS; ++i)
        show_editor_field(page, RATINGS_EDITOR_FIELD(RATINGS_FIELD_BATTING_FIRST + i),
                          std::to_string(page.editor_batting.*BATTING_FIELDS[i]));
    show_batting_rates(page);
    const PITCHING_STATS& line = page.editor_pitching;
    for (const PITCHING_COUNT& count : PITCHING_COUNTS)
        show_editor_field(page, count.slot, std::to_string(line.*count.member));
    show_editor_field(page, RATINGS_FIELD_PITCHING_IP, innings_text(line.ip, line.ipf));
    show_pitching_figures(page);
}

// What every create button ends with: the page built again, at the right
// grid's place and with the lines as typed.
void keep_lines_for_rebuild(PLAYER_PAGE& page)
{
    PLAYER_EDITOR_KEEP& keep = player_editor_keep();
    page.request_refresh();
    // Any value but -1 tells refresh_resulting_stats that the lines were kept, so a page without a
    // right grid stores 0.
    keep.right_scroll = page.editor.right_grid ? page.editor.right_grid->scroll_position() : 0;
    keep.kept_batting = page.editor_batting;
    keep.kept_pitching = page.editor_pitching;
}

}  // namespace

// Adds one block at *row and advances it past the block: a title across a single column, then the
// batting or pitching rows under column layouts of their own.
void build_resulting_stats(PLAYER_PAGE& page, PLAYER&, WM_GRID* grid, int32_t* row, bool pitching)
{
    const RATINGS_CELLS cells{page, grid};
    grid->set_columns(1, ONE_COLUMN);
    cells.title((*row)++, BLOCK_TITLE, true);
    if (pitching)
        build_pitching_block(cells, page, row);
    else
        build_batting_block(cells, page, row);
}

void refresh_resulting_stats(PLAYER_PAGE& page, PLAYER& player)
{
    // A create button has just kept the typed lines for this build.
    if (player_editor_keep().right_scroll == -1) {
        // With no kept lines, both are computed from the player's ratings. Doing this after a
        // create button would replace what the user typed with the season the new ratings give.
        fill_neutral_batting_line(player, page.editor_batting);
        fill_neutral_pitching_line(player, page.editor_pitching);
    }
    show_working_lines(page);
}

// Recomputes both lines after a typed change, whichever line it was in, and shows the derived
// figures. The typed fields are left alone, apart from innings when show_innings is set.
void update_resulting_stats(PLAYER_PAGE& page, const PLAYER& player, bool show_innings)
{
    derive_neutral_batting_line(page.editor_batting);
    show_batting_rates(page);
    // Without at-bats the pitching figures keep what they showed.
    if (!derive_neutral_pitching_line(player, page.editor_pitching, nullptr))
        return;
    show_pitching_figures(page);
    // False while the user types innings, so his own text is not rewritten under him; a change to
    // another count passes true and the innings field follows.
    if (show_innings)
        show_editor_field(page, RATINGS_FIELD_PITCHING_IP,
                          innings_text(page.editor_pitching.ip, page.editor_pitching.ipf));
}

bool is_resulting_stats_code(int32_t code)
{
    // Both tests are ranges over the code values, so a code placed between the ends is claimed
    // too, and does nothing if apply_resulting_stats_input has no case for it.
    return (code >= PLAYER_EDITOR_BATTING_AB && code <= PLAYER_EDITOR_BATTING_K) ||
           (code >= PLAYER_EDITOR_PITCHING_AB && code <= PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL);
}

int32_t apply_resulting_stats_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code)
{
    int64_t typed = 0;
    if (code >= PLAYER_EDITOR_BATTING_AB && code <= PLAYER_EDITOR_BATTING_K) {
        // Text that is not a whole number leaves the stored count as it was, and the figures are
        // derived again from that. The distance from PLAYER_EDITOR_BATTING_AB picks the member: 7
        // is k.
        if (typed_whole_number(object, &typed))
            page.editor_batting.*BATTING_FIELDS[code - PLAYER_EDITOR_BATTING_AB] = neutral_line_count(typed);
        update_resulting_stats(page, player, true);
        return WM_RESULT_NONE;
    }
    for (const PITCHING_COUNT& count : PITCHING_COUNTS)
        if (count.code == code) {
            if (typed_whole_number(object, &typed))
                page.editor_pitching.*count.member = neutral_line_count(typed);
            update_resulting_stats(page, player, true);
            return WM_RESULT_NONE;
        }
    double innings = 0;
    int32_t at_bats = 0;
    switch (code) {
    case PLAYER_EDITOR_PITCHING_IP:
        // Typed innings are not stored. They are turned into at-bats, and the update below derives
        // the innings again from those. at_bats is used only when both the text and the conversion
        // succeed.
        if (typed_decimal_number(object, &innings) &&
            at_bats_for_typed_innings(player, page.editor_pitching, innings, &at_bats)) {
            page.editor_pitching.ab = at_bats;
            // update_resulting_stats does not write the AB field, so the new count has to be shown
            // here.
            show_editor_field(page, RATINGS_FIELD_PITCHING_AB, std::to_string(at_bats));
        }
        update_resulting_stats(page, player, false);
        return WM_RESULT_NONE;
    case PLAYER_EDITOR_CREATE_BATTING_CURRENT:
    case PLAYER_EDITOR_CREATE_BATTING_POTENTIAL:
        // The third argument chooses potential ratings over current ones. The rebuild is asked for
        // only when the call reports success; otherwise the page stays as it is.
        if (make_batting_ratings_from_line(player, page.editor_batting, code == PLAYER_EDITOR_CREATE_BATTING_POTENTIAL))
            keep_lines_for_rebuild(page);
        return WM_RESULT_NONE;
    case PLAYER_EDITOR_CREATE_PITCHING_CURRENT:
    case PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL:
        if (make_pitching_ratings_from_line(player, page.editor_pitching,
                                            code == PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL))
            keep_lines_for_rebuild(page);
        return WM_RESULT_NONE;
    default: return WM_RESULT_NONE;
    }
}
