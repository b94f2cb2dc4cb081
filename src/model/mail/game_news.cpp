/*
 * Posts league news about championships won and about game recaps. The championship senders find
 * the league or association, turn the series result into a score text, fill a subject and a body
 * category with it, and post a message that links both teams and their leagues. A recap comes in
 * two ways: send_game_recap_news asks the registered source for it, while save_game_recap is
 * handed it by its caller. Both gather the clubs and players whose names become links and share
 * post_game_recap_news for the posting.
 */
#include "model/mail/game_news.h"

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

GAME_NEWS_OBSERVER game_news_observer = nullptr;

namespace {

// There is one reader for the whole program, and a new registration replaces the last. While it is
// null, send_game_recap_news returns 0.
GAME_RECAP_SOURCE recap_source = nullptr;

constexpr int32_t TITLE_HYPE = 3;
constexpr int32_t RECAP_HYPE = 2;
constexpr int32_t LEAGUE_SUBJECT = 438;
constexpr int32_t LEAGUE_BODY = 439;
constexpr int32_t ASSOCIATION_SUBJECT = 748;
constexpr int32_t ASSOCIATION_BODY = 749;

// The championship senders call this before their own checks, so the observer also sees calls that
// end up posting nothing. A missing winner is reported as id 0.
void record(const char* composer, int32_t id, int32_t kind)
{
    if (game_news_observer)
        game_news_observer(composer, id, kind);
}

// "4-3": the larger of the two sides' wins first, however the series
// stores them; empty without a series.
void set_series_score(const PLAYOFF_SERIES* series, KELM_STRING* score)
{
    // A missing series does not stop the news: the score is left empty and the message is still
    // posted.
    if (!series) {
        score->set("");
        return;
    }
    const int32_t a = series->result0;
    const int32_t b = series->result1;
    // Results 3 and 4 give max 4 and min 3, so "4-3". Who won is decided by the caller's winner
    // argument and is not compared with the series.
    score->set((std::to_string(std::max(a, b)) + "-" + std::to_string(std::min(a, b))).c_str());
}

// Both teams must be non-null, which the senders check first. The winner is added before the loser
// and so comes first among the linked teams.
MAIL_MESSAGE* title_message(TEAM* winner, TEAM* loser)
{
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_NEWS, SENDER_NEWS, winner->team_id, 0);
    message->hype = TITLE_HYPE;
    message->add_team_id(winner->team_id);
    message->add_team_id(loser->team_id);
    message->add_league_id(winner->league_id);
    message->add_league_id(loser->league_id);
    return message;
}

}  // namespace

void send_championship_news(GAME* game, TEAM* winner, TEAM* loser)
{
    record("send_championship_news", winner ? winner->team_id : 0, 0);
    DATABASE* database = current_database;
    // A null winner ends up as a null league and is caught by the same return. The game is not
    // checked: it may be null and is only handed on to the texts.
    LEAGUE* league = database && winner ? database->get_league(winner->league_id) : nullptr;
    if (!league || !loser)
        return;
    KELM_STRING score;
    set_series_score(league->find_playoff_series(winner->team_id, loser->team_id), &score);
    const std::string subject = category_text(LEAGUE_SUBJECT, winner, OBJECT_KIND_TEAM, loser, OBJECT_KIND_TEAM, game,
                                              OBJECT_KIND_GAME, league, OBJECT_KIND_LEAGUE, &score, OBJECT_KIND_TEXT);
    const std::string body = category_text(LEAGUE_BODY, winner, OBJECT_KIND_TEAM, loser, OBJECT_KIND_TEAM, game,
                                           OBJECT_KIND_GAME, league, OBJECT_KIND_LEAGUE, &score, OBJECT_KIND_TEXT);
    // The message is made only here, after all early returns, so none of them can leave one behind
    // unposted.
    post_message(title_message(winner, loser), subject, body);
}

void send_association_championship_news(GAME* game, TEAM* winner, TEAM* loser)
{
    record("send_association_championship_news", winner ? winner->team_id : 0, 0);
    DATABASE* database = current_database;
    LEAGUE* league = database && winner ? database->get_league(winner->league_id) : nullptr;
    // An association id of 0 or below counts as no association, and then nothing is sent. The
    // series is also looked up in the association, not in the winner's league.
    ASSOCIATION* association =
        league && league->association_id > 0 ? database->get_association(league->association_id) : nullptr;
    if (!association || !loser)
        return;
    KELM_STRING score;
    set_series_score(association->find_playoff_series(winner->team_id, loser->team_id), &score);
    // category_text takes the address of this string, so it has to be a local that lives through
    // both calls.
    KELM_STRING name(association->name.c_str());
    const std::string subject =
        category_text(ASSOCIATION_SUBJECT, winner, OBJECT_KIND_TEAM, loser, OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME,
                      &score, OBJECT_KIND_TEXT, &name, OBJECT_KIND_TEXT);
    const std::string body =
        category_text(ASSOCIATION_BODY, winner, OBJECT_KIND_TEAM, loser, OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME,
                      &score, OBJECT_KIND_TEXT, &name, OBJECT_KIND_TEXT);
    post_message(title_message(winner, loser), subject, body);
}

void set_game_recap_source(GAME_RECAP_SOURCE source)
{
    recap_source = source;
}

int32_t send_game_recap_news(GAME* game)
{
    TEAM* first_team = game ? game->teams[0] : nullptr;
    if (!recap_source || !first_team || !game->league)
        return 0;
    KELM_STRING subject;
    KELM_STRING text;
    if (!recap_source(game, &subject, &text))
        return 0;
    // The reader follows the names the writer typed: the players of both
    // game rosters and both clubs become links.
    PTRARRAY players;
    PTRARRAY clubs;
    // The first team must exist because it sends the news. The second may be missing and is then
    // skipped along with its roster.
    for (TEAM* club : game->teams) {
        if (!club)
            continue;
        clubs.add(club);
        for (int32_t i = 0; i < club->game_roster_list.count; ++i)
            players.add(club->game_roster_list.get(i));
    }
    // clubs_first keeps its default of false, so players' names are linked before club names.
    GAME_RECAP_NEWS recap;
    recap.league_id = game->league->league_id;
    recap.sender_team_id = first_team->team_id;
    recap.clubs = &clubs;
    recap.players = &players;
    return post_game_recap_news(recap, subject.c_str(), text.c_str());
}

int32_t post_game_recap_news(const GAME_RECAP_NEWS& recap, const char* subject, const char* text)
{
    // The two lookups serve only as checks that the ids exist. They come before new_message, so a
    // refused recap creates no message.
    if (!current_database || !current_database->get_league(recap.league_id)
        || !current_database->get_team(recap.sender_team_id))
        return 0;
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_NEWS, SENDER_NEWS, recap.sender_team_id, 0);
    message->hype = RECAP_HYPE;
    message->add_league_id(recap.league_id);
    KELM_STRING body(text ? text : "");
    // The order of the passes matters because the second one works on a text that already holds
    // the marks of the first. A null list skips its pass, and the subject is not searched for
    // names.
    if (recap.clubs_first && recap.clubs)
        link_team_names(&body, recap.clubs, false, message);
    if (recap.players)
        link_player_names(&body, recap.players, false, message);
    if (!recap.clubs_first && recap.clubs)
        link_team_names(&body, recap.clubs, false, message);
    return post_message(message, subject ? subject : "", body.c_str());
}

bool save_game_recap(int32_t game_id, const char* headline, KELM_STRING* text, bool as_news)
{
    DATABASE* database = current_database;
    SCHEDULED_GAME* game = database && database->world ? database->world->get_scheduled_game(game_id) : nullptr;
    if (!game || !text)
        return false;
    // Only the headline is stored on the game. The linked text goes back to the caller through the
    // text parameter.
    game->recap_text.set(headline ? headline : "");
    PTRARRAY clubs;    // not owned
    PTRARRAY players;  // not owned
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i));
            team && (team->team_id == game->home_team || team->team_id == game->away_team))
            clubs.add(team);
    // Players are matched by the club they belong to when the recap is saved, not by the game's
    // rosters, so one who has since moved to a third club gets no link.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.get(i));
            player && (player->team_id == game->home_team || player->team_id == game->away_team))
            players.add(player);
    // The news must go out while the text is still as typed. After the linking below,
    // post_game_recap_news would run its own passes over a text already full of marks. Its result
    // is not used: true means that the game was found.
    if (as_news) {
        GAME_RECAP_NEWS recap;
        recap.league_id = game->league_id;
        recap.sender_team_id = game->home_team;
        recap.clubs = &clubs;
        recap.players = &players;
        recap.clubs_first = true;
        post_game_recap_news(recap, headline, text->c_str());
    }
    // Without a message the marks are only written into the text, and no ids are attached
    // anywhere.
    link_team_names(text, &clubs, false, nullptr);
    link_player_names(text, &players, false, nullptr);
    clubs.remove_all();
    players.remove_all();
    return true;
}
