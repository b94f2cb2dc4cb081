#include "model/mail/staff_mail.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

STAFF_FIRED_MAIL_OBSERVER staff_fired_mail_observer = nullptr;
GM_FIRED_MAIL_OBSERVER gm_fired_mail_observer = nullptr;

namespace {

const char* const REACTION_TEXTS[] = {
    "Dear Sir,\nyour offer was just what I was looking for, I'll sign it and look forward to a productive "
    "relationship in the future!\n\nRegards,\n",
    "Dear Sir,\nI am sorry, but you will have to increase the salary in your offer if you want to employ me in the "
    "future.\n\nRegards,\n",
    "Dear Sir,\nthanks for showing interest in my services, but I have decided to sign elsewhere. Good luck for the "
    "future!!\n\nRegards,\n",
    "Dear Sir,\nyou put a nice offer on the table, but I received a better one. Please increase the salary in your "
    "next offer.\n\nRegards,\n",
    "Dear Sir,\nI preferred your offer so far, but I have received a better one today. Please increase the salary "
    "in your next offer.\n\nRegards,\n",
    "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n",
};

}  // namespace

void compose_coach_offer_reaction_mail(const COACH* coach, const TEAM* team, int32_t code)
{
    DATABASE* database = current_database;
    if (!database || !coach || !team || code < 0 || code >= int32_t(std::size(REACTION_TEXTS)))
        return;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (!manager)
        return;
    std::string subject = coach_role_text(coach->position);
    subject += " ";
    subject += coach->get_full_name(false).c_str();
    subject += " Reacts To Offer";
    std::string body = REACTION_TEXTS[code];
    body += coach->make_html_anchor();
    MAIL_MESSAGE* message = new_personal_message(0, 0, team->team_id, manager->id);
    message->add_team_id(team->team_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}

void compose_staff_fired_mail(TEAM* team, COACH* coach, bool general_manager)
{
    if (staff_fired_mail_observer && team && coach)
        staff_fired_mail_observer(team, coach, general_manager);
}

void compose_gm_fired_mail(TEAM* team, HUMAN_MANAGER* manager)
{
    if (gm_fired_mail_observer && team && manager)
        gm_fired_mail_observer(team, manager);
}
