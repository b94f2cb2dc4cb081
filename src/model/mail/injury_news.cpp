// The league news of injuries and illnesses, their diagnosis and setbacks,
// and the trainer's letters of them to the team's human manager.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"
#include "platform/tools.h"

namespace {

// Null without a database or for an injury id of 0 or below. The callers decide what that means:
// no news for an illness, and a general wording in the trainer's letters.
const INJURY* injury_of(const PLAYER& player)
{
    return current_database && player.injury_id > 0 ? current_database->get_injury(player.injury_id) : nullptr;
}

// The result may be null. post_injury_news then leaves out the league link but still posts.
LEAGUE* league_of(const TEAM* team)
{
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// Reads the team without a check, so callers must have ruled out null first.
MAIL_MESSAGE* injury_news_item(const TEAM* team, uint8_t hype)
{
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_INJURY, SENDER_NEWS, team->team_id, 0);
    message->hype = hype;
    return message;
}

// The player, his team and its league linked; the season phrase closes the
// body.
void post_injury_news(MAIL_MESSAGE* message, PLAYER* player, TEAM* team, LEAGUE* league, const std::string& subject,
                      std::string body)
{
    message->add_player_id(player->id);
    message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    // The two marks are added before it is known whether there is a season phrase, so a body
    // without one ends in them.
    body += "(nl)(nl)";
    const std::string phrase = player_season_phrase(league, player, false);
    if (!phrase.empty())
        body += phrase;
    post_message(message, subject, body);
}

// Each word's first letter upper-cased, the accented lower-case letters of
// the Latin-1 range too.
std::string title_case(const std::string& text)
{
    // Only a blank starts a new word: "sore left-hand" becomes "Sore Left-hand". Letters inside a
    // word keep their case. The bytes go through uint8_t because a plain char may be signed, and
    // accented letters would then be negative.
    std::string out = text;
    bool word_start = true;
    for (char& c : out) {
        const auto byte = static_cast<uint8_t>(c);
        if (word_start)
            c = static_cast<char>(to_upper_latin1(byte));
        word_start = byte == ' ';
    }
    return out;
}

// The news of a diagnosis or a setback: the two category pairs for a
// career-ending injury and any other.
void send_injury_length_news(PLAYER* player, TEAM* team, uint8_t hype, int32_t ending_subject, int32_t ending_body,
                             int32_t subject_category, int32_t body_category)
{
    if (player == nullptr || team == nullptr || current_database == nullptr)
        return;
    LEAGUE* league = league_of(team);
    MAIL_MESSAGE* message = injury_news_item(team, hype);
    KELM_STRING duration(duration_text(player->injury_left));
    // One flag picks both categories, so a career-ending subject cannot end up above an ordinary
    // body. The duration is passed either way, and the category text decides whether it shows.
    const bool ending = player->injury_career_ending;
    const std::string subject = category_text(ending ? ending_subject : subject_category, player,
                                              OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE,
                                              &duration, OBJECT_KIND_TEXT);
    const std::string body = category_text(ending ? ending_body : body_category, player, OBJECT_KIND_PERSON, team,
                                           OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE, &duration,
                                           OBJECT_KIND_TEXT);
    post_injury_news(message, player, team, league, subject, body);
}

// An injury without a cause leaves the cause's place in the texts empty:
// its blanks and its colon go with it ("got hurt ." reads "got hurt.").
void close_empty_cause(std::string* text)
{
    // Works on the whole text, not just where the cause would stand, so doubled blanks elsewhere
    // shrink too. Callers use it only when there is no cause.
    std::string tidy;
    for (char c : *text) {
        // Drops a blank at the start or after another blank, so the two blanks around an empty
        // cause become one.
        if (c == ' ' && (tidy.empty() || tidy.back() == ' '))
            continue;
        // Removing one blank is enough here, because the test above never lets two stand side by
        // side.
        if ((c == '.' || c == ',' || c == '!' || c == '?') && !tidy.empty() && tidy.back() == ' ')
            tidy.pop_back();
        tidy += c;
    }
    // A text that began with the cause, such as ": Ann Bell", loses the colon and the blank after
    // it.
    if (tidy.starts_with(": "))
        tidy.erase(0, 2);
    // The loop takes blanks and colons in any order: "Ann Bell: " first loses the blank, then the
    // colon.
    while (!tidy.empty() && (tidy.back() == ' ' || tidy.back() == ':'))
        tidy.pop_back();
    *text = tidy;
}

// Null, an empty string and blanks alone count as no cause. A tab or a line break does not.
bool is_empty_cause(const char* cause)
{
    for (const char* c = cause ? cause : ""; *c; ++c)
        if (*c != ' ')
            return false;
    return true;
}

}  // namespace

// The game decides the kind of news. With one, illness and cause play no part. Without one, an
// injury is told with its cause and an illness by the player's own injury record; the opponent is
// then not used.
void send_injury_news(GAME* game, PLAYER* player, TEAM* team, TEAM* opponent, bool illness, const char* cause)
{
    if (player == nullptr || team == nullptr || current_database == nullptr)
        return;
    // An illness of a kind the injury table does not hold has no texts:
    // nothing is sent rather than an item of the season phrase alone.
    if (game == nullptr && illness && injury_of(*player) == nullptr)
        return;
    LEAGUE* league = league_of(team);
    MAIL_MESSAGE* message = injury_news_item(team, player->injury_career_ending ? 3 : 1);
    std::string subject;
    std::string body;
    if (game != nullptr) {
        const bool ending = player->injury_career_ending;
        const bool day_to_day = player->injury_dtd_injury;
        // A career-ending injury wins when both flags are set. The subject and body ids follow no
        // common step: 406 goes with 405 and 404 with 403, but 401 with 402. Each pair has to be
        // kept together by hand.
        const int32_t subject_category = ending ? 406 : day_to_day ? 404 : 401;
        const int32_t body_category = ending ? 405 : day_to_day ? 403 : 402;
        subject = category_text(subject_category, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, opponent,
                                OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME, league, OBJECT_KIND_LEAGUE);
        body = category_text(body_category, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, opponent,
                             OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME, league, OBJECT_KIND_LEAGUE);
    } else if (!illness) {
        KELM_STRING why(cause ? cause : "");
        // The body takes the cause as given, while the subject takes a copy with each word
        // capitalised, to suit a headline.
        body = category_text(407, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, &why, OBJECT_KIND_TEXT);
        KELM_STRING titled(title_case(why.c_str()).c_str());
        subject = category_text(408, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, &titled, OBJECT_KIND_TEXT);
        // The cause itself is tested, not the finished text, so a text with a real cause keeps its
        // spacing untouched.
        if (is_empty_cause(cause)) {
            close_empty_cause(&body);
            close_empty_cause(&subject);
        }
    } else {
        subject = category_text(409, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM);
        body = category_text(410, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM);
    }
    post_injury_news(message, player, team, league, subject, body);
}

void send_injury_diagnosis_news(PLAYER* player, TEAM* team)
{
    // The ids are passed as career-ending subject and body, then the subject and body for other
    // injuries. The hype stays 1 even for a career-ending diagnosis, unlike the setback news.
    send_injury_length_news(player, team, 1, 731, 730, 729, 728);
}

void send_injury_setback_news(PLAYER* player, TEAM* team)
{
    // The player is tested here as well, because this argument is worked out before the called
    // function reaches its own null check.
    send_injury_length_news(player, team, player && player->injury_career_ending ? 3 : 1, 673, 672, 671, 669);
}

void send_injury_diagnosis_message(PLAYER* player, TEAM* team)
{
    if (player == nullptr || team == nullptr || current_database == nullptr)
        return;
    std::string body = "You have just been informed by your team trainer that %p has been diagnosed with %i. ";
    // The trainer speaks of the days out first: a day-to-day injury that
    // may still end the career is told as day-to-day.
    if (player->injury_dtd_injury)
        body += "He is day-to-day for about %t.";
    else if (player->injury_career_ending)
        body += "Unfortunately, it seems to be a career-ending injury in this case.";
    else
        body += "He is out for about %t.";
    const INJURY* injury = injury_of(*player);
    // One pass: a name holding a token stays as written.
    const std::string mark = link_mark(player);
    // The tokens hold plain character pointers, so the link mark lives in a named string until the
    // filling is done. The duration is supplied even when the chosen sentence has no %t.
    const TEXT_TOKEN tokens[] = {{"p", mark.c_str()},
                                 {"i", injury ? injury->diagnosis.c_str() : "an undisclosed injury"},
                                 {"t", duration_text(player->injury_left)}};
    KELM_STRING filled;
    // The count must match the number of entries in the token table.
    fill_text_tokens(&filled, body.c_str(), tokens, 3);
    // The letter goes straight to post_message, so it gets neither the season phrase nor the ids
    // that post_injury_news adds.
    post_message(new_message(0, MAIL_TYPE_INJURY, SENDER_TEAM, team->team_id, team_manager_id(team)),
                 full_name(player) + " Injury Diagnosis", filled.c_str());
}

void send_injury_setback_message(PLAYER* player, TEAM* team)
{
    if (player == nullptr || team == nullptr || current_database == nullptr)
        return;
    // An unknown injury leaves the sentence as "his recovery from injury". This body is joined
    // directly instead of being filled through tokens.
    const INJURY* injury = injury_of(*player);
    std::string body = "You have just been informed by your team trainer that " + link_mark(player)
                       + " has suffered a setback in his recovery from "
                       + (injury ? injury->diagnosis.c_str() : "injury");
    // The sentence so far has no full stop, so both endings begin with one. Only the second needs
    // the days left.
    if (player->injury_career_ending)
        body += ". Unfortunately, the chances for a full recovery are so slim, it means the end for his baseball "
                "career.";
    else
        body += std::string(". It will now take at least ") + duration_text(player->injury_left)
                + " until he is ready to play again.";
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, team_manager_id(team)),
                 full_name(player) + " Suffers Setback", body);
}
