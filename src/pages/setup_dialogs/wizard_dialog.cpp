// Least version: see the header; the wizard's roads and steps replace the
// notice.

#include "pages/setup_dialogs/wizard_dialog.h"

#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/script.h"

namespace {

constexpr WM_RECT NOTICE_PLACE{20, 20, 600, 40};

}  // namespace

WIZARD_DIALOG::WIZARD_DIALOG(DATABASE* wizard_database, bool historical)
    : FULLSCREEN_DIALOG_BASE("LEAGUE CREATION WIZARD"), database(wizard_database), historical_road(historical)
{
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "CANCEL", CODE_CANCEL, CODE_CANCEL, &WIZARD_DIALOG::handle_callback,
               nullptr, 0);
    make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = NOTICE_PLACE,
                                               .text = "The league creation wizard is not available yet."});
}

WIZARD_DIALOG::~WIZARD_DIALOG() = default;

int32_t WIZARD_DIALOG::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    return code == CODE_CANCEL ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
}
