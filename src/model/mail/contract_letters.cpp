/*
 * Composes the mail around contracts: players' and staff members' answers to offers, thanks after
 * a signing, word that a player chose another club, and league news of signings and extensions.
 * Each function returns early when an object it checks for is missing, then chooses the wording
 * and ends by posting a single message. Much of the player wording comes from numbered text
 * categories through offer_text, while the rest is written out here. Letters to a club go to its
 * manager or, in most functions, to the current one through team_manager_or_current_id; the
 * contract news is sent as news instead.
 */
#include "model/mail/contract_letters.h"

#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/number_texts.h"

namespace {

// Removes const because the text engine takes plain object pointers. The parameter type matters
// too: a CONTRACT_OFFER is converted to its PLAYER_CONTRACT base before the type is lost in void*,
// so the engine receives the address that OBJECT_KIND_CONTRACT calls for.
void* contract_object(const PLAYER_CONTRACT* contract)
{
    return const_cast<PLAYER_CONTRACT*>(contract);
}

// A text about the player, the team, the league and the contract.
std::string offer_text(int32_t category, PLAYER* player, TEAM* team, LEAGUE* league, const PLAYER_CONTRACT* contract)
{
    // Each object is followed directly by its kind, since an untyped pointer cannot tell what it
    // refers to. A pair must stay together when the order changes.
    return category_text(category, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE,
                         contract_object(contract), OBJECT_KIND_CONTRACT);
}

// Indexed by the reaction number, so the order is fixed: 0 accepts, 1 asks for more salary, 2 has
// signed elsewhere, 3 and 4 have a better offer, and 5 prefers this one. A new sentence belongs at
// the end; the range check follows the array's size by itself.
const char* const STAFF_SENTENCES[] = {
    "your offer was just what I was looking for, I'll sign it and look forward to a productive relationship in the "
    "future!",
    "I am sorry, but you will have to increase the salary in your offer if you want to employ me in the future.",
    "thanks for showing interest in my services, but I have decided to sign elsewhere. Good luck for the future!!",
    "you put a nice offer on the table, but I received a better one. Please increase the salary in your next offer.",
    "I preferred your offer so far, but I have received a better one today. Please increase the salary in your next "
    "offer.",
    "that was a fine offer, I prefer it at the moment!",
};

}  // namespace

// Turns the answer stored in offer->response into a letter from the player to the team's manager.
// The switch selects the body; the subject is category 121 unless the answer is 1, which uses 120.
void compose_offer_reaction(PLAYER* player, TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer)
{
    if (current_database == nullptr || player == nullptr || team == nullptr || offer == nullptr)
        return;
    int32_t subject_category = 121;
    std::string body;
    switch (offer->response) {
    // The favourable answer. A major league offer draws on the text categories, and a minor league
    // one gets the fixed sentence.
    case 1:
        subject_category = 120;
        body = offer->is_major ? offer_text(107, player, team, league, offer)
                               : "Thanks for the offer. It is fair, and unless someone else offers me a better deal "
                                 "I'll sign with you.\n\nCheers!";
        break;
    case 2:
        // The postscript compares the player's patience with the round of this offer: in round 2
        // it is added when the patience is exactly 3, so that one more offer remains.
        body = offer_text(129, player, team, league, offer);
        // The offers he still listens to from the team: this one was the last
        // but one.
        if (player->get_negotiation_patience(team->team_id) == offer->offer_round + 1)
            body += "(nl)(nl)PS: I am getting impatient. The next offer could be the last I'm listening to!";
        break;
    case 3: body = offer_text(106, player, team, league, offer); break;
    case 6: body = offer_text(108, player, team, league, offer); break;
    case 7: body = offer_text(111, player, team, league, offer); break;
    case 8: body = offer_text(131, player, team, league, offer); break;
    case 10: body = "I'm sorry, but I have made up my mind. I will test free agency after the season."; break;
    case 11:
        body = "This offer is less than your last offer! Please reconsider, or I will break up negotiations.";
        break;
    case 12: body = "You are offering me a role which does not make sense to me. Please check your offer again!"; break;
    default:
        // No words for this answer: an empty letter would only puzzle the
        // manager.
        return;
    }
    // The message is created after the switch, so an unknown answer returns without leaving an
    // unposted message behind.
    const std::string subject = offer_text(subject_category, player, team, league, offer);
    post_message(new_message(0, MAIL_TYPE_CONTRACTS, SENDER_PLAYER, player->id, team_manager_or_current_id(team)), subject,
                 body);
}

// Tells a club that its offer has been overtaken. The texts are filled from the best offer and the
// team passed with it, while the displaced offer merely decides who receives the letter.
void compose_offer_displaced(PLAYER* player, TEAM* team, LEAGUE* league, CONTRACT_OFFER* best,
                             CONTRACT_OFFER* displaced)
{
    if (current_database == nullptr || player == nullptr || displaced == nullptr)
        return;
    TEAM* displaced_team = current_database->get_team(displaced->contract_team_id);
    const std::string subject = offer_text(121, player, team, league, best);
    const std::string body = offer_text(128, player, team, league, best);
    post_message(
        new_message(0, MAIL_TYPE_CONTRACTS, SENDER_PLAYER, player->id, team_manager_or_current_id(displaced_team)),
        subject, body);
}

// The player's thank-you after signing, in three wordings. The international case is tested first
// and so wins even over a major league contract; a missing contract falls through to the minor
// league wording.
void compose_signing_thanks(TEAM* team, PLAYER* player, LEAGUE* league, PLAYER_CONTRACT* contract, bool international)
{
    if (current_database == nullptr || player == nullptr || team == nullptr)
        return;
    const std::string subject = offer_text(123, player, team, league, contract);
    std::string body;
    // link_mark inserts the player's link as his signature. The text engine is not used for this
    // wording.
    if (international)
        body = "Thank you for giving me a future in your organization! I am looking forward to spend the next couple "
               "of years in your international complex. Hopefully you will promote me to a minor league team "
               "soon.\n\n"
               + link_mark(player)
               + "\n\nPS: You can find the international complex of your team in the front office section of the "
                 "team screen.";
    else if (contract && contract->is_major)
        body = offer_text(122, player, team, league, contract);
    else
        body = "Thank you for letting me play in your minor league system. I hope I will be able to help in the big "
               "leagues soon! \n\n"
               + link_mark(player);
    post_message(new_message(0, MAIL_TYPE_CONTRACTS, SENDER_PLAYER, player->id, team_manager_or_current_id(team)), subject,
                 body);
}

// Informs a club that a player it was interested in has signed with another team.
void compose_player_signs_elsewhere(TEAM* team, PLAYER* player, TEAM* signing)
{
    if (current_database == nullptr || player == nullptr || team == nullptr)
        return;
    const HUMAN_MANAGER* current = current_database->active_human_manager;
    const bool current_team = current && current->team_id == team->team_id;
    // Computer-run clubs get no such letter. The current manager's own team is let through even
    // when its human_team flag is not set.
    if (!team->human_team && !current_team)
        return;
    post_message(new_message(0, MAIL_TYPE_CONTRACTS, SENDER_TEAM, team->team_id, team_manager_or_current_id(team)),
                 full_name(player) + " signs with " + team_name(signing, false),
                 "You have just been informed by " + link_mark(player) + " that he has signed a contract with the "
                     + team_name(signing, true) + ".");
}

// Posts the news item on a signing or an extension. Kind and comment flag together select a
// subject and body pair: an extension uses 117 and 114, or 116 and 113 with a comment; a signing
// uses 119 and 115, or 118 and 112 with a comment.
void compose_contract_news(const CONTRACT_OFFER* offer, PLAYER* player, TEAM* team, LEAGUE* league, int comment)
{
    if (current_database == nullptr || offer == nullptr || player == nullptr)
        return;
    const bool extension = offer->offer_kind == OFFER_KIND_EXTENSION;
    int32_t subject_category = extension ? 117 : 119;
    int32_t body_category = extension ? 114 : 115;
    if (comment) {
        subject_category = extension ? 116 : 118;
        body_category = extension ? 113 : 112;
    }
    // The recipient is 0 here, unlike in the letters, because this is news and not mail to one
    // manager. Team and league may be missing: the sender id then becomes 0 and the matching
    // reference is left off.
    MAIL_MESSAGE* message = new_message(3, MAIL_TYPE_CONTRACTS, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = comment ? 1 : 2;
    message->add_player_id(player->id);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    const std::string subject = offer_text(subject_category, player, team, league, offer);
    std::string body = offer_text(body_category, player, team, league, offer) + "(nl)(nl)";
    LEAGUE* told_in = phrase_league(team);
    // During the regular season and the playoffs the closing phrase covers the player's season,
    // otherwise his career. Without a league the career phrase is used. The state is read from the
    // league passed in, but the phrase is told for the league that phrase_league finds for the
    // team.
    const bool in_season = league && (league->league_state == LEAGUE_STATE_REGULAR_SEASON
                                      || league->league_state == LEAGUE_STATE_PLAYOFFS);
    body += in_season ? player_season_phrase(told_in, player, false) : player_career_phrase(player, told_in);
    post_message(message, subject, body);
}

// The reaction indexes STAFF_SENTENCES, so both ends of the range are checked before use; with six
// sentences the valid values are 0 to 5.
void compose_staff_offer_reaction(const TEAM* team, const COACH* coach, int32_t reaction)
{
    if (current_database == nullptr || team == nullptr || coach == nullptr || reaction < 0
        || reaction >= int32_t(std::size(STAFF_SENTENCES)))
        return;
    // This uses team_manager_id, without falling back on the current manager. A result of 0 means
    // there is nobody to write to, and the letter is dropped.
    const int32_t manager = team_manager_id(team);
    if (manager == 0)
        return;
    post_message(new_message(0, MAIL_TYPE_TRANSACTIONS, SENDER_LEAGUE, team->league_id, manager),
                 std::string(coach_role_text(coach->position)) + " " + full_name(coach) + " Reacts To Offer",
                 std::string("Dear Sir,\n") + STAFF_SENTENCES[reaction] + "\n\nRegards,\n" + link_mark(coach));
}

// Reports to the club how a drafted player took its bonus offer. Result 1 means he has joined, 0
// that he can still be won over, and 2 that he has broken off for good.
void compose_signing_bonus_reaction(TEAM* team, PLAYER* player, int32_t result)
{
    if (current_database == nullptr || team == nullptr || player == nullptr || result < 0 || result > 2)
        return;
    std::string body = link_mark(player) + " has just informed you that ";
    if (result == 1) {
        body += " he was convinced by your offer! He has joined your organization and can be found in the DFA area "
                "or your lowest minor league team.";
    } else if (result == 0) {
        const int32_t reason = player->signing_record_a.byte4;
        if (reason == 7)
            body += " he is upset that your offer was worse than the previous one! If you want to sign him, you "
                    "should get much closer to his demands.";
        else if (reason == 6)
            body += " he does not want to sign such a long major league contract. Please reduce the length and "
                    "submit a new offer.";
        if (reason == 3)
            body += " he definitely wants a major league contract as part of the signing bonus. Please adjust your "
                    "offer accordingly.";
        else
            body += " he is not satisfied with the total amount of money offered by you. Please improve your offer!";
    } else {
        // The range check at the top leaves 2 as the sole value that can reach this branch, so a
        // further result would need its own case and a wider check.
        body += " he still is not satisfied with your offer and he has no intentions to negotiate any further! He "
                "will not sign, continue education and will re-enter the draft next year.\n\n You will receive an "
                "adequate compensation pick in the upcoming draft.";
    }
    // The sender is the club itself and not the player, which fits the body: it speaks about him
    // in the third person.
    post_message(new_message(0, MAIL_TYPE_TRANSACTIONS, SENDER_TEAM, team->team_id, team_manager_or_current_id(team)),
                 full_name(player) + " reacts to signing bonus offer", body);
}
