// The league news of a suspension, for a failed drug test or after an
// ejection, with the suspended player's history line and his team's news
// line.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/mail/player_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

namespace {

// Gives null for a null player, for one whose team id is 0 or less, and when no database is
// loaded.
TEAM* team_of(const PLAYER* player)
{
    return player && player->team_id > 0 && current_database ? current_database->get_team(player->team_id) : nullptr;
}

LEAGUE* league_of(const TEAM* team)
{
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// Starts the item with the settings shared by the three kinds of suspension. Without a team its id
// is 0. The caller still has to link the players and post it.
MAIL_MESSAGE* suspension_item(const TEAM* team)
{
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_NEWS, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = 1;
    return message;
}

// A null team or league is skipped, which lets a caller add a second player without linking a
// league for him.
void link_player(MAIL_MESSAGE* message, const PLAYER* player, const TEAM* team, const LEAGUE* league)
{
    message->add_player_id(player->id);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
}

// The leading marks set the phrase apart from what comes before, so the result can be appended to
// a body as it is, once for each player.
std::string season_phrase(LEAGUE* league, PLAYER* player)
{
    return "(nl)(nl)" + player_season_phrase(league, player, false);
}

// "Suspended N games ..." in his history and "<player> got suspended N
// games ..." in his team's news, N the given games text.
void write_suspension_lines(PLAYER* player, TEAM* team, const std::string& games, const char* ending)
{
    // The ending starts with its own space: with games "5" the line reads "Suspended 5 games for
    // failing a drug test. ". The history line is written even for a player without a team, the
    // team's line is not.
    player->add_history_line(("Suspended " + games + ending).c_str(), HISTORY_GENERAL);
    if (team)
        team->add_news_line((std::string(player->get_html_link()) + " got suspended " + games + ending).c_str(), true);
}

}  // namespace

// The suspension must already be set on the player, because the number of games is read from him
// here and goes into the texts and both lines. The team comes from the caller and may be null, in
// which case the league is null too.
void send_drug_suspension_news(PLAYER* player, TEAM* team)
{
    if (player == nullptr || current_database == nullptr)
        return;
    LEAGUE* league = league_of(team);
    // Kept in a local because both category_text calls take its address.
    KELM_STRING games(int_to_text(player->suspension_games));
    MAIL_MESSAGE* message = suspension_item(team);
    const std::string subject =
        category_text(665, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT);
    std::string body = category_text(664, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT);
    link_player(message, player, team, league);
    body += season_phrase(league, player);
    write_suspension_lines(player, team, games.c_str(), " games for failing a drug test. ");
    post_message(message, subject, body);
    // Only this kind of suspension is followed by a letter about the player; the two after an
    // ejection end with the posted news.
    compose_suspension(player, true);
}

// Takes everything from the game's current batter, so it has to run while he is still the batter
// and after his suspension is set.
void send_ejection_suspension_news(GAME* game)
{
    PLAYER* batter = game ? game->batter : nullptr;
    if (batter == nullptr || current_database == nullptr)
        return;
    TEAM* team = team_of(batter);
    // The opponent is whichever of the game's two teams is not the batter's. The comparison is by
    // pointer, so the game has to hold the same TEAM objects the database returns.
    TEAM* fielding = game->teams[0] == team ? game->teams[1] : game->teams[0];
    LEAGUE* league = league_of(team);
    KELM_STRING games(int_to_text(batter->suspension_games));
    MAIL_MESSAGE* message = suspension_item(team);
    const std::string subject = category_text(663, batter, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, fielding,
                                              OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT, game, OBJECT_KIND_GAME);
    std::string body = category_text(662, batter, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, fielding,
                                     OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT, game, OBJECT_KIND_GAME);
    link_player(message, batter, team, league);
    body += season_phrase(league, batter);
    write_suspension_lines(batter, team, games.c_str(), " games after ejection following arguing a strike call.");
    post_message(message, subject, body);
}

// Needs both a batter and a pitcher, and writes one news item for the two of them. The item
// belongs to the batter's team, and each player gets his own history line and a line in his own
// team's news.
void send_brawl_suspension_news(GAME* game)
{
    PLAYER* batter = game ? game->batter : nullptr;
    PLAYER* pitcher = game ? game->pitcher : nullptr;
    if (batter == nullptr || pitcher == nullptr || current_database == nullptr)
        return;
    TEAM* batting = team_of(batter);
    // Taken from the pitcher's own team id, not from the game's pair of teams as in the ejection
    // news above.
    TEAM* fielding = team_of(pitcher);
    LEAGUE* league = league_of(batting);
    // Both are suspended for the same games: the batter's number stands for
    // both.
    KELM_STRING games(int_to_text(batter->suspension_games));
    MAIL_MESSAGE* message = suspension_item(batting);
    // The subject has the lower number here, 660 against 661 for the body; in the two functions
    // above it has the higher one.
    const std::string subject = category_text(660, batter, OBJECT_KIND_PERSON, pitcher, OBJECT_KIND_PERSON, batting,
                                              OBJECT_KIND_TEAM, fielding, OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT);
    std::string body = category_text(661, batter, OBJECT_KIND_PERSON, pitcher, OBJECT_KIND_PERSON, batting,
                                     OBJECT_KIND_TEAM, fielding, OBJECT_KIND_TEAM, &games, OBJECT_KIND_TEXT);
    link_player(message, batter, batting, league);
    // The league was linked with the batter, so null is passed to keep it from being added again.
    link_player(message, pitcher, fielding, nullptr);
    // Each phrase uses the league of that player's own team.
    body += season_phrase(league, batter) + season_phrase(league_of(fielding), pitcher);
    static const char* const ENDING = " games after ejection following a brawl.";
    write_suspension_lines(batter, batting, games.c_str(), ENDING);
    write_suspension_lines(pitcher, fielding, games.c_str(), ENDING);
    post_message(message, subject, body);
}
