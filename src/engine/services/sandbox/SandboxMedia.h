// The stand-ins for rewarded videos, local notifications and analytics.
#pragma once

#include "engine/scene/Task.h"
#include "engine/services/sandbox/Sandbox.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace cb {

class SandboxVideo final : public Object, public RewardedVideo {
public:
    explicit SandboxVideo(std::shared_ptr<SandboxHost> a_host) : m_host(std::move(a_host)) {}

    void Initialize(const std::string&) override { m_initialized = true; }
    bool IsInitialized() const override { return m_initialized; }
    bool IsReady(const std::string&) const override { return m_initialized && !m_playing; }
    // A video that is closed early counts as failed, and uses up no view.
    void Show(const std::string& a_placement, const std::string& a_gamerSid, Callback<EVideoResult> a_done) override;

private:
    std::shared_ptr<SandboxHost> m_host;
    bool m_initialized = false;
    bool m_playing = false;
};

// Shows a notification inside the game, and so only while the game runs.
class SandboxNotifications final : public Object, public LocalNotifications {
public:
    explicit SandboxNotifications(std::shared_ptr<SandboxHost> a_host) : m_host(std::move(a_host)) {}

    void RegisterChannel(const NotificationChannel& a_channel) override { m_channels.insert(a_channel.id); }
    // Throws for a channel that is not registered, where a device would silently show nothing.
    int Schedule(const LocalNotification& a_notification, std::optional<int> a_id) override;
    void Cancel(int a_id) override { m_scheduled.erase(a_id); }
    void CancelAll() override { m_scheduled.clear(); }

    const std::map<int, LocalNotification>& Scheduled() const { return m_scheduled; }

private:
    static constexpr int kFirstFreeId = 1000; // Callers pick theirs below.

    Task ShowWhenDue();

    std::shared_ptr<SandboxHost> m_host;
    std::set<std::string> m_channels;
    std::map<int, LocalNotification> m_scheduled;
    int m_nextId = kFirstFreeId;
    TaskHandle m_watch;
};

// Writes each event to the log, under the service's name.
class SandboxAnalytics final : public Analytics {
public:
    explicit SandboxAnalytics(std::string a_name) : m_name(std::move(a_name)) {}

    void Report(const std::string& a_event, const Parameters& a_parameters) override;
    void Flush() override {}

private:
    std::string m_name;
};

} // namespace cb
