/*
 * Keeps a link's page id and owned title beside the message bytes, and moves the whole link to and
 * from a device or a text form. Reading empties the link first and sets the id and title only once
 * every part has been read. The text form wraps the complete record in a second message, so it
 * uses the same reading and writing code.
 */
#include "ui/framework/page_link.h"

#include <cstring>

#include "platform/message_boxes.h"

PAGE_LINK::~PAGE_LINK()
{
    delete[] title;
}

void PAGE_LINK::set_title_string(const char* text)
{
    if (!text) {
        delete[] title;
        title = nullptr;
        return;
    }
    const std::size_t n = std::strlen(text);
    // The buffer is reused when the present title is at least as long as the new one. Its size is
    // not stored, so the present length stands for it: after "Joe Smith" and then "Joe", setting
    // "Coach" allocates again.
    if (!title || std::strlen(title) < n) {
        delete[] title;
        title = new char[n + 1];
    }
    std::memcpy(title, text, n + 1);
}

void PAGE_LINK::clear_link()
{
    clear();
    page_id = 0;
    set_title_string(nullptr);
}

void PAGE_LINK::copy_link(const PAGE_LINK& other)
{
    if (&other == this)
        return;
    // The reference picks the MESSAGE overload, which copies the message part only. The pointer
    // overload below leads back to this method.
    copy_from(other);
    page_id = other.page_id;
    set_title_string(other.title);
}

void PAGE_LINK::copy_from(const PAGE_LINK* source)
{
    if (source)
        copy_link(*source);
}

bool PAGE_LINK::get_from_data_device(DATA_DEVICE* device)
{
    clear_link();
    if (!MESSAGE::get_from_data_device(device)) {
        error_msgbox("PAGE_LINK::get_from_data_device - unable to get from data device");
        return false;
    }
    int32_t id = 0;
    if (!read_long(device, &id)) {
        clear_link();
        error_msgbox("PAGE_LINK::get_from_data_device - unable to read page id from data device");
        return false;
    }
    int32_t title_length = 0;
    if (!read_long(device, &title_length)) {
        clear_link();
        return false;
    }
    // Must come before the read: 255 bytes and the terminator exactly fill the buffer below.
    if (title_length < 0 || title_length > PAGE_LINK_TITLE_MAX) {
        clear_link();
        error_msgbox("PAGE_LINK::get_from_data_device - invalid length of message");
        return false;
    }
    char text[PAGE_LINK_TITLE_MAX + 1];
    if (title_length > 0 && device->read(text, title_length) != title_length) {
        device->error = 1;
        clear_link();
        error_msgbox("PAGE_LINK::get_from_data_device - unable to read message from data device");
        return false;
    }
    text[title_length] = '\0';
    page_id = id;
    set_title_string(text);
    return true;
}

bool PAGE_LINK::put_to_data_device(DATA_DEVICE* device)
{
    if (!MESSAGE::put_to_data_device(device)) {
        error_msgbox("PAGE_LINK::put_to_data_device - unable to put to data device");
        return false;
    }
    if (!write_long(device, page_id)) {
        error_msgbox("PAGE_LINK::put_to_data_device - unable to write page id to data device");
        return false;
    }
    // A missing title is stored as length 0, so it reads back as an empty string and not as null.
    const int32_t n = title ? int32_t(std::strlen(title)) : 0;
    if (!write_long(device, n) || (n > 0 && device->write(title, n) != n)) {
        device->error = 1;
        error_msgbox("PAGE_LINK::put_to_data_device - unable to write title to data device");
        return false;
    }
    return true;
}

// If the text cannot be parsed the link keeps its old contents; if the record inside is bad the
// link ends up empty.
bool PAGE_DEFINITION::set_from_string(const char* text, PAGE_LINK* link)
{
    if (!link)
        return false;
    MESSAGE record;
    if (!record.set_from_string(text)) {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from string");
        return false;
    }
    record.seek(0, false);
    if (!link->get_from_data_device(&record)) {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from data device");
        return false;
    }
    return true;
}

bool PAGE_DEFINITION::to_string(PAGE_LINK* link, char* buffer, int32_t size)
{
    if (!link)
        return false;
    MESSAGE record;
    return link->put_to_data_device(&record) && record.to_string(buffer, size);
}
