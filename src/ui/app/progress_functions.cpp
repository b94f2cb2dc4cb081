#include "ui/app/progress_functions.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/text/text_engine.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/hints.h"
#include "ui/framework/progress_dialog.h"
#include "ui/skin_names.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// The dialog grows with the font size.
constexpr int32_t width_per_font_step = 20;
constexpr int32_t height_per_font_step = 40;

int16_t skin_size(const char* name, int32_t per_step)
{
    const int32_t step = std::clamp<int32_t>(wm_font_size_modifier, 0, 2);
    const int32_t value = get_skin_constant(name, &wm_skin, nullptr) + per_step * step;
    return int16_t(std::clamp<int32_t>(value, 0, 32767));
}

// Long loops keep the window alive, at most every 300 ms. The pump notes
// its time in last_pump_tick.
void pump_when_due()
{
    if (get_tick_count() - last_pump_tick > PROGRESS_DIALOG_PUMP_MS) {
        skip_next_wait = true;
        pump_messages();
    }
}

bool cancelled_hook()
{
    return progress_bar_dialog_cancelled();
}

// The next hint when the current one has been shown long enough, in the
// dialog's hint box when it changed.
void show_next_hint(DUVA_PROGRESS_BAR_DIALOG* dialog)
{
    rotate_progress_hint_text();
    if (std::strcmp(dialog->get_hint_text(), progress_hint_text.c_str()) != 0)
        dialog->set_text(progress_hint_text.c_str(), false);
}

// The position setters draw the bar at once but leave the pumping to their
// callers, the bar's own once-a-second pump included.
class NO_BAR_PUMP {
public:
    NO_BAR_PUMP() : saved(wm_progress_bar_pump) { wm_progress_bar_pump = nullptr; }
    ~NO_BAR_PUMP() { wm_progress_bar_pump = saved; }
    NO_BAR_PUMP(const NO_BAR_PUMP&) = delete;
    NO_BAR_PUMP& operator=(const NO_BAR_PUMP&) = delete;

private:
    void (*saved)();
};

// A dialog hidden meanwhile comes up again with the bar's change.
void show_if_hidden(DUVA_PROGRESS_BAR_DIALOG* dialog)
{
    if (dialog->draw_at_once && !dialog->shown)
        dialog->show(false);
}

}  // namespace

void register_progress_dialog_hooks()
{
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = &app_progress_dialog_open;
    hooks.open = &app_open_progress_dialog;
    hooks.set_text = &app_set_progress_text;
    hooks.cancelled = &cancelled_hook;
    hooks.step = &app_step_progress_dialog;
    hooks.close = &app_close_progress_dialog;
    hooks.clear_hints = &app_clear_progress_hints;
    hooks.set_step = &app_set_progress_step;
    hooks.set_position = &app_set_progress_position;
    hooks.advance = &app_advance_progress_bar;
    hooks.set_maximum = &app_set_progress_maximum;
    set_progress_dialog_hooks(hooks);
    // A bar drawn in a long loop pumps by the same 300 ms rule, and so does
    // the reading of a text database, at every element: the dialog over the
    // loading league keeps answering.
    wm_progress_bar_pump = &pump_when_due;
    text_engine_load_progress = &pump_when_due;
}

bool app_progress_dialog_open()
{
    return progress_bar_dialog != nullptr;
}

void app_open_progress_dialog(const char* title, const char* text, int32_t steps, bool can_cancel)
{
    KELM_STRING capitals(title ? title : "");
    capitals.to_upper();
    if (server_mode_no_display || screen_pointer == nullptr || wm_areas[WM_AREA_CONTENT] == nullptr)
        return;
    rotate_progress_hint_text();
    if (DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog) {
        dialog->set_text(progress_hint_text.c_str(), false);
        dialog->set_title(capitals.c_str());
        dialog->set_message(text ? text : "", true);
        if (dialog->bar) {
            dialog->bar->set_maximum(false, std::max<int32_t>(steps, 0));
            dialog->bar->set_position(true, 0);
        }
    } else {
        // The dialog paints itself over whatever the screen shows, so that
        // is brought up to date first.
        wm_redraw_all();
        dialog = new (std::nothrow) DUVA_PROGRESS_BAR_DIALOG(
            skin_style(STYLE_DIALOG_TITLE), skin_size(CONSTANT_PROGRESS_BAR_DIALOG_WIDTH, width_per_font_step),
            skin_size(CONSTANT_PROGRESS_BAR_DIALOG_HEIGHT, height_per_font_step), capitals.c_str(), text,
            progress_hint_text.c_str(), steps, skin_style(STYLE_DIALOG_PROGRESS_BAR),
            skin_style(STYLE_DIALOG_BACKGROUND), can_cancel);
        // Without the dialog the work runs on unseen.
        if (dialog == nullptr)
            return;
        progress_bar_dialog = dialog;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    }
    pump_when_due();
}

void app_set_progress_text(const char* text, int32_t maximum)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    if (maximum > 0 && dialog->bar)
        dialog->bar->set_maximum(false, maximum);
    show_next_hint(dialog);
    dialog->set_message(text, true);
    pump_when_due();
}

void app_step_progress_dialog()
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    show_next_hint(dialog);
    show_if_hidden(dialog);
    if (dialog->bar)
        dialog->bar->step(dialog->draw_at_once != 0);
    pump_when_due();
}

void app_set_progress_step(int32_t position)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    show_next_hint(dialog);
    const NO_BAR_PUMP no_pump;
    if (dialog->bar)
        dialog->bar->set_position(dialog->draw_at_once != 0, position);
}

void app_set_progress_position(int32_t position)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    show_if_hidden(dialog);
    const NO_BAR_PUMP no_pump;
    if (dialog->bar)
        dialog->bar->set_position(dialog->draw_at_once != 0, position);
}

void app_advance_progress_bar()
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    show_if_hidden(dialog);
    const NO_BAR_PUMP no_pump;
    if (dialog->bar)
        dialog->bar->step(dialog->draw_at_once != 0);
}

void app_set_progress_maximum(int32_t maximum)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    show_if_hidden(dialog);
    const NO_BAR_PUMP no_pump;
    if (dialog->bar)
        dialog->bar->set_maximum(dialog->draw_at_once != 0, maximum);
}

void app_close_progress_dialog()
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return;
    progress_bar_dialog = nullptr;
    // Taken off the popup list, what lay under it is drawn again at the
    // next frame.
    if (dialog->is_in_popup_list())
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    else
        wm_destroy(dialog);
}

void app_clear_progress_hints()
{
    if (progress_bar_dialog)
        progress_bar_dialog->set_text("", false);
}
