/*
 * Feeds the same bytes to one hash object per chosen catalogue row, then turns each into text, in
 * the order the rows were given.
 */
#include "multi_hash.h"

#include <cctype>

#include <cryptopp/cryptlib.h>

#include "digest_text.h"

namespace quorlin::cli {

MultiHash::MultiHash(const std::vector<std::size_t>& rows) : m_rows(rows) {
    for (std::size_t row : rows) m_hashes.push_back(kCatalogue[row].create());
}

MultiHash::~MultiHash() = default;

void MultiHash::Update(const unsigned char* data, std::size_t size) {
    for (auto& hash : m_hashes) hash->Update(data, size);
}

// `index` is a position in the constructor's `rows`, not a catalogue row: with rows {5, 9}, 1
// feeds row 9's hash. It must be below rows.size().
void MultiHash::UpdateOne(std::size_t index, const unsigned char* data, std::size_t size) {
    m_hashes[index]->Update(data, size);
}

std::vector<std::string> MultiHash::Finish(bool uppercase) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        std::string text = RowText(m_rows[i], *m_hashes[i]);
        // With `uppercase`, RowText's letters stay as they are.
        if (!uppercase)
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace quorlin::cli
