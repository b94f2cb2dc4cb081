// The row helpers: a row found by its code in every tab's table, the values
// a getter gives and the report an operation's result makes.

#include "pages/league_settings/league_settings_rows.h"

#include "model/database/database.h"
#include "pages/league_settings/league_settings_editor.h"
#include "platform/kelm_string.h"

const SETTINGS_ROW* find_settings_row(int32_t row_id)
{
    for (const SETTINGS_TAB& tab : league_settings_tabs())
        if (const SETTINGS_ROW* row = find_option_row<SETTINGS_CONTEXT>(tab.rows, row_id))
            return row;
    return nullptr;
}

OPTION_VALUE settings_number(int64_t number)
{
    return OPTION_VALUE{static_cast<int32_t>(number), nullptr};
}

OPTION_VALUE settings_text(const KELM_STRING* text)
{
    return OPTION_VALUE{0, text ? text->c_str() : ""};
}

OPTION_REPORT settings_report(bool done, const char* why)
{
    return option_report(done, done ? nullptr : why ? why : "The league could not be changed.");
}

OPTION_USER LEAGUE_SETTINGS_HOST::settings_user()
{
    if (settings_page() == SETTINGS_PAGE::NEW_GAME)
        return OPTION_USER{.creating_game = true};
    const DATABASE* database = settings_database();
    return OPTION_USER{.manager = database ? database->active_human_manager : nullptr};
}
