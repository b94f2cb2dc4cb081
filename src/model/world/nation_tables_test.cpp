/*
 * Runs apply_built_in_nation_data on a small hand-made world and on an add-on list in a scratch
 * folder, then checks nation fields and files on disk. The fixture starts the nations with
 * languages, continents and capitals that differ from the expected built-in ones, so both a change
 * and its absence can be seen. $MYUSERDATA has to point at the scratch folder before a test calls
 * the function, which is why set-up redirects it first.
 */
#include "model/world/nation_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database_test_support.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class NationTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty DUVA_HOME falls back to /tmp. The test's name is part of the path, so
        // two tests of this fixture do not share files.
        const char* home = std::getenv("DUVA_HOME");
        root = fs::path(home && home[0] ? home : "/tmp") / "nation_tables" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an interrupted run would otherwise be taken for this run's result.
        fs::remove_all(root);
        fs::create_directories(root / "addons");
        FOLDER user;
        user.set_path_if_exists(root.string().c_str());
        add_path_macro("$MYUSERDATA", &user);
        // The two texts differ, so the content of the .bak file shows whether the list replaced
        // the older copy.
        write(root / "addons" / "addons.xml", "user list");
        write(root / "addons" / "addons.xml.bak", "older copy");

        world.add_default_continents();
        // The USA starts on continent 3 with language 5; the tables are expected to move it to 4
        // and drop that language.
        usa = add_nation(206, 3);
        usa->this_is_the_usa = 1;
        usa->set_language_weight(5, 100);
        albania = add_nation(2, 1);
        albania->set_language_weight(9, 100);
        unlisted = add_nation(500, 2);
        unlisted->set_language_weight(4, 100);
        unlisted->population = 77;
        // Nation 1's capital names a city the world has; nation 206's does not.
        add_city(1, 36236);
        // Nation 1 exists only once add_city has created it, so this lookup has to follow that
        // call.
        afghanistan = world.get_nation(1);
        // Both ids are markers: 11 has to give way to 36236, while 99 has to survive.
        afghanistan->capital_id = 11;
        usa->capital_id = 99;
    }

    void TearDown() override
    {
        // With an error_code the removal reports failure without throwing out of the tear-down.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    NATION* add_nation(int32_t id, int32_t continent_id)
    {
        NATION* nation = new NATION;
        nation->id = id;
        nation->continent = world.get_continent(continent_id);
        world.add_nation(nation);
        return nation;
    }

    void add_city(int32_t nation_id, int32_t city_id)
    {
        NATION* nation = world.get_nation(nation_id);
        // A nation created here starts on continent 1, so its later move to continent 2 is
        // visible.
        if (!nation)
            nation = add_nation(nation_id, 1);
        STATE* state = new STATE;
        world.add_state(state, nation);
        CITY* city = new CITY;
        city->id = city_id;
        world.add_city(nation, city, state);
    }

    static void write(const fs::path& path, const std::string& text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    static std::string read(const fs::path& path)
    {
        // A missing file reads as an empty text, so a comparison with expected text fails instead
        // of throwing.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path root;
    SAVED_MACRO saved_user{"$MYUSERDATA"};
    WORLD world{nullptr};
    NATION* usa = nullptr;
    NATION* albania = nullptr;
    NATION* afghanistan = nullptr;
    NATION* unlisted = nullptr;
};

TEST_F(NationTables, OtherDataVersionsAreLeftAlone)
{
    for (int32_t version : {42, 44}) {
        apply_built_in_nation_data(&world, version);
        EXPECT_EQ(usa->language_count(), 1) << version;
        EXPECT_TRUE(albania->has_language(9)) << version;
        EXPECT_EQ(read(root / "addons" / "addons.xml"), "user list") << version;
    }
}

TEST_F(NationTables, WithoutAUsaMainLanguageOnlyTheAddOnListIsPutAside)
{
    // Both sources are removed, since a main language can also come from the continent.
    usa->delete_languages();
    usa->continent = nullptr;
    apply_built_in_nation_data(&world, 43);
    EXPECT_TRUE(albania->has_language(9));
    EXPECT_EQ(albania->language_count(), 1);
    // The list is kept aside, replacing the older copy, never deleted.
    EXPECT_FALSE(fs::exists(root / "addons" / "addons.xml"));
    EXPECT_EQ(read(root / "addons" / "addons.xml.bak"), "user list");

    // No USA nation at all: the same.
    usa->this_is_the_usa = 0;
    // The nation has a language again but no longer carries the USA flag, so only the missing flag
    // can hold the tables back.
    usa->set_language_weight(0, 100);
    // The first call moved the list away, so a new one is needed to see a second move.
    write(root / "addons" / "addons.xml", "second list");
    apply_built_in_nation_data(&world, 43);
    EXPECT_EQ(usa->language_count(), 1);
    EXPECT_EQ(read(root / "addons" / "addons.xml.bak"), "second list");
}

TEST_F(NationTables, Version43TakesTheBuiltInNationData)
{
    apply_built_in_nation_data(&world, 43);

    ASSERT_EQ(albania->language_count(), 2);
    EXPECT_EQ(albania->language_at(0), 21);
    EXPECT_EQ(albania->language_weight_at(0), 97);
    EXPECT_EQ(albania->language_at(1), 23);
    EXPECT_EQ(albania->language_weight_at(1), 3);
    EXPECT_EQ(albania->main_language_id(), 21);
    EXPECT_EQ(albania->continent, world.get_continent(3));

    EXPECT_EQ(usa->language_count(), 36);
    // Language id 0 is a real language here, so 0 cannot be read as "none".
    EXPECT_EQ(usa->main_language_id(), 0);
    EXPECT_EQ(usa->languages->total, 2988);
    EXPECT_FALSE(usa->has_language(5));
    EXPECT_EQ(usa->population, 311900000);
    EXPECT_EQ(usa->baseball_quality, 5);
    EXPECT_EQ(usa->quality_total, 1000);
    EXPECT_EQ(usa->continent, world.get_continent(4));
    EXPECT_EQ(usa->capital_id, 99) << "no city 87845 in this world";

    EXPECT_EQ(afghanistan->population, 29863010);
    EXPECT_EQ(afghanistan->main_language_id(), 17);
    EXPECT_EQ(afghanistan->capital_id, 36236);
    EXPECT_EQ(afghanistan->continent, world.get_continent(2));

    // A nation of neither table loses its mix and keeps its facts.
    EXPECT_EQ(unlisted->languages, nullptr);
    EXPECT_EQ(unlisted->population, 77);
    EXPECT_EQ(unlisted->continent, world.get_continent(2));
    EXPECT_FALSE(fs::exists(root / "addons" / "addons.xml"));
}

TEST_F(NationTables, AUsaLanguageThroughItsContinentCounts)
{
    usa->delete_languages();
    // Continent 3 is where the fixture placed the USA.
    world.get_continent(3)->set_language_weight(0, 100);
    apply_built_in_nation_data(&world, 43);
    EXPECT_EQ(usa->language_count(), 36);
}

TEST_F(NationTables, NoAddOnFolderIsNoProblem)
{
    fs::remove_all(root / "addons");
    apply_built_in_nation_data(&world, 43);
    EXPECT_EQ(usa->language_count(), 36);
    // Putting the list aside must not create the folder either.
    EXPECT_FALSE(fs::exists(root / "addons"));
}

}  // namespace
