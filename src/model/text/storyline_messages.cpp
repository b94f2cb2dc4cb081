/*
 * Turns a storyline article into a mail message. pick_text_variant draws an alternative,
 * prepare_article_texts puts the chosen and expanded texts with their actors into the engine, and
 * create_storyline_msg mails what the engine then holds. The engine's current message is the only
 * link between the last two, so they must run in that order with no clearing in between.
 * list_reply_options stands apart and looks up the answers to a question in the storyline itself.
 */
#include "model/text/storyline_messages.h"

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "model/text/text_engine.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace {

// A "[" opens a variant group unless a "%" follows it (a token then).
bool opens_group(const char* at)
{
    // When "[" is the last character, at[1] is the terminating zero, so the test stays within the
    // string and the bracket counts as an opening.
    return at[0] == '[' && at[1] != '%';
}

// The scan of the first variant group over the subject and then the text.
struct GROUP_SCAN {
    // The state carries over from the subject to the text, so a group opened in the one can be
    // continued in the other.
    bool begun = false;
    bool closed = false;
    int32_t bars = 0;

    // Looks for a group from the start of the text and counts its bars.
    void scan_for_group(const char* text)
    {
        for (const char* at = text; *at; ++at) {
            if (!begun) {
                // The opening bracket itself is passed over here; bars before it are not counted.
                begun = opens_group(at);
                continue;
            }
            if (*at == '|') {
                ++bars;
            } else if (*at == ']') {
                closed = true;
                return;
            }
        }
    }
    // A group begun before: the bars of the text up to its first "]".
    bool continue_group(const char* text)
    {
        for (const char* at = text; *at; ++at) {
            if (*at == '|')
                ++bars;
            else if (*at == ']')
                return true;
        }
        return false;
    }
};

}  // namespace

// For the subject "A [good|bad|dull] day" the scan finds 2 bars and the draw is from 0..2. A group
// without a bar offers no choice and does not count as complete.
int32_t pick_text_variant(const STORYLINE_ARTICLE* article)
{
    if (!article)
        return -1;
    GROUP_SCAN scan;
    scan.scan_for_group(article->subject.c_str());
    bool complete = scan.closed && scan.bars >= 1;
    if (!complete) {
        // The text is searched for a group of its own only when the subject opened none.
        if (!scan.begun) {
            scan.scan_for_group(article->text.c_str());
            complete = scan.closed;
        } else {
            // Bars in the text are added to those of the subject: "[a|b" followed by "c|d]" makes
            // 2.
            const bool found = scan.continue_group(article->text.c_str());
            complete = found || scan.closed;
        }
    }
    if (!complete || scan.bars < 1)
        return -1;
    const int32_t n = scan.bars;
    // n bars separate n + 1 alternatives, so both 0 and n are valid results.
    return rand_in_range(0, n);
}

// "Club [wins|loses] again" with index 1 becomes "Club loses again". Later groups in the same text
// are left as they are.
void select_text_variant(KELM_STRING* text, int32_t index)
{
    if (!text || text->is_empty())
        return;
    // Works on a copy, since the text is overwritten at the end from pieces of its old value.
    const std::string value = text->c_str();
    size_t open = std::string::npos;
    for (size_t i = 0; i < value.size(); ++i) {
        if (opens_group(value.c_str() + i)) {
            open = i;
            break;
        }
    }
    if (open == std::string::npos)
        return;
    const size_t close = value.find(']', open + 1);
    // A group that is never closed leaves the text unchanged.
    if (close == std::string::npos)
        return;
    // The alternatives between the brackets.
    std::vector<std::string> alternatives(1);
    // An alternative may be empty: "[|very ]" gives nothing for index 0 and "very " for 1.
    for (size_t i = open + 1; i < close; ++i) {
        if (value[i] == '|')
            alternatives.emplace_back();
        else
            alternatives.back() += value[i];
    }
    const int32_t n = static_cast<int32_t>(alternatives.size()) - 1;
    // The index may have been drawn for a longer group in the other text: 2 applied to "[a|b]"
    // gives "a".
    const int32_t wanted = index > n || index < 0 ? 0 : index;
    text->set((value.substr(0, open) + alternatives[wanted] + value.substr(close + 1)).c_str());
}

void prepare_article_texts(const STORYLINE_ARTICLE* article, STORYLINE_ENGINE* engine, STORYLINE* storyline,
                           int32_t variant)
{
    if (!article || !engine || !storyline || !storyline->sources)
        return;
    engine->storyline_id = storyline->id;
    engine->is_question = article->is_question;
    engine->in_game_message = article->in_game_message;
    engine->text_category->actors = &engine->actors;
    engine->subject = article->subject;
    engine->text = article->text;
    // The variant is cut before the tokens are expanded, so a bracket or bar inside an actor's
    // name cannot be taken for a group. Subject and text get the same index and so stay on
    // matching alternatives. The engine's actor table must have been rebuilt by now.
    for (KELM_STRING* text : {&engine->subject, &engine->text}) {
        if (variant >= 0)
            select_text_variant(text, variant);
        TEXT_ENGINE::expand_tokens(engine->text_category, text);
    }
    // Only the pointer is taken, so the article has to stay alive for as long as the engine's
    // effects are used.
    engine->effects = article->effects;
    // The first source of a kind wins, because a slot already filled is left alone. That includes
    // one left from an earlier message, so clear_message must come first.
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        const STORYLINE_DATA_SOURCE& source = storyline->sources[i];
        if (!source.object)
            continue;
        switch (object_kind_of_type(source.type)) {
        case OBJECT_KIND_PLAYER:
        case OBJECT_KIND_COACH:
        case OBJECT_KIND_OWNER:
            if (!engine->person)
                engine->person = static_cast<PERSON*>(source.object);
            break;
        case OBJECT_KIND_TEAM:
            if (!engine->team)
                engine->team = static_cast<TEAM*>(source.object);
            break;
        case OBJECT_KIND_LEAGUE:
            if (!engine->league)
                engine->league = static_cast<LEAGUE*>(source.object);
            break;
        default:
            break;
        }
    }
}

// Nothing is mailed when either text is empty or the article's in-game value is 0.
void create_storyline_msg(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine || engine->in_game_message == 0 || engine->subject.is_empty() || engine->text.is_empty())
        return;
    MAIL_MESSAGE* message = nullptr;
    if (engine->is_question || engine->in_game_message == 2) {
        const TEAM* team = engine->team;
        // The message goes to the team's human manager only if the database still finds one for
        // that id; otherwise the recipient is 0.
        const int32_t recipient = team && team->human_id > 0 && database->get_human_manager(team->human_id)
                                      ? team->human_id
                                      : 0;
        message = team ? new_message(0, 0, 0, team->team_id, recipient) : new_message(0, 0, 5, 0, recipient);
    } else {
        message = new_message(3, 3, 5, 0, 0);
    }
    std::string subject = engine->subject.c_str();
    // The tag goes into the local subject only; the engine's own subject keeps its text.
    if (gs_sl_trace_mode)
        subject = "[SL " + std::string(engine->storyline_id.c_str()) + "] " + subject;
    message->set_subject(subject.c_str());
    message->set_body(engine->text.c_str());
    // Ties the mail to its ongoing story; -1 marks a message without one.
    message->ongoing_story_id = engine->story_id;
    if (const PERSON* person = engine->person) {
        // A coach or an owner adds no id of his own, but his team and league are still linked when
        // their ids are above 0.
        if (person->person_type == PERSON_TYPE_PLAYER)
            message->add_player_id(person->id);
        if (person->team_id > 0)
            message->add_team_id(person->team_id);
        if (person->league_id > 0)
            message->add_league_id(person->league_id);
    }
    if (const TEAM* team = engine->team) {
        message->add_team_id(team->team_id);
        message->add_league_id(team->league_id);
    }
    if (const LEAGUE* league = engine->league)
        message->add_league_id(league->league_id);
    // The last use of the message here; the log line below is built from the local subject and the
    // engine.
    database->add_mail_message(message, 0);
    if (gs_trace_mode) {
        const std::string line = "\"" + std::string(engine->storyline_id.c_str()) + "\" - " + subject;
        add_to_log_file("create_storyline_msg", line.c_str());
    }
}

void list_reply_options(const char* storyline_id, int32_t article_id, const STORYLINE_ENGINE* engine,
                        std::vector<STORYLINE_REPLY_OPTION>* options)
{
    if (!options)
        return;
    // Emptied before the checks, so a failed lookup leaves no options from an earlier question.
    options->clear();
    const STORYLINE* storyline = engine && storyline_id ? find_storyline(engine, storyline_id) : nullptr;
    const STORYLINE_ARTICLE* question = storyline ? storyline->find_article(article_id) : nullptr;
    if (!question || !question->is_question)
        return;
    for (int32_t i = 0; i < storyline->articles.count; ++i) {
        const STORYLINE_ARTICLE* article = storyline->article_at(i);
        // An answer must name the question among its predecessors and carry a reply text. The
        // question is skipped even if it lists itself as a predecessor.
        if (!article || article == question || !article->has_previous(article_id) || article->reply.is_empty())
            continue;
        STORYLINE_REPLY_OPTION option;
        option.article_id = article->id;
        option.reply = article->reply;
        options->push_back(option);
    }
}
