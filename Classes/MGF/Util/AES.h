#pragma once

#include <array>
#include <string>

/// AES with a 128-bit key, block by block (ECB), over a text followed by a filler and its length.
///
/// Ciphertext of a text of L bytes: the text, then "8" bytes up to four bytes short of a multiple of 16, then L as a
/// 32-bit little-endian number; every 16-byte block enciphered alone. The peer that reads these texts depends on this
/// layout.
class AES
{
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kKeySize = 16;

    /// Takes the first 16 bytes of `key`; a shorter key is filled up with zero bytes.
    explicit AES(const std::string& key);
    virtual ~AES();

    std::string Cipher(const std::string& text) const;
    /// Deciphers every whole block and returns the text that the length trailer marks.
    std::string InvCipher(const std::string& data) const;

    /// One block, in place.
    void Cipher_bin(unsigned char* block) const;
    void InvCipher_bin(unsigned char* block) const;

private:
    bool run(unsigned char* blocks, std::size_t size, bool encrypt) const;

    std::array<unsigned char, kKeySize> m_key{};
};
