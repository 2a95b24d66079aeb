// Draws a clan's emblem: a shield with its outline, a pattern and an icon.

class ClanBlazonDisplayer : public Component {
public:
    static void Describe(Type<ClanBlazonDisplayer>& a_type);

    // Nothing stands for the empty blazon.
    void LoadPreset(const std::optional<ClanBlazon>& a_preset);
    const ClanBlazon& GetPreset() const { return m_preset; }

    Ref<Image> background;
    Ref<Image> foreground;
    Ref<Image> icon;
    Ref<Image> outline;
#pragma once

#include "playerdata/clan/ClanBlazon.h"

    namespace cb {

private:
    ClanBlazon m_preset;
    }; // namespace cb

} // namespace cb
