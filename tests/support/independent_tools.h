// Digests from tools other than Crypto++, run at test time: coreutils for the
// MD5 and SHA families, zlib for CRC-32 and Adler-32.
#pragma once

#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace quorlin::testing {

inline std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// What a shell command prints on standard output; it must succeed.
inline std::string CommandOutput(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string out;
    std::array<char, 256> chunk;
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), n);
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
    return out;
}

// Runs e.g. "sha256sum" on `path` and returns the digest in uppercase.
inline std::string CoreutilsDigest(const std::string& tool, const std::string& path) {
    const std::string out = CommandOutput(tool + " -b -- '" + path + "'");
    return Upper(out.substr(0, out.find(' ')));
}

// The whole line a coreutils tool prints for `path` ("digest  path\n").
inline std::string CoreutilsLine(const std::string& tool, const std::string& path) {
    return CommandOutput(tool + " -- '" + path + "'");
}

inline std::string Hex32(unsigned long value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08lX", value & 0xFFFFFFFFul);
    return text;
}

// zlib over a whole file, read in large pieces.
template <class Fn>
unsigned long ZlibOverFile(const std::string& path, unsigned long start, Fn fn) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) throw std::runtime_error("cannot open " + path);
    static std::array<unsigned char, 1 << 20> buffer;
    unsigned long value = start;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f))
        value = fn(value, buffer.data(), static_cast<uInt>(n));
    std::fclose(f);
    return value;
}

inline std::string ZlibCrc32OfFile(const std::string& path) {
    return Hex32(ZlibOverFile(path, crc32(0, nullptr, 0), [](unsigned long v, const Bytef* b, uInt n) {
        return crc32(v, b, n);
    }));
}

inline std::string ZlibAdler32OfFile(const std::string& path) {
    return Hex32(ZlibOverFile(path, adler32(0, nullptr, 0), [](unsigned long v, const Bytef* b, uInt n) {
        return adler32(v, b, n);
    }));
}

}  // namespace quorlin::testing
