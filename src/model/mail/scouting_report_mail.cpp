#include "model/mail/scouting_report_mail.h"

SCOUTING_REPORT_MAIL_OBSERVER scouting_report_mail_observer = nullptr;
OPPONENT_REPORT_MAIL_OBSERVER opponent_report_mail_observer = nullptr;

void compose_scouting_report(PLAYER* player, COACH* scout, SCOUTING_REPORT* report)
{
    if (scouting_report_mail_observer != nullptr && scout != nullptr)
        scouting_report_mail_observer(player, scout, report);
}

void compose_opponent_report(COACH* scout, int32_t home_team_id, int32_t away_team_id, int32_t games)
{
    if (opponent_report_mail_observer != nullptr && scout != nullptr)
        opponent_report_mail_observer(scout, home_team_id, away_team_id, games);
}
