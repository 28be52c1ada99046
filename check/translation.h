// Messages in the user's language, through GNU gettext as coreutils does it.
//
// The checking core and quorsum share one message catalogue, "quorsum": the
// reasons the core gives (why a line could not be checked, who signed a
// list) reach both quorsum's messages and the window's rows. A program that
// shows them binds the catalogue first (BindMessageCatalogue); until then,
// and in the C locale or a language without a catalogue, every message is its
// English text as written here, byte for byte.
//
// Placeholders are %1 to %9, so that a translation may put them in another
// order; every message keeps its words whole, never built from pieces, since
// languages differ in word order, plurals and agreement.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorlin::check {

inline constexpr const char* kMessageDomain = "quorsum";

// The data folder beside the running program's: /usr/share for
// /usr/bin/quorsum; the build's share for a built tree's cli/quorsum. The
// programs' translations are installed there.
std::string ShareFolder();

// The catalogue's folder: ShareFolder()'s locale. Messages come in the locale's
// character set, as coreutils writes them, or in `codeset` when given (the
// window takes them as UTF-8).
void BindMessageCatalogue(const char* codeset = nullptr);

// `english` in the user's language.
const char* Translated(const char* english);
// The form of `one`/`many` for `count` in the user's language.
const char* TranslatedPlural(const char* one, const char* many, unsigned long count);

// `text` with %1... replaced by `values` in order. A % followed by anything
// but a digit 1 to 9 that names a value stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

// A message marked for the catalogue where it is defined and translated where
// it is shown (tables of constant texts).
#define QUORLIN_MESSAGE(english) english
// The two forms of a plural message, marked the same way: they stand as two
// arguments, for TranslatedPlural where the count is known.
#define QUORLIN_PLURAL(one, many) one, many

}  // namespace quorlin::check
