/*
 * Writes the machine's facts as a readable report and builds the web addresses used to post news.
 * The report takes a filled SYSTEM_INFORMATION, or collects one itself when called without an
 * argument. The addresses start from a base that get_posting_address reads from app.cfg, with a
 * default when nothing is set, and the message's texts are then added in encoded form. Nothing is
 * sent from here; callers get strings.
 */
#include "platform/system_information_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <strings.h>

#include "platform/config_file.h"
#include "platform/encoders.h"
#include "platform/folder.h"
#include "platform/number_texts.h"
#include "platform/sys/speech.h"
#include "platform/sys/system_information.h"

namespace {

// Placeholders under the reserved ".invalid" domain: a deployment that has
// not set its posting services gets addresses that go nowhere.
const char DEFAULT_NEWS_POST_ADDRESS[] = "https://news-post.duvanelle.invalid/";
const char DEFAULT_SHORT_NEWS_POST_ADDRESS[] = "https://news-post.duvanelle.invalid/";

// The base address from app.cfg, ending in "/".
void get_posting_address(const char* key, const char* default_address, KELM_STRING* out)
{
    // Set first, so that a missing folder, file, key or value leaves the default in place.
    out->set(default_address);
    FOLDER folder;
    // Without a settings folder (a headless run that registered none) the
    // default stands: the lookup is never worth a fatal error.
    if (path_macro_exists("$MYPREFDATA") && folder.set_to_macro("$MYPREFDATA", false, nullptr, true) &&
        folder.file_exists("app.cfg")) {
        CONFIG_FILE settings(&folder, "app.cfg", false);
        char value[CONFIG_VALUE_SIZE];
        if (settings.get_value(key, value) && value[0] != '\0')
            out->set(value);
    }
    // Trimmed before the slash test, as a blank at the end would hide an existing slash. An empty
    // address stays empty, which posting_service_is_set relies on.
    out->trim();
    if (out->length() > 0 && out->c_str()[out->length() - 1] != '/')
        out->append("/");
}

bool is_given(const char* text)
{
    return text != nullptr && text[0] != '\0';
}

void append_megabytes(KELM_STRING* text, const char* label, int32_t megabytes)
{
    text->append(label);
    text->append(int_to_text_with_commas(megabytes));
    text->append(" MB\n");
}

// Windows releases have names; elsewhere the platform and the kernel's
// release say more than a version code could.
void append_operating_system(KELM_STRING* text, const SYSTEM_INFORMATION* info)
{
    text->append("Operating System: ");
    // Without a build text there is no release to show, so the version name is used on other
    // platforms too.
    if (info->platform == SYSTEM_PLATFORM_WINDOWS || info->os_build == nullptr) {
        text->append(get_os_version_name(info->os_version));
    } else {
        text->append(get_platform_name(info->platform));
        char release[128];
        std::snprintf(release, sizeof release, " %s", info->os_build);
        // The search starts after the leading blank and cuts at the next one: "6.1.0 #1 SMP"
        // leaves " 6.1.0". A longer text is already cut to fit the buffer.
        if (char* blank = std::strchr(release + 1, ' '))
            *blank = '\0';
        text->append(release);
    }
    text->append("\n");
}

}  // namespace

void get_service_address(const char* key, KELM_STRING* out)
{
    get_posting_address(key, "", out);
}

bool posting_service_is_set(const char* key)
{
    KELM_STRING address;
    get_service_address(key, &address);
    // The prefix alone is 8 characters and the base ends in a slash, so 10 is the shortest length
    // with a host in it. The default is empty here, so an unset key gives false.
    return strncasecmp(address.c_str(), "https://", 8) == 0 && address.length() > 9;
}

// A query value as a web service reads it: the program's 8-bit text
// (with its escape runs) as UTF-8, every byte but ASCII letters and digits
// in its percent form.
KELM_STRING get_system_info_text(const SYSTEM_INFORMATION* info)
{
    // A null record gives an empty text, the same result as a failed allocation in the overload
    // below.
    KELM_STRING text;
    if (info == nullptr)
        return text;
    append_operating_system(&text, info);

    text.append("CPU: ");
    if (info->cpu_type == SYSTEM_CPU_INTEL)
        text.append("Intel or AMD, ");
    else if (info->cpu_type == SYSTEM_CPU_POWERPC)
        text.append("PPC, ");
    // The count appears only above one: "Intel or AMD, 8 CPUs, 3400 MHz", but "Intel or AMD, 3400
    // MHz" for a single one. The speed is the first processor's, or 0 without a speed table.
    if (info->cpu_count > 1) {
        text.append_int(info->cpu_count);
        text.append(" CPUs, ");
    }
    text.append_int(info->cpu_speeds != nullptr && info->cpu_count > 0 ? info->cpu_speeds[0] : 0);
    text.append(" MHz\n");

    FOLDER data_folder;
    // The disk line is about the drive holding the data folder; when that folder can't be set,
    // drive is -1 and the line is left out.
    int drive = data_folder.set_to_macro("$MYCUSTDATA", false, nullptr, true) ? data_folder.get_drive_index() : -1;
    if (info->disk_free_mb != nullptr && drive >= 0 && drive < info->disk_count)
        append_megabytes(&text, "Free disk space: ", info->disk_free_mb[drive]);

    append_megabytes(&text, "Physical memory: ", info->physical_mb);
    append_megabytes(&text, "Free physical memory: ", info->free_physical_mb);
    append_megabytes(&text, "Virtual memory: ", info->virtual_mb);
    append_megabytes(&text, "Free virtual memory: ", info->free_virtual_mb);
    return text;
}

KELM_STRING get_system_info_text()
{
    auto* info = new (std::nothrow) SYSTEM_INFORMATION;
    if (info == nullptr)
        return KELM_STRING();
    collect_system_info(info);
    KELM_STRING text = get_system_info_text(info);
    delete info;
    return text;
}

// A null message gives true with an empty address, so callers have to look at the text and not
// just the result. The world's parts are optional: one that is null or empty adds no parameter.
bool build_news_post_address(KELM_STRING* out, const NEWS_POST_WORLD* world, const NEWS_POST_MESSAGE* message)
{
    out->empty();
    if (message == nullptr)
        return true;
    // This sets the whole string, so it has to come before the appends.
    get_posting_address("news_post_address", DEFAULT_NEWS_POST_ADDRESS, out);
    out->append("zidodovirave2.raz?subject=");
    url_encode(out, message->subject);
    out->append("&news=");
    url_encode(out, message->body);
    if (world != nullptr) {
        if (is_given(world->picture_address)) {
            out->append("&picture=");
            url_encode(out, world->picture_address);
        }
        if (is_given(world->link)) {
            out->append("&link=");
            url_encode(out, world->link);
        }
        if (is_given(world->caption)) {
            out->append("&caption=");
            url_encode(out, world->caption);
        }
    }
    return true;
}

bool build_short_news_post_address(KELM_STRING* out, const NEWS_POST_MESSAGE* message)
{
    out->empty();
    if (message == nullptr)
        return true;
    get_posting_address("short_news_post_address", DEFAULT_SHORT_NEWS_POST_ADDRESS, out);
    // The tag is already in percent form, "#duva14 " once decoded; passing it through url_encode
    // would encode its percent signs again. The message body is not part of this address.
    out->append("postduvanews.php?subject=%23duva14%20");
    url_encode(out, message->subject);
    return true;
}
