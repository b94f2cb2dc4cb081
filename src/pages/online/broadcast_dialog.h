#pragma once
// BROADCAST_DIALOG: the options of the real-time simulation's broadcast to
// the league's web site, kept on the world: whether it runs, how often,
// whether box scores and game logs go too, the target path below the report
// upload folder and which leagues take part. It shows where the live report
// will appear and can test the upload path.

#include <cstdint>
#include <vector>

#include "ui/framework/dialog_base.h"

class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class WORLD;

constexpr int32_t BROADCAST_DIALOG_ID = 1053;

enum : int32_t {
    BROADCAST_OK = 1,
    BROADCAST_CANCEL = 2,
    BROADCAST_TEST = 3,
    BROADCAST_STATUS_LIST = 10,
    BROADCAST_BOX_SCORES_LIST = 11,
    BROADCAST_GAME_LOGS_LIST = 12,
    BROADCAST_INTERVAL_FIELD = 13,
    BROADCAST_TARGET_FIELD = 14,
    BROADCAST_FIRST_LEAGUE = 100,
};

class BROADCAST_DIALOG : public DIALOG_BASE {
public:
    explicit BROADCAST_DIALOG(WORLD* world);
    ~BROADCAST_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    bool setup();
    void press_ok();
    void test_broadcast();

    WORLD* world = nullptr;  // not owned
    bool rebuild_requested = false;
    WM_GRID* grid = nullptr;  // owned through the children
    WM_LIST_BOX* status_list = nullptr;
    WM_LIST_BOX* box_scores_list = nullptr;
    WM_LIST_BOX* game_logs_list = nullptr;
    WM_TEXT_EDIT* interval_field = nullptr;
    WM_TEXT_EDIT* target_field = nullptr;
    WM_SCRIPT* address_label = nullptr;
    std::vector<WM_CHECK_BOX*> league_boxes;
    std::vector<int32_t> league_ids;

private:
    static int32_t list_changed(WM_LIST_BOX* list_box, void* dialog, int32_t code);
};

// Opens the dialog for the current game's world over the content area.
bool open_broadcast_dialog();
void register_broadcast_dialog();
