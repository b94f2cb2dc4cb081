#pragma once
// The report fonts of server mode: ten fonts of $MYCUSTDATA/fonts that every
// drawing by font name takes while the server runs (a server has no skin).
// The font records belong to the window manager, so the application
// registers how one is made and freed; the table here only holds them.

#include <cstdint>

class WM_LYT_FONT_INFO;

constexpr int32_t SERVER_FONT_COUNT = 10;
// Each at most 19 characters; the file is the name with ".ttf".
constexpr const char* SERVER_FONT_NAMES[SERVER_FONT_COUNT] = {
    "amaze", "ball", "bold", "b_bold", "college", "condensed", "gothic", "italic", "medium", "regular"};

struct SERVER_FONT_HOOKS {
    // A record of that name and file, loaded from $MYCUSTDATA/fonts; null
    // when it cannot be made.
    WM_LYT_FONT_INFO* (*make_font)(const char* name, const char* file_name) = nullptr;
    void (*free_font)(WM_LYT_FONT_INFO* font) = nullptr;
};
void set_server_font_hooks(const SERVER_FONT_HOOKS& hooks);

// Makes the ten fonts (again); the count of those that could be made.
int32_t load_server_fonts();
void free_server_fonts();

// The server's font of exactly that name; null before the fonts are loaded
// or for another name.
WM_LYT_FONT_INFO* find_font_by_name(const char* name);
