/*
 * These tests pin down how a person record is read, written and changed. Bytes built by hand go
 * through a MEMORY_DEVICE into a PERSON, and the global person_record_version tells the reader
 * which layout to expect, so it has to be set before the read. Further tests cover the pool flag
 * count, team moves, names, picture files and ages. Where the code under test works through
 * current_database, the test points that global at its own database and puts the old pointer back
 * at the end.
 */
#include "model/player/person.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/database/database.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"

namespace {

// Little-endian bytes built by hand, the way an old file holds them.
struct BYTES {
    std::vector<uint8_t> data;
    BYTES& u8(uint8_t v)
    {
        data.push_back(v);
        return *this;
    }
    BYTES& i16(int16_t v)
    {
        // Going through uint16_t keeps the sign out of the shift: 1980, which is 0x07BC, gives BC
        // then 07, and -1 gives FF FF.
        for (int i = 0; i < 2; ++i)
            data.push_back(uint8_t(uint16_t(v) >> (8 * i)));
        return *this;
    }
    BYTES& i32(int32_t v)
    {
        // Low byte first again, so 42 becomes 2A 00 00 00.
        for (int i = 0; i < 4; ++i)
            data.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
};

// The destructor sets version 1 and not the value found on entry. When scopes are nested, the rest
// of the outer scope therefore runs under version 1.
struct VERSION_SCOPE {
    explicit VERSION_SCOPE(int32_t version) { person_record_version = version; }
    ~VERSION_SCOPE() { person_record_version = 1; }
};

// A person part of the given version: ids 1..7, every field distinct, the
// personality bytes 101..114 in file order.
BYTES person_fixture(int32_t version, int16_t stored_ethnicity = 3)
{
    BYTES b;
    // The calls follow the file's order, and changing any width here shifts every later field. The
    // parts common to all versions add up to 102 bytes.
    b.i32(42).i32(5).i32(6).i32(7).i32(8).i32(9).i32(10);  // id, teams, organisations, leagues
    b.u8(0).u8(1).u8(0);                                   // deleted, retired, free_agent
    b.i32(1).i32(11).i32(12).i32(13);                      // gender, name ids
    b.u8(14).u8(3).i16(1980).u8(0).u8(0).u8(0);            // 14 March 1980
    b.i16(33).i32(15).i32(16).i32(17).i32(18);             // age, nations, languages
    b.i16(stored_ethnicity);
    // Version 1 carries one more int16 after the ethnicity. The filler is non-zero, so a reader
    // that failed to skip it would get a wrong city_of_birth_id instead of 19.
    if (version < 2)
        b.i16(int16_t(0x7777));
    b.i32(19).u8(1).u8(2).i16(210).i16(190).u8(27).u8(1).i16(8);
    // Fourteen different values, so two personality fields read in the wrong order can't pass
    // unnoticed.
    for (int i = 0; i < 14; ++i)
        b.u8(uint8_t(101 + i));
    // Stored as 0 because a new PERSON has 1 here: the value tells a byte that was read from a
    // default that was kept.
    if (version >= 3)
        b.u8(0);  // is_changed
    // Version 4 adds no bytes of its own, so its fixture is as long as that of version 3.
    if (version >= 5)
        b.i16(2);  // picture_source
    if (version >= 6)
        b.u8(1);  // picture_locked
    if (version >= 7)
        b.i16(4);  // pending_weight_gain
    return b;
}

// Each version is read into a new PERSON, so a field that the version lacks must show the
// constructor's value and not something left by the previous case.
TEST(PersonRecord, FixturesOfEveryVersionReadTheirFieldsAndLeaveTheRestAtDefaults)
{
    struct CASE {
        int32_t version;
        size_t size;
        uint8_t is_changed;
        int32_t picture_source;
        uint8_t picture_locked;
        int16_t pending_weight_gain;
    };
    // Sizes follow from the 102 common bytes: version 1 adds 2 for the filler, version 3 adds 1,
    // version 5 another 2, version 6 another 1 and version 7 another 2, which makes 108.
    // is_changed is expected as 1 below version 3, where the file has no byte for it.
    const CASE cases[] = {
        {1, 104, 1, 0, 0, 0}, {2, 102, 1, 0, 0, 0}, {3, 103, 0, 0, 0, 0}, {4, 103, 0, 0, 0, 0},
        {5, 105, 0, 2, 0, 0}, {6, 106, 0, 2, 1, 0}, {7, 108, 0, 2, 1, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        VERSION_SCOPE scope(c.version);
        BYTES b = person_fixture(c.version);
        // Checks the fixture itself first; with a wrong length the field checks below would say
        // nothing about the reader.
        ASSERT_EQ(b.data.size(), c.size);
        MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
        PERSON p;
        ASSERT_TRUE(p.get_from_data_device(&device));
        // Nothing may be left over, since a part that follows in the same file would otherwise be
        // read from the wrong place.
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(p.id, 42);
        EXPECT_EQ(p.team_id, 5);
        EXPECT_EQ(p.last_team_id, 6);
        EXPECT_EQ(p.organization_id, 7);
        EXPECT_EQ(p.last_organization_id, 8);
        EXPECT_EQ(p.league_id, 9);
        EXPECT_EQ(p.last_league_id, 10);
        EXPECT_EQ(p.retired, 1);
        EXPECT_EQ(p.gender, 1);
        EXPECT_EQ(p.first_name_id, 11);
        EXPECT_EQ(p.last_name_id, 12);
        EXPECT_EQ(p.nick_name_id, 13);
        EXPECT_EQ(p.date_of_birth.day, 14);
        EXPECT_EQ(p.date_of_birth.month, 3);
        EXPECT_EQ(p.date_of_birth.year, 1980);
        EXPECT_EQ(p.age, 33);
        EXPECT_EQ(p.nation_id, 15);
        EXPECT_EQ(p.second_nation_id, 16);
        EXPECT_EQ(p.language_ids0, 17);
        EXPECT_EQ(p.language_ids1, 18);
        EXPECT_EQ(p.ethnicity, 3);
        EXPECT_EQ(p.city_of_birth_id, 19);  // the old extra int16 was skipped
        EXPECT_EQ(p.bats, 1);
        EXPECT_EQ(p.throws, 2);
        EXPECT_EQ(p.weight, 210);
        EXPECT_EQ(p.height, 190);
        EXPECT_EQ(p.uniform_number, 27);
        EXPECT_EQ(p.person_type, 1);
        EXPECT_EQ(p.experience, 8);
        EXPECT_EQ(p.is_changed, c.is_changed);
        EXPECT_EQ(p.picture_source, c.picture_source);
        EXPECT_EQ(p.picture_locked, c.picture_locked);
        EXPECT_EQ(p.pending_weight_gain, c.pending_weight_gain);
    }
}

TEST(PersonRecord, PersonalityBytesAreStoredInTheirOwnOrder)
{
    VERSION_SCOPE scope(7);
    BYTES b = person_fixture(7);
    MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
    PERSON p;
    ASSERT_TRUE(p.get_from_data_device(&device));
    // The expected value less 101 is the byte's place in the block, so personality_greed with 103
    // is the third byte. The file's order is not the alphabetical order of the trait names.
    EXPECT_EQ(p.personality_trait_d, 101);
    EXPECT_EQ(p.personality_trait_a, 102);
    EXPECT_EQ(p.personality_greed, 103);
    EXPECT_EQ(p.personality_trait_h, 104);
    EXPECT_EQ(p.personality_trait_f, 105);
    EXPECT_EQ(p.personality_trait_g, 106);
    EXPECT_EQ(p.personality_leader, 107);
    EXPECT_EQ(p.personality_loyalty, 108);
    EXPECT_EQ(p.personality_trait_b, 109);
    EXPECT_EQ(p.personality_play_for_winner, 110);
    EXPECT_EQ(p.personality_trait_e, 111);
    EXPECT_EQ(p.personality_work_ethic, 112);
    EXPECT_EQ(p.personality_intelligence, 113);
    EXPECT_EQ(p.personality_trait_c, 114);
}

TEST(PersonRecord, EthnicityOutsideItsRangeReadsAsZero)
{
    VERSION_SCOPE scope(7);
    // 6 is the highest value that is kept. 7 is the first one past it, 300 needs more than one
    // byte and -1 tests the lower side.
    for (int16_t stored : {int16_t(6), int16_t(7), int16_t(300), int16_t(-1)}) {
        SCOPED_TRACE(stored);
        BYTES b = person_fixture(7, stored);
        MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
        PERSON p;
        ASSERT_TRUE(p.get_from_data_device(&device));
        EXPECT_EQ(p.ethnicity, stored == 6 ? 6 : 0);
    }
}

TEST(PersonRecord, WriterWritesTheNewestFormThatReadsBackByteForByte)
{
    // Whatever version the last world file gave, a save writes version 7.
    VERSION_SCOPE scope(2);
    BYTES b = person_fixture(7);
    PERSON p;
    {
        // The input is in the version 7 layout, so it needs its own scope for the read. When that
        // scope closes, the version is 1, so the write below still runs under a version other than
        // 7.
        VERSION_SCOPE newest(7);
        MEMORY_DEVICE in(b.data.data(), int32_t(b.data.size()));
        ASSERT_TRUE(p.get_from_data_device(&in));
    }
    MEMORY_DEVICE out;
    ASSERT_TRUE(p.put_to_data_device(&out));
    // The sizes are compared first, so a missing or extra field shows as a length before the bytes
    // are compared. The fixture has to hold values the reader keeps: an ethnicity of 7 would be
    // read as 0 and couldn't come back the same.
    ASSERT_EQ(out.size(), int32_t(b.data.size()));
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.size()), b.data);
}

TEST(PersonRecord, TruncatedRecordFailsWithTheErrorFlagSetAndFieldsUntouched)
{
    for (int32_t version : {1, 7}) {
        VERSION_SCOPE scope(version);
        BYTES b = person_fixture(version);
        // Every shorter length is tried, from an empty device to one byte less than the full
        // record, so the end of the data falls inside and between all the fields.
        for (size_t cut = 0; cut < b.data.size(); ++cut) {
            SCOPED_TRACE(cut);
            MEMORY_DEVICE device(b.data.data(), int32_t(cut));
            PERSON p;
            EXPECT_FALSE(p.get_from_data_device(&device));
            EXPECT_EQ(device.error, 1);
            // The id is complete once four bytes are there, yet it must still be 0 at a cut of 50,
            // for example. The reader may therefore change the person only after the whole record
            // has been read.
            EXPECT_EQ(p.id, 0);
        }
    }
}

TEST(PersonRecord, SwappedDeviceRoundTrips)
{
    VERSION_SCOPE scope(7);
    PERSON p;
    // The bytes of each number differ, so a swap that is missing or done twice changes the value.
    p.id = 0x01020304;
    p.height = 0x0102;
    p.ethnicity = 5;
    MEMORY_DEVICE out;
    out.swap = 1;
    ASSERT_TRUE(p.put_to_data_device(&out));
    // With swap set the high byte comes first; without it this byte would be 0x04.
    EXPECT_EQ(out.data()[0], 0x01);
    MEMORY_DEVICE in(out.data(), out.size());
    // The swap setting is not part of the bytes, so the reading device has to be given the same
    // one.
    in.swap = 1;
    PERSON q;
    ASSERT_TRUE(q.get_from_data_device(&in));
    EXPECT_EQ(q.id, p.id);
    EXPECT_EQ(q.height, p.height);
    EXPECT_EQ(q.ethnicity, 5);
}

// The daily pools' walk trusts the count to move with every change of anyone's
// pool flags: a record made, read from a file or destroyed, and a flag
// written with another value; a flag written as it stood, or copied from an
// equal one, changes nothing and is not counted.
TEST(PersonPoolFlags, EveryChangeOfAnyonesFlagIsCounted)
{
    PERSON held;
    // Set before the table runs, so that the case which writes 2 replaces one non-zero value by
    // another. A count that watched only zero against non-zero would miss it.
    held.free_agent = 1;
    PERSON other;
    // Static because the lambdas become plain function pointers and so can't capture a local
    // variable. It carries the record from the case that makes it to the one that destroys it.
    static PERSON* made = nullptr;
    struct CASE {
        const char* what;
        void (*act)(PERSON& held, PERSON& other);
        bool counted;
    };
    // The cases are steps of one sequence and must keep their order: writing 2 a second time is no
    // change only because an earlier case wrote it, and the second copy finds both flags equal
    // only after the first.
    const CASE cases[] = {
        {"a flag set", [](PERSON&, PERSON& o) { o.free_agent = 1; }, true},
        {"a flag cleared", [](PERSON&, PERSON& o) { o.free_agent = 0; }, true},
        {"one free agent's flag for another's", [](PERSON& h, PERSON&) { h.free_agent = 2; }, true},
        {"a flag written as it stood", [](PERSON& h, PERSON&) { h.free_agent = 2; }, false},
        {"retired", [](PERSON&, PERSON& o) { o.retired = 1; }, true},
        {"deleted", [](PERSON&, PERSON& o) { o.deleted = 1; }, true},
        {"a flag copied from another", [](PERSON& h, PERSON& o) { o.free_agent = h.free_agent; }, true},
        {"a flag copied from an equal one", [](PERSON& h, PERSON& o) { o.free_agent = h.free_agent; }, false},
        {"a record made", [](PERSON&, PERSON&) { made = new PERSON; }, true},
        {"a record destroyed", [](PERSON&, PERSON&) { delete made; }, true},
        {"a record read from a file",
         [](PERSON&, PERSON& o) {
             // Before this read, other has free_agent 2 and deleted 1 from earlier cases, while
             // the fixture holds 0 for both, so the read does change flags.
             VERSION_SCOPE scope(7);
             BYTES b = person_fixture(7);
             MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
             ASSERT_TRUE(o.get_from_data_device(&device));
         },
         true},
        {"a record written to a file",
         [](PERSON& h, PERSON&) {
             MEMORY_DEVICE out;
             ASSERT_TRUE(h.put_to_data_device(&out));
         },
         false},
    };
    for (const CASE& c : cases) {
        const uint64_t before = POOL_FLAG::changes();
        c.act(held, other);
        // Only whether the count moved is compared, not by how much, so one action may count
        // several times.
        EXPECT_EQ(POOL_FLAG::changes() != before, c.counted) << c.what;
    }
    EXPECT_EQ(held.free_agent, 2);
    // As the file's record holds them.
    EXPECT_EQ(other.free_agent, 0);
    EXPECT_EQ(other.retired, 1);
    EXPECT_EQ(other.deleted, 0);
}

TEST(Person, ConstructorTakesGenderFromTheFaceSetting)
{
    // The constructor reads this global at the moment a person is made, so it is switched between
    // the two objects. It ends at 0, which the later tests then find.
    facegen_female_faces = 1;
    PERSON woman;
    facegen_female_faces = 0;
    PERSON man;
    EXPECT_EQ(woman.gender, 1);
    EXPECT_EQ(man.gender, 0);
    EXPECT_EQ(man.is_changed, 1);
    // -1 marks a free language slot, the state that add_language looks for.
    EXPECT_EQ(man.language_ids0, -1);
    EXPECT_EQ(man.language_ids1, -1);
}

TEST(Person, AddLanguageFillsFreeSlotsOnceAndNeverOverwrites)
{
    PERSON p;
    // The repeated 4 must not take the second slot, 9 then fills it, and 12 finds no free slot and
    // is dropped without any sign to the caller.
    p.add_language(4);
    p.add_language(4);
    EXPECT_EQ(p.language_ids0, 4);
    EXPECT_EQ(p.language_ids1, -1);
    p.add_language(9);
    p.add_language(12);
    EXPECT_EQ(p.language_ids0, 4);
    EXPECT_EQ(p.language_ids1, 9);
}

TEST(Person, MembershipMovesAndPictureRenewal)
{
    PERSON p;
    p.face = new PERSON_FACE(1, 0);
    // All three marks are cleared so that a 1 seen later can only come from the call under test.
    // is_changed is cleared for the same reason, as a new person starts with 1.
    p.face->home_needs_update = p.face->away_needs_update = p.face->profile_needs_update = 0;
    p.is_changed = 0;

    p.set_team(12, 3, 0);  // no organisation: the team is its own
    EXPECT_EQ(p.team_id, 12);
    EXPECT_EQ(p.league_id, 3);
    EXPECT_EQ(p.organization_id, 12);
    EXPECT_EQ(p.free_agent, 0);
    EXPECT_EQ(p.is_changed, 1);
    EXPECT_EQ(p.face->profile_needs_update, 1);

    p.face->home_needs_update = p.face->away_needs_update = p.face->profile_needs_update = 0;
    // Only the organisation differs from the call before. It is still stored, which shows that the
    // team check guards the pictures and not the membership fields.
    p.set_team(12, 3, 40);  // same team: the pictures stay
    EXPECT_EQ(p.organization_id, 40);
    EXPECT_EQ(p.face->home_needs_update, 0);

    p.make_free_agent();
    EXPECT_EQ(p.last_team_id, 12);
    EXPECT_EQ(p.last_league_id, 3);
    EXPECT_EQ(p.last_organization_id, 40);
    EXPECT_EQ(p.team_id, 0);
    EXPECT_EQ(p.league_id, 0);
    EXPECT_EQ(p.organization_id, 0);
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(p.face->home_needs_update, 1);
    EXPECT_EQ(p.face->away_needs_update, 1);
    EXPECT_EQ(p.face->profile_needs_update, 1);

    // Without a team there is nothing to renew.
    p.face->home_needs_update = 0;
    // This second call moves the current zeros into the last_ fields, so the former team 12 is
    // lost. A caller who needs the previous team must not call it twice.
    p.make_free_agent();
    EXPECT_EQ(p.face->home_needs_update, 0);
    EXPECT_EQ(p.last_team_id, 0);
}

// A person together with the name records it points to. The pointers lead into the object itself,
// so a copy would still refer to the names of the original.
struct NAMED {
    PERSON_NAME first, last, nick;
    PERSON person;
    NAMED(const char* f, const char* l, const char* n)
    {
        first.text.set(f);
        last.text.set(l);
        nick.text.set(n);
        person.first_name = &first;
        person.last_name = &last;
        // A null n leaves the person without a nickname record, while "" gives a record with an
        // empty text. The tests need both, as the full name has to leave out the quotes in either
        // case.
        person.nick_name = n ? &nick : nullptr;
    }
};

TEST(PersonNames, FullNameForms)
{
    NAMED plain("John", "Smith", nullptr);
    EXPECT_STREQ(plain.person.get_full_name(false).c_str(), "John Smith");
    EXPECT_STREQ(plain.person.get_full_name(true).c_str(), "John Smith");

    NAMED nick("John", "Smith", "Lefty");
    EXPECT_STREQ(nick.person.get_full_name(true).c_str(), "John 'Lefty' Smith");
    EXPECT_STREQ(nick.person.get_full_name(false).c_str(), "John Smith");

    NAMED empty_nick("John", "Smith", "");
    EXPECT_STREQ(empty_nick.person.get_full_name(true).c_str(), "John Smith");

    // An empty first name still gets its separating space, so the result starts with a blank.
    NAMED empty_first("", "Smith", nullptr);
    EXPECT_STREQ(empty_first.person.get_full_name(false).c_str(), " Smith");

    NAMED missing("John", "Smith", nullptr);
    // One missing record empties the whole full name instead of giving half of it, yet the first
    // name can still be read by itself.
    missing.person.last_name = nullptr;
    EXPECT_STREQ(missing.person.get_full_name(false).c_str(), "");
    EXPECT_STREQ(missing.person.get_last_name().c_str(), "");
    EXPECT_STREQ(missing.person.get_first_name().c_str(), "John");
}

TEST(PersonNames, SettersShareExistingRecordsAndAddMissingOnes)
{
    DATABASE database("Names");
    PERSON p;
    // The name is not in the new database yet, so this call adds a record with id 1 and links the
    // person both by pointer and by id.
    p.set_first_name(&database, "Carl");
    ASSERT_NE(p.first_name, nullptr);
    EXPECT_EQ(p.first_name_id, 1);
    EXPECT_EQ(p.first_name->is_first_name, 1);
    EXPECT_EQ(database.first_names_by_ethnicity[0]->count, 1);

    // A text known only as a first name is shared as the last name.
    p.set_last_name(&database, "Carl");
    EXPECT_EQ(p.last_name, p.first_name);
    EXPECT_EQ(p.last_name_id, 1);
    // Still one record after two setters, which is what shows that the text was shared and not
    // added again.
    EXPECT_EQ(database.names.count, 1);

    p.set_last_name(&database, "Olsen");
    EXPECT_EQ(p.last_name_id, 2);
    EXPECT_EQ(p.last_name->is_first_name, 0);
    EXPECT_EQ(database.last_names_by_ethnicity[0]->count, 1);
    EXPECT_STREQ(p.get_full_name(false).c_str(), "Carl Olsen");

    // set_nick_name takes no database argument and works on the current one, so the global has to
    // point at the test's database for these calls.
    DATABASE* saved = current_database;
    current_database = &database;
    p.set_nick_name("Ace");
    EXPECT_EQ(p.nick_name_id, 3);
    EXPECT_EQ(p.nick_name->is_nick_name, 1);
    EXPECT_STREQ(p.get_full_name(true).c_str(), "Carl 'Ace' Olsen");
    // Clearing a nickname only unlinks it. The record stays in the database, which is why the same
    // text gets id 3 again below and the count ends at three: Carl, Olsen and Ace.
    p.set_nick_name("");
    EXPECT_EQ(p.nick_name, nullptr);
    EXPECT_EQ(p.nick_name_id, 0);
    p.set_nick_name("Ace");  // found again, not added twice
    EXPECT_EQ(p.nick_name_id, 3);
    p.set_nick_name(nullptr);
    EXPECT_EQ(p.nick_name_id, 0);
    EXPECT_EQ(database.names.count, 3);
    current_database = saved;
}

TEST(PersonNames, FullNameRingHoldsFiveResults)
{
    NAMED a("Ann", "Lee", nullptr);
    NAMED b("Bob", "Ray", nullptr);
    // Held as a reference on purpose: the result lives in a shared slot, not in the person. This
    // call and the four below use up five slots, so the text is still intact after them. Code that
    // keeps a full name for longer has to copy it.
    const KELM_STRING& first = a.person.get_full_name(false);
    for (int i = 0; i < 4; ++i)
        b.person.get_full_name(false);
    EXPECT_STREQ(first.c_str(), "Ann Lee");
    b.person.get_full_name(false);  // the sixth call reuses the first slot
    EXPECT_STREQ(first.c_str(), "Bob Ray");
}

TEST(PersonPictures, FileNamesByKind)
{
    struct CASE {
        uint8_t type;
        bool extension, away;
        const char* expected;
    };
    // Types 0, 1 and 2 put their own word in front, while 7 stands for a type without one and
    // starts with the id. The away mark comes after the id and before the extension.
    const CASE cases[] = {
        {0, true, false, "player_57.png"}, {1, true, true, "coach_57_away.png"},
        {2, false, false, "manager_57"},   {7, false, true, "57_away"},
    };
    for (const CASE& c : cases) {
        PERSON p;
        p.id = 57;
        p.person_type = c.type;
        EXPECT_STREQ(p.get_picture_file_name(c.extension, c.away).c_str(), c.expected);
    }
}

// Gives each test a new directory under /tmp with two real subfolders, so file deletion is tested
// on the disk.
class PersonPictureFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/person_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(profile.set_path_if_exists(root.c_str()));
        ASSERT_TRUE(profile.enter_sub_folder("profile", true));
        // Each FOLDER moves down when it enters a subfolder, so the second one starts again from
        // the root.
        ASSERT_TRUE(standard.set_path_if_exists(root.c_str()));
        ASSERT_TRUE(standard.enter_sub_folder("standard", true));
    }
    void TearDown() override
    {
        // The two members point into the subfolders by now, so the removal starts from a new
        // FOLDER at the root.
        FOLDER top;
        if (top.set_path_if_exists(root.c_str())) {
            top.delete_sub_folder("profile", true);
            top.delete_sub_folder("standard", true);
        }
        // rmdir removes only an empty directory, so it has to come after both subfolders are gone.
        rmdir(root.c_str());
    }
    static void touch(const FOLDER& folder, const char* name)
    {
        FILE* f = folder.open_file("wb", name);
        ASSERT_NE(f, nullptr);
        fclose(f);
    }
    std::string root;
    FOLDER profile;
    FOLDER standard;
};

TEST_F(PersonPictureFolders, DeletePictureFilesRemovesFilesAndForgetsThePicture)
{
    // Both folders get both files, so the test also sees which of them must be left alone.
    for (const char* name : {"coach_8.png", "coach_8_away.png"}) {
        touch(profile, name);
        touch(standard, name);
    }
    PERSON p;
    p.id = 8;
    p.person_type = PERSON_TYPE_COACH;
    p.face = new PERSON_FACE(8, 1);
    p.picture_status = 2;
    p.picture_source = 3;
    p.picture_locked = 1;

    // With true as the last argument the profile folder loses the plain file and the standard
    // folder the away file; the other two stay. The names match only because id and person_type
    // were set beforehand.
    p.delete_picture_files(&profile, &standard, true);
    EXPECT_EQ(p.face, nullptr);
    EXPECT_EQ(p.picture_status, 0);
    EXPECT_EQ(p.picture_source, 0);
    EXPECT_EQ(p.picture_locked, 0);
    EXPECT_FALSE(profile.file_exists("coach_8.png"));
    EXPECT_TRUE(profile.file_exists("coach_8_away.png"));
    EXPECT_TRUE(standard.file_exists("coach_8.png"));
    EXPECT_FALSE(standard.file_exists("coach_8_away.png"));

    // Missing folders and files are no failure.
    p.delete_picture_files(nullptr, nullptr, false);
    EXPECT_EQ(p.face, nullptr);
}

TEST(PersonAge, UpdateAgeCountsWholeYearsToTheGameDate)
{
    DATABASE database("Ages");
    database.world = new WORLD(&database);
    DATABASE* saved = current_database;
    current_database = &database;
    // The arguments are month, year, day, here and for the birth date below.
    database.world->current_date.set_date(3, 2010, 13);  // 13 March 2010

    PERSON p;
    p.date_of_birth.set_date(3, 1980, 14);
    p.update_age();
    // 2010 less 1980 gives 30, and one is taken off because 14 March has not been reached. On the
    // day itself the full 30 counts.
    EXPECT_EQ(p.age, 29);  // a day before the birthday
    database.world->current_date.set_date(3, 2010, 14);
    p.update_age();
    EXPECT_EQ(p.age, 30);

    PERSON unborn;  // no birth date
    // A non-zero start shows that the age is really set to 0 and not just left alone.
    unborn.age = 5;
    unborn.update_age();
    EXPECT_EQ(unborn.age, 0);
    current_database = saved;
}

}  // namespace

namespace {

TEST(PersonAge, FaceAgesOnlyOnTheTwoPercentDraw)
{
    PERSON p;
    p.age = 101;
    p.face = new PERSON_FACE(1, 0);
    p.face->hair_color = 2;
    const int32_t miss = 656;  // percent value 2: no ageing today
    // The script replaces the random draws, so the outcome doesn't depend on chance. The second
    // argument is the number of values in it.
    set_random_script(&miss, 1);
    p.update_age();
    EXPECT_EQ(p.face->hair_color, 2);

    const int32_t hit[] = {0, 0, 0};  // the 2 % test, then the grey threshold draws
    set_random_script(hit, 3);
    // The first update left the colour at 2, so this one starts from the same state, and the
    // change to 5 comes from the new draws alone.
    p.update_age();
    EXPECT_EQ(p.face->hair_color, 5);
}

}  // namespace
