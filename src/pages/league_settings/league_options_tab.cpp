// The options tab's playoff rows and their layout.

#include "pages/league_settings/league_options_tab.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/season/custom_playoff_format.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_evolution_rows.h"
#include "pages/league_settings/league_player_options.h"
#include "pages/league_settings/league_rule_rows.h"
#include "pages/league_settings/league_season_options.h"

namespace {

int32_t first_sub_league_divisions(const LEAGUE& league)
{
    const SUB_LEAGUE* first = league.get_sub_league(0);
    return first ? first->divisions.count : 0;
}

bool is_power_of_two(int32_t n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// The rows of the format itself: the playoffs are held and their rounds are
// the default's.
bool format_rows(const SETTINGS_CONTEXT& context)
{
    return !context.league->playoffs_disabled && !context.league->custom_playoffs;
}

bool split_season_offered(const SETTINGS_CONTEXT& context)
{
    return format_rows(context) && is_power_of_two(first_sub_league_divisions(*context.league));
}

bool mode_rows(const SETTINGS_CONTEXT& context)
{
    return format_rows(context) && !context.league->split_season;
}

// A running league's playoffs keep the mode they were started with.
bool mode_changeable(const SETTINGS_CONTEXT& context)
{
    return !settings_running_game(context) || context.league->league_state != 3;
}

// Division winners alone fill the playoffs of fewer than three, or a power
// of two, divisions; any other count needs wildcards.
void mode_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    const int32_t divisions = first_sub_league_divisions(*context.league);
    if (divisions < 3 || is_power_of_two(divisions))
        out->push_back({"No Wildcards, Division Winners qualify", 0});
    out->push_back({"Division Winners plus Wildcard(s) qualify", 1});
}

// Read as the view is built and held until the cell has copied it.
OPTION_VALUE get_count(const SETTINGS_CONTEXT& context, int32_t rounds)
{
    static std::string text;
    text = std::to_string(rounds ? context.league->playoff_rounds : context.league->playoff_wildcards);
    return OPTION_VALUE{0, text.c_str()};
}

OPTION_VALUE get_round_name(const SETTINGS_CONTEXT& context, int32_t)
{
    const int32_t round = context.index;
    if (round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS)
        return {};
    return OPTION_VALUE{0, context.league->round_names[round].c_str()};
}

OPTION_REPORT put_round_name(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_round_name(context.league, context.index, value.text ? value.text : "", &why);
    return settings_report(done, why);
}

OPTION_VALUE get_round_best_of(const SETTINGS_CONTEXT& context, int32_t)
{
    const int32_t round = context.index;
    if (round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS)
        return {};
    return OPTION_VALUE{context.league->round_best_of[round], nullptr};
}

OPTION_REPORT put_round_best_of(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_round_best_of(context.league, context.index, value.number, &why);
    return settings_report(done, why);
}

// Custom playoffs are the running league's: the game setup page only, and
// only for playoffs that are held.
bool custom_switch_shown(const SETTINGS_CONTEXT& context)
{
    return settings_running_game(context) && !context.league->playoffs_disabled;
}

bool custom_switch_enabled(const SETTINGS_CONTEXT& context)
{
    return !context.league->split_season;
}

bool customize_shown(const SETTINGS_CONTEXT& context)
{
    return custom_switch_shown(context) && context.league->custom_playoffs && !context.league->split_season;
}

OPTION_VALUE get_custom_playoffs(const SETTINGS_CONTEXT& context, int32_t)
{
    return OPTION_VALUE{context.league->custom_playoffs != 0 ? 1 : 0, nullptr};
}

OPTION_REPORT put_custom_playoffs(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    const char* why = nullptr;
    const bool done = set_league_custom_playoffs(context.league, value.number != 0, &why);
    return settings_report(done, why);
}

void best_of_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}};
}

// ---- The rows --------------------------------------------------------------------

using SHOWN = bool (*)(const SETTINGS_CONTEXT&);

constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::CHECK,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_value,
            .may = SETTINGS_MAY,
            .shown = shown,
            .rebuild = true};
}

constexpr SETTINGS_ROW count_row(int32_t code, const char* label, bool rounds, SHOWN shown)
{
    return {.code = code, .label = label, .kind = OPTION_KIND::LABEL, .option = rounds, .get = get_count,
            .shown = shown};
}

// The rows; the view lays them out in its own order (build_options_tab).
const SETTINGS_ROW OPTIONS_ROWS[] = {
    {.code = ROW_OPTIONS_PLAYOFF_MODE,
     .label = "Playoff Mode",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_PLAYOFF_MODE,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = mode_choices,
     .shown = mode_rows,
     .enabled = mode_changeable,
     .rebuild = true},
    count_row(ROW_OPTIONS_WILDCARDS, "Number of Wildcard Teams per Sub-League", false, mode_rows),
    count_row(ROW_OPTIONS_PLAYOFF_ROUNDS, "Number of Playoff Rounds", true, format_rows),
    {.code = ROW_OPTIONS_ROUND_NAME,
     .label = "Name of Round",
     .kind = OPTION_KIND::TEXT,
     .get = get_round_name,
     .set = put_round_name,
     .may = SETTINGS_MAY,
     .shown = format_rows,
     .maximum_length = 40},
    {.code = ROW_OPTIONS_ROUND_BEST_OF,
     .label = "Best Of in Round",
     .kind = OPTION_KIND::LIST,
     .get = get_round_best_of,
     .set = put_round_best_of,
     .may = SETTINGS_MAY,
     .choices = best_of_choices,
     .shown = format_rows,
     .rebuild = true},
    {.code = ROW_OPTIONS_CUSTOM_PLAYOFFS,
     .label = "Use Custom Playoffs",
     .kind = OPTION_KIND::CHECK,
     .get = get_custom_playoffs,
     .set = put_custom_playoffs,
     .may = SETTINGS_MAY,
     .shown = custom_switch_shown,
     .enabled = custom_switch_enabled,
     .rebuild = true},
    {.code = ROW_OPTIONS_CUSTOMIZE_PLAYOFFS,
     .label = "Customize Playoffs",
     .kind = OPTION_KIND::COMMAND,
     .option = LEAGUE_SETTINGS_CODE_CUSTOMIZE_PLAYOFFS,
     .shown = customize_shown},
    // A split season hides the mode and wildcards.
    check_row(ROW_OPTIONS_SPLIT_SEASON, "Split Season Format", LEAGUE_RULE_SPLIT_SEASON, split_season_offered),
    // Last: turning the playoffs off hides every row above.
    check_row(ROW_OPTIONS_PLAYOFFS_DISABLED, "Disable Playoffs", LEAGUE_RULE_PLAYOFFS_DISABLED, nullptr),
};

// ---- Layout ----------------------------------------------------------------------

const SETTINGS_ROW& row_of(int32_t code)
{
    return *find_option_row<SETTINGS_CONTEXT>(OPTIONS_ROWS, code);
}

void build_playoff_options(SETTINGS_BUILD& build)
{
    const SETTINGS_CONTEXT& context = build.context;
    const bool setup = settings_running_game(context);
    // The rounds and wildcards shown are those of the structure and mode
    // as they are now.
    if (format_rows(context))
        context.league->set_default_playoff_format();
    build.grid->add_row({option_heading_cell("Playoff Options")});
    if (!setup)
        add_note_rows(build.grid, "NOTE: Custom Playoff Options are only available after league creation.");
    add_option_row(build.grid, row_of(ROW_OPTIONS_PLAYOFFS_DISABLED), context);
    if (custom_switch_shown(context)) {
        // The switch and, while it is on, the dialog's button beside it.
        std::vector<OPTION_CELL> cells = option_row_cells(row_of(ROW_OPTIONS_CUSTOM_PLAYOFFS), context);
        std::vector<OPTION_CELL> button = option_row_cells(row_of(ROW_OPTIONS_CUSTOMIZE_PLAYOFFS), context);
        if (button.empty())
            cells.push_back(option_label_cell(""));
        cells.insert(cells.end(), button.begin(), button.end());
        build.grid->add_row(cells);
    }
    if (split_season_offered(context)) {
        // The check box stands beside its own caption.
        std::vector<OPTION_CELL> cells = option_row_cells(row_of(ROW_OPTIONS_SPLIT_SEASON), context);
        cells.back().text = "Enabled";
        cells.insert(cells.begin(), option_label_cell("Split Season Format"));
        build.grid->add_row(cells);
    }
    if (mode_rows(context)) {
        std::vector<OPTION_CELL> cells = option_row_cells(row_of(ROW_OPTIONS_PLAYOFF_MODE), context);
        if (setup)
            cells.front().text = "Play-Off Mode";
        build.grid->add_row(cells);
    }
    add_option_row(build.grid, row_of(ROW_OPTIONS_WILDCARDS), context);
    add_option_row(build.grid, row_of(ROW_OPTIONS_PLAYOFF_ROUNDS), context);
    if (!format_rows(context))
        return;
    SETTINGS_CONTEXT round_context = context;
    const int32_t rounds = std::min<int32_t>(context.league->playoff_rounds, LEAGUE_PLAYOFF_ROUNDS);
    for (int32_t round = 0; round < rounds; ++round) {
        round_context.index = round;
        const std::string number = std::to_string(round + 1);
        for (const auto& [code, caption] : {std::pair{ROW_OPTIONS_ROUND_NAME, "Name of Round "},
                                            std::pair{ROW_OPTIONS_ROUND_BEST_OF, "Best Of in Round "}}) {
            std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), round_context);
            cells.front().text = caption + number;
            build.grid->add_row(cells);
        }
    }
}

// The new-game page's one column: the player options with the statistics
// detail, the season, the playoffs, the league's evolution and the Hall of
// Fame. The game setup page's left-hand part first (player options,
// evolution, statistics detail, Hall of Fame), then its right-hand part
// (the season and the playoffs).
void build_options_tab(SETTINGS_BUILD& build)
{
    if (!build.grid->begin(2))
        return;
    build_league_player_options(build);
    if (settings_running_game(build.context)) {
        build_league_evolution(build);
        build_league_stats_detail(build);
        build_league_hall_of_fame(build);
        build_league_season_options(build);
        build_playoff_options(build);
        return;
    }
    build_league_season_options(build);
    build_playoff_options(build);
    build_league_evolution(build);
    build_league_hall_of_fame(build);
}

}  // namespace

const SETTINGS_TAB& league_options_tab()
{
    static const SETTINGS_TAB tab{LEAGUE_TAB_OPTIONS, &build_options_tab, OPTIONS_ROWS};
    return tab;
}
