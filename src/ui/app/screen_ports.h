#pragma once
// The screens and dialogs the top bar opens whose classes are not built yet
// (the game and replay screens, the start screen, the setup, load, backup,
// restore, preferences, bookmarks and other dialogs). Least version: an
// opening is logged and recorded, nothing is shown and nothing stored is
// touched. Each class replaces its port when it is built.

#include <cstdint>
#include <string>
#include <vector>

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
};

// Logs the opening of the class with its first parameter; true, as the
// real class's construction would be.
bool open_screen_port(const char* class_name, int32_t mode);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

// Saves the world as the template file; least version: refuses without
// writing anything (the template writer is not built yet).
bool save_world_template(const char* path);
