#pragma once
// Static helpers that pages, panels and records reach through the empty base
// UTILITY_FUNCTIONS: word tables, a person's height and weight in the user's
// units, English number words and ordinals, and the program's own text
// scrambler.
//
// Every text comes from a ring of 32 texts: copy one before asking for 32
// more. A bad id, unit or number shows an error box and gives "".

#include <cstdint>

// The units of the height and weight texts, from app.cfg ("HEIGHT_UNIT":
// 0 feet, 1 inches, 2 meters, 3 centimetres; "WEIGHT_UNIT": 0 kilograms,
// 1 stones, 2 pounds); the application's setters change them.
extern int32_t height_unit;
extern int32_t weight_unit;

class UTILITY_FUNCTIONS {
public:
    // 0 "Non-Existent", 1 "Poor", 2 "Fair", 3 "Average", 4 "Good",
    // 5 "Excellent"; any other level "" without a message.
    static const char* get_quality_word(int32_t level);
    // 0 "(Not set)", 1 "African", 2 "Asian", 3 "East Indian", 4 "Caucasian",
    // 5 "Hispanic".
    static const char* get_ethnicity_string(int32_t ethnicity_id);
    // The English word of 0 to 99: "zero", "twenty-one", "ninety-nine".
    static const char* get_number_string(uint32_t number);
    // "1st", "12th", "22nd", "-1th"; 0 is refused.
    static const char* get_order_string(int32_t number);
    // In height_unit: 6' 0", "72 inches", "1.83 m" or "183 cm".
    static const char* get_player_height_string(uint8_t centimetres);
    // In weight_unit: "92 kg", "14 st 7 lbs" or "205 lbs" (to the nearest 5).
    static const char* get_player_weight_string(int16_t pounds);

    // The scrambler hides texts from a casual look only, for reading the
    // account fields of old online-league files; it protects nothing from
    // anyone holding the key, so new secrets never go through it.
    // Each character XOR the key's byte sum, as "%02X " per character. A
    // missing text or key, or a text over 10922 characters, shows a message
    // box and gives "".
    static const char* get_encrypted_string(const char* key, const char* plain);
    // The inverse; "" for a missing text or key, without a message.
    static const char* get_decrypted_string(const char* scrambled, const char* key);
};
