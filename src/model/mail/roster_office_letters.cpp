/*
 * Composes the mail about waiver claims, waiver trades, unsigned draft picks and newly found
 * players. The waiver and draft letters choose a manager through addressee_of, build fixed
 * sentences around names and link tags, and file the result through post. The two scouting letters
 * take their manager from scout_addressee instead and add the scouting report's potential
 * sentence, the international one using the text engine when a scout is named. In the waiver claim
 * functions the recipient depends on whose news it is: the waiving team's manager or the claiming
 * team's.
 */
#include "model/mail/roster_office_letters.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/scouting_letter_texts.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t CATEGORY_PROSPECT_SUBJECT = 87;
constexpr int32_t CATEGORY_PROSPECT_BODY = 88;

// The manager whose id the team stores; when it stores none and the manager
// playing now runs the team, him (with_current).
HUMAN_MANAGER* addressee_of(const DATABASE* database, const TEAM* team, bool with_current)
{
    if (database == nullptr || team == nullptr)
        return nullptr;
    // A stored id settles the matter: if its manager is missing or deleted the result is null, and
    // the manager playing now isn't tried, even when with_current is true.
    if (team->human_id > 0) {
        HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
        return manager && !manager->deleted ? manager : nullptr;
    }
    // Reached only with no id stored. The current manager counts when he isn't deleted and his
    // team_id equals this team's.
    HUMAN_MANAGER* current = database->active_human_manager;
    return with_current && current && !current->deleted && current->team_id == team->team_id ? current : nullptr;
}

// Sets both texts before the message enters the database. current_database is used without a test,
// so it must be set before the call.
void post(MAIL_MESSAGE* message, const std::string& subject, const std::string& body)
{
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    current_database->add_mail_message(message, 0);
}

std::string link_of(const PLAYER* player)
{
    return player ? std::string(player->get_link_tag(true).c_str()) : std::string();
}

std::string name_of(const PLAYER* player)
{
    return player ? std::string(player->get_full_name(false).c_str()) : std::string();
}

// The position by the fielding position alone: "P" for every pitcher.
const char* plain_position_text(const PLAYER& player)
{
    // Positions 1 to 10 go to position_text; 0 or 11, for example, gives "-".
    return player.position >= 1 && player.position <= 10 ? position_text(int32_t(player.position)) : "-";
}

// Replaces one occurrence, searching from the start of the text, and leaves the text alone when
// the token is absent. A token that stood twice would keep its second copy.
void replace_first(std::string* text, const char* token, const std::string& value)
{
    const size_t at = text->find(token);
    if (at != std::string::npos)
        text->replace(at, std::char_traits<char>::length(token), value);
}

// Writes the letter for both outcomes of a waiver trade, completed choosing the words. It informs
// one side, team, and names the other as partner and sender; the partner's manager needs a call of
// his own with the two swapped.
void waiver_trade_letter(TEAM* team, TEAM* other, bool completed)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr || other == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, team, false);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, other->team_id, manager ? manager->id : 0);
    const std::string subject =
        "Waiver Trade with " + team_name(other, false) + (completed ? " COMPLETED!" : " Cancelled!");
    const std::string body = "The Office of the Commissioner has informed you that the waiver-trade with the "
                             + team_name(other, true)
                             + (completed ? " went through! The trade has just been completed."
                                          : " got cancelled because at least one player did not clear waivers.");
    post(message, subject, body);
}

}  // namespace

void compose_waiver_claim_executed(TEAM* waiving, TEAM* claiming, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || waiving == nullptr || claiming == nullptr || player == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, waiving, true);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, waiving->team_id, manager ? manager->id : 0);
    post(message, team_name(claiming, false) + " claim of " + name_of(player) + " executed",
         "The Office of the Commissioner has informed you that the " + team_name(claiming, true) + " claim of "
             + link_of(player)
             + " went through and got approved. The player is no longer a member of your organization.");
}

// The counterpart for the winning side: the recipient comes from claiming while the sender stays
// the waiving team.
void compose_waiver_claim_approved(TEAM* waiving, TEAM* claiming, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || waiving == nullptr || claiming == nullptr || player == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, claiming, true);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, waiving->team_id, manager ? manager->id : 0);
    post(message, name_of(player) + " waiver claim finished and executed successfully",
         "The Office of the Commissioner has informed you that your claim of " + link_of(player) + " from the "
             + team_name(waiving, true)
             + " has been approved. The player is now a member of your organization. He has been designated for "
               "assignment.");
}

void compose_waiver_claim_notice(TEAM* waiving, TEAM* claiming, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || waiving == nullptr || claiming == nullptr || player == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, waiving, false);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, waiving->team_id, manager ? manager->id : 0);
    std::string body = "The Office of the Commissioner has informed you that the " + team_name(claiming, true)
                       + " have claimed " + link_of(player) + ". ";
    // Irrevocable waivers come first, since a count of days would suggest that he can still be
    // pulled back. Otherwise 1 gives the last-chance sentence and 3 gives "You have 3 days left".
    if (player->irrevocable_waivers)
        body += "You cannot take the player off waivers anymore because he is on irrevocable waivers. ";
    else if (player->days_on_waivers_left == 1)
        body += "Today is the last chance to remove him from waivers and avoid losing him.";
    else
        body += "You have " + std::to_string(player->days_on_waivers_left)
                + " days left to remove him from waivers and avoid losing him.";
    // The season phrase is taken for the claiming team's league, after two (nl) marks that
    // separate it from the deadline.
    body += "(nl)(nl)" + player_season_phrase(phrase_league(claiming), player, false);
    post(message, team_name(claiming, false) + " has claimed " + name_of(player), body);
}

void compose_waiver_claim_withdrawn(TEAM* waiving, TEAM* claiming, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || waiving == nullptr || claiming == nullptr || player == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, claiming, true);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, waiving->team_id, manager ? manager->id : 0);
    post(message, name_of(player) + " waiver claim no longer valid",
         "The Office of the Commissioner has informed you that your claim of " + link_of(player) + " from the "
             + team_name(waiving, true) + " is no longer valid. The team has removed the player from waivers.");
}

void compose_waiver_claim_invalid(TEAM* claiming, PLAYER* player)
{
    DATABASE* database = current_database;
    if (database == nullptr || claiming == nullptr || player == nullptr)
        return;
    HUMAN_MANAGER* manager = addressee_of(database, claiming, true);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, claiming->team_id, manager ? manager->id : 0);
    // The player's organization is looked up from his own record because the caller passes just
    // the claiming team; it stays null for an id of 0.
    const TEAM* organization = player->organization_id > 0 ? database->get_team(player->organization_id) : nullptr;
    // The order decides: a player with claimed_team_id above 0 gets the first reason even while
    // is_on_waivers is set.
    const char* reason = player->claimed_team_id > 0 ? "A different team with a higher priority has claimed the player."
                         : player->is_on_waivers     ? "The player already has cleared waivers."
                                                     : "The player was removed off waivers.";
    post(message, name_of(player) + " waiver claim invalid",
         "The Office of the Commissioner has informed you that your claim of " + link_of(player) + " from the "
             + team_name(organization, true) + " is no longer valid. " + reason);
}

void compose_waiver_trade_cancelled(TEAM* team, TEAM* other)
{
    waiver_trade_letter(team, other, false);
}

void compose_waiver_trade_completed(TEAM* team, TEAM* other)
{
    waiver_trade_letter(team, other, true);
}

// Lists the picks from unsigned_draft_picks and leaves that list as it is. With no entries the
// letter is still filed with its opening sentence alone.
void compose_compensation_picks(TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr)
        return;
    std::string body =
        "You have failed to sign the following draft picks, hence you will be awarded adequate compensation picks "
        "next year:\n\n";
    for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
        // Entries are pointers to player ids; a null entry or an id with no player is skipped, so
        // the letter can list fewer picks than count.
        const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
        const PLAYER* pick = id ? database->get_player(*id) : nullptr;
        if (pick == nullptr)
            continue;
        body += link_of(pick) + ", Round " + std::to_string(pick->draft_round);
        // A supplemental pick shows no pick number. Round 2, pick 14 reads ", Round 2, Pick 14",
        // and a supplemental one in round 1 reads ", Round 1 (Supplemental Pick)".
        body += pick->draft_supplemental ? std::string(" (Supplemental Pick)")
                                         : ", Pick " + std::to_string(pick->draft_pick);
        // Round 5 is the last without this remark; a pick from round 6 is listed but marked.
        if (pick->draft_round > 5)
            body += " (No compensation pick!)";
        body += "\n";
    }
    HUMAN_MANAGER* manager = addressee_of(database, team, true);
    MAIL_MESSAGE* message = new_personal_message(1, SENDER_TEAM, team->team_id, manager ? manager->id : 0);
    post(message, "Compensation Picks Received", body);
}

void compose_independent_player_found(PLAYER* player, TEAM* team, SCOUTING_REPORT* report)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = scout_addressee(team);
    if (manager == nullptr || player == nullptr)
        return;
    // An affiliate's letter is signed by the parent organization's head scout; if the parent can't
    // be found, the team's own is used. The potential is still judged with the team itself.
    const TEAM* scout_team = team;
    if (team->parent_team_id > 0)
        if (const TEAM* parent = database->get_team(team->parent_team_id))
            scout_team = parent;
    const COACH* scout = scout_team->head_scout > 0 ? database->get_coach(scout_team->head_scout) : nullptr;
    std::string potential = potential_sentence(report, *team);
    // The blank line belongs to the sentence, so an empty one leaves no gap before the 14-day
    // deadline.
    if (!potential.empty())
        potential += "\n\n";

    std::string body =
        "Good morning %h,\nI have been monitoring the independent leagues, and I feel I have discovered a player who "
        "may be able to add value to our organization: %o %p.\n\n%rYou have 14 days to sign him, after that he will "
        "become eligible to sign with other teams. The player has been added to your shortlist.\n\nRegards,\n%c";
    replace_first(&body, "%h", manager->get_first_name().c_str());
    replace_first(&body, "%o", plain_position_text(*player));
    replace_first(&body, "%p", link_of(player));
    replace_first(&body, "%r", potential);
    replace_first(&body, "%c", scout ? std::string(scout->get_full_name(false).c_str()) : "Your head scout");

    manager->add_scouted_player(player->id);
    MAIL_MESSAGE* message = new_personal_message(0, SENDER_STAFF, 0, manager->id);
    post(message, "Interesting Independent League Player Discovered", body);
}

void compose_international_prospect(TEAM* team, PLAYER* player, COACH* scout, SCOUTING_REPORT* report)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = scout_addressee(team);
    if (manager == nullptr || player == nullptr || database->world == nullptr)
        return;
    const std::string nation = database->world->get_nation_name(player->nation_id).c_str();
    MAIL_MESSAGE* message = new_personal_message(0, SENDER_STAFF, scout ? scout->id : 0, manager->id);
    // Flags the message for a rating above 44 in the team's league: 45 sets notify to 1, 44 sets
    // it to 0.
    message->notify = player->get_rating_20_80(team->league_id, false) > 44 ? 1 : 0;
    // Without a scout the letter uses fixed wording and ends here, leaving out the report; the
    // code below hands scout to the text engine as a person.
    if (scout == nullptr) {
        std::string body = "You have been informed that potential prospect %o %p has been discovered by your scouts "
                           "in %n and assigned to your international complex. ";
        replace_first(&body, "%o", plain_position_text(*player));
        replace_first(&body, "%p", link_of(player));
        replace_first(&body, "%n", nation);
        post(message, "Amateur Player Added To International Complex", body);
        return;
    }
    // The report sentence and the assignment form one text, since the body category receives them
    // as a single object.
    const std::string text = potential_sentence(report, *team) + " " + player->get_first_name().c_str()
                             + " has been assigned to your international complex.\n\n";
    std::string subject;
    std::string body;
    if (text_engine) {
        // Texts go to the engine as the text objects it reads.
        KELM_STRING nation_text(nation.c_str());
        // These locals are passed by address and must live until both texts are rendered. The body
        // gets the nation and the report in that order, the subject only the nation.
        KELM_STRING report_text(text.c_str());
        subject = text_engine
                      ->get_category_text(CATEGORY_PROSPECT_SUBJECT, player, OBJECT_KIND_PERSON, scout,
                                          OBJECT_KIND_PERSON, &nation_text, OBJECT_KIND_TEXT)
                      .c_str();
        body = text_engine
                   ->get_category_text(CATEGORY_PROSPECT_BODY, player, OBJECT_KIND_PERSON, scout, OBJECT_KIND_PERSON,
                                       &nation_text, OBJECT_KIND_TEXT, &report_text, OBJECT_KIND_TEXT)
                   .c_str();
    }
    post(message, subject, body);
}
