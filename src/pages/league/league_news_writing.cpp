// The news page's write form (an article written, linked, sent to the
// listing or to every owner, or deleted) and its events view (the league's
// calendar, where a commissioner adds, edits and deletes custom events).
// Every change goes through a model operation; the page keeps only which
// draft, message and event it shows.

#include <algorithm>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/league/league_order.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "pages/league/league_news_page.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

// Passed as maximum_length to the subject box; EVENT_NAME_LIMIT does the same for an event's name.
constexpr int32_t SUBJECT_LIMIT = 100;
constexpr int32_t BODY_LIMIT = 10000;
// Multi-line, selectable, editable, the right-button menu, every change
// reported, plain text.
constexpr uint16_t BODY_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN;
// Label and subject box share the row 1 : 3, so the label gets a quarter of the width.
constexpr int16_t SUBJECT_WEIGHTS[2] = {1, 3};
// The date column is fixed (negative: pixels); the rest shared 4 : 1.
constexpr int16_t EVENT_WEIGHTS[3] = {-240, 4, 1};
// The selector has to fit the fixed 240-pixel date column of EVENT_WEIGHTS, so change the two
// together.
constexpr int16_t DATE_SELECTOR_RIGHT = 238;
constexpr int16_t DATE_SELECTOR_BOTTOM = 20;
constexpr int32_t EVENT_NAME_LIMIT = 100;
constexpr int32_t DATE_STYLE_EVENTS = 8;
// create_events_view tests an event's type against this pair as a range, so the award types must
// stay contiguous in the enumeration, with these two at its ends.
constexpr int32_t FIRST_AWARD_TYPE = LEAGUE_EVENT_BATTER_OF_MONTH;
constexpr int32_t LAST_AWARD_TYPE = LEAGUE_EVENT_PLAYER_OF_WEEK;

HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// With no database or no active manager the answer is false, so commands that ask here are refused
// instead of failing on a null pointer.
bool has_commissioner_rights()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager && manager->has_commissioner_rights();
}

bool online_league_mode()
{
    return current_database && current_database->world && current_database->world->settings.online_league_mode;
}

// An id of 0 or below means no selection. A message marked deleted is treated like a missing one,
// so callers have one null case to handle.
MAIL_MESSAGE* stored_message(int32_t id)
{
    MAIL_MESSAGE* message = current_database && id > 0 ? current_database->get_message(id) : nullptr;
    return message && !message->deleted ? message : nullptr;
}

// Without a world this is a default-constructed date, so callers need no null check of their own.
CALENDAR_DATE world_now()
{
    return current_database && current_database->world ? current_database->world->current_date : CALENDAR_DATE();
}

}  // namespace

void LEAGUE_NEWS_PAGE::add_bar_button(const char* caption, int32_t code)
{
    // Only the write tab's frame has the bar; the frame takes no button
    // into a bar it does not have.
    if (!(frame->options & PANEL_FRAME_HOLDER) || !frame->bottom_right)
        return;
    // Made without a parent, because add_toolbar_button is what places it in the bar.
    if (auto* button = make_widget<WM_BUTTON>(
            nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = caption, .code = code}))
        frame->add_toolbar_button(button);
}

// Tears down the previous box and buttons, picks the message to edit, then builds what suits it.
// An unsent draft takes precedence over the listing's selection. With neither, the bar offers just
// "Add a News Article" and no box is made.
void LEAGUE_NEWS_PAGE::create_write_view()
{
    if (!frame)
        return;
    // The pointer is cleared along with the removal because the function can return further down
    // without making a new box, and a later call would then remove the old one twice.
    if (write_box) {
        frame->remove_child(write_box, true, true);
        write_box = nullptr;
    }
    if (frame->bottom_right)
        for (WM_SCREEN_OBJECT* button : frame->toolbar_objects)
            frame->bottom_right->remove_child(button, true, false);
    // Emptied after the loop, since this list is what tells the loop which buttons to take out of
    // the bar. Left filled, it would mix the old buttons with the new ones.
    frame->toolbar_objects.clear();

    if (new_message) {
        // edited_message becomes a second pointer to the draft, not a copy. delete_edited_message
        // compares the two pointers to tell a draft from a stored message.
        edited_message = new_message;
        add_bar_button("Send News", NEWS_CODE_SEND);
        // The same two conditions are tested again in writing_command when the button is pressed,
        // so keep both places in step.
        if (online_league_mode() && has_commissioner_rights())
            add_bar_button("Send as message to all Owners", NEWS_CODE_SEND_TO_OWNERS);
    } else {
        edited_message = stored_message(selected_message_id);
        add_bar_button("Add a News Article", NEWS_CODE_ADD_ARTICLE);
    }
    if (edited_message) {
        add_bar_button("Delete Article", NEWS_CODE_DELETE_ARTICLE);
        add_bar_button("Insert player & team links", NEWS_CODE_INSERT_LINKS);
    }
    // Runs before the early return, so the bar is arranged even when it holds a single button and
    // there is no message to edit.
    frame->arrange_toolbar();
    if (!edited_message)
        return;

    const int32_t w = frame->get_content_width();
    const int32_t h = frame->get_content_height();
    // The right half of the content area: with w = 1000 the box runs from 500 to 999.
    write_box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(w / 2, 0, w - 1, h - 1), .style = STYLE_BOX_STATS});
    if (!write_box)
        return;
    // Measured from the finished box, as the widgets inside it are placed relative to its own
    // corner.
    const int32_t bw = write_box->width;
    const int32_t bh = write_box->height;
    // Sized to its text (-1): only the left and the bottom edge are fixed.
    if (auto* title = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_BOX_STATS_TITLE), 4, 0, -1, 20, "Write News Article / Message"))
        write_box->add_child(title, true);

    auto* grid = make_widget<WM_GRID>(write_box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, 24, bw - 4, 60),
                                                                .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                                .columns = 2,
                                                                .column_weights = SUBJECT_WEIGHTS});
    // If the grid could not be made, the subject row is skipped and the body box below is still
    // created.
    if (grid) {
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                    WM_LABEL_LAYOUT{.style = STYLE_PANEL_PROFILE_LABEL, .text = "Subject"});
        auto* subject = make_cell_widget<WM_TEXT_EDIT>(
            grid, GRID_COLUMN{1}, GRID_ROW{0},
            WM_TEXT_EDIT_LAYOUT{.style = STYLE_DIALOG_TEXT_EDIT,
                                .text = edited_message->subject_text()->c_str(),
                                .maximum_length = SUBJECT_LIMIT,
                                .code = NEWS_CODE_SUBJECT});
        if (subject) {
            // Changes arrive in writing_command as NEWS_CODE_SUBJECT and go straight into
            // edited_message, so there is no separate save step. The body box works the same way
            // through TEXT_BOX_REPORT_CHANGES and NEWS_CODE_BODY.
            subject->report_changes = 1;
            subject->take_focus();
        }
        // The second row is one column wide: the prompt runs across it.
        grid->set_columns(1, nullptr);
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{1},
                                    WM_LABEL_LAYOUT{.style = STYLE_PANEL_PROFILE_LABEL,
                                                    .text = "Enter news text below..."});
    }
    // The text stays as typed; the pages that show a message escape it.
    if (auto* body = new (std::nothrow) TEXT_BOX_BASE(&wm_skin, 4, 62, int16_t(bw - 4), int16_t(bh - 2),
                                                      edited_message->body_text()->c_str(), BODY_LIMIT, nullptr,
                                                      BODY_FLAGS, "HTML_INPUT", &page_event_callback,
                                                      widget_code(NEWS_CODE_BODY), 0))
        write_box->add_child(body, true);
}

// Hands the draft over to the database. Callers check that new_message is set before they come
// here.
void LEAGUE_NEWS_PAGE::send_draft(bool to_owners)
{
    // The page lets go of both pointers before the handover, so nothing that runs later, such as a
    // rebuild, can edit or delete the draft through them.
    MAIL_MESSAGE* draft = new_message;
    new_message = nullptr;
    edited_message = nullptr;
    // Without a database the id is 0, which leads into the same failure branch as a message that
    // could not be stored.
    const int32_t id = current_database ? current_database->add_league_news(draft, to_owners) : 0;
    if (id <= 0) {
        // In this case add_league_news was not called, so the page still owns the draft and has to
        // free it. Once the call has been made, the draft is no longer the page's to delete.
        if (!current_database)
            delete draft;
        error_msgbox("LEAGUE_NEWS_PAGE::handle_page - the message could not be stored");
        return;
    }
    // Selecting the new id lets the rebuild that follows find the message through stored_message
    // and open it again, now as a stored one.
    selected_message_id = id;
    show_message_box_with_help(0, -1, "Information",
                               to_owners ? "The new message has been sent to all owners of the league!"
                                         : "The new message has been added to the league news listing!");
}

// Reached after the user has confirmed. It removes the message, moves the selection on and leaves
// edited_message null until the view is built again.
void LEAGUE_NEWS_PAGE::delete_edited_message()
{
    if (!edited_message)
        return;
    // A draft exists just on this page, so it is freed directly. A stored message belongs to the
    // database and is deleted there by its id.
    if (edited_message == new_message) {
        delete new_message;
        new_message = nullptr;
    } else if (current_database) {
        current_database->delete_mail_message(edited_message->message_id);
    }
    // The entry after the deleted one becomes the selection; after the last
    // none, so the rebuilt listing shows the newest.
    int32_t next = 0;
    // Reads the listing as it stood before the refresh. With ids 9, 7, 4 and 7 selected, next
    // becomes 4; with 4 selected the loop ends without a match and next stays 0. An empty or
    // one-entry listing also gives 0.
    for (int32_t k = 0; k + 1 < messages.count; ++k)
        if (static_cast<const MAIL_MESSAGE*>(messages.get(k))->message_id == selected_message_id) {
            next = static_cast<const MAIL_MESSAGE*>(messages.get(k + 1))->message_id;
            break;
        }
    selected_message_id = next;
    edited_message = nullptr;
}

// Collects the league's teams and players and lets the edited message turn their names in its body
// into links. The text boxes are not touched here; the rebuild that writing_command asks for shows
// the changed body.
void LEAGUE_NEWS_PAGE::insert_links()
{
    if (!edited_message || !current_database)
        return;
    PTRARRAY players;
    PTRARRAY teams;
    for (int32_t k = 0; k < current_database->players.count; ++k) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(k));
        // A player whose last league was this one counts too, so an article can link somebody who
        // no longer belongs to it.
        if (player && (player->league_id == league_id || player->last_league_id == league_id))
            players.add(player);
    }
    for (int32_t k = 0; k < current_database->teams.count; ++k) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(k));
        if (team && team->league_id == league_id)
            teams.add(team);
    }
    edited_message->link_body_teams(&teams);
    edited_message->link_body_players(&players);
}

// Commands that change which message is shown, or its text from outside the boxes, ask for a
// rebuild. Typing returns WM_RESULT_NONE, since a rebuild would replace the box being typed in and
// move the focus to the subject.
int32_t LEAGUE_NEWS_PAGE::writing_command(WM_SCREEN_OBJECT* object, int32_t code)
{
    switch (code) {
    case NEWS_CODE_ADD_ARTICLE:
        // An unsent draft is discarded without a question; deleting null does nothing.
        // edited_message may still point at the old draft, so the rebuild that sets it anew has to
        // follow.
        delete new_message;
        new_message = new_league_news_draft(league_id);
        return WM_RESULT_REBUILD_PAGE;
    case NEWS_CODE_SEND:
        if (new_message)
            send_draft(false);
        return WM_RESULT_REBUILD_PAGE;
    case NEWS_CODE_SEND_TO_OWNERS:
        // Mail to every owner is the commissioner's, in an online league.
        if (!new_message || !online_league_mode() || !has_commissioner_rights())
            return WM_RESULT_NONE;
        send_draft(true);
        return WM_RESULT_REBUILD_PAGE;
    case NEWS_CODE_DELETE_ARTICLE:
        if (!edited_message)
            return WM_RESULT_NONE;
        // Nothing is deleted yet. The box answers this page with
        // NEWS_CODE_DELETE_ARTICLE_CONFIRMED, and that case does the work.
        show_confirm_box(nullptr, -1, this, NEWS_CODE_DELETE_ARTICLE_CONFIRMED, 0, nullptr, "Question",
                         "ARE YOU SURE? This will delete the current message.");
        return WM_RESULT_NONE;
    case NEWS_CODE_DELETE_ARTICLE_CONFIRMED:
        delete_edited_message();
        // The return value is taken up by closing the confirm box, so the page's refresh is
        // requested separately.
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case NEWS_CODE_SUBJECT:
        // The cast and the null test make the command a no-op when it comes from another kind of
        // widget or when no message is open.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object); edit && edited_message)
            edited_message->set_subject(edit->get_text());
        return WM_RESULT_NONE;
    case NEWS_CODE_BODY:
        if (auto* box = dynamic_cast<TEXT_BOX_BASE*>(object); box && edited_message)
            edited_message->set_body(box->get_text());
        return WM_RESULT_NONE;
    case NEWS_CODE_INSERT_LINKS: insert_links(); return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
}

// Handles the calendar's commands. Edits go to the world as they are made, and edited_event marks
// the one event whose row is shown with input fields.
int32_t LEAGUE_NEWS_PAGE::event_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return WM_RESULT_NONE;
    switch (code) {
    case NEWS_CODE_DELETE_EVENT:
        if (!has_commissioner_rights())
            return WM_RESULT_NONE;
        // Kept in the page until the confirming command arrives, which reads event_to_delete and
        // not its own value.
        event_to_delete = value;
        show_confirm_box(nullptr, -1, this, NEWS_CODE_DELETE_EVENT_CONFIRMED, 0, nullptr, "Question",
                         "Are you sure you want to delete this event?");
        return WM_RESULT_NONE;
    case NEWS_CODE_DELETE_EVENT_CONFIRMED:
        // Rights are tested again because the confirmation is a separate command from the one that
        // opened the box.
        if (!has_commissioner_rights())
            return WM_RESULT_NONE;
        // An event that is already gone is just logged; the pages are still updated and the box
        // still closes.
        if (!world->delete_event(event_to_delete))
            add_to_log_file("LEAGUE_NEWS_PAGE::handle_page", "the event to delete no longer exists", true);
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case NEWS_CODE_ADD_EVENT: {
        if (!has_commissioner_rights())
            return WM_RESULT_NONE;
        const int32_t id = world->append_custom_event(current_league_id, world_now(), nullptr);
        // Event ids count from 1 and match the position in league_events, so id 12 is found at
        // index 11. An id of 0 or below means nothing was added, and no row is opened for editing.
        edited_event = id > 0 ? static_cast<LEAGUE_EVENT*>(world->league_events.get(id - 1)) : nullptr;
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    }
    case NEWS_CODE_EVENT_DATE:
        // The date is read from event_date_selector, so a command sent by a different object is
        // ignored. The name is passed along unchanged because edit_event takes both values.
        if (edited_event && event_date_selector && object == event_date_selector)
            world->edit_event(edited_event->event_id, event_date_selector->date, edited_event->name.c_str());
        // A new date can move the event to another row, so the view is refreshed. The name case
        // below leaves the view alone, which keeps the box being typed in.
        request_refresh();
        return WM_RESULT_NONE;
    case NEWS_CODE_EVENT_NAME:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object); edit && edited_event)
            world->edit_event(edited_event->event_id, edited_event->start_date, edit->get_text());
        return WM_RESULT_NONE;
    case NEWS_CODE_SAVE_EVENT:
        // Date and name were stored as they changed, so there is nothing left to write. Clearing
        // the pointer turns the row back into plain text.
        edited_event = nullptr;
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    default: return WM_RESULT_NONE;
    }
}

// Row 0 holds the titles, the events follow from row 1 in date order, and a commissioner gets "Add
// Event" in the row after the last one.
void LEAGUE_NEWS_PAGE::create_events_view()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const int32_t w = frame->get_content_width();
    const int32_t h = frame->get_content_height();
    auto* grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(0, 0, w - 1, h - 1),
                                                            .style = STYLE_GRID_DEFAULT_ROW_HIGHLIGHT,
                                                            .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                                                            .columns = 3,
                                                            .column_weights = EVENT_WEIGHTS,
                                                            .row_height = gs_grid_row_height,
                                                            .background = true});
    if (!grid)
        return;
    const WM_STYLE_SET* title_style = skin_style(STYLE_GRID_TITLE_LEFT);
    grid->add_text_cell(0, 0, title_style, "Date");
    grid->add_text_cell(1, 0, title_style, "Scheduled Event");
    grid->add_text_cell(2, 0, title_style, "");

    // Sorting this separate list leaves league_events in its own order, which event_command relies
    // on when it looks up an event by id - 1.
    std::vector<LEAGUE_EVENT*> events;
    for (int32_t k = 0; k < world->league_events.count; ++k) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(k));
        if (event && event->league_id == league_id && !event->deleted)
            events.push_back(event);
    }
    // Stable, so events that compare as equal keep their stored order from one refresh to the
    // next.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return compare_league_events_by_date(a, b, 1) < 0;
    });
    const bool commissioner = has_commissioner_rights();
    const CALENDAR_DATE now = world_now();
    int32_t row = 1;
    for (LEAGUE_EVENT* event : events) {
        const bool award = event->type >= FIRST_AWARD_TYPE && event->type <= LAST_AWARD_TYPE;
        // The event being edited is listed even when awards are hidden. Skipped events do not
        // advance row, so the grid has no gaps.
        if (award && !list_minor_awards && event != edited_event)
            continue;
        if (event == edited_event) {
            // The selector is given the event's own year and the next one: 2031 and 2032 for an
            // event in 2031.
            event_date_selector = new (std::nothrow) DATE_SELECTOR(
                &page_event_callback, widget_code(NEWS_CODE_EVENT_DATE), NEWS_CODE_EVENT_DATE, DATE_SELECTOR_RIGHT,
                DATE_SELECTOR_BOTTOM, event->start_date, int16_t(event->start_date.year),
                int16_t(event->start_date.year + 1), "DIALOG");
            // If the cell does not take the selector, the pointer is cleared so that event_command
            // has nothing to read a date from.
            if (event_date_selector && !put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, event_date_selector))
                event_date_selector = nullptr;
            auto* name = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                        WM_TEXT_EDIT_LAYOUT{.style = STYLE_DIALOG_TEXT_EDIT,
                                                                            .text = event->name.c_str(),
                                                                            .maximum_length = EVENT_NAME_LIMIT,
                                                                            .code = NEWS_CODE_EVENT_NAME});
            if (name) {
                name->report_changes = 1;
                name->take_focus();
            }
            make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{2}, GRID_ROW{row},
                                        WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                         .caption = "Save & Refresh",
                                                         .code = NEWS_CODE_SAVE_EVENT});
        } else {
            // Events before the current date get the light style; one dated exactly now still has
            // the normal style.
            const WM_STYLE_SET* style =
                skin_style(now.is_later_than(event->start_date) ? STYLE_GRID_ENTRY_LEFT_LIGHT : STYLE_GRID_ENTRY_LEFT);
            grid->add_text_cell(0, row, style, get_date_string(event->start_date, DATE_STYLE_EVENTS).c_str());
            grid->add_text_cell(1, row, style, event->name.c_str());
            // The event's id travels as the button's value and reaches event_command as its value
            // argument.
            if (commissioner)
                make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{2}, GRID_ROW{row},
                                            WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                             .caption = "Delete Event",
                                                             .code = NEWS_CODE_DELETE_EVENT,
                                                             .value = event->event_id});
        }
        ++row;
    }
    // After the loop row is the first free one, so with no events listed the button sits in row 1,
    // right below the titles.
    if (commissioner)
        make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                    WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                     .caption = "Add Event",
                                                     .code = NEWS_CODE_ADD_EVENT});

    // The box answers the page's own callback, with the page as its data.
    minor_awards_check_box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_GAME_CHECK_BOX), 0, 0,
                                                             "List minor awards", &minor_awards_callback, this, 0);
    if (minor_awards_check_box) {
        // The box is new with each build of the view, so its state is restored from
        // list_minor_awards.
        minor_awards_check_box->set_checked(list_minor_awards);
        frame->add_header_object(minor_awards_check_box);
        frame->arrange_header_objects();
    }
}

// A static function, so it finds its page through the data pointer. list_minor_awards is used
// without a page object: the choice is shared and not tied to one page.
int32_t LEAGUE_NEWS_PAGE::minor_awards_callback(WM_SCREEN_OBJECT* object, void* page, int32_t)
{
    auto* news = static_cast<LEAGUE_NEWS_PAGE*>(page);
    if (!object || !news) {
        error_msgbox("LEAGUE_NEWS_PAGE::minor_awards_callback - no check box or no page");
        return WM_RESULT_NONE;
    }
    // Answers just the box this page currently holds. The refresh then builds the event list again
    // with the new setting.
    if (object == news->minor_awards_check_box) {
        list_minor_awards = news->minor_awards_check_box->is_checked();
        news->request_refresh();
    }
    return WM_RESULT_NONE;
}
