/*
 * Checks how the generator starts up against a face kit folder on disk, which the tests change by
 * removing, adding or damaging files. Each test then builds a generator, or reads the control set
 * directly, and compares results, loaded members and logged reasons. The fixture saves the global
 * settings that loading reads or writes and puts them back, so one test does not affect the next.
 */
#include "pictures/face_generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "pictures/face_kit_test_support.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Looks for the text anywhere in the whole log, so a reason logged earlier would match too; tests
// that look for one of several reasons clear the log first.
bool logged(const char* line)
{
    return std::string(gs_startup_log.c_str()).find(line) != std::string::npos;
}

class FaceGeneratorSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        // load_modellists writes the level it settled on back into this global setting, so the
        // value from before the test is kept for TearDown.
        level = gs_startup_settings.facegen_detail_level;
        trace = gs_trace_mode;
        gs_trace_mode = true;  // the reasons are the trace's lines
        // load_model and the constructor report failures through error_msgbox; the provider
        // answers OK for the tests that provoke them.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }
    void TearDown() override
    {
        gs_startup_settings.facegen_detail_level = level;
        gs_trace_mode = trace;
        set_message_box_answer_provider(nullptr);
    }
    fs::path three_d() const { return kit.facegen() / "3d"; }

    FACE_KIT_FOLDER kit{"face_setup"};
    int16_t level = 3;
    bool trace = false;
};

TEST_F(FaceGeneratorSetUp, TheLevelOfDetailFallsBackToTheHighModels)
{
    // The cases share one folder and a removed file stays removed, so the rows that take files
    // away come after those that need them: facemed.fim goes only once the medium level has
    // loaded.
    const struct {
        const char* why;
        int16_t level;
        const char* missing;  // a file taken away first, or null
        const char* face;
        const char* eye;
        int16_t level_after;
    } cases[] = {
        {"high", 3, nullptr, "facehi", "eyelhi", 3},
        {"medium with its eyes", 2, nullptr, "facemed", "eyello", 2},
        {"low", 1, nullptr, "facelo", "eyello", 1},
        {"medium without its fim: high for the run", 2, "facemed.fim", "facehi", "eyelhi", 3},
        {"low without its png", 1, "facelo.png", "facehi", "eyelhi", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.missing)
            fs::remove(three_d() / c.missing);
        gs_startup_settings.facegen_detail_level = c.level;
        MYFACEGEN generator;
        ASSERT_FALSE(generator.delete_myfacegen_object);
        ASSERT_TRUE(generator.load_modellists());
        ASSERT_EQ(generator.models.size(), size_t(FACE_MODEL_COUNT));
        EXPECT_EQ(generator.models[FACE_MODEL_HEAD]->name, c.face);
        EXPECT_EQ(generator.models[FACE_MODEL_EYE_LEFT]->name, c.eye);
        // The right eye's name differs from the left one's only in its fourth letter: "eyelhi"
        // becomes "eyerhi" and "eyello" becomes "eyerlo".
        EXPECT_EQ(generator.models[FACE_MODEL_EYE_RIGHT]->name, std::string(c.eye).replace(3, 1, "r"));
        EXPECT_EQ(generator.models[FACE_MODEL_TONGUE]->name, "tongue");
        EXPECT_EQ(gs_startup_settings.facegen_detail_level, c.level_after);
        EXPECT_TRUE(generator.models[FACE_MODEL_HEAD]->texture_morph);
        EXPECT_FALSE(generator.models[FACE_MODEL_BODY]->shape_morph);
        EXPECT_EQ(generator.models[FACE_MODEL_JACKET]->kind, FACE_KIND_JACKET);
    }
}

TEST_F(FaceGeneratorSetUp, BackgroundsNeedTheirExtensionAfterAName)
{
    const fs::path backgrounds = kit.facegen() / "background";
    // The upper case extension must be accepted, while the next copy has nothing before its
    // extension and must be left out.
    fs::copy_file(backgrounds / "sky.png", backgrounds / "a.PNG");
    fs::copy_file(backgrounds / "sky.png", backgrounds / ".png");
    fs::create_directory(backgrounds / "folder.png");
    // Passes the test of the name but not the loading, so it covers the branch that deletes the
    // picture again.
    std::ofstream(backgrounds / "broken.png") << "not a picture";
    MYFACEGEN generator;
    int32_t status = 0;
    ASSERT_TRUE(generator.init(&status));
    EXPECT_EQ(generator.backgrounds.size(), 3u) << "sky, stone and a.PNG; not .png, the folder or the broken one";
    EXPECT_EQ(status, FG_ORDER_NATIVE);
    EXPECT_EQ(generator.faces.size(), 1u);
    // There is one base face, and current_face must point at the element in the vector, not at a
    // copy.
    EXPECT_EQ(generator.current_face, &generator.faces[0]);

    // The first pass leaves an empty folder, so the search finds no picture; the second leaves no
    // folder, so load_backgrounds returns before it searches.
    for (const bool remove_folder : {false, true}) {
        fs::remove_all(backgrounds);
        if (!remove_folder)
            fs::create_directory(backgrounds);
        MYFACEGEN empty;
        EXPECT_TRUE(empty.init(&status)) << "no backgrounds is no error";
        EXPECT_TRUE(empty.backgrounds.empty());
    }
}

TEST_F(FaceGeneratorSetUp, AMissingFileStopsInitWithItsReason)
{
    // The last column shows how far init came. The two files tested for at the start leave the
    // status at 2, while a missing face or skin file is noticed only after the control set has
    // been read and its byte order stored.
    const struct {
        const char* file;
        const char* reason;
        int32_t status_after;  // from 2
    } cases[] = {
        {"skin/maleolder1.jpg", "Could not load SZ_FG_DETAIL_OLDER file", FG_ORDER_NATIVE},
        {"skin/malemiddle4.jpg", "Could not load SZ_FG_DETAIL_MIDDLE file", FG_ORDER_NATIVE},
        {"3d/fg0.fg", "Could not load fg file", FG_ORDER_NATIVE},
        {"3d/facehi.png", "Face generator image files are missing", 2},
        {"3d/si.ctl", "Face generator files are missing", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new folder for each case, so that just the one file is missing and an earlier case's
        // gap cannot stop init first.
        FACE_KIT_FOLDER fresh("face_setup_missing");
        fs::remove(fresh.facegen() / c.file);
        gs_startup_log.set("");
        MYFACEGEN generator;
        int32_t status = 2;
        EXPECT_FALSE(generator.init(&status));
        EXPECT_TRUE(logged(c.reason)) << gs_startup_log.c_str();
        EXPECT_EQ(status, c.status_after);
        if (std::string(c.file) == "skin/maleolder1.jpg") {
            // maleolder1.jpg is the last of the 32 skin pictures, so the last young and middle
            // textures and the first older one must be filled although init failed.
            EXPECT_FALSE(generator.skin_young[19].empty()) << "the young and middle textures were all loaded first";
            EXPECT_FALSE(generator.skin_middle[9].empty());
            EXPECT_FALSE(generator.skin_older[0].empty());
        }
    }

    // A damaged control set also forgets the byte order.
    std::ofstream(three_d() / "si.ctl", std::ios::binary) << "DCTL\x04\x03\x02\x01 and nothing sensible";
    // The damaged file still exists, so init gets past its presence tests and fails in reading the
    // control set, the one failure that overwrites the status.
    MYFACEGEN generator;
    int32_t status = 2;
    EXPECT_FALSE(generator.init(&status));
    EXPECT_EQ(status, FG_ORDER_UNDEFINED);
    EXPECT_TRUE(logged("Could not load si.ctl file, setting gs_endian_files_status = EEFS_UNDEFINED"));
}

// A control set written on a machine of the other byte order reads the
// same, and the status says which order the kit's files are in.
TEST_F(FaceGeneratorSetUp, AControlSetInTheOtherByteOrderReadsTheSame)
{
    const fs::path path = three_d() / "si.ctl";
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    FG_CONTROL_SET native;
    int32_t status = 0;
    ASSERT_TRUE(fg_load_control_set(path.c_str(), &native, &status));
    EXPECT_EQ(status, FG_ORDER_NATIVE);
    // The first four bytes stay as they are and each full group of four after them is reversed. In
    // a file of 18 bytes that would be 4 to 7, 8 to 11 and 12 to 15, with the last two left alone.
    for (size_t at = 4; at + 4 <= bytes.size(); at += 4)
        std::reverse(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
    std::ofstream(path, std::ios::binary).write(bytes.data(), long(bytes.size()));
    FG_CONTROL_SET swapped;
    // status still holds the native order from the first read, so the check below passes only if
    // this call changes it.
    ASSERT_TRUE(fg_load_control_set(path.c_str(), &swapped, &status));
    EXPECT_EQ(status, FG_ORDER_SWAPPED);
    EXPECT_EQ(swapped.count, native.count);
    EXPECT_EQ(swapped.centre, native.centre);
    EXPECT_EQ(swapped.group_average, native.group_average);
}

TEST_F(FaceGeneratorSetUp, MissingFoldersAskForTheGeneratorToGo)
{
    // The inner folder goes first: the first pass fails on 3d with facegen still there, the second
    // on facegen itself. The other order would test the same branch twice.
    for (const char* folder : {"facegen/3d", "facegen"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(kit.root / folder);
        MYFACEGEN generator;
        EXPECT_TRUE(generator.delete_myfacegen_object);
    }
}

TEST_F(FaceGeneratorSetUp, ADamagedModelFailsTheListWithoutACrash)
{
    // Cut files, and counts that claim more than the file holds.
    std::ofstream(three_d() / "jaw.tri", std::ios::binary) << "DTRI\x04\x03\x02\x01\xff\xff\xff\x7f";
    MYFACEGEN generator;
    gs_startup_log.set("");
    // The jaw is at position 8, so the models at 0 to 7 load and stay in the list, and the failed
    // one is deleted without being added. That gives the number in the log line and the size of 8.
    EXPECT_FALSE(generator.load_modellists());
    EXPECT_TRUE(logged("Could not load model #8 into modellist"));
    EXPECT_EQ(generator.models.size(), 8u);
}

}  // namespace
