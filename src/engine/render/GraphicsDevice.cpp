#include "engine/render/GraphicsDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/BatchShader.h"
#include "engine/render/PageDecoder.h"

#include <GLES3/gl3.h>

#include <bit>
#include <stdexcept>

namespace cb {

namespace {

static_assert(PageLevels::kMaxLevels == std::bit_width(2u * Texture::kPadding));

// A page that no list has used for this long gives its memory back; it is uploaded again from its source when it is
// next drawn. The menus' pages thus make way for a match's, and the other way round. Idleness is counted in seconds,
// since a slow machine draws few lists, and in lists as well, so that the first frames after a pause (a minimised
// window draws nothing) keep the pages they show. A page that is held (Texture::Hold) is never idle.
constexpr double kIdleSeconds = 10;
constexpr uint64_t kIdleLists = 60;
constexpr double kLetGoSeconds = 0.5; // for a page let go, to outlast the lists still queued
constexpr uint64_t kLetGoLists = 3;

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

// Points the bound vertex array at the buffer's vertices from a_firstVertex on, which index 0 then names.
void DescribeVertices(uint32_t a_firstVertex)
{
    const size_t first = size_t{a_firstVertex} * sizeof(DrawVertex);
    DescribeAttribute(BatchShader::Position, 2, GL_FLOAT, GL_FALSE, first + offsetof(DrawVertex, position));
    DescribeAttribute(BatchShader::Uv, 2, GL_UNSIGNED_SHORT, GL_TRUE, first + offsetof(DrawVertex, uv));
    DescribeAttribute(BatchShader::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, first + offsetof(DrawVertex, color));
    DescribeAttribute(BatchShader::Extras, 3, GL_UNSIGNED_BYTE, GL_FALSE, first + offsetof(DrawVertex, slot));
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

// What a painted page's bytes are uploaded as.
GLenum PaintedFormat(const Texture& a_texture)
{
    return a_texture.Texels() == Texture::ETexels::Coverage ? GL_RED : GL_RGBA;
}

void Clear(const Color& a_color)
{
    glClearColor(a_color.r, a_color.g, a_color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GraphicsDevice::GraphicsDevice() : m_decoder(std::make_unique<PageDecoder>())
{
    if (IsSoftwareRasterizer())
        m_texturesPerCall = 1;

    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    glGenBuffers(static_cast<GLsizei>(m_buffers.size()), m_buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    DescribeVertices(0);

    glGenVertexArrays(1, &m_pointArray);
    glBindVertexArray(m_pointArray);
    glGenBuffers(1, &m_pointBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_pointBuffer);
    const std::array<DrawVertex, 3> point{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(point), point.data(), GL_STATIC_DRAW);
    DescribeVertices(0);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // the rows of a coverage page are of any length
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
    glDeleteBuffers(1, &m_pointBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteVertexArrays(1, &m_pointArray);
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
    uint32_t firstVertex = 0;
    DescribeVertices(firstVertex);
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
        if (call.firstVertex != firstVertex)
            DescribeVertices(firstVertex = call.firstVertex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_SHORT,
                       BufferOffset(call.firstIndex * sizeof(DrawIndex)));
    }
    m_lastList = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    UploadAhead();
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
    const size_t freedCount = std::erase_if(m_textures, [this](const auto& a_entry) {
        const Uploaded& uploaded = a_entry.second;
        const std::shared_ptr<Texture::Changes> source = uploaded.source.lock();
        const bool isLetGo = source && source->isLetGo;
        const bool isIdle = m_listCount - uploaded.lastDrawn > (isLetGo ? kLetGoLists : kIdleLists) &&
                            m_seconds - uploaded.drawnAt > (isLetGo ? kLetGoSeconds : kIdleSeconds);
        if (source && (!isIdle || source->holdCount > 0))
            return false;
        if (source)
            source->isOnDevice = source->isLetGo = false;
        glDeleteTextures(1, &a_entry.second.name);
        return true;
    });
    // The pages of a scene are freed some seconds after it was left, once what loading the next one freed is free too.
    // A driver keeps a deleted texture's memory while work queued before may still sample it; finishing that work,
    // little since the last list was awaited, gives the memory back now rather than after some more frames.
    if (freedCount > 0) {
        glFinish();
        m_decoder->ReturnFreedMemory();
    }
}

void GraphicsDevice::Bind(const Texture& a_texture)
{
    const bool isNew = !m_textures.contains(&a_texture);
    Uploaded& uploaded = isNew ? Add(a_texture) : m_textures.at(&a_texture);
    uploaded.lastDrawn = m_listCount;
    uploaded.drawnAt = m_seconds;
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    if (isNew)
        Upload(a_texture, uploaded);
    // A page drawn before it is all there is finished now.
    if (!uploaded.levels.empty())
        UploadRows(uploaded, SIZE_MAX);

    Texture::Changes& changes = *a_texture.m_changes;
    changes.isLetGo = false;
    if (changes.firstRow != changes.endRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changes.firstRow, a_texture.Size().x, changes.endRow - changes.firstRow,
                        PaintedFormat(a_texture), GL_UNSIGNED_BYTE,
                        a_texture.m_painted.data() + a_texture.PaintedOffset(0, changes.firstRow));
        changes.firstRow = changes.endRow = 0;
    }
}

GraphicsDevice::Uploaded& GraphicsDevice::Add(const Texture& a_texture)
{
    Uploaded& uploaded = m_textures[&a_texture];
    uploaded.source = a_texture.m_changes;
    uploaded.lastDrawn = m_listCount;
    uploaded.drawnAt = m_seconds;
    a_texture.m_changes->isOnDevice = true;
    glGenTextures(1, &uploaded.name);
    return uploaded;
}

// Sets up the bound texture; a page's levels are left in a_uploaded for UploadRows. A page that cannot be decoded
// is reported once, and stays blank.
void GraphicsDevice::Upload(const Texture& a_texture, Uploaded& a_uploaded)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!a_texture.m_levels) {
        const Vec2i size = a_texture.Size();
        const bool isCoverage = a_texture.Texels() == Texture::ETexels::Coverage;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        if (isCoverage) {
            // Read as premultiplied white: the alpha in every channel.
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexStorage2D(GL_TEXTURE_2D, 1, isCoverage ? GL_R8 : GL_RGBA8, size.x, size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, PaintedFormat(a_texture), GL_UNSIGNED_BYTE,
                        a_texture.m_painted.data());
        a_texture.m_changes->firstRow = a_texture.m_changes->endRow = 0;
        return;
    }

    if (!Guarded("Texture", [&] { a_uploaded.levels = a_texture.m_levels->Take(); })) {
        const Rgba clear;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        return;
    }
    const auto levelCount = static_cast<GLsizei>(a_uploaded.levels.size());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, a_texture.Size().x, a_texture.Size().y);
    a_uploaded.level = 0;
    a_uploaded.row = 0;
}

// Uploads whole rows of the bound texture's remaining levels, about a_bytes of them and at least one, and returns
// how many bytes it uploaded. The levels are dropped once they are all on the device.
size_t GraphicsDevice::UploadRows(Uploaded& a_uploaded, size_t a_bytes)
{
    size_t uploadedBytes = 0;
    while (a_uploaded.level < a_uploaded.levels.size() && (uploadedBytes == 0 || uploadedBytes < a_bytes)) {
        const Bitmap& level = a_uploaded.levels[a_uploaded.level];
        const size_t rowBytes = static_cast<size_t>(level.size.x) * sizeof(Rgba);
        const size_t wanted = a_bytes == SIZE_MAX ? SIZE_MAX : (a_bytes - uploadedBytes + rowBytes - 1) / rowBytes;
        const int rows = static_cast<int>(std::min<size_t>(wanted, level.size.y - a_uploaded.row));
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(a_uploaded.level), 0, a_uploaded.row, level.size.x, rows,
                        GL_RGBA, GL_UNSIGNED_BYTE, &level.At(0, a_uploaded.row));
        uploadedBytes += rows * rowBytes;
        a_uploaded.row += rows;
        if (a_uploaded.row == level.size.y) {
            ++a_uploaded.level;
            a_uploaded.row = 0;
        }
    }
    if (a_uploaded.level >= a_uploaded.levels.size())
        a_uploaded.levels = {};
    return uploadedBytes;
}

// Pages are decoded ahead so that their first drawing only uploads them, and uploaded ahead, a slice at a time,
// so that it does nothing. A page uploaded ahead is as if drawn then: left undrawn, it is freed like any other.
void GraphicsDevice::UploadAhead()
{
    glActiveTexture(GL_TEXTURE0);
    size_t budget = kAheadBytesPerList;
    for (auto& [texture, uploaded] : m_textures) {
        if (!uploaded.levels.empty() && budget > 0) {
            glBindTexture(GL_TEXTURE_2D, uploaded.name);
            budget -= std::min(budget, UploadRows(uploaded, budget));
            if (uploaded.levels.empty())
                PrepareForSampling(uploaded.name);
        }
    }

    std::vector<std::weak_ptr<const Texture>>& added = m_decoder->Added();
    bool hasTaken = false;
    for (auto next = added.begin(); next != added.end() && budget > 0;) {
        const std::shared_ptr<const Texture> texture = next->lock();
        if (texture && !m_textures.contains(texture.get()) && !texture->m_levels->IsReady()) {
            ++next;
            continue;
        }
        next = added.erase(next);
        hasTaken = true;
        if (!texture || m_textures.contains(texture.get()))
            continue;
        Uploaded& uploaded = Add(*texture);
        glBindTexture(GL_TEXTURE_2D, uploaded.name);
        Upload(*texture, uploaded);
        budget -= std::min(budget, UploadRows(uploaded, budget));
        if (uploaded.levels.empty())
            PrepareForSampling(uploaded.name);
    }
    if (hasTaken)
        m_decoder->Wake();
}

// A driver may get a texture ready for sampling only when a draw first uses it, which takes milliseconds for a
// large page. A draw that covers no pixel pays for that ahead as well.
void GraphicsDevice::PrepareForSampling(unsigned a_name)
{
    DrawCall call;
    call.textureCount = 1;
    ShaderFor(call).Use(Vec2i(1));
    glBindTexture(GL_TEXTURE_2D, a_name);
    glBindVertexArray(m_pointArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(m_vertexArray);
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
