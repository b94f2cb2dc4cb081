#pragma once
// Running text with links written inline as tags, and the screen object that
// shows it.
//
// A tag reads "<visible:kind#value>": the visible text runs to the first ":",
// the kind to the first "#" after it, the value to the first ">" after that,
// so a value may hold ":" and "#" (web addresses). TAGGED_TEXT splits such a
// text into words and blank or line-feed separators and keeps the tags; it
// knows nothing of the screen, so panels that lay words out themselves can
// use it alone. HYPER_TEXT_BASE lays the words out as labels (plain words
// and rating colours) and buttons (links) on a background label, and reports
// the height the text needed. HYPER_TEXT binds each link button to the
// application's global callback.

#include <cstdint>
#include <string>

#include "platform/ptrarray.h"
#include "ui/wm/screen_object.h"

class WM_BUTTON;
class WM_LYT_APP_INFO;
class WM_SCRIPT;
class WM_STYLE_SET;

// A text from the game (a score update, a play, a club's abbreviation, a
// name) made safe for a hyper-text: its tag marks dropped, so that it can
// never become a link or a style of its own.
std::string plain_hyper_text(const char* text);

// Longest visible text, kind, value and word, in characters.
constexpr int32_t TAGGED_TEXT_FIELD_LIMIT = 255;

struct TAGGED_TEXT_TAG {
    char visible[TAGGED_TEXT_FIELD_LIMIT + 1];
    char kind[TAGGED_TEXT_FIELD_LIMIT + 1];   // info1 of messages
    char value[TAGGED_TEXT_FIELD_LIMIT + 1];  // info2 of messages
};

struct TAGGED_TEXT_WORD {
    // A separator holds exactly " " or "\n".
    char text[TAGGED_TEXT_FIELD_LIMIT + 1];
    // The tag whose linked stretch the word ends in; owned by the tags array.
    TAGGED_TEXT_TAG* tag;
};

class TAGGED_TEXT {
public:
    TAGGED_TEXT();
    virtual ~TAGGED_TEXT();
    TAGGED_TEXT(const TAGGED_TEXT&) = delete;
    TAGGED_TEXT& operator=(const TAGGED_TEXT&) = delete;

    // Replaces the words and tags by those of the text; null counts as "".
    // Malformed markup never fails: a "<" without its ":", "#" and ">" ends
    // what is shown there.
    virtual void set_text(const char* new_text);

    int32_t word_count() const { return words.count; }
    // Null outside 0..count-1.
    TAGGED_TEXT_WORD* word_at(int32_t index) const { return static_cast<TAGGED_TEXT_WORD*>(words.get(index)); }
    int32_t tag_count() const { return tags.count; }
    TAGGED_TEXT_TAG* tag_at(int32_t index) const { return static_cast<TAGGED_TEXT_TAG*>(tags.get(index)); }

    // The last text given, markup included; never null.
    const char* text;

    PTRARRAY words;  // TAGGED_TEXT_WORD*, owned
    PTRARRAY tags;   // TAGGED_TEXT_TAG*, owned
};

// The six tag kinds that colour a word instead of linking it (exact case).
// The index into the style names below; -1 for a link kind.
int32_t hyper_text_style_kind(const char* kind);

// Makes the screen object of one word; null places nothing.
using TAGGED_WORD_MAKER = WM_SCREEN_OBJECT* (*)(const TAGGED_TEXT_WORD* word, void* context);

// Flows the words onto the background, each as the object the maker makes,
// from (left, top) relative to it. With wraps set a line break and a word
// that would pass line_end start a new line line_height lower (a word wider
// than the whole line stays on a line that holds nothing yet); without it
// every word stays on the first line. A single blank at a line's start is
// dropped. Returns the top of the last line.
int32_t flow_tagged_words(const TAGGED_TEXT& words, WM_SCRIPT* background, TAGGED_WORD_MAKER maker, void* context,
                          int32_t line_height, bool wraps, int32_t left, int32_t top, int32_t line_end);

class HYPER_TEXT_BASE : public WM_SCREEN_OBJECT, public TAGGED_TEXT {
public:
    // Inclusive corners relative to the parent; a bottom of top - 1 gives
    // height 0 for callers that size themselves by content_height. The name
    // is the style prefix ("BLACK" finds "BLACK_HYPER_TEXT_SCRIPT"); null or
    // "" takes the plain style names.
    HYPER_TEXT_BASE(const char* name, int16_t left, int16_t top, int16_t right, int16_t bottom);
    ~HYPER_TEXT_BASE() override;

    void set_text(const char* new_text) override;
    // Lays the kept words out again on a real change of size only.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Binds one link button; the layout calls it for every word whose tag
    // kind is no style kind.
    virtual void set_button_callback_info(WM_BUTTON* button, TAGGED_TEXT_TAG* tag) = 0;

    WM_LYT_APP_INFO* skin;
    char name[TAGGED_TEXT_FIELD_LIMIT + 1];
    WM_SCRIPT* background = nullptr;
    int32_t content_height = 0;

private:
    void layout();
    WM_STYLE_SET* style(const char* style_name);
    static WM_SCREEN_OBJECT* make_word(const TAGGED_TEXT_WORD* word, void* context);
};

class HYPER_TEXT : public HYPER_TEXT_BASE {
public:
    HYPER_TEXT(const char* name, int16_t left, int16_t top, int16_t right, int16_t bottom);

    // bind_link_button.
    void set_button_callback_info(WM_BUTTON* button, TAGGED_TEXT_TAG* tag) override;
    // Reports a missing tag record ("invalid info1"), else binds the button;
    // panels that lay linked words out themselves bind them here too.
    static void bind_link_button(WM_BUTTON* button, TAGGED_TEXT_TAG* tag);
    // Binds the button to the global handler by the tag's kind (without
    // regard to case) and value: a click opens what the link names, a
    // player's or coach's link answers the right button with his menu. A
    // missing record ("invalid info2") or a kind no link knows ("invalid
    // link info1: " and the kind) is reported in the system's error box and
    // leaves a button that does nothing.
    static void set_hyper_text_button_callback_info(TAGGED_TEXT_TAG* tag, WM_BUTTON* button);
};

// The action code a link kind binds to (case ignored); 0 for no link kind.
// "manager" gives LINK_MANAGER_HOME for the current human manager's id, else LINK_SELECT_MANAGER.
int32_t hyper_text_link_action(const char* kind, int32_t id);
// A value read as a base-10 number; 0 for text that is no number or does not
// fit 32 bits.
int32_t hyper_text_number(const char* value);
