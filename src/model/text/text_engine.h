#pragma once
// The game's text database: english.xml, the league's own in its "text"
// folder or the installed one in "$MYCUSTDATA/text". Only loading is here so
// far: the engine reads the file through and records what it holds; the
// categories and the text choice come with the rest of the engine.

#include <cstdint>

#include "platform/kelm_string.h"

class DATABASE;

class TEXT_ENGINE {
public:
    TEXT_ENGINE() = default;
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    // The league's text/english.xml when the database is given and its
    // league folder holds one, else the installed file. False when the file
    // cannot be found or does not parse.
    bool my_load_text_file(DATABASE* database);
    void clear();
    // Lets every phrase be chosen again. Incomplete: the engine marks no
    // phrase as used until the text choice is built.
    void clear_used_texts();

    KELM_STRING file_version;
    uint8_t specific_file = 0;  // the loaded file is the league's own
    uint8_t loaded = 0;
};

// The engine of the open game; null until the first game is initialised.
extern TEXT_ENGINE* text_engine;
