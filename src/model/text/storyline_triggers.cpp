/*
 * Translates storyline trigger events between ids, names and league event types, and passes a
 * fired event on to the storyline engine. Two constant tables hold the translations, and the
 * lookup functions only read them. An id from the league event mapping or the morale test is ready
 * to be given to trigger_storyline_event. That function checks the database's storyline switch and
 * engine, writes a trace if tracing is on, calls the observer and then lets
 * start_storyline_for_event decide whether a storyline begins. Id 0 means "no event" in each of
 * the lookups.
 */
#include "model/text/storyline_triggers.h"

#include <cstring>

#include "model/database/database.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_start.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

// One pointer for the whole process, so a second observer replaces the first instead of joining
// it.
STORYLINE_TRIGGER_OBSERVER storyline_trigger_observer = nullptr;

namespace {

// The name of each event id; null where the id has none (0 has no name
// storylines may use).
const char* const TRIGGER_EVENT_NAMES[TRIGGER_EVENT_COUNT] = {
    nullptr,  // 0
    "allstar_announcement",
    "allstar_game",
    "arbitration_hearings",
    "batter_of_month",
    "batter_of_year",  // 5
    "expansion_draft",
    "fantasy_draft",
    "fielder_of_year",
    "free_agents_file",
    "good_player_files_for_fa",  // 10
    "manager_of_year",
    "offseason_start",
    "pitcher_of_month",
    "pitcher_of_year",
    "player_asks_for_extension",  // 15
    "player_demands_trade",
    "player_of_week",
    "player_unhappy_with_role",
    "playoff_start",
    "preseason_start",  // 20
    "protection_lists",
    "rookie_draft",
    "rookie_draft_deadline",
    "rookie_draft_pool",
    "rookie_of_month",  // 25
    "rookie_of_year",
    "roster_expansion",
    "rule_5_draft",
    "season_ends",
    "season_start",  // 30
    "spring_start",
    "team_wins_championship",
    "trading_deadline",
    "two_players_brawl",
    "winter_meetings_ends",  // 35
    "winter_meetings_start",
    "player_announces_retirement",
    "hall_of_fame_announcement",
    "player_files_for_fa",
    "player_morale_decreases_to_unhappy",  // 40
    "player_morale_decreases_to_angry",
    "playoff_ends",
    "free_agent_player_signs_contract",
    "player_signs_extension",
    "player_retires",  // 45
    "player_traded",
    "player_drafted",
    nullptr,
    "player_placed_on_waivers",
    "player_claimed_off_waivers",  // 50
    "player_released",
    nullptr,
    nullptr,
    nullptr,
    "player_suspended",  // 55
    "player_commits_multiple_errors_in_game",
    "player_issues_over_5_walks_in_game",
    "player_reaches_every_1000th_hit_starting_at_2000",
    "player_reaches_every_100th_hr_starting_at_300",
    "player_reaches_every_1000th_rbi_starting_at_1000",  // 60
    "player_reaches_every_100th_sb_starting_at_500",
    "player_reaches_every_100th_w_starting_at_200",
    "player_reaches_every_1000th_k_starting_at_2000",
    "player_reaches_every_100th_s_starting_at_400",
    "manager_hired",  // 65
    "manager_fired",
    "manager_resigns",
    "manager_retires",
    "coach_hired",
    "coach_fired",  // 70
    "coach_resigns",
    "coach_retires",
    "retired_player_becomes_coach",
    "retired_player_becomes_manager",
    "retired_player_becomes_gm",  // 75
    "retired_player_becomes_scouting_director",
    nullptr,
    "league_announces_expansion",
    "team_relocates",
    "team_changes_name",  // 80
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,  // 85
    nullptr,
    "team_market_size_increases",
    "team_market_size_decreases",
    "team_fan_loyalty_increases",
    "team_fan_loyalty_decreases",  // 90
    "team_eliminated_from_postseason_contention",
    "team_clinches_postseason_berth",
    "team_clinches_division_title",
    "team_wins_game",
    "team_loses_game",  // 95
};

// League event types 1..32 and their trigger events (index = type).
constexpr int32_t LEAGUE_EVENT_TRIGGERS[] = {
    0,
    TRIGGER_FANTASY_DRAFT,          // 1
    TRIGGER_ROOKIE_DRAFT,           // 2
    TRIGGER_ROOKIE_DRAFT_POOL,      // 3
    TRIGGER_RULE_5_DRAFT,           // 4
    TRIGGER_TRADING_DEADLINE,       // 5
    TRIGGER_PROTECTION_LISTS,       // 6
    TRIGGER_EXPANSION_DRAFT,        // 7
    TRIGGER_ARBITRATION_HEARINGS,   // 8
    TRIGGER_ROSTER_EXPANSION,       // 9
    TRIGGER_PRESEASON_START,        // 10
    TRIGGER_SPRING_START,           // 11
    TRIGGER_SEASON_START,           // 12
    TRIGGER_SEASON_ENDS,            // 13
    TRIGGER_ALLSTAR_ANNOUNCEMENT,   // 14
    TRIGGER_PLAYOFF_START,          // 15
    TRIGGER_OFFSEASON_START,        // 16
    TRIGGER_FREE_AGENTS_FILE,       // 17
    TRIGGER_WINTER_MEETINGS_START,  // 18
    TRIGGER_WINTER_MEETINGS_ENDS,   // 19
    TRIGGER_ALLSTAR_GAME,           // 20
    TRIGGER_MANAGER_OF_YEAR,        // 21
    TRIGGER_BATTER_OF_YEAR,         // 22
    TRIGGER_PITCHER_OF_YEAR,        // 23
    TRIGGER_ROOKIE_OF_YEAR,         // 24
    TRIGGER_FIELDER_OF_YEAR,        // 25
    TRIGGER_ROOKIE_DRAFT_DEADLINE,  // 26
    0,                              // 27
    TRIGGER_FANTASY_DRAFT,          // 28
    TRIGGER_BATTER_OF_MONTH,        // 29
    TRIGGER_PITCHER_OF_MONTH,       // 30
    TRIGGER_ROOKIE_OF_MONTH,        // 31
    TRIGGER_PLAYER_OF_WEEK,         // 32
};

}  // namespace

// Scans the name table from id 1 and returns the index of the match, so a name's position in the
// table is its id. " Player_Traded " is reduced to "player_traded" and found at 46.
int32_t trigger_event_from_name(const char* name)
{
    if (name == nullptr)
        return 0;
    // The trimming and lower-casing work on a copy, so the caller's text stays as it was. The
    // table is all lower case, which makes the exact strcmp below ignore the case of the input.
    KELM_STRING key(name);
    key.trim();
    key.to_lower();
    for (int32_t id = 1; id < TRIGGER_EVENT_COUNT; ++id) {
        // Ids such as 48 have a null entry, so the null test must come before strcmp.
        if (TRIGGER_EVENT_NAMES[id] != nullptr && std::strcmp(TRIGGER_EVENT_NAMES[id], key.c_str()) == 0)
            return id;
    }
    return 0;
}

// The text pointer is used without a test and must not be null.
void get_trigger_event_name(int32_t event, KELM_STRING* text)
{
    // Slot 0 of the table is null, so without this branch 0 would be shown as an unknown id.
    if (event == TRIGGER_NOT_SET) {
        text->set("NOT_SET");
        return;
    }
    // The range is tested before the table is read, so -1 and 96 never index it.
    if (event < 0 || event >= TRIGGER_EVENT_COUNT || TRIGGER_EVENT_NAMES[event] == nullptr) {
        text->set("#unknown trigger ID");
        return;
    }
    text->set(TRIGGER_EVENT_NAMES[event]);
    text->to_upper();
}

int32_t trigger_event_for_league_event(int32_t league_event_type)
{
    // The table has 33 entries including slot 0, so type 32 is the last one mapped and 33 gives 0.
    // Types 1 and 28 share one trigger, so the mapping cannot be reversed.
    constexpr int32_t count = sizeof LEAGUE_EVENT_TRIGGERS / sizeof LEAGUE_EVENT_TRIGGERS[0];
    return league_event_type > 0 && league_event_type < count ? LEAGUE_EVENT_TRIGGERS[league_event_type] : 0;
}

// Reports one crossing at most. A fall from 35 to 5 passes both lines and gives the unhappy
// trigger, while 20 to 5 gives the angry one.
int32_t morale_fall_trigger(int32_t before, int32_t after)
{
    constexpr int32_t UNHAPPY_LINE = 30;
    constexpr int32_t ANGRY_LINE = 10;
    // Both comparisons are strict, so a value equal to the line lies on neither side of it: 35 to
    // 30 gives 0.
    if (before > UNHAPPY_LINE && after < UNHAPPY_LINE)
        return TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY;
    if (before > ANGRY_LINE && after < ANGRY_LINE)
        return TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY;
    return 0;
}

bool trigger_storyline_event(int32_t event, DATABASE* database, LEAGUE* league, void* object1, int32_t type1,
                             void* object2, int32_t type2, void* object3, int32_t type3)
{
    if (database == nullptr || !database->storylines_enabled || database->storyline_engine == nullptr)
        return false;
    // The display name is built only while tracing, which spares that work on ordinary triggers.
    if (gs_sl_trace_mode) {
        KELM_STRING name;
        get_trigger_event_name(event, &name);
        sl_trace(database->world ? &database->world->current_date : nullptr, "trigger event", name.c_str());
    }
    // Called before the engine decides, so the observer also sees events that start no storyline.
    // It receives only the first actor pair.
    if (storyline_trigger_observer != nullptr)
        storyline_trigger_observer(event, league, object1, type1);
    return start_storyline_for_event(database, event, league, object1, type1, object2, type2, object3, type3);
}
