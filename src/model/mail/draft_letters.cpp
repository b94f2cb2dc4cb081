/*
 * Sends a team's manager the letter that opens the signing bonus talks after the draft, and does
 * nothing without a database or a team.
 */
#include "model/mail/draft_letters.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/team/team.h"

void compose_draft_negotiations_open(TEAM* team)
{
    if (current_database == nullptr || team == nullptr)
        return;
    // The team is both the sender and, through its manager, the recipient, so both ids are read
    // from it after the null check.
    post_message(new_message(0, 0, SENDER_TEAM, team->team_id, team_manager_id(team)),
                 "First-Year Player Draft Concluded, Negotiations Begin",
                 "Congratulations on finishing the first-year player draft. You can now start to negotiate signing "
                 "bonuses, please go to the league menu and open the 'Negotiate with Drafted Players'-screen. \n\n "
                 "You have two months for negotiations. Unsigned players will re-enter the draft next year, you will "
                 "get an adequate replacement pick for these players. Good luck!");
}
