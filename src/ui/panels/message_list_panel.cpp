/*
 * Shows a page's mail as a table and keeps it filled on the table's request. The TABLE calls
 * table_callback for rows, at first from inside its own constructor; a fill copies the page's
 * list, builds the cells of the requested rows, then sets the footer and the scroll position. The
 * panel holds only pointers to the messages. A subject click travels as a page link with the
 * message id, while a choice in the filter menu goes through handle_callback to the current page's
 * handle_page.
 */
#include "ui/panels/message_list_panel.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/columns/message_columns.h"
#include "ui/framework/page_base.h"
#include "ui/panels/player_list_cells.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

namespace {

// Header and footer lines, heading tool tips and the repeat choice; no
// View or Filter menu and no page selector.
constexpr uint32_t MESSAGE_LIST_TABLE_FLAGS =
    TABLE_HEADING_TOOLTIPS | TABLE_REPEAT_CHOICE | TABLE_HEADER_LINE | TABLE_FOOTER_LINE;
// Pins the sum of the flags, so a changed table constant stops the build here instead of quietly
// giving the list other parts.
static_assert(MESSAGE_LIST_TABLE_FLAGS == 0xE80);

const WM_STYLE_SET* style_named(const char* name) { return table_style_of(&wm_skin, name); }

const TABLE_VIEW_CATEGORY* message_view_categories()
{
    // Static, because the caller uses the pointer after this function has returned.
    static const TABLE_VIEW_CATEGORY categories[] = {{"General", 0}, {"", 0}};
    return categories;
}

// The manager whose mail the list shows; 0 (nobody's) without one.
int32_t active_manager_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->id : 0;
}

// The styles of one row, chosen together so that a selected or unread message is marked across its
// columns: icon for the status cell, text for date and subject.
struct ROW_STYLES {
    const WM_STYLE_SET* text;
    const WM_STYLE_SET* icon;
};

// Makes the label even when there is no picture, so the row's style still shows in the status
// column. Null only when the label cannot be allocated.
WM_SCREEN_OBJECT* status_cell(const MAIL_MESSAGE& message, const ROW_STYLES& styles, int32_t manager_id)
{
    auto* label = new (std::nothrow) WM_SCRIPT(styles.icon, 0, 0, -1, -1, " ");
    if (label == nullptr)
        return nullptr;
    label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    if (const char* name = message_status_picture(message, manager_id)) {
        int32_t cached = -1;
        if (const IMAGE* picture = get_skin_image(name, &cached))
            label->set_image(picture);
    }
    return label;
}

// Compares whole dates, today first. With March 1, 2028 as today, a message of February 29 reads
// "Yesterday" and one of February 28 gets its date text.
WM_SCREEN_OBJECT* date_cell(const MAIL_MESSAGE& message, const ROW_STYLES& styles, const CALENDAR_DATE& today,
                            const CALENDAR_DATE& yesterday)
{
    const char* text = message.date.equals(today)       ? "Today"
                       : message.date.equals(yesterday) ? "Yesterday"
                                                        : get_date_text(message.date, 2);
    auto* label = new (std::nothrow) WM_SCRIPT(styles.text, 0, 0, -1, -1, text);
    if (label)
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

WM_SCREEN_OBJECT* subject_cell(MAIL_MESSAGE& message, const ROW_STYLES& styles)
{
    // The row is one link to the message: a subject's own link marks show
    // as the names they hold.
    KELM_STRING subject(message.subject_text() ? message.subject_text()->c_str() : "");
    remove_link_marks(&subject);
    // The cast is unchecked and relies on make_link_cell giving a button for this link. The link
    // carries the message id, not the row, so it stays right whatever the order of the list.
    auto* button = static_cast<WM_BUTTON*>(
        make_link_cell(styles.text, subject.c_str(), LINK_PAGE_HANDLER, message.message_id));
    if (button) {
        button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
        // A trade's subject names both clubs: longer than the column, it
        // ends in dots rather than run under the date.
        button->elide = true;
        // The alignment and the dots were set after the button was built, so it is marked to be
        // drawn again.
        button->invalidate(button);
    }
    return button;
}

}  // namespace

// Works from two records: the message says whom it is for, the manager's recipient record says
// whether he has read and answered it. The read flag counts only for the plain unread picture: a
// read message with notify set that still waits for an answer keeps the high priority one. Once
// answered, at importance 1, it has none.
const char* message_status_picture(const MAIL_MESSAGE& message, int32_t manager_id)
{
    const MESSAGE_RECIPIENT* recipient = DATABASE::find_manager_message(message.message_id, manager_id);
    if (recipient == nullptr)
        return nullptr;
    // Ends with the answer, not with the reading.
    const bool waits = recipient->response_needed && !recipient->responded;
    const bool to_all = message.importance == 3 && message.recipient_id == -1;
    const bool to_him = message.importance == 0 && message.recipient_id == manager_id;
    if (message.notify && (waits || to_all || to_him))
        return IMAGE_NIS_UNREAD_HIGH_PRIORITY;
    return recipient->read ? nullptr : IMAGE_NIS_UNREAD;
}

// What a fill reads (size, kind, selected id, frame, source list, scroll flag) has to be set
// before the TABLE is made, because the TABLE's constructor already fills its rows through
// table_callback. A member set later would still have its old value in that first fill.
MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL(const PTRARRAY* source, int16_t right, int16_t bottom, uint8_t list_kind,
                                       int32_t value, PANEL_FRAME* holder, int32_t selected_id)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      selected_message_id(selected_id),
      kind(list_kind),
      owner_value(value),
      frame(holder),
      source_list(source),
      shown_list(100)
{
    x = 0;
    y = 0;
    // The arguments are the last pixels inside the panel: a right edge of 600 gives a width of
    // 601.
    width = int16_t(right + 1);
    height = int16_t(bottom + 1);
    // The entry may be null, so it is tested before its id is read. When the first message is the
    // selected one, the flag makes the next completed fill go to the very top.
    const auto* first = source_list ? static_cast<const MAIL_MESSAGE*>(source_list->get(0)) : nullptr;
    if (first && first->message_id == selected_message_id)
        scroll_to_top_pending = 1;

    // Added before the table, so that the table is drawn over it.
    background = new WM_SCRIPT(style_named(STYLE_BOX_STATS), 0, 0, int16_t(width - 1), int16_t(height - 1), "");
    add_child(background, false);

    // Only the mailbox and the league lists exist: any other kind is a
    // caller's mistake, shown, and the panel stays without a table.
    if (kind != MESSAGE_LIST_MAILBOX && kind != MESSAGE_LIST_LEAGUE) {
        error_msgbox("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - invalid type");
        return;
    }
    const bool mailbox = kind == MESSAGE_LIST_MAILBOX;
    const TABLE_VIEW default_view("Default", mailbox ? message_columns() : league_message_columns(),
                                  message_view_categories());
    // The panel passes itself as user data, which table_callback casts back. For a panel 601 wide
    // and 401 high the mailbox table spans 1 to 597 across, the league table 0 to 598, and both
    // end at 398 below. The three keys differ by kind, so the two lists do not share their table
    // state, views or filters.
    table = new (std::nothrow)
        TABLE(int16_t(mailbox ? 1 : 0), 0, int16_t(width - (mailbox ? 4 : 3)), int16_t(height - 3), default_view,
              &MESSAGE_LIST_PANEL::table_callback, reinterpret_cast<intptr_t>(this), MESSAGE_LIST_TABLE_FLAGS,
              mailbox ? "all_messages" : "league_messages", mailbox ? "all_messages_views" : "league_messages_views",
              mailbox ? "all_messages_filters" : "league_messages_filters");
    if (table == nullptr)
        fatal_error_exit("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - unable to create table");
    add_child(table, false);
    // The table's first fill made the filter menu before the table was
    // added: it lies on the table's header line, and goes above it.
    raise_child(filter_menu);
}

MESSAGE_LIST_PANEL::~MESSAGE_LIST_PANEL()
{
    shown_list.clear();
}

void MESSAGE_LIST_PANEL::resize(int16_t, int16_t, bool) {}

// Called after each fill, so the test of filter_menu is what keeps it to one menu. When the
// building fails, filter_menu stays null and the next fill tries again.
void MESSAGE_LIST_PANEL::create_filter_menu()
{
    if (table == nullptr || filter_menu != nullptr || get_area_page_id(-1) == MANAGER_HOME_PAGE_ID)
        return;
    // Placed from the panel's right edge: 421 to 597 in a panel 601 wide.
    auto* menu = new (std::nothrow)
        WM_MENU(int16_t(width - 180), 1, int16_t(width - 4), 17, style_named(STYLE_PANEL_BUTTON_MENU), "Select Filter",
                WM_MENU_BELOW, style_named(STYLE_PANEL_MENU_POPUP), style_named(STYLE_PANEL_MENU_ITEM),
                style_named(STYLE_PANEL_MENU_ITEM_ALTERNATE), style_named(STYLE_PANEL_MENU_SEPARATOR), nullptr,
                nullptr, nullptr);
    if (menu == nullptr || menu->popup == nullptr) {
        // Covers both failures: a menu without its popup is freed, and deleting null does nothing.
        delete menu;
        error_msgbox("MESSAGE_LIST_PANEL::create_filter_menu - unable to create filter menu");
        return;
    }
    // The menu's own words: plural where the categories' names are not.
    static const struct {
        const char* text;
        // Has to lie within MESSAGE_LIST_ALL_MESSAGES to MESSAGE_LIST_BOX_LAST, or handle_callback
        // drops the choice. The order in the menu is free: 2013 stands before 2012.
        int32_t code;
        // True puts a separator above the item; it takes an entry of its own in the popup.
        bool separator;
    } items[] = {
        {"All Messages", 2010, false},      {"Unread Messages", 2011, false}, {"General News", 2013, true},
        {"Transactions", 2012, false},      {"Contracts", 2014, false},       {"DUZ News", 2015, false},
        {"Game Performances", 2016, false}, {"Accomplishments", 2017, false}, {"Major Awards", 2018, false},
        {"Minor Awards", 2019, false},      {"Injury News", 2020, false},
    };
    for (const auto& item : items)
        menu->popup->add_item(&MESSAGE_LIST_PANEL::handle_callback, this, item.code, item.separator, item.text);
    menu->position_popup();
    add_child(menu, false);
    filter_menu = menu;
}

void MESSAGE_LIST_PANEL::copy_source_list()
{
    // Emptied before the null test, so a panel without a source shows no rows rather than the old
    // ones.
    shown_list.remove_all();
    if (source_list == nullptr)
        return;
    // Room for the whole list is made at once, before the entries are added one by one.
    if (shown_list.capacity < source_list->count)
        shown_list.set_initial_size(source_list->count);
    // Null entries are copied too, so an index means the same message in both lists. The row limit
    // is applied later, by the fill.
    for (int32_t i = 0; i < source_list->count; ++i)
        shown_list.add(source_list->get(i));
}

// A return after an error box leaves the footer and the scroll position untouched, and
// scroll_to_top_pending stays set for the next fill that gets to the end.
void MESSAGE_LIST_PANEL::create_message_list(TABLE* for_table, int32_t first, int32_t last)
{
    // The table's first fill runs inside its constructor, before the panel
    // holds it.
    table = for_table;
    if (table == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid table");
        return;
    }
    // Copied again at each fill, so a rebuild shows the page's list as it stands now.
    copy_source_list();
    // With 1500 messages this is 1000, and the footer below counts 1000 as well.
    const int32_t count = std::min(shown_list.count, MESSAGE_LIST_ROW_LIMIT);
    int32_t selected_row = -1;
    if (count > 0) {
        // The requested range may reach past the list: with one message, a range of 0 to 49
        // becomes 0 to 0. A first row below 0 is raised where the loop starts.
        if (last >= count)
            last = count - 1;
        // The table needs the full count besides the range, as only rows first to last get cells
        // in this call.
        for_table->set_row_count(count, first, last);
        // Tested only when there are rows; an empty list without a frame still gets its footer.
        if (frame == nullptr) {
            error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid panel frame");
            return;
        }
        const WORLD* world = current_database ? current_database->world : nullptr;
        CALENDAR_DATE today;
        if (world)
            today = world->current_date;
        CALENDAR_DATE yesterday = today;
        yesterday.subtract_days(1);
        const int32_t manager_id = active_manager_id();
        WM_LYT_APP_INFO* skin = &wm_skin;
        // The styles are looked up once per fill and shared by the rows.
        const ROW_STYLES selected_styles{table_style_of(skin, STYLE_TABLE_CELL_HIGHLIGHTED),
                                         table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON_HIGHLIGHTED)};
        const ROW_STYLES unread_styles{table_style_of(skin, STYLE_TABLE_CELL_BUTTON),
                                       table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON)};
        const ROW_STYLES plain_styles{table_style_of(skin, STYLE_TABLE_CELL),
                                      table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON)};
        TABLE_VIEW view;
        view.copy_from(for_table->current_view);
        for (int32_t r = std::max(first, 0); r <= last; ++r) {
            auto* message = static_cast<MAIL_MESSAGE*>(shown_list.get(r));
            if (message == nullptr) {
                error_msgbox("MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
                return;
            }
            const MESSAGE_RECIPIENT* recipient = DATABASE::find_manager_message(message->message_id, manager_id);
            const ROW_STYLES* styles = &plain_styles;
            // Selection goes before unread: a selected unread message is only highlighted. In the
            // league list unread messages look like the others.
            if (message->message_id == selected_message_id) {
                styles = &selected_styles;
                // Known only when the selected message lies within the rows filled now; otherwise
                // it stays -1 and the list is not scrolled to it.
                selected_row = r;
            } else if (kind == MESSAGE_LIST_MAILBOX && recipient && !recipient->read) {
                styles = &unread_styles;
            }
            for (int32_t n = 0; n < view.shown_count(); ++n) {
                // n is the place on screen, column->id says what belongs there. The league list
                // starts with id 2, the subject, so its subjects go to column 0 and its dates to
                // column 1.
                const TABLE_VIEW_COLUMN* column = view.get_shown_column(n);
                if (column == nullptr)
                    continue;
                WM_SCREEN_OBJECT* cell = nullptr;
                switch (column->id) {
                case 0: cell = status_cell(*message, *styles, manager_id); break;
                case 1: cell = date_cell(*message, *styles, today, yesterday); break;
                case 2: cell = subject_cell(*message, *styles); break;
                default: break;
                }
                // A cell that could not be allocated is left out, and the row keeps its other
                // cells.
                if (cell)
                    for_table->set_cell(r, n, cell);
            }
        }
    }

    KELM_STRING footer;
    if (count == 0) {
        footer.set("No messages found");
    } else if (count == 1) {
        footer.set("1 message found");
    } else {
        footer.append_int(count);
        footer.append(" messages found");
    }
    for_table->set_footer_text(footer.c_str());

    // The flag outranks the selected row and is used up here, so later fills scroll to the
    // selected row instead.
    if (scroll_to_top_pending) {
        for_table->scroll_to_top();
        scroll_to_top_pending = 0;
    } else if (selected_row >= 0 && for_table->grid) {
        // The grid counts its heading as a row too, so message row 3 is grid row 4.
        for_table->grid->scroll_to_row(selected_row + 1);
    }
}

// Static, as the table calls it with plain user data. During the first fill the panel behind that
// pointer is still in its constructor.
int32_t MESSAGE_LIST_PANEL::table_callback(TABLE* for_table, int32_t event, int32_t first, int32_t last,
                                           intptr_t user_data, DATA_DEVICE*, WM_MENU*)
{
    auto* panel = reinterpret_cast<MESSAGE_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::table_callback - invalid message list panel");
        return 0;
    }
    switch (event) {
    case TABLE_EVENT_FILL:
        panel->create_message_list(for_table, first, last);
        // Has to follow the fill: create_message_list stores the table in the panel, and without a
        // table the menu is not built.
        panel->create_filter_menu();
        return 0;
    case TABLE_EVENT_SAVED_CHANGED:
        // Only asks the table for a rebuild; the rows are not refilled within this call.
        if (for_table)
            for_table->request_rebuild();
        return 0;
    default: return 0;
    }
}

// The page gets the panel as sender, not the menu's button, and 0 as value: a choice of code 2016
// becomes handle_page(panel, 2016, 0). A code outside the range, or a current page that is no
// PAGE_BASE, ends in 0.
int32_t MESSAGE_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, void* user_data, int32_t code)
{
    auto* panel = static_cast<MESSAGE_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("MESSAGE_LIST_PANEL::handle_callback - invalid message list panel");
        return 0;
    }
    // The page's answer goes back to the toolkit, which rebuilds the page
    // when the page asks for it.
    if (code >= MESSAGE_LIST_ALL_MESSAGES && code <= MESSAGE_LIST_BOX_LAST)
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(-1))))
            return page->handle_page(panel, code, 0);
    return 0;
}
