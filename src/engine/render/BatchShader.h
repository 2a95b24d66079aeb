// The one shader that draws everything, compiled with only the features that a draw call uses.
#pragma once

#include "engine/base/Math.h"

namespace cb {

class BatchShader {
public:
    enum EAttribute : unsigned { Position, Uv, Tint, Extras };

    // Throws with the compiler's message.
    BatchShader(int a_textureCount, bool a_hasEffects, bool a_writesMask);
    BatchShader(const BatchShader&) = delete;
    BatchShader& operator=(const BatchShader&) = delete;
    ~BatchShader();

    void Use(Vec2i a_screenSize) const;

private:
    unsigned m_program;
    int m_screenSize;
};

} // namespace cb
