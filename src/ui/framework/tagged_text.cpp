#include "ui/framework/hyper_text.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

void delete_word(void* item) { delete static_cast<TAGGED_TEXT_WORD*>(item); }
void delete_tag(void* item) { delete static_cast<TAGGED_TEXT_TAG*>(item); }

const char empty_text[] = "";

// Copies at most the field limit of [from, to) into a field.
void copy_field(char* field, const char* from, const char* to)
{
    std::size_t length = std::size_t(to - from);
    if (length > std::size_t(TAGGED_TEXT_FIELD_LIMIT))
        length = TAGGED_TEXT_FIELD_LIMIT;
    std::memcpy(field, from, length);
    field[length] = '\0';
}

bool ends_word(char c) { return static_cast<unsigned char>(c) < '!'; }

// One walk over a working copy of the text. The copy is changed in place: a
// tag is replaced by its visible text, which the walk then reads as ordinary
// characters, so a link's words and the text around it join naturally.
class TAGGED_TEXT_PARSER {
public:
    TAGGED_TEXT_PARSER(TAGGED_TEXT& target, const char* source) : target(target), copy(source) {}

    void run()
    {
        std::size_t at = 0;
        for (;;) {
            const char c = at < copy.size() ? copy[at] : '\0';
            const bool splits = ends_word(c) && !(c == ' ' && inside_stretch(at));
            if (word && length == TAGGED_TEXT_FIELD_LIMIT && !splits) {
                // Full: the character at hand starts the next word.
                close_word(at);
                continue;
            }
            if (c == '\0') {
                close_word(at);
                return;
            }
            if (splits) {
                close_word(at);
                if (c == ' ' || c == '\n')
                    add_separator(c);
                ++at;
                continue;
            }
            if (c == '<') {
                if (!replace_tag(at)) {
                    close_word(at);
                    return;
                }
                continue;
            }
            append(c);
            ++at;
        }
    }

private:
    // Before the end of the linked stretch: a blank there does not split.
    bool inside_stretch(std::size_t at) const { return stretch_end >= 0 && std::ptrdiff_t(at) < stretch_end; }

    void close_word(std::size_t ending_at)
    {
        if (!word)
            return;
        word->text[length] = '\0';
        word->tag = stretch_end >= 0 && std::ptrdiff_t(ending_at) <= stretch_end ? tag : nullptr;
        if (length == 0 || !target.words.add(word))
            delete word;
        word = nullptr;
        length = 0;
    }

    void add_separator(char c)
    {
        auto* separator = new (std::nothrow) TAGGED_TEXT_WORD{};
        if (!separator)
            return;
        separator->text[0] = c;
        if (!target.words.add(separator))
            delete separator;
    }

    void append(char c)
    {
        if (!word) {
            word = new (std::nothrow) TAGGED_TEXT_WORD{};
            if (!word)
                return;  // the character is lost with the word it would start
        }
        word->text[length++] = c;
    }

    // The tag at "<" becomes the current one and is replaced by its visible
    // text; false when it lacks its ":", "#" or ">".
    bool replace_tag(std::size_t at)
    {
        const std::size_t colon = copy.find(':', at + 1);
        const std::size_t hash = colon == std::string::npos ? colon : copy.find('#', colon + 1);
        const std::size_t close = hash == std::string::npos ? hash : copy.find('>', hash + 1);
        if (close == std::string::npos)
            return false;
        auto* record = new (std::nothrow) TAGGED_TEXT_TAG{};
        if (!record)
            return false;
        const char* base = copy.data();
        copy_field(record->visible, base + at + 1, base + colon);
        copy_field(record->kind, base + colon + 1, base + hash);
        copy_field(record->value, base + hash + 1, base + close);
        if (!target.tags.add(record)) {
            delete record;
            return false;
        }
        tag = record;
        const std::size_t visible_length = std::strlen(record->visible);
        copy.replace(at, close + 1 - at, record->visible, visible_length);
        std::size_t end = at + visible_length;
        // 'Smith's' and 'Smith.' stay one linked word.
        if (end < copy.size() && std::strchr(".,;'", copy[end]) != nullptr)
            while (end < copy.size() && !ends_word(copy[end]))
                ++end;
        stretch_end = std::ptrdiff_t(end);
        return true;
    }

    TAGGED_TEXT& target;
    std::string copy;
    TAGGED_TEXT_WORD* word = nullptr;
    int32_t length = 0;
    TAGGED_TEXT_TAG* tag = nullptr;
    std::ptrdiff_t stretch_end = -1;
};

}  // namespace

TAGGED_TEXT::TAGGED_TEXT() : text(empty_text)
{
    words.delete_callback = delete_word;
    tags.delete_callback = delete_tag;
}

TAGGED_TEXT::~TAGGED_TEXT()
{
    if (text != empty_text)
        delete[] text;
}

void TAGGED_TEXT::set_text(const char* new_text)
{
    if (!new_text)
        new_text = "";
    if (new_text != text) {
        const std::size_t size = std::strlen(new_text) + 1;
        char* copy = new (std::nothrow) char[size];
        if (copy)
            std::memcpy(copy, new_text, size);
        if (text != empty_text)
            delete[] text;
        text = copy ? copy : empty_text;
    }
    words.remove_all();
    tags.remove_all();
    TAGGED_TEXT_PARSER(*this, text).run();
}
