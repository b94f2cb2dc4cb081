// The general managers' letters of the trade talks: the answer to a human's
// proposal, with the players that would turn a refusal, and the computer's
// offers to a human-run team.

#include "model/mail/trade_letters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/trade_texts.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"

// Called by compose_trade_reaction ahead of its null checks, so an observer can be handed null
// pointers. Offers made by the computer do not call it.
TRADE_LETTER_OBSERVER trade_letter_observer = nullptr;

namespace {

constexpr int32_t PERSONAL = 0;
constexpr int32_t MOST_SUGGESTIONS = 10;
// Codes 0 to 3 count as a deal worth suggesting; 4 and 5 would mean the player gives the other
// side more than is needed.
constexpr int32_t MOST_SUGGESTED_CODE = 3;
constexpr const char* ANSWER_CONTROLS = "\n\nYou have 14 days to complete or reject the trade. Use the controls below.";

// What the general manager said, by the evaluation's code from 5 down to
// -6; the codes below have no quote.
constexpr const char* QUOTES[] = {
    "That is a great offer. I'm accepting immediately!",
    "That is a good offer. Let's do this trade right now, ok?",
    "That is a fair offer, so let's get this trade done now.",
    "OK, that doesn't sound too bad. I agree to execute this trade now.",
    "That is a rather fair offer, but just barely. We can complete this deal now.",
    "This is barely fair, so let's trade now before I reconsider.",
    "I cannot agree to this trade, but it's close to being alright.",
    "That's not a fair deal, you have to offer us some more.",
    "That's not a fair offer, don't bother me with talks like that.",
    "That's a bad deal for us, I don't bother discussing this!",
    "You are kidding, right? I'd never accept this deal!",
    "I am sorry, but I will not accept trades that include vastly overpaid players!",
};
// The two limits must match the table, which holds one quote for each code: 5 - (-6) + 1 = 12.
constexpr int32_t BEST_CODE = 5;
constexpr int32_t LAST_QUOTED_CODE = -6;

const char* quote_for(int32_t code)
{
    // The index counts down from the best code: 5 gives entry 0, 0 gives entry 5, -1 gives entry 6
    // and -6 gives the last, entry 11. Anything outside the limits gives an empty text.
    return code <= BEST_CODE && code >= LAST_QUOTED_CODE ? QUOTES[BEST_CODE - code] : "";
}

// The writing team's general manager by name, else the fallback and the
// team's mark without its nickname.
std::string general_manager_of(const TEAM* team, const char* fallback)
{
    // An id of 0 or less means that the post is vacant. An id that finds no coach ends in the same
    // fallback.
    const COACH* gm = team->general_manager > 0 ? current_database->get_coach(team->general_manager) : nullptr;
    if (gm)
        return full_name(gm);
    return fallback + team_mark(team, false);
}

// Uses the default style, as describe_trade does, so a player looks the same in the suggestions
// and in the description of the trade.
std::string player_item(const PLAYER& p)
{
    return trade_player_item(p, TRADE_ITEM_STYLE());
}

// "The <team> would send ... to the <team>, getting ... in return."; every
// pick of a side is named.
std::string describe_trade(const TRADE& trade, const char* send_text)
{
    // The trade's first team is the one that sends, so the sentence follows the order stored in
    // the trade and not who writes the letter.
    const TEAM* teams[2] = {current_database->get_team(trade.team_id[0]),
                            current_database->get_team(trade.team_id[1])};
    std::string text = "The " + team_mark(teams[0], true) + send_text;
    for (int side = 0; side < 2; ++side) {
        // The second team is named between the two lists, which gives "The A would send X to the
        // B, getting Y in return."
        if (side == 1)
            text += " to the " + team_mark(teams[1], true) + ", getting ";
        text += trade_side_list(trade, side, TRADE_ITEM_STYLE(), TRADE_PLAYER_SLOTS);
    }
    return text + " in return.";
}

// Equal values are ordered by id, because std::sort does not keep the order of equal elements and
// the list should come out the same each time.
bool by_career_value(const PLAYER* a, const PLAYER* b)
{
    if (a->values.career_value != b->values.career_value)
        return a->values.career_value < b->values.career_value;
    return a->id < b->id;
}

// The proposer's players, cheapest first, each of whom alone would make
// the answering team take the trade (but not eagerly); at most ten.
std::vector<PLAYER*> find_suggestions(TEAM* proposing, const TRADE& trade)
{
    // Rebuilds the proposer's player_list, which the loop below reads, so the call changes that
    // team's list as well.
    proposing->build_organization_list();
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < proposing->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(proposing->player_list.get(i)))
            pool.push_back(p);
    std::sort(pool.begin(), pool.end(), by_career_value);
    std::vector<PLAYER*> found;
    // Players are tried out on a copy, so the trade in the letter is not changed.
    TRADE copy = trade;
    for (PLAYER* p : pool) {
        // add_player comes last because it changes the copy: a player already in this trade or
        // tied up in another open one is skipped before it. Side 0 has to be the proposer's.
        if (copy.has_player(p->id) || !DATABASE::player_not_in_open_trade(p->id) || !copy.add_player(0, p->id))
            continue;
        if (copy.is_valid(false)) {
            // Judges the deal for side 1, the answering team.
            const int32_t code = copy.evaluate_trade(1);
            if (code >= 0 && code <= MOST_SUGGESTED_CODE)
                found.push_back(p);
        }
        // Taken out again before the next player is tried, so each one is judged alone and not on
        // top of those before him.
        copy.remove_player(p->id);
        // The pool is sorted by value, so stopping here keeps the cheapest ten that fit.
        if (int32_t(found.size()) == MOST_SUGGESTIONS)
            break;
    }
    return found;
}

// Both texts begin with a space because they follow directly on the general manager's quote.
std::string suggestion_text(TEAM* proposing, const TRADE& trade)
{
    const std::vector<PLAYER*> found = find_suggestions(proposing, trade);
    if (found.empty())
        return " However, you do not have a player on your roster who alone would make this deal work!";
    std::string text = " However, if you'd add any of the following players, we'd have a deal: ";
    for (size_t i = 0; i < found.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += player_item(*found[i]);
    }
    return text + ".";
}

}  // namespace

// The sign of the code decides everything: -1 or less is a refusal, 0 or more an acceptance. A
// code of -7 still refuses, only with no quote before the suggestions.
void compose_trade_reaction(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code)
{
    if (trade_letter_observer)
        trade_letter_observer(proposing, answering, trade, code);
    if (!current_database || !proposing || !answering || !trade)
        return;
    const bool refused = code < 0;
    const std::string subject = "Reaction to Trade Proposal from " + team_name(answering, false) + ": " +
                                (refused ? "NO WAY!" : "ACCEPTED!");
    std::string body = "You have just been informed by " +
                       general_manager_of(answering, "the general manager of the ") +
                       (refused ? " that he cannot accept your trade proposal." : " that he accepts your trade proposal.") +
                       " He said: \"" + quote_for(code);
    // Has to come before the closing quotation mark is added below, as the suggestions are part of
    // what the general manager says.
    if (refused)
        body += suggestion_text(proposing, *trade);
    body += "\"\n\n" + describe_trade(*trade, refused ? " would have sent " : " would send ");
    // Only an accepted trade is left for the manager to complete, so a refusal does not mention
    // the controls.
    if (!refused)
        body += ANSWER_CONTROLS;
    MAIL_MESSAGE* message = new_message(PERSONAL, MAIL_TYPE_GENERAL, SENDER_TEAM, answering->team_id,
                                        team_manager_id(proposing));
    // Ties the letter to its trade, and has to be set before the message is posted.
    message->trade_id = trade->trade_id;
    post_message(message, subject, body, true);
}

// The way back: the computer's team is the sender and the receiving team's manager the addressee.
// The fallback for a vacant post starts with a capital here because it opens the sentence.
void compose_trade_proposal(TEAM* proposing, TEAM* receiving, TRADE* trade)
{
    if (!current_database || !proposing || !receiving || !trade)
        return;
    const std::string subject = "Trade Proposal from " + team_name(proposing, false);
    const std::string body = general_manager_of(proposing, "The general manager of ") +
                             " proposes the following trade:\n\n" + describe_trade(*trade, " would send ") +
                             ANSWER_CONTROLS;
    MAIL_MESSAGE* message = new_message(PERSONAL, MAIL_TYPE_GENERAL, SENDER_TEAM, proposing->team_id,
                                        team_manager_id(receiving));
    message->trade_id = trade->trade_id;
    post_message(message, subject, body, true);
}
