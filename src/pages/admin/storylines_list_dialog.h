#pragma once
// "AVAILABLE STORYLINES": every storyline of the open game's engine with its
// use counts, sorted by id. The selected one can be started now (with or
// without its conditions); the storyline trace can be started and its pages
// opened; all storylines can be deleted and more imported from the
// clipboard.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_base.h"

class DATABASE;
class STORYLINE;
class STORYLINE_ENGINE;
class WM_GRID;

constexpr int32_t STORYLINES_LIST_DIALOG_ID = 1037;

enum STORYLINES_LIST_CODE : int32_t {
    // 0 to 999: a row's cells carry the row's index.
    STORYLINES_CODE_LAST_ROW = 999,
    STORYLINES_CODE_START = 1001,
    STORYLINES_CODE_CLOSE = 1002,
    STORYLINES_CODE_HELP = 1003,
    STORYLINES_CODE_TRACE = 1004,
    STORYLINES_CODE_IMPORT = 1005,
    STORYLINES_CODE_DELETE_ALL = 1006,
    STORYLINES_CODE_START_IGNORING = 1007,
};

constexpr int32_t STORYLINES_LIST_COLUMNS = 9;

// One row of the table: the storyline and its nine cells.
struct STORYLINE_LIST_ROW {
    STORYLINE* storyline = nullptr;
    std::array<std::string, STORYLINES_LIST_COLUMNS> cells;
};
// The engine's storylines by id, byte by byte (one without an id first).
std::vector<STORYLINE_LIST_ROW> storyline_list_rows(const STORYLINE_ENGINE* engine);
// The import's counts as the success box words them.
std::string storyline_import_summary(const STORYLINE_ENGINE* engine);

class STORYLINES_LIST_DIALOG final : public DIALOG_BASE {
public:
    explicit STORYLINES_LIST_DIALOG(DATABASE* database);
    ~STORYLINES_LIST_DIALOG() override;

    int32_t monitor() override;
    bool refresh();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code);
    int32_t handle(int32_t code);

    DATABASE* database = nullptr;
    std::vector<STORYLINE_LIST_ROW> rows;
    int32_t selected_row = -1;
    WM_GRID* grid = nullptr;
    int32_t grid_top = 0;
    bool needs_refresh = true;

private:
    void prepare();
    void start_selected(bool ignore_conditions);
    void toggle_trace();
    void move_selection(int32_t step);
};

bool open_storylines_list_dialog();
// Registers the dialog's opener ("STORYLINES_LIST_DIALOG").
void register_storylines_list_dialog();
