// The rules tab's rows and their layout: a top league's designated-hitter
// and roster blocks, or a minor league's short form closed by the note that
// its parent's rules apply.

#include "pages/league_settings/league_rules_tab.h"

#include <iterator>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/database/database.h"
#include "model/league/league_rules.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "pages/league_settings/league_rule_rows.h"

namespace {

// ---- What the rows ask of the league -----------------------------------------

bool top_league(const SETTINGS_CONTEXT& context)
{
    // Zero in parent_league_id marks a league without a parent. The result picks between the two
    // layouts in build_rules_tab and is the first test in many of the conditions below, so a minor
    // league fails those whatever its own rule fields hold.
    return context.league->parent_league_id == 0;
}

// The answer needs the database as well as the league. It opens the reserve roster row, adds "No
// Limit" to the active roster list and, in a running game, greys the 40-man roster.
bool no_minor_leagues(const SETTINGS_CONTEXT& context)
{
    return !league_has_minor_leagues(context.database, *context.league);
}

// Reads the value through the same rule codes that the rows carry in option, so a condition tests
// the number its row edits.
int32_t rule_of(const SETTINGS_CONTEXT& context, LEAGUE_RULE rule)
{
    return league_rule(*context.league, rule);
}

// Sub leagues count from zero, so index 1 is the second one. With a null there, the second
// designated hitter row has nothing to apply to and stays out.
bool two_sub_leagues(const SETTINGS_CONTEXT& context)
{
    return context.league->get_sub_league(1) != nullptr;
}

// A minor league sets its ages only when it feeds another league's draft.
bool ages_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context) || context.league->feeding_league_id >= 1;
}

// A reserve roster stands in for a farm: a top league with minor leagues under it does not get the
// row.
bool reserve_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && no_minor_leagues(context);
}

// The complex holds the international amateurs and discoveries.
bool complex_shown(const SETTINGS_CONTEXT& context)
{
    // Either amount is enough. With 0 amateurs and 5 discoveries the row shows; with both at 0 the
    // complex would hold nobody and the row is left out.
    return top_league(context) &&
           (context.league->intl_amateur_fa_amount != 0 || context.league->intl_discoveries_amount != 0);
}

bool foreigners_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context);
}

// The test is for nonzero, not for positive, because -1 means "No Foreigners allowed" and still
// needs to know whose nationality counts. A limit of 0 has no foreigners to define.
bool foreigner_base_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && rule_of(context, LEAGUE_RULE_FOREIGNER_LIMIT) != 0;
}

// This test is narrower than the one for the base row. At -1 no foreigner is allowed, so splitting
// the limit into pitchers and hitters makes no sense; at 5 both position rows appear, with 5 as
// their upper bound.
bool foreign_positions_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && rule_of(context, LEAGUE_RULE_FOREIGNER_LIMIT) >= 1;
}

// Zero is the "No Limit" choice of the active roster. The expanded, post-season and 40-man rows
// all hang on this test, so choosing "No Limit" takes them away together, along with whatever
// depends on the 40-man size in turn.
bool active_limit_set(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && rule_of(context, LEAGUE_RULE_ACTIVE_ROSTER) != 0;
}

// The new-game page keeps a league's playoffs' rosters as they are.
bool postseason_shown(const SETTINGS_CONTEXT& context)
{
    // Three things must hold: an active limit, an expanded size to restrict, and a page that
    // allows the change. In a running game the league's state does not matter; on the new-game
    // page a league in its playoffs loses the row.
    return active_limit_set(context) && rule_of(context, LEAGUE_RULE_EXPANDED_ROSTER) != 0 &&
           (settings_running_game(context) || context.league->league_state != LEAGUE_STATE_PLAYOFFS);
}

// A running league's 40-man roster divides its majors from its farm.
bool secondary_enabled(const SETTINGS_CONTEXT& context)
{
    // This greys the row and does not hide it; active_limit_set decides whether it is there at
    // all. A new game may set the size before it has any minor leagues.
    return !settings_running_game(context) || !no_minor_leagues(context);
}

// The second link of the chain: the active limit comes first, then a nonzero 40-man size. The
// waiver, DFA, option year, assignment refusal and Rule 5 rows all use it, since those rules act
// on players who hold or leave a 40-man place.
bool secondary_roster_set(const SETTINGS_CONTEXT& context)
{
    return active_limit_set(context) && rule_of(context, LEAGUE_RULE_SECONDARY_ROSTER) != 0;
}

// A running league fills its farm with ghosts as soon as it has a limit.
bool ghosts_shown(const SETTINGS_CONTEXT& context)
{
    // The two pages ask for different links of the chain. With an active limit of 25 and no 40-man
    // roster, a running game shows the ghost row and the new-game page does not.
    return settings_running_game(context) ? active_limit_set(context) : secondary_roster_set(context);
}

// Builds on ghosts_shown so that the block row never appears without the ghost switch that can
// disable it. It also needs a historical league, where fictional players are the exception.
bool block_shown(const SETTINGS_CONTEXT& context)
{
    return ghosts_shown(context) && context.league->historical_league;
}

// The two switches exclude each other: while ghost players are allowed the block stays visible but
// greyed.
bool block_enabled(const SETTINGS_CONTEXT& context)
{
    return !context.league->allow_ghost_players;
}

bool in_preseason(const SETTINGS_CONTEXT& context)
{
    return context.league->league_state == LEAGUE_STATE_PRESEASON;
}

// A running league changes its drafts only between seasons.
bool draft_switch_enabled(const SETTINGS_CONTEXT& context)
{
    // Shared by the Rule 5 and amateur draft check boxes. add_row asks it again to explain the
    // greyed amateur draft box, so a change here must still fit that text.
    return !settings_running_game(context) || in_preseason(context);
}

// The Rule 5 draft picks among players left off the 40-man roster, so without such a roster there
// is nobody to protect and no draft to offer.
bool rule_5_shown(const SETTINGS_CONTEXT& context)
{
    return secondary_roster_set(context);
}

// Adds the switch itself to the condition of its row: the date goes when the draft is turned off,
// and also when the roster rules above it hide the switch.
bool rule_5_date_shown(const SETTINGS_CONTEXT& context)
{
    return rule_5_shown(context) && context.league->rules_rule_5 != 0;
}

bool trading_on(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && context.league->rules_trading != 0;
}

// This row stands in the trade block but also depends on the amateur draft switch further down.
// Both switches therefore have to rebuild the tab when they change.
bool pick_trading_shown(const SETTINGS_CONTEXT& context)
{
    return trading_on(context) && context.league->rules_amateur_draft != 0;
}

// The base condition of the draft block. The amateur draft check box must not use it: it is shown
// by top_league, or turning the draft off would remove the means to turn it on again.
bool draft_on(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && context.league->rules_amateur_draft != 0;
}

bool predefined_values_shown(const SETTINGS_CONTEXT& context)
{
    return draft_on(context) && context.league->historical_league;
}

// A league whose rookies come from the historical files generates none;
// a running one that draws them from all eras imports its pool's rounds.
bool generated_rounds_shown(const SETTINGS_CONTEXT& context)
{
    // With historical rookies off the row shows on both pages. With them on it needs a running
    // game and random_rookies_all_eras together; on the new-game page that second flag alone
    // changes nothing.
    const LEAGUE& league = *context.league;
    return draft_on(context) && (!league.rules_historical_import_rookies ||
                                 (settings_running_game(context) && league.random_rookies_all_eras));
}

bool feeding_mode_shown(const SETTINGS_CONTEXT& context)
{
    return draft_on(context) && league_draft_is_fed(context.database, *context.league);
}

// The baseline matters to bonus negotiations, so it follows the advanced signing switch, which
// rebuilds the tab to bring this row in or out.
bool slot_bonus_shown(const SETTINGS_CONTEXT& context)
{
    return draft_on(context) && context.league->advanced_draftee_signing != 0;
}

// The 2012 rules concern free agents and draft picks alike.
bool cba_shown(const SETTINGS_CONTEXT& context)
{
    // The draft must be on and free agency must have a minimum above 0 years.
    // build_top_league_rules asks the same question for the block's heading and note, which carry
    // no condition of their own.
    return draft_on(context) && context.league->rules_fa_minimum_years > 0;
}

// A feeder is bound to the league it feeds.
bool fed_league_enabled(const SETTINGS_CONTEXT& context)
{
    // A nonzero feeding_league_id locks the list. get_fed_league then shows that league; otherwise
    // the list edits the choice held in feeding_into_league_id.
    return context.league->feeding_league_id == 0;
}

// ---- Choices -------------------------------------------------------------------

// The lowest minor league stocks the farm; its clubs need no limit.
void active_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // Zero is offered to a minor league and to a top league without a farm. A top league with
    // minor leagues gets sizes alone, starting at 15.
    if (!top_league(context) || no_minor_leagues(context))
        out->push_back({"No Limit", 0});
    add_count_choices(out, 15, 50, " Players");
}

// The empty case is always offered here, as the row appears just for top leagues that have no farm
// to hold the surplus.
void reserve_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"No Limit", 0});
    add_count_choices(out, 15, 50, " Players");
}

// There is no zero entry: the complex always has a size while the row is shown.
void complex_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    add_count_choices(out, 15, 200, " Players");
}

// Two special values precede the counts: 0 lifts the limit and -1 forbids foreigners. The
// conditions that test for nonzero and for at least 1 depend on these values.
void foreigner_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->push_back({"No Limit", 0});
    out->push_back({"No Foreigners allowed", -1});
    // Written out for the singular; the counted entries start at 2 with the plural suffix.
    out->push_back({"1 Player", 1});
    // The upper bound comes from the rule's own range, which takes the page into account, so that
    // the list and the rule agree on the largest value.
    const int32_t last =
        league_rule_range(*context.league, LEAGUE_RULE_FOREIGNER_LIMIT, settings_running_game(context)).maximum;
    add_count_choices(out, 2, last, " Players");
}

void foreigner_base_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"League Nationality", 0});
    out->push_back({"Team Nationality", 1});
}

void foreign_position_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->push_back({"No Limit", 0});
    out->push_back({"1 Player", 1});
    // The overall limit bounds each position. With a limit of 4 the list holds "No Limit", "1
    // Player" and the sizes from 2 to 4. Changing the overall limit rebuilds the tab, so that
    // these lists are made anew.
    add_count_choices(out, 2, rule_of(context, LEAGUE_RULE_FOREIGNER_LIMIT), " Players");
}

void expanded_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->push_back({"Rule Disabled", 0});
    // The expanded roster cannot be smaller than the active one, so the sizes start there: with 26
    // active players they run from 26 to 70. The active roster row rebuilds the tab when its value
    // changes, which moves this lower end.
    add_count_choices(out, rule_of(context, LEAGUE_RULE_ACTIVE_ROSTER), 70, " Players");
}

void postseason_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"Disabled", 0});
    out->push_back({"Enabled", 1});
}

void secondary_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    out->push_back({"Rule Disabled", 0});
    // Both ends depend on the league and the page, so they are asked for on each build and not
    // written here as constants.
    const LEAGUE_RULE_RANGE range =
        league_rule_range(*context.league, LEAGUE_RULE_SECONDARY_ROSTER, settings_running_game(context));
    add_count_choices(out, range.minimum, range.maximum, " Players");
}

void waiver_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    out->push_back({"Waiver Rule Disabled", 0});
    add_count_choices(out, 1, 50, " Days");
}

// Unlike the waiver period, this one has no disabling entry and begins at 2 days.
void dfa_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    add_count_choices(out, 2, 50, " Days");
}

void disabled_list_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    add_count_choices(out, 1, 30, " Days");
}

void draft_round_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // The empty suffix leaves bare numbers, since the caption already says that they are rounds.
    add_count_choices(out, 1,
                      league_rule_range(*context.league, LEAGUE_RULE_DRAFT_ROUNDS, settings_running_game(context)).maximum,
                      "");
}

void generated_round_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    // Zero is a real choice here, meaning that no players are generated. A low number is accepted
    // too; put_generated_rounds warns about it once it is stored.
    add_count_choices(out, 0, 150, "");
}

void reveal_day_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    // Fifteen entries, from 5 to 75 in steps of 5. The value is a distance from the draft, not a
    // date, so moving the draft date needs no change to it.
    for (int32_t days = 5; days <= 75; days += 5)
        out->push_back({std::to_string(days) + " days prior to draft", days});
}

void feeding_mode_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Feeder League + Additional Players", 1}, {"Feeder League Players only", 0}};
}

// "None", then every other top league that feeds no draft, in the world's
// order.
void fed_league_choices(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out)
{
    // Zero doubles as the "no league" id, the same value get_fed_league yields when neither of its
    // fields is set.
    out->push_back({"None", 0});
    // A missing database or world is allowed for: the loop below then does not run and "None" is
    // the sole entry.
    const WORLD* world = context.database ? context.database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        // The league itself is skipped so that it cannot feed its own draft, and so are leagues
        // already feeding another. Empty slots and deleted leagues can stand in the world's list,
        // hence the first tests.
        if (other && other != context.league && !other->deleted && other->parent_league_id == 0 &&
            other->feeding_league_id == 0)
            out->push_back({other->name.c_str(), other->league_id});
    }
}

// ---- Operations ------------------------------------------------------------------

// The game setup page shows what follows these switches at once.
OPTION_REPORT put_rule_rebuilt_on_setup(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The value is stored first and the result raised to REBUILD afterwards, in a running game
    // alone. A result other than STORED passes through unchanged, so a refused value does not
    // rebuild the tab.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.result == OPTION_RESULT::STORED && settings_running_game(context))
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// An online league's Rule 5 draft among the amateur draft's lists is
// taken, and said so.
OPTION_REPORT put_rule_5_draft(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The check reads the league, so it has to follow the store to see the new setting. The
    // message does not alter the report: the draft stays as the user set it.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.stored() && settings_running_game(context) &&
        rule_5_draft_meets_draft_lists(context.database, *context.league))
        msgbox("Attention!", RULE_5_DRAFT_AMONG_DRAFT_LISTS);
    return report;
}

// A pool too small for the league's farms is taken, and said so.
OPTION_REPORT put_generated_rounds(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    // A value that was not stored leaves the old pool size in the league, and warning about that
    // would blame the wrong number.
    if (!report.stored())
        return report;
    const int32_t suggested =
        suggested_generated_rounds(context.database, *context.league, settings_running_game(context));
    // Compares what the league now holds, not the value passed in. With 30 rounds suggested, 20
    // brings the warning and 30 does not; either way the number stays.
    if (context.league->draft_generate_rounds < suggested) {
        const std::string text = "The size of the player draft pool is very low. This may result in the league "
                                 "running out of players in the long term. The suggested number of rounds is " +
                                 std::to_string(suggested) + "!";
        msgbox("Warning!", text.c_str());
    }
    return report;
}

// A feeder shows the league it feeds.
OPTION_VALUE get_fed_league(const SETTINGS_CONTEXT& context, int32_t)
{
    const LEAGUE& league = *context.league;
    // The binding link wins over the editable choice. For example, ids 7 and 3 show league 7, ids
    // 0 and 3 show league 3, and two zeros show "None".
    return settings_number(league.feeding_league_id ? league.feeding_league_id : league.feeding_into_league_id);
}

// ---- The rows --------------------------------------------------------------------

using CHOICES = void (*)(const SETTINGS_CONTEXT&, SETTINGS_CHOICES*);
using SHOWN = bool (*)(const SETTINGS_CONTEXT&);

// For a plain list. A null shown leaves the row without a condition, as for the disabled list and
// the active roster, which both layouts use. Pass rebuild as true when other rows or their choices
// depend on the value.
constexpr SETTINGS_ROW list_row(int32_t code, const char* label, LEAGUE_RULE rule, CHOICES choices, SHOWN shown,
                                bool rebuild)
{
    // Designated initializers must keep the order in which SETTINGS_ROW declares its members;
    // those left out take their defaults. The same holds for the helpers below and the rows
    // written out in full.
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::LIST,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_value,
            .may = SETTINGS_MAY,
            .choices = choices,
            .shown = shown,
            .rebuild = rebuild};
}

// For typed numbers, which have no list to bound them. They go through put_league_rule_number, not
// the setter of lists and check boxes, and are the rows marked live.
constexpr SETTINGS_ROW number_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::NUMBER,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_number,
            .may = SETTINGS_MAY,
            .shown = shown,
            .live = true};
}

// Here option holds a LEAGUE_DATE and not a LEAGUE_RULE. The date getter and setter must stay
// paired with it, because the rule functions would read the same number as a rule code.
constexpr SETTINGS_ROW date_row(int32_t code, const char* label, LEAGUE_DATE kind, SHOWN shown)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::DATE,
            .option = int32_t(kind),
            .get = get_league_date_value,
            .set = put_league_date_value,
            .may = SETTINGS_MAY,
            .shown = shown,
            .years = league_date_years};
}

// The flag does not set rebuild: it picks the setter that raises the result in a running game, so
// the new-game page gets no rebuild from it. Check boxes that must rebuild on both pages are
// written out in the table with rebuild set.
constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown,
                                 bool rebuild_on_setup, SHOWN enabled = nullptr)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::CHECK,
            .option = rule,
            .get = get_league_rule_value,
            .set = rebuild_on_setup ? put_rule_rebuilt_on_setup : put_league_rule_value,
            .may = SETTINGS_MAY,
            .shown = shown,
            .enabled = enabled};
}

// The rows; the view lays them out in its own order (build_top_league_
// rules). Here a row whose change hides or narrows others stands after
// them, so that a walk that changes each row in turn reaches every one. A
// row's caption on the game setup page may differ (SETUP_CAPTIONS). The
// designated hitter's check box reads "Enabled" beside its caption
// (check_caption).
const SETTINGS_ROW RULES_ROWS[] = {
    date_row(ROW_RULES_EXPANSION_DATE, "Roster Expansion Date", LEAGUE_DATE::ROSTER_EXPANSION, active_limit_set),
    date_row(ROW_RULES_RULE_5_DATE, "Rule 5 Draft Date", LEAGUE_DATE::RULE_5_DRAFT, rule_5_date_shown),
    date_row(ROW_RULES_TRADE_DEADLINE, "Trading Deadline Date", LEAGUE_DATE::TRADING_DEADLINE, trading_on),
    date_row(ROW_RULES_DRAFT_DATE, "Amateur Draft Date", LEAGUE_DATE::AMATEUR_DRAFT, draft_on),
    {.code = ROW_RULES_DESIGNATED_HITTER_1,
     .label = "Sub League 1 Designated Hitter Rule",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_DESIGNATED_HITTER_1,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .rebuild = true},
    {.code = ROW_RULES_DESIGNATED_HITTER_2,
     .label = "Sub League 2 Designated Hitter Rule",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_DESIGNATED_HITTER_2,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = two_sub_leagues,
     .rebuild = true},
    number_row(ROW_RULES_AGE_MINIMUM, "Age Minimum (0 = None)", LEAGUE_RULE_AGE_MINIMUM, ages_shown),
    number_row(ROW_RULES_AGE_MAXIMUM, "Age Maximum (0 = None)", LEAGUE_RULE_AGE_MAXIMUM, ages_shown),
    list_row(ROW_RULES_RESERVE_ROSTER, "Reserve Roster Size", LEAGUE_RULE_RESERVE_ROSTER, reserve_choices,
             reserve_shown, false),
    list_row(ROW_RULES_INTERNATIONAL_COMPLEX, "International Complex Size", LEAGUE_RULE_INTERNATIONAL_COMPLEX,
             complex_choices, complex_shown, false),
    list_row(ROW_RULES_FOREIGN_PITCHERS, "Foreign Pitcher Limit", LEAGUE_RULE_FOREIGN_PITCHERS,
             foreign_position_choices, foreign_positions_shown, true),
    list_row(ROW_RULES_FOREIGN_HITTERS, "Foreign Hitter Limit", LEAGUE_RULE_FOREIGN_HITTERS, foreign_position_choices,
             foreign_positions_shown, true),
    list_row(ROW_RULES_FOREIGNER_BASE, "Base Limit on", LEAGUE_RULE_FOREIGNER_BY_TEAM_NATION, foreigner_base_choices,
             foreigner_base_shown, true),
    list_row(ROW_RULES_FOREIGNER_LIMIT, "Foreign Players Limit", LEAGUE_RULE_FOREIGNER_LIMIT, foreigner_choices,
             foreigners_shown, true),
    list_row(ROW_RULES_POSTSEASON_ROSTER, "Post-Season Roster Rules", LEAGUE_RULE_POSTSEASON_ROSTER,
             postseason_choices, postseason_shown, true),
    list_row(ROW_RULES_EXPANDED_ROSTER, "Expanded Roster Size", LEAGUE_RULE_EXPANDED_ROSTER, expanded_choices,
             active_limit_set, false),
    number_row(ROW_RULES_SERVICE_DAYS, "Min. Days of Service for 1 Service Year", LEAGUE_RULE_MIN_SERVICE_DAYS,
               active_limit_set),
    list_row(ROW_RULES_WAIVER_DAYS, "Waiver Period Length", LEAGUE_RULE_WAIVER_DAYS, waiver_choices,
             secondary_roster_set, true),
    list_row(ROW_RULES_DFA_DAYS, "DFA Period Length", LEAGUE_RULE_DFA_DAYS, dfa_choices, secondary_roster_set, true),
    check_row(ROW_RULES_OPTION_YEARS, "Minor League Option Years", LEAGUE_RULE_OPTION_YEARS, secondary_roster_set,
              true),
    check_row(ROW_RULES_NO_ASSIGNMENT_REFUSAL, "Disable right to refuse minor league assignment",
              LEAGUE_RULE_NO_ASSIGNMENT_REFUSAL, secondary_roster_set, true),
    check_row(ROW_RULES_BLOCK_FICTIONAL, "Block fictional players from reaching majors", LEAGUE_RULE_BLOCK_FICTIONAL,
              block_shown, false, block_enabled),
    check_row(ROW_RULES_GHOST_PLAYERS, "Allow incomplete minor league rosters (ghost players)",
              LEAGUE_RULE_GHOST_PLAYERS, ghosts_shown, true),
    {.code = ROW_RULES_RULE_5_DRAFT,
     .label = "Rule 5 Draft",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_RULE_5_DRAFT,
     .get = get_league_rule_value,
     .set = put_rule_5_draft,
     .may = SETTINGS_MAY,
     .shown = rule_5_shown,
     .enabled = draft_switch_enabled,
     .rebuild = true},
    {.code = ROW_RULES_SECONDARY_ROSTER,
     .label = "Secondary (40-Man) Roster Size",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_SECONDARY_ROSTER,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = secondary_choices,
     .shown = active_limit_set,
     .enabled = secondary_enabled,
     .rebuild = true},
    check_row(ROW_RULES_TRADES_WITH_OTHER_LEAGUES, "Trades with other Major Leagues",
              LEAGUE_RULE_TRADES_WITH_OTHER_LEAGUES, trading_on, true),
    {.code = ROW_RULES_TRADE_RECENT_DRAFTEES,
     .label = "Allow trading of recently drafted players",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_TRADE_RECENT_DRAFTEES,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = trading_on,
     .rebuild = true},
    {.code = ROW_RULES_VETERAN_TRADE_VETO,
     .label = "10/5 rule (veterans have right to veto trades)",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_VETERAN_TRADE_VETO,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = trading_on,
     .rebuild = true},
    check_row(ROW_RULES_DRAFT_PICK_TRADING, "Allow draft pick trading", LEAGUE_RULE_DRAFT_PICK_TRADING,
              pick_trading_shown, true),
    {.code = ROW_RULES_TRADING,
     .label = "Player Trades",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_TRADING,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = top_league,
     .rebuild = true},
    {.code = ROW_RULES_PREDEFINED_DRAFT_VALUES,
     .label = "Use pre-defined draft value for AI",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_PREDEFINED_DRAFT_VALUES,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = predefined_values_shown,
     .rebuild = true},
    list_row(ROW_RULES_DRAFT_ROUNDS, "Amateur Draft Number of Rounds", LEAGUE_RULE_DRAFT_ROUNDS, draft_round_choices,
             draft_on, true),
    {.code = ROW_RULES_GENERATED_ROUNDS,
     .label = "Generate Players for X Rounds",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_GENERATED_ROUNDS,
     .get = get_league_rule_value,
     .set = put_generated_rounds,
     .may = SETTINGS_MAY,
     .choices = generated_round_choices,
     .shown = generated_rounds_shown,
     .rebuild = true},
    list_row(ROW_RULES_POOL_REVEAL_DAYS, "Amateur Draft Pool Reveal Date", LEAGUE_RULE_POOL_REVEAL_DAYS,
             reveal_day_choices, draft_on, false),
    list_row(ROW_RULES_FEEDING_MODE, "Draft Feeding Mode", LEAGUE_RULE_FEEDING_ADDS_PLAYERS, feeding_mode_choices,
             feeding_mode_shown, false),
    {.code = ROW_RULES_SLOT_BONUS_BASELINE,
     .label = "Slot Bonus Baseline",
     .kind = OPTION_KIND::TEXT,
     .option = LEAGUE_RULE_SLOT_BONUS_BASELINE,
     .get = get_league_rule_money,
     .set = put_league_rule_money,
     .may = SETTINGS_MAY,
     .shown = slot_bonus_shown,
     .maximum_length = 20},
    {.code = ROW_RULES_DRAFTEE_SIGNING,
     .label = "Enable Advanced Draftee Signing (Signing Bonus Negotiations)",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_DRAFTEE_SIGNING,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = draft_on,
     .rebuild = true},
    {.code = ROW_RULES_CBA_2012,
     .label = "Enable 2012 CBA rule changes",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_CBA_2012,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = cba_shown},
    {.code = ROW_RULES_AMATEUR_DRAFT,
     .label = "Amateur Draft",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_AMATEUR_DRAFT,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .shown = top_league,
     .enabled = draft_switch_enabled,
     .rebuild = true},
    {.code = ROW_RULES_FED_LEAGUE,
     .label = "Select fed League:",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_FED_LEAGUE,
     .get = get_fed_league,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = fed_league_choices,
     .shown = top_league,
     .enabled = fed_league_enabled},
    list_row(ROW_RULES_DISABLED_LIST, "Disabled List Length", LEAGUE_RULE_DISABLED_LIST_DAYS, disabled_list_choices,
             nullptr, false),
    list_row(ROW_RULES_ACTIVE_ROSTER, "Active Roster Size", LEAGUE_RULE_ACTIVE_ROSTER, active_choices, nullptr, true),
};

// Wording for top leagues in a running game. caption_of matches by code, and a row without an
// entry here keeps its label.
constexpr SETUP_CAPTION SETUP_CAPTIONS[] = {
    {ROW_RULES_DESIGNATED_HITTER_1, "Sub League 1 Designated Hitter"},
    {ROW_RULES_DESIGNATED_HITTER_2, "Sub League 2 Designated Hitter"},
    {ROW_RULES_SERVICE_DAYS, "Min. Days of Service for 1 Service Yr"},
    {ROW_RULES_BLOCK_FICTIONAL, "Block fictional player from reaching majors"},
};

// The result of the search is dereferenced at once, so a code may be passed here just when
// RULES_ROWS has a row for it. A new code in a layout needs its row in the table first.
const SETTINGS_ROW& row_of(int32_t code)
{
    return *find_option_row<SETTINGS_CONTEXT>(RULES_ROWS, code);
}

// ---- Layout ----------------------------------------------------------------------

const char* caption_of(const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context)
{
    // A minor league's short form keeps the new-game wording of its rows but
    // for the roster size's.
    if (settings_running_game(context) && top_league(context))
        for (const SETUP_CAPTION& setup : SETUP_CAPTIONS)
            if (setup.code == row.code)
                return setup.caption;
    // A minor league on the new-game page has a single roster limit, so "Active" would distinguish
    // it from nothing. In a running game it keeps the row's label.
    if (row.code == ROW_RULES_ACTIVE_ROSTER && !top_league(context) && !settings_running_game(context))
        return "Roster Size";
    // With rookies drawn from all eras the rounds count imported players, not generated ones. The
    // same field and row serve both meanings; the caption alone tells them apart. It has no entry
    // in SETUP_CAPTIONS, which would win over this test.
    if (row.code == ROW_RULES_GENERATED_ROUNDS && settings_running_game(context) &&
        context.league->random_rookies_all_eras)
        return "Import Players for X Rounds";
    return row.label;
}

// The check boxes that stand beside a caption of their own, and their
// texts; every other check box is captioned by its row.
const char* check_caption(int32_t code)
{
    // Borrows the pair of code and text from the setup captions. These texts go on the box, while
    // the row's name from caption_of goes into a label cell before it.
    static constexpr SETUP_CAPTION CHECKS[] = {
        {ROW_RULES_DESIGNATED_HITTER_1, "Enabled"},
        {ROW_RULES_DESIGNATED_HITTER_2, "Enabled"},
        {ROW_RULES_OPTION_YEARS, "Enable Option Years"},
        {ROW_RULES_RULE_5_DRAFT, "Enable Rule 5 Draft"},
        {ROW_RULES_TRADING, "Enable Trading"},
        {ROW_RULES_TRADES_WITH_OTHER_LEAGUES, "Enabled"},
        {ROW_RULES_AMATEUR_DRAFT, "Enable Amateur Draft"},
    };
    for (const SETUP_CAPTION& check : CHECKS)
        if (check.code == code)
            return check.caption;
    // Null tells add_row to write the caption on the row's own first cell and to add no label.
    return nullptr;
}

void add_row(SETTINGS_BUILD& build, int32_t code)
{
    // From code to grid: find the row, have its cells made for this league, put the captions in,
    // and hand them over. The cells come without their final text, which depends on the page.
    const SETTINGS_ROW& row = row_of(code);
    std::vector<OPTION_CELL> cells = option_row_cells(row, build.context);
    // A row that yields no cells is skipped. That lets the layouts name every row they might need
    // and leave the choice to the conditions; it also protects the calls to front() below, which
    // need at least one cell.
    if (cells.empty())
        return;
    const char* caption = caption_of(row, build.context);
    if (const char* check = check_caption(code)) {
        cells.front().text = check;
        // Says why the box is greyed. The same test disables the row in the table, so the text and
        // the state agree.
        if (code == ROW_RULES_AMATEUR_DRAFT && !draft_switch_enabled(build.context))
            cells.front().text += " (Can only be changed during preseason)";
        // The label goes in last: once inserted it is the front cell, and the texts above would
        // land on it and not on the check box.
        cells.insert(cells.begin(), option_label_cell(caption));
    } else {
        cells.front().text = caption;
    }
    build.grid->add_row(cells);
}

// The order of the codes is the order on the page. It is free of the table's order, which serves
// another purpose.
void add_rows(SETTINGS_BUILD& build, std::initializer_list<int32_t> codes)
{
    for (const int32_t code : codes)
        add_row(build, code);
}

// One entry for each paragraph, so that every point starts a row of its own. Neighbouring literals
// without a comma between them join into a single entry, as in the points on forfeited picks and
// on arbitration.
constexpr const char* CBA_2012_NOTE[] = {
    "Enabling the 2012 CBA rules will result in following changes:",
    "- Type A/B free agents are eliminated",
    "- Only players who spent the entire season with one team are eligible for compensation",
    "- A team that signs a compensation-eligible player forfeits its first round draft selection, unless it "
    "selects in the top 10, in which case it forfeits its second-highest selection",
    "- The player's former team receives a selection in the supplemental draft round",
    "- Drafted players may only sign minor league contracts",
    "- The top 22% of players with two years of service will be eligible for salary arbitration (super 2), up "
    "from 17%",
};

void build_feeding(SETTINGS_BUILD& build)
{
    build.grid->add_row({option_heading_cell("Feeding into Draft Pool of another League")});
    // The text sends the reader to the age maximum "above", so this block has to come after the
    // roster rules. The league's name is put in on each build.
    const std::string note = std::string("Here you can select a non-affiliated league whose draft pool will be fed "
                                         "with players from the ") +
                             build.context.league->name.c_str() +
                             ". Set the age-maximum in the roster rules above to control who is draft-eligible, "
                             "players at or exceeding the maximum age are eligible. If you set no age maximum then "
                             "every player is draft eligible.";
    add_note_rows(build.grid, note.c_str());
    add_row(build, ROW_RULES_FED_LEAGUE);
}

// Switches stand above the rows they open, the reverse of the table's order. The four main
// headings are added without a condition, as each has at least one row that any top league shows.
void build_top_league_rules(SETTINGS_BUILD& build)
{
    build.grid->add_row({option_heading_cell("League Rules")});
    add_rows(build, {ROW_RULES_DESIGNATED_HITTER_1, ROW_RULES_DESIGNATED_HITTER_2});
    build.grid->add_row({option_heading_cell("Roster Rules")});
    // Each limit is followed by what it opens: the foreigner limit by its base and positions, the
    // expanded size by its date and post-season rule, the 40-man roster by waivers and options.
    // Hidden rows leave no gap, because add_row adds nothing for them.
    add_rows(build, {ROW_RULES_AGE_MINIMUM, ROW_RULES_AGE_MAXIMUM, ROW_RULES_ACTIVE_ROSTER, ROW_RULES_RESERVE_ROSTER,
                     ROW_RULES_INTERNATIONAL_COMPLEX, ROW_RULES_FOREIGNER_LIMIT, ROW_RULES_FOREIGNER_BASE,
                     ROW_RULES_FOREIGN_PITCHERS, ROW_RULES_FOREIGN_HITTERS, ROW_RULES_EXPANDED_ROSTER,
                     ROW_RULES_EXPANSION_DATE, ROW_RULES_POSTSEASON_ROSTER, ROW_RULES_SECONDARY_ROSTER, ROW_RULES_SERVICE_DAYS,
                     ROW_RULES_WAIVER_DAYS, ROW_RULES_DFA_DAYS, ROW_RULES_OPTION_YEARS,
                     ROW_RULES_NO_ASSIGNMENT_REFUSAL, ROW_RULES_GHOST_PLAYERS, ROW_RULES_BLOCK_FICTIONAL,
                     ROW_RULES_RULE_5_DRAFT, ROW_RULES_RULE_5_DATE, ROW_RULES_DISABLED_LIST});
    build.grid->add_row({option_heading_cell("Trade Rules")});
    add_rows(build, {ROW_RULES_TRADING, ROW_RULES_TRADE_DEADLINE, ROW_RULES_TRADES_WITH_OTHER_LEAGUES, ROW_RULES_TRADE_RECENT_DRAFTEES,
                     ROW_RULES_VETERAN_TRADE_VETO, ROW_RULES_DRAFT_PICK_TRADING});
    build.grid->add_row({option_heading_cell("Amateur Draft Rules")});
    // With the draft off, the check box alone remains under this heading, since the other rows in
    // the list all require draft_on.
    add_rows(build, {ROW_RULES_AMATEUR_DRAFT, ROW_RULES_PREDEFINED_DRAFT_VALUES, ROW_RULES_DRAFT_DATE,
                     ROW_RULES_DRAFT_ROUNDS,
                     ROW_RULES_GENERATED_ROUNDS, ROW_RULES_POOL_REVEAL_DAYS, ROW_RULES_FEEDING_MODE,
                     ROW_RULES_DRAFTEE_SIGNING, ROW_RULES_SLOT_BONUS_BASELINE});
    // The row would hide itself, but the heading and the note would not, so the whole block is
    // guarded.
    if (cba_shown(build.context)) {
        build.grid->add_row({option_heading_cell("2012 Collective Bargaining Agreement Rules")});
        add_row(build, ROW_RULES_CBA_2012);
        for (const char* line : CBA_2012_NOTE)
            add_note_rows(build.grid, line);
    }
    build_feeding(build);
}

// The short form asks for few rows. The second designated hitter still needs a second sub league,
// and the two ages drop out unless this league feeds another's draft.
void build_minor_league_rules(SETTINGS_BUILD& build)
{
    build.grid->add_row({option_heading_cell("Designated Hitter Rule")});
    add_rows(build, {ROW_RULES_DESIGNATED_HITTER_1, ROW_RULES_DESIGNATED_HITTER_2});
    build.grid->add_row({option_heading_cell("Roster Rules")});
    add_rows(build, {ROW_RULES_AGE_MINIMUM, ROW_RULES_AGE_MAXIMUM, ROW_RULES_ACTIVE_ROSTER});
    // This is advice and not a limit: the list above it offers sizes from 15 upward, and "No
    // Limit" as well.
    build.grid->add_row({option_label_cell("NOTE: Do not set the roster limit of the lowest minor league level below 35.")});
    add_row(build, ROW_RULES_DISABLED_LIST);
    // Closes the form on both pages; the new-game wording also covers the financial rules.
    build.grid->add_row({option_label_cell(settings_running_game(build.context)
                                               ? "Other Roster Rules from Parent League apply!"
                                               : "Other Roster & Financial Rules from Parent League apply!")});
}

void build_rules_tab(SETTINGS_BUILD& build)
{
    // What the view shows must be what the league holds: an expanded size
    // the list cannot show, a block ghost players undo, a 40-man roster a
    // running league without a farm cannot keep.
    settle_league_roster_rules(build.context.database, build.context.league, settings_running_game(build.context));
    // Comes after the settling, so the league's rules are put in order even when the grid does not
    // begin and no row is added.
    if (!build.grid->begin(2))
        return;
    // The layout follows the parent link, not the page; the two pages differ within each layout
    // through captions, conditions and choices.
    if (top_league(build.context))
        build_top_league_rules(build);
    else
        build_minor_league_rules(build);
}

}  // namespace

// The one entry point outside the unnamed namespace: it ties the tab's id to its builder and its
// rows. The rows are passed along with the builder because the table also holds the getters,
// setters and conditions for every code the builder lays out.
const SETTINGS_TAB& league_rules_tab()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // It keeps no league of its own: everything that varies comes in with the context.
    static const SETTINGS_TAB tab{LEAGUE_TAB_RULES, &build_rules_tab, RULES_ROWS};
    return tab;
}
