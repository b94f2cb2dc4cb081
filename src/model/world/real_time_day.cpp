// The real-time day: today's games side by side on one clock, the ticker
// and the live uploads, and its end before the day loop goes on.

#include "model/world/real_time_day.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/pump.h"

namespace {

// The archive page is named by the date as year-month-day.
constexpr int ARCHIVE_DATE_STYLE = 14;

// Shared by every world in the process. Each member may be null, so each use below tests its
// pointer first.
REAL_TIME_SERVICES services;
bool (*live_schedule_refresh)() = nullptr;

uint32_t now()
{
    return services.tick_count ? services.tick_count() : get_tick_count();
}

void mark_pages()
{
    if (services.mark_all_pages_for_update)
        services.mark_all_pages_for_update();
}

// Both settings are needed. broadcast_rts checks this itself, so callers may call it without
// asking first.
bool broadcasting(const WORLD* world)
{
    return world->settings.online_league_mode && world->settings.broadcast_enabled;
}

// The universal start time (HHMM) as seconds of the clock.
int32_t start_clock_of(const SCHEDULED_GAME* game)
{
    // A start of 1905 gives 19 * 3600 + 5 * 60 = 68700. Dividing the raw value by 100 splits hours
    // from minutes, so it must not be treated as a count of minutes.
    const int32_t time = game->get_universal_start_time(0);
    return (time / 100) * 3600 + (time % 100) * 60;
}

// Puts a game on the day's clock: one that started at 47100 and has played 600 seconds stands at
// 47700.
int32_t game_clock(const GAME* game)
{
    return game->start_seconds + game->game_seconds;
}

// A club in one of the games the real-time day plays in the background.
bool team_in_real_time_game(const WORLD* world, int32_t team_id)
{
    for (int32_t i = 0; i < world->games_in_progress.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const GAME*>(world->games_in_progress.get(i))->scheduled_game;
        if (game && (game->home_team == team_id || game->away_team == team_id))
            return true;
    }
    return false;
}

// Also true when both arguments are the same entry, so the watched game counts as sharing a team
// with itself.
bool shares_team(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
{
    return a->home_team == b->home_team || a->home_team == b->away_team || a->away_team == b->home_team ||
           a->away_team == b->away_team;
}

// Today's games of every league, earliest universal start first; equal
// times keep the schedule's order.
std::vector<SCHEDULED_GAME*> todays_games_by_start(WORLD* world)
{
    PTRARRAY list;
    world->get_games_on_date(&list, 0, world->current_date);
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
            games.push_back(game);
    // The start times are worked out once per game, and the comparison looks at them alone.
    // Comparing whole pairs would order equal times by pointer and lose the schedule's order.
    std::vector<std::pair<int32_t, SCHEDULED_GAME*>> keyed;
    for (SCHEDULED_GAME* game : games)
        keyed.emplace_back(start_clock_of(game), game);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        games[i] = keyed[i].second;
    return games;
}

// Does not tell whether the game is already running; start_due_real_time_games asks
// is_game_running for that.
bool startable(const WORLD* world, const SCHEDULED_GAME* game)
{
    return !game->deleted && !game->played && game->game_type != GAME_TYPE_ALL_STAR &&
           game != world->rts_watched_game;
}

// Plays the game on until its time reaches the clock or it is over.
void catch_up(GAME* game, int32_t clock)
{
    // A pitch is never split, so the game may end up a little past the clock and then waits until
    // the clock passes it. A game that starts later than the clock is left alone.
    while (!game->game_over && game_clock(game) < clock) {
        const int32_t before = game_clock(game);
        game->sim_one_pitch(0);
        // A pitch that takes no time must not hold the day forever.
        if (game_clock(game) == before)
            game->game_seconds++;
    }
}

bool team_in_league(const DATABASE* database, int32_t team_id, int32_t league_id)
{
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    return team && team->league_id == league_id;
}

// One club in the league is enough, so a game between two leagues counts for both.
bool game_of_league(const DATABASE* database, const SCHEDULED_GAME* game, int32_t league_id)
{
    return team_in_league(database, game->home_team, league_id) ||
           team_in_league(database, game->away_team, league_id);
}

// Far beyond any game; a game still going after this many pitches is broken.
constexpr int32_t MAX_PITCHES_TO_FINISH = 100000;

}  // namespace

void WORLD::finish_games_in_progress()
{
    // Each running game is played on to its end. One that cannot be (it has
    // no scheduled game or teams, or it does not end) is dropped, and its
    // scheduled game, no longer in progress, is simulated below with the
    // rest of the day.
    for (int32_t i = 0; i < games_in_progress.count; i++) {
        GAME* game = static_cast<GAME*>(games_in_progress.get(i));
        // An entry already marked played is passed over so its result is not booked a second time.
        // The games skipped here still leave the list below.
        if (!game || !game->scheduled_game || !game->teams[0] || !game->teams[1] || game->scheduled_game->played)
            continue;
        for (int32_t pitch = 0; pitch < MAX_PITCHES_TO_FINISH && !game->game_over; pitch++)
            game->sim_one_pitch(0);
        if (game->game_over)
            game->finish_game();
        else
            game->drop_ghost_players();
    }
    // The list is emptied before the flags are cleared and the rest of the day is simulated, so no
    // half-played game remains beside its simulated result.
    games_in_progress.remove_all();
    for (int32_t i = 0; i < scheduled_games.count; i++) {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.get(i));
        if (game && game->in_progress && !game->played)
            game->in_progress = 0;
    }
    // From here on run_real_time_step returns at once.
    rts_running = 0;
    sim_todays_games(false);
    // The live page and the day's archive show the day's final scores.
    broadcast_rts(this, 0);
    broadcast_rts(this, 1);
    rts_watched_game = nullptr;
}

// Replaces the whole set: a member left null in the given one also removes the service registered
// before.
void set_real_time_services(const REAL_TIME_SERVICES& given)
{
    services = given;
}

void set_live_schedule_refresh(bool (*refresh)())
{
    live_schedule_refresh = refresh;
}

std::string join_remote_path(const char* base, const char* tail)
{
    // Null parts count as empty, so a null tail still leaves the joining slash at the end.
    std::string path = base ? base : "";
    path += "/";
    path += tail ? tail : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    // A web address keeps the "//" of its scheme ("http://host"): the
    // upload engine joins the reports' address the same way as its folder.
    size_t from = 0;
    const size_t scheme = path.find("://");
    if (scheme != std::string::npos && scheme > 0 &&
        std::all_of(path.begin(), path.begin() + std::ptrdiff_t(scheme), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        }))
        from = scheme + 3;
    // One slash goes per pass and the search starts over, so a run of three becomes two and then
    // one.
    for (size_t at = path.find("//", from); at != std::string::npos; at = path.find("//", from))
        path.erase(at, 1);
    return path;
}

bool WORLD::is_game_running(const SCHEDULED_GAME* game) const
{
    if (!game)
        return false;
    if (screen_game.scheduled == game)
        return true;
    for (int32_t i = 0; i < games_in_progress.count; ++i)
        if (static_cast<const GAME*>(games_in_progress.get(i))->scheduled_game == game)
            return true;
    return false;
}

bool WORLD::team_in_running_game(int32_t team_id) const
{
    // An unknown side of the screen's game is stored as 0, so without the check on team_id an id
    // of 0 would match it.
    if (team_id > 0 && screen_game.game && (screen_game.teams[0] == team_id || screen_game.teams[1] == team_id))
        return true;
    return team_in_real_time_game(this, team_id);
}

void WORLD::hold_screen_game(const GAME* game)
{
    // Cleared first, so a null game simply releases whatever was held.
    screen_game = {};
    if (!game)
        return;
    screen_game.game = game;
    screen_game.scheduled = game->scheduled_game;
    for (int32_t side = 0; side < 2; ++side) {
        // Side 0 is the away club and side 1 the home club. The schedule's ids come first, and the
        // game's own teams are asked only when the entry is missing or names no club.
        const int32_t scheduled_team = !game->scheduled_game ? 0
                                       : side == 0           ? game->scheduled_game->away_team
                                                             : game->scheduled_game->home_team;
        screen_game.teams[side] = scheduled_team > 0 ? scheduled_team
                                  : game->teams[side] ? game->teams[side]->team_id
                                                      : 0;
    }
}

void WORLD::let_go_screen_game(const GAME* game)
{
    // Releases only the game that is held, so an older game let go late does not drop the one the
    // screen has taken since.
    if (game && screen_game.game == game)
        screen_game = {};
}

bool WORLD::real_time_game_blocked(const SCHEDULED_GAME* game) const
{
    if (!game)
        return true;
    const SCHEDULED_GAME* watched = rts_watched_game;
    // The background games alone: the watched game is often the screen's
    // own, whose clubs would otherwise block every game of the day.
    if (watched && (shares_team(game, watched) || team_in_real_time_game(this, watched->home_team) ||
                    team_in_real_time_game(this, watched->away_team)))
        return true;
    // This keeps a club out of two games at once: the second game of a doubleheader waits until
    // the first has left the list.
    if (team_in_running_game(game->home_team) || team_in_running_game(game->away_team))
        return true;
    // An affiliate waits while its parent organisation's league plays off.
    for (int32_t team_id : {game->home_team, game->away_team}) {
        const TEAM* team = database ? database->get_team(team_id) : nullptr;
        const TEAM* parent = team && team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
        const LEAGUE* league = parent ? database->get_league(parent->league_id) : nullptr;
        if (league && league->league_state == LEAGUE_STATE_PLAYOFFS)
            return true;
    }
    return false;
}

// A false result does not mean nothing changed. The speed, the score updates and the watched game
// are set before the check for games already running.
bool WORLD::start_real_time_day(SCHEDULED_GAME* watched)
{
    if (rts_speed == 0)
        rts_speed = 1;
    clear_score_updates();
    rts_watched_game = watched;
    if (games_in_progress.count > 0)
        return false;
    // Each started game joins the list at once, so the block check for the next one sees its
    // clubs. With games at 13:05 and 19:05 for one club, only the first starts here.
    for (SCHEDULED_GAME* game : todays_games_by_start(this)) {
        if (!startable(this, game) || real_time_game_blocked(game))
            continue;
        if (GAME* running = start_game_for_real_time_sim(game)) {
            running->start_seconds = start_clock_of(game);
            games_in_progress.add(running);
        }
    }
    // With no game started, rts_running and the clock keep their values.
    if (games_in_progress.count == 0)
        return false;

    // The clock starts with the user's league's first game, or the day's.
    const GAME* pace = static_cast<GAME*>(games_in_progress.get(0));
    // The games were added in order of start, so the first match is the league's earliest. An
    // online league paces the day by the earliest game of any league.
    if (!settings.online_league_mode) {
        for (int32_t i = 0; i < games_in_progress.count; ++i) {
            const GAME* game = static_cast<GAME*>(games_in_progress.get(i));
            if (game_of_league(database, game->scheduled_game, current_league_id)) {
                pace = game;
                break;
            }
        }
    }
    rts_clock = start_clock_of(pace->scheduled_game);
    // The clock already stands at a first game, and while this is set run_real_time_step does not
    // jump it forward.
    clock_jumped = 1;
    rts_last_tick = now();
    // Zero makes the first refresh due at the next step, as the tick is normally far beyond a
    // second.
    rts_last_refresh = 0;
    rts_last_broadcast = 0;
    rts_running = 1;
    if (broadcasting(this)) {
        broadcast_rts(this, 0);
        rts_last_broadcast = now();
    }
    return true;
}

void WORLD::start_due_real_time_games()
{
    for (SCHEDULED_GAME* game : todays_games_by_start(this)) {
        if (!startable(this, game) || real_time_game_blocked(game) || is_game_running(game))
            continue;
        if (GAME* running = start_game_for_real_time_sim(game)) {
            // A game that had to wait starts at the present clock. If it was due at 54000 and its
            // club came free at 57600, keeping 54000 would make catch_up play a whole hour of it
            // in one go.
            running->start_seconds = std::max(start_clock_of(game), rts_clock);
            games_in_progress.add(running);
        }
    }
}

bool WORLD::remove_finished_games()
{
    bool removed = false;
    // The index moves on only past a game that stays; after a removal the next game has slid into
    // the same place.
    for (int32_t i = 0; i < games_in_progress.count;) {
        GAME* game = static_cast<GAME*>(games_in_progress.get(i));
        if (!game->game_over) {
            ++i;
            continue;
        }
        // The order matters: the result is booked while the game still exists, and the screen's
        // pointer to it is cleared before remove_at deletes it.
        game->finish_game();
        let_go_screen_game(game);
        games_in_progress.remove_at(i);  // deletes the game, which keeps its replay
        removed = true;
    }
    return removed;
}

// Every path returns false, so what a step did shows only in the world's state. A step does
// nothing until a full second has passed since the last one.
bool WORLD::run_real_time_step()
{
    if (rts_speed == 0 || rts_running == 0)
        return false;
    const uint32_t tick = now();
    // Unsigned subtraction stays right when the tick count wraps: from 4294967000 to 704 gives
    // 1000.
    const uint32_t elapsed = tick - rts_last_tick;
    if (elapsed < 1000)
        return false;
    // Whole seconds are rounded before the speed is applied: 2400 ms at speed 60 moves the clock 2
    // * 60 = 120 seconds, and 1500 ms counts as 2.
    rts_clock += static_cast<int32_t>(std::lround(elapsed / 1000.0)) * rts_speed;
    rts_last_tick = tick;

    bool league_started = false;
    // -1 means that no game of the user's league is still to come.
    int32_t earliest_to_come = -1;
    for (int32_t i = 0; i < games_in_progress.count; ++i) {
        GAME* game = static_cast<GAME*>(games_in_progress.get(i));
        if (game_of_league(database, game->scheduled_game, current_league_id)) {
            if (rts_clock >= game->start_seconds)
                league_started = true;
            else if (earliest_to_come < 0 || game->start_seconds < earliest_to_come)
                earliest_to_come = game->start_seconds;
        }
        catch_up(game, rts_clock);
    }
    // Only a finished game frees clubs, so the waiting games are looked at again only then.
    if (remove_finished_games())
        start_due_real_time_games();
    // Skips the wait when none of the user's league's games has started. With the clock at 46800
    // and its first start at 68700, the clock goes to 68700, and the other games catch up in the
    // next step.
    if (!league_started && earliest_to_come >= 0 && !clock_jumped) {
        clock_jumped = 1;
        rts_clock = earliest_to_come;
    }

    if (games_in_progress.count > 0) {
        if (tick - rts_last_refresh >= 1000 && services.refresh_top_bar)
            services.refresh_top_bar();
        // The interval setting is in seconds and the ticks are in milliseconds.
        if (broadcasting(this) && tick - rts_last_broadcast >= settings.broadcast_interval * 1000u) {
            broadcast_rts(this, 0);
            rts_last_broadcast = tick;
        }
        const bool popup = services.count_shown_popups && services.count_shown_popups() > 0;
        // rts_last_refresh moves only when this refresh reports true, so with another page open
        // the top bar is refreshed at each step.
        bool (*refresh)() = services.refresh_live_schedule ? services.refresh_live_schedule : live_schedule_refresh;
        if (!popup && tick - rts_last_refresh >= 1000 && refresh && refresh())
            rts_last_refresh = tick;
        return false;
    }

    // No game is left. While the world has been simulated up to a later date, the next day begins
    // here. If start_real_time_day finds no game to start, it leaves rts_running alone, so a later
    // step can come here again and pass the empty day.
    if (latest_date_simulated.is_later_than(current_date)) {
        if (advance_world(this, false)) {
            start_real_time_day(nullptr);
            mark_pages();
            return false;
        }
        rts_running = 0;
        if (broadcasting(this))
            broadcast_rts(this, 1);
    } else {
        rts_running = 0;
        if (broadcasting(this)) {
            broadcast_rts(this, 0);
            broadcast_rts(this, 1);
        }
    }
    mark_pages();
    return false;
}

void WORLD::advance_real_time_games_to(int32_t clock)
{
    rts_clock = clock;
    for (int32_t i = 0; i < games_in_progress.count; ++i) {
        GAME* game = static_cast<GAME*>(games_in_progress.get(i));
        // The watched game is played in front of the user at its own pace, so the clock moving to
        // its time must not simulate it as well.
        if (rts_watched_game && game->scheduled_game == rts_watched_game)
            continue;
        catch_up(game, rts_clock);
    }
    if (remove_finished_games())
        start_due_real_time_games();
    // All three restart after the catching up, so the time it took is not counted as elapsed by
    // the next step.
    rts_last_tick = rts_last_refresh = rts_last_broadcast = now();
}

int32_t WORLD::count_score_updates(int32_t league_id) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < score_updates.count; ++i)
        if (static_cast<const SCORE_UPDATE*>(score_updates.get(i))->league_id == league_id)
            ++n;
    return n;
}

std::string real_time_sim_page_name(int32_t kind, const CALENDAR_DATE& date)
{
    if (kind == 0)
        return "index.html";
    return std::string("real_time_sim_") + get_date_string(date, ARCHIVE_DATE_STYLE).c_str() + ".html";
}

bool broadcast_rts(WORLD* world, int32_t kind)
{
    // True here means there was nothing to send. False is kept for a page or an engine that
    // failed, and a page already made stays on disk when the engine is not ready.
    if (!world || !broadcasting(world))
        return true;
    const std::string page_name = real_time_sim_page_name(kind, world->current_date);
    const char* page = page_name.c_str();
    if (!services.make_real_time_sim_page || !services.make_real_time_sim_page(kind, page))
        return false;
    if (!services.ftp_engine_ready || !services.ftp_engine_ready(world)) {
        add_to_log_file("broadcast_rts", "Broadcast failed because FTP engine is not initialized.");
        return false;
    }
    DATABASE* database = world->database;
    const char* base = world->settings.broadcast_target_path.c_str();
    // A missing upload service or folder skips the file quietly and does not change the result.
    auto queue = [&](const FOLDER* folder, const std::string& file, const char* remote) {
        if (services.ftp_queue && folder)
            services.ftp_queue(folder, file.c_str(), join_remote_path(base, remote).c_str());
    };
    queue(database ? database->real_time_sim_folder : nullptr, page, "real_time_sim");
    if (world->settings.broadcast_box_scores || world->settings.broadcast_game_logs) {
        for (int32_t i = 0; i < world->games_in_progress.count; ++i) {
            GAME* game = static_cast<GAME*>(world->games_in_progress.get(i));
            const SCHEDULED_GAME* scheduled = game->scheduled_game;
            // The box score check decides for the log too: a game that does not want a box score
            // sends neither file.
            if (!scheduled || scheduled->deleted || scheduled->played || !game->box_score_wanted(false))
                continue;
            const std::string id = std::to_string(scheduled->game_id);
            if (world->settings.broadcast_box_scores) {
                // Written again at each broadcast just before it is queued, so the upload carries
                // the game's present state.
                game->write_box_score(false);
                queue(database ? database->box_scores_folder : nullptr, "game_box_" + id + ".html", "box_scores");
            }
            // A log that could not be written (the writer reports why) has no
            // page to make or send.
            if (world->settings.broadcast_game_logs && game->write_game_log_file()) {
                if (services.make_game_log_page)
                    services.make_game_log_page(game);
                queue(database ? database->game_logs_folder : nullptr, "log_" + id + ".html", "game_logs");
            }
        }
    }
    if (services.ftp_monitor)
        services.ftp_monitor();
    return true;
}

namespace {

// 0 stands for no manager or no club, and plays_in refuses it, so an entry with an unset team
// never matches.
int32_t active_team_id(const DATABASE* database)
{
    return database && database->active_human_manager ? database->active_human_manager->team_id : 0;
}

bool plays_in(const SCHEDULED_GAME* game, int32_t team_id)
{
    return game && team_id > 0 && (game->home_team == team_id || game->away_team == team_id);
}

}  // namespace

GAME* WORLD::find_user_running_game() const
{
    const int32_t team_id = active_team_id(database);
    for (int32_t i = 0; i < games_in_progress.count; ++i) {
        auto* game = static_cast<GAME*>(games_in_progress.get(i));
        if (plays_in(game->scheduled_game, team_id))
            return game;
    }
    return nullptr;
}

SCHEDULED_GAME* WORLD::find_user_game_played_today()
{
    const int32_t team_id = active_team_id(database);
    const TEAM* team = team_id > 0 && database ? database->get_team(team_id) : nullptr;
    if (!team)
        return nullptr;
    PTRARRAY list;
    // Only the games listed for the club's own league are searched, and the first one already
    // played is returned. On a day with two games the second may still be open.
    get_games_on_date(&list, team->league_id, current_date);
    for (int32_t i = 0; i < list.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(list.get(i));
        if (game->played && plays_in(game, team_id))
            return game;
    }
    return nullptr;
}
