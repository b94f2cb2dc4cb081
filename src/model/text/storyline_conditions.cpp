/*
 * Decides whether a storyline, an article or a candidate actor meets a list of attribute
 * conditions, and turns attribute names from the XML into ids. An id goes down a chain of testers
 * that answer 1, 0 or -1 for "not mine", and an id that no tester claims passes, so one article
 * list can be put to actors of different kinds. The tests for leagues, teams, players and staff
 * share an order: an empty list passes, a missing object fails, the database's ignore flag passes
 * the rest, then the conditions must hold together. Interval tests need storyline_today to be set
 * first.
 */
#include "model/text/storyline_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/text_engine.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"

// The day the usage intervals are measured against. It is separate from the world's current date,
// which the world, all-star, deadline and last-game tests read, so it has to be set before a
// storyline or an article is checked.
CALENDAR_DATE storyline_today;

namespace {

// The college-year count covers this many world years, the current one included: in 2030 it looks
// at 2030 down to 2023.
constexpr int32_t COLLEGE_YEARS_LOOKED_AT = 8;

// The kind of object an attribute describes. It matters only when a name is looked up, where
// family_accepts turns it into the places the name may be written in; the checks themselves go by
// the id alone.
enum ATTRIBUTE_GROUP {
    G_STORYLINE,
    G_WORLD,
    G_LEAGUE,
    G_PERSON,
    G_PLAYER,
    G_COACH,
    G_TEAM,
    G_OWNER,
    G_PERSONNEL,
};

// The name must be in lower case, because the lookup lowers its key and then compares exactly; an
// entry with a capital letter would not be found.
struct ATTRIBUTE_ENTRY {
    const char* name;
    int32_t id;
    ATTRIBUTE_GROUP group;
};

// Searched from the top both by name and by id, so each has to be unique. An id does not follow
// from the position: 89, 90, 131 and 133 have no entry. The id is also what a saved condition list
// holds, so renumbering an entry would change the meaning of lists already written.
const ATTRIBUTE_ENTRY ATTRIBUTES[] = {
    {"only_in_season", 1, G_LEAGUE},
    {"only_in_offseason", 2, G_LEAGUE},
    {"only_in_spring", 3, G_LEAGUE},
    {"league_year_min", 4, G_LEAGUE},
    {"league_year_max", 5, G_LEAGUE},
    {"league_year", 6, G_LEAGUE},
    {"world_year_min", 7, G_WORLD},
    {"world_year_max", 8, G_WORLD},
    {"world_year", 9, G_WORLD},
    {"world_month_min", 10, G_WORLD},
    {"world_month_max", 11, G_WORLD},
    {"world_month", 12, G_WORLD},
    {"world_date_min", 13, G_WORLD},
    {"world_date_max", 14, G_WORLD},
    {"world_date", 15, G_WORLD},
    {"is_minor_league", 16, G_LEAGUE},
    {"league_level", 17, G_LEAGUE},
    {"person_age_min", 18, G_PERSON},
    {"person_age_max", 19, G_PERSON},
    {"person_greed_min", 20, G_PERSON},
    {"person_greed_max", 21, G_PERSON},
    {"person_loyalty_min", 22, G_PERSON},
    {"person_loyalty_max", 23, G_PERSON},
    {"player_leadership_min", 24, G_PLAYER},
    {"player_leadership_max", 25, G_PLAYER},
    {"player_morale_max", 26, G_PLAYER},
    {"player_morale_min", 27, G_PLAYER},
    {"player_in_feeder", 28, G_PLAYER},
    {"player_draft_eligible", 29, G_PLAYER},
    {"player_last_contract_year", 30, G_PLAYER},
    {"player_on_active", 31, G_PLAYER},
    {"player_on_secondary", 32, G_PLAYER},
    {"player_contract_left_min", 33, G_PLAYER},
    {"player_mlb_service_min", 34, G_PLAYER},
    {"player_mlb_service_max", 35, G_PLAYER},
    {"player_season_performance_min", 36, G_PLAYER},
    {"player_season_performance_max", 37, G_PLAYER},
    {"player_fa_eligible", 38, G_PLAYER},
    {"player_fa", 39, G_PLAYER},
    {"player_is_upcoming_fa", 40, G_PLAYER},
    {"player_work_ethic_min", 41, G_PLAYER},
    {"player_work_ethic_max", 42, G_PLAYER},
    {"player_intelligence_min", 43, G_PLAYER},
    {"player_intelligence_max", 44, G_PLAYER},
    {"player_ip_min", 45, G_PLAYER},
    {"player_ip_max", 46, G_PLAYER},
    {"player_ab_min", 47, G_PLAYER},
    {"player_ab_max", 48, G_PLAYER},
    {"player_desire_for_winner_min", 49, G_PLAYER},
    {"player_desire_for_winner_max", 50, G_PLAYER},
    {"player_foreign", 51, G_PLAYER},
    {"player_nationality_id", 52, G_PLAYER},
    {"player_quality_min", 53, G_PLAYER},
    {"player_quality_max", 54, G_PLAYER},
    {"player_pro_service_min", 55, G_PLAYER},
    {"player_pro_service_max", 56, G_PLAYER},
    {"player_bmi_min", 57, G_PLAYER},
    {"player_bmi_max", 58, G_PLAYER},
    {"player_in_minors", 59, G_PLAYER},
    {"player_position", 60, G_PLAYER},
    {"coach_handle_veterans_min", 61, G_COACH},
    {"coach_handle_veterans_max", 62, G_COACH},
    {"coach_handle_rookies_min", 63, G_COACH},
    {"coach_handle_rookies_max", 64, G_COACH},
    {"coach_years_with_team_min", 65, G_COACH},
    {"coach_years_with_team_max", 66, G_COACH},
    {"coach_handle_players_min", 67, G_COACH},
    {"coach_handle_players_max", 68, G_COACH},
    {"team_record_min", 69, G_TEAM},
    {"team_record_max", 70, G_TEAM},
    {"team_in_playoffs", 71, G_TEAM},
    {"team_losing_streak_min", 72, G_TEAM},
    {"team_winning_streak_min", 73, G_TEAM},
    {"team_money_availabe", 74, G_TEAM},
    {"owner_patience_min", 75, G_OWNER},
    {"owner_patience_max", 76, G_OWNER},
    {"owner_fiscal_min", 77, G_OWNER},
    {"owner_fiscal_max", 78, G_OWNER},
    {"storyline_happens_only_once", 79, G_STORYLINE},
    {"min_usage_interval_days", 80, G_WORLD},
    {"world_day_of_week", 81, G_WORLD},
    {"person_bmi_max", 82, G_PERSON},
    {"person_bmi_min", 83, G_PERSON},
    {"person_foreign", 84, G_PERSON},
    {"person_nation_id", 85, G_PERSON},
    {"person_state_id", 86, G_PERSON},
    {"person_hometown_distance_from_team_min", 87, G_PERSON},
    {"person_hometown_distance_from_team_max", 88, G_PERSON},
    {"league_nation_id", 91, G_LEAGUE},
    {"league_days_after_allstar_game_min", 92, G_LEAGUE},
    {"league_days_after_allstar_game_max", 93, G_LEAGUE},
    {"league_days_until_trading_deadline_min", 94, G_LEAGUE},
    {"league_days_until_trading_deadline_max", 95, G_LEAGUE},
    {"league_pct_schedule_completed_min", 96, G_LEAGUE},
    {"league_pct_schedule_completed_max", 97, G_LEAGUE},
    {"player_personality_is_cancer", 98, G_PLAYER},
    {"player_personality_is_captain", 99, G_PLAYER},
    {"player_personality_is_fan_favorite", 100, G_PLAYER},
    {"player_personality_is_humble", 101, G_PLAYER},
    {"player_personality_is_selfish", 102, G_PLAYER},
    {"player_local_popularity_min", 103, G_PLAYER},
    {"player_local_popularity_max", 104, G_PLAYER},
    {"player_national_popularity_min", 105, G_PLAYER},
    {"player_national_popularity_max", 106, G_PLAYER},
    {"player_injury_proneness_min", 107, G_PLAYER},
    {"player_injury_proneness_max", 108, G_PLAYER},
    {"player_is_injured", 109, G_PLAYER},
    {"player_has_cei", 110, G_PLAYER},
    {"player_has_ntc", 111, G_PLAYER},
    {"player_is_retired", 112, G_PLAYER},
    {"player_is_hall_of_famer", 113, G_PLAYER},
    {"player_is_lefthanded", 114, G_PLAYER},
    {"player_attended_college", 115, G_PLAYER},
    {"player_is_on_major_league_team", 116, G_PLAYER},
    {"player_is_on_waivers", 117, G_PLAYER},
    {"player_is_dfa", 118, G_PLAYER},
    {"player_is_on_trade_block", 119, G_PLAYER},
    {"player_is_on_untouchable_list", 120, G_PLAYER},
    {"player_is_hidden_talent", 121, G_PLAYER},
    {"player_is_allstar", 122, G_PLAYER},
    {"player_year_in_college", 123, G_PLAYER},
    {"player_contract_value_min", 124, G_PLAYER},
    {"player_contract_value_max", 125, G_PLAYER},
    {"player_fa_no_contract_offer_in_30_days", 126, G_PLAYER},
    {"player_within_7_of_every_1000th_hit_starting_at_2000", 127, G_PLAYER},
    {"player_within_5_of_every_100th_hr_starting_at_300", 128, G_PLAYER},
    {"player_within_10_of_every_1000th_rbi_starting_at_1000", 129, G_PLAYER},
    {"player_within_5_of_every_100th_sb_starting_at_500", 130, G_PLAYER},
    {"player_within_15_of_every_1000th_k_starting_at_2000", 132, G_PLAYER},
    {"player_career_batting_avg_min", 134, G_PLAYER},
    {"player_career_batting_avg_max", 135, G_PLAYER},
    {"player_career_ab_min", 136, G_PLAYER},
    {"player_career_ab_max", 137, G_PLAYER},
    {"player_career_era_min", 138, G_PLAYER},
    {"player_career_era_max", 139, G_PLAYER},
    {"player_career_ip_min", 140, G_PLAYER},
    {"player_career_ip_max", 141, G_PLAYER},
    {"personnel_is_former_player", 142, G_PERSONNEL},
    {"personnel_is_retired", 143, G_PERSONNEL},
    {"personnel_team_won_last_game", 144, G_PERSONNEL},
    {"personnel_contract_left_min", 145, G_PERSONNEL},
    {"personnel_fa", 146, G_PERSONNEL},
    {"personnel_in_feeder", 147, G_PERSONNEL},
    {"personnel_in_minors", 148, G_PERSONNEL},
    {"personnel_last_contract_year", 149, G_PERSONNEL},
    {"personnel_years_in_league_max", 150, G_PERSONNEL},
    {"personnel_years_in_league_min", 151, G_PERSONNEL},
    {"personnel_quality_max", 152, G_PERSONNEL},
    {"personnel_quality_min", 153, G_PERSONNEL},
    {"personnel_on_major_league_team", 154, G_PERSONNEL},
    {"personnel_contract_value_min", 155, G_PERSONNEL},
    {"personnel_contract_value_max", 156, G_PERSONNEL},
    {"team_nation_id", 157, G_TEAM},
    {"team_state_id", 158, G_TEAM},
    {"team_city_id", 159, G_TEAM},
    {"team_focus", 160, G_TEAM},
    {"team_games_out_of_playoffs_min", 161, G_TEAM},
    {"team_games_out_of_playoffs_max", 162, G_TEAM},
    {"team_days_since_last_game", 163, G_TEAM},
    {"team_last_game_at_home", 164, G_TEAM},
    {"team_last_game_won", 165, G_TEAM},
    {"team_last_game_attendance_pct_min", 166, G_TEAM},
    {"team_last_game_attendance_pct_max", 167, G_TEAM},
    {"team_last_5_games_winning_pct_min", 168, G_TEAM},
    {"team_last_5_games_winning_pct_max", 169, G_TEAM},
    {"team_last_10_games_winning_pct_min", 170, G_TEAM},
    {"team_last_10_games_winning_pct_max", 171, G_TEAM},
    {"team_last_20_games_winning_pct_min", 172, G_TEAM},
    {"team_last_20_games_winning_pct_max", 173, G_TEAM},
    {"team_magic_number_min", 174, G_TEAM},
    {"team_magic_number_max", 175, G_TEAM},
    {"team_missed_playoffs_years_min", 176, G_TEAM},
    {"team_missed_playoffs_years_max", 177, G_TEAM},
    {"team_no_championships_years_min", 178, G_TEAM},
    {"team_no_championships_years_max", 179, G_TEAM},
    {"team_batting_avg_min", 180, G_TEAM},
    {"team_batting_avg_max", 181, G_TEAM},
    {"team_era_min", 182, G_TEAM},
    {"team_era_max", 183, G_TEAM},
    {"team_rank_runs_scored_last_season_min", 184, G_TEAM},
    {"team_rank_runs_scored_last_season_max", 185, G_TEAM},
    {"team_rank_runs_allowed_last_season_min", 186, G_TEAM},
    {"team_rank_runs_allowed_last_season_max", 187, G_TEAM},
    {"not_in_season", 188, G_LEAGUE},
    {"not_in_spring", 189, G_LEAGUE},
    {"not_in_offseason", 190, G_LEAGUE},
    {"team_losing_streak", 191, G_TEAM},
    {"team_winning_streak", 192, G_TEAM},
    {"player_is_real_person", 193, G_PLAYER},
    {"player_potential_min", 194, G_PLAYER},
    {"player_potential_max", 195, G_PLAYER},
};

// The families that may carry each group.
bool family_accepts(ATTRIBUTE_GROUP group, int32_t family)
{
    // An article may carry every group except the storyline's own, since its list is put to the
    // whole cast. A storyline's list is limited to the storyline, world and league groups, which
    // can be answered from the storyline and its league without any other actor. An owner takes
    // the person, owner and personnel groups, but not the coach group.
    switch (group) {
    case G_STORYLINE:
        return family == FAMILY_STORYLINE;
    case G_WORLD:
        return family == FAMILY_ARTICLE || family == FAMILY_STORYLINE;
    case G_LEAGUE:
        return family == FAMILY_ARTICLE || family == FAMILY_LEAGUE || family == FAMILY_STORYLINE;
    case G_PERSON:
        return family == FAMILY_ARTICLE || family == FAMILY_COACH || family == FAMILY_OWNER ||
               family == FAMILY_PLAYER || family == FAMILY_MANAGER;
    case G_PLAYER:
        return family == FAMILY_ARTICLE || family == FAMILY_PLAYER;
    case G_COACH:
        return family == FAMILY_ARTICLE || family == FAMILY_COACH || family == FAMILY_MANAGER;
    case G_TEAM:
        return family == FAMILY_ARTICLE || family == FAMILY_TEAM;
    case G_OWNER:
        return family == FAMILY_ARTICLE || family == FAMILY_OWNER;
    case G_PERSONNEL:
        return family == FAMILY_ARTICLE || family == FAMILY_COACH || family == FAMILY_OWNER ||
               family == FAMILY_MANAGER;
    }
    return false;
}

const ATTRIBUTE_ENTRY* entry_of(const char* name)
{
    // The name of the XML contract is misspelt; the right spelling is
    // taken too.
    if (std::strcmp(name, "team_money_available") == 0)
        name = "team_money_availabe";
    for (const ATTRIBUTE_ENTRY& entry : ATTRIBUTES) {
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

const STORYLINE_CONDITION* condition_at(const PTRARRAY* conditions, int32_t index)
{
    return static_cast<const STORYLINE_CONDITION*>(conditions->get(index));
}

// A null list counts as empty, so a role without conditions accepts any candidate.
bool is_empty(const PTRARRAY* conditions)
{
    return conditions == nullptr || conditions->count == 0;
}

// Without a database nothing is ignored and the conditions are tested.
bool ignoring(const DATABASE* database)
{
    return database != nullptr && database->ignore_storyline_conditions != 0;
}

// Rule 6: the low byte of the value is 1 (requires) or 0 (forbids);
// anything else fails.
bool flag_matches(int16_t value, bool property)
{
    // Only the low byte counts: 256 has a low byte of 0 and therefore forbids the property, while
    // 2 fails whether the property holds or not.
    const uint8_t low = static_cast<uint8_t>(value & 0xFF);
    return low == 1 ? property : low == 0 ? !property : false;
}

// Both bounds are inclusive: 30 passes a minimum of 30 and a maximum of 30. Callers handle a MIN
// and MAX pair in one case and get is_min by comparing the attribute with the MIN id, so a third
// id added to such a case would be treated as a maximum.
bool in_range(int32_t property, int16_t value, bool is_min)
{
    return is_min ? property >= value : property <= value;
}

// Null without a database or a world. Callers differ in what they make of it: the all-star test
// counts 0 days, the deadline test fails, and the world tests go on with zeros.
const CALENDAR_DATE* world_date(const DATABASE* database)
{
    return database && database->world ? &database->world->current_date : nullptr;
}

// The world group, which any league list may carry. 1: passes, 0: fails,
// -1: not a world attribute. The min and max tests run the other way round
// from all the others: that is how the storylines are written.
int world_condition(const DATABASE* database, int32_t attribute, int16_t value)
{
    // Without a date the year, month and day are 0, which still gives an answer and not -1: a
    // world_year_min of 2020 passes as 0 <= 2020, a world_year_max of 2020 fails.
    const CALENDAR_DATE* date = world_date(database);
    int32_t year = date ? date->year : 0, month = date ? date->month : 0, day = date ? date->day : 0;
    switch (attribute) {
    case ATTRIBUTE_WORLD_YEAR:
        return year == value;
    case ATTRIBUTE_WORLD_MONTH:
        return month == value;
    case ATTRIBUTE_WORLD_DATE:
        return day == value;
    case ATTRIBUTE_WORLD_DAY_OF_WEEK:
        return date && date->get_weekday() == value;
    // In 2030 a world_year_min of 2035 passes and one of 2025 fails; for world_year_max it is the
    // other way about.
    case ATTRIBUTE_WORLD_YEAR_MIN:
        return year <= value;
    case ATTRIBUTE_WORLD_YEAR_MAX:
        return year >= value;
    case ATTRIBUTE_WORLD_MONTH_MIN:
        return month <= value;
    case ATTRIBUTE_WORLD_MONTH_MAX:
        return month >= value;
    case ATTRIBUTE_WORLD_DATE_MIN:
        return day <= value;
    case ATTRIBUTE_WORLD_DATE_MAX:
        return day >= value;
    default:
        return -1;
    }
}

bool league_condition(const DATABASE* database, const LEAGUE* league, int32_t attribute, int16_t value)
{
    // World attributes come first because a league list may carry them; any answer but -1 is
    // final, and only then does the league itself matter.
    int world = world_condition(database, attribute, value);
    if (world >= 0)
        return world == 1;
    const int32_t phase = league->league_state;
    // The six phase tests act on a low byte of 1 and pass on anything else. This differs from
    // flag_matches, where 0 demands the opposite: only_in_season with 0 does not ask for a league
    // out of season, it asks for nothing.
    const uint8_t low = static_cast<uint8_t>(value & 0xFF);
    switch (attribute) {
    case ATTRIBUTE_ONLY_IN_SEASON:
        return low != 1 || phase == LEAGUE_STATE_REGULAR_SEASON;
    case ATTRIBUTE_ONLY_IN_SPRING:
        return low != 1 || phase == LEAGUE_STATE_SPRING_TRAINING;
    case ATTRIBUTE_ONLY_IN_OFFSEASON:
        return low != 1 || phase == LEAGUE_STATE_OFFSEASON;
    case ATTRIBUTE_NOT_IN_SEASON:
        return low != 1 || phase != LEAGUE_STATE_REGULAR_SEASON;
    case ATTRIBUTE_NOT_IN_SPRING:
        return low != 1 || phase != LEAGUE_STATE_SPRING_TRAINING;
    case ATTRIBUTE_NOT_IN_OFFSEASON:
        return low != 1 || phase != LEAGUE_STATE_OFFSEASON;
    case ATTRIBUTE_LEAGUE_YEAR_MIN:
        return league->season_year >= value;
    case ATTRIBUTE_LEAGUE_YEAR_MAX:
        return league->season_year <= value;
    case ATTRIBUTE_LEAGUE_YEAR:
        return league->season_year == value;
    case ATTRIBUTE_IS_MINOR_LEAGUE:
        // A league with a parent counts as minor. 1 demands a parent and 0 demands none; any other
        // low byte passes, where flag_matches would fail it.
        return low == 1 ? league->parent_league_id != 0 : low == 0 ? league->parent_league_id == 0 : true;
    case ATTRIBUTE_LEAGUE_LEVEL:
        return league->league_level == value;
    case ATTRIBUTE_LEAGUE_NATION_ID:
        return league->nation_id == value;
    case ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MIN:
    case ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MAX: {
        const CALENDAR_DATE* date = world_date(database);
        // Before the all-star game the difference is negative, so a maximum of 10 already passes
        // then. Only a minimum, such as 0, holds a storyline back until the game day has come.
        const int32_t days = date ? date->days_since(league->allstar_date) : 0;
        return in_range(days, value, attribute == ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MIN);
    }
    case ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MIN:
    case ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MAX: {
        const CALENDAR_DATE* date = world_date(database);
        if (!date)
            return false;
        const int32_t days = league->trade_deadline_date.days_since(*date);
        // The first test shuts out a deadline that has passed. Three days afterwards days is -3,
        // which a maximum of 10 would otherwise accept.
        return days >= 0 && in_range(days, value, attribute == ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MIN);
    }
    case ATTRIBUTE_LEAGUE_PCT_SCHEDULE_COMPLETED_MIN:
    case ATTRIBUTE_LEAGUE_PCT_SCHEDULE_COMPLETED_MAX:
        return in_range(league->get_season_percent_played(), value,
                        attribute == ATTRIBUTE_LEAGUE_PCT_SCHEDULE_COMPLETED_MIN);
    default:
        // Not a league attribute.
        return true;
    }
}

const CITY* home_city_of(const DATABASE* database, const PERSON* person)
{
    // City id 0 is taken as no known birthplace. The null result makes the state and distance
    // tests fail, whichever bound they ask for.
    if (!database || !database->world || person->city_of_birth_id == 0)
        return nullptr;
    return database->world->get_city(person->nation_id, person->city_of_birth_id);
}

// Accepts a null team, so a failed team lookup can be handed straight in and ends as a missing
// city.
const CITY* team_city_of(const DATABASE* database, const TEAM* team)
{
    if (!database || !database->world || !team || team->city_id == 0)
        return nullptr;
    return database->world->get_city(team->nation_id, team->city_id);
}

// Hundredths of a rate (thousandths for winning percentages and averages),
// rounded, as the storylines compare them.
int32_t scaled(double rate, double scale)
{
    // Rounds to the nearest whole number, where a plain cast would cut: an average of 0.2996 at
    // scale 1000 becomes 300 and meets a minimum of 300, and an ERA of 3.456 at scale 100 becomes
    // 346.
    return static_cast<int32_t>(std::lround(rate * scale));
}

// The team's latest played game, and whether it was at home and won. Null
// without one.
const SCHEDULED_GAME* last_game_of(DATABASE* database, const TEAM* team)
{
    return database && team ? find_last_game_of_team(database, team->team_id) : nullptr;
}

bool won_game(const SCHEDULED_GAME& game, int32_t team_id)
{
    // runs holds the visitors at 0 and the home team at 1, so 1 - side is the opponent. A team
    // that is not the home team is taken for the visitors, hence the game must be one of its own.
    // Equal runs count as not won.
    const int side = game.home_team == team_id ? 1 : 0;
    return game.runs[side] > game.runs[1 - side];
}

// The recent-form, last-game and standings attributes of a team. 1: passes,
// 0: fails, -1: not one of them.
int team_games_condition(DATABASE* database, TEAM* team, int32_t attribute, int16_t value)
{
    // 0 means that the attribute is none of the recent-form ones, so the three split constants
    // must not be 0. The first switch picks only the window; whether the value is a minimum or a
    // maximum is sorted out afterwards.
    int32_t split = 0;
    switch (attribute) {
    case ATTRIBUTE_TEAM_LAST_5_GAMES_WINNING_PCT_MIN:
    case ATTRIBUTE_TEAM_LAST_5_GAMES_WINNING_PCT_MAX:
        split = SPLIT_LAST_5;
        break;
    case ATTRIBUTE_TEAM_LAST_10_GAMES_WINNING_PCT_MIN:
    case ATTRIBUTE_TEAM_LAST_10_GAMES_WINNING_PCT_MAX:
        split = SPLIT_LAST_10;
        break;
    case ATTRIBUTE_TEAM_LAST_20_GAMES_WINNING_PCT_MIN:
    case ATTRIBUTE_TEAM_LAST_20_GAMES_WINNING_PCT_MAX:
        split = SPLIT_LAST_20;
        break;
    default:
        break;
    }
    if (split != 0) {
        WIN_LOSS_RECORD record;
        // A 0 from calc_split_record fails the minimum and the maximum alike, so no percentage is
        // compared in that case.
        if (team->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, split) == 0)
            return 0;
        const bool is_min = attribute == ATTRIBUTE_TEAM_LAST_5_GAMES_WINNING_PCT_MIN ||
                            attribute == ATTRIBUTE_TEAM_LAST_10_GAMES_WINNING_PCT_MIN ||
                            attribute == ATTRIBUTE_TEAM_LAST_20_GAMES_WINNING_PCT_MIN;
        // The value is in thousandths: six wins in ten games, a pct of 0.6, compare as 600.
        return in_range(scaled(record.pct, 1000.0), value, is_min);
    }
    switch (attribute) {
    case ATTRIBUTE_TEAM_DAYS_SINCE_LAST_GAME: {
        const SCHEDULED_GAME* game = last_game_of(database, team);
        const CALENDAR_DATE* today = world_date(database);
        // The number of days must match exactly; there is no minimum or maximum form. A team
        // without a played game fails, as does a world without a date.
        return game && today && today->days_since(game->get_date()) == value;
    }
    case ATTRIBUTE_TEAM_LAST_GAME_AT_HOME:
    case ATTRIBUTE_TEAM_LAST_GAME_WON: {
        const SCHEDULED_GAME* game = last_game_of(database, team);
        // Without a game both values of the flag fail. If the flag were tested on a false property
        // instead, a 0 for "did not win" would let through a team that has not played at all.
        if (!game)
            return 0;
        return flag_matches(value, attribute == ATTRIBUTE_TEAM_LAST_GAME_AT_HOME
                                       ? game->home_team == team->team_id
                                       : won_game(*game, team->team_id));
    }
    case ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MIN:
    case ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MAX: {
        // The crowd as a percentage of the park's seats.
        const SCHEDULED_GAME* game = last_game_of(database, team);
        const PARK* park = database ? database->get_park(team->park_id) : nullptr;
        // The park looked up is the team's own, so the attendance can be compared with its seats
        // only if the last game was at home. The capacity test also keeps the division below from
        // dividing by zero.
        if (!game || game->home_team != team->team_id || !park || park->capacity <= 0)
            return 0;
        // 28500 people in a park of 38000 seats give 0.75 and compare as 75.
        return in_range(scaled(static_cast<double>(game->attendance) / park->capacity, 100.0), value,
                        attribute == ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MIN);
    }
    case ATTRIBUTE_TEAM_IN_PLAYOFFS: {
        // From the playoffs on, this season's field; before them, last
        // season's.
        const LEAGUE* league = database ? database->get_league(team->league_id) : nullptr;
        // Relies on the numbering of the league states: the playoffs and whatever follows them in
        // the season must be at or above LEAGUE_STATE_PLAYOFFS.
        if (league && league->league_state >= LEAGUE_STATE_PLAYOFFS)
            return flag_matches(value, league->team_in_playoffs(team->team_id));
        // Also taken when the team's league is not found. Any last-season result of 1 or more
        // counts as having been in the playoffs.
        return flag_matches(value, team->get_last_season_result() >= 1);
    }
    case ATTRIBUTE_TEAM_GAMES_OUT_OF_PLAYOFFS_MIN:
    case ATTRIBUTE_TEAM_GAMES_OUT_OF_PLAYOFFS_MAX:
        return in_range(team->race_games_behind, value, attribute == ATTRIBUTE_TEAM_GAMES_OUT_OF_PLAYOFFS_MIN);
    case ATTRIBUTE_TEAM_MISSED_PLAYOFFS_YEARS_MIN:
    case ATTRIBUTE_TEAM_MISSED_PLAYOFFS_YEARS_MAX:
        // The argument says what the years are counted back to: false means a playoff place, true,
        // as in the next pair, a championship.
        return in_range(team->get_seasons_since_playoffs(false), value,
                        attribute == ATTRIBUTE_TEAM_MISSED_PLAYOFFS_YEARS_MIN);
    case ATTRIBUTE_TEAM_NO_CHAMPIONSHIPS_YEARS_MIN:
    case ATTRIBUTE_TEAM_NO_CHAMPIONSHIPS_YEARS_MAX:
        return in_range(team->get_seasons_since_playoffs(true), value,
                        attribute == ATTRIBUTE_TEAM_NO_CHAMPIONSHIPS_YEARS_MIN);
    case ATTRIBUTE_TEAM_BATTING_AVG_MIN:
    case ATTRIBUTE_TEAM_BATTING_AVG_MAX:
        return in_range(scaled(team->season_stats.batting.avg, 1000.0), value,
                        attribute == ATTRIBUTE_TEAM_BATTING_AVG_MIN);
    case ATTRIBUTE_TEAM_ERA_MIN:
    case ATTRIBUTE_TEAM_ERA_MAX:
        // ERA values are in hundredths, averages in thousandths: an ERA of 4.05 compares as 405,
        // an average of .265 as 265.
        return in_range(scaled(team->season_stats.pitching.era, 100.0), value, attribute == ATTRIBUTE_TEAM_ERA_MIN);
    case ATTRIBUTE_TEAM_RANK_RUNS_SCORED_LAST_SEASON_MIN:
    case ATTRIBUTE_TEAM_RANK_RUNS_SCORED_LAST_SEASON_MAX:
    case ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MIN:
    case ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MAX: {
        const bool allowed = attribute == ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MIN ||
                             attribute == ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MAX;
        // 0: a club of the league has no finished season, so there is no
        // rank to compare.
        const int32_t rank = team->get_league_runs_rank(allowed);
        // Without the test for a positive rank a maximum of 5 would pass on 0.
        return rank > 0 && in_range(rank, value,
                                    attribute == ATTRIBUTE_TEAM_RANK_RUNS_SCORED_LAST_SEASON_MIN ||
                                        attribute == ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MIN);
    }
    default:
        return -1;
    }
}

bool team_condition(DATABASE* database, TEAM* team, int32_t attribute, int16_t value)
{
    // The games, standings-race and season-total attributes are answered there; only a -1 lets the
    // record and location tests below have a look.
    const int games_test = team_games_condition(database, team, attribute, value);
    if (games_test >= 0)
        return games_test == 1;
    const TEAM_STANDING& standing = team->standing;
    const int32_t games = standing.w + standing.l;
    // Thousandths again, rounded by adding 0.5 before the cast cuts: 15 wins and 7 losses give
    // 15000 / 22 = 681.8, so 682. The floating-point 1000.0 keeps the division from being a
    // whole-number one, and no games at all give 0.
    const int32_t pct = games > 0 ? static_cast<int32_t>(1000.0 * standing.w / games + 0.5) : 0;
    switch (attribute) {
    case ATTRIBUTE_TEAM_RECORD_MIN:
        // The record counts from the 21st game on. Up to 20 games both the minimum and the maximum
        // fail, so a start of 2-0 is neither a good nor a bad record yet.
        return games > 20 && pct >= value;
    case ATTRIBUTE_TEAM_RECORD_MAX:
        return games > 20 && pct <= value;
    case ATTRIBUTE_TEAM_WINNING_STREAK_MIN:
        return standing.streak >= value;
    case ATTRIBUTE_TEAM_WINNING_STREAK:
        return standing.streak == value;
    case ATTRIBUTE_TEAM_LOSING_STREAK_MIN:
        // One signed number holds both streaks, wins above zero and losses below. A streak of -4
        // turned round meets a losing minimum of 4, and a team that won its last three gives -3
        // and fails.
        return -standing.streak >= value;
    case ATTRIBUTE_TEAM_LOSING_STREAK:
        return -standing.streak == value;
    case ATTRIBUTE_TEAM_NATION_ID:
        return team->nation_id == value;
    case ATTRIBUTE_TEAM_CITY_ID:
        return team->city_id == value;
    case ATTRIBUTE_TEAM_STATE_ID: {
        const CITY* city = team_city_of(database, team);
        // A missing city or state fails the test before its id is read.
        return city && city->state && city->state->id == value;
    }
    case ATTRIBUTE_TEAM_FOCUS:
        return team->team_focus == value;
    case ATTRIBUTE_TEAM_MAGIC_NUMBER_MIN:
        return standing.magic_number >= value;
    case ATTRIBUTE_TEAM_MAGIC_NUMBER_MAX:
        return standing.magic_number <= value;
    case ATTRIBUTE_TEAM_MONEY_AVAILABE:
        return flag_matches(value, team->compute_room_for_contract(false) > 0);
    // An article's list is put to its teams whole, with the conditions meant for players, staff
    // and leagues still in it. Those arrive here and must pass, or an article with a player
    // condition could not be sent about a team.
    default:
        return true;
    }
}

bool in_last_major_year(const PLAYER& player)
{
    // The years left include the current one, so 1 means that the contract ends with it. A
    // contract that is not a major one does not qualify, however long it runs.
    return player.contract.is_major && player.get_contract_years_left() == 1;
}

// Whether the count lies in one of the windows just below first x step,
// (first + 1) x step ... last x step, each width wide.
bool near_milestone(int32_t count, int32_t step, int32_t first, int32_t last, int32_t width)
{
    for (int32_t n = first; n <= last; ++n) {
        // The milestone itself lies outside its window: with a step of 1000, a first of 2 and a
        // width of 7 the first window is 1993 to 1999, and 2000 no longer matches. Counts beyond
        // the last multiple match nothing.
        if (count >= n * step - width && count < n * step)
            return true;
    }
    return false;
}

// At-bats (innings pitched) of the player's regular-season lines of the
// year.
int32_t season_count(const PLAYER& player, int32_t year, bool innings)
{
    PTRARRAY lines;
    // A year may hold several lines and they are added up: 60 and 45 at-bats give 105. A year
    // without lines gives 0, which the caller takes as the sign to look at the year before.
    int32_t total = 0;
    if (innings) {
        player.get_pitching_lines(&lines, year, 0, SPLIT_REGULAR_SEASON);
        for (int32_t i = 0; i < lines.count; ++i)
            total += static_cast<const BASIC_PITCHING_STATS*>(lines.get(i))->ip;
    } else {
        player.get_batting_lines(&lines, year, 0, SPLIT_REGULAR_SEASON);
        for (int32_t i = 0; i < lines.count; ++i)
            total += static_cast<const BASIC_BATTING_STATS*>(lines.get(i))->ab;
    }
    return total;
}

// The league of his league's rules: its parent, or itself.
const LEAGUE* governing_league_of(DATABASE* database, int32_t league_id)
{
    // Null for a player without a league or without a database, so callers have to test the result
    // before reading the league's rules.
    return database && league_id > 0 ? get_parent_league(league_id, database) : nullptr;
}

// The player attributes that need his lines, his league or the world. 1:
// passes, 0: fails, -1: not one of them.
int player_league_condition(DATABASE* database, PLAYER& player, int32_t attribute, int16_t v)
{
    const CALENDAR_DATE* today = world_date(database);
    const int32_t world_year = today ? today->year : 0;
    switch (attribute) {
    case ATTRIBUTE_PLAYER_SEASON_PERFORMANCE_MIN:
        return player.calc_season_performance(world_year, 0) >= v;
    case ATTRIBUTE_PLAYER_SEASON_PERFORMANCE_MAX:
        return player.calc_season_performance(world_year, 0) <= v;
    case ATTRIBUTE_PLAYER_IS_UPCOMING_FA: {
        const LEAGUE* governing = governing_league_of(database, player.league_id);
        // Three things must come together: the last year of a major contract, no extension agreed,
        // and eligibility under the governing league's rules. Without a governing league the
        // condition fails for 1 and for 0 alike.
        return governing && flag_matches(v, in_last_major_year(player) && player.contract_extension.years == 0 &&
                                                governing->is_free_agent_eligible(&player));
    }
    case ATTRIBUTE_PLAYER_FOREIGN: {
        const LEAGUE* governing = governing_league_of(database, player.league_id);
        // With no governing league at present, the nation of his last league decides. If that is
        // missing too, he counts neither as foreign nor as native and the condition fails for both
        // values.
        if (!governing)
            governing = governing_league_of(database, player.last_league_id);
        return governing && flag_matches(v, governing->nation_id != player.nation_id);
    }
    case ATTRIBUTE_PLAYER_IP_MIN:
    case ATTRIBUTE_PLAYER_IP_MAX:
    case ATTRIBUTE_PLAYER_AB_MIN:
    case ATTRIBUTE_PLAYER_AB_MAX: {
        // Early in a season there is nothing yet: last season's lines speak
        // for him then.
        const bool innings = attribute == ATTRIBUTE_PLAYER_IP_MIN || attribute == ATTRIBUTE_PLAYER_IP_MAX;
        const LEAGUE* league = database ? database->get_league(player.league_id) : nullptr;
        // His league's season year goes before the world's year, which fills in only when he has
        // no league.
        const int32_t year = league ? league->season_year : world_year;
        int32_t count = season_count(player, year, innings);
        // The fallback hangs on the count of 0 and not on the date. A player idle the whole year
        // is still judged by last season, and the first at-bat of the new one ends that: 550 last
        // year, then 1.
        if (count == 0)
            count = season_count(player, year - 1, innings);
        return in_range(count, v, attribute == ATTRIBUTE_PLAYER_IP_MIN || attribute == ATTRIBUTE_PLAYER_AB_MIN);
    }
    case ATTRIBUTE_PLAYER_IS_ALLSTAR: {
        const LEAGUE* main = database ? DATABASE::get_main_league(database) : nullptr;
        // All-star awards of the main league are the ones that count. Without a main league the
        // property is false, so a flag of 0 passes.
        return flag_matches(v, main && player.count_awards(0, main->league_id, AWARD_ALLSTAR) > 0);
    }
    case ATTRIBUTE_PLAYER_YEAR_IN_COLLEGE: {
        // The record keeps no college year: his college seasons so far,
        // this one counted once it has a line, stand for it.
        const LEAGUE* league = database ? database->get_league(player.league_id) : nullptr;
        // Someone whose league is not at college level fails here for every value. Going on would
        // compare the seasons of a former student, or a count of 0 for a player who did not
        // attend.
        if (!league || league->league_level != LEVEL_COLLEGE)
            return 0;
        int32_t seasons = 0;
        for (int32_t year = world_year; year > world_year - COLLEGE_YEARS_LOOKED_AT; --year)
            seasons += player.has_line_at_level(year, LEVEL_COLLEGE) ? 1 : 0;
        return seasons == v;
    }
    default:
        break;
    }
    // His career in his league.
    switch (attribute) {
    case ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000:
    case ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300:
    case ATTRIBUTE_PLAYER_WITHIN_10_OF_EVERY_1000TH_RBI_STARTING_AT_1000:
    case ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500:
    case ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MIN:
    case ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MAX:
    case ATTRIBUTE_PLAYER_CAREER_AB_MIN:
    case ATTRIBUTE_PLAYER_CAREER_AB_MAX: {
        // Has to run before batting_totals is read, since the totals are worked out by this call.
        // They cover the regular seasons in his present league; what he did in another league does
        // not count towards a milestone.
        player.calc_career_batting_stats(player.league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        const BATTING_STATS& career = player.batting_totals;
        switch (attribute) {
        case ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000:
            return flag_matches(v, near_milestone(career.h, 1000, 2, 5, 7));
        case ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300:
            // The windows run from 295 to 299 home runs up to 995 to 999. Between them, from 300
            // to 394 for example, the property is false, which a flag of 0 accepts.
            return flag_matches(v, near_milestone(career.hr, 100, 3, 10, 5));
        case ATTRIBUTE_PLAYER_WITHIN_10_OF_EVERY_1000TH_RBI_STARTING_AT_1000:
            return flag_matches(v, near_milestone(career.rbi, 1000, 1, 5, 10));
        case ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500:
            return flag_matches(v, near_milestone(career.sb, 100, 5, 13, 5));
        case ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MIN:
        case ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MAX:
            return in_range(scaled(career.avg, 1000.0), v, attribute == ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MIN);
        // Only the two at-bat attributes of this group are left for the default. An id added to
        // the outer case list needs its own inner case, or it would be compared as a career at-bat
        // maximum.
        default:
            return in_range(career.ab, v, attribute == ATTRIBUTE_PLAYER_CAREER_AB_MIN);
        }
    }
    case ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000:
    case ATTRIBUTE_PLAYER_CAREER_ERA_MIN:
    case ATTRIBUTE_PLAYER_CAREER_ERA_MAX:
    case ATTRIBUTE_PLAYER_CAREER_IP_MIN:
    case ATTRIBUTE_PLAYER_CAREER_IP_MAX: {
        // The same order as for batting: the totals are worked out first and read from the record
        // after.
        player.calc_career_pitching_stats(player.league_id, SPLIT_REGULAR_SEASON, 0, 0);
        const PITCHING_STATS& career = player.pitching_totals;
        switch (attribute) {
        case ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000:
            return flag_matches(v, near_milestone(career.k, 1000, 1, 6, 10));
        case ATTRIBUTE_PLAYER_CAREER_ERA_MIN:
        case ATTRIBUTE_PLAYER_CAREER_ERA_MAX:
            // A career ERA of 3.50 compares as 350.
            return in_range(scaled(career.era, 100.0), v, attribute == ATTRIBUTE_PLAYER_CAREER_ERA_MIN);
        default:
            return in_range(career.ip, v, attribute == ATTRIBUTE_PLAYER_CAREER_IP_MIN);
        }
    }
    default:
        return -1;
    }
}

// The player attributes read straight from the record. 1: passes, 0:
// fails, -1: not one of them.
int player_condition(const PLAYER& player, int32_t attribute, int16_t v)
{
    switch (attribute) {
    case ATTRIBUTE_PLAYER_LEADERSHIP_MIN:
    case ATTRIBUTE_PLAYER_LEADERSHIP_MAX:
        return in_range(player.personality_leader, v, attribute == ATTRIBUTE_PLAYER_LEADERSHIP_MIN);
    case ATTRIBUTE_PLAYER_WORK_ETHIC_MIN:
    case ATTRIBUTE_PLAYER_WORK_ETHIC_MAX:
        return in_range(player.personality_work_ethic, v, attribute == ATTRIBUTE_PLAYER_WORK_ETHIC_MIN);
    case ATTRIBUTE_PLAYER_INTELLIGENCE_MIN:
    case ATTRIBUTE_PLAYER_INTELLIGENCE_MAX:
        return in_range(player.personality_intelligence, v, attribute == ATTRIBUTE_PLAYER_INTELLIGENCE_MIN);
    case ATTRIBUTE_PLAYER_DESIRE_FOR_WINNER_MIN:
    case ATTRIBUTE_PLAYER_DESIRE_FOR_WINNER_MAX:
        return in_range(player.personality_play_for_winner, v, attribute == ATTRIBUTE_PLAYER_DESIRE_FOR_WINNER_MIN);
    case ATTRIBUTE_PLAYER_INJURY_PRONENESS_MIN:
    case ATTRIBUTE_PLAYER_INJURY_PRONENESS_MAX:
        return in_range(player.prone_overall, v, attribute == ATTRIBUTE_PLAYER_INJURY_PRONENESS_MIN);
    case ATTRIBUTE_PLAYER_MLB_SERVICE_MIN:
        return player.mlb_service_years >= v;
    case ATTRIBUTE_PLAYER_MLB_SERVICE_MAX:
        // Full years alone would call a player with 0 years and 40 days unserved, so a maximum of
        // 0 asks for zero days as well. From 1 up only the years count: 1 year and 100 days still
        // meets a maximum of 1.
        return v >= 1 ? player.mlb_service_years <= v
                      : player.mlb_service_years == 0 && player.mlb_service_days == 0;
    case ATTRIBUTE_PLAYER_PRO_SERVICE_MIN:
        return player.pro_service_years >= v;
    case ATTRIBUTE_PLAYER_PRO_SERVICE_MAX:
        return v >= 1 ? player.pro_service_years <= v
                      : player.pro_service_years == 0 && player.pro_service_days == 0;
    case ATTRIBUTE_PLAYER_DRAFT_ELIGIBLE:
        return flag_matches(v, player.draft_eligible != 0);
    case ATTRIBUTE_PLAYER_FA:
        return flag_matches(v, player.free_agent != 0);
    case ATTRIBUTE_PLAYER_IS_INJURED:
        return flag_matches(v, player.injury_is_injured != 0);
    case ATTRIBUTE_PLAYER_HAS_CEI:
        return flag_matches(v, player.injury_career_ending != 0);
    case ATTRIBUTE_PLAYER_HAS_NTC:
        return flag_matches(v, player.contract.no_trade != 0);
    case ATTRIBUTE_PLAYER_IS_RETIRED:
        return flag_matches(v, player.retired != 0);
    case ATTRIBUTE_PLAYER_IS_HALL_OF_FAMER:
        return flag_matches(v, player.hall_of_fame != 0);
    case ATTRIBUTE_PLAYER_IS_ON_WAIVERS:
        return flag_matches(v, player.is_on_waivers != 0);
    case ATTRIBUTE_PLAYER_IS_ON_TRADE_BLOCK:
        // trade_status holds one state at a time, 2 for the trade block and 1 for untouchable, so
        // a list that requires both cannot be met.
        return flag_matches(v, player.trade_status == 2);
    case ATTRIBUTE_PLAYER_IS_ON_UNTOUCHABLE_LIST:
        return flag_matches(v, player.trade_status == 1);
    case ATTRIBUTE_PLAYER_IN_MINORS:
        // The organization's own club has the organization's id; any other team under it counts as
        // the minors. A player without an organization is in neither place, so both this test and
        // the next pass him on a flag of 0.
        return flag_matches(v, player.organization_id != 0 && player.team_id != player.organization_id);
    case ATTRIBUTE_PLAYER_IS_ON_MAJOR_LEAGUE_TEAM:
        return flag_matches(v, player.organization_id != 0 && player.team_id == player.organization_id);
    case ATTRIBUTE_PLAYER_PERSONALITY_IS_CAPTAIN:
        // The five personality tests go by the type alone and do not read the value. As a player
        // has one type, a list naming two of them matches nobody.
        return player.get_personality_type() == 1;
    case ATTRIBUTE_PLAYER_PERSONALITY_IS_CANCER:
        return player.get_personality_type() == 2;
    case ATTRIBUTE_PLAYER_PERSONALITY_IS_SELFISH:
        return player.get_personality_type() == 3;
    case ATTRIBUTE_PLAYER_PERSONALITY_IS_HUMBLE:
        return player.get_personality_type() == 4;
    case ATTRIBUTE_PLAYER_PERSONALITY_IS_FAN_FAVORITE:
        return player.get_personality_type() == 5;
    case ATTRIBUTE_PLAYER_IS_REAL_PERSON:
        // A player counts as real when his record carries a historical id.
        return flag_matches(v, !player.historical_id.is_empty());
    case ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MIN:
    case ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MAX:
        return in_range(player.local_pop, v, attribute == ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MIN);
    case ATTRIBUTE_PLAYER_NATIONAL_POPULARITY_MIN:
    case ATTRIBUTE_PLAYER_NATIONAL_POPULARITY_MAX:
        return in_range(player.national_pop, v, attribute == ATTRIBUTE_PLAYER_NATIONAL_POPULARITY_MIN);
    case ATTRIBUTE_PLAYER_ATTENDED_COLLEGE:
        return flag_matches(v, player.college != 0);
    case ATTRIBUTE_PLAYER_IS_DFA:
        return flag_matches(v, player.designated_for_assignment != 0);
    case ATTRIBUTE_PLAYER_IS_HIDDEN_TALENT:
        return flag_matches(v, player.hidden != 0);
    case ATTRIBUTE_PLAYER_IS_LEFTHANDED:
        // The throwing hand decides here, not the batting side.
        return flag_matches(v, player.throws == 2);
    case ATTRIBUTE_PLAYER_LAST_CONTRACT_YEAR:
        return flag_matches(v, in_last_major_year(player));
    case ATTRIBUTE_PLAYER_CONTRACT_LEFT_MIN:
        // The current year is taken off: three years left meet a minimum of 2. The floor of 0
        // keeps a player with no years at 0 and not -1, so a minimum of 0 passes for him.
        return std::max(player.get_contract_years_left() - 1, 0) >= v;
    case ATTRIBUTE_PLAYER_CONTRACT_VALUE_MIN:
        return player.get_current_salary() >= v;
    case ATTRIBUTE_PLAYER_CONTRACT_VALUE_MAX:
        return player.get_current_salary() <= v;
    default:
        return -1;
    }
}

// The staff attributes read straight from the record. 1: passes, 0:
// fails, -1: not one of them.
int personnel_condition(const COACH& coach, int32_t attribute, int16_t v)
{
    // Owners, managers and coaches share the COACH record, which is why the owner attributes are
    // tested beside those of the staff.
    switch (attribute) {
    case ATTRIBUTE_COACH_HANDLE_VETERANS_MIN:
    case ATTRIBUTE_COACH_HANDLE_VETERANS_MAX:
        return in_range(coach.handle_veterans, v, attribute == ATTRIBUTE_COACH_HANDLE_VETERANS_MIN);
    case ATTRIBUTE_COACH_HANDLE_ROOKIES_MIN:
    case ATTRIBUTE_COACH_HANDLE_ROOKIES_MAX:
        return in_range(coach.handle_rookies, v, attribute == ATTRIBUTE_COACH_HANDLE_ROOKIES_MIN);
    case ATTRIBUTE_COACH_HANDLE_PLAYERS_MIN:
    case ATTRIBUTE_COACH_HANDLE_PLAYERS_MAX:
        return in_range(coach.handle_players, v, attribute == ATTRIBUTE_COACH_HANDLE_PLAYERS_MIN);
    case ATTRIBUTE_PERSONNEL_IS_FORMER_PLAYER:
        return flag_matches(v, coach.former_player_id != 0);
    case ATTRIBUTE_PERSONNEL_IS_RETIRED:
        return flag_matches(v, coach.retired != 0);
    case ATTRIBUTE_PERSONNEL_FA:
        return flag_matches(v, coach.free_agent != 0);
    case ATTRIBUTE_PERSONNEL_CONTRACT_LEFT_MIN:
        // The years are compared as they stand, without taking off the current one as the player's
        // test does: a coach in his last year, with 1 left, meets a minimum of 1.
        return coach.contract_years >= v;
    case ATTRIBUTE_PERSONNEL_LAST_CONTRACT_YEAR:
        return flag_matches(v, coach.contract_years == 1);
    case ATTRIBUTE_COACH_YEARS_WITH_TEAM_MIN:
    case ATTRIBUTE_COACH_YEARS_WITH_TEAM_MAX:
        return in_range(coach.count_seasons_with_team(coach.team_id), v,
                        attribute == ATTRIBUTE_COACH_YEARS_WITH_TEAM_MIN);
    case ATTRIBUTE_PERSONNEL_YEARS_IN_LEAGUE_MIN:
    case ATTRIBUTE_PERSONNEL_YEARS_IN_LEAGUE_MAX:
        return in_range(coach.count_seasons_in_league(coach.league_id), v,
                        attribute == ATTRIBUTE_PERSONNEL_YEARS_IN_LEAGUE_MIN);
    case ATTRIBUTE_PERSONNEL_QUALITY_MIN:
    case ATTRIBUTE_PERSONNEL_QUALITY_MAX:
        // The quality is that of the job he holds now; the value for another occupation is not
        // looked at.
        return in_range(coach.get_job_value(coach.occupation), v, attribute == ATTRIBUTE_PERSONNEL_QUALITY_MIN);
    case ATTRIBUTE_OWNER_PATIENCE_MIN:
    case ATTRIBUTE_OWNER_PATIENCE_MAX:
        // Mind the numbering: patience is read from owner_value_2, and the fiscal pair below from
        // owner_value_1.
        return in_range(coach.owner_value_2, v, attribute == ATTRIBUTE_OWNER_PATIENCE_MIN);
    case ATTRIBUTE_OWNER_FISCAL_MIN:
    case ATTRIBUTE_OWNER_FISCAL_MAX:
        return in_range(coach.owner_value_1, v, attribute == ATTRIBUTE_OWNER_FISCAL_MIN);
    case ATTRIBUTE_PERSONNEL_CONTRACT_VALUE_MIN:
        return coach.contract_salary >= v;
    case ATTRIBUTE_PERSONNEL_CONTRACT_VALUE_MAX:
        return coach.contract_salary <= v;
    default:
        return -1;
    }
}

// The staff attributes of the person's league. 1: passes, 0: fails, -1:
// not one of them.
int personnel_league_condition(DATABASE* database, const COACH& coach, int32_t attribute, int16_t v)
{
    if (attribute == ATTRIBUTE_PERSONNEL_TEAM_WON_LAST_GAME) {
        const SCHEDULED_GAME* game = database ? find_last_game_of_team(database, coach.team_id) : nullptr;
        // As for teams, no played game fails the condition for 1 and for 0 alike.
        return game && flag_matches(v, won_game(*game, coach.team_id));
    }
    if (attribute != ATTRIBUTE_PERSONNEL_IN_FEEDER && attribute != ATTRIBUTE_PERSONNEL_IN_MINORS &&
        attribute != ATTRIBUTE_PERSONNEL_ON_MAJOR_LEAGUE_TEAM)
        return -1;
    const LEAGUE* league = database ? database->get_league(coach.league_id) : nullptr;
    const bool feeder = league && league->feeding_league_id != 0;
    const bool minors = league && league->parent_league_id != 0;
    if (attribute == ATTRIBUTE_PERSONNEL_IN_FEEDER)
        return flag_matches(v, feeder);
    if (attribute == ATTRIBUTE_PERSONNEL_IN_MINORS)
        return flag_matches(v, minors);
    // A major league is one that neither feeds another league nor has a parent. Someone without a
    // league is in none of the three kinds, so each of these tests passes him on a flag of 0.
    return flag_matches(v, league && !feeder && !minors);
}

}  // namespace

// Tells which names the conditions of a data object may use, by way of family_accepts. Managers
// have a family of their own, although the groups open to them are at present the same as for the
// other coaches.
int32_t attribute_family_of_type(int32_t type)
{
    switch (type) {
    case DATA_OBJECT_LEAGUE:
    case DATA_OBJECT_OTHER_LEAGUE:
    case DATA_OBJECT_LOWER_LEAGUE:
    case DATA_OBJECT_HIGHER_LEAGUE:
        return FAMILY_LEAGUE;
    case DATA_OBJECT_PLAYER:
    case DATA_OBJECT_TEAM_MATE:
    case DATA_OBJECT_NON_TEAM_MATE:
        return FAMILY_PLAYER;
    case DATA_OBJECT_OWNER:
        return FAMILY_OWNER;
    case DATA_OBJECT_MANAGER:
        return FAMILY_MANAGER;
    case DATA_OBJECT_PITCHING_COACH:
    case DATA_OBJECT_HITTING_COACH:
    case DATA_OBJECT_BENCH_COACH:
    case DATA_OBJECT_HEAD_SCOUT:
    case DATA_OBJECT_DOCTOR:
        return FAMILY_COACH;
    case DATA_OBJECT_TEAM:
    case DATA_OBJECT_OTHER_TEAM:
        return FAMILY_TEAM;
    // The untyped family is accepted by no group, so an attribute name written under such an
    // object is refused by the name lookup.
    default:
        return FAMILY_UNTYPED;
    }
}

// Spaces around the name and capitals do not matter: " Team_Focus " finds 160. A null name is
// looked up as an empty one. The result is 0 both for an unknown name and for a known one in the
// wrong place; no entry uses 0 as its id, so callers can tell it from a hit.
int32_t storyline_attribute_from_name(const char* name, int32_t family)
{
    KELM_STRING key(name ? name : "");
    key.trim();
    key.to_lower();
    const ATTRIBUTE_ENTRY* entry = entry_of(key.c_str());
    if (entry && family_accepts(entry->group, family))
        return entry->id;
    // The message appears in trace mode only; otherwise the returned 0 is the only sign of a bad
    // name.
    if (gs_sl_trace_mode) {
        KELM_STRING text("Attribute unknown or used in wrong context: ");
        text.append(key.c_str());
        error_msgbox("Storyline XML file error", text.c_str());
    }
    return 0;
}

// The way back from id to name. It gives the spelling of the table, so 74 comes back as
// "team_money_availabe", and null for an id without an entry, such as 89.
const char* storyline_attribute_name(int32_t attribute)
{
    for (const ATTRIBUTE_ENTRY& entry : ATTRIBUTES) {
        if (entry.id == attribute)
            return entry.name;
    }
    return nullptr;
}

bool check_league_conditions(DATABASE* database, LEAGUE* league, const PTRARRAY* conditions)
{
    // The order of these three tests matters. An empty list passes even without a league, while
    // the ignore flag comes after the null test and so cannot let a missing league through. The
    // checks for teams, players and staff keep the same order.
    if (is_empty(conditions))
        return true;
    if (!league)
        return false;
    if (ignoring(database))
        return true;
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        if (!league_condition(database, league, condition->attribute, condition->value))
            return false;
    }
    return true;
}

bool check_team_conditions(DATABASE* database, TEAM* team, const PTRARRAY* conditions)
{
    if (is_empty(conditions))
        return true;
    if (!team)
        return false;
    if (ignoring(database))
        return true;
    // A team whose league cannot be found fails before any condition is read, even if the list
    // asks only about its city.
    if (!database || !database->get_league(team->league_id))
        return false;
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        if (!team_condition(database, team, condition->attribute, condition->value))
            return false;
    }
    return true;
}

// The last link of the chain for players and staff, which is why it takes a single attribute and
// not a list; the ignore flag has been dealt with by its callers. An id that is not a person
// attribute passes here.
bool check_person_conditions(const PERSON* person, DATABASE* database, int32_t attribute, int16_t value)
{
    if (!person)
        return false;
    switch (attribute) {
    case ATTRIBUTE_PERSON_AGE_MIN:
        return person->age >= value;
    case ATTRIBUTE_PERSON_AGE_MAX:
        return person->age <= value;
    case ATTRIBUTE_PERSON_GREED_MIN:
        return person->personality_greed >= value;
    case ATTRIBUTE_PERSON_GREED_MAX:
        return person->personality_greed <= value;
    case ATTRIBUTE_PERSON_LOYALTY_MIN:
        return person->personality_loyalty >= value;
    case ATTRIBUTE_PERSON_LOYALTY_MAX:
        return person->personality_loyalty <= value;
    case ATTRIBUTE_PERSON_NATION_ID:
        // Passes when the nation differs: that is how the storylines use it.
        return person->nation_id != value;
    case ATTRIBUTE_PERSON_BMI_MIN:
        // Strict on both sides, unlike the player_bmi pair: an index of exactly 30 fails a
        // person_bmi_min of 30 but passes a player_bmi_min of 30. The cast is needed because
        // get_body_mass_index cannot be called on a const person.
        return const_cast<PERSON*>(person)->get_body_mass_index() > value;
    case ATTRIBUTE_PERSON_BMI_MAX:
        return const_cast<PERSON*>(person)->get_body_mass_index() < value;
    case ATTRIBUTE_PERSON_STATE_ID: {
        const CITY* home = home_city_of(database, person);
        return home && home->state && home->state->id == value;
    }
    case ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN:
    case ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX: {
        const CITY* home = home_city_of(database, person);
        const TEAM* team = database ? database->get_team(person->team_id) : nullptr;
        const CITY* team_city = team_city_of(database, team);
        // Both cities must be known, otherwise the minimum and the maximum both fail.
        if (!home || !team_city)
            return false;
        const int32_t miles = CITY::get_distance(home, team_city);
        // Strict comparisons again: a hometown exactly 100 miles away meets neither a minimum nor
        // a maximum of 100.
        return attribute == ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN ? miles > value : miles < value;
    }
    case ATTRIBUTE_PERSON_FOREIGN: {
        // Compares with the person's own league and does not read the value. player_foreign works
        // differently: it goes by the governing league, falls back on the last one and honours a
        // flag of 0.
        const LEAGUE* league = database ? database->get_league(person->league_id) : nullptr;
        return league && league->nation_id != person->nation_id;
    }
    default:
        return true;
    }
}

bool check_player_conditions(DATABASE* database, PLAYER* player, const PTRARRAY* conditions, bool main_actor)
{
    if (is_empty(conditions))
        return true;
    if (!player)
        return false;
    if (ignoring(database))
        return true;
    // An injured or suspended player, or one in an international complex, is turned down before
    // any condition is read. An empty list or the ignore flag has already returned by now, so such
    // a player can still be cast through those.
    if (player->injury_is_injured || player->suspension_games > 0 || player->is_in_international_complex())
        return false;
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        const int16_t v = condition->value;
        bool passes = true;
        switch (condition->attribute) {
        case ATTRIBUTE_PLAYER_POSITION:
            // Values from 1 to 10 name a position. 11 to 13 name a pitcher's role, so 12 needs
            // position 1 and role 12 together, and 14 takes everybody from position 2 to 10. Any
            // other value asks for nothing and passes.
            if (v >= 1 && v <= 10)
                passes = player->position == v;
            else if (v >= 11 && v <= 13)
                passes = player->position == 1 && player->role == v;
            else if (v == 14)
                passes = player->position >= 2 && player->position <= 10;
            break;
        case ATTRIBUTE_PLAYER_NATIONALITY_ID:
            passes = player->nation_id == v;
            break;
        case ATTRIBUTE_PLAYER_MORALE_MIN:
        case ATTRIBUTE_PLAYER_MORALE_MAX:
            // The cast makes the call go to the const form of compute_morale; on the plain pointer
            // a non-const overload would be preferred.
            passes = in_range(static_cast<const PLAYER*>(player)->compute_morale(), v,
                              condition->attribute == ATTRIBUTE_PLAYER_MORALE_MIN);
            break;
        case ATTRIBUTE_PLAYER_BMI_MIN:
            passes = player->get_body_mass_index() >= v;
            break;
        case ATTRIBUTE_PLAYER_BMI_MAX:
            passes = player->get_body_mass_index() <= v;
            break;
        case ATTRIBUTE_PLAYER_FA_NO_CONTRACT_OFFER_IN_30_DAYS:
            passes = flag_matches(v, player->has_recent_offer());
            break;
        case ATTRIBUTE_PLAYER_QUALITY_MIN:
        case ATTRIBUTE_PLAYER_QUALITY_MAX:
            passes = in_range(player->get_ability_tier(), v, condition->attribute == ATTRIBUTE_PLAYER_QUALITY_MIN);
            break;
        case ATTRIBUTE_PLAYER_POTENTIAL_MIN:
        case ATTRIBUTE_PLAYER_POTENTIAL_MAX:
            passes = in_range(player->get_potential_tier(), v, condition->attribute == ATTRIBUTE_PLAYER_POTENTIAL_MIN);
            break;
        case ATTRIBUTE_PLAYER_ON_ACTIVE:
        case ATTRIBUTE_PLAYER_ON_SECONDARY: {
            const TEAM* team = database ? database->get_team(player->team_id) : nullptr;
            // Without a team the player is on neither roster, so a flag of 0 passes him.
            const bool on = team && (condition->attribute == ATTRIBUTE_PLAYER_ON_ACTIVE
                                         ? team->is_on_active_roster(player->id)
                                         : team->is_on_40_man_roster(player->id));
            passes = flag_matches(v, on);
            break;
        }
        case ATTRIBUTE_PLAYER_IN_FEEDER: {
            const LEAGUE* own = database ? database->get_league(player->league_id) : nullptr;
            passes = flag_matches(v, own && own->feeding_league_id != 0);
            break;
        }
        case ATTRIBUTE_PLAYER_FA_ELIGIBLE: {
            const LEAGUE* governing = get_parent_league(player->league_id, database);
            // A missing governing league fails for both flag values, whereas in the feeder test
            // above a missing league just means "not in a feeder" and passes a 0.
            passes = governing && flag_matches(v, governing->is_free_agent_eligible(player));
            break;
        }
        default: {
            // Three testers are asked in turn: the plain record, then the one that may add up his
            // lines or read his league, then the person attributes. The first answer that is not
            // -1 decides, and an id none of them knows, such as a team attribute in an article's
            // list, passes.
            int known = player_condition(*player, condition->attribute, v);
            if (known < 0)
                known = player_league_condition(database, *player, condition->attribute, v);
            passes = known >= 0 ? known == 1 : check_person_conditions(player, database, condition->attribute, v);
            break;
        }
        }
        if (!passes)
            return false;
    }
    // Holds for the main actor only: a player who already leads an ongoing story is not taken as
    // the lead of another, even if he meets the conditions. In a side role he may appear in
    // several.
    return !(main_actor && is_main_actor_of_ongoing_story(database, OBJECT_KIND_PLAYER, player));
}

bool check_personnel_conditions(DATABASE* database, COACH* person, const PTRARRAY* conditions, bool main_actor)
{
    if (is_empty(conditions))
        return true;
    if (!person)
        return false;
    if (ignoring(database))
        return true;
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        int known = personnel_condition(*person, condition->attribute, condition->value);
        if (known < 0)
            known = personnel_league_condition(database, *person, condition->attribute, condition->value);
        // 0 is a refusal, 1 goes on to the next condition, and -1 hands the attribute to the
        // person tests, whose answer is then final. There is no injury or suspension test for
        // staff before this loop.
        if (known == 0 || (known < 0 && !check_person_conditions(person, database, condition->attribute,
                                                                   condition->value)))
            return false;
    }
    return !(main_actor && is_main_actor_of_ongoing_story(database, OBJECT_KIND_COACH, person));
}

bool check_storyline_conditions(STORYLINE* storyline, const CALENDAR_DATE* last_used, const PTRARRAY* conditions)
{
    if (is_empty(conditions))
        return true;
    // The league must stand in the first slot of the table, because the league tests at the end
    // take it from there without searching.
    if (!storyline || !storyline->sources || storyline->sources[0].type != DATA_OBJECT_LEAGUE ||
        !storyline->sources[0].object)
        return false;
    DATABASE* database = current_database;
    // A storyline with interaction needs a human behind its team. The search stops at the first
    // team that has an object, so a second team run by a human does not help when the first is
    // not.
    if (storyline->has_interaction) {
        TEAM* team = nullptr;
        for (int i = 0; i < STORY_SOURCE_COUNT && !team; ++i) {
            if (object_kind_of_type(storyline->sources[i].type) == OBJECT_KIND_TEAM)
                team = static_cast<TEAM*>(storyline->sources[i].object);
        }
        if (!team || !team->human_team || !database || !database->get_human_manager(team->human_id))
            return false;
    }
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        if (condition->attribute == ATTRIBUTE_STORYLINE_HAPPENS_ONLY_ONCE) {
            // A one-time storyline is refused once it has been used; any low byte but 1 puts no
            // limit on it.
            if (static_cast<uint8_t>(condition->value & 0xFF) == 1 && storyline->usage_count != 0)
                return false;
        } else if (condition->attribute == ATTRIBUTE_MIN_USAGE_INTERVAL_DAYS) {
            // A storyline that has not been used has no interval to wait for, and a value of 0 or
            // less sets none. Last used on the 1st with an interval of 30, it is refused up to the
            // 30th and allowed again on the 31st itself.
            if (last_used && last_used->is_set() && condition->value > 0) {
                CALENDAR_DATE allowed = *last_used;
                allowed.add_days(condition->value);
                if (storyline_today.is_earlier_than(allowed))
                    return false;
            }
        }
    }
    // The whole list goes on, including the two attributes handled above; the league tests do not
    // know them and let them pass. The ignore flag is first read in this call, so it does not lift
    // the one-time rule, the interval or the need for a human manager.
    return check_league_conditions(database, static_cast<LEAGUE*>(storyline->sources[0].object), conditions);
}

bool check_article_conditions(STORYLINE* storyline, const CALENDAR_DATE* last_used, const PTRARRAY* conditions)
{
    if (is_empty(conditions))
        return true;
    if (!storyline || !storyline->sources || storyline->sources[0].type != DATA_OBJECT_LEAGUE)
        return false;
    DATABASE* database = current_database;
    // The interval comes before the actors and has a counter of its own, so that an article still
    // waiting can be told apart from one whose cast does not fit. A refusal here leaves the actors
    // untested.
    for (int32_t i = 0; i < conditions->count; ++i) {
        const STORYLINE_CONDITION* condition = condition_at(conditions, i);
        if (condition->attribute != ATTRIBUTE_MIN_USAGE_INTERVAL_DAYS || condition->value <= 0 || !last_used ||
            !last_used->is_set())
            continue;
        CALENDAR_DATE allowed = *last_used;
        allowed.add_days(condition->value);
        if (storyline_today.is_earlier_than(allowed)) {
            // A saturating counter stays at its highest value instead of wrapping round to 0.
            saturating_increment(&storyline->interval_failures);
            return false;
        }
    }
    // The same list is put to each filled slot, and one refusal stops the article. A condition
    // binds every actor whose testers know it: person_age_min 30 must hold for two cast players
    // and a manager alike, while a team attribute touches the teams only.
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        const STORYLINE_DATA_SOURCE& source = storyline->sources[i];
        // Only a slot without a type is passed over. A slot that names a player, team, league or
        // staff member but has no object fails, because the list is known not to be empty here.
        if (source.type == DATA_OBJECT_NONE)
            continue;
        bool passes = true;
        // object is an untyped pointer and the slot's type alone picks the cast, so the two must
        // agree. Coaches and owners share a case because both are COACH records.
        switch (object_kind_of_type(source.type)) {
        case OBJECT_KIND_PLAYER:
            passes = check_player_conditions(database, static_cast<PLAYER*>(source.object), conditions,
                                             source.main_actor != 0);
            break;
        case OBJECT_KIND_TEAM:
            passes = check_team_conditions(database, static_cast<TEAM*>(source.object), conditions);
            break;
        case OBJECT_KIND_LEAGUE:
            passes = check_league_conditions(database, static_cast<LEAGUE*>(source.object), conditions);
            break;
        case OBJECT_KIND_COACH:
        case OBJECT_KIND_OWNER:
            passes = check_personnel_conditions(database, static_cast<COACH*>(source.object), conditions,
                                                source.main_actor != 0);
            break;
        default:
            break;
        }
        if (!passes) {
            saturating_increment(&storyline->article_condition_failures);
            return false;
        }
    }
    return true;
}

// Compares addresses, so the candidate must be the very record the ongoing stories point to; a
// copy of it would count as free. Without a database, an engine or an object nobody is busy and
// the answer is false.
bool is_main_actor_of_ongoing_story(DATABASE* database, int32_t object_kind, const void* object)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine || !object)
        return false;
    for (int32_t i = 0; i < engine->ongoing.count; ++i) {
        auto* story = static_cast<const ONGOING_STORY*>(engine->ongoing.get(i));
        for (const STORYLINE_DATA_SOURCE& source : story->sources) {
            // Only a slot marked as main actor counts, so someone with a side part in an ongoing
            // story can still lead a new one. The slot's kind has to match the kind asked for as
            // well.
            if (source.main_actor && source.object == object && object_kind_of_type(source.type) == object_kind)
                return true;
        }
    }
    return false;
}
