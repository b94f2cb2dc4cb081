/*
 * Finds and imports a schedule file for a league and then lays out the season's calendar events
 * from the result. The search tries candidates from the most specific to the most general and
 * passes a LOADED_FILES record from step to step; the first step that sets its loaded flag ends
 * the search. Only then are the league's file names replaced and the events rebuilt, because the
 * calendar takes its end from the last scheduled game. The event builder can also be called by
 * itself, and it may move dates stored in the league.
 */
#include "model/season/season_schedule.h"

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/league/schedule_keys.h"
#include "model/season/league_allstars.h"
#include "model/season/league_season_steps.h"
#include "model/season/schedule_importer.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

// The types a new build replaces, deleted in this order.
constexpr int32_t REPLACED_TYPES[] = {
    LEAGUE_EVENT_SPRING_TRAINING_BEGINS, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, LEAGUE_EVENT_PLAYOFFS_BEGIN,
    LEAGUE_EVENT_PLAYER_OF_WEEK,         LEAGUE_EVENT_PITCHER_OF_MONTH,      LEAGUE_EVENT_BATTER_OF_MONTH,
    LEAGUE_EVENT_ROOKIE_OF_MONTH,        LEAGUE_EVENT_REGULAR_SEASON_ENDS,   LEAGUE_EVENT_ROSTER_EXPANSION,
    LEAGUE_EVENT_TRADING_DEADLINE,       LEAGUE_EVENT_FIRST_YEAR_DRAFT,      LEAGUE_EVENT_DRAFT_POOL_PUBLISHED,
    LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, LEAGUE_EVENT_INTL_SIGNING_PERIOD};

constexpr const char* LOG_NAME = "create_season_events";
// Counted back from opening day: 1 April gives 2 March.
constexpr int32_t SPRING_TRAINING_DAYS = 30;
// The least number of days from opening day to the first weekly award. Opening on a Wednesday, the
// next Monday is 5 days off and counts; opening on a Thursday it is 4 days off and is passed over.
constexpr int32_t DAYS_BETWEEN_WEEKLY_AWARDS = 5;
// The same threshold for the monthly awards: after an opening on 15 April, 1 May is 16 days off
// and counts; after one on 16 April the first awards come on 1 June.
constexpr int32_t DAYS_BETWEEN_MONTHLY_AWARDS = 16;

// Works on a copy, so the caller's date keeps its time of day.
CALENDAR_DATE day_only(const CALENDAR_DATE& date)
{
    CALENDAR_DATE day = date;
    day.hour = 0;
    day.minute = 0;
    day.second = 0;
    return day;
}

}  // namespace

// ---- Choosing a schedule file -------------------------------------------------

namespace {

constexpr const char* SCHEDULE_LOG = "Schedule";
constexpr const char* SCHEDULE_EXTENSION = ".lsdl";

// The message follows the league's name directly, so callers start it with their own separator.
void log_schedule(const LEAGUE& league, const std::string& message)
{
    std::string line = std::string("League = ") + league.name.c_str() + message;
    add_to_log_file(SCHEDULE_LOG, line.c_str());
}

// Levels count from 1, so level 2 reads entry 1, "AAA". Level 0 and levels above 10 give "All"
// instead of reading outside the table.
const char* schedule_level_code(uint8_t level)
{
    static const char* const CODES[] = {"ML", "AAA", "AA", "A", "S A", "R", "INT", "WL", "COL", "HS"};
    return level >= 1 && level <= 10 ? CODES[level - 1] : "All";
}

// The league's name as the start of a file name. The name comes from the
// league file: besides the characters no file name may hold, control
// characters and leading dots go, so the name stays a plain file of the
// schedules folder.
std::string league_file_name_part(const LEAGUE& league)
{
    // A copy is cleaned, so the league's own name stays as it is.
    KELM_STRING valid(league.name.c_str());
    make_valid_file_name(&valid, false);
    std::string part;
    for (const char* c = valid.c_str(); *c; ++c) {
        // Where char is signed, bytes above 0x7f would be negative and fall under the 0x20 test;
        // as unsigned values they are kept.
        unsigned char u = static_cast<unsigned char>(*c);
        // The dot test looks at what has been kept so far, so a whole run of leading dots goes,
        // even behind a dropped control character: "..Alpha" becomes "Alpha", while "A.B" keeps
        // its dot.
        if (u < 0x20 || u == 0x7f || (part.empty() && u == '.'))
            continue;
        part += *c;
    }
    return part;
}

// A sub_league of -1 stands for the whole league. An empty file name counts as a failed import, so
// callers may pass on a search result without testing it.
bool import_schedule_file(LEAGUE* league, const FOLDER& folder, const std::string& file, int32_t sub_league)
{
    if (file.empty())
        return false;
    SCHEDULE_IMPORTER importer(league->league_id, sub_league, &folder, file.c_str());
    return importer.import();
}

// With the default empty `current` the search has no file to continue after.
std::string first_file_with_prefix(const FOLDER& folder, const std::string& prefix, const char* current = "")
{
    return find_next_file_with_prefix(&folder, prefix.c_str(), SCHEDULE_EXTENSION, current).c_str();
}

// The four structure keys of the sub-league (-1: the whole league) in the
// order they are tried.
std::vector<std::string> structure_prefixes(const LEAGUE& league, int32_t sub_league)
{
    std::vector<std::string> keys;
    // The outer flag changes slowest: neither flag, separated, detailed, then both. Callers use
    // element 0 as the name of the whole group in their log lines, so the order shows there too.
    for (bool detailed : {false, true})
        for (bool separated : {false, true})
            keys.push_back(league.get_schedule_key(sub_league, separated, detailed).c_str());
    return keys;
}

// The first file of the first structure key that has one, after `current`
// in name order; empty when none has a file.
std::string find_structure_file(const LEAGUE& league, const FOLDER& folder, int32_t sub_league,
                                const std::string& current)
{
    // A later key is asked only when the keys before it have no file. Whether the file can be
    // imported plays no part here.
    for (const std::string& prefix : structure_prefixes(league, sub_league)) {
        std::string file = first_file_with_prefix(folder, prefix, current.c_str());
        if (!file.empty())
            return file;
    }
    return std::string();
}

// What a search step hands back; first and second end up as schedule_file_1 and schedule_file_2.
// The flag is separate from the names because first can be filled while one of two needed files is
// still absent.
struct LOADED_FILES {
    std::string first;
    std::string second;
    bool loaded = false;
};

// Separate schedules per sub-league make sense only when there are several and they do not play
// each other.
bool two_schedules_wanted(const LEAGUE& league)
{
    return league.sub_leagues.count > 1 && !league.rules_schedule_inter_league;
}

std::string two_schedules_text(bool on)
{
    return on ? " - use_two_schedules set to TRUE" : " - use_two_schedules set to FALSE";
}

// Another file of last season's family, or for a historical league the
// file of its season.
void find_replacement_file(LEAGUE* league, const FOLDER& folder, LOADED_FILES* result)
{
    // Only a season that ran on a single file can be renewed. With no first file, or with a second
    // one, the result stays unloaded and load_default_schedule returns false.
    if (league->schedule_file_1.is_empty() || !league->schedule_file_2.is_empty())
        return;
    // The old name is both the point the search continues from and a part of the log lines below.
    const std::string previous = league->schedule_file_1.c_str();
    const std::string previously = ". Previously used file = " + previous;
    const std::string prefix = get_schedule_key_of_file(previous.c_str()).c_str();
    std::string next = first_file_with_prefix(folder, prefix, previous.c_str());
    // A hit with "major_league" in its name is passed over by searching once more from that name.
    if (!next.empty() && next.find("major_league") != std::string::npos)
        next = first_file_with_prefix(folder, prefix, next.c_str());
    // Getting the old name back means the family offers no other file.
    if (next == previous) {
        log_schedule(*league, " - called by alter_schedule(), found no alternative schedule file" + previously);
    } else {
        log_schedule(*league, " - called by alter_schedule(), found alternative schedule file " + next + previously);
        if (import_schedule_file(league, folder, next, -1)) {
            result->first = next;
            result->loaded = true;
            log_schedule(*league, " - called by alter_schedule(), loaded schedule from " + next + previously);
            return;
        }
        log_schedule(*league,
                     " - called by alter_schedule(), tried to load schedule from " + next + ", but failed" + previously);
    }
    // Reached when no other file of the family was loaded; leagues that are not historical stop
    // here.
    if (!league->historical_league)
        return;
    // For season_year 1998 this is major_league_ml_c_1998.lsdl, or major_league_ml_c_1998_ap.lsdl
    // with historical lineups. The name is built without looking in the folder, so the import's
    // result decides.
    std::string season = "major_league_ml_c_" + std::to_string(league->season_year)
                         + (league->use_historical_lineups ? "_ap.lsdl" : ".lsdl");
    log_schedule(*league,
                 " - called by alter_schedule(), found season year matching schedule file " + season + previously);
    if (import_schedule_file(league, folder, season, -1)) {
        result->first = season;
        result->loaded = true;
        log_schedule(*league, " - called by alter_schedule(), loaded schedule from " + season + previously);
    } else {
        log_schedule(*league,
                     " - called by alter_schedule(), tried to load schedule from " + season + ", but failed" + previously);
    }
}

// Imports the file found (when one was) for the whole league; the log line
// names the sub-league when asked.
void try_whole_league_file(LEAGUE* league, const FOLDER& folder, const std::string& file,
                           const std::string& not_found_prefix, bool name_sub_league, LOADED_FILES* result)
{
    // An empty name means the search had no hit. The result is then left untouched, as it is after
    // a failed import, and the caller goes on to its next option.
    if (file.empty()) {
        log_schedule(*league, " - found no schedule file with prefix = " + not_found_prefix);
        return;
    }
    const std::string sub = name_sub_league ? ", sub league = -1" : "";
    if (import_schedule_file(league, folder, file, -1)) {
        result->first = file;
        // One file covers the whole league, so no second name may remain beside it.
        result->second.clear();
        result->loaded = true;
        log_schedule(*league, " - loaded schedule from " + file + sub);
    } else {
        log_schedule(*league, " - tried to load schedule from " + file + ", but failed" + sub);
    }
}

// Turns a missing file into the empty name that try_whole_league_file logs as not found.
std::string existing_file(const FOLDER& folder, const std::string& name)
{
    return folder.file_exists(name.c_str()) ? name : std::string();
}

// Each option runs only if those before it loaded nothing. The order therefore decides which file
// wins when several would fit.
void run_default_search(LEAGUE* league, const FOLDER& folder, LOADED_FILES* result)
{
    const std::string ap = league->use_historical_lineups ? "_ap" : "";
    if (league->historical_league) {
        log_schedule(*league, " - 1st option");
        log_schedule(*league, " - use_two_schedules set to FALSE, since this is an historical league");
        // This option goes by historical_year, while the later ones take the year from the
        // league's start date.
        std::string prefix = "major_league_ml_c_" + std::to_string(league->historical_year) + ap;
        try_whole_league_file(league, folder, first_file_with_prefix(folder, prefix), prefix, true, result);
        if (result->loaded)
            return;

        log_schedule(*league, " - 2nd option");
        log_schedule(*league, " - use_two_schedules set to FALSE, since this is an historical league");
        try_whole_league_file(league, folder, find_structure_file(*league, folder, -1, ""),
                              structure_prefixes(*league, -1)[0], true, result);
        if (result->loaded)
            return;
    }

    const std::string year = std::to_string(league->start_date.year);
    const std::string two = two_schedules_text(two_schedules_wanted(*league));
    // A league whose cleaned name is Alpha at level 2 gives "Alpha_AAA_c_". With the year 2014 the
    // exact file looked for is Alpha_AAA_c_2014.lsdl.
    const std::string league_prefix =
        league_file_name_part(*league) + "_" + schedule_level_code(league->league_level) + "_c_";
    log_schedule(*league, " - " + year + " - 3rd option with year");
    log_schedule(*league, " - " + year + two);
    std::string with_year = league_prefix + year + SCHEDULE_EXTENSION;
    try_whole_league_file(league, folder, existing_file(folder, with_year), with_year, false, result);
    if (result->loaded)
        return;

    log_schedule(*league, " - 3rd option without year");
    log_schedule(*league, two);
    // Without the year the prefix accepts a file of any year for this league and level.
    try_whole_league_file(league, folder, first_file_with_prefix(folder, league_prefix), league_prefix, false,
                          result);
    if (result->loaded)
        return;

    // Level 1 leagues may fall back on the majors' file, but only on the one for exactly this
    // year.
    if (league->league_level == 1) {
        log_schedule(*league, " - " + year + " - option league level = majors, with year");
        log_schedule(*league, " - " + year + two);
        std::string majors = "major_league_ml_c_" + year + ap + SCHEDULE_EXTENSION;
        try_whole_league_file(league, folder, existing_file(folder, majors), majors, false, result);
        if (result->loaded)
            return;
    }

    // The number of attempts follows the number of sub-leagues: none without sub-leagues, and one
    // for a single sub-league.
    for (int32_t attempt = 1; attempt <= league->sub_leagues.count && !result->loaded; ++attempt) {
        log_schedule(*league, " - 4th option");
        // The second attempt is for the whole league even when separate schedules are wanted. With
        // two sub-leagues that do not meet, attempt 1 looks for a file for each and attempt 2 for
        // one file for both.
        bool two_mode = attempt != 2 && two_schedules_wanted(*league);
        if (attempt != 2 && !two_mode)
            log_schedule(*league, " - use_two_schedules set to FALSE");
        log_schedule(*league, " - attempt " + std::to_string(attempt) + ", use_two_schedules set to "
                                  + (two_mode ? "TRUE" : "FALSE"));
        // An earlier attempt may have stored one of its two names before falling short, so each
        // attempt starts empty.
        result->first.clear();
        result->second.clear();
        std::string current;
        int32_t count = 0;
        // In two mode the loop runs over the sub-league indexes from 0; otherwise it runs once,
        // with -1.
        const int32_t first_sub = two_mode ? 0 : -1;
        const int32_t last_sub = two_mode ? league->sub_leagues.count - 1 : -1;
        for (int32_t sub = first_sub; sub <= last_sub; ++sub) {
            std::string file = find_structure_file(*league, folder, sub, current);
            const std::string sub_text = ", sub league = " + std::to_string(sub);
            if (file.empty()) {
                log_schedule(*league, " - found no schedule file with prefix = " + structure_prefixes(*league, sub)[0]);
            } else if (import_schedule_file(league, folder, file, sub)) {
                (count == 1 ? result->second : result->first) = file;
                // The count also chooses the slot for the next file: the first import goes to
                // first, the one after it to second.
                ++count;
                log_schedule(*league, " - loaded schedule from " + file + sub_text);
            } else {
                log_schedule(*league, " - tried to load schedule from " + file + ", but failed" + sub_text);
            }
            // The next sub-league's search continues after this file, so that both do not settle
            // on the same one. When nothing was found, the search starts again from the beginning.
            if (two_mode)
                current = file;
        }
        // Two mode needs two imports. With one file of two the attempt fails and the next one
        // begins.
        result->loaded = count == (two_mode ? 2 : 1);
    }
}

}  // namespace

// The league's file names and events are changed only after a successful import; on the early
// returns they stay as they were.
bool load_default_schedule(LEAGUE* league, bool renew_previous)
{
    if (!league)
        return false;
    FOLDER folder;
    // Without the custom data folder there is nowhere to look.
    if (!select_macro_folder(&folder, "$MYCUSTDATA"))
        return false;
    if (!folder.enter_sub_folder("schedules", true)) {
        error_msgbox("LEAGUE::load_default_schedule - could not create disk manager");
        return false;
    }
    LOADED_FILES result;
    if (renew_previous)
        find_replacement_file(league, folder, &result);
    else
        run_default_search(league, folder, &result);
    // Returning here keeps last season's names, which a later call with renew_previous needs as
    // its starting point.
    if (!result.loaded)
        return false;

    // The empty tests matter: a league on one file has an empty second name both now and last
    // season, and those two would otherwise pass for a repeated file. The comparison must also
    // come before the names are overwritten below.
    if (!renew_previous && ((!result.first.empty() && result.first == league->schedule_file_1.c_str())
                            || (!result.second.empty() && result.second == league->schedule_file_2.c_str()))) {
        alter_schedule(league, false, true);
        log_schedule(*league, " - loaded same schedule file as prevoious season, had to call alter_schedule to mix teams");
    }
    league->schedule_file_1.set(result.first.c_str());
    league->schedule_file_2.set(result.second.c_str());
    league->structure_changed = 0;
    // Comes last because the events depend on the imported games. A draft year already set is
    // kept.
    create_season_events(league, true);
    return true;
}

// Does nothing without a league or a world. Dates are corrected before the events that use them
// are added, so the stored dates and the calendar agree.
void create_season_events(LEAGUE* league, bool keep_draft_year)
{
    WORLD* world = get_game_world();
    if (!league || !world)
        return;
    const int32_t id = league->league_id;
    const CALENDAR_DATE today = world->current_date;
    // The old events go first; done after the additions, this would mark the new ones as well. The
    // signing deadline of the draft is in the list but is not added again below, so a rebuild
    // leaves none.
    for (int32_t type : REPLACED_TYPES)
        world->mark_events_done(id, type);

    // Dates set for a longer season than the schedule holds move to 80 % of
    // it; the day count ignores the times of day. A league without an
    // opening day has no season to fit them into: they stay.
    CALENDAR_DATE end = league->get_last_scheduled_game_date();
    const int32_t season_days = day_only(end).days_since(day_only(league->start_date));
    // Integer division rounds the fifth down and the result up: 152 days give 152 - 30 = 122,
    // which from 1 April is 1 August.
    const int32_t four_fifths = season_days - season_days / 5;
    const bool has_season = end.is_set() && league->start_date.is_set();
    // A date is touched only if its rule is on and it lies after the last game; otherwise the
    // league keeps what was set.
    if (has_season && league->rules_expanded_roster_limit > 0 && league->roster_expand_date.is_later_than(end)) {
        league->roster_expand_date = league->start_date;
        league->roster_expand_date.add_days(four_fifths);
    }
    if (has_season && league->rules_trading && league->trade_deadline_date.is_later_than(end)) {
        league->trade_deadline_date = league->start_date;
        league->trade_deadline_date.add_days(four_fifths);
    }
    add_to_log_file(LOG_NAME, (std::string("League = ") + league->name.c_str() + " - deleted season events").c_str());

    CALENDAR_DATE day = league->start_date;
    if (league->rules_spring_training) {
        day.subtract_days(SPRING_TRAINING_DAYS);
        // A start that is today or already past gets no event, as when the calendar is rebuilt
        // during the season.
        if (day.is_later_than(today))
            world->add_event(day, LEAGUE_EVENT_SPRING_TRAINING_BEGINS, id, "Spring Training Begins");
        // Brings the date back to opening day whether or not the event was added; the opening
        // event and the award loop below both start from it.
        day.add_days(SPRING_TRAINING_DAYS);
    }
    world->add_event(day, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, id, "OPENING DAY");

    end = league->get_last_scheduled_game_date();
    if (league->stats_detail >= 1) {
        int32_t since_weekly = 0;
        int32_t since_monthly = 0;
        // The day moves on before it is tested, so opening day gets no award and the day of the
        // last game can. A season of one day does not enter the loop.
        while (day.is_earlier_than(end)) {
            day.add_days(1);
            ++since_weekly;
            ++since_monthly;
            // The threshold decides only the first award after opening day, since later Mondays
            // are 7 days apart; likewise the firsts of the month below are at least 28 days apart.
            if (day.get_weekday() == MONDAY && since_weekly >= DAYS_BETWEEN_WEEKLY_AWARDS) {
                world->add_event(day, LEAGUE_EVENT_PLAYER_OF_WEEK, id,
                                 make_player_of_week_event_name(week_of_year(day)).c_str());
                since_weekly = 0;
            }
            if (day.day == 1 && since_monthly >= DAYS_BETWEEN_MONTHLY_AWARDS) {
                world->add_event(day, LEAGUE_EVENT_BATTER_OF_MONTH, id, "Batter of the Month Award Announcement");
                world->add_event(day, LEAGUE_EVENT_PITCHER_OF_MONTH, id, "Pitcher of the Month Award Announcement");
                if (league->parent_league_id == 0)
                    world->add_event(day, LEAGUE_EVENT_ROOKIE_OF_MONTH, id, "Rookie of the Month Award Announcement");
                since_monthly = 0;
            }
        }
    }

    // A league with a parent gets none of the events in this block, even if its own rules are on.
    if (league->parent_league_id == 0) {
        const std::string abbr = league->abbr.c_str();
        // A league tied to another through feeding_league_id gets no signing period, nor does one
        // with an amount of 0.
        if (league->feeding_league_id == 0 && league->intl_amateur_fa_amount > 0)
            world->add_event(league->intl_fa_reveal_date, LEAGUE_EVENT_INTL_SIGNING_PERIOD, id,
                             "International FA Signing Period Begins");
        if (league->rules_expanded_roster_limit > 0)
            world->add_event(league->roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION, id,
                             (abbr + " Roster Expansion").c_str());
        if (league->rules_amateur_draft) {
            // A reference, so a moved draft year is stored in the league and not just in the
            // event.
            CALENDAR_DATE& draft = league->draft_date;
            // This year and next are accepted. With today in 2014, drafts of 2011 and 2019 move to
            // 2014 and one of 2015 stays.
            if (!keep_draft_year && (draft.year > today.year + 1 || draft.year < today.year))
                draft.set_year(today.year);
            // Must follow the step above, which can itself produce a date already past: on 10 June
            // 2014 a draft of 5 June moves to 2015.
            if (today.is_later_than(draft))
                draft.set_year(draft.year + 1);
            world->add_event(draft, LEAGUE_EVENT_FIRST_YEAR_DRAFT, id, (abbr + " First-Year Player Draft").c_str());
            // Derived from the final draft date, so it follows any change of year.
            CALENDAR_DATE pool = draft;
            pool.subtract_days(league->draft_pool_reveal_days);
            if (today.is_later_than(pool)) {
                // The pool is published at once unless nobody could be drafted:
                // then it waits a day.
                int32_t eligible = 0;
                // A league without a draft object counts as having nobody eligible.
                if (league->amateur_draft) {
                    // The list has to be built before its count is read.
                    league->amateur_draft->build_eligible_player_list();
                    eligible = league->amateur_draft->eligible_players.count;
                }
                if (eligible == 0) {
                    pool = today;
                    pool.add_days(1);
                }
            }
            world->add_event(pool, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, id,
                             (abbr + " First-Year Player Draft Pool Is Published").c_str());
        }
        if (league->rules_trading)
            world->add_event(league->trade_deadline_date, LEAGUE_EVENT_TRADING_DEADLINE, id, "Trading Deadline");
    }

    world->add_event(end, LEAGUE_EVENT_REGULAR_SEASON_ENDS, id, "Regular Season Ends");
    if (league->allstar_game)
        make_allstar_game_events(league);
    if (!league->playoffs_disabled) {
        CALENDAR_DATE playoffs = end;
        // One day lies free between the last game and the playoffs: an end on 28 September gives
        // 30 September.
        playoffs.add_days(2);
        world->add_event(playoffs, LEAGUE_EVENT_PLAYOFFS_BEGIN, id, "PLAYOFFS BEGIN");
    }
    std::string text = std::string("League = ") + league->name.c_str() + " - created season events, start_date=";
    text += get_date_text(league->start_date, 2);
    text += ", end_date=";
    text += get_date_text(end, 2);
    add_to_log_file(LOG_NAME, text.c_str());
}
