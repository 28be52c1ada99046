// A file's name as coreutils' messages quote it for a shell: the messages
// quorsum prints and the list window copies name files the same way.
#pragma once

#include <string>
#include <string_view>

namespace quorlin::check {

// The name as coreutils' quotef shows it: as it is when nothing in it is
// special to a shell; in single quotes, or double quotes when it holds a
// single quote; control characters as $'\n' pieces.
std::string QuoteName(std::string_view name);

}  // namespace quorlin::check
