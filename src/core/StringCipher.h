#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// AES-256 in ECB mode with PKCS#7 padding over UTF-8 bytes, carried as Base64 text.
class StringCipher {
public:
    static constexpr size_t kKeySize = 32;

    // Empty when the key is not 32 bytes or the cipher fails.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    // Empty when the text is not Base64 of a ciphertext made with this key.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);

private:
    static std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt);
    static std::string ToBase64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace game
