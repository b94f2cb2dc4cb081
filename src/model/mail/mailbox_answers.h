#pragma once
// The human manager's mailbox: reading and deleting his messages, and the
// answers a message asks of him (a trade offer, a contract option, a job
// offer). Each operation checks that the message is his and still open,
// and reports; the news page only calls them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contracts/trade_completion.h"

class CALENDAR_DATE;
class DATABASE;
class HUMAN_MANAGER;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class PTRARRAY;
class TEAM;
class TRADE;

// The answer a message takes, by its trade id.
constexpr int32_t MAIL_ANSWER_CONTRACT_OPTION = -2;
constexpr int32_t MAIL_ANSWER_JOB_OFFER = -3;

constexpr const char* TRADE_OFFER_EXPIRED_TEXT = "This trade offer has expired!";
constexpr const char* MESSAGE_EXPIRED_TEXT = "This message has expired!";

// What the "Respond to Message" menu offers for one message.
struct MAIL_ANSWERS {
    bool open = false;      // his record asks an answer he has not given yet
    bool expired = false;   // it asked one, but the offer no longer stands
    const char* expired_text = nullptr;
    bool complete_trade = false;
    bool reject_trade = false;
    bool discuss_trade = false;        // the offer was made to his club
    bool discuss_trade_again = false;  // his club made it
    bool separator = false;            // a line before the discuss entry
    bool execute_option = false;
    bool void_option = false;
    bool accept_job = false;
};

// The manager's record of the message; null when he has none (or it was
// deleted).
MESSAGE_RECIPIENT* manager_recipient(const HUMAN_MANAGER& manager, int32_t message_id);

// The answers the message still takes from the manager on the day. A trade
// offer stands while the trade is open and still names his club; a
// contract option while the player's contract holds the team's option, his
// club is the message's and the league's free-agency filing is still to
// come; a job offer while he has no club, the offer is of the day and the
// club still would hire him.
MAIL_ANSWERS mail_answers(const HUMAN_MANAGER& manager, const MAIL_MESSAGE& message, const CALENDAR_DATE& today);

// The message no longer standing: its body becomes the text that says so.
// False when the message takes no answer from him or still stands.
bool mark_expired_answer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today);

// Shown: his record of it becomes read. False when he has none.
bool read_message(const HUMAN_MANAGER& manager, int32_t message_id);
// Every listed message of his becomes read; the count changed.
int32_t read_all_messages(const HUMAN_MANAGER& manager, const PTRARRAY& messages);
// His record of the message is deleted. An open proposal the message was
// about goes back to unsent, so it may be sent again; a closed or carried
// out trade is left as it is. False when he has no record of it.
bool delete_message(const HUMAN_MANAGER& manager, int32_t message_id);
// The same for every listed message; the count deleted.
int32_t delete_all_messages(const HUMAN_MANAGER& manager, const PTRARRAY& messages);

enum MAIL_ANSWER_RESULT : int32_t {
    MAIL_ANSWER_DONE = 0,
    MAIL_ANSWER_NOT_OFFERED = 1,  // not his message, answered, or that answer is not one it takes
    MAIL_ANSWER_EXPIRED = 2,      // the offer no longer stands; its body now says so
    MAIL_ANSWER_FAILED = 3,       // the model refused it (no memory, the trade could not be made)
};

// "Reject Trade": the trade is closed, his answer recorded and told in the
// message.
MAIL_ANSWER_RESULT reject_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                      const CALENDAR_DATE& today);
// "Complete Trade": only a trade that still holds (every player still in
// his side's organisation, both sides able to pay) is carried out; the
// notice to show comes back in completion.
MAIL_ANSWER_RESULT complete_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                        const CALENDAR_DATE& today, TRADE_COMPLETION* completion);
// "Discuss Trade" (his club was offered it: the sides swap, his first) or
// "Discuss Trade Again": the unsent proposal between the two clubs gets
// the offer's players, picks and cash, unsent and dated today. Null when
// the message takes neither answer.
TRADE* discuss_trade_offer(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today);
// "Execute Option" / "Void last contract year" for the message's player.
MAIL_ANSWER_RESULT answer_contract_option(const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                          const CALENDAR_DATE& today, bool execute);
// "Accept Job Offer": he takes the offering club's job (take_manager_job,
// manager_actions.h); the club comes back in new_team.
MAIL_ANSWER_RESULT accept_job_offer(HUMAN_MANAGER& manager, MAIL_MESSAGE& message, const CALENDAR_DATE& today,
                                    TEAM** new_team);

// One answer a story's question takes: the article it leads to and the
// words the manager picks.
struct STORY_REPLY {
    int32_t article_id = 0;
    std::string text;
};
// The replies the message's story waits on, by article id: empty unless
// storylines are on and the message's story still waits on its question.
std::vector<STORY_REPLY> story_replies(const DATABASE& database, const MAIL_MESSAGE& message);
// The manager's reply: the story goes on with the chosen article, his
// answer is added to the message, which no longer asks one, and the
// article's effects and message follow. NOT_OFFERED when the message is
// not his, its story takes no reply now, or the article is none of its
// replies; nothing changes then.
MAIL_ANSWER_RESULT answer_story_message(DATABASE& database, const HUMAN_MANAGER& manager, MAIL_MESSAGE& message,
                                        int32_t article_id, const CALENDAR_DATE& today);
