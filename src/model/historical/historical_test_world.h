#pragma once
// A small historical league for the replay and yearly-step tests: the
// team test world, a folder of its own for the historical files (the
// league's historical_import_path), a text-line cache that keeps every
// history and transaction line, and writers of .hvx files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/historical/db_entry.h"
#include "model/team/team_test_world.h"
#include "platform/data_device.h"
#include "platform/txt_file_cache.h"

using RECORDS = std::vector<std::pair<uint8_t, std::string>>;  // code, comma-separated line

// The bytes of a container file: the count, then each line as a record.
inline std::string container_bytes(const RECORDS& records, int32_t count = -1)
{
    MEMORY_DEVICE device;
    write_long(&device, count < 0 ? static_cast<int32_t>(records.size()) : count);
    for (const auto& [code, line] : records) {
        std::string fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');)
            fields += field + "\t";
        DB_ENTRY entry;
        EXPECT_TRUE(entry.set_text(code, fields.c_str()));
        EXPECT_TRUE(entry.put_to_data_device(&device));
    }
    return std::string(reinterpret_cast<const char*>(device.data()), device.size());
}

class HistoricalTestWorld : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        const char* home = std::getenv("DUVA_HOME");
        std::string name = std::string(home && home[0] ? home : "/tmp") + "/historical_XXXXXX";
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
        league->historical_league = 1;
        league->historical_import_path.set(folder.c_str());
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        TeamTestWorld::TearDown();
    }

    // An .hvx file of code-0 records, each given as its tab-terminated text.
    void write_hvx(const char* name, const std::vector<std::string>& records, int32_t count = -1)
    {
        MEMORY_DEVICE device;
        write_long(&device, count < 0 ? static_cast<int32_t>(records.size()) : count);
        for (const std::string& text : records) {
            DB_ENTRY entry;
            ASSERT_TRUE(entry.set_text(0, text.c_str()));
            ASSERT_TRUE(entry.put_to_data_device(&device));
        }
        write_file(name, std::string(reinterpret_cast<const char*>(device.data()), device.size()));
    }

    void write_file(const char* name, const std::string& bytes)
    {
        FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // The lines queued for one file (kind and owner), without their dates.
    std::vector<std::string> lines(int kind, int32_t owner)
    {
        std::vector<std::string> found;
        for (int32_t i = 0; i < cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (item.kind != kind || item.owner != owner)
                continue;
            const std::string buffer = item.buffer;
            const size_t tab = buffer.find('\t');
            found.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return found;
    }

    std::string folder;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};
