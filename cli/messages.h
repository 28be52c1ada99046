// Messages on standard error in coreutils' form: "quorsum: NAME: reason",
// with NAME quoted the way coreutils quotes it for a shell.
#pragma once

#include <string>
#include <string_view>

namespace quorlin::cli {

// The name as coreutils' quotef shows it: as it is when nothing in it is
// special to a shell; in single quotes, or double quotes when it holds a
// single quote; control characters as $'\n' pieces.
std::string QuoteName(std::string_view name);

// "quorsum: " + text, on standard error.
void Complain(const std::string& text);
// "quorsum: NAME: strerror(error)".
void ComplainAbout(std::string_view name, int error);

}  // namespace quorlin::cli
