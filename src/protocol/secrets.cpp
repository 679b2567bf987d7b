/*
 * Makes random tokens and digests with OpenSSL, all written as lower-case hexadecimal with two
 * digits to a byte, so a byte of 10 becomes "0a".
 */
#include "protocol/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace protocol {
namespace {

constexpr size_t kSecretBytes = 16;

}  // namespace

std::string NewSecret() {
    std::array<unsigned char, kSecretBytes> bytes{};
    // Without the throw, a failure could send out the zero-filled array as a token.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system gives no random numbers");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool IsSecret(std::string_view text) {
    return text.size() == 2 * kSecretBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The sizes must be equal first, since CRYPTO_memcmp reads a.size() bytes from both. It does not
// stop at the first difference, as an ordinary comparison may.
bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace protocol
