/*
 * Writes a human manager one letter with the players his club received and lost in historical
 * transactions, then clears both texts for the next letter.
 */
#include "model/mail/historical_transaction_news.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

void send_historical_transaction_news(TEAM* team)
{
    DATABASE* database = current_database;
    if (!database || !team || team->human_id <= 0)
        return;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    if (!manager || manager->deleted)
        return;
    KELM_STRING body("Good morning, ");
    body.append(manager->get_first_name().c_str());
    body.append(",\nI'd like to inform you that the following historical transaction(s) were executed today:\n\n");
    // An empty text drops its heading as well. With both empty, the letter still goes out with the
    // greeting alone.
    if (!team->players_received.is_empty()) {
        body.append("Players received:\n");
        body.append(team->players_received.c_str());
        body.append("\n");
    }
    if (!team->players_lost.is_empty()) {
        body.append("Players lost:\n");
        body.append(team->players_lost.c_str());
        body.append("\n");
    }

    auto* message = new_personal_message(0, 0, team->team_id, manager->id);
    message->set_subject("Player Transaction News");
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
    // On these strings empty() clears and is_empty() asks, unlike std::string. It must follow the
    // appends above.
    team->players_received.empty();
    team->players_lost.empty();
}
