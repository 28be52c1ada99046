// GPGME and libsodium, opened the first time a signature or a key is looked
// at rather than when the program starts. Most runs verify nothing, and
// linking the two (with libassuan and libgpg-error, which GPGME brings) cost
// every run 0.3 ms of loading: a fifth of hashing one small file.
//
// Each function the checking core calls is defined here under its own name
// and passes its arguments on to the library's. The headers declare them, so
// a definition whose types differ from the library's does not compile.
#include <gpgme.h>
#include <sodium.h>

#include "shared_library.h"

namespace {

// Hands out the one GPGME handle of the process. The macro below takes this function's name as its
// first argument and calls it as `library()`, but only while it looks a function up, so a program
// that calls no gpgme_ function never gets here. The reference stays valid until the statics are
// destroyed at exit, and callers keep no copy of the handle.
const quorlin::SharedLibrary& Gpgme() {
    // A static inside a function is made when control first reaches it, not at program start. If
    // several threads arrive together, one makes it and the others wait, so the library is opened
    // through a single object however the first calls fall.
    static const quorlin::SharedLibrary library(QUORLIN_GPGME_SONAME);
    return library;
}

// The same for libsodium, with a static of its own, so the two libraries are opened independently:
// a run that only calls crypto_generichash reaches this function and leaves Gpgme() uncalled.
// Nothing here calls sodium_init; it is forwarded below like the rest, and callers still have to
// call it before the other libsodium functions.
const quorlin::SharedLibrary& Sodium() {
    // The library's name comes from a macro, as GPGME's does, so this source holds no file name or
    // version to keep in step.
    static const quorlin::SharedLibrary library(QUORLIN_SODIUM_SONAME);
    return library;
}

}  // namespace

// `returns name parameters` passes `arguments` on to `library`'s own `name`,
// looked up once.
#define QUORLIN_FORWARD(library, returns, name, parameters, arguments)                  \
    extern "C" returns name parameters {                                                \
        static const auto next = library().Get<decltype(&name)>(#name);                \
        return next arguments;                                                          \
    }

// Here the macro defines gpgme_check_version_internal(version, offset), which gpgme.h's
// gpgme_check_version macro expands to. The first call looks the name up as a string and keeps the
// pointer in that function's own static `next`; later calls go straight through it. Parameters and
// arguments each bring their own parentheses, so their commas do not split the macro's arguments
// and `next arguments` reads as a call. Returning the call also works for the void functions.
// Pointers pass unchanged, so ownership is the library's: memory from
// gpgme_data_release_and_get_mem goes back through gpgme_free.
QUORLIN_FORWARD(Gpgme, const char*, gpgme_check_version_internal, (const char* version, size_t offset),
                (version, offset))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_engine_check_version, (gpgme_protocol_t protocol), (protocol))
QUORLIN_FORWARD(Gpgme, const char*, gpgme_get_dirinfo, (const char* what), (what))
QUORLIN_FORWARD(Gpgme, const char*, gpgme_strerror, (gpgme_error_t error), (error))
QUORLIN_FORWARD(Gpgme, void, gpgme_free, (void* buffer), (buffer))

QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_new, (gpgme_ctx_t * context), (context))
QUORLIN_FORWARD(Gpgme, void, gpgme_release, (gpgme_ctx_t context), (context))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_set_protocol, (gpgme_ctx_t context, gpgme_protocol_t protocol),
                (context, protocol))
QUORLIN_FORWARD(Gpgme, void, gpgme_set_armor, (gpgme_ctx_t context, int yes), (context, yes))
QUORLIN_FORWARD(Gpgme, void, gpgme_set_offline, (gpgme_ctx_t context, int yes), (context, yes))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_ctx_set_engine_info,
                (gpgme_ctx_t context, gpgme_protocol_t protocol, const char* file, const char* home),
                (context, protocol, file, home))
QUORLIN_FORWARD(Gpgme, gpgme_ctx_t, gpgme_wait_ext,
                (gpgme_ctx_t context, gpgme_error_t* status, gpgme_error_t* operation, int hang),
                (context, status, operation, hang))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_cancel, (gpgme_ctx_t context), (context))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_cancel_async, (gpgme_ctx_t context), (context))

QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_data_new, (gpgme_data_t * data), (data))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_data_new_from_mem,
                (gpgme_data_t * data, const char* buffer, size_t size, int copy), (data, buffer, size, copy))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_data_new_from_cbs,
                (gpgme_data_t * data, gpgme_data_cbs_t callbacks, void* handle), (data, callbacks, handle))
QUORLIN_FORWARD(Gpgme, void, gpgme_data_release, (gpgme_data_t data), (data))
QUORLIN_FORWARD(Gpgme, char*, gpgme_data_release_and_get_mem, (gpgme_data_t data, size_t* length), (data, length))

QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_verify_start,
                (gpgme_ctx_t context, gpgme_data_t signature, gpgme_data_t text, gpgme_data_t plain),
                (context, signature, text, plain))
QUORLIN_FORWARD(Gpgme, gpgme_verify_result_t, gpgme_op_verify_result, (gpgme_ctx_t context), (context))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_import_start, (gpgme_ctx_t context, gpgme_data_t keys),
                (context, keys))
QUORLIN_FORWARD(Gpgme, gpgme_import_result_t, gpgme_op_import_result, (gpgme_ctx_t context), (context))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_export_start,
                (gpgme_ctx_t context, const char* pattern, gpgme_export_mode_t mode, gpgme_data_t keys),
                (context, pattern, mode, keys))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_export_ext_start,
                (gpgme_ctx_t context, const char* patterns[], gpgme_export_mode_t mode, gpgme_data_t keys),
                (context, patterns, mode, keys))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_receive_keys, (gpgme_ctx_t context, const char* ids[]),
                (context, ids))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_keylist_start,
                (gpgme_ctx_t context, const char* pattern, int secret), (context, pattern, secret))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_keylist_next, (gpgme_ctx_t context, gpgme_key_t* key),
                (context, key))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_op_keylist_end, (gpgme_ctx_t context), (context))
QUORLIN_FORWARD(Gpgme, gpgme_error_t, gpgme_get_key,
                (gpgme_ctx_t context, const char* fingerprint, gpgme_key_t* key, int secret),
                (context, fingerprint, key, secret))
QUORLIN_FORWARD(Gpgme, void, gpgme_key_unref, (gpgme_key_t key), (key))

QUORLIN_FORWARD(Sodium, int, sodium_init, (void), ())
QUORLIN_FORWARD(Sodium, int, crypto_sign_verify_detached,
                (const unsigned char* signature, const unsigned char* message, unsigned long long length,
                 const unsigned char* key),
                (signature, message, length, key))
QUORLIN_FORWARD(Sodium, int, crypto_generichash,
                (unsigned char* out, size_t outLength, const unsigned char* in, unsigned long long inLength,
                 const unsigned char* key, size_t keyLength),
                (out, outLength, in, inLength, key, keyLength))
QUORLIN_FORWARD(Sodium, int, sodium_base642bin,
                (unsigned char* const bin, const size_t binMax, const char* const text, const size_t textLength,
                 const char* const ignore, size_t* const binLength, const char** const textEnd, const int variant),
                (bin, binMax, text, textLength, ignore, binLength, textEnd, variant))
QUORLIN_FORWARD(Sodium, char*, sodium_bin2base64,
                (char* const text, const size_t textMax, const unsigned char* const bin, const size_t binLength,
                 const int variant),
                (text, textMax, bin, binLength, variant))
