// The mailbox's commands: the tabs, the box and the row clicks, the
// toolbar, the subscription settings and the answers to a message. Every
// change goes through the mailbox's and the manager's operations, which
// check that the message is his and its offer still stands.

#include <string>

#include "model/contracts/trade.h"
#include "model/contracts/trade_completion.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/mailbox_answers.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/message_boxes.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/message_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

constexpr int32_t NEW_JOB_HELP_TOPIC = 30000019;

// Null without a database or an active manager; handle_page makes this test once for the commands
// that follow it.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Takes the box codes as one unbroken range, so a new box has to lie between these two ends to be
// recognised.
bool known_box(int32_t box)
{
    return box >= MESSAGE_LIST_ALL_MESSAGES && box <= MESSAGE_LIST_BOX_LAST;
}

void inform(int32_t help_topic, const std::string& text)
{
    show_message_box_with_help(help_topic, -1, "Information", text.c_str());
}

}  // namespace

// The tests run in order: the frame's tabs, then the ranges of codes, then the single codes of the
// switch. A code that falls in one of the ranges never reaches the switch.
int32_t MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Comes before the manager is looked up, so the tabs work without one.
    if (frame && object == frame) {
        if (!open_page<MANAGER_NEWS_PAGE>(frame->selected_id, 0, 0))
            fatal_error_exit("MANAGER_NEWS_PAGE::handle_page - unable to create page");
        return WM_RESULT_SWITCH;
    }
    HUMAN_MANAGER* manager = current_manager();
    // From here on the manager is not null, and the code below relies on it without testing again.
    if (!manager)
        return PAGE_BASE::handle_page(object, code, value);
    if (known_box(code)) {
        box_code = code;
        // 0 means no message is chosen, so a message picked in the former box is not carried into
        // the new one.
        selected_message_id = 0;
        request_refresh();
        return WM_RESULT_NONE;
    }
    if (code == LINK_PAGE_HANDLER) {
        // For a click on a row the value is the message's id.
        selected_message_id = value;
        request_refresh();
        return WM_RESULT_NONE;
    }
    if (code >= MANAGER_NEWS_CODE_NEWS_KIND_FIRST && code <= MANAGER_NEWS_CODE_NEWS_KIND_LAST) {
        // The kind is the code's distance from the first of the range: the first code gives 0, the
        // third gives 2.
        set_news_kind(*manager, code - MANAGER_NEWS_CODE_NEWS_KIND_FIRST, widget_checked(object, value));
        return WM_RESULT_NONE;
    }
    if (code >= MANAGER_NEWS_CODE_SELECT_NOTE && code <= MANAGER_NEWS_CODE_NOTE_DATE)
        return note_command(object, code, value);
    // This code is tested apart from the range above but goes to the same handler.
    if (code == MANAGER_NEWS_CODE_NOTE_RECIPIENTS)
        return note_command(object, code, value);
    switch (code) {
    case MANAGER_NEWS_CODE_DELETE: {
        // The one before it in the list is shown next; the first gives way
        // to the default choice.
        const int32_t deleted = selected_message_id;
        // Looked up before the deletion, while the message is still listed. With 11, 12, 13 in the
        // list, deleting 12 gives 11; deleting 11 leaves 0, since the loop starts at the second
        // entry.
        int32_t next = 0;
        for (int32_t i = 1; i < messages.count; ++i)
            if (static_cast<const MAIL_MESSAGE*>(messages.get(i))->message_id == deleted)
                next = static_cast<const MAIL_MESSAGE*>(messages.get(i - 1))->message_id;
        // If the deletion is refused, the selection stays on the message.
        if (delete_message(*manager, deleted))
            selected_message_id = next;
        request_refresh();
        return WM_RESULT_NONE;
    }
    // Only asks; the messages go when the question's "Yes" sends the next code.
    case MANAGER_NEWS_CODE_DELETE_ALL:
        show_confirm_box("No", -1, this, MANAGER_NEWS_CODE_DELETE_ALL_YES, PAGE_CODE_DISMISS, "Yes", "Question",
                         "Are you sure you want to delete all messages?");
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_DELETE_ALL_YES:
        // Works on the list the page holds at this moment, which it passes along with the manager.
        delete_all_messages(*manager, messages);
        selected_message_id = 0;
        mark_all_pages_for_update();
        request_refresh();
        // This command comes from the question box, so its result takes the box away; commands
        // from the page itself return no such result.
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_NEWS_CODE_STORY_REPLY:
        // The story goes on with the reply; a stale button changes nothing.
        if (MAIL_MESSAGE* message = selected_message())
            if (answer_story_message(*current_database, *manager, *message, value,
                                     current_database->world->current_date) == MAIL_ANSWER_DONE)
                mark_all_pages_for_update();
        // Asked for whether or not the reply was taken, so a message that has changed or gone is
        // drawn afresh.
        request_refresh();
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_READ_ALL:
        read_all_messages(*manager, messages);
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NEWS_LEVEL:
        set_news_level(*manager, widget_choice(object, value));
        request_refresh();
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_SHORTLIST_NEWS:
        set_shortlist_news(*manager, widget_checked(object, value));
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_REJECT_TRADE:
        show_confirm_box("No", -1, this, MANAGER_NEWS_CODE_REJECT_TRADE_YES, PAGE_CODE_DISMISS, "Yes", "Question",
                         "Are you sure you want to reject this trade?");
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_COMPLETE_TRADE:
        // Tested here before the question is put and again in answer, because the simulation may
        // start while the box is open.
        if (current_database->world && current_database->world->rts_running) {
            show_message_box_without_help(-1, "Information",
                                          "Transactions are disabled while the real time simulation is active.");
            return WM_RESULT_NONE;
        }
        show_confirm_box("No", -1, this, MANAGER_NEWS_CODE_COMPLETE_TRADE_YES, PAGE_CODE_DISMISS, "Yes", "Question",
                         "Are you sure you want to complete this trade?");
        return WM_RESULT_NONE;
    // These all act on the selected message, so they share one function that finds it again and
    // checks that it is still there.
    case MANAGER_NEWS_CODE_REJECT_TRADE_YES:
    case MANAGER_NEWS_CODE_COMPLETE_TRADE_YES:
    case MANAGER_NEWS_CODE_DISCUSS_TRADE_AGAIN:
    case MANAGER_NEWS_CODE_DISCUSS_TRADE:
    case MANAGER_NEWS_CODE_EXECUTE_OPTION:
    case MANAGER_NEWS_CODE_VOID_OPTION:
    case MANAGER_NEWS_CODE_ACCEPT_JOB:
        return answer(code);
    default:
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// Carries out an answer to the selected message. The two confirmed trade codes remove the popup on
// every path, as they come from a question box. The manager is used without a test, so the caller
// must have made sure there is one, as handle_page does.
int32_t MANAGER_NEWS_PAGE::answer(int32_t code)
{
    HUMAN_MANAGER* manager = current_manager();
    MAIL_MESSAGE* message = selected_message();
    const CALENDAR_DATE today = current_database->world->current_date;
    // Requested ahead of the returns below, so the page is refreshed even when an answer is
    // refused or the message is gone.
    request_refresh();
    // A message gone since the menu was built takes no answer.
    if (!message)
        return code == MANAGER_NEWS_CODE_REJECT_TRADE_YES || code == MANAGER_NEWS_CODE_COMPLETE_TRADE_YES
                   ? WM_RESULT_REMOVE_POPUP
                   : WM_RESULT_NONE;
    switch (code) {
    case MANAGER_NEWS_CODE_REJECT_TRADE_YES:
        reject_trade_offer(*manager, *message, today);
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_NEWS_CODE_COMPLETE_TRADE_YES: {
        if (current_database->world->rts_running)
            return WM_RESULT_REMOVE_POPUP;
        TRADE_COMPLETION completion;
        // The box appears only when the trade went through and left a text; a refused trade closes
        // the question without a word.
        if (complete_trade_offer(*manager, *message, today, &completion) == MAIL_ANSWER_DONE &&
            !completion.text.empty())
            inform(completion.help_topic, completion.text);
        return WM_RESULT_REMOVE_POPUP;
    }
    case MANAGER_NEWS_CODE_DISCUSS_TRADE_AGAIN:
    case MANAGER_NEWS_CODE_DISCUSS_TRADE: {
        // The answers are worked out again for today, and each of the two codes looks at its own
        // flag. If that answer no longer stands, no proposal is made and the page stays open.
        const MAIL_ANSWERS answers = mail_answers(*manager, *message, today);
        const bool offered = code == MANAGER_NEWS_CODE_DISCUSS_TRADE ? answers.discuss_trade
                                                                     : answers.discuss_trade_again;
        TRADE* proposal = offered ? discuss_trade_offer(*manager, *message, today) : nullptr;
        if (!proposal)
            return WM_RESULT_NONE;
        wm_close_dialogs();
        // The proposal's id goes along, so the transactions page opens on its trade tab with this
        // trade.
        if (!open_page<LEAGUE_TRANSACTIONS_PAGE>(int32_t(TRANSACTIONS_TAB_INITIATE_TRADE), proposal->trade_id, 0))
            fatal_error_exit("MANAGER_NEWS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS_PAGE");
        return WM_RESULT_SWITCH;
    }
    case MANAGER_NEWS_CODE_EXECUTE_OPTION:
    case MANAGER_NEWS_CODE_VOID_OPTION:
        // One call serves both buttons: the last argument is true to execute the option and false
        // to void it.
        answer_contract_option(*manager, *message, today, code == MANAGER_NEWS_CODE_EXECUTE_OPTION);
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_ACCEPT_JOB: {
        TEAM* team = nullptr;
        // The club is filled in by the call, so both the result and the pointer are tested before
        // it is used.
        if (accept_job_offer(*manager, *message, today, &team) != MAIL_ANSWER_DONE || !team)
            return WM_RESULT_NONE;
        // The current league follows the new club before the pages are marked and the home page
        // opens, so they find the new league in place.
        current_league_id = team->league_id;
        mark_all_pages_for_update();
        inform(NEW_JOB_HELP_TOPIC, std::string("You are now managing the ") + team->get_team_name(true) + "!");
        if (!open_page<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_HOME)))
            fatal_error_exit("MANAGER_NEWS_PAGE::handle_page - unable to create MANAGER_HOME_PAGE");
        return WM_RESULT_CROSSFADE;
    }
    // Not reached from handle_page, as each code it passes on has a case above.
    default:
        return WM_RESULT_NONE;
    }
}
