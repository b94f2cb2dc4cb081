#pragma once
// LOAD_TEMPLATE_DIALOG: the world templates (".wtp" files of the folder
// world_templates under $MYCUSTDATA), one button each; "Load Template"
// merges the chosen one into the open game or into the game being created
// (DATABASE::import_world_template). A refused template keeps the dialog
// open for another choice; a loaded one closes it and raises
// template_added_flag.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_base.h"

class WM_GRID;

constexpr int32_t LOAD_TEMPLATE_DIALOG_ID = 1018;

enum LOAD_TEMPLATE_CODE : int32_t {
    LOAD_TEMPLATE_CODE_LOAD = -1,
    LOAD_TEMPLATE_CODE_CANCEL = -2,
    LOAD_TEMPLATE_CODE_ERROR_OK = -105,
};

// Raised after a template was added; the league creation wizard clears it
// when it opens and watches it.
extern bool template_added_flag;

class LOAD_TEMPLATE_DIALOG : public DIALOG_BASE {
public:
    // into_current_game: the open game takes the template, else the game
    // being created.
    explicit LOAD_TEMPLATE_DIALOG(bool into_current_game);
    ~LOAD_TEMPLATE_DIALOG() override;

    int32_t monitor() override;

    // The template files of the folder, in listing order: plain files (not
    // folders, not hidden) whose names end in ".wtp" in any case.
    int32_t scan_templates();
    // Builds or rebuilds the list; "Load Template" is enabled exactly when a
    // template is chosen.
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    std::vector<std::string> templates;
    int32_t selected_template = -1;
    uint8_t into_current_game = 0;
    uint8_t rebuild_requested = 0;
    WM_GRID* list_grid = nullptr;  // owned through the children

private:
    int32_t handle(int32_t code);
    int32_t load_selected_template();
};
