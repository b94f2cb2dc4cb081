// The league's simulation accuracy: for each finished season and the season
// in progress, the simulated league totals as rates beside their difference
// from the real league of that year, read once from era_stats.txt in the
// custom data's "database" folder.

#include "pages/league_stats/league_accuracy_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "model/historical/era_files.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/folder.h"
#include "platform/number_texts.h"
#include "platform/text_file.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/skin.h"

namespace {

// The year, then a rate and its difference for each of the 11 statistics: 1 + 2 * 11 = 23.
constexpr int32_t ACCURACY_COLUMNS = 23;
// Differences this close to a tolerance count as on it: a rate of exactly
// 10 % more reads 10.000000000000014 in doubles.
constexpr double LIMIT_SLACK = 1e-9;

// A rate and whether its denominator was not zero.
struct RATE {
    // False by default, so a rate nobody filled in shows as a dash instead of as zero.
    bool known = false;
    double value = 0.0;
};

// Gives an unknown rate for a zero denominator or an input that is not finite, so callers need no
// check of their own. With scale 100, 30 of 40 gives 75.
RATE ratio(double numerator, double denominator, double scale = 1.0)
{
    if (denominator == 0.0 || !std::isfinite(numerator) || !std::isfinite(denominator))
        return {};
    return {true, numerator / denominator * scale};
}

// For a rate the file already holds ready-made. Zero counts as known here, but accuracy_difference
// still refuses to divide by it.
RATE given(double value)
{
    return {std::isfinite(value), value};
}

// How one rate is shown and judged. The limit is a percentage of the real value, not points of the
// rate: with 5, a real .250 allows .2375 to .2625.
struct STATISTIC {
    int32_t decimals;
    double limit;
};
// AVG, 2B/AB, 3B/AB, HR/AB, BB/PA, K/AB, R/G, SB/1B, SB%, FLD%, BABIP.
constexpr STATISTIC STATISTICS[11] = {{3, 5}, {3, 5}, {3, 15}, {3, 10}, {3, 5}, {3, 5},
                                      {2, 10}, {2, 10}, {2, 5}, {3, 5}, {3, 5}};

// Fills 11 entries in the order of STATISTICS. real_rates must keep the same order, because the
// two arrays are compared index by index.
void simulated_rates(const BATTING_STATS& b, const FIELDING_STATS& f, RATE* out)
{
    const double ab = b.ab;
    // Hits less the extra-base hits: 150 hits with 30 doubles, 3 triples and 17 home runs leave
    // 100 singles.
    const double singles = double(b.h) - b.d - b.t - b.hr;
    out[0] = ratio(b.h, ab);
    out[1] = ratio(b.d, ab);
    out[2] = ratio(b.t, ab);
    out[3] = ratio(b.hr, ab);
    // Plate appearances are at-bats, walks and hit batters only; real_rates adds up the same
    // three, which keeps the two sides comparable.
    out[4] = ratio(b.bb, ab + b.bb + b.hp);
    out[5] = ratio(b.k, ab);
    // Runs per game are halved: 900 runs over 100 games give 4.5.
    out[6] = ratio(b.r, b.g, 0.5);
    // Steal attempts over the times a batter reached first by a single, a walk or a hit by pitch:
    // 12 steals and 8 caught over 200 give 0.10.
    out[7] = ratio(double(b.sb) + b.cs, singles + b.bb + b.hp);
    out[8] = ratio(b.sb, double(b.sb) + b.cs, 100.0);
    out[9] = ratio(double(f.tc) - f.e, f.tc);
    out[10] = ratio(double(b.h) - b.hr, ab - b.k - b.hr);
}

// Reads the columns by position, column 0 being the year, so a file with another column order
// would give wrong rates without an error.
void real_rates(const ERA_LINE& line, RATE* out)
{
    const double ab = line.get_int(1), h = line.get_int(2), d = line.get_int(3), t = line.get_int(4);
    const double hr = line.get_int(5), bb = line.get_int(6), hbp = line.get_int(7), k = line.get_int(8);
    const double sb = line.get_double(9), cs = line.get_double(10);
    out[0] = ratio(h, ab);
    out[1] = ratio(d, ab);
    out[2] = ratio(t, ab);
    out[3] = ratio(hr, ab);
    out[4] = ratio(bb, ab + bb + hbp);
    out[5] = ratio(k, ab);
    // This rate and those from columns 15 and 18 are taken as they stand, so they have to be in
    // the same unit as their simulated counterparts.
    out[6] = given(line.get_double(17));
    out[7] = given(line.get_double(15));
    // Worked out from the counts so that it is a percentage like the simulated one: 75 steals and
    // 25 caught give 75.
    out[8] = ratio(sb, sb + cs, 100.0);
    out[9] = given(line.get_double(18));
    out[10] = ratio(h - hr, ab - hr - k);
}

// The file's lines by year (the first line of a year holds), read once.
struct ERA_TABLE {
    // Tells a file that could not be opened from one without lines. Only the first brings up the
    // message; the second still lists the seasons, with dashes for the differences.
    bool read = false;
    std::vector<std::pair<int32_t, ERA_LINE>> lines;

    // The pointer leads into the vector, so it holds only while the table lives and no line is
    // added.
    const ERA_LINE* find(int32_t year) const
    {
        for (const auto& entry : lines)
            if (entry.first == year)
                return &entry.second;
        return nullptr;
    }
};

ERA_TABLE read_era_table()
{
    ERA_TABLE table;
    FOLDER folder;
    if (!open_era_database_folder(&folder, "LEAGUE_STATS_PAGE::create_simulation_accuracy_view"))
        return table;
    TEXT_FILE* file = open_text_file(&folder, "era_stats.txt", TEXT_FILE_READ);
    if (!file)
        return table;
    table.read = true;
    char line[ERA_LINE_SIZE];
    while (read_era_line(file, line, ERA_LINE_SIZE)) {
        ERA_LINE fields(line);
        const int32_t year = fields.get_int(0);
        // A later line for a year already stored is dropped.
        if (!table.find(year))
            table.lines.emplace_back(year, std::move(fields));
    }
    // The early returns all come before the file is open, so this one close is enough.
    close_text_file(&file);
    return table;
}

void add_row(WM_GRID* grid, int32_t row, int32_t year, const std::vector<ACCURACY_CELL>& cells)
{
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), std::to_string(year).c_str());
    for (size_t i = 0; i < cells.size(); ++i)
        grid->add_text_cell(int32_t(1 + i), row, skin_style(cells[i].style), cells[i].text.c_str());
}

}  // namespace

// Returns the simulated rate's difference from the real one in percent, with its colour. With a
// limit of 5, .260 against .250 gives +4.0% in green, and .265 gives +6.0% in red.
ACCURACY_CELL accuracy_difference(bool simulated_known, double simulated, bool real_known, double real,
                                  double limit)
{
    if (!simulated_known || !real_known || real == 0.0)
        return {"-", STYLE_GRID_ENTRY_RIGHT};
    const double d = simulated / real * 100.0 - 100.0;
    // A tiny real rate can make the quotient overflow, which is shown as a dash too.
    if (!std::isfinite(d))
        return {"-", STYLE_GRID_ENTRY_RIGHT};
    char text[64];
    std::snprintf(text, sizeof text, d > 0.0 ? "+%.1f%%" : "%.1f%%", d);
    std::string shown = text;
    if (shown == "-0.0%" || shown == "+0.0%")  // what rounds to nothing has no sign
        shown = "0.0%";
    // Judged on the unrounded difference, so with a limit of 5 a value of 5.04 reads +5.0% and is
    // still red.
    const bool beyond = d > limit + LIMIT_SLACK || d < -limit - LIMIT_SLACK;
    return {shown, beyond ? STYLE_GRID_ENTRY_RED_RIGHT : STYLE_GRID_ENTRY_GREEN_RIGHT};
}

// Returns 22 cells, a rate followed by its difference for each statistic, which add_row places
// from column 1 on.
std::vector<ACCURACY_CELL> accuracy_cells(const BATTING_STATS& batting, const FIELDING_STATS& fielding,
                                          const ERA_LINE* real)
{
    RATE simulated[11];
    RATE actual[11];
    simulated_rates(batting, fielding, simulated);
    // Without a line for the year the actual rates stay unknown, so the simulated rates still
    // appear and each difference is a dash.
    if (real)
        real_rates(*real, actual);
    std::vector<ACCURACY_CELL> cells;
    for (int32_t i = 0; i < 11; ++i) {
        const STATISTIC& statistic = STATISTICS[i];
        cells.push_back({simulated[i].known ? decimal_to_text(statistic.decimals, simulated[i].value) : "-",
                         STYLE_GRID_ENTRY});
        cells.push_back(accuracy_difference(simulated[i].known, simulated[i].value, actual[i].known,
                                            actual[i].value, statistic.limit));
    }
    return cells;
}

void LEAGUE_STATS_PAGE::create_accuracy_view()
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    const int16_t title_column[1] = {1};
    WM_GRID* grid = create_grid_with_background(panel_frame, 0, 0, clamp16(panel_frame->get_content_width() - 1),
                                                clamp16(panel_frame->get_content_height() - 1), 0, 1, title_column,
                                                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                        "Simulation results compared to real life league totals");
    int16_t columns[ACCURACY_COLUMNS];
    std::fill(std::begin(columns), std::end(columns), int16_t(1));
    // The title above went in while the grid had one column; the headings and season rows need all
    // 23.
    grid->set_columns(ACCURACY_COLUMNS, columns);
    static const char* const HEADINGS[ACCURACY_COLUMNS] = {
        "Year", "AVG", "+/-", "2B/AB", "+/-", "3B/AB", "+/-", "HR/AB", "+/-", "BB/PA", "+/-", "K/AB",
        "+/-",  "R/G", "+/-", "SB/1B", "+/-", "SB%",   "+/-", "FLD%",  "+/-", "BABIP", "+/-"};
    grid->add_text_cell(0, 1, skin_style(STYLE_GRID_TITLE_LEFT), HEADINGS[0]);
    for (int32_t c = 1; c < ACCURACY_COLUMNS; ++c)
        grid->add_text_cell(c, 1, skin_style(STYLE_GRID_TITLE_SMALL), HEADINGS[c]);

    const ERA_TABLE real = read_era_table();
    int32_t row = 2;
    if (!real.read) {
        // Without the real totals there is nothing to compare with; say so
        // rather than leave the view blank.
        grid->set_columns(1, title_column);
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT),
                            "The real league totals (era_stats.txt in the database folder) could not be read.");
        // The grid is handed to the panel on this way out as well, otherwise the message would not
        // be seen.
        panel_frame->add_child(grid, true);
        return;
    }
    int32_t last_history_year = 0;
    bool have_history = false;
    for (int32_t i = 0; i < league->histories.count; ++i) {
        const auto* history = static_cast<const LEAGUE_HISTORY*>(league->histories.get(i));
        if (!history)
            continue;
        BATTING_STATS batting;
        batting.add_stats(history->batting[0]);
        batting.add_stats(history->batting[1]);
        // The two added lines each bring their own games, so the sum is halved: 162 and 162 give
        // 162 again.
        batting.g /= 2;
        FIELDING_STATS fielding;
        fielding.add(history->fielding[0]);
        fielding.add(history->fielding[1]);
        add_row(grid, row++, history->year, accuracy_cells(batting, fielding, real.find(history->year)));
        // Ends up as the year of the last history in the list, the one the season in progress is
        // checked against.
        last_history_year = history->year;
        have_history = true;
    }
    const BATTING_STATS* season = league->season_batting[0];
    const int32_t year = league->season_year;
    // The current season gets a row only from 100 at-bats on, and not when the last history
    // already covers its year, which would list that year twice.
    if (season && season->ab >= 100 && !(have_history && year == last_history_year)) {
        FIELDING_STATS fielding;
        for (FIELDING_STATS* line : league->season_fielding)
            if (line)
                fielding.add(*line);
        add_row(grid, row, year, accuracy_cells(*season, fielding, real.find(year)));
    }
    // Done once all rows are in, so that the fit can take their texts into account.
    wm_fit_columns(*grid);
    panel_frame->add_child(grid, true);
}
