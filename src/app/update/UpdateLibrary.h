#pragma once

namespace ryx {

// The update library's C entry points the updater uses, as one table so the updater can
// be pointed at another implementation (the tests record the calls).
struct UpdateLibrary
{
    void (*set_app_details)(const wchar_t* company, const wchar_t* app, const wchar_t* version);
    void (*set_lang)(const char* lang);
    void (*set_appcast_url)(const char* url);
    // Base64 of a 32-byte Ed25519 public key; 1 when taken, 0 when refused.
    int (*set_eddsa_public_key)(const char* key);
    void (*init)();
    void (*check_update_with_ui)();
    void (*check_update_without_ui)();
    void (*cleanup)();
};

// The table of this platform: here the program's own feed checker.
const UpdateLibrary& platformUpdateLibrary();

} // namespace ryx
