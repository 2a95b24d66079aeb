// A callable passed down to a function that only calls it before returning. Neither copies nor allocates.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace cb {

template <class Signature>
class FunctionRef;

template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Function>
    requires(!std::same_as<Function, FunctionRef>) FunctionRef(const Function& a_function)
        : m_function(&a_function), m_call([](const void* a_erased, Arguments... a_arguments) -> Result {
              return (*static_cast<const Function*>(a_erased))(std::forward<Arguments>(a_arguments)...);
          })
    {}

    Result operator()(Arguments... a_arguments) const
    {
        return m_call(m_function, std::forward<Arguments>(a_arguments)...);
    }

private:
    const void* m_function;
    Result (*m_call)(const void*, Arguments...);
};

} // namespace cb
