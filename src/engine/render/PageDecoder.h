// Decodes texture pages on background threads, ahead of their first drawing, so that drawing one only uploads it.
#pragma once

#include "engine/render/Bitmap.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cb {

class Texture;

// The levels of one page, from its full size down, and where their making stands. Shared by the page and the
// decoder's threads; everything but the constants is guarded by the mutex.
class PageLevels {
public:
    // As many as the device samples: at the last, the padding between two pictures has shrunk to a single pixel.
    static constexpr int kMaxLevels = 4;

    enum class EState : uint8_t { Idle, Queued, Decoding, Ready };

    PageLevels(Vec2i a_size, std::function<Bitmap()> a_loader);
    ~PageLevels();

    // Decodes the page and makes its smaller levels. Throws on a damaged page or one of another size.
    std::vector<Bitmap> Make() const;

    // Those decoded ahead, waiting for a thread that is at work on them, or else made here; they are not kept.
    std::vector<Bitmap> Take();

    // Whether Take would neither wait nor decode.
    bool IsReady();

    // Marks the levels as queued, unless they already are, or are being made or held.
    bool Queue();

private:
    friend class PageDecoder;

    const Vec2i m_size;
    const std::function<Bitmap()> m_loader;
    std::mutex m_mutex;
    std::condition_variable m_done;
    EState m_state = EState::Idle;
    std::vector<Bitmap> m_levels;
    std::exception_ptr m_error;
    size_t m_bytes = 0;                          // what m_levels hold, counted in m_held while they wait
    std::shared_ptr<std::atomic<size_t>> m_held; // the count of the decoder that made them
};

class PageDecoder {
public:
    // Decoded levels waiting to be taken hold at most about this much; the threads wait for room beyond it.
    static constexpr size_t kHeldBytes = size_t{96} << 20;

    explicit PageDecoder(int a_threadCount = 2);
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;
    // Waits for the pages being decoded. Those still queued are decoded when they are drawn.
    ~PageDecoder();

    // The decoder of the last device made, if it still exists. Only the main thread asks.
    static PageDecoder* Current();

    // Queues the page, which must be shared, and remembers it for the device to upload once its levels are ready.
    void Add(const Texture& a_texture, const std::shared_ptr<PageLevels>& a_levels);

    // The pages added and not yet taken by the device, oldest first. Only the main thread uses them.
    std::vector<std::weak_ptr<const Texture>>& Added() { return m_added; }

    // Tells the threads that levels were taken, so that there may be room for more.
    void Wake();

    // Has one of the threads give the memory that the process has freed back to the system, as after pages were
    // freed on the device: the allocator keeps it otherwise, for later blocks that a scene of other pages may never
    // ask for, and the object heap's empty blocks with it. The main thread seldom allocates between its frames, so it
    // hardly waits on the allocator meanwhile.
    void ReturnFreedMemory();

    size_t HeldBytes() const { return *m_held; }

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<PageLevels>> m_queue;
    bool m_isStopping = false;
    bool m_isReturnWanted = false;
    const std::shared_ptr<std::atomic<size_t>> m_held = std::make_shared<std::atomic<size_t>>(0);
    std::vector<std::weak_ptr<const Texture>> m_added;
    PageDecoder* m_previous = nullptr;
    std::vector<std::thread> m_threads;
};

} // namespace cb
