#include "ui/wm/image_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_file.h"

namespace fs = std::filesystem;

namespace {

// Every test of this program leaves the process-wide cache empty, the way
// the path macros are put back: skin records and style sets now take their
// pictures from it, and a picture that was missing keeps a holder nobody
// releases (its entry would outlive a purge as a stale one).
class EMPTY_PROCESS_CACHE : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        while (image_cache.entries.first != nullptr) {
            IMAGE_CACHE_ENTRY* entry;
            std::memcpy(&entry, image_cache.entries.first->payload, sizeof entry);
            image_cache.remove_entry(entry);
        }
        // Nothing is held now: the purge only forgets the missing pictures.
        image_cache.purge();
        image_cache_lookup_flags = IMAGE_CACHE_DROP_MISSING;
    }
};
const bool process_cache_emptied = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EMPTY_PROCESS_CACHE);
    return true;
}();

// A built-in macro: folder records read from outside data keep only those.
constexpr const char* pictures = "$MYCUSTDATA";

// A cache of its own over a folder of pictures the test writes.
class ImageCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/image_cache_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        add_path_macro(pictures, &folder);
        save_picture("a.png", 4, 3, 0xFF102030);
        save_picture("b.png", 2, 2, 0xFF405060);
        save_picture("c.png", 5, 1, 0xFF708090);
    }

    void TearDown() override { fs::remove_all(root); }

    void save_picture(const char* name, int32_t width, int32_t height, uint32_t colour)
    {
        IMAGE image(width, height);
        image.clear(colour, true);
        ASSERT_TRUE(save_png_image_file(&image, &folder, name));
    }

    static IMAGE_CACHE_ENTRY* entry(const IMAGE* image) { return IMAGE_CACHE::entry_of(image); }

    // The entries in order.
    std::vector<IMAGE_CACHE_ENTRY*> list() const { return list(cache); }
    static std::vector<IMAGE_CACHE_ENTRY*> list(const IMAGE_CACHE& source)
    {
        std::vector<IMAGE_CACHE_ENTRY*> out;
        for (const LLIST_NODE* node = source.entries.first; node; node = node->next) {
            void* item;
            std::memcpy(&item, node->payload, sizeof item);
            out.push_back(static_cast<IMAGE_CACHE_ENTRY*>(item));
        }
        return out;
    }

    std::vector<uint8_t> written(IMAGE_CACHE* source)
    {
        MEMORY_DEVICE device;
        EXPECT_TRUE(source->put_to_data_device(&device));
        return std::vector<uint8_t>(device.data(), device.data() + device.size());
    }

    std::string root;
    FOLDER folder;
    IMAGE_CACHE cache;
};

TEST_F(ImageCache, ThePictureIsLoadedOnceAndSharedByItsHolders)
{
    IMAGE* first = cache.get_image(pictures, "a.png", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 4);
    EXPECT_EQ(first->height, 3);
    IMAGE_CACHE_ENTRY* held = entry(first);
    EXPECT_EQ(held->use_count, 1);
    EXPECT_EQ(held->loaded_width, 4);
    EXPECT_TRUE(held->is_unscaled());

    fs::remove(root + "/a.png");  // a second holder must not need the file
    EXPECT_EQ(cache.get_image(pictures, "a.png", 0), first);
    EXPECT_EQ(held->use_count, 2);
    EXPECT_EQ(cache.entries.count, 1);

    // The key is the folder text and the name exactly as given.
    EXPECT_EQ(cache.get_image("$MYCUSTDATA/.", "a.png", 0), nullptr) << "another folder text";
    EXPECT_EQ(cache.get_image(pictures, "A.png", 0), nullptr) << "names are case-sensitive";
    EXPECT_EQ(cache.entries.count, 3);
    EXPECT_EQ(held->use_count, 2);
}

TEST_F(ImageCache, HoldersOfOneSizeShareAVariantAndAnotherSizeGetsItsOwn)
{
    IMAGE* one = cache.get_image(pictures, "a.png", 0);
    IMAGE* two = cache.get_image(pictures, "a.png", 0);
    IMAGE* three = cache.get_image(pictures, "a.png", 0);
    IMAGE_CACHE_ENTRY* unscaled = entry(one);
    ASSERT_EQ(unscaled->use_count, 3);

    cache.get_scaled_image(&three, 8, 6, false);
    ASSERT_NE(three, one);
    EXPECT_EQ(three->width, 8);
    EXPECT_EQ(three->height, 6);
    EXPECT_EQ(entry(three)->use_count, 1);
    EXPECT_FALSE(entry(three)->is_unscaled());
    EXPECT_EQ(entry(three)->loaded_width, 4);
    EXPECT_EQ(unscaled->use_count, 2) << "the first two keep theirs";
    EXPECT_EQ(one->width, 4);
    EXPECT_EQ(two, one);

    // Asking for a size another holder already has shares that variant.
    cache.get_scaled_image(&two, 8, 6, false);
    EXPECT_EQ(two, three);
    EXPECT_EQ(entry(three)->use_count, 2);
    EXPECT_EQ(unscaled->use_count, 1);
    EXPECT_EQ(cache.entries.count, 2);

    // The only holder of the unscaled picture still gets a copy: the
    // picture as loaded stays for the next holder.
    cache.get_scaled_image(&one, 3, 3, false);
    EXPECT_EQ(cache.entries.count, 3);
    EXPECT_EQ(unscaled->use_count, 0);
    EXPECT_EQ(unscaled->image.width, 4);
    // Its own size again: nothing happens.
    IMAGE* before = one;
    cache.get_scaled_image(&one, 3, 3, true);
    EXPECT_EQ(one, before);
}

TEST_F(ImageCache, TheOnlyHolderOfAVariantHasItRescaledInPlace)
{
    IMAGE* held = cache.get_image(pictures, "a.png", 0);
    cache.get_scaled_image(&held, 8, 6, false);
    IMAGE* variant = held;
    const int32_t entries = cache.entries.count;

    cache.get_scaled_image(&held, 16, 12, false);
    EXPECT_EQ(held, variant);
    EXPECT_EQ(held->width, 16);
    EXPECT_EQ(entry(held)->width, 16);
    EXPECT_EQ(entry(held)->height, 12);
    EXPECT_EQ(cache.entries.count, entries) << "no new entry";
    EXPECT_EQ(held->pixels[0], list()[0]->image.pixels[0]) << "one colour stays one colour";

    // With force a copy is made even so.
    cache.get_scaled_image(&held, 2, 2, true);
    EXPECT_NE(held, variant);
    EXPECT_EQ(cache.entries.count, entries + 1);
}

TEST_F(ImageCache, ScalingRequestsThatCannotBeServedChangeNothing)
{
    IMAGE* held = cache.get_image(pictures, "a.png", 0);
    IMAGE* original = held;
    IMAGE foreign(4, 3);
    IMAGE* stranger = &foreign;
    IMAGE* none = nullptr;
    cache.get_scaled_image(&held, -1, 5, false);
    cache.get_scaled_image(&held, 5, -1, false);
    cache.get_scaled_image(&held, 40000, 2, false);  // a size no picture may have
    cache.get_scaled_image(&held, 16000, 16000, false);
    cache.get_scaled_image(&stranger, 8, 8, false);
    cache.get_scaled_image(&none, 8, 8, false);
    cache.get_scaled_image(nullptr, 8, 8, false);
    EXPECT_EQ(held, original);
    EXPECT_EQ(held->width, 4);
    EXPECT_EQ(stranger, &foreign);
    EXPECT_EQ(foreign.width, 4);
    EXPECT_EQ(cache.entries.count, 1);

    IMAGE_CACHE other;
    IMAGE* elsewhere = held;
    other.get_scaled_image(&elsewhere, 8, 8, false);  // an empty cache does nothing
    EXPECT_EQ(elsewhere, held);
}

TEST_F(ImageCache, APurgedPictureStillHeldIsSkippedAndFreedWithItsLastHolder)
{
    IMAGE* held = cache.get_image(pictures, "a.png", 0);
    IMAGE* unheld = cache.get_image(pictures, "b.png", 0);
    cache.release(entry(unheld));
    EXPECT_EQ(cache.entries.count, 2) << "an unheld entry stays for reuse";

    cache.purge();
    ASSERT_EQ(cache.entries.count, 1) << "the unheld entry is freed";
    IMAGE_CACHE_ENTRY* stale = entry(held);
    EXPECT_EQ(stale->stale, 1);

    IMAGE* fresh = cache.get_image(pictures, "a.png", 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, held) << "a stale entry is never handed out";
    EXPECT_EQ(cache.entries.count, 2);

    cache.release(stale);
    EXPECT_EQ(list(), std::vector<IMAGE_CACHE_ENTRY*>{entry(fresh)});
    cache.release(entry(fresh));
    cache.release(entry(fresh));  // one release too many: the count stays at 0
    EXPECT_EQ(entry(fresh)->use_count, 0);
    IMAGE_CACHE other;
    other.release(entry(fresh));  // not the other cache's entry
    EXPECT_EQ(cache.entries.count, 1);
    cache.release(static_cast<IMAGE_CACHE_ENTRY*>(nullptr));
}

TEST_F(ImageCache, AMissingPictureIsRememberedAsNoneUnlessDropped)
{
    EXPECT_EQ(cache.get_image(pictures, "missing.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    EXPECT_EQ(cache.entries.count, 0);

    EXPECT_EQ(cache.get_image(pictures, "missing.png", 0), nullptr);
    ASSERT_EQ(cache.entries.count, 1);
    IMAGE_CACHE_ENTRY* remembered = list()[0];
    EXPECT_EQ(remembered->width, -1);
    EXPECT_EQ(remembered->loaded_height, -1);
    EXPECT_EQ(remembered->use_count, 1);

    // The file appears: the cache still answers from what it remembered.
    save_picture("missing.png", 3, 3, 0xFFFFFFFF);
    EXPECT_EQ(cache.get_image(pictures, "missing.png", 0), nullptr);
    EXPECT_EQ(cache.get_image(pictures, "missing.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    EXPECT_EQ(cache.entries.count, 1);
    EXPECT_EQ(remembered->use_count, 3);

    // Only a reload reads it.
    IMAGE* loaded = cache.get_image(pictures, "missing.png", IMAGE_CACHE_RELOAD);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(remembered->width, 3);
    EXPECT_EQ(remembered->loaded_width, 3);

    // A folder whose macro nobody defined loads nothing.
    EXPECT_EQ(cache.get_image("$NO_SUCH_MACRO", "a.png", 0), nullptr);
    EXPECT_EQ(cache.get_image(pictures, nullptr, 0), nullptr);
    EXPECT_EQ(cache.get_image(std::string(FOLDER_PATH_SIZE, 'x').c_str(), "a.png", 0), nullptr);
}

TEST_F(ImageCache, ADroppedMissingPictureIsNotSoughtAgainUntilAPurgeOrAReload)
{
    const std::vector<uint8_t> empty_block = written(&cache);
    EXPECT_EQ(cache.get_image(pictures, "late.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    EXPECT_EQ(cache.get_image(pictures, "later.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    // What is remembered missing is no entry and no part of the block.
    EXPECT_EQ(cache.entries.count, 0);
    EXPECT_EQ(written(&cache), empty_block);

    save_picture("late.png", 3, 2, 0xFFFFFFFF);
    save_picture("later.png", 2, 5, 0xFFFFFFFF);
    EXPECT_EQ(cache.get_image(pictures, "late.png", IMAGE_CACHE_DROP_MISSING), nullptr) << "the disk is not asked again";
    // Another folder text is another key.
    EXPECT_EQ(cache.get_image("$NO_SUCH_MACRO", "late.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    // A look-up that keeps missing pictures still asks the disk.
    IMAGE* kept = cache.get_image(pictures, "late.png", 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 3);
    // From then on its entry answers a dropping look-up too.
    EXPECT_EQ(cache.get_image(pictures, "late.png", IMAGE_CACHE_DROP_MISSING), kept);

    IMAGE* reloaded = cache.get_image(pictures, "later.png", IMAGE_CACHE_RELOAD | IMAGE_CACHE_DROP_MISSING);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->height, 5);

    // A new skin (a purge) asks again.
    fs::remove(root + "/a.png");
    EXPECT_EQ(cache.get_image(pictures, "a.png", IMAGE_CACHE_DROP_MISSING), nullptr);
    save_picture("a.png", 4, 4, 0xFFFFFFFF);
    cache.purge();
    IMAGE* found = cache.get_image(pictures, "a.png", IMAGE_CACHE_DROP_MISSING);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 4);
}

TEST_F(ImageCache, AReloadReadsTheFileAgainAndAFailedOneEmptiesThePicture)
{
    IMAGE* held = cache.get_image(pictures, "a.png", 0);
    save_picture("a.png", 6, 2, 0xFF000000);
    EXPECT_EQ(cache.get_image(pictures, "a.png", IMAGE_CACHE_RELOAD), held);
    EXPECT_EQ(held->width, 6);
    EXPECT_EQ(entry(held)->loaded_width, 6);

    fs::remove(root + "/a.png");
    EXPECT_EQ(cache.get_image(pictures, "a.png", IMAGE_CACHE_RELOAD), nullptr);
    EXPECT_LT(held->width, 1);
    EXPECT_EQ(entry(held)->width, -1);
    EXPECT_EQ(entry(held)->use_count, 3);
}

TEST_F(ImageCache, LookUpOnlyNeverCreatesAnEntry)
{
    EXPECT_EQ(cache.get_image(pictures, "a.png", IMAGE_CACHE_LOOKUP_ONLY), nullptr);
    EXPECT_EQ(cache.entries.count, 0);
    IMAGE* held = cache.get_image(pictures, "a.png", 0);
    EXPECT_EQ(cache.get_image(pictures, "a.png", IMAGE_CACHE_LOOKUP_ONLY), held);
    EXPECT_EQ(entry(held)->use_count, 2);
}

TEST_F(ImageCache, TheBlockCountsOnlyEntriesThatAreNotStale)
{
    IMAGE* stale = cache.get_image(pictures, "b.png", 0);
    cache.purge();
    cache.get_image(pictures, "a.png", 0);
    cache.get_image(pictures, "c.png", 0);
    ASSERT_EQ(cache.entries.count, 3);
    EXPECT_EQ(entry(stale)->stale, 1);

    const std::vector<uint8_t> bytes = written(&cache);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 2) << "block version";
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5)),
              (std::vector<uint8_t>{2, 0, 0, 0}));
}

TEST_F(ImageCache, TheBlockReadsBackUnheldAndWritesTheSameBytes)
{
    IMAGE* a = cache.get_image(pictures, "a.png", 0);
    cache.get_scaled_image(&a, 7, 2, false);
    cache.get_image(pictures, "missing.png", 0);
    const std::vector<uint8_t> bytes = written(&cache);

    IMAGE_CACHE copy;
    IMAGE* held = copy.get_image(pictures, "b.png", 0);
    copy.release(entry(copy.get_image(pictures, "c.png", 0)));
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    fs::remove_all(root);  // reading never touches the picture files
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);

    // Reading purged first: the held picture went stale, c.png went away.
    const std::vector<IMAGE_CACHE_ENTRY*> entries = list(copy);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], entry(held));
    EXPECT_EQ(entries[0]->stale, 1);
    for (size_t i = 1; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->use_count, 0);
        EXPECT_EQ(entries[i]->stale, 0);
        EXPECT_EQ(entries[i]->image.owner, entries[i]);
    }
    EXPECT_STREQ(entries[2]->file_name, "a.png");
    EXPECT_EQ(entries[2]->width, 7);
    EXPECT_EQ(entries[2]->loaded_width, 4);
    EXPECT_EQ(entries[2]->image.width, 7);
    EXPECT_EQ(written(&copy), bytes);

    // The pictures come from the cache now, the missing one as none.
    IMAGE* unscaled = copy.get_image(pictures, "a.png", IMAGE_CACHE_LOOKUP_ONLY);
    ASSERT_NE(unscaled, nullptr);
    EXPECT_EQ(unscaled->width, 4);
    EXPECT_EQ(unscaled->pixels[0], list()[0]->image.pixels[0]);
    EXPECT_EQ(copy.get_image(pictures, "missing.png", IMAGE_CACHE_LOOKUP_ONLY), nullptr);
    copy.release(entry(held));
}

TEST_F(ImageCache, AnOlderBlockCarriesItsFolderAsAFolderRecord)
{
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_char(&device, uint8_t(1)));
    ASSERT_TRUE(write_long(&device, 1));
    // The folder record: the macro-path marker and the path in 2048 bytes.
    ASSERT_TRUE(write_char(&device, uint8_t(255)));
    std::vector<uint8_t> path(FOLDER_PATH_SIZE, 0);
    std::memcpy(path.data(), pictures, std::strlen(pictures));
    ASSERT_EQ(device.write(path.data(), FOLDER_PATH_SIZE), FOLDER_PATH_SIZE);
    ASSERT_TRUE(put_string_to_data_device(&device, "b.png"));
    for (int16_t size : {2, 2, 2, 2})
        ASSERT_TRUE(write_short(&device, size));
    IMAGE picture(2, 2);
    picture.clear(0xFF405060, true);
    ASSERT_TRUE(picture.put_to_data_device(&device));

    device.seek(0, false);
    ASSERT_TRUE(cache.get_from_data_device(&device));
    ASSERT_EQ(cache.entries.count, 1);
    EXPECT_STREQ(list()[0]->folder, pictures);
    IMAGE* found = cache.get_image(pictures, "b.png", IMAGE_CACHE_LOOKUP_ONLY);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pixels[3], 0xFF405060u);
}

// A good block of two entries, then damaged in each way a block can be: the
// read fails with the error flag set and never crashes; entries read before
// the damage stay.
TEST_F(ImageCache, DamagedBlocksFailCleanly)
{
    cache.get_image(pictures, "a.png", 0);
    cache.get_image(pictures, "b.png", 0);
    const std::vector<uint8_t> good = written(&cache);
    // Where the fields of the first entry lie.
    const size_t name_length_at = 5 + FOLDER_PATH_SIZE;
    const size_t sizes_at = name_length_at + 4 + 5;
    const size_t picture_at = sizes_at + 8;

    for (size_t cut = 0; cut < good.size(); cut += (cut < picture_at + 40 ? 1 : 7)) {
        MEMORY_DEVICE device(good.data(), int32_t(cut));
        IMAGE_CACHE target;
        EXPECT_FALSE(target.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }

    struct DAMAGE {
        size_t at;
        std::vector<uint8_t> bytes;
        int32_t entries_kept;
        const char* why;
    } damages[] = {
        {1, {0x00, 0x00, 0x01, 0x00}, 0, "65536 entries"},
        {1, {0xFF, 0xFF, 0xFF, 0x7F}, 0, "a count far beyond the bytes left"},
        {1, {3, 0, 0, 0}, 0, "three entries in the bytes of two"},
        {5, std::vector<uint8_t>(FOLDER_PATH_SIZE, 'x'), 0, "a folder text without its end"},
        {name_length_at, {0x00, 0x01, 0, 0}, 0, "a name of 256 bytes"},
        {name_length_at, {0xFF, 0xFF, 0xFF, 0xFF}, 0, "a name longer than the data"},
        {sizes_at, {0x00, 0x80}, 0, "a width of 32768 below zero"},
        {sizes_at, {0xFE, 0xFF}, 0, "a width of -2"},
        {sizes_at + 2, {0x00, 0x50}, 0, "a height of 20480"},
        {sizes_at + 4, {0x00, 0x40, 0x00, 0x40}, 0, "a loaded size of 16384 x 16384"},
        {picture_at, {'X'}, 0, "a picture record without its mark"},
        {picture_at + 11, {0xFF, 0xFF, 0xFF, 0xFF}, 0, "a picture larger than its bytes"},
        {good.size() - 4 * 4 - 4 - 1 - 10, {'Y'}, 1, "the second entry's picture damaged"},
    };
    for (const DAMAGE& damage : damages) {
        std::vector<uint8_t> bytes = good;
        ASSERT_LE(damage.at + damage.bytes.size(), bytes.size()) << damage.why;
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + long(damage.at));
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        IMAGE_CACHE target;
        EXPECT_FALSE(target.get_from_data_device(&device)) << damage.why;
        EXPECT_EQ(device.error, 1) << damage.why;
        EXPECT_EQ(target.entries.count, damage.entries_kept) << damage.why;
    }

    // A count below 1 reads no entries and is no damage.
    for (int32_t count : {0, -5}) {
        MEMORY_DEVICE device;
        write_char(&device, uint8_t(2));
        write_long(&device, count);
        device.seek(0, false);
        IMAGE_CACHE target;
        EXPECT_TRUE(target.get_from_data_device(&device)) << count;
        EXPECT_EQ(target.entries.count, 0);
    }
}

TEST(ImageCacheGlobals, TheProcessCacheStartsEmptyAndStatePicturesDropMissingFiles)
{
    EXPECT_EQ(image_cache.entries.count, 0);
    EXPECT_EQ(image_cache_lookup_flags, IMAGE_CACHE_DROP_MISSING);
}

}  // namespace
