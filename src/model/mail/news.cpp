#include "model/mail/news.h"
#include "platform/number_texts.h"

#include <cstring>
#include <string>

#include "model/league/league.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/text_tokens.h"

HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team)
{
    if (database == nullptr || team == nullptr || team->human_id <= 0)
        return nullptr;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    return manager != nullptr && !manager->deleted ? manager : nullptr;
}

void send_weekly_power_rankings_article(LEAGUE*)
{
    // Least version: sends nothing; sends the league's "Weekly Team Power
    // Rankings" once league news exists.
}

void send_weekly_stats_article(LEAGUE*)
{
    // Least version: sends nothing; sends the league's weekly statistics
    // article once league news exists.
}

void send_league_event_news(LEAGUE*, int32_t)
{
    // Least version: sends nothing; sends the announcement of the league
    // event once league news exists.
}
