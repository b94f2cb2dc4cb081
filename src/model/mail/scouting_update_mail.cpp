#include "model/mail/scouting_update_mail.h"

SCOUTING_MAIL_OBSERVER scouting_mail_observer = nullptr;

void compose_scouting_update_mail(TEAM* team)
{
    if (scouting_mail_observer != nullptr && team != nullptr)
        scouting_mail_observer(team);
}
