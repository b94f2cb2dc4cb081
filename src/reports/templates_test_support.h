#pragma once
// A scratch templates folder for the report tests (test code only): files
// written by name, read back whole, the engine pointed at it, the settings
// the engine reads put back, and the error boxes collected instead of shown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

inline std::vector<std::string>& shown_template_errors()
{
    static std::vector<std::string> shown;
    return shown;
}

inline int collect_template_error(const char*, const char* text, int, const char*, const char*, int)
{
    shown_template_errors().push_back(text ? text : "");
    return 0;
}

class TEMPLATES_FOLDER_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_settings = gs_startup_settings;
        gs_startup_settings.compress_html = true;
        gs_startup_settings.cache_templates = true;
        gs_startup_settings.debug_templates = false;
        root = std::filesystem::temp_directory_path() /
               ("templates_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        TEMPLATES_ENGINE::set_templates_folder(root.c_str());
        shown_template_errors().clear();
        // An answer provider another test left would take the boxes before
        // the game's handler could collect them.
        set_message_box_answer_provider(nullptr);
        set_game_message_box_handler(collect_template_error);
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        gs_startup_settings = saved_settings;
        std::filesystem::remove_all(root);
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every basic template as its own short text "{index}" unless given.
    void write_basic_templates(const std::vector<std::pair<int32_t, std::string>>& texts = {}) const
    {
        for (int32_t i = 0; i < BASIC_TEMPLATE_COUNT; ++i) {
            std::string text = "{" + std::to_string(i) + "}";
            for (const auto& [index, given] : texts)
                if (index == i)
                    text = given;
            write(basic_template_file_name(i), text);
        }
    }

    STARTUP_SETTINGS saved_settings;
    std::filesystem::path root;
};
