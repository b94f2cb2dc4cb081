/*
 * Writes the news and letters about managers' careers and the international market. Each public
 * function checks its arguments, builds a subject and a body from text categories or from fixed
 * wording with % tokens, and hands a new message to post_message. Hirings and firings share one
 * helper that addresses the whole league, while job offers and promotions go to a single manager.
 * The two international letters share another helper that fills in the league's name and appends
 * the given list.
 */
#include "model/mail/staff_letters.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t TYPE_TEAM = 1;
constexpr int32_t NEWS_HYPE = 3;
// Passed as the recipient id in place of a manager's own id.
constexpr int32_t EVERY_MANAGER_OF_THE_LEAGUE = -1;
// Stored in the message's trade_id, where a trade letter would carry the number of its trade, so
// the value marks the message as a job offer.
constexpr int32_t JOB_OFFER = -3;
constexpr uint8_t INAUGURAL_DRAFT = 1;

// The order of subject and body differs from pair to pair: here and for the human general manager
// (136, 137) the body has the lower number, for the other two firings (132 to 135) the subject has
// it.
constexpr int32_t CATEGORY_NEW_MANAGER_BODY = 10;
constexpr int32_t CATEGORY_NEW_MANAGER_SUBJECT = 11;
constexpr int32_t CATEGORY_GM_FIRED_SUBJECT = 132;
constexpr int32_t CATEGORY_GM_FIRED_BODY = 133;
constexpr int32_t CATEGORY_MANAGER_FIRED_SUBJECT = 134;
constexpr int32_t CATEGORY_MANAGER_FIRED_BODY = 135;
constexpr int32_t CATEGORY_HUMAN_GM_FIRED_BODY = 136;
constexpr int32_t CATEGORY_HUMAN_GM_FIRED_SUBJECT = 137;
constexpr int32_t CATEGORY_JOB_OFFER = 399;
constexpr int32_t CATEGORY_AFFILIATE_JOB_OFFER = 400;

// Gives null for a null team or when no database is loaded, so callers have to allow for a missing
// league.
LEAGUE* league_of(const TEAM* team)
{
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// League news from the team about the league (and the team, when linked).
void post_league_news(TEAM* team, LEAGUE* league, bool link_team, const std::string& subject,
                      const std::string& body)
{
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id,
                                        EVERY_MANAGER_OF_THE_LEAGUE);
    message->hype = NEWS_HYPE;
    // A team without a league still gets its news, only without the league link.
    if (league)
        message->add_league_id(league->league_id);
    if (link_team)
        message->add_team_id(team->team_id);
    post_message(message, subject, body);
}

// A letter from the team on behalf of the league office to its manager.
void post_international_letter(TEAM* team, const char* subject, std::string body, const char* list)
{
    if (team == nullptr || current_database == nullptr)
        return;
    const LEAGUE* league = league_of(team);
    // The token is filled before the list is added, so a %n inside a player's line stays as it is.
    // Without a league the name is left empty.
    replace_token(&body, "%n", league ? league->name.c_str() : "");
    body += list ? list : "";
    // The team is both the sender and the key to the addressee, whose id comes from
    // team_manager_id.
    post_message(new_message(0, TYPE_TEAM, SENDER_TEAM, team->team_id, team_manager_id(team)), subject, body);
}

}  // namespace

void compose_new_manager_news(TEAM* team, HUMAN_MANAGER* manager, LEAGUE* league, SUB_LEAGUE* sub_league)
{
    if (team == nullptr || manager == nullptr || current_database == nullptr)
        return;
    // The texts get the league just as the caller passed it, null included; the fallback to the
    // team's own league further down serves only the message's link.
    const std::string subject = category_text(CATEGORY_NEW_MANAGER_SUBJECT, team, OBJECT_KIND_TEAM, manager,
                                              OBJECT_KIND_PERSON, league, OBJECT_KIND_LEAGUE, sub_league,
                                              OBJECT_KIND_SUB_LEAGUE);
    std::string body = category_text(CATEGORY_NEW_MANAGER_BODY, team, OBJECT_KIND_TEAM, manager, OBJECT_KIND_PERSON,
                                     league, OBJECT_KIND_LEAGUE, sub_league, OBJECT_KIND_SUB_LEAGUE);
    // Only the league passed in is asked about its next draft, so a call with a null league never
    // adds this sentence.
    if (league && league->next_draft_type == INAUGURAL_DRAFT)
        body += "\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper to show off his "
                "skills.";
    // The team is the sender but is not linked to the item, unlike in the news of firings below.
    post_league_news(team, league ? league : league_of(team), false, subject, body);
}

void compose_staff_fired_news(TEAM* team, COACH* fired, bool general_manager)
{
    if (team == nullptr || fired == nullptr || current_database == nullptr)
        return;
    // The flag picks the pair of categories: 132 and 133 for a general manager, 134 and 135 for a
    // manager. The arguments are the same for both, so the two pairs can use the same tags.
    const std::string subject =
        category_text(general_manager ? CATEGORY_GM_FIRED_SUBJECT : CATEGORY_MANAGER_FIRED_SUBJECT, team,
                      OBJECT_KIND_TEAM, fired, OBJECT_KIND_PERSON);
    const std::string body = category_text(general_manager ? CATEGORY_GM_FIRED_BODY : CATEGORY_MANAGER_FIRED_BODY,
                                           team, OBJECT_KIND_TEAM, fired, OBJECT_KIND_PERSON);
    post_league_news(team, league_of(team), true, subject, body);
}

void compose_gm_fired_news(TEAM* team, HUMAN_MANAGER* fired)
{
    if (team == nullptr || fired == nullptr || current_database == nullptr)
        return;
    // A HUMAN_MANAGER takes the place of the COACH as the person in the text, with categories of
    // his own: 137 for the subject and 136 for the body.
    const std::string subject =
        category_text(CATEGORY_HUMAN_GM_FIRED_SUBJECT, team, OBJECT_KIND_TEAM, fired, OBJECT_KIND_PERSON);
    const std::string body =
        category_text(CATEGORY_HUMAN_GM_FIRED_BODY, team, OBJECT_KIND_TEAM, fired, OBJECT_KIND_PERSON);
    post_league_news(team, league_of(team), true, subject, body);
}

void compose_job_offer(HUMAN_MANAGER* manager, TEAM* team)
{
    if (manager == nullptr || team == nullptr || current_database == nullptr)
        return;
    LEAGUE* league = league_of(team);
    // Stays null for a team without a parent. The branch below tests the id and not this pointer,
    // so the affiliate wording is chosen even if the lookup finds no parent.
    TEAM* parent = team->parent_team_id > 0 ? current_database->get_team(team->parent_team_id) : nullptr;
    std::string subject;
    std::string body;
    if (team->parent_team_id > 0) {
        subject = "Job Offer (%n) From The ";
        // Filled before the team's name is appended, so a %n in that name is left alone. An
        // affiliate in a league of level 2 gives "Job Offer (Triple A) From The ", and the name
        // follows. Without a league the team's own level is used.
        replace_token(&subject, "%n", league_level_text(league ? league->league_level : team->level, true));
        // The parent comes second among the teams, which lets the text name it as team number two.
        body = category_text(CATEGORY_AFFILIATE_JOB_OFFER, team, OBJECT_KIND_TEAM, parent, OBJECT_KIND_TEAM, manager,
                             OBJECT_KIND_PERSON, league, OBJECT_KIND_LEAGUE);
    } else {
        subject = "Job Offer From The ";
        body = category_text(CATEGORY_JOB_OFFER, team, OBJECT_KIND_TEAM, manager, OBJECT_KIND_PERSON, league,
                             OBJECT_KIND_LEAGUE);
    }
    subject += team_name(team, true);
    MAIL_MESSAGE* message = new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, manager->id);
    // Must be set before posting, like the other fields. The last argument of post_message marks
    // the letter as one that needs a response.
    message->trade_id = JOB_OFFER;
    post_message(message, subject, body, true);
}

void compose_promotion(HUMAN_MANAGER* manager)
{
    // The team is read from the manager himself, so he has to be moved to his new team before this
    // call. A null manager, no database or an unknown team ends it without a letter.
    TEAM* team = manager && current_database ? current_database->get_team(manager->team_id) : nullptr;
    if (team == nullptr)
        return;
    const LEAGUE* league = league_of(team);
    std::string body = "Congratulations!\n\nAfter your recent success as a manager, we have decided to promote you to "
                       "the %n, our %l affiliate in the %g! We hope your future performance in our organization will "
                       "be even better.\n\nRegards,\nThe owner";
    // Each token stands once in the wording: %n takes the team's mark, %l the level in words and
    // %g the league's name, which is empty when the team has no league.
    replace_token(&body, "%n", team_mark(team, true));
    replace_token(&body, "%l", league_level_text(league ? league->league_level : team->level, true));
    replace_token(&body, "%g", league ? league->name.c_str() : "");
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, manager->id), "You have been promoted!",
                 body);
}

void compose_international_free_agents(TEAM* team, const char* list)
{
    // The %n in this wording becomes the league's name, not the team's. A null list adds nothing,
    // and the letter is still sent.
    post_international_letter(team, "International Free Agents Enter Market",
                              "League officials have been informed that the following international free agents have "
                              "indicated interest in playing in the %n next season, and are now visible in the free "
                              "agents list:\n\n",
                              list);
}

void compose_international_signing_period(TEAM* team, const char* list)
{
    // The wording ends by introducing the list, so the caller's lines follow directly after the
    // blank line.
    post_international_letter(team, "International Free Agents Signing Period Starts",
                              "League officials have been informed that the following international amateur free "
                              "agents are now eligible to be signed by teams of the %n, and are now visible in the "
                              "free agents list (special International Amateur Section).\n\nBREKKA considers the top "
                              "prospects to be:\n\n",
                              list);
}
