#pragma once
// The stored address of a content page: the page id, the page's parameters
// as the bytes of the message, and a title for menus. Recent pages,
// bookmarks, the history and hyperlinks keep links; the page factory turns
// a link back into a page.

#include <cstdint>

#include "ui/framework/message.h"

// The longest title a stored link may carry.
constexpr int32_t PAGE_LINK_TITLE_MAX = 255;

class PAGE_LINK : public MESSAGE {
public:
    PAGE_LINK() = default;
    ~PAGE_LINK() override;

    // Copies the text (null frees the title).
    void set_title_string(const char* text);
    const char* get_title() const { return title; }

    // The record: the message, then i32 page id, i32 title length (0 to
    // 255) and the title bytes. A record that cannot be read whole leaves
    // the link empty (no data, page id 0, no title).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // A copy of the other link: bytes, page id and title.
    void copy_link(const PAGE_LINK& other);
    // The same from a link that may be missing: null changes nothing.
    using MESSAGE::copy_from;
    void copy_from(const PAGE_LINK* source);
    void clear_link();

    // Builds the page the link names, from its parameters (page_factory.cpp).
    // A link the page refuses (it names what is gone) is said in a box,
    // unless the caller falls back on another page and asks for no box.
    bool create_page(bool report_refusal = true);

    int32_t page_id = 0;

private:
    char* title = nullptr;
};

// The text form of a link that hyperlinks carry: the text form of a message
// whose bytes are a whole link record.
struct PAGE_DEFINITION {
    static bool set_from_string(const char* text, PAGE_LINK* link);
    // The text form of the link; false when it does not fit the buffer.
    static bool to_string(PAGE_LINK* link, char* buffer, int32_t size);
};
