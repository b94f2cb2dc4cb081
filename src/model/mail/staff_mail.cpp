/*
 * Passes each firing on to a function pointer when one is set and neither the team nor the person
 * is null.
 */
#include "model/mail/staff_mail.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

// Both pointers are global, so one that is set stays in force until it is set back to null.
STAFF_FIRED_MAIL_OBSERVER staff_fired_mail_observer = nullptr;
GM_FIRED_MAIL_OBSERVER gm_fired_mail_observer = nullptr;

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
