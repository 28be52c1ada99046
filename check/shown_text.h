// Text a key or a signature carries (a user ID, a comment), made safe to
// show: it comes from whoever made the key, who may write escape sequences
// that move a terminal's cursor or a newline that draws a line of its own.
#pragma once

#include <string>
#include <string_view>

namespace quorlin::check {

// One line, as gpg shows a user ID: \n, \r, \f, \v, \b and \0 for those
// controls, every other control character (C0, DEL, C1, the line and
// paragraph separators and the bidirectional overrides) and every byte
// that is not UTF-8 as \xNN, a backslash as \\.
std::string ShownText(std::string_view text);

}  // namespace quorlin::check
