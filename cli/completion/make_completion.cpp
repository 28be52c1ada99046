// Fills a completion script's template with the algorithms' -a names, from
// the rows, so that adding a row completes it in every shell:
// @ALGORITHMS@ becomes the names, @ALGORITHMS_AND_CAPTIONS@ each name and
// its caption, quoted for a shell, as fish's descriptions.
//   make_completion TEMPLATE OUTPUT
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"

namespace {

using namespace quorlin::check;

// Lines of at most about 100 columns, each after the first indented as the
// template's line is; `joiner` ends every line but the last (" \\" where
// the words are a command's arguments). A quoted caption stays one word.
std::string Wrapped(const std::vector<std::string>& words, const std::string& indent, const std::string& joiner) {
    std::string out, line;
    for (const std::string& word : words) {
        if (!line.empty() && line.size() + 1 + word.size() > 100) {
            out += line + joiner + "\n" + indent;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

std::string Quoted(const std::string& text) {
    if (text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.") == std::string::npos)
        return text;
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void Replace(std::string& text, const std::string& mark, const std::vector<std::string>& words,
             const std::string& joiner) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::string indent(text.find_first_not_of(' ', lineStart) - lineStart, ' ');
        text.replace(at, mark.size(), Wrapped(words, indent.empty() ? "    " : indent, joiner));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_completion TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    std::vector<std::string> names, withCaptions;
    for (std::size_t row = 0; row < quorlin::kRowCount; ++row) {
        const std::string name(CliName(row));
        names.push_back(name);
        withCaptions.push_back(name + " " + Quoted(Caption(row)));
    }
    Replace(script, "@ALGORITHMS_AND_CAPTIONS@", withCaptions, " \\");
    Replace(script, "@ALGORITHMS@", names, "");
    std::ofstream(argv[2], std::ios::binary) << script;
    return in && script.find("@ALGORITHMS") == std::string::npos ? 0 : 1;
}
