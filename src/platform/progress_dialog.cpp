#include "platform/progress_dialog.h"

#include "platform/folder_tree.h"


void open_progress_bar_dialog(const char* title, const char* text, int32_t steps, bool can_cancel)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.open)
        hooks.open(title, text, steps, can_cancel);
}

void set_progress_bar_text(const char* text, bool advance)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (advance && hooks.advance)
        hooks.advance();
    if (hooks.set_text)
        hooks.set_text(text, 0);
}

void set_progress_bar_step(int32_t position)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_step)
        hooks.set_step(position);
}

void set_progress_bar_position(int32_t position)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_position)
        hooks.set_position(position);
}

void advance_progress_bar()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.advance)
        hooks.advance();
}

void set_progress_bar_maximum(int32_t maximum)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_maximum)
        hooks.set_maximum(maximum);
}

bool progress_dialog_cancelled()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    return hooks.cancelled != nullptr && hooks.cancelled();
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
