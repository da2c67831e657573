/*
 * Turns text into encrypted Base64 and back, with one routine, Run, doing both directions. Encrypt
 * runs the cipher and then encodes; Decrypt decodes first and then runs it. A step that fails
 * comes back as nullopt, and no state is kept between calls.
 */
#include "core/StringCipher.h"

#include <cstdint>
#include <memory>

#include <openssl/evp.h>

namespace game {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::optional<std::string> StringCipher::Encrypt(std::string_view plain, std::string_view key) {
    auto cipher = Run(plain, key, true);
    if (!cipher) return std::nullopt;
    return ToBase64(*cipher);
}

std::optional<std::string> StringCipher::Decrypt(std::string_view base64, std::string_view key) {
    const auto cipher = FromBase64(base64);
    if (!cipher) return std::nullopt;
    return Run(*cipher, key, false);
}

std::optional<std::string> StringCipher::Run(std::string_view input, std::string_view key, bool encrypt) {
    // OpenSSL reads 32 key bytes from a bare pointer without knowing the length, so a shorter key
    // would be read past its end; the size limit keeps the cast to int in range.
    if (key.size() != kKeySize || input.size() > static_cast<size_t>(INT32_MAX) - 64) return std::nullopt;
    const Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Encrypting adds up to one 16-byte block: 20 bytes give 16 from Update and 16 from Final, so
    // 32 in all.
    std::string out(input.size() + 32, '\0');
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), dest, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dest + written, &last) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::string StringCipher::ToBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> StringCipher::FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    const size_t padding = (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
    // QQ== decodes to 3 bytes, of which 2 are padding, leaving 1.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace game
