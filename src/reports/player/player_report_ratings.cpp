/*
 * Turns a player's stored ratings into two blocks of his report page. The ratings are first
 * gathered in one table, whose cells are then spread over the two block templates, each as a text
 * and a band, with bars for the ratings of his own trade. The second block also receives single
 * ratings and, for a pitcher, his repertoire. The world's settings supply a scale for actual,
 * potential and other ratings, and a scale of 0 leaves out what depends on it. All templates are
 * fetched first, then filled, and the rendered blocks end up as tokens of report.start.
 */
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t GRID_ROWS = 13;
constexpr int32_t GRID_COLUMNS = 4;
// The last column is the only one shown on the potential scale; columns 1 to 3 use the actual one.
constexpr int32_t POTENTIAL_COLUMN = 4;
// From this row on, the texts use the scale for other ratings, and the rows are skipped for
// pitchers.
constexpr int32_t FIRST_FIELDING_ROW = 9;
// The highest index a bar can have; rating_bar_index cuts larger values down to it.
constexpr int32_t BAR_TOP = 20;
// The least a page shows of the repertoire: shorter ones are filled up.
constexpr int32_t PITCH_LINES_MIN = 5;

// A 0 means that ratings of this kind are not displayed. The struct is filled by position in
// fill_player_rating_blocks, so the order of the members matters.
struct SCALES {
    int32_t actual = 0;
    int32_t potential = 0;
    int32_t other = 0;
};

// The displayed ratings as 13 rows of 4 columns: batting rows 1-5 and
// pitching rows 6-8 by overall, versus left, versus right and potential;
// fielding rows 9-13 by catcher, infield and outfield.
struct RATING_GRID {
    // One larger in both directions, so that rows and columns count from 1 as in the token names.
    // Index 0 stays unused.
    int32_t cell[GRID_ROWS + 1][GRID_COLUMNS + 1] = {};
};

// Serves the pitching and fielding rows too. For fielding, the arguments are catcher, infield and
// outfield in that order, and the last one is 0.
void set_batting_row(RATING_GRID* grid, int32_t row, int32_t overall, int32_t left, int32_t right, int32_t talent)
{
    grid->cell[row][1] = overall;
    grid->cell[row][2] = left;
    grid->cell[row][3] = right;
    grid->cell[row][4] = talent;
}

RATING_GRID make_grid(const PLAYER& p)
{
    RATING_GRID grid;
    const BATTING_RATINGS &bo = p.batting_ratings_overall, &bl = p.batting_ratings_vsl,
                          &br = p.batting_ratings_vsr, &bt = p.batting_ratings_talent;
    set_batting_row(&grid, 1, bo.contact, bl.contact, br.contact, bt.contact);
    set_batting_row(&grid, 2, bo.gap, bl.gap, br.gap, bt.gap);
    set_batting_row(&grid, 3, bo.power, bl.power, br.power, bt.power);
    set_batting_row(&grid, 4, bo.eye, bl.eye, br.eye, bt.eye);
    set_batting_row(&grid, 5, bo.strikeouts, bl.strikeouts, br.strikeouts, bt.strikeouts);
    const PITCHING_RATINGS &po = p.pitching_ratings_overall, &pl = p.pitching_ratings_vsl,
                           &pr = p.pitching_ratings_vsr, &pt = p.pitching_ratings_talent;
    set_batting_row(&grid, 6, po.stuff, pl.stuff, pr.stuff, pt.stuff);
    set_batting_row(&grid, 7, po.movement, pl.movement, pr.movement, pt.movement);
    set_batting_row(&grid, 8, po.control, pl.control, pr.control, pt.control);
    const FIELDING_RATINGS& f = p.fielding_ratings;
    // A 0 in the first three columns of the fielding rows marks a missing rating. The same cells
    // are listed in is_blank_batter_cell, so a rating added here would still appear as a dash
    // until its cell is removed there.
    set_batting_row(&grid, 9, 0, f.infield_range, f.outfield_range, 0);
    set_batting_row(&grid, 10, 0, f.infield_error, f.outfield_error, 0);
    set_batting_row(&grid, 11, f.catcher_arm, f.infield_arm, f.outfield_arm, 0);
    set_batting_row(&grid, 12, 0, f.turn_doubleplay, 0, 0);
    set_batting_row(&grid, 13, f.catcher_ability, 0, 0, 0);
    return grid;
}

// A batter's fielding cells that stand for no rating of his.
bool is_blank_batter_cell(int32_t row, int32_t column)
{
    return (row == 9 && column == 1) || (row == 10 && column == 1) || (row == 12 && (column == 1 || column == 3)) ||
           (row == 13 && (column == 2 || column == 3));
}

// Bands are found for the displayed number and not for the raw rating, which is why the conversion
// comes first and both steps share one scale.
int32_t band_on(int32_t rating, int32_t scale)
{
    return get_rating_band(get_rating_on_scale(int16_t(rating), scale), scale);
}

// Row 3 and column 2 with "VALUE" and "C" give "VALUE3C2". Column 0 leaves out the last number, so
// "BAR", 3 and "a" give "BAR3a".
std::string name_of(const char* prefix, int32_t row, const char* middle, int32_t column)
{
    return prefix + std::to_string(row) + middle + (column ? std::to_string(column) : "");
}

// Renders the small bar template and stores its text as a token of the block. The caller passes
// only the overall and the potential column, which become the suffixes a and b. The bar template
// is reused for each call, hence the clearing.
void set_bar(TEMPLATES_ENGINE* block, TEMPLATES_ENGINE* bar, int32_t row, int32_t column, int32_t rating,
             int32_t scale)
{
    if (!scale)
        return;
    bar->clear_token_values();
    bar->set_token("INDEX", rating_bar_index(rating, scale).c_str());
    block->set_token(name_of("BAR", row, column == 1 ? "a" : "b", 0).c_str(), bar->get_text());
}

// Goes through the table column by column, since the scale depends on the column. All three
// templates must be loaded.
void set_grid(const PLAYER_REPORT& report, const SCALES& scales, TEMPLATES_ENGINE* block2,
              TEMPLATES_ENGINE* block3, TEMPLATES_ENGINE* bar)
{
    const RATING_GRID grid = make_grid(*report.player);
    const bool pitcher = report.pitcher;
    for (int32_t c = 1; c <= GRID_COLUMNS; ++c) {
        const int32_t column_scale = c == POTENTIAL_COLUMN ? scales.potential : scales.actual;
        for (int32_t r = 1; r <= GRID_ROWS; ++r) {
            const bool fielding = r >= FIRST_FIELDING_ROW;
            if (pitcher && fielding)
                continue;
            const int32_t v = grid.cell[r][c];
            const bool batting_row = r <= 5;
            // Bars belong to the player's own trade: rows 6 to 8 for a pitcher, rows 1 to 5 for a
            // batter.
            const bool bar_row = pitcher ? (r >= 6 && r <= 8) : batting_row;
            if (bar_row && (c == 1 || c == POTENTIAL_COLUMN))
                set_bar(block2, bar, r, c, v, column_scale);
            // A column without a scale is left out for batting and pitching rows. Fielding rows
            // pass, because their texts do not use the column's scale.
            if (!fielding && !column_scale)
                continue;
            // The second block shows what matters most for the player and the third the rest. A
            // pitcher has rows 6 to 8 in block2 and his batting in block3; a batter has rows 1 to
            // 8 in block2 and his fielding in block3.
            TEMPLATES_ENGINE* block = (pitcher ? batting_row : fielding) ? block3 : block2;
            std::string band, text;
            // These cells hold a 0 that is no rating, so they get a dash and band 0 instead of a
            // converted number.
            if (!pitcher && is_blank_batter_cell(r, c)) {
                band = "0";
                text = "-";
            } else {
                band = std::to_string(band_on(v, column_scale));
                text = get_rating_on_scale_string(fielding ? scales.other : column_scale, int16_t(v));
            }
            block->set_token(name_of("VALUE", r, "C", c).c_str(), band.c_str());
            block->set_token(name_of("VALUE", r, "", c).c_str(), text.c_str());
        }
    }
}

// Grades outside 0 to 4 are pulled to the nearest end: -1 reads "Strictly BP" and 7 reads
// "Starter". The texts are static, so the returned pointer stays valid.
const char* suggested_role_text(int32_t grade)
{
    static const char* const ROLES[] = {"Strictly BP", "Bullpen", "BP/Emergency SP", "Borderline SP", "Starter"};
    return ROLES[grade < 0 ? 0 : grade > 4 ? 4 : grade];
}

// Sets a pair of tokens, such as STAMINA for the text and STAMINA_C for its band.
void set_extra(TEMPLATES_ENGINE* block, const char* name, int32_t rating, int32_t scale)
{
    block->set_token(name, get_rating_on_scale_string(scale, int16_t(rating)));
    block->set_token((std::string(name) + "_C").c_str(), std::to_string(band_on(rating, scale)).c_str());
}

// The caller comes here only with a scale other than 0. Velocity, suggested role and ground ball
// share do not use the scale, but they are left out with the rest when it is 0.
void set_block3_extras(const PLAYER_REPORT& report, int32_t scale, TEMPLATES_ENGINE* block)
{
    PLAYER& p = *report.player;
    // The numbers are the usual baseball position numbers, from 1 for the pitcher to 9 for right
    // field. Each entry sets its own tokens, so the order of the table has no effect on the page.
    static const struct {
        const char* name;
        int32_t position;
    } POSITIONS[] = {{"PITCHER", 1},   {"SHORTSTOP", 6},   {"CATCHER", 2},    {"LEFTFIELD", 7}, {"FIRSTBASE", 3},
                     {"CENTERFIELD", 8}, {"SECONDBASE", 4}, {"RIGHTFIELD", 9}, {"THIRDBASE", 5}};
    for (const auto& position : POSITIONS)
        set_extra(block, position.name, p.calc_listed_position_rating(true, position.position), scale);
    set_extra(block, "RUNNINGSPEED", p.running_ratings.speed, scale);
    set_extra(block, "STEALINGABILITY", p.running_ratings.stealing, scale);
    set_extra(block, "BASERUNNINGINSTINCTS", p.running_ratings.baserunning, scale);
    set_extra(block, "SACRIFICEBUNT", p.batting_ratings_misc.bunt, scale);
    set_extra(block, "BUNTFORHIT", p.batting_ratings_misc.bunt_for_hit, scale);
    block->set_token("VELOCITY", velocity_text(p.pitching_ratings_misc.velocity));
    set_extra(block, "STAMINA", p.pitching_ratings_misc.stamina, scale);
    block->set_token("SUGGESTEDROLE", suggested_role_text(p.rate_as_starting_pitcher(0, false)));
    // A pitcher's share of ground balls allowed; a batter's of ground balls hit.
    const int32_t ground_balls = report.pitcher ? p.pitching_ratings_misc.ground_fly : p.batting_ratings_misc.groundball_pct;
    block->set_token("GROUNDBALLPCT", (std::to_string(ground_balls) + " %").c_str());
    set_extra(block, "HOLDRUNNERS", p.pitching_ratings_misc.hold, scale);
    set_extra(block, "DEFENSE", p.calc_position_rating(false, true, 1), scale);
}

void set_pitch_lines(const PLAYER& p, const SCALES& scales, TEMPLATES_ENGINE* line, TEMPLATES_ENGINE* block)
{
    const PITCH_RATINGS &now = p.pitching_ratings_pitches, &talent = p.pitching_ratings_pitches_talent;
    // The order of this table is the order of the lines on the page.
    const struct {
        const char* name;
        uint8_t current;
        uint8_t potential;
    } PITCHES[] = {{"Fastball", now.fastball, talent.fastball},
                   {"Slider", now.slider, talent.slider},
                   {"Curveball", now.curveball, talent.curveball},
                   {"Changeup", now.changeup, talent.changeup},
                   {"Sinker", now.sinker, talent.sinker},
                   {"Splitter", now.splitter, talent.splitter},
                   {"Cutter", now.cutter, talent.cutter},
                   {"Screwball", now.screwball, talent.screwball},
                   {"Forkball", now.forkball, talent.forkball},
                   {"Circle Change", now.circlechange, talent.circlechange},
                   {"Knuckle Curve", now.knucklecurve, talent.knucklecurve},
                   {"Knuckleball", now.knuckleball, talent.knuckleball}};
    std::string lines;
    int32_t n = 0;
    for (const auto& pitch : PITCHES) {
        // A pitch with no current rating is left out even if it has a potential one.
        if (!pitch.current)
            continue;
        line->clear_token_values();
        line->set_token("PITCH", pitch.name);
        line->set_token("CURRENT", get_rating_on_scale_string(scales.actual, pitch.current));
        line->set_token("CURRENTC", std::to_string(band_on(pitch.current, scales.actual)).c_str());
        line->set_token("POTENTIAL", get_rating_on_scale_string(scales.potential, pitch.potential));
        line->set_token("POTENTIALC", std::to_string(band_on(pitch.potential, scales.potential)).c_str());
        if (n % 2)
            line->set_token("LINE", "g");
        lines += line->get_text();
        ++n;
    }
    // Goes on counting where the pitches ended, so the shading continues: after 3 pitches two
    // blank lines follow, and after 5 or more there are none.
    for (; n < PITCH_LINES_MIN; ++n) {
        // Clears the ratings of the last real pitch, which would otherwise show up in the blank
        // lines.
        line->clear_token_values();
        line->set_token("PITCH", "&nbsp;");
        if (n % 2)
            line->set_token("LINE", "g");
        lines += line->get_text();
    }
    block->set_token("PITCHRATINGLINES", lines.c_str());
}

// Null is a normal case here: the pitch line template is not fetched for a batter.
bool loaded(const TEMPLATES_ENGINE* engine)
{
    return engine && engine->is_loaded();
}

}  // namespace

// Gives a two-digit index from "00" to "20". After conversion to the 20 scale, 7 becomes "07", 23
// becomes "20" and -1 becomes "00".
std::string rating_bar_index(int32_t rating, int32_t scale)
{
    int32_t value = get_rating_on_scale(int16_t(rating), scale);
    // Converts value in place, so it has to follow the step to the display scale and come before
    // the limits.
    rating_to_20_scale(scale, &value);
    value = value < 0 ? 0 : value > BAR_TOP ? BAR_TOP : value;
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Without a world, or with both the actual and the potential scale at 0, neither block is set, not
// even for ratings on the other scale.
void fill_player_rating_blocks(const PLAYER_REPORT& report)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const SCALES scales{world->settings.actual_ratings_scale, world->settings.potential_ratings_scale,
                        world->settings.other_ratings_scale};
    if (!scales.actual && !scales.potential)
        return;
    TEMPLATES_ENGINE* block2 = report_template(report.pitcher ? "player_report_data2_pitcher.tpl"
                                                              : "player_report_data2_batter.tpl");
    // Taken at once: report_template clears the values of what it hands out.
    TEMPLATES_ENGINE* block3 = report_template(report.pitcher ? "player_report_data3_pitcher.tpl"
                                                              : "player_report_data3_batter.tpl");
    TEMPLATES_ENGINE* pitch_line = report.pitcher ? report_template("player_report_data3_pitches_line.tpl") : nullptr;
    TEMPLATES_ENGINE* bar = report_template("player_report_data2_bar.tpl");
    // The grid writes to both blocks and needs the bar, so it is filled only when all three are
    // loaded. If one is missing, a loaded block still goes to the page, without these cells.
    if (loaded(block2) && loaded(block3) && loaded(bar))
        set_grid(report, scales, block2, block3, bar);
    if (loaded(block2)) {
        if (scales.actual)
            block2->set_token("OVERALL_TITLE", "Overall");
        if (scales.potential)
            block2->set_token("POTENTIAL_TITLE", "Pot.");
        report.start->set_token("PLAYER_DATA2", block2->get_text());
    }
    // The second block is already stored at this point, so a missing third template costs only the
    // third.
    if (!loaded(block3))
        return;
    if (scales.other)
        set_block3_extras(report, scales.other, block3);
    if (scales.potential)
        block3->set_token("POTENTIAL_TITLE", "Pot.");
    // This test also keeps batters out, whose pitch_line is null.
    if (loaded(pitch_line))
        set_pitch_lines(*report.player, scales, pitch_line, block3);
    report.start->set_token("PLAYER_DATA3", block3->get_text());
}
