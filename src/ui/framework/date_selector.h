#pragma once
// DATE_SELECTOR: a compact date entry, three drop-down lists side by side
// (day, month, year) in a borderless grid. It holds a date, keeps the day
// list to the chosen month and year, and tells its owner of every change
// through its callback; the owner reads `date`.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/wm/screen_object.h"

class WM_GRID;
class WM_LIST_BOX;

enum : uint32_t {
    // Each list starts with an empty item of value 0, and a date may be
    // blank.
    DATE_SELECTOR_ALLOW_BLANK = 0x1,
};

class DATE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // At (0, 0), (width + 1) x (height + 1). The lists take the list-box
    // style sets under the prefix (null: none); a negative year becomes 0;
    // a last year below the first lists the years downward.
    DATE_SELECTOR(WM_EVENT_CALLBACK callback, void* user_data, int32_t code, int16_t width, int16_t height,
                  const CALENDAR_DATE& date, int16_t first_year, int16_t last_year, const char* style_prefix);
    ~DATE_SELECTOR() override;

    // Normalised and shown in the three lists.
    void set_date(const CALENDAR_DATE& new_date);
    // Refills the lists after a change of `options`.
    void rebuild_lists();

    static int32_t list_changed(WM_LIST_BOX* list, void* user_data, int32_t code);

    uint32_t options = 0;
    CALENDAR_DATE date;
    int16_t first_year = 0;
    int16_t last_year = 0;
    WM_LIST_BOX* day_list = nullptr;
    WM_LIST_BOX* month_list = nullptr;
    WM_LIST_BOX* year_list = nullptr;
    WM_GRID* grid = nullptr;

private:
    bool allow_blank() const { return (options & DATE_SELECTOR_ALLOW_BLANK) != 0; }
    void copy_and_normalise(const CALENDAR_DATE& from);
    void fill_days();
    void fill_months();
    void fill_years();
    void select_all();
    // Empties a list, its popup closed first.
    void clear_list(WM_LIST_BOX* list);
};
