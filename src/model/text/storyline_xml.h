#pragma once
// The storyline XML: its reader, the imports from a folder, a file or the
// clipboard that merge what they read into the engine by storyline id, and
// the consistency check that disables storylines whose questions and
// replies do not fit together.
//
// The XML is outside input: files and clipboard texts above
// STORYLINE_XML_SIZE_LIMIT are refused, and the reader loads no DTD and no
// external entity.

#include <cstdint>

#include "platform/xml_parser.h"

class FOLDER;
class KELM_STRING;
class STORYLINE;
class STORYLINE_ARTICLE;
class STORYLINE_DATA_OBJECT;
class STORYLINE_ENGINE;

constexpr int32_t STORYLINE_XML_SIZE_LIMIT = 16 * 1024 * 1024;

class STORYLINE_ENGINE_PARSER : public XML_PARSER {
public:
    explicit STORYLINE_ENGINE_PARSER(STORYLINE_ENGINE* engine);
    ~STORYLINE_ENGINE_PARSER() override;

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;
    void text_data(const char* text, int32_t length) override;
    // Keeps the reader's error report instead of ending the program.
    void on_parse_error(const char* error_text, const char* context, int32_t line) override;

    STORYLINE* storyline = nullptr;  // null between storylines
    STORYLINE_ARTICLE* article = nullptr;
    STORYLINE_DATA_OBJECT* data_object = nullptr;
    STORYLINE_ENGINE* engine = nullptr;
    uint8_t in_subject = 0;
    uint8_t in_text = 0;
    uint8_t in_reply = 0;
    uint8_t in_injury_description = 0;
    KELM_STRING* error_report = nullptr;  // the reader's error text and line

private:
    void start_storyline(const char** attributes);
    void start_data_object(const char** attributes);
    void start_storyline_event(const char** attributes);
    void start_article(const char** attributes);
    void read_article_attribute(const char* name, const char* value);
    void close_article();
    void close_storyline();
};

// Imports one file of the folder; false when it is missing, too large or
// not well-formed (what was merged before the fault stays merged). A
// failure's text goes to error when given.
bool import_from_xml(STORYLINE_ENGINE* engine, const FOLDER* folder, const char* file_name,
                     KELM_STRING* error = nullptr);
// Every ".xml" file of the folder, in the order the folder lists them. A
// file that does not import is reported in an error box (and the log), and
// the result is false.
bool import_storylines_from_folder(const FOLDER* folder, STORYLINE_ENGINE* engine);
// The clipboard's text; import_from_text is the same for a text in hand.
bool import_from_clipboard(STORYLINE_ENGINE* engine, KELM_STRING* error = nullptr);
bool import_from_text(STORYLINE_ENGINE* engine, const char* text, KELM_STRING* error = nullptr);
// Disables the storylines whose replies, questions or predecessors are
// broken.
void check_storylines(STORYLINE_ENGINE* engine);
