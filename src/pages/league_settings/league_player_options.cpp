// The options tab's player options: the rows, the origin lists as flags
// and their layout.

#include "pages/league_settings/league_player_options.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_origins.h"
#include "model/league/league_rules.h"
#include "model/world/world.h"
#include "pages/league_settings/league_rule_rows.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/wm/screen_areas.h"

namespace {

// ---- What the rows ask of the league -----------------------------------------

bool top_league(const SETTINGS_CONTEXT& context)
{
    // A parent id of 0 marks a league that stands on its own. The test's league 100 passes, while
    // 101 and 102, added under 100, fail. Besides its use in the other conditions below, the level
    // rows and the reveal date take this function directly as their shown test.
    return context.league->parent_league_id == 0;
}

// Only a world being composed holds an inaugural draft.
bool fantasy_draft_shown(const SETTINGS_CONTEXT& context)
{
    // Both the table row and the block's heading ask this one function, so the heading cannot
    // appear without the check box below it.
    return !settings_running_game(context) && top_league(context);
}

bool signing_cap_shown(const SETTINGS_CONTEXT& context)
{
    // The cap is an amount of money, so it needs the financial rules switched on. Without them the
    // row yields no cells and add_row leaves it out on both pages.
    return top_league(context) && context.league->rules_financials != 0;
}

// A league that feeds another's draft creates players of its own nations.
bool default_origin_shown(const SETTINGS_CONTEXT& context)
{
    // In the test, league 101 has a parent and feeds nobody, so it shows no default origin. League
    // 102 has the same parent but feeds league 100, so it does.
    return top_league(context) || context.league->feeding_league_id != 0;
}

bool draft_pool_origin_shown(const SETTINGS_CONTEXT& context)
{
    // The pool's list matters only while an amateur draft is held, so switching the draft off
    // hides its flags. The list itself is not touched here.
    return top_league(context) && context.league->rules_amateur_draft != 0;
}

bool international_origin_shown(const SETTINGS_CONTEXT& context)
{
    // Amateurs and discoveries draw on one origin list, so either amount is enough. With amateurs
    // 0 and discoveries 1 the row is shown; with both at 0 it is not.
    return top_league(context) &&
           (context.league->intl_amateur_fa_amount != 0 || context.league->intl_discoveries_amount != 0);
}

bool established_origin_shown(const SETTINGS_CONTEXT& context)
{
    // Established free agents have a list of their own, so neither the amateur nor the discovery
    // amount counts here.
    return top_league(context) && context.league->intl_established_fa_amount != 0;
}

// ---- Choices -------------------------------------------------------------------

// The five levels, each with the yearly number it stands for.
void level_choices(const SETTINGS_CONTEXT& context, LEAGUE_RULE rule, SETTINGS_CHOICES* out)
{
    // The position of a name is also the level that is stored, from 0 for None to 4 for A Lot, so
    // reordering the names would change what saved levels mean.
    static constexpr const char* NAMES[] = {"None", "Few", "Default", "More", "A Lot"};
    // Level 0 brings nobody and carries no yearly number, so it is added before the loop.
    out->push_back({NAMES[0], 0});
    for (int32_t level = 1; level <= 4; ++level) {
        // The number depends on the rule and on the league itself. For the test's thirty clubs,
        // level 2 of the amateur rule gives 30 and the item reads "Default (30 per year)".
        const int32_t number = outside_players_per_year(context.database, *context.league, rule, level);
        out->push_back({std::string(NAMES[level]) + " (" + std::to_string(number) + " per year)", level});
    }
}

void amateur_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // A row's choices member is a plain function pointer without a rule parameter, so each level
    // rule needs a small function of its own to pass its rule on.
    level_choices(context, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, out);
}

void discovery_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    level_choices(context, LEAGUE_RULE_INTL_DISCOVERIES_LEVEL, out);
}

void established_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    level_choices(context, LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL, out);
}

void independent_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    level_choices(context, LEAGUE_RULE_INDEPENDENT_FA_LEVEL, out);
}

void detail_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Low Detail", 0}, {"Normal Detail", 1}, {"High Detail", 2}, {"Very High Detail", 3}};
}

// ---- Operations ------------------------------------------------------------------

// The running game's other pages show the new signing period.
OPTION_REPORT put_amateur_level(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The value is stored first, and the pages are marked only once it is in. A refused value
    // therefore leaves the other pages alone, and on the new-game page nothing is marked.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.stored() && settings_running_game(context))
        mark_all_pages_for_update();
    return report;
}

OPTION_REPORT put_rebuilt_on_setup(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The table's rebuild flag is a constant and cannot tell the two pages apart, so the running
    // game's rebuild is asked for here, through the result.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    // Only a plain STORED is raised to REBUILD. A refusal passes through unchanged, so it is never
    // reported as a stored value.
    if (report.result == OPTION_RESULT::STORED && settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// ---- The rows --------------------------------------------------------------------

using CHOICES = void (*)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*);
using SHOWN = bool (*)(const SETTINGS_CONTEXT&);

constexpr SETTINGS_ROW level_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices)
{
    // Three of the four level rows share this form. The amateur level is written out in the table
    // because its setter also marks other pages. A rebuild is requested because a new level can
    // change which origin rows are shown.
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::LIST,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_value,
            .may = SETTINGS_MAY,
            .choices = choices,
            .shown = top_league,
            .rebuild = true};
}

constexpr SETTINGS_ROW age_row(int32_t code, const char* label, LEAGUE_RULE rule)
{
    // There is no shown condition, so minor leagues get the ages too. The setter takes typed text:
    // the test's "300" is stored as 255, and "young" is refused.
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::NUMBER,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_number,
            .may = SETTINGS_MAY,
            .live = true};
}

// The levels stand last: a change of one hides or shows origin rows.
const SETTINGS_ROW PLAYER_OPTION_ROWS[] = {
    {.code = ROW_PLAYERS_FANTASY_DRAFT,
     .label = "Inaugural Fantasy Draft",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = fantasy_draft_shown},
    age_row(ROW_PLAYERS_AGE_MINIMUM, "Created Players Age Minimum (0 = Default)", LEAGUE_RULE_CREATED_AGE_MINIMUM),
    age_row(ROW_PLAYERS_AGE_MAXIMUM, "Created Players Age Maximum (0 = Default)", LEAGUE_RULE_CREATED_AGE_MAXIMUM),
    {.code = ROW_PLAYERS_INTL_SIGNING_CAP,
     .label = "Int. Amateur FA Signing Cap",
     .kind = OPTION_KIND::TEXT,
     .option = LEAGUE_RULE_INTL_SIGNING_CAP,
     .get = get_league_rule_money,
     .set = put_league_rule_money,
     .may = SETTINGS_MAY,
     .shown = signing_cap_shown,
     .maximum_length = 20},
    {.code = ROW_PLAYERS_INTL_REVEAL_DATE,
     .label = "International Amateur FA Reveal Date",
     .kind = OPTION_KIND::DATE,
     .option = int32_t(LEAGUE_DATE::INTERNATIONAL_FA_REVEAL),
     .get = get_league_date_value,
     .set = put_league_date_value,
     .may = SETTINGS_MAY,
     .shown = top_league,
     .years = league_date_years},
    {.code = ROW_PLAYERS_STATS_DETAIL,
     .label = "Select Stats Detail",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_STATS_DETAIL,
     .get = get_league_rule_value,
     .set = put_rebuilt_on_setup,
     .may = SETTINGS_MAY,
     .choices = detail_choices},
    {.code = ROW_PLAYERS_INTL_AMATEUR_LEVEL,
     .label = "Generate International Amateur Free Agents",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL,
     .get = get_league_rule_value,
     .set = put_amateur_level,
     .may = SETTINGS_MAY,
     .choices = amateur_choices,
     .shown = top_league,
     .rebuild = true},
    level_row(ROW_PLAYERS_DISCOVERIES_LEVEL, "International Scouting Discoveries (per Team)",
              LEAGUE_RULE_INTL_DISCOVERIES_LEVEL, discovery_choices),
    level_row(ROW_PLAYERS_ESTABLISHED_LEVEL, "Generate International Established Free Agents",
              LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL, established_choices),
    level_row(ROW_PLAYERS_INDEPENDENT_LEVEL, "Generate Free Agents from Independent Leagues",
              LEAGUE_RULE_INDEPENDENT_FA_LEVEL, independent_choices),
};

const SETTINGS_ROW& row_of(int32_t code)
{
    // The code must belong to PLAYER_OPTION_ROWS, because the pointer found is dereferenced at
    // once. A new row code needs its table entry before any layout call names it.
    return *find_option_row<SETTINGS_CONTEXT>(PLAYER_OPTION_ROWS, code);
}

// ---- Layout ----------------------------------------------------------------------

// The game setup page's wording of a row, where it differs.
const char* caption_of(int32_t code, const SETTINGS_CONTEXT& context)
{
    // The table keeps the new-game wording. Origin rows are not in the table, so their two
    // wordings are chosen in build_league_player_options.
    if (settings_running_game(context) && code == ROW_PLAYERS_INTL_SIGNING_CAP)
        return "International Amateur FA Signing Cap";
    return row_of(code).label;
}

void add_row(SETTINGS_BUILD& build, int32_t code)
{
    // A row whose shown condition fails comes back without cells. The layout can thus call add_row
    // for every code and leave the hiding to the table.
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    if (cells.empty())
        return;
    if (code == ROW_PLAYERS_FANTASY_DRAFT) {
        // The check box stands beside its own caption.
        cells.front().text = "Hold Draft";
        // The check box gets its text before this insertion, because afterwards front() is the
        // caption and no longer the check box.
        cells.insert(cells.begin(), option_label_cell(row_of(code).label));
    } else {
        cells.front().text = caption_of(code, build.context);
    }
    build.grid->add_row(cells);
}

// The flags of the list's first eight nations, "..." from seven on, the
// button that opens the list in the nation dialog, and below them the
// share of random origin.
void add_origin_rows(SETTINGS_BUILD& build, const char* caption, int32_t list)
{
    const LEAGUE& league = *build.context.league;
    const PTRARRAY* entries = league_origin_entries(league, list);
    // Without a database there is no world to look nations up in. The rows are still laid out,
    // with an empty picture for each entry.
    const WORLD* world = build.context.database ? build.context.database->world : nullptr;
    if (!entries)
        return;
    std::vector<const IMAGE*> flags;
    // Nine entries give eight pictures, six give six, and an empty list gives none but keeps its
    // Edit button.
    for (int32_t i = 0; i < std::min<int32_t>(entries->count, 8); ++i) {
        const auto* origin = static_cast<const PLAYER_ORIGIN*>(entries->get(i));
        // An entry whose nation cannot be found still takes a place as a null picture, so the
        // number of pictures stays the smaller of the entry count and 8. The checks run left to
        // right and keep null pointers from being followed.
        flags.push_back(origin && world && world->get_nation(origin->nation_id)
                            ? world->get_nation_flag(origin->nation_id)
                            : nullptr);
    }
    // The "..." mark is taken from the list and not from the flags, which are moved away in the
    // same call and hold at most eight. The list's number is added to the base command, so the
    // command alone tells the host which list to edit.
    build.grid->add_row({option_label_cell(caption),
                         option_pictures_cell(std::move(flags), entries->count >= 7, "Edit",
                                              LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + list)});
    // The empty first cell keeps the share in the second column, under the flags. The temporary
    // string lives until this statement ends, so its pointer is valid while the cell is made.
    build.grid->add_row(
        {option_label_cell(""), option_label_cell(random_origin_text(league_origin_random_share(league, list)).c_str())});
}

}  // namespace

std::string random_origin_text(double share)
{
    // The share is already in percent and is not scaled here: 12.36 becomes "12.4% from random
    // origin", and 0 still shows its decimal as "0.0%".
    return decimal_to_text(1, share) + "% from random origin";
}

void build_league_player_options(SETTINGS_BUILD& build)
{
    const SETTINGS_CONTEXT& context = build.context;
    const bool setup = settings_running_game(context);
    // This asks the row's own condition again, because a heading is a bare grid row that add_row
    // cannot hide.
    if (fantasy_draft_shown(context)) {
        build.grid->add_row({option_heading_cell("Team Rosters / Draft")});
        add_row(build, ROW_PLAYERS_FANTASY_DRAFT);
    }
    build.grid->add_row({option_heading_cell("Player Options")});
    add_row(build, ROW_PLAYERS_AGE_MINIMUM);
    add_row(build, ROW_PLAYERS_AGE_MAXIMUM);
    add_note_rows(build.grid, "(Please set both age values! Otherwise they will be ignored.)");
    if (default_origin_shown(context))
        add_origin_rows(build, "Default Player Origin", LEAGUE_ORIGIN_DEFAULT);
    if (draft_pool_origin_shown(context))
        add_origin_rows(build, "Amateur Draft Pool Origin", LEAGUE_ORIGIN_DRAFT_POOL);
    // The amateur level opens the signing period's group, so it precedes the date and cap on both
    // pages.
    add_row(build, ROW_PLAYERS_INTL_AMATEUR_LEVEL);
    // The two pages give the signing period's rows in opposite orders.
    if (setup) {
        add_row(build, ROW_PLAYERS_INTL_SIGNING_CAP);
        add_row(build, ROW_PLAYERS_INTL_REVEAL_DATE);
    } else {
        add_row(build, ROW_PLAYERS_INTL_REVEAL_DATE);
        add_row(build, ROW_PLAYERS_INTL_SIGNING_CAP);
    }
    add_row(build, ROW_PLAYERS_DISCOVERIES_LEVEL);
    // The shared list stands after both levels that feed it. These conditions read the league's
    // stored amounts, so a changed level shows its effect only when the view is built again.
    if (international_origin_shown(context))
        add_origin_rows(build, setup ? "International Origin" : "International FA / Discoveries Origin",
                        LEAGUE_ORIGIN_INTERNATIONAL);
    add_row(build, ROW_PLAYERS_ESTABLISHED_LEVEL);
    if (established_origin_shown(context))
        add_origin_rows(build, setup ? "Int. Established FA Origin" : "International Established FA Origin",
                        LEAGUE_ORIGIN_ESTABLISHED);
    add_row(build, ROW_PLAYERS_INDEPENDENT_LEVEL);
    // On the game setup page the options tab places this block itself, so adding it here too would
    // show it twice.
    if (!setup)
        build_league_stats_detail(build);
}

void build_league_stats_detail(SETTINGS_BUILD& build)
{
    // The heading needs no condition, since the detail row has none either and is laid out for
    // minor leagues as well.
    build.grid->add_row({option_heading_cell("Tracked Statistics Detail")});
    add_row(build, ROW_PLAYERS_STATS_DETAIL);
}

const SETTINGS_TAB& league_player_option_rows()
{
    // The tab is made on the first call and lives until the program ends, so callers may keep the
    // reference. It carries the options tab's own id, although its rows form a separate table.
    static const SETTINGS_TAB tab{LEAGUE_TAB_OPTIONS, nullptr, PLAYER_OPTION_ROWS};
    return tab;
}
