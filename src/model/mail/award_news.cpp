/*
 * Composes the league's honours news and posts each item as one mail message. A typical sender
 * checks its winner or team, reports the call through record(), picks text categories by the
 * player's position or role, and hands them to send_player_award(), which builds the texts, links
 * player, team and league, and posts. The defense, manager, Hall of Fame and prospects senders
 * build their messages themselves. Where record() is called, it runs before the check for a
 * current database, so the observer can hear of news that is then not posted.
 */
#include "model/mail/award_news.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/label_texts.h"
#include "platform/ptrarray.h"

AWARD_NEWS_OBSERVER award_news_observer = nullptr;

namespace {

// Must equal the type number under which a crown is recorded in the league's accomplishments,
// since triple_crowns() counts by it.
constexpr uint8_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;
constexpr int32_t TOP_PROSPECTS_SHOWN = 10;
// No season phrase: the award is told without one.
constexpr int32_t NO_PHRASE = -1;
// Both limits are compared by a strict greater-than, so a team at exactly 14 or 35 games still
// gets no phrase.
constexpr int32_t WEEK_GAMES = 14;
constexpr int32_t MONTH_GAMES = 35;

void record(const char* composer, PERSON* winner, TEAM* team, LEAGUE* league, int32_t sub_league,
            const char* text)
{
    if (award_news_observer)
        award_news_observer(composer, winner, team, league, sub_league, text);
}

SUB_LEAGUE* sub_league_of(LEAGUE* league, int32_t index)
{
    // An index outside the list gives null: with two sub-leagues, 0 and 1 are found while -1 and 2
    // are not. The senders hand that null on to category_text() and still post.
    if (league == nullptr || index < 0 || index >= league->sub_leagues.count)
        return nullptr;
    return static_cast<SUB_LEAGUE*>(league->sub_leagues.get(index));
}

bool is_pitcher(const PLAYER& player)
{
    return player.position == 1;
}

bool is_starter(const PLAYER& player)
{
    // Looks at the role alone, so where it is open whether the player pitches, is_pitcher() has to
    // be asked as well.
    return player.role == 11;
}

// What one award item needs besides its winner.
struct AWARD {
    // Filled by position in braces at each call, subject ahead of body. The category numbers
    // follow no fixed order (49 and 48 for a starter, 418 and 419 for the batting title), so a
    // swapped pair compiles and prints the wrong text.
    int32_t message_type;
    uint8_t hype;
    int32_t subject;
    int32_t body;
    int32_t phrase_games;  // the season phrase above this many team games
};

// The player award item: its texts about the player, his team, the league
// and the sub-league, the phrase after enough games, the three linked.
void send_player_award(const AWARD& award, PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league,
                       KELM_STRING* fifth = nullptr)
{
    // Several senders pass the player on unchecked and rely on this test. A missing team or league
    // is tolerated further down, a missing player is not.
    if (current_database == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* message =
        new_message(NEWS_IMPORTANCE, award.message_type, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = award.hype;
    SUB_LEAGUE* sub = sub_league_of(league, sub_league);
    const std::string subject = category_text(award.subject, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM,
                                              league, OBJECT_KIND_LEAGUE, sub, OBJECT_KIND_SUB_LEAGUE);
    // The body takes the subject's four objects and an optional fifth, which only the triple crown
    // supplies, as its ordinal.
    std::string body = category_text(award.body, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                     OBJECT_KIND_LEAGUE, sub, OBJECT_KIND_SUB_LEAGUE, fifth,
                                     fifth ? OBJECT_KIND_TEXT : OBJECT_KIND_EMPTY);
    // NO_PHRASE skips the whole block. Otherwise the blank line is appended even when no phrase
    // follows: a player of the week whose team stands at 14 games gets the line breaks alone, at
    // 15 also the phrase, if there is one.
    if (award.phrase_games != NO_PHRASE) {
        body += "(nl)(nl)";
        if (team && team->standing.g > award.phrase_games) {
            const std::string phrase = player_season_phrase(league, player, false);
            if (!phrase.empty())
                body += phrase;
        }
    }
    message->add_player_id(player->id);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    post_message(message, subject, body);
}

int32_t triple_crowns(const LEAGUE* league)
{
    // Counts over the league's whole list, so earlier seasons count too. The new crown must be in
    // the list before its news is sent: one older crown and the new one make 2, told as "2nd". A
    // null league gives 0, and null entries are skipped.
    int32_t count = 0;
    for (int32_t i = 0; league && i < league->accomplishments.count; i++) {
        const auto* entry = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(i));
        count += entry && entry->type == ACCOMPLISHMENT_TRIPLE_CROWN ? 1 : 0;
    }
    return count;
}

std::string position_name(const PLAYER& player)
{
    // A pitcher is named by his role, since his position is 1 whatever his job on the staff;
    // position 1 with role 11 reads "starting pitcher".
    return position_group_text(false, is_pitcher(player) ? player.role : player.position, false);
}

TEAM* organization_of(const PLAYER& player)
{
    return current_database && player.organization_id > 0 ? current_database->get_team(player.organization_id)
                                                          : nullptr;
}

}  // namespace

void send_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // Comes ahead of record(), so the observer does not hear of a call without a team. A null
    // player is reported and then dropped in send_player_award().
    if (team == nullptr)
        return;
    record("send_hitter_award_news", player, team, league, sub_league, nullptr);
    send_player_award({MAIL_TYPE_AWARDS, 3, 47, 46, NO_PHRASE}, player, team, league, sub_league);
}

void send_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr || player == nullptr)
        return;
    record("send_pitcher_award_news", player, team, league, sub_league, nullptr);
    // is_starter() reads the player, which is why this sender has to rule out null itself.
    const bool starter = is_starter(*player);
    send_player_award({MAIL_TYPE_AWARDS, 3, starter ? 49 : 51, starter ? 48 : 50, NO_PHRASE}, player, team, league,
                      sub_league);
}

void send_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr || player == nullptr)
        return;
    record("send_rookie_award_news", player, team, league, sub_league, nullptr);
    const bool pitcher = is_pitcher(*player);
    const bool starter = is_starter(*player);
    // The role counts only for a pitcher: role 11 gets 55 and 54, role 12 gets 56 and 57, and a
    // position player gets 53 and 52 whatever his role.
    const int32_t subject = pitcher ? (starter ? 55 : 56) : 53;
    const int32_t body = pitcher ? (starter ? 54 : 57) : 52;
    send_player_award({MAIL_TYPE_AWARDS, 2, subject, body, NO_PHRASE}, player, team, league, sub_league);
}

void send_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league)
{
    record("send_defense_award_news", nullptr, nullptr, league, sub_league, winners);
    if (current_database == nullptr || league == nullptr)
        return;
    // The sender id is the league's, as the item names no single team; without a league nothing is
    // posted.
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_AWARDS, SENDER_NEWS, league->league_id, 0);
    message->hype = 2;
    // One text object serves both calls below, so it has to outlive them. Null winners become an
    // empty text.
    KELM_STRING text(winners ? winners : "");
    SUB_LEAGUE* sub = sub_league_of(league, sub_league);
    const std::string subject = category_text(61, &text, OBJECT_KIND_TEXT, league, OBJECT_KIND_LEAGUE, sub,
                                              OBJECT_KIND_SUB_LEAGUE);
    const std::string body = category_text(60, &text, OBJECT_KIND_TEXT, league, OBJECT_KIND_LEAGUE, sub,
                                           OBJECT_KIND_SUB_LEAGUE);
    message->add_league_id(league->league_id);
    post_message(message, subject, body);
}

void send_manager_award_news(PERSON* manager, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_manager_award_news", manager, team, league, sub_league, nullptr);
    if (current_database == nullptr || manager == nullptr)
        return;
    // Built here because send_player_award() takes a PLAYER and links his id; a manager's item
    // links only the team and the league.
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_AWARDS, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = 2;
    SUB_LEAGUE* sub = sub_league_of(league, sub_league);
    const std::string subject = category_text(59, manager, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                              OBJECT_KIND_LEAGUE, sub, OBJECT_KIND_SUB_LEAGUE);
    const std::string body = category_text(58, manager, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                           OBJECT_KIND_LEAGUE, sub, OBJECT_KIND_SUB_LEAGUE);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    post_message(message, subject, body);
}

void send_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr)
        return;
    record("send_triple_crown_news", player, team, league, sub_league, nullptr);
    KELM_STRING ordinal(ordinal_text(triple_crowns(league)));
    send_player_award({MAIL_TYPE_ACCOMPLISHMENT, 3, 421, 420, NO_PHRASE}, player, team, league, sub_league, &ordinal);
}

void send_pitching_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr)
        return;
    record("send_pitching_triple_crown_news", player, team, league, sub_league, nullptr);
    send_player_award({MAIL_TYPE_ACCOMPLISHMENT, 3, 437, 436, NO_PHRASE}, player, team, league, sub_league);
}

void send_batting_title_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr)
        return;
    record("send_batting_title_news", player, team, league, sub_league, nullptr);
    send_player_award({MAIL_TYPE_AWARDS, 3, 418, 419, NO_PHRASE}, player, team, league, sub_league);
}

void send_400_season_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team == nullptr)
        return;
    record("send_400_season_news", player, team, league, sub_league, nullptr);
    send_player_award({MAIL_TYPE_ACCOMPLISHMENT, 3, 422, 423, NO_PHRASE}, player, team, league, sub_league);
}

void send_player_of_week_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_player_of_week_news", player, team, league, sub_league, nullptr);
    // A null player merely selects the hitter texts here and is dropped later. Without a team the
    // item still goes out, with sender id 0 and no phrase.
    const bool pitcher = player && is_pitcher(*player);
    send_player_award({MAIL_TYPE_MINOR_AWARDS, 1, pitcher ? 35 : 32, pitcher ? 34 : 33, WEEK_GAMES}, player, team, league,
                      sub_league);
}

void send_pitcher_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_pitcher_of_month_news", player, team, league, sub_league, nullptr);
    // The position is not checked: whoever has a role other than 11 gets 39 and 38, so the caller
    // must pass a pitcher.
    const bool starter = player && is_starter(*player);
    send_player_award({MAIL_TYPE_MINOR_AWARDS, 2, starter ? 37 : 39, starter ? 36 : 38, MONTH_GAMES}, player, team,
                      league, sub_league);
}

void send_batter_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_batter_of_month_news", player, team, league, sub_league, nullptr);
    send_player_award({MAIL_TYPE_MINOR_AWARDS, 2, 41, 40, MONTH_GAMES}, player, team, league, sub_league);
}

void send_rookie_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_rookie_of_month_news", player, team, league, sub_league, nullptr);
    // Splits by position alone: all pitchers share 45 and 44, while the season's rookie award
    // tells starters from relievers.
    const bool pitcher = player && is_pitcher(*player);
    send_player_award({MAIL_TYPE_MINOR_AWARDS, 2, pitcher ? 45 : 43, pitcher ? 44 : 42, MONTH_GAMES}, player, team,
                      league, sub_league);
}

void send_hall_of_fame_message(PLAYER* player, LEAGUE* league)
{
    if (player == nullptr)
        return;
    record("send_hall_of_fame_message", player, nullptr, league, 0, nullptr);
    if (current_database == nullptr)
        return;
    MAIL_MESSAGE* message =
        new_message(NEWS_IMPORTANCE, MAIL_TYPE_ACCOMPLISHMENT, SENDER_NEWS, league ? league->league_id : 0, 0);
    message->hype = 3;
    int32_t body_category = 425;
    // The text turns on whether he started more than half his games, the half rounded down. For
    // 600 games, 301 starts give 427 and 300 give 426; for 603 the half is 301, so 301 starts
    // still give 426. A position player keeps 425 whatever his totals.
    if (is_pitcher(*player))
        body_category = player->pitching_totals.g / 2 < player->pitching_totals.gs ? 427 : 426;
    const std::string subject = category_text(424, player, OBJECT_KIND_PERSON, league, OBJECT_KIND_LEAGUE);
    const std::string body = category_text(body_category, player, OBJECT_KIND_PERSON, league, OBJECT_KIND_LEAGUE);
    message->add_player_id(player->id);
    if (league)
        message->add_league_id(league->league_id);
    post_message(message, subject, body);
}

void send_top_prospects_news(PTRARRAY* prospects, LEAGUE* league)
{
    if (prospects == nullptr || prospects->count == 0 || current_database == nullptr || league == nullptr)
        return;
    // The list must come ranked, best first, since nothing here sorts it. A null first entry stops
    // the news, as the opening sentence is about him.
    const auto* best = static_cast<const PLAYER*>(prospects->get(0));
    if (best == nullptr)
        return;
    std::string body = "The season is about to start, so it's time to publish the annual Top 100 Prospects list. "
                       "This year "
                       + std::to_string(best->age) + "-year-old " + position_name(*best) + " " + link_mark(best)
                       + " of the " + team_mark(organization_of(*best), true)
                       + " is the #1 prospect overall.\n\nHere is the top 10:\n";
    // The number printed is the place in the list, so a null entry leaves a gap and uses up one of
    // the ten places: with the third missing, the lines read 1, 2, 4.
    for (int32_t i = 0; i < prospects->count && i < TOP_PROSPECTS_SHOWN; i++) {
        const auto* player = static_cast<const PLAYER*>(prospects->get(i));
        if (player == nullptr)
            continue;
        body += std::to_string(i + 1) + ") " + position_abbreviation(*player) + " " + link_mark(player) + ", "
                + std::to_string(player->age) + ", " + team_mark(organization_of(*player), false) + "\n";
    }
    body += "\nYou can view the full list in the Top Prospects Report from the reports menu (inside the league "
            "menu). The Top Minor League Systems Report has been updated as well.";
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_NEWS, SENDER_NEWS, league->league_id, 0);
    message->hype = 3;
    message->add_league_id(league->league_id);
    post_message(message, "Top 100 Prospects List Published", body);
}
