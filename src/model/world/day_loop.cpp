/*
 * Advances the simulated world by one day: it plays the day's open games, runs the steps that
 * belong to that day, moves the date on and then runs the new day's work. advance_world drives the
 * sequence and WORLD::sim_todays_games plays the schedule, with make_sim_status_text supplying the
 * progress dialog's text. Functions from other parts of the program come in through one set of
 * services, installed by set_day_loop_services. Order matters throughout: what stands before the
 * date change sees the day played, what stands after it sees the new day.
 */
#include "model/world/day_loop.h"

#include <cstdio>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/season_almanac.h"
#include "model/exchange/db_dump.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/storylines.h"
#include "model/world/consistency_files.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"
#include "platform/sys/pump.h"

namespace {

// Shared by the whole loop and replaced as a set. The card and upload hooks are skipped when null;
// without a save hook the database saves itself.
DAY_LOOP_SERVICES services;

constexpr uint32_t PUMP_INTERVAL_MS = 300;
constexpr int32_t GAMES_PER_PROGRESS_STEP = 10;
constexpr int32_t STORYLINE_CHANCE = 10;  // percent per league and day

// Compared with settings.auto_save_frequency at separate points of the day: daily saves come right
// after the date change, weekly ones on Mondays, monthly ones on the 1st, yearly ones at the end
// of 1 January. AUTO_SAVE_NEVER matches none of them.
enum AUTO_SAVE_FREQUENCY : uint8_t {
    AUTO_SAVE_NEVER = 0,
    AUTO_SAVE_YEARLY = 1,
    AUTO_SAVE_MONTHLY = 2,
    AUTO_SAVE_WEEKLY = 3,
    AUTO_SAVE_DAILY = 4,
};

// All four pairings are compared, since a team may be at home in one game and away in the other.
bool shares_team(const SCHEDULED_GAME* game, const SCHEDULED_GAME* watched)
{
    return game->home_team == watched->home_team || game->home_team == watched->away_team
           || game->away_team == watched->home_team || game->away_team == watched->away_team;
}

void save_game(DATABASE* database)
{
    if (!database)
        return;
    if (services.save_database)
        services.save_database(database);
    else
        database->save_database(false);
}

void write_profile_line(const WORLD* world, const LAP_SEQUENCE* laps)
{
    // By the time this runs the date has moved on, so the line carries the new day's date, not
    // that of the games played.
    KELM_STRING prefix(get_date_text(world->current_date, 2));
    prefix.append("\t");
    char total[64];
    std::snprintf(total, sizeof(total), "\tTotal: %.1f", get_lap_sequence_span(laps));
    KELM_STRING line;
    get_lap_sequence_text(&line, prefix.c_str(), laps, total);
    add_to_log_file("advance world performance profile", line.c_str(), true);
}

// Three decimals without the leading zero: .563, 1.000.
void append_percentage(KELM_STRING* text, double pct)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.3f", pct);
    text->append(buffer[0] == '0' && buffer[1] == '.' ? buffer + 1 : buffer);
}

void append_record(KELM_STRING* text, const TEAM* team, int32_t wins, int32_t losses, double pct)
{
    text->append(" - ");
    text->append(team->name.c_str());
    text->append(": ");
    text->append_int(wins);
    text->append("-");
    text->append_int(losses);
    text->append(", ");
    append_percentage(text, pct);
}

}  // namespace

// Both the count for the progress bar and the playing loop use this test, so they agree on which
// games belong to the day. A null game is not open.
bool is_open_game_of_day(const SCHEDULED_GAME* game, const CALENDAR_DATE& day)
{
    return game && !game->played && !game->deleted && game->day == day.day && game->month == day.month
           && game->year == day.year;
}

void set_day_loop_services(const DAY_LOOP_SERVICES& new_services)
{
    services = new_services;
}

// Starts with the date and adds the active manager's team only as far as it can be found: without
// a manager, team or league the date stands alone.
void make_sim_status_text(WORLD* world, KELM_STRING* text)
{
    if (!text)
        return;
    text->empty();
    if (!world)
        return;
    text->append(get_date_text(world->current_date, 2));

    DATABASE* database = world->database;
    HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    TEAM* team = manager && manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    if (!team)
        return;
    LEAGUE* league = world->get_league(manager->league_id);
    // A manager's league that cannot be found gives way to the team's own league.
    if (!league)
        league = world->get_league(team->league_id);
    if (!league)
        return;
    switch (league->league_state) {
    case LEAGUE_STATE_OFFSEASON:
        text->append(" - Offseason");
        break;
    case LEAGUE_STATE_PRESEASON:
        text->append(" - Preseason");
        break;
    case LEAGUE_STATE_PLAYOFFS:
        text->append(" - Playoffs");
        break;
    // The spring record is worked out from the split on the spot; the default case reads the
    // team's stored standing.
    case LEAGUE_STATE_SPRING_TRAINING: {
        WIN_LOSS_RECORD spring;
        team->calc_split_record(&spring, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
        text->append(" - Spring: ");
        append_record(text, team, spring.wins, spring.losses, spring.pct);
        break;
    }
    default: {
        const TEAM_STANDING& line = team->standing;
        append_record(text, team, line.w, line.l, line.pct);
        text->append(", ");
        text->append(games_behind_text(line.gb, GAMES_BEHIND_DECIMAL).c_str());
        text->append(" GB, ");
        text->append(ordinal_text(line.pos));
        break;
    }
    }
}

// Returns the average milliseconds per game played, or -1 when none was. Games of deleted leagues
// and those held back for the watched game are not counted in that average.
int32_t WORLD::sim_todays_games(bool show_progress)
{
    uint32_t start_tick = get_tick_count();
    // The count and the text serve only a dialog that shows them.
    int32_t steps = 0;
    if (show_progress) {
        int32_t count = 0;
        for (int32_t i = 0; i < scheduled_games.count; i++) {
            if (is_open_game_of_day(static_cast<const SCHEDULED_GAME*>(scheduled_games.get(i)), current_date))
                count++;
        }
        steps = count / GAMES_PER_PROGRESS_STEP;
        // A day of 1 to 9 games would divide to no steps, so it gets one.
        if (steps == 0 && count > 0)
            steps = 1;
        KELM_STRING status;
        make_sim_status_text(this, &status);
        open_progress_bar_dialog("Simulating (ESC for exit)", status.c_str(), steps, false);
    }

    int32_t taken = 0;
    int32_t played = 0;
    // The count is read again each round: a decided playoff series may
    // change the list while it is walked.
    for (int32_t i = 0; i < scheduled_games.count; i++) {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.get(i));
        if (!is_open_game_of_day(game, current_date))
            continue;
        LEAGUE* league = get_league(game->league_id);
        if (league && league->deleted) {
            // Marking the game deleted takes it out of is_open_game_of_day for good.
            game->deleted = 1;
        } else if (rts_watched_game && shares_team(game, rts_watched_game)) {
            // The game screen still holds one of the teams.
        } else {
            sim_a_game(game);
            played++;
        }
        if (show_progress && taken % GAMES_PER_PROGRESS_STEP == 0)
            step_progress_bar();
        // Counts every open game met, played or not, because the total behind the steps did so
        // too.
        taken++;
    }

    // Taken before the standings, so their cost stays out of the average.
    uint32_t end_tick = get_tick_count();
    if (show_progress && steps == 1)
        step_progress_bar();
    for (int32_t i = 0; i < leagues.count; i++) {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.get(i));
        if (league)
            calculate_standings(league);
    }
    if (show_progress)
        close_progress_bar_dialog();

    // Also keeps the division below from dividing by zero.
    if (played == 0)
        return -1;
    // Unsigned subtraction gives the right span even if the tick counter wrapped in between.
    return static_cast<int32_t>((end_tick - start_tick) / static_cast<uint32_t>(played));
}

// Returns true once the date has moved on, and false without a world or when an unfinished event
// needs the user. After such a stop the same day is taken up again by the next call, where games
// already marked played are passed over.
bool advance_world(WORLD* world, bool show_progress)
{
    if (!world)
        return false;
    DATABASE* database = world->database;
    WORLD_SETTINGS& settings = world->settings;

    // A new day: yesterday's marks go.
    if (database) {
        database->draft_aftermath = 0;
        database->last_shopped_player_id = 0;
    }
    // Null without a profiler; every stamp on null does nothing.
    LAP_SEQUENCE* laps = start_lap_sequence("advance_world");

    world->finish_games_in_progress();
    world->sim_todays_games(show_progress);
    add_lap_stamp(laps);

    // Stop when the user must act first; the date stays.
    world->rts_watched_game = nullptr;
    if (!world->check_unfinished_events())
        return false;
    world->clear_score_updates();
    world->clock_jumped = 0;
    add_lap_stamp(laps);

    if (database && database->storylines_enabled) {
        for (int32_t i = 0; i < world->leagues.count; i++) {
            LEAGUE* league = static_cast<LEAGUE*>(world->leagues.get(i));
            if (!league || league->deleted)
                continue;
            if (percent_chance(STORYLINE_CHANCE))
                start_random_storyline(league, database);
        }
        // Repeats until no story is due; each round applies the effects before the message is
        // made.
        while (process_due_ongoing_stories(database)) {
            apply_storyline_effects(database);
            create_storyline_msg(database);
        }
    }
    add_lap_stamp(laps);

    // Until the date moves on, the steps see the day just played.
    world->process_league_events();
    add_lap_stamp(laps);
    // Has to stand before the date change: the file names the last day simulated. If a game saved
    // at 10 June is played through 11 June and lost, the file's later date shows at the next load
    // that the text files ran ahead.
    write_last_date_simulated(world, database ? database->settings_folder : nullptr);
    add_lap_stamp(laps);
    // Still the old date, so year is the year that is ending.
    if (world->current_date.day == 31 && world->current_date.month == 12) {
        int32_t year = world->current_date.year;
        if (services.update_bb_card_files)
            services.update_bb_card_files(year);
        if (settings.archive_html_annually)
            create_season_almanac(year);
    }

    // A date reached before (an earlier state restored) keeps the real-time
    // state and the upload connection. The time of day does not count.
    world->current_date.add_days(1);
    // A reference, not a copy: everything below that uses today reads the world's current date.
    const CALENDAR_DATE& today = world->current_date;
    if (!today.equals(world->latest_date_simulated) && today.is_later_than(world->latest_date_simulated)) {
        world->latest_date_simulated = today;
        world->rts_running = 0;
        if (services.ftp_upload_reset)
            services.ftp_upload_reset();
    }
    add_lap_stamp(laps);

    // Daily save, the new year, the month's dump, season milestones: the
    // new-year work comes before the dumps, both before the milestones.
    if (settings.auto_save_frequency == AUTO_SAVE_DAILY)
        save_game(database);
    add_lap_stamp(laps);
    bool first_of_month = today.day == 1;
    bool new_year = first_of_month && today.month == 1;
    // On 1 January 2016 the yearly dump gets month 12 of 2015, and so does the monthly one below.
    // On 1 March 2016 the monthly dump gets month 2 of 2016.
    if (new_year) {
        world->do_new_year();
        run_automatic_db_dump(true, 12, today.year - 1);
    }
    add_lap_stamp(laps);
    if (first_of_month) {
        if (today.month == 1)
            run_automatic_db_dump(false, 12, today.year - 1);
        else
            run_automatic_db_dump(false, today.month - 1, today.year);
    }
    add_lap_stamp(laps);
    world->process_season_events();
    add_lap_stamp(laps);

    world->do_daily_league_checks();
    add_lap_stamp(laps);
    world->start_playoffs();
    add_lap_stamp(laps);
    world->update_players_daily();
    add_lap_stamp(laps);
    world->update_human_managers_daily();
    add_lap_stamp(laps);
    world->run_ai_general_managers();
    add_lap_stamp(laps);
    world->update_persons_daily();
    settings.game_just_created = 0;

    if (today.get_weekday() == MONDAY) {
        world->do_weekly_rankings();
        world->do_weekly_news();
        if (settings.auto_save_frequency == AUTO_SAVE_WEEKLY)
            save_game(database);
    }
    if (first_of_month) {
        world->do_monthly_updates();
        if (settings.auto_save_frequency == AUTO_SAVE_MONTHLY)
            save_game(database);
        // Happens on the 1st of February, April and every other even month.
        if (today.month % 2 == 0)
            DATABASE::clear_trade_answer_flags();
    }

    if (database && database->active_human_manager)
        process_manager_reminders(database->active_human_manager);
    add_lap_stamp(laps);

    world->process_daily_transactions();
    add_lap_stamp(laps);
    world->run_ai_trades();
    add_lap_stamp(laps);
    // An empty lap: the profile line keeps its twenty columns.
    add_lap_stamp(laps);
    // Placed after transactions and trades, so the yearly save holds the finished 1 January.
    if (new_year && settings.auto_save_frequency == AUTO_SAVE_YEARLY)
        save_game(database);
    add_lap_stamp(laps);

    // Keep the window alive, at most once per interval.
    if (get_tick_count() - last_pump_tick > PUMP_INTERVAL_MS) {
        pump_messages();
        last_pump_tick = get_tick_count();
    }

    // Without a lap sequence there is nothing to write.
    if (laps)
        write_profile_line(world, laps);
    return true;
}
