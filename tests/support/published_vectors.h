// Published test vectors for every algorithm, each with where it was
// published; none comes from a library Quorlin uses. Shared by the engine's
// and quorsum's tests.
#pragma once

#include <string>

namespace quorlin::testing {

inline const std::string kMillionA(1000000, 'a');
inline const std::string kDigits80 =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
inline const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyz";
inline const std::string kTwoBlock = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
inline const std::string kFox = "The quick brown fox jumps over the lazy dog";

struct Vector {
    const char* caption;  // the algorithm's check box caption
    const std::string& message;
    const char* expected;  // as published (case as printed there)
    const char* source;
};

inline const std::string kEmpty;
inline const std::string kA = "a";
inline const std::string kAbc = "abc";
inline const std::string kMessageDigest = "message digest";
inline const std::string kCheck = "123456789";
inline const std::string kTiger = "Tiger";
inline const std::string kZeroByte(1, '\0');
inline const std::string kThousandA(1024, 'A');
inline const std::string kGost12M1 = "012345678901234567890123456789012345678901234567890123456789012";
inline const std::string kGost94Message32 = "This is message, length=32 bytes";
inline const std::string kGost94Message50 = "Suppose the original message has length = 50 bytes";
inline const std::string kT = "T";
inline const std::string kWikipedia = "Wikipedia";
// The BLAKE3 team's test inputs: bytes 0, 1, ..., 250 repeated, cut at a
// length chosen across the 64-byte block and 1024-byte chunk boundaries.
inline std::string Blake3Input(std::size_t length) {
    std::string input(length, '\0');
    for (std::size_t i = 0; i < length; ++i) input[i] = static_cast<char>(i % 251);
    return input;
}
inline const std::string kB3_1 = Blake3Input(1), kB3_63 = Blake3Input(63), kB3_64 = Blake3Input(64),
                         kB3_65 = Blake3Input(65), kB3_1023 = Blake3Input(1023), kB3_1024 = Blake3Input(1024),
                         kB3_1025 = Blake3Input(1025), kB3_2049 = Blake3Input(2049), kB3_8192 = Blake3Input(8192);

inline const Vector kVectors[] = {
    {"MD5", kEmpty, "d41d8cd98f00b204e9800998ecf8427e", "RFC 1321 A.5"},
    {"MD5", kAbc, "900150983cd24fb0d6963f7d28e17f72", "RFC 1321 A.5"},
    {"MD5", kMessageDigest, "f96b697d7cb7938d525a2f31aaf161d0", "RFC 1321 A.5"},
    {"MD5", kDigits80, "57edf4a22be3c955ac49da2e2107b67a", "RFC 1321 A.5"},
    {"MD2", kEmpty, "8350e5a3e24c153df2275c9f80692773", "RFC 1319 A.5"},
    {"MD2", kAbc, "da853b0d3f88d99b30283a69e6ded6bb", "RFC 1319 A.5"},
    {"MD2", kAlphabet, "4e8ddff3650292ab5a4108c3aa47940b", "RFC 1319 A.5"},
    {"MD2", kDigits80, "d5976f79d83d3a0dc9806c3c66f3efd8", "RFC 1319 A.5"},
    {"MD4", kEmpty, "31d6cfe0d16ae931b73c59d7e0c089c0", "RFC 1320 A.5"},
    {"MD4", kAbc, "a448017aaf21d8525fc10ae87aa6729d", "RFC 1320 A.5"},
    {"MD4", kMessageDigest, "d9130a8164549fe818874806e1c7014b", "RFC 1320 A.5"},
    {"MD4", kDigits80, "e33b4ddc9c38f2199c3e7b164fcc0536", "RFC 1320 A.5"},
    {"CRC32", kCheck, "CBF43926", "CRC-32 check value (Williams, 'A painless guide to CRC error detection')"},
    {"CRC32", kEmpty, "00000000", "CRC-32 definition: all-ones start and final mask cancel on no input"},
    {"CRC32", kFox, "414FA339", "CRC-32 of the pangram, zlib documentation examples"},
    {"Adler32", kEmpty, "00000001", "RFC 1950 8.2: s1 starts at 1, s2 at 0"},
    {"Adler32", kWikipedia, "11E60398", "worked example of the Adler-32 article, Wikipedia"},
    {"SHA1", kAbc, "a9993e364706816aba3e25717850c26c9cd0d89d", "FIPS 180-2 appendix A.1"},
    {"SHA1", kTwoBlock, "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "FIPS 180-2 appendix A.2"},
    {"SHA1", kMillionA, "34aa973cd4c4daa4f61eeb2bdbad27316534016f", "FIPS 180-2 appendix A.3"},
    {"SHA1", kEmpty, "da39a3ee5e6b4b0d3255bfef95601890afd80709", "NIST CAVP SHAVS SHA1ShortMsg Len = 0"},
    {"SHA-224", kAbc, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7", "FIPS 180-2 change notice 1, RFC 3874"},
    {"SHA-224", kTwoBlock, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525", "RFC 3874 3.2"},
    {"SHA-224", kMillionA, "20794655980c91d8bbb4c1ea97618a4bf03f42581948b2ee4ee7ad67", "RFC 3874 3.3"},
    {"SHA-256", kAbc, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "FIPS 180-2 appendix B.1"},
    {"SHA-256", kTwoBlock, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", "FIPS 180-2 appendix B.2"},
    {"SHA-256", kMillionA, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0", "FIPS 180-2 appendix B.3"},
    {"SHA-256", kEmpty, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "NIST CAVP SHAVS SHA256ShortMsg Len = 0"},
    {"SHA-384", kAbc,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
     "FIPS 180-2 appendix D.1"},
    {"SHA-384", kMillionA,
     "9d0e1809716474cb086e834e310a4a1ced149e9c00f248527972cec5704c2a5b07b8b3dc38ecc4ebae97ddd87f3d8985",
     "FIPS 180-2 appendix D.3"},
    {"SHA-512", kAbc,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f",
     "FIPS 180-2 appendix C.1"},
    {"SHA-512", kMillionA,
     "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b",
     "FIPS 180-2 appendix C.3"},
    {"SHA-512", kEmpty,
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e",
     "NIST CAVP SHAVS SHA512ShortMsg Len = 0"},
    // Tiger as first published (padding byte 0x01); digest bytes in the order
    // the reference implementation stores them.
    {"Tiger", kEmpty, "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3", "Tiger authors' test vectors (Anderson, Biham)"},
    {"Tiger", kAbc, "2AAB1484E8C158F2BFB8C5FF41B57A525129131C957B5F93", "Tiger authors' test vectors (Anderson, Biham)"},
    {"Tiger", kTiger, "DD00230799F5009FEC6DEBC838BB6A27DF2B9D6F110C7937", "Tiger authors' test vectors (Anderson, Biham)"},
    {"RIPEMD-160", kEmpty, "9c1185a5c5e9fc54612808977ee8f548b2258d31", "RIPEMD-160 authors' page (Dobbertin, Bosselaers, Preneel)"},
    {"RIPEMD-160", kAbc, "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc", "RIPEMD-160 authors' page"},
    {"RIPEMD-160", kMessageDigest, "5d0689ef49d2fae572b881b123a85ffa21595f36", "RIPEMD-160 authors' page"},
    {"RIPEMD-160", kMillionA, "52783243c1697bdbe16d37f97f68f08325dc1528", "RIPEMD-160 authors' page"},
    {"RIPEMD-128", kEmpty, "cdf26213a150dc3ecb610f18f6b38b46", "RIPEMD-160 authors' page, RIPEMD-128 vectors"},
    {"RIPEMD-128", kAbc, "c14a12199c66e4ba84636b0f69144c77", "RIPEMD-160 authors' page, RIPEMD-128 vectors"},
    {"RIPEMD-128", kMessageDigest, "9e327b3d6e523062afc1132d7df9d1b8", "RIPEMD-160 authors' page, RIPEMD-128 vectors"},
    {"RIPEMD-256", kEmpty, "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d", "RIPEMD-160 authors' page, RIPEMD-256 vectors"},
    {"RIPEMD-256", kAbc, "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65", "RIPEMD-160 authors' page, RIPEMD-256 vectors"},
    {"WHIRLPOOL", kEmpty,
     "19FA61D75522A4669B44E39C1D2E1726C530232130D407F89AFEE0964997F7A73E83BE698B288FEBCF88E3E03C4F0757EA8964E59B63D93708B138CC42A66EB3",
     "WHIRLPOOL authors' ISO test vectors (Barreto, Rijmen), set 1"},
    {"WHIRLPOOL", kAbc,
     "4E2448A4C6F486BB16B6562C73B4020BF3043E3A731BCE721AE1B303D97E6D4C7181EEBDB6C57E277D0E34957114CBD6C797FC9D95D8B582D225292076D4EEF5",
     "WHIRLPOOL authors' ISO test vectors, set 1"},
    {"WHIRLPOOL", kMillionA,
     "0C99005BEB57EFF50A7CF005560DDF5D29057FD86B20BFD62DECA0F1CCEA4AF51FC15490EDDC47AF32BB2B66C34FF9AD8C6008AD677F77126953B226E4ED8B01",
     "WHIRLPOOL authors' ISO test vectors, set 1"},
    // Little-endian word order, as the reference implementation runs on x86.
    {"Panama (LE)", kEmpty, "aa0cc954d757d7ac7779ca3342334ca471abd47d5952ac91ed837ecd5b16922b", "sphlib PANAMA known answers (Projet RNRT SAPHIR), little-endian"},
    {"Panama (LE)", kT, "049d698307d8541f22870dfa0a551099d3d02bc6d57c610a06a4585ed8d35ff8", "sphlib PANAMA known answers, little-endian"},
    {"Panama (LE)", kFox, "5f5ca355b90ac622b0aa7e654ef5f27e9e75111415b48b8afe3add1c6b89cba1", "sphlib PANAMA known answers, little-endian"},
    {"Panama (LE)", kMillionA, "af9c66fb6058e2232a5dfba063ee14b0f86f0e334e165812559435464dd9bb60", "sphlib PANAMA known answers, little-endian"},
};

// quorsum's further algorithms, each with where it was published.
inline const std::string kAbcd16 = "abcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcd";
inline const Vector kExtraVectors[] = {
    {"SHA3-224", kEmpty, "6b4e03423667dbb73b6e15454f0eb1abd4597f9a1b078e3f5b5a6bc7", "NIST CSRC, SHA3-224 example values"},
    {"SHA3-224", kAbc, "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf", "NIST CSRC, SHA3-224 example values"},
    {"SHA3-256", kEmpty, "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a", "NIST CSRC, SHA3-256 example values"},
    {"SHA3-256", kAbc, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532", "NIST CSRC, SHA3-256 example values"},
    {"SHA3-384", kEmpty,
     "0c63a75b845e4f7d01107d852e4c2485c51a50aaaa94fc61995e71bbee983a2ac3713831264adb47fb6bd1e058d5f004",
     "NIST CSRC, SHA3-384 example values"},
    {"SHA3-384", kAbc,
     "ec01498288516fc926459f58e2c6ad8df9b473cb0fc08c2596da7cf0e49be4b298d88cea927ac7f539f1edf228376d25",
     "NIST CSRC, SHA3-384 example values"},
    {"SHA3-512", kEmpty,
     "a69f73cca23a9ac5c8b567dc185a756e97c982164fe25859e0d1dcc1475c80a615b2123af1f5f94c11e3e9402c3ac558f500199d95b6d3e301758586281dcd26",
     "NIST CSRC, SHA3-512 example values"},
    {"SHA3-512", kAbc,
     "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0",
     "NIST CSRC, SHA3-512 example values"},
    {"BLAKE2b", kAbc,
     "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923",
     "RFC 7693, appendix A"},
    {"BLAKE2s", kAbc, "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982", "RFC 7693, appendix B"},
    {"SM3", kAbc, "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0", "GB/T 32905-2016, example A.1"},
    {"SM3", kAbcd16, "debe9ff92275b8a138604889c18e5a4d6fdb70e5387e5765293dcba39c0c5732", "GB/T 32905-2016, example A.2"},
    // The check value of CRC-32C (Castagnoli), as the catalogue of
    // parametrised CRC algorithms gives it; shown most significant byte first.
    {"CRC32C", kCheck, "e3069283", "Catalogue of parametrised CRC algorithms, CRC-32/ISCSI check"},
    // Seed 0, canonical (most significant byte first) form.
    {"XXH32", kEmpty, "02cc5d05", "xxHash sanity test vectors (xxhsum's self-test), empty input"},
    {"XXH64", kEmpty, "ef46db3751d8e999", "xxHash sanity test vectors (xxhsum's self-test), empty input"},
    {"XXH3", kEmpty, "2d06800538d394c2", "xxHash sanity test vectors (xxhsum's self-test), empty input"},
    {"XXH128", kEmpty, "99aa06d3014798d86001c324468d497f", "xxHash sanity test vectors (xxhsum's self-test), empty input"},
    {"BLAKE3", kEmpty, "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 0"},
    {"BLAKE3", kB3_1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 1"},
    {"BLAKE3", kB3_63, "e9bc37a594daad83be9470df7f7b3798297c3d834ce80ba85d6e207627b7db7b", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 63"},
    {"BLAKE3", kB3_64, "4eed7141ea4a5cd4b788606bd23f46e212af9cacebacdc7d1f4c6dc7f2511b98", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 64"},
    {"BLAKE3", kB3_65, "de1e5fa0be70df6d2be8fffd0e99ceaa8eb6e8c93a63f2d8d1c30ecb6b263dee", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 65"},
    {"BLAKE3", kB3_1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 1023"},
    {"BLAKE3", kB3_1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 1024"},
    {"BLAKE3", kB3_1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 1025"},
    {"BLAKE3", kB3_2049, "5f4d72f40d7a5f82b15ca2b2e44b1de3c2ef86c426c95c1af0b6879522563030", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 2049"},
    {"BLAKE3", kB3_8192, "aae792484c8efe4f19e2ca7d371d8c467ffb10748d8a5a1ae579948f718a2a63", "BLAKE3 test_vectors.json (hash mode, first 32 bytes), input length 8192"},
    // rhash's further algorithms. EDON-R has no standard; librhash's
    // test_lib.c gives these values as verified against eBASH SUPERCOP's
    // implementation, which shares no code with librhash. BTIH is held to
    // BEP 3's info dictionary in quorsum_rhash_algorithms_test.
    {"EDON-R256", kEmpty, "86e7c84024c55dbdc9339b395c95e88db8f781719851ad1d237c6e6a8e370b80", "librhash test_lib.c, verified against eBASH SUPERCOP's EDON-R, empty message"},
    {"EDON-R256", kAbc, "0360f65d97c2152ea6ebe3d462bf49831e2d5f67b6140992320585d89fd271ce", "librhash test_lib.c, verified against eBASH SUPERCOP's EDON-R, \"abc\""},
    {"EDON-R512", kEmpty, "c7afbdf3e5b4590eb0b25000bf83fb16d4f9b722ee7f9a2dc2bd382035e8ee38d6f6f15c7b8eec85355ac59af989799950c64557eab0e687d0fcbdba90ae9704", "librhash test_lib.c, verified against eBASH SUPERCOP's EDON-R, empty message"},
    {"EDON-R512", kAbc, "fe79bcfa310245d9139da8bc91b99fd022326f7f3aca1dfdfb6c84e4125d71fe9bb6a1d41afce358f8472835220a7829d5146b2bbfc8e5c2627f60a9b517c1a4", "librhash test_lib.c, verified against eBASH SUPERCOP's EDON-R, \"abc\""},
    // AICH (eMule): a file of one 180 KiB block has that block's SHA-1 as its
    // root, so FIPS 180-2's SHA-1 of "abc" in base32 (RFC 4648) is its AICH.
    {"AICH", kAbc, "VGMT4NSHA2AWVOR6EVYXQUGCNSONBWE5", "FIPS 180-2 appendix A.1 SHA-1 of \"abc\", base32: AICH of a one-block file"},
    {"GOST12-256", kGost12M1, "9d151eefd8590b89daa6ba6cb74af9275dd051026bb149a452fd84e5e57b5500", "RFC 6986, example 10.1.2 (M1)"},
    {"GOST12-512", kGost12M1, "1b54d01a4af5b9d5cc3d86d68d285462b19abc2475222f35c085122be4ba1ffa00ad30f8767b3a82384c6574f024c311e2a481332b08ef7f41797891c1646f48", "RFC 6986, example 10.1.1 (M1)"},
    // GOST R 34.11-94 with the test parameters (rhash's GOST94) and with
    // CryptoPro's (RFC 4357).
    {"GOST94", kGost94Message32, "b1c466d37519b82e8319819ff32595e047a28cb6f83eff1c6916a815a637fffa", "RFC 5831, section 10.2.1"},
    {"GOST94", kGost94Message50, "471aba57a60a770d3a76130635c1fbea4ef14de51f78b4ae57dd893b62f55208", "RFC 5831, section 10.2.2"},
    {"GOST94", kEmpty, "ce85b99cc46752fffee35cab9a7b0278abb4c2d2055cff685af4912c49490f8d", "GOST R 34.11-94 test parameters, empty message (published examples)"},
    {"GOST94", kA, "d42c539e367c66e9c88a801f6649349c21871b4344c6a573f849fdce62f314dd", "GOST R 34.11-94 test parameters, \"a\" (published examples)"},
    {"GOST94-CRYPTOPRO", kEmpty, "981e5f3ca30c841487830f84fb433e13ac1101569b9c13584ac483234cd656c0", "GOST R 34.11-94 CryptoPro parameters (RFC 4357), empty message"},
    {"HAS-160", kEmpty, "307964ef34151d37c8047adec7ab50f4ff89762d", "TTAS.KO-12.0011/R2, HAS-160 test vectors, empty message"},
    {"HAS-160", kA, "4872bcbc4cd0f0a9dc7c2f7045e5b43b6c830db8", "TTAS.KO-12.0011/R2, HAS-160 test vectors, \"a\""},
    {"HAS-160", kAbc, "975e810488cf2a3d49838478124afce4b1c78804", "TTAS.KO-12.0011/R2, HAS-160 test vectors, \"abc\""},
    {"SNEFRU-128", kEmpty, "8617f366566a011837f4fb4ba5bedea2", "Snefru reference implementation (Merkle), 128-bit, empty message"},
    {"SNEFRU-256", kEmpty, "8617f366566a011837f4fb4ba5bedea2b892f3ed8b894023d16ae344b2be5881", "Snefru reference implementation (Merkle), 256-bit, empty message"},
    // Tiger Tree Hash as THEX (Tiger Tree Hash EXchange) gives its examples, base32.
    {"TTH", kEmpty, "LWPNACQDBZRYXW3VHJVCJ64QBZNGHOHHHZWCLNQ", "THEX (Tiger Tree Hash EXchange) examples, empty file"},
    {"TTH", kZeroByte, "VK54ZIEEVTWNAUI5D5RDFIL37LX2IQNSTAXFKSA", "THEX examples, a single zero byte"},
    {"TTH", kThousandA, "L66Q4YVNAFWVS23X2HJIRA5ZJ7WXR3F26RSASFA", "THEX examples, 1024 'A' bytes"},
    // A file shorter than one 9,728,000-byte block has its MD4 as ED2K.
    {"ED2K", kEmpty, "31d6cfe0d16ae931b73c59d7e0c089c0", "eDonkey2000 hash definition with RFC 1320's MD4 of the empty message"},
};

}  // namespace quorlin::testing
