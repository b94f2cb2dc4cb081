#pragma once
// WIDGET_DIALOG, "CONFIGURE GAME SCREEN": the size (or hidden) and the
// top-left corner of each of the game screen's twelve widgets, the field's
// alignment when it fills the screen, or the screen's automatic set-up.
// Every change goes into the local user's profile at once; there is no
// Cancel, and OK has the game screen lay itself out again.

#include <cstdint>
#include <vector>

#include "ui/framework/dialog_base.h"

class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_PAGE_BASE;
class WM_TEXT_EDIT;

constexpr int32_t WIDGET_DIALOG_ID = 1034;

enum WIDGET_DIALOG_CODE : int32_t {
    WIDGET_CODE_OK = 1,
    WIDGET_CODE_RESET = 2,
    WIDGET_CODE_ALIGNMENT = 3,
    WIDGET_CODE_ROUND = 4,
    WIDGET_CODE_AUTOMATIC = 5,
    // Plus the widget's number 1..12.
    WIDGET_CODE_X = 100,
    WIDGET_CODE_Y = 200,
    WIDGET_CODE_SIZE = 300,
};

// A coordinate typed into an edit: its leading decimal integer ("12ab" is
// 12, an empty or wordless text 0), held within 16 bits.
int16_t widget_coordinate_from_text(const char* text);

class WIDGET_DIALOG : public DIALOG_BASE {
public:
    WIDGET_DIALOG();
    ~WIDGET_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);

    bool needs_rebuild = false;
    WM_GRID* grid = nullptr;  // owned through the children
    WM_CHECK_BOX* automatic_box = nullptr;
    WM_LIST_BOX* alignment_list = nullptr;
    std::vector<WM_LIST_BOX*> size_lists;   // by widget, from 1
    std::vector<WM_TEXT_EDIT*> x_edits;
    std::vector<WM_TEXT_EDIT*> y_edits;

private:
    static int32_t list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code);
    void build_widget_row(int32_t row, int32_t widget, bool automatic);
};

// Opens the dialog over the game screen; false when none was opened.
bool open_widget_dialog(WM_PAGE_BASE* page);
