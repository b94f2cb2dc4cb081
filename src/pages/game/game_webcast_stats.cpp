// The webcast view's statistics overlay: the current pitcher's table above
// the current batter's, from career to today, and the splits of the
// situation now: the other's hand, the bases and the count. For the
// pitcher those splits are his opponents' batting.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "pages/game/game_webcast_sections.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Bounds the seasons for which game_stats_third_row picks the real statistics: a historical league
// in 2012 still gets them, and in 2013 it gets last season's row.
constexpr int32_t LAST_REAL_SEASON = 2012;
// These two go to the same by-period calls as the codes from game_base_split and game_count_split,
// so they share one numbering with them and with the SPLIT_ values.
constexpr int32_t PERIOD_HOME = 25;
constexpr int32_t PERIOD_ROAD = 26;
// With the photo at x 4 it ends at 49, which leaves five pixels before the title and the table
// that start at 54.
constexpr int16_t PHOTO_WIDTH = 45;
constexpr int16_t PHOTO_HEIGHT = 67;

using ROW = std::vector<std::string>;

std::string n(int32_t value) { return std::to_string(value); }
std::string rate(double value) { return decimal_to_text(3, value); }

// Fills one row from its cells, the first being the label. Header rows pass the same style twice,
// so that only the justification tells their first cell from the rest.
void add_row(WM_GRID* grid, int32_t row, const ROW& cells, const char* label_style, const char* value_style)
{
    for (size_t c = 0; c < cells.size(); ++c) {
        WM_SCREEN_OBJECT* cell = grid->add_text_cell(int32_t(c), row, skin_style(c == 0 ? label_style : value_style),
                                                     cells[c].c_str());
        // The cast skips a cell that is not a text widget, or is null, instead of writing flags
        // into it.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
            label->label_flags = c == 0 ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY;
    }
}

// The order of the cells must follow the header in row 0 of the pitcher's table. Columns are
// matched by position alone, so a change here needs the same change there.
ROW pitching_row(const char* label, const PITCHING_STATS& p)
{
    // Innings are two whole numbers joined by a point, not a decimal: ip 6 with ipf 2 reads 6.2.
    return {label, n(p.w), n(p.l), n(p.s), n(p.ip) + "." + n(p.ipf), n(p.ha), n(p.hra), n(p.bb), n(p.k),
            decimal_to_text(2, p.era)};
}

// Opponents' batting as kept in the pitcher's own totals. It serves the row by the batter's hand
// and keeps the column order of the "Opp. Batting" header.
ROW opponents_row(const char* label, const PITCHING_STATS& p)
{
    return {label, n(p.ab), n(p.r), n(p.ha), n(p.hra), n(p.bb), n(p.k), rate(p.avg), rate(p.obp), rate(p.slg)};
}

// The batter's table has RBI where the opponents' rows have runs, and hits come right after at
// bats, so this row cannot stand in for opponents_batting_row.
ROW batting_row(const std::string& label, const BATTING_STATS& b)
{
    return {label, n(b.ab), n(b.h), n(b.hr), n(b.rbi), n(b.bb), n(b.k), rate(b.avg), rate(b.obp), rate(b.slg)};
}

// Same columns as opponents_row, but read from batting totals, because the base and count splits
// are summed from the batters' plate appearances.
ROW opponents_batting_row(const char* label, const BATTING_STATS& b)
{
    return {label, n(b.ab), n(b.r), n(b.h), n(b.hr), n(b.bb), n(b.k), rate(b.avg), rate(b.obp), rate(b.slg)};
}

// A picture larger than the photo's place (a club's card is 90 x 135) is
// drawn at that size, not under the table beside it.
void photo(WM_SCREEN_OBJECT* panel, int16_t x, int16_t y, PLAYER& player, bool away)
{
    auto* image = make_widget<WM_IMAGE>(panel, WM_IMAGE_LAYOUT{.rect = {x, y, PHOTO_WIDTH, PHOTO_HEIGHT}});
    IMAGE picture;
    // The widget is made first and keeps its empty look when no picture loads or when a size is
    // zero; nothing below depends on the photo.
    if (image && load_person_picture(&player, &picture, false, away) && picture.width > 0 && picture.height > 0) {
        IMAGE fitted;
        game_fit_picture(picture, PHOTO_WIDTH, PHOTO_HEIGHT, &fitted);
        // An empty fitted image means there is no scaled copy to use, so the loaded picture is
        // shown as it is.
        const IMAGE& shown = fitted.width > 0 ? fitted : picture;
        image->resize(int16_t(shown.width), int16_t(shown.height), false);
        image->picture.copy_image(&shown);
    }
}

// The shares of `room` by the weights, as a grid row lays its columns out:
// each column ends at room x (the weights up to it) / (all weights).
std::vector<int32_t> shares_by_weight(int32_t room, const std::vector<int16_t>& weights)
{
    // Negative weights count as zero here and in the loop below. Both places must agree, or the
    // last column would not end at the room's edge.
    int64_t total = 0;
    for (int16_t weight : weights)
        total += std::max<int16_t>(weight, 0);
    std::vector<int32_t> shares(weights.size(), 0);
    int64_t before = 0;
    int32_t start = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        before += std::max<int16_t>(weights[i], 0);
        // Rounding the running end, not each share, keeps the sum exact: room 100 with weights 1,
        // 1, 1 ends at 33, 66 and 100, so the shares are 33, 33 and 34. The 64-bit sum also keeps
        // the product from overflowing, and a total of zero gives zero shares.
        const auto end = int32_t(total > 0 ? room * before / total : 0);
        shares[i] = end - start;
        start = end;
    }
    return shares;
}

}  // namespace

// Works out pixel shares that add up to room and give the columns the width their text wants, the
// giver being the one that may go short. An empty result means "keep the weights": they already
// fit, the input is unusable, or the other columns leave the giver nothing. Example: room 200,
// overhead 4, weights 3, 1, 1, wants 40, 50, 20 and giver 0 end as 90, 70 and 40.
std::vector<int32_t> game_stat_table_shares(int32_t room, int32_t overhead, const std::vector<int16_t>& weights,
                                            const std::vector<int32_t>& wanted, size_t giver)
{
    const size_t count = std::min(weights.size(), wanted.size());
    if (count == 0 || giver >= count || room <= 0)
        return {};
    const std::vector<int16_t> own(weights.begin(), weights.begin() + long(count));
    // In the example the weights give 120, 40 and 40. The second column has 36 left for text that
    // wants 50, so the shares must be worked out anew.
    const std::vector<int32_t> by_weight = shares_by_weight(room, own);
    bool fits = true;
    for (size_t i = 0; i < count; ++i)
        fits = fits && by_weight[i] - overhead >= wanted[i];
    if (fits)
        return {};
    // A column gets a pixel over its want: the shares round down, and the
    // last column of a scrolling table ends a pixel short of its share.
    std::vector<int32_t> shares(count, 0);
    int64_t others = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == giver)
            continue;
        // Example: the second and third columns take 50 + 4 + 1 = 55 and 20 + 4 + 1 = 25, together
        // 80.
        shares[i] = std::max<int32_t>(wanted[i], 0) + overhead + 1;
        others += shares[i];
    }
    // The giver must keep at least one pixel beyond its own overhead; otherwise the column would
    // vanish, and the plain weights are the better choice.
    if (others + overhead >= room)
        return {};
    const auto rest = int32_t(room - others);
    const int32_t asked = std::max<int32_t>(wanted[giver], 0) + overhead + 1;
    // With room 120 in the same example, 40 pixels remain for a giver that asks for 45. It takes
    // all 40, and the other columns keep their full want.
    if (rest <= asked) {
        shares[giver] = rest;
        return shares;
    }
    shares[giver] = asked;
    // What is left after every want is met is spread by the original weights, so the table keeps
    // its proportions. In the example 200 - 80 - 45 = 75 splits into 45, 15 and 15 on top of 45,
    // 55 and 25.
    const std::vector<int32_t> extra = shares_by_weight(rest - asked, own);
    for (size_t i = 0; i < count; ++i)
        shares[i] += extra[i];
    return shares;
}

// Measures the cells now in the grid and reweighs the columns to suit them, so it has to run after
// the last row is added. The weights must hold one entry for each column of the grid. The grid
// stays as laid out when game_stat_table_shares returns nothing.
void game_fit_stat_table(WM_GRID& grid, const int16_t* weights, int32_t giver)
{
    const int32_t count = grid.column_count;
    if (count <= 0 || !weights || giver < 0 || giver >= count)
        return;
    const WM_STYLE_SET& style = grid.style;
    // A negative gap in the style counts as zero, so that it cannot add width to the room or take
    // it from the overhead.
    const auto gap = [](int16_t value) { return std::max<int32_t>(value, 0); };
    // The scroll bar of a table longer than its place narrows every row.
    const int32_t room = grid.width - gap(style.border_left_gap) - gap(style.border_right_gap) -
                         (grid.is_scrollable() ? std::max<int32_t>(style.grid_scrollbar_width, 0) : 0);
    // The part of a column's share that its text cannot use: the spacing between columns and the
    // padding inside the cell.
    const int32_t overhead = style.x_spacing + gap(style.cell_left_gap) + gap(style.cell_right_gap);
    // Only the rows of this many columns: a title across the table asks
    // nothing of its first column.
    std::vector<int32_t> wanted(size_t(count), 0);
    for (int32_t r = 0; r < grid.row_count; ++r) {
        if (grid.rows[r]->cell_count != count)
            continue;
        for (int32_t c = 0; c < count; ++c)
            wanted[size_t(c)] =
                std::max(wanted[size_t(c)], wm_wanted_width(grid.get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})));
        // Set before the shares are known, so the giver's labels are elided when too long even if
        // the weights are kept.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(grid.get_cell_object(GRID_COLUMN{giver}, GRID_ROW{r})))
            label->elide = true;
    }
    const std::vector<int32_t> shares =
        game_stat_table_shares(room, overhead, std::vector<int16_t>(weights, weights + count), wanted, size_t(giver));
    if (shares.size() != size_t(count))
        return;
    std::vector<int16_t> fitted(size_t(count), 1);
    // The pixel shares themselves serve as weights. They add up to the room, so a column's end,
    // room x (weights so far) / (all weights), falls on the pixel worked out above. The clamp
    // keeps each one positive and within 16 bits.
    for (int32_t c = 0; c < count; ++c)
        fitted[size_t(c)] = int16_t(std::clamp(shares[size_t(c)], 1, 32767));
    grid.reweigh_columns(fitted.data());
}

// Both tables have ten columns, so the weights must point to ten values, and each row passed to
// add_row has ten cells.
WM_GRID* table(WM_SCREEN_OBJECT* panel, const WM_RECT& rect, const int16_t* weights)
{
    // A small row height not yet set falls back to 12, which makes rows of 15 pixels.
    const int16_t small = gs_grid_small_row_height > 0 ? gs_grid_small_row_height : int16_t(12);
    return make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = rect,
                                                    .style = "GRID_WEBCAST",
                                                    .scroll_bar_style = "TABLE_SCROLLBAR",
                                                    .columns = 10,
                                                    .column_weights = weights,
                                                    .row_height = int16_t(small + 3)});
}

// Chooses what row 3 of both tables shows; the code picks the calculation and the label goes into
// the row. The playoffs come first, even in a historical league: row 2 then holds the playoff
// numbers, and the season's would otherwise be missing.
GAME_STATS_ROW game_stats_third_row(int32_t game_type, bool historical, int32_t season_year)
{
    if (game_type == GAME_TYPE_PLAYOFF)
        return {GAME_THIRD_ROW_SEASON, "Season"};
    if (historical && season_year <= LAST_REAL_SEASON)
        return {GAME_THIRD_ROW_REAL, "Real Stats"};
    return {GAME_THIRD_ROW_LAST_SEASON, "Last Season"};
}

// The code is the split to calculate, and both tables use the same one. Loaded bases and a lone
// runner on first are settled before the last return, so that one covers every other case with a
// man on second or third: runners on first and third give 42.
GAME_STATS_ROW game_base_split(bool first, bool second, bool third)
{
    if (first && second && third)
        return {50, "Bases loaded"};
    if (!first && !second && !third)
        return {43, "Bases Empty"};
    if (first && !second && !third)
        return {44, "Runner on 1st"};
    return {42, "Scoring Pos."};
}

// The exact counts are tested first, because 3-2 would otherwise land among the uneven counts and
// 1-1 or 2-2 would fall through to the last return. The code depends on the count alone and only
// the label turns with the role: 0-2 is code 64 for both, "Ahead in Count" for the pitcher and
// "Behind in Count" for the batter.
GAME_STATS_ROW game_count_split(int32_t balls, int32_t strikes, bool pitcher)
{
    if (balls == 0 && strikes == 0)
        return {52, "First Pitch"};
    if (balls == 3 && strikes == 2)
        return {63, "Full Count"};
    if (balls == 2 && strikes == 2)
        return {60, "Count 2-2"};
    if (balls == 1 && strikes == 1)
        return {56, "Count 1-1"};
    if (balls < strikes)
        return {64, pitcher ? "Ahead in Count" : "Behind in Count"};
    return {65, pitcher ? "Behind in Count" : "Ahead in Count"};
}

// Collects what the given players did against one pitcher by walking all their plate appearances,
// since those are stored with the batter. Only players in the list count. The result is cleared
// first, so an id of zero or less leaves it empty.
void game_opponent_plate_appearances(const PTRARRAY& players, int32_t pitcher_id, std::vector<SHORT_BATTING_STATS>* out)
{
    out->clear();
    if (pitcher_id <= 0)
        return;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (!player)
            continue;
        const PTRARRAY& records = player->plate_appearances;
        for (int32_t k = 0; k < records.count; ++k) {
            const auto* record = static_cast<const SHORT_BATTING_STATS*>(records.get(k));
            if (!record || record->opponent_player_id != pitcher_id)
                continue;
            out->push_back(*record);
            // The copy is turned round: the stored record names the pitcher as opponent, while the
            // pitcher's own calculation needs the batter there.
            out->back().opponent_player_id = player->id;
        }
    }
}

// The batter's line against one pitcher. The search runs from the end, so if a pitcher appears
// twice the later entry wins. Without a match the caller gets a default line, and its row is still
// shown.
GAME_VERSUS_LINE game_versus_line(const PTRARRAY& lines, int32_t pitcher_id)
{
    GAME_VERSUS_LINE out;
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const INDIVIDUAL_BATTING_STATS*>(lines.get(i));
        if (!line || line->opponent_id != pitcher_id)
            continue;
        out.ab = line->ab;
        out.h = line->h;
        out.hr = line->hr;
        // No at bats gives .000 instead of a division by zero; 3 hits in 8 at bats give .375.
        out.avg = line->ab > 0 ? double(line->h) / line->ab : 0.0;
        break;
    }
    return out;
}

// Each calc call on a player leaves its result in that player's pitching_totals or batting_totals,
// and the next call replaces it. Every row must therefore be added right after its own
// calculation; moving two calculations together would show the second one's numbers twice. The
// batter's block is placed by the height of the pitcher's table, so the pitcher comes first.
void build_webcast_statistics(WM_SCREEN_OBJECT* panel, GAME& g, const WEBCAST_PLAYER_LINK& link)
{
    // Between batters or before the first pitch either may be missing, and the panel then stays
    // empty.
    if (!g.pitcher || !g.batter)
        return;
    PLAYER& pitcher = *g.pitcher;
    PLAYER& batter = *g.batter;
    const LEAGUE* league = g.league;
    const int32_t league_id = league ? league->league_id : 0;
    const int32_t year = league ? league->season_year : 0;
    const int32_t game_type = g.scheduled_game ? int32_t(g.scheduled_game->game_type) : int32_t(GAME_TYPE_REGULAR_SEASON);
    const GAME_STATS_ROW third = game_stats_third_row(game_type, league && league->historical_league, year);
    // Side 1 is the home team. The pitcher belongs to the fielding side and the batter to the
    // other, so each test of this flag for the batter below is the reverse of the pitcher's.
    const bool home_fielding = g.fielding_side == 1;
    const int16_t right = int16_t(panel->width - 4);

    // Pitcher.
    photo(panel, 4, 24, pitcher, game_player_box_away_picture(g, g.teams[home_fielding ? 1 : 0]));
    KELM_STRING title("PITCHING: ");
    title.append(bats_text(pitcher.throws, false));
    title.append("HP ");
    title.append(pitcher.get_full_name(true).c_str());
    title.to_upper();
    make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(54, 24, right, 44),
                                                 .style = "WIDGET_TITLE",
                                                 .caption = title.c_str(),
                                                 .code = link.code,
                                                 .value = pitcher.id,
                                                 .callback = link.callback});
    // Innings need a wider fifth column, as in 112.2, so it has double weight. The opponents' rows
    // have no innings and use the even weights.
    const int16_t first_weights[10] = {3, 1, 1, 1, 2, 1, 1, 1, 1, 1};
    const int16_t rest_weights[10] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WM_GRID* pitching = table(panel, WM_RECT::from_corners(54, 46, right, int16_t(panel->height / 2 + 16)), first_weights);
    if (pitching) {
        add_row(pitching, 0, {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"}, "STAT_HEADER", "STAT_HEADER");
        pitcher.calc_career_pitching_stats(league_id, 0, 0, 0);
        add_row(pitching, 1, pitching_row("Career", pitcher.pitching_totals), "STAT_LABEL", "STAT_LINE");
        const char* period_label = "Season";
        if (game_type == GAME_TYPE_PLAYOFF || game_type == GAME_TYPE_SPRING_TRAINING) {
            period_label = game_type == GAME_TYPE_PLAYOFF ? "Playoffs" : "Spring";
            pitcher.calc_pitching_stats_by_period(game_type == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING, league_id,
                                                  0, 0, 0);
        } else {
            pitcher.calc_pitching_stats_for_year(year, 0, 0, -1, 0);
        }
        add_row(pitching, 2, pitching_row(period_label, pitcher.pitching_totals), "STAT_LABEL", "STAT_LINE");
        if (third.code == GAME_THIRD_ROW_SEASON)
            pitcher.calc_pitching_stats_for_year(year, 0, 0, -1, 0);
        else if (third.code == GAME_THIRD_ROW_REAL)
            pitcher.calc_real_pitching_stats_for_year(league_id, year);
        else
            pitcher.calc_pitching_stats_for_year(year - 1, 0, 0, -1, 0);
        add_row(pitching, 3, pitching_row(third.label, pitcher.pitching_totals), "STAT_LABEL", "STAT_LINE");
        pitcher.calc_pitching_stats_by_period(home_fielding ? PERIOD_HOME : PERIOD_ROAD, league_id, 0, 0, 0);
        add_row(pitching, 4, pitching_row(home_fielding ? "Home" : "Away", pitcher.pitching_totals), "STAT_LABEL",
                "STAT_LINE");
        // A pitcher with no line in this game yet still gets the row, filled from a default
        // PITCHING_STATS.
        PITCHING_STATS today;
        if (const BASIC_PITCHING_STATS* line = pitcher.game_block.game_pitching_line) {
            today.ip = line->ip;
            today.ipf = line->ipf;
            today.ha = line->ha;
            today.bb = line->bb;
            today.k = line->k;
            today.er = line->er;
            today.r = line->r;
        }
        add_row(pitching, 5, pitching_row("Today", today), "STAT_LABEL", "STAT_LINE");
        // Must come between the two halves of the table: the rows added from here on have home
        // runs in the fifth column, which needs no double width.
        pitching->set_columns(10, rest_weights);
        add_row(pitching, 6, {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"}, "STAT_LABEL",
                "STAT_HEADER");
        // The side comes from the game, not from the batter's own record, so the title, this split
        // and its label agree on one hand.
        const bool left = g.batter_bats_left != 0;
        pitcher.calc_pitching_stats(league_id, 0, 0, left ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT, -1);
        add_row(pitching, 7, opponents_row(left ? "Season vsL" : "Season vsR", pitcher.pitching_totals), "STAT_HEADER",
                "STAT_LINE");
        // Copies of the opponents' records: the stored ones keep their pitcher.
        std::vector<SHORT_BATTING_STATS> copies;
        if (g.database)
            game_opponent_plate_appearances(g.database->active_players, pitcher.id, &copies);
        PTRARRAY records;
        // These are pointers into copies, so the vector must be complete by now; a later push_back
        // could move its elements and leave them dangling. It also has to outlive both
        // calculations below.
        for (SHORT_BATTING_STATS& copy : copies)
            records.add(&copy);
        const GAME_STATS_ROW bases = game_base_split(g.runner[0], g.runner[1], g.runner[2]);
        // The sums land in the pitcher's batting_totals, the field that otherwise holds his own
        // batting, and must be read from there.
        pitcher.calc_batting_stats_for_plate_appearances(records, bases.code, league_id, 0, 0, 0);
        add_row(pitching, 8, opponents_batting_row(bases.label, pitcher.batting_totals), "STAT_HEADER", "STAT_LINE");
        const GAME_STATS_ROW count = game_count_split(g.balls, g.strikes, true);
        pitcher.calc_batting_stats_for_plate_appearances(records, count.code, league_id, 0, 0, 0);
        add_row(pitching, 9, opponents_batting_row(count.label, pitcher.batting_totals), "STAT_HEADER", "STAT_LINE");
        // The weights alone cut the rates and the longer labels: one
        // fitted layout serves both of the table's header rows.
        game_fit_stat_table(*pitching, rest_weights);
    }

    // Batter.
    const int16_t t = pitching ? pitching->height : int16_t(panel->height / 2 - 30);
    photo(panel, 4, int16_t(t + 48), batter, game_player_box_away_picture(g, g.teams[home_fielding ? 0 : 1]));
    const uint8_t position = batter.game_block.game_position;
    title.set("BATTING: ");
    // Hands are coded 1 for right and 2 for left, the same coding as in the test of pitcher.throws
    // below.
    title.append(bats_text(g.batter_bats_left ? 2 : 1, false));
    title.append(" ");
    title.append(batter.get_full_name(true).c_str());
    title.append(", ");
    // Any position above 10 is shown as a pinch hitter rather than looked up.
    title.append(position > 10 ? "PH" : position_text(position, false));
    title.to_upper();
    make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(54, int16_t(t + 48), right, int16_t(t + 68)),
                                                 .style = "WIDGET_TITLE",
                                                 .caption = title.c_str(),
                                                 .code = link.code,
                                                 .value = batter.id,
                                                 .callback = link.callback});
    WM_GRID* batting = table(panel, WM_RECT::from_corners(54, int16_t(t + 70), right, int16_t(panel->height - 1)), rest_weights);
    if (!batting)
        return;
    add_row(batting, 0, {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"}, "STAT_HEADER", "STAT_HEADER");
    batter.calc_career_batting_stats(league_id, 0, 0, 0, 0);
    add_row(batting, 1, batting_row("Career", batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    const char* period_label = "Season";
    if (game_type == GAME_TYPE_PLAYOFF || game_type == GAME_TYPE_SPRING_TRAINING) {
        period_label = game_type == GAME_TYPE_PLAYOFF ? "Playoffs" : "Spring";
        batter.calc_batting_stats_by_period(game_type == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
    } else {
        batter.calc_batting_stats_for_year(year, 0, 0, -1, 0);
    }
    add_row(batting, 2, batting_row(period_label, batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    if (third.code == GAME_THIRD_ROW_SEASON)
        batter.calc_batting_stats_for_year(year, 0, 0, -1, 0);
    else if (third.code == GAME_THIRD_ROW_REAL)
        batter.calc_real_batting_stats_for_year(league_id, year);
    else
        batter.calc_batting_stats_for_year(year - 1, 0, 0, -1, 0);
    add_row(batting, 3, batting_row(third.label, batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    // The batter is on the road exactly when the home team is in the field.
    batter.calc_batting_stats_by_period(home_fielding ? PERIOD_ROAD : PERIOD_HOME, league_id, 0, 0, 0);
    add_row(batting, 4, batting_row(home_fielding ? "Away" : "Home", batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    BATTING_STATS today;
    if (const BASIC_BATTING_STATS* line = batter.game_block.game_batting_line) {
        today.ab = line->ab;
        today.h = line->h;
        today.hr = line->hr;
        today.rbi = line->rbi;
        today.bb = line->bb;
        today.k = line->k;
    }
    add_row(batting, 5, batting_row("Today", today), "STAT_LABEL", "STAT_LINE");
    const GAME_VERSUS_LINE versus = game_versus_line(batter.batting_vs_pitchers, pitcher.id);
    // The line against a single pitcher carries only at bats, hits, home runs and the average. The
    // empty texts keep the row at ten cells, so the average stays in its column and
    // game_fit_stat_table still measures the row.
    add_row(batting, 6,
            {std::string("Vs. ") + pitcher.get_last_name().c_str(), n(versus.ab), n(versus.h), n(versus.hr), "", "", "",
             rate(versus.avg), "", ""},
            "STAT_LABEL", "STAT_LINE");
    const bool lefty = pitcher.throws == 2;
    batter.calc_batting_stats(league_id, 0, 0, lefty ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT, -1);
    add_row(batting, 7, batting_row(lefty ? "Season vsL" : "Season vsR", batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    const GAME_STATS_ROW bases = game_base_split(g.runner[0], g.runner[1], g.runner[2]);
    batter.calc_batting_stats_by_period(bases.code, league_id, 0, 0, 0);
    add_row(batting, 8, batting_row(bases.label, batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    // Same code as in the pitcher's table for this count, with the label seen from the batter's
    // side.
    const GAME_STATS_ROW count = game_count_split(g.balls, g.strikes, false);
    batter.calc_batting_stats_by_period(count.code, league_id, 0, 0, 0);
    add_row(batting, 9, batting_row(count.label, batter.batting_totals), "STAT_LABEL", "STAT_LINE");
    game_fit_stat_table(*batting, rest_weights);
}
