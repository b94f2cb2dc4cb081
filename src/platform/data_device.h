#pragma once
// The byte device under all binary persistence, the record base every stored
// class derives from, and the typed primitives that fix the byte layout of
// every binary file: little-endian, reversed as a whole when the device's
// swap flag is set.

#include <cstdint>

class DATA_DEVICE {
public:
    uint8_t error = 0;  // the last transfer failed (a read: moved less than the whole value)
    uint8_t swap = 0;   // multi-byte values are stored in the other byte order

    virtual ~DATA_DEVICE() = default;
    virtual int32_t tell() = 0;
    virtual void seek(int32_t position, bool from_end) = 0;
    virtual int32_t read(void* buffer, int32_t n) = 0;
    virtual int32_t write(const void* buffer, int32_t n) = 0;

    // Bytes between the position and the end of the data. Loaders check a
    // count or length read from a file against it before allocating, so a
    // damaged file cannot make them reserve absurd amounts. Devices that do
    // not know their length return INT32_MAX.
    virtual int32_t remaining();
};

class DATA_DEVICE_CLIENT {
public:
    virtual ~DATA_DEVICE_CLIENT() = default;
    virtual bool get_from_data_device(DATA_DEVICE* device) = 0;
    virtual bool put_to_data_device(DATA_DEVICE* device) = 0;

    // Call the record's own read or write and leave the inverse of the
    // result in the device's error flag.
    static bool get_from_data_device(DATA_DEVICE_CLIENT* client, DATA_DEVICE* device);
    static bool put_to_data_device(DATA_DEVICE_CLIENT* client, DATA_DEVICE* device);
};

// The delete callback of the arrays that own records.
void delete_client(void* record);

// One device transfer per value. A read succeeds only when it moved the
// whole value; otherwise the error flag is set and the destination keeps its
// old value. A write sets the error flag when the transfer moved no byte.
bool read_char(DATA_DEVICE* device, uint8_t* value);
bool read_char(DATA_DEVICE* device, int8_t* value);
bool write_char(DATA_DEVICE* device, uint8_t value);
bool write_char(DATA_DEVICE* device, int8_t value);
bool read_short(DATA_DEVICE* device, int16_t* value);
bool read_ushort(DATA_DEVICE* device, uint16_t* value);
bool write_short(DATA_DEVICE* device, int16_t value);
bool write_ushort(DATA_DEVICE* device, uint16_t value);
bool read_long(DATA_DEVICE* device, int32_t* value);
bool read_ulong(DATA_DEVICE* device, uint32_t* value);
bool write_long(DATA_DEVICE* device, int32_t value);
bool write_ulong(DATA_DEVICE* device, uint32_t value);
bool read_float(DATA_DEVICE* device, float* value);
bool write_float(DATA_DEVICE* device, float value);
bool read_double(DATA_DEVICE* device, double* value);
bool write_double(DATA_DEVICE* device, double value);
// n single bytes, one transfer each; false at the first that fails.
bool read_chars(DATA_DEVICE* device, uint8_t* values, int32_t n);
bool write_chars(DATA_DEVICE* device, const uint8_t* values, int32_t n);

// The text record: a uint32 length (0 for a null text) and the bytes without
// their terminator. An empty text is stored like a null one. False, with the
// error flag set, unless every byte reached the device.
bool put_string_to_data_device(DATA_DEVICE* device, const char* text);

// A device over a block of memory: the tests' device, and the one used to
// build or parse a record in memory before it reaches a file.
class MEMORY_DEVICE : public DATA_DEVICE {
public:
    MEMORY_DEVICE() = default;
    MEMORY_DEVICE(const void* bytes, int32_t length);  // copies the bytes
    ~MEMORY_DEVICE() override;
    MEMORY_DEVICE(const MEMORY_DEVICE&) = delete;
    MEMORY_DEVICE& operator=(const MEMORY_DEVICE&) = delete;

    int32_t tell() override { return position; }
    void seek(int32_t position, bool from_end) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t write(const void* buffer, int32_t n) override;
    int32_t remaining() override { return length - position; }

    const uint8_t* data() const { return bytes; }
    int32_t size() const { return length; }

private:
    bool reserve(int32_t needed);

    uint8_t* bytes = nullptr;
    int32_t length = 0;
    int32_t capacity = 0;
    int32_t position = 0;
};
