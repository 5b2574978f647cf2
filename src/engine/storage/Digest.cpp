/*
 * Computes MD5 and SHA-256 with OpenSSL's one-call digest function, through a single helper that
 * also turns the result into text.
 */
#include "engine/storage/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Engine::Digest {
namespace {

std::string Hex(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
        throw std::runtime_error("The crypto library refuses to compute a digest");
    }
    // Only the first `size` bytes count, 16 for MD5 and 32 for SHA-256. Each gives two digits, so
    // 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Hex(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Hex(EVP_sha256(), bytes);
}

}  // namespace Engine::Digest
