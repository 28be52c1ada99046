#include "multi_hash.h"

#include <array>
#include <stdexcept>

#include <cryptopp/cryptlib.h>

#include "algorithm_table.h"
#include "digest_text.h"
#include "named_input.h"

namespace quorlin::check {

std::optional<std::string> LoadRows(const std::vector<std::size_t>& rows) {
    static std::vector<bool> loaded(kAllRows);
    try {
        for (std::size_t row : rows) {
            if (!loaded[row]) CreateHashForSmallInput(row, 0);
            loaded[row] = true;
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

MultiHash::MultiHash(const std::vector<std::size_t>& rows) : m_rows(rows) {
    for (std::size_t row : rows) m_hashes.push_back(CreateHash(row));
}

MultiHash::MultiHash(const std::vector<std::size_t>& rows, std::uint64_t smallInputBytes)
    : m_rows(rows), m_forSmallInput(true) {
    for (std::size_t row : rows) m_hashes.push_back(CreateHashForSmallInput(row, smallInputBytes));
}

MultiHash::~MultiHash() = default;

void MultiHash::Update(const unsigned char* data, std::size_t size) {
    for (auto& hash : m_hashes) hash->Update(data, size);
}

void MultiHash::Restart() {
    for (auto& hash : m_hashes) hash->Restart();
}

void MultiHash::SetInput(const std::string& name, std::uint64_t size) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!RowOf(m_rows[i]).namesInput) continue;
        if (name == "-") TellInput(*m_hashes[i], "(stdin)", 0);
        else TellInput(*m_hashes[i], name, size);
    }
}

void MultiHash::UpdateOne(std::size_t index, const unsigned char* data, std::size_t size) {
    // `index` is a position in m_rows, not a catalogue row number.
    m_hashes[index]->Update(data, size);
}

// Finished into a local buffer and written out here rather than with the
// engine's DigestToHex, which works through program-wide buffers: the
// parallel run finishes digests on its worker threads.
std::vector<std::string> MultiHash::Finish(bool uppercase) {
    std::vector<std::string> texts;
    Finish(uppercase, texts);
    return texts;
}

void MultiHash::Finish(bool uppercase, std::vector<std::string>& texts) {
    texts.resize(m_rows.size());
    std::vector<CryptoPP::byte> digest;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CryptoPP::HashTransformation& hash = *m_hashes[i];
        const unsigned int size = hash.DigestSize();
        digest.resize(size);  // BLAKE3 may be longer than any fixed digest
        hash.Final(digest.data());
        // Copied into the text's own memory, which a recycled input keeps.
        texts[i].assign(ShownText(m_rows[i], BytesToHex(digest.data(), size, uppercase), uppercase));
    }
}

}  // namespace quorlin::check
