#include "engine/render/GraphicsDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/BatchShader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <stdexcept>

namespace cb {

namespace {

// At the last level, the padding between two pictures of a page has shrunk to a single pixel.
constexpr int kMipmapLevels = std::bit_width(2u * Texture::kPadding);

// A page that no list has used for this long gives its memory back; it is uploaded again from its source when it is
// next drawn. The menus' pages thus make way for a match's, and the other way round. Idleness is counted in seconds,
// since a slow machine draws few lists, and in lists as well, so that the first frames after a pause (a minimised
// window draws nothing) keep the pages they show.
constexpr double kIdleSeconds = 10;
constexpr uint64_t kIdleLists = 60;

// A software rasteriser pays for every texture of a call at every pixel, and next to nothing for a call.
bool IsSoftwareRasterizer()
{
    const void* renderer = glGetString(GL_RENDERER);
    const std::string_view name = renderer ? static_cast<const char*>(renderer) : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// OpenGL takes an offset into the bound buffer in the shape of a pointer.
const void* BufferOffset(size_t a_bytes)
{
    return std::bit_cast<const void*>(a_bytes);
}

void DescribeAttribute(GLuint a_attribute, GLint a_count, GLenum a_type, GLboolean a_isFraction, size_t a_offset)
{
    glEnableVertexAttribArray(a_attribute);
    glVertexAttribPointer(a_attribute, a_count, a_type, a_isFraction, sizeof(DrawVertex), BufferOffset(a_offset));
}

void SetClip(const Rect& a_clip, Vec2i a_offset)
{
    const Vec2i from(glm::round(a_clip.min));
    const Vec2i size = glm::max(Vec2i(glm::round(a_clip.max)) - from, 0);
    glScissor(a_offset.x + from.x, a_offset.y + from.y, size.x, size.y);
}

void SetMask(EMask a_mask)
{
    const GLboolean paints = a_mask != EMask::Write;
    glColorMask(paints, paints, paints, paints);
    if (a_mask == EMask::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(a_mask == EMask::Write ? GL_ALWAYS : a_mask == EMask::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : GL_REPLACE);
}

void Clear(const Color& a_color)
{
    glClearColor(a_color.r, a_color.g, a_color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GraphicsDevice::GraphicsDevice()
{
    if (IsSoftwareRasterizer())
        m_texturesPerCall = 1;

    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    glGenBuffers(static_cast<GLsizei>(m_buffers.size()), m_buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    DescribeAttribute(BatchShader::Position, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, position));
    DescribeAttribute(BatchShader::Uv, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, uv));
    DescribeAttribute(BatchShader::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, color));
    DescribeAttribute(BatchShader::Extras, 3, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(DrawVertex, slot));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice()
{
    AwaitLastList();
    for (const auto& [texture, uploaded] : m_textures)
        glDeleteTextures(1, &uploaded.name);
    glDeleteBuffers(static_cast<GLsizei>(m_buffers.size()), m_buffers.data());
    glDeleteVertexArrays(1, &m_vertexArray);
}

void GraphicsDevice::Draw(const DrawList& a_list, Vec2i a_offset)
{
    AwaitLastList();
    FreeUnusedTextures();

    const Vec2i size = a_list.ScreenSize();
    glViewport(a_offset.x, a_offset.y, size.x, size.y);
    SetMask(EMask::None);
    glDisable(GL_SCISSOR_TEST);
    Clear(a_offset == Vec2i(0) ? a_list.Background() : kBlack);
    glEnable(GL_SCISSOR_TEST);
    if (a_offset != Vec2i(0)) {
        SetClip({Vec2(0), Vec2(size)}, a_offset);
        Clear(a_list.Background());
    }

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_list.Vertices().size_bytes()), a_list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_list.Indices().size_bytes()),
                 a_list.Indices().data(), GL_STREAM_DRAW);

    const BatchShader* current = nullptr;
    for (const DrawCall& call : a_list.Calls()) {
        if (call.clearsMask) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        }
        if (call.clip.IsEmpty())
            continue;
        if (const BatchShader& shader = ShaderFor(call); &shader != current) {
            shader.Use(size);
            current = &shader;
        }
        for (int slot = 0; slot < call.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            Bind(*call.textures[slot]);
        }
        SetClip(call.clip, a_offset);
        SetMask(call.mask);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(call.firstIndex * sizeof(uint32_t)));
    }
    m_lastList = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// A driver queues the lists it is given, each with its own copy of the vertices and the work binned from them; on a
// busy or slow processor, that queue would hold many frames' worth of memory. One list in flight while the next is
// built is enough to keep both sides at work.
void GraphicsDevice::AwaitLastList()
{
    if (!m_lastList)
        return;
    constexpr GLuint64 kLongestWait = 1'000'000'000; // in nanoseconds
    glClientWaitSync(static_cast<GLsync>(m_lastList), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
    glDeleteSync(static_cast<GLsync>(m_lastList));
    m_lastList = nullptr;
}

Bitmap GraphicsDevice::ReadPixels(Vec2i a_windowSize) const
{
    Bitmap bitmap(a_windowSize);
    glReadPixels(0, 0, a_windowSize.x, a_windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int top = 0, bottom = a_windowSize.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top + 1), &bitmap.At(0, bottom));
    return bitmap;
}

// Runs before anything is bound, so that a new texture at the address of a dead one is never taken for it.
void GraphicsDevice::FreeUnusedTextures()
{
    ++m_listCount;
    m_seconds = Time::RealSeconds();
    std::erase_if(m_textures, [this](const auto& a_entry) {
        const Uploaded& uploaded = a_entry.second;
        const bool isIdle =
            m_listCount - uploaded.lastDrawn > kIdleLists && m_seconds - uploaded.drawnAt > kIdleSeconds;
        if (!uploaded.source.expired() && !isIdle)
            return false;
        glDeleteTextures(1, &a_entry.second.name);
        return true;
    });
}

void GraphicsDevice::Bind(const Texture& a_texture)
{
    const auto [entry, isNew] = m_textures.try_emplace(&a_texture);
    entry->second.lastDrawn = m_listCount;
    entry->second.drawnAt = m_seconds;
    if (isNew) {
        entry->second.source = a_texture.m_changes;
        glGenTextures(1, &entry->second.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry->second.name);

    // A page that cannot be decoded is reported once, and stays blank.
    if (isNew && !Guarded("Texture", [&] { Upload(a_texture); })) {
        const Rgba clear;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    }

    Texture::Changes& changes = *a_texture.m_changes;
    if (changes.firstRow != changes.endRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changes.firstRow, a_texture.Size().x, changes.endRow - changes.firstRow,
                        GL_RGBA, GL_UNSIGNED_BYTE, &a_texture.m_painted.At(0, changes.firstRow));
        changes = {};
    }
}

void GraphicsDevice::Upload(const Texture& a_texture)
{
    const bool isPainted = !a_texture.m_loader;
    const Bitmap loaded = isPainted ? Bitmap() : a_texture.m_loader();
    const Bitmap& bitmap = isPainted ? a_texture.m_painted : loaded;
    if (bitmap.size != a_texture.Size())
        throw std::runtime_error("A texture page is not of the size that was announced");

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isPainted ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, isPainted ? 0 : kMipmapLevels - 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (!isPainted)
        glGenerateMipmap(GL_TEXTURE_2D);
    *a_texture.m_changes = {};
}

const BatchShader& GraphicsDevice::ShaderFor(const DrawCall& a_call)
{
    // Rounding the count up keeps the number of variants, each a pause to compile, small.
    const int textureCount = a_call.textureCount <= 1 ? a_call.textureCount : DrawCall::kMaxTextures;
    const bool writesMask = a_call.mask == EMask::Write;
    std::unique_ptr<BatchShader>& shader = m_shaders[{textureCount, a_call.hasEffects, writesMask}];
    if (!shader)
        shader = std::make_unique<BatchShader>(textureCount, a_call.hasEffects, writesMask);
    return *shader;
}

} // namespace cb
