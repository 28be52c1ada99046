// Which algorithm made the digest of a checksum line: a pure policy, from
// what the line and the command line say to the algorithms to try, in order.
//
// A changed file must never pass. So a line is tried under a second
// algorithm only when nothing named the first one (no tag, no -a, no list
// name that tells), and then only under algorithms at least as strong as the
// one it was first taken for: an MD5 line is never satisfied by XXH128, MD2
// or MD4, whose digests have the same length but are easy to forge.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorlin::check {

// The algorithm a list's file name names: "SHA256SUMS", "sha256sums.txt",
// "MD5SUMS", "ubuntu.iso.sha256", "CHECKSUMS.md5" and the like, in any case.
// Never one of cksum's or sum's sums, which are not checked.
std::optional<std::size_t> RowNamedByList(std::string_view listName);

// The algorithm a GNU line of `hexDigits` digits is taken for when nothing
// else says: the one people publish (MD5 for 32, SHA-1 for 40, SHA-256 for
// 64, SHA-512 for 128, CRC32 for 8, ...), or the only one of that length.
std::optional<std::size_t> UsualRowForLength(std::size_t hexDigits);

// Whether some algorithm makes digests of `hexDigits` digits: a row, or a
// BLAKE2b of a length b2sum -l makes.
bool SomeAlgorithmHasLength(std::size_t hexDigits);

// What told which algorithm a line holds, the surest first.
enum class KnownBy {
    Tag,       // a BSD or SFV line names it
    Option,    // -a
    ListName,  // SHA256SUMS, *.md5, b2sums.txt...
    Length,    // nothing: the digest's length alone
};

// Whether a line whose algorithm was known by `knownBy`, first taken for
// `first`, may also be tried under `candidate` of the same length: only
// when no tag and no list name named it, and the candidate is at least as
// strong as `first`.
bool MayRetry(KnownBy knownBy, std::size_t first, std::size_t candidate);

struct Attribution {
    KnownBy knownBy = KnownBy::Length;
    // The rows to try, the first first. Empty when no row can check the
    // line: none of its length, none of those -a chose, or a list named for
    // an algorithm of another length.
    std::vector<std::size_t> rows;
    // Rows of the digest's length not tried, as weaker than rows[0].
    std::vector<std::size_t> weaker;
    // Known by its length alone: rows as strong as rows[0] that are not
    // tried either, as slow to compute (Snefru, GOST): a changed file of an
    // unnamed list would otherwise be read again under each, at many times
    // the first look's cost. -a or the list's name tries them.
    std::vector<std::size_t> slow;
};

// A row is slow to compute when it costs more than kSlowerThanFirst times
// rows[0] and more than kSlowCostPerMiB (µs per MiB, under some 250 MB/s on
// one core, as the rows' costs are measured).
inline constexpr double kSlowerThanFirst = 4.0;
inline constexpr double kSlowCostPerMiB = 4000;

// The attribution of one line: a BSD tag (`tagRow`) decides alone; else -a
// (`chosen`, empty when not given), then the list's name (`listRow`), then
// the digest's length.
Attribution Attribute(std::optional<std::size_t> tagRow, std::size_t hexDigits, const std::vector<std::size_t>& chosen,
                      std::optional<std::size_t> listRow);

}  // namespace quorlin::check
