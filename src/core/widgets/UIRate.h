// A row of stars that shows a rating.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class Image;

class UIRate : public Component {
public:
    static void Describe(Type<UIRate>& a_type);

    void SetValue(int a_value);
    // -1 before it is first set.
    int GetValue() const { return m_value; }

    std::vector<Ref<Image>> rates;

private:
    int m_value = -1;
};

} // namespace cb
