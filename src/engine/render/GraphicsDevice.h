// Turns a draw list into pixels. It and its shaders are the only code that calls OpenGL.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace cb {

class BatchShader;
class PageDecoder;

// Needs a current OpenGL ES 3.0 context with a stencil buffer, for as long as it exists.
class GraphicsDevice {
public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    // How many textures a draw call had best use on this machine.
    int TexturesPerCall() const { return m_texturesPerCall; }

    // a_offset is where the list's screen lies in the window; the rest of the window is black.
    void Draw(const DrawList& a_list, Vec2i a_offset);

    // What was drawn, before it is presented.
    Bitmap ReadPixels(Vec2i a_windowSize) const;

    size_t UploadedTextureCount() const { return m_textures.size(); }

    // After each list, pages decoded ahead are uploaded, this much of them at most, in slices of whole rows.
    static constexpr size_t kAheadBytesPerList = size_t{4} << 20;

private:
    struct Uploaded {
        std::weak_ptr<Texture::Changes> source;
        unsigned name = 0;
        uint64_t lastDrawn = 0; // the number of the last list that used it
        double drawnAt = 0;     // and when it was drawn, in real seconds
        // What is left to upload of a page uploaded ahead, a slice a list: its levels from level, row.
        std::vector<Bitmap> levels;
        size_t level = 0;
        int row = 0;
    };

    void AwaitLastList();
    void FreeUnusedTextures();
    void Bind(const Texture& a_texture);
    Uploaded& Add(const Texture& a_texture);
    void Upload(const Texture& a_texture, Uploaded& a_uploaded);
    size_t UploadRows(Uploaded& a_uploaded, size_t a_bytes);
    void UploadAhead();
    void PrepareForSampling(unsigned a_name);
    const BatchShader& ShaderFor(const DrawCall& a_call);

    std::unique_ptr<PageDecoder> m_decoder;
    std::unordered_map<const Texture*, Uploaded> m_textures;
    uint64_t m_listCount = 0;
    double m_seconds = 0; // when the list being drawn began
    std::map<std::tuple<int, bool, bool>, std::unique_ptr<BatchShader>> m_shaders;
    unsigned m_vertexArray = 0;
    unsigned m_pointArray = 0; // three vertices at one point, for draws that cover no pixel
    unsigned m_pointBuffer = 0;
    std::array<unsigned, 2> m_buffers{};
    void* m_lastList = nullptr; // the fence after the last list drawn, until it has passed
    int m_texturesPerCall = DrawCall::kMaxTextures;
};

} // namespace cb
