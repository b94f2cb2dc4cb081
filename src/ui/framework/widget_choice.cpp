/*
 * Finds the widget's real kind by dynamic_cast at run time. A null object fails every cast, so it
 * ends at the last return like an unknown kind.
 */
#include "ui/framework/widget_choice.h"

#include "ui/framework/text_box.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

int32_t widget_choice(const WM_SCREEN_OBJECT* object, int32_t value)
{
    if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(object))
        return box->selected_value;
    if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(object))
        return check->is_checked() ? 1 : 0;
    return value;
}

const char* widget_text(const WM_SCREEN_OBJECT* object)
{
    if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
        return edit->get_text();
    if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
        return box->get_text();
    return nullptr;
}

bool widget_checked(const WM_SCREEN_OBJECT* object, int32_t value)
{
    if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(object))
        return check->is_checked();
    // With no check box, a sent value of 5 or -1 gives true and 0 gives false.
    return value != 0;
}
