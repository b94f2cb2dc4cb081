// Least version: the global link handler records each call and acts on none;
// the pages and menus it opens come with the page framework.

#include <cstdio>

#include "ui/app/app_framework.h"
#include "ui/wm/screen_object.h"

APP_GLOBAL_CALLBACK_CALL app_last_global_callback;

namespace {

bool takes_text(int32_t code) { return code == -1007 || code == -1026 || code == -1029; }

}  // namespace

int32_t APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument)
{
    APP_GLOBAL_CALLBACK_CALL& call = app_last_global_callback;
    call.sender = sender;
    call.code = code;
    call.argument = argument;
    call.text[0] = '\0';
    if (takes_text(code) && argument != 0)
        std::snprintf(call.text, sizeof call.text, "%s", reinterpret_cast<const char*>(argument));
    ++call.count;
    return 0;
}

int32_t APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code)
{
    const auto code = int32_t(reinterpret_cast<intptr_t>(user_data));
    if (takes_text(code))
        return global_handle_callback(sender, code, sender ? sender->click_argument : intptr_t(0));
    return global_handle_callback(sender, code, intptr_t(callback_code));
}
