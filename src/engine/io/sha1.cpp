/*
 * Hashes bytes with OpenSSL's SHA1 and spells the digest in hex, padding each byte to two digits:
 * 10 gives "0a".
 */
#include "engine/io/sha1.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace velkaro {

std::string Sha1Hex(std::string_view data) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velkaro
