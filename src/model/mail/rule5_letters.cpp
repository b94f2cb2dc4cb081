#include "model/mail/rule5_letters.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

namespace {

constexpr int32_t SENDER_TEAM = 0;
constexpr int32_t MESSAGE_TYPE_ROSTER = 1;

}  // namespace

// Incomplete: the subject and one sentence naming the player; the letter's
// full wording comes with the mail texts of the roster office.
void compose_rule5_loss_mail(TEAM* team, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr || player == nullptr || team->human_id <= 0)
        return;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    if (manager == nullptr || manager->deleted)
        return;
    MAIL_MESSAGE* message = new_personal_message(MESSAGE_TYPE_ROSTER, SENDER_TEAM, team->team_id, manager->id);
    message->set_subject("Lost In Rule 5 Draft");
    const std::string body = std::string(player->get_link_tag(true).c_str())
                             + " was selected in the Rule 5 draft and is no longer part of your organization.";
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}
