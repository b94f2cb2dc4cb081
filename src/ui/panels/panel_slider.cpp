/*
 * Lets the user edit an integer through a scroll bar that works on a PARAMETER, not on the integer
 * itself. The constructor puts the range and the start value into the PARAMETER; a move of the bar
 * changes that value and runs handle_callback, which copies it to the target and then tells the
 * change callback. A resize replaces the bar but keeps the PARAMETER, so the value the user has
 * reached is not lost.
 */
#include "ui/panels/panel_slider.h"

#include <algorithm>
#include <new>

#include "platform/message_boxes.h"
#include "platform/parameter.h"
#include "ui/skin_names.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/skin.h"

PANEL_SLIDER::PANEL_SLIDER(int32_t* target, int32_t minimum, int32_t maximum, bool enabled)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), target(target), minimum(std::min(minimum, maximum)),
      maximum(std::max(minimum, maximum)), enabled(enabled ? 1 : 0)
{
    value_parameter = new (std::nothrow) PARAMETER();
    if (value_parameter) {
        value_parameter->set_type(PARAMETER_INT32);
        // The bare names here are the arguments, possibly reversed; this-> reaches the ordered
        // members, so 10 and -10 give the minimum -10.
        value_parameter->set_int(PARAMETER_MINIMUM, this->minimum);
        value_parameter->set_int(PARAMETER_MAXIMUM, this->maximum);
        value_parameter->set_int(PARAMETER_VALUE, target ? *target : this->minimum);
    }
    background = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, 250, 19, "");
    if (!background)
        fatal_error_exit("PANEL_SLIDER::PANEL_SLIDER - unable to create background script");
    add_child(background, true);
    // "BLANK" draws nothing and is hidden by itself; shown, its bar is.
    background->show(false);
    if (!create_objects())
        system_error_msgbox("PANEL_SLIDER::PANEL_SLIDER - unable to create objects");
}

PANEL_SLIDER::~PANEL_SLIDER()
{
    // The scroll bar goes before the value it is bound to.
    while (!children.empty())
        remove_child(children.last(), true, true);
    delete value_parameter;
}

void PANEL_SLIDER::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == x2 - x1 + 1 && new_height == y2 - y1 + 1)
        return;
    // x2 and y2 are the last pixels inside: with x1 at 0, a width of 120 gives 119.
    x2 = int16_t(x1 + new_width - 1);
    y2 = int16_t(y1 + new_height - 1);
    create_objects();
}

bool PANEL_SLIDER::create_objects()
{
    const WM_STYLE_SET* style = skin_style(STYLE_PANEL_SLIDER);
    if (!background) {
        system_error_msgbox("PANEL_SLIDER::create_objects - invalid background script");
        return false;
    }
    while (!background->children.empty())
        background->remove_child(background->children.last(), true, true);
    // Cleared before the early returns, so a failed rebuild leaves null and not the address of the
    // removed bar.
    scroll_bar = nullptr;
    if (!value_parameter)
        return false;
    auto* bar = new (std::nothrow) WM_SCROLLBAR(&PANEL_SLIDER::handle_callback, style, 0, 0, int16_t(x2 - x1),
                                                int16_t(y2 - y1), value_parameter, this);
    if (!bar)
        return false;
    scroll_bar = bar;
    bar->enabled = enabled;
    if (bar->shown)
        bar->show(false);
    background->add_child(bar, true);
    return true;
}

int32_t PANEL_SLIDER::handle_callback(WM_SCREEN_OBJECT* object, void* data, int32_t)
{
    if (!object) {
        system_error_msgbox("PANEL_SLIDER::handle_callback - invalid object");
        return 0;
    }
    auto* slider = static_cast<PANEL_SLIDER*>(data);
    // Disabled, the slider writes nothing, even if the value was changed by something other than
    // the user.
    if (!slider || !slider->target || !slider->enabled || !slider->value_parameter)
        return 0;
    const int32_t value = slider->value_parameter->get_int(PARAMETER_VALUE);
    *slider->target = value;
    // The target already holds the value when the callback runs, and the callback's result becomes
    // this one's.
    if (slider->change_callback)
        return slider->change_callback(slider, slider->change_data, value);
    return 0;
}

void PANEL_SLIDER::set_change_callback(WM_EVENT_CALLBACK callback, void* user_data)
{
    change_callback = callback;
    change_data = user_data;
}
