#pragma once
// Static helpers that pages, panels and records reach through the empty base
// UTILITY_FUNCTIONS. Here: the program's own text scrambler, which the
// stored account fields of online leagues use. It hides texts from a casual
// look only; it is no protection against anyone holding the key.

class UTILITY_FUNCTIONS {
public:
    // Each character XOR the key's byte sum, as "%02X " per character.
    // Results come from a ring of 32 texts: copy one before asking for 32
    // more. A missing text or key shows a message box and gives "".
    static const char* get_encrypted_string(const char* key, const char* plain);
    // The inverse; "" for a missing text or key, without a message.
    static const char* get_decrypted_string(const char* scrambled, const char* key);
};
