#include "pages/inplay_dialogs/widget_dialog.h"

#include "platform/log_file.h"

// Least version: the box arrangement dialog comes with the in-play dialogs;
// until then the request is logged and the arrangement stays as it is.
bool open_widget_dialog(WM_PAGE_BASE* page)
{
    (void)page;
    add_to_log_file("WIDGET_DIALOG", "the screen arrangement dialog is not available yet", false);
    return false;
}
