/*
 * Writes the letters about contract options and salary arbitration and posts them to the team's
 * manager. A public function first returns without a letter when the database, team or player is
 * null, then picks subject and body from its arguments and the player's contract. Option letters
 * go through option_notice, which attaches the player and asks for an answer, while the
 * arbitration result is posted directly. Nothing here changes the contract, so salaries, years and
 * buyouts must be stored before the call.
 */
#include "model/mail/option_letters.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

// Goes into the trade_id of the team option letter, while the other option notices keep the
// default 0, so this value tells that letter apart.
constexpr int32_t TEAM_OPTION_TRADE_ID = -2;

// An option notice: the player linked, an answer asked for.
void option_notice(TEAM* team, PLAYER* player, const std::string& subject, const std::string& body,
                   int32_t trade_id = 0)
{
    // Team and player are dereferenced without a check here, so a caller must have tested both for
    // null.
    MAIL_MESSAGE* message = new_message(0, MAIL_TYPE_TRANSACTIONS, SENDER_TEAM, team->team_id, team_manager_id(team));
    message->trade_id = trade_id;
    message->add_player_id(player->id);
    // Posting comes last, when the trade id and the player are already on the message.
    post_message(message, subject, body, true);
}

// The running season's salary of a major league contract; a minor league
// contract awards nothing.
int32_t awarded_salary(const PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    // The range test must come before the array read, as it keeps the index below
    // PLAYER_CONTRACT_MAX_YEARS. Both refusals give 0, which the arbitration letter then prints as
    // an amount.
    if (!contract.is_major || contract.current_year >= PLAYER_CONTRACT_MAX_YEARS)
        return 0;
    return contract.salary[contract.current_year];
}

}  // namespace

void compose_player_option_declined(TEAM* team, PLAYER* player)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    option_notice(team, player, full_name(player) + " voids last contract year",
                  "You have just been informed by " + link_mark(player)
                      + " that he has decided not to execute his player option of the last contract year. He will "
                        "test free agency.");
}

void compose_player_option_exercised(TEAM* team, PLAYER* player)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    option_notice(team, player, full_name(player) + " executes contract option year",
                  "You have just been informed by " + link_mark(player)
                      + " that he has decided to execute his player option of the last contract year. He will be a "
                        "member of your organization for another year and hopes to be part of a winning team.");
}

// The caller has already judged the vesting criteria; met just selects which of the two letters
// goes out.
void compose_vesting_option_result(TEAM* team, PLAYER* player, bool met)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    if (met)
        option_notice(team, player, full_name(player) + " meets vesting option criteria",
                      "You have just been informed that " + link_mark(player)
                          + " has met the statistical requirement for his vesting option in his current contract. "
                            "The upcoming contract year has become guaranteed.");
    else
        option_notice(team, player, full_name(player) + " fails to meet vesting option criteria",
                      "You have just been informed that " + link_mark(player)
                          + " did not meet the statistical requirement for his vesting option in his current "
                            "contract. His last contract year gets voided and he will become a free agent if you do "
                            "not negotiate an extension.");
}

// Takes the player before the team, while the other functions here take the team first.
void compose_team_option_decision(PLAYER* player, TEAM* team)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    const PLAYER_CONTRACT& contract = player->contract;
    // The option that covers the coming season: the first of the two while
    // three seasons are left to run, counting this one.
    const int32_t slot = contract.years == contract.current_year + 3 ? 0 : 1;
    const int32_t buyout = contract.option_buyout[slot];
    std::string body = "The next year in the contract of " + link_mark(player)
                       + " is a team option year. Please use 'respond' controls below to either execute the option or "
                         "void to last year of the contract";
    // The body has no full stop yet, because each branch supplies its own. A buyout of zero or
    // below names no amount.
    if (buyout > 0) {
        std::string sentence = " for a buyout of %b.";
        replace_token(&sentence, "%b", money_text(buyout));
        body += sentence;
    } else {
        body += ".";
    }
    option_notice(team, player, full_name(player) + " option year decision needed!", body, TEAM_OPTION_TRADE_ID);
}

void compose_arbitration_result(TEAM* team, bool player_won, bool no_hearing, bool declined, PLAYER* player)
{
    if (current_database == nullptr || team == nullptr || player == nullptr)
        return;
    // Read from the contract and not from the two arbitration figures, so the awarded contract
    // must be in place before the call.
    const std::string salary = money_text(awarded_salary(*player));
    const std::string opening = "The Commissioner's Office has informed you that " + link_mark(player);
    std::string subject;
    std::string body;
    // player_won matters just when there was a hearing, and declined just when there was none.
    if (!no_hearing) {
        subject = "Salary Arbitration Decision: " + full_name(player) + " to Receive " + salary;
        // The ruling quotes the losing side's figure: with 900000 offered and 1500000 demanded, a
        // win for the player names 900000.
        std::string ruling = player_won ? "The arbitrator ruled in favor of the player. The team had offered a salary "
                                          "of %n."
                                        : "The arbitrator ruled in favor of the team. The player demanded a salary of "
                                          "%n.";
        // The two figures of his case: the team's (set from the renewal
        // contract) and his own demand.
        replace_token(&ruling, "%n",
                      money_text(player_won ? player->arbitration_salary : player->arbitration_amount_b));
        body = opening + " has been awarded a new one-year contract worth " + salary + " in salary arbitration. "
               + ruling;
    } else if (declined) {
        subject = full_name(player) + " Files For Free Agency";
        body = opening + " has declined arbitration, he becomes a free agent.";
    } else {
        subject = full_name(player) + " Accepts Salary Arbitration, Receives " + salary;
        body = opening + " has accepted arbitration, and he has been awarded a new one-year contract worth " + salary
               + " by the arbitrator.";
    }
    // Unlike an option notice, this message gets no player id and no explicit request for an
    // answer; the player appears through the link in the body.
    post_message(new_message(0, MAIL_TYPE_CONTRACTS, SENDER_TEAM, team->team_id, team_manager_id(team)), subject, body);
}
