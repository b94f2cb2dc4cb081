/*
 * Finds the text file in the league's "text" folder or else in the custom data folder, parses it
 * for its version attribute, and records whether that worked and which place supplied it. The
 * parser writes straight into the engine's version string, while the loaded flag goes up after a
 * successful parse. A request for a category text notes the category and yields an empty text.
 */
#include "model/text/text_engine.h"

#include <strings.h>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/xml_parser.h"

TEXT_ENGINE* text_engine = nullptr;

namespace {

constexpr const char* TEXT_FILE_NAME = "english.xml";

class TEXT_PARSER : public XML_PARSER {
public:
    explicit TEXT_PARSER(KELM_STRING* version) : version(version) { version->empty(); }

    void start_tag(const char* name, const char** attributes) override
    {
        if (strcasecmp(name, "TEXT_FILE") != 0)
            return;
        // The attributes form one flat list of name, value, name, value, ended by a null, hence
        // the step of two.
        for (int i = 0; attributes && attributes[i]; i += 2)
            if (strcasecmp(attributes[i], "fileversion") == 0 && attributes[i + 1])
                version->set(attributes[i + 1]);
    }

    // The file comes from outside: a broken one is reported, never fatal.
    void on_parse_error(const char* error_text, const char* context, int32_t line) override
    {
        show_xml_parse_error(error_text, context, line);
    }

private:
    KELM_STRING* version;
};

}  // namespace

void TEXT_ENGINE::clear()
{
    loaded = 0;
    specific_file = 0;
}

void TEXT_ENGINE::clear_used_texts() {}

void TEXT_ENGINE::reset_for_game() {}

bool TEXT_ENGINE::my_load_text_file(DATABASE* database)
{
    specific_file = 0;
    FOLDER folder;
    bool specific = false;
    if (database && database->league_folder) {
        folder = *database->league_folder;
        specific = folder.enter_sub_folder("text") && folder.file_exists(TEXT_FILE_NAME);
    }
    // Also reached when the league folder lacks the subfolder or the file, so folder is selected
    // anew here.
    if (!specific && !select_macro_folder(&folder, "$MYCUSTDATA/text")) {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
        return false;
    }
    clear();
    TEXT_PARSER parser(&file_version);
    if (!parser.parse_file(&folder, TEXT_FILE_NAME)) {
        clear();
        return false;
    }
    loaded = 1;
    // Must follow clear(), which zeroes this flag.
    specific_file = specific ? 1 : 0;
    reset_for_game();
    return true;
}

const char* TEXT_ENGINE::get_category_text(int32_t category, void*, int32_t, void*, int32_t, void*, int32_t, void*,
                                           int32_t, int32_t)
{
    last_category_asked = category;
    return "";
}
