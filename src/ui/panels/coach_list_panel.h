#pragma once
// COACH_LIST_PANEL: a list of coaches shown as a sortable, filterable table
// with saved views, a "Preferred Occupation" menu in the table's menu row
// and a "Report" menu in the frame's header bar. The page owns the coaches;
// the panel lists those that pass the occupation and the table's filter,
// sorted by the view's first sort column.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/wm/screen_object.h"

class COACH;
class COACH_FILTER_DIALOG;
class DATA_DEVICE;
class KELM_STRING;
class PANEL_FRAME;
class TABLE;
class TABLE_FILTER;
class TABLE_VIEW;
class WM_MENU;

// The list kinds; no other kind has a table.
enum : uint8_t {
    COACH_LIST_ALL = 1,
    COACH_LIST_SEARCH = 3,
    COACH_LIST_SHORTLIST = 4,
};

// The codes the menus and the filter dialog hand to handle_callback.
enum : int32_t {
    COACH_LIST_CLOSE_DIALOG = 1,
    COACH_LIST_APPLY_FILTER = 2,
    COACH_LIST_CLOSE_POPUP = 4,
    COACH_LIST_WRITE_REPORT = 50,
    COACH_LIST_OPEN_REPORT = 51,
    COACH_LIST_OCCUPATION = 850,       // + coach role
    COACH_LIST_OCCUPATION_LAST = 949,
    COACH_LIST_HELP_FIRST = 20000000,
    COACH_LIST_HELP_LAST = 30000103,
};

// Above this many coaches a list always pages; above the lower count it
// pages when the user wants page selectors.
constexpr int32_t COACH_LIST_PAGE_SELECTOR_ALWAYS = 1000;
constexpr int32_t COACH_LIST_PAGE_SELECTOR_THRESHOLD = 400;
// The help topic of the report boxes.
constexpr int32_t COACH_LIST_REPORT_HELP_TOPIC = 30000009;

// The coach role every coach list shows (0 all coaches); one setting for
// all lists, 0 at start, not saved.
extern int32_t preferred_occupation;

// The roles the occupation menu offers, in menu order (0 all coaches).
constexpr int32_t COACH_LIST_OFFERED_ROLES[] = {0, 1, 3, 4, 5, 7, 8};
// The role's long name for an offered role; "" for any other value.
const char* offered_occupation_text(int32_t role);
// The occupation test: every coach for 0, a coach of that role for an
// offered role, nobody for any other value.
bool coach_passes_occupation(const COACH& coach, int32_t occupation);
// The value a filter condition reads of a coach (TABLE_FIELD_READER).
int32_t read_coach_list_field(const void* record, int16_t field_id, uint8_t operator_code, const char** text,
                              double* number, void* user);

class COACH_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // At (0, 0), right edge + 1 wide and bottom edge + 1 high; the page adds
    // it to its frame. The source list stays the page's, read only.
    COACH_LIST_PANEL(int16_t right, int16_t bottom, uint8_t kind, const PTRARRAY* source, int32_t owner_value,
                     PANEL_FRAME* frame);
    ~COACH_LIST_PANEL() override;
    // A list panel keeps the layout it was built with.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // The "Report" menu in the frame's header bar.
    void create_individual_holder_area_menu();
    // The "Preferred Occupation" menu in the table's menu row, built anew
    // after every row build.
    void create_position_menu();
    // The menu's caption right after a choice ("Preferred occupation: ...").
    void update_position_menu_title();

    // The rows first..last: the list filtered and sorted, the cells, the
    // state line in the header and the count in the footer.
    void create_coach_list(TABLE* for_table, int32_t first, int32_t last);
    // The source coaches that pass the occupation and the filter, in source
    // order.
    void filter_coaches(const TABLE_FILTER& filter);
    // The shown coaches by a coach column and its direction byte; an id
    // without a sort key leaves the order.
    void sort_coaches(int32_t column_id, uint8_t direction);
    // "<view> View - <filter> - Preferred Occupation: <role>".
    void compose_state_line(const TABLE_VIEW& view, const TABLE_FILTER& filter, KELM_STRING* line) const;
    // "No Persons found", "1 Person found", "n Persons found".
    static void compose_count_text(int32_t count, KELM_STRING* text);

    static int32_t table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user_data,
                                  DATA_DEVICE* data_file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* panel, int32_t code);

    // The table's flags for a list of this many coaches.
    static uint32_t table_flags_for(int32_t coach_count);

    TABLE* table = nullptr;
    uint8_t kind = 0;
    int32_t owner_value = 0;          // kept for the page, never read
    PANEL_FRAME* frame = nullptr;     // not owned
    const PTRARRAY* source_list = nullptr;  // COACH*, the page's
    PTRARRAY shown_list;              // COACH*, not owned; row i is entry i
    WM_MENU* position_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    COACH_FILTER_DIALOG* filter_dialog = nullptr;  // while it is open

private:
    void customize_filter(TABLE* for_table);
    int32_t choose_occupation(int32_t code);
};
