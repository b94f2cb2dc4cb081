#pragma once
// SIM_DIALOG, "AUTO-PLAY TO DATE...": one date entry; "Auto-Play" plays the
// loaded world on to the morning of the chosen date, through the simulation
// page or in the simple loop as the user's auto-play display says (the same
// run as the top bar calendar's days, auto_play_to_date). A date that is not
// ahead of the world's closes the dialog and plays nothing.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/framework/dialog_base.h"

class DATE_SELECTOR;

constexpr int32_t SIM_DIALOG_ID = 1024;

enum SIM_DIALOG_CODE : int32_t {
    SIM_DIALOG_CODE_DATE = 0,
    SIM_DIALOG_CODE_AUTO_PLAY = 1,
    SIM_DIALOG_CODE_CANCEL = 2,
};

// The years the date entry offers after the world's current year.
constexpr int32_t SIM_DIALOG_YEARS_AHEAD = 200;

class SIM_DIALOG : public DIALOG_BASE {
public:
    SIM_DIALOG();
    ~SIM_DIALOG() override;

    int32_t monitor() override;
    // Builds the date row; the target starts as the world's date.
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    DATE_SELECTOR* date_selector = nullptr;  // owned through the children
    CALENDAR_DATE target_date;

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    int32_t auto_play();
};

// Opens the dialog over the content area; false without a loaded world.
bool open_sim_dialog();
// Lets the play menu's "... Specified Date" open it.
void register_sim_dialog();
