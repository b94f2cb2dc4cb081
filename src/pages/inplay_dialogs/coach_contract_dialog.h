#pragma once
// COACH_CONTRACT_DIALOG ("OFFER CONTRACT"): the human manager offers a
// staff job to a coach, or extends the contract of one on his staff. He
// picks the team (his own or an affiliate) and the job, may enter salary
// and length, and reads the coach's comment. With financials the offer is
// submitted and answered later; without, the coach is signed at once. Every
// change goes through the model's coach contract operations
// (model/staff/coach_contract_terms.h), which check the rights they are
// given and the terms.

#include <cstdint>

#include "model/staff/coach_contract_terms.h"
#include "ui/framework/dialog_base.h"

class COACH;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t COACH_CONTRACT_DIALOG_ID = 1003;

enum COACH_CONTRACT_CODE : int32_t {
    COACH_CONTRACT_CODE_SIGN = 1,
    COACH_CONTRACT_CODE_CANCEL = 2,
    COACH_CONTRACT_CODE_JOB = 3,
    COACH_CONTRACT_CODE_TEAM = 4,
    COACH_CONTRACT_CODE_SUBMIT = 5,
    COACH_CONTRACT_CODE_YEARS = 6,
    COACH_CONTRACT_CODE_SALARY = 7,
};

class COACH_CONTRACT_DIALOG : public DIALOG_BASE {
public:
    COACH_CONTRACT_DIALOG(bool extension, COACH* coach);
    ~COACH_CONTRACT_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);
    bool setup();

    COACH* coach = nullptr;  // not owned
    bool extension = false;
    bool rebuild = false;
    bool financials = false;
    int32_t offering_team_id = 0;  // the human manager's team
    int32_t selected_team_id = 0;
    int32_t selected_job = 0;
    COACH_CONTRACT_TERMS terms;
    COACH_COMMENT comment;
    WM_GRID* grid = nullptr;  // owned through the children
    WM_BUTTON* action_button = nullptr;
    WM_TEXT_EDIT* salary_edit = nullptr;

private:
    void build_team_list(int32_t row);
    void build_job_list(int32_t row);
    int32_t act(int32_t code);
};

// Opens the dialog over the content area for the coach (second_mode: an
// extension); false for an id naming no coach.
bool open_coach_contract_dialog(int32_t coach_id, bool second_mode);
void register_coach_contract_dialog();
