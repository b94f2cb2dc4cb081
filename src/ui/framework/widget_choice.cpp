#include "ui/framework/widget_choice.h"

#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"

int32_t widget_choice(const WM_SCREEN_OBJECT* object, int32_t value)
{
    if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(object))
        return box->selected_value;
    if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(object))
        return check->is_checked() ? 1 : 0;
    return value;
}

bool widget_checked(const WM_SCREEN_OBJECT* object, int32_t value)
{
    if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(object))
        return check->is_checked();
    return value != 0;
}
