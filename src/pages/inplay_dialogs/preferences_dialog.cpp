#include "pages/inplay_dialogs/preferences_dialog.h"

#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_base.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t PREFERENCES_DIALOG_WIDTH = 640;
constexpr int16_t PREFERENCES_DIALOG_HEIGHT = 480;

}  // namespace

PREFERENCES_DIALOG::PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code)
    : DIALOG_BASE(&wm_skin, -1, -1, PREFERENCES_DIALOG_WIDTH, PREFERENCES_DIALOG_HEIGHT, "PREFERENCES",
                  DIALOG_BUTTON_LAYOUT{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", cancel_code, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback)
{
}

PREFERENCES_DIALOG::~PREFERENCES_DIALOG() = default;

bool PREFERENCES_DIALOG::action_changes() { return preferences_dialog_port.action_changes(); }

int32_t PREFERENCES_DIALOG::apply_data_paths() { return preferences_dialog_port.apply_data_paths(); }
