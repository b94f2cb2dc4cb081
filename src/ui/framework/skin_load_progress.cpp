#include "ui/framework/skin_load_progress.h"

#include <new>

#include "ui/framework/progress_bar_dialog.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/skin.h"
#include "ui/wm/screen_areas.h"

namespace {

PROGRESS_BAR_DIALOG* loading_dialog = nullptr;

// The loader does not say how many steps a skin has, so the bar runs round
// rather than standing full for most of a slow load.
void step_loading_bar(int32_t)
{
    if (loading_dialog == nullptr || loading_dialog->bar == nullptr)
        return;
    WM_PROGRESS_BAR* bar = loading_dialog->bar;
    if (bar->position >= bar->maximum)
        bar->set_position(false, 0);
    bar->step(true);
}

}  // namespace

bool load_skin_showing_progress(const char* skin_name, int32_t font_size_modifier, bool force_rebuild)
{
    // The popup is built in the look of the skin being left: it keeps its
    // own copies of the styles, which the load empties in the skin record.
    WM_SCREEN_OBJECT* owner = wm_areas[WM_AREA_CONTENT];
    auto* dialog = owner != nullptr ? new (std::nothrow) PROGRESS_BAR_DIALOG() : nullptr;
    if (dialog != nullptr)
        wm_add_popup(dialog, owner, false);
    loading_dialog = dialog;
    const bool loaded =
        load_skin(skin_name, font_size_modifier, force_rebuild, dialog != nullptr ? &step_loading_bar : nullptr, 0);
    loading_dialog = nullptr;
    if (dialog != nullptr)
        wm_remove_popup(owner, dialog, true);
    return loaded;
}
