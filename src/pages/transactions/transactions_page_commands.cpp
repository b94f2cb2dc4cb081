#include "pages/transactions/transactions_page.h"

#include "ui/ui_codes.h"

// Least version: the page's commands and its monitor do nothing beyond the
// framework's own; the command handler replaces this file.
int LEAGUE_TRANSACTIONS_PAGE::handle_command(int code, int value)
{
    return PAGE_BASE::handle_page(nullptr, code, value);
}

int32_t LEAGUE_TRANSACTIONS_PAGE::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t)
{
    return WM_RESULT_NONE;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}
