#include "model/mail/draft_letters.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

namespace {

constexpr int32_t SENDER_TEAM = 0;

}  // namespace

// Incomplete: a plain letter with the subject and one sentence; the full
// letter (its listing of the picks and their demands) comes with the mail
// texts of the draft.
void compose_draft_concluded_mail(TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr || team->human_id <= 0)
        return;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    if (manager == nullptr || manager->deleted)
        return;
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, team->team_id, manager->id);
    message->set_subject("First-Year Player Draft Concluded, Negotiations Begin");
    message->set_body("The first-year player draft is over. You may now negotiate signing bonuses with your "
                      "draft picks until the signing deadline.");
    database->add_mail_message(message, 0);
}
