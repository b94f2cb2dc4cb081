/*
 * Exercises WM_STYLE_SET along its two input paths, the keyed text file and the versioned binary
 * record, and then what a style yields: defaults, state images, heights and text style bits. The
 * text tests write their keys into a temporary skin tree and read them back through CONFIG_FILE.
 * The record tests build bytes field by field with old_record() and read them from a
 * MEMORY_DEVICE. Tests that look pictures up work on the process-wide image_cache and its lookup
 * flags, so they put the flags back, while TEST_PICTURES purges the cache before and after.
 */
#include "ui/wm/style_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/wm/test_pictures_support.h"
#include "ui/wm/frames.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// The order of this list matters: tests overwrite entry 0 as the picture's name and entry 1 as its
// folder, by index.
const SKIN_KEYS& required_keys = required_style_keys;

using KEYS = std::vector<std::pair<std::string, std::string>>;

// Gives each test a skin tree of its own, with style_sets beside images, so that "$HERE/../images"
// names a folder that exists.
class StyleSetText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty TMPDIR counts as unset, else the pattern would start at the root directory.
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_style_XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, which is why it gets the string's
        // own buffer and why root is taken from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "skin" / "style_sets");
        fs::create_directories(root / "skin" / "images");
        ASSERT_TRUE(folder.set_path_if_exists((root / "skin" / "style_sets").c_str()));
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes the style file (key line, tab-indented value) and reads it.
    bool read(const KEYS& keys, WM_STYLE_SET* style, WM_LYT_APP_INFO* app = nullptr,
              bool with_folder = true)
    {
        // Opening truncates the file, so a test may call read() several times and no key of an
        // earlier call remains.
        std::ofstream out(root / "skin" / "style_sets" / "test.ss", std::ios::binary);
        for (const auto& [key, value] : keys)
            out << key << "\n\t" << value << "\n";
        // Closed before CONFIG_FILE opens the same file, else the keys could still sit in the
        // stream's buffer.
        out.close();
        CONFIG_FILE file(&folder, "test.ss", true);
        return style->read_text(&file, app, with_folder ? &folder : nullptr);
    }

    // Takes the list by value, leaving required_keys untouched, and appends the extra keys, so
    // they are written after the required ones.
    static KEYS with(KEYS keys, const KEYS& more)
    {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    }

    // The remaining keys keep their order, which the missing-key test depends on: it checks how
    // far the reading got.
    static KEYS without(const std::string& key)
    {
        KEYS keys;
        for (const auto& pair : required_keys)
            if (pair.first != key)
                keys.push_back(pair);
        return keys;
    }

    fs::path root;
    // Stands for the style_sets folder: CONFIG_FILE finds test.ss in it, and read_text() resolves
    // $HERE against it.
    FOLDER folder;
};

TEST(StyleSet, ANewStyleSetHoldsTheDefaults)
{
    WM_STYLE_SET style;
    EXPECT_EQ(style.ssf_flags, 5u);
    EXPECT_EQ(style.ssef_flags, 0u);
    EXPECT_EQ(style.sssf_flags, 238);
    EXPECT_EQ(style.shading_flags, 255);
    EXPECT_EQ(style.shading_type, 1);
    EXPECT_EQ(style.font_id, 255);
    EXPECT_EQ(style.fg_colour, 0xFFFFFFFFu);
    EXPECT_EQ(style.bg_colour, 0xFF000000u);
    EXPECT_EQ(style.underline_colour, 0u);
    // In these fields -1 means not given: a border gap then follows the frame's thickness and a
    // font size the font's own.
    for (int16_t gap : {style.border_left_gap, style.border_right_gap, style.border_top_gap,
                        style.border_bottom_gap, style.cell_left_gap, style.cell_right_gap,
                        style.cell_top_gap, style.cell_bottom_gap, style.font_x_sz, style.font_y_sz})
        EXPECT_EQ(gap, -1);
    EXPECT_EQ(style.scrollbar_button_width, 15);
    EXPECT_EQ(style.scrollbar_slider_width, 10);
    EXPECT_EQ(style.grid_two_tone_value, 20);

    style.set_name("BUTTON");
    // Moved off its default of 5 first, so that the check after reset() can tell a restored value
    // from an untouched one.
    style.ssf_flags = 0;
    style.reset();
    EXPECT_EQ(style.ssf_flags, 5u);
    EXPECT_STREQ(style.name, "BUTTON");  // reset keeps the name
    style.set_name("");
    EXPECT_EQ(style.name, nullptr);
}

TEST_F(StyleSetText, RequiredKeysOnlyClearTheFlagWordsButKeepTheRetentionDefault)
{
    WM_STYLE_SET style;
    ASSERT_TRUE(read(required_keys, &style));
    // The default 5 is gone: reading a text starts both drawing words at zero, and a flag is set
    // only by a key. The retention word below keeps its default 238 instead.
    EXPECT_EQ(style.ssf_flags, 0u);
    EXPECT_EQ(style.ssef_flags, 0u);
    EXPECT_EQ(style.sssf_flags, 238);
    EXPECT_EQ(style.shading_type, 6);
    EXPECT_EQ(style.fg_colour, 0xFF112233u);
    EXPECT_EQ(style.active_colour, 0xFF000004u);
    EXPECT_EQ(style.mouse_over_colour, 0u);
    EXPECT_EQ(style.font_id, 3);
    EXPECT_EQ(style.font_y_sz, 13);
    EXPECT_EQ(style.grid_two_tone_value, 21);
    // The picture name's key has to be present, as the missing-key test shows, yet it leaves no
    // name here.
    EXPECT_EQ(style.image_filename, nullptr);
    EXPECT_STREQ(style.image_path, "$DATA/images");
}

TEST_F(StyleSetText, DrawingFlagsSplitIntoTheTwoWordsAndLaterFlagKeysOverride)
{
    WM_STYLE_SET style;
    // The shift binds before the or, so the value is 5 in the low 16 bits and 3 in the high ones.
    // The low half goes to ssf_flags and the high half to ssef_flags; then ssf_draw_border, read
    // later, clears bit 0 and turns 5 into 4.
    ASSERT_TRUE(read(with(required_keys, {{"drawing_flags", std::to_string(5 | 3 << 16)},
                                          {"ssf_draw_border", "0"}}),
                     &style));
    EXPECT_EQ(style.ssf_flags, 4u);
    EXPECT_EQ(style.ssef_flags, 3u);

    // The skin files' own spellings, the older ssf_ names of extended bits,
    // and the order: the ssef_ key comes after its older name.
    ASSERT_TRUE(read(with(required_keys, {{"ssef_auto_actiavte", "1"},
                                          {"ssf_up_arrow", "1"},
                                          {"ssef_up_arrow", "0"},
                                          {"ssf_sb_horizontal", "1"},
                                          {"ssf_top_align_text", "1"},
                                          {"ssef_grid_underline_y_spacing", "256"},
                                          {"sssf_retain_width", "1"},
                                          {"sssf_retain_left_border", "0"}}),
                     &style));
    // The bits come from ssef_auto_actiavte and ssf_sb_horizontal. The up arrow is set under its
    // older name and cleared again by the ssef_ key, and the 3 from the first read is gone because
    // each read starts over.
    EXPECT_EQ(style.ssef_flags, 0x80u | 0x200u);  // 256's low byte is 0
    EXPECT_EQ(style.ssf_flags, uint32_t(SSF_TOP_ALIGN_TEXT));
    // Retention keys edit the default rather than a zeroed word: 238 | 1 is 239, and without bit 2
    // that leaves 237.
    EXPECT_EQ(style.sssf_flags, (238 | 1) & ~2);
}

TEST_F(StyleSetText, AFontNameTheSkinLacksGivesTheDefaultFont)
{
    WM_LYT_APP_INFO app;
    WM_LYT_FONT_INFO* font = app.add_font();
    font->set_name("DejaVuSans");
    font->font_slot = 30;
    WM_STYLE_SET style;
    // Three cases in turn: a name the application lacks gives 255, a known one gives its slot 30,
    // and an empty one leaves the 3 that the required keys set.
    ASSERT_TRUE(read(with(required_keys, {{"font_name", "NoSuchFont"}}), &style, &app));
    EXPECT_EQ(style.font_id, 255);
    ASSERT_TRUE(read(with(required_keys, {{"font_name", "DejaVuSans"}}), &style, &app));
    EXPECT_EQ(style.font_id, 30);
    ASSERT_TRUE(read(with(required_keys, {{"font_name", ""}}), &style, &app));
    EXPECT_EQ(style.font_id, 3);
    font->font_slot = 255;  // nothing to release at the end
}

TEST_F(StyleSetText, AMissingRequiredKeyStopsTheReadingWhereItIs)
{
    WM_STYLE_SET style;
    // Neither 7 nor 9 is the default, which is 255 for both, so these values show that the fields
    // were left alone and not reset.
    style.shading_flags = 7;
    style.font_id = 9;
    ASSERT_FALSE(read(without("visible"), &style));
    // Read before the missing key...
    EXPECT_EQ(style.fg_colour, 0xFF112233u);
    EXPECT_EQ(style.shading_type, 6);
    // The words are cleared before "visible" is reached. A failed read therefore leaves a partly
    // changed style, and a caller has to look at the result.
    EXPECT_EQ(style.ssf_flags, 0u);
    // ...and not after it.
    EXPECT_EQ(style.shading_flags, 7);
    EXPECT_EQ(style.font_id, 9);

    WM_STYLE_SET other;
    ASSERT_FALSE(read(without("grid_two_tone_value"), &other));
    EXPECT_EQ(other.grid_scrollbar_width, 16);
    // 20 is the default; the file would have given 21. The key before it was still stored.
    EXPECT_EQ(other.grid_two_tone_value, 20);
    ASSERT_FALSE(read(without("image_filename"), &other));
}

TEST_F(StyleSetText, AnImagePathFromHereResolvesAgainstTheStyleFilesFolder)
{
    KEYS keys = required_keys;
    keys[1].second = "$HERE/../images";
    WM_STYLE_SET style;
    ASSERT_TRUE(read(keys, &style));
    FOLDER sibling;
    ASSERT_TRUE(sibling.set_path_if_exists((root / "skin" / "images").c_str()));
    // The expected text comes from a FOLDER set straight to the images directory, so both sides
    // are compared in macro form whatever the temporary path is.
    const std::string expected = sibling.get_macro_path(nullptr);
    EXPECT_EQ(style.image_path, expected);
    EXPECT_EQ(style.image_path[0], '$');
    // The stored text must also work in the other direction: set as a path, it leads back to the
    // same folder.
    FOLDER back;
    ASSERT_TRUE(back.set_path(style.image_path));
    EXPECT_TRUE(back.is_same(&sibling));

    // Without the file's folder the application's configuration folder stands in.
    ASSERT_TRUE(read(keys, &style, nullptr, false));
    EXPECT_STREQ(style.image_path, "$APPDATA/config");
}

TEST_F(StyleSetText, AFolderNamingAnUnknownMacroIsKeptButNeverResolved)
{
    // Resolving a macro nobody knows ends the program: such a text from a
    // skin file is stored as written and no picture is looked up under it.
    TEST_PICTURES pictures(&image_cache);
    const int32_t saved_flags = image_cache_lookup_flags;
    image_cache_lookup_flags = 0;  // every lookup would leave an entry
    KEYS keys = required_keys;
    keys[0].second = "button";
    // The second text begins with the letters of $HERE but goes on, so it checks that a macro is
    // matched by its whole name and not by its beginning.
    for (const char* path : {"$NOSUCHMACRO/images", "$HEREX/../images"}) {
        keys[1].second = path;
        WM_STYLE_SET style;
        ASSERT_TRUE(read(keys, &style));
        EXPECT_STREQ(style.image_path, path);
        // The images count as built although no lookup took place.
        EXPECT_EQ(style.state_images_built, 1);
    }
    EXPECT_EQ(pictures.entry("button"), nullptr) << "nothing was looked up";
    image_cache_lookup_flags = saved_flags;
    EXPECT_TRUE(skin_folder_text_usable("$DATA/images"));
    // A relative path names no macro at all and is usable too.
    EXPECT_TRUE(skin_folder_text_usable("../images"));
    EXPECT_FALSE(skin_folder_text_usable("$NOSUCHMACRO"));
}

TEST(StyleSet, StateImagesTakeEachSlotsSuffixAndTheLongAlternateNameFirst)
{
    // The pictures come from the process-wide cache, looked up with its
    // state-image mode in the style's folder.
    TEST_PICTURES pictures(&image_cache);
    // Restores the flags in a destructor because the ASSERT further down may leave the test early.
    struct FLAGS_BACK {
        int32_t saved = image_cache_lookup_flags;
        ~FLAGS_BACK() { image_cache_lookup_flags = saved; }
    } flags_back;
    image_cache_lookup_flags = IMAGE_CACHE_LOOKUP_ONLY;
    // Has to be set before the add() calls, which copy it into each entry, and has to equal the
    // style's image_path for the lookups to match.
    pictures.folder = "$DATA/buttons";
    pictures.add("button", 4, 4, 0xFF000000);
    pictures.add("button_over", 4, 4, 0xFF000000);
    pictures.add("button_alt", 4, 4, 0xFF000000);
    pictures.add("button_more_over", 4, 4, 0xFF000000);
    WM_STYLE_SET style;
    style.set_image_filename("button");
    std::snprintf(style.image_path, sizeof style.image_path, "%s", "$DATA/buttons");
    style.build_state_images();
    EXPECT_EQ(style.state_images_built, 1);
    EXPECT_NE(style.state_images[0], nullptr);
    EXPECT_NE(style.state_images[4], nullptr);
    EXPECT_NE(style.state_images[11], nullptr);
    EXPECT_NE(style.state_images[32], nullptr);
    EXPECT_EQ(style.state_images[1], nullptr);
    // Only the short alternate name exists so far, so slot 11 falls back to it. Once the long name
    // is added below, a rebuild prefers that one.
    EXPECT_EQ(style.state_images[11]->pieces[WM_FRAMED_MID_MID], pictures.picture("button_alt"));
    EXPECT_EQ(pictures.entry("button_up"), nullptr) << "looked up only, never added";

    pictures.add("button_alternate", 4, 4, 0xFF000000);
    style.build_state_images();
    EXPECT_EQ(style.state_images[11]->pieces[WM_FRAMED_MID_MID], pictures.picture("button_alternate"));

    // A copy shares the pictures; freeing both gives every one back.
    WM_STYLE_SET copy;
    copy.copy_from(&style);
    // One holder for each style, although the first was built twice: a rebuild gives back what the
    // earlier build held.
    EXPECT_EQ(pictures.held("button"), 2);
    copy.free_state_images();
    style.free_state_images();
    EXPECT_EQ(pictures.total_held(), 0);

    // With neither alternate picture, both are asked for, the long name
    // first: misses are remembered in the order they were asked.
    pictures.remove("button_alt");
    pictures.remove("button_alternate");
    // Without the lookup-only mode a miss leaves an entry, and the order of the entries shows the
    // order of the questions.
    image_cache_lookup_flags = 0;
    style.build_state_images();
    int position = 0, alternate = -1, alt = -1;
    for (LLIST_NODE* node = image_cache.entries.first; node != nullptr; node = node->next, ++position) {
        IMAGE_CACHE_ENTRY* entry;
        // The node's payload holds the bytes of a pointer, copied out so that nothing depends on
        // the payload's alignment.
        std::memcpy(&entry, node->payload, sizeof entry);
        if (std::strcmp(entry->file_name, "button_alternate") == 0)
            alternate = position;
        if (std::strcmp(entry->file_name, "button_alt") == 0)
            alt = position;
    }
    ASSERT_GE(alternate, 0);
    // This also proves that the short name was asked for: had it not been found, alt would still
    // be -1 and the comparison would fail.
    EXPECT_LT(alternate, alt);
    EXPECT_EQ(style.state_images[11], nullptr);
    style.free_state_images();
}

TEST(StyleSet, TextHeightSumsGapsAndFontHeightAsUnsigned16BitValues)
{
    IMAGE screen(8, 8);
    screen.text_height = 22;
    WM_STYLE_SET style;  // shading type 1 measures as frame style 6: two lines
    // The unset gaps take the frame's two lines above and below: 2 + 2 + 22 = 26. A row adds one
    // pixel, and its unset cell gaps count as 0, giving 27.
    EXPECT_EQ(style.get_text_height(&screen), 2 + 2 + 22);
    EXPECT_EQ(style.get_row_height(&screen), 1 + 0 + 0 + 26);
    style.border_top_gap = -2;
    // Only -1 means unset. -2 is read as the unsigned 65534, and the sum 65558 is not cut back to
    // 16 bits.
    EXPECT_EQ(style.get_text_height(&screen), 65534 + 2 + 22);
    style.border_top_gap = 5;
    style.font_y_sz = 30;
    style.shading_type = 9;
    // The top gap is now given as 5, the bottom one is still unset and takes 4 from frame style 9,
    // and the style's own font size of 30 replaces the screen's 22.
    EXPECT_EQ(style.get_text_height(&screen), 5 + 4 + 30);
}

TEST(StyleSet, TextStyleBitsComeFromTheStyleFlags)
{
    WM_STYLE_SET style;
    style.ssf_flags = SSF_SHADOW_TEXT | SSF_BOTTOM_ALIGN_TEXT | SSF_RIGHT_JUSTIFY_TEXT | SSF_REFLECT_TEXT;
    // An exact comparison, 0xD1: four flags give four bits, and no other bit may appear.
    EXPECT_EQ(style.get_text_style(), 0x01 | 0x10 | 0x40 | 0x80);
}

// ---- The binary record ------------------------------------------------------------

// Writes a style-set record of an older version, field by field as that
// version stored it; colour fields hold distinct numbers.
std::vector<uint8_t> old_record(int32_t version)
{
    MEMORY_DEVICE device;
    // The set alpha byte keeps each written colour different from the 0 that a field absent from
    // the record gets.
    auto colour = [&](uint32_t n) { write_ulong(&device, 0xFF000000u | n); };
    write_long(&device, version);
    put_string_to_data_device(&device, "button");
    put_string_to_data_device(&device, "BUTTON");
    if (version >= 6) {
        // The whole buffer is written, zeros included, so from version 6 on the path takes 2048
        // bytes whatever its text. Older versions store a FOLDER instead.
        char path[2048] = "$DATA/buttons";
        write_chars(&device, reinterpret_cast<uint8_t*>(path), sizeof path);
    } else {
        FOLDER data("$DATA");
        data.put_to_data_device(&device);
    }
    write_long(&device, 7);
    // Numbers belong to fields, not positions: a version without colour 7 skips that number, so
    // shading_base_colour is 8 in every version.
    for (uint32_t n = 1; n <= 6; ++n)
        colour(n);
    if (version >= 5)
        colour(7);
    colour(8);
    if (version >= 2) {
        colour(9);
        colour(10);
    }
    if (version >= 4)
        colour(11);
    if (version >= 3)
        colour(12);
    // The order in the record is not the order of the versions: the two fields of version 9 come
    // before the one of version 8.
    if (version >= 9) {
        colour(13);
        colour(14);
    }
    if (version >= 8)
        colour(15);
    write_char(&device, uint8_t(1));
    write_ulong(&device, 0x123u);
    write_ulong(&device, 0x456u);
    if (version >= 7)
        write_char(&device, uint8_t(0x11));
    write_ushort(&device, 0x800F);
    write_char(&device, uint8_t(4));
    // Sixteen consecutive values, 100 to 115: the first lands in font_x_sz and the last in
    // grid_two_tone_value, so a field skipped or read twice shows at the end.
    for (int16_t n = 100; n < 116; ++n)
        write_short(&device, n);
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

TEST(StyleSetRecord, EveryVersionReadsItsFieldsAndDefaultsTheRest)
{
    for (int32_t version = 2; version <= 9; ++version) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> bytes = old_record(version);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WM_STYLE_SET style;
        ASSERT_TRUE(style.get_from_data_device(&device));
        // Nothing left over means that the reader took exactly the fields this version has.
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_STREQ(style.name, "BUTTON");
        EXPECT_STREQ(style.image_filename, "button");
        EXPECT_EQ(style.shading_type, 7);
        EXPECT_EQ(style.fg_colour, 0xFF000001u);
        EXPECT_EQ(style.active_colour, 0xFF000006u);
        EXPECT_EQ(style.active_text_colour, version >= 5 ? 0xFF000007u : 0u);
        EXPECT_EQ(style.shading_base_colour, 0xFF000008u);
        EXPECT_EQ(style.mouse_over_text_colour, version >= 2 ? 0xFF00000Au : 0u);
        EXPECT_EQ(style.flashing_colour, version >= 4 ? 0xFF00000Bu : 0u);
        EXPECT_EQ(style.flashing_text_colour, version >= 3 ? 0xFF00000Cu : 0u);
        EXPECT_EQ(style.disabled_colour, version >= 9 ? 0xFF00000Du : 0u);
        EXPECT_EQ(style.disabled_text_colour, version >= 9 ? 0xFF00000Eu : 0u);
        EXPECT_EQ(style.underline_colour, version >= 8 ? 0xFF00000Fu : 0u);
        EXPECT_EQ(style.sssf_flags, version >= 7 ? 0x11 : 238);
        EXPECT_EQ(style.ssf_flags, 0x123u);
        EXPECT_EQ(style.ssef_flags, 0x456u);
        EXPECT_EQ(style.shading_flags, 0x800F);
        EXPECT_EQ(style.font_id, 4);
        EXPECT_EQ(style.font_x_sz, 100);
        EXPECT_EQ(style.grid_two_tone_value, 115);
        if (version >= 6)
            EXPECT_STREQ(style.image_path, "$DATA/buttons");
        else
            EXPECT_EQ(style.image_path[0], '$');

        // Written back, it is the newest form and reads the same.
        MEMORY_DEVICE written;
        ASSERT_TRUE(style.put_to_data_device(&written));
        // Writing leaves the position at the end, so the device is rewound before it is read.
        written.seek(0, false);
        WM_STYLE_SET again;
        ASSERT_TRUE(again.get_from_data_device(&written));
        MEMORY_DEVICE rewritten;
        ASSERT_TRUE(again.put_to_data_device(&rewritten));
        ASSERT_EQ(rewritten.size(), written.size());
        // Comparing two written records covers every stored field at once, including those not
        // checked by name above.
        EXPECT_EQ(std::memcmp(rewritten.data(), written.data(), size_t(written.size())), 0);
    }
}

TEST(StyleSetRecord, DamagedLengthsAndShortRecordsFailCleanly)
{
    std::vector<uint8_t> bytes = old_record(9);
    // The picture name's length: 300 is past the name limit, a huge one past
    // the end of the data.
    for (uint32_t length : {300u, 0x7FFFFFF0u}) {
        std::vector<uint8_t> damaged = bytes;
        std::memcpy(damaged.data() + 4, &length, 4);
        MEMORY_DEVICE device(damaged.data(), int32_t(damaged.size()));
        WM_STYLE_SET style;
        EXPECT_FALSE(style.get_from_data_device(&device));
        EXPECT_EQ(device.error, 1);
        EXPECT_EQ(style.image_filename, nullptr);
    }
    // A picture folder naming a macro nobody knows.
    std::vector<uint8_t> unknown = bytes;
    // Version, length, "button", length, "BUTTON": 24 bytes, as strings are stored without a
    // terminator. The next line confirms the sum before anything is overwritten.
    const size_t path_at = 4 + 4 + 6 + 4 + 6;
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(unknown.data() + path_at)), "$DATA/buttons");
    // Ten bytes are the nine characters and the terminator, which ends the path before what
    // remains of the old text.
    std::memcpy(unknown.data() + path_at, "$NOSUCH/x", 10);
    MEMORY_DEVICE unknown_device(unknown.data(), int32_t(unknown.size()));
    WM_STYLE_SET unknown_style;
    EXPECT_FALSE(unknown_style.get_from_data_device(&unknown_device));

    // The cuts fall inside the version number, inside the style's name, inside the long path and
    // inside the very last value.
    for (size_t cut : {size_t(2), size_t(20), bytes.size() / 2, bytes.size() - 1}) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        WM_STYLE_SET style;
        EXPECT_FALSE(style.get_from_data_device(&device)) << cut;
    }
}

TEST(StyleSet, DialogDefaultsAreSetOnce)
{
    init_dialog_default_style_sets();
    const WM_STYLE_SET& third = wm_dialog_default_style_sets[2];
    EXPECT_EQ(third.border_left_gap, 4);
    EXPECT_EQ(third.ssf_flags, 1u);
    EXPECT_EQ(third.shading_flags, 255);
    EXPECT_EQ(wm_dialog_default_style_sets[0].shading_flags, 15);
    // The reference points into the array itself, so a change made by this second call would show
    // in the check below.
    init_dialog_default_style_sets();
    EXPECT_EQ(third.border_left_gap, 4);
}

}  // namespace
