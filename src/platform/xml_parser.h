#pragma once
// The base of every XML reader: one expat parser whose callbacks become three
// virtual operations (start tag, end tag, text) and a fourth for errors.
// Attribute values and texts reach the reader in the program's 8-bit form
// (characters above U+00FF as 0x01 ",%04X" runs, as in TEXT_FILE), held in
// process-wide scratch storage that the next callback overwrites: a reader
// copies what it keeps.
//
// Every parse is one whole document: its end is the document's end, so a
// document cut anywhere (even after a complete tag) is an error, and so is
// an empty file. External entities and DTDs are never loaded, and expat's
// guard against runaway entity expansion stays on.
//
// The base error handler ends the program. Every reader of XML that comes
// from outside overrides on_parse_error, usually by calling
// show_xml_parse_error.

#include <cstdint>

class DATA_FILE;
class FOLDER;
class KELM_STRING;
struct XML_ParserStruct;

// Attribute values converted per start tag; the rest pass unconverted.
constexpr int32_t XML_CONVERTED_ATTRIBUTES = 63;
constexpr int32_t XML_ATTRIBUTE_SLOTS = 64;
constexpr int32_t XML_ATTRIBUTE_SLOT_SIZE = 512;
// Bytes handed to expat at a time when reading a file.
constexpr int32_t XML_READ_BLOCK_SIZE = 32768;

class XML_PARSER {
public:
    XML_PARSER();
    virtual ~XML_PARSER();
    XML_PARSER(const XML_PARSER&) = delete;
    XML_PARSER& operator=(const XML_PARSER&) = delete;

    // attributes: name/value pairs ending with a null name.
    virtual void start_tag(const char* name, const char** attributes);
    virtual void end_tag(const char* name);
    // One chunk of a text; expat may split a text anywhere (line ends, entity
    // references), so readers append the chunks.
    virtual void text_data(const char* text, int32_t length);
    // The error text may be null (an error expat has no text for). The base
    // shows a box titled "XML parsing error" and ends the program.
    virtual void on_parse_error(const char* error_text, const char* context, int32_t line);

    // Each of the three parses one whole document, once per reader.
    // Opens the file as a raw data file and parses it; false when it cannot
    // be opened or the parse fails.
    bool parse_file(const FOLDER* folder, const char* name);
    // Parses the rest of an open file in blocks of 32768 bytes.
    bool parse_data_file(DATA_FILE* file);
    // True for length 0, which parses nothing.
    bool parse_buffer(int32_t length, const char* text);

    XML_ParserStruct* parser = nullptr;  // null when expat could not make one

private:
    bool parse_block(const char* data, int32_t length, bool is_final);

    int64_t bytes_parsed = 0;  // where the next block starts in the document
};

// The conversion string: the result of the last convert_utf8_text.
extern KELM_STRING xml_conversion_text;

// Converts UTF-8 (a length of -1: up to the terminator) into the 8-bit form
// in xml_conversion_text and returns its text; the converted length goes to
// converted_length when given. Characters above U+FFFF become their two
// UTF-16 surrogates; bytes that are not UTF-8 become U+FFFD.
const char* convert_utf8_text(const char* text, int32_t length, int32_t* converted_length = nullptr);

// The usual non-fatal handling of a bad document: the error box with
// "XML parsing error" as the message and "<error> at line <n> \n\n<context>"
// (at most 1023 characters) as the details, which are left out when either
// text is missing.
void show_xml_parse_error(const char* error_text, const char* context, int32_t line);
