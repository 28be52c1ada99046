// Text a key or a signature carries (a user ID, a comment), made safe to
// show: it comes from whoever made the key, who may write escape sequences
// that move a terminal's cursor or a newline that draws a line of its own.
#pragma once

#include <string>
#include <string_view>

namespace quorlin::check {

// One line, every control character (C0, DEL, C1, the line and paragraph
// separators and the bidirectional overrides) and every byte that is not
// UTF-8 shown as \xNN, a backslash as \\, as gpg escapes a user ID.
std::string ShownText(std::string_view text);

}  // namespace quorlin::check
