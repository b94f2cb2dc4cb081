/*
 * Turns a player lost in the Rule 5 draft into one transaction letter: the subject carries his
 * plain name, the body a link mark for him, and nothing is posted without a database, a team or a
 * player.
 */
#include "model/mail/rule5_letters.h"

#include "model/codes.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"

void compose_rule5_loss(TEAM* team, PLAYER* player)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    post_message(new_message(0, MAIL_TYPE_TRANSACTIONS, SENDER_TEAM, team->team_id, team_manager_id(team)),
                 full_name(player) + " Lost In Rule 5 Draft",
                 "The Office of the Commissioner has informed you that " + link_mark(player)
                     + " was selected in the Rule 5 draft and is no longer part of your organization.");
}
