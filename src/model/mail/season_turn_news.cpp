/*
 * Announces that a team has passed to a new owner, first as league news and then as a personal
 * letter to the team's human manager. The news takes its wording from two text categories, filled
 * with the team, both owners and two lower-case words on the new owner's character. The letter has
 * fixed wording with three tokens and is dropped when the team has no human manager. The entry
 * point checks the current database once, and the helpers rely on that check.
 */
#include "model/mail/season_turn_news.h"

#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"

namespace {

// Files the message straight into the database instead of going through post_message, so subject
// and body are set here by hand.
void send_personal_message(TEAM* team, const std::string& subject, const std::string& body)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    auto* message = new_personal_message(0, 0, team->team_id, manager->id);
    message->add_team_id(team->team_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}

void replace_all(std::string& text, const std::string& key, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains its own key is not
    // expanded again and the loop ends.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// An owner's patience or attitude to money in lower case, in the steps the
// owner's pages show (value / 2 + 1, at most 5): owners are made with
// values up to 10, which a word for 1 to 5 alone left a blank for.
std::string owner_word(const char* text)
{
    // A null text becomes one space, because std::string must not be built from a null pointer.
    std::string word = text ? text : " ";
    // The cast to unsigned char is needed since tolower is undefined for negative values other
    // than EOF.
    for (char& ch : word)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return word;
}

void send_owner_letter(TEAM* team, PERSON* old_owner, PERSON* new_owner)
{
    HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    if (manager == nullptr)
        return;
    std::string body = "%m,\n\nSad news. You have just been informed that your team owner, %o, has passed away. "
                       "His son, %n, will take over the ownership immediately. He wishes you all the best and "
                       "looks forward to a good business relationship.";
    replace_all(body, "%m", manager->get_first_name().c_str());
    replace_all(body, "%o", full_name(old_owner));
    replace_all(body, "%n", full_name(new_owner));
    send_personal_message(team, "Team Owner Changes", body);
}

}  // namespace

void send_owner_change_news(TEAM* team, PERSON* old_owner, PERSON* new_owner)
{
    DATABASE* database = current_database;
    if (!database || !team)
        return;
    // A new owner who is null or not a COACH gives null here, and -2 is then looked up for both
    // traits.
    const auto* owner = dynamic_cast<const COACH*>(new_owner);
    // The two words are kept in locals because category_text takes their addresses, and both calls
    // below use them.
    KELM_STRING patience(owner_word(owner_patience_text(owner ? owner->owner_value_2 : -2)).c_str());
    KELM_STRING money(owner_word(owner_fiscal_personality_text(owner ? owner->owner_value_1 : -2)).c_str());
    const std::string subject = category_text(715, team, OBJECT_KIND_TEAM, old_owner, OBJECT_KIND_PERSON, new_owner,
                                              OBJECT_KIND_PERSON, &patience, OBJECT_KIND_TEXT, &money, OBJECT_KIND_TEXT);
    const std::string body = category_text(714, team, OBJECT_KIND_TEAM, old_owner, OBJECT_KIND_PERSON, new_owner,
                                           OBJECT_KIND_PERSON, &patience, OBJECT_KIND_TEXT, &money, OBJECT_KIND_TEXT);
    MAIL_MESSAGE* message = new_message(3, 3, SENDER_NEWS, team->team_id, 0);
    message->hype = 3;
    message->add_team_id(team->team_id);
    message->add_league_id(team->league_id);
    post_message(message, subject, body);
    send_owner_letter(team, old_owner, new_owner);
}

