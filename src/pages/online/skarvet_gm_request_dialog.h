#pragma once
// SKARVET_GM_REQUEST_DIALOG: the commissioner's answer to the service's
// pending general-manager requests, one at a time. It shows who asks and his
// message, and the league's teams without a human manager, each with an
// "Assign" button; after an assignment or a rejection it shows the next
// pending request, and closes itself when none is left.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_base.h"

class HYPER_TEXT;
class TEAM;
class WM_GRID;

constexpr int32_t SKARVET_GM_REQUEST_DIALOG_ID = 1043;

constexpr int32_t GM_REQUEST_HELP = 120;
constexpr int32_t GM_REQUEST_CLOSE = 121;
constexpr int32_t GM_REQUEST_REJECT = 1000;
constexpr int32_t GM_REQUEST_FIRST_ASSIGN = 2000;

// The request as the dialog shows it. Both texts come from other users,
// so link markup in them is shown as plain characters.
std::string gm_request_message_text(const char* user_info, const char* user_message);

class SKARVET_GM_REQUEST_DIALOG : public DIALOG_BASE {
public:
    SKARVET_GM_REQUEST_DIALOG();
    ~SKARVET_GM_REQUEST_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    void refresh();

    HYPER_TEXT* message = nullptr;  // owned through the children
    WM_GRID* team_grid = nullptr;   // owned through the children
    std::vector<TEAM*> teams;       // the teams offered, not owned
    bool skip_fetch = true;
    bool refresh_pending = false;
    bool close_pending = false;

private:
    void reject();
    void assign(int32_t index);
};

// The top bar's check: asks the service for the next pending request and,
// when one names a user, opens the dialog over the content area.
bool open_gm_request_dialog_if_pending();
void register_gm_request_dialog();
