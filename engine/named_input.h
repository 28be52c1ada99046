// A hash whose digest depends on more than the bytes: BTIH hashes a
// one-file torrent's description, the file's name and size among it.
// Whoever reads a file tells such a hash both before its first byte; a hash
// never told digests a nameless stream ("(stdin)", size unknown), as rhash
// does. The engine's one interface for it: the checking core tells the
// hashes it made through TellInput, whatever library they come from.
#pragma once

#include <cryptopp/cryptlib.h>

#include <cstdint>
#include <string>

namespace quorlin {

class NamedInputHash {
public:
    virtual void SetInput(const std::string& name, std::uint64_t size) = 0;

protected:
    ~NamedInputHash() = default;
};

// Tells `hash` the input it is about to read, if its digest depends on it;
// false for a hash of the bytes alone, which is left as it is.
inline bool TellInput(CryptoPP::HashTransformation& hash, const std::string& name, std::uint64_t size) {
    auto* named = dynamic_cast<NamedInputHash*>(&hash);
    if (named == nullptr) return false;
    named->SetInput(name, size);
    return true;
}

}  // namespace quorlin
