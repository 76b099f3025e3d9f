// std::bit_cast where the C++ library lacks it (Emscripten 3.1's libc++):
// the same bits as another type of the same size.
#pragma once

#include <cstring>
#include <type_traits>

namespace tolvana {

template <class To, class From> To bitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace tolvana
