/*
 * Checks the skin's root record against bytes built by hand for versions 0 to 27 of the cache
 * file. SKIN_FIXTURE_WRITER lays a record out field by field, WM_LYT_APP_INFO reads it from a
 * MEMORY_DEVICE, and expect_fixture_read compares the outcome with what that version could hold.
 * The record is then written in the newest form and read once more. The version gates in the
 * fixture and in the expectations mirror each other, so a change to one needs the same change in
 * the other. Further tests cover name order and searches, progress calls, picture holds, and input
 * that is cut, patched, randomly altered or nested deeply.
 */
#include "ui/wm/skin_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "ui/wm/test_pictures_support.h"

namespace {

// ---- Tables -------------------------------------------------------------------------

TEST(SkinTables, NamesCompareAsUnsignedBytesAndCaseCounts)
{
    // A name that is the start of a longer one sorts before it.
    EXPECT_LT(wm_compare_skin_names("Font 1", "Font 10"), 0);
    EXPECT_LT(wm_compare_skin_names("Font 10", "Font 2"), 0);
    // Upper case comes first: 'Z' is 0x5A and 'a' is 0x61.
    EXPECT_LT(wm_compare_skin_names("ZEBRA", "apple"), 0);
    EXPECT_LT(wm_compare_skin_names("z", "\xC3\xA9"), 0);  // above 127 sorts last
    EXPECT_LT(wm_compare_skin_names(nullptr, "A"), 0);      // no name is ""
    EXPECT_EQ(wm_compare_skin_names(nullptr, ""), 0);
}

// Numbered names follow byte order and not number order after a sort, so "Font 10" lands between
// "Font 1" and "Font 2". The searches find a record only by its exact bytes, case included.
TEST(SkinTables, AppendedRecordsGetNumberedNamesAndSortForTheSearches)
{
    WM_LYT_APP_INFO app;
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(app.add_font(), nullptr);
    EXPECT_STREQ(app.fonts[0]->name, "Font 1");
    EXPECT_STREQ(app.fonts[2]->name, "Font 3");
    EXPECT_STREQ(app.add_style_set()->name, "Style Set 1");
    EXPECT_STREQ(app.add_colour()->name, "Colour 1");
    EXPECT_STREQ(app.add_image()->name, "Image 1");
    EXPECT_STREQ(app.add_constant()->name, "Constant 1");
    // Appending and renaming leave a table in the order of the calls; the name searches count on
    // sorted tables, so the sort has to come first.
    app.sort();
    EXPECT_STREQ(app.fonts[0]->name, "Font 1");
    EXPECT_STREQ(app.fonts[1]->name, "Font 10");
    EXPECT_STREQ(app.fonts[2]->name, "Font 2");
    EXPECT_EQ(app.find_font("Font 10"), app.fonts[1].get());
    EXPECT_EQ(app.find_font("font 10"), nullptr);
    EXPECT_EQ(app.find_font("Font 11"), nullptr);

    const char* names[] = {"grid", "GRID_ENTRY", "BUTTON", "GRID", "Button"};
    for (const char* name : names)
        app.add_style_set()->set_name(name);
    app.sort();
    // Starts at a value neither search should leave behind: a hit must store the position and a
    // miss must store -1.
    int32_t index = 7;
    const WM_STYLE_SET* found = app.find_style_set("GRID_ENTRY", &index);
    ASSERT_GE(index, 0);
    EXPECT_EQ(found, app.style_sets[index].get());
    EXPECT_STREQ(found->name, "GRID_ENTRY");
    // "Grid" matches neither "grid" nor "GRID".
    EXPECT_EQ(app.find_style_set("Grid", &index), nullptr);
    EXPECT_EQ(index, -1);
    for (size_t i = 1; i < app.style_sets.size(); ++i)
        EXPECT_LT(wm_compare_skin_names(app.style_sets[i - 1]->name, app.style_sets[i]->name), 0);
    // find_font_slot sorts first.
    app.add_font()->set_name("AAA");
    // The new font was appended behind the "Font ..." records, out of name order until the sort.
    // 255 is the slot of a font that was never loaded, while -1 means that no record has the name.
    EXPECT_EQ(app.find_font_slot("AAA"), 255);
    EXPECT_EQ(app.find_font_slot("missing"), -1);
}

// ---- Every stored version -----------------------------------------------------------

// A skin cache record written field by field as version v stored it: a
// header, two style sets, a font, two colours, a picture, a constant, a
// dialog and an area with a page holding one object (with a child below
// version 8). Tables are written in name order.
class SKIN_FIXTURE_WRITER {
public:
    // The version decides which fields, widths and section order the methods below write.
    explicit SKIN_FIXTURE_WRITER(int32_t version) : v(version) {}

    // Puts the sections in the order of the version. Below 8 it is header then areas; version 8
    // has header, areas, tables; from 9 the areas go last, behind the tables and, from 24, the
    // dialogs.
    std::vector<uint8_t> bytes()
    {
        header();
        if (v < 8) {
            areas();
            // This closing number comes back as value_2. Version 0 has no such field, so its
            // reader leaves 6 there.
            if (v >= 1)
                write_long(&d, 7);
        } else {
            if (v < 9)
                areas();
            tables();
            if (v >= 24)
                dialogs();
            if (v >= 9)
                areas();
        }
        return std::vector<uint8_t>(d.data(), d.data() + d.size());
    }

private:
    // Stored as a four-byte length followed by the characters; the damaged-file tests find their
    // patch offsets by this layout.
    void text(const char* t) { put_string_to_data_device(&d, t); }
    void u8(uint8_t n) { write_char(&d, n); }
    void i16(int16_t n) { write_short(&d, n); }
    void i32(int32_t n) { write_long(&d, n); }
    void u32(uint32_t n) { write_ulong(&d, n); }
    // The set writes itself and v is not consulted, so style records do not vary with the
    // fixture's version here. The text colour is what the expectations tell the sets apart by.
    void style(const char* name, uint32_t fg)
    {
        WM_STYLE_SET set;
        set.set_name(name);
        set.fg_colour = fg;
        set.put_to_data_device(&d);
    }
    // Three forms: from 16 a fixed field of 2048 bytes, from 10 to 15 a FOLDER record that is
    // "$DATA" whatever path was passed, and before 10 nothing at all, where a font's reader falls
    // back to "$DATA/fonts".
    void folder(const char* path)
    {
        if (v >= 16) {
            // The zeros behind the text matter: the version 27 fixture is compared byte for byte
            // with what the program writes.
            char raw[2048] = {};
            std::snprintf(raw, sizeof raw, "%s", path);
            write_chars(&d, reinterpret_cast<uint8_t*>(raw), sizeof raw);
        } else if (v >= 10) {
            FOLDER("$DATA").put_to_data_device(&d);
        }
    }
    // Written member by member, 2 + 4 + 4 + 1 = 11 bytes, so no padding of WM_LYT_GROUP gets into
    // the record.
    void group(uint16_t flags, int32_t a, int32_t b, uint8_t c)
    {
        write_ushort(&d, flags);
        i32(a);
        i32(b);
        u8(c);
    }

    // The fields follow the stored order, which is not the order of the option and value numbers.
    // Values differ from the defaults where possible, so that a skipped or shifted field shows up.
    void header()
    {
        text("duva default");
        write_ushort(&d, 1024);
        i16(768);
        u8(2);     // option 1
        u8(3);     // option 5
        i32(701);  // value 3
        if (v >= 17)
            i32(11);  // value 4
        u32(0xFF000001);
        u32(0xFF000002);
        u32(0xFF000003);
        // The old header ends here with eight plain colours in place of the four style sets. The
        // seventh, 0xFF0000A7, is later expected as the highlight colour of style_set_3.
        if (v < 8) {
            for (uint32_t n = 0xA1; n <= 0xA8; ++n)
                u32(0xFF000000 | n);
            u8(0);  // option 6
            return;
        }
        u8(4);  // option 2
        // Options 3 and 4; before version 23 option 3 keeps its default of 1.
        if (v >= 23) {
            u8(5);
            u8(6);
        }
        i16(201);  // value 1
        i32(7);    // value 2
        u32(0xFF000004);
        u32(0xFF000005);
        // Versions 8 to 17 carry two bytes here that no expectation looks at. They still have to
        // be consumed, or every later field would be read two bytes too early.
        if (v <= 17) {
            u8(0xEE);
            u8(0xEE);
        }
        i32(12);  // value 5
        if (v >= 25) {
            group(1, 2, 3, 4);
            group(5, 6, 7, 8);
        } else {
            // Before version 25 these eight bytes stand for the first two groups. They come back
            // as flags 0x11 in group_1 and 0x22 in group_2, while the groups' numbers stay at
            // defaults such as 100.
            const uint8_t flags[8] = {1, 0, 1, 0, 0, 1, 0, 1};
            write_chars(&d, flags, 8);
        }
        // The four header sets have no name and differ by colour, 0xF0 to 0xF3 in the low byte.
        // From 25 the third group sits between the first set and the second.
        style(nullptr, 0xFF0000F0);
        if (v >= 25)
            group(9, 10, 11, 12);
        style(nullptr, 0xFF0000F1);
        style(nullptr, 0xFF0000F2);
        style(nullptr, 0xFF0000F3);
        u8(9);  // option 8
        if (v >= 25)
            u8(10);  // option 9
        u8(11);      // option 6
        if (v >= 18)
            u8(12);  // option 7
    }

    // Order matters twice: the tables follow each other as style sets, fonts, colours, pictures
    // and constants, and the records within a table are in name order because objects refer to
    // them by index. Style set "A" is index 0 and "B" is index 1.
    void tables()
    {
        i32(2);
        style("A", 0xFF0000AA);
        style("B", 0xFF0000BB);
        i32(1);
        text("F");
        text("nofont.ttf");
        folder("$DATA/skinfonts");
        // The font slot is stored from version 14 on; 255 is expected after reading in either
        // case.
        if (v >= 14)
            u8(255);
        i32(2);
        text("BLUE");
        u32(0xFF0000FF);
        text("RED");
        u32(0xFFFF0000);
        i32(1);
        text("BACKGROUND_IMAGE");
        text("background.png");
        folder("$DATA/skinimages");
        i32(1);
        text("UPPER_AREA_HEIGHT");
        if (v >= 17) {
            u8(4);  // a 32-bit integer from 0 to 1000
            i32(154);
            i32(0);
            i32(1000);
        } else {
            // A bare number before version 17. It is read as a text constant "154" with an empty
            // minimum, not as an integer constant with a range.
            i32(154);
        }
    }

    // Only versions from 24 on get here, so the object below is written in one of its later forms.
    void dialogs()
    {
        i32(1);
        text("DIALOG");
        text("Title");
        i16(1);
        i16(2);
        i16(300);
        i16(200);
        i32(1);
        object();
    }

    void areas()
    {
        i32(1);
        text("CONTENT");
        write_ushort(&d, 5);
        i16(6);
        i16(7);
        i16(8);
        i32(9);
        i32(1);
        page();
        // Two more bytes without a field, placed behind the area's pages in versions 8 to 17.
        if (v >= 8 && v <= 17) {
            u8(0xEE);
            u8(0xEE);
        }
    }

    // From 17 a page refers to its picture by index. Earlier pages store a file name, for which
    // the reader makes a picture record called "Page 1a" in "$DATA/images".
    void page()
    {
        u32(26);
        text("PAGE");
        if (v >= 17) {
            i32(0);  // the picture of index 0
            i32(3);
        } else {
            text("page.png");
        }
        if (v >= 26)
            KELM_STRING("Label").put_to_data_device(&d);
        i32(1);
        if (v < 8)
            old_button();
        else
            object();
    }

    // The object layout from version 8 on, used for pages and dialogs alike. References to style
    // sets and pictures are indexes, which turn into pointers once the tables are there.
    void object()
    {
        if (v >= 22)
            u8(1);
        if (v >= 27) {
            u32(2);
            u32(1);  // type 0x100000002
        } else if (v >= 13) {
            u32(8);
        } else {
            i32(4);  // became 8
        }
        text("t1");
        i32(1);
        i32(2);
        text("t2");
        i32(3);
        i16(10);
        i16(11);
        i16(12);
        i16(13);
        // A number that only versions 11 to 17 store; it has no field in the record and must be
        // stepped over.
        if (v >= 11 && v <= 17)
            i32(-99);
        u8(1);
        style("OWN", 0xFF0000CC);
        text("t3");
        // Without a stored label the object's label is taken from text_3, so "t3" is expected
        // there before version 26.
        if (v >= 26)
            KELM_STRING("L").put_to_data_device(&d);
        i32(1);  // style set "B"
        if (v >= 21)
            i32(4);
        text("t4");
        u8(5);
        if (v >= 12)
            u8(6);
        else
            i32(1);  // became 2
        // A byte says whether value_5 follows. Versions before 19 have neither, and the field
        // stays at -1.
        if (v >= 19) {
            u8(1);
            u32(77);
        }
        if (v >= 12)
            u8(7);
        else
            i32(5);  // became 3
        u8(8);
        if (v >= 17)
            i32(0);  // the picture of index 0
        // These fields were put in front of the pair below, although that pair exists from version
        // 20 on. In version 20 the pair therefore follows the picture index directly.
        if (v >= 21) {
            i16(20);
            i16(21);
            text("t5");
            i32(0);  // style set "A"
        }
        if (v >= 20) {
            i16(30);
            i16(31);
        }
        // The count of children closes an object record; zero means the next byte belongs to
        // whatever holds the object.
        i32(0);
    }

    // The oldest button layout, with one old label below it.
    void old_button()
    {
        i32(2);
        i32(5);  // shading type
        i32(1);
        i32(2);
        i32(3);
        u8(1);
        i16(10);
        i16(11);
        i16(12);
        i16(13);
        if (v >= 2) {
            text("t1");
            text("t2");
        }
        // Becomes both text_3 and the label of the converted object.
        text("t3");
        if (v >= 7)
            text("t4");
        // Six colours of the button, read into its own style set; the last, 0xFF0000B6, is
        // expected as the highlighted text colour.
        for (uint32_t n = 0xB1; n <= 0xB6; ++n)
            u32(0xFF000000 | n);
        i32(0);
        // The bits make 0x1201, which fits the 16-bit field used before version 5 as well as the
        // 32-bit one. The reader translates them: the style set ends up with ssf_flags 0x45 and
        // ssef_flags 0x2.
        const uint32_t flags = 1u << 0 | 1u << 9 | 1u << 12;
        if (v >= 5)
            u32(flags);
        else
            write_ushort(&d, uint16_t(flags));
        write_ushort(&d, 0x000F);
        u8(0);
        u8(1);  // pressed
        if (v >= 3) {
            // A 300-byte picture name: 255 bytes are kept.
            const std::string name(300, 'b');
            // Length and characters are written separately here. The reader must also step over
            // the 45 bytes it drops, since the fields after the name would otherwise be misread.
            u32(300);
            write_chars(&d, reinterpret_cast<const uint8_t*>(name.data()), 300);
        }
        // Read as byte_1, which stays at 1 before version 4.
        if (v >= 4)
            u8(5);
        // The font id comes first; before version 6 it stays at 255.
        if (v >= 6) {
            u8(9);
            i16(14);
            i16(15);
        }
        i32(1);
        old_label();
    }

    // A label has three colours where the button has six, and its flags take 16 bits in every
    // version. Flag bits 0 and 2 come back as ssf_flags 0x43.
    void old_label()
    {
        i32(1);  // became 16
        i32(3);
        i32(0);
        i32(0);
        i32(0);
        u8(1);
        i16(0);
        i16(0);
        i16(0);
        i16(0);
        if (v >= 2) {
            text(nullptr);
            text(nullptr);
        }
        text("label");
        u32(0xFF0000C1);
        u32(0xFF0000C2);
        u32(0xFF0000C3);
        write_ushort(&d, 1u << 0 | 1u << 2);
        // Kept unchanged as the shading flags; the top bit is set, so the value must stay
        // unsigned.
        write_ushort(&d, 0x8003);
        if (v >= 6) {
            u8(255);
            i16(-1);
            i16(-1);
        }
        i32(0);
    }

    int32_t v;
    // Collects the whole record. A second call of bytes() on the same writer would append to the
    // first, so each fixture takes a new writer.
    MEMORY_DEVICE d;
};

// A field the version did not store is expected at its default or at the value the reader derives.
// A failed ASSERT leaves only this function, so the calling test carries on with its next step.
void expect_fixture_read(const WM_LYT_APP_INFO& app, int32_t v)
{
    EXPECT_STREQ(app.name, "duva default");
    EXPECT_EQ(app.width, 1024);
    EXPECT_EQ(app.height, 768);
    EXPECT_EQ(app.option_5, 3);
    EXPECT_EQ(app.value_3, 701);
    EXPECT_EQ(app.value_4, v >= 17 ? 11 : 10);
    EXPECT_EQ(app.colour_3, 0xFF000003u);
    EXPECT_EQ(app.value_2, v == 0 ? 6 : 7);
    EXPECT_EQ(app.loaded, 1);
    ASSERT_EQ(app.areas.size(), 1u);
    const WM_LYT_AREA_INFO& area = *app.areas[0];
    EXPECT_STREQ(area.name, "CONTENT");
    EXPECT_EQ(area.value, 9);
    ASSERT_EQ(area.pages.size(), 1u);
    const WM_LYT_PAGE_INFO& page = *area.pages[0];
    EXPECT_EQ(page.page_id, 26u);
    EXPECT_STREQ(page.label.c_str(), v >= 26 ? "Label" : "");
    ASSERT_EQ(page.objects.size(), 1u);
    const WM_LYT_OBJECT_INFO& object = *page.objects[0];
    EXPECT_EQ(object.x, 10);
    EXPECT_EQ(object.height, 13);
    EXPECT_STREQ(object.text_3, "t3");
    ASSERT_NE(object.own_style_set, nullptr);

    // Below version 8 the header has no named tables, and page objects were converted from the old
    // button and label layouts.
    if (v < 8) {
        EXPECT_EQ(app.style_set_3.highlight_colour, 0xFF0000A7u);
        EXPECT_EQ(app.style_set_3.ssf_flags, 1u);
        EXPECT_EQ(app.option_6, 0);
        EXPECT_EQ(app.option_2, 0);
        EXPECT_TRUE(app.style_sets.empty());
        EXPECT_EQ(object.object_type, 2u);
        const WM_STYLE_SET& own = *object.own_style_set;
        EXPECT_EQ(own.shading_type, 5);
        EXPECT_EQ(own.highlight_text_colour, 0xFF0000B6u);
        EXPECT_EQ(own.ssf_flags, 0x40u | 0x5u | 0x1u);
        EXPECT_EQ(own.ssef_flags, 0x2u);
        EXPECT_STREQ(object.label.c_str(), "t3");
        if (v >= 3) {
            EXPECT_EQ(std::strlen(own.image_filename), 255u);
            EXPECT_STREQ(own.image_path, "$DATA/buttons");
        }
        EXPECT_EQ(object.byte_1, v >= 4 ? 5 : 1);
        EXPECT_EQ(own.font_id, v >= 6 ? 9 : 255);
        ASSERT_EQ(object.children.size(), 1u);
        const WM_LYT_OBJECT_INFO& label = *object.children[0];
        EXPECT_EQ(label.object_type, 16u);
        EXPECT_EQ(label.own_style_set->ssf_flags, 0x3u | 0x40u);
        EXPECT_EQ(label.own_style_set->ssef_flags, 0u);
        EXPECT_EQ(label.own_style_set->shading_flags, 0x8003);
    } else {
        EXPECT_EQ(app.option_2, 4);
        EXPECT_EQ(app.option_3, v >= 23 ? 5 : 1);
        EXPECT_EQ(app.value_5, 12);
        EXPECT_EQ(app.group_1.flags, v >= 25 ? 1 : 0x10 | 0x1);
        EXPECT_EQ(app.group_2.flags, v >= 25 ? 5 : 0x20 | 0x2);
        EXPECT_EQ(app.group_1.value_1, v >= 25 ? 2 : 100);
        EXPECT_EQ(app.group_3.flags, v >= 25 ? 9 : 1148);
        EXPECT_EQ(app.style_set_0.fg_colour, 0xFF0000F0u);
        EXPECT_EQ(app.style_set_3.fg_colour, 0xFF0000F3u);
        EXPECT_EQ(app.option_8, 9);
        EXPECT_EQ(app.option_9, v >= 25 ? 10 : 1);
        EXPECT_EQ(app.option_6, 11);
        EXPECT_EQ(app.option_7, v >= 18 ? 12 : 0);
        ASSERT_EQ(app.style_sets.size(), 2u);
        EXPECT_STREQ(app.style_sets[1]->name, "B");
        ASSERT_EQ(app.fonts.size(), 1u);
        EXPECT_EQ(app.fonts[0]->font_slot, 255);
        // Versions 10 to 15 are left out because their folder comes from a FOLDER record whose
        // resulting text is not checked here.
        if (v >= 16) {
            EXPECT_STREQ(app.fonts[0]->folder, "$DATA/skinfonts");
        } else if (v < 10) {
            EXPECT_STREQ(app.fonts[0]->folder, "$DATA/fonts");
        }
        EXPECT_EQ(app.find_colour("RED")->colour, 0xFFFF0000u);
        const WM_LYT_CONSTANT_INFO* constant = app.find_constant("UPPER_AREA_HEIGHT");
        ASSERT_NE(constant, nullptr);
        EXPECT_EQ(constant->value.get_type(), v >= 17 ? PARAMETER_INT32 : PARAMETER_STRING);
        // The number can be asked for whichever type the constant has: text "154" gives 154 too.
        EXPECT_EQ(constant->value.get_int(PARAMETER_VALUE), 154);
        if (v < 17) {
            EXPECT_STREQ(constant->value.get_text(PARAMETER_VALUE), "154");
            EXPECT_STREQ(constant->value.get_text(PARAMETER_MINIMUM), "");
        } else {
            EXPECT_EQ(constant->value.get_int(PARAMETER_MAXIMUM), 1000);
        }
        EXPECT_EQ(object.object_type, v >= 27 ? 0x100000002u : 8u);
        EXPECT_EQ(object.kind, v >= 22 ? 1 : 0);
        EXPECT_EQ(object.own_style_set->fg_colour, 0xFF0000CCu);
        EXPECT_STREQ(object.label.c_str(), v >= 26 ? "L" : "t3");
        // Compares pointers: the stored index 1 must have become the very record that the search
        // by name finds.
        EXPECT_EQ(object.style_set_1, app.find_style_set("B"));
        EXPECT_EQ(object.style_set_2, v >= 21 ? app.find_style_set("A") : nullptr);
        EXPECT_EQ(object.value_4, v >= 21 ? 4 : 0);
        EXPECT_EQ(object.byte_2, v >= 12 ? 6 : 2);
        EXPECT_EQ(object.byte_3, v >= 12 ? 7 : 3);
        EXPECT_EQ(object.value_5, v >= 19 ? 77 : -1);
        EXPECT_EQ(object.value_8, v >= 20 ? 30 : -1);
        EXPECT_EQ(object.image, v >= 17 ? app.find_image("BACKGROUND_IMAGE") : nullptr);
        EXPECT_EQ(app.dialogs.size(), v >= 24 ? 1u : 0u);
    }
    // Old pages named their picture: it became a record of its own.
    if (v < 17) {
        // This search also depends on the table being in name order after the read, since the
        // record was added while pages were read.
        const WM_LYT_IMAGE_INFO* picture = app.find_image("Page 1a");
        ASSERT_NE(picture, nullptr);
        EXPECT_STREQ(picture->file_name, "page.png");
        EXPECT_STREQ(picture->folder, "$DATA/images");
        EXPECT_EQ(page.image, picture);
    } else {
        EXPECT_EQ(page.image, app.find_image("BACKGROUND_IMAGE"));
        EXPECT_EQ(page.value, 3);
    }
}

// A failed write is reported but does not stop the test; the bytes written so far are still
// returned.
std::vector<uint8_t> written(WM_LYT_APP_INFO* app)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(app->put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// For each version the fixture is read, compared, written in the newest form, read again and
// written again.
TEST(SkinRecords, EveryVersionsFixtureReadsBackAndIsRewrittenInTheNewestForm)
{
    for (int32_t v = 0; v <= WM_SKIN_FILE_VERSION; ++v) {
        SCOPED_TRACE(::testing::Message() << "version " << v);
        const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(v).bytes();
        MEMORY_DEVICE device(fixture.data(), int32_t(fixture.size()));
        WM_LYT_APP_INFO app;
        ASSERT_TRUE(app.read(&device, v));
        // Nothing may be left over, which also shows that the bytes without a field were stepped
        // over in the right number.
        EXPECT_EQ(device.remaining(), 0);
        expect_fixture_read(app, v);

        // The newest form keeps everything: read back, it writes the same bytes.
        const std::vector<uint8_t> first = written(&app);
        MEMORY_DEVICE again_device(first.data(), int32_t(first.size()));
        WM_LYT_APP_INFO again;
        ASSERT_TRUE(again.read(&again_device, WM_SKIN_FILE_VERSION));
        // Comparing bytes covers fields that expect_fixture_read does not look at.
        EXPECT_EQ(written(&again), first);
        if (v == WM_SKIN_FILE_VERSION) {
            // Only here is the writer measured against a layout made by hand. A mistake shared by
            // reader and writer would pass the comparison above.
            EXPECT_EQ(first, fixture);
        }
    }
}

TEST(SkinRecords, TheAreasComeBeforeTheTablesOnlyBelowVersionNine)
{
    // Version 8 puts its areas first; the page pictures made then stay when
    // the picture table follows.
    const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(8).bytes();
    MEMORY_DEVICE device(fixture.data(), int32_t(fixture.size()));
    WM_LYT_APP_INFO app;
    ASSERT_TRUE(app.read(&device, 8));
    // One is "Page 1a", made while the areas were read, and the other is "BACKGROUND_IMAGE" from
    // the table that came after them.
    EXPECT_EQ(app.images.size(), 2u);
    // The object was read before any style set existed, so its index could be turned into a
    // pointer only later.
    EXPECT_EQ(app.areas[0]->pages[0]->objects[0]->style_set_1, app.find_style_set("B"));
    // Read as version 9 the same bytes do not parse.
    MEMORY_DEVICE misread(fixture.data(), int32_t(fixture.size()));
    // Version 9 expects the style set table right after the header, where these bytes hold the
    // areas.
    WM_LYT_APP_INFO other;
    EXPECT_FALSE(other.read(&misread, 9));
}

TEST(SkinRecords, ProgressIsAnnouncedAtTheLoadersPoints)
{
    const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(27).bytes();
    MEMORY_DEVICE device(fixture.data(), int32_t(fixture.size()));
    WM_LYT_APP_INFO app;
    int calls = 0;
    // A lambda without captures converts to the plain function pointer; the counter therefore
    // travels through progress_context.
    app.progress_callback = [](void* context) { ++*static_cast<int*>(context); };
    app.progress_context = &calls;
    ASSERT_TRUE(app.read(&device, 27));
    // start, two in the header, seven table records, one dialog, after the
    // tables, one area, the end.
    EXPECT_EQ(calls, 1 + 2 + 7 + 1 + 1 + 1 + 1);
}

TEST(SkinRecords, PicturesComeFromTheImageCacheAndGoBackOnReset)
{
    TEST_PICTURES pictures(&image_cache);
    // Must be the folder the fixture stores for its picture, or the lookup would not meet the test
    // picture.
    pictures.folder = "$DATA/skinimages";
    pictures.add("background.png", 2, 2, 0xFF000000);
    const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(27).bytes();
    MEMORY_DEVICE device(fixture.data(), int32_t(fixture.size()));
    WM_LYT_APP_INFO app;
    ASSERT_TRUE(app.read(&device, 27));
    EXPECT_EQ(app.find_image("BACKGROUND_IMAGE")->image, pictures.picture("background.png"));
    // The page and both objects refer to the same picture record, so the cache counts one hold and
    // not one per user.
    EXPECT_EQ(pictures.held("background.png"), 1);
    app.reset();
    EXPECT_EQ(pictures.total_held(), 0);
}

TEST(SkinRecords, AnObjectWithoutValueFiveIsWrittenWithoutIt)
{
    WM_LYT_OBJECT_INFO object;
    MEMORY_DEVICE with_none;
    // The default of -1 means that there is no value: only the byte saying so is written. Zero is
    // a real value and adds its four bytes.
    ASSERT_TRUE(object.put_to_data_device(&with_none));
    object.value_5 = 0;
    MEMORY_DEVICE with_zero;
    ASSERT_TRUE(object.put_to_data_device(&with_zero));
    EXPECT_EQ(with_zero.size(), with_none.size() + 4);
    with_none.seek(0, false);
    WM_LYT_OBJECT_INFO read;
    // A value left over from before must be overwritten with -1 when the record says that none
    // follows.
    read.value_5 = 5;
    ASSERT_TRUE(read.get_from_data_device(&with_none));
    EXPECT_EQ(read.value_5, -1);
}

// These defaults also serve as the values of fields that an old version does not store, such as
// option_3 at 1 and the third group's flags at 1148. Changing one changes how old skins read.
TEST(SkinRecords, ANewRecordKeepsTheResetValues)
{
    WM_LYT_APP_INFO app;
    EXPECT_EQ(app.width, 800);
    EXPECT_EQ(app.option_3, 1);
    EXPECT_EQ(app.value_3, 700);
    EXPECT_EQ(app.group_3.flags, 1148);
    EXPECT_EQ(app.group_3.value_3, 192);
    EXPECT_EQ(app.style_set_0.ssf_flags, 267u);
    EXPECT_EQ(app.style_set_0.shading_flags, 15);
    EXPECT_EQ(app.style_set_3.highlight_colour, 0xFFFF0000u);
    EXPECT_EQ(app.option_8, 1);
    WM_LYT_CONSTANT_INFO constant;
    EXPECT_EQ(constant.value.get_type(), PARAMETER_STRING);
    WM_LYT_OBJECT_INFO object;
    EXPECT_EQ(object.byte_2, 2);
    EXPECT_EQ(object.value_6, 20);
    EXPECT_EQ(object.value_8, -1);
}

// ---- Damaged files ---------------------------------------------------------------------

TEST(SkinRecordsDamaged, EveryCutOfAFileFailsCleanly)
{
    // Picked for their different layouts: 0 and 7 are the old form, 8 has its areas first, 16 has
    // text constants and raw folders, and 27 is the newest.
    for (int32_t v : {0, 7, 8, 16, 27}) {
        const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(v).bytes();
        // Tries each length up to 64 bytes and every seventh after that (64, 71, 78, ...). The
        // full length is never reached, so each read has to fail.
        for (size_t cut = 0; cut < fixture.size(); cut += (cut < 64 ? 1 : 7)) {
            MEMORY_DEVICE device(fixture.data(), int32_t(cut));
            WM_LYT_APP_INFO app;
            ASSERT_FALSE(app.read(&device, v)) << "version " << v << " cut at " << cut;
            // The mark is set only by a read that got to the end.
            EXPECT_EQ(app.loaded, 0);
        }
    }
}

// The fixture with four bytes at an offset replaced.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, size_t offset, uint32_t value)
{
    // Copies the number in the machine's byte order; the patches assume the low byte comes first,
    // as in the file. The vector was passed by value, so the caller's fixture stays as it was, and
    // offset + 4 must lie within it.
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
}

// Gives the first match, or the size of the vector when there is none, which is no offset to patch
// at.
size_t find_bytes(const std::vector<uint8_t>& bytes, const std::string& text)
{
    const auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    return size_t(found - bytes.begin());
}

TEST(SkinRecordsDamaged, AbsurdCountsAndLengthsAreRefusedBeforeAnythingIsMade)
{
    const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(27).bytes();
    // The colour table's count sits before "BLUE"'s length.
    const size_t colour_count = find_bytes(fixture, "BLUE") - 8;
    // Confirms that the offset found really is the count of the two colours before anything is
    // patched there.
    ASSERT_EQ(fixture[colour_count], 2);
    const size_t name_length = find_bytes(fixture, "RED") - 4;
    // The 60000 records pass the table limit of 65535, but at eight bytes or more each they would
    // need 480000 bytes, far beyond this fixture. The folder patch replaces "$DAT" only, so the
    // path becomes "$ZOOA/skinfonts".
    struct CASE {
        const char* why;
        size_t offset;
        uint32_t value;
    } cases[] = {
        {"a negative count", colour_count, 0xFFFFFFFFu},
        {"a count above the table limit", colour_count, 70000},
        {"more records than bytes left", colour_count, 60000},
        {"a name above 255 bytes", name_length, 256},
        {"a name past the end", name_length, 0x7FFFFFFFu},
        // Resolving a macro nobody knows would end the program.
        {"a font folder naming an unknown macro", find_bytes(fixture, "$DATA/skinfonts"),
         0x4F4F5A24u},  // "$ZOO"
    };
    for (const CASE& c : cases) {
        const std::vector<uint8_t> bytes = patched(fixture, c.offset, c.value);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WM_LYT_APP_INFO app;
        EXPECT_FALSE(app.read(&device, 27)) << c.why;
        EXPECT_EQ(device.error, 1) << c.why;
        // When the length of "RED" is damaged, "BLUE" has already been read, so a few records may
        // exist after a failure; a damaged count must not create thousands.
        EXPECT_LE(app.colours.size(), 2u) << c.why;
    }
}

TEST(SkinRecordsDamaged, RandomlyDamagedFilesReadOrFailButNeverHalfSucceed)
{
    // A fixed little generator of its own, so the program's random draws
    // stay untouched.
    uint32_t state = 12345;
    // The multiplication wraps at 32 bits, so every run draws the same numbers. The lowest eight
    // bits are dropped because they repeat after short cycles.
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int32_t v : {0, 8, 16, 27}) {
        const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(v).bytes();
        for (int round = 0; round < 150; ++round) {
            std::vector<uint8_t> bytes = fixture;
            // One to four bytes are overwritten. A draw may hit the same place twice or write the
            // value already there, so some rounds leave less damage.
            const int flips = 1 + int(next() % 4);
            for (int i = 0; i < flips; ++i)
                bytes[next() % bytes.size()] = uint8_t(next());
            MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
            WM_LYT_APP_INFO app;
            // Failing is a valid outcome here; the rest of the round is for files that still read.
            if (!app.read(&device, v))
                continue;
            // What was read whole writes and reads back whole.
            const std::vector<uint8_t> first = written(&app);
            MEMORY_DEVICE again(first.data(), int32_t(first.size()));
            WM_LYT_APP_INFO other;
            // Read as the newest version whatever v was, because records are written in that form
            // only.
            ASSERT_TRUE(other.read(&again, WM_SKIN_FILE_VERSION)) << "version " << v << " round " << round;
        }
    }
}

TEST(SkinRecordsDamaged, AVersionThisProgramDoesNotKnowIsRefused)
{
    const std::vector<uint8_t> fixture = SKIN_FIXTURE_WRITER(27).bytes();
    // The neighbours of the known range, 0 to 27.
    for (int32_t version : {-1, 28}) {
        MEMORY_DEVICE device(fixture.data(), int32_t(fixture.size()));
        WM_LYT_APP_INFO app;
        EXPECT_FALSE(app.read(&device, version));
        // The version is refused before a single byte is taken from the device.
        EXPECT_EQ(device.tell(), 0);
    }
}

TEST(SkinRecordsDamaged, ObjectsNestedBeyondAnyLayoutAreRefused)
{
    // An object whose child count is 1, again and again.
    WM_LYT_OBJECT_INFO leaf;
    MEMORY_DEVICE one;
    ASSERT_TRUE(leaf.put_to_data_device(&one));
    // Drops the last four bytes, the child count of zero, so that another count can take its
    // place.
    std::vector<uint8_t> record(one.data(), one.data() + one.size() - 4);
    std::vector<uint8_t> nested;
    for (int depth = 0; depth < 200; ++depth) {
        nested.insert(nested.end(), record.begin(), record.end());
        // The number 1 as four bytes, low byte first. Each record is followed by this count, which
        // makes the next record its child, 200 levels deep.
        const uint8_t count[4] = {1, 0, 0, 0};
        nested.insert(nested.end(), count, count + 4);
    }
    MEMORY_DEVICE device(nested.data(), int32_t(nested.size()));
    WM_LYT_OBJECT_INFO object;
    EXPECT_FALSE(object.get_from_data_device(&device));
}

}  // namespace
