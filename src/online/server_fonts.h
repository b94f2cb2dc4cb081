#pragma once
// Least version: the report fonts a server loads from $MYCUSTDATA/fonts when
// it connects to its online league. The server's connection is not built yet, so it has
// loaded none and every lookup finds nothing.

class WM_LYT_FONT_INFO;

// The server's font of that name, or null.
WM_LYT_FONT_INFO* find_font_by_name(const char* name);
