/*
 * Keeps rasterised glyphs on shared texture pages and hands back the quad for a key of face,
 * glyph, pixel size and outline. Find rasterises a missing glyph on the spot. Prepare gathers
 * several missing ones, lets the Rasterizers threads and the caller share them out, then places
 * the pictures itself, so worker threads touch neither the map nor the pages. Add places a picture
 * through Allocate, which fills rows on the last page of a sheet and turns to AddPage when there
 * is no room. A full sheet forgets its glyphs and retires its pages, so page pointers are not for
 * keeping beyond the frame.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Time.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontFace.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace cb {

namespace {

constexpr int kPageSide = 1024;
// Counted per sheet, so white and coloured glyphs can have four pages each.
constexpr size_t kMaxPages = 4;
constexpr float kMaxPixelSize = 240;
constexpr float kOutlineStepsPerPixel = 4;
constexpr int kShelfStep = 4;

constexpr unsigned kMostThreads = 3;
constexpr size_t kMostCopiedFaces = 16;

// Threads that rasterise the jobs of one Prepare with the calling thread, each with faces of its own.
class Rasterizers {
public:
    using Job = GlyphAtlas::Job;

    static Rasterizers& Shared()
    {
        static Rasterizers shared;
        return shared;
    }

    Rasterizers()
    {
        // hardware_concurrency may return 0 when it cannot tell; the clamp still gives one thread.
        // Eight hardware threads give three, not four.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this](const std::stop_token& a_stop) { Work(a_stop); });
    }

    ~Rasterizers()
    {
        for (std::jthread& thread : m_threads)
            thread.request_stop();
        m_wake.notify_all();
    }

    Rasterizers(const Rasterizers&) = delete;
    Rasterizers& operator=(const Rasterizers&) = delete;

    // The calling thread rasterises with the faces it was given.
    void Run(std::span<Job> a_jobs)
    {
        // The round number ties a worker to the job span it copied. A worker that wakes late or is
        // slow to come back fails the check in Take, and so cannot index an old span with a
        // position from a newer round.
        uint64_t round = 0;
        {
            const std::scoped_lock lock(m_mutex);
            m_jobs = a_jobs;
            m_next = 0;
            m_finished = 0;
            round = ++m_round;
        }
        m_wake.notify_all();
        for (size_t at = 0; Take(round, at);)
            Finish(a_jobs[at], a_jobs[at].face);
        std::unique_lock lock(m_mutex);
        // Running out of jobs to take is not the end: workers may still be writing pictures into
        // a_jobs, which belongs to the caller. The wait ends once each job has been counted by
        // Finish. The state is shared, so only one Run may be under way at a time.
        m_done.wait(lock, [&] { return m_finished == a_jobs.size(); });
        m_jobs = {};
    }

private:
    void Work(const std::stop_token& a_stop)
    {
        std::unordered_map<uint32_t, std::unique_ptr<FontFace>> faces; // by the id of the face they copy
        uint64_t round = 0;
        while (true) {
            std::span<Job> jobs;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, a_stop, [&] { return m_round != round; });
                if (a_stop.stop_requested())
                    return;
                round = m_round;
                jobs = m_jobs;
            }
            for (size_t at = 0; Take(round, at);) {
                Job& job = jobs[at];
                // Ids are not reused, so an old entry can waste memory but cannot stand for the
                // wrong face.
                if (faces.size() > kMostCopiedFaces && !faces.contains(job.face->Id()))
                    faces.clear(); // Most are of faces that are gone.
                std::unique_ptr<FontFace>& face = faces[job.face->Id()];
                try {
                    if (!face)
                        face = job.face->Copy();
                    Finish(job, face.get());
                } catch (const std::exception&) {
                    // The job must be counted even when copying or rasterising throws, or Run
                    // would wait for ever. isDone stays false, and Prepare then rasterises it with
                    // the original face.
                    Finish(job, nullptr); // left for the atlas's own thread
                }
            }
        }
    }

    // The next job of the round, if it is still under way.
    bool Take(uint64_t a_round, size_t& a_at)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_round != a_round || m_next >= m_jobs.size())
            return false;
        a_at = m_next++;
        return true;
    }

    void Finish(Job& a_job, FontFace* a_face)
    {
        // The picture is written without the lock, since Take gives a job to one thread only.
        // Taking the lock afterwards to count it is what makes the picture visible to the thread
        // waiting in Run.
        if (a_face) {
            a_job.picture = a_face->Rasterize(a_job.glyph, a_job.pixelSize, a_job.outline);
            a_job.isDone = true;
        }
        const std::scoped_lock lock(m_mutex);
        if (++m_finished == m_jobs.size())
            m_done.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::span<Job> m_jobs;
    size_t m_next = 0;
    size_t m_finished = 0;
    uint64_t m_round = 0;
    // Declared last so that it is destroyed first: jthread joins in its destructor, while the
    // mutex and conditions that the threads use still exist.
    std::vector<std::jthread> m_threads;
};

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    if (!Stage::Exists()) {
        static GlyphAtlas outsideAnyStage; // for a text laid out and drawn by a tool
        return outsideAnyStage;
    }
    return Stage::Current().Service<GlyphAtlas>();
}

int GlyphAtlas::PixelSizeFor(float a_sizeOnScreen)
{
    // Written so that NaN also ends up at 6. With the steps below, 50.7 becomes 50 and 100 becomes
    // 96; the top size, 240, is itself a multiple of 16.
    const float size = a_sizeOnScreen > 6 ? std::min(a_sizeOnScreen, kMaxPixelSize) : 6;
    const float step = size <= 40 ? 1 : size <= 80 ? 2 : 16;
    return static_cast<int>(std::round(size / step) * step);
}

uint64_t GlyphAtlas::KeyOf(const FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float& a_outline)
{
    // Quarter pixels, held to 0 to 255 so that they fit the key's eight bits: 1.3 pixels is 5.2
    // steps, rounded to 5, and a_outline becomes 1.25. Writing it back makes the picture match its
    // key, whichever request came first.
    const float steps = std::round(Clamp01(a_outline * kOutlineStepsPerPixel / 255) * 255);
    a_outline = steps / kOutlineStepsPerPixel;
    // From the top: 32 bits of face id, 8 of pixel size, 8 of outline steps, 16 of glyph index. A
    // pixel size above 255 would spill into the face id; those from PixelSizeFor stay below that.
    return uint64_t{a_face.Id()} << 32 | static_cast<uint64_t>(a_pixelSize) << 24 | static_cast<uint64_t>(steps) << 16 |
           (a_glyph & 0xffff);
}

AtlasGlyph GlyphAtlas::Find(FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float a_outline)
{
    const uint64_t key = KeyOf(a_face, a_glyph, a_pixelSize, a_outline);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;
    const AtlasGlyph added = Add(a_face.Rasterize(a_glyph, a_pixelSize, a_outline));
    // Stored only after Add has returned, because Add may erase entries from m_glyphs. A glyph
    // without a page is stored too, which saves rasterising it again.
    return m_glyphs[key] = added;
}

void GlyphAtlas::Prepare(std::span<const GlyphRequest> a_requests)
{
    m_jobs.clear();
    if (a_requests.size() < kFewestShared)
        return;
    for (const GlyphRequest& request : a_requests) {
        float outline = request.outline;
        const uint64_t key = KeyOf(*request.face, request.glyph, request.pixelSize, outline);
        // The same letter often occurs several times in a text, and must become one job, or it
        // would take up room on the page twice.
        if (!m_glyphs.contains(key) &&
            std::ranges::find(m_jobs, key, [](const Job& a_job) { return a_job.key; }) == m_jobs.end())
            m_jobs.push_back({request.face, request.glyph, request.pixelSize, outline, key, {}});
    }
    if (m_jobs.size() < kFewestShared)
        return;
    Rasterizers::Shared().Run(m_jobs);
    for (Job& job : m_jobs) {
        if (!job.isDone)
            job.picture = job.face->Rasterize(job.glyph, job.pixelSize, job.outline);
        // The right side of an assignment is evaluated first, so any erasing in Add is over before
        // the entry is made. Going through the jobs in request order keeps the placement
        // independent of which thread finished first.
        m_glyphs[job.key] = Add(job.picture);
        job.picture = {};
    }
}

AtlasGlyph GlyphAtlas::Add(const GlyphPicture& picture)
{
    // The quad takes in a clear pixel all round, so that the glyph's edge fades out instead of being cut.
    const Vec2i padded = picture.bitmap.size + 2;
    if (picture.bitmap.pixels.empty() || padded.x > kPageSide || padded.y > kPageSide)
        return {};
    Sheet& sheet = m_sheets[picture.isColored ? 1 : 0];
    const Vec2i corner = Allocate(sheet, padded);
    // The last page is looked up after Allocate, which may just have added it. Writing at corner +
    // 1 leaves the border pixel around the glyph.
    sheet.pages.back()->Write(corner + 1, picture.bitmap);

    const Vec2 pixel = picture.bounds.Size() / Vec2(picture.bitmap.size);
    const Vec2 page(kPageSide);
    // The v coordinates are swapped because bounds go upwards while the rows of the page go
    // downwards. The bounds grow by one pixel, measured in ems, to match the border.
    return {sheet.pages.back().get(),
            {Vec2(corner.x, corner.y + padded.y) / page, Vec2(corner.x + padded.x, corner.y) / page},
            {picture.bounds.min - pixel, picture.bounds.max + pixel}};
}

Vec2i GlyphAtlas::Allocate(Sheet& a_sheet, Vec2i a_size)
{
    std::vector<Shelf>& shelves = a_sheet.shelves;
    // Rounded up to a multiple of 4 so that glyphs of nearly the same height share a shelf: 22
    // becomes 24. As kPageSide is such a multiple too, a glyph that fits a page still fits after
    // rounding.
    const int height = (a_size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& a_shelf) {
        return a_shelf.height == height && a_shelf.next.x + a_size.x <= kPageSide;
    });
    if (shelf == shelves.end()) {
        // Without shelves the top is put at the page's end, which forces AddPage below. That
        // covers the very first glyph, when there is no page yet.
        int top = shelves.empty() ? kPageSide : shelves.back().next.y + shelves.back().height;
        if (top + height > kPageSide) {
            AddPage(a_sheet);
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), Shelf{{0, top}, height});
    }
    const Vec2i corner = shelf->next;
    shelf->next.x += a_size.x;
    return corner;
}

// Once full, a sheet starts over: what is still on screen comes back as it is drawn.
void GlyphAtlas::AddPage(Sheet& a_sheet)
{
    if (a_sheet.pages.size() == kMaxPages) {
        // Pages retired in an earlier frame can go now. Those retired earlier in this same frame
        // must stay, as quads already listed may point to them.
        if (std::exchange(m_retiredInFrame, Time::Frame()) != Time::Frame())
            m_retiredPages.clear();
        const Texture::ETexels texels = a_sheet.texels;
        // Only this sheet's glyphs are dropped, told apart by the texel format of their page.
        // Entries without a page remain valid.
        std::erase_if(m_glyphs, [texels](const auto& a_glyph) {
            return a_glyph.second.page && a_glyph.second.page->Texels() == texels;
        });
        std::ranges::move(std::exchange(a_sheet.pages, {}), std::back_inserter(m_retiredPages));
    }
    a_sheet.pages.push_back(std::make_unique<Texture>(Vec2i(kPageSide), a_sheet.texels));
    a_sheet.shelves.clear();
}

} // namespace cb
