// A second registry of named scene objects for the tutorial: each link registers itself under its id.
#pragma once

#include "core/Manager.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace cb {

class TutoLink : public Component {
public:
    static void Describe(Type<TutoLink>& a_type);

    void RegisterLink();
    void UnregisterLink();

    std::string id;
    bool autoRegister = true;
    bool isRegistred = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class TutoManager : public Manager {
public:
    // False, with a log line, when the id is taken.
    bool RegisterLink(TutoLink& a_link);
    void UnregisterLink(const std::string& a_id);
    TutoLink* GetLink(const std::string& a_id) const;

private:
    std::map<std::string, Ref<TutoLink>, std::less<>> m_links;
};

} // namespace cb
