#pragma once
// PARAMETER: one typed value with a lower and an upper bound of the same
// type, in which widgets hold what they show or edit, the skin keeps its
// named constants and a database query returns its cells. Each of the three slots is 8 bytes holding the value in
// the representation of the type; a text parameter owns its three texts.
//
// Type 9 ("pointer") holds a plain 32-bit number here and is never an
// address: set from a text it reads the number the text gives, so no
// process address can reach a skin file.

#include <cstdint>

#include "platform/data_device.h"

enum PARAMETER_TYPE : int32_t {
    PARAMETER_INT8 = 0,
    PARAMETER_UINT8 = 1,
    PARAMETER_INT16 = 2,
    PARAMETER_UINT16 = 3,
    PARAMETER_INT32 = 4,
    PARAMETER_UINT32 = 5,
    PARAMETER_FLOAT = 6,
    PARAMETER_DOUBLE = 7,
    PARAMETER_STRING = 8,
    PARAMETER_POINTER = 9,
};

// Which of the three slots an operation works on.
enum PARAMETER_SLOT : int32_t {
    PARAMETER_VALUE = 0,
    PARAMETER_MINIMUM = 1,
    PARAMETER_MAXIMUM = 2,
};

// The code of a type's text name ("8bit_int" ... "pointer"), exact and
// case-sensitive; -1 for any other text.
int32_t parameter_type_from_name(const char* name);

class PARAMETER : public DATA_DEVICE_CLIENT {
public:
    PARAMETER();                         // a text parameter, all three texts null
    explicit PARAMETER(const char* text);  // a text parameter holding a copy (null: "")
    ~PARAMETER() override;
    PARAMETER(const PARAMETER&) = delete;
    PARAMETER& operator=(const PARAMETER&) = delete;

    // Record: type code as one byte, then value, minimum and maximum in the
    // type's stored form (nothing for a code above 9). Reading ends with a
    // clamp.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Releases the texts of a text parameter, stores the code, and (for a
    // code 0..9) sets the slots to empty texts or to 0: bounds 0 and 0 until
    // the caller widens them.
    void set_type(int32_t code);
    // n converted to the type (8- and 16-bit types keep the low bits, a text
    // gets "%d"), then clamped.
    void set_int(PARAMETER_SLOT slot, int32_t n);
    // The text parsed by the type, then clamped. An unparsable text stores 0
    // in 8-bit types and in type 9, and leaves the other numeric types alone.
    void set_from_text(PARAMETER_SLOT slot, const char* text);
    // The slot as an integer: floats truncated toward zero (saturated at the
    // ends of int32, 0 for not-a-number), a text parsed with "%d" (0 when it
    // holds no number); 0 for a type outside 0..9.
    int32_t get_int(PARAMETER_SLOT slot) const;
    // The text of a text parameter's slot; null for other types.
    const char* get_text(PARAMETER_SLOT slot) const;
    // For the numeric types 0..7: value raised to the minimum, then lowered
    // to the maximum, compared in the type itself.
    void clamp();

    int32_t get_type() const { return type; }

private:
    // The slot's bytes are copied in and out, never reinterpreted in place,
    // so one slot can hold each type in turn.
    template <typename T> T load(PARAMETER_SLOT slot) const;
    template <typename T> void store(PARAMETER_SLOT slot, T value);
    template <typename T> void clamp_as();
    void release_texts();
    void replace_text(PARAMETER_SLOT slot, char* text);
    bool read_slot(DATA_DEVICE* device, PARAMETER_SLOT slot);
    bool write_slot(DATA_DEVICE* device, PARAMETER_SLOT slot) const;

    // Changed only through set_type and reading: the slots of a text
    // parameter are owned addresses.
    int32_t type = PARAMETER_STRING;
    uint8_t slots[3][8] = {};
};

// Reads a text record (uint32 length, the bytes, no terminator) into a new
// heap text (std::malloc) with its terminator, releasing the field's old
// text (std::free) first; length 0 gives a null text and success. A length
// above max_length or above the bytes left in the device, a failed
// allocation or a short read gives false, the device's error flag set and
// the text null. Its writing twin is put_string_to_data_device.
bool get_string_from_data_device(DATA_DEVICE* device, char** text,
                                 uint32_t max_length = UINT32_MAX);
