// Small compile-time questions about types.
#pragma once

namespace cb {

// Whether T is some instance of a template, as in kIsInstance<T, std::vector>.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsInstance<Template<Arguments...>, Template> = true;

} // namespace cb
