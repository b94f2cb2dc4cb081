/*
 * Turns the server's answer into the shared item gs_server_news, builds the request's address and
 * starts the POST. NEWS_READER writes titles, message and links straight into the item while the
 * parser runs and keeps the id as text. parse_news_xml then converts the id, trims the texts and
 * clears the whole item when the answer is refused, so a bad answer also discards an item held
 * before.
 */
#include "ui/app/server_news.h"

#include <cstring>
#include <string>

#include "online/async_http.h"
#include "platform/log_file.h"
#include "platform/xml_parser.h"

SERVER_NEWS gs_server_news;

namespace {

// The answer's fields by element name.
class NEWS_READER : public XML_PARSER {
public:
    explicit NEWS_READER(SERVER_NEWS* item) : item(item) {}

    void start_tag(const char* name, const char**) override
    {
        ++depth;
        // NEWS may stand at any depth, but only its direct children choose a field. A tag nested
        // deeper leaves the field alone, so its text joins the child's: <msg>a<b>c</b></msg> gives
        // "ac".
        if (news_depth == 0 && std::strcmp(name, "NEWS") == 0) {
            news_depth = depth;
            found = true;
        } else if (news_depth > 0 && depth == news_depth + 1) {
            field = field_of(name);
            text.clear();
        }
    }
    void end_tag(const char*) override
    {
        if (news_depth > 0 && depth == news_depth + 1 && field != nullptr) {
            // The field is a std::string for the id and a KELM_STRING for the rest, so it must be
            // compared with id_text before the cast.
            if (field == &id_text)
                id_text = text;
            else
                static_cast<KELM_STRING*>(field)->set(text.c_str());
            if (field == &id_text)
                id_seen = true;
        }
        if (depth == news_depth + 1)
            field = nullptr;
        if (depth == news_depth)
            news_depth = 0;
        --depth;
    }
    void text_data(const char* chunk, int32_t length) override
    {
        // One element's text can arrive in several pieces, so they are joined here and stored when
        // the element closes.
        if (field != nullptr && length > 0)
            text.append(chunk, size_t(length));
    }
    void on_parse_error(const char* error_text, const char*, int32_t line) override
    {
        failed = true;
        add_to_log_file("news system",
                        ("news answer is not valid XML at line " + std::to_string(line) + ": " +
                         (error_text ? error_text : ""))
                            .c_str());
    }

    std::string id_text;
    bool id_seen = false;
    bool found = false;
    bool failed = false;

private:
    void* field_of(const char* name)
    {
        if (std::strcmp(name, "newsid") == 0)
            return &id_text;
        if (std::strcmp(name, "title") == 0)
            return &item->title;
        if (std::strcmp(name, "msg") == 0)
            return &item->message;
        static const char* const labels[] = {"link1", "link2", "link3"};
        static const char* const addresses[] = {"link1url", "link2url", "link3url"};
        for (int i = 0; i < 3; ++i) {
            if (std::strcmp(name, labels[i]) == 0)
                return &item->link_labels[i];
            if (std::strcmp(name, addresses[i]) == 0)
                return &item->link_addresses[i];
        }
        return nullptr;
    }

    SERVER_NEWS* item;
    int32_t depth = 0;
    int32_t news_depth = 0;
    void* field = nullptr;
    std::string text;
};

bool is_address_character(char c)
{
    // Bytes from 128 up fail on either kind of char: they are negative where it is signed and too
    // large where it is not.
    return c > ' ' && c < 127;
}

}  // namespace

void SERVER_NEWS::clear()
{
    id = 0;
    title.empty();
    message.empty();
    for (int i = 0; i < 3; ++i) {
        link_labels[i].empty();
        link_addresses[i].empty();
    }
    date = CALENDAR_DATE();
}

bool SERVER_NEWS::has_link(int32_t n) const
{
    return n >= 0 && n < 3 && !link_labels[n].is_empty() && !link_addresses[n].is_empty();
}

bool parse_news_xml(const char* answer)
{
    SERVER_NEWS& item = gs_server_news;
    if (answer == nullptr || *answer == '\0') {
        item.clear();
        return false;
    }
    NEWS_READER reader(&item);
    const bool parsed = reader.parse_buffer(int32_t(std::strlen(answer)), answer) && !reader.failed;
    if (parsed && reader.id_seen) {
        char* end = nullptr;
        const long id = std::strtol(reader.id_text.c_str(), &end, 10);
        // Text that is no number gives 0, as do "-4" and values above INT32_MAX, and an id of 0 is
        // refused below.
        item.id = id > 0 && id <= INT32_MAX ? int32_t(id) : 0;
    }
    // Trimmed before the test for emptiness, so that a title or message of blanks alone is
    // refused.
    item.title.trim();
    item.message.trim();
    if (!parsed || !reader.found || item.id <= 0 || item.title.is_empty() || item.message.is_empty()) {
        item.clear();
        return false;
    }
    return true;
}

KELM_STRING news_request_url(const char* host)
{
    KELM_STRING url;
    if (host == nullptr)
        return url;
    std::string text(host);
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    if (text.empty())
        return url;
    for (char c : text) {
        if (!is_address_character(c))
            return url;
    }
    // A host without a scheme gets https. The comparison is case-sensitive and covers the whole
    // scheme, so "ftp" and "HTTP" both give an empty address.
    const size_t scheme = text.find("://");
    if (scheme == std::string::npos)
        text = "https://" + text;
    else if (text.compare(0, scheme, "http") != 0 && text.compare(0, scheme, "https") != 0)
        return url;
    text += "/reqnews.php";
    url.set(text.c_str());
    return url;
}

bool request_server_news(ASYNC_HTTP* request, const char* url, const char* const* pairs)
{
    if (request == nullptr)
        return false;
    request->empty();
    return request->start_post(url, build_form_body(pairs, NEWS_REQUEST_PAIRS));
}
