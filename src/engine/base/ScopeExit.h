// Runs a function when the scope is left, by an exception too.
#pragma once

#include <utility>

namespace cb {

template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function a_function) : m_function(std::move(a_function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

} // namespace cb
