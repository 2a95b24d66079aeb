/*
 * Supplies the services that DeviceServices starts with, which do no work and report themselves
 * unavailable. Requests that take a listener or a result callback are answered with a failure
 * before they return, so a caller is not left waiting. NoStore has to be initialized before a
 * fetch or a purchase, as their failures go to the listener that Initialize keeps.
 */
#include "engine/services/DeviceServices.h"

namespace cb {
namespace {

class NoStore final : public Store {
public:
    void Initialize(const std::vector<std::string>&, Ref<StoreListener> a_listener) override
    {
        // Stored before the listener is told, so that it can call the store again from within
        // OnInitializeFailed.
        m_listener = a_listener;
        m_listener->OnInitializeFailed();
    }

    void FetchProducts(const std::vector<std::string>&) override { m_listener->OnFetchFailed(); }
    void Purchase(const std::string&) override
    {
        m_listener->OnPurchaseFailed(EPurchaseFailure::PurchasingUnavailable);
    }
    void ConfirmPurchase(const std::string&) override {}
    std::optional<StoreProduct> FindProduct(const std::string&) const override { return std::nullopt; }

private:
    Ref<StoreListener> m_listener;
};

class NoGameSignIn final : public GameSignIn {
public:
    bool IsAuthenticated() const override { return false; }
    // Fails in both modes, so an interactive request shows no prompt either.
    void Authenticate(EMode, Callback<bool> a_done) override { a_done(false); }
    void SignOut() override {}
    std::string IdToken() const override { return {}; }
    std::string UserId() const override { return {}; }
    std::string UserName() const override { return {}; }
    std::shared_ptr<const Sprite> UserPicture() const override { return nullptr; }
};

class NoSocialNetwork final : public SocialNetwork {
public:
    // Drops the callback, since running it would tell the caller that the network can be used.
    void Initialize(Callback<>) override {}
    bool IsInitialized() const override { return false; }
    void ReportAppActivation() override {}
    bool IsLoggedIn() const override { return false; }
    void LogIn(const std::vector<std::string>&, Callback<const SocialResult&> a_done) override { Refuse(a_done); }
    void LogOut() override {}
    void Share(const SharedLink&, Callback<const SocialResult&> a_done) override { Refuse(a_done); }

private:
    // Leaves cancelled false and sets an error, so that callers can tell this from a player who
    // backed out.
    static void Refuse(const Callback<const SocialResult&>& a_done) { a_done({.error = "unavailable"}); }
};

class NoRewardedVideo final : public RewardedVideo {
public:
    void Initialize(const std::string&) override {}
    bool IsInitialized() const override { return false; }
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&, const std::string&, Callback<EVideoResult> a_done) override
    {
        a_done(EVideoResult::Failed);
    }
};

class NoLocalNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    // Schedules nothing, but keeps to the form of the result: a given id of 7 returns 7, and no id
    // returns -1.
    int Schedule(const LocalNotification&, std::optional<int> a_id) override { return a_id.value_or(-1); }
    void Cancel(int) override {}
    void CancelAll() override {}
};

class NoAnalytics final : public Analytics {
public:
    void Report(const std::string&, const Parameters&) override {}
    void Flush() override {}
};

} // namespace

// Each member can later be replaced on its own by assigning another service to it. The two
// analytics are separate objects, so replacing one leaves the other silent.
DeviceServices::DeviceServices()
    : store(std::make_unique<NoStore>()), gameSignIn(std::make_unique<NoGameSignIn>()),
      socialNetwork(std::make_unique<NoSocialNetwork>()), rewardedVideo(std::make_unique<NoRewardedVideo>()),
      localNotifications(std::make_unique<NoLocalNotifications>()), analytics(std::make_unique<NoAnalytics>()),
      secondAnalytics(std::make_unique<NoAnalytics>())
{}

} // namespace cb
