/*
 * Makes the levels of texture pages on worker threads or, if none has got to a page yet, on the
 * thread that takes it. A page goes from Idle to Queued, Decoding and Ready, and Take brings it
 * back to Idle. Its state, not its place in the queue, decides who decodes it. Finished levels are
 * counted until they are taken or dropped, and no thread starts a page while the count is at the
 * limit. Where both mutexes are held, the decoder's is locked first.
 */
#include "engine/render/PageDecoder.h"

#include "engine/base/ObjectHeap.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <malloc.h>
#include <stdexcept>
#include <utility>

namespace cb {

namespace {

// The decoders of the devices that exist, the last made last.
std::vector<PageDecoder*>& Decoders()
{
    static std::vector<PageDecoder*> decoders;
    return decoders;
}

} // namespace

PageLevels::PageLevels(Vec2i a_size, std::function<Bitmap()> a_loader) : m_size(a_size), m_loader(std::move(a_loader))
{}

PageLevels::~PageLevels()
{
    // Levels that were never taken still count. After Take m_bytes is 0, so nothing is subtracted
    // twice.
    if (m_held)
        *m_held -= m_bytes;
}

std::vector<Bitmap> PageLevels::Make() const
{
    std::vector<Bitmap> levels;
    levels.push_back(m_loader());
    if (levels.front().size != m_size)
        throw std::runtime_error("A texture page is not of the size that was announced");
    // A page whose longer side is 4 has a bit width of 3 and gets levels of 4, 2 and 1; from 8 up
    // the limit holds.
    const auto count = static_cast<size_t>(
        std::min(kMaxLevels, static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(m_size.x, m_size.y))))));
    while (levels.size() < count)
        levels.push_back(levels.back().HalfSize());
    return levels;
}

std::vector<Bitmap> PageLevels::Take()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_state != EState::Decoding; });
    const bool wasReady = m_state == EState::Ready;
    // A page still queued is made here, and its thread passes it by.
    m_state = EState::Idle;
    if (!wasReady) {
        // Decoding takes long and reads only constants, so the lock is not kept for it.
        lock.unlock();
        return Make();
    }
    if (m_held)
        *m_held -= std::exchange(m_bytes, 0);
    // A failure on a worker surfaces here, in the thread that asks. The state is already Idle, so
    // a later Take tries afresh.
    if (const std::exception_ptr error = std::exchange(m_error, nullptr))
        std::rethrow_exception(error);
    return std::exchange(m_levels, {});
}

bool PageLevels::IsReady()
{
    const std::lock_guard lock(m_mutex);
    return m_state == EState::Ready;
}

bool PageLevels::Queue()
{
    const std::lock_guard lock(m_mutex);
    if (m_state != EState::Idle)
        return false;
    m_state = EState::Queued;
    return true;
}

PageDecoder::PageDecoder(int a_threadCount)
{
    Decoders().push_back(this);
    for (int i = 0; i < a_threadCount; ++i)
        m_threads.emplace_back([this] { Work(); });
}

PageDecoder::~PageDecoder()
{
    {
        const std::lock_guard lock(m_mutex);
        m_isStopping = true;
        // Back to Idle, so that another decoder can queue them.
        for (const std::shared_ptr<PageLevels>& levels : m_queue) {
            const std::lock_guard pageLock(levels->m_mutex);
            if (levels->m_state == PageLevels::EState::Queued)
                levels->m_state = PageLevels::EState::Idle;
        }
        m_queue.clear();
    }
    m_wake.notify_all();
    // Joined without the lock, which a thread needs once more after its page.
    for (std::thread& thread : m_threads)
        thread.join();
    std::erase(Decoders(), this);
}

PageDecoder* PageDecoder::Current()
{
    return Decoders().empty() ? nullptr : Decoders().back();
}

void PageDecoder::Add(const Texture& a_texture, const std::shared_ptr<PageLevels>& a_levels)
{
    m_added.push_back(a_texture.weak_from_this());
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(a_levels);
    }
    m_wake.notify_one();
}

// Take lowers the count without waking anyone, so threads waiting for room may sleep on until this
// is called.
void PageDecoder::Wake()
{
    m_wake.notify_all();
}

void PageDecoder::ReturnFreedMemory()
{
    {
        const std::lock_guard lock(m_mutex);
        m_isReturnWanted = true;
    }
    m_wake.notify_one();
}

void PageDecoder::Work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        // Room is tested before a page, whatever its size, so each thread may overshoot the limit
        // by one page.
        m_wake.wait(lock,
                    [this] { return m_isStopping || m_isReturnWanted || (!m_queue.empty() && *m_held < kHeldBytes); });
        if (m_isStopping)
            return;
        // Reading the request resets it, so a single thread serves it, ahead of the queued pages.
        if (std::exchange(m_isReturnWanted, false)) {
            lock.unlock();
            ObjectHeap::ReleaseUnused();
            malloc_trim(0);
            lock.lock();
            continue;
        }
        const std::shared_ptr<PageLevels> page = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();

        bool isOurs = false;
        {
            const std::lock_guard pageLock(page->m_mutex);
            isOurs = page->m_state == PageLevels::EState::Queued;
            if (isOurs)
                page->m_state = PageLevels::EState::Decoding;
        }
        if (isOurs) {
            std::vector<Bitmap> levels;
            std::exception_ptr error;
            // An exception that left the thread would end the process.
            try {
                levels = page->Make();
            } catch (...) {
                error = std::current_exception();
            }
            size_t bytes = 0;
            for (const Bitmap& level : levels)
                bytes += level.pixels.size() * sizeof(Rgba);
            {
                const std::lock_guard pageLock(page->m_mutex);
                page->m_levels = std::move(levels);
                page->m_error = error;
                page->m_bytes = bytes;
                page->m_held = m_held;
                *m_held += bytes;
                page->m_state = PageLevels::EState::Ready;
            }
            page->m_done.notify_all();
        }
        lock.lock();
    }
}

} // namespace cb
