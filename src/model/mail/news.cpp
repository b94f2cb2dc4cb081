#include "model/mail/news.h"
#include "platform/number_texts.h"

#include <cstring>
#include <string>

#include "model/league/league.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/text_tokens.h"

HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team)
{
    if (database == nullptr || team == nullptr || team->human_id <= 0)
        return nullptr;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    return manager != nullptr && !manager->deleted ? manager : nullptr;
}

void send_job_offer_message(TEAM*, HUMAN_MANAGER*)
{
    // Least version: sends nothing; mails the manager the team's offer ("Job
    // Offer From The " + the team) once the text categories of the offer
    // letters can be read.
}

namespace {

void send_list_message(TEAM* team, const char* subject, const char* list)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    auto* message = new MAIL_MESSAGE;
    message->sender_id = team->team_id;
    message->recipient_id = manager->id;
    message->add_team_id(team->team_id);
    if (database->world != nullptr)
        message->date = database->world->current_date;
    message->set_subject(subject);
    message->set_body(list ? list : "");
    database->add_mail_message(message, 0);
}

}  // namespace

void send_international_free_agents_message(TEAM* team, const char* list)
{
    send_list_message(team, "International Free Agents Enter Market", list);
}

void send_international_signing_period_message(TEAM* team, const char* list)
{
    send_list_message(team, "International Free Agents Signing Period Starts", list);
}

void send_league_evolution_news(LEAGUE*, int32_t, bool, int32_t) {}

namespace {

void send_to_manager(DATABASE* database, TEAM* team, HUMAN_MANAGER* manager, uint8_t type, const char* subject,
                     const char* body)
{
    auto* message = new_personal_message(type, 0, team->team_id, manager ? manager->id : 0);
    message->add_team_id(team->team_id);
    message->set_subject(subject);
    message->set_body(body);
    database->add_mail_message(message, 0);
}

void replace_once(KELM_STRING& text, const char* key, const char* value)
{
    std::string body = text.c_str();
    const size_t at = body.find(key);
    if (at != std::string::npos)
        body.replace(at, std::strlen(key), value);
    text = body.c_str();
}

}  // namespace

void send_promotion_message(HUMAN_MANAGER* manager, TEAM* new_team)
{
    DATABASE* database = current_database;
    if (database == nullptr || manager == nullptr || new_team == nullptr)
        return;
    const LEAGUE* league = database->get_league(new_team->league_id);
    KELM_STRING body("Congratulations!\n\nAfter your recent success as a manager, we have decided to promote you to "
                     "the %n, our %l affiliate in the %g! We hope your future performance in our organization will "
                     "be even better.\n\nRegards,\nThe owner");
    replace_once(body, "%n", new_team->get_link_text(true, false));
    replace_once(body, "%l", league_level_text(league ? league->league_level : 0, true));
    replace_once(body, "%g", league ? league->name.c_str() : "");
    send_to_manager(database, new_team, manager, 0, "You have been promoted!", body.c_str());
}

void send_personnel_leaving_message(TEAM* team, const char* list)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr)
        return;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr && team->parent_team_id != 0)
        manager = team_human_manager(database, database->get_team(team->parent_team_id));
    KELM_STRING subject(team->get_team_name(true));
    subject.append(" Personnel Leaving");
    KELM_STRING body("The Office of the Commissioner has informed you that the following staff members of the ");
    body.append(team->get_link_text(true, false));
    if (team->parent_team_id != 0) {
        if (const LEAGUE* league = database->get_league(team->league_id)) {
            body.append(" (");
            body.append(league->abbr.c_str());
            body.append(", ");
            body.append(league_level_text(league->league_level, false));
            body.append(")");
        }
    }
    body.append(" have left the team because their contracts ran out:\n\n");
    body.append(list ? list : "");
    send_to_manager(database, team, manager, 1, subject.c_str(), body.c_str());
}
