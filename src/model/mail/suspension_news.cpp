// A suspension after an ejection reaches the player's history and his
// team's news. Incomplete: the league's news message with its subject and
// body from the text database comes with the mail and news texts.

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"

namespace {

constexpr int32_t HISTORY_SUSPENSION = 4;

void write_suspension_lines(PLAYER* player, const char* ending)
{
    if (!player)
        return;
    KELM_STRING history("Suspended ");
    history.append_int(player->suspension_games);
    history.append(ending);
    player->add_history_line(history.c_str(), HISTORY_SUSPENSION);
    TEAM* team = current_database ? current_database->get_team(player->team_id) : nullptr;
    if (!team)
        return;
    KELM_STRING news(player->make_html_anchor());
    news.append(" got suspended ");
    news.append_int(player->suspension_games);
    news.append(ending);
    team->add_news_line(news.c_str(), false);
}

}  // namespace

void GAME::write_arguing_suspension_news()
{
    write_suspension_lines(batter, " games after ejection following arguing a strike call.");
}

void GAME::write_brawl_suspension_news()
{
    static const char* const ENDING = " games after ejection following a brawl.";
    write_suspension_lines(batter, ENDING);
    write_suspension_lines(pitcher, ENDING);
}
