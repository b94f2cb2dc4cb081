#pragma once
// The custom data folder ($MYCUSTDATA: skins, templates, logos, saved games
// and the other data the user may edit) can lie where the user may not
// write, below the program's folder say. Once a run the start screen tests
// it with a small file; when it cannot be written the user is offered a copy
// of the data in his own data folder ($MYUSERDATA), with both data paths of
// paths.cfg pointed there. The copy takes effect at the next start. The
// check is ENTRY_PAGE::check_write_permissions: false in every case but a
// finished copy, each failure reported in an error box with paths.cfg left
// alone.

#include <cstdint>

// The data folders copied, in the order the progress box names them.
constexpr int32_t COPIED_DATA_FOLDER_COUNT = 19;
extern const char* const copied_data_folders[COPIED_DATA_FOLDER_COUNT];
