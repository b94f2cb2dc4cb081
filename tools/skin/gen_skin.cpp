// Makes the skins of the manifest from the manifest, the pictures the build
// rendered from our drawings and the fonts of Debian packages: each skin's
// text files in the formats the skin loader reads, its pictures as PNG
// files, its fonts with their copyright files, and skin_names.h, the names
// every call site looks up.
//
//   gen_skin MANIFEST SKINS_FOLDER HEADER RENDERED_FOLDER
//
// RENDERED_FOLDER holds each drawing as <drawing>_<width>x<height>.png, made
// by the build from data/skin-art; a picture made of several drawings lays
// them over one another in the order named.
//
// A skin folder is made whole beside the old one and then put in its place,
// so a failed run leaves the previous skin.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/text_draw.h"

namespace fs = std::filesystem;

namespace {

using PAIRS = std::vector<std::pair<std::string, std::string>>;

// The look every style set starts from, in the order the loader reads the
// keys: colours, frame, font and gaps; only colours and numbers.
const PAIRS base_look = {
    {"image_filename", ""},
    {"image_path", "$HERE/../images"},
    {"shading_type", "6"},
    {"fg_colour", "#E8EEF6"},
    {"bg_colour", "#1B2A41"},
    {"fading_colour", "#0E1622"},
    {"highlight_colour", "#3A6EA5"},
    {"highlight_text_colour", "#FFFFFF"},
    {"active_colour", "#2E4A6B"},
    {"active_text_colour", "#FFFFFF"},
    {"shading_base_colour", "#2E4A6B"},
    {"mouse_over_colour", "#35577E"},
    {"mouse_over_text_colour", "#FFFFFF"},
    {"flashing_colour", "#C04040"},
    {"flashing_text_colour", "#FFFFFF"},
    {"disabled_colour", "#2A3444"},
    {"disabled_text_colour", "#7D8898"},
    {"underline_colour", "#00000000"},  // text is underlined only where a style asks
    {"visible", "1"},
    {"shading_flags", "15"},
    {"font_id", "255"},
    {"font_name", "DejaVuSans"},
    {"font_x_sz", "13"},
    {"font_y_sz", "13"},
    {"border_left_gap", "-1"},
    {"border_right_gap", "-1"},
    {"border_top_gap", "-1"},
    {"border_bottom_gap", "-1"},
    {"cell_left_gap", "2"},
    {"cell_right_gap", "2"},
    {"cell_top_gap", "1"},
    {"cell_bottom_gap", "1"},
    {"x_spacing", "0"},
    {"y_spacing", "0"},
    {"scrollbar_button_width", "16"},
    {"scrollbar_slider_width", "11"},
    {"grid_scrollbar_width", "16"},
    {"grid_two_tone_value", "21"},
};

struct IMAGE_ENTRY {
    std::string name, file;
    int width = 0, height = 0;
    // The drawings laid over one another, or none for a background blend
    // from top to bottom.
    std::vector<std::string> layers;
    std::string top, bottom;
    // "" the whole picture, or "fill_N" (the left N twentieths, N 1 to 20:
    // the steps of the rating bars).
    std::string shape;
};

// N of a "fill_N" shape (1 to 20), else 0.
int fill_twentieths(const std::string& shape)
{
    if (shape.rfind("fill_", 0) != 0 || shape.size() < 6 || shape.size() > 7)
        return 0;
    int n = 0;
    for (size_t i = 5; i < shape.size(); ++i) {
        if (shape[i] < '0' || shape[i] > '9')
            return 0;
        n = n * 10 + (shape[i] - '0');
    }
    return n >= 1 && n <= 20 ? n : 0;
}

struct FONT_ENTRY {
    std::string file, package, package_file;
};

// A start-up picture of the installed data (beside the skins, not in one).
struct PICTURE_ENTRY {
    std::string file, kind;  // kind: strip, text, art, background
    int width = 0, height = 0;
    std::string colour, text;  // art: the drawings in place of the colour
};

struct SKIN {
    std::string name;
    PAIRS defaults;
    std::vector<std::pair<std::string, PAIRS>> styles;  // file -> pairs
    std::vector<std::string> style_names;
    PAIRS constants, colours;
    std::vector<IMAGE_ENTRY> images;
    // The style sets' state pictures: files of the images folder that
    // images.cfg does not list.
    std::vector<IMAGE_ENTRY> states;
    std::vector<FONT_ENTRY> fonts;
    std::vector<PICTURE_ENTRY> pictures;
};

bool fail(const std::string& message)
{
    std::fprintf(stderr, "gen_skin: %s\n", message.c_str());
    return false;
}

bool write_pairs(const fs::path& file, const PAIRS& pairs)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const auto& [key, value] : pairs)
        out << key << "\n\t" << value << "\n";
    out.close();
    return out.good() || fail("cannot write " + file.string());
}

bool read_manifest(const char* path, std::vector<SKIN>* skins)
{
    std::ifstream in(path);
    if (!in)
        return fail(std::string("cannot read ") + path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        const std::string where = std::string(path) + ":" + std::to_string(number) + ": ";
        if (kind == "skin") {
            SKIN skin;
            std::getline(words >> std::ws, skin.name);
            skins->push_back(skin);
            continue;
        }
        if (skins->empty())
            return fail(where + "an entry before any skin");
        SKIN& skin = skins->back();
        if (kind == "defaults") {
            std::string key, value;
            words >> key >> value;
            skin.defaults.emplace_back(key, value);
        } else if (kind == "style") {
            std::string name, file, override_text;
            words >> name >> file;
            std::map<std::string, std::string> overrides;
            while (words >> override_text) {
                const size_t equals = override_text.find('=');
                if (equals == std::string::npos)
                    return fail(where + "an override without '='");
                overrides[override_text.substr(0, equals)] = override_text.substr(equals + 1);
            }
            PAIRS pairs{{"name", name}};
            for (const auto& [key, value] : base_look) {
                auto found = overrides.find(key);
                pairs.emplace_back(key, found != overrides.end() ? found->second : value);
                if (found != overrides.end())
                    overrides.erase(found);
            }
            // Option flags ("ssf_wrap_text=1") are off unless a style names
            // them, so they follow the base look instead of standing in it.
            for (auto flag = overrides.begin(); flag != overrides.end();) {
                const std::string& key = flag->first;
                if (key.rfind("ssf_", 0) != 0 && key.rfind("ssef_", 0) != 0 && key.rfind("sssf_", 0) != 0) {
                    ++flag;
                    continue;
                }
                pairs.emplace_back(key, flag->second);
                flag = overrides.erase(flag);
            }
            if (!overrides.empty())
                return fail(where + "unknown style key " + overrides.begin()->first);
            skin.styles.emplace_back(file, pairs);
            skin.style_names.push_back(name);
        } else if (kind == "constant") {
            std::string name, type, value;
            words >> name >> type >> value;
            skin.constants.emplace_back(name, type + " " + value);
        } else if (kind == "image" || kind == "state") {
            IMAGE_ENTRY image;
            std::string source;
            if (kind == "image")
                words >> image.name;
            words >> image.file >> image.width >> image.height >> source;
            if (source == "art") {
                std::string layers;
                words >> layers;
                for (size_t start = 0; start <= layers.size();) {
                    const size_t plus = std::min(layers.find('+', start), layers.size());
                    image.layers.push_back(layers.substr(start, plus - start));
                    start = plus + 1;
                }
                for (const std::string& layer : image.layers)
                    if (layer.size() < 5 || layer.compare(layer.size() - 4, 4, ".svg") != 0)
                        return fail(where + "a drawing that is not an .svg file: " + layer);
            } else if (source == "blend" && kind == "image") {
                words >> image.top >> image.bottom;
            } else {
                return fail(where + "a picture source that is neither art nor blend: " + source);
            }
            words >> image.shape;
            if (!image.shape.empty() && fill_twentieths(image.shape) == 0)
                return fail(where + "an unknown picture shape " + image.shape);
            if (image.width <= 0 || image.height <= 0 || image.width > 4096 || image.height > 4096)
                return fail(where + "a picture size out of range");
            (kind == "image" ? skin.images : skin.states).push_back(image);
        } else if (kind == "colour") {
            std::string name, value;
            words >> name >> value;
            skin.colours.emplace_back(name, value);
        } else if (kind == "picture") {
            PICTURE_ENTRY picture;
            words >> picture.file >> picture.kind >> picture.width >> picture.height >> picture.colour;
            std::getline(words >> std::ws, picture.text);
            if (picture.colour.empty())
                return fail(where + "a field is missing");
            if (picture.width <= 0 || picture.height <= 0 || picture.width > 4096 || picture.height > 4096)
                return fail(where + "a picture size out of range");
            if (picture.kind != "strip" && picture.kind != "text" && picture.kind != "art" &&
                picture.kind != "background")
                return fail(where + "unknown picture kind " + picture.kind);
            skin.pictures.push_back(picture);
            words.clear();
        } else if (kind == "font") {
            FONT_ENTRY font;
            words >> font.file >> font.package >> font.package_file;
            skin.fonts.push_back(font);
        } else {
            return fail(where + "unknown entry " + kind);
        }
        if (words.fail() && !words.eof())
            return fail(where + "a field is missing");
    }
    return !skins->empty() || fail("no skin in the manifest");
}

uint32_t channel_blend(uint32_t a, uint32_t b, int step, int steps, int shift)
{
    const int from = int((a >> shift) & 0xFF), to = int((b >> shift) & 0xFF);
    return uint32_t(from + (to - from) * step / (steps > 1 ? steps - 1 : 1)) << shift;
}

// The rendered drawing of the given size, from the folder the build made.
bool load_drawing(const fs::path& rendered, const std::string& layer, int width, int height, IMAGE* picture)
{
    const std::string stem = fs::path(layer).stem().string();
    const std::string file = stem + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    FOLDER folder;
    if (!folder.set_path_if_exists(rendered.c_str()) || !load_image(picture, &folder, file.c_str(), -1, -1))
        return fail("no rendering " + (rendered / file).string() + " of " + layer);
    if (picture->width != width || picture->height != height)
        return fail((rendered / file).string() + " is not " + std::to_string(width) + "x" + std::to_string(height));
    return true;
}

// Lays the straight-alpha pixel over the one below.
uint32_t over(uint32_t top, uint32_t below)
{
    const uint32_t ta = top >> 24, ba = below >> 24;
    const uint32_t out = ta + ba * (255 - ta) / 255;
    if (out == 0)
        return 0;
    uint32_t colour = out << 24;
    for (int shift : {0, 8, 16}) {
        const uint32_t tc = (top >> shift) & 0xFF, bc = (below >> shift) & 0xFF;
        colour |= ((tc * ta + bc * ba * (255 - ta) / 255) / out) << shift;
    }
    return colour;
}

// The picture of the drawings laid in order; false (with the reason) when
// one is missing or the whole draws nothing, so no blank square ships.
bool compose_drawings(const fs::path& rendered, const std::vector<std::string>& layers, int width, int height,
                      IMAGE* picture, const std::string& what)
{
    picture->init(width, height);
    picture->reset_clip();
    picture->clear(0, true);
    for (const std::string& layer : layers) {
        IMAGE drawing;
        if (!load_drawing(rendered, layer, width, height, &drawing))
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                *picture->pixel_at(x, y) = over(*drawing.pixel_at(x, y), *picture->pixel_at(x, y));
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (*picture->pixel_at(x, y) >> 24 != 0)
                return true;
    return fail(what + " draws nothing");
}

bool make_picture(const fs::path& folder, const fs::path& rendered, const IMAGE_ENTRY& entry)
{
    IMAGE picture(entry.width, entry.height);
    if (!entry.layers.empty()) {
        if (!compose_drawings(rendered, entry.layers, entry.width, entry.height, &picture, entry.file))
            return false;
    } else {
        uint32_t top = 0, bottom = 0;
        parse_color(entry.top.c_str(), &top);
        parse_color(entry.bottom.c_str(), &bottom);
        for (int y = 0; y < entry.height; ++y) {
            uint32_t colour = 0;
            for (int shift : {0, 8, 16, 24})
                colour |= channel_blend(top, bottom, y, entry.height, shift);
            picture.fill_rectangle(0, y, entry.width - 1, y, colour, false);
        }
    }
    // A rating bar's step keeps the left twentieths of its drawing; the
    // pixel the edge cuts keeps the share it covers.
    if (const int twentieths = fill_twentieths(entry.shape); twentieths > 0) {
        const double edge = entry.width * twentieths / 20.0;
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x) {
                uint32_t* pixel = picture.pixel_at(x, y);
                const double cover = std::clamp(edge - x, 0.0, 1.0);
                const auto alpha = uint32_t(std::lround((*pixel >> 24) * cover));
                *pixel = (*pixel & 0x00FFFFFFu) | (alpha << 24);
            }
    }
    FOLDER target;
    if (!target.set_path_if_exists(folder.c_str()))
        return fail("no folder " + folder.string());
    return save_png_image_file(&picture, &target, entry.file.c_str()) ||
           fail("cannot write " + (folder / entry.file).string());
}

// A soft disc: coverage of the pixel at (x, y) by a disc at (cx, cy).
double disc_coverage(double x, double y, double cx, double cy, double radius)
{
    const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    return std::clamp(radius + 0.5 - distance, 0.0, 1.0);
}

void blend_disc(IMAGE* picture, double cx, double cy, double radius, uint32_t colour)
{
    const int x1 = std::max(0, int(cx - radius - 1)), x2 = std::min(picture->width - 1, int(cx + radius + 1));
    const int y1 = std::max(0, int(cy - radius - 1)), y2 = std::min(picture->height - 1, int(cy + radius + 1));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double cover = disc_coverage(x, y, cx, cy, radius) * double(colour >> 24) / 255.0;
            uint32_t* pixel = picture->pixel_at(x, y);
            const uint32_t alpha = std::max(*pixel >> 24, uint32_t(std::lround(cover * 255)));
            if (cover > 0)
                *pixel = (alpha << 24) | (colour & 0xFFFFFFu);
        }
}

// The busy strip: frames side by side, a ring of dots whose bright head
// goes round once over the strip.
void draw_strip(IMAGE* picture, const PICTURE_ENTRY& entry, uint32_t colour)
{
    const int frames = 30, dots = 10;
    const int side = entry.width / frames;
    const double pi = std::acos(-1.0);
    for (int frame = 0; frame < frames; ++frame) {
        const double head = 2 * pi * frame / frames;
        const double cx = frame * side + side / 2.0, cy = entry.height / 2.0;
        const double ring = std::min(side, entry.height) * 0.36;
        for (int dot = 0; dot < dots; ++dot) {
            const double angle = head - 2 * pi * dot / dots;
            const uint32_t alpha = uint32_t(255 - dot * 200 / dots);
            blend_disc(picture, cx + ring * std::sin(angle), cy - ring * std::cos(angle),
                       std::min(side, entry.height) * 0.08, (alpha << 24) | (colour & 0xFFFFFFu));
        }
    }
}

// The game's own font when it can be opened; -1 draws no text.
int picture_font(const fs::path& fonts)
{
    static int font = -2;
    if (font != -2)
        return font;
    start_font_system();
    FOLDER folder;
    font = folder.set_path_if_exists(fonts.c_str()) ? load_font(&folder, "DejaVuSans-Bold.ttf", "gen_skin", -1) : -1;
    return font;
}

void draw_centred_text(IMAGE* picture, const std::string& text, int font, int size, int y, uint32_t colour)
{
    if (font < 0 || text.empty())
        return;
    const int width = text_width(picture, text.c_str(), font, size, size);
    draw_text(picture, (picture->width - width) / 2, y, text.c_str(), font, size, size, colour, 0, 0);
}

bool make_data_picture(const fs::path& folder, const fs::path& fonts, const fs::path& rendered,
                       const PICTURE_ENTRY& entry)
{
    uint32_t colour = 0;
    if (entry.kind != "art")
        parse_color(entry.colour.c_str(), &colour);
    IMAGE picture(entry.width, entry.height);
    picture.reset_clip();
    picture.clear(0, true);
    if (entry.kind == "art") {
        if (!compose_drawings(rendered, {entry.colour}, entry.width, entry.height, &picture, entry.file))
            return false;
    } else if (entry.kind == "strip") {
        draw_strip(&picture, entry, colour);
    } else if (entry.kind == "background") {
        // The start-up background: the colour at the top darkening to a
        // quarter of it at the bottom.
        for (int y = 0; y < entry.height; ++y) {
            const double shade = 1.0 - 0.75 * y / std::max(1, entry.height - 1);
            const uint32_t r = uint32_t(((colour >> 16) & 0xFF) * shade), g = uint32_t(((colour >> 8) & 0xFF) * shade),
                           b = uint32_t((colour & 0xFF) * shade);
            picture.fill_rectangle(0, y, entry.width - 1, y, 0xFF000000u | (r << 16) | (g << 8) | b, false);
        }
    } else {
        const int font = picture_font(fonts);
        const int size = entry.height * 3 / 5;
        draw_centred_text(&picture, entry.text, font, size, (entry.height - size) / 2, colour);
    }
    FOLDER target;
    fs::create_directories(folder);
    if (!target.set_path_if_exists(folder.c_str()))
        return fail("no folder " + folder.string());
    return save_png_image_file(&picture, &target, entry.file.c_str()) ||
           fail("cannot write " + (folder / entry.file).string());
}

bool copy_fonts(const fs::path& folder, const SKIN& skin)
{
    fs::create_directories(folder);
    std::vector<std::string> packages;
    for (const FONT_ENTRY& font : skin.fonts) {
        fs::path source;
        std::error_code walk_error;
        for (fs::recursive_directory_iterator it("/usr/share/fonts", walk_error), end; !walk_error && it != end;
             it.increment(walk_error))
            if (it->path().filename() == font.package_file && source.empty())
                source = it->path();
        if (source.empty())
            return fail("font " + font.package_file + " not found: install " + font.package +
                        " (tools/install-deps)");
        std::error_code error;
        fs::copy_file(source, folder / font.file, fs::copy_options::overwrite_existing, error);
        if (error)
            return fail("cannot copy " + source.string());
        bool listed = false;
        for (const std::string& package : packages)
            listed = listed || package == font.package;
        if (!listed)
            packages.push_back(font.package);
    }
    for (const std::string& package : packages) {
        const fs::path copyright = fs::path("/usr/share/doc") / package / "copyright";
        std::error_code error;
        fs::copy_file(copyright, folder / (package + ".copyright"), fs::copy_options::overwrite_existing, error);
        if (error)
            return fail("cannot copy " + copyright.string());
    }
    return true;
}

bool make_skin(const fs::path& skins, const fs::path& rendered, const SKIN& skin)
{
    const fs::path partial = skins / (skin.name + ".partial");
    fs::remove_all(partial);
    fs::create_directories(partial);
    bool ok = write_pairs(partial / "defaults.cfg", skin.defaults);
    for (const auto& [file, pairs] : skin.styles)
        ok = ok && write_pairs(partial / "style_sets" / file, pairs);
    ok = ok && write_pairs(partial / "constants" / "areas.cfg", skin.constants);
    PAIRS image_pairs;
    for (const IMAGE_ENTRY& image : skin.images)
        image_pairs.emplace_back(image.name, image.file);
    ok = ok && write_pairs(partial / "images" / "images.cfg", image_pairs);
    for (const IMAGE_ENTRY& image : skin.images)
        ok = ok && make_picture(partial / "images", rendered, image);
    for (const IMAGE_ENTRY& state : skin.states)
        ok = ok && make_picture(partial / "images", rendered, state);
    ok = ok && write_pairs(partial / "colours" / "colours.cfg", skin.colours);
    ok = ok && copy_fonts(partial / "fonts", skin);
    if (!ok) {
        fs::remove_all(partial);
        return false;
    }
    fs::remove_all(skins / skin.name);
    fs::rename(partial, skins / skin.name);
    // The start-up pictures go into the data folder that holds the skins.
    for (const PICTURE_ENTRY& picture : skin.pictures)
        if (!make_data_picture(skins.parent_path(), skins / skin.name / "fonts", rendered, picture))
            return false;
    return true;
}

std::string identifier(const std::string& name)
{
    std::string id;
    for (char c : name)
        id += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_');
    return id;
}

bool write_header(const char* path, const std::vector<SKIN>& skins)
{
    std::ostringstream out;
    out << "#pragma once\n// Made by tools/skin/gen_skin from tools/skin/manifest.txt: the names the\n"
           "// program looks up in its skin. Do not edit; change the manifest.\n\n";
    const SKIN& skin = skins.front();
    out << "constexpr const char* SKIN_" << identifier(skin.name) << " = \"" << skin.name << "\";\n\n";
    auto emit = [&](const char* prefix, const std::vector<std::string>& names, const char* array) {
        for (const std::string& name : names)
            out << "constexpr const char* " << prefix << identifier(name) << " = \"" << name << "\";\n";
        out << "constexpr const char* " << array << "[] = {";
        for (size_t i = 0; i < names.size(); ++i)
            out << (i ? ", " : "") << prefix << identifier(names[i]);
        out << "};\n\n";
    };
    std::vector<std::string> constants, images, colours;
    for (const auto& pair : skin.constants)
        constants.push_back(pair.first);
    for (const IMAGE_ENTRY& image : skin.images)
        images.push_back(image.name);
    for (const auto& pair : skin.colours)
        colours.push_back(pair.first);
    emit("STYLE_", skin.style_names, "SKIN_STYLE_SETS");
    emit("CONSTANT_", constants, "SKIN_CONSTANTS");
    emit("IMAGE_", images, "SKIN_IMAGES");
    emit("COLOUR_", colours, "SKIN_COLOURS");
    const std::string text = out.str();
    // Rewritten only when it changes, so nothing recompiles for nothing.
    std::ifstream old(path, std::ios::binary);
    std::stringstream old_text;
    old_text << old.rdbuf();
    if (old && old_text.str() == text)
        return true;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return file.good() || fail(std::string("cannot write ") + path);
}

}  // namespace

int main(int count, char** args)
{
    if (count != 5) {
        std::fprintf(stderr, "usage: gen_skin MANIFEST SKINS_FOLDER HEADER RENDERED_FOLDER\n");
        return 2;
    }
    std::vector<SKIN> skins;
    if (!read_manifest(args[1], &skins))
        return 1;
    fs::create_directories(args[2]);
    for (const SKIN& skin : skins)
        if (!make_skin(args[2], args[4], skin))
            return 1;
    return write_header(args[3], skins) ? 0 : 1;
}
