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
    // A new game: every text's use counts and marks start afresh and the
    // game's chances are drawn again; also run after loading. Incomplete:
    // the engine holds no categories yet, so there is nothing to reset.
    void reset_for_game();
    // A text of the category with its tokens expanded against up to four
    // (object, kind) pairs (kinds: 1 game, 7 player, 16 none); the selector
    // steers the choice. Least version: records the category in
    // last_category_asked and returns an empty text, until the categories
    // of the text database are read.
    const char* get_category_text(int32_t category, void* object1 = nullptr, int32_t kind1 = 16,
                                  void* object2 = nullptr, int32_t kind2 = 16, void* object3 = nullptr,
                                  int32_t kind3 = 16, void* object4 = nullptr, int32_t kind4 = 16,
                                  int32_t selector = -1);

    KELM_STRING file_version;
    uint8_t specific_file = 0;  // the loaded file is the league's own
    uint8_t loaded = 0;
    int32_t last_category_asked = 0;  // 0 none yet
};

// The engine of the open game; null until the first game is initialised.
extern TEXT_ENGINE* text_engine;
