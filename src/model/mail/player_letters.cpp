/*
 * Turns a player's requests, suspension and retirement into mail in the current database. The
 * letters to a manager differ in their text category number and share one helper, which renders
 * the category and files the result under the player as sender. A suspension is built from a fixed
 * sentence and goes to the human manager of the player's team, while retirement news is rendered
 * from two categories and filed without a recipient.
 */
#include "model/mail/player_letters.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"

namespace {

// A player's letter from the text database about the manager's team, the
// player and the manager (and the role phrase).
void player_letter(PLAYER* player, HUMAN_MANAGER* manager, int32_t category, const char* role_phrase = nullptr)
{
    if (current_database == nullptr || player == nullptr || manager == nullptr)
        return;
    TEAM* team = current_database->get_team(manager->team_id);
    KELM_STRING role(role_phrase ? role_phrase : "");
    // The objects go in as team, player, manager, and the texts pick people by that order: in the
    // tests [%personname l] gives the player's last name and [%personname#2 f] the manager's first
    // name. Swapping the two would swap the names in the letters.
    const std::string body =
        role_phrase ? category_text(category, team, OBJECT_KIND_TEAM, player, OBJECT_KIND_PERSON, manager,
                                    OBJECT_KIND_PERSON, &role, OBJECT_KIND_TEXT)
                    : category_text(category, team, OBJECT_KIND_TEAM, player, OBJECT_KIND_PERSON, manager,
                                    OBJECT_KIND_PERSON);
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_PLAYER, player->id, manager->id),
                 std::string("Personal Message from ") + position_abbreviation(*player) + " " + full_name(player),
                 body);
}

}  // namespace

const char* expected_role_text(int32_t expectation)
{
    // Codes without a case, such as 0, 1 or 9, get the regular player's words, so the result is
    // never null.
    switch (expectation) {
    case 2: return "a part of the starting lineup";
    case 3: return "a member of the starting rotation";
    case 4: return "a bullpen member";
    case 5: return "the closer";
    case 6: return "a bench player";
    case 7: return "a hitter at the top of the lineup";
    case 8: return "a hitter in the middle of the lineup";
    default: return "a regular major league player";
    }
}

void compose_trade_request(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letter(player, manager, 386);
}

void compose_retirement_notice(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letter(player, manager, 390);
}

void compose_extension_wish(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letter(player, manager, 389);
}

void compose_role_complaint(PLAYER* player, HUMAN_MANAGER* manager, bool flag)
{
    // Tested here as well as in the helper because the expectation is read before the helper runs.
    if (player == nullptr)
        return;
    player_letter(player, manager, flag ? 387 : 388, expected_role_text(player->expectation));
}

void compose_suspension(PLAYER* player, bool failed_drug_test)
{
    DATABASE* database = current_database;
    if (database == nullptr || player == nullptr)
        return;
    TEAM* team = database->get_team(player->team_id);
    const HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    // The marks are filled in below, once the drug sentence has been added; with suspension_games
    // 4 the %g becomes "4".
    std::string body = "You have just been informed that %n has been suspended for %g games by the Office of the "
                       "Commissioner.";
    if (failed_drug_test)
        body += " The player failed a recent drug test.";
    replace_token(&body, "%n", link_mark(player, false));
    replace_token(&body, "%g", std::to_string(player->suspension_games));
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_PLAYER, player->id, manager->id),
                 std::string(position_abbreviation(*player)) + " " + full_name(player) + " Suspended", body);
}

void compose_retirement_news(PLAYER* player, TEAM* team, LEAGUE* league)
{
    if (current_database == nullptr || player == nullptr)
        return;
    // Without a team the sender id is 0; the recipient id is 0 in either case, which leaves the
    // news addressed to no manager.
    MAIL_MESSAGE* message = new_message(3, MAIL_TYPE_NEWS, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = 1;
    message->add_player_id(player->id);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    const std::string subject = category_text(392, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                              OBJECT_KIND_LEAGUE);
    // The (nl) marks come out as line breaks. When the career phrase is empty, as in the test with
    // a count of 99, the body ends with the blank line.
    const std::string body = category_text(391, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league,
                                           OBJECT_KIND_LEAGUE)
                             + "(nl)(nl)" + player_career_phrase(player, phrase_league(team));
    post_message(message, subject, body);
}
