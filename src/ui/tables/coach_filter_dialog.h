#pragma once
// COACH_FILTER_DIALOG: the filter dialog of the coach lists. It is the
// player filter dialog over the coach fields: its own templates, a list of
// coach positions, whole-number values, eleven rows and no attribute
// picker. Its size grows with the font size setting.

#include <cstdint>
#include <string>

#include "ui/tables/player_filter_dialog.h"

constexpr int32_t COACH_FILTER_FIELD_COUNT = 26;
extern const FILTER_FIELD coach_filter_fields[COACH_FILTER_FIELD_COUNT];

constexpr int32_t COACH_FILTER_DIALOG_HELP_ID = 1004;
constexpr int32_t COACH_FILTER_DIALOG_ROWS = 11;
// The dialog grows this much each way per step of the font size setting.
constexpr int32_t COACH_FILTER_DIALOG_FONT_STEP = 40;

class COACH_FILTER_DIALOG : public PLAYER_FILTER_DIALOG {
public:
    // "OK" (code 2) and "Cancel" (code 1) call the owner's callback with
    // the owners as user data. The options ask for nothing: the coach
    // dialog offers no attribute picker.
    COACH_FILTER_DIALOG(TABLE* table, uint8_t options, void* ok_owner, void* cancel_owner,
                        WM_EVENT_CALLBACK owner_callback);
    ~COACH_FILTER_DIALOG() override;

    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

protected:
    void add_templates(WM_MENU* menu) override;
    bool apply_template(int32_t code) override;
    int32_t visible_rows() const override;
    bool offers_attributes() const override;
    bool build_id_value_control(int32_t r, const FILTER_FIELD& field, TABLE_FILTER_CONDITION* condition,
                                bool highlighted, bool* failed) override;
    std::string number_text(int32_t column_id, double value) const override;
    double read_number(const char* text) const override;
};
