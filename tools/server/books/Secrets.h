// The server's key, and all that is made from it or must not be guessed.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace cb::server {

std::string NewGuid();
// Capitals and digits that cannot be taken for one another, for a person to type.
std::string NewCode(size_t a_length);
std::string HashOf(std::string_view a_text);

class Secrets {
public:
    // Makes the key at the first start, in a file that only the user can read.
    explicit Secrets(const std::filesystem::path& a_keyFile);

    // Derived from the key: no password is stored, yet a linked sign-in can be given its account's again.
    std::string PasswordOf(const std::string& a_guid) const;
    bool IsPasswordOf(const std::string& a_guid, const std::string& a_password) const;

    // A JSON Web Token for an account, good for one audience only.
    std::string IssueToken(const std::string& a_guid, std::string_view a_audience, int64_t a_lifetimeSeconds) const;
    // The account of a genuine token that has neither expired nor been revoked.
    std::optional<std::string> CheckToken(std::string_view a_token, std::string_view a_audience) const;
    void RevokeTokens() { ++m_generation; }

private:
    std::string Sign(std::string_view a_text) const;

    std::array<unsigned char, 32> m_key{};
    int m_generation = 0;
};

} // namespace cb::server
