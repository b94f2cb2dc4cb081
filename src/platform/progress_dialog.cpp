#include "platform/progress_dialog.h"

#include "platform/folder_tree.h"


void open_progress_bar_dialog(const char* title, const char* text, int32_t steps, bool can_cancel)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.open)
        hooks.open(title, text, steps, can_cancel);
}

void step_progress_bar()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.step)
        hooks.step();
}

void close_progress_bar_dialog()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.close)
        hooks.close();
}

void clear_progress_bar_hints()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.clear_hints)
        hooks.clear_hints();
}
