/*
 * Turns a completed trade, or a player's wish to be traded, into a posted news message. For a
 * trade, each side is told as a list while its players are linked to the message and its
 * centrepiece is found; the two centrepieces then decide between the ordinary and the blockbuster
 * texts and add their season phrases. The sides must therefore be described before any text is
 * composed. A trade demand has one player and one team and goes straight to its texts.
 */
#include "model/mail/trade_news.h"

#include <string>

#include "model/codes.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/trade_texts.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"

namespace {

constexpr int32_t TRADE_HYPE = 3;
constexpr int32_t STAR_TIER = 6;
constexpr int32_t SUBJECT = 138;
constexpr int32_t BODY = 139;
constexpr int32_t BLOCKBUSTER_SUBJECT = 412;
constexpr int32_t BLOCKBUSTER_BODY = 411;
constexpr int32_t DEMAND_HYPE = 1;
constexpr int32_t DEMAND_SUBJECT = 434;
constexpr int32_t DEMAND_BODY = 435;

// One side's list text and its centrepiece: the player of the highest
// overall value, the higher id on a tie.
struct SIDE_NEWS {
    KELM_STRING list;
    PLAYER* centrepiece = nullptr;
};

// Both the links and the centrepiece come from the visit callback, so they cover exactly the
// players the list names. A side of picks or cash alone leaves the centrepiece null.
void describe_side(const TRADE& trade, int side, SIDE_NEWS* out, MAIL_MESSAGE* message)
{
    TRADE_ITEM_STYLE style;
    // Judges the minor-league wording by the club a player came from, not by the one he belongs to
    // now.
    style.previous_team = true;
    const std::string text = trade_side_list(trade, side, style, TRADE_PLAYER_SLOTS, [&](int, PLAYER& p) {
        message->add_player_id(p.id);
        PLAYER*& best = out->centrepiece;
        if (!best || p.values.overall_value > best->values.overall_value ||
            (p.values.overall_value == best->values.overall_value && p.id > best->id))
            best = &p;
    });
    out->list.set(text.c_str());
}

}  // namespace

int32_t send_trade_news(const TRADE* trade)
{
    DATABASE* database = current_database;
    if (!trade || !database)
        return 0;
    TEAM* first = database->get_team(trade->team_id[0]);
    TEAM* second = database->get_team(trade->team_id[1]);
    LEAGUE* league = first ? database->get_league(first->league_id) : nullptr;
    if (!first || !second || !league)
        return 0;
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_TRANSACTIONS, SENDER_NEWS, first->team_id, 0);
    message->hype = TRADE_HYPE;
    SIDE_NEWS sides[2];
    // Side 0 goes first, which puts its players ahead of side 1's among the message's links.
    for (int side = 0; side < 2; ++side)
        describe_side(*trade, side, &sides[side], message);
    PLAYER* c0 = sides[0].centrepiece;
    PLAYER* c1 = sides[1].centrepiece;
    // The null checks come first because a side may have no centrepiece. Tiers 7 and 6 make a
    // blockbuster; 7 and 5 do not.
    const bool blockbuster = c0 && c1 && c0->get_ability_tier() >= STAR_TIER && c1->get_ability_tier() >= STAR_TIER;
    // A missing centrepiece is handed to the text engine as an empty object, never as a person
    // with a null pointer.
    const auto kind_of = [](PLAYER* p) { return p ? OBJECT_KIND_PERSON : OBJECT_KIND_EMPTY; };
    const std::string subject =
        category_text(blockbuster ? BLOCKBUSTER_SUBJECT : SUBJECT, first, OBJECT_KIND_TEAM, second, OBJECT_KIND_TEAM,
                      league, OBJECT_KIND_LEAGUE, c0, kind_of(c0), c1, kind_of(c1));
    std::string body = category_text(blockbuster ? BLOCKBUSTER_BODY : BODY, first, OBJECT_KIND_TEAM, second,
                                     OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE, &sides[0].list, OBJECT_KIND_TEXT,
                                     &sides[1].list, OBJECT_KIND_TEXT);
    for (PLAYER* centrepiece : {c0, c1}) {
        if (!centrepiece)
            continue;
        const std::string phrase = player_season_phrase(league, centrepiece, true);
        // The separating marks are added only with a phrase, so a centrepiece without one leaves
        // no gap in the body.
        if (!phrase.empty())
            body += "(nl)(nl)" + phrase;
    }
    message->add_team_id(first->team_id);
    message->add_team_id(second->team_id);
    message->add_league_id(first->league_id);
    message->add_league_id(second->league_id);
    return post_message(message, subject, body);
}

void send_trade_demand_news(PLAYER* player, TEAM* team)
{
    DATABASE* database = current_database;
    if (!database || !player || !team)
        return;
    // Unlike the trade news, this one goes out without a league too: the texts then get an empty
    // object and the message no league link.
    LEAGUE* league = database->get_league(team->league_id);
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_NEWS, SENDER_NEWS, team->team_id, 0);
    message->hype = DEMAND_HYPE;
    message->add_player_id(player->id);
    message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    const std::string subject = category_text(DEMAND_SUBJECT, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM,
                                              league, league ? OBJECT_KIND_LEAGUE : OBJECT_KIND_EMPTY);
    const std::string body = category_text(DEMAND_BODY, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                           league ? OBJECT_KIND_LEAGUE : OBJECT_KIND_EMPTY);
    post_message(message, subject, body);
}
