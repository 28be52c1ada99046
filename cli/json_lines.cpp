#include "json_lines.h"

#include "digest_text.h"

#include <nlohmann/json.hpp>

namespace quorlin::cli {
namespace {

// Whether the bytes are UTF-8 as JSON can hold them: the library's own
// check, by trying.
bool IsUtf8(const std::string& bytes) {
    try {
        (void)nlohmann::json(bytes).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::string Hex(const std::string& bytes) {
    return BytesToHex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), false);
}

}  // namespace

std::string JsonLine(const JsonResult& r) {
    nlohmann::ordered_json object;
    object["name"] = r.name;
    if (!IsUtf8(r.name)) object["name_bytes"] = Hex(r.name);
    if (!r.algorithm.empty()) object["algorithm"] = r.algorithm;
    if (!r.digest.empty()) object["digest"] = r.digest;
    if (r.size) object["size"] = *r.size;
    if (!r.expected.empty()) object["expected"] = r.expected;
    if (!r.status.empty()) object["status"] = r.status;
    if (!r.error.empty()) object["error"] = r.error;
    if (!r.from.empty()) {
        object["from"] = r.from;
        if (!IsUtf8(r.from)) object["from_bytes"] = Hex(r.from);
    }
    if (!r.reason.empty()) object["reason"] = r.reason;
    if (!r.list.empty()) {
        object["list"] = r.list;
        if (!IsUtf8(r.list)) object["list_bytes"] = Hex(r.list);
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string JsonLine(const JsonSignature& s) {
    nlohmann::ordered_json object;
    object["signature"] = s.signature;
    if (!IsUtf8(s.signature)) object["signature_bytes"] = Hex(s.signature);
    object["format"] = s.format;
    object["status"] = s.status;
    if (!s.fingerprint.empty()) object["fingerprint"] = s.fingerprint;
    if (!s.signer.empty()) object["signer"] = s.signer;
    if (!s.reason.empty()) object["reason"] = s.reason;
    if (!s.trustedComment.empty()) object["trusted_comment"] = s.trustedComment;
    object["publisher"] = s.publisher.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s.publisher);
    object["expected"] = s.expected.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s.expected);
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace quorlin::cli
