// The morning message to the human manager of an affiliate about the roster
// moves its parent organisation made with his players.

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"

// Returns without a letter when human_id names no manager or a deleted one, and the lists then
// keep their moves. Otherwise a section appears only for a list that has entries, and the letter
// is filed even if both are empty.
void TEAM::compose_transaction_news()
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = database && human_id > 0 ? database->get_human_manager(human_id) : nullptr;
    if (!manager || manager->deleted)
        return;
    KELM_STRING body("Good morning, ");
    body.append(manager->get_first_name().c_str());
    body.append(",\nI'd like to inform you that we have made some roster moves that involve players from your team. "
                "Here is a breakdown:\n\n");
    if (!players_received.is_empty()) {
        body.append("Players received:\n");
        body.append(players_received.c_str());
        body.append("\n");
    }
    if (!players_lost.is_empty()) {
        body.append("Players lost:\n");
        body.append(players_lost.c_str());
        body.append("\n");
    }
    body.append("Sincerely,\n");
    // Without a parent the letter ends at "Sincerely,"; a parent whose general manager isn't found
    // still signs by team, as "the general manager of the" and its link.
    if (const TEAM* parent = database->get_team(parent_team_id)) {
        if (const COACH* general = database->get_coach(parent->general_manager)) {
            body.append(general->get_link_tag(false).c_str());
            body.append(", ");
        }
        body.append("the general manager of the ");
        body.append(parent->get_link_text(true, false));
    }

    auto* message = new_personal_message(0, 0, team_id, manager->id);
    message->set_subject("Player Transaction News");
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
    // Cleared last, since the body is built from both lists; otherwise the next letter would
    // repeat these moves.
    players_received.empty();
    players_lost.empty();
}
