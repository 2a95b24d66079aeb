/*
 * Checks a request on the caller's thread and hands it to a Worker, whose one thread drives the
 * transfers through a libcurl multi handle. Start puts a transfer among the arrivals under the
 * mutex and wakes the thread, which admits it, runs it, finishes its exchange and deletes it.
 * Callers follow it through the exchange and the atomic counter.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace cb {

namespace {

// A line break would let a value, such as a token from a server, add headers of its own.
bool HasLineBreak(const HttpFields& a_headers)
{
    return std::ranges::any_of(a_headers, [](const auto& a_header) {
        return (a_header.first + a_header.second).find_first_of("\r\n") != std::string::npos;
    });
}

} // namespace

class HttpClient::Worker {
public:
    explicit Worker(std::string a_caFile) : m_caFile(std::move(a_caFile)), m_thread([this] { Run(); }) {}

    ~Worker()
    {
        // The flag is set before the wake-up, so that the thread sees it when its poll returns.
        // Transfers left over are destroyed after the join, which ends their exchanges with an
        // error.
        m_stopping = true;
        curl_multi_wakeup(m_multi.get());
        m_thread.join();
    }

    void SetMaxConnectionsPerHost(long a_count) { m_maxConnectionsPerHost = a_count; }

    bool IsIdle() const { return m_unfinished == 0; }

    std::shared_ptr<HttpExchange> Start(HttpRequest a_request)
    {
        auto transfer = std::make_unique<HttpTransfer>(std::move(a_request), m_caFile);
        // Taken before the hand-over, since the thread may finish and delete the transfer at any
        // time afterwards.
        auto exchange = transfer->Exchange();
        // Counted before it is queued, so that IsIdle cannot report true while it waits to be
        // admitted.
        ++m_unfinished;
        {
            const std::scoped_lock lock(m_mutex);
            m_arrivals.push_back(std::move(transfer));
        }
        curl_multi_wakeup(m_multi.get());
        return exchange;
    }

private:
    static constexpr int kLongestSleepMs = 1000;

    static CURLM* CreateMulti()
    {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void Run()
    {
        while (!m_stopping) {
            AdmitArrivals();
            int active = 0;
            curl_multi_perform(m_multi.get(), &active);
            FinishCompleted();
            curl_multi_poll(m_multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
        for (const auto& [handle, transfer] : m_running)
            curl_multi_remove_handle(m_multi.get(), handle);
    }

    void AdmitArrivals()
    {
        const std::scoped_lock lock(m_mutex);
        // Set here because a multi handle may be used by one thread at a time; a new limit thus
        // applies from the next pass. 0 means no limit.
        curl_multi_setopt(m_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, m_maxConnectionsPerHost.load());
        // A transfer that cannot be added stays in this temporary list and is destroyed with it,
        // which ends its exchange with an error.
        for (auto& transfer : std::exchange(m_arrivals, {})) {
            CURL* handle = transfer->Handle();
            if (curl_multi_add_handle(m_multi.get(), handle) == CURLM_OK)
                m_running[handle] = std::move(transfer);
            else
                --m_unfinished;
        }
    }

    void FinishCompleted()
    {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
            CURL* handle = message->easy_handle;
            // The result is read before the handle is removed, which invalidates the message. The
            // erase comes after that because it destroys the transfer with its handle.
            m_running.at(handle)->Finish(message->data.result);
            curl_multi_remove_handle(m_multi.get(), handle);
            m_running.erase(handle);
            --m_unfinished;
        }
    }

    const std::string m_caFile;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{CreateMulti(), curl_multi_cleanup};
    std::atomic<long> m_maxConnectionsPerHost = 0;
    std::atomic<int> m_unfinished = 0;
    std::atomic<bool> m_stopping = false;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<HttpTransfer>> m_arrivals;    // under m_mutex
    std::map<CURL*, std::unique_ptr<HttpTransfer>> m_running; // the thread's own
    // Declared last, so that everything Run uses exists before the thread starts.
    std::thread m_thread;
};

HttpClient::HttpClient(std::string a_caFile) : m_worker(std::make_unique<Worker>(std::move(a_caFile))) {}

HttpClient::~HttpClient() = default;

void HttpClient::SetMaxConnectionsPerHost(int a_count)
{
    m_worker->SetMaxConnectionsPerHost(a_count);
}

bool HttpClient::IsIdle() const
{
    return m_worker->IsIdle();
}

std::shared_ptr<HttpExchange> HttpClient::Send(HttpRequest a_request)
{
    const std::optional<Url> url = Url::Parse(a_request.url);
    if (!url || HasLineBreak(a_request.headers))
        return HttpExchange::Failed("The request is malformed");
    if (!url->IsAllowed())
        return HttpExchange::Failed("Plain HTTP is only allowed to this machine");
    return m_worker->Start(std::move(a_request));
}

} // namespace cb
