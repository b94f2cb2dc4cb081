/*
 * Keeps a value and its two bounds as raw 8-byte slots and converts them to and from integers,
 * texts and device records. The type code decides how the bytes are read, so nearly every method
 * is a switch on it that ends in load or store with the matching C++ type. Changing the value or a
 * bound through the setters finishes with clamp, and so does a complete read from a device. For
 * the text type the slots hold malloc'ed addresses; they have to be released while the type still
 * says so, before the code or the bytes change.
 */
#include "platform/parameter.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The index is the type code, so the order must match PARAMETER_TYPE.
constexpr const char* type_names[] = {
    "8bit_int",   "8bit_unsigned_int", "16bit_int",   "16bit_unsigned_int", "32bit_int",
    "32bit_unsigned_int", "32bit_float", "64bit_float", "string",     "pointer",
};

// Also the order of the fields in a record; reading and writing both walk this array, so a change
// here changes the stored format.
constexpr PARAMETER_SLOT all_slots[] = {PARAMETER_VALUE, PARAMETER_MINIMUM, PARAMETER_MAXIMUM};

// Room of the text a text parameter gets from a number.
constexpr size_t number_text_room = 50;

// A caller can cast any int32 to the enum, and a value such as 3 would index past the slots.
bool valid_slot(PARAMETER_SLOT slot) { return slot >= PARAMETER_VALUE && slot <= PARAMETER_MAXIMUM; }

// Gives a heap copy that the owner frees with std::free, or null when the allocation fails. Null
// input becomes an empty text.
char* copy_text(const char* text)
{
    const char* source = text != nullptr ? text : "";
    const size_t length = std::strlen(source);
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, source, length + 1);
    return copy;
}

// Truncation toward zero, held inside int32: a float from a skin file may
// be anything, and converting one outside the range is undefined.
int32_t truncate_to_int(double value)
{
    // Not-a-number fails both range comparisons below and would reach the cast, which is undefined
    // for it.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The 8-byte stored form of type 9: the number sign-extended, low half
// first, the whole field reversed when the device swaps.
bool read_wide_number(DATA_DEVICE* device, int32_t* value)
{
    uint8_t bytes[8];
    // A short read leaves *value as it was and raises the device's error flag.
    if (device->read(bytes, 8) != 8) {
        device->error = 1;
        return false;
    }
    device->error = 0;
    uint32_t low = 0;
    for (int i = 0; i < 4; ++i) {
        // Takes the low four bytes from whichever end holds them: bytes 0 to 3 normally, 7 down to
        // 4 on a swapping device. The other four are consumed but ignored.
        const uint8_t byte = device->swap ? bytes[7 - i] : bytes[i];
        low |= uint32_t(byte) << (8 * i);
    }
    *value = static_cast<int32_t>(low);
    return true;
}

bool write_wide_number(DATA_DEVICE* device, int32_t value)
{
    // -7 widens to 0xFFFFFFFFFFFFFFF9, stored as F9 followed by seven FF, or as seven FF and then
    // F9 when the device swaps.
    const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(value));
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[device->swap ? 7 - i : i] = uint8_t(wide >> (8 * i));
    const bool ok = device->write(bytes, 8) == 8;
    device->error = ok ? 0 : 1;
    return ok;
}

}  // namespace

int32_t parameter_type_from_name(const char* name)
{
    if (name == nullptr)
        return -1;
    for (int32_t code = 0; code < int32_t(sizeof type_names / sizeof type_names[0]); ++code)
        if (std::strcmp(name, type_names[code]) == 0)
            return code;
    return -1;
}

PARAMETER::PARAMETER() = default;

PARAMETER::PARAMETER(const char* text)
{
    // Only the value gets a text. The bounds stay null from the zeroed slots, unlike after
    // set_type, which gives all three an empty text.
    store<char*>(PARAMETER_VALUE, copy_text(text));
}

PARAMETER::~PARAMETER() { release_texts(); }

// Copies the first sizeof(T) bytes of the slot. T has to fit the current type, since nothing here
// checks it; callers pick it from the type code.
template <typename T> T PARAMETER::load(PARAMETER_SLOT slot) const
{
    T value;
    std::memcpy(&value, slots[slot], sizeof value);
    return value;
}

// Overwrites without freeing, so a text already in the slot must be released beforehand. Bytes
// beyond sizeof(T) keep their content.
template <typename T> void PARAMETER::store(PARAMETER_SLOT slot, T value)
{
    std::memcpy(slots[slot], &value, sizeof value);
}

// Must run while type still describes the slots. For the other types the bytes are numbers, and
// freeing them as addresses would corrupt the heap.
void PARAMETER::release_texts()
{
    if (type != PARAMETER_STRING)
        return;
    for (auto& slot : slots) {
        char* text;
        std::memcpy(&text, slot, sizeof text);
        std::free(text);
        // Null slots make a second call harmless: the destructor may run after a failed read that
        // has already released the texts.
        std::memset(slot, 0, sizeof slot);
    }
}

// Takes ownership of text, which must come from malloc or be null. Valid only for a text
// parameter, because the old slot content is freed as an address.
void PARAMETER::replace_text(PARAMETER_SLOT slot, char* text)
{
    std::free(load<char*>(slot));
    store<char*>(slot, text);
}

void PARAMETER::set_type(int32_t code)
{
    // Comes before the new code is stored, as release_texts looks at the old type.
    release_texts();
    std::memset(slots, 0, sizeof slots);
    type = code;
    if (code == PARAMETER_STRING) {
        for (PARAMETER_SLOT slot : all_slots)
            store<char*>(slot, copy_text(""));
        return;
    }
    // An unknown code is kept, with zeroed slots that the setters and getters then ignore.
    if (code < 0 || code > PARAMETER_POINTER)
        return;
    set_int(PARAMETER_MINIMUM, 0);
    set_int(PARAMETER_MAXIMUM, 0);
    set_int(PARAMETER_VALUE, 0);
}

void PARAMETER::set_int(PARAMETER_SLOT slot, int32_t n)
{
    if (!valid_slot(slot))
        return;
    // Signed and unsigned types of one width share a store, since only the low bits are kept. 200
    // in an 8-bit type is the byte 0xC8, which get_int later reads as -56 or 200 depending on the
    // type.
    switch (type) {
    case PARAMETER_INT8:
    case PARAMETER_UINT8:
        store<uint8_t>(slot, uint8_t(n));
        break;
    case PARAMETER_INT16:
    case PARAMETER_UINT16:
        store<uint16_t>(slot, uint16_t(n));
        break;
    case PARAMETER_INT32:
    case PARAMETER_UINT32:
    case PARAMETER_POINTER:
        store<int32_t>(slot, n);
        break;
    case PARAMETER_FLOAT:
        // Float has 24 bits of precision, so larger numbers can be rounded: 16777217 becomes
        // 16777216.
        store<float>(slot, float(n));
        break;
    case PARAMETER_DOUBLE:
        store<double>(slot, double(n));
        break;
    case PARAMETER_STRING: {
        std::free(load<char*>(slot));
        auto* text = static_cast<char*>(std::malloc(number_text_room));
        // The longest result, "-2147483648", takes 12 bytes with its terminator. If the allocation
        // failed, the slot becomes null.
        if (text != nullptr)
            std::snprintf(text, number_text_room, "%d", n);
        store<char*>(slot, text);
        break;
    }
    default:
        return;
    }
    // Runs after a bound changes too, so the value can move. With all slots 0, minimum 10 lifts
    // the value to 10 and the maximum 0 pulls it back to 0; a following maximum of 20 then leaves
    // it at 10.
    clamp();
}

void PARAMETER::set_from_text(PARAMETER_SLOT slot, const char* text)
{
    if (!valid_slot(slot))
        return;
    // sscanf needs a valid pointer; an empty text simply yields no number.
    const char* source = text != nullptr ? text : "";
    switch (type) {
    // The 8-bit types parse 16 bits and keep the low byte: "300" is 0x012C and stores 0x2C, which
    // is 44.
    case PARAMETER_INT8: {
        short value = 0;
        store<uint8_t>(slot, std::sscanf(source, "%hd", &value) == 1 ? uint8_t(value) : 0);
        break;
    }
    case PARAMETER_UINT8: {
        unsigned short value = 0;
        store<uint8_t>(slot, std::sscanf(source, "%hu", &value) == 1 ? uint8_t(value) : 0);
        break;
    }
    case PARAMETER_INT16: {
        short value = 0;
        // Without a number the slot is not written, so the former value survives, here and in the
        // cases down to the double.
        if (std::sscanf(source, "%hd", &value) == 1)
            store<int16_t>(slot, value);
        break;
    }
    case PARAMETER_UINT16: {
        unsigned short value = 0;
        if (std::sscanf(source, "%hu", &value) == 1)
            store<uint16_t>(slot, value);
        break;
    }
    case PARAMETER_INT32: {
        int value = 0;
        if (std::sscanf(source, "%d", &value) == 1)
            store<int32_t>(slot, value);
        break;
    }
    case PARAMETER_UINT32: {
        unsigned value = 0;
        // "%u" takes a minus sign and wraps, so "-1" stores 4294967295.
        if (std::sscanf(source, "%u", &value) == 1)
            store<uint32_t>(slot, value);
        break;
    }
    case PARAMETER_FLOAT: {
        float value = 0;
        if (std::sscanf(source, "%f", &value) == 1)
            store<float>(slot, value);
        break;
    }
    case PARAMETER_DOUBLE: {
        double value = 0;
        if (std::sscanf(source, "%lf", &value) == 1)
            store<double>(slot, value);
        break;
    }
    case PARAMETER_STRING:
        // The copy is made before the old text is freed, so passing the slot's own get_text result
        // works.
        replace_text(slot, copy_text(text));
        break;
    case PARAMETER_POINTER: {
        int value = 0;
        store<int32_t>(slot, std::sscanf(source, "%d", &value) == 1 ? value : 0);
        break;
    }
    default:
        return;
    }
    clamp();
}

int32_t PARAMETER::get_int(PARAMETER_SLOT slot) const
{
    if (!valid_slot(slot))
        return 0;
    switch (type) {
    case PARAMETER_INT8:
        return load<int8_t>(slot);
    case PARAMETER_UINT8:
        return load<uint8_t>(slot);
    case PARAMETER_INT16:
        return load<int16_t>(slot);
    case PARAMETER_UINT16:
        return load<uint16_t>(slot);
    case PARAMETER_INT32:
    // Unsigned values above INT32_MAX come out negative: 4294967295 reads as -1.
    case PARAMETER_UINT32:
    case PARAMETER_POINTER:
        return load<int32_t>(slot);
    case PARAMETER_FLOAT:
        return truncate_to_int(load<float>(slot));
    case PARAMETER_DOUBLE:
        return truncate_to_int(load<double>(slot));
    case PARAMETER_STRING: {
        // Null after the default constructor, and after reading a record whose text has length 0.
        const char* text = load<char*>(slot);
        int value = 0;
        return text != nullptr && std::sscanf(text, "%d", &value) == 1 ? value : 0;
    }
    default:
        return 0;
    }
}

const char* PARAMETER::get_text(PARAMETER_SLOT slot) const
{
    if (type != PARAMETER_STRING || !valid_slot(slot))
        return nullptr;
    // The parameter keeps ownership. The pointer goes stale once the slot is set again, the type
    // is set, a record is read or the parameter is destroyed.
    return load<char*>(slot);
}

template <typename T> void PARAMETER::clamp_as()
{
    T value = load<T>(PARAMETER_VALUE);
    const T minimum = load<T>(PARAMETER_MINIMUM);
    const T maximum = load<T>(PARAMETER_MAXIMUM);
    if (value < minimum)
        value = minimum;
    // Checked last, so the maximum wins when the bounds are crossed: value 7 with minimum 10 and
    // maximum 5 goes to 10, then to 5. Not-a-number fails both comparisons and stays.
    if (value > maximum)
        value = maximum;
    store<T>(PARAMETER_VALUE, value);
}

void PARAMETER::clamp()
{
    // The signedness chosen here matters: the byte 0xFB is -5 for one 8-bit type and 251 for the
    // other.
    switch (type) {
    case PARAMETER_INT8:
        return clamp_as<int8_t>();
    case PARAMETER_UINT8:
        return clamp_as<uint8_t>();
    case PARAMETER_INT16:
        return clamp_as<int16_t>();
    case PARAMETER_UINT16:
        return clamp_as<uint16_t>();
    case PARAMETER_INT32:
        return clamp_as<int32_t>();
    case PARAMETER_UINT32:
        return clamp_as<uint32_t>();
    case PARAMETER_FLOAT:
        return clamp_as<float>();
    case PARAMETER_DOUBLE:
        return clamp_as<double>();
    default:
        return;  // texts and numbers of type 9 have no order
    }
}

// Reads one field in the stored form of the current type. On failure the slot keeps what it held;
// an unknown code reads nothing and succeeds.
bool PARAMETER::read_slot(DATA_DEVICE* device, PARAMETER_SLOT slot)
{
    switch (type) {
    case PARAMETER_INT8:
    case PARAMETER_UINT8: {
        uint8_t value = 0;
        if (!read_char(device, &value))
            return false;
        store<uint8_t>(slot, value);
        return true;
    }
    case PARAMETER_INT16:
    case PARAMETER_UINT16: {
        uint16_t value = 0;
        if (!read_ushort(device, &value))
            return false;
        store<uint16_t>(slot, value);
        return true;
    }
    case PARAMETER_INT32:
    case PARAMETER_UINT32: {
        uint32_t value = 0;
        if (!read_ulong(device, &value))
            return false;
        store<uint32_t>(slot, value);
        return true;
    }
    case PARAMETER_FLOAT: {
        float value = 0;
        if (!read_float(device, &value))
            return false;
        store<float>(slot, value);
        return true;
    }
    case PARAMETER_DOUBLE: {
        double value = 0;
        if (!read_double(device, &value))
            return false;
        store<double>(slot, value);
        return true;
    }
    case PARAMETER_STRING: {
        char* text = nullptr;
        if (!get_string_from_data_device(device, &text))
            return false;
        // Stored without a free, which relies on get_from_data_device having zeroed the slots
        // first.
        store<char*>(slot, text);
        return true;
    }
    case PARAMETER_POINTER: {
        int32_t value = 0;
        if (!read_wide_number(device, &value))
            return false;
        store<int32_t>(slot, value);
        return true;
    }
    default:
        return true;
    }
}

bool PARAMETER::write_slot(DATA_DEVICE* device, PARAMETER_SLOT slot) const
{
    switch (type) {
    case PARAMETER_INT8:
    case PARAMETER_UINT8:
        return write_char(device, load<uint8_t>(slot));
    case PARAMETER_INT16:
    case PARAMETER_UINT16:
        return write_ushort(device, load<uint16_t>(slot));
    case PARAMETER_INT32:
    // Signed values go out through the unsigned writers bit for bit, and read_slot takes them back
    // the same way.
    case PARAMETER_UINT32:
        return write_ulong(device, load<uint32_t>(slot));
    case PARAMETER_FLOAT:
        return write_float(device, load<float>(slot));
    case PARAMETER_DOUBLE:
        return write_double(device, load<double>(slot));
    case PARAMETER_STRING:
        return put_string_to_data_device(device, load<char*>(slot));
    case PARAMETER_POINTER:
        return write_wide_number(device, load<int32_t>(slot));
    default:
        return true;
    }
}

// If the type byte cannot be read, the old type stays; a text parameter has lost its texts by
// then, while a numeric one is unchanged.
bool PARAMETER::get_from_data_device(DATA_DEVICE* device)
{
    release_texts();
    uint8_t code = 0;
    if (!read_char(device, &code))
        return false;
    // The slots held another type's bytes: a text read that stops early must
    // leave null texts behind, not those bytes taken for addresses.
    std::memset(slots, 0, sizeof slots);
    // read_slot and clamp both switch on the new type. A failure in a later slot keeps the new
    // type and the slots read so far, with the rest zero and no clamp done.
    type = code;
    for (PARAMETER_SLOT slot : all_slots)
        if (!read_slot(device, slot))
            return false;
    clamp();
    return true;
}

// Stops at the first failed write, so a partial record may remain on the device.
bool PARAMETER::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_char(device, uint8_t(type)))
        return false;
    for (PARAMETER_SLOT slot : all_slots)
        if (!write_slot(device, slot))
            return false;
    return true;
}

bool get_string_from_data_device(DATA_DEVICE* device, char** text, uint32_t max_length)
{
    // *text must be null or a malloc'ed text on entry, never an uninitialized pointer.
    std::free(*text);
    *text = nullptr;
    uint32_t length = 0;
    if (!read_ulong(device, &length))
        return false;
    if (length == 0)
        return true;
    // The length comes from the file: it must fit in what is left before
    // anything is allocated for it.
    if (length > max_length || length >= uint32_t(INT32_MAX) ||
        int64_t(length) > int64_t(device->remaining())) {
        device->error = 1;
        return false;
    }
    // One byte more for the terminator. The limit above also keeps the length within the int32
    // that read takes.
    auto* buffer = static_cast<char*>(std::malloc(size_t(length) + 1));
    if (buffer == nullptr) {
        device->error = 1;
        return false;
    }
    // A short read gives up the buffer, and *text stays null from the start of the function.
    if (device->read(buffer, int32_t(length)) != int32_t(length)) {
        std::free(buffer);
        device->error = 1;
        return false;
    }
    buffer[length] = '\0';
    *text = buffer;
    device->error = 0;
    return true;
}
