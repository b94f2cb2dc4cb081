/*
 * Works out which answers a mail message still takes from a human manager and carries out the one
 * he picks. mail_answers finds his recipient record, then judges the offer by the message's trade
 * id: a trade, a contract option or a job. The answering functions repeat that judgement before
 * they act, so a menu drawn earlier cannot carry out an offer that has lapsed since. They mark the
 * record responded only after the model has changed, so a refused action leaves the message open.
 * Story replies take another path and depend on the ongoing story, not on the record's response
 * flags.
 */
#include "model/mail/mailbox_answers.h"

#include <algorithm>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/player_contract.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_messages.h"
#include "model/text/storyline_start.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

// Packs a date into one number that compares in calendar order: year 2026, month 6, day 20 gives
// 20260620, and month 7, day 1 of that year gives 20260701. Two digits each for month and day keep
// the parts from overlapping.
int32_t day_key(const CALENDAR_DATE& date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

// His club as trades and letters name it: the club itself or, for an
// affiliate's manager, its organisation.
bool is_his_club(const HUMAN_MANAGER& manager, int32_t team_id)
{
    // Zero is ruled out first because a manager without a club has team id 0 and would otherwise
    // match an empty side of a trade.
    return team_id != 0 && (team_id == manager.team_id || team_id == manager.organization_id);
}

// Open needs all three: a record of his, a request for an answer, and none given yet.
// record_answer sets responded, which is what makes a message answerable once.
bool answer_is_open(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message)
{
    const MESSAGE_RECIPIENT* recipient = manager_recipient(manager, message.message_id);
    return recipient && recipient->response_needed && !recipient->responded;
}

// The option the team decides next: the next-to-last year while three
// years remain, the last one otherwise.
bool holds_team_option(const PLAYER& player)
{
    // With years 5 and current_year 2 three years remain, so slot 0 is read; with current_year 3
    // it is slot 1. Only a team option counts, an option of another type in that slot does not.
    const PLAYER_CONTRACT& contract = player.contract;
    const int32_t slot = contract.years == contract.current_year + 3 ? 0 : 1;
    return contract.option_type[slot] == CONTRACT_OPTION_TEAM;
}

// An offer of the club in his log dated before the day: it was not
// answered on its day.
bool job_offer_is_old(const HUMAN_MANAGER& manager, int32_t team_id, const CALENDAR_DATE& today)
{
    for (int32_t i = 0; i < manager.job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(manager.job_offers.get(i));
        // The comparison is strict, so an offer logged today still counts as fresh. A club with no
        // entry in the log is not old either, and the loop then ends in false.
        if (offer && offer->team_id == team_id && day_key(offer->date) < day_key(today))
            return true;
    }
    return false;
}

// Side 1 of a trade is the club the offer was made to, side 0 the club that made it. A trade that
// cannot be found counts as expired, just like a closed one.
void trade_answers(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message, MAIL_ANSWERS& answers)
{
    const TRADE* trade = current_database ? current_database->get_trade(message.trade_id) : nullptr;
    if (!trade || trade->closed || !(is_his_club(manager, trade->team_id[0]) || is_his_club(manager, trade->team_id[1]))) {
        answers.expired = true;
        answers.expired_text = TRADE_OFFER_EXPIRED_TEXT;
        return;
    }
    if (is_his_club(manager, trade->team_id[1])) {
        answers.complete_trade = answers.reject_trade = answers.discuss_trade = true;
    } else {
        // His own offer can be completed or rejected only once the other club has accepted it.
        // Until then he can only take it up for discussion again.
        answers.complete_trade = answers.reject_trade = trade->accepted != 0;
        answers.discuss_trade_again = true;
    }
    answers.separator = trade->accepted != 0;
}

// The sender id is the club and the first player slot is the player whose option is decided. Both
// option answers are offered together or not at all.
void option_answers(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message, MAIL_ANSWERS& answers)
{
    DATABASE* database = current_database;
    const PLAYER* player = database ? database->get_player(message.player_id[0]) : nullptr;
    const TEAM* team = database ? database->get_team(message.sender_id) : nullptr;
    const bool stands = player && team && !player->deleted && holds_team_option(*player) &&
                        is_his_club(manager, team->team_id) &&
                        (player->team_id == team->team_id || player->organization_id == team->team_id) &&
                        database->world &&
                        database->world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, team->league_id, 0);
    if (!stands) {
        answers.expired = true;
        answers.expired_text = MESSAGE_EXPIRED_TEXT;
        return;
    }
    answers.execute_option = answers.void_option = true;
}

// The club is again the sender. The letter lapses as soon as he has a club, an earlier day's offer
// from it is in his log, another human manager runs it, or it would no longer hire him.
void job_answers(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message, const CALENDAR_DATE& today,
                 MAIL_ANSWERS& answers)
{
    const TEAM* team = current_database ? current_database->get_team(message.sender_id) : nullptr;
    const bool stands = team && manager.team_id == 0 && !job_offer_is_old(manager, team->team_id, today) &&
                        !(team->human_team && team->human_id != manager.id) &&
                        team->is_job_available_to_manager(&manager);
    if (!stands) {
        answers.expired = true;
        answers.expired_text = MESSAGE_EXPIRED_TEXT;
        return;
    }
    answers.accept_job = true;
}

// The message, his and open, takes the answer; else the reason why not,
// with an expired offer's body then saying so.
MAIL_ANSWER_RESULT check_answer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today,
                                bool MAIL_ANSWERS::*answer)
{
    // The member pointer names the one flag the caller needs, so the same check serves each kind
    // of answer. The judgement is made anew here and does not rely on what a menu showed before.
    const MAIL_ANSWERS answers = mail_answers(manager, message, today);
    // Expiry is tested first because an expired message has its answer flags off and would
    // otherwise be reported as not offered, with its old body left in place. A message that is not
    // open is never marked expired, so its body stays.
    if (answers.expired) {
        message.set_body(answers.expired_text);
        return MAIL_ANSWER_EXPIRED;
    }
    return answers.*answer ? MAIL_ANSWER_DONE : MAIL_ANSWER_NOT_OFFERED;
}

// Call this only after the action has succeeded: from then on mail_answers returns nothing for
// this message and this manager.
void record_answer(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message)
{
    if (MESSAGE_RECIPIENT* recipient = manager_recipient(manager, message.message_id))
        recipient->responded = 1;
}

// A proposal the message was about, sent and not yet answered, may be sent
// again once the message is gone; a closed trade keeps its flags.
void reopen_proposal(const MAIL_MESSAGE& message)
{
    TRADE* trade = message.trade_id > 0 && current_database ? current_database->get_trade(message.trade_id) : nullptr;
    if (!trade || trade->closed)
        return;
    // Proposed 1 with answered 1 goes to 0 and 0, and so does proposed 0 with answered 1. Proposed
    // 1 with answered 0 is still waiting on the other club and is left alone.
    if (!trade->proposed || trade->answered)
        trade->proposed = trade->answered = 0;
}

}  // namespace

// Ids of zero or below give null without a search. Each operation here uses this lookup to
// establish that the message is his.
MESSAGE_RECIPIENT* manager_recipient(const HUMAN_MANAGER& manager, int32_t message_id)
{
    return message_id > 0 ? DATABASE::find_manager_message(message_id, manager.id) : nullptr;
}

// Positive trade ids name a real trade, while the negative constants mark the other kinds of
// offer. An open message with any other id comes back open with no answer set and not expired.
MAIL_ANSWERS mail_answers(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message, const CALENDAR_DATE& today)
{
    MAIL_ANSWERS answers;
    if (!answer_is_open(manager, message))
        return answers;
    answers.open = true;
    if (message.trade_id > 0)
        trade_answers(manager, message, answers);
    else if (message.trade_id == MAIL_ANSWER_CONTRACT_OPTION)
        option_answers(manager, message, answers);
    else if (message.trade_id == MAIL_ANSWER_JOB_OFFER)
        job_answers(manager, message, today, answers);
    return answers;
}

// Only the body changes. The record stays unanswered, so a repeated call finds the offer expired
// again and writes the same text.
bool mark_expired_answer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today)
{
    const MAIL_ANSWERS answers = mail_answers(manager, message, today);
    if (!answers.expired)
        return false;
    message.set_body(answers.expired_text);
    return true;
}

bool read_message(const HUMAN_MANAGER& manager, int32_t message_id)
{
    MESSAGE_RECIPIENT* recipient = manager_recipient(manager, message_id);
    if (!recipient)
        return false;
    recipient->read = 1;
    return true;
}

int32_t read_all_messages(const HUMAN_MANAGER& manager, const PTRARRAY& messages)
{
    int32_t count = 0;
    for (int32_t i = 0; i < messages.count; ++i) {
        const auto* message = static_cast<const MAIL_MESSAGE*>(messages.get(i));
        MESSAGE_RECIPIENT* recipient = message ? manager_recipient(manager, message->message_id) : nullptr;
        // Records already read are skipped so that the count covers only real changes; null
        // entries in the list are passed over.
        if (recipient && !recipient->read) {
            recipient->read = 1;
            ++count;
        }
    }
    return count;
}

bool delete_message(const HUMAN_MANAGER& manager, int32_t message_id)
{
    MESSAGE_RECIPIENT* recipient = manager_recipient(manager, message_id);
    if (!recipient)
        return false;
    // The proposal is released here, while his record is the only thing deleted; the message
    // itself stays in the database for other recipients.
    if (const MAIL_MESSAGE* message = current_database->get_message(message_id))
        reopen_proposal(*message);
    recipient->deleted = 1;
    return true;
}

int32_t delete_all_messages(const HUMAN_MANAGER& manager, const PTRARRAY& messages)
{
    int32_t count = 0;
    for (int32_t i = 0; i < messages.count; ++i)
        if (const auto* message = static_cast<const MAIL_MESSAGE*>(messages.get(i)))
            count += delete_message(manager, message->message_id) ? 1 : 0;
    return count;
}

MAIL_ANSWER_RESULT reject_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today)
{
    const MAIL_ANSWER_RESULT checked = check_answer(manager, message, today, &MAIL_ANSWERS::reject_trade);
    if (checked != MAIL_ANSWER_DONE)
        return checked;
    // The trade is not null here: the reject flag is set only after trade_answers has found it
    // open and naming his club.
    current_database->get_trade(message.trade_id)->closed = 1;
    // Without this record a second attempt would find the trade closed, count as expired and
    // overwrite the body; with it the attempt is simply not offered.
    record_answer(manager, message);
    message.append_body("\n You have REJECTED this trade!");
    return MAIL_ANSWER_DONE;
}

MAIL_ANSWER_RESULT complete_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                        const CALENDAR_DATE& today, TRADE_COMPLETION* completion)
{
    // This check covers only whether the trade is open and names his club. The players and the
    // money are tested separately below.
    const MAIL_ANSWER_RESULT checked = check_answer(manager, message, today, &MAIL_ANSWERS::complete_trade);
    if (checked != MAIL_ANSWER_DONE)
        return checked;
    TRADE* trade = current_database->get_trade(message.trade_id);
    // A player who left his club, or a side that can no longer pay, since
    // the offer was made: nothing moves.
    if (!trade->is_still_valid()) {
        // Neither the trade nor his record is touched, so he can still reject the offer
        // afterwards.
        message.set_body(TRADE_OFFER_EXPIRED_TEXT);
        return MAIL_ANSWER_EXPIRED;
    }
    const TRADE_COMPLETION done = complete_trade(trade, &manager);
    // The result is handed over before failure is tested, so the caller has it for a refused trade
    // too. On the earlier returns completion keeps whatever the caller put in it.
    if (completion)
        *completion = done;
    if (done.result == TRADE_COMPLETION_NOT_MADE || done.result == TRADE_COMPLETION_BLOCKED)
        return MAIL_ANSWER_FAILED;
    record_answer(manager, message);
    return MAIL_ANSWER_DONE;
}

// Gives no answer to the message: his record stays open and the offer can still be completed or
// rejected later. An expired offer yields null and its body is not rewritten here.
TRADE* discuss_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today)
{
    const MAIL_ANSWERS answers = mail_answers(manager, message, today);
    if (!answers.discuss_trade && !answers.discuss_trade_again)
        return nullptr;
    // A copy: the proposal found may be the offer itself.
    const TRADE offer = *current_database->get_trade(message.trade_id);
    // Index of his club in the offer. When the offer came to him it is 1, so side 0 of the
    // proposal is filled from side 1 and side 1 from side 0; for his own offer it is 0 and the
    // sides stay as they are.
    const int first = answers.discuss_trade ? 1 : 0;
    TRADE* proposal = DATABASE::get_or_create_trade(offer.team_id[first], offer.team_id[1 - first]);
    if (!proposal)
        return nullptr;
    for (int side = 0; side < 2; ++side) {
        const int from = side == 0 ? first : 1 - first;
        proposal->team_id[side] = offer.team_id[from];
        // Every slot is copied, the empty ones too, so nothing from an earlier proposal between
        // the two clubs is left behind.
        for (int slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot)
            proposal->player_id[side][slot] = offer.player_id[from][slot];
        for (int slot = 0; slot < TRADE_PICK_SLOTS; ++slot)
            proposal->draft_round[side][slot] = offer.draft_round[from][slot];
        proposal->cash[side] = offer.cash[from];
    }
    proposal->proposed = proposal->answered = proposal->accepted = 0;
    proposal->date = today;
    return proposal;
}

MAIL_ANSWER_RESULT answer_contract_option(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                          const CALENDAR_DATE& today, bool execute)
{
    const MAIL_ANSWER_RESULT checked =
        check_answer(manager, message, today, execute ? &MAIL_ANSWERS::execute_option : &MAIL_ANSWERS::void_option);
    if (checked != MAIL_ANSWER_DONE)
        return checked;
    // Neither lookup can give null here, since both answers are offered only after option_answers
    // has found the club and the player.
    TEAM* team = current_database->get_team(message.sender_id);
    PLAYER* player = current_database->get_player(message.player_id[0]);
    if (execute)
        team->execute_option_year(player, false);
    else
        team->void_option_year(player, false);
    record_answer(manager, message);
    return MAIL_ANSWER_DONE;
}

MAIL_ANSWER_RESULT accept_job_offer(HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today,
                                    TEAM** new_team)
{
    const MAIL_ANSWER_RESULT checked = check_answer(manager, message, today, &MAIL_ANSWERS::accept_job);
    if (checked != MAIL_ANSWER_DONE)
        return checked;
    TEAM* team = current_database->get_team(message.sender_id);
    // If the job is refused the record stays unanswered and new_team is not written, so he may try
    // again while the offer stands.
    if (take_manager_job(*current_database, manager, message.sender_id) != JOB_TAKEN)
        return MAIL_ANSWER_FAILED;
    record_answer(manager, message);
    if (new_team)
        *new_team = team;
    return MAIL_ANSWER_DONE;
}

namespace {

// The story the message waits on, when storylines run and it still does.
ONGOING_STORY* waiting_story(const DATABASE& database, const MAIL_MESSAGE& message)
{
    STORYLINE_ENGINE* engine = database.storyline_engine;
    if (!engine || !engine->enabled || !database.storylines_enabled || message.ongoing_story_id <= 0)
        return nullptr;
    ONGOING_STORY* story = engine->find_ongoing_story(message.ongoing_story_id);
    return story && !story->finished && story->awaiting_reply ? story : nullptr;
}

}  // namespace

std::vector<STORY_REPLY> story_replies(const DATABASE& database, const MAIL_MESSAGE& message)
{
    std::vector<STORY_REPLY> replies;
    const ONGOING_STORY* story = waiting_story(database, message);
    if (!story)
        return replies;
    std::vector<STORYLINE_REPLY_OPTION> options;
    list_reply_options(story->storyline_id.c_str(), story->last_article, database.storyline_engine, &options);
    // The reply words are copied into the result's own strings, so they outlive the local option
    // list.
    for (const STORYLINE_REPLY_OPTION& option : options)
        replies.push_back({option.article_id, option.reply.c_str()});
    // The articles are kept in order of use: the buttons keep the author's.
    std::sort(replies.begin(), replies.end(),
              [](const STORY_REPLY& a, const STORY_REPLY& b) { return a.article_id < b.article_id; });
    return replies;
}

MAIL_ANSWER_RESULT answer_story_message(DATABASE& database, const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                        int32_t article_id, const CALENDAR_DATE& today)
{
    // Only the existence of his record is checked. Whether a reply is still due is decided by the
    // story, through story_replies.
    if (!manager_recipient(manager, message.message_id))
        return MAIL_ANSWER_NOT_OFFERED;
    const std::vector<STORY_REPLY> replies = story_replies(database, message);
    const auto chosen = std::find_if(replies.begin(), replies.end(),
                                     [&](const STORY_REPLY& reply) { return reply.article_id == article_id; });
    if (chosen == replies.end())
        return MAIL_ANSWER_NOT_OFFERED;
    // Not null at this point: a non-empty list of replies means the same lookup has just
    // succeeded.
    ONGOING_STORY* story = waiting_story(database, message);
    if (!reply_to_ongoing_story(database.storyline_engine, story, today, article_id))
        return MAIL_ANSWER_FAILED;
    // The chosen words are a copy, so they still hold after the story has moved on to its next
    // article.
    message.append_body(("\n\n You have replied with '" + chosen->text + "'").c_str());
    // Cuts the message off from its story, so waiting_story gives null and a second reply is not
    // offered.
    message.ongoing_story_id = 0;
    apply_storyline_effects(&database);
    create_storyline_msg(&database);
    return MAIL_ANSWER_DONE;
}
