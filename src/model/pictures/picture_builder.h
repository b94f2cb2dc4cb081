#pragma once
// Composed pictures of a person (baseball cards, Hall of Fame pictures) made
// from a small XML template: a canvas size and a list of image and text
// elements drawn in their z-order. Texts and file names of a template hold
// placeholders ("[%PERSON_NAME]", "[%CAREER_HR]" ...) filled from the person,
// his team and league, the game date and his statistics.
//
// Templates are outside data: names in them stay plain file names of the
// template set's images folder, sizes are capped before anything is
// allocated, and a damaged file fails the picture with an error text.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/xml_parser.h"

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PERSON;
class PLAYER;
class SUB_LEAGUE;
class TEAM;
struct CALENDAR_DATE;

// The largest canvas side a template may ask for; a card is a few hundred
// pixels, so anything past this is a damaged or hostile file.
constexpr int32_t PICTURE_MAX_SIDE = 4096;
// Texts are drawn at most this large.
constexpr int32_t PICTURE_MAX_FONT_SIZE = 28;
// Draws of template images count pixels this opaque as opaque.
constexpr uint8_t PICTURE_OPAQUE_THRESHOLD = 220;

enum PICTURE_ELEMENT_TYPE : int32_t { PICTURE_IMAGE = 0, PICTURE_TEXT = 1 };
enum PICTURE_ALIGN : int32_t {
    PICTURE_ALIGN_LEFT = 0,
    PICTURE_ALIGN_CENTRE = 1,
    PICTURE_ALIGN_RIGHT = 2,
    PICTURE_ALIGN_FIT = 3,
    PICTURE_ALIGN_SHRINK = 4
};

struct PICTURE_ELEMENT {
    PICTURE_ELEMENT();

    int32_t width = 0, height = 0, x = 0, y = 0, zorder = 0;
    int32_t font_x_size = 0, font_y_size = 0, string_length = 0;
    // 0 only for a person without team, 1 only with one, -1 always.
    int32_t has_team = -1;
    std::string default_content, content, filter, font_name, font_colour, font_background_colour;
    std::string tri_alpha_red, tri_alpha_green, tri_alpha_blue;
    int32_t type = PICTURE_IMAGE;
    int32_t align = PICTURE_ALIGN_LEFT;
    int32_t vertical_align = 0;  // 0 top, 1 middle, 2 bottom
    int32_t face_zoom = 1;       // 0 in, 1 normal, 2 out, 3 random
    int32_t face_angle = 0;      // 0 random, 1 from the right, 2 from the left, 3 straight
    bool add_background = true;
    bool away_uniform = false;
};

// Lower z-order first.
bool compare_elements_by_zorder(const PICTURE_ELEMENT* a, const PICTURE_ELEMENT* b);

// What a template's texts are filled from; any member may be missing.
struct PICTURE_TEXT_SOURCES {
    PERSON* person = nullptr;
    PLAYER* player = nullptr;  // the person when he is a player
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    const CALENDAR_DATE* game_date = nullptr;  // with a loaded game
    int32_t age = -1;
    int32_t team_id = -1;
};

// Fills the placeholders of one text in their set order: line breaks, the
// random digit, the date, team, league and person texts, a player's
// position, number and statistics; doubled line breaks fold into one.
void fill_picture_placeholders(std::string* text, const PICTURE_TEXT_SOURCES& sources);

// The sizes a text element's content is drawn at in the font: "fit" grows
// the text to the element's width and brings it back within it, "shrink"
// makes it smaller until it fits the width and the height; never above 28.
void picture_text_size(const IMAGE* canvas, const PICTURE_ELEMENT& element, int32_t font, int32_t* size_x,
                       int32_t* size_y);

class PICTURE_BUILDER {
public:
    PICTURE_BUILDER();
    ~PICTURE_BUILDER();
    PICTURE_BUILDER(const PICTURE_BUILDER&) = delete;
    PICTURE_BUILDER& operator=(const PICTURE_BUILDER&) = delete;

    void clear_elements();
    // Reads the template, draws its elements and writes the PNG; false, the
    // error text saying why, when no picture was written. A picture folder
    // and file that exist are what a "PICTURE" element shows.
    bool build_picture(const FOLDER* picture_folder, const char* picture_file_name);
    // The reader's start-tag step: PICTURE sizes the canvas, ELEMENT adds one.
    void start_tag(const char* name, const char** attributes);

    PERSON* get_person() const;

    int32_t width = 0, height = 0;
    int32_t team_id = -1;
    int32_t age = -1;
    FOLDER images_folder;
    FOLDER template_folder;
    FOLDER target_folder;
    KELM_STRING template_file_name;
    KELM_STRING target_file_name;
    KELM_STRING description;
    int32_t colour_mode = 0;
    PLAYER* player = nullptr;
    COACH* coach = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    IMAGE canvas;
    KELM_STRING error_text;
    bool away = false;
    std::vector<PICTURE_ELEMENT*> elements;  // owned

private:
    void set_error(const char* text, const char* name = nullptr);
    void draw_text_element(PICTURE_ELEMENT& element);
    void draw_image_element(PICTURE_ELEMENT& element, const PICTURE_TEXT_SOURCES& sources,
                            const FOLDER* picture_folder, const char* picture_file_name);
    bool load_element_image(PICTURE_ELEMENT& element, const PICTURE_TEXT_SOURCES& sources,
                            const FOLDER* picture_folder, const char* picture_file_name, IMAGE* image);
    bool load_person_picture(PICTURE_ELEMENT& element, const FOLDER* picture_folder,
                             const char* picture_file_name, IMAGE* image);
};

class PICTURE_BUILDER_PARSER : public XML_PARSER {
public:
    explicit PICTURE_BUILDER_PARSER(PICTURE_BUILDER* owner) : builder(owner) {}
    void start_tag(const char* name, const char** attributes) override;
    // A damaged template fails its picture; it never ends the program.
    void on_parse_error(const char* error_text, const char* context, int32_t line) override;

    PICTURE_BUILDER* builder;
    bool failed = false;
};

// The font of the program's font table whose name is this (any case); -1
// when none is loaded.
int32_t find_picture_font(const char* name);
