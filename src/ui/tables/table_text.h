#pragma once
// The text record of the table files: a uint32 length and the bytes. Table
// texts are names and titles of at most 255 characters; a longer length in
// a file marks it as damaged.

#include "platform/data_device.h"

class KELM_STRING;

constexpr int32_t TABLE_TEXT_LIMIT = 255;

// False (the text unchanged) for a length of 256 or more, a length the
// bytes left cannot hold, or a short read.
bool read_table_text(DATA_DEVICE* device, KELM_STRING* text);
// Writes at most the first 255 bytes, so that every file we write reads
// back. False when a transfer failed.
bool write_table_text(DATA_DEVICE* device, const KELM_STRING& text);
