#pragma once
// A byte device over a growable memory buffer that is itself a stored
// record: pages write their parameters into a message with the same
// primitives they use for files and read them back in the same order, and
// the message travels inside page links, hyperlink texts and network
// messages. The device's swap flag is the message's kind byte.

#include <cstdint>

#include "platform/data_device.h"

// The longest message the text form accepts; longer texts are refused before
// anything is allocated.
constexpr int32_t MESSAGE_TEXT_MAX_LENGTH = 32768;

class MESSAGE : public DATA_DEVICE, public DATA_DEVICE_CLIENT {
public:
    MESSAGE() = default;
    ~MESSAGE() override;
    MESSAGE(const MESSAGE&) = delete;
    MESSAGE& operator=(const MESSAGE&) = delete;

    // The device: positions count from the end of the header (prefix).
    int32_t tell() override;
    void seek(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t n) override;
    // Grows the buffer as needed; 0 when it cannot grow.
    int32_t write(const void* buffer, int32_t n) override;
    int32_t remaining() override;

    virtual void clear();
    // The text form: the kind as one digit, the length as eight upper-case
    // hexadecimal digits, then two digits a byte. Needs 2 x length + 10
    // characters of room; false (nothing written) without them.
    virtual bool to_string(char* buffer, int32_t size) const;
    // Reads the text form. Refused, with the message unchanged, unless the
    // text is a kind digit, eight hexadecimal digits of a length of at most
    // MESSAGE_TEXT_MAX_LENGTH and exactly two hexadecimal digits a byte.
    virtual bool set_from_string(const char* text);

    // The record: kind byte, i32 length, the bytes. A length larger than the
    // device still holds is refused; a failed read leaves the message empty.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // A copy of the other's kind, bytes, position and header; a failed
    // allocation leaves this message empty.
    void copy_from(const MESSAGE& other);
    // Same length and same bytes; two empty messages are equal.
    bool equal_contents(const MESSAGE& other) const;

    const uint8_t* bytes() const { return data; }
    int32_t size() const { return length; }
    uint8_t kind() const { return swap; }

protected:
    // Takes ownership of a malloc'ed buffer of n bytes, position at the start.
    void adopt(uint8_t* buffer, int32_t n);

    uint8_t* data = nullptr;
    int32_t length = 0;
    int32_t position = 0;
    int16_t prefix = 0;  // header bytes that tell and seek skip
};
