#include "model/mail/season_turn_news.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

namespace {

HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team)
{
    if (database == nullptr || team == nullptr || team->human_id <= 0)
        return nullptr;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    return manager != nullptr && !manager->deleted ? manager : nullptr;
}

void send_personal_message(TEAM* team, const std::string& subject, const std::string& body)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    auto* message = new MAIL_MESSAGE;
    message->importance = 0;
    message->message_type = 0;
    message->sender_type = 0;
    message->sender_id = team->team_id;
    message->recipient_id = manager->id;
    message->add_team_id(team->team_id);
    if (database->world != nullptr)
        message->date = database->world->current_date;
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

void send_vesting_option_message(TEAM* team, PLAYER* player, bool met)
{
    if (!player)
        return;
    std::string name = full_name(player);
    if (met)
        send_personal_message(team, name + " meets vesting option criteria",
                              "You have just been informed that " + name
                                  + " has met the statistical requirement for his vesting option in his current "
                                    "contract. The upcoming contract year has become guaranteed.");
    else
        send_personal_message(team, name + " fails to meet vesting option criteria",
                              "You have just been informed that " + name
                                  + " did not meet the statistical requirement for his vesting option in his "
                                    "current contract. His last contract year gets voided and he will become a "
                                    "free agent if you do not negotiate an extension.");
}

void send_player_option_exercised_message(TEAM* team, PLAYER* player)
{
    if (!player)
        return;
    std::string name = full_name(player);
    send_personal_message(team, name + " executes contract option year",
                          "You have just been informed by " + name
                              + " that he has decided to execute his player option of the last contract year. He "
                                "will be a member of your organization for another year and hopes to be part of a "
                                "winning team.");
}

void send_player_option_declined_message(TEAM* team, PLAYER* player)
{
    if (!player)
        return;
    std::string name = full_name(player);
    send_personal_message(team, name + " voids last contract year",
                          "You have just been informed by " + name
                              + " that he has decided not to execute his player option of the last contract "
                                "year. He will test free agency.");
}

// Least version: sends nothing; the team-option decision letter, through
// which the human manager executes or voids, comes with the option letters.
void send_team_option_decision_message(PLAYER*, TEAM*) {}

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

// Least version: sends nothing; the league's news item naming the best
// prospect and the top 10 comes with league news.
void send_top_prospects_message(PTRARRAY*, LEAGUE*) {}
