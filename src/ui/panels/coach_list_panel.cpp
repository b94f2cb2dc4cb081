// The coach list panel: its table by kind, the standard views on first use,
// the occupation and report menus and the answers to the table's events
// and the menus' codes.

#include "ui/panels/coach_list_panel.h"

#include <new>

#include "model/staff/coach.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/app/app_services.h"
#include "ui/columns/coach_columns.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/list_report.h"
#include "ui/skin_names.h"
#include "ui/tables/coach_filter_dialog.h"
#include "ui/tables/table.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

// Shows a list of coaches in a table and rebuilds that list whenever the table asks for rows. The
// constructor puts the report menu in the frame, then adds a background and, for a valid kind, a
// table that carries the panel's address as its callback data. A fill event lists the coaches and
// then builds the occupation menu afresh. A choice in that menu comes back through
// handle_callback, is stored in the one occupation value that all panels share, and takes effect
// when the table is next filled.
int32_t preferred_occupation = 0;

namespace {

// The View and Filter menus with their saved entries, heading tool tips,
// the repeat choice, header and footer lines and the plain background.
constexpr uint32_t COACH_LIST_TABLE_FLAGS = TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_HEADING_TOOLTIPS |
                                            TABLE_REPEAT_CHOICE | TABLE_HEADER_LINE | TABLE_FOOTER_LINE |
                                            TABLE_BLANK_BACKGROUND;
// Pins the combined value, so a changed flag constant or an altered set of flags stops the build
// here.
static_assert(COACH_LIST_TABLE_FLAGS == 0x2E92);
constexpr int16_t OCCUPATION_MENU_WIDTH = 300;

const WM_STYLE_SET* style_named(const char* name) { return table_style_of(&wm_skin, name); }

// 0 is in the offered list and counts as offered, while 2 and 6 are not. The caption text and the
// coach test both ask here, so they agree with the entries the menu shows.
bool is_offered(int32_t role)
{
    for (int32_t offered : COACH_LIST_OFFERED_ROLES)
        if (offered == role)
            return true;
    return false;
}

void add_view(TABLE* table, const char* name, const TABLE_VIEW_COLUMN* catalogue)
{
    const TABLE_VIEW view(name, catalogue, coach_view_categories());
    table->add_saved_view(view);
}

}  // namespace

const char* offered_occupation_text(int32_t role)
{
    return is_offered(role) ? coach_role_text(role, true) : "";
}

bool coach_passes_occupation(const COACH& coach, int32_t occupation)
{
    // 0 has to be answered before the comparison below: it is an offered value itself, and would
    // otherwise match only coaches whose position is 0. With occupation 2 nobody passes, not even
    // a coach whose position is 2, because 2 is not offered.
    if (occupation == 0)
        return true;
    return is_offered(occupation) && coach.position == occupation;
}

uint32_t COACH_LIST_PANEL::table_flags_for(int32_t coach_count)
{
    uint32_t flags = COACH_LIST_TABLE_FLAGS;
    // Both limits are exclusive: 400 coaches never page, 401 to 1000 page only with the user's
    // setting, and 1001 page regardless. The constructor passes the size of the source list, so
    // the filter and the occupation have no influence on the choice.
    if (coach_count > COACH_LIST_PAGE_SELECTOR_ALWAYS ||
        (coach_count > COACH_LIST_PAGE_SELECTOR_THRESHOLD && local_user.use_page_selectors))
        flags |= TABLE_PAGE_SELECTOR;
    return flags;
}

COACH_LIST_PANEL::COACH_LIST_PANEL(int16_t right, int16_t bottom, uint8_t list_kind, const PTRARRAY* source,
                                   int32_t value, PANEL_FRAME* holder)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      kind(list_kind),
      owner_value(value),
      frame(holder),
      source_list(source),
      shown_list(100)
{
    // right and bottom are the last pixels inside the panel, so right = 799 gives a width of 800,
    // and the background below runs from 0 to 799 again.
    x = 0;
    y = 0;
    width = int16_t(right + 1);
    height = int16_t(bottom + 1);

    // Runs before the table exists. It needs only the frame and this panel's address, and the
    // initialiser list has already set the frame.
    create_individual_holder_area_menu();
    auto* background = new WM_SCRIPT(style_named(STYLE_BOX_STATS), 0, 0, int16_t(width - 1), int16_t(height - 1), "");
    add_child(background, false);

    // Kind 0 is reported but survivable: the panel keeps its background and table stays null,
    // which is why create_position_menu and choose_occupation test it. Any other unknown kind,
    // such as 2, ends in the fatal error below.
    if (kind == 0) {
        error_msgbox("COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");
        return;
    }
    if (kind != COACH_LIST_ALL && kind != COACH_LIST_SEARCH && kind != COACH_LIST_SHORTLIST)
        fatal_error_exit("COACH_LIST_PANEL::COACH_LIST_PANEL - unable to create table");

    // The full list uses its own three names and a right edge one pixel further out: for a width
    // of 800 it is 798 instead of 797. Search and shortlist pass the same three names to the
    // table.
    const bool all = kind == COACH_LIST_ALL;
    const TABLE_VIEW default_view("Default", coach_columns(), coach_view_categories());
    table = new (std::nothrow)
        TABLE(1, 1, int16_t(width - (all ? 2 : 3)), int16_t(height - 1), default_view,
              &COACH_LIST_PANEL::table_callback, reinterpret_cast<intptr_t>(this),
              table_flags_for(source_list ? source_list->count : 0), all ? "all_coaches" : "search_coaches",
              all ? "all_coaches_views" : "search_coaches_views", all ? "all_coaches_filters" : "search_coaches_filters");
    if (table == nullptr)
        fatal_error_exit("COACH_LIST_PANEL::COACH_LIST_PANEL - unable to create table");
    // The standard views are added only when the table has no saved view at all. A single existing
    // one is enough to leave the user's set untouched.
    if (table->saved_views.count == 0) {
        add_view(table, "Scout Ratings", scout_ratings_coach_columns());
        add_view(table, "Coach Ratings", coach_ratings_coach_columns());
        add_view(table, "Trainer Ratings", trainer_ratings_coach_columns());
    }
    add_child(table, false);
    if (table->grid)
        table->grid->row_limit = -1;
}

COACH_LIST_PANEL::~COACH_LIST_PANEL()
{
    shown_list.clear();
}

void COACH_LIST_PANEL::resize(int16_t, int16_t, bool) {}

void COACH_LIST_PANEL::create_individual_holder_area_menu()
{
    report_menu = new (std::nothrow)
        WM_MENU(0, 0, 0, 20, style_named(STYLE_PANEL_ACTION_BUTTON), "Report", WM_MENU_BELOW,
                style_named(STYLE_PANEL_MENU_POPUP), style_named(STYLE_PANEL_MENU_ITEM),
                style_named(STYLE_PANEL_MENU_ITEM_ALTERNATE), nullptr, nullptr, nullptr, nullptr);
    // The popup is tested as well as the menu, since the entries below are added to the popup.
    if (report_menu == nullptr || report_menu->popup == nullptr)
        fatal_error_exit("COACH_LIST_PANEL::create_individual_holder_area_menu - unable to create the holder area menu");
    report_menu->set_text("Report", true);
    report_menu->resize(int16_t(report_menu->width + 16), report_menu->height, true);
    report_menu->popup->add_item(&COACH_LIST_PANEL::handle_callback, this, COACH_LIST_WRITE_REPORT, false,
                                 "Write report to disk");
    report_menu->popup->add_item(&COACH_LIST_PANEL::handle_callback, this, COACH_LIST_OPEN_REPORT, false,
                                 "Open report");
    report_menu->position_popup();
    if (frame != nullptr) {
        frame->add_toolbar_button(report_menu);
    } else {
        // Without a frame there is no header bar to hold it.
        delete report_menu;
        // Cleared so that the member does not keep the address of the deleted menu.
        report_menu = nullptr;
    }
}

void COACH_LIST_PANEL::create_position_menu()
{
    // table is null for a kind 0 panel, and also until the constructor has stored the newly built
    // table.
    if (table == nullptr)
        return;
    int16_t top = 0, left = 0;
    table->get_menu_bar_space(&top, &left, nullptr, nullptr);
    // This method runs on every fill, so the previous menu must leave the table first; otherwise
    // each fill would add one more.
    if (position_menu != nullptr)
        table->remove_child(position_menu, true, false);
    position_menu = nullptr;

    KELM_STRING caption("Preferred Occupation: ");
    caption.append(offered_occupation_text(preferred_occupation));
    auto* menu = new (std::nothrow)
        WM_MENU(left, top, int16_t(left + OCCUPATION_MENU_WIDTH), int16_t(top + 20),
                style_named(STYLE_PANEL_BUTTON_MENU), caption.c_str(), WM_MENU_BELOW, style_named(STYLE_PANEL_MENU_POPUP),
                style_named(STYLE_PANEL_MENU_ITEM), style_named(STYLE_PANEL_MENU_ITEM_ALTERNATE),
                style_named(STYLE_PANEL_MENU_SEPARATOR), nullptr, nullptr, nullptr);
    if (menu == nullptr || menu->popup == nullptr)
        fatal_error_exit("TABLE::create_position_menu - unable to create filter menu");
    // Each entry's code is the base plus the role, so role 3 sends 853 and choose_occupation
    // subtracts the base again. The code range ends at 949, which leaves room for roles up to 99.
    for (int32_t role : COACH_LIST_OFFERED_ROLES)
        menu->popup->add_item(&COACH_LIST_PANEL::handle_callback, this, COACH_LIST_OCCUPATION + role, role == 1,
                              coach_role_text(role, true));
    menu->position_popup();
    table->add_child(menu, true);
    position_menu = menu;
    table->show(true);
}

void COACH_LIST_PANEL::update_position_menu_title()
{
    // There is no menu until the first fill has built one. Only the caption changes here; the next
    // fill replaces the whole menu and reads the shared role again.
    if (position_menu == nullptr)
        return;
    KELM_STRING caption("Preferred occupation: ");
    caption.append(offered_occupation_text(preferred_occupation));
    position_menu->set_text(caption.c_str(), false);
}

void COACH_LIST_PANEL::customize_filter(TABLE* for_table)
{
    // The full list and the shortlist open the dialog in mode 8, the search list in mode 4.
    const uint8_t mode = kind == COACH_LIST_ALL || kind == COACH_LIST_SHORTLIST ? 8 : 4;
    filter_dialog = new (std::nothrow)
        COACH_FILTER_DIALOG(for_table, mode, this, this, &COACH_LIST_PANEL::handle_callback);
    if (filter_dialog == nullptr)
        fatal_error_exit("COACH_LIST_PANEL::table_callback - unable to create coach filter dialog");
    wm_add_popup(filter_dialog, this, false);
}

int32_t COACH_LIST_PANEL::table_callback(TABLE* for_table, int32_t event, int32_t first, int32_t last,
                                         intptr_t user_data, DATA_DEVICE*, WM_MENU*)
{
    // The constructor handed the table this panel's address as an integer, and the cast turns it
    // back. The callback is static, so this is its only way to the panel.
    auto* panel = reinterpret_cast<COACH_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("COACH_LIST_PANEL::table_callback - invalid coach list panel");
        return 0;
    }
    switch (event) {
    case TABLE_EVENT_FILL:
        panel->create_coach_list(for_table, first, last);
        panel->create_position_menu();
        return 0;
    case TABLE_EVENT_CUSTOMIZE_FILTER: panel->customize_filter(for_table); return 0;
    // Nothing is listed here directly; the table is asked to rebuild.
    case TABLE_EVENT_SAVED_CHANGED:
        if (for_table)
            for_table->request_rebuild();
        return 0;
    default: return 0;
    }
}

int32_t COACH_LIST_PANEL::choose_occupation(int32_t code)
{
    // Stored before the rebuild is requested, so that the fill reads the new role. Code 850 gives
    // 0, all coaches, and 853 gives role 3.
    preferred_occupation = code - COACH_LIST_OCCUPATION;
    if (table)
        table->request_rebuild();
    update_position_menu_title();
    return 0;
}

int32_t COACH_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code)
{
    auto* panel = static_cast<COACH_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("COACH_LIST_PANEL::handle_callback - invalid coach list panel");
        return 0;
    }
    // The two ranges are tested ahead of the single codes and overlap neither them nor each other.
    // A help code is passed on unchanged.
    if (code >= COACH_LIST_OCCUPATION && code <= COACH_LIST_OCCUPATION_LAST)
        return panel->choose_occupation(code);
    if (code >= COACH_LIST_HELP_FIRST && code <= COACH_LIST_HELP_LAST) {
        open_help_for_current_screen(code);
        return 0;
    }
    switch (code) {
    case COACH_LIST_CLOSE_DIALOG:
        // The returned result has the popup removed, so the panel forgets the dialog first.
        panel->filter_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case COACH_LIST_APPLY_FILTER:
        // The null test comes first, so action_changes is called only on a recorded dialog. If it
        // fails, the result is 0 rather than a removal and filter_dialog stays set, so the changes
        // can be applied again.
        if (panel->filter_dialog == nullptr || !panel->filter_dialog->action_changes()) {
            error_msgbox("COACH_LIST_PANEL::handle_callback - unable to action changes");
            return 0;
        }
        panel->filter_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case COACH_LIST_CLOSE_POPUP:
    case 5: return WM_RESULT_REMOVE_POPUP;
    case COACH_LIST_WRITE_REPORT:
        // Both report codes go through the same function and differ in the title and the flag
        // after it: false writes the report, true opens it. Opening also returns a switch result
        // instead of 0.
        write_list_report(sender, panel->table, panel->frame, "Coach List", false, COACH_LIST_REPORT_HELP_TOPIC);
        return 0;
    case COACH_LIST_OPEN_REPORT:
        write_list_report(sender, panel->table, panel->frame, "Coaches List", true, COACH_LIST_REPORT_HELP_TOPIC);
        return WM_RESULT_SWITCH;
    default: return 0;
    }
}
