/*
 * Checks that references and signal handlers end with the objects they belong to, and that a
 * signal survives being changed from within its own handlers. The signal tests run once for each
 * of the two signal kinds.
 */
#include "engine/base/SharedSignal.h"
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

struct Listener : Object {
    void Add(int a_amount) { total += a_amount; }
    void Count() { ++total; }

    int total = 0;
};

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGoneOrRetired)
{
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> beforeRetiring = listener.get();
    // References taken earlier turn empty, though the object lives on; one taken afterwards works
    // until the object is destroyed.
    listener->RetireReferences();
    const Ref<Object> afterRetiring = listener.get();
    EXPECT_FALSE(beforeRetiring);
    EXPECT_TRUE(afterRetiring);

    listener.reset();
    const Listener successor;
    EXPECT_FALSE(afterRetiring);
    EXPECT_THROW(beforeRetiring->Count(), EmptyReference);
}

// Both kinds keep the same promises.
template <class>
class Signals : public testing::Test {};
using SignalKinds = testing::Types<Signal<int>, SharedSignal<int>>;
TYPED_TEST_SUITE(Signals, SignalKinds);

TYPED_TEST(Signals, RemoveHandlersByIdentityAndWithTheirOwner)
{
    TypeParam signal;
    Listener stays;
    auto goes = std::make_unique<Listener>();
    signal.Connect(stays, &Listener::Add);
    signal.Connect(stays, &Listener::Count);
    signal.Connect(*goes, &Listener::Add);
    // Add brings 10 and Count 1, which makes 11. After the disconnect just Count is left, for 12.
    signal.Emit(10);
    EXPECT_EQ(stays.total, 11);

    goes.reset();
    signal.Disconnect(stays, &Listener::Add);
    signal.Emit(10);
    EXPECT_EQ(stays.total, 12);
}

TYPED_TEST(Signals, MayBeChangedRaisedAgainOrDestroyedWhileTheyRun)
{
    auto signal = std::make_unique<TypeParam>();
    Listener owner;
    std::string calls;
    ConnectionId removed = 0;
    // Captures removed by reference, since its value is assigned after this handler is connected.
    signal->Connect(owner, [&](int a_depth) {
        calls += 'a';
        if (a_depth > 0)
            return;
        signal->Disconnect(removed);
        signal->Connect(owner, [&] { calls += 'n'; });
        signal->Emit(1);
    });
    removed = signal->Connect(owner, [&] { calls += 'r'; });
    signal->Connect(owner, [&] { calls += 'c'; });
    signal->Emit(0);
    // The outer run calls a, whose nested run gives "acn"; then the outer run goes on with c. It
    // skips r, removed meanwhile, and n, added after it began.
    EXPECT_EQ(calls, "aacnc");

    signal->Clear();
    // The handler destroys the signal that is calling it; the one after it must not run.
    signal->Connect(owner, [&] { signal.reset(); });
    signal->Connect(owner, [] { FAIL(); });
    signal->Emit(0);
}

} // namespace
} // namespace cb
