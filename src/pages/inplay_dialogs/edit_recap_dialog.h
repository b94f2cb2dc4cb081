#pragma once
// EDIT_RECAP_DIALOG, "EDIT / WRITE GAME RECAP": the game's box score page
// above an editor of a headline and a recap text. "Save Recap" writes the
// recap into the box score page, with the clubs' and players' names as
// links, keeps the headline with the game and, when ticked, posts the recap
// as league news; "Cancel" changes nothing.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_TEXT_EDIT;

constexpr int32_t EDIT_RECAP_DIALOG_ID = 1025;

enum EDIT_RECAP_CODE : int32_t {
    RECAP_CODE_SAVE = 1,
    RECAP_CODE_CANCEL = 2,
    RECAP_CODE_AS_NEWS = 3,
    RECAP_CODE_TEXT = 4,
    RECAP_CODE_HEADLINE = 5,
};

constexpr int16_t RECAP_HEADLINE_LIMIT = 50;
constexpr int32_t RECAP_TEXT_LIMIT = 10000;

class EDIT_RECAP_DIALOG : public FULLSCREEN_DIALOG_BASE {
public:
    explicit EDIT_RECAP_DIALOG(int32_t game_id);
    ~EDIT_RECAP_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(int32_t code);

    int32_t game_id = 0;
    KELM_STRING headline;
    KELM_STRING text;
    bool send_as_news = true;
    WM_CHECK_BOX* news_box = nullptr;  // owned through the children
    WM_TEXT_EDIT* headline_edit = nullptr;
    TEXT_BOX_BASE* text_box = nullptr;

private:
    void build_box_score();
    void save();
};

// Opens the dialog for the scheduled game; false without a loaded game or
// for an id that names no game.
bool open_edit_recap_dialog(int32_t game_id);
// Lets the schedule page's recap command open it.
void register_edit_recap_dialog();
