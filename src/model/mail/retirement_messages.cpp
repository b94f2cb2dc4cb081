/*
 * Builds the notices about retiring players, a retiring staff member and expired staff contracts,
 * and files them in the current database. The public functions write the body around a team mark
 * and hand it with the subject to one helper, which finds the recipient and stores the message.
 * That keeps the rule for addressing an affiliate in a single place.
 */
#include "model/mail/retirement_messages.h"

#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t MESSAGE_TYPE_TEAM = 1;

// The team's link mark with its nickname; an affiliate's followed by its
// league and level.
std::string team_mark(DATABASE* database, const TEAM& team)
{
    std::string mark = team.get_link_text(true, false);
    // A parent id above 0 marks an affiliate. With league abbreviation "DL" the mark gains " (DL,
    // " plus the level text and ")"; when the league can't be found, the abbreviation is empty and
    // level 0 is used.
    if (team.parent_team_id > 0) {
        const LEAGUE* league = database->world ? database->world->get_league(team.league_id) : nullptr;
        mark += std::string(" (") + (league ? league->abbr.c_str() : "") + ", "
            + league_level_text(league ? league->league_level : 0, false) + ")";
    }
    return mark;
}

// Filed for the team's human manager, or an affiliate's organisation's; for
// nobody when neither has one.
void send_to_organization(DATABASE* database, TEAM* team, const std::string& subject, const std::string& body)
{
    TEAM* parent = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    // The team's own manager has precedence; the parent's is looked up only when there is none.
    if (manager == nullptr && parent)
        manager = team_human_manager(database, parent);
    // Recipient id 0 stands for nobody, so the message is stored even without a manager.
    auto* message = new_personal_message(MESSAGE_TYPE_TEAM, 0, team->team_id, manager ? manager->id : 0);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}

}  // namespace

void compose_players_retiring(const char* list, TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr)
        return;
    // A null list becomes an empty text, so the letter then ends after its heading.
    const std::string body = "Here is a list of " + team_mark(database, *team)
        + " players who decided to retire:\n\n" + (list ? list : "");
    send_to_organization(database, team, std::string(team->get_team_name(true)) + " Players Retiring", body);
}

void compose_staff_retires(TEAM* team, PERSON* staff_member)
{
    DATABASE* database = current_database;
    // Unlike a null list, a missing staff member ends the call, because his link tag is read
    // below.
    if (database == nullptr || team == nullptr || staff_member == nullptr)
        return;
    const std::string body = "The Office of the Commissioner has informed you that the following staff member of the "
        + team_mark(database, *team) + " has decided to retire:\n\n" + staff_member->get_link_tag(true).c_str();
    send_to_organization(database, team, std::string(team->get_team_name(true)) + " Staff Member Retires", body);
}

void compose_personnel_leaving(const char* list, TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr)
        return;
    const std::string body = "The Office of the Commissioner has informed you that the following staff members of the "
        + team_mark(database, *team) + " have left the team because their contracts ran out:\n\n" + (list ? list : "");
    send_to_organization(database, team, std::string(team->get_team_name(true)) + " Personnel Leaving", body);
}
