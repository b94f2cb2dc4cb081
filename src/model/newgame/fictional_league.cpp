// The fictional league generator: the league with its sub-leagues,
// divisions and clubs, then its rules, dates, drafts and playoff format, in
// the order each step needs the one before.

#include "model/newgame/fictional_league.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/preset_leagues.h"
#include "model/newgame/team_identity.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/label_texts.h"
#include "platform/log_file.h"

// Makes a league from a table of counts, in one of three ways: as a copy that replaces a template
// league (case A), as a new top league (case B) or as a league below a parent (case C).
// create_fictional_league checks the counts, makes the LEAGUE and gives it an id, then
// build_structure fills it with clubs, and the settings, dates, drafts and playoff format follow.
// A BUILD carries the database, the league, the pool of parent clubs and the slot counter through
// these steps. The id must be set before the clubs are placed, because each club is stamped with
// it. The league joins the world's list near the end, and 0 is returned when none could be made.
void copy_league_totals(LEAGUE* d, const LEAGUE* s)
{
    d->league_totals_ab = s->league_totals_ab;
    d->league_totals_h = s->league_totals_h;
    d->league_totals_d = s->league_totals_d;
    d->league_totals_t = s->league_totals_t;
    d->league_totals_hr = s->league_totals_hr;
    d->league_totals_bb = s->league_totals_bb;
    d->league_totals_hp = s->league_totals_hp;
    d->league_totals_k = s->league_totals_k;
    d->league_totals_pa = s->league_totals_pa;
    d->league_totals_babip = s->league_totals_babip;
    d->league_totals_mod_h = s->league_totals_mod_h;
    d->league_totals_mod_d = s->league_totals_mod_d;
    d->league_totals_mod_t = s->league_totals_mod_t;
    d->league_totals_mod_hr = s->league_totals_mod_hr;
    d->league_totals_mod_bb = s->league_totals_mod_bb;
    d->league_totals_mod_hp = s->league_totals_mod_hp;
    d->league_totals_mod_k = s->league_totals_mod_k;
    d->league_totals_mod_babip = s->league_totals_mod_babip;
}

void copy_manager_strategies(LEAGUE* d, const LEAGUE* s)
{
    d->strategy_relievers = s->strategy_relievers;
    d->strategy_closers = s->strategy_closers;
    d->strategy_stamina = s->strategy_stamina;
    d->strategy_ph_pitchers = s->strategy_ph_pitchers;
    d->strategy_ph_position = s->strategy_ph_position;
    d->strategy_stealing = s->strategy_stealing;
    d->strategy_hit_and_run = s->strategy_hit_and_run;
    d->strategy_bunting = s->strategy_bunting;
    d->strategy_defensive_subs = s->strategy_defensive_subs;
    d->strategy_extra_1 = s->strategy_extra_1;
    d->strategy_extra_2 = s->strategy_extra_2;
}

namespace {

constexpr int32_t FIRST_FICTIONAL_LEAGUE_ID = 100;
constexpr int32_t MAX_DIVISIONS = NEW_GAME_COUNTS::DIVISION_SLOTS;
// More clubs in one division than any schedule or page can take.
constexpr int32_t MAX_TEAMS_PER_DIVISION = 100;
constexpr int32_t KEPT_MARK = 100;
constexpr int32_t LAST_LEVEL_WITH_PARENT_NAMES = 8;
constexpr int32_t LAST_YEAR_WITHOUT_DH = 1972;
constexpr int32_t MAJORS_SUB_LEAGUE_SIZE = 15;
constexpr int32_t ROUNDS_PER_AFFILIATE = 5;
constexpr int32_t ATTENDANCE_PER_LEVEL = 1500;
constexpr uint32_t SMALLEST_ATTENDANCE = 400;
constexpr uint8_t MINOR_DL_DAYS = 7;

// Games per club by level (index = level); 0: the default of 162.
constexpr uint16_t GAMES_BY_LEVEL[] = {0, 0, 144, 140, 140, 76, 68, 0, 0, 50, 40};
constexpr uint16_t DEFAULT_GAMES = 162;

bool is_feeder_level(int32_t level)
{
    return level == LEVEL_COLLEGE || level == LEVEL_HIGH_SCHOOL;
}

// Keeps a year within what the 16-bit fields can hold: a negative year becomes 0 and 40000 becomes
// 32767, instead of wrapping around on the cast.
int16_t year_of(int32_t year)
{
    return static_cast<int16_t>(std::clamp<int32_t>(year, 0, INT16_MAX));
}

// The table is flat: entry 0 holds the number of sub-leagues, the entries from 1 the divisions of
// each, and from 3 on come the club counts, DIVISION_SLOTS entries for each sub-league. Each count
// is checked before it is used as a loop limit, so bad input cannot lead the reads astray.
// build_structure reads the same layout without checking again.
bool counts_are_sound(const NEW_GAME_COUNTS& counts)
{
    const int32_t sub_leagues = counts.counts[0];
    if (sub_leagues < 1 || sub_leagues > MAX_SUB_LEAGUES)
        return false;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const int32_t divisions = counts.counts[1 + s];
        if (divisions < 1 || divisions > MAX_DIVISIONS)
            return false;
        for (int32_t d = 0; d < divisions; ++d) {
            const int32_t teams = counts.counts[3 + NEW_GAME_COUNTS::DIVISION_SLOTS * s + d];
            // A division with no clubs is accepted; it is still made, just empty.
            if (teams < 0 || teams > MAX_TEAMS_PER_DIVISION)
                return false;
        }
    }
    return true;
}

// The career records carry the league's id a second time, so both are changed together. Setting
// the id field alone would leave the records under the old id.
void set_league_id(LEAGUE* league, int32_t league_id)
{
    league->league_id = league_id;
    if (league->career_records)
        league->career_records->league_id = league_id;
}

// Serves both a copied template and a league below a parent, so a strategy field added here
// reaches both cases.
void copy_strategy_tendencies(LEAGUE& d, const LEAGUE& s)
{
    copy_manager_strategies(&d, &s);
    d.rotation_size = s.rotation_size;
    d.rotation_mode = s.rotation_mode;
    d.starters_in_relief = s.starters_in_relief;
    d.relievers_non_dh = s.relievers_non_dh;
    d.position_players_non_dh = s.position_players_non_dh;
    d.relievers_dh = s.relievers_dh;
    d.position_players_dh = s.position_players_dh;
}

// The rules block: the rule switches, the schedule, roster, service-time,
// foreigner, draft and money settings.
void copy_rules_block(LEAGUE& d, const LEAGUE& s)
{
    d.rules_rule_5 = s.rules_rule_5;
    d.rules_minor_league_options = s.rules_minor_league_options;
    d.rules_trading = s.rules_trading;
    d.rules_draft_pick_trading = s.rules_draft_pick_trading;
    d.rules_financials = s.rules_financials;
    d.rules_amateur_draft = s.rules_amateur_draft;
    d.rules_fa_compensation = s.rules_fa_compensation;
    d.rules_schedule_balanced = s.rules_schedule_balanced;
    d.rules_schedule_inter_league = s.rules_schedule_inter_league;
    d.rules_schedule_force_start_day = s.rules_schedule_force_start_day;
    d.rules_schedule_preferred_start_day = s.rules_schedule_preferred_start_day;
    d.rules_trades_other_leagues = s.rules_trades_other_leagues;
    d.rules_free_agents_from_other_leagues = s.rules_free_agents_from_other_leagues;
    d.rules_free_agents_leave_other_leagues = s.rules_free_agents_leave_other_leagues;
    d.allstar_rule_old = s.allstar_rule_old;
    d.rules_spring_training = s.rules_spring_training;
    d.draft_additional_players = s.draft_additional_players;
    d.rules_active_roster_limit = s.rules_active_roster_limit;
    d.rules_secondary_roster_limit = s.rules_secondary_roster_limit;
    d.rules_expanded_roster_limit = s.rules_expanded_roster_limit;
    d.reserve_roster_limit = s.reserve_roster_limit;
    d.rules_min_service_days = s.rules_min_service_days;
    d.rules_waiver_period_length = s.rules_waiver_period_length;
    d.rules_dfa_period_length = s.rules_dfa_period_length;
    d.rules_fa_minimum_years = s.rules_fa_minimum_years;
    d.rules_salary_arbitration_minimum_years = s.rules_salary_arbitration_minimum_years;
    d.rules_minor_league_fa_minimum_years = s.rules_minor_league_fa_minimum_years;
    d.rules_foreigner_limit = s.rules_foreigner_limit;
    d.rules_foreigner_pitcher_limit = s.rules_foreigner_pitcher_limit;
    d.rules_foreigner_hitter_limit = s.rules_foreigner_hitter_limit;
    d.foreign_limit_by_team_nation = s.foreign_limit_by_team_nation;
    d.rules_schedule_games_per_team = s.rules_schedule_games_per_team;
    d.rules_schedule_typical_series = s.rules_schedule_typical_series;
    d.draft_generate_rounds = s.draft_generate_rounds;
    d.dl_minimum_days = s.dl_minimum_days;
    d.cba_2012_rules = s.cba_2012_rules;
    d.postseason_roster_rules = s.postseason_roster_rules;
    d.roster_age_minimum = s.roster_age_minimum;
    d.roster_age_maximum = s.roster_age_maximum;
    d.created_age_minimum = s.created_age_minimum;
    d.created_age_maximum = s.created_age_maximum;
    d.control_engine = s.control_engine;
    d.rules_schedule_auto_adjust_dates = s.rules_schedule_auto_adjust_dates;
    d.rules_minimum_salary = s.rules_minimum_salary;
    d.rules_salary_cap = s.rules_salary_cap;
    std::copy(std::begin(s.rules_player_salary), std::end(s.rules_player_salary), std::begin(d.rules_player_salary));
    d.rules_average_coach_salary = s.rules_average_coach_salary;
    d.average_scouting_budget = s.average_scouting_budget;
    d.average_development_budget = s.average_development_budget;
    d.average_merchandising_revenue = s.average_merchandising_revenue;
    d.rules_average_attendance = s.rules_average_attendance;
    d.average_local_media_contract = s.average_local_media_contract;
    d.rules_average_national_media_contract = s.rules_average_national_media_contract;
    d.rules_cash_maximum = s.rules_cash_maximum;
    d.rules_average_ticket_price = s.rules_average_ticket_price;
    d.rules_national_media_contract_fixed = s.rules_national_media_contract_fixed;
    d.rules_owner_decides_budget = s.rules_owner_decides_budget;
    d.rules_revenue_sharing = s.rules_revenue_sharing;
    d.slot_bonus_baseline = s.slot_bonus_baseline;
}

void copy_creation_modifiers_and_totals(LEAGUE& d, const LEAGUE& s)
{
    d.player_creation_modifier_contact = s.player_creation_modifier_contact;
    d.player_creation_modifier_gap = s.player_creation_modifier_gap;
    d.player_creation_modifier_power = s.player_creation_modifier_power;
    d.player_creation_modifier_eye = s.player_creation_modifier_eye;
    d.player_creation_modifier_strikeouts = s.player_creation_modifier_strikeouts;
    d.player_creation_modifier_stuff = s.player_creation_modifier_stuff;
    d.player_creation_modifier_movement = s.player_creation_modifier_movement;
    d.player_creation_modifier_control = s.player_creation_modifier_control;
    d.player_creation_modifier_speed = s.player_creation_modifier_speed;
    d.player_creation_modifier_fielding = s.player_creation_modifier_fielding;
    d.player_creation_modifier_stamina = s.player_creation_modifier_stamina;
    d.ml_equivalencies_avg = s.ml_equivalencies_avg;
    d.ml_equivalencies_hr = s.ml_equivalencies_hr;
    d.ml_equivalencies_eb = s.ml_equivalencies_eb;
    d.ml_equivalencies_bb = s.ml_equivalencies_bb;
    d.ml_equivalencies_k = s.ml_equivalencies_k;
    d.ml_equivalencies_hp = s.ml_equivalencies_hp;
    copy_league_totals(&d, &s);
}

// Case A: the template's identity, rules and calendar in a new league.
LEAGUE* copy_of_template(const LEAGUE& t)
{
    auto* league = new LEAGUE();
    league->name.set(t.name.c_str());
    league->abbr.set(t.abbr.c_str());
    league->league_level = t.league_level;
    league->nation_id = t.nation_id;
    league->region_id = t.region_id;
    league->parent_league_id = t.parent_league_id;
    league->feeding_league_id = t.feeding_league_id;
    copy_rules_block(*league, t);
    copy_strategy_tendencies(*league, t);
    LEAGUE::copy_playoff_setup(league, &t);
    copy_creation_modifiers_and_totals(*league, t);
    league->stats_detail = t.stats_detail;
    league->start_fantasy_draft = t.start_fantasy_draft;
    league->rules_amateur_draft_rounds = t.rules_amateur_draft_rounds;
    // The draft object keeps its own 16-bit count of rounds beside the league's setting, so the
    // value is capped before the cast and written to both places.
    if (league->amateur_draft)
        league->amateur_draft->rounds = static_cast<int16_t>(std::min<int32_t>(t.rules_amateur_draft_rounds, INT16_MAX));
    league->draft_date = t.draft_date;
    league->rule_5_draft_date = t.rule_5_draft_date;
    league->roster_expand_date = t.roster_expand_date;
    league->trade_deadline_date = t.trade_deadline_date;
    league->allstar_date = t.allstar_date;
    league->start_date = t.start_date;
    league->preferred_start_date = t.preferred_start_date;
    league->next_draft_type = t.next_draft_type;
    return league;
}

// Case C: a league of the level below the parent.
LEAGUE* league_below(const LEAGUE& parent, int32_t level, bool creation, int32_t start_year)
{
    auto* league = new LEAGUE();
    league->stats_detail = 1;
    league->name.set(parent.abbr.c_str());
    league->name.append(" ");
    league->name.append(league_level_text(level, true));
    league->abbr.set(parent.abbr.c_str());
    league->abbr.append(league_level_text(level, false));
    league->league_level = static_cast<uint8_t>(level);
    league->nation_id = parent.nation_id;
    league->region_id = parent.region_id;
    league->parent_league_id = parent.league_id;
    // While a new game is being set up the years come from the starting year; in a running game
    // the new league takes over the parent's years, so both stand in the same season.
    if (creation) {
        league->historical_year = year_of(start_year);
        league->season_year = start_year;
    } else {
        league->historical_year = parent.historical_year;
        league->season_year = parent.season_year;
    }
    league->start_fantasy_draft = 0;
    league->foreigner_percentage = parent.foreigner_percentage;
    league->rules_active_roster_limit = league->rules_secondary_roster_limit = 0;
    league->rules_minor_league_options = league->rules_rule_5 = 0;
    league->rules_waiver_period_length = league->rules_dfa_period_length = 0;
    league->rules_minor_league_fa_minimum_years = 0;
    league->postseason_roster_rules = 0;
    // Not set under a historical parent or for college and high school leagues.
    // apply_new_league_settings repeats the step after it clears the rules block.
    if (!parent.historical_league && !is_feeder_level(level))
        league->control_engine = 1;
    league->set_default_league_totals();
    return league;
}

// Case B: a new top league.
LEAGUE* new_top_league(const WORLD& world, int32_t level, int32_t nation, int32_t year)
{
    auto* league = new LEAGUE();
    league->name.set("Fictional Baseball League");
    league->abbr.set("FBL");
    // The level field is one byte, so the value is clamped rather than left to wrap; nation 0
    // stands for no choice and becomes the USA.
    league->league_level = static_cast<uint8_t>(std::clamp(level, 0, 255));
    league->nation_id = nation != 0 ? nation : world.get_usa_nation_id();
    league->rules_active_roster_limit = 25;
    league->rules_amateur_draft = league->rules_trading = league->start_fantasy_draft = 1;
    league->cba_2012_rules = league->rules_spring_training = 1;
    league->foreigner_percentage = 0;
    league->historical_year = year_of(year);
    league->season_year = year;
    return league;
}

// The state shared by the steps of one build. It owns neither the league nor the parent clubs:
// create_fictional_league deletes the league if the world's list refuses it, and parent_teams is
// just a pool of names to draw from.
struct BUILD {
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    const LEAGUE* template_league = nullptr;
    bool creation = false;
    bool top_without_template = false;  // case B
    // Used for a sub-league that has no counterpart in the template. It stays 0 unless
    // create_fictional_league sets it.
    uint8_t designated_hitter = 0;
    PTRARRAY parent_teams;  // TEAM, not owned
    // Counts club slots across the whole league, carried clubs included, so a "Team N" name tells
    // the slot's place and not how many such names came before.
    int32_t counter = 1;
};

// Finds the template's club for slot j of a division. Null means there is none, because the
// template lacks the division, has fewer clubs in it or lists an id the database does not know;
// the caller then makes a new club.
TEAM* carried_team(BUILD& b, const DIVISION* template_division, int32_t j)
{
    if (!template_division || template_division->team_ids.count <= j)
        return nullptr;
    TEAM* old = b.database->get_team(template_division->get_team_id(j));
    if (!old)
        return nullptr;
    // During creation the template's own TEAM object moves to the new league, id and all, and is
    // marked as kept. In a running game the old club stays behind and a new object takes its
    // names, colours, parent, city and nation, to be given an id of its own in place_team.
    if (b.creation) {
        old->city_placement[0] = KEPT_MARK;
        old->city_placement[1] = 0;
        return old;
    }
    auto* team = new TEAM(old->name.c_str(), old->abbr.c_str(), old->nickname.c_str());
    team->background_color_id = old->background_color_id;
    team->third_color_id = old->third_color_id;
    team->text_color_id = old->text_color_id;
    team->parent_team_id = old->parent_team_id;
    team->city_id = old->city_id;
    team->nation_id = old->nation_id;
    return team;
}

// Names a slot after a parent club while there are any left, and by number otherwise. With 30
// parent clubs and 32 slots below them, the first 30 clubs take a parent's name and the last two
// become "Team 31" and "Team 32".
TEAM* new_slot_team(BUILD& b, int32_t level)
{
    if (b.top_without_template || b.parent_teams.count == 0 || level > LAST_LEVEL_WITH_PARENT_NAMES) {
        KELM_STRING name("Team ");
        name.append_int(b.counter);
        KELM_STRING abbr("T");
        abbr.append_int(b.counter);
        return new TEAM(name.c_str(), abbr.c_str(), "");
    }
    // The random number starts at 1 and the list at 0. Taking the club out of the pool gives each
    // parent club at most one affiliate in this league.
    const int32_t index = rand_1_to_n(b.parent_teams.count) - 1;
    auto* parent = static_cast<TEAM*>(b.parent_teams.get(index));
    b.parent_teams.remove_at(index);
    KELM_STRING name(parent->name.c_str());
    name.append(" ");
    name.append(league_level_text(level, false));
    auto* team = new TEAM(name.c_str(), parent->abbr.c_str(), "");
    // place_team reads this id to enter the new club as an affiliate of its parent, so a club
    // without it stays independent.
    team->parent_team_id = parent->team_id;
    team->nation_id = parent->nation_id;
    return team;
}

// Step 4 of a slot: the club joins the database, the league, the division
// and its parent's organisation.
void place_team(BUILD& b, TEAM* team, int32_t sub_league_index, DIVISION* division)
{
    LEAGUE* league = b.league;
    if (!keeps_name_and_city(*team)) {
        team->background_color_id = 1;
        team->third_color_id = 2;
        team->text_color_id = 0;
    }
    // Id 0 means the database does not have the club yet. A club moved over during creation
    // already has an id, so it skips this block and keeps its jersey and cap templates.
    if (team->team_id == 0) {
        b.database->add_team(team);
        // add_team is judged by its effect: the club must have an id and be found under it.
        // Otherwise the club is deleted and the slot stays empty, while the rest of the league is
        // still built.
        if (team->team_id < 1 || b.database->get_team(team->team_id) != team) {
            delete team;  // the team list could not take it
            return;
        }
        team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
        team->home_cap_template = team->away_cap_template = pick_random_ballcap();
        if (!b.creation)
            team->added_during_play = 1;
    }
    // A nation brought along from a parent or template club is kept; the league's nation only
    // fills a gap.
    if (team->nation_id == 0)
        team->nation_id = league->nation_id;
    team->league_id = league->league_id;
    team->sub_league_id = sub_league_index;
    team->level = league->league_level;
    // From here on the club's id is needed, by the division and by the parent's list of
    // affiliates, which is why the database step comes first.
    division->add_team_id(team->team_id);
    if (team->parent_team_id > 0)
        if (TEAM* parent = b.database->get_team(team->parent_team_id))
            parent->add_affiliate(team->team_id, false);
}

// Walks the counts table and not the template, so a league may grow or shrink against its
// template: extra slots get new clubs, and template clubs beyond the counts are left out. The
// template adds names and clubs where it has a part at the same position.
void build_structure(BUILD& b, const NEW_GAME_COUNTS& counts, int32_t level)
{
    const int32_t sub_leagues = counts.counts[0];
    const LEAGUE* t = b.template_league;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        auto* sub_league = new SUB_LEAGUE();
        const SUB_LEAGUE* template_sub = t ? t->get_sub_league(s) : nullptr;
        if (template_sub) {
            sub_league->name.set(template_sub->name.c_str());
            sub_league->abbr.set(template_sub->abbr.c_str());
            sub_league->designated_hitter = template_sub->designated_hitter;
        } else {
            // Only two or more sub-leagues get numbered names; a single one stays unnamed. Its
            // number for display starts at 1, while the id set below starts at 0.
            if (sub_leagues >= 2) {
                sub_league->name.set("Sub League ");
                sub_league->name.append_int(s + 1);
                sub_league->abbr.set("SL");
                sub_league->abbr.append_int(s + 1);
            }
            sub_league->designated_hitter = b.designated_hitter;
        }
        sub_league->id = s;
        for (int32_t d = 0; d < counts.counts[1 + s]; ++d) {
            auto* division = new DIVISION();
            // Division ids start at 1, unlike the sub-league ids, so the two cannot be used as
            // list positions in the same way.
            division->id = d + 1;
            const DIVISION* template_division = template_sub ? template_sub->get_division(d) : nullptr;
            if (template_division) {
                division->name.set(template_division->name.c_str());
            } else {
                division->name.set("Division ");
                division->name.append_int(d + 1);
            }
            const int32_t slots = counts.counts[3 + NEW_GAME_COUNTS::DIVISION_SLOTS * s + d];
            // The counter moves with each slot, even if place_team had to give the club up.
            for (int32_t j = 0; j < slots; ++j, ++b.counter) {
                TEAM* team = carried_team(b, template_division, j);
                if (!team)
                    team = new_slot_team(b, level);
                place_team(b, team, s, division);
            }
            if (!sub_league->divisions.add(division))
                delete division;
        }
        if (!b.league->sub_leagues.add(sub_league))
            delete sub_league;
    }
}

// Counts the leagues under the reference league that do not feed a draft. The result is at least
// 1, so the number of draft rounds worked out from it never becomes 0.
int32_t affiliated_league_count(const WORLD& world, int32_t reference_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world.leagues.get(i));
        if (other && other->parent_league_id == reference_id && other->feeding_league_id == 0)
            ++count;
    }
    return std::max(count, 1);
}

// The settings of a new league (cases B and C) once its clubs are placed.
void apply_new_league_settings(BUILD& b, LEAGUE* parent, LEAGUE* reference, WORLD* world)
{
    LEAGUE* league = b.league;
    const int32_t level = league->league_level;
    const int32_t affiliated = affiliated_league_count(*world, reference->league_id);
    league->set_default_league_totals();
    if (parent) {
        // The parent's strategies and the settings further down are written after this call, so
        // moving it later could wipe them.
        clear_preset_rules_block(league);
        if (!parent->historical_league && league->feeding_league_id == 0 && !is_feeder_level(level))
            league->control_engine = 1;
        copy_strategy_tendencies(*league, *parent);
        league->dl_minimum_days = MINOR_DL_DAYS;
        if (is_feeder_level(level)) {
            const bool college = level == LEVEL_COLLEGE;
            parent->draft_additional_players = 0;  // the parent drafts feeder players only
            const uint8_t youngest = college ? 18 : 15;
            const uint8_t oldest = college ? 21 : 18;
            league->created_age_minimum = league->roster_age_minimum = youngest;
            league->created_age_maximum = league->roster_age_maximum = oldest;
            // Marks the league as a feeder of its parent. It has to be set before the test of
            // feeding_league_id further down, which would otherwise give this league a fantasy
            // draft at the start.
            league->feeding_league_id = static_cast<int16_t>(std::clamp<int32_t>(parent->league_id, 0, INT16_MAX));
            league->league_totals_mod_h = college ? 1.05 : 1.1;
            league->league_totals_mod_d = college ? 1.0 : 1.1;
            league->league_totals_mod_hr = 1.2;
            league->league_totals_mod_bb = college ? 1.1 : 1.2;
        }
    }
    uint16_t games = DEFAULT_GAMES;
    if (level >= 0 && level < static_cast<int32_t>(std::size(GAMES_BY_LEVEL)) && GAMES_BY_LEVEL[level] != 0)
        games = GAMES_BY_LEVEL[level];
    // A reference league without a season length sets no cap.
    if (reference != league && reference->rules_schedule_games_per_team > 0)
        games = std::min(games, reference->rules_schedule_games_per_team);
    league->rules_schedule_games_per_team = games;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_balanced = 1;
    league->rules_schedule_inter_league = 0;
    if (parent) {
        // Falls by 1500 for each level: level 2 gives 8 * 1500 = 12000. Level 10 would give 0 and
        // anything deeper a negative number, so these get 400 before the cast to an unsigned
        // value.
        const int32_t attendance = (10 - level) * ATTENDANCE_PER_LEVEL;
        league->rules_average_attendance = attendance > 0 ? uint32_t(attendance) : SMALLEST_ATTENDANCE;
    }
    if (league->feeding_league_id == 0)
        league->start_fantasy_draft = 1;
    // Five rounds for each affiliated league: a count of 3 gives 15 rounds, and players are
    // generated for 16. That last field is one byte, hence the cap at 255.
    const int32_t rounds = ROUNDS_PER_AFFILIATE * affiliated;
    reference->rules_amateur_draft_rounds = static_cast<uint16_t>(rounds);
    if (reference->amateur_draft)
        reference->amateur_draft->rounds = static_cast<int16_t>(rounds);
    reference->draft_generate_rounds = static_cast<uint8_t>(std::min(rounds + 1, 255));
    league->rules_schedule_auto_adjust_dates = 1;

    const CALENDAR_DATE& today = world->current_date;
    if (b.creation) {
        league->set_default_season_dates(year_of(world->settings.starting_year));
    } else {
        league->set_default_season_dates(year_of(today.year));
        // In a running game a season whose start has already passed moves to the next year: with
        // today in June 2030 and a start in April 2030, the dates are set again for 2031.
        if (league->start_date.is_earlier_than(today))
            league->set_default_season_dates(year_of(today.year + 1));
    }
    league->set_level_talent_modifiers(b.database);
}

// Runs in all three cases, after the clubs are placed, because the choice of playoff format counts
// them.
void finish_league(BUILD& b, const WORLD& world)
{
    LEAGUE* league = b.league;
    league->set_default_playoff_format();
    // The default format is set first and then replaced for a league of two sub-leagues when the
    // count comes to 15. Another shape keeps the default.
    if (league->sub_leagues.count == 2 && league->count_teams(0) == MAJORS_SUB_LEAGUE_SIZE)
        set_major_league_playoff_setup(league);
    // Evolution is meant for a league that stands by itself: one with a parent or one that feeds
    // another league is left out.
    if (league->parent_league_id < 1 && league->feeding_league_id == 0)
        league->enable_league_evolution();
    league->set_default_player_origins(league->nation_id == world.get_usa_nation_id(), false);
    league->set_roster_composition_targets();
    // The drafts were made together with the league, before it had its id, so they are given it
    // here.
    if (league->amateur_draft)
        league->amateur_draft->league_id = league->league_id;
    if (league->inaugural_draft)
        league->inaugural_draft->league_id = league->league_id;
}

}  // namespace

// Finds the lowest free id from 100 up: for 1, 100, 101 and 103 it returns 102. Sorting makes one
// walk enough; ids below the candidate, repeated ones and a parked -1 match neither test and are
// passed over, and the first larger id shows a gap.
int32_t first_free_league_id(std::vector<int32_t> used_ids)
{
    std::sort(used_ids.begin(), used_ids.end());
    int32_t id = FIRST_FICTIONAL_LEAGUE_ID;
    for (int32_t used : used_ids) {
        if (used == id)
            ++id;
        else if (used > id)
            break;
    }
    return id;
}

// Without a database or a world the list stays empty and the answer is 100.
int32_t first_free_league_id(const DATABASE* database)
{
    std::vector<int32_t> used;
    if (const WORLD* world = database ? database->world : nullptr)
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)))
                used.push_back(league->league_id);
    return first_free_league_id(std::move(used));
}

int32_t create_fictional_league(DATABASE* database, const NEW_GAME_COUNTS* counts, int32_t parent_league_id,
                                int32_t level, int32_t nation, LEAGUE* template_league)
{
    if (!database || !counts)
        return 0;
    if (!counts_are_sound(*counts)) {
        add_to_log_file("new game", "create_fictional_league: counts out of range, no league made");
        return 0;
    }
    // A database without a world or without nations is set up first. The world pointer is read
    // only afterwards, since this call may have made it.
    if (!database->world || database->world->nations.count == 0)
        construct_database(database);
    WORLD* world = database->world;
    if (!world)
        return 0;

    BUILD b;
    b.database = database;
    b.creation = database == creation_database;
    b.template_league = template_league;
    const int32_t start_year = world->settings.starting_year;
    LEAGUE* parent = parent_league_id > 0 ? database->get_league(parent_league_id) : nullptr;
    // A league cannot be the parent of its own replacement, so the build goes on as if no parent
    // had been named.
    if (parent == template_league)
        parent = nullptr;
    LEAGUE* reference = nullptr;

    if (template_league) {
        if (parent)
            list_league_teams(database, *parent, &b.parent_teams);
        b.league = copy_of_template(*template_league);
        const int32_t old_id = template_league->league_id;
        // The copy takes over the template's id, so whatever refers to the league by id now finds
        // the new one. The template and its clubs are parked under -1, which keeps the two apart
        // until the template is deleted.
        set_league_id(b.league, old_id);
        set_league_id(template_league, -1);
        // Must come before build_structure: placing a club stamps the new league's id on it, and
        // running this loop later would park those clubs as well.
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(database->teams.get(i));
            if (team && team->league_id == old_id)
                team->league_id = -1;
        }
        b.league->historical_year = year_of(start_year);
        b.designated_hitter = 1;
        reference = parent ? parent : b.league;
    } else if (parent_league_id < 1) {
        const int32_t year = b.creation ? start_year : world->current_date.year;
        b.league = new_top_league(*world, level, nation, year);
        b.top_without_template = true;
        reference = b.league;
    } else {
        // A parent id that finds no league ends the call here, before anything has been allocated.
        // With a template the same id is simply treated as no parent.
        if (!parent)
            return 0;
        list_league_teams(database, *parent, &b.parent_teams);
        b.league = league_below(*parent, level, b.creation, start_year);
        // Lower leagues start with the designated hitter only when the parent's year is after
        // 1972: 1972 gives 0 and 1973 gives 1.
        b.designated_hitter = parent->historical_year > LAST_YEAR_WITHOUT_DH ? 1 : 0;
        reference = parent;
    }
    if (!template_league)
        set_league_id(b.league, first_free_league_id(database));

    build_structure(b, *counts, level);
    // A copied league already has its rules and dates from the template, and the defaults set here
    // would overwrite them.
    if (!template_league)
        apply_new_league_settings(b, parent, reference, world);
    finish_league(b, *world);
    // An invented league has no real seasons to take its rookies from: its
    // draft pool is drawn, as the new-game page's box leaves it.
    if (!b.league->historical_league)
        b.league->rules_historical_import_rookies = 0;
    // By now the clubs carried over during creation bear the league's real id again, so -1 is left
    // on the template and on the clubs that did not come along. Deleting before build_structure
    // would take away the names and clubs it reads.
    if (template_league)
        database->delete_league(-1, true);
    const int32_t league_id = b.league->league_id;
    b.league->draw_random_values();
    // The world's list takes the league over on success. If it refuses, the league still belongs
    // to this function and is deleted.
    if (!world->leagues.add(b.league)) {
        delete b.league;
        return 0;
    }
    // Cities and nicknames are assigned by league id, so they wait until the league is in the
    // world's list.
    database->assign_team_cities(league_id, 0);
    database->assign_team_nick_names(league_id);
    return league_id;
}
