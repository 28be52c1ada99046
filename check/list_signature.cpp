/*
 * Checks the signatures of checksum lists and of single files, in OpenPGP, signify and minisign
 * form, and turns the outcomes into verdicts, messages and yes-or-no answers. VerifyList and
 * VerifyFile read the signature, tell its kind from its content, gather the matching keys and
 * collect SignatureVerdicts. NamePublishers comes last in both, because it can turn a good verdict
 * into OtherSigner once the expected publisher is known. SignedList's methods and UnvouchedReason
 * then judge the finished verdicts. TargetOfSignature goes the other way, from a signature's path
 * to what it signs, and ImportKeys stores keys where a later verification looks for them.
 */
#include "list_signature.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "ed25519_signatures.h"
#include "file_reading.h"
#include "file_writing.h"
#include "check_line.h"
#include "folder_walk.h"
#include "known_signers.h"
#include "list_recognition.h"
#include "name_quoting.h"
#include "openpgp_framing.h"
#include "openpgp_verify.h"
#include "shown_text.h"
#include "translation.h"

namespace quorlin::check {
namespace {

// The order here is the order in which VerifyList looks beside a list, and so the order of the
// verdicts it returns. No two of these can end the same path, so TargetOfSignature gets the same
// answer in whatever order it tries them.
constexpr const char* kSignatureSuffixes[] = {".asc", ".gpg", ".sig", ".sign", ".minisig"};

// stat follows symbolic links, so a link to a regular file counts, while a dangling link, a folder
// or a missing path gives false.
bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// No status is set here, so the verdict keeps the one a fresh SignatureVerdict starts with.
// Changing that default would change what Refuted and SignatureMessage make of every verdict built
// this way.
SignatureVerdict Unreadable(const std::string& file, std::string reason) {
    SignatureVerdict v;
    v.signatureFile = file;
    v.reason = std::move(reason);
    return v;
}

// The user's own signify and minisign keys, imported by the window:
// $XDG_CONFIG_HOME/quorlin/keys (GnuPG's keyring holds OpenPGP keys only).
std::string UserEdKeyFolder() {
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME. With neither absolute
    // the result is empty, which PubFilesIn takes as nothing to list and ImportKeys reports as an
    // error.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config == '/') return std::string(config) + "/quorlin/keys";
    const char* home = std::getenv("HOME");
    return home != nullptr && *home == '/' ? std::string(home) + "/.config/quorlin/keys" : std::string();
}

// Appends to `files` without clearing it, so the folders keep the order in which the caller names
// them. A folder that is missing or cannot be opened adds nothing and raises no error.
void PubFilesIn(const std::string& folder, std::vector<std::string>& files) {
    if (folder.empty()) return;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // The size test leaves out a file named just ".pub".
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pub") == 0) names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order; sorting makes the keys come out the same way on every run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) files.push_back(folder + "/" + name);
}

// Key files the user named replace the standing folders altogether: neither the trusted folders
// nor the system packages' keys are then consulted. Without them, the trusted and user folders
// give all their keys, and the package folders just those that belong to a known signer. Files
// that cannot be read or hold no such key are passed over silently.
std::vector<EdKey> EdKeys(const KeyChoice& choice) {
    std::vector<EdKey> keys;
    std::vector<std::string> files = choice.keyFiles;
    if (files.empty()) {
        // signify's own place for the keys a system trusts, then the user's.
        for (const std::string& folder : SystemTrustedKeyFolders()) PubFilesIn(folder, files);
        PubFilesIn(UserEdKeyFolder(), files);
    }
    for (const std::string& file : files) {
        std::string text;
        if (ReadWholeFile(file, text) != 0) continue;
        if (auto key = ReadEdKey(text, file)) keys.push_back(*key);
    }
    if (!choice.keyFiles.empty()) return keys;
    // The keys system packages install (signify-openbsd-keys): the known
    // publishers' alone.
    std::vector<std::string> system;
    for (const std::string& folder : SystemKeyFolders()) PubFilesIn(folder, system);
    for (const std::string& file : system) {
        std::string text;
        if (ReadWholeFile(file, text) != 0) continue;
        const auto key = ReadEdKey(text, file);
        if (!key) continue;
        const std::string whole = EdPublicKey(*key);
        const auto& signers = KnownSigners();
        // IsKeyOf is given the whole public key rather than the key's number or file name, so a
        // key file merely named like a publisher's does not get in by its name.
        if (std::any_of(signers.begin(), signers.end(), [&whole](const KnownSigner& k) { return IsKeyOf(k, whole); }))
            keys.push_back(*key);
    }
    return keys;
}

// GnuPG's verdicts under the keyring chosen; where it has no key of a
// signature and the user named no key files, the known signers' keys that
// system packages install are asked (SystemSignersHome). A streamed file is
// read again from its start.
std::vector<SignatureVerdict> VerifyOpenPgpWithSystemKeys(const SignaturePackets& packets, const SignedData& data,
                                                          const std::string& file, const GnuPgHome& home,
                                                          const KeyChoice& choice, VerificationStop* stop) {
    std::vector<SignatureVerdict> verdicts = VerifyOpenPgp(packets, data, file, home, stop);
    const bool unknown = std::any_of(verdicts.begin(), verdicts.end(),
                                     [](const SignatureVerdict& v) { return v.status == SignatureStatus::UnknownKey; });
    // The second keyring is a fallback for keys that are not at hand. Key files named by the user
    // are a deliberate limit on whose signatures count, so they rule it out.
    if (!unknown || !choice.keyFiles.empty()) return verdicts;
    const GnuPgHome* system = SystemSignersHome();
    // The first pass has consumed a streamed file, so the descriptor must go back to its start
    // before GnuPG reads it again. If it cannot be rewound, the first verdicts stand.
    if (system == nullptr || (data.fd >= 0 && lseek(data.fd, 0, SEEK_SET) != 0)) return verdicts;
    const std::vector<SignatureVerdict> again = VerifyOpenPgp(packets, data, file, *system, stop);
    // The two results are paired by position, which means nothing when their counts differ.
    if (again.size() != verdicts.size()) return verdicts;
    // Just the UnknownKey verdicts are replaced, and just by an answer that says more. With
    // {Revoked, UnknownKey} first and {Good, Good} from the system keyring, the result is
    // {Revoked, Good}: what the user's own keyring says about a key is not overruled.
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        if (verdicts[i].status == SignatureStatus::UnknownKey && again[i].status != SignatureStatus::UnknownKey &&
            again[i].status != SignatureStatus::Unreadable)
            verdicts[i] = again[i];
    return verdicts;
}

// Each verdict told whose key made it, and whose the name points to: a good
// signature by any other key than that publisher's proves no more than an
// unknown key's.
void NamePublishers(std::vector<SignatureVerdict>& verdicts, const KnownSigner* expected) {
    // A null `expected` means the name points to no known publisher, and no status changes.
    // Otherwise a Good verdict by another key, or by a key of no known publisher, becomes
    // OtherSigner; Bad, Revoked and the rest keep their status, which already says more.
    for (SignatureVerdict& v : verdicts) {
        v.publisher = PublisherOfKey(v);
        v.expected = expected;
        if (expected != nullptr && v.status == SignatureStatus::Good && v.publisher != expected)
            v.status = SignatureStatus::OtherSigner;
    }
}

// The publisher a list points to: by its own name or its signature's, or
// by a file its signed lines name.
const KnownSigner* ExpectedPublisher(const std::string& listPath, const std::vector<std::string>& signatureFiles,
                                     std::string_view text) {
    // The first match wins: the list's own path, then the signature files in order, then the names
    // in the text from the top. Paths are made absolute first, so PublisherOfName sees the folders
    // even when the user gave a bare file name.
    std::error_code ignored;
    const std::string absolute = std::filesystem::absolute(listPath, ignored).string();
    if (const KnownSigner* named = PublisherOfName(absolute)) return named;
    for (const std::string& file : signatureFiles)
        if (const KnownSigner* named = PublisherOfName(std::filesystem::absolute(file, ignored).string())) return named;
    const std::string folder = FolderOf(absolute);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const CheckLine line = ParseCheckLine(text.substr(0, end));
        // A listed name is relative to the list's folder, so it is joined to that before it is
        // looked up. Lines that carry no name, such as comments, are skipped.
        if (!line.name.empty())
            if (const KnownSigner* named = PublisherOfName(Joined(folder, line.name))) return named;
        // Both minimums serve a last line without a newline. For "a\nb" the first pass drops 2
        // characters; the second finds no newline, so `end` is 1 and the drop is clamped from 2 to
        // 1, which empties the text and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return nullptr;
}

// A string equal to the suffix counts as ending with it, so a caller that needs something before
// the suffix has to test the length itself, as TargetOfSignature does.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The first bytes of a file, enough to tell its kind: an unsigned list of
// a million lines costs no more than before.
std::string StartOf(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. The kind is then tested on
    // the open descriptor, so the test and the read concern the same file even if the path is
    // replaced in between.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat info {};
    std::string start;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        start.resize(64 * 1024);
        const ssize_t got = pread(fd, start.data(), start.size(), 0);
        // pread returns fewer than 65536 bytes for a shorter file and -1 on failure; the buffer is
        // cut to match, so no padding zeros are taken for content.
        start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    close(fd);
    return start;
}

// Signed in itself: clearsigned, or a signify signature with the list it
// signs after its two lines (OpenBSD's SHA256.sig).
bool SignsItself(std::string_view bytes) {
    // Works on a file's start as well as on the whole of it. Blank space after a signify
    // signature's two lines does not count as a list, so a detached signature with a trailing
    // newline is not mistaken for one that signs itself.
    if (ReadClearsigned(bytes).found) return true;
    if (!StartsAsEdFile(bytes)) return false;
    const EdSignature s = ReadEdSignature(bytes);
    return s.error.empty() && s.format == SignatureFormat::Signify &&
           s.embedded.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// The verdicts of a detached signature `signature` (its file `file`) over
// `bytes`; `textMode` is set when one of them is a text-mode signature,
// whose lines are then read as it canonicalised them.
std::vector<SignatureVerdict> VerifyDetached(std::string_view signature, std::string_view bytes, const std::string& file,
                                             const GnuPgHome& home, const KeyChoice& choice,
                                             const std::vector<EdKey>& edKeys, VerificationStop* stop, bool& textMode) {
    // The signature's content decides its kind, not the file's suffix. `textMode` is set but never
    // cleared here, so one flag passed for several signatures stays true once any of them was a
    // text-mode one.
    if (StartsAsEdFile(signature)) return {VerifyEd(ReadEdSignature(signature), bytes, file, edKeys)};
    const SignaturePackets packets = ReadSignaturePackets(signature);
    if (!packets.TextMode()) return VerifyOpenPgpWithSystemKeys(packets, {bytes}, file, home, choice, stop);
    textMode = true;
    const std::string canonical = TextModeCanonical(bytes);
    return VerifyOpenPgpWithSystemKeys(packets, {canonical}, file, home, choice, stop);
}

}  // namespace

// These words are not translated, unlike the sentences of SignatureMessage, which puts this one
// into its noun as it stands: "signify signature". The switch has no default, so a compiler can
// warn when a new format is not handled.
const char* FormatName(SignatureFormat format) {
    switch (format) {
    case SignatureFormat::OpenPgp: return "openpgp";
    case SignatureFormat::Signify: return "signify";
    case SignatureFormat::Minisign: return "minisign";
    }
    return "";
}

// One fixed, untranslated word for each status; the sentence for people comes from
// SignatureMessage.
const char* StatusName(SignatureStatus status) {
    switch (status) {
    case SignatureStatus::Good: return "good";
    case SignatureStatus::Bad: return "bad";
    case SignatureStatus::UnknownKey: return "unknown-key";
    case SignatureStatus::Revoked: return "revoked";
    case SignatureStatus::Distrusted: return "distrusted";
    case SignatureStatus::OtherSigner: return "other-signer";
    case SignatureStatus::Expired: return "expired";
    case SignatureStatus::Unreadable: return "unreadable";
    }
    return "";
}

// Puts a space before every fourth character but not at the start: "ABCDEF0123" becomes "ABCD EF01
// 23". An empty fingerprint stays empty.
std::string GroupedFingerprint(const std::string& fingerprint) {
    std::string out;
    for (std::size_t i = 0; i < fingerprint.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += fingerprint[i];
    }
    return out;
}

// `signedIs` matters just when it is "file", which changes the wording of a BAD verdict; any other
// word speaks of a list. It must not be null, since a string_view is made from it.
std::string SignatureMessage(const SignatureVerdict& v, const std::string& shownList, const char* signedIs) {
    // "signature", or "signify signature": the noun each message speaks of.
    const std::string kind = v.format == SignatureFormat::OpenPgp
                                 ? std::string(Translated("signature"))
                                 : Fill(Translated("%1 signature"), {FormatName(v.format)});
    // Only an OpenPGP fingerprint is grouped in fours; the other formats' key is shown exactly as
    // the verdict holds it.
    const std::string key = v.format == SignatureFormat::OpenPgp ? GroupedFingerprint(v.fingerprint) : v.fingerprint;
    const std::string by = v.signer.empty() ? Fill(Translated("key %1"), {key})
                                            : Fill(Translated("\"%1\", key %2"), {v.signer, key});
    // A list that signs itself is named once.
    const bool inItself = v.signatureFile == shownList;
    const std::string file = QuoteName(v.signatureFile);
    const bool aFile = std::string_view(signedIs) == "file";
    std::string text = QuoteName(shownList) + ": ";
    switch (v.status) {
    case SignatureStatus::Good:
        // An expired key is told before the publisher is, so such a message names no publisher.
        // The day is given in UTC and does not depend on the user's time zone: 86400 is shown as
        // 1970-01-02.
        if (v.keyExpiredAt) {
            char day[32] = "";
            const std::time_t when = static_cast<std::time_t>(*v.keyExpiredAt);
            std::tm utc {};
            std::strftime(day, sizeof day, "%Y-%m-%d", gmtime_r(&when, &utc));
            text += Fill(Translated("good %1 by %2 (made before the key expired on %3)"), {kind, by, day});
        } else if (v.publisher != nullptr && v.publisher == v.expected) {
            text += Fill(Translated("good %1 by %2, %3: %4"), {kind, v.publisher->publisher, TheKeyOf(*v.publisher), by});
        } else {
            text += Fill(Translated("good %1 by %2"), {kind, by});
        }
        break;
    case SignatureStatus::Bad:
        if (inItself)
            text += Fill(Translated("BAD %1 by %2: the list or its signature was changed after it was signed"), {kind, by});
        else
            text += Fill(aFile ? Translated("BAD %1 in %2 by %3: the file or its signature was changed after it was signed")
                               : Translated("BAD %1 in %2 by %3: the list or its signature was changed after it was signed"),
                         {kind, file, by});
        break;
    case SignatureStatus::UnknownKey:
        text += inItself ? Fill(Translated("%1 by an unknown key %2: import the signer's key, or name its file with --key"),
                                {kind, key})
                         : Fill(Translated("%1 in %2 by an unknown key %3: import the signer's key, or name its file with --key"),
                                {kind, file, key});
        break;
    case SignatureStatus::Revoked: text += Fill(Translated("%1 by a revoked key: %2"), {kind, by}); break;
    case SignatureStatus::Distrusted:
        text += Fill(Translated("%1 by a key you disabled or trust never: %2"), {kind, by});
        break;
    case SignatureStatus::OtherSigner:
        // `expected` is not null here because NamePublishers sets OtherSigner only when it has an
        // expected publisher. Code that sets this status elsewhere must set `expected` too.
        text += Fill(Translated("%1 by %2, which is not %3"), {kind, by, AKeyOf(*v.expected)});
        break;
    case SignatureStatus::Expired: text += Fill(Translated("expired %1 by %2"), {kind, by}); break;
    case SignatureStatus::Unreadable:
        text += inItself ? Fill(Translated("the signature could not be checked: %1"), {v.reason})
                         : Fill(Translated("%1: the signature could not be checked: %2"), {file, v.reason});
        break;
    }
    // The comment is quoted for a good signature alone, since under any other verdict nothing
    // vouches for its words.
    if (v.status == SignatureStatus::Good && !v.trustedComment.empty())
        text += Fill(Translated("; its trusted comment: \"%1\""), {v.trustedComment});
    return text;
}

// One such verdict is enough, whatever the others say. UnknownKey, Expired and OtherSigner do not
// refute: they leave the list unproven rather than contradicted.
bool SignedList::Refuted() const {
    for (const SignatureVerdict& v : verdicts)
        if (v.status == SignatureStatus::Bad || v.status == SignatureStatus::Revoked ||
            v.status == SignatureStatus::Distrusted || v.status == SignatureStatus::Unreadable)
            return true;
    return false;
}

// {Good, UnknownKey} vouches, {Good, Bad} does not, and a list without verdicts does not either.
bool SignedList::Vouched() const {
    if (Refuted()) return false;
    for (const SignatureVerdict& v : verdicts)
        if (v.status == SignatureStatus::Good) return true;
    return false;
}

// An unsigned list has no verdicts, so its lines are held back only when `goodRequired` is set.
bool SignedList::LinesUnvouched(bool goodRequired) const { return Refuted() || (goodRequired && !Vouched()); }

// The cases of the switch must stay the same four statuses as in Refuted. Then there is a reason
// to show whenever LinesUnvouched is true: a refuting verdict returns in the loop, and a missing
// good signature at the latest in the last test. The first refuting verdict in order gives the
// reason.
const char* UnvouchedReason(const SignedList& signedList, bool goodRequired) {
    for (const SignatureVerdict& v : signedList.verdicts)
        switch (v.status) {
        case SignatureStatus::Bad: return QUORLIN_MESSAGE("its signature is BAD");
        case SignatureStatus::Revoked: return QUORLIN_MESSAGE("it was signed by a revoked key");
        case SignatureStatus::Distrusted: return QUORLIN_MESSAGE("it was signed by a key you disabled or trust never");
        case SignatureStatus::Unreadable: return QUORLIN_MESSAGE("its signature could not be checked");
        default: break;
        }
    if (goodRequired && !signedList.Signed()) return QUORLIN_MESSAGE("it is not signed");
    if (goodRequired && std::any_of(signedList.verdicts.begin(), signedList.verdicts.end(), [](const SignatureVerdict& v) {
            return v.status == SignatureStatus::OtherSigner;
        }))
        return QUORLIN_MESSAGE("it was not signed by its publisher's key");
    if (goodRequired && !signedList.Vouched()) return QUORLIN_MESSAGE("no good signature by a key at hand vouches for it");
    return "";
}

std::string KeyFilesProblem(const std::vector<std::string>& keyFiles) {
    if (keyFiles.empty()) return {};
    const GnuPgHome home(keyFiles);
    return home.Error();
}

// Makes names without looking at the disk: "SHA256SUMS" gives "SHA256SUMS.asc", "SHA256SUMS.gpg"
// and so on. The caller tests which of them exist.
std::vector<std::string> SignatureCandidates(const std::string& listPath) {
    std::vector<std::string> names;
    for (const char* suffix : kSignatureSuffixes) names.push_back(listPath + suffix);
    return names;
}

// The text is tried as a signify or minisign key first and handled as OpenPGP only when it is not
// one. A file that cannot be read gives an empty result without an error.
std::vector<KeyInFile> KeysInFile(const std::string& keyFile) {
    std::string text;
    if (ReadWholeFile(keyFile, text) != 0) return {};
    if (const auto key = ReadEdKey(text, keyFile)) {
        // A signify or minisign key: its number, and the comment its maker
        // wrote (not signed: shown as what it is).
        return {{KeyNumber(key->number), {key->comment + " (" + ShownText(key->name) + ")"}, {}, EdPublicKey(*key)}};
    }
    return OpenPgpKeysIn(keyFile);
}

bool MadeBy(const SignatureVerdict& verdict, const KeyInFile& key) {
    const std::string& named = verdict.fingerprint;
    // Without this, a verdict that names no key would match a key whose fingerprint is empty too.
    if (named.empty()) return false;
    if (verdict.format != SignatureFormat::OpenPgp) return named == key.fingerprint;
    // A key ID is the fingerprint's last sixteen digits.
    const auto names = [&named](const std::string& fingerprint) {
        if (strcasecmp(fingerprint.c_str(), named.c_str()) == 0) return true;
        // With a 40-digit fingerprint the comparison starts at digit 24, so the last 16 are
        // compared. The case of the hex digits does not matter.
        return named.size() == 16 && fingerprint.size() > 16 &&
               strcasecmp(fingerprint.c_str() + fingerprint.size() - 16, named.c_str()) == 0;
    };
    // Subkeys are asked as well, since an OpenPGP signature is often made by a signing subkey and
    // then names that one, not the primary key.
    return names(key.fingerprint) || std::any_of(key.subkeys.begin(), key.subkeys.end(), names);
}

bool ImportKeys(const std::string& keyFile, std::string& error) {
    std::string text;
    if (const int code = ReadWholeFile(keyFile, text); code != 0) {
        error = std::strerror(code);
        return false;
    }
    if (const auto key = ReadEdKey(text, keyFile)) {
        // Kept as a file of its own, named by its number, in the user's
        // folder of signify and minisign keys.
        const std::string folder = UserEdKeyFolder();
        std::error_code made;
        // create_directories returns false when the folder already exists, so the error code is
        // what decides, through the comma operator.
        if (folder.empty() || (std::filesystem::create_directories(folder, made), made)) {
            error = folder.empty() ? Translated("no home folder") : made.message();
            return false;
        }
        // The ".pub" ending is what PubFilesIn looks for, so the key is found by the next
        // verification. Importing a key of the same number again replaces its file instead of
        // adding a second.
        if (const int code = ReplaceFile(folder + "/" + KeyNumber(key->number) + ".pub", text); code != 0) {
            error = std::strerror(code);
            return false;
        }
        return true;
    }
    return ImportOpenPgp(text, error);
}

std::optional<SignatureTarget> TargetOfSignature(const std::string& signaturePath) {
    for (const char* suffix : kSignatureSuffixes) {
        // The length test keeps a path that is nothing but a suffix from leaving an empty file
        // name.
        if (!EndsWith(signaturePath, suffix) || signaturePath.size() == std::strlen(suffix)) continue;
        const std::string file = signaturePath.substr(0, signaturePath.size() - std::strlen(suffix));
        if (!IsRegularFile(file) || BaseName(file).empty()) return std::nullopt;
        // The name is asked first, as that costs no reading; the file's first lines are read only
        // when the name does not tell.
        const bool isList = NamedLikeAList(file) || LooksLikeAList(file);
        // A signature file that carries its own list is a list to check by itself, not a detached
        // signature of the file beside it.
        if (isList && SignsItself(StartOf(signaturePath))) return std::nullopt;
        return SignatureTarget{file, isList};
    }
    return std::nullopt;
}

namespace {

// The signed file's name has precedence over its signature's; the latter is asked only when the
// former points to no known publisher.
const KnownSigner* ExpectedOfFile(const std::string& file, const std::string& signaturePath) {
    std::error_code ignored;
    const KnownSigner* named = PublisherOfName(std::filesystem::absolute(file, ignored).string());
    return named != nullptr ? named : PublisherOfName(std::filesystem::absolute(signaturePath, ignored).string());
}

}  // namespace

std::vector<SignatureVerdict> VerifyFile(const std::string& file, const std::string& signaturePath,
                                         const KeyChoice& choice, VerificationStop* stop) {
    std::string signature;
    if (const int error = ReadWholeFile(signaturePath, signature); error != 0)
        return {Unreadable(signaturePath, std::strerror(error))};
    if (StartsAsEdFile(signature)) {
        const EdSignature s = ReadEdSignature(signature);
        // A signify signature followed by text signs that text, not `file`, so checking it against
        // `file` would answer the wrong question.
        if (s.format == SignatureFormat::Signify && s.embedded.find_first_not_of(" \t\r\n") != std::string_view::npos)
            return {Unreadable(signaturePath, Translated("it is not a detached signature: more follows its two lines"))};
        // signify and minisign sign the file's bytes (or minisign their
        // BLAKE2b-512): read whole, as their own tools read it.
        std::string bytes;
        if (const int error = ReadWholeFile(file, bytes); error != 0) return {Unreadable(signaturePath, std::strerror(error))};
        std::vector<SignatureVerdict> verdicts{VerifyEd(s, bytes, signaturePath, EdKeys(choice))};
        NamePublishers(verdicts, ExpectedOfFile(file, signaturePath));
        return verdicts;
    }
    const SignaturePackets packets = ReadSignaturePackets(signature);
    // A text-mode signature covers the text with its line endings normalised, so two files that
    // differ in those could both pass. VerifyList accepts one because it then reads the lines in
    // that same canonical form.
    if (packets.error.empty() && packets.TextMode())
        return {Unreadable(signaturePath, Translated("a text signature, which does not cover the file's exact bytes"))};
    if (!packets.error.empty()) return {Unreadable(signaturePath, packets.error)};
    const GnuPgHome home(choice.keyFiles);
    // GnuPG reads the file as it verifies it.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {Unreadable(signaturePath, std::strerror(errno))};
    std::vector<SignatureVerdict> verdicts =
        VerifyOpenPgpWithSystemKeys(packets, {{}, fd}, signaturePath, home, choice, stop);
    // The descriptor stays open until here because the system keyring's pass may read the file a
    // second time.
    close(fd);
    NamePublishers(verdicts, ExpectedOfFile(file, signaturePath));
    return verdicts;
}

SignedList VerifyList(const std::string& listPath, const KeyChoice& choice, VerificationStop* stop) {
    SignedList out;
    std::vector<std::string> files;
    // A signature file named by the user replaces the search and is not tested for existence, so a
    // wrong path ends in `readError` below instead of passing as an unsigned list.
    if (!choice.signatureFile.empty()) files.push_back(choice.signatureFile);
    else
        for (const std::string& name : SignatureCandidates(listPath))
            if (IsRegularFile(name)) files.push_back(name);
    // Only a list's start says whether it signs itself: an unsigned list
    // with nothing beside it is read once, by the checker.
    // (A list that cannot be opened is told so by the checker.)
    if (files.empty() && !SignsItself(StartOf(listPath))) return out;
    std::string whole;
    out.readError = ReadWholeFile(listPath, whole);
    if (out.readError != 0) return out;
    // This is the text for a list with detached signatures; a signature inside the list replaces
    // it below with the part that is signed.
    out.text = whole;

    // One keyring for every OpenPGP signature of the list, made when one is
    // met.
    std::optional<GnuPgHome> home;
    auto keyring = [&]() -> const GnuPgHome& {
        if (!home) home.emplace(choice.keyFiles);
        return *home;
    };
    const std::vector<EdKey> edKeys = EdKeys(choice);

    // A signature in the list itself: what it signs is what is checked.
    const ClearsignedMessage clearsigned = ReadClearsigned(whole);
    if (clearsigned.found) {
        out.text = clearsigned.text;
        out.firstLine = clearsigned.firstLine;
        out.outside = clearsigned.outside;
        out.embedded = true;
        // A clearsigned message that cannot be parsed still counts as embedded and gets an
        // Unreadable verdict, so it does not pass for an unsigned list.
        if (!clearsigned.error.empty()) {
            out.verdicts.push_back(Unreadable(listPath, clearsigned.error));
        } else {
            const std::vector<SignatureVerdict> verdicts =
                VerifyOpenPgpWithSystemKeys(ReadSignaturePackets(clearsigned.signature), {clearsigned.SignedBytes()},
                                            listPath, keyring(), choice, stop);
            out.verdicts.insert(out.verdicts.end(), verdicts.begin(), verdicts.end());
        }
    } else if (SignsItself(whole)) {
        const EdSignature s = ReadEdSignature(whole);
        out.verdicts.push_back(VerifyEd(s, s.embedded, listPath, edKeys));
        out.text = std::string(s.embedded);
        out.firstLine = 3;
        out.embedded = true;
    }

    // Signatures beside it, of the whole file.
    bool textMode = false;
    for (const std::string& file : files) {
        std::string signature;
        if (const int error = ReadWholeFile(file, signature); error != 0) {
            // A file the user named must be readable, so this ends the whole verification. One
            // found beside the list gives an Unreadable verdict instead, and the other signatures
            // are still checked.
            if (!choice.signatureFile.empty()) {
                out.readError = error;
                return out;
            }
            out.verdicts.push_back(Unreadable(file, std::strerror(error)));
            continue;
        }
        // A detached signature covers the file as it lies on disk, so it is checked against
        // `whole`, even where `out.text` has been narrowed to an embedded list.
        const auto verdicts = VerifyDetached(signature, whole, file, keyring(), choice, edKeys, stop, textMode);
        out.verdicts.insert(out.verdicts.end(), verdicts.begin(), verdicts.end());
    }
    if (textMode) out.text = TextModeCanonical(out.text);
    // This has to come after the last verdict is added and the text is final, since the publisher
    // may be found from the names in that text.
    NamePublishers(out.verdicts, ExpectedPublisher(listPath, files, out.text));
    return out;
}

}  // namespace quorlin::check
