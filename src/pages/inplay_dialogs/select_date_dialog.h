#pragma once
// SELECT_DATE_DIALOG, "SEND E-MAILS TO GMS": one date entry. Its two buttons
// are the opener's (captions, codes, user values and callback); the opener
// reads the date back through select_date_dialog_date() when its positive
// button fires, so the negative one leaves the opener's date as it was.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/framework/dialog_base.h"

class DATE_SELECTOR;

constexpr int32_t SELECT_DATE_DIALOG_ID = 1033;
// The date entry offers this many years on either side of the initial one.
constexpr int32_t SELECT_DATE_DIALOG_YEARS_AROUND = 10;

class SELECT_DATE_DIALOG : public DIALOG_BASE {
public:
    SELECT_DATE_DIALOG(const CALENDAR_DATE& initial, const char* positive_caption, int32_t positive_code,
                       int32_t positive_value, const char* negative_caption, int32_t negative_code,
                       int32_t negative_value, WM_EVENT_CALLBACK callback);
    ~SELECT_DATE_DIALOG() override;

    int32_t monitor() override;
    bool setup(const CALENDAR_DATE& initial);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    DATE_SELECTOR* date_selector = nullptr;  // owned through the children
    CALENDAR_DATE target_date;
};

// The open dialog, which its opener sets when it shows it; the dialog
// itself never writes it.
extern SELECT_DATE_DIALOG* current_select_date_dialog;
// The date chosen in the dialog current_select_date_dialog points at; an
// unset date without one.
CALENDAR_DATE select_date_dialog_date();
