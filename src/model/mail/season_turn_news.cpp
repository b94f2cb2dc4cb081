#include "model/mail/season_turn_news.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

namespace {

void send_personal_message(TEAM* team, const std::string& subject, const std::string& body)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    auto* message = new_personal_message(0, 0, team->team_id, manager->id);
    message->add_team_id(team->team_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}

std::string full_name(const PERSON* person)
{
    return person ? person->get_full_name(false).c_str() : "";
}

void replace_all(std::string& text, const std::string& key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

}  // namespace

void send_owner_change_message(TEAM* team, PERSON* old_owner, PERSON* new_owner)
{
    HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    if (manager == nullptr)
        return;
    std::string body = "%m,\n\nSad news. You have just been informed that your team owner, %o, has passed away. "
                       "His son, %n, will take over the ownership immediately. He wishes you all the best and "
                       "looks forward to a good business relationship.";
    replace_all(body, "%m", manager->get_first_name().c_str());
    replace_all(body, "%o", full_name(old_owner));
    replace_all(body, "%n", full_name(new_owner));
    send_personal_message(team, "Team Owner Changes", body);
}

