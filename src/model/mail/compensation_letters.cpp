/*
 * Writes the two letters that follow a signing with draft-pick compensation, one to the manager of
 * the club that signed the player and one to the manager of the club he left. Both composers build
 * the body from a shared opening, take the subject from subject_of and hand over to send, which
 * posts the message. Each letter names the other club as its sender, so the two calls pass signing
 * and former in opposite order.
 */
#include "model/mail/compensation_letters.h"

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t MESSAGE_TYPE_CONTRACT = 1;

const char* const OPENING = "You have just been informed by the Office of the Commissioner that ";
const char* const SUPPLEMENTAL_PICK = "pick in the supplemental first round in the next first-year player draft.";

// The sender is stored as a team, though the text speaks for the commissioner's office. That lets
// the letter point to the other club involved.
void send(TEAM* to, const TEAM* sender, const std::string& subject, const std::string& body)
{
    // The league office writes to the club's own manager alone.
    post_message(new_message(0, MESSAGE_TYPE_CONTRACT, SENDER_TEAM, sender->team_id, team_manager_id(to)), subject,
                 body);
}

std::string subject_of(const PLAYER* player)
{
    return std::string("Compensation For Signing of ") + player->get_full_name(false).c_str();
}

// A team whose league cannot be found counts as being under the older rules, so the letter then
// names the round.
bool modern_rules(const TEAM* team)
{
    const LEAGUE* league = current_database->get_league(team->league_id);
    return league && league->cba_2012_rules;
}

}  // namespace

// Under the modern rules the round is not used: the text speaks of a first round pick whatever was
// passed. Under the older rules the round is spelled out, and round 1 adds the exception for clubs
// drafting in the first half. A missing player, club or database means no letter.
void compose_compensation_lost(PLAYER* player, TEAM* signing, TEAM* former, int32_t round)
{
    if (!current_database || !player || !signing || !former)
        return;
    std::string body = std::string(OPENING) + "the signing of " + player->get_link_tag(true).c_str();
    if (modern_rules(signing)) {
        body += " results in a loss of a first round draft pick.\n\nThis does not apply to first round picks when "
                "your team drafts in the upper third of the order, in which case you lose your next highest pick.";
    } else {
        body += std::string(" results in a compensation for his former team, the ") + former->get_link_text(true, false)
                + ". They received a " + ordinal_text(round) + "-round draft pick from your team.";
        if (round == 1)
            body += " This does not apply to first round picks when your team drafts in the first half of the order.";
    }
    send(signing, former, subject_of(player), body);
}

void compose_compensation_received(PLAYER* player, TEAM* signing, TEAM* former, int32_t round)
{
    if (!current_database || !player || !signing || !former)
        return;
    std::string body = std::string(OPENING) + "your former player " + player->get_link_tag(true).c_str()
                       + " has signed with the " + signing->get_link_text(true, false)
                       + ". You are eligible to get a compensation, which in this case is a ";
    // Both branches end with the supplemental pick. With round 2 the second-round pick comes
    // first, joined by "and a"; with round 0 the supplemental pick directly follows "which in this
    // case is a".
    if (round > 0)
        body += std::string(ordinal_text(round)) + "-round draft pick from the other team and a " + SUPPLEMENTAL_PICK;
    else
        body += SUPPLEMENTAL_PICK;
    send(former, signing, subject_of(player) + " Received!", body);
}
