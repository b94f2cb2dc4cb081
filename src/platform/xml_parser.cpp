/*
 * Feeds XML documents to expat and passes tags, attributes and text on to the reader's start_tag,
 * end_tag and text_data. parse_file opens a data file, parse_data_file reads it block by block,
 * and parse_block hands each block to expat, whose callbacks find the reader through the user
 * pointer. Text and attribute values are turned from UTF-8 into an 8-bit form on the way; tag and
 * attribute names stay as expat gives them. The converted values sit in static buffers shared by
 * all readers, so a reader must copy what it wants to keep. An expat error ends in on_parse_error,
 * which by default closes the program.
 */
#include "platform/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"

KELM_STRING xml_conversion_text;

namespace {

// Opens and closes a run of characters above 0xFF, each written as a comma and four hexadecimal
// digits per UTF-16 unit.
constexpr char ESCAPE = 0x01;
constexpr int32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr size_t ERROR_MESSAGE_LIMIT = 1023;

// One slot for each converted attribute, overwritten by the next tag of whichever reader is
// parsing.
char attribute_slots[XML_ATTRIBUTE_SLOTS][XML_ATTRIBUTE_SLOT_SIZE];

// One character from UTF-8; anything that is not a well-formed, shortest
// sequence for a valid code point gives U+FFFD and uses up one byte.
int32_t decode_utf8(const uint8_t* s, size_t n, size_t* used)
{
    uint8_t lead = s[0];
    *used = 1;
    if (lead < 0x80)
        return lead;
    int extra;
    int32_t code;
    // The lowest code that needs this many bytes; a smaller result was spelled too long, as C0 80
    // is for 0, and is rejected below.
    int32_t smallest;
    // For the bytes C3 A9 the lead gives 3, and (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, smallest = 0x10000;
    } else {
        return REPLACEMENT_CHARACTER;
    }
    if (n < size_t(extra) + 1)
        return REPLACEMENT_CHARACTER;
    for (int i = 1; i <= extra; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        code = (code << 6) | (s[i] & 0x3F);
    }
    // D800 to DFFF are halves of UTF-16 pairs, not characters of their own.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return REPLACEMENT_CHARACTER;
    *used = size_t(extra) + 1;
    return code;
}

// Appends the 8-bit form of the UTF-8 text to out, never letting out grow
// past limit bytes: a character that does not fit whole is left out with
// everything after it, so a cut never splits an escape run's character. A run
// still open at the end stays open.
void convert_into(std::string& out, const char* text, size_t n, size_t limit)
{
    // With U+0416 between "a" and "b" the output is a, 0x01, ",0416", 0x01, b.
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    bool in_run = false;
    size_t at = 0;
    while (at < n) {
        size_t used;
        int32_t c = decode_utf8(s + at, n - at, &used);
        if (c <= 0xFF) {
            // The first plain character after a run also needs the closing escape, so both must
            // fit or neither is written.
            if (out.size() + (in_run ? 2 : 1) > limit)
                return;
            if (in_run)
                out.push_back(ESCAPE);
            in_run = false;
            out.push_back(char(c));
        } else {
            int units = c > 0xFFFF ? 2 : 1;
            // Each unit takes five bytes, and a new run one more for its opening escape.
            if (out.size() + (in_run ? 0 : 1) + 5 * size_t(units) > limit)
                return;
            if (!in_run)
                out.push_back(ESCAPE);
            in_run = true;
            char unit[8];
            if (units == 2) {
                // Above 0xFFFF the code is split into a UTF-16 pair: U+1F600 leaves 0xF600, which
                // gives D83D and DE00.
                int32_t v = c - 0x10000;
                std::snprintf(unit, sizeof unit, ",%04X", 0xD800 + (v >> 10));
                out.append(unit);
                std::snprintf(unit, sizeof unit, ",%04X", 0xDC00 + (v & 0x3FF));
            } else {
                std::snprintf(unit, sizeof unit, ",%04X", c);
            }
            out.append(unit);
        }
        at += used;
    }
}

void XMLCALL on_start_element(void* user, const XML_Char* name, const XML_Char** attributes)
{
    auto* reader = static_cast<XML_PARSER*>(user);
    // expat's list alternates names and values and ends with a null, which the copy below keeps.
    size_t count = 0;
    while (attributes[count] != nullptr)
        count += 2;
    // A list of its own per tag: a reader may parse another document from
    // inside start_tag.
    std::vector<const char*> list(attributes, attributes + count + 1);
    std::string value;
    // Attributes past the converted number keep their UTF-8 value. i / 2 also indexes the slots,
    // so XML_CONVERTED_ATTRIBUTES must not exceed XML_ATTRIBUTE_SLOTS.
    for (size_t i = 0; i + 1 < count && int32_t(i / 2) < XML_CONVERTED_ATTRIBUTES; i += 2) {
        value.clear();
        // One byte is held back for the null; a longer value is cut at a whole character.
        convert_into(value, list[i + 1], std::strlen(list[i + 1]), XML_ATTRIBUTE_SLOT_SIZE - 1);
        char* slot = attribute_slots[i / 2];
        std::memcpy(slot, value.data(), value.size());
        slot[value.size()] = '\0';
        list[i + 1] = slot;
    }
    reader->start_tag(name, list.data());
}

void XMLCALL on_end_element(void* user, const XML_Char* name)
{
    static_cast<XML_PARSER*>(user)->end_tag(name);
}

// expat may deliver the text of one element in several pieces, so a reader has to join them.
void XMLCALL on_character_data(void* user, const XML_Char* text, int length)
{
    int32_t converted_length = 0;
    const char* converted = convert_utf8_text(text, length, &converted_length);
    static_cast<XML_PARSER*>(user)->text_data(converted, converted_length);
}

std::string build_error_message(const char* error_text, const char* context, int32_t line)
{
    char head[512];
    std::snprintf(head, sizeof head, "%s at line %d \n\n", error_text ? error_text : "", int(line));
    std::string message = head;
    if (context)
        message.append(context);
    if (message.size() > ERROR_MESSAGE_LIMIT)
        message.resize(ERROR_MESSAGE_LIMIT);
    return message;
}

}  // namespace

const char* convert_utf8_text(const char* text, int32_t length, int32_t* converted_length)
{
    // The result is complete here before xml_conversion_text is touched, so the input may itself
    // lie in that buffer.
    static std::string scratch;
    scratch.clear();
    if (text != nullptr) {
        // A negative length means the text ends at its null.
        size_t n = length < 0 ? std::strlen(text) : size_t(length);
        // Leaves room for the null, so the size plus one still fits an int32_t.
        convert_into(scratch, text, n, size_t(INT32_MAX - 1));
    }
    if (xml_conversion_text.reserve(int32_t(scratch.size()) + 1)) {
        std::memcpy(xml_conversion_text.text, scratch.data(), scratch.size());
        xml_conversion_text.text[scratch.size()] = '\0';
    } else {
        // Without memory both the text and the reported length become empty, so they still agree.
        scratch.clear();
        xml_conversion_text.empty();
    }
    if (converted_length)
        *converted_length = int32_t(scratch.size());
    return xml_conversion_text.c_str();
}

XML_PARSER::XML_PARSER()
{
    xml_conversion_text.minimum_size = std::max<int32_t>(xml_conversion_text.minimum_size, 1024);
    // If this fails, parser stays null and the parse functions return false.
    parser = XML_ParserCreate(nullptr);
    if (!parser)
        return;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, on_start_element, on_end_element);
    XML_SetCharacterDataHandler(parser, on_character_data);
    // Documents from outside must not make us read other files: parameter
    // entities and the external DTD stay unread, and with no external entity
    // handler no external entity is ever fetched.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XML_PARSER::~XML_PARSER()
{
    if (parser)
        XML_ParserFree(parser);
}

void XML_PARSER::start_tag(const char*, const char**) {}

void XML_PARSER::end_tag(const char*) {}

void XML_PARSER::text_data(const char*, int32_t) {}

void XML_PARSER::on_parse_error(const char* error_text, const char* context, int32_t line)
{
    std::string message = build_error_message(error_text, context, line);
    system_message_box("XML parsing error", message.c_str(), MESSAGE_BOX_WARNING);
    close_main_window();
    fatal_application_exit("XML parsing error");
}

bool XML_PARSER::parse_block(const char* data, int32_t length, bool is_final)
{
    int64_t block_start = bytes_parsed;
    bytes_parsed += length;
    if (XML_Parse(parser, data, length, is_final ? 1 : 0) != XML_STATUS_ERROR)
        return true;
    XML_Error code = XML_GetErrorCode(parser);
    const char* error_text = XML_ErrorString(code);
    // expat counts bytes from the start of the document, so the block's own start is taken off: an
    // error at 1010 in a block that began at 1000 is at offset 10. The clamp covers a position in
    // an earlier block or an unknown one, which is negative.
    int64_t offset = std::clamp<int64_t>(XML_GetCurrentByteIndex(parser) - block_start, 0, length);
    std::string context;
    if (data && length > 0)
        context.assign(data + offset, size_t(length - offset));
    int64_t line = int64_t(XML_GetCurrentLineNumber(parser));
    // The context runs from the error to the end of this block.
    on_parse_error(error_text, context.c_str(), int32_t(std::min<int64_t>(line, INT32_MAX)));
    return false;
}

bool XML_PARSER::parse_buffer(int32_t length, const char* text)
{
    if (!parser || length < 0 || (length > 0 && !text))
        return false;
    if (length == 0)
        return true;
    // Sent as the final block, so the text has to complete the document.
    return parse_block(text, length, true);
}

bool XML_PARSER::parse_data_file(DATA_FILE* file)
{
    if (!parser || !file)
        return false;
    // One block read ahead, so that the last one goes to expat as the end of
    // the document: a cut file then fails where it stops, with its text as
    // the context.
    std::vector<char> block(XML_READ_BLOCK_SIZE);
    std::vector<char> next(XML_READ_BLOCK_SIZE);
    int32_t n = file->read(block.data(), XML_READ_BLOCK_SIZE);
    // An empty or unreadable file goes to expat as an empty document and is reported as an error,
    // whereas parse_buffer accepts a length of 0.
    if (n <= 0)
        return parse_block(nullptr, 0, true);
    for (;;) {
        int32_t following = file->read(next.data(), XML_READ_BLOCK_SIZE);
        // A failed read counts as the end too, and expat then decides whether the document was
        // complete.
        bool last = following <= 0;
        if (!parse_block(block.data(), n, last))
            return false;
        if (last)
            return true;
        // Swapping exchanges the two buffers without copying bytes; following becomes the length
        // of the block now in front.
        block.swap(next);
        n = following;
    }
}

bool XML_PARSER::parse_file(const FOLDER* folder, const char* name)
{
    if (!parser)
        return false;
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    bool ok = parse_data_file(file);
    // Closed here whether parsing worked or not, since parse_data_file leaves the file open for
    // its caller.
    close_data_file(&file);
    return ok;
}

// Reports the error and returns, unlike on_parse_error. If the error text or the context is
// missing, the box shows its heading without details.
void show_xml_parse_error(const char* error_text, const char* context, int32_t line)
{
    std::string details;
    if (error_text && context) {
        char head[512];
        std::snprintf(head, sizeof head, "%s at line %ld \n\n", error_text, long(line));
        details = head;
        details.append(context);
        if (details.size() > ERROR_MESSAGE_LIMIT)
            details.resize(ERROR_MESSAGE_LIMIT);
    }
    error_msgbox("XML parsing error", details.empty() ? nullptr : details.c_str());
}
