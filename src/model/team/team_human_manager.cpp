// A human manager takes a team over.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/staff_letters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/progress_dialog.h"

namespace {

// Sizes the dialog and paces its steps, so both must go by the same number.
constexpr int32_t PLAYERS_PER_PROGRESS_STEP = 50;

}  // namespace

// A null manager or no current database ends the call before anything changes. Otherwise the post
// is emptied first, then team and manager are tied to each other by id; the news, scouting, job
// offers, contracts and time zone come after that.
void TEAM::set_human_manager(HUMAN_MANAGER* manager)
{
    DATABASE* database = current_database;
    if (!manager || !database)
        return;
    // A top-level team keeps its computer manager: the human is its
    // general manager. An affiliate has no general manager's job.
    if (general_manager > 0)
        fire_coach(general_manager, false);
    // The parameter hides the member of the same name, so this->manager is the coach's id in the
    // post. With 0 there the post is empty and nobody is fired.
    if (parent_team_id > 0 && this->manager > 0)
        fire_coach(this->manager, false);
    clear_scouting_reports();

    human_team = 1;
    human_id = manager->id;
    // Compared before his old team id is overwritten below: a manager who takes over the team he
    // already has keeps his picture.
    if (manager->team_id != team_id)
        manager->invalidate_picture();
    manager->team_id = team_id;
    manager->league_id = league_id;
    // An affiliate whose parent is team 1 puts its manager in organisation 1; a top-level team
    // stands for itself.
    manager->organization_id = parent_team_id > 0 ? parent_team_id : team_id;
    manager->free_agent = 0;
    manager->is_changed = 1;
    manager->new_job_today = 1;

    LEAGUE* league = database->get_league(league_id);
    SUB_LEAGUE* sub_league = league ? static_cast<SUB_LEAGUE*>(league->sub_leagues.get(sub_league_id)) : nullptr;
    compose_new_manager_news(this, manager, league, sub_league);

    // The organisation's scouting starts afresh from its director.
    const PTRARRAY& players = database->players;
    open_progress_bar_dialog("Please wait...", (std::string(name.c_str()) + " is scouting players").c_str(),
                             players.count / PLAYERS_PER_PROGRESS_STEP, false);
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        const int32_t director = get_scouting_director();
        if (player) {
            // Reports are looked up by scout and player. One found is refreshed in place; a
            // missing one is made only for director -1 or above 0, so director 0 adds none.
            SCOUTING_REPORT* report = database->find_scouting_report(director, player->id);
            if (report) {
                SCOUTING_REPORT::update_report(report, false);
            } else if (director == -1 || director > 0) {
                report = new SCOUTING_REPORT();
                report->player_id = player->id;
                report->scout_id = director;
                database->add_scouting_report(report);
                SCOUTING_REPORT::scout_player(player->id, report, director, false);
            }
        }
        // Goes by list index, so a null entry still moves the bar.
        if (i % PLAYERS_PER_PROGRESS_STEP == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();

    // Offers the computer made for jobs at this team are withdrawn.
    for (int32_t c = 0; c < database->coaches.count; ++c) {
        auto* coach = static_cast<COACH*>(database->coaches.get(c));
        // Runs backwards, so removing an offer shifts only entries already looked at. A null coach
        // starts at -1 and is passed over.
        for (int32_t o = coach ? coach->offer_list.count - 1 : -1; o >= 0; --o) {
            auto* offer = static_cast<COACH_CONTRACT*>(coach->offer_list.get(o));
            // The list frees nothing itself.
            if (offer && offer->job_team_id == team_id) {
                coach->offer_list.remove_at(o);
                delete offer;
            }
        }
    }

    if (league && league->rules_financials && league->rules_salary_arbitration_minimum_years > 0
        && league->league_state == LEAGUE_STATE_OFFSEASON)
        league->prepare_offseason_contracts(team_id);

    WORLD* world = database->world;
    const NATION* nation = world ? world->get_nation(nation_id) : nullptr;
    // A null nation ends the loop at once, and without a matching city the manager keeps the time
    // zone he had.
    for (int32_t i = 0; nation && i < nation->cities.count; ++i) {
        const auto* city = static_cast<const CITY*>(nation->cities.get(i));
        if (city && city->id == city_id) {
            manager->time_zone = city->get_time_zone();
            break;
        }
    }
}
