#pragma once
// The text class of the whole system: an owned, NUL-terminated buffer of
// 8-bit (Latin-1) characters that grows exactly to what is asked, never
// shrinks while the string lives, and never goes below the string's minimum
// size, so short texts that change often do not reallocate. Stored as a
// 32-bit length followed by the bytes.
//
// Not re-entrant: concatenation and number formatting use process-wide
// scratch storage.

#include <cstdint>

#include "platform/data_device.h"

// The minimum size given to every string constructed without one. Bulk
// loaders set it to 1 while they run so each name costs only its length.
extern int32_t default_string_minimum;

// When on, the case operations also map the Latin-1 letters.
extern bool latin1_case_mapping;

class KELM_STRING : public DATA_DEVICE_CLIENT {
public:
    KELM_STRING();
    // A negative minimum means default_string_minimum.
    KELM_STRING(const char* text, int32_t minimum = -1);
    KELM_STRING(const KELM_STRING& other, int32_t minimum = -1);
    KELM_STRING& operator=(const KELM_STRING& other);
    ~KELM_STRING() override;

    // Buffer management.
    bool reserve(int32_t n);
    void set(const char* text);
    void empty();
    void free_buffer();
    bool is_empty() const;

    // Never null: "" when the string has no buffer.
    const char* c_str() const { return text ? text : ""; }
    int32_t length() const;

    // Building text.
    void set_short(int16_t value);
    void set_int(int32_t value);
    // The string's text becomes the one character; a zero character leaves
    // it empty. Nothing for a null string.
    static void set_char(char character, KELM_STRING* string);
    void append(const char* text);
    void append_int(int32_t value);
    void insert(const KELM_STRING& other, int32_t position);
    void insert_text(const char* text, int32_t position);
    bool remove_range(int32_t from, int32_t to);
    KELM_STRING mid(int32_t from, int32_t to) const;
    bool replace_next(const char* find, const char* replacement, int32_t* position);
    // Never null; past the end it points at a byte holding 0.
    char* char_at(int32_t index);

    // Searching and comparing.
    int32_t find(const char* text, int32_t from = 0, bool case_sensitive = true) const;
    int32_t find_last(const char* text) const;
    bool equals_string(const KELM_STRING& other) const;
    bool equals(const char* text) const;
    bool differs(const char* text) const;
    int compare(const char* text, bool ignore_case = false) const;
    int compare_string(const KELM_STRING& other, bool ignore_case = false) const;

    // Transforming in place.
    void to_upper();
    void to_lower();
    void capitalize_words();
    void trim_right();
    void trim_left();
    void trim();
    void escape_html();
    void scramble_to_base64();
    void unscramble_from_base64();
    void set_base64(const void* bytes, int32_t n);
    void paste_from_clipboard();

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* text = nullptr;
    int32_t capacity = 0;
    int32_t minimum_size = 0;
};

// The number in decimal ("%d"), as a text of its own: the filling of a
// "%n" token in a message.
KELM_STRING make_int_string(int32_t value);

KELM_STRING operator+(const KELM_STRING& a, const KELM_STRING& b);
KELM_STRING operator+(const KELM_STRING& a, const char* b);
KELM_STRING operator+(const char* a, const KELM_STRING& b);
