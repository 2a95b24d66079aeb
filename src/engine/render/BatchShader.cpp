/*
 * Builds an OpenGL ES 3.0 program from two fixed sources and a generated header that switches
 * features on or off. The constructor compiles, links and ties each sampler to the texture unit of
 * the same number. Use then makes the program current and sets the screen size, so it must come
 * before drawing. A current context is needed throughout, including for the destructor.
 */
#include "engine/render/BatchShader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace cb {

namespace {

// Positions arrive in pixels and leave in the range -1 to 1: on a screen 800 wide, x = 600 becomes
// 0.5. The slot stays a whole number, while saturation and dissolve go from bytes to 0 to 1.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_tint;
layout(location = 3) in vec3 a_extras; // texture slot, saturation, dissolve: bytes
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_tint;
flat out vec3 v_extras;

void main()
{
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_tint = a_tint;
    v_extras = a_extras / vec3(1.0, 255.0, 255.0);
})";

// A quad whose slot matches no page keeps the white texel and so shows its plain tint. The
// dissolve threshold runs to 1.06, so that 0 leaves the picture whole and 1 removes even the
// highest noise. All four channels are scaled together because the colours are premultiplied.
constexpr const char* kFragmentSource = R"(
in vec2 v_uv;
in vec4 v_tint;
flat in vec3 v_extras;
out vec4 o_color;

// The bias picks the mipmap that is larger than the picture on screen, which keeps it sharp with a single lookup.
#define READ(slot) if (v_extras.x == float(slot)) { texel = texture(u_pages[slot], v_uv, -0.4); SIZE(slot) }
#if EFFECTS
#define SIZE(slot) pageSize = vec2(textureSize(u_pages[slot], 0));
#else
#define SIZE(slot)
#endif
#if TEXTURES > 0
uniform sampler2D u_pages[TEXTURES];
#endif

float Hash(vec2 cell)
{
    vec3 p = fract(cell.xyx * 0.137);
    p += dot(p, p.yzx + 19.7);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec2 at)
{
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

void main()
{
    vec4 texel = vec4(1.0);
    vec2 pageSize = vec2(256.0);
    READ_PAGES
#if MASK
    if (texel.a < 0.5)
        discard;
#endif
    vec4 color = texel * v_tint;
#if EFFECTS
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, v_extras.y);
    const float kEdge = 0.06;
    float threshold = v_extras.z * (1.0 + kEdge);
    color *= smoothstep(threshold - kEdge, threshold, Noise(v_uv * pageSize / 12.0));
#endif
    o_color = color;
})";

void Attach(GLuint a_program, GLenum a_kind, const std::string& a_header, const char* a_source)
{
    const GLuint shader = glCreateShader(a_kind);
    // The header goes first because the version line must open the source. A failed compile shows
    // up as a failed link in the constructor.
    const std::array sources{a_header.c_str(), a_source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(a_program, shader);
    glDeleteShader(shader); // it lives on with the program
}

} // namespace

BatchShader::BatchShader(int a_textureCount, bool a_hasEffects, bool a_writesMask) : m_program(glCreateProgram())
{
    // An array of samplers can only be indexed by a constant, so the reads are written out.
    std::string header = fmt::format("#version 300 es\nprecision highp float;\n#define TEXTURES {}\n"
                                     "#define EFFECTS {:d}\n#define MASK {:d}\n#define READ_PAGES",
                                     a_textureCount, a_hasEffects, a_writesMask);
    // Two textures give "READ_PAGES READ(0) READ(1)"; none leaves it empty, and the sampler array
    // is then not declared.
    for (int slot = 0; slot < a_textureCount; ++slot)
        header += fmt::format(" READ({})", slot);
    header += '\n';

    Attach(m_program, GL_VERTEX_SHADER, header, kVertexSource);
    Attach(m_program, GL_FRAGMENT_SHADER, header, kFragmentSource);
    glLinkProgram(m_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(m_program, message.size(), nullptr, message.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(m_program);
        throw std::runtime_error(fmt::format("The shader could not be built: {}", message.data()));
    }

    // Uniforms are set on the program in use. The sampler slots stay with the program, so once is
    // enough.
    glUseProgram(m_program);
    for (int slot = 0; slot < a_textureCount; ++slot)
        glUniform1i(glGetUniformLocation(m_program, fmt::format("u_pages[{}]", slot).c_str()), slot);
    m_screenSize = glGetUniformLocation(m_program, "u_screenSize");
}

BatchShader::~BatchShader()
{
    glDeleteProgram(m_program);
}

void BatchShader::Use(Vec2i a_screenSize) const
{
    glUseProgram(m_program);
    glUniform2f(m_screenSize, static_cast<float>(a_screenSize.x), static_cast<float>(a_screenSize.y));
}

} // namespace cb
