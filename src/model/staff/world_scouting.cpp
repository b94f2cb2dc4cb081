// The scouting runs: the agency and the human organisations' scouting
// directors look at the players of the world (or of one league) and at
// newly made players.

#include "model/staff/world_scouting.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/scouting_update_mail.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/progress_dialog.h"

SCOUTING_UPDATE_OBSERVER scouting_update_observer = nullptr;

namespace {

constexpr int32_t PLAYERS_PER_STEP = 50;
constexpr int32_t RUN_EVERY_DAYS = 14;
constexpr const char* AGENCY_NAME = "BREKKA";

bool is_live_league(const LEAGUE* league)
{
    return league != nullptr && !league->deleted;
}

// The reports of one scout, found by player id. A run looks up every player
// once, so the scout's lists are read once into an index instead of being
// searched for each player; reports made during the run are entered as
// they are made. Answers as find_scouting_report does.
class REPORT_INDEX {
public:
    REPORT_INDEX(DATABASE* database, int32_t scout_id) : database(database), scout_id(scout_id)
    {
        by_player.assign(size_t(database->players.count) + 1, nullptr);
        if (scout_id == SCOUT_ID_AGENCY) {
            // Every agency set in order, each searched from its end.
            for (int32_t i = 0; i < database->scouting_sets.count; ++i) {
                const auto* set = static_cast<const SCOUTING_SET*>(database->scouting_sets.get(i));
                if (set && !set->is_free && set->scout_id == SCOUT_ID_AGENCY)
                    enter(set->reports, true);
            }
        } else if (const TEAM* team = organisation_team()) {
            enter(team->scouting_reports, false);
        }
    }

    // The scout's report on the player, refreshed, or a new one made, added
    // and scouted.
    void refresh_or_make(int32_t player_id)
    {
        SCOUTING_REPORT* report = player_id > 0 && player_id < int32_t(by_player.size())
                                      ? by_player[size_t(player_id)]
                                      : database->find_scouting_report(scout_id, player_id);
        if (report) {
            SCOUTING_REPORT::update_report(report, false);
            return;
        }
        report = new SCOUTING_REPORT();
        report->player_id = player_id;
        report->scout_id = scout_id;
        database->add_scouting_report(report);
        SCOUTING_REPORT::scout_player(player_id, report, scout_id, false);
        if (player_id > 0 && player_id < int32_t(by_player.size()))
            by_player[size_t(player_id)] = report;
    }

private:
    // The team whose list holds the scout's reports: his team's
    // organisation; null for a scout without a team.
    const TEAM* organisation_team() const
    {
        const COACH* coach = database->get_coach(scout_id);
        const TEAM* team = coach && coach->team_id != 0 ? database->get_team(coach->team_id) : nullptr;
        if (team && team->parent_team_id != 0)
            if (const TEAM* parent = database->get_team(team->parent_team_id))
                team = parent;
        return team;
    }

    // The first report on each player wins.
    void enter(const PTRARRAY& list, bool from_end)
    {
        for (int32_t n = 0; n < list.count; ++n) {
            const int32_t k = from_end ? list.count - 1 - n : n;
            auto* report = static_cast<SCOUTING_REPORT*>(list.get(k));
            if (!report || report->discarded || (from_end && report->scout_id != SCOUT_ID_AGENCY))
                continue;
            if (report->player_id > 0 && report->player_id < int32_t(by_player.size()) &&
                by_player[size_t(report->player_id)] == nullptr)
                by_player[size_t(report->player_id)] = report;
        }
    }

    DATABASE* database;
    int32_t scout_id;
    std::vector<SCOUTING_REPORT*> by_player;
};

bool any_league_in_season(WORLD& world)
{
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.get(i));
        if (is_live_league(league) &&
            (league->league_state == LEAGUE_STATE_SPRING_TRAINING || league->league_state == LEAGUE_STATE_REGULAR_SEASON))
            return true;
    }
    return false;
}

// The human-run teams of the leagues that are not deleted, league by league.
std::vector<TEAM*> human_teams(WORLD& world)
{
    std::vector<TEAM*> teams;
    PTRARRAY list;
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.get(i));
        if (!is_live_league(league))
            continue;
        league->get_teams(&list, true);
        for (int32_t k = 0; k < list.count; ++k) {
            auto* team = static_cast<TEAM*>(list.get(k));
            if (team && team->human_team)
                teams.push_back(team);
        }
    }
    list.remove_all();
    return teams;
}

// A director who exists: 0 when the organisation has none (or names a
// coach who is gone).
int32_t director_of(const DATABASE& database, const TEAM& team)
{
    const int32_t director = team.get_scouting_director();
    return director > 0 && database.get_coach(director) != nullptr ? director : 0;
}

// Whether a league run's organisation pass looks at the player: the league
// is his league or last league, their parent or feeding league, or his
// draft league.
bool organisation_sees(WORLD& world, const PLAYER& player, int32_t league_id)
{
    if (player.league_id == league_id || player.last_league_id == league_id || player.draft_league_id == league_id)
        return true;
    for (int32_t own : {player.league_id, player.last_league_id}) {
        const LEAGUE* league = own != 0 ? world.get_league(own) : nullptr;
        if (league && (league->parent_league_id == league_id || league->feeding_league_id == league_id))
            return true;
    }
    return false;
}

}  // namespace

void WORLD::update_scouting_reports(int32_t league_id, int32_t force)
{
    if (scouting_update_observer != nullptr)
        scouting_update_observer(league_id, force);
    if (database == nullptr)
        return;
    // 1.-3.
    if (league_id == 0 && current_date.month != 1 && !force && !any_league_in_season(*this))
        return;
    CALENDAR_DATE& last_run = last_scouting_run_date();
    if (!force && last_run.is_set() && current_date.days_since(last_run) < RUN_EVERY_DAYS)
        return;
    if (league_id == 0)
        last_run = current_date;
    // 4.
    std::string progress = " Scouts Players";
    if (league_id != 0) {
        progress = " Scouts ";
        progress += DATABASE::get_league_abbreviation(database, league_id);
        progress += " Players";
    }
    const PTRARRAY& players = database->players;
    const int32_t steps = players.count / PLAYERS_PER_STEP;
    // A report grades its player against the leagues' samples, which no
    // scouting changes: each league's samples are kept in order meanwhile.
    const STEADY_LEAGUE_SAMPLES steady_samples;
    // 5. The agency.
    if (force || league_id != 0 || !settings.complete_scouting) {
        open_progress_bar_dialog("Please wait...", (AGENCY_NAME + progress).c_str(), steps, false);
        REPORT_INDEX agency(database, SCOUT_ID_AGENCY);
        for (int32_t i = 0; i < players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(players.get(i));
            if (player && (league_id == 0 || player->league_id == league_id || player->last_league_id == league_id))
                agency.refresh_or_make(player->id);
            if (i % PLAYERS_PER_STEP == 0)
                step_progress_bar();
        }
        close_progress_bar_dialog();
    }
    // 6. The human organisations.
    for (TEAM* team : human_teams(*this)) {
        const int32_t director = director_of(*database, *team);
        if (director != 0 && settings.complete_scouting) {
            open_progress_bar_dialog("Please wait...", (team->get_team_name_alt(false) + progress).c_str(), steps,
                                     false);
            REPORT_INDEX reports(database, director);
            for (int32_t i = 0; i < players.count; ++i) {
                const auto* player = static_cast<const PLAYER*>(players.get(i));
                if (player && (league_id == 0 || organisation_sees(*this, *player, league_id)))
                    reports.refresh_or_make(player->id);
                if (i % PLAYERS_PER_STEP == 0)
                    step_progress_bar();
            }
            close_progress_bar_dialog();
        }
        compose_development_update(team);
    }
}

void WORLD::scout_players(const PTRARRAY& players)
{
    if (database == nullptr)
        return;
    REPORT_INDEX agency(database, SCOUT_ID_AGENCY);
    // A deleted player keeps his slot in the lists but is nobody to scout.
    for (int32_t i = 0; i < players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(players.get(i)); player && !player->deleted)
            agency.refresh_or_make(player->id);
    for (TEAM* team : human_teams(*this)) {
        const int32_t director = director_of(*database, *team);
        if (director == 0)
            continue;
        REPORT_INDEX reports(database, director);
        for (int32_t i = 0; i < players.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(players.get(i)); player && !player->deleted)
                reports.refresh_or_make(player->id);
    }
}
