#pragma once
// What the application tells the platform about itself. The application fills
// it at start-up, before the platform's entry runs; the entry and the
// start-up options read it.

#include <cstdint>

struct APPLICATION_SETTINGS {
    const char* application_name = "KELM Application";
    bool exit_message = false;       // show the build information box at exit
    int32_t windows_icon_id = 100;
    int32_t bit_width = int32_t(sizeof(void*) * 8);
    // Fields of other platforms, only printed by the information option.
    const char* linux_icon = nullptr;
    int32_t psp_splash_time = 1000;
    bool psp_splash_images = false;
    bool psp_flash_leds = false;
    int32_t gp2x_joystick = 0;
    int32_t gp2x_mouse_rate = 30;
    int32_t gp2x_display_type = 0;
    bool nds_console = false;
    bool nds_memory_check = false;
    bool nds_rotated = false;
    bool macos_show_about = true;
    bool macos_show_preferences = false;
    int32_t touch_mode = 2;
    int32_t touch_decision_delay = 200;
    int32_t touch_drag_delay = 250;
    int32_t touch_mouse_wheel_step = 6;
    bool touch_gesture_area_set = false;
};

extern APPLICATION_SETTINGS application_settings;
