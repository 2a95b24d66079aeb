// The kinds of gamedata that clients download, each with the hash under which they cache it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace cb::server {

class GameHost;

class PublishedGamedata {
public:
    struct Document {
        std::string hash;
        std::string text;
    };

    // The cards' characteristics are written from the battle's own figures, so that the two cannot disagree.
    PublishedGamedata(const std::filesystem::path& a_folder, const GameHost& a_game);

    const std::map<std::string, Document>& Documents() const { return m_documents; }
    void Publish(const std::string& a_kind, std::string a_text);

private:
    std::map<std::string, Document> m_documents;
};

} // namespace cb::server
